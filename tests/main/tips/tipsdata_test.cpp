// The tip catalogue checked as a whole: the standards' lists, the tips'
// masses, sizes and executions, the alloy lists and their factors.
#include "guitest.h"
#include "shell/tables.h"
#include "tips/tipsdata.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

using tarvel::qs;

namespace {

// Splits on single spaces and drops empty parts, so leading, trailing or doubled spaces add no
// empty entries and empty text gives an empty list.
QStringList words(std::string_view text)
{
    return qs(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Drops the five-character prefix "ГОСТ " that standardsAndTheirLists requires every key to start
// with.
QString numberOf(const tips::Standard &s)
{
    return qs(s.key).mid(5);   // "25395-90"
}

// The execution a tip of a standard has, from its fourth and last digits.
QString executionRule(const QString &standard, const QString &d)
{
    // Index 3 is the fourth digit, so the designation needs at least four characters. The
    // five-digit check in standardsAndTheirLists guarantees that. For example, a designation
    // ending in "1" under 25396-90 whose fourth digit is odd expects "1 Правая".
    const bool odd = d.at(3).digitValue() % 2 == 1;
    const QString last = d.right(1);
    if (QStringList{"17163-90", "25394-90", "25395-90", "25399-90", "25415-90"}.contains(standard))
        return last;
    if (standard == "25396-90")
        return last + (odd ? " Правая" : " Левая");
    if (standard == "25397-90" || standard == "25402-90")
        return odd ? "Правая" : "Левая";
    // These four standards code the parity of the fourth digit as "1" for odd and "2" for even.
    if (QStringList{"25404-90", "25408-90", "25423-90", "25426-90"}.contains(standard))
        return odd ? "1" : "2";
    // Tips of any other standard, including the three round-size ones, must have an empty
    // execution. These are the tips left out of the 355 counted in everyTipHasItsEntry.
    return QString();
}

} // namespace

class TipsDataTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { gt::init(); }

    void standardsAndTheirLists()
    {
        // Expected designation counts in kStandards order. They add up to 548, which is the total
        // of unique designations checked after the loop and the length of kTips.
        const QList<int> counts{31, 8, 18, 87, 73, 36, 6, 43, 33, 10, 9, 4, 9, 7, 26, 9,
                                19, 10, 7, 6, 8, 6, 7, 7, 7, 4, 5, 7, 6, 7, 7, 26};
        QCOMPARE(std::size(tips::kStandards), std::size_t(32));
        QSet<QString> seen;
        QMap<QString, QString> groupOwner;   // first two digits -> standard
        const QRegularExpression fiveDigits(QStringLiteral("^[0-9]{5}$"));
        for (std::size_t i = 0; i < tips::kStandardCount; ++i) {
            const tips::Standard &s = tips::kStandards[i];
            const QString name = qs(s.key);
            // Each key is "ГОСТ", a space, five digits, a dash and two digits.
            QVERIFY2(QRegularExpression(QStringLiteral("^ГОСТ \\d{5}-\\d\\d$")).match(name).hasMatch(),
                     qPrintable(name));
            const QStringList list = words(s.designations);
            QCOMPARE(list.size(), counts[int(i)]);
            for (const QString &d : list) {
                QVERIFY2(fiveDigits.match(d).hasMatch(), qPrintable(d));
                // Designations must be unique across all standards, not just within one list.
                QVERIFY2(!seen.contains(d), qPrintable(d));
                seen.insert(d);
                const QString group = d.left(2);
                // The default of value() is the current name, so a group seen for the first time
                // passes. A two-digit prefix already claimed by a different standard fails, which
                // means each group has one owner.
                QVERIFY2(groupOwner.value(group, name) == name, qPrintable(d));
                groupOwner[group] = name;
            }
            QStringList sorted = list;
            sorted.sort();
            // 17163-90 is the one list not kept in ascending order, so its first three and last
            // two entries are pinned instead.
            if (name == "ГОСТ 17163-90") {
                QCOMPARE(list.mid(0, 3), (QStringList{"13391", "13011", "13031"}));
                QCOMPARE(list.mid(29), (QStringList{"13713", "13532"}));
                QVERIFY(list != sorted);
            } else {
                QCOMPARE(list, sorted);
            }
        }
        QCOMPARE(seen.size(), 548);
        QCOMPARE(groupOwner.size(), 38);
        // A group above 60 belongs to the standard of the group 60 below it.
        for (auto it = groupOwner.cbegin(); it != groupOwner.cend(); ++it)
            if (it.key().toInt() > 60)
                QCOMPARE(groupOwner.value(QString::number(it.key().toInt() - 60).rightJustified(2, '0')),
                         it.value());
    }

    void everyTipHasItsEntry()
    {
        QCOMPARE(std::size(tips::kTips), std::size_t(548));
        // The tips stand by standard in list order, ascending within each.
        QStringList expected;
        QMap<QString, const tips::Standard *> owner;
        // Each list is sorted before it is appended, so the expected tip order is ascending within
        // a standard even for the unsorted 17163-90 list.
        for (const tips::Standard &s : tips::kStandards) {
            QStringList list = words(s.designations);
            list.sort();
            expected += list;
            for (const QString &d : list)
                owner[d] = &s;
        }
        QStringList keys;
        for (const tips::Tip &t : tips::kTips)
            keys << qs(t.key);
        QCOMPARE(keys, expected);

        // Matches an integer with an optional comma decimal part, such as "12" or "12,5". The two
        // patterns below embed it three times and twice.
        const QRegularExpression num(QStringLiteral("\\d+(,\\d+)?"));
        const QRegularExpression three(QStringLiteral("^%1x%1x%1$").arg(num.pattern()));
        const QRegularExpression round(QStringLiteral("^ф%1x%1$").arg(num.pattern()));
        QMap<double, int> byBase;
        QMap<QString, QString> sizeOf;
        int executions = 0, roundTips = 0;
        double least = 1e9, most = 0;
        QString lightest, heaviest;
        for (const tips::Tip &t : tips::kTips) {
            const QString d = qs(t.key);
            const tips::Standard *s = owner.value(d);
            const QString size = qs(t.size);
            sizeOf[d] = size;
            QCOMPARE(qs(t.execution), executionRule(numberOf(*s), d));
            executions += t.execution.empty() ? 0 : 1;
            // Only these three standards give a diameter-and-length size after "ф". There are 18
            // such tips, and all others use the three-part form.
            const bool isRound = QStringList{"25403-82", "25417-82", "25418-82"}.contains(numberOf(*s));
            roundTips += isRound ? 1 : 0;
            QVERIFY2((isRound ? round : three).match(size).hasMatch(), qPrintable(d + ' ' + size));
            QVERIFY2(t.mass > 0, qPrintable(d));
            // The strict comparisons keep the first of equal masses, so a tie names the earlier
            // tip in kTips order.
            if (t.mass < least)
                least = t.mass, lightest = d;
            if (t.mass > most)
                most = t.mass, heaviest = d;
            ++byBase[s->baseFactor];
        }
        QCOMPARE(executions, 355);
        QCOMPARE(roundTips, 18);
        // The 'g' format with 15 significant digits shows the mass beyond the default six digits,
        // for example 182.877703846154.
        QCOMPARE(lightest + ' ' + QString::number(least, 'g', 15), QStringLiteral("26010 0.19"));
        QCOMPARE(heaviest + ' ' + QString::number(most, 'g', 15), QStringLiteral("61471 182.877703846154"));

        // Five base factors, each the standard's own.
        QCOMPARE(byBase.size(), 5);
        // QMap compares double keys exactly, so each literal must equal a stored base factor bit
        // for bit. The five counts add up to 548.
        QCOMPARE(byBase.value(1.17985634507444), 42);
        QCOMPARE(byBase.value(1.17985611510791), 9);
        QCOMPARE(byBase.value(0.882005899705012), 18);
        QCOMPARE(byBase.value(1.17716535433071), 26);
        QCOMPARE(byBase.value(1.0), 453);

        // Tips whose first four digits are an odd n and n + 1 share one size.
        for (auto it = sizeOf.cbegin(); it != sizeOf.cend(); ++it) {
            const int n = it.key().left(4).toInt();
            if (n % 2 == 1)
                for (auto jt = sizeOf.cbegin(); jt != sizeOf.cend(); ++jt)
                    if (jt.key().left(4).toInt() == n + 1 || jt.key().left(4).toInt() == n)
                        QVERIFY2(jt.value() == it.value(), qPrintable(it.key() + ' ' + jt.key()));
        }
    }

    void alloyListsAndFactors()
    {
        // The twenty grades a standard may offer. kAlloyFactors covers nineteen of them, all but
        // Т8К7.
        const QStringList grades{"Т5К10", "Т14К8", "Т15К6", "Т30К4", "Т5К12", "Т8К7", "ТТ7К12",
                                 "ТТ8К6", "ТТ10К8-Б", "ТТ20К9", "ВК3", "ВК3-М", "ВК4", "ВК6",
                                 "ВК6-М", "ВК6-ОМ", "ВК8", "ВК10-М", "ВК10-ХОМ", "ВК100-М"};
        int items = 0;
        QStringList withT8K7;
        QSet<QString> offered;
        for (const tips::Standard &s : tips::kStandards) {
            const QStringList list = words(s.alloys);
            QVERIFY2(!list.isEmpty(), qPrintable(qs(s.key)));
            // A standard's list must not repeat a grade: its set must be as large as the list.
            QCOMPARE(QSet<QString>(list.begin(), list.end()).size(), list.size());
            for (const QString &g : list) {
                QVERIFY2(grades.contains(g), qPrintable(g));
                offered.insert(g);
            }
            items += list.size();
            if (list.contains("Т8К7"))
                withT8K7 << numberOf(s);
            QVERIFY(!s.application.empty());
            // The drawing field, with its first character dropped, names an SVG among the
            // resources under ":/main/tips/tip".
            QVERIFY2(QFile::exists(QStringLiteral(":/main/tips/tip") + qs(s.drawing).mid(1) + ".svg"),
                     qPrintable(qs(s.drawing)));
        }
        QCOMPARE(items, 319);
        QCOMPARE(offered.size(), 20);
        QCOMPARE(withT8K7, (QStringList{"25394-90", "25408-90", "25409-90", "25411-90", "25423-90"}));

        QCOMPARE(std::size(tips::kAlloyFactors), std::size_t(19));
        // Т8К7 is the one grade with no factor row, and every other grade must have one.
        for (const QString &g : grades)
            QCOMPARE(tarvel::findRow(tips::kAlloyFactors, g) != nullptr, g != "Т8К7");
        // Т15К6 is the reference grade with factor 1.0.
        QCOMPARE(tarvel::findRow(tips::kAlloyFactors, "Т15К6")->factor, 1.0);
        QCOMPARE(tarvel::findRow(tips::kAlloyFactors, "ВК10-М")->factor,
                 tarvel::findRow(tips::kAlloyFactors, "ВК100-М")->factor);
        QCOMPARE(tarvel::findRow(tips::kAlloyFactors, "ВК6-М")->factor,
                 tarvel::findRow(tips::kAlloyFactors, "ВК6-ОМ")->factor);
    }
};

QTEST_MAIN(TipsDataTest)
#include "tipsdata_test.moc"
