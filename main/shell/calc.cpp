/*
 * Turns a one-line infix text into a postfix text and evaluates that text on a fixed stack of
 * doubles. setExpression runs ConvertToPostfix, which tokenizes twice: first with operators and
 * parentheses as separators, to rebuild the text with one blank after each item, then with only
 * blanks dividing tokens, feeding a recursive-descent parser that appends to m_postfix. Evaluate
 * tokenizes the postfix text again and pushes operands or pops them for operators and functions. A
 * fault flagged by the parser or thrown as EvalFault or chk::DataError ends in the evaluator's
 * message box and 0; bad_alloc inside a CalcStep ends in internalFailure, titled with that step's
 * name.
 */
#include "calc.h"
#include "checked.h"
#include "numtext.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <new>

namespace {

// A fault found while evaluating: the evaluation stops with the message.
struct EvalFault {};

// Function-local static shared by every Calc object; it stays empty until setReporter, so each use
// checks it first.
Calc::Reporter &reporter()
{
    static Calc::Reporter r;
    return r;
}

// The step that the test seam makes fail (empty: none).
QString &failingStep()
{
    // Each CalcStep constructor compares its own name against this value.
    static QString s;
    return s;
}

bool isFunction(const QString &t)
{
    // Tokens arrive lowercased from HandleToken, so "COS" also matches.
    return t == u"cos" || t == u"sin" || t == u"tan" || t == u"atn" || t == u"exp" || t == u"log";
}

bool isBinaryOperator(const QString &t)
{
    return t == u"+" || t == u"*" || t == u"/" || t == u"-" || t == u"^" || t == u"%";
}

// A separator standing alone: an operator or a parenthesis.
bool isSeparatorToken(const QString &t)
{
    // ParseFactor uses this to find an operator or parenthesis where an operand should stand, as
    // in "2*)".
    return t.size() == 1 && QStringLiteral("*/+-%^()").contains(t.at(0));
}

// Whole number for the remainder: nearest integer, a half to the even
// neighbour, within the 32-bit signed range.
std::int64_t toLong(double x)
{
    // The negated form also rejects NaN, because every comparison with NaN is false.
    if (!(x > -2147483648.5 && x < 2147483647.5))
        throw EvalFault{};
    const double f = std::floor(x);
    const double diff = x - f;
    double r = f;
    // A half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2 (floor -3 is
    // odd).
    if (diff > 0.5 || (diff == 0.5 && std::fmod(f, 2.0) != 0.0))
        r = f + 1;
    if (r < -2147483648.0 || r > 2147483647.0)
        throw EvalFault{};
    return static_cast<std::int64_t>(r);
}

} // namespace

// Marks one step of the evaluator: when the step is left by an exception it
// records its name (the innermost step that failed names the internal box).
struct CalcStep {
    // Keeps the current count of uncaught exceptions, so the destructor can tell whether unwinding
    // started while this step was active.
    CalcStep(Calc &c, const char *name)
        : m_calc(c)
        , m_name(name)
        , m_uncaught(std::uncaught_exceptions())
    {
        // Test seam: the name is stored before the throw, so the destructors of the enclosing
        // steps find m_failedStep already set and keep it.
        if (!failingStep().isEmpty() && failingStep() == QLatin1String(name)) {
            m_calc.m_failedStep = name;
            throw std::bad_alloc();
        }
    }
    ~CalcStep()
    {
        // Only the first destructor to run during unwinding sets the name, because every later one
        // finds it set; this is how the innermost step wins.
        if (std::uncaught_exceptions() > m_uncaught && !m_calc.m_failedStep)
            m_calc.m_failedStep = m_name;
    }
    CalcStep(const CalcStep &) = delete;
    CalcStep &operator=(const CalcStep &) = delete;

    Calc &m_calc;
    const char *m_name;
    int m_uncaught;
};

Calc::Calc() = default;

void Calc::failInStep(const QString &step)
{
    failingStep() = step;
}

void Calc::internalFailure(int number, const QString &description)
{
    m_broken = true;
    // With no recorded step the box is titled with the conversion step, and clearing the name
    // makes the next failure start afresh.
    const QString title = QLatin1String(m_failedStep ? m_failedStep : "ConvertToPostfix");
    m_failedStep = nullptr;
    // The text reads, for example, "Error: 7. Out of memory".
    if (reporter())
        reporter()(QStringLiteral("Error: %1. %2").arg(number).arg(description), title, true);
}

QString Calc::message()
{
    return QStringLiteral("Уточните вводимое выражение!!!!!");
}

void Calc::setReporter(Reporter r)
{
    reporter() = std::move(r);
}

void Calc::setExpression(const QString &text)
{
    m_expression = text;
    // A name left over from an earlier failure must not title this one.
    m_failedStep = nullptr;
    try {
        ConvertToPostfix();
    } catch (const std::bad_alloc &) {
        // The conversion ends with what it produced; the failure is reported
        // once and the object gives 0.
        internalFailure(7, QStringLiteral("Out of memory"));
    }
}

// Tokenizer ------------------------------------------------------------------

void Calc::SetTokenString(const QString &text)
{
    const CalcStep step(*this, "SetTokenString");
    m_text = text;
    // m_pos is 1-based, so the scan runs while m_pos <= m_length.
    m_pos = 1;
    m_length = int(text.size());
}

int Calc::CharType()
{
    const CalcStep step(*this, "CharType");
    // Returns 1 for a separator, 0 for a blank and 2 for any other character; with m_separators
    // empty only 0 and 2 occur.
    if (m_separators.contains(m_char))
        return 1;
    if (m_whiteSpace.contains(m_char))
        return 0;
    return 2;
}

bool Calc::HandleWhiteSpace()
{
    const CalcStep step(*this, "HandleWhiteSpace");
    // A blank after a token moves to state 2, so the next token character ends the token instead
    // of joining it; leading blanks leave state 0 and are skipped.
    if (m_state == 1)
        m_state = 2;
    ++m_pos;
    return true;
}

bool Calc::HandleSeparator(QString &separator)
{
    const CalcStep step(*this, "HandleSeparator");
    // A separator ends the scan and is consumed, while the token built before it stays in
    // m_building: "12+3" gives "12" with "+", then "3" with nothing.
    ++m_pos;
    separator = m_char;
    return false;
}

bool Calc::HandleToken()
{
    const CalcStep step(*this, "HandleToken");
    // This character is not consumed, so it starts the next token.
    if (m_state == 2)
        return false;
    m_state = 1;
    m_building += m_char.toLower();
    ++m_pos;
    return true;
}

bool Calc::GetNextToken(QString &token, QString &separator)
{
    const CalcStep step(*this, "GetNextToken");
    m_building.clear();
    separator.clear();
    m_state = 0;
    // Past the end, callers get an empty token and false; during parsing this empty m_token marks
    // the end of the text.
    if (m_pos > m_length) {
        token.clear();
        return false;
    }
    bool goOn = true;
    while (m_pos <= m_length && goOn) {
        m_char = m_text.at(m_pos - 1);
        switch (CharType()) {
        case 0:
            goOn = HandleWhiteSpace();
            break;
        case 1:
            goOn = HandleSeparator(separator);
            break;
        default:
            goOn = HandleToken();
            break;
        }
    }
    token = m_building;
    // A call that meets only a separator still returns true, with an empty token.
    return true;
}

// Converter ------------------------------------------------------------------

void Calc::ConvertToPostfix()
{
    const CalcStep step(*this, "ConvertToPostfix");
    // First pass: "2*(3+4)" becomes "2 * ( 3 + 4 ) ".
    m_separators = QStringLiteral("*/+-%^()");
    m_whiteSpace = QStringLiteral(" ");
    SetTokenString(m_expression);
    QString normal;
    QString token, separator;
    while (GetNextToken(token, separator)) {
        if (!token.isEmpty())
            normal += token + u' ';
        if (!separator.isEmpty())
            normal += separator + u' ';
    }
    // From here on only blanks divide tokens: -3 and -cos stay one token.
    m_separators.clear();
    SetTokenString(normal);
    m_depth = 0;
    // Primes the one-token lookahead in m_token that the parse functions test.
    advance();
    ParseExpression();
    // Tokens left over ("2 3", "2)+3") mean the text is no expression.
    if (!m_token.isEmpty())
        m_faulty = true;
}

void Calc::advance()
{
    GetNextToken(m_token, m_separatorScratch);
}

void Calc::emitItem(const QString &item)
{
    // Items are appended with a blank after each one; neither this function nor setExpression
    // clears m_postfix.
    m_postfix += item;
    m_postfix += u' ';
}

void Calc::ParseExpression()
{
    const CalcStep step(*this, "ParseExpression");
    // Left-associative: each operator is emitted after its right term, so "1-2+3" gives "1 2 - 3 +
    // ".
    ParseTerm();
    while (!m_faulty && (m_token == u"-" || m_token == u"+")) {
        const QString op = m_token;
        advance();
        ParseTerm();
        emitItem(op);
    }
}

void Calc::ParseTerm()
{
    const CalcStep step(*this, "ParseTerm");
    // The power shares this level, so "2^3^2" gives "2 3 ^ 2 ^ ", which evaluates to 64.
    ParseFactor();
    while (!m_faulty && (m_token == u"/" || m_token == u"*" || m_token == u"%" || m_token == u"^")) {
        const QString op = m_token;
        advance();
        ParseFactor();
        emitItem(op);
    }
}

void Calc::ParseFactor()
{
    const CalcStep step(*this, "ParseFactor");
    if (m_faulty)
        return;
    bool negative = false;
    // One sign is folded into the factor; a second sign, as in "--3", is then an operator without
    // an operand and flags a fault.
    if (m_token == u"+" || m_token == u"-") {
        negative = m_token == u"-";
        advance();
    }
    const bool group = m_token == u"(";
    if (group || isFunction(m_token)) {
        // Bounded nesting: a long run of "(" or of function names must not
        // exhaust the call stack.
        if (m_depth >= MaxDepth) {
            m_faulty = true;
            return;
        }
        ++m_depth;
        const QString name = m_token;
        advance();
        if (group) {
            ParseExpression();
            if (m_token == u")")
                advance(); // a missing ")" is accepted
            // A minus before a group negates the whole group.
            if (negative) {
                emitItem(QStringLiteral("-1"));
                emitItem(QStringLiteral("*"));
            }
        } else {
            ParseFactor();
            // The function follows its argument, a leading minus joined to its name: "-sin 0"
            // gives "0 -sin ".
            emitItem(negative ? u'-' + name : name);
        }
        --m_depth;
        return;
    }
    // An operand is missing where the text ends or an operator stands.
    if (m_token.isEmpty() || isSeparatorToken(m_token)) {
        m_faulty = true;
        return;
    }
    // Any other token, such as "abc", is emitted as an operand; only Evaluate finds that it is not
    // a number.
    emitItem(negative ? u'-' + m_token : m_token);
    advance();
}

// Stack ----------------------------------------------------------------------

void Calc::PushResult(double v)
{
    const CalcStep step(*this, "PushResult");
    // A full stack stops the evaluation; the value is never dropped silently.
    if (m_count >= StackSize)
        throw EvalFault{};
    m_stack[m_count++] = v;
}

bool Calc::PopResult(double &v)
{
    const CalcStep step(*this, "PopResult");
    // An empty stack yields 0 and false; popOperand turns that into a fault.
    if (m_count <= 0) {
        v = 0;
        return false;
    }
    --m_count;
    v = m_stack[m_count];
    return true;
}

double Calc::popOperand()
{
    double v = 0;
    if (!PopResult(v))
        throw EvalFault{}; // an operator without its operand
    return v;
}

// Evaluation -----------------------------------------------------------------

double Calc::Evaluate()
{
    // No code resets m_broken, so an object that reported an internal failure gives 0 from then
    // on.
    if (m_broken)
        return 0; // reported already
    m_failedStep = nullptr;
    try {
        if (m_faulty)
            throw EvalFault{};
        // With no separators, "-3" and "-cos" arrive as single tokens.
        m_separators.clear();
        SetTokenString(m_postfix);
        QString t, separator;
        while (GetNextToken(t, separator)) {
            if (isBinaryOperator(t)) {
                // The right operand was pushed last, so it pops first: "7 2 -" gives 7 - 2 = 5.
                const double r = popOperand();
                const double l = popOperand();
                double v = 0;
                switch (t.at(0).unicode()) {
                case '+': v = chk::add(l, r); break;
                case '-': v = chk::sub(l, r); break;
                case '*': v = chk::mul(l, r); break;
                case '/': v = chk::div(l, r); break;
                case '^': v = chk::pow(l, r); break;
                default: {
                    // "%" is the only operator left here; both sides are rounded first, so 7.5 % 2
                    // is 8 % 2 = 0, and the sign follows the left side: -7 % 2 is -1.
                    const std::int64_t li = toLong(l), ri = toLong(r);
                    if (ri == 0)
                        throw EvalFault{};
                    v = double(li % ri);
                }
                }
                PushResult(v);
                continue;
            }
            bool negate = false;
            // The minus is stripped and applied after the value is found, so "-cos" negates the
            // cosine and "-pi" gives -π.
            if (t.startsWith(u'-')) {
                t.remove(0, 1);
                negate = true;
            }
            double v = 0;
            if (isFunction(t)) {
                const double x = popOperand();
                if (t == u"cos")
                    v = chk::cos(x);
                else if (t == u"sin")
                    v = chk::sin(x);
                else if (t == u"tan")
                    v = chk::tan(x);
                else if (t == u"atn")
                    v = chk::atan(x);
                else if (t == u"exp")
                    v = chk::finite(std::exp(x));
                else
                    v = chk::log(x);
            } else if (t == u"pi") {
                v = chk::PI;
            } else if (t == u"e") {
                v = std::exp(1.0);
            } else if (!num::tryParse(t, v)) {
                throw EvalFault{};
            }
            PushResult(negate ? -v : v);
        }
        double result = 0;
        if (!PopResult(result))
            throw EvalFault{};
        // Also turns -0.0 into 0.0, since -0.0 == 0.0.
        return result == 0.0 ? 0.0 : result;
    } catch (const EvalFault &) {
    } catch (const chk::DataError &) {
    } catch (const std::bad_alloc &) {
        // Inside one of the steps: that step's internal box.
        if (m_failedStep) {
            internalFailure(7, QStringLiteral("Out of memory"));
            return 0;
        }
    }
    // Parser faults, EvalFault, DataError and a bad_alloc that no step recorded all end here with
    // the evaluator's message.
    if (reporter())
        reporter()(message(), QStringLiteral("Извините, но ..."), false);
    return 0;
}
