#pragma once
// Small helpers shared by the tests of the rolled-section windows.

#include "guitest.h"
#include "shell/window.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QRadioButton>

namespace st {

// Opens a fresh window of kind T (closing any earlier one first).
template <class T> T *open()
{
    if (T *old = tarvel::findWindow<T>()) {
        old->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return tarvel::openWindow<T>();
}

template <class T> void close()
{
    if (T *w = tarvel::findWindow<T>()) {
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Chooses an option as the user would.
inline void choose(const QWidget *w, const QString &name)
{
    auto *o = w->findChild<QRadioButton *>(name);
    QVERIFY2(o, qPrintable(name));
    o->click();
}

inline QStringList items(const QWidget *w, const QString &name)
{
    QStringList out;
    auto *c = w->findChild<QComboBox *>(name);
    if (c)
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
    return out;
}

} // namespace st
