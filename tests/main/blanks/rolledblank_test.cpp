// The rolled-stock blank window driven through its controls.
#include "blanks/rolledblank.h"
#include "windowtest.h"

namespace {
// The four result boxes, read together after each computation.
const char *kBlank = "Текст6;Текст7;Текст8;Текст9";
} // namespace

// Each test gets a fresh Форма54. Комманда3 computes the theoretical blank into Текст6–Текст9 and
// checks Проверка1. Комманда2 recounts from the result boxes.
class RolledBlankTest : public QObject {
    Q_OBJECT
    Форма54 *w = nullptr;
    // Проверка1 is checked only after a theory run that succeeds.
    bool done() const { return gt::get<QCheckBox>(w, "Проверка1")->isChecked(); }

private slots:
    void initTestCase() { gt::init(); }
    void init()
    {
        gt::clearBoxes();
        w = wt::fresh<Форма54>();
    }
    void cleanup() { wt::close<Форма54>(); }

    void atLoadAndSection()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("Прокат"));
        QVERIFY(gt::get<QRadioButton>(w, "Опция1")->isChecked());
        QVERIFY(!done());
        // At load only the density (7,85) and the count (1) hold text.
        QCOMPARE(wt::read(w, "Текст1;Текст2;Текст3;Текст4;Текст5;Текст6;Текст7;Текст8;Текст9;Метка2"),
                 QStringLiteral("Текст1=;Текст2=;Текст3=;Текст4=7,85;Текст5=1;Текст6=;Текст7=;Текст8=;Текст9=;"
                                "Метка2=Диаметр"));
        // Текст1 and its label are shown only with Опция2, where Метка2 reads "Ширина".
        QVERIFY(gt::get<QWidget>(w, "Текст1")->isHidden() && gt::get<QWidget>(w, "Метка1")->isHidden());
        wt::choose(w, "Опция2");
        QCOMPARE(gt::text(w, "Метка2"), QStringLiteral("Ширина"));
        QVERIFY(!gt::get<QWidget>(w, "Текст1")->isHidden() && !gt::get<QWidget>(w, "Метка1")->isHidden());
        wt::choose(w, "Опция3");
        QCOMPARE(gt::text(w, "Метка2"), QStringLiteral("Размер ''S''"));
        QVERIFY(gt::get<QWidget>(w, "Текст1")->isHidden() && gt::get<QWidget>(w, "Метка1")->isHidden());
        QCOMPARE(gt::boxTexts(), QString());
    }

    void theory_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("blank");
        // Текст8 follows from the blank: π·46²/4 · 106 · 7,85 / 10^6 = 1,383.
        QTest::newRow("round 45,3 x 100") << "Опция1" << "Текст2=45,3;Текст3=100"
                                          << "Текст6=46;Текст7=106;Текст8=1,383;Текст9=1,513";
        QTest::newRow("hexagon 41 x 250, two parts") << "Опция3" << "Текст2=41;Текст3=250;Текст5=2"
                                                     << "Текст6=48;Текст7=512;Текст8=7,273;Текст9=3,708";
        QTest::newRow("rectangle, 37 becomes 38") << "Опция2" << "Текст1=150;Текст2=30;Текст3=20"
                                                  << "Текст6=38;Текст7=156;Текст8=1,389;Текст9=1,478";
        QTest::newRow("round 100: cut allowance") << "Опция1" << "Текст2=100;Текст3=300;Текст5=3"
                                                  << "Текст6=100;Текст7=954;Текст8=58,82;Текст9=19,81";
        QTest::newRow("round 250: allowance capped") << "Опция1" << "Текст2=250;Текст3=1000"
                                                     << "Текст6=250;Текст7=1016;Текст8=391,5;Текст9=395,4";
        QTest::newRow("round 8,2: not adjusted") << "Опция1" << "Текст2=8,2;Текст3=40"
                                                 << "Текст6=9;Текст7=46;Текст8=0,023;Текст9=0,028";
        QTest::newRow("round 40") << "Опция1" << "Текст2=40;Текст3=100"
                                  << "Текст6=40;Текст7=106;Текст8=1,046;Текст9=1,144";
        // A diameter within a millionth of 40 stays 40, while 40,00002 moves up to 42.
        QTest::newRow("round 40,000001") << "Опция1" << "Текст2=40,000001;Текст3=100"
                                         << "Текст6=40;Текст7=106;Текст8=1,046;Текст9=1,144";
        QTest::newRow("round 40,00002") << "Опция1" << "Текст2=40,00002;Текст3=100"
                                        << "Текст6=42;Текст7=106;Текст8=1,153;Текст9=1,262";
        QTest::newRow("round 80, two parts") << "Опция1" << "Текст2=80;Текст3=100;Текст5=2"
                                             << "Текст6=80;Текст7=230;Текст8=9,075;Текст9=4,735";
    }
    void theory()
    {
        QFETCH(QString, section);
        QFETCH(QString, inputs);
        QFETCH(QString, blank);
        wt::choose(w, section);
        wt::fill(w, inputs);
        gt::click(w, "Комманда3");
        QCOMPARE(gt::boxTexts(), QString());
        QCOMPARE(wt::read(w, kBlank), blank);
        QVERIFY(done());
    }

    void rectangleSizesPutInOrder()
    {
        wt::choose(w, "Опция2");
        wt::fill(w, "Текст1=150;Текст2=30,0;Текст3=20");
        gt::click(w, "Комманда3");
        // Текст1 and Текст3 trade places so that the smaller one is in Текст1. Текст2, which does
        // not move, keeps "30,0" as it was typed.
        QCOMPARE(wt::read(w, "Текст1;Текст2;Текст3"), QStringLiteral("Текст1=20;Текст2=30,0;Текст3=150"));
    }

    void theoryFailures_data()
    {
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("blank");
        // The blank sizes of a count of 0 are written before the mass fails.
        QTest::newRow("count 0") << "Текст2=45,3;Текст3=100;Текст5=0" << "Текст6=46;Текст7=0;Текст8=m;Текст9=c";
        // A count of 256 fails before any box is written, so all four markers stay.
        QTest::newRow("count 256") << "Текст2=45,3;Текст3=100;Текст5=256" << "Текст6=d;Текст7=l;Текст8=m;Текст9=c";
        // Without a density the blank sizes are written and only the masses keep their markers.
        QTest::newRow("no density") << "Текст2=45,3;Текст3=100;Текст4=" << "Текст6=46;Текст7=106;Текст8=m;Текст9=c";
        QTest::newRow("no length") << "Текст2=45,3;Текст3=" << "Текст6=d;Текст7=l;Текст8=m;Текст9=c";
    }
    void theoryFailures()
    {
        QFETCH(QString, inputs);
        QFETCH(QString, blank);
        // The markers d, l, m and c show which result boxes a failed run wrote over.
        wt::fill(w, "Текст6=d;Текст7=l;Текст8=m;Текст9=c;" + inputs);
        gt::click(w, "Комманда3");
        QCOMPARE(gt::boxTexts(), ОшибкаДанныхТекст());
        QCOMPARE(wt::read(w, kBlank), blank);
        // A failed theory leaves Проверка1 unchecked.
        QVERIFY(!done());
    }

    void recount()
    {
        // Before any theory "Считать" computes it.
        wt::fill(w, "Текст2=45,3;Текст3=100");
        gt::click(w, "Комманда2");
        QCOMPARE(wt::read(w, kBlank), QStringLiteral("Текст6=46;Текст7=106;Текст8=1,383;Текст9=1,513"));

        // Afterwards the part is not read again: the same blank, the same masses.
        wt::fill(w, "Текст2=60");
        // The part diameter and the section change here, yet the recount gives the same blank.
        wt::choose(w, "Опция3");
        gt::click(w, "Комманда2");
        QCOMPARE(wt::read(w, kBlank), QStringLiteral("Текст6=46;Текст7=106;Текст8=1,383;Текст9=1,513"));

        // An edited bar diameter is taken as it stands.
        wt::fill(w, "Текст6=50");
        gt::click(w, "Комманда2");
        // The edited diameter gives π·50²/4 · 106 · 7,85 / 10^6 = 1,634.
        QCOMPARE(wt::read(w, kBlank), QStringLiteral("Текст6=50;Текст7=106;Текст8=1,634;Текст9=1,788"));
        QCOMPARE(gt::boxTexts(), QString());
    }

    void recountFailures_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("length 0") << "Текст7=0";
        QTest::newRow("no diameter") << "Текст6=";
        QTest::newRow("count 0") << "Текст5=0";
        QTest::newRow("count 256") << "Текст5=256";
        QTest::newRow("no density") << "Текст4=";
    }
    void recountFailures()
    {
        QFETCH(QString, edit);
        wt::fill(w, "Текст2=45,3;Текст3=100");
        gt::click(w, "Комманда3");
        wt::fill(w, edit);
        gt::click(w, "Комманда2");
        QCOMPARE(gt::boxTexts(), QStringLiteral("Уточните исходные данные!"));
        QCOMPARE(gt::boxes()[0].title, QStringLiteral("Ошибка!"));
        QCOMPARE(gt::boxes()[0].icon, msg::Icon::Warning);
        // A failed recount leaves the masses from the theory run in place.
        QCOMPARE(wt::read(w, "Текст8;Текст9"), QStringLiteral("Текст8=1,383;Текст9=1,513"));
    }

    void keysAndHandOff()
    {
        auto *count = gt::get<QLineEdit>(w, "Текст5");
        count->clear();
        // The count accepts digits only, so "2,5" becomes "25".
        QTest::keyClicks(count, "2,5");
        QCOMPARE(count->text(), QStringLiteral("25"));
        auto *size = gt::get<QLineEdit>(w, "Текст2");
        // The size also accepts the comma but not letters: "4a5,3" leaves "45,3".
        QTest::keyClicks(size, "4a5,3");
        QCOMPARE(size->text(), QStringLiteral("45,3"));
        wt::fill(w, "Текст3=100;Текст5=1");
        gt::click(w, "Комманда3");
        for (auto [box, text] : {std::pair{"Текст7", "106"}, std::pair{"Текст8", "1,383"},
                                 std::pair{"Текст9", "1,513"}}) {
            // A double-click on a result box puts its text into registerX.
            gt::doubleClick(w, box);
            QCOMPARE(wt::registerX(), QString::fromUtf8(text));
        }
        // With Поле1 of the main window set to "0", a double-click on Текст6 leaves registerX
        // reading "0" and not the diameter 46.
        tarvel::mainWindow()->control<QLineEdit>(QStringLiteral("Поле1"))->setText(QStringLiteral("0"));
        gt::doubleClick(w, "Текст6");
        QCOMPARE(wt::registerX(), QStringLiteral("0"));
    }
};

QTEST_MAIN(RolledBlankTest)
#include "rolledblank_test.moc"
