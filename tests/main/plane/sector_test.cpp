// The circular sector window driven through its controls.
#include "guitest.h"
#include "plane/sector.h"
#include "shell/mainwindow.h"

#include <QLabel>

class SectorTest : public QObject {
    Q_OBJECT
    Форма37 *w = nullptr;

    // Joins the four result fields with single spaces, so a window with no results reads as three
    // spaces; the solve rows list their expected values in this same order.
    QString results() const
    {
        QStringList l;
        for (const char *n : {"Текст3", "S", "P", "L"})
            l << gt::text(w, QString::fromUtf8(n));
        return l.join(' ');
    }
    // Reads a label's text colour; the tests compare black against red (255, 0, 0) to see which
    // captions the chosen option marks.
    QColor ink(const char *name) const
    {
        return gt::get<QLabel>(w, QString::fromUtf8(name))->palette().color(QPalette::WindowText);
    }
    // Picks which pair of givens the two boxes hold, then types them; nothing is computed here,
    // only by Комманда1 or by a pick in Комбо1.
    void fill(int opt, const QString &t1, const QString &t2)
    {
        gt::click(w, QStringLiteral("Опция%1").arg(opt));
        gt::setText(w, "Текст1", t1);
        gt::setText(w, "Текст2", t2);
    }

private slots:
    void initTestCase() { gt::init(); }
    void init()
    {
        gt::clearBoxes();
        w = tarvel::openWindow<Форма37>();
    }
    void cleanup()
    {
        w->close();
        // Processes any deletions deferred while closing, so that they complete before the next
        // init opens another window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void atLoad()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("Сектор"));
        QCOMPARE(gt::text(w, "Метка1") + '|' + gt::text(w, "Метка2") + '|' + gt::text(w, "Метка6"),
                 QStringLiteral("Радиус|Угол|Хорда"));
        // At load Метка3 is black while Метка4 and Метка5 are red; pairsRelabelAndClear checks
        // that these colours change with the option.
        QCOMPARE(ink("Метка3"), QColor(0, 0, 0));
        QCOMPARE(ink("Метка4"), QColor(255, 0, 0));
        QCOMPARE(ink("Метка5"), QColor(255, 0, 0));
        QCOMPARE(results(), QStringLiteral("   "));
        QCOMPARE(w->focusWidget(), gt::get<QWidget>(w, "Текст1"));
        // Opening the window is expected to register it under this name.
        QVERIFY(tarvel::isRegistered(QStringLiteral("Сектор1")));
    }

    void solves_data()
    {
        QTest::addColumn<int>("opt");
        QTest::addColumn<QString>("t1");
        QTest::addColumn<QString>("t2");
        QTest::addColumn<QString>("results"); // third, area, perimeter, arc
        QTest::addColumn<QString>("angle");
        // Radius 10 and 90°: chord 2·10·sin 45° = 14,142, area π·100·90/360 = 78,54, arc 10·π/2 =
        // 15,708 and perimeter 20 + 15,708 = 35,708. All values use a decimal comma, rounded to
        // three places with trailing zeros dropped (78,540 reads 78,54).
        QTest::newRow("radius 10, 90°") << 1 << "10" << "90" << "14,142 78,54 35,708 15,708" << "";
        // At 360° the chord is 0 and the expected perimeter equals the arc, 2π·10 = 62,832, with
        // no radii added.
        QTest::newRow("radius 10, 360°") << 1 << "10" << "360" << "0 314,159 62,832 62,832" << "";
        // Option 2 takes radius and chord: the angle is 2·asin(10/20) = 60°. Метка11 then shows it
        // in degrees, minutes and seconds; under options 1 and 3 the angle is given, so Метка11
        // stays empty.
        QTest::newRow("radius 10, chord 10") << 2 << "10" << "10" << "60 52,36 30,472 10,472" << "(60° 00' 00\")";
        // A chord equal to the diameter is accepted and gives a half circle: 180°, area 157,08,
        // arc 31,416.
        QTest::newRow("radius 10, chord 20") << 2 << "10" << "20" << "180 157,08 51,416 31,416" << "(180° 00' 00\")";
        // Option 3 takes chord and angle, and the first result is then the radius: 10 / (2·sin
        // 30°) = 10.
        QTest::newRow("chord 10, 60°") << 3 << "10" << "60" << "10 52,36 30,472 10,472" << "";
    }
    void solves()
    {
        QFETCH(int, opt);
        QFETCH(QString, t1);
        QFETCH(QString, t2);
        QFETCH(QString, results);
        QFETCH(QString, angle);
        fill(opt, t1, t2);
        gt::click(w, "Комманда1");
        // A successful solve must show no message box at all.
        QCOMPARE(gt::boxTexts(), QString());
        QCOMPARE(this->results(), results);
        QCOMPARE(gt::text(w, "Метка11"), angle);
    }

    void unroundedValues()
    {
        // With 15 decimals, chord 20 and radius 10 give 179,999999996376 and not exactly 180. The
        // three-decimal row above hides this, because it rounds the value to 180.
        gt::setText(w, "Комбо1", "15");
        fill(2, "10", "20");
        gt::click(w, "Комманда1");
        QCOMPARE(gt::text(w, "Текст3"), QStringLiteral("179,999999996376"));
    }

    void refused_data()
    {
        QTest::addColumn<int>("opt");
        QTest::addColumn<QString>("t1");
        QTest::addColumn<QString>("t2");
        QTest::addColumn<QString>("message");
        // The decimal comma is accepted in input; 360,001 is just over the limit that option 1
        // checks.
        QTest::newRow("360.001°") << 1 << "10" << "360,001" << "Угол не  должен быть более 360°!";
        QTest::newRow("chord over diameter") << 2 << "10" << "20,0001" << "Хорда должна быть менее 2 радиусов!";
        // Option 3 refuses exactly 360°, though option 1 solves it.
        QTest::newRow("chord and 360°") << 3 << "10" << "360" << "Угол должен быть менее 360°!";
    }
    void refused()
    {
        QFETCH(int, opt);
        QFETCH(QString, t1);
        QFETCH(QString, t2);
        QFETCH(QString, message);
        fill(opt, t1, t2);
        gt::click(w, "Комманда1");
        QCOMPARE(gt::boxTexts(), message);
        QCOMPARE(results(), QStringLiteral("   "));
        // After a refusal the focus goes to Текст2, the box of the second given.
        QCOMPARE(w->focusWidget(), gt::get<QWidget>(w, "Текст2"));
    }

    void failures_data()
    {
        QTest::addColumn<int>("opt");
        QTest::addColumn<QString>("t1");
        QTest::addColumn<QString>("t2");
        QTest::addColumn<QString>("k");
        // A zero angle under option 3 is not refused with its own message; it fails with the
        // general input message.
        QTest::newRow("zero angle") << 3 << "10" << "0" << "3";
        QTest::newRow("empty given") << 1 << "10" << "" << "3";
        QTest::newRow("decimals no number") << 1 << "10" << "90" << "x";
    }
    void failures()
    {
        QFETCH(int, opt);
        QFETCH(QString, t1);
        QFETCH(QString, t2);
        QFETCH(QString, k);
        fill(opt, t1, t2);
        gt::setText(w, "Комбо1", k);
        // Focus is put on Текст2 first, so the check below proves that a failure moves it to
        // Текст1.
        gt::get<QWidget>(w, "Текст2")->setFocus();
        gt::click(w, "Комманда1");
        QCOMPARE(gt::boxes().size(), 1);
        QVERIFY(gt::boxes()[0].text.startsWith(QStringLiteral("Уточните исходные данные!")));
        QCOMPARE(results(), QStringLiteral("   ")); // no partial result stays
        QCOMPARE(gt::text(w, "Метка11"), QString());
        QCOMPARE(w->focusWidget(), gt::get<QWidget>(w, "Текст1"));
    }

    void pairsRelabelAndClear()
    {
        fill(2, "10", "10");
        gt::click(w, "Комманда1");
        // After a solve under option 2, Метка3 and Метка4 have the reverse of their colours at
        // load.
        QCOMPARE(ink("Метка3"), QColor(255, 0, 0));
        QCOMPARE(ink("Метка4"), QColor(0, 0, 0));
        gt::click(w, "Опция3");
        QCOMPARE(results(), QStringLiteral("   "));
        QCOMPARE(gt::text(w, "Метка11"), QString());
        QCOMPARE(gt::text(w, "Метка1") + '|' + gt::text(w, "Метка2") + '|' + gt::text(w, "Метка6"),
                 QStringLiteral("Хорда|Угол|Радиус"));
        QCOMPARE(ink("Метка5"), QColor(0, 0, 0));
        // Picking decimals 0 recomputes at once under option 3, with chord 10 and angle 10. This
        // gives radius 10/(2·sin 5°) = 57,37 → 57, area 287,2 → 287, perimeter 2·57,37 + 10,01 =
        // 124,76 → 125 and arc 10,01 → 10.
        gt::pick(w, "Комбо1", "0");
        QCOMPARE(results(), QStringLiteral("57 287 125 10")); // chord 10 and angle 10
        // Any edit of a given empties the results.
        gt::setText(w, "Текст2", "60");
        QCOMPARE(results(), QStringLiteral("   "));
        gt::click(w, "Комманда1");
        // Double-clicking a result hands it to the main window's X field. Chord 10 and angle 60
        // give an area of 52,36, which shows as 52 because decimals are still 0.
        gt::doubleClick(w, "S");
        QCOMPARE(tarvel::mainWindow()->X()->text(), QStringLiteral("52"));
    }
};

QTEST_MAIN(SectorTest)
#include "sector_test.moc"
