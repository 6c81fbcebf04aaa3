#pragma once
// The expression evaluator of the line calculator: a one-line infix
// expression becomes a postfix text, which is evaluated on a stack of
// doubles. Needs QtCore only (text and the locale's number conversion).
//
// Grammar: expression = term {("+"|"-") term}; term = factor
// {("*"|"/"|"%"|"^") factor} (the power shares the level of the product and
// is applied left to right); factor = ["+"|"-"] ("(" expression [")"] |
// function factor | operand); functions cos sin tan atn exp log (radians);
// named operands pi and e.

#include <QString>
#include <functional>

class Calc {
public:
    // Class_Initialize: an empty value stack of StackSize slots.
    Calc();

    QString Expression() const { return m_expression; }
    // Stores the text and appends its postfix form to Postfix.
    void setExpression(const QString &text);
    QString Postfix() const { return m_postfix; }
    // Evaluates Postfix; on any failure reports the evaluator's message and
    // gives 0.
    double Evaluate();

    // Slots of the value stack.
    static constexpr int StackSize = 201;
    // Groups and function arguments nest at most this deep: far above the
    // StackSize - 1 groups that a full value stack needs (1+(1+(...1))),
    // and far inside the call stack, which takes about 0.6 KB a level, or
    // 1.4 KB with the address sanitizer.
    static constexpr int MaxDepth = 1000;

    // The evaluator's own message (information icon, title "Извините, но ...").
    static QString message();
    // Where the boxes go; the program routes them to its message box. An
    // internal failure of a step (memory exhausted) is reported with the
    // step's name as title, "Error: N. description" as text and no icon
    // (internal = true). Without a reporter the boxes are dropped (tools, the
    // fuzz target).
    using Reporter = std::function<void(const QString &text, const QString &title, bool internal)>;
    static void setReporter(Reporter r);

    // Test seam: every later entry into the named step fails as if memory
    // had run out; an empty name ends that.
    static void failInStep(const QString &step);

private:
    friend struct CalcStep;
    // Reports an internal failure of the step that failed and makes the
    // object give 0.
    void internalFailure(int number, const QString &description);

    // Tokenizer.
    void SetTokenString(const QString &text);
    bool GetNextToken(QString &token, QString &separator);
    int CharType();
    bool HandleSeparator(QString &separator);
    bool HandleToken();
    bool HandleWhiteSpace();
    // Converter.
    void ConvertToPostfix();
    void advance();
    void emitItem(const QString &item);
    void ParseExpression();
    void ParseTerm();
    void ParseFactor();
    // Stack.
    void PushResult(double v);
    bool PopResult(double &v);
    double popOperand();

    QString m_expression;
    QString m_postfix;
    bool m_faulty = false; // the converter found a fault: Evaluate reports it
    bool m_broken = false; // an internal failure was reported: Evaluate gives 0
    const char *m_failedStep = nullptr; // innermost step left by an exception
    int m_depth = 0;
    QString m_token;
    QString m_separatorScratch;
    QString m_whiteSpace;
    QString m_separators;
    int m_state = 0;
    QChar m_char;
    QString m_building;
    int m_length = 0;
    int m_pos = 0; // 1-based index of the next character
    QString m_text;
    double m_stack[StackSize] = {};
    int m_count = 0;
};
