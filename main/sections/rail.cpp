/*
 * Builds the rail window with two lists side by side, railway rails and crane rails, each with its
 * own result box. A click in either list runs AA. compute always works out both results from the
 * shared length and count boxes. In length mode the length box keeps its number and is read as a
 * mass.
 */
#include "rail.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/numtext.h"

#include <QGroupBox>

using namespace sections;

TARVEL_REGISTER_WINDOW("Рельсы", Форма18)

Форма18::Форма18() : SectionFrame(QStringLiteral("Форма18"), QStringLiteral("Рельсы"), 3990, 3045)
{
    // Tiles the default bitmap, with its holder image at the window's corner.
    tileBackground(0, 0);

    QGroupBox *frame = this->frame(QStringLiteral("Рамка1"), QStringLiteral("Считать"), 60, 30, 3870, 615);
    frame->setAutoFillBackground(true);
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 230));
    frame->setPalette(pal);

    QLabel *m7 = caption(QStringLiteral("Метка7"), QStringLiteral("длина, мм"), 120, 720, 1560, 255);
    L = inputBox(QStringLiteral("L"), QStringLiteral("1000"), kDecimal, 120, 960, 1335, 285);
    caption(QStringLiteral("Метка8"), QStringLiteral("количество"), 1800, 720, 1335, 255);
    K = inputBox(QStringLiteral("K"), QStringLiteral("1"), kDigits, 1800, 960, 855, 285);

    QLabel *m2 = caption(QStringLiteral("Метка2"), QStringLiteral("железнодорожные"), 120, 1380, 1680, 255);
    // The word fills its place to the next column's caption in our face;
    // half a point smaller, a blank stays between them.
    QFont small = m2->font();
    small.setPointSizeF(small.pointSizeF() - 0.5);
    m2->setFont(small);
    N = combo(QStringLiteral("N"), 120, 1620, 1335, 315, false);
    QLabel *m1 = caption(QStringLiteral("Метка1"), QStringLiteral("масса, кг"), 1800, 1380, 1335, 255);
    M = resultBox(QStringLiteral("M"), 1800, 1620, 1335, 285);

    caption(QStringLiteral("Метка3"), QStringLiteral("крановые"), 120, 2040, 1560, 255);
    N1 = combo(QStringLiteral("N1"), 120, 2280, 1335, 315, false);
    QLabel *m4 = caption(QStringLiteral("Метка4"), QStringLiteral("масса, кг"), 1800, 2040, 1335, 255);
    M1 = resultBox(QStringLiteral("M1"), 1800, 2280, 1335, 285);

    exit(3180, 2580, 735, 375);

    ev::fill(N, keysOf(rail::kRailway));
    ev::fill(N1, keysOf(rail::kCrane));
    ev::onListClick(N, [this] { AA(); });
    ev::onListClick(N1, [this] { AA(); });

    ModeSwitch sw;
    sw.lengthCaption = m7;
    sw.resultCaptions = {m1, m4};
    sw.lengthBox = L;
    sw.lengthInLengthMode = std::nullopt;   // the number stays and is read as a mass
    // The mode options are placed inside the yellow frame, so their coordinates are relative to
    // it.
    makeModeOptions(sw, 90, 270, 1860, 255, 1950, 270, 1860, 255, frame);

    // Load: mass mode, whose click computes; that run picks the first rails.
    finishLoad();
    m_opt1->setChecked(true);
}

void Форма18::compute()
{
    // An empty list falls back to the first designation of its table: Р-8 here, and КР70 below.
    if (N->currentText().isEmpty())
        ev::select(N, QStringLiteral("Р-8"));
    if (N1->currentText().isEmpty())
        ev::select(N1, QStringLiteral("КР70"));
    const rail::Row *r1 = findRow(rail::kRailway, N->currentText());
    // A designation in neither table is handed to chk::fail and gives no result.
    if (!r1)
        chk::fail("no such rail");
    const rail::Row *r2 = findRow(rail::kCrane, N1->currentText());
    if (!r2)
        chk::fail("no such rail");
    const double l = number(L);
    const double k = number(K);
    if (massMode()) {
        // k × l × kg/m / 1000 gives kg; for example, 1000 mm of Р-8, 1 piece, gives 8.42.
        M->setText(num::toText(chk::div(chk::mul(k, chk::mul(l, r1->kgPerM)), 1000)));
        M1->setText(num::toText(chk::div(chk::mul(k, chk::mul(l, r2->kgPerM)), 1000)));
        // Rounds to two decimals by reading the box just written, then writes it back.
        M->setText(num::toText(num::round(number(M), 2)));
        M1->setText(num::toText(num::round(number(M1), 2)));
    } else {
        // l is read as kg and multiplied by the metres per tonne, 1000 / kg/m, then divided by k.
        // For example, 8.42 kg of Р-8, 1 piece, gives 1000 mm, rounded below to whole mm.
        const double a = chk::div(chk::mul(l, chk::div(1000, r1->kgPerM)), k);
        const double b = chk::div(chk::mul(l, chk::div(1000, r2->kgPerM)), k);
        M->setText(num::toText(a));
        M1->setText(num::toText(b));
        M->setText(num::toText(num::round(number(M), 0)));
        M1->setText(num::toText(num::round(number(M1), 0)));
    }
}
