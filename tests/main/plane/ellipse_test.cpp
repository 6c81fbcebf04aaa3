// The ellipse window driven through its controls.
#include "guitest.h"
#include "plane/ellipse.h"
#include "shell/mainwindow.h"

#include <QApplication>
#include <QComboBox>

class EllipseTest : public QObject {
    Q_OBJECT
    Форма58 *w = nullptr;
    QString results() const
    {
        // Joins the three result boxes, so all empty is two spaces. In the circle row the first
        // value is 10π = 31,416 and the second is π·100/4 = 78,54, so the axes are full lengths.
        return gt::text(w, "Текст3") + ' ' + gt::text(w, "Текст4") + ' ' + gt::text(w, "Текст5");
    }

private slots:
    void initTestCase() { gt::init(); }
    void init()
    {
        gt::clearBoxes();
        w = tarvel::openWindow<Форма58>();
    }
    void cleanup()
    {
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void atLoad()
    {
        // A fresh window shows 3 decimals and all three results empty.
        QCOMPARE(w->windowTitle(), QStringLiteral("Эллипс"));
        QCOMPARE(gt::text(w, "Рамка1"), QString()); // group boxes have no text(); captions below
        QCOMPARE(gt::get<QGroupBox>(w, "Рамка1")->title(), QStringLiteral(" Исходные данные "));
        QCOMPARE(gt::get<QGroupBox>(w, "Рамка2")->title(), QStringLiteral(" Результат "));
        QCOMPARE(gt::text(w, "Комбо1"), QStringLiteral("3"));
        QCOMPARE(results(), QStringLiteral("  "));
        QVERIFY(tarvel::isRegistered(QStringLiteral("Эллипс")));
    }

    void live_data()
    {
        // The axes column is what Текст1 and Текст2 hold afterwards, and the larger axis ends up
        // first, so 6 then 10 ends as 10 6. 10 by 6 gives π·10·6/4 = 47,124 and √(1 − (6/10)²) =
        // 0,8. At 2 decimals, 8 by 2 gives 4π = 12,566 → 12,57 and √(1 − 1/16) = 0,968 → 0,97.
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("k");
        QTest::addColumn<QString>("axes");
        QTest::addColumn<QString>("results");
        QTest::newRow("10 by 6") << "10" << "6" << "3" << "10 6" << "25,715 47,124 0,8";
        QTest::newRow("6 by 10 exchanged") << "6" << "10" << "3" << "10 6" << "25,715 47,124 0,8";
        QTest::newRow("circle") << "10" << "10" << "3" << "10 10" << "31,416 78,54 0";
        QTest::newRow("flat") << "10" << "0" << "3" << "10 0" << "20,78 0 1";
        QTest::newRow("8 by 2, 2 decimals") << "8" << "2" << "2" << "8 2" << "17,7 12,57 0,97";
    }
    void live()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, k);
        QFETCH(QString, axes);
        QFETCH(QString, results);
        gt::setText(w, "Текст1", a);
        gt::setText(w, "Текст2", b);
        if (k != "3")
            gt::pick(w, "Комбо1", k);
        QCOMPARE(gt::boxTexts(), QString());
        QCOMPARE(gt::text(w, "Текст1") + ' ' + gt::text(w, "Текст2"), axes);
        QCOMPARE(this->results(), results);
    }

    void exchangeWhileTyping()
    {
        // Typing 10 key by key: after "1" nothing moves, since 1 is below 6. After "10" the axes
        // swap to 10 and 6 with no box. Emptying Текст2 empties all three results.
        gt::setText(w, "Текст1", "6");
        auto *b = gt::get<QLineEdit>(w, "Текст2");
        QTest::keyClicks(b, "1");
        QCOMPARE(gt::text(w, "Текст1"), QStringLiteral("6"));
        QTest::keyClicks(b, "0");
        QCOMPARE(gt::text(w, "Текст1") + ' ' + gt::text(w, "Текст2"), QStringLiteral("10 6"));
        QCOMPARE(results(), QStringLiteral("25,715 47,124 0,8"));
        QCOMPARE(gt::boxTexts(), QString());
        gt::setText(w, "Текст2", "");
        QCOMPARE(results(), QStringLiteral("  "));
    }

    void decimalsTypedWaitForNextRun()
    {
        gt::setText(w, "Текст1", "10");
        gt::setText(w, "Текст2", "6");
        auto *box = gt::get<QComboBox>(w, "Комбо1");
        // The window is made active and the combo focused, so the Return and Tab events act on it.
        QApplication::setActiveWindow(w);
        box->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), "1");
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        QCOMPARE(results(), QStringLiteral("25,715 47,124 0,8")); // Enter is no pick
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), "2");
        // Neither Enter nor leaving the combo starts a run. The typed 2 is read only by the run
        // the next axis edit starts: 12 by 6 gives π·72/4 = 56,549 → 56,55 and √0,75 = 0,866 →
        // 0,87.
        QTest::keyClick(box, Qt::Key_Tab);
        QVERIFY(!box->hasFocus());
        QCOMPARE(results(), QStringLiteral("25,715 47,124 0,8")); // nor is leaving the box
        gt::setText(w, "Текст1", "12");
        QCOMPARE(results(), QStringLiteral("29,43 56,55 0,87")); // the next run reads "2"
    }

    void failures()
    {
        // With both axes 0 there is one box. The later 6 by 0 is flat, with area 0 and
        // eccentricity 1.
        gt::setText(w, "Текст1", "0");
        gt::setText(w, "Текст2", "0");
        QCOMPARE(gt::boxes().size(), 1); // 0 / 0 in the eccentricity
        QCOMPARE(results(), QStringLiteral("  "));
        gt::clearBoxes();
        gt::setText(w, "Текст1", "6");
        QCOMPARE(results(), QStringLiteral("12,468 0 1"));
        // A decimals text that is no number: the outer run and both inner runs
        // of the exchange fail, one box each, and nothing loops.
        gt::setText(w, "Комбо1", "x");
        // The 10 typed after 6 still ends up swapped to 10 6, though each run fails on the
        // decimals "x" and leaves the results empty.
        gt::setText(w, "Текст2", "10");
        QCOMPARE(gt::boxes().size(), 3);
        QCOMPARE(gt::text(w, "Текст1") + ' ' + gt::text(w, "Текст2"), QStringLiteral("10 6"));
        QCOMPARE(results(), QStringLiteral("  "));
        gt::clearBoxes();
        // Picking a number again recovers: 25,715 → 25,7 and 47,124 → 47,1.
        gt::pick(w, "Комбо1", "1");
        QCOMPARE(results(), QStringLiteral("25,7 47,1 0,8"));
        gt::doubleClick(w, "Текст4");
        QCOMPARE(tarvel::mainWindow()->X()->text(), QStringLiteral("47,1"));
    }
};

QTEST_MAIN(EllipseTest)
#include "ellipse_test.moc"
