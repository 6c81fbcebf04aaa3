// Bar window: areas and masses of round, hexagon and square bars.
#include "windowtest.h"
#include "sections/bar.h"
#include "shell/helpers.h"

// Each slot opens its window with wt::fresh, and cleanup closes it again.
class BarTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { gt::init(); }
    void init() { gt::clearBoxes(); }
    void cleanup() { wt::close<Форма14>(); }

    void compute_data()
    {
        QTest::addColumn<bool>("lengthMode");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("L");
        QTest::addColumn<QString>("K");
        QTest::addColumn<QStringList>("areas");
        QTest::addColumn<QStringList>("results");
        // For d = 100 the round area is π × 100² / 4 = 7854 mm², shown as 78,54 cm², the hexagon
        // √3/2 × 100² as 86,603 and the square as 100; at 7,85 g/cm³ a metre of round bar weighs
        // 78,54 × 100 × 7,85 / 1000 = 61,654 kg.
        QTest::newRow("opening") << false << "Сталь" << "100" << "1000" << "1"
                                 << QStringList{"78,54", "86,603", "100"} << QStringList{"61,654", "67,983", "78,5"};
        QTest::newRow("d 10") << false << "Сталь" << "10" << "1000" << "1"
                              << QStringList{"0,785", "0,866", "1"} << QStringList{"0,617", "0,68", "0,785"};
        QTest::newRow("d 12,5") << false << "Сталь" << "12,5" << "1000" << "1"
                                << QStringList{"1,227", "1,353", "1,5625"} << QStringList{"0,963", "1,062", "1,227"};
        QTest::newRow("aluminium") << false << "Алюминий" << "100" << "1000" << "1"
                                   << QStringList{"78,54", "86,603", "100"} << QStringList{"21,206", "23,383", "27"};
        QTest::newRow("copper") << false << "Медь" << "100" << "1000" << "1"
                                << QStringList{"78,54", "86,603", "100"} << QStringList{"70,215", "77,423", "89,4"};
        // A typed density of 2,7 gives the same results as Алюминий.
        QTest::newRow("typed density") << false << "2,7" << "100" << "1000" << "1"
                                       << QStringList{"78,54", "86,603", "100"} << QStringList{"21,206", "23,383", "27"};
        QTest::newRow("d 0") << false << "Сталь" << "0" << "1000" << "1"
                             << QStringList{"0", "0", "0"} << QStringList{"0", "0", "0"};
        // In length mode 1 kg of round steel is 1000 / (78,54 × 7,85) ≈ 1,62 cm, shown as 16 mm;
        // hexagon and square give 14,7 and 12,7 mm, shown as 15 and 13.
        QTest::newRow("1 kg") << true << "Сталь" << "100" << "1" << "1"
                              << QStringList{"78,54", "86,603", "100"} << QStringList{"16", "15", "13"};
    }
    void compute()
    {
        QFETCH(bool, lengthMode);
        QFETCH(QString, material);
        QFETCH(QString, d);
        QFETCH(QString, L);
        QFETCH(QString, K);
        QFETCH(QStringList, areas);
        QFETCH(QStringList, results);
        auto *w = wt::fresh<Форма14>();
        QCOMPARE(gt::boxTexts(), QString());
        if (lengthMode)
            wt::choose(w, "Опция2");
        gt::setText(w, "Комбо1", material);
        gt::setText(w, "d", d);
        gt::setText(w, "L", L);
        gt::setText(w, "K", K);
        // S1–S3 and M1–M3 are round, hexagon and square in that order, as the rows' numbers show.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(gt::text(w, QString("S%1").arg(i + 1)), areas[i]);
            QCOMPARE(gt::text(w, QString("M%1").arg(i + 1)), results[i]);
        }
        QCOMPARE(gt::boxTexts(), QString());
    }

    void modeSwitchRecomputes()
    {
        auto *w = wt::fresh<Форма14>();
        wt::choose(w, "Опция2");
        QCOMPARE(gt::text(w, "Метка6"), QString("Длина, мм"));
        // Switching modes recomputes at once: M1 shows the 16 mm of 1 kg, and back in mass mode it
        // shows 61,654 again.
        QCOMPARE(gt::text(w, "M1"), QString("16"));
        wt::choose(w, "Опция1");
        QCOMPARE(gt::text(w, "Метка6"), QString("Масса, кг"));
        QCOMPARE(gt::text(w, "M1"), QString("61,654"));
        QCOMPARE(gt::boxTexts(), QString());
    }

    void quantityZeroInLengthMode()
    {
        auto *w = wt::fresh<Форма14>();
        wt::choose(w, "Опция2");
        gt::clearBoxes();
        gt::setText(w, "K", "0");
        QCOMPARE(gt::boxTexts(), ОшибкаДанныхТекст());
        // After this error the areas show unrounded, while M1 keeps its last value of 16.
        QCOMPARE(gt::text(w, "S1"), QString("78,5398163397447"));
        QCOMPARE(gt::text(w, "S2"), QString("86,6025403784437"));
        QCOMPARE(gt::text(w, "M1"), QString("16"));
    }

    void emptiedDiameterChangesNothing()
    {
        auto *w = wt::fresh<Форма14>();
        gt::setText(w, "d", "");
        // An emptied diameter raises the data error and leaves the areas and masses of d = 100 in
        // place.
        QCOMPARE(gt::boxTexts(), ОшибкаДанныхТекст());
        QCOMPARE(gt::text(w, "S1"), QString("78,54"));
        QCOMPARE(gt::text(w, "M3"), QString("78,5"));
    }
};

QTEST_MAIN(BarTest)
#include "bar_test.moc"
