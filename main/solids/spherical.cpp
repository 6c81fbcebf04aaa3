/*
 * Lays out the spherical segment, sector and layer windows from the rows they pass in: the
 * drawing, the settings column to its right, one labelled input per input row, a separating line,
 * one result row per result, the compute and exit buttons, and the window size. The derived class
 * calls start after construction to wire its compute procedure. emptyResults and writeUnitLabels
 * then act on the stored result boxes and on the unit labels named by row order.
 */
#include "spherical.h"

#include "shell/events.h"

namespace solids {

SphericalFrame::SphericalFrame(const QString &name, const QString &caption, const QString &drawing,
                               QSize drawingPx, const std::vector<Row> &inputs, const std::vector<Row> &results,
                               const QString &decimalsLabel)
    : SolidFrame(name, caption, 100, 100)
{
    setTexture(kBackground);
    // Drawing pixels are converted at 15 twips each, so 174 × 140 becomes 2610 × 2100.
    const double picW = drawingPx.width() * 15, picH = drawingPx.height() * 15;
    picture(QStringLiteral("Рисунок1"), drawing, 60, 60, picW, picH);
    const double x = 60 + picW + 150, w = 3600;
    double y = settingsColumn(x, 60, w, decimalsLabel);
    for (const Row &r : inputs) {
        label(QString::fromUtf16(r.labelName), QString::fromUtf16(r.caption), x, y + 30, 2250, 255);
        QLineEdit *b = inputBox(QString::fromUtf16(r.boxName), x + w - 1300, y, 1300, 315);
        // Any input edit empties the results, and nothing is computed until a trigger fires.
        ev::onChange(b, [this] { emptyResults(); });
        y += 390;
    }
    // The results start below whichever ends lower, the inputs or the drawing. For the segment:
    // max(2235, 2160) + 30 = 2265.
    y = std::max(y, 60 + picH) + 30;
    hLine(QStringLiteral("Строка1"), x, y, w);
    y += 90;
    const double resultsTop = y;
    for (size_t i = 0; i < results.size(); ++i) {
        const Row &r = results[i];
        // Unit labels are named Текст1 onward in result order, the names that writeUnitLabels
        // looks up.
        m_results.push_back(resultRow(QString::fromUtf16(r.labelName), QString::fromUtf16(r.caption),
                                      QString::fromUtf16(r.boxName), QStringLiteral("Текст%1").arg(i + 1), x, y,
                                      1950, 1050, 600));
        y += 390;
    }
    computeButton(300, resultsTop + 300, 1500, 375);
    exitButton(QStringLiteral("Комманда2"), 300, resultsTop + 810, 1500, 375);
    setOuterTw(x + w + 180 + 120, y + 150 + 450);
}

void SphericalFrame::start(std::function<void()> compute)
{
    // Wiring comes first so that the text change in setDefaults already computes.
    wireCompute(std::move(compute));
    setDefaults();
}

void SphericalFrame::emptyResults()
{
    for (QLineEdit *b : m_results)
        b->setText(QString());
}

void SphericalFrame::writeUnitLabels()
{
    // Assumes five rows in the order length, volume, mass, area, area, as the segment window
    // passes them.
    const QString texts[] = {unit(), QStringLiteral("куб.") + unit(), QStringLiteral("кг"),
                             QStringLiteral("кв.") + unit(), QStringLiteral("кв.") + unit()};
    for (int i = 0; i < 5; ++i)
        control<QLabel>(QStringLiteral("Текст%1").arg(i + 1))->setText(texts[i]);
}

} // namespace solids
