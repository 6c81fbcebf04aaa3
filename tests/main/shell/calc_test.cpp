// The expression evaluator: grammar, values, faults and its limits.
#include "guitest.h"
#include "shell/calc.h"
#include "shell/checked.h"

#include <QLocale>
#include <cmath>

namespace {
// Evaluates one expression with a fresh object, as the line calculator does.
double eval(const QString &expr)
{
    Calc c;
    c.setExpression(expr);
    return c.Evaluate();
}

bool close(double a, double b)
{
    return std::fabs(a - b) <= 1e-13 * std::max(1.0, std::fabs(b));
}
} // namespace

class CalcTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { gt::init(); }
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        gt::clearBoxes();
    }

    // Every row: the value, or the evaluator's message and 0.
    void evaluate_data()
    {
        QTest::addColumn<QString>("expr");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        const double e = std::exp(1.0);
        auto row = [](const char *name, const QString &x, double v) { QTest::newRow(name) << x << true << v; };
        auto bad = [](const char *name, const QString &x) { QTest::newRow(name) << x << false << 0.0; };
        row("power after product", "2*3^2", 36);
        row("power left to right", "2^3^2", 64);
        row("power in parentheses", "4*(3^2)", 36);
        row("minus left to right", "8-3-2", 3);
        row("quotient left to right", "8/4/2", 1);
        row("group", "2*(3+4)", 14);
        row("signed operand", "2*-3", -6);
        row("upper-case function", "COS(0)", 1);
        row("function without parentheses", "cos 0", 1);
        row("nested functions", "cos cos 0", std::cos(1.0));
        row("negated function", "-cos(0)", -1);
        row("exp", "exp(1)", e);
        row("log", "log(1)", 0);
        row("atn", "atn(1)*4", 4 * std::atan(1.0));
        row("remainder", "7%2", 1);
        row("remainder of a negative", "-7%2", -1);
        row("remainder rounds half to even up", "7,5%2", 0);
        row("remainder rounds half to even down", "6,5%4", 2);
        row("remainder at the 32-bit edge", "-2147483648%-1", 0);
        row("missing close parenthesis", "(2+3", 5);
        row("decimal comma", "1,5*2", 3);
        row("worked example", "120+(123-12)*4+3*3,14159265358979", 564 + 3 * chk::PI);
        row("plus sign", "+5", 5);
        row("whole power of a negative", "(-8)^2", 64);
        row("blanks", "  2 *  ( 3 + 4 ) ", 14);
        row("negated sum", "-(2+3)", -5);
        row("negated difference", "-(2-3)", 1);
        // Mended: a minus before a group negates the whole group (a sign
        // flipped factor by factor gave 6, 1, 0, -1 and -6 here).
        row("mended: negated product, not 6", "-(2*3)", -6);
        row("mended: negated nested group, not 1", "-((1)+2)", -3);
        row("mended: negated group in a product", "4*-(1+1)", -8);
        row("mended: negated group as exponent", "2^-(1+1)", 0.25);
        row("mended: double negation", "-(-(2*3))", 6);
        // Mended: the names pi and e hold their values (they pushed 0, and a
        // minus before them was lost).
        row("mended: pi, not 0", "pi", chk::PI);
        row("mended: minus pi, not 0", "-pi", -chk::PI);
        row("mended: e, not 0", "e", e);
        row("mended: minus e, not 0", "2*-e", -2 * e);
        // Faults.
        bad("one token, no number", "cos0");
        bad("division by zero", "5/0");
        bad("zero by zero", "0/0");
        bad("remainder by zero", "5%0");
        bad("remainder by a half", "5%0,4");
        bad("remainder out of range", "2147483648%2");
        bad("log of zero", "log(0)");
        bad("log of a negative", "log(-1)");
        bad("word", "abc");
        bad("doubled sign", "--2");
        bad("empty", "");
        bad("blanks only", "   ");
        bad("overflow", "1e300*1e300");
        bad("exp overflow", "exp(1000)");
        bad("root of a negative", "(-8)^(1/3)");
        bad("power of zero to a negative", "0^-1");
        bad("number out of range", "1e400");
        bad("point under a comma locale", "1.5*2");
        bad("tab inside a number", "1\t2");
        // Mended: leftover tokens and missing operands report the message
        // (they were dropped silently, or a missing operand counted as 0).
        bad("mended: two operands, not 2", "2 3");
        bad("mended: stray close parenthesis, not 2", "2)");
        bad("mended: stray close parenthesis then more, not 2", "2)+3");
        bad("mended: remainder without right operand, not 0", "5%");
        bad("mended: power without right operand, not 0", "2^");
        bad("mended: minus without right operand, not -5", "5-");
        bad("mended: two operators", "2**3");
        bad("empty group", "()");
        bad("mended: function without argument, not 1", "cos");
    }
    void evaluate()
    {
        QFETCH(QString, expr);
        QFETCH(bool, ok);
        QFETCH(double, value);
        const double v = eval(expr);
        if (ok) {
            QVERIFY2(close(v, value), qPrintable(QString::number(v, 'g', 17)));
            QCOMPARE(gt::boxes().size(), 0);
        } else {
            QCOMPARE(v, 0.0);
            QCOMPARE(gt::boxes().size(), 1);
            QCOMPARE(gt::boxes().first().text, QStringLiteral("Уточните вводимое выражение!!!!!"));
            QCOMPARE(gt::boxes().first().title, QStringLiteral("Извините, но ..."));
            QCOMPARE(gt::boxes().first().icon, msg::Icon::Information);
        }
    }

    void postfix_data()
    {
        QTest::addColumn<QString>("expr");
        QTest::addColumn<QString>("postfix");
        QTest::newRow("functions and signs") << "-2+cos(0)*3" << "-2 0 cos 3 * + ";
        QTest::newRow("normalised blanks") << "2*(3+ 4)" << "2 3 4 + * ";
        QTest::newRow("left to right") << "8-3-2" << "8 3 - 2 - ";
        QTest::newRow("lower-cased") << "-COS 0" << "0 -cos ";
        QTest::newRow("negated group") << "-(2*3)" << "2 3 * -1 * ";
    }
    void postfix()
    {
        QFETCH(QString, expr);
        QFETCH(QString, postfix);
        Calc c;
        c.setExpression(expr);
        QCOMPARE(c.Expression(), expr);
        QCOMPARE(c.Postfix(), postfix);
    }

    // 201 operands pending at once fit the stack; mended: one more stops the
    // evaluation with the message instead of losing a value.
    void valueStack()
    {
        auto nested = [](int levels) {
            QString s;
            for (int i = 0; i < levels; ++i)
                s += QStringLiteral("1+2*(");
            return s + u'1' + QString(levels, u')');
        };
        QCOMPARE(2 * 100 + 1, Calc::StackSize);
        QVERIFY(close(eval(nested(100)), std::pow(2.0, 101) - 1));
        QCOMPARE(gt::boxes().size(), 0);
        QCOMPARE(eval(nested(101)), 0.0);
        QCOMPARE(gt::boxTexts(), Calc::message());
        // 1+(1+(…1)): n ones are n operands pending at once, n - 1 groups deep.
        auto ones = [](int n) { return QStringLiteral("1+(").repeated(n - 1) + u'1' + QString(n - 1, u')'); };
        gt::clearBoxes();
        QCOMPARE(eval(ones(Calc::StackSize)), double(Calc::StackSize));
        QCOMPARE(gt::boxes().size(), 0);
        QCOMPARE(eval(ones(Calc::StackSize + 1)), 0.0);
        QCOMPARE(gt::boxTexts(), Calc::message());
    }

    // Nesting is bounded: deep or endless runs of "(" or of function names
    // report the message instead of exhausting the call stack.
    void nestingDepth_data()
    {
        QTest::addColumn<QString>("expr");
        QTest::addColumn<bool>("ok");
        const int d = Calc::MaxDepth;
        QTest::newRow("deepest group") << QString(d, u'(') + u'1' + QString(d, u')') << true;
        QTest::newRow("one level too deep") << QString(d + 1, u'(') + u'1' + QString(d + 1, u')') << false;
        QTest::newRow("pasted run of parentheses") << QString(200000, u'(') << false;
        QTest::newRow("pasted run of minus signs") << QString(100000, u'-') + u'1' << false;
        QTest::newRow("pasted run of negated groups") << QStringLiteral("-(").repeated(100000) + u'1' << false;
        QTest::newRow("pasted run of functions") << QStringLiteral("-cos ").repeated(100000) + u'0' << false;
        QTest::newRow("deepest functions") << QStringLiteral("cos ").repeated(d) + u'0' << true;
        QTest::newRow("functions too deep") << QStringLiteral("cos ").repeated(d + 1) + u'0' << false;
        QTest::newRow("long flat sum") << QStringLiteral("1+").repeated(50000) + u'1' << true;
    }
    void nestingDepth()
    {
        QFETCH(QString, expr);
        QFETCH(bool, ok);
        eval(expr);
        QCOMPARE(gt::boxes().isEmpty(), ok);
    }

    // A step that fails inside (memory exhausted) shows its own box: the
    // step's name as title, "Error: 7. Out of memory", no icon, OK only;
    // the evaluation then gives 0 without a second box.
    void internalFailure_data()
    {
        QTest::addColumn<QString>("step");
        for (const char *s : {"SetTokenString", "GetNextToken", "CharType", "HandleSeparator", "HandleToken",
                              "HandleWhiteSpace", "ConvertToPostfix", "ParseExpression", "ParseTerm", "ParseFactor",
                              "PushResult", "PopResult"})
            QTest::newRow(s) << QString::fromLatin1(s);
    }
    void internalFailure()
    {
        QFETCH(QString, step);
        Calc::failInStep(step);
        const double v = eval(QStringLiteral("1 + 2"));
        Calc::failInStep(QString());
        QCOMPARE(v, 0.0);
        QCOMPARE(gt::boxes().size(), 1);
        const msg::Record &box = gt::boxes().first();
        QCOMPARE(box.title, step);
        QCOMPARE(box.text, QStringLiteral("Error: 7. Out of memory"));
        QCOMPARE(box.icon, msg::Icon::None);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(close(eval(QStringLiteral("1 + 2")), 3)); // the next object works
    }

    // Under a point-decimal locale the point is the decimal separator.
    void pointLocale()
    {
        QLocale::setDefault(QLocale::c());
        QVERIFY(close(eval(QStringLiteral("1.5*2")), 3));
        QCOMPARE(eval(QStringLiteral("1,5*2")), 0.0);
        QCOMPARE(gt::boxes().size(), 1);
    }

    // Hostile inputs must return (a crashing or hanging input found by the
    // fuzz target in fuzz/ joins this table).
    void hostileInputs_data()
    {
        QTest::addColumn<QString>("expr");
        QTest::newRow("remainder of the smallest integer") << QStringLiteral("-2147483648%-1");
        QTest::newRow("separator after blanks") << QStringLiteral("1 ) ( - ");
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + QStringLiteral("+1");
        QTest::newRow("long pasted text") << QStringLiteral("1+(2-3)*cos 4 ").repeated(20000);
    }
    void hostileInputs()
    {
        QFETCH(QString, expr);
        eval(expr); // must return
    }
};

QTEST_MAIN(CalcTest)
#include "calc_test.moc"
