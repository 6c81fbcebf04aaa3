// Printing a window: the page look always comes off again, and a print that
// cannot go out is reported after the window has its own look back.
#include "guitest.h"
#include "shell/checked.h"
#include "shell/printing.h"

#include <QFile>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>

namespace {
// The sample window the page look works on: a button, a label with its own grey background, and a
// label already hidden before printing. checkOwnLook then tests that each change was taken back.
struct Sample {
    QWidget window;
    QPushButton *button = new QPushButton(QStringLiteral("Печатать"), &window);
    QLabel *label = new QLabel(QStringLiteral("Метка"), &window);
    // Hidden before the page look hides it again, so undoing the look must put back each widget's
    // earlier state rather than show everything the look touched.
    QLabel *hiddenBefore = new QLabel(QStringLiteral("скрыта"), &window);
    Sample()
    {
        window.resize(200, 100);
        QPalette p = label->palette();
        p.setColor(QPalette::Window, QColor(220, 220, 220));
        label->setPalette(p);
        label->setAutoFillBackground(true);
        hiddenBefore->hide();
        window.show();
    }
    // The callback handed to printWindow: it hides both extra widgets and gives the label and the
    // window a white background.
    void pageLook(tarvel::PageLook &page)
    {
        page.hide(button);
        page.hide(hiddenBefore);
        page.setBack(label, Qt::white);
        page.setBack(&window, Qt::white);
    }
    // Called after printWindow returns or throws. The window's colour is compared with the
    // application palette, so the white set on the window must not stay behind.
    void checkOwnLook() const
    {
        QVERIFY(!button->isHidden());
        QVERIFY(hiddenBefore->isHidden());
        QCOMPARE(label->palette().color(QPalette::Window), QColor(220, 220, 220));
        QVERIFY(label->autoFillBackground());
        QCOMPARE(window.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
    }
};
} // namespace

class PrintingTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void initTestCase() { gt::init(); }
    void init() { gt::clearBoxes(); }
    // Reset both printing hooks after each test so that one test's output file or render hook
    // cannot reach the next test.
    void cleanup()
    {
        tarvel::printing::setOutputFile(QString());
        tarvel::printing::setBeforeRender({});
    }

    void printsOnePageInThePageLook()
    {
        Sample s;
        const QString pdf = dir.filePath(QStringLiteral("one.pdf"));
        tarvel::printing::setOutputFile(pdf);
        bool buttonShown = true;
        QColor labelBack;
        // The hook runs while the page look is applied, so these captures show the state the page
        // was rendered in, not the state after it was undone.
        tarvel::printing::setBeforeRender([&](QWidget *) {
            buttonShown = !s.button->isHidden();
            labelBack = s.label->palette().color(QPalette::Window);
        });
        QVERIFY(tarvel::printWindow(&s.window, [&](tarvel::PageLook &p) { s.pageLook(p); }));
        // A successful print shows no message box.
        QCOMPARE(gt::boxTexts(), QString());
        QVERIFY(!buttonShown);
        QCOMPARE(labelBack, QColor(Qt::white));
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith("%PDF"));
        s.checkOwnLook();
    }

    void failedPrintIsReportedWithTheOwnLookBack()
    {
        Sample s;
        // The folder cannot be written to, so the print fails: printWindow returns false and the
        // failure box is shown.
        tarvel::printing::setOutputFile(QStringLiteral("/nonexistent-folder/x.pdf"));
        QVERIFY(!tarvel::printWindow(&s.window, [&](tarvel::PageLook &p) { s.pageLook(p); }));
        QCOMPARE(gt::boxTexts(), tarvel::printing::failedText());
        QCOMPARE(gt::boxes()[0].title, QStringLiteral("Извините, но ..."));
        s.checkOwnLook();
    }

    void missingPrinterIsReportedWithTheOwnLookBack()
    {
        // With no output file set, printWindow goes to the default printer, so this case can only
        // run where none is installed.
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("a default printer is installed here: this would print a real page");
        Sample s;
        QVERIFY(!tarvel::printWindow(&s.window, [&](tarvel::PageLook &p) { s.pageLook(p); }));
        QCOMPARE(gt::boxTexts(), tarvel::printing::noPrinterText());
        QCOMPARE(gt::boxes()[0].title, QStringLiteral("Извините, но ..."));
        s.checkOwnLook();
    }

    void lookIsUndoneWhenAStepThrows()
    {
        Sample s;
        tarvel::printing::setOutputFile(dir.filePath(QStringLiteral("two.pdf")));
        // The hook throws, so the DataError leaves printWindow while the look is applied; the look
        // must be undone as the exception passes through.
        tarvel::printing::setBeforeRender([](QWidget *) { chk::fail("render"); });
        QVERIFY_THROWS_EXCEPTION(chk::DataError,
                                 tarvel::printWindow(&s.window, [&](tarvel::PageLook &p) { s.pageLook(p); }));
        s.checkOwnLook();
    }
};

QTEST_MAIN(PrintingTest)
#include "printing_test.moc"
