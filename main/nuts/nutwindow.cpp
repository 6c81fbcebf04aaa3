/*
 * Builds the nut window from three parts: an upper panel for hex nuts by standard, version, pitch
 * and thread, a lower panel for five special nut kinds picked by option, and a shared material and
 * quantity. AA computes the hex nut's size labels, designation and mass, and AA1 computes those of
 * the special nut. Each takes a size row from the nuts tables, parks it in a hidden box and reads
 * it back by character position. Pick handlers refill the lists through Резьба and Резьба1 and
 * rerun the matching computation, while a change of material or quantity runs both through both().
 * Inputs are set before the handlers are wired, and the four first computations run last.
 */
#include "nutwindow.h"

#include "nutdata.h"
#include "shell/checked.h"
#include "shell/events.h"
#include "shell/handoff.h"
#include "shell/helpers.h"
#include "shell/numtext.h"
#include "shell/tables.h"

#include <QButtonGroup>
#include <QMouseEvent>

using namespace fasteners;
using nuts::Kind;
using tarvel::px;

TARVEL_REGISTER_WINDOW("Гайки", ФормаГайки)

namespace {

const QString kPics = QStringLiteral(":/main/nuts/");
const QString kCoarsePitch = QStringLiteral("крупный");

// Tooltip of each hex nut standard; its keys also fill the standard list, so the list follows
// table order.
struct Tip {
    const char *key;
    const char *tip;
};
// The quotation marks around "под ключ" are two apostrophes each.
constexpr Tip kTips[] = {
    {"5915-70", "Гайки шестигранные (нормальной точности)"},
    {"5916-70", "Гайки шестигранные низкие (нормальной точности)"},
    {"5927-70", "Гайки шестигранные (повышенной точности)"},
    {"5929-70", "Гайки шестигранные низкие (повышенной точности)"},
    {"5931-70", "Гайки шестигранные особо высокие (повышенной точности)"},
    {"2524-70", "Гайки шестигранные с уменьшенным размером ''под ключ'' (повышенной точности)"},
    {"2526-70", "Гайки шестигранные низкие с уменьшенным размером ''под ключ'' (повышенной точности)"},
    {"15521-70", "Гайки шестигранные с уменьшенным размером ''под ключ'' (нормальной точности)"},
    {"15522-70", "Гайки шестигранные низкие  с уменьшенным размером ''под ключ'' (нормальной точности)"},
    {"15523-70", "Гайки шестигранные высокие (нормальной точности)"},
    {"15524-70", "Гайки шестигранные высокие (повышенной точности)"},
    {"15525-70", "Гайки шестигранные особо высокие (нормальной точности)"},
    {"15526-70", "Гайки шестигранные (грубой точности)"},
};

// The special nuts, left to right as their columns stand. The class letter
// "А" at the end of two tooltips is Cyrillic.
struct SpecialKind {
    const char *label;    // the number label's name
    const char *number;   // its caption
    const char *thumb;    // the thumbnail's name
    const char *option;
    const char *drawing;
    const char *tip;
};
// The array index is also the Kind value: 3032-76 wing, 6393-73 holes, 8918-69 collar, 11860-85
// cap and 11871-88 slotted follow the order of nuts::Kind. Резьба1 and AA1 rely on this when they
// cast an option index to Kind.
constexpr SpecialKind kKinds[] = {
    {"Метка13", "3032-76", "Изображение3", "Опция3", "И_3032", "Гайки-барашки"},
    {"Метка11", "6393-73", "Изображение4", "Опция4", "И_6393",
     "Гайки круглые с отверстиями на торце \"под ключ\" класса точности А."},
    {"Метка14", "8918-69", "Изображение5", "Опция5", "И_8918", "Гайки шестигранные с буртиком."},
    {"Метка15", "11860-85", "Изображение6", "Опция6", "И_11860", "Гайки колпачковые класса точности А."},
    {"Метка12", "11871-88", "Изображение7", "Опция7", "И_11871", "Гайки круглые шлицевые."},
};

// Turns the value fieldNumber reads from width characters of row at position pos into display text
// through num::toText.
QString numberText(const QString &row, int pos, int width) { return num::toText(fieldNumber(row, pos, width)); }

} // namespace

ФормаГайки::ФормаГайки() : FastenerFrame(QStringLiteral("ФормаГайки"), QStringLiteral("Гайки"), 7095, 6000)
{
    // ---- Hex nuts -------------------------------------------------------------------
    Рисунок1 = picture(QStringLiteral("Рисунок1"), QString(), 120, 120, 5055, 2895);
    Рисунок1->setFrameShape(QFrame::Box);
    caption(QStringLiteral("Метка1"), QStringLiteral("ГОСТ"), 120, 165, 780, 255, Рисунок1);
    Комбо1 = pickList(QStringLiteral("Комбо1"), 960, 120, 1455, 315, Рисунок1);
    ev::fill(Комбо1, tarvel::keysOf(kTips));
    Метка4 = caption(QStringLiteral("Метка4"), QStringLiteral("Исполнение: "), 120, 645, 1140, 255, Рисунок1);
    Опция1 = option(QStringLiteral("Опция1"), QStringLiteral("1"), 1260, 630, 435, 285, Рисунок1);
    Опция2 = option(QStringLiteral("Опция2"), QStringLiteral("2"), 1695, 630, 435, 285, Рисунок1);
    Опция8 = option(QStringLiteral("Опция8"), QStringLiteral("3"), 2130, 630, 435, 285, Рисунок1);
    // A button group of its own keeps the version options exclusive apart from the special-kind
    // options in the same window.
    auto *versions = new QButtonGroup(this);
    for (QRadioButton *o : {Опция1, Опция2, Опция8})
        versions->addButton(o);
    caption(QStringLiteral("Метка2"), QStringLiteral("Шаг"), 120, 1125, 780, 255, Рисунок1);
    Комбо3 = pickList(QStringLiteral("Комбо3"), 960, 1080, 1455, 315, Рисунок1);
    ev::fill(Комбо3, {kCoarsePitch, QStringLiteral("мелкий")});
    caption(QStringLiteral("Метка3"), QStringLiteral("Резьба"), 120, 1605, 780, 255, Рисунок1);
    DD1 = pickList(QStringLiteral("DD1"), 960, 1560, 1455, 315, Рисунок1);
    Изображение1 = picture(QStringLiteral("Изображение1"), kPics + QStringLiteral("hex1.svg"), 2760, 120, 2100, 1980,
                           Рисунок1);
    Изображение2 = picture(QStringLiteral("Изображение2"), kPics + QStringLiteral("hex2.svg"), 2760, 120, 2100, 1980,
                           Рисунок1);
    Изображение8 = picture(QStringLiteral("Изображение8"), kPics + QStringLiteral("hex3.svg"), 2760, 120, 2100, 1980,
                           Рисунок1);
    Метка8 = caption(QStringLiteral("Метка8"), QString(), 3000, 160, 900, 255, Рисунок1);
    Метка9 = caption(QStringLiteral("Метка9"), QString(), 3720, 760, 1200, 255, Рисунок1);
    Метка10 = caption(QStringLiteral("Метка10"), QString(), 3720, 1620, 900, 255, Рисунок1);
    caption(QStringLiteral("Метка7"), QStringLiteral("Масса"), 2760, 2205, 660, 255, Рисунок1);
    Текст1 = resultBox(QStringLiteral("Текст1"), 3480, 2160, 1440, 315, Рисунок1);
    Метка6 = caption(QStringLiteral("Метка6"), QString(), 120, 2565, 4815, 255, Рисунок1);

    // ---- Special nuts ---------------------------------------------------------------
    Рисунок2 = picture(QStringLiteral("Рисунок2"), QString(), 120, 3120, 5055, 2775);
    Рисунок2->setFrameShape(QFrame::Box);
    auto *kindGroup = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        const SpecialKind &k = kKinds[i];
        // Columns stand 990 apart from 120: 120, 1110, 2100, 3090 and 4080.
        const double left = 120 + i * 990;
        const QString tip = QString::fromUtf8(k.tip);
        QLabel *number = caption(QString::fromUtf8(k.label), QString::fromUtf8(k.number), left, 30, 900, 225, Рисунок2);
        number->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Drops the two-character prefix of the drawing name, so "И_3032" gives "3032" and the
        // thumbnail "t3032.svg".
        const QString num = QString::fromUtf8(k.drawing).mid(2);
        QLabel *thumb = picture(QString::fromUtf8(k.thumb), kPics + QStringLiteral("t%1.svg").arg(num), left + 180, 255,
                                540, 315, Рисунок2);
        kinds[i] = option(QString::fromUtf8(k.option), QString(), left + 330, 570, 255, 255, Рисунок2);
        kindGroup->addButton(kinds[i]);
        for (QWidget *c : {static_cast<QWidget *>(number), static_cast<QWidget *>(thumb),
                           static_cast<QWidget *>(kinds[i])}) {
            c->setToolTip(tip);
        }
        // Clicking the number or the thumbnail checks the column's option, so the whole column
        // acts as one target.
        ev::onMouseClick(number, [this, i] { kinds[i]->setChecked(true); });
        ev::onMouseClick(thumb, [this, i] { kinds[i]->setChecked(true); });
    }
    Метка16 = caption(QStringLiteral("Метка16"), QStringLiteral("Резьба"), 120, 960, 1935, 255, Рисунок2);
    DD2 = combo(QStringLiteral("DD2"), 120, 1230, 1935, 315, true, Рисунок2);
    for (int i = 0; i < 5; ++i) {
        const QString name = QString::fromUtf8(kKinds[i].drawing);
        // Every drawing sits at the same spot; Очистить and kindClicked keep just one visible.
        drawings[i] = picture(name, kPics + QStringLiteral("d%1.svg").arg(name.mid(2)), 2640, 840, 2175, 1560,
                              Рисунок2);
    }
    Метка20 = caption(QStringLiteral("Метка20"), QString(), 2760, 920, 900, 255, Рисунок2);
    Метка21 = caption(QStringLiteral("Метка21"), QString(), 2880, 1160, 1200, 255, Рисунок2);
    Метка22 = caption(QStringLiteral("Метка22"), QString(), 3000, 2080, 900, 255, Рисунок2);
    Метка23 = caption(QStringLiteral("Метка23"), QString(), 3960, 2080, 840, 255, Рисунок2);
    caption(QStringLiteral("Метка17"), QStringLiteral("Масса"), 120, 1755, 660, 255, Рисунок2);
    Текст2 = text(QStringLiteral("Текст2"), 780, 1710, 1275, 315, Рисунок2);
    tarvel::handOffOnDoubleClick(Текст2);
    Метка19 = caption(QStringLiteral("Метка19"), QString(), 120, 2445, 4815, 255, Рисунок2);

    // ---- Material, quantity, exit ---------------------------------------------------
    QLabel *m18 = caption(QStringLiteral("Метка18"), QStringLiteral("Материал или его плотность"), 5295, 120, 1680,
                          510);
    m18->setWordWrap(true);
    Комбо2 = materialBox(QStringLiteral("Комбо2"), 5295, 660, 1680, 315, kMaterialComma);
    caption(QStringLiteral("Метка5"), QStringLiteral("Количество"), 5295, 1140, 1680, 255);
    Текст6 = quantityBox(QStringLiteral("Текст6"), 5295, 1440, 1680, 315);
    exitButton(QStringLiteral("Комманда2"), 5295, 5400, 1680, 435);
    Параметр1 = hiddenBox(QStringLiteral("Параметр1"));
    Параметр2 = hiddenBox(QStringLiteral("Параметр2"));

    // ---- Load -----------------------------------------------------------------------
    // The inputs are put in place before the handlers are wired, so that no
    // computation runs on half-set inputs; the first computations follow.
    tarvel::setBackColor(this, QColor(255, 235, 235));
    Опция1->setChecked(true);
    kinds[0]->setChecked(true);
    // 5915-70 starts selected, and it offers versions 1 and 2 only, as standardPicked would set.
    Опция8->hide();
    empty({Текст1, Текст2});
    Текст6->setText(QStringLiteral("1000"));
    ev::select(Комбо1, QStringLiteral("5915-70"));
    Комбо1->setToolTip(QString::fromUtf8(kTips[0].tip));
    Комбо2->setEditText(QStringLiteral("сталь"));
    ev::select(Комбо3, kCoarsePitch);
    DD1->setEditText(QString());
    empty({Метка6, Метка8, Метка9, Метка10});
    Изображение1->show();
    Изображение2->hide();
    Изображение8->hide();
    // Hides every special drawing; the first is then shown to match kinds[0].
    Очистить();
    drawings[0]->show();

    // ---- Events ---------------------------------------------------------------------
    ev::onPick(Комбо1, [this] { standardPicked(); });
    ev::onPick(Комбо3, [this] {
        Резьба();
        AA();
    });
    ev::onPick(DD1, [this] {
        Метка9->setText(DD1->currentText());
        AA();
    });
    ev::onOptionClick(Опция1, [this] { versionClicked(Изображение1); });
    ev::onOptionClick(Опция2, [this] { versionClicked(Изображение2); });
    ev::onOptionClick(Опция8, [this] { versionClicked(Изображение8); });
    for (int i = 0; i < 5; ++i)
        ev::onOptionClick(kinds[i], [this, i] { kindClicked(i); });
    ev::onPick(DD2, [this] { AA1(); });
    ev::onChange(Комбо2, [this] { materialChanged(); });
    // Typing goes through onChange and materialChanged, while a pick from the list recomputes both
    // panels.
    ev::onPick(Комбо2, [this] { both(); });
    ev::onChange(Текст6, [this] { quantityChanged(); });
    ev::onMouseClick(Текст6, [this] { both(); });

    Резьба();
    AA();
    Резьба1();
    AA1();
}

// ---- Procedures ----------------------------------------------------------------------

void ФормаГайки::Очистить()
{
    for (QLabel *d : drawings)
        d->hide();
}

void ФормаГайки::Резьба()
{
    // Any pitch text other than kCoarsePitch counts as fine.
    const bool coarse = Комбо3->currentText() == kCoarsePitch;
    ev::fill(DD1, nuts::hexThreads(Комбо1->currentText(), coarse));
    // М20 and М20х1,5 are the starting threads of the coarse and fine lists; the label follows
    // whatever selection results.
    ev::select(DD1, coarse ? QStringLiteral("М20") : QStringLiteral("М20х1,5"));
    Метка9->setText(DD1->currentText());
}

// Only the first checked kind counts. Its keys fill DD2 and the first key is selected. The caption
// reads "Обозначение" for collar nuts, whose keys are catalogue numbers rather than threads. With
// no kind checked, DD2 stays empty. AA1 runs afterwards in every case.
void ФормаГайки::Резьба1()
{
    ev::fill(DD2, {});
    Метка16->setText(QStringLiteral("Резьба"));
    for (int i = 0; i < 5; ++i) {
        if (!kinds[i]->isChecked())
            continue;
        if (Kind(i) == Kind::Collar)
            Метка16->setText(QStringLiteral("Обозначение"));
        const QStringList keys = nuts::specialKeys(Kind(i));
        ev::fill(DD2, keys);
        ev::select(DD2, keys.value(0));
        break;
    }
    AA1();
}

// Needs a standard and a material before any lookup. Each missing one clears the outputs it would
// leave stale and moves focus to its box.
void ФормаГайки::AA()
{
    // 1-2. Standard and material.
    if (Комбо1->currentText().isEmpty()) {
        ask(kAskStandard);
        empty({Текст1, Метка6});
        Комбо1->setFocus();
        return;
    }
    if (Комбо2->currentText().isEmpty()) {
        ask(kAskMaterial);
        empty({Текст1, Текст2, Метка6});
        Комбо2->setFocus();
        return;
    }
    // 3-4. From the density on, a failure ends the run quietly and empties the
    // mass; a typed density that is no number (a lone comma) is such a failure.
    trapSilent(
        [this] {
            const double rho = density(Комбо2->currentText());
            // 5. Fine threads are lighter by c grams per millimetre of height.
            const QString thread = DD1->currentText();
            const double c = num::parse(nuts::fineCorrection(thread));
            // 6. Size row; a standard and thread without a nut show nothing
            // rather than the nut chosen before.
            const QString found = nuts::hexRow(Комбо1->currentText(), thread);
            if (found.isEmpty()) {
                empty({Метка8, Метка9, Метка10, Текст1, Метка6});
                return;
            }
            // The row is parked in the hidden Параметр1 and read back from there.
            Параметр1->setText(found);
            const QString row = Параметр1->text();
            // 7. Drawing labels. The thread on the drawing is the one computed
            // (it differs from the one picked only after Backspace in its box).
            Метка9->setText(thread);
            // Positions follow hexRow's layout "S 17H  8M11,37", counted from 1: the S value at
            // 2–4, the H value at 6–8 and the mass from 10.
            const double H = fieldNumber(row, 6, 3);
            Метка8->setText(QStringLiteral("S") + numberText(row, 2, 3));
            Метка10->setText(num::toText(H));
            // 8-10. Mass.
            const double K = c / 1000 * H;
            const double M = fieldNumber(row, 10, 10);
            const double Q = val(Текст6);
            // M/1000 is kilograms per steel nut. For 5915-70 М20х1,5 with Q = 1000 and rho equal
            // to kSteel: M = 62,6 and H = 16, so K = 0,14977708509287/1000*16 ≈ 0,0023964 and the
            // mass is 1000*(0,0626 − 0,0023964) ≈ 60,20.
            writeMass(Текст1, rho * ((Q * (M / 1000 - K)) / kSteel), Ladder::BoltNut);
            // 11. Designation.
            const QString prefix = Опция2->isChecked()   ? QStringLiteral("Гайка 2")
                                   : Опция8->isChecked() ? QStringLiteral("Гайка 3")
                                                         : QStringLiteral("Гайка ");
            Метка6->setText(prefix + thread + QStringLiteral(" ГОСТ ") + Комбо1->currentText());
        },
        [this] { Текст1->clear(); });
}

// Needs only a material. With none, it clears every special output and the hex mass and focuses
// the material box; past that point a failure empties only the special mass.
void ФормаГайки::AA1()
{
    // 1. Material.
    if (Комбо2->currentText().isEmpty()) {
        ask(kAskMaterial);
        empty({Текст1, Текст2, Метка19, Метка20, Метка21, Метка22, Метка23});
        Комбо2->setFocus();
        return;
    }
    trapSilent(
        [this] {
            // 2. Density.
            const double rho = density(Комбо2->currentText());
            // 3-4. Size row of the kind; a text that is no key of the kind
            // shows nothing rather than the nut chosen before.
            Метка23->hide();
            int kind = -1;
            // The first checked option gives the kind; kind stays -1 with none checked, and the
            // row is then empty.
            for (int i = 0; i < 5 && kind < 0; ++i)
                if (kinds[i]->isChecked())
                    kind = i;
            const QString key = DD2->currentText();
            const QString found = kind < 0 ? QString() : nuts::specialRow(Kind(kind), key);
            if (found.isEmpty()) {
                empty({Текст2, Метка19, Метка20, Метка21, Метка22, Метка23});
                return;
            }
            Параметр2->setText(found);
            const QString row = Параметр2->text();
            // 5. Dimension labels, placed at the dimension lines of the drawing.
            const auto place = [](QLabel *l, const QString &text, double top, double left) {
                l->setText(text);
                l->move(px(left), px(top));
            };
            const QString ef = QStringLiteral("ф");
            // massAt is where the mass starts in the kind's specialRow layout: 12 for wing ("D 7L
            // 20H 8M1,52"), 9 for holes and slotted, 11 for collar and 10 for cap.
            int massAt = 9;
            switch (Kind(kind)) {
            case Kind::Wing:
                // Wing layout positions: D at 2–3, L at 5–7 and H at 9–10.
                place(Метка20, numberText(row, 5, 3), 920, 2760);
                place(Метка21, key, 1160, 2880);
                place(Метка22, ef + numberText(row, 2, 2), 2080, 3000);
                place(Метка23, numberText(row, 9, 2), 2080, 3960);
                Метка23->show();
                massAt = 12;
                break;
            case Kind::Holes:
            case Kind::Slotted:
                // Holes and slotted layout "D 18H 8M9,55": D at 2–4 and H at 6–7.
                place(Метка20, ef + numberText(row, 2, 3), 920, 2760);
                place(Метка21, key, 1250, 2950);
                place(Метка22, numberText(row, 6, 2), 2080, 3200);
                massAt = 9;
                break;
            case Kind::Collar:
                // Collar layout "D 6S10H 9M0,005": D at 2–3, S at 5–6 and H at 8–9.
                place(Метка20, QStringLiteral("S") + numberText(row, 5, 2), 920, 2760);
                place(Метка21, numberText(row, 8, 2), 920, 3750);
                place(Метка22, QStringLiteral("М") + numberText(row, 2, 2), 2080, 3200);
                massAt = 11;
                break;
            case Kind::Cap:
                // Cap layout "S5,5H7,5М0,875": S at 2–4 and H at 6–8; the key itself is the
                // thread.
                place(Метка20, QStringLiteral("S") + numberText(row, 2, 3), 920, 2600);
                place(Метка21, numberText(row, 6, 3), 920, 3600);
                place(Метка22, key, 2080, 3200);
                massAt = 10;
                break;
            }
            // 6. Designation.
            const QString standard = QString::fromUtf8(kKinds[kind].number);
            Метка19->setText(QStringLiteral("Гайка ") + key + QStringLiteral(" ГОСТ ") + standard);
            // 7-8. Mass: the rows hold 1000 steel pieces in kg, the collar nuts
            // one piece in kg.
            double m = fieldNumber(row, massAt, 10);
            if (Kind(kind) == Kind::Collar)
                m = m * 1000;
            const double q = val(Текст6);
            // Mass per piece in kg times the quantity, scaled by rho over kSteel; with rho equal
            // to kSteel, 100 М8x1 slotted nuts give 7,31/1000*100 = 0,731.
            writeMass(Текст2, ((m / 1000) * q) / kSteel * rho, Ladder::BoltNut);
        },
        [this] { Текст2->clear(); });
}

// ---- Handlers ------------------------------------------------------------------------

void ФормаГайки::both()
{
    // Recomputes the hex panel first, then the special panel, for changes to the shared material
    // or quantity.
    AA();
    AA1();
}

void ФормаГайки::standardPicked()
{
    // Each call refills the pitch list with both pitches, then narrows it for the standard.
    const QString standard = Комбо1->currentText();
    if (const Tip *t = tarvel::findRow(kTips, standard))
        Комбо1->setToolTip(QString::fromUtf8(t->tip));
    ev::fill(Комбо3, {kCoarsePitch, QStringLiteral("мелкий")});
    // These three standards offer versions 1 and 2.
    if (standard == QStringLiteral("5915-70") || standard == QStringLiteral("5916-70") ||
        standard == QStringLiteral("15522-70")) {
        ev::select(Комбо3, kCoarsePitch);
        Метка4->show();
        Опция1->setChecked(true);
        Опция1->show();
        Опция2->show();
        Опция8->hide();
    } else if (standard == QStringLiteral("15526-70")) {
        for (QWidget *c : {static_cast<QWidget *>(Метка4), static_cast<QWidget *>(Опция1),
                           static_cast<QWidget *>(Опция2), static_cast<QWidget *>(Опция8)})
            c->show();
        ev::fill(Комбо3, {kCoarsePitch});
        Опция1->setChecked(true);
        ev::select(Комбо3, kCoarsePitch);
    } else {
        // Every other standard has no versions. Version 1 is checked anyway, so AA's designation
        // gets the plain "Гайка " prefix.
        Метка4->hide();
        Опция1->setChecked(true);
        Опция1->hide();
        Опция2->hide();
        Опция8->hide();
        ev::select(Комбо3, kCoarsePitch);
    }
    // The thread list depends on both the standard and the pitch, so it is rebuilt before AA.
    Резьба();
    AA();
}

void ФормаГайки::versionClicked(QLabel *drawing)
{
    trapSilent([this, drawing] {
        // Shows only the version's drawing; AA reruns because the designation prefix follows the
        // version.
        for (QLabel *d : {Изображение1, Изображение2, Изображение8})
            d->setVisible(d == drawing);
        AA();
    });
}

void ФормаГайки::kindClicked(int kind)
{
    // drawings and kinds share an index, so the clicked kind's drawing is the one left visible.
    Очистить();
    drawings[kind]->show();
    Резьба1();
}

void ФормаГайки::materialChanged()
{
    // An emptied material clears both masses without computing.
    if (Комбо2->currentText().isEmpty()) {
        empty({Текст1, Текст2});
        return;
    }
    // Nothing is recomputed here when pickedText(Комбо2) holds; list picks are recomputed by the
    // onPick handler wired to both.
    if (pickedText(Комбо2))
        return;
    both();
}

void ФормаГайки::quantityChanged()
{
    // AA1 does not run after a failed AA; an empty quantity empties both masses.
    trapSilent([this] { both(); },
               [this] {
                   // Only an empty quantity clears the masses here.
                   if (Текст6->text().isEmpty())
                       empty({Текст1, Текст2});
               });
}
