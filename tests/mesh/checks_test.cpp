// The conformity warnings of the report against the standard's tables.

#include "meshwindow.h"

#include <QTest>

namespace {

// Report lines are compared whole, so each constant must match the report text exactly, clause
// reference included.
const QString kRatio = "Предупреждение: соотношение диаметров стержней < 0.25 п.2.6";
const QString kAssortProd = "Предупреждение: продольная арматура не соответствует сортаменту";
const QString kAssortPop = "Предупреждение: поперечная арматура не соответствует сортаменту";
const QString kRoll = "Предупреждение: тяжелая сетка не может быть рулонной п.2.2";
const QString kDiamProd = "Предупреждение: диаметр прод. арматуры не соответствует табл. ГОСТ";
const QString kDiamPop = "Предупреждение: диаметр попер. арматуры не соответствует табл. ГОСТ";
const QString kStepProd = "Предупреждение: шаг прод. арматуры не соответствует табл. ГОСТ";
const QString kStepPop = "Предупреждение: шаг попер. арматуры не соответствует табл. ГОСТ";
const QString kWidth = "Предупреждение: ширина сетки не соответствует табл. ГОСТ";
const QString kLength = "Предупреждение: длина сетки не соответствует табл. ГОСТ";
const QString kFreeProd = "Предупреждение: длина прод. выпусков не соответствует табл. ГОСТ";
const QString kFreePop = "Предупреждение: длина попер. выпусков не соответствует табл. ГОСТ";

// Rows that draw no warning, one per type.
const MeshRow kBase[5] = {
    {"1", "С", "25", "AIII", "200", "", "10", "AIII", "600", "", "205", "665", "", "", ""},
    {"2", "С", "12", "AIII", "200", "", "6", "AIII", "200", "", "205", "505", "", "", ""},
    {"3", "С", "12", "AI", "200", "", "16", "AI", "100", "", "205", "605", "", "", ""},
    {"4", "С", "5", "BpI", "100", "", "4", "BI", "100", "", "205", "665", "", "", ""},
    {"5", "С", "5", "BpI", "100", "", "5", "BI", "100", "", "205", "665", "", "", ""},
};

// Keeps the report lines that start with prefix, in report order and with duplicates, so a warning
// raised twice is counted twice.
QStringList lines(MeshWindow &w, const QString &prefix)
{
    QStringList out;
    for (const QString &l : w.report())
        if (l.startsWith(prefix)) out.append(l);
    return out;
}

} // namespace

class ChecksTest : public QObject
{
    Q_OBJECT
private slots:
    void warnings_data();
    void warnings();
    void pitchFitWithExtraPitch();
    void checksOffKeepPitchErrors();
};

void ChecksTest::warnings_data()
{
    QTest::addColumn<MeshRow>("row");
    QTest::addColumn<QStringList>("expected");

    // Each of the five base rows expects no warning.
    for (int t = 0; t < 5; ++t) QTest::addRow("type %d as is", t + 1) << kBase[t] << QStringList();

    // r is reused. Each row keeps the changes of the rows above it until r is reset from kBase.
    MeshRow r = kBase[0];
    r.diamProd = "40";
    r.diamPop = "8";
    // 8/40 = 0.2 is below 0.25 and warns, while 10/40 = 0.25 is not below it and passes.
    QTest::newRow("ratio 0.2") << r << QStringList{kRatio};
    r.diamPop = "10";
    QTest::newRow("ratio 0.25 passes") << r << QStringList();

    r = kBase[0];
    r.freePop = "50";
    r.width = "210";   // 2100 - 100 is 10 pitches
    // The same overhang and width warn for type 1 but not for type 2.
    QTest::newRow("type 1 transverse overhang 50") << r << QStringList{kFreePop};
    r = kBase[1];
    r.freePop = "50";
    r.width = "210";
    QTest::newRow("type 2 transverse overhang 50") << r << QStringList();

    // Roll "Ср" warns for types 1 to 3, and not for types 4 and 5.
    for (int t : {0, 1, 2}) {
        r = kBase[t];
        r.roll = "Ср";
        QTest::addRow("type %d roll", t + 1) << r << QStringList{kRoll};
    }
    for (int t : {3, 4}) {
        r = kBase[t];
        r.roll = "Ср";
        QTest::addRow("type %d roll", t + 1) << r << QStringList();
    }

    // Row names read the fields as tens of millimetres: 901 is 9010 mm.
    r = kBase[3];
    r.length = "901";
    r.stepPop = "50";
    QTest::newRow("type 4 flat 9010 mm") << r << QStringList{kStepPop, kLength};
    // This row keeps length 901 and step 50. As a roll the length warning goes, and the step
    // warning stays.
    r.roll = "Ср";
    QTest::newRow("type 4 roll 9010 mm") << r << QStringList{kStepPop};
    r = kBase[4];
    r.length = "390";
    // For type 5, 3900 mm warns. At 3950 mm the length passes, and step 50 draws the step warning.
    QTest::newRow("type 5 3900 mm") << r << QStringList{kLength};
    r.length = "395";
    r.stepPop = "50";
    QTest::newRow("type 5 3950 mm") << r << QStringList{kStepPop};
    r = kBase[0];
    r.length = "1005";   // 10050 - 50 at pitch 600 does not fit: the warning still stands
    QTest::newRow("type 1 10050 mm") << r << QStringList{kLength};

    r = kBase[3];
    r.free1 = "20";
    r.length = "669";
    // Two overhangs of 20 each draw the warning, once per line.
    QTest::newRow("type 4 overhangs 20 and 20") << r << QStringList{kFreeProd, kFreeProd};
    r = kBase[4];
    r.free1 = "35";
    r.free2 = "205";
    r.length = "689";
    QTest::newRow("type 5 overhangs 35 and 205") << r << QStringList{kFreeProd};
    r = kBase[0];
    r.free1 = "30";
    r.free2 = "20";
    QTest::newRow("type 1 overhangs 30 and 20") << r << QStringList{kFreeProd};

    // The width is (2000 + 2·overhang)/10. An overhang of 40 gives 2080 mm and width "208", and
    // rows whose sum is not a whole number of tens are skipped. Only 40 and 125 are expected to
    // warn.
    for (const char *pop : {"15", "20", "25", "30", "50", "75", "100", "40", "125"}) {
        r = kBase[3];
        r.freePop = pop;
        // The width follows the overhang so that the pitches fit: 2000 mm of pitches.
        r.width = QString::number((2000 + 2 * QString(pop).toInt()) / 10);
        const bool fits = QString(pop) != "40" && QString(pop) != "125";
        if ((2000 + 2 * QString(pop).toInt()) % 10 != 0) continue;
        QTest::addRow("type 4 transverse overhang %s", pop) << r << (fits ? QStringList() : QStringList{kFreePop});
    }

    r = kBase[0];
    r.width = "305";
    // Type 1 passes at 3050 and 650 and warns at 3060 and 640, with the pitch changed alongside.
    // Type 3 passes at 850 and warns at 650.
    QTest::newRow("type 1 width 3050") << r << QStringList();
    r.width = "306";
    r.stepProd = "100";
    r.free1 = "";
    QTest::newRow("type 1 width 3060") << r << QStringList{kWidth};
    r.width = "65";
    r.stepProd = "200";
    QTest::newRow("type 1 width 650") << r << QStringList();
    r.width = "64";
    r.stepProd = "100";
    QTest::newRow("type 1 width 640") << r << QStringList{kWidth};
    r = kBase[2];
    r.width = "85";
    QTest::newRow("type 3 width 850") << r << QStringList();
    r.width = "65";
    QTest::newRow("type 3 width 650") << r << QStringList{kWidth};

    r = kBase[3];
    r.diamProd = "7";
    // Diameter 7 draws the assortment warning and then the table warning, in that order.
    QTest::newRow("diameter 7") << r << QStringList{kAssortProd, kDiamProd};
    r = kBase[3];
    r.diamPop = "7";
    QTest::newRow("transverse diameter 7") << r << QStringList{kAssortPop, kDiamPop};
    r = kBase[1];
    r.diamProd = "28";
    r.stepProd = "100";
    // 6/28 ≈ 0.21 is below 0.25, so the ratio warning comes first, before the diameter and pitch
    // warnings.
    QTest::newRow("type 2 diameter 28, pitch 100") << r << QStringList{kRatio, kDiamProd, kStepProd};
}

void ChecksTest::warnings()
{
    QFETCH(MeshRow, row);
    QFETCH(QStringList, expected);
    // A new window for each row, so nothing carries over between rows.
    MeshWindow w;
    w.setRow(row);
    // The list comparison is sensitive to both order and count.
    QCOMPARE(lines(w, "Предупреждение:"), expected);
}

void ChecksTest::pitchFitWithExtraPitch()
{
    MeshWindow w;
    MeshRow r = kBase[3];
    // A type 4 width of 2050 does not fit pitch 150, so the report ends with the error line and
    // has no mass.
    r.stepProd = "150";
    w.setRow(r);
    QStringList report = w.report();
    QCOMPARE(report.last(), QString("ОШИБКА: ширина сетки не соответствует шагу!"));
    QVERIFY(!report.join('\n').contains("Масса"));
    // 13 pitches plus the extra one make 14 spaces, which gives 15 bars.
    r.stepProdAdd = "50";   // 1950 is 13 pitches of 150
    w.setRow(r);
    report = w.report();
    QVERIFY(report.contains("Число продольных стержней: 15"));
    // An extra pitch equal to the pitch still adds a bar, but is not shown.
    r.stepProd = "100";
    r.stepProdAdd = "100";
    w.setRow(r);
    report = w.report();
    QVERIFY(report.contains("Доборный шаг - 100."));
    QVERIFY(report.contains("Число продольных стержней: 21"));
    QVERIFY(report.contains("   5BpI-100" + QString(9, ' ')));
}

void ChecksTest::checksOffKeepPitchErrors()
{
    MeshWindow w;
    // Set before setRow, so the row is checked with warnings off.
    w.setChecksOff(true);
    MeshRow r = kBase[0];
    r.diamProd = "7";
    r.roll = "Ср";
    r.width = "206";
    r.length = "666";
    w.setRow(r);
    QCOMPARE(w.report().mid(9), (QStringList{"Наименование сетки:", "ОШИБКА: ширина сетки не соответствует шагу!",
                                            "ОШИБКА: длина сетки не соответствует шагу!"}));
}

QTEST_MAIN(ChecksTest)
#include "checks_test.moc"
