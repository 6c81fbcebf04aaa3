/*
 * Builds the pipe-cut template window and lists the ordinates of a flat pattern for one of three
 * shapes, chosen by an option or its icon. Вид1–Вид3 go through view, which shows that shape's
 * drawing and graph and clears the list. Считать checks the part count and heights, derives the
 * unrolled length and top height, then fills Список1 through addLine with a zero line and n/2
 * point lines. listHeight sets the list's height from the count before it is refilled. Печатать
 * prints the window with its buttons and icon strip hidden.
 */
#include "pipecut.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/msgbox.h"
#include "shell/numtext.h"

#include <QFontDatabase>
#include <cmath>

TARVEL_REGISTER_WINDOW("Отвод", Форма31)

namespace {
const double P = chk::PI;
// The full turn used for the saddle's angle step 2π·i/n; the other shapes use P.
const double P2 = 6.28318530717958;
// Client height in twips; listHeight keeps the list's foot inside it.
const double kClientH = 5670;
// Top and full height of the point list in twips; counts over 40 parts get the full height.
const double kListTop = 1560;
const double kListH = 3930;
// The combo text for the template. Вид1 resets the combo to it, and Считать compares the current
// text with it, so b is only read for the other choice.
const QString kTemplate = QStringLiteral("шаблона");

void attention(const QString &text)
{
    msg::show(text, QStringLiteral("Внимание!"), msg::Icon::Information);
}

// Half-up rounding to k decimals.
double rnd(double v, double k)
{
    return tarvel::ToolWindow::roundHalfUp(v, k);
}

// A list line: the abscissa right-aligned to seven characters, the ordinate.
QString line(double x, double y)
{
    // rightJustified pads to seven characters but does not cut a longer number, so such a line
    // runs wider than the heading in Метка5.
    return num::toText(x).rightJustified(7, QLatin1Char(' ')) + QStringLiteral(" - ") + num::toText(y);
}

// Arcsine as the arctangent of q / (1 - q²)^0.5.
double arcsine(double q)
{
    // The identity holds only for |q| < 1. Считать requires h1 > d/2 before it uses r/h1. For
    // example, q = 0.5 gives atan(0.5/0.866) ≈ 0.5236.
    return chk::atan(chk::div(q, chk::pow(chk::sub(1, chk::mul(q, q)), 0.5)));
}
} // namespace

Форма31::Форма31() : DevWindow(QStringLiteral("Форма31"), QStringLiteral("Отводы"), 7140, kClientH)
{
    Рисунок1 = picture(QStringLiteral("Рисунок1"), QString(), 120, 120, 2055, 735);
    // The icons and options are children of Рисунок1, so their coordinates are inside that strip.
    Изображение1 = picture(QStringLiteral("Изображение1"), QStringLiteral(":/main/blanks/pipecut_icon1.svg"), 120, 0,
                           480, 480, Рисунок1);
    Изображение2 = picture(QStringLiteral("Изображение2"), QStringLiteral(":/main/blanks/pipecut_icon2.svg"), 840, 0,
                           480, 480, Рисунок1);
    Изображение3 = picture(QStringLiteral("Изображение3"), QStringLiteral(":/main/blanks/pipecut_icon3.svg"), 1560,
                           0, 480, 480, Рисунок1);
    Опция1 = option(QStringLiteral("Опция1"), QString(), 240, 480, 255, 255, Рисунок1);
    Опция2 = option(QStringLiteral("Опция2"), QString(), 960, 480, 255, 255, Рисунок1);
    Опция3 = option(QStringLiteral("Опция3"), QString(), 1680, 480, 255, 255, Рисунок1);

    Метка1 = label(QStringLiteral("Метка1"), QStringLiteral("Развертка"), 2280, 120, 1335, 255);
    Комбо1 = combo(QStringLiteral("Комбо1"), 3600, 120, 1455, 360);
    // Index 0 is the template; Вид1 restores it.
    Комбо1->addItems({kTemplate, QStringLiteral("трубы")});
    Метка4 = label(QStringLiteral("Метка4"), QStringLiteral("Кол-во частей"), 2280, 600, 1695, 255);
    N = inputBox(QStringLiteral("N"), 4080, 600, 615, 300, keys::kDigits);
    N->setText(QStringLiteral("16"));
    Метка2 = label(QStringLiteral("Метка2"), QStringLiteral("Габаритные размеры"), 120, 885, 5055, 300);
    Метка3 = label(QStringLiteral("Метка3"), QStringLiteral("Длина 1 отрезка"), 120, 1200, 4935, 300);
    Метка5 = label(QStringLiteral("Метка5"), QStringLiteral("      Xi      Yi"), 5160, 1320, 1815, 375);
    Список1 = list(QStringLiteral("Список1"), 5160, kListTop, 1815, kListH);
    filterKeys(Список1, keys::kNone);
    for (QWidget *c : std::initializer_list<QWidget *>{Метка1, Метка2, Метка3, Метка4, Метка5, N, Комбо1})
        pointSize(c, 9);
    // The lines are aligned by blanks: a face whose blanks are as wide as digits.
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setBold(true);
    mono.setPointSizeF(7);
    Список1->setFont(mono);
    Метка5->setFont(mono);

    // The three graphs share one place, and view shows one at a time.
    График_1 = picture(QStringLiteral("График_1"), QStringLiteral(":/main/blanks/pipecut_graph1.svg"), 5160, 120,
                       1800, 1125);
    График_2 = picture(QStringLiteral("График_2"), QStringLiteral(":/main/blanks/pipecut_graph2.svg"), 5160, 120,
                       1800, 1125);
    График_3 = picture(QStringLiteral("График_3"), QStringLiteral(":/main/blanks/pipecut_graph3.svg"), 5160, 120,
                       1800, 1125);
    // The three drawings also share one place and are switched the same way by view.
    Труба_К = picture(QStringLiteral("Труба_К"), QStringLiteral(":/main/blanks/pipecut_oblique.svg"), 120, 1560, 4830,
                      3405);
    Труба_П = picture(QStringLiteral("Труба_П"), QStringLiteral(":/main/blanks/pipecut_both.svg"), 120, 1560, 4830,
                      3405);
    Труба_Р = picture(QStringLiteral("Труба_Р"), QStringLiteral(":/main/blanks/pipecut_saddle.svg"), 120, 1560, 4830,
                      3405);
    for (QLabel *p : {Труба_К, Труба_П, Труба_Р}) {
        p->setFrameShape(QFrame::Box);
        p->setLineWidth(1);
    }
    d = inputBox(QStringLiteral("d"), 1920, 1725, 975, 285);
    H2 = inputBox(QStringLiteral("H2"), 3960, 2625, 855, 285);
    H1 = inputBox(QStringLiteral("H1"), 150, 3255, 735, 285);
    b = inputBox(QStringLiteral("b"), 2400, 4485, 735, 285);
    // The size boxes lie over the drawings; raise keeps them above the picture labels so they stay
    // visible and clickable.
    for (QLineEdit *box : {d, H2, H1, b})
        box->raise();

    Комманда1 = button(QStringLiteral("Комманда1"), QStringLiteral("Считать"), 120, 5160, 1335, 350);
    back(Комманда1, 192, 255, 192);
    Комманда3 = button(QStringLiteral("Комманда3"), QStringLiteral("Печатать"), 1800, 5160, 1335, 350);
    back(Комманда3, 255, 192, 255);
    Комманда2 = exitButton(QStringLiteral("Комманда2"), 3480, 5160, 1455, 350);
    back(Комманда2, 255, 128, 0);

    // Each option and its icon lead to the same view method, so an icon click also moves the radio
    // choice.
    ev::onOptionClick(Опция1, [this] { Вид1(); });
    ev::onOptionClick(Опция2, [this] { Вид2(); });
    ev::onOptionClick(Опция3, [this] { Вид3(); });
    ev::onMouseClick(Изображение1, [this] { Вид1(); });
    ev::onMouseClick(Изображение2, [this] { Вид2(); });
    ev::onMouseClick(Изображение3, [this] { Вид3(); });
    ev::onClick(Комманда1, [this] { Считать(); });
    ev::onClick(Комманда3, [this] { Печатать(); });

    // Load.
    Опция1->setChecked(true);
    Труба_П->hide();
    График_2->hide();
    for (QWidget *c : std::initializer_list<QWidget *>{this, Метка1, Метка2, Метка3, Метка4, Метка5, Рисунок1, Опция1,
                                                       Опция2, Опция3})
        back(c, 255, 230, 200);
}

void Форма31::view(int which)
{
    // Clearing here keeps one shape's ordinates from staying under another shape's drawing.
    Список1->clear();
    QRadioButton *options[] = {Опция1, Опция2, Опция3};
    // which must be 1, 2 or 3, because it indexes options directly.
    options[which - 1]->setChecked(true);
    Труба_К->setVisible(which == 1);
    Труба_П->setVisible(which == 2);
    Труба_Р->setVisible(which == 3);
    График_1->setVisible(which == 1);
    График_2->setVisible(which == 2);
    График_3->setVisible(which == 3);
}

void Форма31::Вид1()
{
    view(1);
    // Only the first view resets the combo; the other views keep the current choice.
    Комбо1->setCurrentIndex(0);
    Комбо1->setEditText(kTemplate);
}

void Форма31::Вид2()
{
    view(2);
}

void Форма31::Вид3()
{
    view(3);
}

void Форма31::addLine(const QString &text)
{
    // One line every 200 twips, as the list's height is counted; the width
    // is the list's own, so that a scrolling list needs no sideways bar.
    auto *item = new QListWidgetItem(text, Список1);
    item->setSizeHint(QSize(0, tarvel::px(200)));
}

void Форма31::listHeight(double twips)
{
    // Never past the window's foot: a longer list scrolls.
    const double fits = kClientH - kListTop;
    // For example, 16 parts ask for (8+1)·200+40 = 1840 twips, which fits. 40 parts ask for 4240,
    // which is cut to 5670−1560 = 4110.
    Список1->setFixedHeight(tarvel::px(std::min(twips, fits)));
}

void Форма31::Считать()
{
    using chk::add, chk::sub, chk::mul, chk::div, chk::cos;
    trap([this] {
        // A count that makes no template is refused before the list is touched.
        const auto refuseCount = [this](const QString &why) {
            attention(QStringLiteral("Уточните количество частей.\r") + why);
            N->setFocus();
        };
        const double n = val(N);
        // Evenness test: n = 15 gives 7.5 against a fix of 7 and is refused. n = 0 passes this
        // test but is refused by the minimum next.
        if (num::fix(div(n, 2)) != div(n, 2))
            return refuseCount(QStringLiteral("Это должно быть четное число!"));
        if (n < kFewestParts)
            return refuseCount(QStringLiteral("Их должно быть не менее ") + num::toText(kFewestParts) + u'!');
        if (n > kMostParts)
            return refuseCount(QStringLiteral("Их должно быть не более ") + num::toText(kMostParts) + u'!');
        // For up to 40 parts there is one 200-twip line per point plus the zero line, with 40
        // twips to spare.
        listHeight(n <= 40 ? (n / 2 + 1) * 200 + 40 : kListH);
        Список1->clear();

        // v follows the checked option; with none checked nothing is listed.
        const int v = Опция1->isChecked() ? 1 : Опция2->isChecked() ? 2 : Опция3->isChecked() ? 3 : 0;
        if (v == 0)
            return;
        const double h1 = val(H1);
        // For shapes 1 and 2, H2 may not be below H1. For shape 3, H1 must exceed d/2 so that r/h1
        // stays below 1 in arcsine.
        if (v != 3) {
            if (val(H2) < h1) {
                attention(QStringLiteral("Проставьте высоты соответственно эскизу.\r"
                                         "Левая высота должна быть меньше правой!"));
                H1->setFocus();
                return;
            }
        } else if (!(h1 > div(val(d), 2))) {
            attention(QStringLiteral("Уточните значение вырезаемого радиуса и диаметра\r"
                                     "Радиус должен превышать половину диаметра!"));
            return;
        }

        const bool tmpl = Комбо1->currentText() == kTemplate;
        const double dd = val(d), h2 = val(H2);
        const double bb = tmpl ? 0.0 : val(b);
        // The template unrolls π·d and the other choice π·(d−b). With d = 100 on the template, C =
        // 314.159….
        const double C = tmpl ? mul(P, dd) : mul(P, sub(dd, bb));
        double L = 0, r = 0, k = 0, alpha = 0, top = 0;
        if (v != 3) {
            // L caps the abscissa. It is C rounded to 0.1 for shapes 1 and 2, and to a whole
            // number for shape 3.
            L = rnd(C, 1);
            r = tmpl ? div(dd, 2) : div(sub(dd, bb), 2);
            if (!tmpl)
                k = div(sub(h2, h1), dd);
            // For example, h1 = 50, h2 = 150, d = 100 and b = 10 give 150 − 10·100/100 = 140.
            top = tmpl ? h2 : sub(h2, div(mul(bb, sub(h2, h1)), dd));
        } else {
            r = tmpl ? div(dd, 2) : div(sub(dd, bb), 2);
            // alpha has sine r/h1. It is the value the loop's beta takes at i = 0 and at i = n/2.
            alpha = arcsine(div(r, h1));
            L = rnd(C, 0);
            // Off the template, h2 is shifted by √(h1² − d²/4) − √(h1² − (d−b)²/4).
            top = tmpl ? h2
                       : sub(add(chk::sqrt(sub(mul(h1, h1), div(mul(dd, dd), 4))), h2),
                             chk::sqrt(sub(mul(h1, h1), div(mul(sub(dd, bb), sub(dd, bb)), 4))));
        }
        Метка2->setText(QStringLiteral("Габаритные размеры - ") + num::toText(rnd(C, 1)) + QStringLiteral(" x ")
                        + num::toText(rnd(top, 1)));
        // T, the top rounded to 0.1, is the first ordinate; shape 2 lists half of it.
        const double T = rnd(top, 1);
        Метка3->setText(QStringLiteral("Длина 1 отрезка - ") + num::toText(rnd(div(C, n), 2)));
        // Arc step: with C = 314.159… and n = 16, s = 19.63495, so the first point lists x = 19.6.
        const double s = rnd(div(C, n), 5);

        addLine(QStringLiteral("        0 - ") + num::toText(v == 2 ? div(T, 2) : T));
        // Height of the cut edge above the square end at arc length x.
        const auto curve = [&](double x) {
            // The curve is h1 at x = 0 and h1 + 2kr at x = πr, half the circumference. On the
            // template that end value is h2.
            const double c = sub(1, cos(div(x, r)));
            return tmpl ? add(h1, mul(div(sub(h2, h1), 2), c)) : add(h1, mul(k, mul(r, c)));
        };
        // i is raised before use, so it runs 1 to n/2 and x ends at half the circumference; the
        // zero line already covers x = 0.
        for (double i = 0; i < div(n, 2);) {
            i += 1;
            double x = mul(i, s);
            // i·s is built from a rounded step, so it can pass L slightly; it is capped there.
            if (!(x < L))
                x = L;
            double y;
            if (v == 1) {
                x = rnd(x, 1);
                // On the template with T = h2, y goes from T at x = 0 down to h1 at x = πr.
                y = rnd(sub(add(T, h1), curve(x)), 1);
            } else if (v == 2) {
                const double Y = rnd(curve(x), 1);
                x = rnd(x, 1);
                // Y is rounded before halving, so y = (T + h1 − Y)/2 is rounded twice.
                y = rnd(sub(add(div(T, 2), div(h1, 2)), div(Y, 2)), 1);
            } else {
                x = rnd(x, 1);
                // At i = n/4, phi = π/2, u = r and beta = 0, so y = top − h1(1 − cos alpha). At i
                // = n/2, u = 2r and beta = −alpha, so y returns to top.
                const double phi = div(mul(P2, i), n);
                const double u = mul(r, sub(1, cos(phi)));
                const double beta = arcsine(div(sub(r, u), h1));
                y = rnd(sub(top, mul(h1, sub(cos(beta), cos(alpha)))), 1);
            }
            addLine(line(x, y));
        }
    });
}

void Форма31::Печатать()
{
    // The printed page hides the buttons and icon strip and whitens the labels and the window. The
    // four size boxes are handed to printSelf.
    printSelf({b, H2, H1, d}, [this](tarvel::PageLook &page) {
        for (QWidget *c : std::initializer_list<QWidget *>{Комманда1, Комманда2, Комманда3, Рисунок1})
            page.hide(c);
        for (QWidget *c : std::initializer_list<QWidget *>{Метка1, Метка2, Метка3, Метка4, Метка5, this})
            page.setBack(c, dev::kWhite);
    });
}
