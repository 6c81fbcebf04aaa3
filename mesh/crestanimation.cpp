/*
 * Renders numbered SVG frames from the resources into pixmaps once, then lets a 50 ms timer step
 * through them while active. The pixmaps take the widget's size at load time, or each SVG's
 * default size while the widget is still empty, so a later resize does not rescale them.
 */
#include "crestanimation.h"

#include <QPainter>
#include <QSvgRenderer>

namespace vexlo {

CrestAnimation::CrestAnimation(QWidget *parent) : QWidget(parent)
{
    m_timer.setInterval(50);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { step(); });
}

void CrestAnimation::setResourceName(const QString &name)
{
    m_frames.clear();
    m_current = 0;
    const QString base = QStringLiteral(":/mesh/") + name.toLower();
    for (int i = 1; i <= m_stopFrame; ++i) {
        QSvgRenderer svg(QStringLiteral("%1%2.svg").arg(base).arg(i));
        if (!svg.isValid()) break;
        QPixmap pm(size().isEmpty() ? svg.defaultSize() : size());
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        svg.render(&p);
        m_frames.append(pm);
    }
    update();
}

void CrestAnimation::setActive(bool on)
{
    if (on && !m_frames.isEmpty()) {
        m_current = 0;
        update();
        m_timer.start();
    } else {
        m_timer.stop();
    }
}

void CrestAnimation::step()
{
    // A stop frame lowered after loading shortens the cycle: 6 frames with stop frame 4 show
    // indices 0, 1, 2, 3.
    const int n = std::min(int(m_frames.size()), m_stopFrame);
    if (n <= 0) return;
    m_current = (m_current + 1) % n;
    update();
}

void CrestAnimation::paintEvent(QPaintEvent *)
{
    if (m_frames.isEmpty()) return;
    QPainter p(this);
    p.drawPixmap(0, 0, m_frames.at(m_current));
}

} // namespace vexlo
