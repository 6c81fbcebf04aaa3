// The fits tables against the standard's rows and rules.
#include "fits/fits.h"
#include "fits/fitstables.h"
#include "shell/tables.h"

#include <QTest>
#include <set>

using tarvel::qs;

class FitsTablesTest : public QObject {
    Q_OBJECT

private slots:
    void printedRows()
    {
        auto it = [](const char *size, int q) {
            double v = -1;
            fits::standardTolerance(QString::fromUtf8(size), q, v);
            return v;
        };
        QList<double> first, last;
        for (int q = 5; q <= 17; ++q) {
            first << it("от 1 до 3", q);
            last << it("св. 450 до 500", q);
        }
        QCOMPARE(first, (QList<double>{4, 6, 10, 14, 25, 40, 60, 100, 140, 250, 400, 600, 1000}));
        QCOMPARE(last, (QList<double>{27, 40, 63, 97, 155, 250, 400, 630, 970, 1550, 2500, 4000, 6300}));
        const auto &up = fits::kUpperDeviations;
        QCOMPARE(std::vector<short>(up[0].es, up[0].es + 7), (std::vector<short>{-270, -140, -60, -20, -14, -6, -2}));
        QCOMPARE(std::vector<short>(up[24].es, up[24].es + 7),
                 (std::vector<short>{-1650, -840, -480, -230, -135, -68, -20}));
    }

    // Every size interval selects exactly one tolerance row, in list order,
    // and the rows grow with the size and the quality.
    void toleranceRows()
    {
        QStringList keys;
        for (const fits::ToleranceRow &r : fits::kStandardTolerances)
            for (std::string_view k : r.keys)
                if (!k.empty())
                    keys << qs(k);
        QStringList intervals;
        for (std::string_view k : fits::kIntervals)
            intervals << qs(k);
        QCOMPARE(keys, intervals);
        for (int r = 0; r < 13; ++r)
            for (int q = 0; q < 13; ++q) {
                const short v = fits::kStandardTolerances[r].it[q];
                QVERIFY(v > 0);
                if (q)
                    QVERIFY(v > fits::kStandardTolerances[r].it[q - 1]);
                if (r)
                    QVERIFY(v >= fits::kStandardTolerances[r - 1].it[q]);
            }
        // Quality compared as a number, nothing outside 5..17.
        double v = 0;
        QVERIFY(!fits::standardTolerance(QStringLiteral("св. 3 до 6"), 1, v));
        QVERIFY(!fits::standardTolerance(QStringLiteral("св. 3 до 6"), 7.5, v));
        QVERIFY(!fits::standardTolerance(QStringLiteral("не выбрано"), 7, v));
    }

    // Sub-intervals of one main interval share the letters whose deviation
    // the standard gives for the main interval only.
    void subIntervalRows()
    {
        const auto &up = fits::kUpperDeviations;
        const auto &low = fits::kLowerDeviations;
        for (int r = 0; r < 25; ++r) {
            QCOMPARE(qs(up[r].key), qs(fits::kIntervals[r]));
            QCOMPARE(qs(low[r].key), qs(fits::kIntervals[r]));
            for (short es : up[r].es)
                QVERIFY(es < 0 && es >= -1650);
            for (short ei : low[r].ei)
                QVERIFY((ei >= 0 && ei <= 1250) || ei == fits::kNoValue);
        }
        // 10-14 / 14-18 and 18-24 / 24-30: equal rows a..g.
        for (int r : {3, 5})
            QCOMPARE(std::vector<short>(up[r].es, up[r].es + 7), std::vector<short>(up[r + 1].es, up[r + 1].es + 7));
        // 10-14 and 14-18 agree for k..u and differ for v, x, z.
        for (int i = 0; i < 12; ++i) {
            const bool differs = low[3].ei[i] != low[4].ei[i];
            QCOMPARE(differs, i == 8 || i == 9 || i == 11);
        }
        // d to g and k to p never differ inside a main interval.
        const std::set<int> firstOfMain = {0, 1, 2, 3, 5, 7, 9, 11, 13, 16, 19, 21, 23};
        for (int r = 1; r < 25; ++r) {
            if (firstOfMain.count(r))
                continue;
            for (int i = 3; i < 7; ++i)
                QCOMPARE(up[r].es[i], up[r - 1].es[i]);
            for (int i = 0; i < 4; ++i)
                QCOMPARE(low[r].ei[i], low[r - 1].ei[i]);
        }
    }

    // The fields below the sizes where the standard begins them have no value.
    void fieldsWithoutValue()
    {
        const auto &low = fits::kLowerDeviations;
        QString marks;
        for (int r = 0; r < 25; ++r)
            for (int i = 0; i < 12; ++i)
                if (low[r].ei[i] == fits::kNoValue)
                    marks += qs(low[r].key) + ':' + qs(fits::kLowerLetters[i]) + ' ';
        QCOMPARE(marks, QStringLiteral("от 1 до 3:t от 1 до 3:v св. 3 до 6:t св. 3 до 6:v св. 6 до 10:t св. 6 до 10:v "
                                       "св. 10 до 14:t св. 10 до 14:v св. 14 до 18:t св. 18 до 24:t "));
        // "y", which no list offers, reads 0 up to 18 mm.
        for (int r = 0; r < 5; ++r)
            QCOMPARE(low[r].ei[10], short(0));
    }

    void lettersByQuality()
    {
        QCOMPARE(fits::lettersFor(9).join(' '), QStringLiteral("a b c d e f"));
        QCOMPARE(fits::lettersFor(8).join(' '), QStringLiteral("c d e f s t u v x z"));
        QVERIFY(fits::lettersFor(17).isEmpty());
        QVERIFY(fits::lettersFor(4).isEmpty());
        // Every letter a..g is offered by some quality.
        QString all;
        for (int q = 5; q <= 17; ++q)
            all += fits::lettersFor(q).join(QString());
        for (char c : std::string("abcdefg"))
            QVERIFY(all.contains(QLatin1Char(c)));
    }
};

QTEST_MAIN(FitsTablesTest)
#include "fitstables_test.moc"
