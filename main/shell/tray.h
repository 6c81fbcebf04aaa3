#pragma once
// The notification-area icon of the line calculator: one icon with a tip,
// added and removed on request; the icon's mouse events come back as
// OnIcon(number): 0 a move over the icon, 1 left button down, 3 left
// double-click, 4 right button down, 7 middle button down.

#include <QIcon>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class QSystemTrayIcon;
class QWidget;

class TrayIcon {
public:
    TrayIcon();
    ~TrayIcon();
    TrayIcon(const TrayIcon &) = delete;
    TrayIcon &operator=(const TrayIcon &) = delete;

    // The window that owns the icon, the icon, the tip (cut to 63 characters
    // when the icon is added).
    QWidget *hwnd = nullptr;
    QIcon Icon;
    QString ToolTipText;

    // Puts the icon into the notification area (a second Add does nothing).
    void Add();
    // Removes the icon (harmless when there is none).
    void Delete();
    // Decodes a mouse-down of the owner window in twips: y = 0 carries an
    // icon message in x (15 twips a pixel).
    void CallEvent(double xTw, double yTw);

    std::function<void(int number)> OnIcon;

    // True while the icon is in the notification area.
    bool isShown() const;
    // The platform icon while shown (tests drive it), else null.
    QSystemTrayIcon *platformIcon() const;

    // Whether the desktop has a notification area; tests can pin the answer.
    static bool available();
    static void pinAvailable(std::optional<bool> v);

    static constexpr int MaxTip = 63;

private:
    void raise(int n);
    QSystemTrayIcon *m_icon = nullptr;
};
