// The fastener frame: densities, size-row fields, thread keys, mass ladders,
// the thread model and the length filter.
#include "guitest.h"
#include "fasteners/fastenerframe.h"
#include "shell/checked.h"

#include <QLineEdit>

using namespace fasteners;

namespace {
// Runs f and reports whether it threw chk::DataError; any other exception is not caught here, so
// it leaves the slot and fails it rather than passing as a refusal.
bool throws(const std::function<void()> &f)
{
    try {
        f();
    } catch (const chk::DataError &) {
        return true;
    }
    return false;
}
} // namespace

// Calls the frame's free functions directly, with no window; each slot that has a _data twin runs
// once per table row and reads the row's columns through QFETCH.
class FastenerFrameTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { gt::init(); }

    // Alloys are listed as multiples of the steel density; a typed value uses the decimal comma,
    // and "7," with nothing after the comma still reads as 7.
    void densities_data()
    {
        QTest::addColumn<QString>("material");
        QTest::addColumn<double>("rho");
        QTest::newRow("steel") << "сталь" << 7.85;
        QTest::newRow("aluminium") << "алюминий" << 2.7945999999999995;
        QTest::newRow("bronze") << "бронза" << 7.85 * 0.97;
        QTest::newRow("brass") << "латунь" << 7.85 * 1.08;
        QTest::newRow("typed") << "7,2" << 7.2;
        QTest::newRow("typed, trailing comma") << "7," << 7.0;
    }
    void densities()
    {
        QFETCH(QString, material);
        QFETCH(double, rho);
        QCOMPARE(density(material), rho);
    }

    // Taken together, these rows show that names must match exactly, case and length included,
    // that a point is not a decimal separator, and that a text with no digits or with two commas
    // is refused.
    void densityRefused_data()
    {
        QTest::addColumn<QString>("material");
        QTest::newRow("empty") << "";
        QTest::newRow("lone comma") << ",";
        QTest::newRow("two commas") << ",,";
        QTest::newRow("7,,2") << "7,,2";
        QTest::newRow("point") << "7.85";
        QTest::newRow("capital") << "Сталь";
        QTest::newRow("shortened name") << "стал";
    }
    void densityRefused()
    {
        QFETCH(QString, material);
        QVERIFY(throws([&] { density(material); }));
    }

    void fields()
    {
        // A bolt row: pitch, lengths, thread lengths, "---" for a missing one.
        const QString row = QStringLiteral("1,25A  8B100C 25D 22E---");
        // Field positions are 1-based: columns 1 to 4 give "1,25" and columns 6 to 8 give "  8";
        // field keeps the blanks, and they are dropped when the text is read as a number.
        QCOMPARE(field(row, 1, 4), QStringLiteral("1,25"));
        QCOMPARE(field(row, 6, 3), QStringLiteral("  8"));
        QCOMPARE(fieldNumber(row, 1, 4), 1.25);
        QCOMPARE(fieldNumber(row, 14, 3), 25.0);
        // Columns 22 to 24 hold "---", which reads as 0 rather than being refused.
        QCOMPARE(fieldNumber(row, 22, 3), 0.0);
        // A screw row with its head mass running to the end.
        const QString screw = QStringLiteral(" 1,5A  16A   6A  26A  18A 100A0,008345");
        QCOMPARE(fieldNumberToEnd(screw, 31), 0.008345);
        // Only eight characters remain from column 31, so a width of 10 returns the same text as
        // reading to the end.
        QCOMPARE(fieldNumber(screw, 31, 10), 0.008345);
        // A machine-tool bolt row whose mass field is read as six characters.
        QCOMPARE(fieldNumber(QStringLiteral("М8 L 32b 8D 20H   6I 25G20"), 25, 6), 20.0);
        // Never past the end: a short row gives what it has, nothing beyond.
        QCOMPARE(field(QStringLiteral(" "), 21, 4), QString());
        QCOMPARE(field(QStringLiteral("0,40A03"), 6, 4), QStringLiteral("03"));
        QCOMPARE(fieldToEnd(QStringLiteral("abc"), 4), QString());
        // An empty or blank field is refused, unlike "---"; below, "S  8H3,5M" has nine
        // characters, so column 10 holds nothing.
        QVERIFY(throws([] { fieldNumber(QStringLiteral(" "), 31, 10); }));
        QVERIFY(throws([] { fieldNumber(QString(), 1, 4); }));
        QVERIFY(throws([] { fieldNumber(QStringLiteral("S  8H3,5M"), 10, 10); }));
    }

    // The key is the number after the thread letter; "М8x1" is refused although it has the same
    // shape as "М10x1,25", which is accepted.
    void diameterKeys_data()
    {
        QTest::addColumn<QString>("thread");
        QTest::addColumn<double>("d");   // -1: no number
        QTest::newRow("М10") << "М10" << 10.0;
        QTest::newRow("М10x1,25") << "М10x1,25" << 10.0;
        QTest::newRow("М27x2") << "М27x2" << 27.0;
        QTest::newRow("М48x3") << "М48x3" << 48.0;
        QTest::newRow("М8x1 is no key") << "М8x1" << -1.0;
        QTest::newRow("empty") << "" << -1.0;
    }
    void diameterKeys()
    {
        QFETCH(QString, thread);
        QFETCH(double, d);
        if (d < 0)
            QVERIFY(throws([&] { diameterKey(thread); }));
        else
            QCOMPARE(diameterKey(thread), d);
    }

    // Worked rows: bolt 999,95 rounds to 1000 and shows no fraction, and 0,0099999995 falls below
    // 0,01 yet rounds to "0,01", so trailing zeros are dropped after rounding; screw masses follow
    // their own rungs, with 51,374 shown as "51,4" and 100,5 as "101".
    void ladders_data()
    {
        QTest::addColumn<int>("ladder");
        QTest::addColumn<double>("mass");
        QTest::addColumn<QString>("shown");
        const int bolt = int(Ladder::BoltNut), screw = int(Ladder::ScrewStudWasher);
        QTest::newRow("bolt 20,2") << bolt << 20.2017 << "20,2";
        QTest::newRow("bolt 0,01 takes five") << bolt << 0.01 << "0,01";
        QTest::newRow("bolt below 0,01 takes six") << bolt << 0.0048177705 << "0,004818";
        QTest::newRow("bolt 0,0099999995") << bolt << 0.0099999995 << "0,01";
        QTest::newRow("bolt 7,1916") << bolt << 7.19164 << "7,192";
        QTest::newRow("bolt 999,95") << bolt << 999.95 << "1000";
        QTest::newRow("bolt 1000 whole") << bolt << 2838.53247836673 << "2839";
        QTest::newRow("bolt 0") << bolt << 0.0 << "0";
        QTest::newRow("screw 5,68") << screw << 5.6819105 << "5,68";
        QTest::newRow("screw below 0,01 takes five") << screw << 0.0056819105 << "0,00568";
        QTest::newRow("screw 0,021004") << screw << 0.021004 << "0,021";
        QTest::newRow("screw 51,374") << screw << 51.374 << "51,4";
        QTest::newRow("screw 100 whole") << screw << 100.5 << "101";
        QTest::newRow("screw 99,96") << screw << 99.96 << "100";
    }
    void ladders()
    {
        QFETCH(int, ladder);
        QFETCH(double, mass);
        QFETCH(QString, shown);
        QLineEdit box;
        writeMass(&box, mass, Ladder(ladder));
        QCOMPARE(box.text(), shown);
    }

    // An infinite mass is refused before anything is written, so the box keeps its old text.
    void massRefusesInfinity()
    {
        QLineEdit box;
        box.setText(QStringLiteral("keep"));
        QVERIFY(throws([&] { writeMass(&box, std::numeric_limits<double>::infinity(), Ladder::BoltNut); }));
        QCOMPARE(box.text(), QStringLiteral("keep"));
    }

    void threadModel()
    {
        // М8, pitch 1,25: the mean diameter of the bolt window's example.
        QCOMPARE(pitchDiameter(8, 1.25), 7.18810118375);
        // With diameter 2 and length 10 the result is 10π, which fits π·d²/4 times the length;
        // massOf turns a volume of 10^6 at density 7,85 into 7,85.
        QCOMPARE(cylinder(2, 10), 3.14159265358979 * 10);
        QCOMPARE(massOf(1e6, 7.85), 7.85);
    }

    // Bounds are read as numbers, so leading blanks and zeros do not matter; both ends are
    // inclusive, bounds that fall between members keep only what lies inside, and crossed bounds
    // give an empty list.
    void lengths_data()
    {
        QTest::addColumn<QString>("lmin");
        QTest::addColumn<QString>("lmax");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("blanks") << "  2" << " 3,5" << QStringList{"2", "2,5", "3", "3,5"};
        QTest::newRow("leading zero") << "03" << "10" << QStringList{"3", "3,5", "4", "10"};
        QTest::newRow("both ends one value") << "10" << "10" << QStringList{"10"};
        QTest::newRow("between members") << "11" << "13" << QStringList{"12"};
        QTest::newRow("crossed bounds") << "12" << "4" << QStringList{};
    }
    void lengths()
    {
        QFETCH(QString, lmin);
        QFETCH(QString, lmax);
        QFETCH(QStringList, expected);
        // The series is given as decimal-comma texts, and the result keeps the members' own texts.
        const QStringList series{"2", "2,5", "3", "3,5", "4", "10", "12", "14"};
        QCOMPARE(lengthsBetween(series, lmin, lmax), expected);
    }

    void wholeLengthsAndBadBounds()
    {
        QCOMPARE(lengthsBetween({2, 3, 4, 5, 6, 8, 10, 12, 14, 16}, QStringLiteral("  2"), QStringLiteral(" 14")).size(),
                 9);
        // An empty bound or "---" is refused here, although fieldNumber reads "---" as 0.
        QVERIFY(throws([] { lengthsBetween({2, 3}, QString(), QStringLiteral("3")); }));
        QVERIFY(throws([] { lengthsBetween({2, 3}, QStringLiteral("2"), QStringLiteral("---")); }));
    }
};

QTEST_MAIN(FastenerFrameTest)
#include "fastenerframe_test.moc"
