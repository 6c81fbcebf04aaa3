// The circular segment window driven through its controls.
#include "guitest.h"
#include "plane/segment.h"
#include "shell/mainwindow.h"

#include <QLabel>

class SegmentTest : public QObject {
    Q_OBJECT
    Форма21 *w = nullptr;

    // Five result fields joined by spaces, so an empty window reads as four spaces. Their meaning
    // follows the option: X is the height under option 1, the chord under 2 and 5, and the radius
    // under 3, 4 and 6.
    QString results() const
    {
        QStringList l;
        for (const char *n : {"X", "AA", "H1", "L", "S"})
            l << gt::text(w, QString::fromLatin1(n));
        return l.join(' ');
    }
    QColor ink(const char *name) const
    {
        return gt::get<QLabel>(w, QString::fromUtf8(name))->palette().color(QPalette::WindowText);
    }

private slots:
    void initTestCase() { gt::init(); }
    void init()
    {
        gt::clearBoxes();
        w = tarvel::openWindow<Форма21>();
    }
    void cleanup()
    {
        w->close();
        // Processes any deletions deferred while closing, before the next init opens a new window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void atLoad()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("Сегмент"));
        QVERIFY(gt::get<QRadioButton>(w, "Опция1")->isChecked());
        QCOMPARE(gt::text(w, "Метка_1") + '|' + gt::text(w, "Метка_2") + '|' + gt::text(w, "Метка_3") + '|'
                     + gt::text(w, "Метка_4"),
                 QStringLiteral("Хорда а|Радиус R|Высота h|Угол А"));
        QCOMPARE(gt::text(w, "Метка_1").back().unicode(), 0x0430); // Cyrillic а
        // Red marks the two givens of the current option: chord a and radius R here under option
        // 1, and height h and angle under option 6 in optionsRelabelRecolourAndClear.
        QCOMPARE(ink("Метка_a"), QColor(255, 0, 0));
        QCOMPARE(ink("Метка_R"), QColor(255, 0, 0));
        QCOMPARE(ink("Метка_h"), QColor(0, 0, 0));
        QCOMPARE(ink("Метка_AA"), QColor(0, 0, 0));
        // The decimals box starts at 3, which is why the solve rows with k = 3 need no pick.
        QCOMPARE(gt::text(w, "Комбо1"), QStringLiteral("3"));
        QCOMPARE(results(), QStringLiteral("    "));
        // Focus starts in the first input box, a.
        QCOMPARE(w->focusWidget(), gt::get<QWidget>(w, "a"));
        QVERIFY(tarvel::isRegistered(QStringLiteral("Сегмент1")));
    }

    void solves_data()
    {
        QTest::addColumn<int>("opt");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("k");
        QTest::addColumn<QString>("results");
        QTest::addColumn<QString>("angle");
        // Chord 10 and radius 10: half-angle asin(5/10) = 30°, so the angle is 60°. H1 = √(100 −
        // 25) = 8,66, height 10 − 8,66 = 1,34, arc 10·π/3 = 10,472 and area 50·(1,0472 − 0,866) =
        // 9,059.
        QTest::newRow("chord 10 radius 10") << 1 << "10" << "10" << "3" << "1,34 60 8,66 10,472 9,059" << "(60° 00' 00\")";
        // At 0 decimals the expected H1 still reads 8,66, while the other fields are whole
        // numbers.
        QTest::newRow("same, whole") << 1 << "10" << "10" << "0" << "1 60 8,66 10 9" << "(60° 00' 00\")";
        // Height 5 and radius 10: chord 2·√(100 − 25) = 17,321 and angle 2·acos(5/10) = 120°.
        QTest::newRow("height 5 radius 10") << 2 << "5" << "10" << "3" << "17,321 120 5 20,944 61,418" << "(120° 00' 00\")";
        // Chord 16 and height 4: radius (16 + 64)/(2·4) = 10, angle 2·asin(0,8) = 106,26°, shown
        // as 106° 15' 37".
        QTest::newRow("chord 16 height 4") << 3 << "16" << "4" << "3" << "10 106,26 6 18,546 44,73" << "(106° 15' 37\")";
        // When the angle is a given, Метка1 stays empty. Option 4 reads a as the angle and b as
        // the chord, which gives radius 10 and height 1,34.
        QTest::newRow("angle 60 chord 10") << 4 << "60" << "10" << "3" << "10 1,34 8,66 10,472 9,059" << "";
        QTest::newRow("angle 90 radius 10") << 5 << "90" << "10" << "3" << "14,142 2,929 7,071 15,708 28,54" << "";
        // Angle 180 with height 5 is a half circle: radius 5, chord 10, and a centre distance of
        // 0.
        QTest::newRow("angle 180 height 5") << 6 << "180" << "5" << "3" << "5 10 0 15,708 39,27" << "";
        // Angle 0 under option 5 solves to all zeros except H1 = R = 10. Under options 4 and 6,
        // failures_data expects an angle of 0 to fail.
        QTest::newRow("angle 0 radius 10") << 5 << "0" << "10" << "3" << "0 0 10 0 0" << "";
    }
    void solves()
    {
        QFETCH(int, opt);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, k);
        QFETCH(QString, results);
        QFETCH(QString, angle);
        gt::click(w, QStringLiteral("Опция%1").arg(opt));
        gt::setText(w, "a", a);
        gt::setText(w, "b", b);
        // A row whose decimals are not the default is solved by the pick alone, because picking in
        // Комбо1 recomputes.
        if (k == "3")
            gt::click(w, "Комманда1");
        else
            gt::pick(w, "Комбо1", k);
        QCOMPARE(gt::boxTexts(), QString());
        QCOMPARE(this->results(), results);
        QCOMPARE(gt::text(w, "Метка1"), angle);
    }

    void refused_data()
    {
        QTest::addColumn<int>("opt");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("message");
        // The same angle message is expected under options 4, 5 and 6.
        const QString angle = "Угол должен быть не более 180° !";
        // A chord equal to the diameter is refused here, although the sector window solves chord
        // 20 with radius 10.
        QTest::newRow("chord equals diameter") << 1 << "20" << "10" << "Хорда должна быть менее 2 радиусов!";
        QTest::newRow("height equals radius") << 2 << "10" << "10" << "Высота не должна превышать радиуса!";
        // Chord 16 with height 8 is exactly a half circle, and the rule wants a chord longer than
        // twice the height.
        QTest::newRow("half circle by chord") << 3 << "16" << "8" << "Хорда должна быть более 2 высот!";
        // 180,5 is refused under every angle option, while 180 solves under option 6.
        QTest::newRow("angle over 180 (4)") << 4 << "180,5" << "10" << angle;
        QTest::newRow("angle over 180 (5)") << 5 << "180,5" << "10" << angle;
        QTest::newRow("angle over 180 (6)") << 6 << "180,5" << "10" << angle;
    }
    void refused()
    {
        QFETCH(int, opt);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, message);
        gt::click(w, QStringLiteral("Опция%1").arg(opt));
        gt::setText(w, "a", a);
        gt::setText(w, "b", b);
        // Focus starts on b, so the check after the click proves that a refusal moves it to a.
        gt::get<QWidget>(w, "b")->setFocus();
        gt::click(w, "Комманда1");
        QCOMPARE(gt::boxTexts(), message);
        QCOMPARE(gt::boxes()[0].title, QStringLiteral("Извините, но ..."));
        QCOMPARE(w->focusWidget(), gt::get<QWidget>(w, "a"));
        QCOMPARE(results(), QStringLiteral("    "));
    }

    void failures_data()
    {
        QTest::addColumn<int>("opt");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("k");
        QTest::addColumn<QString>("results");
        // Angle 0 fails under options 4 and 6, although it solves under option 5.
        QTest::newRow("angle 0 (4)") << 4 << "0" << "10" << "3" << "    ";
        QTest::newRow("angle 0 (6)") << 6 << "0" << "5" << "3" << "    ";
        QTest::newRow("height 0") << 3 << "16" << "0" << "3" << "    ";
        QTest::newRow("empty input") << 1 << "" << "10" << "3" << "    ";
        // A decimals text that is no number leaves every result unrounded.
        QTest::newRow("decimals no number") << 5 << "90" << "10" << "abc"
                                            << "14,1421356237309 2,92893218813452 7,07106781186548 15,7079632679489 28,5398163397449";
    }
    void failures()
    {
        QFETCH(int, opt);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, k);
        QFETCH(QString, results);
        gt::click(w, QStringLiteral("Опция%1").arg(opt));
        gt::setText(w, "a", a);
        gt::setText(w, "b", b);
        // Setting the text types into the decimals box without a pick, so nothing is computed
        // until Комманда1 is clicked.
        gt::setText(w, "Комбо1", k);
        gt::click(w, "Комманда1");
        QCOMPARE(gt::boxes().size(), 1);
        QVERIFY(gt::boxes()[0].text.startsWith(QStringLiteral("Уточните исходные данные!")));
        QCOMPARE(this->results(), results);
    }

    void optionsRelabelRecolourAndClear()
    {
        gt::setText(w, "a", "10");
        gt::setText(w, "b", "10");
        gt::click(w, "Комманда1");
        QVERIFY(!gt::text(w, "Метка1").isEmpty());
        // Switching to option 6 empties the results and the angle text, but keeps the typed
        // inputs.
        gt::click(w, "Опция6");
        QCOMPARE(results(), QStringLiteral("    "));
        QCOMPARE(gt::text(w, "Метка1"), QString());
        QCOMPARE(gt::text(w, "a"), QStringLiteral("10"));
        // The captions are reordered so that the first two boxes name the givens of option 6,
        // angle and height.
        QCOMPARE(gt::text(w, "Метка_1") + '|' + gt::text(w, "Метка_2") + '|' + gt::text(w, "Метка_3") + '|'
                     + gt::text(w, "Метка_4"),
                 QStringLiteral("Угол А|Высота h|Радиус R|Хорда а"));
        QCOMPARE(ink("Метка_h"), QColor(255, 0, 0));
        QCOMPARE(ink("Метка_AA"), QColor(255, 0, 0));
        QCOMPARE(ink("Метка_a"), QColor(0, 0, 0));
        QCOMPARE(ink("Метка_R"), QColor(0, 0, 0));
        // Same texts, new meaning: angle 10, height 10.
        gt::click(w, "Комманда1");
        QVERIFY(!gt::text(w, "X").isEmpty());
        // Editing a given empties the results again.
        gt::setText(w, "b", "1");
        QCOMPARE(results(), QStringLiteral("    "));
        // Typing into the decimals box computes nothing; a pick does.
        gt::setText(w, "Комбо1", "1");
        QCOMPARE(results(), QStringLiteral("    "));
        gt::pick(w, "Комбо1", "2");
        QVERIFY(!gt::text(w, "X").isEmpty());
        // Double-clicking a result hands its text, unchanged, to the main window's X field.
        gt::doubleClick(w, "L");
        QCOMPARE(tarvel::mainWindow()->X()->text(), gt::text(w, "L"));
    }
};

QTEST_MAIN(SegmentTest)
#include "segment_test.moc"
