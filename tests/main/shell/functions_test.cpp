// Function, trigonometric and memory keys, clipboard and menu of the main window.
#include "calcdriver.h"
#include "guitest.h"
#include "shell/checked.h"
#include "shell/numtext.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <cmath>

class FunctionsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { gt::init(); }

    void keys_data()
    {
        QTest::addColumn<QString>("seq");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("boxes");
        // Function keys
        QTest::newRow("1/4") << "X:4 @К_1_a" << "0,25" << "0" << "";
        // X is never set here, so the field reads 0. 1/X refuses the division, and X stays "0"
        // alongside the message.
        QTest::newRow("1/0") << "@К_1_a" << "0" << "0" << "деление на \"0\" невозможно!";
        // A refused argument leaves X exactly as typed and only adds the message. The ln rows
        // below behave the same way for 0 and -1.
        QTest::newRow("sqrt -4") << "X:-4 @Р_2_x" << "-4" << "0" << "аргумент не должен быть отрицательным!";
        QTest::newRow("sqrt 0") << "X:0 @Р_2_x" << "0" << "0" << "";
        // The cube root of a negative number is its negative root, -2. The square root row above
        // refuses -4 instead.
        QTest::newRow("cbrt -8") << "X:-8 @P_3_x" << "-2" << "0" << "";
        QTest::newRow("cbrt 27") << "X:27 @P_3_x" << "3" << "0" << "";
        QTest::newRow("cube") << "X:-3 @P_3x" << "-27" << "0" << "";
        QTest::newRow("ln 0") << "X:0 @K_ln" << "0" << "0" << "аргумент должен быть положителен!";
        QTest::newRow("ln -1") << "X:-1 @K_ln" << "-1" << "0" << "аргумент должен быть положителен!";
        QTest::newRow("lg 1000") << "X:1000 @K_log" << "3" << "0" << "";
        // After "=" and "xy" the value works in Y while X reads 0. With one decimal, 1,5 squared
        // is 2,25 and shows in Y as 2,3. The next row shows the same square in X left at 2,25.
        QTest::newRow("square of Y, rounded") << "X:1,5 = xy dec:_1 @P_2y" << "0" << "2,3" << "";
        QTest::newRow("square of X, unrounded") << "dec:_0 X:1,5 @P_2x" << "2,25" << "0" << "";
        // Even with two decimals set, the square root of 2 in X keeps every digit. So the decimals
        // setting does not round a function result in X.
        QTest::newRow("sqrt 2 at 2 decimals") << "dec:_2 X:2 @Р_2_x" << "1,4142135623731" << "0" << "";
        // 1E+200 squared is 1E+400, which is beyond the largest double (about 1,8E+308). The
        // square is refused with the overflow message, and X keeps 1E+200.
        QTest::newRow("square overflow") << "X:1E+200 @P_2x" << "1E+200" << "0" << "зашкалило!";
        // A non-numeric X passes through the cube key with no message and no change. Compare row
        // 103, where the packed-angle key turns the same text into 0 with a message.
        QTest::newRow("not a number") << "X:abc @P_3x" << "abc" << "0" << "";
        // The packed key reads -3,0507 as -3° 05' 07". That gives 3 + 5/60 + 7/3600 = 3,0852777…,
        // and the sign is kept, so X becomes -3,08527777777778.
        QTest::newRow("packed -3,0507") << "X:-3,0507 @Комманда1" << "-3,08527777777778" << "0" << "";
        // The decimal part 15 supplies the minutes and the missing seconds count as 0: 30 + 15/60
        // = 30,25.
        QTest::newRow("packed 30,15") << "X:30,15 @Комманда1" << "30,25" << "0" << "";
        // With Y active, the packed key still converts X, and the result stays in X.
        QTest::newRow("packed with Y active") << "xy X:30,15 @Комманда1" << "30,25" << "0" << "";
        QTest::newRow("packed bad") << "X:abc @Комманда1" << "0" << "0" << "Уточните значение угла!";
        // Trigonometry in degrees
        QTest::newRow("sin 30") << "X:30 @К_sin" << "0,5" << "0" << "";
        // Degrees go through a floating conversion to radians, so tg 45 and cos 60 miss 1 and 0,5
        // in the last digits. The expected texts pin those digits.
        QTest::newRow("tg 45") << "X:45 @К_tg" << "0,999999999999998" << "0" << "";
        QTest::newRow("cos 60") << "X:60 @К_cos" << "0,500000000000001" << "0" << "";
        // The conversion does not land exactly on a right angle. So cos 90 gives a tiny nonzero
        // value and tg 90 a huge finite one (their reciprocal), with no message.
        QTest::newRow("cos 90") << "X:90 @К_cos" << "1,61554457443259E-15" << "0" << "";
        QTest::newRow("tg 90") << "X:90 @К_tg" << "618986325617924" << "0" << "";
        QTest::newRow("asin 0,5") << "X:0,5 @Кнопка22" << "30" << "0" << "";
        QTest::newRow("asin -0,5") << "X:-0,5 @Кнопка22" << "-30" << "0" << "";
        QTest::newRow("atg 1") << "X:1 @Кнопка24" << "45" << "0" << "";
        // The field shows the raw arcsine, 89,99…. Row 150 of angleLabels shows the label for the
        // same input reading 90° 0' 0".
        QTest::newRow("asin 1") << "X:1 @Кнопка22" << "89,9999999981882" << "0" << "";
        // This is an inverse trig result in Y with two decimals set, and it keeps every digit. Row
        // 123 shows that a direct function in Y is rounded: tg 45 at three decimals shows 1.
        QTest::newRow("asin 1 in Y stays unrounded") << "dec:_2 X:1 = xy @Кнопка22" << "0" << "89,9999999981882" << "";
        // acos 1 does not come out as 0 but as 1E-14. The test fixes that text.
        QTest::newRow("acos 1") << "X:1 @Кнопка23" << "1E-14" << "0" << "";
        // Negative cosines give the principal angles 120 and 180, not negative angles.
        QTest::newRow("acos -0,5 principal") << "X:-0,5 @Кнопка23" << "120" << "0" << "";
        QTest::newRow("acos -1 principal") << "X:-1 @Кнопка23" << "180" << "0" << "";
        QTest::newRow("atg 0,5") << "X:0,5 @Кнопка24" << "26,565051177078" << "0" << "";
        QTest::newRow("atg -0,5") << "X:-0,5 @Кнопка24" << "-26,565051177078" << "0" << "";
        // Arguments outside [-1, 1] and non-numeric text all get the same refusal, and X keeps the
        // typed text.
        QTest::newRow("asin 2") << "X:2 @Кнопка22" << "2" << "0" << "недопустимый аргумент!";
        QTest::newRow("acos -2") << "X:-2 @Кнопка23" << "-2" << "0" << "недопустимый аргумент!";
        QTest::newRow("asin of text") << "X:abc @Кнопка22" << "abc" << "0" << "недопустимый аргумент!";
        QTest::newRow("sin of Y rounded") << "dec:_3 X:45 = xy @К_tg" << "0" << "1" << "";
        // Radians
        QTest::newRow("rad asin sin 1") << "@градусы X:0,841470984807897 @Кнопка22" << "1" << "0" << "";
        // Memories
        QTest::newRow("recall П1") << "X:5 = @ХП4 @ХП4 @ПХ4" << "10" << "5" << "";
        // The list memory is empty in a fresh window, so recalling asks which number to take and
        // leaves X at 0.
        QTest::newRow("recall nothing from П2") << "@ПХ2" << "0" << "0" << "какое число вывести из памяти?";
        // КнопкаСП clears the memories but must leave X at 7 and Y at 5.
        QTest::newRow("memories clear keeps registers") << "X:5 = X:7 @ХП4 @ХП2 @КнопкаСП" << "7" << "5" << "";
    }
    void keys()
    {
        QFETCH(QString, seq);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, boxes);
        Форма1 *w = calc::fresh();
        // The window comes from calc::fresh(), so each row's expectations assume the registers,
        // memories and modes that a fresh window has.
        calc::run(w, seq);
        QCOMPARE(gt::text(w, "Поле1"), x);
        QCOMPARE(gt::text(w, "Поле2"), y);
        QCOMPARE(gt::boxTexts(), boxes);
    }

    void angleLabels_data()
    {
        QTest::addColumn<QString>("seq");
        QTest::addColumn<QString>("label");
        // The label reads the arcsine, arccosine or arctangent result as degrees, minutes and
        // seconds.
        QTest::newRow("asin 0,5") << "X:0,5 @Кнопка22" << "30° 0' 0\"";
        QTest::newRow("asin -0,5") << "X:-0,5 @Кнопка22" << "-30° 0' 0\"";
        QTest::newRow("asin 1") << "X:1 @Кнопка22" << "90° 0' 0\"";
        QTest::newRow("acos 1") << "X:1 @Кнопка23" << "0° 0' 0\"";
        QTest::newRow("acos -0,5") << "X:-0,5 @Кнопка23" << "120° 0' 0\"";
        // atan 0,5 is 26,565051177078°. Then 0,565051177078·60 = 33,903 gives 33', and 0,903·60 =
        // 54,18 gives 54".
        QTest::newRow("atg 0,5") << "X:0,5 @Кнопка24" << "26° 33' 54\"";
        QTest::newRow("atg -0,5") << "X:-0,5 @Кнопка24" << "-26° 33' 54\"";
        // atan 2 is 63,434948822922°. Then 0,434949·60 = 26,0969 gives 26', and 0,0969·60 = 5,81
        // rounds up to 6". So seconds are rounded, not cut.
        QTest::newRow("atg 2") << "X:2 @Кнопка24" << "63° 26' 6\"";
        // In radians mode the result 1 is still labelled in degrees: 57,2957795° gives 17'
        // (0,29578·60 = 17,747) and 45" (0,747·60 = 44,8).
        QTest::newRow("radians") << "@градусы X:0,841470984807897 @Кнопка22" << "57° 17' 45\"";
        // Angles built from a tangent, so that the label sees them.
        QTest::newRow("seconds carry") << "TAN:10,0999166666667 @Кнопка24" << "10° 6' 0\"";
        // 29,9999° gives 59' 59,64". The seconds round to 60, and the carry reaches 60' and then
        // 30°.
        QTest::newRow("minutes carry") << "TAN:29,9999 @Кнопка24" << "30° 0' 0\"";
        // -0,5° has 0 whole degrees but keeps its sign: "-0° 30' 0\"".
        QTest::newRow("small negative") << "TAN:-0,5 @Кнопка24" << "-0° 30' 0\"";
    }
    void angleLabels()
    {
        QFETCH(QString, seq);
        QFETCH(QString, label);
        Форма1 *w = calc::fresh();
        // For TAN: rows, the first word after the four-letter prefix is taken in degrees. Its
        // tangent (through chk::PI) is formatted with num::toText and put in X. Then the rest of
        // the sequence runs, so the arctangent key reproduces the angle almost exactly.
        if (seq.startsWith(QLatin1String("TAN:"))) {
            const QString deg = seq.section(QLatin1Char(' '), 0, 0).mid(4);
            const double t = std::tan(num::parse(deg) / 180 * chk::PI);
            calc::run(w, QStringLiteral("X:") + num::toText(t) + QLatin1Char(' ') + seq.section(QLatin1Char(' '), 1));
        } else {
            calc::run(w, seq);
        }
        auto *gms = w->findChild<QLabel *>("ГМС");
        // An X result shows only ГМС. ГМС1 and the Степень control must stay hidden.
        QVERIFY(!gms->isHidden());
        QCOMPARE(gms->text(), label);
        QVERIFY(w->findChild<QLabel *>("ГМС1")->isHidden());
        QVERIFY(w->findChild<QWidget *>("Степень")->isHidden());
        // A direct key hides both labels.
        calc::run(w, QStringLiteral("@К_sin"));
        QVERIFY(gms->isHidden());
    }

    // Which keys hide the angle labels: both shown first (X and Y hold 30°).
    void labelsHiddenByKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("xLabel");
        QTest::addColumn<bool>("yLabel");
        QTest::newRow("digit") << "5" << false << false;
        QTest::newRow("digit 0") << "0" << false << false;
        QTest::newRow("comma") << "," << true << true;
        QTest::newRow("pi") << "pi" << true << true;
        QTest::newRow("inch") << "25,4" << true << true;
        QTest::newRow("backspace") << "bs" << true << true;
        QTest::newRow("sign X") << "kx" << true << true;
        QTest::newRow("sign Y") << "ky" << true << true;
        QTest::newRow("register switch") << "xy" << true << true;
        // Clearing X hides only the X label, while "c" hides both.
        QTest::newRow("clear X") << "cx" << false << true;
        QTest::newRow("clear all") << "c" << false << false;
        QTest::newRow("power") << "pow" << false << false;
        // "+ +" presses an operator and then replaces it.
        QTest::newRow("operator replacing") << "+ +" << false << false;
        QTest::newRow("percent") << "%" << false << false;
        QTest::newRow("result") << "=" << false << false;
        QTest::newRow("square") << "@P_2x" << false << false;
        QTest::newRow("packed angle") << "@Комманда1" << true << true;
        QTest::newRow("direct trig") << "@К_cos" << false << false;
        QTest::newRow("memory") << "@ХП2" << true << true;
        // Typed key events hide both labels, even a typed comma. The comma button in row 192 keeps
        // both labels.
        QTest::newRow("typed letter") << "key:a" << false << false;
        QTest::newRow("typed comma") << "key:," << false << false;
    }
    void labelsHiddenByKeys()
    {
        QFETCH(QString, key);
        QFETCH(bool, xLabel);
        QFETCH(bool, yLabel);
        Форма1 *w = calc::fresh();
        // This sets both labels. First asin 0,5 runs with Y active, then "xy" switches back to X,
        // X gets 0,5 and asin runs again. Now both registers hold 30° and both labels show before
        // the key under test runs.
        calc::run(w, QStringLiteral("X:0,5 = xy @Кнопка22 xy X:0,5 @Кнопка22"));
        auto *gms = w->findChild<QLabel *>("ГМС");
        auto *gms1 = w->findChild<QLabel *>("ГМС1");
        QVERIFY(!gms->isHidden() && !gms1->isHidden());
        calc::run(w, key);
        QCOMPARE(!gms->isHidden(), xLabel);
        QCOMPARE(!gms1->isHidden(), yLabel);
    }

    // Controls at their places (twips), the memory area and the register rows.
    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("leftTop");
        QTest::newRow("Y") << "Метка1" << QPoint(90, 120);
        QTest::newRow("X") << "Метка2" << QPoint(75, 480);
        QTest::newRow("KY") << "KY" << QPoint(320, 120);
        QTest::newRow("Поле2") << "Поле2" << QPoint(720, 120);
        QTest::newRow("Поле1") << "Поле1" << QPoint(1080, 480);
        QTest::newRow("ГМС1") << "ГМС1" << QPoint(4200, 180);
        QTest::newRow("ГМС") << "ГМС" << QPoint(4200, 540);
        QTest::newRow("П4") << "П4" << QPoint(4200, 1320);
        QTest::newRow("ХП4") << "ХП4" << QPoint(6180, 1320);
        QTest::newRow("Список1") << "Список1" << QPoint(4200, 1560);
        QTest::newRow("ПХ4") << "ПХ4" << QPoint(6180, 1610);
        QTest::newRow("ХП2") << "ХП2" << QPoint(6180, 2160);
        QTest::newRow("ПХ2") << "ПХ2" << QPoint(6180, 2460);
        QTest::newRow("К_равно") << "К_равно" << QPoint(2640, 2400);
        QTest::newRow("К_1_a") << "К_1_a" << QPoint(120, 2420);
        QTest::newRow("drag icon holder") << "picDocument" << QPoint(0, 0);
        QTest::newRow("background tile holder") << "Picture1" << QPoint(0, 0);
    }
    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, leftTop);
        Форма1 *w = calc::fresh();
        auto *c = w->findChild<QWidget *>(name);
        QVERIFY(c);
        // Expected positions are in twips and pass through tarvel::twRect, so the comparison
        // follows that function's scale. Only the top-left corner is compared.
        QCOMPARE(c->pos(), tarvel::twRect(leftTop.x(), leftTop.y(), 15, 15).topLeft());
        // For the memory list the size is also checked: 1935 × 1200 twips.
        if (name == QLatin1String("Список1"))
            QCOMPARE(c->size(), tarvel::twRect(0, 0, 1935, 1200).size());
    }

    // Colours of the keys and fields (back colour of keys and П4, text colour
    // of the registers and the switch).
    void colours_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("text");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("sin") << "К_sin" << false << QColor(245, 245, 235);
        QTest::newRow("atg") << "Кнопка24" << false << QColor(245, 245, 235);
        QTest::newRow("1/X") << "К_1_a" << false << QColor(240, 240, 200);
        QTest::newRow("lg") << "K_log" << false << QColor(245, 235, 250);
        QTest::newRow("switch") << "X_Y" << false << QColor(192, 255, 192);
        QTest::newRow("П1") << "П4" << false << QColor(224, 224, 224);
        QTest::newRow("add П1") << "ХП4" << false << QColor(128, 255, 128);
        QTest::newRow("recall П1") << "ПХ4" << false << QColor(0, 255, 255);
        QTest::newRow("store П2") << "ХП2" << false << QColor(0, 255, 0);
        QTest::newRow("clear memories") << "КнопкаСП" << false << QColor(255, 192, 192);
        QTest::newRow("X") << "Поле1" << true << QColor(0, 0, 128);
        QTest::newRow("Y") << "Поле2" << true << QColor(128, 64, 0);
    }
    void colours()
    {
        QFETCH(QString, name);
        QFETCH(bool, text);
        QFETCH(QColor, colour);
        Форма1 *w = calc::fresh();
        auto *c = w->findChild<QWidget *>(name);
        QVERIFY(c);
        // The text flag picks the Text role for the register fields. Otherwise the Button role
        // (the back colour) is read.
        QCOMPARE(c->palette().color(text ? QPalette::Text : QPalette::Button), colour);
    }

    void captions()
    {
        Форма1 *w = calc::fresh();
        QCOMPARE(gt::text(w, "К_sin"), QStringLiteral("sin(x)"));
        QCOMPARE(gt::text(w, "ПХ4"), QStringLiteral("ПХ1"));
        // "xy" makes Y active. Key captions then name Y, the switch text turns dark red, and the
        // square key P_2y replaces P_2x. The second "xy" restores the X captions.
        calc::run(w, "xy");
        QCOMPARE(gt::text(w, "К_sin"), QStringLiteral("sin(Y)"));
        QCOMPARE(gt::text(w, "K_log"), QStringLiteral("lg(Y)"));
        QCOMPARE(gt::text(w, "К_1_a"), QStringLiteral("1/Y"));
        QCOMPARE(gt::text(w, "ХП2"), QStringLiteral("YП2"));
        QCOMPARE(w->findChild<QWidget *>("X_Y")->palette().color(QPalette::ButtonText), QColor(128, 0, 0));
        QVERIFY(w->findChild<QWidget *>("P_2y")->isVisibleTo(w));
        QVERIFY(!w->findChild<QWidget *>("P_2x")->isVisibleTo(w));
        calc::run(w, "xy");
        QCOMPARE(gt::text(w, "К_sin"), QStringLiteral("sin(X)"));
        QCOMPARE(gt::text(w, "ПХ4"), QStringLiteral("ПX1"));
        QCOMPARE(gt::text(w, "градусы"), QStringLiteral("градусы"));
        // The angle-unit key toggles its own caption from "градусы" to "радианы".
        calc::run(w, "@градусы");
        QCOMPARE(gt::text(w, "градусы"), QStringLiteral("радианы"));
    }

    void memoryTwo()
    {
        Форма1 *w = calc::fresh();
        auto *list = w->findChild<QListWidget *>("Список1");
        // X:1,50 is stored as "1,5" and X:0, is stored as "0". A second ХП2 press stores 0 again.
        // So the list keeps normalised text and keeps duplicates: 3 entries.
        calc::run(w, "X:1,50 @ХП2 X:0, @ХП2 @ХП2");
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(0)->text(), QStringLiteral("1,5"));
        QCOMPARE(list->item(2)->text(), QStringLiteral("0"));
        // A double-click with Y active writes into Y.
        calc::run(w, "xy");
        list->setCurrentRow(0);
        // The double-click signal is emitted directly. With Y active, the row 0 value goes into Y.
        emit list->itemDoubleClicked(list->item(0));
        QCOMPARE(gt::text(w, "Поле2"), QStringLiteral("1,5"));
        // The list now holds values and row 0 is current, so recalling raises no message, unlike
        // the empty-list row in keys.
        calc::run(w, "@ПХ2");
        QVERIFY(gt::boxes().isEmpty());
        // Dropping the value on X writes X, whatever register is active.
        auto *x = w->findChild<QLineEdit *>("Поле1");
        QMimeData ours;
        // Only data under Форма1::memoryMime() is accepted by dropOnX. Plain text from elsewhere
        // is refused and X keeps its value.
        ours.setData(Форма1::memoryMime(), QByteArrayLiteral("1,5"));
        QVERIFY(w->dropOnX(&ours));
        QCOMPARE(x->text(), QStringLiteral("1,5"));
        // Dropped text from elsewhere is not taken.
        QMimeData foreign;
        foreign.setText(QStringLiteral("99"));
        QVERIFY(!w->dropOnX(&foreign));
        QCOMPARE(x->text(), QStringLiteral("1,5"));
    }

    void memoryOne()
    {
        Форма1 *w = calc::fresh();
        // X:5 and "=" put 5 in Y, and two ХП4 presses give 10.
        calc::run(w, "X:5 = @ХП4 @ХП4");
        QCOMPARE(gt::text(w, "П4"), QStringLiteral("10"));
        // "ky" negates Y to -5, and adding it gives 10 - 5 = 5.
        calc::run(w, "ky @ХП4");
        QCOMPARE(gt::text(w, "П4"), QStringLiteral("5"));
        // П1 adds register Y even while X is active.
        calc::run(w, "X:7 @ХП4");
        QCOMPARE(gt::text(w, "П4"), QStringLiteral("0"));
    }

    void clipboard_data()
    {
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("boxes");
        QTest::newRow("number") << "12,5" << "12,5" << "";
        // Blanks around a number are trimmed. Text or an empty clipboard is refused, and X stays
        // 0.
        QTest::newRow("blanks") << " 7 " << "7" << "";
        QTest::newRow("text") << "abc" << "0" << "вставлять можно только числа!";
        QTest::newRow("empty") << "" << "0" << "вставлять можно только числа!";
    }
    void clipboard()
    {
        QFETCH(QString, clip);
        QFETCH(QString, x);
        QFETCH(QString, boxes);
        Форма1 *w = calc::fresh();
        QApplication::clipboard()->setText(clip);
        w->findChild<QAction *>("Paste_X")->trigger();
        QCOMPARE(gt::text(w, "Поле1"), x);
        QCOMPARE(gt::boxTexts(), boxes);
    }

    void copyShortcutFromAnyControl()
    {
        Форма1 *w = calc::fresh();
        // The window must be active, or the key clicks would not reach the shortcut.
        QVERIFY(QTest::qWaitForWindowActive(w));
        calc::run(w, "X:15 =");
        auto *x = w->findChild<QLineEdit *>("Поле1");
        x->setFocus();
        // Ctrl+C is pressed while the X line edit has focus, yet the value still reaches the
        // clipboard. Ctrl+V then pastes it back into X.
        QTest::keyClick(x, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("15"));
        QTest::keyClick(x, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(x->text(), QStringLiteral("15"));
    }

    void menu()
    {
        Форма1 *w = calc::fresh();
        QStringList groups;
        for (QAction *a : w->menuBar()->actions())
            groups << a->text();
        // The order, the spellings and the ampersand positions of the top-level groups are all
        // compared exactly.
        QCOMPARE(groups, QStringList({"&Файл", "Ф&игуры", "&Тела", "&Сортамент", "Метиз", "Резьбы", "&Заготовки",
                                      "С&варка", "Пр&очее"}));
        // At the standard width every group stands in the bar itself, one
        // click away, none behind the overflow button.
        QVERIFY(w->width() <= tarvel::px(7000));
        for (QAction *a : w->menuBar()->actions()) {
            const QRect r = w->menuBar()->actionGeometry(a);
            // Each group's geometry must be valid and end inside the bar's width. The action text
            // names any failing group.
            QVERIFY2(r.isValid() && r.right() < w->menuBar()->width(), qPrintable(a->text()));
        }
        auto item = [w](const char *name) { return w->findChild<QAction *>(QString::fromUtf8(name)); };
        QCOMPARE(item("Copy_Y")->text(), QStringLiteral("&Копировать \"Y\""));
        QCOMPARE(item("Paste_X")->text(), QStringLiteral("&Вставить в \"Х\""));
        QCOMPARE(item("Сектор1")->text(), QStringLiteral("C&ектор"));
        QCOMPARE(item("Upor_45")->text(), QStringLiteral("Упорная усиленная 45°"));
        QCOMPARE(item("Сварка_листов")->text(), QStringLiteral("Расчет листов (Н1, Н2, Т1, Т3, У4, У5)"));
        QCOMPARE(item("Copy_Y")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
        QVERIFY(item("Сфера") && item("Слой") && item("Сегмент") && item("Сектор"));
        // A window command is enabled exactly when its window is built.
        for (QAction *a : w->findChildren<QAction *>()) {
            // Separators, submenu holders and unnamed actions are skipped.
            if (a->isSeparator() || a->menu() || a->objectName().isEmpty())
                continue;
            // These commands act on the main window itself, not on windows of their own, so they
            // are exempt from the enabled rule.
            if (QStringList{"Поверх", "Copy_Y", "Paste_X", "minim", "norm", "Выход"}.contains(a->objectName()))
                continue;
            // An action is enabled exactly when tarvel::isRegistered knows its object name.
            QCOMPARE(a->isEnabled(), tarvel::isRegistered(a->objectName()));
        }
        // Always on top cycles its caption.
        QAction *top = item("Поверх");
        QCOMPARE(top->text(), QStringLiteral("Поверх всех окон/включить"));
        top->trigger();
        // The caption gains a blank before the slash after the first toggle and keeps it
        // afterwards. All three texts are pinned exactly.
        QCOMPARE(top->text(), QStringLiteral("Поверх всех окон /отключить"));
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
        top->trigger();
        QCOMPARE(top->text(), QStringLiteral("Поверх всех окон /включить"));
        QVERIFY(!(w->windowFlags() & Qt::WindowStaysOnTopHint));
        // Compact and normal height.
        QVERIFY(item("minim")->isEnabled() && !item("norm")->isEnabled());
        item("minim")->trigger();
        // Compact height is 1700 twips and normal height 3650 twips, each less 30 pixels. Only the
        // command not in effect is enabled.
        QCOMPARE(w->height(), tarvel::px(1700) - 30);
        QVERIFY(!item("minim")->isEnabled() && item("norm")->isEnabled());
        item("norm")->trigger();
        QCOMPARE(w->height(), tarvel::px(3650) - 30);
    }
};

QTEST_MAIN(FunctionsTest)
#include "functions_test.moc"
