#include "events.h"
#include "window.h"

#include <QEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace ev {

namespace {
class EventHook : public QObject {
public:
    EventHook(QObject *parent, QEvent::Type type, Handler h) : QObject(parent), m_type(type), m_h(std::move(h)) {}
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (e->type() == m_type && !tarvel::ToolWindow::isClosing(qobject_cast<QWidget *>(obj)))
            m_h();
        return false;
    }

private:
    QEvent::Type m_type;
    Handler m_h;
};

// A click of the left button: pressed on the control and released over it.
// A double-click is one click and the double-click: the release that ends it
// is no second click.
class ClickHook : public QObject {
public:
    ClickHook(QObject *parent, Handler h) : QObject(parent), m_h(std::move(h)) {}
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonDblClick) {
            m_double = true;
            return false;
        }
        if (e->type() == QEvent::MouseButtonPress) {
            m_double = false;
            return false;
        }
        if (e->type() != QEvent::MouseButtonRelease)
            return false;
        if (m_double) {
            m_double = false;
            return false;
        }
        auto *me = static_cast<QMouseEvent *>(e);
        auto *w = qobject_cast<QWidget *>(obj);
        if (me->button() == Qt::LeftButton && w && w->rect().contains(me->position().toPoint())
            && !tarvel::ToolWindow::isClosing(w))
            m_h();
        return false;
    }

private:
    Handler m_h;
    bool m_double = false;
};
} // namespace

void onMouseClick(QWidget *w, Handler h)
{
    w->installEventFilter(new ClickHook(w, std::move(h)));
}

void onChange(QLineEdit *box, Handler h)
{
    QObject::connect(box, &QLineEdit::textChanged, box, [h](const QString &) { h(); });
}

void onChange(QComboBox *box, Handler h)
{
    QObject::connect(box, &QComboBox::editTextChanged, box, [h](const QString &) { h(); });
}

void onClick(QAbstractButton *button, Handler h)
{
    QObject::connect(button, &QAbstractButton::clicked, button, [h](bool) { h(); });
}

void onOptionClick(QRadioButton *option, Handler h)
{
    QObject::connect(option, &QRadioButton::toggled, option, [h](bool on) {
        if (on)
            h();
    });
}

void onListClick(QComboBox *box, Handler h)
{
    QObject::connect(box, &QComboBox::currentIndexChanged, box, [h](int i) {
        if (i >= 0)
            h();
    });
}

void onListClick(QListWidget *list, Handler h)
{
    QObject::connect(list, &QListWidget::currentRowChanged, list, [h](int i) {
        if (i >= 0)
            h();
    });
}

void onPick(QComboBox *box, Handler h)
{
    // Only a choice from the list (mouse or arrow keys) is a pick. An editable
    // box would also take a typed text that matches an item as a choice when
    // Enter is pressed or the box loses the focus.
    if (box->lineEdit())
        QObject::disconnect(box->lineEdit(), &QLineEdit::editingFinished, box, nullptr);
    QObject::connect(box, &QComboBox::activated, box, [h](int) { h(); });
}

void onDoubleClick(QWidget *w, Handler h)
{
    w->installEventFilter(new EventHook(w, QEvent::MouseButtonDblClick, std::move(h)));
}

void onLostFocus(QWidget *w, Handler h)
{
    w->installEventFilter(new EventHook(w, QEvent::FocusOut, std::move(h)));
}

void select(QComboBox *box, const QString &text)
{
    const int i = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0)
        box->setCurrentIndex(i);
    else if (box->isEditable())
        box->setEditText(text);
}

void fill(QComboBox *box, const QStringList &items)
{
    const QSignalBlocker block(box);
    const QString keep = box->isEditable() ? box->currentText() : QString();
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(-1);
    if (box->isEditable())
        box->setEditText(keep);
}

} // namespace ev
