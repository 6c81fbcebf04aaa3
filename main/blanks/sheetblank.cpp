/*
 * Works out a gas-cut sheet blank for one part or n parts in a row. Теория sorts the finished
 * sizes, rounds the thickness up with roundUpSize, and takes the manual-cut allowance and half
 * kerf from gascut. It then sizes the blank by layout and fills the masses through masses. Схема
 * copies the layout picture from hidden holders into Изображение1. Leaving the count box resets
 * the layout and recomputes. Считать recounts the masses from edited blank boxes once Проверка1 is
 * set.
 */
#include "sheetblank.h"

#include "gascuttable.h"
#include "shell/checked.h"
#include "shell/events.h"
#include "shell/numtext.h"

#include <algorithm>
#include <array>

TARVEL_REGISTER_WINDOW("ЛистЗаготовка", Форма53)

namespace {
// Frame colours for the finished sizes and the blank, plus the note and caption text colour.
const QColor kFinished(255, 255, 192);
const QColor kBlank(192, 255, 255);
const QColor kNavy(0, 0, 128);
} // namespace

Форма53::Форма53()
    : BlankWindow(QStringLiteral("Форма53"), QStringLiteral("Лист (заготовка)"), 5445, 4365, QColor(224, 224, 224))
{
    QGroupBox *Рамка1 = frame(QStringLiteral("Рамка1"), QStringLiteral("Чистовые габариты"), 120, 120, 2535, 3375);
    tarvel::setBackColor(Рамка1, kFinished);
    label(QStringLiteral("Метка1"), QStringLiteral("Толщина (ho)"), 120, 360, 1335, 315, Рамка1);
    Текст1 = inputBox(QStringLiteral("Текст1"), 1560, 360, 855, 315, keys::kDecimal, Рамка1);
    label(QStringLiteral("Метка2"), QStringLiteral("Ширина (Bo)"), 120, 720, 1215, 315, Рамка1);
    Текст2 = inputBox(QStringLiteral("Текст2"), 1560, 720, 855, 315, keys::kDecimal, Рамка1);
    label(QStringLiteral("Метка3"), QStringLiteral("Длина (Lo)"), 120, 1080, 1095, 315, Рамка1);
    Текст3 = inputBox(QStringLiteral("Текст3"), 1560, 1080, 855, 315, keys::kDecimal, Рамка1);
    label(QStringLiteral("Метка4"), QStringLiteral("Плотность"), 120, 1440, 1095, 315, Рамка1);
    Текст4 = inputBox(QStringLiteral("Текст4"), 1800, 1440, 615, 315, keys::kDecimal, Рамка1);
    Текст4->setText(QStringLiteral("7,85"));
    label(QStringLiteral("Метка5"), QStringLiteral("К-во в заготовке"), 120, 1800, 1575, 255, Рамка1);
    Текст5 = inputBox(QStringLiteral("Текст5"), 1800, 1800, 615, 285, keys::kDecimal, Рамка1);
    Текст5->setText(QStringLiteral("1"));
    QLabel *Метка6 = label(QStringLiteral("Метка6"), QStringLiteral("Схема расположения деталей в заготовке"), 120,
                           2160, 2055, 495, Рамка1);
    tarvel::setForeColor(Метка6, kNavy);
    Опция1 = option(QStringLiteral("Опция1"), QStringLiteral("по ширине"), 120, 2640, 1335, 195, Рамка1);
    Опция2 = option(QStringLiteral("Опция2"), QStringLiteral("по длине"), 120, 3000, 1215, 195, Рамка1);
    for (QRadioButton *o : {Опция1, Опция2}) {
        tarvel::setBackColor(o, kFinished);
        // qMax keeps the larger of the set height and sizeHint, so an option's caption is not
        // clipped.
        o->setFixedHeight(qMax(o->height(), o->sizeHint().height()));
    }
    // Изображение1 is the only layout picture shown. The other three are hidden holders whose
    // pixmap and "picture" property are copied into it.
    Изображение1 = picture(QStringLiteral("Изображение1"), QString(), 1440, 2880, 1035, 435, Рамка1);
    Изображение2 = picture(QStringLiteral("Изображение2"), QStringLiteral(":/main/blanks/sheet_one.svg"), 1320, 360,
                           1035, 435, Рамка1);
    Изображение3 = picture(QStringLiteral("Изображение3"), QStringLiteral(":/main/blanks/sheet_across.svg"), 1320,
                           720, 1035, 435, Рамка1);
    Изображение4 = picture(QStringLiteral("Изображение4"), QStringLiteral(":/main/blanks/sheet_along.svg"), 1320,
                           1080, 1035, 435, Рамка1);
    for (QLabel *holder : {Изображение2, Изображение3, Изображение4})
        holder->hide();
    // The single part until a layout is chosen.
    Изображение1->setPixmap(Изображение2->pixmap());
    Изображение1->setProperty("picture", Изображение2->property("picture"));

    colourButton(QStringLiteral("Комманда3"), QStringLiteral("Теоретическая заготовка"), 2760, 120, 2535, 350,
                 QColor(255, 192, 192));

    QGroupBox *Рамка2 = frame(QStringLiteral("Рамка2"), QStringLiteral("Заготовка"), 2760, 600, 2535, 2415);
    tarvel::setBackColor(Рамка2, kBlank);
    label(QStringLiteral("Метка7"), QStringLiteral("Толщина (h)"), 120, 240, 1335, 255, Рамка2);
    Текст6 = inputBox(QStringLiteral("Текст6"), 1560, 240, 855, 285, keys::kDecimal, Рамка2);
    label(QStringLiteral("Метка8"), QStringLiteral("Ширина (B)"), 120, 600, 1215, 255, Рамка2);
    Текст7 = inputBox(QStringLiteral("Текст7"), 1560, 600, 855, 285, keys::kDecimal, Рамка2);
    label(QStringLiteral("Метка9"), QStringLiteral("Длина (L)"), 120, 960, 1215, 255, Рамка2);
    Текст8 = inputBox(QStringLiteral("Текст8"), 1560, 960, 855, 285, keys::kDecimal, Рамка2);
    label(QStringLiteral("Метка10"), QStringLiteral("Вес заготовки"), 120, 1440, 1335, 255, Рамка2);
    Текст9 = resultBox(QStringLiteral("Текст9"), 1560, 1440, 855, 285, Рамка2);
    label(QStringLiteral("Метка11"), QStringLiteral("Вес 1 шт. для калькуляции"), 120, 1800, 1335, 495, Рамка2);
    Текст10 = resultBox(QStringLiteral("Текст10"), 1560, 1920, 855, 285, Рамка2);

    colourButton(QStringLiteral("Комманда2"), QStringLiteral("Считать"), 2760, 3120, 1095, 350,
                 QColor(192, 255, 192));
    tarvel::setBackColor(exitButton(QStringLiteral("Комманда1"), 4200, 3120, 1095, 350), QColor(255, 128, 128));
    note(QStringLiteral("Метка12"),
         QStringLiteral("Примечание: после расчета теоретической заготовки, отредактируйте (при необходимости) ее "
                        "размеры и нажмите кнопку ''Считать''."),
         120, 3600, 5175, 615, Qt::white, kNavy);
    Проверка1 = doneFlag(240, 3840);

    // The buttons are looked up by name, because they are not kept as members.
    ev::onClick(control<QPushButton>(QStringLiteral("Комманда3")), [this] { Теория(); });
    ev::onClick(control<QPushButton>(QStringLiteral("Комманда2")), [this] { Считать(); });
    for (QRadioButton *o : {Опция1, Опция2})
        ev::onOptionClick(o, [this] {
            Схема();
            Теория();
        });
    // Leaving the count box resets the layout through countLeft.
    blankkit::onLeave(Текст5, [this] { countLeft(); });

    // Load.
    empty({Текст1, Текст2, Текст3, Текст7, Текст8});
    // The result boxes start at "0"; the size boxes start empty.
    for (QLineEdit *box : {Текст6, Текст9, Текст10})
        box->setText(QStringLiteral("0"));
    Проверка1->setChecked(false);
}

bool Форма53::single() const
{
    double n = 0;
    // Text that fails to parse does not count as single.
    return num::tryParse(Текст5->text(), n) && n == 1;
}

void Форма53::countLeft()
{
    // For a count other than 1, or an unreadable one, the layout falls back to across the width.
    if (!single())
        Опция1->setChecked(true); // runs its click when it was not selected
    else
        deselect(Опция1);
    // Опция2 is cleared in every case.
    deselect(Опция2);
    Схема();
    Теория();
}

void Форма53::Схема()
{
    auto copy = [this](QLabel *from) {
        Изображение1->setPixmap(from->pixmap());
        Изображение1->setProperty("picture", from->property("picture"));
    };
    // A single part shows the single picture and clears both options.
    if (single()) {
        copy(Изображение2);
        deselect(Опция1);
        deselect(Опция2);
        return;
    }
    // With several parts and neither option checked, the single picture stays.
    copy(Опция1->isChecked() ? Изображение3 : Опция2->isChecked() ? Изображение4 : Изображение2);
}

void Форма53::masses(double n, double k)
{
    using chk::add, chk::mul, chk::div;
    const double ρ = val(Текст4);
    // Blank mass: B·L·h·ρ/1e6.
    put(Текст9, div(mul(mul(mul(val(Текст7), val(Текст8)), val(Текст6)), ρ), 1e6));
    {
        const double B = val(Текст7), L = val(Текст8), h = val(Текст6);
        // For the costing weight, each side grows by 4k and the result is divided by n. For
        // example, B = 206, L = 324 and k = 1.5 give 212 × 330.
        put(Текст10, div(div(mul(mul(mul(ρ, add(L, 4 * k)), add(B, 4 * k)), h), 1e6), n));
    }
    // Both boxes are then passed through ladderIn.
    ladderIn(Текст9);
    ladderIn(Текст10);
}

void Форма53::Теория()
{
    using chk::add, chk::mul;
    trap([this] {
        // The sizes in order: thickness, width, length; the texts move as typed.
        std::array<QLineEdit *, 3> boxes{Текст1, Текст2, Текст3};
        std::array<std::pair<double, QString>, 3> sizes;
        for (int i = 0; i < 3; ++i)
            sizes[i] = {val(boxes[i]), boxes[i]->text()};
        std::stable_sort(sizes.begin(), sizes.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        for (int i = 0; i < 3; ++i)
            boxes[i]->setText(sizes[i].second);

        // The rounded thickness selects the gascut row. Below 4 or above 300 the allowance and
        // half kerf are 0, so the blank equals the finished sizes.
        const double h = roundUpSize(val(Текст1), 0.9999);
        put(Текст6, h);
        const double k = gascut::manualHalfKerf(h);
        const double Lo = val(Текст3);
        // The size column is taken from Lo, the largest finished size, in every layout.
        const double a = gascut::manualAllowance(h, Lo);
        const double n = byteCount(Текст5);
        const double Bo = val(Текст2);
        if (n == 1) {
            put(Текст7, add(Bo, 2 * a));
            put(Текст8, add(Lo, 2 * a));
        } else if (Опция1->isChecked()) {
            put(Текст7, add(Lo, 2 * a));
            put(Текст8, add(mul(n, add(Bo, 2 * a)), mul(n - 1, 2 * k)));
        } else if (Опция2->isChecked()) {
            put(Текст7, add(Bo, 2 * a));
            put(Текст8, add(mul(n, add(Lo, 2 * a)), mul(n - 1, 2 * k)));
        }
        // masses uses the same n and k as the layout.
        masses(n, k);
        Проверка1->setChecked(true);
    });
}

void Форма53::Считать()
{
    if (!Проверка1->isChecked()) {
        Теория();
        return;
    }
    try {
        const double n = byteCount(Текст5);
        // k is recomputed from the current Текст6, so an edited thickness changes the kerf term.
        masses(n, gascut::manualHalfKerf(val(Текст6)));
    } catch (const chk::DataError &) {
        warn(QStringLiteral("Уточните размеры заготовки, плотность, количество!"));
    }
}
