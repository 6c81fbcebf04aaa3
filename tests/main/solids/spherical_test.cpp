// Spherical segment, sector and layer windows.
#include "guitest.h"
#include "solids/layer.h"
#include "solids/sector.h"
#include "solids/segment.h"
#include "windowtest.h"

#include "shell/helpers.h"

// Every row goes through run, which picks the unit first, so the later click computes with it.
class SphericalTest : public QObject {
    Q_OBJECT

    template <class W> void run(const QString &inputs, const QString &unit, const QString &names, const QString &expected,
                                const QString &message)
    {
        auto *w = wt::fresh<W>();
        gt::clearBoxes();
        if (!unit.isEmpty())
            gt::pick(w, "Комбо2", unit);
        wt::fill(w, inputs);
        gt::click(w, "Комманда1");
        QCOMPARE(wt::read(w, names), expected);
        QCOMPARE(gt::boxTexts(), message);
        // A row with any empty result contains "=;" and skips these checks. Only fully computed
        // rows check that the labels repeat the unit and that editing R empties Масса.
        if (message.isEmpty() && !expected.contains("=;")) {
            const QString u = gt::text(w, "Комбо2");
            QCOMPARE(wt::read(w, "Текст1;Текст2;Текст3;Текст4;Текст5"),
                     "Текст1=" + u + ";Текст2=куб." + u + ";Текст3=кг;Текст4=кв." + u + ";Текст5=кв." + u);
            gt::setText(w, "R", "11");
            QCOMPARE(gt::text(w, "Масса"), QString());
        }
    }

private slots:
    void initTestCase() { gt::init(); }

    void segment_data()
    {
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("results");
        QTest::addColumn<QString>("message");
        const QString err = ОшибкаДанныхТекст();
        // For R=10, h=5: a = √(h·(2R−h)) = √75 = 8,66; V = π·h²·(R−h/3) = 654,498; Sб = 2πRh =
        // 314,159; S = Sб + π·a² = 549,779.
        QTest::newRow("10 5") << "R=10;h=5" << "" << "a=8,66;Объем=654,498;Масса=0,005;Sб=314,159;S=549,779" << "";
        QTest::newRow("metres") << "R=10;h=5" << "м" << "a=8,66;Объем=654,498;Масса=5137812,986;Sб=314,159;S=549,779" << "";
        QTest::newRow("hemisphere") << "R=10;h=10" << "" << "a=10;Объем=2094,395;Масса=0,016;Sб=628,319;S=942,478" << "";
        // h = 2R is accepted as the whole sphere with a=0, and only h beyond 2R fails.
        QTest::newRow("whole sphere") << "R=10;h=20" << "" << "a=0;Объем=4188,79;Масса=0,033;Sб=1256,637;S=1256,637" << "";
        QTest::newRow("h > 2R") << "R=10;h=21" << "" << "a=;Объем=;Масса=;Sб=;S=" << err;
        // A lone R is a data error, while two empty boxes stay silent.
        QTest::newRow("only R") << "R=10" << "" << "a=;Объем=;Масса=;Sб=;S=" << err;
        QTest::newRow("both empty") << "" << "" << "a=;Объем=;Масса=;Sб=;S=" << "";
    }
    void segment()
    {
        QFETCH(QString, inputs);
        QFETCH(QString, unit);
        QFETCH(QString, results);
        QFETCH(QString, message);
        run<Форма8>(inputs, unit, "a;Объем;Масса;Sб;S", results, message);
    }

    void sector_data()
    {
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("results");
        QTest::addColumn<QString>("message");
        // For R=10, a=8: h = R − √(R²−a²) = 4; V = 2/3·π·R²·h = 837,758; S = π·R·(2h + a) =
        // 502,655.
        QTest::newRow("10 8") << "R=10;a=8" << "h=4;Объем=837,758;Масса=0,007;Sб=251,327;S=502,655" << "";
        QTest::newRow("hemisphere") << "R=10;a=10" << "h=10;Объем=2094,395;Масса=0,016;Sб=628,319;S=942,478" << "";
        QTest::newRow("a = 0") << "R=10;a=0" << "h=0;Объем=0;Масса=0;Sб=0;S=0" << "";
        // An a larger than R raises its own message, while an empty a computes nothing and stays
        // silent.
        QTest::newRow("a > R") << "R=10;a=10,5" << "h=;Объем=;Масса=;Sб=;S="
                               << "радиус  не может быть менее половины хорды";
        QTest::newRow("a empty") << "R=10" << "h=;Объем=;Масса=;Sб=;S=" << "";
        // "1.5" with a point fails to parse, because gt::init sets the Russian locale, which uses
        // a decimal comma.
        QTest::newRow("no number") << "R=10;a=1.5" << "h=;Объем=;Масса=;Sб=;S=" << ОшибкаДанныхТекст();
    }
    void sector()
    {
        QFETCH(QString, inputs);
        QFETCH(QString, results);
        QFETCH(QString, message);
        run<Форма9>(inputs, "", "h;Объем;Масса;Sб;S", results, message);
    }

    void layer_data()
    {
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("results");
        QTest::addColumn<QString>("message");
        // For R=10, a=8, h=2: b = √(R² − (√(R²−a²) + h)²) = √(100−64) = 6; V = π·h/6·(3a² + 3b² +
        // h²) = 318,348; S = 2πRh + π·(a² + b²) = 439,823.
        QTest::newRow("10 8 2") << "R=10;a=8;h=2" << "b=6;Объем=318,348;Масса=0,002;Sб=125,664;S=439,823" << "";
        QTest::newRow("segment") << "R=10;a=8;h=4" << "b=0;Объем=435,634;Масса=0,003;Sб=251,327;S=452,389" << "";
        QTest::newRow("hemisphere") << "R=10;a=10;h=10" << "b=0;Объем=2094,395;Масса=0,016;Sб=628,319;S=942,478" << "";
        // h=0 leaves two equal discs: b=a, V and Sб are 0, and S = π·(8² + 8²) = 402,124.
        QTest::newRow("h = 0") << "R=10;a=8;h=0" << "b=8;Объем=0;Масса=0;Sб=0;S=402,124" << "";
        // h=4,5 passes the pole (6 + 4,5 > 10), which gives the data error.
        QTest::newRow("beyond the sphere") << "R=10;a=8;h=4,5" << "b=;Объем=;Масса=;Sб=;S=" << ОшибкаДанныхТекст();
        QTest::newRow("h empty") << "R=10;a=8" << "b=;Объем=;Масса=;Sб=;S=" << "";
    }
    void layer()
    {
        QFETCH(QString, inputs);
        QFETCH(QString, results);
        QFETCH(QString, message);
        run<Форма10>(inputs, "", "b;Объем;Масса;Sб;S", results, message);
    }
};

QTEST_MAIN(SphericalTest)
#include "spherical_test.moc"
