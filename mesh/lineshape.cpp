/*
 * Paints a 2-pixel black bar at the vertical middle of a widget that lets mouse events pass
 * through.
 */
#include "lineshape.h"

#include <QPainter>

namespace vexlo {

LineShape::LineShape(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineShape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int y = height() / 2 - 1;
    p.fillRect(QRect(0, y, width(), 2), Qt::black);
}

} // namespace vexlo
