// The forging window: the theoretical forging from the allowance tables and
// the blank it is forged from, driven through the window's controls.
#include "blanks/forging.h"
#include "blanks/forgingallowance.h"
#include "windowtest.h"

namespace {
// Текст10 is in both lists because Комманда2 rewrites it too, as the edited-forging test shows
// with 2,473.
const char *kForging = "Текст7;Текст8;Текст9;Текст10";
const char *kBlank = "Текст10;Текст12;Текст13;Текст14";
// kRefused appears when the allowance tables have no cell for the sizes. kBadInput appears when a
// size, the count or Текст4 cannot be used.
const QString kRefused = QStringLiteral("ГОСТ такой вариант не предусматривает!");
const QString kBadInput = QStringLiteral("Уточните исходные параметры");
} // namespace

class ForgingTest : public QObject {
    Q_OBJECT
    Форма52 *w = nullptr;

private slots:
    void initTestCase() { gt::init(); }
    void init()
    {
        gt::clearBoxes();
        w = wt::fresh<Форма52>();
    }
    void cleanup() { wt::close<Форма52>(); }

    void atLoadAndSection()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("Поковка"));
        QVERIFY(gt::get<QRadioButton>(w, "Опция1")->isChecked());
        // At load Текст4 is 7,85, Текст5 1,1, Текст6 1 and Текст7 to Текст11 0, while Текст12 to
        // Текст14 are empty.
        QCOMPARE(wt::read(w, "Текст1;Текст2;Текст3;Текст4;Текст5;Текст6;Текст7;Текст8;Текст9;Текст10;Текст11;"
                             "Текст12;Текст13;Текст14"),
                 QStringLiteral("Текст1=;Текст2=;Текст3=;Текст4=7,85;Текст5=1,1;Текст6=1;Текст7=0;Текст8=0;Текст9=0;"
                                "Текст10=0;Текст11=0;Текст12=;Текст13=;Текст14="));
        // Latin H, B, D, L with the Cyrillic marks "о" and "з", and the Cyrillic "М".
        QCOMPARE(wt::read(w, "Метка3;Метка4;Метка5;Метка9;Метка10;Метка14;Метка15"),
                 QString::fromUtf16(u"Метка3=Толщина (H\u043E);Метка4=Ширина (B\u043E);Метка5=Длина (L\u043E);"
                                    u"Метка9=Толщина (H);Метка10=Ширина (B);Метка14=Длина (L\u0437);"
                                    u"Метка15=Масса (\u041C\u0437)"));

        // Текст5 is set to 2 first to show that each switch overwrites it, with 1,05 in round mode
        // and 1,1 in rectangular mode, dropping the typed value.
        gt::setText(w, "Текст5", "2");
        wt::choose(w, "Опция2");
        // Round mode hides Метка3, Текст1, Метка9 and Текст7 and relabels Метка4 and Метка10 with
        // a diameter.
        for (const char *n : {"Метка3", "Текст1", "Метка9", "Текст7"})
            QVERIFY2(gt::get<QWidget>(w, n)->isHidden(), n);
        QCOMPARE(wt::read(w, "Метка4;Метка10;Текст5"),
                 QString::fromUtf16(u"Метка4=Диаметр (D\u043E);Метка10=Диаметр (D);Текст5=1,05"));
        wt::choose(w, "Опция1");
        for (const char *n : {"Метка3", "Текст1", "Метка9", "Текст7"})
            QVERIFY2(!gt::get<QWidget>(w, n)->isHidden(), n);
        QCOMPARE(wt::read(w, "Метка4;Метка10;Текст5"),
                 QStringLiteral("Метка4=Ширина (B\u043E);Метка10=Ширина (B);Текст5=1,1"));
        QCOMPARE(gt::boxTexts(), QString());
    }

    void theoreticalForging_data()
    {
        QTest::addColumn<bool>("round");
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("forging");
        // The sizes are sorted to 30, 40, 100. Since 100/40 exceeds 1,5, the elongated table gives
        // 5: both cross sizes gain 5 and the length gains 2,5·5 = 12,5. 35·45·112,5 = 177187,5
        // mm³, which at 7,85e-6 is 1,391.
        QTest::newRow("rectangle typed 40, 100, 30") << false << "Текст1=40;Текст2=100;Текст3=30"
                                                     << "Текст7=35;Текст8=45;Текст9=112,5;Текст10=1,391";
        // 60 gains 7 and 400 gains 2,5·7 = 17,5. 11,555 is π/4·67²·417,5 mm³ at 7,85e-6.
        QTest::newRow("round 60 x 400") << true << "Текст2=60;Текст3=400"
                                        << "Текст7=0;Текст8=67;Текст9=417,5;Текст10=11,555";
        QTest::newRow("round 60 x 100, three parts") << true << "Текст2=60;Текст3=100;Текст6=3"
                                                     << "Текст7=0;Текст8=67;Текст9=331,5;Текст10=9,175";
        // 100/200 is below 1,5, so the short table's pair is used: 12 is added to the diameter and
        // 9 to the length.
        QTest::newRow("round, short") << true << "Текст2=200;Текст3=100"
                                      << "Текст7=0;Текст8=212;Текст9=109;Текст10=30,204";
        // 200/180 is short, so 50 gains 7 and the other two sizes gain 10. 57·190·210 mm³ at
        // 7,85e-6 is 17,853.
        QTest::newRow("rectangle, short") << false << "Текст1=50;Текст2=180;Текст3=200"
                                          << "Текст7=57;Текст8=190;Текст9=210;Текст10=17,853";
        // A ratio of exactly 1,5 counts as short, so the length gains 11 like the diameter rather
        // than 2,5 times the allowance.
        QTest::newRow("ratio exactly 1,5 is short") << true << "Текст2=100;Текст3=150"
                                                    << "Текст7=0;Текст8=111;Текст9=161;Текст10=12,23";
        // Width 50 is still in its column, giving 5 on thickness and width and 12,5 on length. The
        // next row's 51 moves to the next column, giving 6 and 15.
        QTest::newRow("width exactly 50") << false << "Текст1=10;Текст2=50;Текст3=200"
                                          << "Текст7=15;Текст8=55;Текст9=212,5;Текст10=1,376";
        QTest::newRow("width just over 50") << false << "Текст1=10;Текст2=51;Текст3=200"
                                            << "Текст7=16;Текст8=57;Текст9=215;Текст10=1,539";
        // The count takes the nearest whole number, halves to the even one.
        QTest::newRow("count 2,5 is 2") << true << "Текст2=60;Текст3=100;Текст6=2,5"
                                        << "Текст7=0;Текст8=66;Текст9=222;Текст10=5,962";
    }
    void theoreticalForging()
    {
        QFETCH(bool, round);
        QFETCH(QString, inputs);
        QFETCH(QString, forging);
        if (round)
            wt::choose(w, "Опция2");
        wt::fill(w, inputs);
        gt::click(w, "Комманда3");
        QCOMPARE(gt::boxTexts(), QString());
        QCOMPARE(wt::read(w, kForging), forging);
    }

    // Cells at the bounds of the two allowance tables ("-" for none).
    void allowanceTables_data()
    {
        QTest::addColumn<bool>("elongated");
        QTest::addColumn<double>("rowKey");
        QTest::addColumn<double>("columnKey");
        QTest::addColumn<QString>("allowance");
        // Upper bounds are inclusive: 250 and 160 still fall in "up to 250" and "120-160", while
        // 251 moves to the next row and 160,5 finds no column.
        QTest::newRow("long: up to 250, 120-160") << true << 250.0 << 160.0 << "6";
        QTest::newRow("long: up to 250, over 160") << true << 250.0 << 160.5 << "-";
        QTest::newRow("long: 250-500, up to 50") << true << 251.0 << 50.0 << "6";
        // Some cells inside the table are empty and give no value, just like keys past the last
        // row or column.
        QTest::newRow("long: 1200-1700, up to 50") << true << 1201.0 << 50.0 << "-";
        QTest::newRow("long: 5000-6000, 300-360") << true << 6000.0 << 360.0 << "22";
        QTest::newRow("long: width over 360") << true << 1000.0 << 361.0 << "-";
        QTest::newRow("short: up to 50, 50-65") << false << 50.0 << 65.0 << "6/6";
        QTest::newRow("short: up to 50, 65-80") << false << 50.0 << 66.0 << "7/7";
        QTest::newRow("short: up to 50, over 80") << false << 50.0 << 81.0 << "-";
        QTest::newRow("short: 50-80, 100-125") << false << 80.0 << 125.0 << "9/9";
        QTest::newRow("short: 50-80, over 125") << false << 80.0 << 126.0 << "-";
        // The 485–550 row has no "up to 50" cell, but from 50–65 it gives 16/12.
        QTest::newRow("short: 485-550, up to 50") << false << 486.0 << 50.0 << "-";
        QTest::newRow("short: 485-550, 50-65") << false << 486.0 << 51.0 << "16/12";
        QTest::newRow("short: 620-700, 215-250") << false << 700.0 << 250.0 << "23/20";
        QTest::newRow("short: 620-700, over 250") << false << 700.0 << 251.0 << "-";
        QTest::newRow("short: 200-250, 300-360") << false << 250.0 << 360.0 << "18/17";
        QTest::newRow("short: height over 360") << false << 250.0 << 361.0 << "-";
    }
    void allowanceTables()
    {
        QFETCH(bool, elongated);
        QFETCH(double, rowKey);
        QFETCH(double, columnKey);
        QFETCH(QString, allowance);
        // "-" stands for an empty optional. elongated yields one number, and shortForging yields a
        // pair printed as plan/height.
        QString got = QStringLiteral("-");
        if (elongated) {
            if (auto d = forging::elongated(rowKey, columnKey))
                got = QString::number(*d);
        } else if (auto a = forging::shortForging(rowKey, columnKey)) {
            got = QString::number(a->plan) + '/' + QString::number(a->height);
        }
        QCOMPARE(got, allowance);
    }

    void roundForgingAndItsBlank()
    {
        wt::choose(w, "Опция2");
        // Текст11 is entered together with the sizes so that Комманда2 can follow the theory
        // directly.
        wt::fill(w, "Текст2=60;Текст3=400;Текст11=70");
        gt::click(w, "Комманда3");
        QCOMPARE(wt::read(w, kForging), QStringLiteral("Текст7=0;Текст8=67;Текст9=417,5;Текст10=11,555"));
        // In round mode Комманда2 uses Текст5 = 1,05, so 12,133 is 11,555·1,05.
        gt::click(w, "Комманда2");
        QCOMPARE(gt::text(w, "Текст5"), QStringLiteral("1,05"));
        QCOMPARE(wt::read(w, kBlank), QStringLiteral("Текст10=11,555;Текст12=402;Текст13=12,133;Текст14=12,435"));
        QCOMPARE(gt::boxTexts(), QString());
    }

    void sizesPutInOrder()
    {
        // The sizes move as texts into ascending order, so "30,0" keeps its form.
        wt::fill(w, "Текст1=40;Текст2=100;Текст3=30,0");
        gt::click(w, "Комманда3");
        QCOMPARE(wt::read(w, "Текст1;Текст2;Текст3"), QStringLiteral("Текст1=30,0;Текст2=40;Текст3=100"));
    }

    void refusals_data()
    {
        QTest::addColumn<bool>("round");
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("finished");
        QTest::newRow("short length, width over 160") << true << "Текст2=161;Текст3=250" << kRefused << "";
        QTest::newRow("round 500 x 20: empty cell") << true << "Текст2=500;Текст3=20" << kRefused << "";
        QTest::newRow("total length over 6000") << true << "Текст2=100;Текст3=7000" << kRefused << "";
        QTest::newRow("plan over 700") << true << "Текст2=800;Текст3=100" << kRefused << "";
        QTest::newRow("round 650 x 300") << true << "Текст2=650;Текст3=300" << kRefused << "";
        // The rectangle is sorted to 300, 600, 650 before the tables refuse it.
        QTest::newRow("rectangle 300 x 600 x 650") << false << "Текст1=650;Текст2=300;Текст3=600" << kRefused
                                                   << "Текст1=300;Текст2=600;Текст3=650";
        QTest::newRow("count 0") << false << "Текст1=10;Текст2=20;Текст3=30;Текст6=0" << kBadInput
                                 << "Текст1=10;Текст2=20;Текст3=30";
        // A count of 0,5 rounds to the even 0 and is refused like 0. 256 is refused too, but only
        // after its sizes have been sorted.
        QTest::newRow("count 0,5 is 0") << true << "Текст2=60;Текст3=100;Текст6=0,5" << kBadInput << "";
        QTest::newRow("count 256") << false << "Текст1=30;Текст2=20;Текст3=10;Текст6=256" << kBadInput
                                   << "Текст1=10;Текст2=20;Текст3=30";
        QTest::newRow("empty count") << true << "Текст2=60;Текст3=100;Текст6=" << kBadInput << "";
        QTest::newRow("diameter 0") << true << "Текст2=0;Текст3=100" << kBadInput << "";
        // An empty size stops the sorting, and the texts stay as typed.
        QTest::newRow("empty size") << false << "Текст1=10;Текст2=;Текст3=30" << kBadInput
                                    << "Текст1=10;Текст2=;Текст3=30";
    }
    void refusals()
    {
        QFETCH(bool, round);
        QFETCH(QString, inputs);
        QFETCH(QString, message);
        QFETCH(QString, finished);
        if (round)
            wt::choose(w, "Опция2");
        // Текст7 to Текст10 are preset to 1, 2, 3 and 4 so the later check can show that each
        // refusal leaves the forging fields untouched.
        wt::fill(w, "Текст7=1;Текст8=2;Текст9=3;Текст10=4;" + inputs);
        gt::click(w, "Комманда3");
        QCOMPARE(gt::boxTexts(), message);
        QCOMPARE(gt::boxes()[0].title, QStringLiteral("Ошибка!"));
        QCOMPARE(gt::boxes()[0].icon, msg::Icon::Warning);
        QCOMPARE(wt::read(w, kForging), QStringLiteral("Текст7=1;Текст8=2;Текст9=3;Текст10=4"));
        // Round rows give an empty finished string and skip the size check.
        if (!finished.isEmpty())
            QCOMPARE(wt::read(w, "Текст1;Текст2;Текст3"), finished);
    }

    void noDensityAfterTheSizes()
    {
        // With Текст4 empty the forging sizes are already written when the refusal comes, and
        // Текст10 is set to 0.
        wt::fill(w, "Текст1=40;Текст2=100;Текст3=30;Текст4=");
        gt::click(w, "Комманда3");
        QCOMPARE(gt::boxTexts(), kBadInput);
        QCOMPARE(wt::read(w, kForging), QStringLiteral("Текст7=35;Текст8=45;Текст9=112,5;Текст10=0"));
    }

    void blank_data()
    {
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("messages");
        QTest::addColumn<QString>("results");
        // 11,555 is π/4·67²·417,5·7,85e-6 and 12,133 is 11,555·1,05. 402 is the length of a 70 bar
        // of that mass: 1545605 mm³ / 3848,5 mm² ≈ 401,6. Текст14 fits Текст13 plus 10 mm of that
        // bar (0,302), divided by Текст6.
        QTest::newRow("theoretical round forging, d 70")
            << "Текст11=70" << "" << "Текст10=11,555;Текст12=402;Текст13=12,133;Текст14=12,435";
        // Without a diameter Текст12 is 0 and Текст14 equals Текст13.
        QTest::newRow("no blank diameter")
            << "Текст11=0" << "Уточните диаметр заготовки" << "Текст10=11,555;Текст12=0;Текст13=12,133;Текст14=12,133";
        // Two parts halve Текст14: 12,435/2 ≈ 6,217.
        QTest::newRow("two parts per forging")
            << "Текст11=70;Текст6=2" << "" << "Текст10=11,555;Текст12=402;Текст13=12,133;Текст14=6,217";
        // The zero count is caught only after Текст12 and Текст13 are written, leaving Текст14
        // empty.
        QTest::newRow("count 0 after the length") << "Текст11=70;Текст6=0" << "Возможно не рассчитаны размеры поковки!"
                                                  << "Текст10=11,555;Текст12=402;Текст13=12,133;Текст14=";
        // With Текст8 at 0 every blank field becomes 0 except Текст14, which is emptied.
        QTest::newRow("forging not computed")
            << "Текст11=70;Текст8=0" << "Возможно не рассчитаны размеры поковки!" << "Текст10=0;Текст12=0;Текст13=0;Текст14=";
        // An empty Текст5 stops after Текст10, and Текст12 and Текст13 keep their empty text from
        // load.
        QTest::newRow("no ratio") << "Текст11=70;Текст5=" << "Возможно не рассчитаны размеры поковки!"
                                  << "Текст10=11,555;Текст12=;Текст13=;Текст14=";
    }
    void blank()
    {
        QFETCH(QString, inputs);
        QFETCH(QString, messages);
        QFETCH(QString, results);
        wt::choose(w, "Опция2");
        wt::fill(w, "Текст8=67;Текст9=417,5;" + inputs);
        gt::click(w, "Комманда2");
        QCOMPARE(gt::boxTexts(), messages);
        // Every box Комманда2 raises here is a warning titled "Ошибка!".
        for (const auto &b : gt::boxes())
            QVERIFY(b.title == QStringLiteral("Ошибка!") && b.icon == msg::Icon::Warning);
        QCOMPARE(wt::read(w, kBlank), results);
    }

    void blankOfAFreshWindow()
    {
        // With Текст11 and the forging all 0, only the diameter message appears and every blank
        // field reads 0.
        gt::click(w, "Комманда2");
        QCOMPARE(gt::boxTexts(), QStringLiteral("Уточните диаметр заготовки"));
        QCOMPARE(wt::read(w, kBlank), QStringLiteral("Текст10=0;Текст12=0;Текст13=0;Текст14=0"));
    }

    void theoryThenEditedForging()
    {
        wt::fill(w, "Текст1=40;Текст2=100;Текст3=30;Текст11=40");
        gt::click(w, "Комманда3");
        gt::click(w, "Комманда2");
        // 35 x 45 x 112,5: 177187,5 mm3; blank 1,53 kg; length 155,0 mm.
        QCOMPARE(wt::read(w, kBlank), QStringLiteral("Текст10=1,391;Текст12=155;Текст13=1,53;Текст14=1,629"));
        // Editing Текст9 without rerunning Комманда3 shows that Комманда2 counts the forging
        // fields as they stand. 35·45·200·7,85e-6 = 2,473, times 1,1 gives 2,72, and a 40 bar of
        // that mass is about 275,7 → 276 long.
        wt::fill(w, "Текст9=200");
        gt::click(w, "Комманда2");
        QCOMPARE(wt::read(w, kBlank), QStringLiteral("Текст10=2,473;Текст12=276;Текст13=2,72;Текст14=2,819"));
        QCOMPARE(gt::boxTexts(), QString());
    }

    void keysAndHandOff()
    {
        auto *count = gt::get<QLineEdit>(w, "Текст6");
        count->clear();
        // Текст6 drops the comma, so "1,2" becomes 12. Текст8 keeps the dot and drops only the
        // letter.
        QTest::keyClicks(count, "1,2");
        QCOMPARE(count->text(), QStringLiteral("12"));
        auto *forging = gt::get<QLineEdit>(w, "Текст8");
        forging->clear();
        QTest::keyClicks(forging, "6a7.5");
        QCOMPARE(forging->text(), QStringLiteral("67.5"));
        wt::choose(w, "Опция2");
        // Текст6 is reset to 1 because the typing above left 12.
        wt::fill(w, "Текст6=1;Текст8=67;Текст9=417,5;Текст11=70");
        gt::click(w, "Комманда2");
        gt::doubleClick(w, "Текст12");
        QCOMPARE(wt::registerX(), QStringLiteral("402"));
        // Double-clicking Текст8 hands nothing over, so registerX still reads 402 from Текст12.
        gt::doubleClick(w, "Текст8");
        QCOMPARE(wt::registerX(), QStringLiteral("402"));
        gt::doubleClick(w, "Текст14");
        QCOMPARE(wt::registerX(), QStringLiteral("12,435"));
    }
};

QTEST_MAIN(ForgingTest)
#include "forging_test.moc"
