/*
 * Qt Test cases that drive the CSheet property sheet and CSolidsApp's start through their widgets:
 * the initial layout, the modal run, refusing a non-numeric text when a page is left or confirmed,
 * and values kept across tabs. Each test runs between figtest::begin and figtest::end, so message
 * boxes the program shows are recorded in messages() rather than shown. A watchdog closes any
 * modal dialog left open and fails the test. Controls are found by objectName through edit and
 * button, which stop the whole run if the name is missing. type replaces an edit's whole text as
 * one change.
 */
#include "figtest.h"
#include "sheet.h"
#include "solidsapp.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace quorst;
using figtest::button;
using figtest::edit;
using figtest::messages;
using figtest::type;

class SheetTest : public QObject
{
    Q_OBJECT

private slots:
    // init runs before every test function and cleanup after each one, so every test starts with
    // an empty message list and a restarted watchdog.
    void init() { figtest::begin(); }
    void cleanup() { figtest::end(); }

    void startsWithZerosOnThreeTabs()
    {
        // The constructor's title becomes the window title, and the refusal tests expect it as the
        // title of the message boxes as well.
        CSheet sheet(QStringLiteral("Кворст"));
        QCOMPARE(sheet.windowTitle(), QStringLiteral("Кворст"));
        QTabWidget *tabs = sheet.tabs();
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Пирамида"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Конус и цилиндр"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("Тор и призма"));
        QCOMPARE(tabs->currentIndex(), 0);
        // The pages are told apart by objectName, so this fixes CPage1 as the pyramid tab and
        // CPage3 as torus and prism; the refusal tests compare currentWidget with m_page1 and
        // m_page3 on that basis.
        QCOMPARE(tabs->widget(0)->objectName(), QStringLiteral("CPage1"));
        QCOMPARE(tabs->widget(1)->objectName(), QStringLiteral("CPage2"));
        QCOMPARE(tabs->widget(2)->objectName(), QStringLiteral("CPage3"));

        const QList<QLineEdit *> edits = sheet.findChildren<QLineEdit *>();
        // findChildren searches recursively, so edits on hidden pages count too, 32 in all; adding
        // or removing an edit on any page changes this number.
        QCOMPARE(edits.size(), 8 + 12 + 12);
        for (QLineEdit *e : edits) {
            // The m_f prefix matches the page member the edit shows, for example edit m_fHeight
            // and sheet.m_page1.m_fHeight further down.
            QVERIFY2(e->objectName().startsWith(QStringLiteral("m_f")), qPrintable(e->objectName()));
            QCOMPARE(e->text(), QStringLiteral("0"));
        }
        QCOMPARE(button(&sheet, "IDOK")->text(), QStringLiteral("ОК"));
        QCOMPARE(button(&sheet, "IDCANCEL")->text(), QStringLiteral("Отмена"));
        QCOMPARE(button(&sheet, "ID_APPLY_NOW")->text(), QStringLiteral("Применить"));
        QVERIFY(!button(&sheet, "ID_APPLY_NOW")->isEnabled());
        // Result edits are read-only, inputs are not.
        QVERIFY(edit(&sheet, "m_fVolume")->isReadOnly());
        QVERIFY(edit(&sheet, "m_fFullHeight")->isReadOnly());
        QVERIFY(!edit(&sheet, "m_fHeight")->isReadOnly());
        QVERIFY(!edit(&sheet, "m_fSectionArea")->isReadOnly());
    }

    // The program's start shows the sheet modally; any of its standard ways
    // out ends InitInstance with false.
    void initInstanceRunsSheetModally_data()
    {
        // Each row names one way to end the modal sheet: "close" uses the window's close box, and
        // the other values are button objectNames.
        QTest::addColumn<QString>("way");
        QTest::newRow("OK") << "IDOK";
        QTest::newRow("cancel") << "IDCANCEL";
        QTest::newRow("close box") << "close";
    }
    void initInstanceRunsSheetModally()
    {
        QFETCH(QString, way);
        CSolidsApp app;
        QString title, tab;
        QWidget *mainWnd = nullptr;
        // A zero-delay timer fires only once an event loop runs, and here that loop is the modal
        // one started inside InitInstance, so activeModalWidget is the sheet at that moment.
        // Without the timer InitInstance would block until the watchdog closed the sheet, and
        // end() would fail the test.
        QTimer::singleShot(0, [&] {
            auto *sheet = qobject_cast<CSheet *>(QApplication::activeModalWidget());
            if (!sheet)
                return;
            title = sheet->windowTitle();
            tab = sheet->tabs()->tabText(sheet->tabs()->currentIndex());
            // m_pMainWnd is captured while the sheet is still open, to show it is set during the
            // modal run; the check after InitInstance shows it is null again afterwards.
            mainWnd = app.m_pMainWnd;
            if (way == QLatin1String("close"))
                sheet->close();
            else
                button(sheet, way)->click();
        });
        // OK, cancel and the close box all make InitInstance return false; title and tab captured
        // in the callback show that the sheet closed was the expected one, still on its first
        // page.
        QCOMPARE(app.InitInstance(), false);
        QCOMPARE(title, QStringLiteral("Кворст"));
        QCOMPARE(tab, QStringLiteral("Пирамида"));
        QVERIFY(mainWnd != nullptr);
        QCOMPARE(app.m_pMainWnd, nullptr);
    }

    // A page holding a text that is no number cannot be left or confirmed;
    // the platform's message names the problem and the focus goes to the edit.
    void refusesToLeaveOrConfirmWithNonNumber_data()
    {
        // The rows cover a word, an empty text, a comma decimal ("2,5"; the point form "3.0" is
        // accepted elsewhere) and a lone minus sign.
        QTest::addColumn<QString>("text");
        QTest::newRow("word") << "abc";
        QTest::newRow("empty") << "";
        QTest::newRow("comma") << "2,5";
        QTest::newRow("sign only") << "-";
    }
    void refusesToLeaveOrConfirmWithNonNumber()
    {
        QFETCH(QString, text);
        CSheet sheet(QStringLiteral("Кворст"));
        sheet.show();
        QLineEdit *apothem = edit(&sheet, "m_fApothem");
        // A valid height is typed first, so the test can show that an edit read before the bad one
        // still reaches its member even though the read ends in a refusal.
        type(edit(&sheet, "m_fHeight"), QStringLiteral("3"));
        // type makes a single change, so the page is read once and exactly one refusal is expected
        // at this point.
        type(apothem, text);
        QVERIFY(!messages().isEmpty()); // refused already at the change
        QCOMPARE(messages().last().text, QStringLiteral("Введите число."));
        QCOMPARE(messages().last().title, QStringLiteral("Кворст"));
        QCOMPARE(sheet.m_page1.m_fHeight, 3.0f); // edits before it were read

        figtest::clearMessages();
        // Asking for the third tab while the first holds the bad text is refused: the index stays
        // 0, one message appears and focus returns to the offending edit.
        sheet.tabs()->setCurrentIndex(2);
        QCOMPARE(sheet.tabs()->currentIndex(), 0);
        QCOMPARE(sheet.tabs()->currentWidget(), &sheet.m_page1);
        QCOMPARE(messages().size(), 1);
        QCOMPARE(sheet.focusWidget(), apothem);

        figtest::clearMessages();
        // OK is refused in the same way; the sheet stays visible and result() is still QDialog's
        // initial Rejected.
        button(&sheet, "IDOK")->click();
        QVERIFY(sheet.isVisible());
        QCOMPARE(sheet.result(), int(QDialog::Rejected));
        QCOMPARE(messages().size(), 1);

        // Corrected, the page can be left and the sheet confirmed.
        figtest::clearMessages();
        // With "5" in the apothem the page reads without error, so leaving it and OK both succeed
        // and no message is recorded.
        type(apothem, QStringLiteral("5"));
        sheet.tabs()->setCurrentIndex(2);
        QCOMPARE(sheet.tabs()->currentIndex(), 2);
        QCOMPARE(sheet.tabs()->currentWidget(), &sheet.m_page3);
        button(&sheet, "IDOK")->click();
        QCOMPARE(sheet.result(), int(QDialog::Accepted));
        QVERIFY(messages().isEmpty());
    }

    // Only the page being left is read: a bad text on another page does not
    // hold the current one, and cancel closes without reading.
    void cancelAndOtherPagesDoNotRead()
    {
        CSheet sheet(QStringLiteral("Кворст"));
        sheet.show();
        // The bad text goes into a cone-page edit while the pyramid page is current; the message
        // it may raise is cleared so that only messages from the tab switch count.
        type(edit(&sheet, "m_fConeRadius"), QStringLiteral("x"));
        figtest::clearMessages();
        // Leaving the pyramid page reads only that page, so the bad cone text causes no message
        // and the switch succeeds.
        sheet.tabs()->setCurrentIndex(2);
        QCOMPARE(sheet.tabs()->currentIndex(), 2);
        QVERIFY(messages().isEmpty());
        type(edit(&sheet, "m_fPrismBase"), QStringLiteral("q"));
        figtest::clearMessages();
        // Cancel hides the sheet with result Rejected and reads nothing, so the bad prism text
        // raises no message.
        button(&sheet, "IDCANCEL")->click();
        QVERIFY(!sheet.isVisible());
        QCOMPARE(sheet.result(), int(QDialog::Rejected));
        QVERIFY(messages().isEmpty());
    }

    // Every keystroke re-reads the page; switching tabs keeps all values.
    void valuesReadAtOnceAndKeptAcrossTabs()
    {
        CSheet sheet(QStringLiteral("Кворст"));
        sheet.show();
        QLineEdit *height = edit(&sheet, "m_fHeight");
        height->selectAll();
        // keyClicks sends "3", "." and "0" as three changes. Each change re-reads the page, and
        // messages() is empty at the end, so "3" and "3." were accepted on the way and the member
        // ends at 3.0.
        QTest::keyClicks(height, QStringLiteral("3.0"));
        QCOMPARE(sheet.m_page1.m_fHeight, 3.0f);
        type(edit(&sheet, "m_fBaseArea"), QStringLiteral("4"));
        // With height 3 and base area 4 the expected volume is 4, which agrees with 4 × 3 / 3.
        button(&sheet, "OnPyramid")->click();
        QCOMPARE(edit(&sheet, "m_fVolume")->text(), QStringLiteral("4"));
        // The input now shows the member's text, not the characters typed.
        QCOMPARE(edit(&sheet, "m_fHeight")->text(), QStringLiteral("3"));

        // Tabs go 1, 2 and back to 0; every page being left holds valid text, so no switch is
        // refused and the values typed on two pages remain.
        sheet.tabs()->setCurrentIndex(1);
        type(edit(&sheet, "m_fCylRadius"), QStringLiteral("1"));
        sheet.tabs()->setCurrentIndex(2);
        sheet.tabs()->setCurrentIndex(0);
        QCOMPARE(sheet.tabs()->currentIndex(), 0);
        QCOMPARE(edit(&sheet, "m_fVolume")->text(), QStringLiteral("4"));
        QCOMPARE(edit(&sheet, "m_fBaseArea")->text(), QStringLiteral("4"));
        QCOMPARE(edit(&sheet, "m_fCylRadius")->text(), QStringLiteral("1"));
        QVERIFY(messages().isEmpty());
    }
};

// QTEST_MAIN creates the QApplication the widgets need and runs the private slots as test
// functions, each wrapped by init and cleanup.
QTEST_MAIN(SheetTest)
#include "sheet_test.moc"
