/*
 * Computes, for one inscribed-circle diameter, the cross-section areas of round, hexagonal and
 * square bars, and from a density either each bar's mass for a length and quantity or each bar's
 * length for a mass. The constructor builds the material box, the inputs and three result rows,
 * each an area box S[i] beside a mass box M[i]. A change of the material box calls AAA, which
 * recomputes. compute writes the areas, derives the masses from the area text just written, then
 * rewrites the round and hexagonal areas rounded to hundredths.
 */
#include "bar.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/helpers.h"
#include "shell/numtext.h"

#include <QFrame>
#include <QGroupBox>
#include <cmath>

using namespace sections;

TARVEL_REGISTER_WINDOW("Пруток", Форма14)

namespace {
constexpr double kPi = 3.14159265358979;
constexpr double kInvSqrt3 = 0.577350269189625;
} // namespace

Форма14::Форма14() : SectionFrame(QStringLiteral("Форма14"), QStringLiteral("Пруток"), 4590, 4350)
{
    tileBackground(0, 3840);
    const QString navy = QStringLiteral("color: rgb(0,0,128);");

    QGroupBox *frame = this->frame(QStringLiteral("Рамка1"), QStringLiteral("Считать"), 120, 120, 4335, 615);
    frame->setAutoFillBackground(true);
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 230));
    frame->setPalette(pal);

    caption(QStringLiteral("Метка9"), QStringLiteral("Материал или плотность"), 240, 840, 2415, 255);
    Комбо1 = combo(QStringLiteral("Комбо1"), 2880, 840, 1575, 315, true);
    ev::fill(Комбо1, keysOf(sheet::kMaterials));
    Комбо1->setEditText(QStringLiteral("Комбо1"));
    Комбо1->setToolTip(QStringLiteral("Выберите материал или введите плотность"));
    filterKeys(Комбо1, kDecimal);

    caption(QStringLiteral("Метка5"), QStringLiteral("Диаметр вписанного круга, мм"), 120, 1200, 3255, 255);
    d = inputBox(QStringLiteral("d"), QStringLiteral("100"), kDecimal, 3360, 1200, 1095, 285);
    QLabel *m7 = caption(QStringLiteral("Метка7"), QStringLiteral("длина, мм"), 120, 1560, 1095, 255);
    L = inputBox(QStringLiteral("L"), QStringLiteral("1000"), kDecimal, 1200, 1560, 1095, 285);
    caption(QStringLiteral("Метка8"), QStringLiteral("кол-во"), 2640, 1560, 855, 255);
    K = inputBox(QStringLiteral("K"), QStringLiteral("1"), kDigits, 3360, 1560, 1095, 285);

    for (int i = 0; i < 2; ++i) {
        auto *line = new QFrame(this);
        line->setObjectName(i == 0 ? QStringLiteral("Строка2") : QStringLiteral("Строка3"));
        line->setFrameShape(QFrame::HLine);
        line->setGeometry(tarvel::twRect(0, i == 0 ? 1905 : 1980, 4440, 30));
    }

    caption(QStringLiteral("Метка1"), QStringLiteral("Площадь поперечного сечения, кв.см"), 1800, 2040, 1455, 855)
        ->setStyleSheet(navy);
    QLabel *m6 = caption(QStringLiteral("Метка6"), QStringLiteral("Масса, кг"), 3480, 2400, 1095, 255);
    m6->setStyleSheet(navy);

    const QString rowLabels[3] = {QStringLiteral("Метка2"), QStringLiteral("Метка3"), QStringLiteral("Метка4")};
    const QString rowTexts[3] = {QStringLiteral("круглый"), QStringLiteral("шестигранный"),
                                 QStringLiteral("квадратный")};
    for (int i = 0; i < 3; ++i) {
        const double top = 2760 + 360 * i;
        caption(rowLabels[i], rowTexts[i], 120, top, 1455, 255)->setStyleSheet(navy);
        S[i] = resultBox(QStringLiteral("S%1").arg(i + 1), 1560, top, 1455, 285);
        M[i] = resultBox(QStringLiteral("M%1").arg(i + 1), 3120, top, 1335, 285);
        S[i]->setStyleSheet(navy);
        M[i]->setStyleSheet(navy);
    }
    exit(3240, 3840, 1215, 375);

    ev::onChange(Комбо1, [this] { AAA(); });

    ModeSwitch sw;
    sw.lengthCaption = m7;
    sw.resultCaptions = {m6};
    sw.lengthBox = L;
    sw.lengthInLengthMode = QStringLiteral("1");
    makeModeOptions(sw, 360, 240, 1815, 255, 2280, 240, 1815, 255, frame);
    for (QRadioButton *o : {m_opt1, m_opt2})
        o->setStyleSheet(QStringLiteral("color: rgb(128,0,0);"));

    // Load: mass mode, then the material, whose change computes.
    m_opt1->setChecked(true);
    Комбо1->setCurrentIndex(0);
    finishLoad();
}

void Форма14::compute()
{
    const QString material = Комбо1->currentText();
    const sheet::Material *mat = findRow(sheet::kMaterials, material);
    // A name found in the materials table gives its density; any other text is read as the density
    // itself.
    const double rho = mat ? mat->density : num::parse(material);

    const double dd = number(d);
    const double d2 = chk::mul(dd, dd);
    // The areas are in square centimetres from d in millimetres: d²·π/4, d²·1.5/√3 (a hexagon
    // across flats) and d², each divided by 100. With d 100 they are about 78.54, 86.60 and 100.
    S[0]->setText(num::toText(chk::div(chk::div(chk::mul(d2, kPi), 4), 100)));
    S[1]->setText(num::toText(chk::div(chk::mul(chk::mul(d2, 1.5), kInvSqrt3), 100)));
    S[2]->setText(num::toText(chk::div(d2, 100)));

    if (massMode()) {
        for (int i = 0; i < 3; ++i) {
            const double l = number(L), n = number(K), a = number(S[i]);
            // The mass is L·S·K·ρ / 10000: L in mm times S in cm², divided by 10, is cm³, and with
            // ρ in g/cm³ dividing by 1000 gives kg. With d 100, L 1000, K 1 and ρ 7.85 the round
            // bar comes to about 61.654.
            M[i]->setText(num::toText(chk::div(chk::mul(chk::mul(chk::mul(l, a), n), rho), 10000)));
        }
        // A second pass rounds each mass to three decimals by reading back the text just written.
        for (int i = 0; i < 3; ++i)
            M[i]->setText(num::toText(num::round(number(M[i]), 3)));
    } else {
        for (int i = 0; i < 3; ++i) {
            const double m = number(L), n = number(K), a = number(S[i]);
            // In length mode L holds the mass, and L·10000 / S / K / ρ is the length. For 1 kg of
            // a 100 mm round bar at 7.85 that is about 16.
            M[i]->setText(num::toText(chk::div(chk::div(chk::div(chk::mul(m, 10000), a), n), rho)));
        }
        for (int i = 0; i < 3; ++i)
            M[i]->setText(num::toText(num::round(number(M[i]), 0)));
    }

    // These are rewritten only after the masses, which used the unrounded areas. Adding 0.5 to the
    // area in mm² times 10 and truncating rounds it half up to hundredths of a cm², so 7853.98
    // gives 78.54.
    S[0]->setText(num::toText(std::trunc(chk::mul(chk::div(chk::mul(d2, kPi), 4), 10) + 0.5) / 1000));
    S[1]->setText(num::toText(std::trunc(chk::mul(chk::mul(chk::mul(d2, 1.5), kInvSqrt3), 10) + 0.5) / 1000));
    S[2]->setText(num::toText(chk::div(d2, 100)));
}
