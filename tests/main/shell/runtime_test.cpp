// Number <-> text, checked arithmetic and the small shared helpers.
#include "guitest.h"
#include "shell/checked.h"
#include "shell/helpers.h"
#include "shell/numtext.h"

#include <QLineEdit>
#include <QLocale>
#include <cmath>
#include <limits>

class RuntimeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { gt::init(); }
    // Before every test the default locale is reset to the comma-separator locale, because two
    // tests switch it to US English. Recorded boxes are cleared as well, because several tests
    // count them.
    void init() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); gt::clearBoxes(); }

    void toText_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0";
        // Negative zero prints as "0", with no minus sign.
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("fraction") << 0.5 << "0,5";
        QTest::newRow("whole") << 455.0 << "455";
        QTest::newRow("no grouping") << 1234567.0 << "1234567";
        // Up to 15 significant digits print plainly. At 16 digits the text switches to exponent
        // form with a 15-digit mantissa: 1111111111111111 becomes 1,11111111111111E+15.
        QTest::newRow("15 digits") << 111111111111111.0 << "111111111111111";
        QTest::newRow("16 digits") << 1111111111111111.0 << "1,11111111111111E+15";
        // 0.0001 still prints plainly, but 1e-5 switches to exponent form with a two-digit
        // exponent, "1E-05".
        QTest::newRow("small plain") << 0.0001 << "0,0001";
        QTest::newRow("small exp") << 1e-5 << "1E-05";
        QTest::newRow("tiny") << 1e-14 << "1E-14";
        QTest::newRow("huge") << 1e200 << "1E+200";
        QTest::newRow("pi") << 3.14159265358979 << "3,14159265358979";
        // 2/3 is rounded to 15 significant digits, so the last digit rounds up to 7.
        QTest::newRow("two thirds") << 2.0 / 3.0 << "0,666666666666667";
        QTest::newRow("negative") << -2.57 << "-2,57";
    }
    void toText()
    {
        QFETCH(double, v);
        QFETCH(QString, text);
        QCOMPARE(num::toText(v), text);
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("v");
        QTest::newRow("plain") << "7,85" << true << 7.85;
        QTest::newRow("blanks") << "  12,5 " << true << 12.5;
        // A trailing comma is accepted as a whole number, but a comma on its own is rejected.
        QTest::newRow("trailing comma") << "7," << true << 7.0;
        QTest::newRow("negative") << "-3" << true << -3.0;
        QTest::newRow("exponent") << "1,5E+15" << true << 1.5e15;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("blank") << "  " << false << 0.0;
        QTest::newRow("minus") << "-" << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        // Under the comma locale the point is not a decimal separator, and the blank is not
        // accepted as grouping either.
        QTest::newRow("point") << "7.85" << false << 0.0;
        QTest::newRow("two commas") << "7,8,5" << false << 0.0;
        QTest::newRow("comma only") << "," << false << 0.0;
        QTest::newRow("out of range") << "1E+400" << false << 0.0;
        QTest::newRow("grouping") << "1 000" << false << 0.0;
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, v);
        // out starts at -1, so a passing parse must really write it. For rejected texts the
        // throwing num::parse must fail on the same input.
        double out = -1;
        QCOMPARE(num::tryParse(text, out), ok);
        if (ok)
            QCOMPARE(out, v);
        else
            QVERIFY_THROWS_EXCEPTION(chk::DataError, num::parse(text));
    }

    void pointLocale()
    {
        // Under US English the separators swap: the point parses and the comma is rejected. toText
        // writes the point, and the data-error text switches to its point-locale ending.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        double v = 0;
        QVERIFY(num::tryParse("7.85", v));
        QCOMPARE(v, 7.85);
        QVERIFY(!num::tryParse("7,85", v));
        QCOMPARE(num::toText(0.5), QStringLiteral("0.5"));
        QVERIFY(ОшибкаДанныхТекст().endsWith(QStringLiteral("применяете точку, а не запятую!")));
    }

    void rounding_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("k");
        QTest::addColumn<double>("r");
        QTest::newRow("2/3 to 2") << 2.0 / 3.0 << 2 << 0.67;
        // Halves round up: 2.5 with k = 0 gives 3.
        QTest::newRow("half up") << 2.5 << 0 << 3.0;
        // A negative k rounds to the left of the decimal point: 12345 with k = -2 gives 12300.
        QTest::newRow("negative k") << 12345.0 << -2 << 12300.0;
        QTest::newRow("three") << 1.23456 << 3 << 1.235;
        QTest::newRow("zero digits") << 0.4 << 0 << 0.0;
    }
    void rounding()
    {
        QFETCH(double, x);
        QFETCH(int, k);
        QFETCH(double, r);
        QCOMPARE(num::round(x, k), r);
    }

    void formatMask_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("text");
        // With "# ##0", a number shorter than four digits keeps a blank where the group separator
        // would be: 52 gives " 52", 3202 gives "3 202".
        QTest::newRow("grouped two digits") << 52.0 << "# ##0" << " 52";
        QTest::newRow("grouped three digits") << 322.0 << "# ##0" << " 322";
        QTest::newRow("grouped four digits") << 3202.0 << "# ##0" << "3 202";
        QTest::newRow("grouped five digits") << 12345.0 << "# ##0" << "12 345";
        QTest::newRow("grouped zero") << 0.0 << "# ##0" << " 0";
        // Halves round away from zero: 2.5 gives 3, while 2.49999 gives 2.
        QTest::newRow("grouped half away") << 2.5 << "# ##0" << " 3";
        QTest::newRow("grouped below half") << 2.49999 << "# ##0" << " 2";
        QTest::newRow("hash whole") << 99.5 << "#" << "100";
        // "#" has no required digit, so a value that rounds to zero gives an empty string. The
        // minus sign is dropped too: -0.4 gives "".
        QTest::newRow("hash zero is empty") << 0.4 << "#" << "";
        QTest::newRow("hash negative half") << -2.5 << "#" << "-3";
        QTest::newRow("hash negative to zero") << -0.4 << "#" << "";
        QTest::newRow("decimals kept") << 1.2 << "#0.###" << "1,2";
        // The decimal separator stays even when no decimals are left: 3 gives "3,".
        QTest::newRow("separator stays") << 3.0 << "#0.###" << "3,";
        QTest::newRow("zero with separator") << 0.0 << "#0.###" << "0,";
        QTest::newRow("small fraction") << 0.6 << "#0.###" << "0,6";
        QTest::newRow("half at third decimal") << 0.0125 << "#0.###" << "0,013";
        // 2,675 is a hair below as a double; its 15-digit text is what counts.
        QTest::newRow("text half") << 2.675 << "0.##" << "2,68";
        // Rounding to three decimals carries through every nine: 9.9996 becomes 10.000, and the
        // optional zeros are dropped, giving "10,".
        QTest::newRow("carry through nines") << 9.9996 << "#0.###" << "10,";
        // A negative value that rounds to zero loses its minus sign.
        QTest::newRow("negative rounds to zero") << -0.0001 << "0.##" << "0,";
        QTest::newRow("required decimals") << 1.5 << "0.00" << "1,50";
        // Large values print every digit, with no exponent form.
        QTest::newRow("large") << 1e20 << "0" << "100000000000000000000";
        QTest::newRow("tiny") << 1e-20 << "0.###" << "0,";
    }
    void formatMask()
    {
        QFETCH(double, v);
        QFETCH(QString, mask);
        QFETCH(QString, text);
        QCOMPARE(num::format(v, mask), text);
    }

    void formatMaskPointLocale()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // In the US locale the mask's decimal separator becomes the point, but the group blank
        // stays a blank. Infinity cannot be formatted and throws DataError.
        QCOMPARE(num::format(3.0, QStringLiteral("#0.###")), QStringLiteral("3."));
        QCOMPARE(num::format(1234.0, QStringLiteral("# ##0")), QStringLiteral("1 234"));
        QVERIFY_THROWS_EXCEPTION(chk::DataError, num::format(std::numeric_limits<double>::infinity(), "#"));
    }

    void checkedArithmetic()
    {
        // Each checked operation throws DataError where the plain result would be infinite, NaN or
        // outside the function's domain. Examples are division by zero, an overflowing product,
        // the square root of a negative number, and zero raised to a negative power.
        QVERIFY_THROWS_EXCEPTION(chk::DataError, chk::div(1, 0));
        QVERIFY_THROWS_EXCEPTION(chk::DataError, chk::mul(1e200, 1e200));
        QVERIFY_THROWS_EXCEPTION(chk::DataError, chk::sqrt(-1));
        QVERIFY_THROWS_EXCEPTION(chk::DataError, chk::log(0));
        QVERIFY_THROWS_EXCEPTION(chk::DataError, chk::log10(-2));
        QVERIFY_THROWS_EXCEPTION(chk::DataError, chk::asin(1.5));
        QVERIFY_THROWS_EXCEPTION(chk::DataError, chk::pow(-8, 0.5));
        QVERIFY_THROWS_EXCEPTION(chk::DataError, chk::pow(0, -1));
        QVERIFY_THROWS_EXCEPTION(chk::DataError, chk::finite(std::numeric_limits<double>::quiet_NaN()));
        QCOMPARE(chk::div(1, 4), 0.25);
        QCOMPARE(chk::pow(2, 3), 8.0);
        // chk::PI compares equal to the 15-significant-digit text of pi.
        QCOMPARE(chk::PI, 3.14159265358979);
    }

    void keyFilter_data()
    {
        QTest::addColumn<QString>("allowed");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("passes");
        // The filter returns the code when the key passes and 0 when it does not. Backspace passes
        // even with an empty allowed set, while enter and code 0 are always rejected.
        QTest::newRow("empty set, backspace") << "" << 8 << true;
        QTest::newRow("empty set, digit") << "" << int('5') << false;
        QTest::newRow("decimal, digit") << "0123456789.," << int('7') << true;
        QTest::newRow("decimal, point") << "0123456789.," << int('.') << true;
        QTest::newRow("decimal, comma") << "0123456789.," << int(',') << true;
        QTest::newRow("decimal, minus") << "0123456789.," << int('-') << false;
        QTest::newRow("decimal, letter") << "0123456789.," << int('a') << false;
        QTest::newRow("decimal, blank") << "0123456789.," << int(' ') << false;
        QTest::newRow("decimal, enter") << "0123456789.," << 13 << false;
        // The allowed set tells point from comma, so a comma-only set rejects the point.
        QTest::newRow("comma only, point") << "1234567890," << int('.') << false;
        QTest::newRow("comma only, comma") << "1234567890," << int(',') << true;
        QTest::newRow("signed, minus") << "-0123456789.," << int('-') << true;
        QTest::newRow("code 0") << "0123456789" << 0 << false;
    }
    void keyFilter()
    {
        QFETCH(QString, allowed);
        QFETCH(int, code);
        QFETCH(bool, passes);
        QCOMPARE(ФильтрКлавиш(code, allowed), passes ? code : 0);
    }

    // filterKeys on a line edit drops the letter and the minus from the typed text "1a2-,3",
    // leaving "12,3". Backspace still reaches the box.
    void keyFilterOnABox()
    {
        QLineEdit e;
        filterKeys(&e, QStringLiteral("0123456789.,"));
        QTest::keyClicks(&e, QStringLiteral("1a2-,3"));
        QCOMPARE(e.text(), QStringLiteral("12,3"));
        QTest::keyClick(&e, Qt::Key_Backspace);
        QCOMPARE(e.text(), QStringLiteral("12,"));
    }

    void inputErrorBox()
    {
        // ОшибкаДанных shows exactly one information box. Its text uses the "\n\r" order as
        // written.
        ОшибкаДанных();
        QCOMPARE(gt::boxes().size(), 1);
        const auto &r = gt::boxes().first();
        QCOMPARE(r.title, QStringLiteral("Извините, но ..."));
        QCOMPARE(r.icon, msg::Icon::Information);
        QCOMPARE(r.text, QStringLiteral("Уточните исходные данные!\n\rПроверьте также, что для отделения целой части "
                                        "числа от дробной, \n\rприменяете запятую, а не точку!"));
    }

    void angleText_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("text");
        // Degrees become degrees, two-digit minutes and two-digit seconds, with the seconds
        // rounded. For example, 1.002 gives 7.2 seconds, shown as 07, and 0.001 gives 3.6 seconds,
        // shown as 04.
        QTest::newRow("0") << 0.0 << "0° 00' 00\"";
        QTest::newRow("30.25") << 30.25 << "30° 15' 00\"";
        QTest::newRow("0.125") << 0.125 << "0° 07' 30\"";
        QTest::newRow("1.002") << 1.002 << "1° 00' 07\"";
        QTest::newRow("0.001") << 0.001 << "0° 00' 04\"";
        QTest::newRow("179.99") << 179.99 << "179° 59' 24\"";
        // 10.999999 gives 3599.9964 seconds, which rounds to 3600, so the value carries into a
        // whole degree.
        QTest::newRow("carry") << 10.999999 << "11° 00' 00\"";
    }
    void angleText()
    {
        QFETCH(double, x);
        QFETCH(QString, text);
        QCOMPARE(УголГМС(x), text);
    }

    void volumeFactor()
    {
        QCOMPARE(КоэффициентОбъема(QStringLiteral("мм")), std::pow(10.0, -6));
        QCOMPARE(КоэффициентОбъема(QStringLiteral("см")), std::pow(10.0, -3));
        QCOMPARE(КоэффициентОбъема(QStringLiteral("дм")), 1.0);
        QCOMPARE(КоэффициентОбъема(QStringLiteral("м")), 1000.0);
        // Only the exact unit texts match. A trailing blank, upper case, Latin letters or an empty
        // string all give 0.
        for (const char *bad : {"mm", "м ", "ММ", "", "km"})
            QCOMPARE(КоэффициентОбъема(QString::fromUtf8(bad)), 0.0);
    }

    void density_data()
    {
        QTest::addColumn<QString>("material");
        QTest::addColumn<double>("density");
        QTest::addColumn<int>("boxes");
        // A listed name returns its table value, and a typed number is parsed with no box shown,
        // even for zero or a negative value. An empty string gives 0 with no box. An unmatched
        // name, including a Latin P, or a point-separated number gives 0 and shows exactly one
        // data-error box.
        QTest::newRow("steel") << "Сталь конструкционная" << 7.85 << 0;
        QTest::newRow("lead") << "Свинец" << 11.37 << 0;
        QTest::newRow("paronite") << "Паронит" << 2.0 << 0;
        QTest::newRow("ebonite") << "Эбонит" << 1.25 << 0;
        QTest::newRow("textolite") << "Текстолит" << 1.4 << 0;
        QTest::newRow("empty") << "" << 0.0 << 0;
        QTest::newRow("typed") << "7,85" << 7.85 << 0;
        QTest::newRow("typed zero") << "0" << 0.0 << 0;
        QTest::newRow("typed negative") << "-2,5" << -2.5 << 0;
        QTest::newRow("lower case") << "медь" << 0.0 << 1;
        QTest::newRow("trailing blank") << "Медь " << 0.0 << 1;
        QTest::newRow("latin P") << "Сталь быстрорежущая P18" << 0.0 << 1;
        QTest::newRow("point") << "7.85" << 0.0 << 1;
    }
    void density()
    {
        QFETCH(QString, material);
        QFETCH(double, density);
        QFETCH(int, boxes);
        QCOMPARE(ПлотностьМатериала(material), density);
        QCOMPARE(gt::boxes().size(), boxes);
        if (boxes)
            QVERIFY(gt::boxes().first().text.startsWith(QStringLiteral("Уточните исходные данные!")));
    }

    void materialList()
    {
        const QStringList &l = СписокМатериалов();
        // The list has 59 names from "Алюминий" to "Эбонит". removeDuplicates on a copy returns 0,
        // so no name repeats. Every name resolves to a positive density without showing a box.
        QCOMPARE(l.size(), 59);
        QCOMPARE(l.first(), QStringLiteral("Алюминий"));
        QCOMPARE(l.last(), QStringLiteral("Эбонит"));
        QCOMPARE(QStringList(l).removeDuplicates(), 0);
        for (const QString &n : l)
            QVERIFY(ПлотностьМатериала(n) > 0);
        QVERIFY(gt::boxes().isEmpty());
    }
};

QTEST_MAIN(RuntimeTest)
#include "runtime_test.moc"
