// I-beam window: four series at once, unlisted designations, mode switch.
#include "windowtest.h"
#include "sections/ibeam.h"
#include "shell/helpers.h"

// Tests Форма12, which shows the masses of four series side by side. Each series has its own list,
// D1_T to D4_T, and its own result box, Текст2 to Текст5, which share one length box Текст1 and
// one quantity box Kol.
class IBeamTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { gt::init(); }
    void init() { gt::clearBoxes(); }
    void cleanup() { wt::close<Форма12>(); }

    void opensWithFourMasses()
    {
        auto *w = wt::fresh<Форма12>();
        QCOMPARE(gt::boxTexts(), QString());
        QCOMPARE(gt::text(w, "Текст2"), QString("9,46"));
        QCOMPARE(gt::text(w, "Текст3"), QString("8,1"));
        QCOMPARE(gt::text(w, "Текст4"), QString("27,8"));
        QCOMPARE(gt::text(w, "Текст5"), QString("16,9"));
        QCOMPARE(gt::text(w, "Метка3"), QString("Масса, кг"));
    }

    void compute_data()
    {
        // Each row chooses the mode, one list and one item, sets the length and quantity, and
        // checks one result box.
        QTest::addColumn<bool>("lengthMode");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("kol");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("box");
        // 6000 mm × 2 of item 60 gives 1296 kg, that is 108 kg per metre. The "half mm" row reuses
        // this rate.
        QTest::newRow("60 x 6000 x 2") << false << "D1_T" << "60" << "6000" << "2" << "1296" << "Текст2";
        QTest::newRow("exact half hundredth") << false << "D1_T" << "20" << "5" << "1" << "0,11" << "Текст2";
        QTest::newRow("18Б2 above 20Б1") << false << "D2_T" << "18Б2" << "1000" << "1" << "23,95" << "Текст3";
        QTest::newRow("27Са") << false << "D4_T" << "27Са" << "1000" << "1" << "47" << "Текст5";
        // In length mode Текст1 holds kilograms: 1000 kg of item 10 at 9,46 kg per metre is
        // 105,708 m, shown as 105708 mm.
        QTest::newRow("1000 kg of 10") << true << "D1_T" << "10" << "1000" << "1" << "105708" << "Текст2";
        // 54 kg of item 60 at 108 kg per metre is 500 mm. Shared over 1000 pieces this is 0,5 mm
        // each, and the half rounds up to 1.
        QTest::newRow("half mm rounds up") << true << "D1_T" << "60" << "54" << "1000" << "1" << "Текст2";
        QTest::newRow("quantity 0, mass") << false << "D3_T" << "50ДШ1" << "1000" << "0" << "0" << "Текст4";
    }
    void compute()
    {
        QFETCH(bool, lengthMode);
        QFETCH(QString, list);
        QFETCH(QString, item);
        QFETCH(QString, length);
        QFETCH(QString, kol);
        QFETCH(QString, result);
        QFETCH(QString, box);
        auto *w = wt::fresh<Форма12>();
        if (lengthMode)
            wt::choose(w, "Опция2");
        gt::pick(w, list, item);
        gt::setText(w, "Текст1", length);
        gt::setText(w, "Kol", kol);
        QCOMPARE(gt::text(w, box), result);
        QCOMPARE(gt::boxTexts(), QString());
    }

    // The length box reads "1" in mass mode: the switch still recomputes, so
    // no mass stands under the caption "Длина, мм".
    void modeSwitchRecomputes()
    {
        auto *w = wt::fresh<Форма12>();
        gt::setText(w, "Текст1", "1");
        // 1 mm of item 10 weighs 0,00946 kg, shown as 0,01. In length mode, 1 kg / 9,46 kg per
        // metre is about 105,7 mm, shown as 106.
        QCOMPARE(gt::text(w, "Текст2"), QString("0,01"));
        wt::choose(w, "Опция2");
        QCOMPARE(gt::text(w, "Метка3"), QString("Длина, мм"));
        QCOMPARE(gt::text(w, "Текст1"), QString("1"));
        QCOMPARE(gt::text(w, "Текст2"), QString("106"));
        wt::choose(w, "Опция1");
        // Going back to mass mode resets the length box to 1000, so Текст2 returns to the opening
        // 9,46.
        QCOMPARE(gt::text(w, "Текст1"), QString("1000"));
        QCOMPARE(gt::text(w, "Текст2"), QString("9,46"));
        QCOMPARE(gt::boxTexts(), QString());
    }

    void unlistedDesignation()
    {
        auto *w = wt::fresh<Форма12>();
        gt::setText(w, "Текст1", "2000");
        gt::setText(w, "D2_T", "10Б");   // shortened by Backspace: no compute by itself
        QCOMPARE(gt::boxTexts(), QString());
        gt::setText(w, "Kol", "2");
        QCOMPARE(gt::boxTexts(), QString("Укажите правильно номер сортамента"));
        // The run reaches D1_T and recomputes Текст2 with the new quantity: 9,46 × 2 m × 2 =
        // 37,84. Текст3 and Текст5 keep the values from the 2000 mm, quantity 1 run: 8,1 × 2 =
        // 16,2 and 16,9 × 2 = 33,8.
        QCOMPARE(gt::text(w, "Текст2"), QString("37,84"));
        QCOMPARE(gt::text(w, "Текст3"), QString("16,2"));   // from the run before
        QCOMPARE(gt::text(w, "Текст5"), QString("33,8"));
    }

    void quantityZeroInLengthMode()
    {
        auto *w = wt::fresh<Форма12>();
        wt::choose(w, "Опция2");
        const QString before = gt::text(w, "Текст2");
        gt::clearBoxes();
        gt::setText(w, "Kol", "0");
        QCOMPARE(gt::boxTexts(), ОшибкаДанныхТекст());
        // In length mode a quantity of 0 raises the input-error box and leaves the earlier length
        // in Текст2.
        QCOMPARE(gt::text(w, "Текст2"), before);
    }

    void listsArePickOnly()
    {
        auto *w = wt::fresh<Форма12>();
        auto *c = gt::get<QComboBox>(w, "D1_T");
        c->setFocus();
        // A typed key must not change the chosen item of D1_T, so the list keeps its opening item
        // "10".
        QTest::keyClicks(c, "5");
        QCOMPARE(c->currentText(), QString("10"));
    }
};

QTEST_MAIN(IBeamTest)
#include "ibeam_test.moc"
