#include "calcdriver.h"
#include "guitest.h"
#include "shell/handoff.h"

#include <QCheckBox>
#include <QHash>

namespace calc {

// Runs a key sequence on the window. Tokens:
//   digits, "," (comma key), "pi", "25,4", "+", "-", "*", "/", "%", "=",
//   "bs" (Backspace key), "cx", "c", "kx", "ky", "pow", "xy" (register switch),
//   "dec:<item>" (pick a decimals item), "X:<text>" (hand-off into X),
//   "key:<chars>" (typed on the keyboard, with the focus on the switch),
//   "esc", "enter" (keyboard).
void run(Форма1 *w, const QString &seq)
{
    static const QHash<QString, QString> buttons = {
        {",", "Комманда8"}, {"pi", "Комманда2"}, {"25,4", "К_25"}, {"+", "Кнопка25"}, {"-", "К_минус"},
        {"*", "К_умножить"}, {"/", "К_делить"}, {"%", "К_процент"}, {"=", "К_равно"}, {"bs", "Возврат"},
        {"cx", "Кнопка_Cx"}, {"c", "Кнопка28"}, {"kx", "KX"}, {"ky", "KY"}, {"pow", "Р_х"}, {"xy", "X_Y"},
    };
    for (const QString &tok : seq.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (tok.size() == 1 && tok.at(0).isDigit()) {
            gt::click(w, QStringLiteral("К_") + tok);
        } else if (buttons.contains(tok)) {
            if (tok == QLatin1String("pow") && w->findChild<QCheckBox *>("X_Y")->isChecked())
                gt::click(w, QStringLiteral("Р_y"));
            else
                gt::click(w, buttons.value(tok));
        } else if (tok.startsWith(QLatin1Char('@'))) {
            gt::click(w, tok.mid(1));
        } else if (tok.startsWith(QLatin1String("dec:"))) {
            gt::pick(w, QStringLiteral("Знак"), tok.mid(4).replace(QLatin1Char('_'), QLatin1Char(' ')));
        } else if (tok.startsWith(QLatin1String("X:"))) {
            tarvel::handOff(tok.mid(2));
        } else if (tok.startsWith(QLatin1String("key:"))) {
            for (QChar ch : tok.mid(4))
                QTest::keyClick(w->findChild<QCheckBox *>("X_Y"), ch.toLatin1());
        } else if (tok == QLatin1String("esc")) {
            QTest::keyClick(w->findChild<QCheckBox *>("X_Y"), Qt::Key_Escape);
        } else if (tok == QLatin1String("enter")) {
            QTest::keyClick(w->findChild<QCheckBox *>("X_Y"), Qt::Key_Return);
        } else if (tok == QLatin1String("kbs")) {
            QTest::keyClick(w->findChild<QCheckBox *>("X_Y"), Qt::Key_Backspace);
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown token ") + tok));
        }
    }
}

Форма1 *fresh()
{
    if (Форма1 *old = tarvel::mainWindow())
        delete old;
    Форма1 *w = tarvel::openMainWindow();
    w->activateWindow();
    gt::clearBoxes();
    return w;
}

} // namespace calc
