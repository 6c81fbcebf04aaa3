// Cone window and its packed-angle hand-off.
#include "guitest.h"
#include "solids/cone.h"
#include "windowtest.h"

#include "shell/handoff.h"
#include "shell/helpers.h"

// Angles are shown as degrees, minutes and seconds. A double-click on an angle puts a packed
// "degrees,minutesseconds" text into register X, which wt::registerX reads back.
class ConeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { gt::init(); }
    void init() { gt::clearBoxes(); }

    void compute_data()
    {
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("results");
        QTest::addColumn<QString>("packed");
        // Frustum: 2·atan((100 − 50)/2/100) = 28,0725°, and 0,0725·60 = 4,35' gives 04' 21",
        // packed as 28,0421. The volume is π·100/3·(50² + 50·25 + 25²) = 458148,929.
        QTest::newRow("frustum") << "Диаметр=100;Диаметр0=50;Длина=100"
                                 << "Угол=28° 04' 21\";Площадь=34104,574;Объем=458148,929;Масса=3,596" << "28,0421";
        // A sharp tip gives 2·atan(50/100) = 53,1301°, which is 53° 07' 48".
        QTest::newRow("full cone") << "Диаметр=100;Диаметр0=0;Длина=100"
                                   << "Угол=53° 07' 48\";Площадь=25416,018;Объем=261799,388;Масса=2,055" << "53,0748";
        // Equal diameters give an angle of zero, and its packed text is a bare "0".
        QTest::newRow("cylinder") << "Диаметр=100;Диаметр0=100;Длина=100"
                                  << "Угол=0° 00' 00\";Площадь=47123,89;Объем=785398,163;Масса=6,165" << "0";
        // 2·atan(8) = 165,74996° is 165° 44' 59,86". The seconds round to 60 and carry into 45'
        // 00", and the packed text drops the trailing zeros.
        QTest::newRow("seconds carry") << "Диаметр=16;Диаметр0=0;Длина=1" << "Угол=165° 45' 00\"" << "165,45";
        // 2·atan(26/185) lies just under 16°. The display carries it to 16° 00' 00", but the
        // packed text keeps 15 degrees and 60 minutes, giving 15,6.
        QTest::newRow("60 minutes stay") << "Диаметр=52;Диаметр0=0;Длина=185" << "Угол=16° 00' 00\"" << "15,6";
    }
    void compute()
    {
        QFETCH(QString, inputs);
        QFETCH(QString, results);
        QFETCH(QString, packed);
        auto *w = wt::fresh<Форма5>();
        wt::fill(w, inputs);
        gt::click(w, "Комманда1");
        // The rows with a single field give only the angle, so only the angle is read when the
        // expected results hold no ';'.
        QCOMPARE(wt::read(w, results.section('=', 0, 0) == "Угол" && !results.contains(';') ? "Угол"
                                                                                             : "Угол;Площадь;Объем;Масса"),
                 results);
        gt::doubleClick(w, "Угол");
        QCOMPARE(wt::registerX(), packed);
        QVERIFY(gt::boxes().isEmpty());
    }

    void hollow()
    {
        auto *w = wt::fresh<Форма5>();
        wt::fill(w, "Диаметр=100;Диаметр0=50;Длина=100;D3=60;D4=40");
        gt::click(w, "Опция2");   // the option click computes
        // The bore angle 2·atan((60 − 40)/2/100) = 11,4212° is 11° 25' 16". The volume is the
        // outer 458148,929 less the bore's π·100/3·(30² + 30·20 + 20²) = 198967,535.
        QCOMPARE(wt::read(w, "Угол;Угол_1;Площадь;Объем;Масса"),
                 QStringLiteral("Угол=28° 04' 21\";Угол_1=11° 25' 16\";Площадь=45806,811;Объем=259181,394;Масса=2,035"));
        // The hollow choice puts the length box at 3600 twips, and the solid choice at 2760.
        QCOMPARE(w->control<QLineEdit>("Длина")->x(), tarvel::px(3600));
        gt::doubleClick(w, "Угол_1");
        QCOMPARE(wt::registerX(), QStringLiteral("11,2516"));
        wt::fill(w, "D3=100;D4=50");
        gt::click(w, "Комманда1");
        // A bore as wide as the outside at both ends leaves volume and mass at 0, while an area is
        // still given.
        QCOMPARE(wt::read(w, "Площадь;Объем;Масса"), QStringLiteral("Площадь=48574,194;Объем=0;Масса=0"));
        gt::pick(w, "Комбо2", "м");
        gt::click(w, "Опция1");
        QCOMPARE(wt::read(w, "Масса;Текст2"), QStringLiteral("Масса=3596469089,891;Текст2= куб. м"));
        QVERIFY(w->control<QLineEdit>("D3")->isHidden());
        QCOMPARE(w->control<QLineEdit>("Длина")->x(), tarvel::px(2760));
        gt::pick(w, "Комбо2", "мм");
        gt::pick(w, "Комбо3", "0");
        // Back in millimetres with zero decimals, the first row's solid frustum rounds to whole
        // numbers.
        QCOMPARE(wt::read(w, "Площадь;Объем;Масса"), QStringLiteral("Площадь=34105;Объем=458149;Масса=4"));
    }

    void checks_data()
    {
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("message");
        QTest::newRow("D2 > D1") << "Диаметр=50;Диаметр0=60;Длина=100" << "Диаметр D1 не может быть меньше D2!";
        QTest::newRow("D4 > D3") << "Опция2;D3=40;D4=45" << "Диаметр D3 не может быть меньше D4!";
        QTest::newRow("D4 > D2") << "Опция2;D3=80;D4=60" << "Диаметр D2 не может быть меньше D4!";
        QTest::newRow("D3 > D1") << "Опция2;D3=120;D4=40" << "Диаметр D1 не может быть меньше D3!";
        // D3=40, D4=60 fails both D3 against D4 and D2 (50) against D4, yet only the first failing
        // check is reported.
        QTest::newRow("only the first") << "Опция2;D3=40;D4=60" << "Диаметр D3 не может быть меньше D4!";
        // An empty D3 raises no message, but the results are still emptied.
        QTest::newRow("empty D3") << "Опция2;D3=;D4=40" << "";
        QTest::newRow("L = 0") << "Длина=0" << ОшибкаДанныхТекст();
    }
    void checks()
    {
        QFETCH(QString, inputs);
        QFETCH(QString, message);
        auto *w = wt::fresh<Форма5>();
        wt::fill(w, "Диаметр=100;Диаметр0=50;Длина=100");
        gt::click(w, "Комманда1");
        // The results are filled first, so the final comparison proves that the failing run
        // emptied them.
        QVERIFY(!gt::text(w, "Масса").isEmpty());
        QStringList parts = inputs.split(';');
        if (parts.first() == "Опция2") {
            gt::click(w, parts.takeFirst());
            // The option click computes while D3 and D4 are still empty, so its boxes are cleared,
            // leaving only those from the run under test.
            gt::clearBoxes();
        }
        wt::fill(w, parts.join(';'));
        gt::click(w, "Комманда1");
        QCOMPARE(gt::boxTexts(), message);
        QCOMPARE(wt::read(w, "Угол;Площадь;Объем;Масса"), QStringLiteral("Угол=;Площадь=;Объем=;Масса="));
    }

    // An angle that cannot be computed is never handed over.
    void noAngleNoHandOff_data()
    {
        QTest::addColumn<QString>("inputs");
        QTest::newRow("empty") << "Диаметр=;Диаметр0=50;Длина=100";
        // The point is no decimal separator in the Russian locale, so "1.5" is no number.
        QTest::newRow("no number") << "Диаметр=1.5;Диаметр0=1;Длина=100";
        QTest::newRow("L = 0") << "Диаметр=100;Диаметр0=50;Длина=0";
        // D2 larger than D1 gives a negative angle.
        QTest::newRow("negative angle") << "Диаметр=50;Диаметр0=60;Длина=100";
    }
    void noAngleNoHandOff()
    {
        QFETCH(QString, inputs);
        auto *w = wt::fresh<Форма5>();
        // The register is preset to "7", so finding "7" afterwards shows that nothing was handed
        // over.
        tarvel::handOff(QStringLiteral("7"));
        wt::fill(w, inputs);
        gt::doubleClick(w, "Угол");
        QCOMPARE(wt::registerX(), QStringLiteral("7"));
        QCOMPARE(gt::boxTexts(), ОшибкаДанныхТекст());
    }

    // The packed text is built with a comma whatever the locale: where the
    // comma is no decimal separator it is no number and nothing goes over.
    void packedAngleComma()
    {
        auto *w = wt::fresh<Форма5>();
        wt::fill(w, "Диаметр=100;Диаметр0=50;Длина=100");
        QCOMPARE(packAngle(28.0725), QStringLiteral("28,0421"));
        tarvel::handOff(QStringLiteral("7"));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(packAngle(28.0725), QString());
        gt::doubleClick(w, "Угол");
        const QString error = ОшибкаДанныхТекст();   // it names the locale's separator
        // The Russian locale comes back before any comparison, since a failing QCOMPARE returns at
        // once and would leave the English locale to later tests.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        QCOMPARE(wt::registerX(), QStringLiteral("7"));
        QCOMPARE(gt::boxTexts(), error);
    }

    void editsEmptyResults()
    {
        auto *w = wt::fresh<Форма5>();
        wt::fill(w, "Диаметр=100;Диаметр0=50;Длина=100");
        gt::click(w, "Комманда1");
        gt::setText(w, "Длина", "10");
        // Editing an input empties the angle and the results, while the unit label Текст1 keeps
        // its text.
        QCOMPARE(wt::read(w, "Угол;Площадь;Масса;Текст1"), QStringLiteral("Угол=;Площадь=;Масса=;Текст1= кв. мм"));
    }
};

QTEST_MAIN(ConeTest)
#include "cone_test.moc"
