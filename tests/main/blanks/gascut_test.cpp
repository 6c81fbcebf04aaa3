// The gas-cutting allowance table by its numeric keys, and the allowances
// window driven through its lists and options.
#include "blanks/gascut.h"
#include "blanks/gascuttable.h"
#include "windowtest.h"

namespace {
// kLow and kMedium are the two texts of Комбо1, in list order, and lookUp picks the steel by them.
const QString kLow = QStringLiteral("низкоуглеродистой и низколегированной стали");
const QString kMedium = QStringLiteral("среднеуглеродистой и среднелегированной стали");
} // namespace

class GasCutTest : public QObject {
    Q_OBJECT
    Форма57 *w = nullptr;
    QString shown() const { return wt::read(w, "Текст1;Текст2;Текст3"); }

private slots:
    void initTestCase() { gt::init(); }
    void init()
    {
        gt::clearBoxes();
        w = wt::fresh<Форма57>();
    }
    void cleanup() { wt::close<Форма57>(); }

    void numericKeys_data()
    {
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("s");
        QTest::addColumn<double>("allowance");
        QTest::addColumn<double>("halfKerf");
        // h selects the row and s the column. 4 opens the first row and 10 still belongs to it,
        // while 11 falls in the next row.
        QTest::newRow("h 4, s 20") << 4.0 << 20.0 << 5.0 << 1.5;
        QTest::newRow("h 10, s 500") << 10.0 << 500.0 << 5.0 << 1.5;
        QTest::newRow("h 11, s 1000") << 11.0 << 1000.0 << 7.0 << 1.5;
        QTest::newRow("h 20, s 2000") << 20.0 << 2000.0 << 8.0 << 1.5;
        // Just past 20 both values step up: 20 with s 2000 gives 8 and 1,5, while 20,5 with s 2001
        // gives 11 and 2.
        QTest::newRow("h 20,5, s 2001") << 20.5 << 2001.0 << 11.0 << 2.0;
        // An s past the last column or before the first (6000, 19) still finds a cell. Only h
        // below 4 or above 300 gives 0 for both values.
        QTest::newRow("h 300, s 6000") << 300.0 << 6000.0 << 21.0 << 7.0;
        QTest::newRow("h 150, s 19") << 150.0 << 19.0 << 19.0 << 5.0;
        QTest::newRow("h 3: no row") << 3.0 << 100.0 << 0.0 << 0.0;
        QTest::newRow("h 3,99: no row") << 3.99 << 100.0 << 0.0 << 0.0;
        QTest::newRow("h 301: no row") << 301.0 << 100.0 << 0.0 << 0.0;
    }
    void numericKeys()
    {
        QFETCH(double, h);
        QFETCH(double, s);
        QFETCH(double, allowance);
        QFETCH(double, halfKerf);
        // manualAllowance takes both keys, but manualHalfKerf takes only the thickness.
        QCOMPARE(gascut::manualAllowance(h, s), allowance);
        QCOMPARE(gascut::manualHalfKerf(h), halfKerf);
    }

    void atLoad()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("Припуски"));
        QCOMPARE(wt::items(w, "Комбо1"), (QStringList{kLow, kMedium}));
        QCOMPARE(wt::items(w, "Комбо2"),
                 (QStringList{"от 4 до 10", "св. 10 до 20", "св. 20 до 40", "св. 40 до 60", "св. 60 до 80",
                              "св. 80 до 100", "св. 100 до 200", "св. 200 до 300"}));
        QCOMPARE(wt::items(w, "Комбо3"),
                 (QStringList{"от 20 до 500", "св. 500 до 1000", "св. 1000 до 2000", "св. 2000 до 5000"}));
        QCOMPARE(wt::read(w, "Комбо1;Комбо2;Комбо3"),
                 "Комбо1=" + kLow + ";Комбо2=от 4 до 10;Комбо3=от 20 до 500");
        QVERIFY(gt::get<QRadioButton>(w, "Опция1")->isChecked());
        // Текст3 is Текст1 plus the half kerf of the row, here 5 + 1,5 = 6,5. The manual rows
        // below keep to it, for example 16 + 5 = 21 at 100–200 and 24 + 7 = 31 at 200–300.
        QCOMPARE(shown(), QStringLiteral("Текст1=5;Текст2=3;Текст3=6,5"));
        QCOMPARE(gt::boxTexts(), QString());
    }

    void lookUp_data()
    {
        QTest::addColumn<QString>("steel");
        QTest::addColumn<bool>("machine");
        QTest::addColumn<QString>("thickness");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("values");
        QTest::newRow("medium, manual, 100-200") << kMedium << false << "св. 100 до 200" << "от 20 до 500"
                                                 << "Текст1=16;Текст2=9;Текст3=21";
        QTest::newRow("medium, manual, last cell") << kMedium << false << "св. 200 до 300" << "св. 2000 до 5000"
                                                   << "Текст1=24;Текст2=13;Текст3=31";
        QTest::newRow("low, machine, 80-100") << kLow << true << "св. 80 до 100" << "св. 2000 до 5000"
                                              << "Текст1=10;Текст2=6;Текст3=13";
        QTest::newRow("low, machine, 20-40") << kLow << true << "св. 20 до 40" << "от 20 до 500"
                                             << "Текст1=4;Текст2=2;Текст3=5,5";
        // In machine mode the 4–10 row keeps 3 in Текст1 and Текст3 across both sizes, while
        // Текст2 goes from 1 to 1,5.
        QTest::newRow("low, machine, 4-10 first") << kLow << true << "от 4 до 10" << "от 20 до 500"
                                                  << "Текст1=3;Текст2=1;Текст3=3";
        QTest::newRow("low, machine, 4-10 second") << kLow << true << "от 4 до 10" << "св. 500 до 1000"
                                                   << "Текст1=3;Текст2=1,5;Текст3=3";
        QTest::newRow("medium, machine, 60-80") << kMedium << true << "св. 60 до 80" << "св. 1000 до 2000"
                                                << "Текст1=10;Текст2=4;Текст3=12,5";
    }
    void lookUp()
    {
        QFETCH(QString, steel);
        QFETCH(bool, machine);
        QFETCH(QString, thickness);
        QFETCH(QString, size);
        QFETCH(QString, values);
        gt::pick(w, "Комбо1", steel);
        if (machine)
            wt::choose(w, "Опция2");
        gt::pick(w, "Комбо2", thickness);
        gt::pick(w, "Комбо3", size);
        QCOMPARE(shown(), values);
    }

    void steelGroupMovesAllowanceOnly()
    {
        // Changing the steel group moves Текст1 and Текст3 together by 2 and leaves Текст2 at 6,
        // while switching to machine mode changes all three.
        gt::pick(w, "Комбо2", "св. 40 до 60");
        QCOMPARE(shown(), QStringLiteral("Текст1=8;Текст2=6;Текст3=10,5"));
        gt::pick(w, "Комбо1", kMedium);
        QCOMPARE(shown(), QStringLiteral("Текст1=10;Текст2=6;Текст3=12,5"));
        wt::choose(w, "Опция2");
        QCOMPARE(shown(), QStringLiteral("Текст1=7;Текст2=2,5;Текст3=9"));
        wt::choose(w, "Опция1");
        gt::pick(w, "Комбо1", kLow);
        QCOMPARE(shown(), QStringLiteral("Текст1=8;Текст2=6;Текст3=10,5"));
    }

    void keysAndHandOff()
    {
        auto *t1 = gt::get<QLineEdit>(w, "Текст1");
        QTest::keyClicks(t1, "9");
        // Typing into Текст1 leaves its 5.
        QCOMPARE(t1->text(), QStringLiteral("5"));
        gt::doubleClick(w, "Текст1");
        QCOMPARE(wt::registerX(), QStringLiteral("5"));
        // Поле1 on the main window is set to 77, so registerX still reading 77 afterwards proves
        // the following double-clicks handed nothing over.
        auto *x = tarvel::mainWindow()->control<QLineEdit>(QStringLiteral("Поле1"));
        x->setText("77");
        // The deviation and the marking allowance hand nothing over.
        gt::doubleClick(w, "Текст3");
        gt::doubleClick(w, "Текст2");
        QCOMPARE(wt::registerX(), QStringLiteral("77"));
        // Nor does the allowance while it reads "-".
        t1->setText("-");
        gt::doubleClick(w, "Текст1");
        QCOMPARE(wt::registerX(), QStringLiteral("77"));
    }
};

QTEST_MAIN(GasCutTest)
#include "gascut_test.moc"
