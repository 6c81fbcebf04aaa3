/*
 * Estimates the electrode mass for fillet welds of sheet joints from fixed tables. The leg, joint
 * and position pick a tabulated mass per metre and a position factor. The application area fills
 * the brand list, and the brand gives the electrode type and a coefficient kept in the hidden
 * Текст1. AA scales the tabulated mass by that coefficient over 1.7, by the total length and by
 * the weld kind. It empties the result when any pick matches no table row or brand.
 */
#include "sheetweld.h"

#include "brands.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/helpers.h"
#include "shell/numtext.h"
#include "shell/tables.h"

#include <QFrame>
#include <QGroupBox>
#include <string_view>

TARVEL_REGISTER_WINDOW("Сварка_листов", Форма2)

namespace {

// Electrode mass per metre of weld (kg) at coefficient 1.7, by leg size, for
// the joints "Н1", "Т1", "У4"; "Н2", "Т3"; and "У5".
struct LegRow {
    double leg;
    double mass[3];
};
constexpr LegRow kLegs[] = {
    {2, {0.06, 0.11, 0.1}},      {3, {0.11, 0.22, 0.14}},     {4, {0.17, 0.34, 0.22}},
    {5, {0.24, 0.48, 0.31}},     {6, {0.33, 0.66, 0.43}},     {8, {0.55, 1.1, 0.71}},
    {10, {0.89, 1.78, 1.12}},    {12, {1.23, 2.46, 1.54}},    {14, {1.61, 3.22, 2.03}},
    {16, {2.1, 4.2, 2.7}},       {18, {2.6, 5.2, 3.34}},      {20, {3.16, 6.32, 4.11}},
    {25, {5.05, 10.1, 10.61}},   {30, {7.06, 14.2, 14.99}},   {35, {9.4, 18.8, 20.11}},
    {40, {12.08, 24.16, 25.99}}, {45, {15.09, 30.18, 32.77}}, {50, {18.44, 36.88, 40.16}},
};

struct JointRow {
    std::string_view key;
    // Which mass column of kLegs the joint reads.
    int column;
    // Object name of the hidden picture label the constructor creates for the joint.
    std::string_view holder;
    std::string_view picture;
    std::string_view tip;
};
constexpr JointRow kJoints[] = {
    {"Н1", 0, "И_Н1", ":/main/welding/sheet_n1.svg", "Нахлесточное. Одностороннее. Без скоса кромок"},
    {"Н2", 1, "И_Н2", ":/main/welding/sheet_n2.svg", "Нахлесточное. Двухстороннее. Без скоса кромок"},
    {"Т1", 0, "И_Т1", ":/main/welding/sheet_t1.svg", "Тавровое. Одностороннее. Без скоса кромок"},
    {"Т3", 1, "И_Т3", ":/main/welding/sheet_t3.svg", "Тавровое. Двухстороннее. Без скоса кромок"},
    {"У4", 0, "И_У4", ":/main/welding/sheet_u4.svg", "Угловое. Одностороннее. Без скоса кромок"},
    {"У5", 2, "И_У5", ":/main/welding/sheet_u5.svg", "Угловое. Двухстороннее. Без скоса кромок"},
};

struct PositionRow {
    std::string_view key;
    // Multiplies the tabulated mass; 1.2 for an overhead weld gives 20% more.
    double factor;
};
constexpr PositionRow kPositions[] = {
    {"Нижнее", 1}, {"Наклонное", 1.05}, {"Вертикальное", 1.1}, {"Горизонтальное", 1.1}, {"Потолочное", 1.2},
};

} // namespace

Форма2::Форма2() : ToolWindow(QStringLiteral("Форма2"), QStringLiteral("Сварка листов"), 6240 + 120, 5400 + 450)
{
    QFont bold = font();
    bold.setBold(true);
    bold.setPointSizeF(7.5);
    setFont(bold);

    auto pickList = [this](const QString &name, double l, double t, double w, const QStringList &items,
                           QWidget *parent = nullptr) {
        QComboBox *box = combo(name, l, t, w, 315, true, parent);
        ev::fill(box, items);
        filterKeys(box, keys::kNone);
        return box;
    };

    QLabel *title = label(QStringLiteral("Метка6"), QStringLiteral("Ориентировочный расчет электродов"), 120, 120,
                          6000, 330);
    QFont big = title->font();
    big.setPointSizeF(9.75);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);

    QGroupBox *f1 = frame(QStringLiteral("Рамка1"), QString(), 120, 480, 6000, 1380);
    label(QStringLiteral("Метка9"), QStringLiteral("Область применения"), 120, 180, 2040, 255, f1);
    Комбо5 = pickList(QStringLiteral("Комбо5"), 2160, 120, 3720, welding::areaItems(), f1);
    Метка10 = label(QStringLiteral("Метка10"), QString(), 120, 540, 5760, 780, f1);

    label(QStringLiteral("Метка11"), QStringLiteral("Марка электрода"), 120, 1980, 1800, 255);
    Комбо6 = pickList(QStringLiteral("Комбо6"), 1800, 1920, 1695, {});
    label(QStringLiteral("Метка12"), QStringLiteral("Тип электрода"), 3600, 1980, 1320, 255);
    Метка13 = label(QStringLiteral("Метка13"), QString(), 4920, 1920, 1200, 315);
    Метка13->setFrameShape(QFrame::Panel);
    Метка13->setFrameShadow(QFrame::Sunken);
    // The longest electrode types ("Э-08Х19Н10Г2Б") fit the box only in the
    // narrow face.
    Метка13->setFont(tarvel::narrowFace(Метка13->font(), 7));

    // The leg list is built from kLegs, so each listed leg matches a row exactly in AA's equality
    // test.
    QStringList legs;
    for (const LegRow &r : kLegs)
        legs << num::toText(r.leg);
    label(QStringLiteral("Метка1"), QStringLiteral("Катет шва  . . . . . . . . . . . . . . . . ."), 120, 2460, 2400, 255);
    Комбо1 = pickList(QStringLiteral("Комбо1"), 2520, 2400, 975, legs);
    label(QStringLiteral("Метка2"), QStringLiteral("Тип соединения . . . . . . . . . . . . "), 120, 2860, 2400, 255);
    Комбо2 = pickList(QStringLiteral("Комбо2"), 2520, 2800, 975, tarvel::keysOf(kJoints));
    label(QStringLiteral("Метка7"), QStringLiteral("Положение . . . . . ."), 120, 3260, 1440, 255);
    Комбо3 = pickList(QStringLiteral("Комбо3"), 1560, 3200, 1935, tarvel::keysOf(kPositions));
    label(QStringLiteral("Метка8"), QStringLiteral("Шов . . . . . . . . . . . . . . ."), 120, 3660, 1440, 255);
    Комбо4 = pickList(QStringLiteral("Комбо4"), 1560, 3600, 1935, {QStringLiteral("сплошной"), QStringLiteral("прерывистый")});
    Рисунок1 = picture(QStringLiteral("Рисунок1"), QString(), 3840, 2400, 1800, 1425);
    // One hidden label per joint. The drawing actually shown is Рисунок1, which AA reloads from
    // the joint's picture path.
    for (const JointRow &j : kJoints)
        picture(tarvel::qs(j.holder), tarvel::qs(j.picture), 3840, 2400, 1800, 1425)->hide();

    label(QStringLiteral("Метка4"), QStringLiteral("Общая длина сварных швов, мм"), 120, 4140, 3000, 255);
    Текст2 = inputBox(QStringLiteral("Текст2"), 3240, 4080, 1095, 285, keys::kDigits);
    // Hidden holder of the brand coefficient, limited to digits and comma.
    Текст1 = inputBox(QStringLiteral("Текст1"), 4440, 4080, 735, 285, QStringLiteral("1234567890,"));
    Текст1->hide();

    for (int i = 0; i < 2; ++i) {
        auto *line = new QFrame(this);
        line->setObjectName(i == 0 ? QStringLiteral("Строка1") : QStringLiteral("Строка2"));
        line->setFrameShape(QFrame::HLine);
        line->setGeometry(tarvel::twRect(0, i == 0 ? 4500 : 4560, 6360, 30));
    }
    label(QStringLiteral("Метка5"), QStringLiteral("Масса электродов,  кг"), 120, 4860, 2100, 255);
    Текст3 = resultBox(QStringLiteral("Текст3"), 2280, 4800, 1335, 285);
    exitButton(QStringLiteral("Комманда1"), 4560, 4740, 1455, 375);

    // Leg, joint, position and weld kind only recompute. The area and brand picks first refresh
    // the lists and the coefficient.
    for (QComboBox *box : {Комбо1, Комбо2, Комбо3, Комбо4})
        ev::onPick(box, [this] { AA(); });
    // A new coefficient recomputes through the change of Текст1. The same
    // coefficient changes nothing there, so the pick recomputes itself: a
    // result that a shortened brand text emptied comes back.
    const auto typeOfPick = [this] {
        const QString before = Текст1->text();
        Тип();
        if (Текст1->text() == before)
            AA();
    };
    // The order matters: first the description, then the area's brands with its shown brand, then
    // that brand's type and coefficient.
    ev::onPick(Комбо5, [this, typeOfPick] {
        Область();
        Марка();
        typeOfPick();
    });
    ev::onPick(Комбо6, typeOfPick);
    // A coefficient change, including the one Тип makes, recomputes, as does an edited length.
    ev::onChange(Текст1, [this] { AA(); });
    ev::onChange(Текст2, [this] { AA(); });

    // Load.
    tarvel::setBackColor(this, QColor(255, 255, 215));
    Комбо1->setEditText(QStringLiteral("5"));
    Комбо2->setEditText(QStringLiteral("Н1"));
    Комбо3->setEditText(QStringLiteral("Нижнее"));
    Комбо4->setEditText(QStringLiteral("сплошной"));
    Комбо5->setEditText(QStringLiteral("вспомогательные конструкции"));
    put(Текст1, 1.7);
    Текст2->setText(QStringLiteral("1000"));
    Область();
    Марка();
    Тип();
    // Computes even when Тип leaves the 1.7 written above unchanged, since then no change of
    // Текст1 triggers AA.
    AA();
}

void Форма2::Область()
{
    // An area text not in the table leaves the previous description.
    if (const welding::AreaRow *a = welding::findArea(Комбо5->currentText()))
        Метка10->setText(tarvel::qs(a->description));
}

void Форма2::Марка()
{
    // areaOrLast returns a reference, so the brand list is refilled even for an area text not in
    // the list.
    const welding::AreaRow &a = welding::areaOrLast(Комбо5->currentText());
    ev::fill(Комбо6, welding::brandsOf(a));
    Комбо6->setEditText(tarvel::qs(a.shown));
}

void Форма2::Тип()
{
    // An unknown brand keeps the previous type and coefficient, and AA then shows no mass.
    if (const welding::BrandRow *b = welding::findBrand(Комбо6->currentText())) {
        Метка13->setText(tarvel::qs(b->type));
        // The coefficient in the user's own number format, so that the
        // computation reads it back under any locale.
        put(Текст1, b->coefficient);
    }
}

void Форма2::AA()
{
    using chk::mul, chk::div;
    trapSilent(
        [this] {
            // An intermittent weld halves the mass.
            const double n = Комбо4->currentText() == QStringLiteral("сплошной") ? 1 : 2;
            const JointRow *joint = tarvel::findRow(kJoints, Комбо2->currentText());
            const PositionRow *position = tarvel::findRow(kPositions, Комбо3->currentText());
            const double leg = val(Комбо1->currentText());
            const LegRow *row = nullptr;
            // The comparison is exact, so a typed leg such as 5.5 matches no row and the mass is
            // emptied.
            for (const LegRow &r : kLegs)
                if (r.leg == leg)
                    row = &r;
            // The drawing follows the joint even when the mass cannot be computed.
            if (joint) {
                Рисунок1->setPixmap(tarvel::loadPicture(tarvel::qs(joint->picture), Рисунок1->size()));
                Рисунок1->setProperty("picture", tarvel::qs(joint->picture));
                Рисунок1->setToolTip(tarvel::qs(joint->tip));
            }
            // A list text shortened with Backspace, or a brand the coefficient
            // does not belong to, has no mass: nothing is shown rather than 0.
            if (!joint || !position || !row || !welding::findBrand(Комбо6->currentText())) {
                Текст3->clear();
                return;
            }
            // Example: leg 5, Н1, Нижнее, coefficient 1.7, length 1000, continuous gives q = 0.24
            // and M = 0.24·1·1.7/1.7·1000/1000/1 = 0.24 kg. Вертикальное gives 0.264, and an
            // intermittent weld gives 0.12.
            const double q = row->mass[joint->column];
            const double M =
                div(div(mul(div(mul(mul(q, position->factor), val(Текст1)), 1.7), val(Текст2)), 1000), n);
            put(Текст3, M);
            // Rounds the shown mass to three decimals.
            roundIn(Текст3, 3);
        },
        [this] {
            // When this callable runs, it empties the mass only if the length or the coefficient
            // text is empty; otherwise the box keeps what it showed.
            if (Текст2->text().isEmpty() || Текст1->text().isEmpty())
                Текст3->clear();
        });
}
