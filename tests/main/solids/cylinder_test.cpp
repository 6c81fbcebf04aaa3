// Cylinder and pipe window.
#include "guitest.h"
#include "solids/cylinder.h"
#include "windowtest.h"

#include "shell/helpers.h"

// The tests click options before filling inputs, because choices empty the results and decide
// which boxes are shown.
class CylinderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { gt::init(); }
    void init() { gt::clearBoxes(); }

    void opening()
    {
        auto *w = wt::fresh<Форма4>();
        QCOMPARE(w->windowTitle(), QStringLiteral("Цилиндр (труба)"));
        // The window opens with the first material, millimetres and three decimals. The inner
        // diameter and the edge boxes already hold "0".
        QCOMPARE(wt::read(w, "Комбо1;Комбо2;Комбо3;Диаметр_в;Текст4;Текст7;Метка9"),
                 QStringLiteral("Комбо1=Сталь конструкционная;Комбо2=мм;Комбо3=3;Диаметр_в=0;Текст4=0;"
                                "Текст7=0;Метка9=Поверх окон / включить"));
        QVERIFY(w->control<QLineEdit>("Диаметр_в")->isHidden());
        QVERIFY(w->control<QLineEdit>("Текст4")->isHidden());
        // The material list holds 59 entries.
        QCOMPARE(w->control<QComboBox>("Комбо1")->count(), 59);
        QCOMPARE(w->control<QLabel>("Рисунок1")->property("picture").toString(),
                 QStringLiteral(":/main/solids/cylinder.svg"));
        QVERIFY(gt::boxes().isEmpty());
    }

    void compute_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("results");
        // For a cylinder of 10×100, the volume is π·5²·100 = 7853,982 and the area 2·π·5² +
        // π·10·100 = 3298,672. The mass, 7,854 cm³ × 7,85 g/cm³ = 61,65 g, shows as 0,062 kg.
        QTest::newRow("cylinder sharp") << "Опция1;Опция3" << "Диаметр=10;Длина=100"
                                        << "Объем=7853,982;Площадь=3298,672;Масса=0,062";
        // Chamfers and fillets of 1 take a little volume and area off the sharp figures. Fillets
        // take less than chamfers.
        QTest::newRow("cylinder chamfers") << "Опция1;Опция4" << "Диаметр=10;Длина=100;Текст4=1;Текст5=1"
                                           << "Объем=7824,66;Площадь=3259,264;Масса=0,061";
        QTest::newRow("cylinder fillets") << "Опция1;Опция5" << "Диаметр=10;Длина=100;Текст4=1;Текст5=1"
                                          << "Объем=7841,1;Площадь=3270,815;Масса=0,062";
        // For the pipe, the volume is π·(10² − 5²)·100 = 23561,945. The area is outer 6283,185 +
        // bore 3141,593 + two end rings 471,239 = 9896,017.
        QTest::newRow("pipe sharp") << "Опция2;Опция3" << "Диаметр=20;Диаметр_в=10;Длина=100"
                                    << "Объем=23561,945;Площадь=9896,017;Масса=0,185";
        QTest::newRow("pipe chamfers") << "Опция2;Опция4"
                                       << "Диаметр=20;Диаметр_в=10;Длина=100;Текст4=1;Текст5=1;Текст6=1;Текст7=1"
                                       << "Объем=23467,697;Площадь=9785,599;Масса=0,184";
        QTest::newRow("pipe fillets") << "Опция2;Опция5"
                                      << "Диаметр=20;Диаметр_в=10;Длина=100;Текст4=1;Текст5=1;Текст6=1;Текст7=1"
                                      << "Объем=23521,493;Площадь=9815,114;Масса=0,185";
        // A wall of 0,0005 leaves a volume of 3,142 and a mass that rounds to 0, while the area
        // still counts both long faces.
        QTest::newRow("pipe with d just below D") << "Опция2;Опция3" << "Диаметр=20;Диаметр_в=19,999;Длина=100"
                                                  << "Объем=3,142;Площадь=12566,119;Масса=0";
    }
    void compute()
    {
        QFETCH(QString, options);
        QFETCH(QString, inputs);
        QFETCH(QString, results);
        auto *w = wt::fresh<Форма4>();
        // Each listed option is clicked in order before any input is filled.
        for (const QString &o : options.split(';'))
            gt::click(w, o);
        wt::fill(w, inputs);
        gt::click(w, "Комманда1");
        QCOMPARE(wt::read(w, "Объем;Площадь;Масса"), results);
        QCOMPARE(wt::read(w, "Текст1;Текст2;Текст3"),
                 QStringLiteral("Текст1= кв. мм;Текст2= куб. мм;Текст3= кг "));
        QVERIFY(gt::boxes().isEmpty());
    }

    // Unit and decimals picks recompute at once.
    void unitsAndDecimals()
    {
        auto *w = wt::fresh<Форма4>();
        wt::fill(w, "Диаметр=10;Длина=100");
        gt::click(w, "Комманда1");
        gt::pick(w, "Комбо2", "м");
        QCOMPARE(wt::read(w, "Объем;Площадь;Масса;Текст2"),
                 QStringLiteral("Объем=7853,982;Площадь=3298,672;Масса=61653755,827;Текст2= куб. м"));
        gt::pick(w, "Комбо2", "мм");
        gt::pick(w, "Комбо3", "0");
        // With zero decimals each figure rounds to a whole number.
        QCOMPARE(wt::read(w, "Объем;Площадь;Масса"), QStringLiteral("Объем=7854;Площадь=3299;Масса=0"));
        // typing into the decimals box starts nothing; an emptied box fails the next run
        gt::setText(w, "Комбо3", "");
        // The volume still shows 7854, so emptying the decimals box started no run.
        QCOMPARE(gt::text(w, "Объем"), QStringLiteral("7854"));
        gt::click(w, "Комманда1");
        QCOMPARE(wt::read(w, "Объем;Площадь;Масса"), QStringLiteral("Объем=;Площадь=;Масса="));
        QCOMPARE(gt::boxTexts(), ОшибкаДанныхТекст());
    }

    void material_data()
    {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<int>("boxCount");
        // A typed 7,85 gives the same mass as the default material.
        QTest::newRow("typed density") << "7,85" << "0,062" << 0;
        // Aluminium: 7,854 cm³ × 2,7 g/cm³ = 21,2 g, shown as 0,021.
        QTest::newRow("aluminium") << "Алюминий" << "0,021" << 0;
        // An empty density gives mass 0 with no message.
        QTest::newRow("empty gives 0") << "" << "0" << 0;
        // A point in the density gives mass 0 and one box, while the volume is still computed.
        QTest::newRow("point density") << "7.85" << "0" << 1;
    }
    void material()
    {
        QFETCH(QString, material);
        QFETCH(QString, mass);
        QFETCH(int, boxCount);
        auto *w = wt::fresh<Форма4>();
        wt::fill(w, "Диаметр=10;Длина=100");
        gt::setText(w, "Комбо1", material);   // a change of the material computes
        QCOMPARE(wt::read(w, "Объем;Масса"), "Объем=7853,982;Масса=" + mass);
        QCOMPARE(gt::boxes().size(), boxCount);
    }

    void checks_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("message");
        const QString br = QStringLiteral("\n\r");
        QTest::newRow("d = D") << "Опция2;Опция3" << "Диаметр=20;Диаметр_в=20;Длина=100"
                               << "Внутренний диаметр должен быть меньше наружного";
        QTest::newRow("d > D") << "Опция2;Опция4" << "Диаметр=20;Диаметр_в=30;Длина=100"
                               << "Внутренний диаметр должен быть меньше наружного";
        // Checks of this kind: 1 + 1,001 exceeds the length 2.
        QTest::newRow("F1+F2 > L") << "Опция1;Опция4" << "Диаметр=10;Длина=2;Текст4=1;Текст5=1,001"
                                   << "Суммарный размер фасок Ф1 и Ф2 не должен превышать длину";
        QTest::newRow("F3+F4 > L") << "Опция2;Опция4"
                                   << "Диаметр=100;Диаметр_в=10;Длина=2;Текст4=0;Текст5=0;Текст6=1;Текст7=1,001"
                                   << "Суммарный размер фасок Ф3 и Ф4 не должен превышать длину";
        // Half the diameter difference is (20 − 10)/2 = 5, and 3 + 2,001 exceeds it.
        QTest::newRow("F1+F3 > half difference")
            << "Опция2;Опция4" << "Диаметр=20;Диаметр_в=10;Длина=100;Текст4=3;Текст5=0;Текст6=2,001;Текст7=0"
            << "Суммарный размер фасок Ф1 и Ф3 не должен превышать " + br + "полуразность диаметров ";
        QTest::newRow("F2+F4 > half difference")
            << "Опция2;Опция4" << "Диаметр=20;Диаметр_в=10;Длина=100;Текст4=0;Текст5=3;Текст6=0;Текст7=2,001"
            << "Суммарный размер фасок Ф2 и Ф4 не должен превышать " + br + "полуразности диаметров ";
        QTest::newRow("R1+R2 > L") << "Опция1;Опция5" << "Диаметр=10;Длина=2;Текст4=1;Текст5=1,001"
                                   << "Суммарный размер радиусов R1 и R2 не должен превышать длину";
        QTest::newRow("R2+R4 > half difference")
            << "Опция2;Опция5" << "Диаметр=20;Диаметр_в=10;Длина=100;Текст4=0;Текст5=3;Текст6=0;Текст7=2,001"
            << "Суммарный размер радиусов R2 и R4 не должен превышать " + br + "полуразности диаметров ";
        // 3 + 2 equals the bound 5 and passes, so each limit only refuses sums above it.
        QTest::newRow("sum equal to its bound passes")
            << "Опция2;Опция4" << "Диаметр=20;Диаметр_в=10;Длина=100;Текст4=3;Текст5=0;Текст6=2;Текст7=0" << "";
        // The point is not read as a decimal separator, so the run fails with the data error text.
        QTest::newRow("wrong separator") << "Опция1;Опция3" << "Диаметр=10.5;Длина=100" << ОшибкаДанныхТекст();
    }
    void checks()
    {
        QFETCH(QString, options);
        QFETCH(QString, inputs);
        QFETCH(QString, message);
        auto *w = wt::fresh<Форма4>();
        for (const QString &o : options.split(';'))
            gt::click(w, o);
        wt::fill(w, inputs);
        gt::click(w, "Комманда1");
        QCOMPARE(gt::boxTexts(), message);
        // The mass must be empty exactly when a message was shown.
        QCOMPARE(gt::text(w, "Масса").isEmpty(), !message.isEmpty());
    }

    // Hidden edge boxes take part only as zeros: an edge box emptied while
    // shown no longer blocks the results once another choice hides it.
    void hiddenEdgeBoxes()
    {
        auto *w = wt::fresh<Форма4>();
        gt::click(w, "Опция2");
        gt::click(w, "Опция4");
        wt::fill(w, "Диаметр=10;Длина=100;Текст6=");
        gt::click(w, "Комманда1");
        QCOMPARE(gt::text(w, "Масса"), QString());   // shown and empty: silently no result
        gt::click(w, "Опция1");
        gt::click(w, "Комманда1");
        // Once hidden, the edge boxes read "0" and the run succeeds as a plain cylinder.
        QCOMPARE(wt::read(w, "Объем;Площадь;Масса;Текст6;Текст7"),
                 QStringLiteral("Объем=7853,982;Площадь=3298,672;Масса=0,062;Текст6=0;Текст7=0"));
        // a pipe chosen after a cylinder shows d as "0" and computes like the cylinder
        gt::click(w, "Опция2");
        gt::click(w, "Опция3");
        QCOMPARE(gt::text(w, "Масса"), QString());
        // The inner diameter shows "0", so the pipe run gives the solid cylinder's volume.
        QCOMPARE(gt::text(w, "Диаметр_в"), QStringLiteral("0"));
        QVERIFY(!w->control<QLineEdit>("Диаметр_в")->isHidden());
        gt::click(w, "Комманда1");
        QCOMPARE(gt::text(w, "Объем"), QStringLiteral("7853,982"));
        QVERIFY(gt::boxes().isEmpty());
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("labels");
        QTest::newRow("cylinder chamfers") << "Опция1;Опция4" << "cylinder_chamfer" << "Ф1;Ф2";
        QTest::newRow("cylinder fillets") << "Опция1;Опция5" << "cylinder_fillet" << "R1;R2";
        QTest::newRow("pipe sharp") << "Опция2;Опция3" << "pipe" << "";
        QTest::newRow("pipe chamfers") << "Опция2;Опция4" << "pipe_chamfer" << "Ф1;Ф2;Ф3;Ф4";
        QTest::newRow("pipe fillets") << "Опция2;Опция5" << "pipe_fillet" << "R1;R2;R3;R4";
    }
    void pictures()
    {
        QFETCH(QString, options);
        QFETCH(QString, picture);
        QFETCH(QString, labels);
        auto *w = wt::fresh<Форма4>();
        for (const QString &o : options.split(';'))
            gt::click(w, o);
        QCOMPARE(w->control<QLabel>("Рисунок1")->property("picture").toString(),
                 ":/main/solids/" + picture + ".svg");
        // The pixmap must also be set, not only the picture property.
        QVERIFY(!w->control<QLabel>("Рисунок1")->pixmap().isNull());
        QStringList shown;
        // Labels Метка11 to Метка14 pair with boxes Текст4 to Текст7 (i − 7). Each label must be
        // hidden exactly when its box is, and the shown labels, in order, make up the expected
        // list.
        for (int i = 11; i <= 14; ++i) {
            auto *l = w->control<QLabel>(QStringLiteral("Метка%1").arg(i));
            QCOMPARE(l->isHidden(), w->control<QLineEdit>(QStringLiteral("Текст%1").arg(i - 7))->isHidden());
            if (!l->isHidden())
                shown << l->text();
        }
        QCOMPARE(shown.join(';'), labels);
    }

    // Edits and choices empty the results; the unit labels stay.
    void clearing()
    {
        auto *w = wt::fresh<Форма4>();
        wt::fill(w, "Диаметр=10;Длина=100");
        // Each step starts from a fresh run, checked to give results, so the empty results come
        // from that step alone.
        for (const QString &step : {QStringLiteral("edit"), QStringLiteral("Опция4"), QStringLiteral("Опция2")}) {
            gt::click(w, "Комманда1");
            QVERIFY(!gt::text(w, "Масса").isEmpty());
            if (step == "edit")
                gt::setText(w, "Длина", "10");
            else
                gt::click(w, step);
            QCOMPARE(wt::read(w, "Объем;Площадь;Масса;Текст2"),
                     QStringLiteral("Объем=;Площадь=;Масса=;Текст2= куб. мм"));
        }
    }

    void onTopSwitch()
    {
        auto *w = wt::fresh<Форма4>();
        auto *pin = w->control<QLabel>("Метка9");
        QTest::mouseClick(pin, Qt::LeftButton);
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(pin->text(), QStringLiteral("Поверх окон / отключить"));
        // A size hint no wider than the label means the text fits on one line.
        QVERIFY(pin->sizeHint().width() <= pin->width());   // on one line
        QCOMPARE(pin->toolTip(), QStringLiteral("Поверх всех окон / отключить"));
        // Проверка1 is expected unchecked while the window stays on top, and checked again once
        // that is switched off.
        QVERIFY(!w->control<QCheckBox>("Проверка1")->isChecked());
        QTest::mouseClick(pin, Qt::LeftButton);
        QVERIFY(!(w->windowFlags() & Qt::WindowStaysOnTopHint));
        QCOMPARE(pin->text(), QStringLiteral("Поверх окон / включить"));
        QVERIFY(w->control<QCheckBox>("Проверка1")->isChecked());
    }

    // A double-click on the mass puts it into the main window's register X;
    // an empty result empties it.
    void handOffMass()
    {
        auto *w = wt::fresh<Форма4>();
        wt::fill(w, "Диаметр=20;Длина=100");
        gt::click(w, "Опция2");
        gt::click(w, "Опция5");
        // The inputs are filled again after the option clicks, so the run gets the full pipe set,
        // whatever those clicks did to the boxes.
        wt::fill(w, "Диаметр=20;Диаметр_в=10;Длина=100;Текст4=1;Текст5=1;Текст6=1;Текст7=1");
        gt::click(w, "Комманда1");
        gt::doubleClick(w, "Масса");
        QCOMPARE(wt::registerX(), QStringLiteral("0,185"));
        // The hand-off must leave both the main window and this window shown.
        QVERIFY(tarvel::mainWindow()->isVisible());
        QVERIFY(w->isVisible());
        // Editing the length empties the results. The area double-clicked next is empty, and
        // register X becomes empty with it.
        gt::setText(w, "Длина", "50");
        gt::doubleClick(w, "Площадь");
        QCOMPARE(wt::registerX(), QString());
    }

    void closingForgets()
    {
        auto *w = wt::fresh<Форма4>();
        wt::fill(w, "Диаметр=10;Длина=100");
        gt::click(w, "Опция2");
        // The window got again from wt::fresh shows empty inputs and Опция1 checked, so nothing
        // typed or chosen in the first one carries over.
        w = wt::fresh<Форма4>();
        QCOMPARE(wt::read(w, "Диаметр;Длина"), QStringLiteral("Диаметр=;Длина="));
        QVERIFY(w->control<QRadioButton>("Опция1")->isChecked());
    }
};

QTEST_MAIN(CylinderTest)
#include "cylinder_test.moc"
