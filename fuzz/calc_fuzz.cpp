// Feeds arbitrary text to the expression evaluator, as the line calculator
// would after its replacements: it must never crash or hang.
#include "calc.h"

#include <QLocale>
#include <QString>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const bool once = [] {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        return true;
    }();
    (void)once;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    Calc c;
    c.setExpression(text);
    (void)c.Postfix();
    (void)c.Evaluate();
    // The line calculator upper-cases the text first.
    Calc upper;
    upper.setExpression(text.toUpper());
    (void)upper.Evaluate();
    return 0;
}
