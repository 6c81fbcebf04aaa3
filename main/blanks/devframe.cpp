/*
 * Implements the shared base of the development windows. The constructor sizes the client area in
 * twips and applies the window face, and the static colour and font helpers restyle single
 * controls. printSelf checks that the required boxes are filled before handing the window to
 * tarvel::printWindow.
 */
#include "devframe.h"

#include "shell/msgbox.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>

namespace dev {

DevWindow::DevWindow(const QString &name, const QString &caption, double clientW, double clientH)
    : tarvel::ToolWindow(name, caption, clientW, clientH)
{
    setClientTw(clientW, clientH);
    useWindowFace();
}

void DevWindow::back(QWidget *w, int r, int g, int b)
{
    // Buttons take their face colour; every other control and the window
    // only their background, so that boxes keep their own white.
    if (qobject_cast<QPushButton *>(w) || qobject_cast<QLineEdit *>(w)) {
        tarvel::setBackColor(w, QColor(r, g, b));
        return;
    }
    QPalette p = w->palette();
    p.setColor(w->backgroundRole(), QColor(r, g, b));
    w->setPalette(p);
    // A top-level window always paints its own background, but a child widget shows the palette
    // colour only with autoFillBackground set.
    if (w->parentWidget())
        w->setAutoFillBackground(true);
}

void DevWindow::fore(QWidget *w, int r, int g, int b)
{
    tarvel::setForeColor(w, QColor(r, g, b));
}

void DevWindow::pointSize(QWidget *w, double pt)
{
    QFont f = w->font();
    f.setPointSizeF(pt);
    w->setFont(f);
}

void DevWindow::printSelf(std::initializer_list<const QLineEdit *> required,
                          const std::function<void(tarvel::PageLook &)> &look)
{
    // Only emptiness is checked. The first empty box stops the call with the message, and nothing
    // is printed.
    for (const QLineEdit *box : required)
        if (box->text().isEmpty()) {
            msg::sorry(QStringLiteral("Введите исходные данные"), this);
            return;
        }
    tarvel::printWindow(this, look);
}

} // namespace dev
