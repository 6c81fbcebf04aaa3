#pragma once
// The frame every rolled-section and pipe window is built on: a length box
// and a quantity box that recompute at every change, the two mode options
// "массу по длине" / "длину по массе" with the captions they swap, result
// boxes that hand their text to the main window, dimension boxes over a
// drawing, and the error trap around the window's compute procedure.
//
// A window derives from SectionFrame, builds its controls in its constructor
// with the factories below, and ends the constructor with its load steps and
// finishLoad().

#include "shell/tables.h"
#include "shell/window.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace sections {

// The shell's key sets and table helpers, by the names the windows use.
using keys::kDecimal;
using keys::kDigits;
using keys::kNone;
using tarvel::columns;
using tarvel::findRow;
using tarvel::keysOf;
using tarvel::lastChars;
using tarvel::number;
using tarvel::qs;
using tarvel::writeRounded;

class SectionFrame : public tarvel::ToolWindow {
public:
    // Width and height are the client area in twips.
    SectionFrame(const QString &name, const QString &caption, double widthTw, double heightTw);

    // The window's compute procedure, run under the error trap: a failure
    // shows the input-error box (or nothing, for a window whose computation
    // fails silently), then runs failed().
    void recompute();

    bool massMode() const;

protected:
    // The compute procedure itself; a chk::DataError thrown from it ends the
    // run and shows the input-error box.
    virtual void compute() = 0;
    // What a failed computation leaves behind: a window empties here the
    // results the failure has made stale.
    virtual void failed() {}
    // A failure ends the computation without a message.
    void setSilentFailures(bool silent) { m_silent = silent; }

    // An input box: key filter with `allowed`, and every change of its text
    // runs the compute procedure.
    QLineEdit *inputBox(const QString &name, const QString &text, const QString &allowed, double l, double t,
                        double w, double h, QWidget *parent = nullptr);
    // A dimension box over a drawing: centred text, no frame, no events.
    QLineEdit *dimensionBox(const QString &name, double l, double t, double w, double h,
                            QWidget *parent = nullptr);
    // A plain caption over the window's background.
    QLabel *caption(const QString &name, const QString &text, double l, double t, double w, double h,
                    QWidget *parent = nullptr);
    // The exit button "Выход" with its pink face.
    QPushButton *exit(double l, double t, double w, double h, bool largeCaption = true);
    // The same under another name and face colour.
    QPushButton *exit(const QString &name, const QColor &face, double l, double t, double w, double h,
                      bool largeCaption);

    // The mode options "массу по длине" and "длину по массе" (`Опция1` and
    // `Опция2` unless the window names them otherwise).
    struct ModeSwitch {
        QString massOption = QStringLiteral("Опция1");
        QString lengthOption = QStringLiteral("Опция2");
        QLabel *lengthCaption = nullptr;     // caption of the length box
        QList<QLabel *> resultCaptions;      // captions of the result columns
        QLineEdit *lengthBox = nullptr;
        QString lengthInMassMode = QStringLiteral("1000");
        std::optional<QString> lengthInLengthMode;   // nullopt: the box keeps its text
        bool lowerCase = false;              // "длина, мм" / "масса, кг"
        std::function<void()> after;         // extra step of a window, before the recompute
        // A window's own captions for the new mode (true: mass from length),
        // written after the length box, in place of the captions above.
        std::function<void(bool mass)> relabel;
    };
    void makeModeOptions(const ModeSwitch &sw, double l1, double t1, double w1, double h1, double l2, double t2,
                         double w2, double h2, QWidget *parent = nullptr);

    // Makes the options one exclusive group of their own, whatever widgets
    // they sit in (nested option groups would otherwise clear each other).
    void optionGroup(std::initializer_list<QRadioButton *> options);

    // Tiled background of bitmap 103 (or 104), and the image `Picture1`
    // holding that bitmap at (l, t), under every other control.
    void tileBackground(double l, double t, int bitmap = 103);
    // Changes the window's height at run time; `outerTw` counts the title bar
    // and the border, as the windows give it.
    void setHeightTw(double outerTw);
    // Plain background colour of the whole window.
    void paintBackground(const QColor &c);

    // Load is over: from now on a mode switch recomputes.
    void finishLoad() { m_loaded = true; }
    bool loaded() const { return m_loaded; }

    QRadioButton *m_opt1 = nullptr;
    QRadioButton *m_opt2 = nullptr;

private:
    void switchMode(bool mass);

    ModeSwitch m_switch;
    bool m_loaded = false;
    bool m_quiet = false;   // a mode switch is writing the length box
    bool m_silent = false;
};

} // namespace sections
