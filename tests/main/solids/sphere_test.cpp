// Sphere and pyramid windows.
#include "guitest.h"
#include "solids/pyramid.h"
#include "solids/sphere.h"
#include "windowtest.h"

#include "shell/helpers.h"

// Each test opens its window fresh, so inputs from one data row never reach the next.
class SphereTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { gt::init(); }
    void init() { gt::clearBoxes(); }

    void sphere_data()
    {
        QTest::addColumn<QString>("steps");   // option or "pick box item" steps before reading
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("results");
        // A diameter of 100 gives S = π·100² = 31415,927 and V = π·100³/6 = 523598,776. Опция2
        // reads the box as a radius, so 50 matches it and 100 gives S = 4·π·100² = 125663,706.
        QTest::newRow("diameter 100") << "" << "100" << "Площадь=31415,927;Объем=523598,776;Масса=4,11";
        QTest::newRow("radius 50") << "Опция2" << "50" << "Площадь=31415,927;Объем=523598,776;Масса=4,11";
        QTest::newRow("100 read as radius") << "Опция2" << "100" << "Площадь=125663,706;Объем=4188790,205;Масса=32,882";
        // In metres the mass is 10⁹ (1000³) times larger, while the area and volume figures stay
        // the same.
        QTest::newRow("metres") << "Комбо2 м" << "100" << "Площадь=31415,927;Объем=523598,776;Масса=4110250388,447";
        QTest::newRow("no decimals") << "Комбо3 0" << "100" << "Площадь=31416;Объем=523599;Масса=4";
        // At three decimals the mass of a sphere with diameter 1 rounds to 0.
        QTest::newRow("diameter 1") << "" << "1" << "Площадь=3,142;Объем=0,524;Масса=0";
    }
    void sphere()
    {
        QFETCH(QString, steps);
        QFETCH(QString, size);
        QFETCH(QString, results);
        auto *w = wt::fresh<Форма6>();
        gt::setText(w, "Диаметр", size);
        gt::click(w, "Комманда1");
        // Steps run after the click on Комманда1, so an option or a unit pick must recompute
        // without a second click.
        if (steps.startsWith("Опция"))
            gt::click(w, steps);
        else if (!steps.isEmpty())
            gt::pick(w, steps.section(' ', 0, 0), steps.section(' ', 1));
        QCOMPARE(wt::read(w, "Площадь;Объем;Масса"), results);
        QCOMPARE(gt::text(w, "Текст1"), " кв. " + gt::text(w, "Комбо2"));
        QVERIFY(gt::boxes().isEmpty());
        // Emptying the diameter must clear every result, and a click with nothing entered must
        // stay silent.
        gt::setText(w, "Диаметр", "");
        QCOMPARE(wt::read(w, "Площадь;Объем;Масса"), QStringLiteral("Площадь=;Объем=;Масса="));
        gt::click(w, "Комманда1");
        QVERIFY(gt::boxes().isEmpty());
    }

    void sphereError()
    {
        auto *w = wt::fresh<Форма6>();
        gt::setText(w, "Диаметр", ",");
        gt::click(w, "Комманда1");
        QCOMPARE(gt::boxTexts(), ОшибкаДанныхТекст());
        // A failed parse leaves Масса empty, not zero.
        QCOMPARE(gt::text(w, "Масса"), QString());
    }

    void pyramid_data()
    {
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QString>("results");
        // Sv opens at 0, so a full pyramid uses the frustum formula V = h/3·(So + Sv + √(So·Sv)).
        // That gives 10·100 = 1000 here and 10·(400+100+200) = 7000 for the frustum.
        QTest::newRow("full pyramid") << "So=100;h=30" << "" << "Объем=1000;Масса=0,008";
        QTest::newRow("frustum") << "So=400;Sv=100;h=30" << "" << "Объем=7000;Масса=0,055";
        QTest::newRow("metres") << "So=400;Sv=100;h=30" << "Комбо2 м" << "Объем=7000;Масса=54950000";
        QTest::newRow("aluminium") << "So=400;Sv=100;h=30" << "Комбо1 Алюминий" << "Объем=7000;Масса=0,019";
        QTest::newRow("prism") << "So=400;Sv=400;h=30" << "" << "Объем=12000;Масса=0,094";
        // With no decimals, 7/3·(10 + 5 + √50) = 51,499 rounds to 51.
        QTest::newRow("no decimals") << "So=10;Sv=5;h=7" << "Комбо3 0" << "Объем=51;Масса=0";
        // An emptied Sv, unlike 0, yields no results and no message.
        QTest::newRow("top emptied") << "So=10;Sv=;h=7" << "" << "Объем=;Масса=";
    }
    void pyramid()
    {
        QFETCH(QString, inputs);
        QFETCH(QString, pick);
        QFETCH(QString, results);
        auto *w = wt::fresh<Форма7>();
        QCOMPARE(gt::text(w, "Sv"), QStringLiteral("0"));
        wt::fill(w, inputs);
        gt::click(w, "Комманда1");
        if (!pick.isEmpty())
            gt::pick(w, pick.section(' ', 0, 0), pick.section(' ', 1));
        QCOMPARE(wt::read(w, "Объем;Масса"), results);
        QVERIFY(gt::boxes().isEmpty());
        // Only rows with results check the unit labels, and check that editing h empties the
        // results.
        if (!gt::text(w, "Объем").isEmpty()) {
            QCOMPARE(wt::read(w, "Текст2;Текст3"), "Текст2= куб. " + gt::text(w, "Комбо2") + ";Текст3= кг");
            gt::setText(w, "h", "1");
            QCOMPARE(wt::read(w, "Объем;Масса"), QStringLiteral("Объем=;Масса="));
        }
    }

    // The client areas keep their given sizes, and every control lies inside.
    void clientSizes()
    {
        const QSize sphere(tarvel::px(4095), tarvel::px(3840)), pyramid(tarvel::px(4125), tarvel::px(3960));
        for (QWidget *w : {static_cast<QWidget *>(wt::fresh<Форма6>()), static_cast<QWidget *>(wt::fresh<Форма7>())}) {
            // The form's objectName selects the expected size. Only visible direct children must
            // lie wholly inside the client rect.
            QCOMPARE(w->size(), w->objectName() == "Форма6" ? sphere : pyramid);
            for (QWidget *c : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (!c->isHidden())
                    QVERIFY2(w->rect().contains(c->geometry()), qPrintable(c->objectName()));
        }
    }
};

QTEST_MAIN(SphereTest)
#include "sphere_test.moc"
