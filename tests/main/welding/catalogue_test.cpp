// The electrode catalogue against the shared coefficient table, and the
// look-up tables of the weld windows.
#include "welding/catalogue.h"

#include "shell/electrodes.h"

#include <QSet>
#include <QTest>

// Checks the welding catalogue look-ups. Each electrode type row is found by its name and checked
// for its material and brand list. The brand coefficients are checked against the shared table,
// and the material, position, wire and pipe-diameter tables are checked too. typesAndBrands_data
// feeds one type per row, while everyBrandHasItsCoefficient walks the whole type range, so its
// totals must agree with those rows.
class WeldCatalogueTest : public QObject {
    Q_OBJECT
private slots:
    void typesAndBrands_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("material");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // The nine counts sum to 241 (63+28+89+43+2+3+8+4+1), which is the entry total checked in
        // everyBrandHasItsCoefficient.
        QTest::newRow("carbon") << "Углеродистая и низколегированная сталь" << "Сталь" << 63 << "АНО-1" << "Э-138/50Н";
        QTest::newRow("alloyed") << "Легированная сталь" << "Сталь" << 28 << "АНП-2" << "ЦУ-2ХМ";
        QTest::newRow("high-alloyed") << "Высоколегированная сталь" << "Сталь" << 89 << "АНВ-20" << "ЭА-981/15";
        QTest::newRow("surfacing") << "Наплавка стали с особыми свойствами" << "Сталь" << 43 << "12АН/ЛИВТ"
                                   << "ЭНУ-2";
        QTest::newRow("aluminium") << "Сварка алюминия" << "Алюминий" << 2 << "ОЗА-1" << "ОЗА-2";
        QTest::newRow("bronze") << "Сварка бронзы" << "Бронза" << 3 << "В-56У" << "ОЗБ-3";
        QTest::newRow("cast iron") << "Сварка и наплавка чугуна" << "Чугун" << 8 << "МНЧ-2" << "ЦЧ-4А";
        QTest::newRow("copper") << "Сварка меди" << "Медь" << 4 << "АНЦ/ОЗМ-2" << "Комсомолец-100";
        QTest::newRow("nickel") << "Сварка никеля" << "Никель" << 1 << "ОЗЛ-32" << "ОЗЛ-32";
    }
    void typesAndBrands()
    {
        QFETCH(QString, type);
        QFETCH(QString, material);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const welding::TypeRow *t = welding::findType(type);
        QVERIFY(t);
        // material is held as a data pointer and a byte size, and is decoded here as UTF-8 before
        // the comparison.
        QCOMPARE(QString::fromUtf8(t->material.data(), qsizetype(t->material.size())), material);
        const QStringList brands = welding::brandsOf(*t);
        QCOMPARE(brands.size(), count);
        QCOMPARE(brands.first(), first);
        QCOMPARE(brands.last(), last);
        QVERIFY(welding::typeItems().contains(type));
    }

    // Every brand of the lists has its coefficient, and the coefficient
    // table holds no brand the lists lack.
    void everyBrandHasItsCoefficient()
    {
        int entries = 0;
        QSet<QString> distinct;
        // typesBegin to typesEnd is a half-open pointer range over the type rows, stepped with ++.
        for (auto *t = welding::typesBegin(); t != welding::typesEnd(); ++t)
            for (const QString &b : welding::brandsOf(*t)) {
                ++entries;
                distinct.insert(b);
                // The brand is passed as the failure message, so any brand outside the 1.2 to 2.2
                // range is named in the report.
                QVERIFY2(КоэффициентРасхода(b) >= 1.2 && КоэффициентРасхода(b) <= 2.2, qPrintable(b));
            }
        QCOMPARE(entries, 241);
        // There are 241 entries but 237 distinct brands, so four list entries repeat a brand that
        // is already listed. The coefficient table must hold exactly those 237.
        QCOMPARE(distinct.size(), 237);
        QCOMPARE(electrodeBrandCount(), 237);
    }

    void lookUps()
    {
        QCOMPARE(welding::findMaterial("Латунь")->density, 8.5);
        QCOMPARE(welding::findMaterial("Чугун")->factor, 1.8);
        // findMaterial returns a pointer that is null when no name matches, and this lowercase
        // spelling matches none.
        QVERIFY(!welding::findMaterial("сталь"));
        QCOMPARE(welding::findPosition("Полувертикальное")->factor, 1.05);
        QVERIFY(!welding::findPosition(""));
        QCOMPARE(welding::findWire("в угл.газе порошк.")->factor, 1.25);
        QCOMPARE(welding::wireItems().size(), 8);
        QCOMPARE(welding::materialItems().size(), 7);
        // There are 74 diameters, the same count as the Комбо5 list of the pipe butt weld window.
        // The texts use a comma as the decimal separator.
        QCOMPARE(welding::pipeDiameters().size(), 74);
        QCOMPARE(welding::pipeDiameters().at(5), QStringLiteral("21,3"));
    }
};

QTEST_MAIN(WeldCatalogueTest)
#include "catalogue_test.moc"
