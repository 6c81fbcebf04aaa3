#pragma once
// Small helpers shared by the solid windows' tests.

#include "guitest.h"
#include "shell/mainwindow.h"
#include "shell/window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

namespace st {

// Closes an open window of the kind (destroying it) and opens a new one.
template <class W> W *fresh()
{
    if (W *old = tarvel::findWindow<W>()) {
        old->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return tarvel::openWindow<W>();
}

// "name=value;name=value": sets each box's text in that order.
inline void fill(const QWidget *w, const QString &assignments)
{
    for (const QString &a : assignments.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int eq = a.indexOf(QLatin1Char('='));
        gt::setText(w, a.left(eq), a.mid(eq + 1));
    }
}

// "name=value;..." read back: the same form, for one QCOMPARE over many boxes.
inline QString read(const QWidget *w, const QString &names)
{
    QStringList out;
    for (const QString &n : names.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        out << n + QLatin1Char('=') + gt::text(w, n);
    return out.join(QLatin1Char(';'));
}

// Register X of the main window.
inline QString registerX()
{
    Форма1 *m = tarvel::mainWindow();
    return m ? m->control<QLineEdit>(QStringLiteral("Поле1"))->text() : QStringLiteral("<no main window>");
}

} // namespace st
