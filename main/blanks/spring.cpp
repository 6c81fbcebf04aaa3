/*
 * Computes the developed wire length and the mass of a cylindrical coil spring, compression or
 * extension, from the coil diameter D, wire diameter d, height H and, for compression only, the
 * pitch t. The constructor lays out the widgets and wires the two options to kind, which swaps the
 * drawing and the pitch field and empties the results. It also wires the two buttons to Считать
 * and Печатать. Считать writes the length to L and the mass to M. Печатать prints the window with
 * the fields that apply to the chosen kind.
 */
#include "spring.h"

#include "shell/checked.h"
#include "shell/events.h"

#include <cmath>

TARVEL_REGISTER_WINDOW("Прижина", Форма24)

namespace {
// π for the helix circumference in the compression length and for the wire cross-section in the
// mass.
const double P = chk::PI;
} // namespace

Форма24::Форма24() : DevWindow(QStringLiteral("Форма24"), QStringLiteral("Пружина"), 6060, 3720)
{
    Опция1 = option(QStringLiteral("Опция1"), QStringLiteral("Сжатия"), 240, 120, 1695, 195);
    Опция2 = option(QStringLiteral("Опция2"), QStringLiteral("Растяжения"), 2160, 120, 1695, 255);
    Метка6 = label(QStringLiteral("Метка6"), QStringLiteral("Данные в мм"), 4440, 120, 1455, 285);
    back(Метка6, 255, 255, 192);
    // Both drawings share one rectangle; kind shows one and hides the other.
    Рисунок1 = picture(QStringLiteral("Рисунок1"), QStringLiteral(":/main/blanks/spring_compression.svg"), 120, 480,
                       4335, 2655);
    Рисунок2 = picture(QStringLiteral("Рисунок2"), QStringLiteral(":/main/blanks/spring_extension.svg"), 120, 480,
                       4335, 2655);
    Метка2 = label(QStringLiteral("Метка2"), QStringLiteral("D"), 4560, 480, 375, 285);
    D = inputBox(QStringLiteral("D"), 4920, 480, 975, 285);
    Метка3 = label(QStringLiteral("Метка3"), QStringLiteral("d"), 4560, 840, 375, 285);
    D1 = inputBox(QStringLiteral("D1"), 4920, 840, 975, 285);
    Метка4 = label(QStringLiteral("Метка4"), QStringLiteral("H"), 4560, 1200, 375, 285);
    h = inputBox(QStringLiteral("h"), 4920, 1200, 975, 285);
    Метка1 = label(QStringLiteral("Метка1"), QStringLiteral("t"), 4560, 1560, 375, 285);
    t = inputBox(QStringLiteral("t"), 4920, 1560, 975, 285);
    Метка5 = label(QStringLiteral("Метка5"), QStringLiteral("Развертка, мм"), 4560, 2040, 1455, 285);
    L = resultBox(QStringLiteral("L"), 4560, 2280, 1335, 285);
    // The first letter is the Latin M.
    Метка7 = label(QStringLiteral("Метка7"), QStringLiteral("Mасса, кг"), 4560, 2640, 1335, 285);
    M = resultBox(QStringLiteral("M"), 4560, 2880, 1335, 285);
    // Only the labels, the height, the pitch and the two results get the dark green text; D and D1
    // keep their default colour.
    for (QWidget *c : std::initializer_list<QWidget *>{Метка1, Метка2, Метка3, Метка4, Метка5, Метка7, h, t, L, M})
        fore(c, 0, 64, 0);

    Комманда1 = button(QStringLiteral("Комманда1"), QStringLiteral("Считать"), 120, 3240, 1335, 345);
    back(Комманда1, 192, 255, 192);
    Комманда3 = button(QStringLiteral("Комманда3"), QStringLiteral("Печатать"), 1680, 3240, 1335, 345);
    back(Комманда3, 255, 255, 192);
    Комманда2 = exitButton(QStringLiteral("Комманда2"), 3240, 3240, 1335, 345);
    back(Комманда2, 255, 128, 0);
    setTabOrder(Опция1, Опция2);
    setTabOrder(Опция2, D);
    setTabOrder(D, D1);
    setTabOrder(D1, h);
    setTabOrder(h, t);
    setTabOrder(t, Комманда1);
    setTabOrder(Комманда1, Комманда2);
    setTabOrder(Комманда2, Комманда3);

    // Each option click reruns kind, so the drawing, the pitch field and the emptied results
    // follow the chosen kind.
    ev::onOptionClick(Опция1, [this] { kind(true); });
    ev::onOptionClick(Опция2, [this] { kind(false); });
    ev::onClick(Комманда1, [this] { Считать(); });
    ev::onClick(Комманда3, [this] { Печатать(); });

    // Load.
    Опция1->setChecked(true);
    for (QWidget *c : std::initializer_list<QWidget *>{Опция1, Опция2, this, Метка1, Метка2, Метка3, Метка4,
                                                       Метка5, Метка7})
        back(c, 255, 220, 240);
}

// Shows the compression drawing and the pitch label and field for compression, and the extension
// drawing otherwise. It empties L and M so no result of the other kind stays on screen.
void Форма24::kind(bool compression)
{
    Рисунок1->setVisible(compression);
    Рисунок2->setVisible(!compression);
    Метка1->setVisible(compression);
    t->setVisible(compression);
    empty({L, M});
}

void Форма24::Считать()
{
    using chk::add, chk::sub, chk::mul, chk::div;
    trap([this] {
        const double dD = val(D), d = val(D1);
        // The coil diameter must exceed three wire diameters. Otherwise the user is told to check
        // the diameters, focus goes to the wire field and nothing is computed.
        if (dD <= mul(3, d)) {
            refuse(QStringLiteral("Уточните диаметры проволоки и пружины!"), D1);
            return;
        }
        const double H = val(h);
        double length;
        if (Опция1->isChecked()) {
            const double pitch = val(t);
            // Compression: n is (H − 1.5d)/t rounded to one decimal, and k adds 2 turns. Each turn
            // is the helix length √(t² + (π(D − d))²). For D 20, d 2, H 50, t 6: n = 7.8, k = 9.8,
            // a turn ≈ 56.87, length ≈ 557.3.
            const double n = roundHalfUp(div(sub(H, mul(1.5, d)), pitch), 1);
            const double k = add(n, 2);
            length = mul(chk::sqrt(add(mul(pitch, pitch), mul(mul(P, P), mul(sub(dD, d), sub(dD, d))))), k);
        } else {
            // Extension: n is (H − d)/d rounded to one decimal, plus 2 turns, each taken as 3.2(D
            // − d). D 20, d 2, H 50 gives n 24, k 26 and 18·3.2·26 = 1497.6.
            const double n = roundHalfUp(div(sub(H, d), d), 1);
            const double k = add(n, 2);
            length = mul(mul(sub(dD, d), 3.2), k);
        }
        // Adding 0.5 and truncating rounds the non-negative length half up to whole millimetres:
        // 557.3 becomes 557 and 1497.6 becomes 1498. The mass uses this rounded length.
        const double whole = std::trunc(add(length, 0.5));
        put(L, whole);
        // Length times the wire cross-section πd²/4 gives mm³; times 7.85 and divided by 1e6 gives
        // kilograms. For 557 mm of 2 mm wire: 557·3.1416·7.85/1e6 ≈ 0.0137.
        const double mass = div(mul(mul(whole, div(mul(mul(d, d), P), 4)), 7.85), 1e6);
        // Rounds the mass half up to three decimals: 0.0137 gives 13.74, plus 0.5 truncated to 14,
        // so 0.014.
        put(M, div(std::trunc(add(mul(1000, mass), 0.5)), 1000));
    });
}

void Форма24::Печатать()
{
    const bool compression = Опция1->isChecked();
    // The page look hides the buttons, the units label and the option not chosen. It whitens the
    // backgrounds of the chosen option, the labels and the window.
    const auto look = [this, compression](tarvel::PageLook &page) {
        for (QWidget *c : std::initializer_list<QWidget *>{Комманда1, Комманда2, Комманда3, Метка6})
            page.hide(c);
        page.hide(compression ? Опция2 : Опция1);
        for (QWidget *c : std::initializer_list<QWidget *>{compression ? Опция1 : Опция2, Метка1, Метка2, Метка3,
                                                           Метка4, Метка5, Метка7, this})
            page.setBack(c, dev::kWhite);
    };
    // The pitch is among the printed fields only for a compression spring, the only kind that uses
    // it.
    if (compression)
        printSelf({D, D1, h, t}, look);
    else
        printSelf({D, D1, h}, look);
}
