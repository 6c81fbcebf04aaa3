// The bar weld window driven through its controls.
#include "welding/barweld.h"
#include "windowtest.h"

#include "shell/helpers.h"

namespace {
// The three result boxes, read together after every computation.
const QString kResults = QStringLiteral("Текст6;Текст7;Текст8");
// The expected input-error text comes from ОшибкаДанныхТекст and is not written out here.
QString inputError() { return ОшибкаДанныхТекст(); }
} // namespace

class BarWeldTest : public QObject {
    Q_OBJECT
    Форма41 *w = nullptr;

private slots:
    void initTestCase() { gt::init(); }
    void init()
    {
        gt::clearBoxes();
        w = wt::fresh<Форма41>();
    }
    void cleanup() { wt::close<Форма41>(); }

    void opening()
    {
        QVERIFY(tarvel::isRegistered(QStringLiteral("Прут")));
        QCOMPARE(w->windowTitle(), QStringLiteral("Расчет для прутков"));
        // The defaults include an empty Комбо7, even though its list holds 63 entries.
        QCOMPARE(wt::read(w, "Комбо1;Комбо2;Комбо3;Текст1;Текст2;Текст3;Текст4;Текст5;Комбо6;Комбо7;Комбо8"),
                 QStringLiteral("Комбо1=Сталь;Комбо2=6;Комбо3=Горизонтальное;Текст1=1;Текст2=1;Текст3=0,5;"
                                "Текст4=25;Текст5=2;Комбо6=Углеродистая и низколегированная сталь;Комбо7=;"
                                "Комбо8=газовая"));
        // The result boxes start empty until the first computation.
        QCOMPARE(wt::read(w, kResults), QStringLiteral("Текст6=;Текст7=;Текст8="));
        QCOMPARE(wt::items(w, "Комбо7").size(), 63);
        QCOMPARE(gt::text(w, "Метка13"),
                 QStringLiteral("сварка газовая (ГОСТ 16037-80) сварочной присадочной проволокой "));
        QCOMPARE(gt::boxTexts(), QString());
    }

    // The worked examples, and how a pick differs from "Считать".
    void computes_data()
    {
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("pickDiameter");
        QTest::addColumn<QString>("expect");
        // The defaults computed with the button give 7,6, 0,005 and 0,003.
        QTest::newRow("defaults") << "" << "" << "Текст6=7,6;Текст7=0,005;Текст8=0,003";
        // Count 10 with diameter 20 picked from the list gives 15,1, 0,607 and 0,41. The pick
        // alone produces these results, without the button.
        QTest::newRow("d 20 n 10 picked")
            << "Текст1=10" << "20" << "Текст6=15,1;Текст7=0,607;Текст8=0,41";
        QTest::newRow("typed 6 computes") << "Комбо2=6" << "" << "Текст6=7,6;Текст7=0,005;Текст8=0,003";
        // A count of 0 zeroes the two consumptions but leaves Текст6 at 7,6, so Текст6 does not
        // depend on the count.
        QTest::newRow("n 0") << "Текст1=0" << "" << "Текст6=7,6;Текст7=0;Текст8=0";
    }
    void computes()
    {
        QFETCH(QString, inputs);
        QFETCH(QString, pickDiameter);
        QFETCH(QString, expect);
        wt::fill(w, inputs);
        // An empty pickDiameter selects the button path. Otherwise the pick alone must fill the
        // results.
        if (pickDiameter.isEmpty())
            gt::click(w, "Комманда1");
        else
            gt::pick(w, "Комбо2", pickDiameter);
        QCOMPARE(gt::boxTexts(), QString());
        QCOMPARE(wt::read(w, kResults), expect);
    }

    void pickedDiameterProposesJointSizes()
    {
        // All four joint sizes are set to other values first, so the proposals made by each pick
        // can be seen.
        wt::fill(w, "Текст2=9;Текст3=9;Текст4=30;Текст5=9");
        gt::pick(w, "Комбо2", "72");
        // Picking 72 replaces Текст2, Текст3 and Текст5 but leaves the typed 30 in Текст4.
        QCOMPARE(wt::read(w, "Текст2;Текст3;Текст4;Текст5"),
                 QStringLiteral("Текст2=3,5;Текст3=2;Текст4=30;Текст5=3,5"));
        gt::pick(w, "Комбо2", "40");
        QCOMPARE(wt::read(w, "Текст2;Текст3;Текст5"), QStringLiteral("Текст2=3;Текст3=1,5;Текст5=2,5"));
        gt::pick(w, "Комбо2", "14");
        QCOMPARE(wt::read(w, "Текст2;Текст3;Текст5"), QStringLiteral("Текст2=1,5;Текст3=1;Текст5=2"));
        // The pick also computed, so Текст7 is no longer empty.
        QVERIFY(!gt::text(w, "Текст7").isEmpty());
    }

    // 5 and 101 lie outside 6 to 100, and 5,99 falls just below the lower bound.
    void diameterOutOfRange_data()
    {
        QTest::addColumn<QString>("d");
        QTest::newRow("5") << "5";
        QTest::newRow("101") << "101";
        QTest::newRow("5,99") << "5,99";
    }
    void diameterOutOfRange()
    {
        QFETCH(QString, d);
        // A first computation stores results that the failing run must leave untouched.
        gt::click(w, "Комманда1");
        const QString before = wt::read(w, kResults);
        gt::setText(w, "Комбо2", d);
        gt::click(w, "Комманда1");
        // The message splits its two lines with a lone carriage return and ends with a space.
        QCOMPARE(gt::boxTexts(), QStringLiteral("Диаметр прутка должен быть\rот 6 мм до 100 мм! "));
        QCOMPARE(gt::boxes()[0].title, QStringLiteral("Извините, но ..."));
        // Focus returns to Комбо2.
        QCOMPARE(w->focusWidget(), gt::get<QWidget>(w, "Комбо2"));
        QCOMPARE(wt::read(w, kResults), before);
        gt::clearBoxes();
        // 100 is accepted, so the upper bound is inclusive.
        gt::setText(w, "Комбо2", "100");
        gt::click(w, "Комманда1");
        QCOMPARE(gt::boxTexts(), QString());
    }

    // Failures after the width: what was written stays, the rest keeps its text.
    void emptyCountKeepsConsumptions()
    {
        gt::click(w, "Комманда1");
        wt::fill(w, "Текст1=;Текст2=2");
        gt::click(w, "Комманда1");
        QCOMPARE(gt::boxTexts(), inputError());
        // Текст2=2 raised Текст6 from 7,6 to 8,6 before the empty count stopped the run. Текст7
        // and Текст8 keep the figures of the first run.
        QCOMPARE(wt::read(w, kResults), QStringLiteral("Текст6=8,6;Текст7=0,005;Текст8=0,003"));
    }

    // Texts shortened with Backspace match no row: an input error, not a
    // consumption of 0 or a division by zero; the results stay as they were.
    void unmatchedTextIsInputError_data()
    {
        // Each row shortens a valid list text by its last character, so the text matches no entry.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("material") << "Комбо1" << "Стал";
        QTest::newRow("position") << "Комбо3" << "Нижне";
        QTest::newRow("brand") << "Комбо7" << "АНО-";
        QTest::newRow("wire method") << "Комбо8" << "газова";
    }
    void unmatchedTextIsInputError()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        gt::click(w, "Комманда1");
        gt::setText(w, box, text);
        gt::click(w, "Комманда1");
        QCOMPARE(gt::boxTexts(), inputError());
        // The results equal those of the first computation, so the failing run wrote none of the
        // three boxes.
        QCOMPARE(wt::read(w, kResults), QStringLiteral("Текст6=7,6;Текст7=0,005;Текст8=0,003"));
    }

    void brandChangesOnlyElectrodes()
    {
        wt::fill(w, "Текст1=10");
        gt::pick(w, "Комбо2", "20");
        QCOMPARE(wt::read(w, kResults), QStringLiteral("Текст6=15,1;Текст7=0,607;Текст8=0,41"));
        gt::pick(w, "Комбо7", "ОЗС-16"); // coefficient 2
        // Only Текст7 changes, from 0,607 to 0,714. Текст6 and Текст8 stay as they were.
        QCOMPARE(wt::read(w, kResults), QStringLiteral("Текст6=15,1;Текст7=0,714;Текст8=0,41"));
        // Choosing nickel welding sets Комбо1 to Никель, empties Комбо7 and narrows its list to a
        // single brand.
        gt::pick(w, "Комбо6", "Сварка никеля");
        QCOMPARE(wt::read(w, "Комбо1;Комбо7"), QStringLiteral("Комбо1=Никель;Комбо7="));
        QCOMPARE(wt::items(w, "Комбо7"), QStringList{"ОЗЛ-32"});
        // Nickel: density 8.9, material factor 1.7.
        QCOMPARE(gt::text(w, "Текст8"), QStringLiteral("0,465"));
        QCOMPARE(gt::boxTexts(), QString());
    }

    void handsOffResults()
    {
        gt::click(w, "Комманда1");
        gt::doubleClick(w, "Текст7");
        // After the double click on Текст7, registerX reads 0,005, written with the comma.
        QCOMPARE(wt::registerX(), QStringLiteral("0,005"));
    }
};

QTEST_MAIN(BarWeldTest)
#include "barweld_test.moc"
