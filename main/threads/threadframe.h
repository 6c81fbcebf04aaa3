#pragma once
// What the thread windows share: the client-area size and the small bold
// faces they were laid out for, the light-red exit button `Комманда1`, the
// optional tile 104, drawings over which value labels lie, the screw/nut
// option pair that swaps two drawings, the 3-decimal read-back rounding and
// the "ф" diameter sign, and the silent failure path.
//
// Each window keeps its own thread tables: their shapes differ from window to
// window.

#include "shell/window.h"

#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <functional>

namespace threads {

// The diameter sign (Cyrillic small ef).
inline const QString kDiameter = QStringLiteral("ф");

class ThreadWindow : public tarvel::ToolWindow {
public:
    // Width and height are the client area in twips.
    ThreadWindow(const QString &name, const QString &caption, double widthTw, double heightTw);

    // The text of the selected item of a list, or empty when none is selected.
    static QString selectedText(const QListWidget *list);
    // Selects the item of a list whose text is `text` exactly (its click runs
    // when the selection changes); false when there is no such item.
    static bool selectText(QListWidget *list, const QString &text);

protected:
    // The exit button `Комманда1`: "Выход" on light red, small bold face.
    QPushButton *exit(double l, double t, double w, double h, QWidget *parent = nullptr);
    // Tiles bitmap 104 over the window; its holder `Picture1` lies below the
    // visible area at the given place.
    void tile(double l, double t);

    // A drawing: a picture box holding one of our drawings, scaled to it.
    QLabel *drawing(const QString &name, const QString &resource, double l, double t, double w, double h,
                    QWidget *parent);
    // A value label with a transparent background (laid over a drawing or
    // the window), left-aligned or centred.
    QLabel *value(const QString &name, double l, double t, double w, double h, QWidget *parent = nullptr,
                  bool centred = false);
    // An option button in the small bold face.
    QRadioButton *smallOption(const QString &name, const QString &caption, double l, double t, double w,
                              double h, QWidget *parent = nullptr);

    // Makes two option buttons one group of their own.
    void pair(QRadioButton *a, QRadioButton *b);
    // The screw/nut pair: choosing `screw` shows `screwDrawing` and hides
    // `nutDrawing`, choosing `nut` the other way round; then `then` runs.
    void screwNut(QRadioButton *screw, QRadioButton *nut, QWidget *screwDrawing, QWidget *nutDrawing,
                  const std::function<void()> &then);
    // Shows one drawing and hides the other.
    static void swap(QWidget *show, QWidget *hide);

    // Rounds a caption to 3 decimals in place: read back, rounded half up,
    // written again.
    static void round3(QLabel *c);
    // Puts the diameter sign before a caption.
    static void signDiameter(QLabel *c);

    // The silent failure path: a failure ends `body` at once and shows
    // nothing; what was written before it stays.
    static bool silently(const std::function<void()> &body) { return trapSilent(body); }

    // Fonts: the small bold face of buttons and options, and a larger bold
    // face (of the Arial family in most designations).
    static void smallFace(QWidget *w);
    static void largeFace(QWidget *w, double points, bool arial = false);
    static void underline(QWidget *w);
};

} // namespace threads
