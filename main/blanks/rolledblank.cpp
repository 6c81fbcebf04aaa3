/*
 * Works out a round-bar blank for a part of round, rectangular or hexagonal section. Теория turns
 * the section into a bar diameter, rounds it with roundUpSize, and sets the blank length for the
 * count of parts with cut allowances. It then fills the masses through masses and sets Проверка1.
 * Считать recounts the masses from the blank boxes as edited, but runs Теория instead while
 * Проверка1 is unset. Сечение relabels the inputs for the chosen section.
 */
#include "rolledblank.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/handoff.h"

#include <algorithm>
#include <array>
#include <cmath>

TARVEL_REGISTER_WINDOW("Прокат", Форма54)

namespace {
// Shared by the input frame and its options.
const QColor kInputs(255, 255, 192);
} // namespace

Форма54::Форма54()
    : BlankWindow(QStringLiteral("Форма54"), QStringLiteral("Прокат"), 5820, 4185, QColor(224, 224, 224))
{
    QGroupBox *Рамка1 = frame(QStringLiteral("Рамка1"), QStringLiteral("Исходные данные"), 120, 120, 2775, 3135);
    tarvel::setBackColor(Рамка1, kInputs);
    label(QStringLiteral("Метка6"), QStringLiteral("Сечение детали"), 120, 360, 735, 495, Рамка1);
    Опция1 = option(QStringLiteral("Опция1"), QStringLiteral("Круг"), 840, 240, 855, 255, Рамка1);
    Опция2 = option(QStringLiteral("Опция2"), QStringLiteral("Прямоугольник"), 840, 480, 1815, 255, Рамка1);
    Опция3 = option(QStringLiteral("Опция3"), QStringLiteral("Шестигранник"), 840, 720, 1695, 255, Рамка1);
    for (QRadioButton *o : {Опция1, Опция2, Опция3})
        tarvel::setBackColor(o, kInputs);
    line(QStringLiteral("Строка1"), 240, 1080, 2520, 1080, Рамка1);
    Метка1 = label(QStringLiteral("Метка1"), QStringLiteral("Толщина"), 240, 1200, 1155, 315, Рамка1);
    Текст1 = inputBox(QStringLiteral("Текст1"), 1440, 1200, 1095, 315, keys::kDecimal, Рамка1);
    Метка2 = label(QStringLiteral("Метка2"), QString(), 240, 1560, 1155, 315, Рамка1);
    Текст2 = inputBox(QStringLiteral("Текст2"), 1440, 1560, 1095, 315, keys::kDecimal, Рамка1);
    label(QStringLiteral("Метка3"), QStringLiteral("Длина"), 240, 1920, 1155, 315, Рамка1);
    Текст3 = inputBox(QStringLiteral("Текст3"), 1440, 1920, 1095, 315, keys::kDecimal, Рамка1);
    label(QStringLiteral("Метка4"), QStringLiteral("Плотность"), 240, 2280, 1635, 315, Рамка1);
    Текст4 = inputBox(QStringLiteral("Текст4"), 1920, 2280, 615, 315, keys::kDecimal, Рамка1);
    Текст4->setText(QStringLiteral("7,85"));
    label(QStringLiteral("Метка5"), QStringLiteral("К-во в заготовке"), 240, 2640, 1635, 315, Рамка1);
    Текст5 = inputBox(QStringLiteral("Текст5"), 1920, 2640, 615, 315, keys::kDigits, Рамка1);
    Текст5->setText(QStringLiteral("1"));

    QGroupBox *Рамка2 = frame(QStringLiteral("Рамка2"), QStringLiteral("Заготовка"), 3000, 720, 2655, 1935);
    tarvel::setBackColor(Рамка2, QColor(192, 255, 192));
    label(QStringLiteral("Метка7"), QStringLiteral("Диаметр"), 120, 360, 1395, 285, Рамка2);
    Текст6 = inputBox(QStringLiteral("Текст6"), 1560, 360, 975, 285, keys::kDigits, Рамка2);
    label(QStringLiteral("Метка8"), QStringLiteral("Длина"), 120, 720, 1395, 285, Рамка2);
    Текст7 = inputBox(QStringLiteral("Текст7"), 1560, 720, 975, 285, keys::kDigits, Рамка2);
    tarvel::handOffOnDoubleClick(Текст7);
    label(QStringLiteral("Метка9"), QStringLiteral("Вес заготовки"), 120, 1080, 1395, 285, Рамка2);
    Текст8 = resultBox(QStringLiteral("Текст8"), 1560, 1080, 975, 285, Рамка2);
    label(QStringLiteral("Метка10"), QStringLiteral("Вес 1 шт. для калькуляции"), 120, 1440, 1455, 495, Рамка2);
    Текст9 = resultBox(QStringLiteral("Текст9"), 1560, 1440, 975, 285, Рамка2);

    QPushButton *Комманда3 = colourButton(QStringLiteral("Комманда3"), QStringLiteral("Теоретическая заготовка"),
                                          3000, 120, 2655, 435, QColor(255, 192, 192));
    QPushButton *Комманда2 =
        colourButton(QStringLiteral("Комманда2"), QStringLiteral("Считать"), 3000, 2880, 1095, 350, QColor(192, 255, 192));
    QPushButton *Комманда1 = exitButton(QStringLiteral("Комманда1"), 4560, 2880, 1095, 350);
    tarvel::setBackColor(Комманда1, QColor(255, 128, 128));
    // Проверка1 records that a theoretical blank exists; Считать tests it.
    Проверка1 = doneFlag(360, 3720);
    note(QStringLiteral("Метка12"),
         QStringLiteral("Примечание: После расчета теоретической заготовки, отредактируйте (при необходимости) ее "
                        "размеры и нажмите кнопку ''Считать''."),
         120, 3360, 5535, 675, Qt::white, QColor(0, 0, 128));

    // Each pair links the previous widget to the next, so Tab walks the inputs, then the buttons,
    // then the blank boxes.
    QWidget *order[] = {Опция1, Опция2, Опция3, Текст1, Текст2, Текст3, Текст4, Текст5, Комманда3, Комманда2,
                        Комманда1, Текст6, Текст7, Текст8, Текст9};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    for (QRadioButton *o : {Опция1, Опция2, Опция3})
        ev::onOptionClick(o, [this] { Сечение(); });
    ev::onClick(Комманда3, [this] { Теория(); });
    ev::onClick(Комманда2, [this] { Считать(); });

    // Load.
    Опция1->setChecked(true);
    Проверка1->setChecked(false);
    empty({Текст1, Текст2, Текст3, Текст6, Текст7, Текст8, Текст9});
}

void Форма54::Сечение()
{
    // The thickness row is shown only for the rectangle. Метка2 names what Текст2 holds.
    const bool rectangle = Опция2->isChecked();
    Метка1->setVisible(rectangle);
    Текст1->setVisible(rectangle);
    if (Опция1->isChecked())
        Метка2->setText(QStringLiteral("Диаметр"));
    else if (rectangle)
        Метка2->setText(QStringLiteral("Ширина"));
    else
        Метка2->setText(QStringLiteral("Размер ''S''"));
}

void Форма54::masses(double rho, double Dz, double Lz, double n)
{
    using chk::add, chk::mul, chk::div;
    // With sizes in mm and a density in g/cm³, this gives kg. For example, Dz = 40 and Lz = 100
    // give 125 664 mm³ and 0.986 at a density of 7.85.
    const double m = div(mul(mul(rho, div(mul(chk::PI, chk::pow(Dz, 2)), 4)), Lz), 1e6);
    // Checked before Lz is used as a divisor in mc.
    if (Lz <= 0)
        chk::fail("no blank length");
    // Mass per mm times Lz + 10, shared over n parts. From the example above with n = 1:
    // 0.986/100·110 = 1.085.
    const double mc = div(mul(div(m, Lz), add(Lz, 10)), n);
    // Both masses pass through ladder before they are shown.
    const double mRounded = ladder(m), mcRounded = ladder(mc);
    put(Текст8, mRounded);
    put(Текст9, mcRounded);
}

void Форма54::Теория()
{
    using chk::add, chk::mul;
    trap([this] {
        double d = 0;
        if (Опция2->isChecked()) {
            // Thickness, width and length in order; the texts move as typed.
            std::array<QLineEdit *, 3> boxes{Текст1, Текст2, Текст3};
            std::array<std::pair<double, QString>, 3> sizes;
            for (int i = 0; i < 3; ++i)
                sizes[i] = {val(boxes[i]), boxes[i]->text()};
            // Sorts ascending, and stable_sort keeps equal values in typed order. Текст1 ends up
            // smallest and Текст3 largest.
            std::stable_sort(sizes.begin(), sizes.end(),
                             [](const auto &a, const auto &b) { return a.first < b.first; });
            for (int i = 0; i < 3; ++i)
                boxes[i]->setText(sizes[i].second);
            // The diagonal of the two smaller sides: a 30 × 40 section gives 50.
            d = chk::sqrt(add(chk::pow(val(Текст1), 2), chk::pow(val(Текст2), 2)));
        } else if (Опция1->isChecked()) {
            d = val(Текст2);
        } else {
            // For the hexagon, 1.155 times the size S.
            d = mul(1.155, val(Текст2));
        }
        // The bar diameter is d passed through roundUpSize; n is the count from byteCount.
        const double Dz = roundUpSize(d, 0.99999);
        const double n = byteCount(Текст5);
        const double l = val(Текст3);
        // The chamfer-like term is Dz·tan 1.5°, capped at 5; the cap applies from about Dz = 191.
        const double c = std::min(mul(Dz, chk::tan(1.5 * chk::PI / 180)), 5.0);
        // For example, Dz = 100, l = 50 and n = 2 give c = 2.619 and Lz = 100 + 22.476 + 10 =
        // 132.476. Dz = 40 with the same l and n gives 112.
        double Lz = Dz > 70 ? add(add(mul(l, n), mul(add(2 * c, 6), n)), 10 * (n - 1)) : add(mul(l, n), 6 * n);
        // Adding 0.5 and truncating rounds half-up for positive lengths: 132.476 gives 132.
        Lz = std::trunc(add(Lz, 0.5));
        put(Текст6, Dz);
        put(Текст7, Lz);
        masses(val(Текст4), Dz, Lz, n);
        Проверка1->setChecked(true);
    });
}

void Форма54::Считать()
{
    if (!Проверка1->isChecked()) {
        Теория();
        return;
    }
    try {
        const double n = byteCount(Текст5);
        // The edited blank boxes are read directly and not recomputed from the part.
        const double Dz = val(Текст6), Lz = val(Текст7), rho = val(Текст4);
        masses(rho, Dz, Lz, n);
        Проверка1->setChecked(true);
    } catch (const chk::DataError &) {
        warn(QStringLiteral("Уточните исходные данные!"));
    }
}
