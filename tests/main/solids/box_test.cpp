// Rectangular box window: live compute and the on-top pin.
#include "guitest.h"
#include "solids/box.h"
#include "windowtest.h"

#include "shell/helpers.h"

// Each test gets the window from wt::fresh and drives it by control names. Results are read back
// as "name=value" pairs joined by ';', with the comma as the decimal separator.
class BoxTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { gt::init(); }
    // Boxes are cleared before every test so that gt::boxes and gt::boxTexts later see only what
    // that test raised.
    void init() { gt::clearBoxes(); }

    void compute_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("results");
        // For 100×50×20 the area is 2·(100·50 + 100·20 + 50·20) = 16000 and the volume 100000. The
        // mass 0,785 is 100 cm³ at 7,85 g/cm³, given in kilograms.
        QTest::newRow("100 50 20") << "" << "Площадь=16000;Объем=100000;Масса=0,785";
        // With metres picked, area and volume keep their figures and only the mass changes: 100000
        // m³ at 7850 kg/m³ gives 785000000.
        QTest::newRow("unit m") << "Комбо2=м" << "Площадь=16000;Объем=100000;Масса=785000000";
        // Aluminium gives 100 cm³ × 2,7 g/cm³ = 270 g, shown as 0,27.
        QTest::newRow("aluminium") << "Комбо1=Алюминий" << "Площадь=16000;Объем=100000;Масса=0,27";
    }
    void compute()
    {
        QFETCH(QString, setup);
        QFETCH(QString, results);
        auto *w = wt::fresh<Форма3>();
        wt::fill(w, "Длина=100;Ширина=50;Высота=20");
        // The setup "control=value" is split at its first '=' into the list to pick in and the
        // item to pick.
        if (!setup.isEmpty())
            gt::pick(w, setup.section('=', 0, 0), setup.section('=', 1));
        QCOMPARE(wt::read(w, "Площадь;Объем;Масса"), results);
        // The unit labels follow whatever Комбо2 shows, so the expected text is built from its
        // current text.
        QCOMPARE(wt::read(w, "Текст1;Текст2;Текст3"),
                 "Текст1= кв. " + gt::text(w, "Комбо2") + ";Текст2= куб. " + gt::text(w, "Комбо2") + ";Текст3= кг ");
        QVERIFY(gt::boxes().isEmpty());
    }

    void liveAndDecimals()
    {
        auto *w = wt::fresh<Форма3>();
        wt::fill(w, "Длина=12,5;Ширина=3;Высота=7");
        // For 12,5×3×7 the area is 2·(37,5 + 87,5 + 21) = 292 and the volume 262,5. The mass,
        // 0,00206 kg, is shown to three places as 0,002.
        QCOMPARE(wt::read(w, "Площадь;Объем;Масса"), QStringLiteral("Площадь=292;Объем=262,5;Масса=0,002"));
        gt::pick(w, "Комбо3", "0");
        // With zero decimals, 262,5 rounds half away from zero to 263 and the mass to 0.
        QCOMPARE(wt::read(w, "Объем;Масса"), QStringLiteral("Объем=263;Масса=0"));
        // every keystroke recomputes; an emptied input empties the results silently
        auto *len = w->control<QLineEdit>("Длина");
        len->clear();
        QCOMPARE(gt::text(w, "Объем"), QString());
        QTest::keyClicks(len, "1");
        // The single digit "1" gives 1·3·7 = 21. Typing "0a" then leaves the length at 10, without
        // the letter, and the volume at 210.
        QCOMPARE(gt::text(w, "Объем"), QStringLiteral("21"));
        QTest::keyClicks(len, "0a");
        QCOMPARE(wt::read(w, "Длина;Объем"), QStringLiteral("Длина=10;Объем=210"));
        // a lone comma fails the run
        gt::setText(w, "Высота", ",");
        QCOMPARE(gt::text(w, "Объем"), QString());
        QCOMPARE(gt::boxTexts(), ОшибкаДанныхТекст());
        // Both the unit list and the decimals list must refuse typed text.
        QVERIFY(!w->control<QComboBox>("Комбо2")->isEditable());
        QVERIFY(!w->control<QComboBox>("Комбо3")->isEditable());
    }

    // The pin always shows whether the window is on top, also after a press
    // released outside the button.
    void pin()
    {
        auto *w = wt::fresh<Форма3>();
        auto *pin = w->control<QLabel>("Рисунок1");
        auto picture = [pin] { return pin->property("picture").toString().section('/', -1); };
        // at the window's left edge; the unit labels where the layout puts them
        QCOMPARE(pin->geometry(), tarvel::twRect(0, 120, 380, 380));
        QCOMPARE(w->control<QLabel>("Текст1")->x(), tarvel::px(1800));
        QCOMPARE(w->control<QLabel>("Текст2")->x(), tarvel::px(4800));
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(picture(), QStringLiteral("pin_on.svg"));
        // A press alone only swaps in the pressed picture. The on-top state changes on the release
        // over the pin.
        QTest::mousePress(pin, Qt::LeftButton);
        QCOMPARE(picture(), QStringLiteral("pin_on_pressed.svg"));
        QTest::mouseRelease(pin, Qt::LeftButton);
        QVERIFY(!(w->windowFlags() & Qt::WindowStaysOnTopHint));
        QCOMPARE(picture(), QStringLiteral("pin_off.svg"));
        QTest::mousePress(pin, Qt::LeftButton);
        QTest::mouseRelease(pin, Qt::LeftButton, {}, QPoint(-20, -20));   // released outside: no click
        QVERIFY(!(w->windowFlags() & Qt::WindowStaysOnTopHint));
        QCOMPARE(picture(), QStringLiteral("pin_off.svg"));
        QTest::mouseClick(pin, Qt::LeftButton);
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(picture(), QStringLiteral("pin_on.svg"));
        QTest::mouseMove(pin);
        QCOMPARE(pin->toolTip(), QStringLiteral("Поверх всех окон /выключить"));
    }
};

QTEST_MAIN(BoxTest)
#include "box_test.moc"
