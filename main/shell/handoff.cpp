/*
 * Carries result texts into the main window's register X, opening that window through
 * openMainWindow first. handOffOnDoubleClick wires a widget's double-click to handOff with the
 * widget's current text.
 */
#include "handoff.h"
#include "events.h"
#include "checked.h"
#include "mainwindow.h"
#include "numtext.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <cmath>

namespace tarvel {

void handOff(const QString &text)
{
    Форма1 *f = openMainWindow();
    f->control<QLineEdit>(QStringLiteral("Поле1"))->setText(text);
}

void handOffAngle(const QString &radians, const QString &dmsText)
{
    Форма1 *f = openMainWindow();
    if (f->radians()) {
        f->X()->setText(radians);
    } else {
        double a;
        // Degrees are written only when the text parses and the converted value is finite, so
        // "3.14159265358979" becomes 180 and "abc" leaves X untouched.
        if (num::tryParse(radians, a) && std::isfinite(a * 180 / chk::PI))
            f->X()->setText(num::toText(a * 180 / chk::PI));
    }
    f->showAngleText(dmsText);
}

static QString textOf(QWidget *box)
{
    if (auto *e = qobject_cast<QLineEdit *>(box))
        return e->text();
    if (auto *l = qobject_cast<QLabel *>(box))
        return l->text();
    if (auto *c = qobject_cast<QComboBox *>(box))
        return c->currentText();
    if (auto *p = qobject_cast<QPlainTextEdit *>(box))
        return p->toPlainText();
    // Any other widget type gives an empty text, which handOff still writes into X.
    return QString();
}

void handOffOnDoubleClick(QWidget *box)
{
    ev::onDoubleClick(box, [box] { handOff(textOf(box)); });
}

} // namespace tarvel
