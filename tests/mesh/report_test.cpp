// Whole reports of "Рассчитать": the worked sheets, the error endings, the
// centring of the designation, the switch that turns the checks off and
// the faults that must end in a report line instead of a crash or a wrong
// number.

#include "meshwindow.h"

#include <QTest>

namespace {

using Row = MeshRow;

// Thin wrapper so that rows read as data in the test bodies.
void apply(MeshWindow &w, const Row &r) { w.setRow(r); }

// Base flat sheet of type 1; most error rows copy it and change a single field.
const Row kSheet1 = {"1", "С", "25", "AIII", "200", "", "10", "AIII", "600", "", "205", "665", "", "", ""};
// Roll of type 5 with an extra longitudinal pitch of 100 and all three overhangs given, so every
// part of a roll designation appears.
const Row kRoll5 = {"5", "Ср", "5", "BpI", "200", "100", "5", "BpI", "150", "", "234", "12000", "125", "175", "20"};

// The ten lines printed before the designation. Error rows reuse a prefix of it, so the count
// shows how far the report got: mid(0, 5) ends after the transverse extra pitch, where the width
// check stops it.
const QStringList kSheet1Summary = {
    "Сетка типа 1.",
    "Продольные стержни - 25AIII с шагом 200.",
    "Доборный шаг - 0.",
    "Поперечные стержни - 10AIII с шагом 600.",
    "Доборный шаг - 0.",
    "Ширина сетки - 2050 мм.",
    "Длина сетки - 6650 мм.",
    "Выпуски продольных стержней - 25 и 25 мм",
    "Выпуски поперечных стержней - 25 мм",
    "Наименование сетки:",
};
// The part masses add up to the total: 281,87 + 15,17 = 297,04.
const QStringList kSheet1Counts = {
    "Число продольных стержней: 11",
    "Число поперечных стержней: 12",
    "",
    "Масса сетки - 297,04 кг",
    "В том числе:",
    "диам.25AIII - 281,87 кг",
    "диам.10AIII - 15,17 кг",
};

// Builds the padding of the designation lines, where the alignment depends on exact blank counts.
QString sp(int n) { return QString(n, QLatin1Char(' ')); }

} // namespace


class ReportTest : public QObject
{
    Q_OBJECT
private slots:
    void wholeReports_data();
    void wholeReports();
    void pointDecimalLocale();
    void secondClickRewrites();
    void zeroDiametersEndWithALine();
};

void ReportTest::wholeReports_data()
{
    QTest::addColumn<Row>("row");
    QTest::addColumn<bool>("checksOff");
    QTest::addColumn<QStringList>("expected");

    // A flat type 1 sheet prints its designation as three lines around "1С ------ 205x665 ".
    QTest::newRow("type 1 flat sheet")
        << kSheet1 << false
        << kSheet1Summary + QStringList{sp(3) + "25AIII" + sp(9), "1С ------ 205x665 ", sp(3) + "10AIII" + sp(9)}
               + kSheet1Counts;

    // The roll heading differs, the length 12000 shows as 120000 mm, and the extra pitch appears
    // in brackets as "(100)" in the upper designation line.
    QTest::newRow("type 5 roll")
        << kRoll5 << false
        << QStringList{
               "Сетка рулонная типа 5.",
               "Продольные стержни - 5BpI с шагом 200.",
               "Доборный шаг - 100.",
               "Поперечные стержни - 5BpI с шагом 150.",
               "Доборный шаг - 0.",
               "Ширина сетки - 2340 мм.",
               "Длина сетки - 120000 мм.",
               "Выпуски продольных стержней - 125 и 175 мм",
               "Выпуски поперечных стержней - 20 мм",
               "Наименование сетки:",
               sp(4) + "5BpI-200(100)" + sp(11) + "125+175",
               "5Ср ------------- 234x12000 -------",
               sp(4) + sp(2) + "5BpI-150" + sp(3) + sp(11) + sp(2) + "20" + sp(3),
               "Число продольных стержней: 13",
               "Число поперечных стержней: 799",
               "",
               "Масса сетки - 466,95 кг",
               "В том числе:",
               "диам.5BpI - 466,95 кг",
           };

    // Lengths differ by 1: nothing in front, one blank behind; overhangs
    // 40 and 40 write 40 once.
    QTest::newRow("centring by 1, pitch errors")
        << Row{"1", "С", "25", "AIII", "100", "", "8", "AIII", "300", "", "206", "665", "40", "", ""} << false
        << QStringList{
               "Сетка типа 1.",
               "Продольные стержни - 25AIII с шагом 100.",
               "Доборный шаг - 0.",
               "Поперечные стержни - 8AIII с шагом 300.",
               "Доборный шаг - 0.",
               "Ширина сетки - 2060 мм.",
               "Длина сетки - 6650 мм.",
               "Выпуски продольных стержней - 40 и 40 мм",
               "Выпуски поперечных стержней - 25 мм",
               "Наименование сетки:",
               sp(3) + "25AIII-100" + sp(9) + "40",
               "1С ---------- 206x665 --",
               sp(3) + "8AIII-300 " + sp(9) + "25",
               "Предупреждение: длина прод. выпусков не соответствует табл. ГОСТ",
               "ОШИБКА: ширина сетки не соответствует шагу!",
               "ОШИБКА: длина сетки не соответствует шагу!",
           };

    // Lengths differ by 3: two blanks in front, one behind; the upper text
    // is the shorter one; only the second overhang given.
    QTest::newRow("centring by 3, length error")
        << Row{"1", "С", "25", "AIII", "200", "", "8", "AIII", "300", "", "205", "665", "", "40", ""} << false
        << QStringList{
               "Сетка типа 1.",
               "Продольные стержни - 25AIII с шагом 200.",
               "Доборный шаг - 0.",
               "Поперечные стержни - 8AIII с шагом 300.",
               "Доборный шаг - 0.",
               "Ширина сетки - 2050 мм.",
               "Длина сетки - 6650 мм.",
               "Выпуски продольных стержней - 25 и 40 мм",
               "Выпуски поперечных стержней - 25 мм",
               "Наименование сетки:",
               sp(3) + "  25AIII " + sp(9) + "25+40",
               "1С --------- 205x665 -----",
               sp(3) + "8AIII-300" + sp(9) + "  25 ",
               "Предупреждение: длина прод. выпусков не соответствует табл. ГОСТ",
               "ОШИБКА: длина сетки не соответствует шагу!",
           };

    // With checks off, the summary goes straight to the counts, with no designation and no
    // warning.
    QTest::newRow("checks off: no designation, no warning")
        << kSheet1 << true << kSheet1Summary + kSheet1Counts;

    // One Row is reused: each error row starts from a copy of a base row and changes one field.
    Row r = kSheet1;
    r.type = "4";
    r.stepProd = "";
    // Type 4 without a longitudinal pitch stops right after the heading, before any bar line.
    QTest::newRow("type 4 without longitudinal pitch")
        << r << false << QStringList{"Сетка типа 4.", "ОШИБКА: Не задан шаг продольных стержней!"};

    // The longitudinal lines are already printed before the missing transverse pitch is reported.
    r = kRoll5;
    r.stepPop = "";
    QTest::newRow("type 5 without transverse pitch")
        << r << false
        << QStringList{"Сетка рулонная типа 5.", "Продольные стержни - 5BpI с шагом 200.", "Доборный шаг - 100.",
                       "ОШИБКА: Не задан шаг поперечных стержней!"};

    // The prefix lengths of the next rows give the order of the checks: longitudinal diameter
    // after 1 line, transverse after 3, width after 5, length after 6.
    r = kSheet1;
    r.diamProd = "";
    QTest::newRow("no longitudinal diameter")
        << r << false << QStringList{"Сетка типа 1.", "ОШИБКА: Не задан диаметр продольных стержней!"};

    r = kSheet1;
    r.diamPop = "";
    QTest::newRow("no transverse diameter")
        << r << false << kSheet1Summary.mid(0, 3) + QStringList{"ОШИБКА: Не задан диаметр поперечных стержней!"};

    r = kSheet1;
    r.width = "";
    QTest::newRow("no width")
        << r << false << kSheet1Summary.mid(0, 5) + QStringList{"ОШИБКА: Не задана ширина сетки!"};

    r = kSheet1;
    r.length = "";
    QTest::newRow("no length")
        << r << false << kSheet1Summary.mid(0, 6) + QStringList{"ОШИБКА: Не задана длина сетки!"};

    // Eleven digits exceed int, and the result is the general input error line rather than a
    // wrapped number.
    r = kSheet1;
    r.length = "99999999999";
    QTest::newRow("length beyond a whole number")
        << r << false << kSheet1Summary.mid(0, 6) + QStringList{"ОШИБКА в исходных данных!"};

    // "1a" is no number; the report stops after four lines, before the transverse extra-pitch
    // line.
    r = kSheet1;
    r.stepPopAdd = "1a";
    QTest::newRow("extra pitch no number")
        << r << false << kSheet1Summary.mid(0, 4) + QStringList{"ОШИБКА в исходных данных!"};

    // Ten times the entry no longer fits a whole number: told, not wrapped.
    r = kSheet1;
    // 214748365 fits an int, but ten times it, 2147483650, passes the int maximum 2147483647.
    r.width = "214748365";
    QTest::newRow("width too large in mm")
        << r << false << kSheet1Summary.mid(0, 5) + QStringList{"ОШИБКА: Слишком большая ширина сетки!"};
    r = kSheet1;
    // 2000000000 fits an int, but ten times it does not.
    r.length = "2000000000";
    QTest::newRow("length too large in mm")
        << r << false << kSheet1Summary.mid(0, 6) + QStringList{"ОШИБКА: Слишком большая длина сетки!"};

    // A zero pitch ends the report with its line, no counts and no masses.
    r = kSheet1;
    // With checks off, the pitch line shows 0 and the rest of the summary follows; the error line
    // then replaces the counts and masses.
    r.stepProd = "0";
    QTest::newRow("zero longitudinal pitch")
        << r << true
        << kSheet1Summary.mid(0, 1)
               + QStringList{"Продольные стержни - 25AIII с шагом 0."} + kSheet1Summary.mid(2)
               + QStringList{"ОШИБКА: шаг продольных стержней должен быть больше 0!"};
    r = kSheet1;
    r.stepPop = "0";
    r.width = "206";   // the width error stands before the failing length test
    // Index 3 is the transverse bar line and index 5 the width line of the summary.
    QStringList summary = kSheet1Summary;
    summary[3] = "Поперечные стержни - 10AIII с шагом 0.";
    summary[5] = "Ширина сетки - 2060 мм.";
    QTest::newRow("zero transverse pitch")
        << r << true
        << summary + QStringList{"ОШИБКА: ширина сетки не соответствует шагу!",
                                 "ОШИБКА: шаг поперечных стержней должен быть больше 0!"};

    // Overhangs and extra pitch as wide as the mesh: no bars and no
    // negative counts or masses.
    r = kSheet1;
    // 5 becomes 50 mm, which the two 25 mm transverse overhangs of the summary use up completely.
    r.width = "5";
    QStringList small = kSheet1Summary;
    small[5] = "Ширина сетки - 50 мм.";
    QTest::newRow("net width zero")
        << r << true << small + QStringList{"ОШИБКА: ширина сетки меньше выпусков и доборного шага!"};
    // 40 mm of width and 10 mm of length are both below the 50 mm of overhangs, so both errors are
    // printed.
    r = kSheet1;
    r.length = "1";
    r.width = "4";
    small = kSheet1Summary;
    small[5] = "Ширина сетки - 40 мм.";
    small[6] = "Длина сетки - 10 мм.";
    QTest::newRow("net width and length negative")
        << r << true
        << small + QStringList{"ОШИБКА: ширина сетки меньше выпусков и доборного шага!",
                               "ОШИБКА: длина сетки меньше выпусков и доборного шага!"};
}

void ReportTest::wholeReports()
{
    QFETCH(Row, row);
    QFETCH(bool, checksOff);
    QFETCH(QStringList, expected);
    MeshWindow w;
    // The checkbox is set before the row, so setRow's writes already happen in the chosen mode.
    w.setChecksOff(checksOff);
    apply(w, row);
    QCOMPARE(w.report(), expected);
}

void ReportTest::pointDecimalLocale()
{
    MeshWindow w;
    // Set after construction, this overrides the Russian default the window set, so masses print
    // with a point. Each new MeshWindow resets the default, so later tests are not affected.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    apply(w, kSheet1);
    const QStringList lines = w.report();
    QCOMPARE(lines.mid(lines.size() - 4),
             (QStringList{"Масса сетки - 297.04 кг", "В том числе:", "диам.25AIII - 281.87 кг",
                          "диам.10AIII - 15.17 кг"}));
}

// A second click must replace the pane text, not append to it; the expected list is only the error
// report.
void ReportTest::secondClickRewrites()
{
    MeshWindow w;
    apply(w, kSheet1);
    w.report();
    w.get<QLineEdit>("EditWidth")->clear();
    QCOMPARE(w.report(), kSheet1Summary.mid(0, 5) + QStringList{"ОШИБКА: Не задана ширина сетки!"});
}

// Zero diameters give both assortment warnings, then the final error, as the last three lines.
void ReportTest::zeroDiametersEndWithALine()
{
    MeshWindow w;
    Row r = kSheet1;
    r.diamProd = "0";
    r.diamPop = "0";
    apply(w, r);
    const QStringList lines = w.report();
    QCOMPARE(lines.mid(lines.size() - 3),
             (QStringList{"Предупреждение: продольная арматура не соответствует сортаменту",
                          "Предупреждение: поперечная арматура не соответствует сортаменту",
                          "ОШИБКА: диаметры стержней равны 0!"}));
}

// Generates main() for ReportTest; the moc include serves the Q_OBJECT class declared here.
QTEST_MAIN(ReportTest)
#include "report_test.moc"
