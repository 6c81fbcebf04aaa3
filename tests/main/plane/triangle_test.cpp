// The triangle window driven through its controls.
#include "guitest.h"
#include "plane/triangle.h"
#include "shell/mainwindow.h"

#include <QLabel>

class TriangleTest : public QObject {
    Q_OBJECT
    Форма20 *w = nullptr;

    // Chooses the option first and then types the three givens; only Комманда1 or a pick in Комбо1
    // computes.
    void fill(int opt, const QString &a, const QString &b, const QString &c)
    {
        gt::click(w, QStringLiteral("Опция%1").arg(opt));
        gt::setText(w, "a", a);
        gt::setText(w, "b", b);
        gt::setText(w, "c", c);
    }
    // Seven result fields joined by spaces, so an empty window reads as six spaces. Under option 1
    // the first three fields are the angles A, B and C. Under option 2 AA holds side c, and under
    // option 3 AA and BB hold sides b and c.
    QString results() const
    {
        QStringList l;
        for (const char *n : {"AA", "BB", "CC", "P", "S", "R1", "R2"})
            l << gt::text(w, QString::fromLatin1(n));
        return l.join(' ');
    }
    // The angles in degrees, minutes and seconds joined by '|'. The slot of a given angle, or of a
    // field that holds a side, stays empty.
    QString angles() const
    {
        return gt::text(w, "Метка1") + '|' + gt::text(w, "Метка2") + '|' + gt::text(w, "Метка3");
    }

private slots:
    void initTestCase() { gt::init(); }
    void init()
    {
        gt::clearBoxes();
        w = tarvel::openWindow<Форма20>();
    }
    void cleanup()
    {
        w->close();
        // Processes any deferred deletions left by closing, before the next window is opened.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void atLoad()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("Треугольник"));
        QVERIFY(gt::get<QRadioButton>(w, "Опция1")->isChecked());
        QCOMPARE(gt::text(w, "Комбо1"), QStringLiteral("3"));
        // The captions are compared exactly, including their double and trailing spaces.
        QCOMPARE(gt::text(w, "Метка_1"), QStringLiteral("Сторона  а "));
        QCOMPARE(gt::text(w, "Метка_4"), QStringLiteral("Угол А "));
        QCOMPARE(gt::text(w, "Метка_4").at(5).unicode(), 0x0410); // Cyrillic А
        QCOMPARE(results(), QStringLiteral("      "));
        QCOMPARE(w->focusWidget(), gt::get<QWidget>(w, "a"));
        QVERIFY(tarvel::isRegistered(QStringLiteral("Треугольник")));
    }

    void solves_data()
    {
        QTest::addColumn<int>("opt");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("k");
        QTest::addColumn<QString>("results");
        QTest::addColumn<QString>("angles");
        // Sides 3, 4, 5: angles 36,87°, 53,13° and 90°, perimeter 12, area 6, inradius 6/6 = 1 and
        // circumradius 5/2 = 2,5.
        QTest::newRow("3-4-5") << 1 << "3" << "4" << "5" << "3" << "36,87 53,13 90 12 6 1 2,5"
                               << "36° 52' 12\"|53° 07' 48\"|90° 00' 00\"";
        // At 0 decimals 2,5 shows as 3, so halves round up rather than to even; the angle texts
        // still keep their seconds.
        QTest::newRow("3-4-5 whole") << 1 << "3" << "4" << "5" << "0" << "37 53 90 12 6 1 3"
                                     << "36° 52' 12\"|53° 07' 48\"|90° 00' 00\"";
        // Option 2 gives sides a and b and the angle C. Side c = √(9 + 16) = 5 takes the first
        // field, so Метка1 stays empty.
        QTest::newRow("two sides, right angle") << 2 << "3" << "4" << "90" << "3"
                                                << "5 36,87 53,13 12 6 1 2,5"
                                                << "|36° 52' 12\"|53° 07' 48\"";
        // Side 5 with B = C = 60 is equilateral: area √3/4·25 = 10,825, inradius 10,825/7,5 =
        // 1,443 and circumradius 5/√3 = 2,887. Only A is computed, so only Метка3 has text.
        QTest::newRow("side and two angles") << 3 << "5" << "60" << "60" << "3"
                                             << "5 5 60 15 10,825 1,443 2,887" << "||60° 00' 00\"";
    }
    void solves()
    {
        QFETCH(int, opt);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        QFETCH(QString, k);
        QFETCH(QString, results);
        QFETCH(QString, angles);
        fill(opt, a, b, c);
        // Decimals 3 is the default, so those rows solve by the button, while any other value is
        // picked and the pick computes.
        if (k == "3")
            gt::click(w, "Комманда1");
        else
            gt::pick(w, "Комбо1", k);
        QCOMPARE(gt::boxTexts(), QString());
        QCOMPARE(this->results(), results);
        QCOMPARE(this->angles(), angles);
    }

    void refused_data()
    {
        QTest::addColumn<int>("opt");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("message");
        // The box expected to hold the focus after the refusal.
        QTest::addColumn<QString>("focus");
        const QString sides = "Сумма 2 сторон не может быть меньше третьей!";
        const QString angle = "Угол не должен превышать 180°";
        // Every refusal on side sums puts the focus on a, whichever side is too long.
        QTest::newRow("a too long") << 1 << "4" << "1" << "2" << sides << "a";
        QTest::newRow("c too long") << 1 << "1" << "2" << "4" << sides << "a";
        // Sides 1, 2, 3 lie flat (an angle of 180°): refused, no half-written results.
        QTest::newRow("flat 1-2-3") << 1 << "1" << "2" << "3" << sides << "a";
        QTest::newRow("flat 3-1-2") << 1 << "3" << "1" << "2" << sides << "a";
        QTest::newRow("b too long") << 1 << "1" << "4" << "2" << sides << "a";
        QTest::newRow("angle 181") << 2 << "3" << "4" << "181" << angle << "c";
        // No triangle has an angle of 180°: refused, not a vast circumradius.
        QTest::newRow("angle 180") << 2 << "3" << "4" << "180" << angle << "c";
        // B of 180° is refused with the angle message and focus on b; the zero C does not change
        // the message.
        QTest::newRow("B 180") << 3 << "5" << "180" << "0" << angle << "b";
        QTest::newRow("C 190") << 3 << "5" << "10" << "190" << angle << "c";
        // 100 + 81 = 181° is refused, while a sum of exactly 180° gets past this check (see
        // failures_data).
        QTest::newRow("sum of angles") << 3 << "5" << "100" << "81" << "Сумма углов не должна превышать 180°" << "b";
    }
    void refused()
    {
        QFETCH(int, opt);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        fill(opt, a, b, c);
        gt::clearBoxes();
        gt::click(w, "Комманда1");
        QCOMPARE(gt::boxes().size(), 1);
        QCOMPARE(gt::boxes()[0].text, message);
        QCOMPARE(gt::boxes()[0].title, QStringLiteral("Извините, но ..."));
        QCOMPARE(w->focusWidget(), gt::get<QWidget>(w, focus));
        // A refusal leaves every result field empty.
        QCOMPARE(results(), QStringLiteral("      "));
    }

    void failures_data()
    {
        QTest::addColumn<int>("opt");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("results");
        // Values written before the failure stay, unrounded.
        QTest::newRow("angles 90 and 90") << 3 << "5" << "90" << "90" << "  0    ";
        QTest::newRow("empty input") << 1 << "3" << "" << "5" << "      ";
        // A point as the decimal separator counts as bad input; the window reads numbers with a
        // comma.
        QTest::newRow("point, not comma") << 1 << "3.5" << "4" << "5" << "      ";
    }
    void failures()
    {
        QFETCH(int, opt);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        QFETCH(QString, results);
        fill(opt, a, b, c);
        gt::clearBoxes();
        gt::click(w, "Комманда1");
        QCOMPARE(gt::boxes().size(), 1);
        QVERIFY(gt::boxes()[0].text.startsWith(QStringLiteral("Уточните исходные данные!")));
        QCOMPARE(this->results(), results);
    }

    void editingClearsAndOptionRecomputes()
    {
        fill(1, "3", "4", "5");
        gt::click(w, "Комманда1");
        QCOMPARE(gt::text(w, "CC"), QStringLiteral("90"));
        // Under the new givens 5 is read as the angle C.
        gt::click(w, "Опция2");
        QCOMPARE(gt::text(w, "Метка_3"), QStringLiteral("Угол C "));
        QCOMPARE(gt::text(w, "Метка1"), QString());
        // The window recomputes at once with a = 3, b = 4 and C = 5°: c = √(25 − 24·cos 5°) =
        // √1,0913 = 1,045.
        QCOMPARE(gt::text(w, "AA"), QStringLiteral("1,045"));
        // A failed check under new captions leaves no results of the old givens.
        gt::setText(w, "c", "90");
        // With c = 90 this solves under option 2. Then b = 100 and the switch to option 3
        // recompute with B = 100 and C = 90, and that sum of 190 is refused.
        gt::click(w, "Комманда1");
        gt::setText(w, "b", "100");
        gt::click(w, "Опция3");
        QCOMPARE(gt::boxTexts(), QStringLiteral("Сумма углов не должна превышать 180°"));
        QCOMPARE(results(), QStringLiteral("      "));
        // Any edit empties results and angle texts.
        gt::setText(w, "b", "30");
        // B = 30 and C = 90 leave A = 60, so Метка3 gets text.
        gt::click(w, "Комманда1");
        QVERIFY(!gt::text(w, "Метка3").isEmpty());
        gt::setText(w, "a", "6");
        QCOMPARE(results(), QStringLiteral("      "));
        QCOMPARE(angles(), QStringLiteral("||"));
    }

    void decimalsBox()
    {
        fill(1, "3", "4", "5");
        gt::setText(w, "Комбо1", "1");
        // Only a pick in Комбо1 recomputes; typed text is read at the next click.
        QCOMPARE(results(), QStringLiteral("      ")); // typing computes nothing
        gt::click(w, "Комманда1");
        // 36,8699 rounded to one decimal gives 36,9.
        QCOMPARE(gt::text(w, "AA"), QStringLiteral("36,9"));
        gt::setText(w, "Комбо1", "x");
        gt::click(w, "Комманда1");
        QCOMPARE(gt::boxes().size(), 1);
        QCOMPARE(gt::text(w, "AA"), QStringLiteral("36,8698976458441")); // left unrounded
    }

    void keysAndHandOff()
    {
        auto *a = gt::get<QLineEdit>(w, "a");
        // Input boxes keep digits, point and comma, and drop letters and the minus sign.
        QTest::keyClicks(a, "1x2.,-");
        QCOMPARE(a->text(), QStringLiteral("12.,"));
        fill(1, "3", "4", "5");
        gt::click(w, "Комманда1");
        auto *s = gt::get<QLineEdit>(w, "S");
        // The result box S ignores typed keys and keeps its 6.
        QTest::keyClicks(s, "9a,");
        QCOMPARE(s->text(), QStringLiteral("6"));
        gt::doubleClick(w, "R2");
        // Double-clicking R2 hands its text, 2,5, to the main window's X field.
        QCOMPARE(tarvel::mainWindow()->X()->text(), QStringLiteral("2,5"));
    }
};

QTEST_MAIN(TriangleTest)
#include "triangle_test.moc"
