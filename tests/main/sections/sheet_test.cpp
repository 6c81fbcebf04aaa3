// Steel sheet window: area ladder, plain and ribbed masses, materials.
#include "windowtest.h"
#include "sections/sheet.h"
#include "shell/helpers.h"

#include <QLabel>

// Each test function, and each data row of compute, runs between init and cleanup, so every check
// starts on a newly opened Форма13 with the box record cleared and never sees entries left by an
// earlier row.
class SheetTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { gt::init(); }
    // Clearing here, before every function and every row, is what lets boxTexts() be compared with
    // an empty string: only boxes raised by the current row can show up.
    void init() { gt::clearBoxes(); }
    // Closing after each test matters because the next test opens its own Форма13; a form left
    // open would carry its unit, material and sizes into the next row.
    void cleanup() { wt::close<Форма13>(); }

    // The default masses 19,625, 21 and 20,1 are the same as in the "2,50 finds 2.5" row (steel,
    // 2,5 mm, 1000 by 1000, one sheet), which gives area 1 and 2,5 × 7,85 = 19,625 for the plain
    // mass.
    void opensWithSteelSheet()
    {
        auto *w = wt::fresh<Форма13>();
        QCOMPARE(gt::boxTexts(), QString());
        QCOMPARE(gt::text(w, "Комбо1"), QString("кв.м"));
        QCOMPARE(gt::text(w, "Комбо2"), QString("Сталь"));
        QCOMPARE(gt::text(w, "Площадь"), QString("1"));
        QCOMPARE(gt::text(w, "Текст4"), QString("19,625"));
        QCOMPARE(gt::text(w, "Текст5"), QString("21"));
        QCOMPARE(gt::text(w, "Текст6"), QString("20,1"));
        QVERIFY(gt::get<QLabel>(w, "Метка11")->isHidden());
    }

    // Inputs and outputs are texts with a decimal comma. In the first row, 1500 × 6000 mm = 9 m²,
    // times 10 sheets gives 90 m², and 90 × 8 × 7,85 = 5652. The "typed density" row enters 2,7 in
    // place of a material name and gets the aluminium results (1 × 2,5 × 2,7 = 6,75).
    void compute_data()
    {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("thickness");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("rhombic");
        QTest::addColumn<QString>("lentil");
        QTest::newRow("1500x6000 x10, 8 mm") << "Сталь" << "8" << "1500" << "6000" << "10" << "90" << "5652" << "5940" << "5841";
        QTest::newRow("0.01 m2, 5 decimals") << "Сталь" << "4" << "100" << "100" << "1" << "0,01" << "0,314" << "0,335" << "0,322";
        QTest::newRow("0.1 m2, 4 decimals") << "Сталь" << "2,5" << "1000" << "100" << "1" << "0,1" << "1,963" << "2,1" << "2,01";
        QTest::newRow("aluminium") << "Алюминий" << "2,5" << "1000" << "1000" << "1" << "1" << "6,75" << "7,223" << "6,913";
        QTest::newRow("typed density") << "2,7" << "2,5" << "1000" << "1000" << "1" << "1" << "6,75" << "7,223" << "6,913";
        QTest::newRow("copper 2000x1000 x3, 12") << "Медь" << "12" << "2000" << "1000" << "3" << "6" << "643,68" << "678,529" << "661,446";
        QTest::newRow("2,50 finds 2.5") << "Сталь" << "2,50" << "1000" << "1000" << "1" << "1" << "19,625" << "21" << "20,1";
        QTest::newRow("quantity 0") << "Сталь" << "2,5" << "1000" << "1000" << "0" << "0" << "0" << "0" << "0";
        QTest::newRow("no ribbed 7 mm") << "Сталь" << "7" << "1000" << "1000" << "1" << "1" << "54,95" << "" << "";
    }
    // Material goes in first, then thickness, sizes and count. Each field is set through its text,
    // so the outputs read afterwards show the state after the last edit.
    void compute()
    {
        QFETCH(QString, material);
        QFETCH(QString, thickness);
        QFETCH(QString, length);
        QFETCH(QString, width);
        QFETCH(QString, count);
        auto *w = wt::fresh<Форма13>();
        gt::setText(w, "Комбо2", material);
        gt::setText(w, "Толщина", thickness);
        gt::setText(w, "Длина", length);
        gt::setText(w, "Ширина", width);
        gt::setText(w, "Количество", count);
        // QTEST compares against the column of the current row by name. An empty expected text, as
        // in the 7 mm row, means the field is blank and not 0.
        QTEST(gt::text(w, "Площадь"), "area");
        QTEST(gt::text(w, "Текст4"), "plain");
        QTEST(gt::text(w, "Текст5"), "rhombic");
        QTEST(gt::text(w, "Текст6"), "lentil");
        // Метка11 is expected to be visible only when the thickness text is exactly "7", the row
        // whose ribbed masses are blank. The test compares the raw string, so "2,50" counts as a
        // thickness other than 7.
        QCOMPARE(gt::get<QLabel>(w, "Метка11")->isHidden(), thickness != "7");
        QCOMPARE(gt::boxTexts(), QString());
    }

    // Only the area changes with the unit: 1 m² is shown as 1000000 mm², while the plain mass
    // stays 19,625.
    void squareMillimetres()
    {
        auto *w = wt::fresh<Форма13>();
        gt::pick(w, "Комбо1", "кв.мм");
        QCOMPARE(gt::text(w, "Площадь"), QString("1000000"));
        QCOMPARE(gt::text(w, "Текст4"), QString("19,625"));
    }

    // Picking 8 from the Толщина list hides the label again and fills the ribbed masses for 1 m²
    // of 8 mm plate: 66 and 64,9. These are the first compute row's 5940 and 5841 divided by its
    // 90 m².
    void missingThicknessAndBack()
    {
        auto *w = wt::fresh<Форма13>();
        gt::setText(w, "Толщина", "7");
        QVERIFY(!gt::get<QLabel>(w, "Метка11")->isHidden());
        gt::pick(w, "Толщина", "8");
        QVERIFY(gt::get<QLabel>(w, "Метка11")->isHidden());
        QCOMPARE(gt::text(w, "Текст5"), QString("66"));
        QCOMPARE(gt::text(w, "Текст6"), QString("64,9"));
    }

    // Clearing after the length edit leaves only the box raised by the emptied material. The area
    // of 2 (2000 × 1000 mm) and the mass 39,25 = 2 × 19,625 show that the earlier steel results
    // stay in place.
    void emptiedMaterialKeepsMasses()
    {
        auto *w = wt::fresh<Форма13>();
        gt::setText(w, "Длина", "2000");
        gt::clearBoxes();
        gt::setText(w, "Комбо2", "");
        QCOMPARE(gt::boxTexts(), ОшибкаДанныхТекст());
        QCOMPARE(gt::text(w, "Площадь"), QString("2"));
        QCOMPARE(gt::text(w, "Текст4"), QString("39,25"));
    }
};

QTEST_MAIN(SheetTest)
#include "sheet_test.moc"
