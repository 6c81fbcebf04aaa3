/*
 * Drives the stud window: the user picks a standard, pitch, version, thread, length, material and
 * quantity, and the window fills the drawing labels, the designation and the mass. The hidden box
 * `Параметры` carries state between handlers. `threadPicked` runs `ДлинаРезьбы`, which copies the
 * thread's size row into `Параметры` and derives `Lmin` and `Lmax`, then offers lengths between
 * them in `LL`. `AA` then reads fixed-position fields of that row. `AA` only trusts `Параметры`
 * while it still equals the row `rowOf` gives for the thread shown, so `ДлинаРезьбы` must run
 * before `AA` after a thread or length pick.
 */
#include "studwindow.h"

#include "studdata.h"
#include "shell/checked.h"
#include "shell/events.h"
#include "shell/helpers.h"
#include "shell/numtext.h"
#include "shell/tables.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <cmath>

using namespace fasteners;

// Registers the window under its caption so the shell can open it by that name.
TARVEL_REGISTER_WINDOW("Шпильки", ФормаШпильки)

namespace {

const QString kPics = QStringLiteral(":/main/screws/");

// One entry per standard: its number as it appears in `Комбо1` and the tooltip shown once it is
// picked. The array order also fixes the standard's index in `screwInEnd`.
struct Tip {
    const char *standard;
    const char *tip;
};
// "B" is the Latin letter; the class "А" of 22033-76 to 22041-76 is Cyrillic,
// that of 22043-76 Latin.
constexpr Tip kTips[] = {
    {"22032-76", "Шпильки с ввинчиваемым концом длиной 1d. Класс точности B"},
    {"22033-76", "Шпильки с ввинчиваемым концом длиной 1d. Класс точности А"},
    {"22034-76", "Шпильки с ввинчиваемым концом длиной 1,25d. Класс точности B"},
    {"22035-76", "Шпильки с ввинчиваемым концом длиной 1,25d. Класс точности А"},
    {"22036-76", "Шпильки с ввинчиваемым концом длиной 1,6d. Класс точности B"},
    {"22037-76", "Шпильки с ввинчиваемым концом длиной 1,6d. Класс точности А"},
    {"22038-76", "Шпильки с ввинчиваемым концом длиной 2d. Класс точности B"},
    {"22039-76", "Шпильки с ввинчиваемым концом длиной 2d. Класс точности А"},
    {"22040-76", "Шпильки с ввинчиваемым концом длиной 2,5d. Класс точности B"},
    {"22041-76", "Шпильки с ввинчиваемым концом длиной 2,5d. Класс точности А"},
    {"22042-76", "Шпильки для деталей с гладкими отверстиями. Класс точности B"},
    {"22043-76", "Шпильки для деталей с гладкими отверстиями. Класс точности A"},
};

// Screw-in end lengths by nominal diameter: 1,25d and 1,6d.
struct ScrewIn {
    double d, d125, d16;
};
// Looked up by exact diameter; for d 10 the 1,25d end is 12 and the 1,6d end is 16.
constexpr ScrewIn kScrewIn[] = {
    {2, 3, 3.2},  {2.5, 4, 4},   {3, 4, 5},     {4, 5, 6.5},   {5, 6.5, 8},   {6, 7.5, 10},  {8, 10, 14},
    {10, 12, 16}, {12, 15, 20},  {14, 18, 22},  {16, 20, 25},  {18, 22, 28},  {20, 25, 32},  {22, 28, 35},
    {24, 30, 38}, {27, 35, 42},  {30, 38, 48},  {36, 45, 56},  {42, 52, 68},  {48, 60, 76},
};

struct Reduced {
    const char *thread;
    const char *diameter;
};
// Shank diameter shown on the drawing for version 2, keyed by the exact thread text; a thread
// absent here gives an empty diameter.
constexpr Reduced kReduced[] = {
    {"M2", "1,7"},       {"M2,5", "2,2"},    {"M3", "2,6"},      {"M4", "3,5"},      {"M5", "4,4"},
    {"M6", "5,3"},       {"M8", "7,1"},      {"M10", "8,9"},     {"M12", "10,8"},    {"M14", "12,6"},
    {"M16", "14,6"},     {"M18", "16,3"},    {"M20", "18,3"},    {"M22", "20,3"},    {"M24", "22"},
    {"M27", "25"},       {"M30", "27,6"},    {"M36", "33,3"},    {"M42", "38,9"},    {"M48", "44,6"},
    {"M8x1", "7,3"},     {"M10x1,25", "9,1"}, {"M12x1,25", "11,1"}, {"M14x1,5", "12,9"}, {"M16x1,5", "14,9"},
    {"M18x1,5", "16,9"}, {"M20x1,5", "18,9"}, {"M22x1,5", "20,9"}, {"M24x2", "22,6"},   {"M27x2", "25,6"},
    {"M30x2", "28,6"},   {"M36x3", "33,9"},  {"M42x3", "39,9"},  {"M48x3", "45,9"},
};

// Threads offered in `DD` when the coarse pitch option is clicked.
const QStringList kCoarse = texts({"M2", "M2,5", "M3", "M4", "M5", "M6", "M8", "M10", "M12", "M14", "M16", "M18",
                                   "M20", "M22", "M24", "M27", "M30", "M36", "M42", "M48"});
// Threads offered in `DD` when the fine pitch option is clicked.
const QStringList kFine = texts({"M8x1", "M10x1,25", "M12x1,25", "M14x1,5", "M16x1,5", "M18x1,5", "M20x1,5",
                                 "M22x1,5", "M24x2", "M27x2", "M30x2", "M36x3", "M42x3", "M48x3"});

// Candidate stud lengths; `threadPicked` offers only those within the thread's `Lmin`..`Lmax`.
constexpr std::initializer_list<int> kLengths = {10,  12,  14,  16,  18,  20,  22,  25,  28,  30,  32,  35,  38,  40,
                                                 42,  45,  48,  50,  55,  60,  65,  70,  75,  80,  85,  90,  95,  100,
                                                 105, 110, 115, 120, 130, 140, 150, 160, 170, 180, 190, 200, 220, 240,
                                                 260, 280, 300, 320, 340, 360, 380, 400, 420, 450, 480, 500};

// The screw-in end of a standard for a nominal diameter given as text.
// Leaves `out` unchanged where the standard has no screw-in end or a
// table keyed by the diameter has no entry for it.
void screwInEnd(const QString &standard, const QString &dText, QLabel *out)
{
    // The ten screw-in standards, paired by length of end (class B then class A), so two
    // neighbours share one end rule.
    const QStringList first{QStringLiteral("22032-76"), QStringLiteral("22033-76"), QStringLiteral("22034-76"),
                            QStringLiteral("22035-76"), QStringLiteral("22036-76"), QStringLiteral("22037-76"),
                            QStringLiteral("22038-76"), QStringLiteral("22039-76"), QStringLiteral("22040-76"),
                            QStringLiteral("22041-76")};
    // Plain-hole standards and unknown texts are not listed, so they return here without touching
    // `out`.
    const int i = first.indexOf(standard);
    if (i < 0)
        return;
    // Index 4 ("22036-76") gives kind 2, the 1,6d table; index 9 gives kind 4, the 2,5d rule.
    const int kind = i / 2;   // 1d, 1,25d, 1,6d, 2d, 2,5d
    // Only the 1,25d and 1,6d ends come from a table, and a text that does not parse leaves `out`
    // unchanged.
    if (kind == 1 || kind == 2) {
        // Lists keyed by the diameter.
        double d = 0;
        if (!num::tryParse(dText, d))
            return;
        for (const ScrewIn &s : kScrewIn)
            if (s.d == d) {
                out->setText(num::toText(kind == 1 ? s.d125 : s.d16));
                return;
            }
        return;
    }
    const double d = num::parse(dText);
    double b1 = 0;
    // The remaining kinds are computed from d with listed exceptions: 1d gives 3 for d 2 and 2,5,
    // else d (10 gives 10); 2d gives 2d except 95 at d 48; 2,5d gives 2,5d (16 gives 40) except
    // the five diameters named.
    if (kind == 0)
        b1 = d == 2 || d == 2.5 ? 3 : d;
    else if (kind == 3)
        b1 = d == 48 ? 95 : 2 * d;
    else
        b1 = d == 2.5 ? 6 : d == 5 ? 12 : d == 6 ? 16 : d == 27 ? 68 : d == 36 ? 88 : 2.5 * d;
    out->setText(num::toText(b1));
}

// The size row of a thread in the layout of its standard; empty for a text
// that is no thread.
QString rowOf(const QString &thread, bool plainHole)
{
    // First row whose key equals the thread wins; the plain-hole and screw-in layouts are
    // different strings, so the caller must pass the layout of the standard in force.
    for (int i = 0; i < studs::kStudRowCount; ++i)
        if (QString::fromUtf8(studs::kStudRows[i].key) == thread)
            return QString::fromUtf8(plainHole ? studs::kStudRows[i].plainHole : studs::kStudRows[i].screwIn);
    return QString();
}

} // namespace

// Builds the controls and handlers, then loads the start state; the load steps run after the
// handlers are connected.
ФормаШпильки::ФормаШпильки()
    : FastenerFrame(QStringLiteral("ФормаШпильки"), QStringLiteral("Шпильки"), 6120, 5160)
{
    const QColor blue(225, 240, 255), cream(255, 255, 235);
    tarvel::setBackColor(this, blue);

    caption(QStringLiteral("Метка1"), QStringLiteral("ГОСТ . . . ."), 120, 165, 1035, 255);
    Комбо1 = pickList(QStringLiteral("Комбо1"), 1200, 120, 1455, 315);
    QStringList standards;
    for (const Tip &t : kTips)
        standards << QString::fromUtf8(t.standard);
    ev::fill(Комбо1, standards);

    QGroupBox *Рамка1 = frame(QStringLiteral("Рамка1"), QString(), 2880, 60, 3120, 435);
    tarvel::setBackColor(Рамка1, cream);
    Опция1 = option(QStringLiteral("Опция1"), QStringLiteral("шаг крупный"), 120, 105, 1455, 255, Рамка1);
    Опция2 = option(QStringLiteral("Опция2"), QStringLiteral("шаг мелкий"), 1620, 105, 1455, 255, Рамка1);
    for (QRadioButton *o : {Опция1, Опция2})
        tarvel::setBackColor(o, cream);
    // Each button group keeps its own pair exclusive, so picking a version does not clear the
    // pitch option.
    auto *pitch = new QButtonGroup(this);
    pitch->addButton(Опция1);
    pitch->addButton(Опция2);

    caption(QStringLiteral("Метка9"), QStringLiteral("Исполнение: "), 120, 645, 1215, 255);
    Опция3 = option(QStringLiteral("Опция3"), QStringLiteral("1"), 1380, 600, 555, 315);
    Опция4 = option(QStringLiteral("Опция4"), QStringLiteral("2"), 1920, 600, 615, 315);
    for (QRadioButton *o : {Опция3, Опция4})
        tarvel::setBackColor(o, blue);
    auto *version = new QButtonGroup(this);
    version->addButton(Опция3);
    version->addButton(Опция4);
    caption(QStringLiteral("Метка2"), QStringLiteral("Резьба"), 2880, 645, 735, 255);
    DD = pickList(QStringLiteral("DD"), 3720, 600, 1455, 315);

    // The drawing with its dimension labels.
    Рисунок1 = picture(QStringLiteral("Рисунок1"), QString(), 120, 1080, 5880, 2040);
    Рисунок1->setFrameShape(QFrame::Box);
    tarvel::setBackColor(Рисунок1, Qt::white);
    // Creates the three drawing holders hidden and below the visible area; only `Рисунок1` is
    // shown, and `showDrawing` loads into it the file named by a holder.
    for (const char *holder : {"Изображение1", "Изображение2", "Изображение3"}) {
        const QString name = QString::fromUtf8(holder);
        QLabel *h = picture(name, kPics + QStringLiteral("stud%1.svg").arg(name.right(1)), 0, 5200, 5880, 2040);
        h->hide();
    }
    // Dimension labels are children of `Рисунок1`, so they sit on the drawing and share its
    // coordinates.
    const auto dim = [this](const QString &name, double l, double t, double w) {
        QLabel *lb = caption(name, QString(), l, t, w, 255, Рисунок1);
        lb->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        return lb;
    };
    Метка4 = dim(QStringLiteral("Метка4"), 120, 60, 1095);
    Метка6 = dim(QStringLiteral("Метка6"), 2400, 60, 1095);
    Метка7 = dim(QStringLiteral("Метка7"), 4560, 60, 1095);
    Поле6 = dim(QStringLiteral("Поле6"), 750, 1290, 1095);
    Поле7 = dim(QStringLiteral("Поле7"), 4380, 1290, 1095);
    Поле1 = dim(QStringLiteral("Поле1"), 2400, 1620, 1095);

    caption(QStringLiteral("Метка3"), QStringLiteral("Длина . . . . . ."), 120, 3285, 1335, 255);
    LL = pickList(QStringLiteral("LL"), 1560, 3240, 1095, 315);
    caption(QStringLiteral("Метка18"), QStringLiteral("Материал или его плотность"), 2880, 3180, 1635, 510);
    Комбо2 = materialBox(QStringLiteral("Комбо2"), 4560, 3240, 1440, 315, kMaterialComma);
    caption(QStringLiteral("Метка5"), QStringLiteral("Количество"), 120, 3765, 1335, 255);
    Текст6 = quantityBox(QStringLiteral("Текст6"), 1560, 3720, 1095, 315);
    caption(QStringLiteral("Метка8"), QStringLiteral("Масса"), 2880, 3765, 1095, 255);
    Текст7 = resultBox(QStringLiteral("Текст7"), 4560, 3720, 1440, 315);
    Текст8 = text(QStringLiteral("Текст8"), 120, 4200, 5880, 315);
    exitButton(QStringLiteral("Комманда2"), 4560, 4680, 1440, 375);
    Параметры = hiddenBox(QStringLiteral("Параметры"));
    Lmin = hiddenBox(QStringLiteral("Lmin"));
    Lmax = hiddenBox(QStringLiteral("Lmax"));

    // The texts the controls are made with.
    Комбо1->setCurrentIndex(0);
    Комбо2->setEditText(QStringLiteral("сталь"));

    // Events.
    ev::onPick(Комбо1, [this] { standardPicked(); });
    ev::onOptionClick(Опция1, [this] { pitchClicked(false); });
    ev::onOptionClick(Опция2, [this] { pitchClicked(true); });
    ev::onOptionClick(Опция3, [this] { versionClicked(1); });
    ev::onOptionClick(Опция4, [this] { versionClicked(2); });
    ev::onPick(DD, [this] { threadPicked(); });
    ev::onPick(LL, [this] {
        ДлинаРезьбы();
        AA();
    });
    ev::onPick(Комбо2, [this] { AA(); });
    ev::onChange(Текст6, [this] { AA(); });

    // Load.
    Очистить();
    // Starts with no length, so `AA` finds no `L` until a thread's lengths are offered.
    LL->setEditText(QString());
    Комбо1->setToolTip(QString::fromUtf8(kTips[0].tip));
    showDrawing(QStringLiteral("Изображение1"));
    Текст6->setText(QStringLiteral("1000"));
    Текст7->clear();
    Комбо1->setEditText(QStringLiteral("22032-76"));
    // Start row kept in `Параметры` until `ДлинаРезьбы` finds a thread that matches `DD`.
    Параметры->setText(QStringLiteral(" 0,5A12A200A 12A120A200A240A12A 18A 49"));
    Комбо2->setEditText(QStringLiteral("сталь"));
    Опция1->setChecked(true);
    Опция3->setChecked(true);
    // Both run with whatever `DD` holds at this point; `ДлинаРезьбы` leaves the start row when no
    // thread key matches.
    Диаметры();
    ДлинаРезьбы();
}

// Reads the first five characters of the standard as a number: "22042-76" and "22043-76" give
// 22042 and 22043 and so select the plain-hole layout, while every screw-in standard is lower.
bool ФормаШпильки::plainHole() const
{
    return num::parse(tarvel::columns(Комбо1->currentText(), 1, 5)) >= 22042;
}

// Stores the holder name on the picture beside loading its file, so the drawing shown can be read
// back from `Рисунок1`.
void ФормаШпильки::showDrawing(const QString &holder)
{
    tarvel::showPicture(Рисунок1, kPics + QStringLiteral("stud%1.svg").arg(holder.right(1)));
    Рисунок1->setProperty("holder", holder);
}

// ---- Procedures ----------------------------------------------------------------------

void ФормаШпильки::Диаметры()
{
    // The nominal thread appears on two drawing labels, copied straight from `DD` text.
    Метка4->setText(DD->currentText());
    Метка7->setText(DD->currentText());
}

void ФормаШпильки::Очистить()
{
    // Empties every dimension label, the mass and the designation; the input controls keep their
    // values.
    empty({Метка4, Метка6, Метка7, Поле1, Поле6, Поле7, Текст7, Текст8});
}

void ФормаШпильки::ДлинаРезьбы()
{
    trapSilent([this] {
        // The layout follows the standard in force, so a change of standard changes which row
        // string is taken for the same thread.
        const bool plain = plainHole();
        for (int i = 0; i < studs::kStudRowCount; ++i)
            if (QString::fromUtf8(studs::kStudRows[i].key) == DD->currentText())
                Параметры->setText(QString::fromUtf8(plain ? studs::kStudRows[i].plainHole
                                                           : studs::kStudRows[i].screwIn));
        // Read back from the box, so with no matching thread the fields come from the row already
        // there.
        const QString row = Параметры->text();
        // Field positions differ between the two layouts: `Lmin` starts at 6 with width 2 in the
        // screw-in row and width 3 in the plain-hole row.
        Lmin->setText(num::toText(plain ? fieldNumber(row, 6, 3) : fieldNumber(row, 6, 2)));
        Lmax->setText(num::toText(plain ? fieldNumber(row, 10, 3) : fieldNumber(row, 9, 3)));
    });
}

void ФормаШпильки::AA()
{
    // 1. Quantity.
    if (Текст6->text().isEmpty()) {
        // Without a quantity no mass can be written, so the old mass and designation are cleared
        // before asking.
        empty({Текст7, Текст8});
        ask(kAskQuantity, Текст6);
        return;
    }
    // 2. From here on a failure ends the run quietly; the mass it could not
    // compute is emptied, so no mass of earlier inputs stands beside the new ones.
    trapSilent(
        [this] {
            // 3-4. Standard and material.
            if (Комбо1->currentText().isEmpty()) {
                ask(kAskStandard);
                Текст7->clear();
                showDrawing(QStringLiteral("Изображение3"));
                Комбо1->setFocus();
                return;
            }
            if (Комбо2->currentText().isEmpty()) {
                ask(kAskMaterial);
                empty({Текст7, Текст8});
                Комбо2->setFocus();
                return;
            }
            // 5. Density of a listed material; a typed one is read with the mass.
            const QString material = Комбо2->currentText();
            // 6. Nominal diameter and reduced shank diameter.
            const QString thread = DD->currentText();
            // A standard shortened in its box names no stud.
            bool known = false;
            // Exact match against the twelve numbers in `kTips`; a partly typed or edited standard
            // fails and empties the results.
            for (const Tip &t : kTips)
                known = known || Комбо1->currentText() == QString::fromUtf8(t.standard);
            if (!known) {
                Очистить();
                return;
            }
            // A thread text shortened in its box gives no designation, mass or
            // drawing labels from the row of the thread that was picked.
            if (!thread.isEmpty() && rowOf(thread, plainHole()) != Параметры->text()) {
                Очистить();
                return;
            }
            // Nominal diameter text, taken from the thread text by column except for the two
            // threads spelled out here; "M8x1" gives "8".
            QString dText;
            if (thread == QStringLiteral("M2,5"))
                dText = QStringLiteral("2,5");
            else if (thread == QStringLiteral("M8x1"))
                dText = QStringLiteral("8");
            else
                dText = tarvel::columns(thread, 2, 3);
            // Stays empty for a thread not in `kReduced`, which then shows only "ф" for version 2.
            QString reduced;
            for (const Reduced &r : kReduced)
                if (QLatin1String(r.thread) == thread)
                    reduced = QString::fromUtf8(r.diameter);
            const QString standard = Комбо1->currentText();
            const bool plain = plainHole();
            // 7. Screw-in end.
            if (!plain)
                screwInEnd(standard, dText, Поле6);
            // 8. Shank diameter.
            const bool v1 = Опция3->isChecked();
            // Version 1 labels the shank with the nominal diameter, version 2 with the reduced
            // one, e.g. "ф8,9" for M10.
            Метка6->setText(thread.isEmpty() ? QString() : QStringLiteral("ф") + (v1 ? dText : reduced));
            // 9. Row fields and the overall length.
            const QString row = Параметры->text();
            // `row` is the string `Параметры` holds, which the earlier check tied to the thread
            // shown; each field sits at a fixed position and width that differs by layout.
            const auto n = [&](int pos, int width) { return fieldNumber(row, pos, width); };
            // `full` is the longest length that counts as fully threaded for plain-hole studs;
            // `band1` and `band2` split the lengths into three thread-length ranges `t1`, `t2` and
            // `t3`.
            const double full = plain ? n(14, 3) : n(13, 3);
            const double band1 = plain ? n(18, 3) : n(17, 3);
            const double band2 = plain ? n(22, 3) : n(21, 3);
            const double t1 = plain ? n(26, 3) : n(29, 3);
            const double t2 = plain ? n(30, 2) : n(33, 3);
            const double t3 = plain ? n(33, 3) : n(37, 3);
            const double L = num::parse(LL->currentText());
            // Overall length: a plain-hole stud is just `L`; a screw-in stud adds the screw-in end
            // that `screwInEnd` wrote into `Поле6`.
            if (plain)
                put(Поле1, L);
            else
                put(Поле1, L + val(Поле6));
            // 10. Designation.
            const QString mark = v1 || (plain && L <= full) ? QString() : QStringLiteral("2 ");
            // The version mark "2 " is written only for version 2 and not for a fully threaded
            // plain-hole stud, e.g. "Шпилька 2 M10x60 ГОСТ 22032-76".
            Текст8->setText(QStringLiteral("Шпилька ") + mark + thread + QStringLiteral("x") + LL->currentText() +
                            QStringLiteral(" ГОСТ ") + standard);
            // 11. Thread lengths.
            const double P = n(1, 4);
            // Picks the thread length by range: `L` up to `band1` takes `t1`, up to `band2` takes
            // `t2`, longer takes `t3`.
            const double tl = L <= band1 ? t1 : L <= band2 ? t2 : t3;
            if (plain) {
                put(Поле6, L <= full ? 0 : tl);
                put(Поле7, L <= full ? 0 : tl);
            } else {
                // A short screw-in stud gets a rounded computed thread length: L 30, d 10, P 1,5
                // give trunc(30 − 5 − 3 + 0,5) = 22.
                put(Поле7, L <= full ? std::trunc(L - num::parse(dText) / 2 - 2 * P + 0.5) : tl);
            }
            // 12. Drawing and its labels.
            const bool fullyThreaded = plain && L <= full;
            // A fully threaded plain-hole stud has no separate shank or thread lengths, so those
            // labels are hidden and its own drawing is shown.
            for (QLabel *l : {Метка6, Метка7, Поле6, Поле7})
                l->setVisible(!fullyThreaded);
            showDrawing(fullyThreaded ? QStringLiteral("Изображение2")
                        : v1          ? QStringLiteral("Изображение1")
                                      : QStringLiteral("Изображение3"));
            // 13. Pitch diameter.
            const double d = num::parse(dText);
            // `d2` is the diameter used for the threaded parts in the mass; `P` is the row's first
            // field.
            const double d2 = 1 * d - kThreadFactor * P;
            // 14. Mass of one stud.
            const double rho = density(material);
            const double Lo = val(Поле1), b1 = val(Поле6), b = val(Поле7);
            // Version 1 with a shank counts the threaded lengths `b` and `b1` at `d2` and the rest
            // of `Lo` at `d`; every other case counts the whole length at `d2`.
            double m1;
            if (v1 && !fullyThreaded)
                m1 = rho * kPi * (d2 * d2 * (b + b1) + d * d * (Lo - b1 - b)) / 4 / 1e6;
            else
                m1 = rho * kPi * (d2 * d2) * Lo / 4 / 1e6;
            // 15. Mass of the quantity.
            writeMass(Текст7, val(Текст6) * m1, Ladder::ScrewStudWasher);
        },
        [this] { Текст7->clear(); });
}

// ---- Handlers ------------------------------------------------------------------------

void ФормаШпильки::dropThread()
{
    // Both the selection and the edit text are reset, so a typed thread does not survive either.
    DD->setCurrentIndex(-1);
    DD->setEditText(QString());
    // No length of the thread that was dropped stays on offer.
    LL->clear();
    LL->setEditText(QString());
}

// A new standard can change the row layout, so the thread and its lengths are dropped before
// results are recomputed.
void ФормаШпильки::standardPicked()
{
    dropThread();
    for (const Tip &t : kTips)
        if (QString::fromUtf8(t.standard) == Комбо1->currentText())
            Комбо1->setToolTip(QString::fromUtf8(t.tip));
    Очистить();
    AA();
}

// Swaps the thread list for the chosen pitch; any thread and length of the old list are dropped
// first.
void ФормаШпильки::pitchClicked(bool fine)
{
    LL->setEditText(QString());
    Очистить();
    dropThread();
    // `Диаметры` then copies whatever `DD` shows after the refill to the diameter labels.
    ev::fill(DD, fine ? kFine : kCoarse);
    Диаметры();
    AA();
}

// Changes only the drawing and drops the thread; no mass is computed until a thread is picked
// again.
void ФормаШпильки::versionClicked(int version)
{
    showDrawing(version == 1 ? QStringLiteral("Изображение1") : QStringLiteral("Изображение3"));
    dropThread();
    Очистить();
}

// Order matters: the row must be loaded by `ДлинаРезьбы` before `Lmin` and `Lmax` limit the length
// list, and before `AA` compares `Параметры` with the thread's row.
void ФормаШпильки::threadPicked()
{
    trapSilent([this] {
        Очистить();
        LL->setEditText(QString());
        ДлинаРезьбы();
        Диаметры();
        LL->clear();
        LL->setEditText(QString());
        // Offers only the standard lengths within the thread's `Lmin`..`Lmax`, taken as text from
        // the hidden boxes.
        ev::fill(LL, lengthsBetween(kLengths, Lmin->text(), Lmax->text()));
        AA();
    });
}
