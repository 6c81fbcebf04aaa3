/*
 * Implements the helpers the plane figure windows build on: wrappers that fix the key filter of
 * input boxes, the decimals combo whose text every rounding reads, panel and letter variants of
 * labels, and palette-based colouring. The decimals box pointer is the only state. decimals sets
 * it and decimalsK reads it, so in a window that never calls decimals it stays null.
 */
#include "planeframe.h"

#include "shell/checked.h"
#include "shell/handoff.h"
#include "shell/helpers.h"
#include "shell/msgbox.h"
#include "shell/numtext.h"
#include "shell/events.h"

#include <QPalette>
#include <cmath>

namespace plane {

PlaneWindow::PlaneWindow(const QString &name, const QString &caption, double widthTw, double heightTw)
    : tarvel::ToolWindow(name, caption, widthTw, heightTw)
{
}

QLineEdit *PlaneWindow::input(const QString &name, double l, double t, double w, double h, QWidget *parent)
{
    return inputBox(name, l, t, w, h, keys::kDecimal, parent);
}

QLineEdit *PlaneWindow::result(const QString &name, double l, double t, double w, double h, QWidget *parent)
{
    return resultBox(name, l, t, w, h, parent);
}

QComboBox *PlaneWindow::decimals(double l, double t, double w, double h, std::function<void()> compute,
                                 QWidget *parent)
{
    // A second call would replace the stored pointer, and only the last box would feed decimalsK.
    m_decimals = combo(QStringLiteral("Комбо1"), l, t, w, h, true, parent);
    QStringList items;
    for (int i = 0; i <= 15; ++i)
        items << QString::number(i);
    ev::fill(m_decimals, items);
    // The edit text is set after filling, so "3" shows and is what decimalsK reads until the user
    // picks another item.
    m_decimals->setEditText(QStringLiteral("3"));
    ev::onPick(m_decimals, std::move(compute));
    return m_decimals;
}

QLabel *PlaneWindow::panel(const QString &name, double l, double t, double w, double h, QWidget *parent)
{
    QLabel *p = picture(name, QString(), l, t, w, h, parent);
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Sunken);
    return p;
}

QLabel *PlaneWindow::letter(const QString &name, const QString &caption, double l, double t, double w,
                            double h, QWidget *parent)
{
    QLabel *lb = label(name, caption, l, t, w, h, parent);
    lb->setWordWrap(false);
    lb->setAlignment(Qt::AlignCenter);
    backColour(lb, 255, 255, 255);
    return lb;
}

// Both the Window and Button roles get the colour, so it reaches frames and labels as well as
// buttons. Auto-fill makes the widget paint that background at all.
void PlaneWindow::backColour(QWidget *w, int r, int g, int b)
{
    QPalette p = w->palette();
    const QColor c(r, g, b);
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void PlaneWindow::foreColour(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    // WindowText colours label text, while ButtonText colours the captions of buttons and options.
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

double PlaneWindow::decimalsK() const
{
    return num::parse(m_decimals ? m_decimals->currentText() : QString());
}

void PlaneWindow::roundIn(QLineEdit *box) const
{
    roundIn(box, decimalsK());
}

void PlaneWindow::angleText(QLabel *label, const QLineEdit *box, bool parentheses)
{
    const QString t = УголГМС(val(box));
    label->setText(parentheses ? QStringLiteral("(") + t + QStringLiteral(")") : t);
}

} // namespace plane
