#pragma once
// The robustness sweep: every text box and editable list of a window gets
// each of a table of hostile texts, then every button, option and check box
// is pressed, a few items of every list are picked and every text box is
// double-clicked. The sweep itself checks nothing but that it gets through:
// a crash, an exception escaping a handler or a modal dialog left open fails
// the test that runs it.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <functional>

namespace sweep {

inline QStringList hostileTexts()
{
    return {QString(),
            QStringLiteral("-"),
            QStringLiteral(","),
            QStringLiteral(",,"),
            QStringLiteral("."),
            QStringLiteral("1e308"),
            QStringLiteral("1E+309"),
            QStringLiteral("-0"),
            QString(300, QLatin1Char('9')),
            QString(5000, QLatin1Char('7')),
            QStringLiteral("abcXYZ"),
            QStringLiteral("абвЖЁя"),
            QStringLiteral("\t\n\r\x01\x7f")};
}

// Buttons that end the window run last, so the rest of it is swept first.
inline bool endsWindow(const QAbstractButton *b)
{
    QString t = b->text();
    t.remove(QLatin1Char('&'));
    return t.trimmed() == QStringLiteral("Выход") || t.trimmed() == QStringLiteral("Закрыть");
}

template <class T> QList<QPointer<T>> controlsOf(QWidget *root)
{
    QList<QPointer<T>> out;
    if (!root)
        return out;
    for (T *c : root->findChildren<T *>())
        if (c->isEnabled())
            out << QPointer<T>(c);
    return out;
}

// Lets posted events (deferred deletes, queued calls) run.
inline void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Sweeps one window. `skip` leaves out buttons the caller names (those that
// start another program or open a system dialog by design). Returns how
// many actions reached a live window.
inline int run(QWidget *window, const std::function<bool(const QAbstractButton *)> &skip = {})
{
    QPointer<QWidget> root(window);
    int actions = 0;
    const auto alive = [&root, &actions] {
        const bool live = root && root->isVisible();
        actions += live;
        return live;
    };

    QList<QPointer<QAbstractButton>> buttons;
    for (const QPointer<QAbstractButton> &b : controlsOf<QAbstractButton>(root)) {
        // Qt's own buttons (a menu bar's overflow button opens a popup menu
        // that waits for a choice) are no controls of the window.
        if (b->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (!skip || !skip(b))
            buttons << b;
    }
    std::stable_partition(buttons.begin(), buttons.end(),
                          [](const QPointer<QAbstractButton> &b) { return !endsWindow(b); });

    const auto pressAll = [&] {
        for (const QPointer<QAbstractButton> &b : buttons) {
            if (!alive())
                return;
            if (b && b->isEnabled() && !endsWindow(b))
                b->click();
            settle();
        }
    };

    for (const QString &text : hostileTexts()) {
        if (!alive())
            return actions;
        for (const QPointer<QLineEdit> &e : controlsOf<QLineEdit>(root)) {
            if (!alive())
                return actions;
            // An editable list's own line edit is filled through the list.
            if (e && !qobject_cast<QComboBox *>(e->parentWidget()))
                e->setText(text);
        }
        for (const QPointer<QComboBox> &c : controlsOf<QComboBox>(root)) {
            if (!alive())
                return actions;
            if (c && c->isEditable())
                c->setEditText(text);
        }
        for (const QPointer<QPlainTextEdit> &p : controlsOf<QPlainTextEdit>(root))
            if (alive() && p && !p->isReadOnly())
                p->setPlainText(text);
        settle();
        pressAll();
    }

    // A few picks in every list, as the user makes them.
    for (const QPointer<QComboBox> &c : controlsOf<QComboBox>(root)) {
        if (!alive() || !c)
            return actions;
        const int n = c->count();
        for (int i : {0, n / 2, n - 1}) {
            if (!alive() || !c || i < 0 || i >= c->count())
                continue;
            c->setCurrentIndex(i);
            if (c)
                emit c->activated(i);
            if (c)
                emit c->textActivated(c->itemText(i));
            settle();
        }
    }
    for (const QPointer<QListWidget> &l : controlsOf<QListWidget>(root)) {
        if (!alive() || !l)
            return actions;
        const int n = l->count();
        for (int i : {0, n / 2, n - 1}) {
            if (!alive() || !l || i < 0 || i >= l->count())
                continue;
            l->setCurrentRow(i);
            if (l && l->item(i))
                emit l->itemClicked(l->item(i));
            if (l && l->item(i))
                emit l->itemDoubleClicked(l->item(i));
            settle();
        }
    }
    pressAll();

    for (const QPointer<QLineEdit> &e : controlsOf<QLineEdit>(root)) {
        if (!alive())
            return actions;
        if (e && e->isVisible())
            QTest::mouseDClick(e, Qt::LeftButton);
        settle();
    }

    // Last, the buttons that end the window.
    for (const QPointer<QAbstractButton> &b : buttons)
        if (alive() && b && b->isEnabled() && endsWindow(b)) {
            b->click();
            settle();
        }
    return actions;
}

} // namespace sweep
