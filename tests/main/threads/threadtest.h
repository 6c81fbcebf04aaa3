#pragma once
// Helpers of the thread window tests: many captions in one string, and a
// pick in a plain list as the user makes it.

#include "windowtest.h"

#include <QListWidget>

namespace tt {

// The texts of the named controls ("A;B;C"), joined by " | ".
inline QString texts(const QWidget *w, const QString &names)
{
    QStringList out;
    for (const QString &n : names.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        out << gt::text(w, n);
    return out.join(QStringLiteral(" | "));
}

// Picks the item `text` of the named list.
inline void listPick(const QWidget *w, const QString &name, const QString &text)
{
    auto *l = gt::get<QListWidget>(w, name);
    QVERIFY2(l, qPrintable(name));
    const auto found = l->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(!found.isEmpty(), qPrintable(QStringLiteral("no item ") + text + QStringLiteral(" in ") + name));
    l->setCurrentItem(found.first());
}

// The text of the named list's selected item.
inline QString listText(const QWidget *w, const QString &name)
{
    auto *l = gt::get<QListWidget>(w, name);
    return l && l->currentItem() ? l->currentItem()->text() : QString();
}

inline bool visible(const QWidget *w, const QString &name)
{
    const QWidget *c = gt::get<QWidget>(w, name);
    return c && !c->isHidden();
}

} // namespace tt
