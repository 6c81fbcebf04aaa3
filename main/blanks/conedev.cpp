/*
 * Builds and runs the window that develops a truncated cone into a flat blank. The inputs D, D1
 * and h feed Развертка, which picks one of two stacked drawings: a sector below 180°, or a
 * ring-shaped figure at 180° and more. It fills the result boxes that lie on that drawing.
 * Печатать prints the window once all three inputs hold text, with the buttons and heading hidden
 * and the grey backgrounds turned white.
 */
#include "conedev.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/helpers.h"
#include "shell/numtext.h"

#include <cmath>

TARVEL_REGISTER_WINDOW("Конус1", Форма23)

namespace {
const double P = chk::PI;
const double P2 = 6.28318530717958;
const QColor kGrey(220, 220, 220);
} // namespace

Форма23::Форма23() : DevWindow(QStringLiteral("Форма23"), QStringLiteral("Развертка конуса"), 5910, 4095)
{
    Метка5 = label(QStringLiteral("Метка5"), QStringLiteral("Исходные данные"), 120, 75, 1815, 285);
    back(Метка5, 255, 255, 255);
    picture(QStringLiteral("Рисунок1"), QStringLiteral(":/main/blanks/cone.svg"), 240, 480, 1455, 1575);
    Метка2 = label(QStringLiteral("Метка2"), QStringLiteral("D"), 240, 2160, 375, 285);
    D = inputBox(QStringLiteral("D"), 720, 2160, 975, 285);
    Метка3 = label(QStringLiteral("Метка3"), QStringLiteral("D1"), 240, 2520, 375, 285);
    D1 = inputBox(QStringLiteral("D1"), 720, 2520, 975, 285);
    Метка4 = label(QStringLiteral("Метка4"), QStringLiteral("h"), 240, 2880, 375, 285);
    h = inputBox(QStringLiteral("h"), 720, 2880, 975, 285);
    for (QWidget *c : std::initializer_list<QWidget *>{Метка2, Метка3, Метка4, D, D1, h})
        fore(c, 0, 64, 0);

    // Рисунок2 and Рисунок3 share one rectangle and each parents its own result boxes; both stay
    // hidden until Развертка picks one.
    Рисунок2 = picture(QStringLiteral("Рисунок2"), QStringLiteral(":/main/blanks/conedev_sector.svg"), 1800, 480,
                       3975, 3495);
    Текст1 = text(QStringLiteral("Текст1"), 2520, 240, 1215, 200, Рисунок2);
    Текст2 = text(QStringLiteral("Текст2"), 120, 680, 1095, 200, Рисунок2);
    Текст3 = text(QStringLiteral("Текст3"), 2640, 690, 855, 200, Рисунок2);
    Текст4 = text(QStringLiteral("Текст4"), 1560, 2070, 1095, 200, Рисунок2);
    Текст5 = text(QStringLiteral("Текст5"), 1320, 3000, 1335, 200, Рисунок2);
    Рисунок3 = picture(QStringLiteral("Рисунок3"), QStringLiteral(":/main/blanks/conedev_ring.svg"), 1800, 480,
                       3975, 3495);
    Текст11 = resultBox(QStringLiteral("Текст11"), 1500, 760, 1110, 200, Рисунок3, false);
    Текст22 = resultBox(QStringLiteral("Текст22"), 960, 240, 855, 200, Рисунок3, false);
    Текст33 = resultBox(QStringLiteral("Текст33"), 2640, 240, 855, 200, Рисунок3, false);
    Текст44 = resultBox(QStringLiteral("Текст44"), 120, 2280, 855, 200, Рисунок3, false);
    Текст55 = resultBox(QStringLiteral("Текст55"), 1320, 2880, 1335, 200, Рисунок3, false);
    for (QLineEdit *b : {Текст1, Текст2, Текст3, Текст4, Текст5, Текст11, Текст22, Текст33, Текст44, Текст55}) {
        back(b, 255, 255, 255);
        b->setFrame(false);
        b->setAlignment(Qt::AlignCenter);
    }
    Рисунок2->hide();
    Рисунок3->hide();

    Комманда1 = button(QStringLiteral("Комманда1"), QStringLiteral("Развертка"), 2280, 45, 1335, 345);
    back(Комманда1, 192, 255, 192);
    Комманда3 = button(QStringLiteral("Комманда3"), QStringLiteral("Печатать"), 4080, 45, 1335, 345);
    back(Комманда3, 255, 192, 255);
    Комманда2 = exitButton(QStringLiteral("Комманда2"), 120, 3600, 1215, 375);
    back(Комманда2, 255, 128, 0);
    setTabOrder(D, D1);
    setTabOrder(D1, h);
    setTabOrder(h, Комманда1);
    setTabOrder(Комманда1, Комманда2);
    setTabOrder(Комманда2, Комманда3);

    ev::onClick(Комманда1, [this] { Развертка(); });
    ev::onClick(Комманда3, [this] { Печатать(); });

    // Load.
    for (QWidget *c : std::initializer_list<QWidget *>{this, Метка2, Метка3, Метка4})
        back(c, kGrey.red(), kGrey.green(), kGrey.blue());
}

// alpha is the half-angle at the apex, R the slant from the apex to the large base, L the slant
// height of the frustum, and r = R − L. phi = π·D / R is the sector angle, because the arc R·phi
// equals the base circumference. Since R = D / (2 sin alpha), phi = 2π sin alpha, so phi reaches π
// once alpha reaches 30°.
void Форма23::Развертка()
{
    using chk::div, chk::mul, chk::sub, chk::add;
    trap([this] {
        const double d = val(D), d1 = val(D1);
        // Equal diameters would make alpha zero and R unbounded, so D1 must be strictly smaller
        // than D.
        if (d <= d1) {
            refuse(QStringLiteral("D1 должен быть менее D"), D1);
            return;
        }
        const double H = val(h);
        const double alpha = chk::atan(div(div(sub(d, d1), 2), H));
        const double R = div(div(d, 2), chk::sin(alpha));
        const double L = div(H, chk::cos(alpha));
        const double r = sub(R, L);
        const double phi = div(mul(P, d), R);
        const auto tenth = [](double v) { return roundHalfUp(v, 1); };
        // Example: D = 100, D1 = 50, h = 50 give alpha ≈ 26.57°, R ≈ 111.80, L ≈ 55.90 and phi ≈
        // 2.810 (161.0°), so the sector branch below runs.
        if (phi >= P) {
            Рисунок2->hide();
            Рисунок3->show();
            put(Текст22, tenth(L));
            put(Текст33, tenth(add(R, mul(R, chk::sin(sub(div(phi, 2), div(P, 2)))))));
            Текст44->setText(QStringLiteral("R") + num::toText(tenth(R)));
            // Gives 2R to tenths: trunc(10R + 0.5) rounds R to tenths in units of 0.1, which is
            // then doubled and divided by 10.
            Текст55->setText(num::toText(chk::finite(div(mul(std::trunc(add(mul(10, R), 0.5)), 2), 10)))
                             + QStringLiteral("*"));
            // The ring figure shows the missing angle, 360° − phi, rather than phi itself.
            Текст11->setText(angleText(chk::finite(div(mul(sub(P2, phi), 180), P))));
        } else {
            Рисунок2->show();
            Рисунок3->hide();
            Текст1->setText(angleText(chk::finite(div(mul(phi, 180), P))));
            put(Текст2, tenth(L));
            // In the example, R − r·cos(phi/2) ≈ 111.80 − 9.24 ≈ 102.6.
            put(Текст3, tenth(sub(R, mul(r, chk::cos(div(phi, 2))))));
            // The outer radius is shown rounded to whole units, unlike the other results, which
            // are shown to tenths.
            Текст4->setText(QStringLiteral("R") + num::toText(chk::finite(std::trunc(add(R, 0.5)))));
            // The chord 2R·sin(phi/2) to tenths: in the example 2205.2 + 0.5 truncates to 2205,
            // shown as 220.5.
            put(Текст5, div(std::trunc(add(mul(mul(20, R), chk::sin(div(phi, 2))), 0.5)), 10));
        }
    });
}

// The page hides the buttons and the heading Метка5 and turns the grey window and labels white.
void Форма23::Печатать()
{
    printSelf({D, D1, h}, [this](tarvel::PageLook &page) {
        for (QWidget *c : std::initializer_list<QWidget *>{Комманда1, Комманда2, Комманда3, Метка5})
            page.hide(c);
        for (QWidget *c : std::initializer_list<QWidget *>{Метка2, Метка3, Метка4, this})
            page.setBack(c, dev::kWhite);
    });
}
