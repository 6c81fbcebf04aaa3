// Cut cylinder and pipe window.
#include "guitest.h"
#include "solids/cutcylinder.h"
#include "windowtest.h"

#include "shell/helpers.h"

// The rows that begin with Опция2 click it before filling, so the inner diameter box is shown when
// it is filled.
class CutCylinderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { gt::init(); }
    void init() { gt::clearBoxes(); }

    void compute_data()
    {
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("results");
        QTest::addColumn<QString>("message");
        // Message lines are joined by "\n\r" in exactly this order.
        const QString br = QStringLiteral("\n\r");
        // This is every result left empty, expected whenever a run is refused.
        const QString none = QStringLiteral("h=;Объем=;ПлощадьС=;Площадь=;Масса=");
        // h = 50 − 20·tan 30° = 38,453. The volume is π·10²·(50 + 38,453)/2 = 13894,164, and the
        // cut face is π·10²/cos 30° = 362,76.
        QTest::newRow("cylinder 20 50 30") << "Диаметр=20;Длина=50;Угол=30"
                                           << "h=38,453;Объем=13894,164;ПлощадьС=362,76;Площадь=3455,752;Масса=0,109"
                                           << "";
        // The pipe takes the ring π·(10² − 5²) instead: the volume is 10420,623 and the cut face
        // 362,76 − 90,69 = 272,07.
        QTest::newRow("pipe d 10") << "Опция2;Диаметр=20;Диаметр_в=10;Длина=50;Угол=30"
                                   << "h=38,453;Объем=10420,623;ПлощадьС=272,07;Площадь=4675,939;Масса=0,082" << "";
        QTest::newRow("square cut") << "Диаметр=20;Длина=50;Угол=0"
                                    << "h=50;Объем=15707,963;ПлощадьС=314,159;Площадь=3769,911;Масса=0,123" << "";
        // A negative angle turns the cut the other way: h = 50 + 11,547 = 61,547, with the same
        // cut face.
        QTest::newRow("negative angle") << "Диаметр=20;Длина=50;Угол=-30"
                                        << "h=61,547;Объем=17521,763;ПлощадьС=362,76;Площадь=4181,272;Масса=0,138"
                                        << "";
        // Both 90° and −90° are refused, since the allowed range is open at each end.
        QTest::newRow("90 degrees") << "Диаметр=20;Длина=50;Угол=90" << none
                                    << "Уточните параметры!" + br + "Угол  должен быть в интервале -90° < A < 90°  ! ";
        QTest::newRow("-90 degrees") << "Диаметр=20;Длина=50;Угол=-90" << none
                                     << "Уточните параметры!" + br + "Угол  должен быть в интервале -90° < A < 90°  ! ";
        // With L = 5 the cut gives h = 5 − 11,547 < 0.
        QTest::newRow("negative h") << "Диаметр=20;Длина=5;Угол=30" << none
                                    << "Уточните параметры!" + br + "Размер ''h'' получается отрицательным! ";
        // With d = D and 90° together, only the diameter message comes, so that check runs before
        // the angle check.
        QTest::newRow("d = D before the angle") << "Опция2;Диаметр=20;Диаметр_в=20;Длина=50;Угол=90" << none
                                                << "Внутренний диаметр должен быть меньше наружного";
        QTest::newRow("angle empty") << "Диаметр=20;Длина=50" << none << ОшибкаДанныхТекст();
        // With only the angle given there is no message at all, just empty results.
        QTest::newRow("all empty") << "Угол=30" << none << "";
    }
    void compute()
    {
        QFETCH(QString, inputs);
        QFETCH(QString, results);
        QFETCH(QString, message);
        auto *w = wt::fresh<Форма65>();
        QStringList parts = inputs.split(';');
        if (parts.first() == "Опция2")
            gt::click(w, parts.takeFirst());
        wt::fill(w, parts.join(';'));
        gt::click(w, "Комманда1");
        QCOMPARE(wt::read(w, "h;Объем;ПлощадьС;Площадь;Масса"), results);
        QCOMPARE(gt::boxTexts(), message);
        // The unit labels are checked only after runs that gave results.
        if (message.isEmpty() && !results.startsWith("h=;"))
            QCOMPARE(wt::read(w, "Текст1;Текст2;Текст3;Текст4;Текст5"),
                     QStringLiteral("Текст1= кв. мм;Текст2= куб. мм;Текст3= кг ;Текст4=мм;Текст5= кв. мм"));
    }

    void layoutAndMaterial()
    {
        auto *w = wt::fresh<Форма65>();
        QVERIFY(w->control<QLineEdit>("Диаметр_в")->isHidden());
        QVERIFY(w->control<QLabel>("Изображение1")->isHidden());
        QVERIFY(!w->control<QLabel>("Изображение2")->isHidden());
        gt::click(w, "Опция2");
        QVERIFY(!w->control<QLineEdit>("Диаметр_в")->isHidden());
        QVERIFY(w->control<QLabel>("Изображение2")->isHidden());
        gt::click(w, "Опция1");
        wt::fill(w, "Диаметр=20;Длина=50;Угол=30");
        gt::click(w, "Комманда1");
        // typing a density computes nothing and so leaves no stale mass
        gt::setText(w, "Комбо1", "2,7");
        QCOMPARE(gt::text(w, "Масса"), QString());
        gt::pick(w, "Комбо2", "м");
        // Picking metres recomputes with the typed density: 13894,164 m³ at 2700 kg/m³ ≈
        // 37514242,54.
        QCOMPARE(gt::text(w, "Масса"), QStringLiteral("37514242,54"));
        gt::doubleClick(w, "h");
        // A double-click on h hands over its shown text.
        QCOMPARE(wt::registerX(), QStringLiteral("38,453"));
    }

    void onTopSwitch()
    {
        auto *w = wt::fresh<Форма65>();
        auto *pin = w->control<QLabel>("Метка9");
        QCOMPARE(pin->text(), QStringLiteral("Поверх окон /вкл"));
        // Each click on the label flips the on-top flag and the label's text.
        QTest::mouseClick(pin, Qt::LeftButton);
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(pin->text(), QStringLiteral("Поверх окон /откл."));
        QTest::mouseClick(pin, Qt::LeftButton);
        QVERIFY(!(w->windowFlags() & Qt::WindowStaysOnTopHint));
        QCOMPARE(pin->text(), QStringLiteral("Поверх окон /вкл."));
        QCOMPARE(pin->toolTip(), QStringLiteral("Поверх всех окон /включить"));
    }
};

QTEST_MAIN(CutCylinderTest)
#include "cutcylinder_test.moc"
