// Counts and masses of the report and the fixed notation of a mass.

#include "massformat.h"
#include "meshwindow.h"

#include <QTest>

class MassTest : public QObject
{
    Q_OBJECT
private slots:
    void format_data();
    void format();
    void massLines_data();
    void massLines();
};

// Expected texts of formatMass with the comma separator. Values round to two decimals, with exact
// halves rounding away from zero.
void MassTest::format_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "0,00";
    QTest::newRow("two decimals") << 15.166823933368123 << "15,17";
    QTest::newRow("half away from zero") << 0.125 << "0,13";
    QTest::newRow("below half a hundredth") << 0.004 << "0,00";
    QTest::newRow("half a hundredth") << 0.005 << "0,01";
    // 2.675 is stored in binary just under the half, so it rounds down to 2,67, unlike 0.125 and
    // 0.005.
    QTest::newRow("binary just below half") << 2.675 << "2,67";
    QTest::newRow("carry into the units") << 9.999 << "10,00";
    QTest::newRow("negative") << -1.5 << "-1,50";
    // A negative value that rounds to zero is written without a minus sign.
    QTest::newRow("tiny negative") << -0.001 << "0,00";
    // Six integer digits leave room for one significant decimal, so 123456.789 gives 123456,80.
    // Seven digits give whole units padded with ",00", and eight switch to the exponent form.
    QTest::newRow("six digits: one decimal kept") << 123456.789 << "123456,80";
    QTest::newRow("seven digits: no decimal kept") << 1234567.89 << "1234568,00";
    QTest::newRow("eight digits: exponent") << 12345678.9 << "1,234568E+7";
}

void MassTest::format()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(vexlo::formatMass(value, QLatin1Char(',')), text);
    // Each row is checked with both separators; the point form is the comma text with every comma
    // replaced.
    QCOMPARE(vexlo::formatMass(value, QLatin1Char('.')), QString(text).replace(',', '.'));
}

// MeshRow braces follow setRow's order: type, roll, diameter, class, pitch and extra pitch along,
// the same four across, then width, length and the three overhangs.
void MassTest::massLines_data()
{
    QTest::addColumn<MeshRow>("row");
    QTest::addColumn<QStringList>("tail");

    // Wire masses per metre hold for "BpI" of 3, 4 and 5 mm only.
    QTest::newRow("6BpI by the formula, 5AI by the formula")
        << MeshRow{"4", "С", "6", "BpI", "100", "", "5", "AI", "100", "", "205", "665", "", "", ""}
        << QStringList{"Число продольных стержней: 21", "Число поперечных стержней: 67", "",
                       "Масса сетки - 52,17 кг", "В том числе:", "диам.6BpI - 31,00 кг", "диам.5AI - 21,17 кг"};
    // Same diameter but different classes, so the mass is split into two lines. The counts 21 and
    // 67 agree with (2050 − 25 − 25)/100 + 1 and (6650 − 25 − 25)/100 + 1.
    QTest::newRow("5BpI and 5BI: two lines")
        << MeshRow{"4", "С", "5", "BpI", "100", "", "5", "BI", "100", "", "205", "665", "", "", ""}
        << QStringList{"Число продольных стержней: 21", "Число поперечных стержней: 67", "",
                       "Масса сетки - 41,28 кг", "В том числе:", "диам.5BpI - 20,11 кг", "диам.5BI - 21,17 кг"};
    // Identical diameter and class in both directions merge into a single line that carries the
    // whole mass.
    QTest::newRow("one diameter and class: one line")
        << MeshRow{"4", "С", "5", "BpI", "100", "", "5", "BpI", "100", "", "205", "665", "", "", ""}
        << QStringList{"Число продольных стержней: 21", "Число поперечных стержней: 67", "",
                       "Масса сетки - 39,89 кг", "В том числе:", "диам.5BpI - 39,89 кг"};
    // A Cyrillic look-alike of the wire class takes the formula.
    QTest::newRow("Cyrillic Вр")
        << MeshRow{"4", "С", "5", "ВрI", "100", "", "5", "ВрI", "100", "", "205", "665", "", "", ""}
        << QStringList{"Число продольных стержней: 21", "Число поперечных стержней: 67", "",
                       "Масса сетки - 42,70 кг", "В том числе:", "диам.5ВрI - 42,70 кг"};
    // Extra pitches in both directions add a bar each, also when equal to the pitch.
    QTest::newRow("extra pitches")
        << MeshRow{"4", "С", "5", "BpI", "100", "100", "5", "BpI", "100", "50", "215", "670", "", "", ""}
        << QStringList{"Число продольных стержней: 22", "Число поперечных стержней: 68", "",
                       "Масса сетки - 42,28 кг", "В том числе:", "диам.5BpI - 42,28 кг"};
}

void MassTest::massLines()
{
    QFETCH(MeshRow, row);
    QFETCH(QStringList, tail);
    MeshWindow w;
    // Checks off keeps the designation and the warnings out of the report, so the report ends with
    // the count and mass lines compared here.
    w.setChecksOff(true);
    w.setRow(row);
    const QStringList lines = w.report();
    // Only the last tail.size() lines are compared, so the summary lines above them may be
    // anything.
    QCOMPARE(lines.mid(lines.size() - tail.size()), tail);
}

QTEST_MAIN(MassTest)
#include "mass_test.moc"
