/*
 * Wraps one QSystemTrayIcon owned by a TrayIcon and turns its activations, or the coded
 * mouse-downs passed to CallEvent, into numbers for OnIcon. The platform icon exists only between
 * Add and Delete. A static optional shared by all instances can pin the answer of available.
 */
#include "tray.h"

#include <QSystemTrayIcon>
#include <QWidget>
#include <cmath>

namespace {
std::optional<bool> &pinned()
{
    static std::optional<bool> p;
    return p;
}

// Nearest integer, a half to the even neighbour.
long long roundEven(double x)
{
    return static_cast<long long>(std::nearbyint(x));
}
} // namespace

TrayIcon::TrayIcon() = default;

TrayIcon::~TrayIcon()
{
    delete m_icon;
}

bool TrayIcon::available()
{
    if (pinned())
        return *pinned();
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayIcon::pinAvailable(std::optional<bool> v)
{
    pinned() = v;
}

void TrayIcon::Add()
{
    if (m_icon)
        return;
    m_icon = new QSystemTrayIcon(Icon);
    m_icon->setToolTip(ToolTipText.left(MaxTip));
    // The connection's context is the icon, so the connection ends when the icon is deleted.
    QObject::connect(m_icon, &QSystemTrayIcon::activated, m_icon, [this](QSystemTrayIcon::ActivationReason r) {
        switch (r) {
        case QSystemTrayIcon::Trigger:
            raise(1);
            break;
        case QSystemTrayIcon::DoubleClick:
            raise(3);
            break;
        case QSystemTrayIcon::Context:
            raise(4);
            break;
        case QSystemTrayIcon::MiddleClick:
            raise(7);
            break;
        default:
            raise(0);
            break;
        }
    });
    m_icon->show();
}

void TrayIcon::Delete()
{
    if (!m_icon)
        return;
    QSystemTrayIcon *icon = m_icon;
    // The member is cleared first, so isShown turns false at once and the destructor will not
    // delete the icon that deleteLater has queued.
    m_icon = nullptr;
    icon->hide();
    icon->deleteLater();
}

void TrayIcon::CallEvent(double xTw, double yTw)
{
    if (yTw != 0)
        return;
    // Example: xTw 105 gives 105 & 255 = 105 and 105 / 15 = 7; 301 masks to 45, giving 3.
    const long long x = roundEven(xTw) & 255;
    raise(int(roundEven(double(x) / 15.0)));
}

bool TrayIcon::isShown() const
{
    return m_icon != nullptr;
}

QSystemTrayIcon *TrayIcon::platformIcon() const
{
    return m_icon;
}

void TrayIcon::raise(int n)
{
    if (OnIcon)
        OnIcon(n);
}
