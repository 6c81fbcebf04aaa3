#pragma once
// A plain mouse click on a control that has no click signal of its own (a
// picture, a text box).

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <functional>

namespace welding {

class ClickHook : public QObject {
public:
    ClickHook(QWidget *w, std::function<void()> h) : QObject(w), m_h(std::move(h)) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonRelease)
            m_h();
        return false;
    }

private:
    std::function<void()> m_h;
};

inline void onMouseClick(QWidget *w, std::function<void()> h) { new ClickHook(w, std::move(h)); }

} // namespace welding
