#pragma once
// The base of every window of the main program: one instance per kind,
// show-or-raise, delete on close, twips geometry, tiled background texture
// and factories that create controls at twips positions with their names.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <typeindex>

#include "helpers.h"

namespace tarvel {

// Twips to pixels (15 twips a pixel), rounded half away from zero. A size
// computed from typed numbers can be anything: the result stays within what
// a widget can take (so sums of positions and sizes cannot overflow), and a
// value that is no number (an infinity, NaN) is no size.
inline int px(double twips)
{
    if (!std::isfinite(twips))
        return 0;
    const double pixels = twips / 15.0 + (twips >= 0 ? 0.5 : -0.5);
    return int(std::clamp(pixels, -double(QWIDGETSIZE_MAX), double(QWIDGETSIZE_MAX)));
}
QRect twRect(double left, double top, double width, double height);

class ToolWindow : public QWidget {
public:
    // `name` is the window's objectName, `caption` its title. Width and
    // height are the outer size in twips (frame and title bar included).
    ToolWindow(const QString &name, const QString &caption, double widthTw, double heightTw,
               QWidget *parent = nullptr);
    // By the time the base is destroyed the window's own members are gone:
    // its controls are silenced first, so that no handler of theirs runs
    // while they are taken down.
    ~ToolWindow() override;

    // True while a window is being destroyed.
    static bool isClosing(const QWidget *w);

    // Outer size in twips, as the window's definition gives it.
    void setOuterTw(double widthTw, double heightTw);
    // A fixed client area in twips, for windows whose sizes are given as
    // their client areas.
    void setClientTw(double widthTw, double heightTw);
    // The small bold face the windows were laid out for, on the window.
    void useWindowFace();
    // Outer height alone in twips, for windows whose height changes at run time.
    void setOuterHeightTw(double heightTw);

    // Tiled background, drawn row by row from the top left corner.
    void setTexture(const QString &resource);
    void setTexture(const QPixmap &pixmap);

    // Control factories; `parent` defaults to the window, positions are in
    // the parent's twips.
    QLineEdit *text(const QString &name, double l, double t, double w, double h, QWidget *parent = nullptr);
    QPlainTextEdit *textMulti(const QString &name, double l, double t, double w, double h, QWidget *parent = nullptr);
    QLabel *label(const QString &name, const QString &caption, double l, double t, double w, double h,
                  QWidget *parent = nullptr);
    QPushButton *button(const QString &name, const QString &caption, double l, double t, double w, double h,
                        QWidget *parent = nullptr);
    QComboBox *combo(const QString &name, double l, double t, double w, double h, bool editable = true,
                     QWidget *parent = nullptr);
    QListWidget *list(const QString &name, double l, double t, double w, double h, QWidget *parent = nullptr);
    QRadioButton *option(const QString &name, const QString &caption, double l, double t, double w, double h,
                         QWidget *parent = nullptr);
    // An option button whose caption wraps over the lines its width needs,
    // beside its dot at `align` (top or vertical centre); its text stays the
    // caption, character for character, and the whole button takes a click.
    QRadioButton *wrappedOption(const QString &name, const QString &caption, double l, double t, double w,
                                double h, QWidget *parent = nullptr, Qt::Alignment align = Qt::AlignTop);
    // A command button whose caption wraps over the lines its size allows.
    QPushButton *wrappedButton(const QString &name, const QString &caption, double l, double t, double w, double h,
                               QWidget *parent = nullptr);
    QCheckBox *check(const QString &name, const QString &caption, double l, double t, double w, double h,
                     QWidget *parent = nullptr);
    QGroupBox *frame(const QString &name, const QString &caption, double l, double t, double w, double h,
                     QWidget *parent = nullptr);
    // A picture box showing a resource picture (SVG or bitmap), scaled to the box.
    QLabel *picture(const QString &name, const QString &resource, double l, double t, double w, double h,
                    QWidget *parent = nullptr);
    // The standard "Выход" button: closes (and so destroys) the window.
    QPushButton *exitButton(const QString &name, double l, double t, double w, double h,
                            QWidget *parent = nullptr);

    // An input box whose keys pass the filter with `allowed` (and Backspace).
    QLineEdit *inputBox(const QString &name, double l, double t, double w, double h,
                        const QString &allowed = keys::kDecimal, QWidget *parent = nullptr);
    // A result box: nothing but Backspace can be typed; a double-click hands
    // its text to the main window unless `handOff` is false.
    QLineEdit *resultBox(const QString &name, double l, double t, double w, double h, QWidget *parent = nullptr,
                         bool handOff = true);

    // Numbers of boxes and captions. val throws chk::DataError on a text
    // that is no number; put writes with the general conversion (an
    // infinite or undefined value throws and writes nothing).
    static double val(const QString &text);
    static double val(const QLineEdit *box);
    static double val(const QLabel *caption);
    static void put(QLineEdit *box, double v);
    static void put(QLabel *caption, double v);
    // Half-up rounding with a real k: whole part of x * 10^k + 0.5, over 10^k.
    static double roundHalfUp(double x, double k);
    // Rounds the text of a box or caption in place: read back, rounded to
    // k decimals, written again.
    static void roundIn(QLineEdit *box, double k);
    static void roundIn(QLabel *caption, double k);
    // Empties line edits and label captions.
    static void empty(std::initializer_list<QWidget *> controls);

    // The error trap around a compute step. A chk::DataError thrown by
    // `body` ends it; then the input-error box is shown (trap), nothing is
    // shown (trapSilent) or the window's own message (trapWith), and
    // `afterError` runs. Returns true when the body ran through.
    static bool trap(const std::function<void()> &body, const std::function<void()> &afterError = {});
    static bool trapSilent(const std::function<void()> &body, const std::function<void()> &afterError = {});
    static bool trapWith(const QString &message, const std::function<void()> &body,
                         const std::function<void()> &afterError = {});
    // The window's own check message ("Извините, но ..."), then the focus to `focus`.
    static void refuse(const QString &text, QWidget *focus = nullptr);

    // Finds a child control by its name.
    template <class T = QWidget> T *control(const QString &name) const
    {
        return findChild<T *>(name);
    }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QPixmap m_texture;
};

// The windows' face: `base` in bold at the size that stands for
// `originalPoints` of the face the windows were laid out for (8.25 points
// of it are 7.5 of ours, whose letters are wider).
QFont windowFace(const QFont &base, double originalPoints = 8.25, bool bold = true);
// `base` in the narrow cut of our face at `points`, for a text that must
// fit a place laid out for narrower letters.
QFont narrowFace(const QFont &base, double points);

// Colours of a control through its palette (no style sheets: they are slow to
// set up and would hide the platform style).
void setBackColor(QWidget *w, const QColor &c);
void setForeColor(QWidget *w, const QColor &c);

// Moves a window with the pointer while the left button alone is held,
// keeping the point where the drag began under the pointer; any other button
// state ends the drag. Minimised and maximised windows stay where they are.
class WindowDrag {
public:
    void follow(QWidget *window, Qt::MouseButtons buttons, QPoint globalPos);

private:
    bool m_dragging = false;
    QPoint m_grab;
};

// Loads a resource picture (SVG rendered at the given size, or a bitmap).
QPixmap loadPicture(const QString &resource, QSize size = QSize());
// Shows a resource picture in a label, scaled to the label.
void showPicture(QLabel *box, const QString &resource);

// One instance per window kind.
QPointer<QWidget> &instanceSlot(std::type_index kind);

// Creates the window on first use, shows it and brings it to the front.
template <class T> T *openWindow()
{
    QPointer<QWidget> &slot = instanceSlot(std::type_index(typeid(T)));
    if (!slot)
        slot = new T();
    slot->show();
    if (slot->isMinimized())
        slot->showNormal();
    slot->raise();
    slot->activateWindow();
    return static_cast<T *>(slot.data());
}

// The open instance of a window kind, or null.
template <class T> T *findWindow()
{
    return static_cast<T *>(instanceSlot(std::type_index(typeid(T))).data());
}

// Registration of windows that the menu (and other windows) open by name:
// the name is the menu item's objectName (or the window's own name where no
// menu item opens it).
using Opener = std::function<QWidget *()>;
bool registerWindow(const QString &key, Opener open);
bool isRegistered(const QString &key);
QWidget *openRegistered(const QString &key);
QStringList registeredKeys();

} // namespace tarvel

// Put once in a window's .cpp: the menu item `key` opens window class `Cls`.
#define TARVEL_REGISTER_WINDOW(key, Cls)                                                          \
    namespace {                                                                                   \
    [[maybe_unused]] const bool registered_##Cls = ::tarvel::registerWindow(                      \
        QStringLiteral(key), [] { return static_cast<QWidget *>(::tarvel::openWindow<Cls>()); }); \
    }
