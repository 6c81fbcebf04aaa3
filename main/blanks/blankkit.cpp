/*
 * Implements the shared base of the blank windows and a focus-leave hook. Static helpers compute
 * the mass ladder, the rounded-up blank size and the 0–255 part count. Member helpers build notes,
 * lines, coloured buttons and the hidden done flag on this window. onLeave attaches a LeaveHook
 * owned by the widget, which calls the handler when the focus moves to another control of the same
 * window.
 */
#include "blankkit.h"

#include "shell/checked.h"
#include "shell/msgbox.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace blankkit {

BlankWindow::BlankWindow(const QString &name, const QString &caption, double clientW, double clientH,
                         const QColor &back)
    : tarvel::ToolWindow(name, caption, clientW, clientH)
{
    setClientTw(clientW, clientH);
    useWindowFace();
    tarvel::setBackColor(this, back);
}

void BlankWindow::centre()
{
    // Without a primary screen the window stays where it is. The available geometry leaves out
    // reserved areas such as a taskbar.
    if (QScreen *s = QGuiApplication::primaryScreen()) {
        const QRect a = s->availableGeometry();
        move(a.center() - QPoint(width() / 2, height() / 2));
    }
}

// Exactly 1000 still gets 1 decimal, and exactly 10 gets 3.
int BlankWindow::ladderDecimals(double x)
{
    if (x > 1000)
        return 0;
    if (x > 100)
        return 1;
    if (x > 10)
        return 2;
    return 3;
}

double BlankWindow::ladder(double x)
{
    // The decimals are chosen from the unrounded x, so 999.96 takes 1 decimal and becomes 1000.0.
    return roundHalfUp(x, ladderDecimals(x));
}

void BlankWindow::ladderIn(QLineEdit *box)
{
    put(box, ladder(val(box)));
}

double BlankWindow::roundUpSize(double x, double up)
{
    // Examples with up = 0: x = 12.7 gives 12, which is even and kept; 13 becomes 14; 15 stays as
    // a multiple of 5; 9 stays because it is not above 10.
    double h = std::trunc(chk::add(x, up));
    if (h > 10 && std::fmod(h, 5) != 0 && std::fmod(h, 2) != 0)
        h = h + 1;
    return h;
}

double BlankWindow::byteCount(const QLineEdit *box)
{
    const double x = val(box);
    double r = std::floor(x);
    const double frac = x - r;
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 255.5 gives 256 and
    // fails.
    if (frac > 0.5 || (frac == 0.5 && std::fmod(r, 2) != 0))
        r += 1;
    if (r < 0 || r > 255)
        chk::fail("count out of range");
    return r;
}

void BlankWindow::deselect(QRadioButton *option)
{
    if (!option->isChecked())
        return;
    // Qt ignores setChecked(false) on a checked auto-exclusive button, so exclusivity is switched
    // off around the call and then restored.
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
}

void BlankWindow::warn(const QString &text)
{
    msg::show(text, QStringLiteral("Ошибка!"), msg::Icon::Warning);
}

QLabel *BlankWindow::note(const QString &name, const QString &text, double l, double t, double w, double h,
                          const QColor &fore, const QColor &back)
{
    QLabel *n = label(name, text, l, t, w, h);
    n->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    n->setFrameShape(QFrame::Box);
    tarvel::setForeColor(n, fore);
    tarvel::setBackColor(n, back);
    return n;
}

QFrame *BlankWindow::line(const QString &name, double x1, double y1, double x2, double y2, QWidget *parent)
{
    auto *f = new QFrame(parent ? parent : this);
    f->setObjectName(name);
    // Equal y gives a horizontal line; otherwise the line is vertical at x1 and x2 is not used.
    // The +1 makes both end points part of the line.
    const bool across = y1 == y2;
    f->setFrameShape(across ? QFrame::HLine : QFrame::VLine);
    f->setFrameShadow(QFrame::Plain);
    if (across)
        f->setGeometry(tarvel::px(qMin(x1, x2)), tarvel::px(y1), tarvel::px(std::abs(x2 - x1)) + 1, 1);
    else
        f->setGeometry(tarvel::px(x1), tarvel::px(qMin(y1, y2)), 1, tarvel::px(std::abs(y2 - y1)) + 1);
    // A child created after its parent is shown stays hidden until show is called.
    f->show();
    return f;
}

QPushButton *BlankWindow::colourButton(const QString &name, const QString &caption, double l, double t,
                                       double w, double h, const QColor &back, QWidget *parent)
{
    QPushButton *b = button(name, caption, l, t, w, h, parent);
    tarvel::setBackColor(b, back);
    return b;
}

QCheckBox *BlankWindow::doneFlag(double l, double t, double w, double h)
{
    QCheckBox *c = check(QStringLiteral("Проверка1"), QString(), l, t, w, h);
    c->hide();
    c->setChecked(false);
    return c;
}

namespace {
class LeaveHook : public QObject {
public:
    // Parented to the watched widget, so the hook is deleted together with it.
    LeaveHook(QObject *parent, std::function<void()> h) : QObject(parent), m_h(std::move(h)) {}
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (e->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent *>(e)->reason();
            // Window deactivation, pop-ups and a closing window do not count as leaving.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
                && !tarvel::ToolWindow::isClosing(qobject_cast<QWidget *>(obj)))
                m_h();
        }
        // Never consumes the event, so the widget still receives its FocusOut.
        return false;
    }

private:
    std::function<void()> m_h;
};
} // namespace

void onLeave(QWidget *w, std::function<void()> h)
{
    w->installEventFilter(new LeaveHook(w, std::move(h)));
}

} // namespace blankkit
