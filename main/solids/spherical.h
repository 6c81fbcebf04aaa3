#pragma once
// What the spherical segment, sector and layer windows share: a drawing at
// the top left, the frame's boxes and the inputs to its right, five result
// rows below, and unit labels written without blanks.

#include "solidframe.h"

#include <vector>

namespace solids {

class SphericalFrame : public SolidFrame {
public:
    struct Row {
        const char16_t *labelName, *caption, *boxName;
    };
    // `results` are the five result rows, the first one a length.
    SphericalFrame(const QString &name, const QString &caption, const QString &drawing, QSize drawingPx,
                   const std::vector<Row> &inputs, const std::vector<Row> &results, const QString &decimalsLabel);
    // Wires the compute procedure and runs the opening step.
    void start(std::function<void()> compute);

    QLineEdit *box(const char16_t *name) const { return control<QLineEdit>(QString::fromUtf16(name)); }
    // Empties the five result boxes.
    void emptyResults();
    // `Текст1` the unit, `Текст2` "куб." and the unit, `Текст3` "кг",
    // `Текст4` and `Текст5` "кв." and the unit.
    void writeUnitLabels();

private:
    std::vector<QLineEdit *> m_results;
};

} // namespace solids
