/*
 * Builds the angle-tolerance window and looks up one tolerance in fits::kAngleTolerances, whose
 * rows are keyed by a length-interval text and hold 17 cells for the degrees 1 to 17. Both combos
 * are pick-only, and each pick reruns BB, which finds the row whose key equals the interval text
 * and writes the cell of the degree into Текст1. The constructor preselects "до 10" and degree 8
 * and runs BB once, so the window opens with a value.
 */
#include "angles.h"

#include "angletables.h"
#include "shell/events.h"
#include "shell/numtext.h"
#include "shell/tables.h"

#include <QIcon>
#include <QLabel>

TARVEL_REGISTER_WINDOW("Форма62", Форма62)

using tarvel::qs;

Форма62::Форма62() : ToolWindow(QStringLiteral("Форма62"), QStringLiteral("Допуски углов"), 2745, 2970)
{
    setClientTw(2685, 2490);
    setWindowIcon(QIcon(tarvel::loadPicture(QStringLiteral(":/main/fits/icon.svg"), QSize(32, 32))));
    useWindowFace();
    tarvel::setBackColor(this, QColor(192, 255, 255));

    QLabel *Метка1 =
        label(QStringLiteral("Метка1"), QStringLiteral("Допуски углов по СТ СЭВ 178-75"), 240, 240, 1695, 495);
    Метка1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label(QStringLiteral("Метка2"), QStringLiteral("Интервал длин, мм"), 240, 720, 2055, 255);
    Комбо1 = combo(QStringLiteral("Комбо1"), 240, 960, 2295, 315, true);
    label(QStringLiteral("Метка3"), QStringLiteral("Степень точности"), 240, 1440, 1815, 255);
    Комбо2 = combo(QStringLiteral("Комбо2"), 1920, 1440, 615, 315, true);
    label(QStringLiteral("Метка4"), QStringLiteral("Допуск"), 240, 2040, 855, 255);
    Текст1 = resultBox(QStringLiteral("Текст1"), 1320, 1890, 1215, 495, nullptr, false);
    Текст1->setAlignment(Qt::AlignCenter);
    Текст1->setFont(tarvel::windowFace(Текст1->font(), 13.5));

    QStringList intervals, degrees;
    // The interval list is taken from the table's own keys in table order, so every interval
    // offered has a row; the 17 degrees match the 17 cells.
    for (const fits::AngleRow &r : fits::kAngleTolerances)
        intervals << qs(r.key);
    for (int d = 1; d <= 17; ++d)
        degrees << QString::number(d);
    ev::fill(Комбо1, intervals);
    ev::fill(Комбо2, degrees);
    for (QComboBox *c : {Комбо1, Комбо2}) {
        // Keys are filtered, so the values change by picking and, as BB allows for, by emptying
        // with Backspace.
        filterKeys(c, keys::kNone);
        ev::onPick(c, [this] { BB(); });
    }

    // Tab moves Текст1 → Комбо2 → Комбо1.
    setTabOrder(Текст1, Комбо2);
    setTabOrder(Комбо2, Комбо1);

    // Load.
    ev::select(Комбо1, QStringLiteral("до 10"));
    ev::select(Комбо2, QStringLiteral("8"));
    BB();
    Текст1->setFocus();
}

void Форма62::BB()
{
    // A degree that is no number (the box emptied with Backspace) matches no
    // cell, like any other degree outside the table: the tolerance stays.
    double degree = 0;
    if (!num::tryParse(Комбо2->currentText(), degree))
        return;
    // An interval text that matches no key leaves Текст1 unchanged.
    const QString interval = Комбо1->currentText();
    for (const fits::AngleRow &r : fits::kAngleTolerances) {
        if (qs(r.key) != interval)
            continue;
        // Only a whole degree from 1 to 17 matches: "8" picks cell[7], while 8.5 or 18 picks
        // nothing.
        for (int d = 1; d <= 17; ++d)
            if (degree == d)
                Текст1->setText(qs(r.cell[d - 1]));
    }
}
