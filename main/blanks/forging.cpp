/*
 * Sizes a forging for a rectangular or round part from its finished dimensions, then the
 * cylindrical billet it is forged from. Сечение switches captions, visibility and the forging
 * ratio between the two sections. Теория sorts the finished sizes, looks up the allowance in the
 * elongated or short forging table, and fills the forging sizes and mass. The user may then edit
 * those sizes and type a billet diameter. Считать reads only the forging, density, ratio, count
 * and diameter boxes and the section option, and gives the billet length, mass and weight per
 * piece. NotCovered carries a table refusal out of Теория to its own warning.
 */
#include "forging.h"

#include "forgingallowance.h"
#include "shell/checked.h"
#include "shell/events.h"

#include <cmath>

TARVEL_REGISTER_WINDOW("Поковка", Форма52)

namespace {
const QColor kInputs(255, 255, 192);
const QColor kNavy(0, 0, 128);
const QColor kDarkRed(128, 0, 0);
const QString kForgingKeys = QStringLiteral("0123456789,.");

// The forging's refusal: a size the allowance tables do not cover.
struct NotCovered {};
} // namespace

Форма52::Форма52()
    : BlankWindow(QStringLiteral("Форма52"), QStringLiteral("Поковка"), 6210, 5205, QColor(128, 128, 128))
{
    QGroupBox *Рамка1 = frame(QStringLiteral("Рамка1"), QStringLiteral("Исходные данные"), 120, 120, 3135, 3375);
    tarvel::setBackColor(Рамка1, kInputs);
    QLabel *Метка1 = label(QStringLiteral("Метка1"), QStringLiteral("Сечение:"), 240, 240, 1575, 255, Рамка1);
    Опция1 = option(QStringLiteral("Опция1"), QStringLiteral("Прямоугольник"), 240, 480, 1815, 255, Рамка1);
    Опция2 = option(QStringLiteral("Опция2"), QStringLiteral("Круг"), 2160, 480, 855, 255, Рамка1);
    for (QWidget *c : {static_cast<QWidget *>(Метка1), static_cast<QWidget *>(Опция1),
                       static_cast<QWidget *>(Опция2)}) {
        tarvel::setBackColor(c, kInputs);
        tarvel::setForeColor(c, kNavy);
    }
    auto heading = [&](const QString &name, const QString &caption, double l, double t, double w, double h) {
        QLabel *lb = label(name, caption, l, t, w, h, Рамка1);
        tarvel::setForeColor(lb, kDarkRed);
        tarvel::setBackColor(lb, Qt::white);
        return lb;
    };
    auto finished = [&](const QString &name, double t) {
        QLineEdit *box = inputBox(name, 1680, t, 1215, 315, keys::kDecimal, Рамка1);
        tarvel::setForeColor(box, kDarkRed);
        return box;
    };
    heading(QStringLiteral("Метка2"), QStringLiteral("Чистовые габаритные размеры"), 120, 840, 3015, 255);
    // Метка3 and Метка4, like Метка9 and Метка10, are created without text and get their captions
    // only from Сечение.
    Метка3 = heading(QStringLiteral("Метка3"), QString(), 360, 1080, 1455, 255);
    Текст1 = finished(QStringLiteral("Текст1"), 1080);
    Метка4 = heading(QStringLiteral("Метка4"), QString(), 360, 1440, 1455, 255);
    Текст2 = finished(QStringLiteral("Текст2"), 1440);
    heading(QStringLiteral("Метка5"), QStringLiteral("Длина (L\u043E)"), 360, 1800, 1455, 255);
    Текст3 = finished(QStringLiteral("Текст3"), 1800);
    line(QStringLiteral("Строка1"), 240, 2160, 2880, 2160, Рамка1);
    line(QStringLiteral("Строка2"), 240, 2200, 2880, 2200, Рамка1);
    label(QStringLiteral("Метка6"), QStringLiteral("Плотность"), 360, 2280, 1215, 255, Рамка1);
    Текст4 = inputBox(QStringLiteral("Текст4"), 2040, 2280, 855, 285, keys::kDecimal, Рамка1);
    label(QStringLiteral("Метка7"), QStringLiteral("Коэффициент укова"), 360, 2640, 1935, 255, Рамка1);
    Текст5 = inputBox(QStringLiteral("Текст5"), 2280, 2640, 615, 285, keys::kDecimal, Рамка1);
    label(QStringLiteral("Метка8"), QStringLiteral("Кол-во в поковке"), 360, 3000, 1935, 255, Рамка1);
    Текст6 = inputBox(QStringLiteral("Текст6"), 2280, 3000, 615, 285, keys::kDigits, Рамка1);
    // Parts per forging defaults to 1, and Теория refuses anything below 1.
    Текст6->setText(QStringLiteral("1"));

    QGroupBox *Рамка2 = frame(QStringLiteral("Рамка2"), QStringLiteral("Поковка"), 3360, 120, 2655, 1815);
    tarvel::setBackColor(Рамка2, QColor(192, 255, 255));
    Метка9 = label(QStringLiteral("Метка9"), QString(), 120, 240, 1215, 315, Рамка2);
    Текст7 = inputBox(QStringLiteral("Текст7"), 1440, 240, 1095, 315, kForgingKeys, Рамка2);
    Метка10 = label(QStringLiteral("Метка10"), QString(), 120, 600, 1215, 315, Рамка2);
    Текст8 = inputBox(QStringLiteral("Текст8"), 1440, 600, 1095, 315, kForgingKeys, Рамка2);
    label(QStringLiteral("Метка11"), QStringLiteral("Длина (L)"), 120, 960, 1095, 315, Рамка2);
    Текст9 = inputBox(QStringLiteral("Текст9"), 1440, 960, 1095, 315, kForgingKeys, Рамка2);
    label(QStringLiteral("Метка12"), QStringLiteral("Масса"), 120, 1320, 1095, 255, Рамка2);
    Текст10 = resultBox(QStringLiteral("Текст10"), 1080, 1320, 1455, 285, Рамка2);

    QGroupBox *Рамка3 =
        frame(QStringLiteral("Рамка3"), QStringLiteral("Заготовка для поковки"), 3360, 2100, 2655, 2175);
    tarvel::setBackColor(Рамка3, QColor(192, 255, 192));
    tarvel::setForeColor(
        label(QStringLiteral("Метка13"), QStringLiteral("Введите диаметр заготовки"), 120, 240, 1575, 375, Рамка3),
        QColor(192, 0, 0));
    Текст11 = inputBox(QStringLiteral("Текст11"), 1800, 360, 735, 285, kForgingKeys, Рамка3);
    line(QStringLiteral("Строка3"), 120, 720, 2520, 720, Рамка3);
    line(QStringLiteral("Строка4"), 120, 765, 2520, 765, Рамка3);
    label(QStringLiteral("Метка14"), QStringLiteral("Длина (L\u0437)"), 120, 960, 1575, 255, Рамка3);
    Текст12 = resultBox(QStringLiteral("Текст12"), 1440, 960, 1095, 285, Рамка3);
    label(QStringLiteral("Метка15"), QStringLiteral("Масса (\u041C\u0437)"), 120, 1320, 1575, 255, Рамка3);
    Текст13 = resultBox(QStringLiteral("Текст13"), 1440, 1320, 1095, 285, Рамка3);
    label(QStringLiteral("Метка16"), QStringLiteral("Вес 1 шт. для калькуляции"), 120, 1560, 1335, 495, Рамка3);
    Текст14 = resultBox(QStringLiteral("Текст14"), 1440, 1680, 1095, 285, Рамка3);

    colourButton(QStringLiteral("Комманда3"), QStringLiteral("Теоретическая поковка"), 480, 3600, 2535, 315,
                 QColor(255, 192, 192));
    colourButton(QStringLiteral("Комманда2"), QStringLiteral("Считать"), 120, 3960, 1095, 350, QColor(192, 255, 192));
    tarvel::setBackColor(exitButton(QStringLiteral("Комманда1"), 2160, 3960, 1095, 350), QColor(255, 128, 128));
    QLabel *Метка17 = label(QStringLiteral("Метка17"),
                            QStringLiteral("Примечание: после расчета теоретической поковки, отредактируйте (при "
                                           "необходимости) её размеры, введите диаметр заготовки для поковки и "
                                           "нажмите кнопку ''Считать''."),
                            120, 4380, 5895, 735);
    tarvel::setForeColor(Метка17, Qt::white);
    tarvel::setBackColor(Метка17, QColor(0, 0, 192));

    ev::onOptionClick(Опция1, [this] { Сечение(); });
    ev::onOptionClick(Опция2, [this] { Сечение(); });
    ev::onClick(control<QPushButton>(QStringLiteral("Комманда3")), [this] { Теория(); });
    ev::onClick(control<QPushButton>(QStringLiteral("Комманда2")), [this] { Считать(); });

    // Load.
    Опция1->setChecked(true);
    empty({Текст1, Текст2, Текст3});
    put(Текст4, 7.85);
    for (QLineEdit *box : {Текст7, Текст8, Текст9, Текст10, Текст11})
        box->setText(QStringLiteral("0"));
    empty({Текст12, Текст13, Текст14});
}

void Форма52::Сечение()
{
    const bool rectangle = Опция1->isChecked();
    if (rectangle) {
        Метка3->setText(QStringLiteral("Толщина (H\u043E)"));
        Метка4->setText(QStringLiteral("Ширина (B\u043E)"));
        Метка9->setText(QStringLiteral("Толщина (H)"));
        Метка10->setText(QStringLiteral("Ширина (B)"));
    } else {
        // The round section changes only the width captions. Метка3 and Метка9 keep their
        // thickness text but are hidden below.
        Метка4->setText(QStringLiteral("Диаметр (D\u043E)"));
        Метка10->setText(QStringLiteral("Диаметр (D)"));
    }
    for (QWidget *c : {static_cast<QWidget *>(Метка3), static_cast<QWidget *>(Метка9),
                       static_cast<QWidget *>(Текст1), static_cast<QWidget *>(Текст7)})
        c->setVisible(rectangle);
    // Each switch of section overwrites the forging ratio with 1.1 for a rectangle or 1.05 for a
    // round part, discarding any typed value.
    put(Текст5, rectangle ? 1.1 : 1.05);
}

void Форма52::Теория()
{
    using chk::add, chk::mul, chk::div;
    const bool rectangle = Опция1->isChecked();
    try {
        if (rectangle) {
            // Thickness, width and length in order; the texts move as typed.
            const double t1 = val(Текст1), t2 = val(Текст2), t3 = val(Текст3);
            const QString s1 = Текст1->text(), s2 = Текст2->text(), s3 = Текст3->text();
            QString largest, middle, smallest;
            // The six branches cover every ordering, and ties fall to the first branch that
            // matches. Worked: 40, 200, 100 fails the first three tests and matches the fourth, so
            // the boxes end as 40, 100 and 200.
            if (t1 >= t2 && t2 >= t3)
                largest = s1, middle = s2, smallest = s3;
            else if (t1 >= t3 && t3 >= t2)
                largest = s1, middle = s3, smallest = s2;
            else if (t2 >= t1 && t1 >= t3)
                largest = s2, middle = s1, smallest = s3;
            else if (t2 >= t3 && t3 >= t1)
                largest = s2, middle = s3, smallest = s1;
            else if (t3 >= t1 && t1 >= t2)
                largest = s3, middle = s1, smallest = s2;
            else
                largest = s3, middle = s2, smallest = s1;
            // The smallest becomes the thickness, the middle one the width and the largest the
            // length. A round part keeps its two boxes as typed.
            Текст1->setText(smallest);
            Текст2->setText(middle);
            Текст3->setText(largest);
        }
        const double H = rectangle ? val(Текст1) : 0;
        const double B = val(Текст2), L = val(Текст3);
        const double n = byteCount(Текст6);
        // No part in the forging: there is nothing to forge.
        if (n < 1)
            chk::fail("no part");
        // Several parts forged as one lie end to end: the total length Ln is n lengths, and each
        // of the n − 1 joints adds 7, so n = 3 adds 14.
        const double Ln = mul(n, L);
        const double gaps = 7 * (n - 1);
        // A forging is elongated when its total length exceeds 1.5 times the width or diameter;
        // otherwise the short-forging table applies. Worked: Ln = 500 and B = 100 give 5, so
        // elongated.
        const bool longForging = div(Ln, B) > 1.5;
        if (longForging) {
            // The same δ goes on each cross-section size and 2.5δ on the length. Worked: a 40 ×
            // 100 × 500 rectangle selects row 1 (up to 500) and column 3 (over 90 up to 120), so δ
            // = 9 and the forging is 49 × 109 × 522.5.
            const auto δ = forging::elongated(Ln, B);
            if (!δ)
                throw NotCovered{};
            put(Текст7, rectangle ? add(H, *δ) : 0);
            put(Текст8, add(B, *δ));
            put(Текст9, add(add(Ln, gaps), mul(2.5, *δ)));
        } else {
            // For a rectangle the plan size is the total length and the height is the thickness.
            // For a round part the plan size is the diameter and the height is the total length,
            // so the two allowances swap roles below.
            const auto a = rectangle ? forging::shortForging(Ln, H) : forging::shortForging(B, Ln);
            if (!a)
                throw NotCovered{};
            if (rectangle) {
                put(Текст7, add(H, a->height));
                put(Текст8, add(B, a->plan));
                put(Текст9, add(add(Ln, gaps), a->plan));
            } else {
                put(Текст7, 0);
                put(Текст8, add(B, a->plan));
                // Worked: D = 200 and Ln = 100 select row 4 and column 3, {12, 9}, so the forging
                // is 212 across and 109 long.
                put(Текст9, add(add(Ln, gaps), a->height));
            }
        }
        const double ρ = val(Текст4);
        // The mass is read back from the boxes just written, so it is the forging's mass, not the
        // finished part's. A round forging's thickness box holds 0 and is not read.
        const double m = rectangle ? mul(mul(mul(mul(val(Текст7), val(Текст8)), val(Текст9)), ρ), 1e-6)
                                   : div(mul(mul(mul(mul(chk::pow(val(Текст8), 2), chk::PI), val(Текст9)), ρ), 1e-6), 4);
        put(Текст10, roundHalfUp(m, 3));
    } catch (const NotCovered &) {
        warn(QStringLiteral("ГОСТ такой вариант не предусматривает!"));
    } catch (const chk::DataError &) {
        warn(QStringLiteral("Уточните исходные параметры"));
    }
}

void Форма52::Считать()
{
    using chk::add, chk::mul, chk::div;
    try {
        // The forging boxes are read as they stand, so edits made after Теория count. The volume
        // formula follows whichever section option is chosen now.
        const double V = Опция1->isChecked()
                             ? mul(mul(val(Текст7), val(Текст8)), val(Текст9))
                             : mul(div(mul(chk::pow(val(Текст8), 2), chk::PI), 4), val(Текст9));
        const double ρ = val(Текст4);
        put(Текст10, roundHalfUp(mul(mul(V, ρ), 1e-6), 3));
        // The billet mass is the forging mass times the forging ratio in Текст5. Worked: V = 1e6
        // and ρ = 7.85 give a forging of 7.85 and, with ratio 1.1, a billet of 8.635.
        const double blankMass = div(mul(mul(V, ρ), val(Текст5)), 1e6);
        put(Текст13, roundHalfUp(blankMass, 3));
        const double d = val(Текст11);
        double length = 0;
        if (d > 0)
            length = div(mul(mul(1e6, 4), blankMass), mul(mul(ρ, chk::PI), chk::pow(d, 2)));
        else
            warn(QStringLiteral("Уточните диаметр заготовки"));
        // Adding 0.5 and truncating rounds the non-negative length to a whole number, halves up:
        // 560.22 becomes 560.
        put(Текст12, std::trunc(add(length, 0.5)));
        const double n = val(Текст6);
        // With a diameter, the costing weight is the billet mass scaled to a length 10 longer and
        // shared among the n parts. Without one, it is the plain billet mass shared. Worked: 8.635
        // at length 560.22 becomes about 8.789 for n = 1.
        const double w = d > 0 ? div(div(mul(add(length, 10), blankMass), length), n) : div(blankMass, n);
        put(Текст14, roundHalfUp(w, 3));
    } catch (const chk::DataError &) {
        warn(QStringLiteral("Возможно не рассчитаны размеры поковки!"));
    }
}
