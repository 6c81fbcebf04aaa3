#pragma once
// The frame the weld calculation windows are built on (the bar weld, the pipe
// butt weld and the pipe and flange weld windows): pick-only lists, the
// material and position boxes, the frames "Электроды" (type `Комбо6`, brand
// `Комбо7`) and "Проволока" (method `Комбо8`, description `Метка13`), the
// brand list procedure `Электроды`, the look-ups of the catalogue and the
// consumption step that turns a weld volume into kilograms of electrodes and
// of wire.

#include "shell/window.h"

#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

namespace welding {

class WeldFrame : public tarvel::ToolWindow {
public:
    // Width and height are the client area in twips.
    WeldFrame(const QString &name, const QString &caption, double clientW, double clientH);

    // Fills the brand list with the brands of the type in `Комбо6` and sets
    // the material box to the type's material; an unknown type only empties
    // the brand list. The brand is left empty.
    void Электроды();

protected:
    // The window's compute procedure.
    virtual void AA() = 0;

    // A drop-down list whose keys pass the filter with `allowed` (the empty
    // set makes it pick-only: Backspace alone still reaches its text).
    QComboBox *pickList(const QString &name, double l, double t, double w, double h, const QStringList &items,
                        QWidget *parent = nullptr, const QString &allowed = keys::kNone);

    // The frames "Электроды" and "Проволока" at the given tops (twips);
    // `wireBack` is the ground of "Проволока".
    void electrodeFrames(double electrodesTop, double wireTop, const QColor &wireBack = QColor(255, 224, 192));
    // The column the two pipe windows share in their frame "Исходные
    // данные": the joint caption, material `Комбо3`, position `Комбо4`, the
    // number of welds `Текст5` ("1"), the pipe diameter `Комбо5` and its
    // caption `Метка12` at (1200, diameterCaptionTop), `diameterCaptionW`
    // wide. The material and position boxes become the window's.
    struct PipeColumn {
        QComboBox *material = nullptr;
        QComboBox *position = nullptr;
        QLineEdit *count = nullptr;
        QComboBox *diameter = nullptr;
    };
    PipeColumn pipeColumn(QWidget *frame, double diameterCaptionTop, double diameterCaptionW);

    // The material and position boxes of the window (read by factors()).
    void setMaterialBox(QComboBox *box) { m_material = box; }
    void setPositionBox(QComboBox *box) { m_position = box; }
    // The common picks: material, position and brand compute; the type
    // refills the brands and computes; the wire method shows its description
    // and computes.
    void wireCommonPicks();
    // The load step's part: type "Углеродистая и низколегированная сталь",
    // wire method "газовая", material "Сталь", position "Горизонтальное".
    void loadDefaults();

    // The catalogue's factors for the boxes as they stand. A material,
    // position, wire method or brand text that the catalogue does not hold
    // (a list text shortened with Backspace) is an input error: it would
    // otherwise give a consumption of 0 or a division by zero.
    struct Factors {
        double density = 0;    // g/cm³
        double material = 0;   // material factor
        double wire = 0;       // wire factor
        double electrode = 0;  // the brand's coefficient, or the material factor without a brand
        double position = 0;
    };
    Factors factors() const;

    // The consumption step. `weld` is the weld metal mass of one weld with
    // the electrode factor (kg), `metal` the same without it; each result is
    // rounded half up to 0.001 kg and written with the general conversion.
    static void writeElectrodes(QLineEdit *box, double n, double weld);
    static void writeWire(QLineEdit *box, double n, double metal, const Factors &f);

    QComboBox *m_type = nullptr;
    QComboBox *m_brand = nullptr;
    QComboBox *m_wire = nullptr;
    QLabel *m_wireText = nullptr;
    QComboBox *m_material = nullptr;
    QComboBox *m_position = nullptr;
};

// 10⁶: mm³ times g/cm³ in kilograms.
inline constexpr double kMilligrams = 1e6;

} // namespace welding
