/*
 * Builds the steel-sheet window. The material list takes a name or a typed density; the other
 * inputs are thickness, count, width and length. compute writes the area in the chosen unit, and
 * the masses of a plain sheet and of rhombic and lentil ribbed sheets. Rib factors come from
 * kRibbed by exact thickness. Without a matching row the two ribbed masses are cleared and a red
 * notice is shown. Changes to the thickness and material boxes, picks in the unit box and edits in
 * the input boxes all recompute.
 */
#include "sheet.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/helpers.h"
#include "shell/numtext.h"

#include <QFrame>
#include <cmath>

using namespace sections;

TARVEL_REGISTER_WINDOW("Лист", Форма13)

Форма13::Форма13() : SectionFrame(QStringLiteral("Форма13"), QStringLiteral("Листы стальные"), 4875, 4155)
{
    tileBackground(240, 3960);
    const QString green = QStringLiteral("color: rgb(0,128,0);");

    caption(QStringLiteral("Метка13"), QStringLiteral("Материал или плотность"), 360, 120, 2415, 255);
    Комбо2 = combo(QStringLiteral("Комбо2"), 3000, 120, 1575, 315, true);
    ev::fill(Комбо2, keysOf(sheet::kMaterials));
    Комбо2->setEditText(QStringLiteral("Комбо2"));
    Комбо2->setToolTip(QStringLiteral("Выберите материал или введите плотность"));

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("Строка1"));
    line->setFrameShape(QFrame::HLine);
    line->setGeometry(tarvel::twRect(120, 465, 4560, 30));

    caption(QStringLiteral("Метка9"), QStringLiteral("Размеры листа в мм"), 120, 600, 1335, 375);
    caption(QStringLiteral("Метка12"), QStringLiteral("(если нужной Вам толщины нет в списке, наберите ее вручную)"),
            1680, 600, 3015, 495)
        ->setStyleSheet(QStringLiteral("color: rgb(128,0,128);"));

    caption(QStringLiteral("Метка2"), QStringLiteral("толщина"), 120, 1080, 1095, 255);
    Толщина = combo(QStringLiteral("Толщина"), 1560, 1080, 735, 315, true);
    QStringList thick;
    for (auto t : sheet::kThicknessItems)
        thick << qs(t);
    ev::fill(Толщина, thick);
    Толщина->setCurrentIndex(0);

    caption(QStringLiteral("Метка6"), QStringLiteral("Количество"), 2760, 1080, 1215, 255);
    Количество = inputBox(QStringLiteral("Количество"), QStringLiteral("1"), kDigits, 3840, 1080, 855, 285);
    caption(QStringLiteral("Метка5"), QStringLiteral("ширина"), 120, 1440, 975, 255);
    Ширина = inputBox(QStringLiteral("Ширина"), QStringLiteral("1000"), kDecimal, 1200, 1440, 1095, 285);
    caption(QStringLiteral("Метка8"), QStringLiteral("Площадь"), 2760, 1440, 1575, 255)->setStyleSheet(green);
    Площадь = resultBox(QStringLiteral("Площадь"), 2640, 1680, 1095, 285);
    Комбо1 = combo(QStringLiteral("Комбо1"), 3760, 1665, 975, 315, true);
    ev::fill(Комбо1, {QStringLiteral("кв.м"), QStringLiteral("кв.мм")});
    Комбо1->setEditText(QStringLiteral("Комбо1"));
    caption(QStringLiteral("Метка7"), QStringLiteral("длина"), 120, 1800, 855, 255);
    Длина = inputBox(QStringLiteral("Длина"), QStringLiteral("1000"), kDecimal, 1200, 1800, 1095, 285);

    caption(QStringLiteral("Метка10"), QStringLiteral("Масса в кг"), 2880, 2160, 1215, 255)->setStyleSheet(green);
    caption(QStringLiteral("Метка1"), QStringLiteral("Простой лист"), 120, 2400, 1935, 255)->setStyleSheet(green);
    Текст4 = resultBox(QStringLiteral("Текст4"), 2760, 2400, 1575, 285);
    caption(QStringLiteral("Метка3"), QStringLiteral("С ромбическим рифлением"), 120, 2760, 2535, 255)
        ->setStyleSheet(green);
    Текст5 = resultBox(QStringLiteral("Текст5"), 2760, 2760, 1575, 285);
    caption(QStringLiteral("Метка4"), QStringLiteral("С чечевидным рифлением"), 120, 3120, 2535, 255)
        ->setStyleSheet(green);
    Текст6 = resultBox(QStringLiteral("Текст6"), 2760, 3120, 1575, 285);
    Метка11 = caption(QStringLiteral("Метка11"),
                      QStringLiteral("Листов с ромбическим и  чечевидным рифлением такой толщины нет"), 120, 3480,
                      4575, 495);
    Метка11->setStyleSheet(QStringLiteral("color: rgb(192,0,0);"));
    Метка11->hide();
    exit(3480, 3720, 1215, 375, false);

    filterKeys(Комбо1, kNone);
    filterKeys(Комбо2, kDecimal);
    filterKeys(Толщина, kDecimal);
    // A pick in the thickness and material boxes changes their text, which
    // computes; the unit box computes on a pick only.
    ev::onChange(Толщина, [this] { AA(); });
    ev::onChange(Комбо2, [this] { AA(); });
    ev::onPick(Комбо1, [this] { AA(); });

    // Load.
    Комбо1->setCurrentIndex(0);
    Комбо2->setCurrentIndex(0);   // "Сталь": a change, which computes
    finishLoad();
    // Computes once after finishLoad, with the first unit and material in place.
    AA();
}

void Форма13::compute()
{
    const QString material = Комбо2->currentText();
    // A text that names no material gives null; the same text is then parsed as a density.
    const sheet::Material *mat = findRow(sheet::kMaterials, material);

    const double t = num::parse(Толщина->currentText());
    const sheet::RibbedRow *ribbed = nullptr;
    // Only an exact match of the parsed number finds a rib row; the first match wins.
    for (const auto &r : sheet::kRibbed)
        if (r.thickness == t) {
            ribbed = &r;
            break;
        }
    // Without a rib row both factors are 0, and their results are cleared below.
    const double qR = ribbed ? ribbed->rhombic : 0;
    const double qL = ribbed ? ribbed->lentil : 0;

    // For square metres the mm² product is divided by 1 000 000; 1000 × 1000 × 1 gives s = 1.
    const double f = Комбо1->currentText() == QStringLiteral("кв.м") ? 1000000 : 1;
    const double s = chk::div(chk::mul(chk::mul(number(Длина), number(Ширина)), number(Количество)), f);

    int d = 0;
    // The smaller the area, the more decimals it gets: 0.005 gets 5, 0.05 gets 4, 1 gets 3, and
    // anything over 100 keeps d = 0.
    if (s <= 0.01)
        d = 5;
    else if (s <= 0.1)
        d = 4;
    else if (s <= 1)
        d = 3;
    else if (s <= 10)
        d = 2;
    else if (s <= 100)
        d = 1;
    Площадь->setText(num::toText(num::round(s, d)));

    // Density comes from the table row, else from the typed text.
    const double rho = mat ? mat->density : num::parse(material);
    // Rounds half up to a whole number, then divides by 1000, leaving three decimals.
    auto grams = [](double g) { return std::trunc(chk::finite(g) + 0.5) / 1000; };
    // f × rho × t × s / 1000: with rho 7.85, t 4 and s 1 m², the value 31400 becomes 31.4.
    Текст4->setText(num::toText(grams(chk::div(chk::mul(f, chk::mul(rho, chk::mul(t, s))), 1000))));
    // A ribbed mass uses s × qR / 7.85 in place of t × s, so the table factor scales with the
    // density's ratio to 7.85.
    Текст5->setText(num::toText(grams(chk::div(chk::mul(f, chk::mul(rho, chk::div(chk::mul(s, qR), 7.85))), 1000))));
    Текст6->setText(num::toText(grams(chk::div(chk::mul(f, chk::mul(rho, chk::div(chk::mul(s, qL), 7.85))), 1000))));

    // The red notice shows only when the thickness has no rib row, beside the cleared ribbed
    // masses.
    if (ribbed) {
        Метка11->hide();
    } else {
        Метка11->show();
        Текст5->clear();
        Текст6->clear();
    }
}
