// Consumption coefficients of electrode brands.
#include "shell/electrodes.h"

#include <QTest>

// Each row gives one brand text and the coefficient the lookup must return for it. A row expecting
// 0 marks text the lookup must not match. The exact spellings, with hyphens, slashes and capitals,
// are what the rows pin down.
class ElectrodesTest : public QObject {
    Q_OBJECT
private slots:
    void lookUp_data()
    {
        QTest::addColumn<QString>("brand");
        QTest::addColumn<double>("k");
        // The rows run from the lowest coefficient, 1.2, up to the highest, 2.2. The "first",
        // "last" and "long" rows add brands that sit at the edges of a group or have unusual
        // length.
        QTest::newRow("1.2") << "ЦТ-50" << 1.2;
        QTest::newRow("1.3") << "ЭНУ-2" << 1.3;
        QTest::newRow("1.4") << "ЭА-898/21Б" << 1.4;
        QTest::newRow("1.4 first") << "ВСФ-65У" << 1.4;
        QTest::newRow("1.5") << "АНО-1" << 1.5;
        QTest::newRow("1.5 last") << "ЦТ-28" << 1.5;
        QTest::newRow("1.6 lower-case") << "Комсомолец-100" << 1.6;
        QTest::newRow("1.6 slash and lower-case") << "У-340п/б" << 1.6;
        QTest::newRow("1.6 without hyphen") << "ЭА395/9" << 1.6;
        QTest::newRow("1.7") << "Э-138/50Н" << 1.7;
        QTest::newRow("1.7 long") << "Н-20/Св-12Х2НМА-ВИ" << 1.7;
        QTest::newRow("1.8") << "АНВ-20" << 1.8;
        QTest::newRow("1.8 last") << "ЭН-60М" << 1.8;
        QTest::newRow("1.9") << "ОЗЛ-28" << 1.9;
        QTest::newRow("2") << "ОЗС-16" << 2.0;
        QTest::newRow("2.2") << "ВСН-6" << 2.2;
        // Brands the welding lists show twice: the second value.
        QTest::newRow("twice ОЗЛ-25Б") << "ОЗЛ-25Б" << 1.5;
        QTest::newRow("twice ВСЦ-4А") << "ВСЦ-4А" << 1.5;
        QTest::newRow("twice ОЗС-23") << "ОЗС-23" << 1.7;
        QTest::newRow("two groups УОНИ-13/НЖ") << "УОНИ-13/НЖ" << 1.7;
        // No brand: 0.
        QTest::newRow("empty") << "" << 0.0;
        // The match must be exact on every character. A trailing blank, a lower-case first letter,
        // Latin letters that look Cyrillic, or a hyphen that the listed brand lacks each give 0.
        // There is no trimming, case folding or spelling repair.
        QTest::newRow("trailing blank") << "ЦТ-50 " << 0.0;
        QTest::newRow("other capitals") << "комсомолец-100" << 0.0;
        QTest::newRow("Latin look-alikes") << "AHO-1" << 0.0;      // Latin A, H, O
        QTest::newRow("Latin T in ЦТ") << "ЦT-50" << 0.0;          // Latin T
        QTest::newRow("with the hyphen") << "ЭА-395/9" << 0.0;
        // A group heading such as "Сварка меди" is not a brand, so it also gives 0.
        QTest::newRow("category") << "Сварка меди" << 0.0;
    }
    void lookUp()
    {
        QFETCH(QString, brand);
        QFETCH(double, k);
        QCOMPARE(КоэффициентРасхода(brand), k);
    }

    // This pins the table at 237 brands, so adding or dropping a brand fails here as well as in
    // any row above.
    void allBrands() { QCOMPARE(electrodeBrandCount(), 237); }
};

QTEST_MAIN(ElectrodesTest)
#include "electrodes_test.moc"
