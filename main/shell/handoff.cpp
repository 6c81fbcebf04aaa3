#include "handoff.h"
#include "events.h"
#include "mainwindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace tarvel {

void handOff(const QString &text)
{
    Форма1 *f = openMainWindow();
    f->control<QLineEdit>(QStringLiteral("Поле1"))->setText(text);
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
    return QString();
}

void handOffOnDoubleClick(QWidget *box)
{
    ev::onDoubleClick(box, [box] { handOff(textOf(box)); });
}

} // namespace tarvel
