// The circle and ring window driven through its controls.
#include "guitest.h"
#include "plane/circle.h"
#include "shell/mainwindow.h"

class CircleTest : public QObject {
    Q_OBJECT
    Форма34 *w = nullptr;
    // Joins the two result boxes with one space, so " " means both are empty. Results use a comma
    // separator and drop trailing zeros: π·100/4 = 78,5398 at 3 decimals shows as 78,54.
    QString results() const { return gt::text(w, "Текст2") + ' ' + gt::text(w, "Текст3"); }

private slots:
    void initTestCase() { gt::init(); }
    void init()
    {
        // Forgets message boxes from earlier test functions, so boxTexts and boxes only see what
        // the current one raises.
        gt::clearBoxes();
        w = tarvel::openWindow<Форма34>();
    }
    void cleanup()
    {
        w->close();
        // Runs pending deferred deletions right after closing, so whatever the close queued for
        // deletion is gone before init opens the next window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void atLoad()
    {
        // A fresh window has the diameter and whole-circle options checked, the inner box and its
        // labels hidden, 3 decimals, and both results empty.
        QCOMPARE(w->windowTitle(), QStringLiteral("Круг/кольцо"));
        QVERIFY(gt::get<QRadioButton>(w, "Опция1")->isChecked());
        QVERIFY(gt::get<QRadioButton>(w, "Опция3")->isChecked());
        QVERIFY(gt::get<QWidget>(w, "Текст4")->isHidden());
        QVERIFY(gt::get<QWidget>(w, "Метка3")->isHidden());
        QVERIFY(gt::get<QWidget>(w, "Метка4")->isHidden());
        QCOMPARE(gt::text(w, "Комбо1"), QStringLiteral("3"));
        QCOMPARE(results(), QStringLiteral(" "));
        QVERIFY(tarvel::isRegistered(QStringLiteral("Круг")));
    }

    void live_data()
    {
        // In each row, radius and ring click Опция2 and Опция4, outer and inner fill Текст1 and
        // Текст4, and k is the decimals picked in Комбо1. Diameter 10 gives 78,54 and 10π =
        // 31,416. Radius 1 at 0 decimals gives π → 3 and 2π → 6. Equal diameters give a ring area
        // of 0.
        QTest::addColumn<bool>("radius");
        QTest::addColumn<bool>("ring");
        QTest::addColumn<QString>("outer");
        QTest::addColumn<QString>("inner");
        QTest::addColumn<QString>("k");
        QTest::addColumn<QString>("results");
        QTest::newRow("diameter 10") << false << false << "10" << "" << "3" << "78,54 31,416";
        QTest::newRow("radius 1, whole") << true << false << "1" << "" << "0" << "3 6";
        QTest::newRow("ring 10/6") << false << true << "10" << "6" << "3" << "50,265 50,265";
        QTest::newRow("ring by radii 5/3") << true << true << "5" << "3" << "3" << "50,265 50,265";
        QTest::newRow("ring 10/10 halves") << false << true << "10" << "10" << "3" << "0 31,416";
        // The same circle whichever way the number is written.
        QTest::newRow("ring 10/10,0 halves") << false << true << "10" << "10,0" << "3" << "0 31,416";
        QTest::newRow("ring, inner empty") << false << true << "10" << "" << "3" << " ";
    }
    void live()
    {
        // No button is pressed, because input edits recompute by themselves. Комбо1 is picked only
        // when the row differs from the default 3, since a pick starts its own run.
        QFETCH(bool, radius);
        QFETCH(bool, ring);
        QFETCH(QString, outer);
        QFETCH(QString, inner);
        QFETCH(QString, k);
        QFETCH(QString, results);
        if (radius)
            gt::click(w, "Опция2");
        if (ring)
            gt::click(w, "Опция4");
        gt::setText(w, "Текст1", outer);
        gt::setText(w, "Текст4", inner);
        if (k != "3")
            gt::pick(w, "Комбо1", k);
        // No step along the way may raise a message box.
        QCOMPARE(gt::boxTexts(), QString());
        QCOMPARE(this->results(), results);
    }

    void choicesRecompute()
    {
        gt::setText(w, "Текст1", "10");
        QCOMPARE(results(), QStringLiteral("78,54 31,416"));
        // The text 10 stays but is now read as a radius: 100π = 314,159 and 20π = 62,832.
        gt::click(w, "Опция2");
        QVERIFY(!gt::get<QRadioButton>(w, "Опция1")->isChecked());
        QVERIFY(gt::get<QRadioButton>(w, "Опция3")->isChecked());
        QCOMPARE(results(), QStringLiteral("314,159 62,832"));
        gt::click(w, "Опция4");
        QVERIFY(!gt::get<QWidget>(w, "Текст4")->isHidden());
        QCOMPARE(w->focusWidget(), gt::get<QWidget>(w, "Текст1"));
        QCOMPARE(results(), QStringLiteral(" ")); // inner box empty
        gt::setText(w, "Текст4", "6");
        QCOMPARE(results(), QStringLiteral("201,062 100,531"));
        // Typing a decimals value starts no run; the pick of "1" below does, rounding 201,062 to
        // 201,1 and 100,531 to 100,5.
        gt::setText(w, "Комбо1", "0");
        QCOMPARE(results(), QStringLiteral("201,062 100,531")); // typing computes nothing
        gt::pick(w, "Комбо1", "1");
        QCOMPARE(results(), QStringLiteral("201,1 100,5"));
        gt::click(w, "Опция3");
        QVERIFY(gt::get<QWidget>(w, "Текст4")->isHidden());
        QCOMPARE(results(), QStringLiteral("314,2 62,8"));
        gt::setText(w, "Текст1", "");
        QCOMPARE(results(), QStringLiteral(" "));
        QCOMPARE(gt::boxTexts(), QString());
    }

    void innerAboveOuter()
    {
        // The inner value is typed while the outer box is still empty, so nothing can fail yet.
        // The outer 5 then falls below the inner 6. That raises the box, pulls focus from Текст4
        // back to Текст1, and empties both results.
        gt::click(w, "Опция4");
        gt::setText(w, "Текст4", "6");
        gt::get<QWidget>(w, "Текст4")->setFocus();
        gt::setText(w, "Текст1", "5");
        QCOMPARE(gt::boxTexts(), QStringLiteral("Внутренний не может быть больше наружнего!"));
        QCOMPARE(gt::boxes()[0].title, QStringLiteral("Извините, но ..."));
        QCOMPARE(w->focusWidget(), gt::get<QWidget>(w, "Текст1"));
        QCOMPARE(results(), QStringLiteral(" "));
    }

    void badTextEachKeystroke()
    {
        gt::setText(w, "Текст1", "10");
        auto *box = gt::get<QLineEdit>(w, "Текст1");
        box->clear();
        // keyClicks sends one key at a time, and each keystroke starts a run, so both "." and ".5"
        // are parsed.
        QTest::keyClicks(box, ".5");
        // "." and ".5" are no numbers under a comma locale: one box each.
        QCOMPARE(gt::boxes().size(), 2);
        QCOMPARE(results(), QStringLiteral(" ")); // nothing of the former diameter stays
        QCOMPARE(w->focusWidget(), box);
        gt::clearBoxes();
        gt::setText(w, "Текст1", "4");
        // The text "abc" is not read until the pick of "2" runs. Diameter 4 then gives area 4π =
        // 12,566 → 12,57 and circumference 4π → 12,57, with no box.
        gt::setText(w, "Комбо1", "abc");
        gt::pick(w, "Комбо1", "2");
        QCOMPARE(gt::boxTexts(), QString());
        QCOMPARE(results(), QStringLiteral("12,57 12,57"));
        gt::doubleClick(w, "Текст3");
        // Double-clicking a result copies its text into the main window's X field.
        QCOMPARE(tarvel::mainWindow()->X()->text(), QStringLiteral("12,57"));
    }
};

QTEST_MAIN(CircleTest)
#include "circle_test.moc"
