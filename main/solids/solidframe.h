#pragma once
// The frame every solid window is built on: material, unit and decimals
// boxes, input and result boxes with their key filters and hand-off, unit
// labels, the compute and exit buttons, the tiled background, the rounding
// and mass rules, and the label variant of the always-on-top switch.

#include "shell/window.h"

#include <QFrame>
#include <functional>

namespace solids {

inline const QString kSteel = QStringLiteral("Сталь конструкционная");
inline const QString kBackground = QStringLiteral(":/main/textures/102.png");


class SolidFrame : public tarvel::ToolWindow {
public:
    SolidFrame(const QString &name, const QString &caption, double widthTw, double heightTw);

    // Material box `Комбо1`: the material list, a typed density passes the
    // digit filter.
    QComboBox *materialBox(double l, double t, double w, double h, QWidget *parent = nullptr);
    // Unit box `Комбо2`: "мм", "см", "дм", "м", picking only.
    QComboBox *unitBox(double l, double t, double w, double h, QWidget *parent = nullptr);
    // Decimals box `Комбо3`: "0" to "15"; typing is accepted unless pickOnly.
    QComboBox *decimalsBox(double l, double t, double w, double h, bool pickOnly = false,
                           QWidget *parent = nullptr);

    // The usual column of the three boxes with their labels, from (l, t),
    // `w` wide. Returns the top of the free space below it.
    double settingsColumn(double l, double t, double w, const QString &decimalsLabel);

    // A unit label beside a result box, one blank until the first result.
    QLabel *unitLabel(const QString &name, double l, double t, double w, double h, QWidget *parent = nullptr);
    // A result row: caption label, result box and (when unitName is given) unit label.
    QLineEdit *resultRow(const QString &labelName, const QString &caption, const QString &boxName,
                         const QString &unitName, double l, double t, double labelW, double boxW,
                         double unitW = 900, QWidget *parent = nullptr);

    // A horizontal line across the window.
    QFrame *hLine(const QString &name, double l, double t, double w);

    // "Считать" as `Комманда1`.
    QPushButton *computeButton(double l, double t, double w, double h, QWidget *parent = nullptr);

    // Wires the compute triggers of the frame: the compute button (when there
    // is one), a pick in any of the three boxes and, unless told otherwise,
    // every change of the material box's text.
    void wireCompute(std::function<void()> compute, bool materialTypingComputes = true);

    // Opening step: material text (its change handler runs), unit "мм",
    // decimals "3".
    void setDefaults(const QString &material = kSteel);

    // Values the compute procedures take from the frame.
    QString unit() const;
    double factor() const;   // КоэффициентОбъема of the unit box
    double density() const;  // ПлотностьМатериала of the material box
    // The decimals box as a number (throws on a text that is no number).
    double decimals() const;
    // Half-up rounding to the decimals box's count, the count read anew.
    double R(double x) const;
    // Mass in kilograms from the unrounded volume: ((V × ρ) × f) rounded.
    double mass(double V, double rho, double f) const;
    static bool empty(const QLineEdit *box) { return box->text().isEmpty(); }
    static void clear(std::initializer_list<QLineEdit *> boxes);

    // The standard unit labels of a successful run, by label name: " кг "
    // beside the mass, " куб. " and the unit beside the volume, " кв. " and
    // the unit beside each area.
    void standardLabels(const char *mass, const char *volume, std::initializer_list<const char *> areas);

    // Always-on-top switch, label variant: `Метка9` with the captions and
    // tooltips given; `Проверка1` (hidden) is checked while the window is
    // NOT on top.
    struct PinTexts {
        QString captionAtOpen, captionOn, captionOff, tipOn, tipOff;
    };
    QLabel *pinLabel(double l, double t, double w, double h, const PinTexts &texts);
    bool onTop() const;

protected:
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    void pinClicked();
    void paintPin(const QColor &c);

    QComboBox *m_material = nullptr;
    QComboBox *m_unit = nullptr;
    QComboBox *m_decimals = nullptr;
    QPushButton *m_compute = nullptr;
    QLabel *m_pin = nullptr;
    QCheckBox *m_pinState = nullptr;
    PinTexts m_pinTexts;
};

} // namespace solids
