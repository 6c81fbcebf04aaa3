#pragma once
// Helpers every window test of the main program shares: a fresh window of a
// kind, filling and reading many boxes in one line, options, list items and
// register X of the main window.

#include "guitest.h"
#include "shell/mainwindow.h"
#include "shell/window.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStringList>
#include <QTest>

namespace wt {

// Closes an open window of kind T (destroying it).
template <class T> void close()
{
    if (T *w = tarvel::findWindow<T>()) {
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// One data row "key" for each registered window, in key order.
inline void everyRegisteredWindow()
{
    QTest::addColumn<QString>("key");
    QStringList keys = tarvel::registeredKeys();
    keys.sort();
    for (const QString &k : keys)
        QTest::newRow(qPrintable(k)) << k;
}

// Closes every open window but the main window.
inline void closeAllButMain()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != tarvel::mainWindow())
            w->close();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Opens a fresh window of kind T (closing any earlier one first).
template <class T> T *fresh()
{
    close<T>();
    return tarvel::openWindow<T>();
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

// Chooses an option as the user would.
inline void choose(const QWidget *w, const QString &name)
{
    auto *o = w->findChild<QRadioButton *>(name);
    QVERIFY2(o, qPrintable(name));
    o->click();
}

// The items of a named combo box or list.
inline QStringList items(const QWidget *w, const QString &name)
{
    QStringList out;
    if (auto *c = w->findChild<QComboBox *>(name))
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
    if (auto *l = w->findChild<QListWidget *>(name))
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
    return out;
}

// Register X of the main window.
inline QString registerX()
{
    Форма1 *m = tarvel::mainWindow();
    return m ? m->control<QLineEdit>(QStringLiteral("Поле1"))->text() : QStringLiteral("<no main window>");
}

} // namespace wt
