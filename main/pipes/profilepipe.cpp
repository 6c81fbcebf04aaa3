/*
 * Builds the profile pipe window and the size lists behind it. The constant tables of
 * profiledata.h are turned once into per-type lists of Size records. Each record's text puts every
 * dimension at fixed columns, and later steps cut the dimensions back out of those columns.
 * Choosing a type runs Вид (drawing), fillFor (the size combo N), Обозначение (dimension boxes and
 * designation) and Расчет, in that order; picking a size runs RR1F, Обозначение and Расчет. The
 * hidden box Текст10 carries a size's extra data (radii row, area or radius text) from Заполнить1,
 * RR1F or Обозначение to Обозначение and compute, so its writer has to run before its readers.
 */
#include "profilepipe.h"
#include "profiledata.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/handoff.h"
#include "shell/numtext.h"
#include "shell/tables.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QMouseEvent>
#include <cmath>

using tarvel::qs;
using namespace pipes::profile;

TARVEL_REGISTER_WINDOW("Тр_проф", Форма67)

namespace pipes::profile {

namespace {
// Each type: option, picture and its left in the type frame, drawing, fill
// procedure.
struct TypeInfo {
    const char *option;
    const char *picture;
    // x of both the small picture and the option button under it inside Рамка1.
    double left;
    // Name of both the small picture ":/main/pipes/pick_<drawing>.svg" and the large drawing
    // ":/main/pipes/<drawing>.svg"; T11 and T12 reuse the drawings of T1 and T5.
    const char *drawing;
    // Selects Заполнить1 to Заполнить6 in fillFor; any value other than 1 to 5 falls to
    // Заполнить6.
    int fill;
};
// One row per Type in enum order, so kInfo[t] is indexed by the type itself.
const TypeInfo kInfo[kTypes] = {
    {"Опция00", "Изображение00", 120, "drop", 1},        {"Опция0", "Изображение0", 360, "drop_a", 1},
    {"Опция1", "Изображение1", 840, "square", 5},        {"Опция2", "Изображение2", 1320, "flat_oval", 3},
    {"Опция3", "Изображение3", 1560, "flat_arcs", 3},    {"Опция4", "Изображение4", 1800, "flat_half", 3},
    {"Опция5", "Изображение5", 2280, "rect", 6},         {"Опция6", "Изображение6", 2760, "rib_one", 2},
    {"Опция7", "Изображение7", 3000, "bulges", 2},       {"Опция8", "Изображение8", 3240, "rib_two", 2},
    {"Опция9", "Изображение9", 3720, "square_profile", 4}, {"Опция10", "Изображение10", 3960, "rect_profile", 4},
    {"Опция11", "Изображение11", 4440, "square", 4},     {"Опция12", "Изображение12", 4680, "rect", 4},
};

const QChar kCyr(0x0445);   // "х" of the ГОСТ 8638-57, 8644-68 and 25577-83 lists
// layout uses the Latin letter for T5, T12 and the one-size types and kCyr for the rest; compute's
// T3 test builds its text with kCyr so that it matches.
const QChar kLat(QLatin1Char('x'));

// Pads on the left with blanks to n characters; a longer text stays whole, which would shift every
// later column.
QString right(const QString &s, int n)
{
    return s.rightJustified(n, QLatin1Char(' '));
}

// A number of the constant tables (decimal comma) as a double.
double constant(std::string_view s)
{
    return qs(s).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// The item of a size in the type's layout.
QString layout(Type t, const QString &a, const QString &b, const QString &s)
{
    // The widths fix the columns that Обозначение and compute cut. For T00, a sits in columns 1–4,
    // b in 8–11 and the wall from 15, so 40, 20 and 1 give "  40 х   20 х   1".
    const QString cx = QStringLiteral(" ") + kCyr + QStringLiteral(" ");
    const QString lx = QStringLiteral(" ") + kLat + QStringLiteral(" ");
    switch (t) {
    case T00:
        return right(a, 4) + cx + right(b, 4) + cx + right(s, 3);
    case T0:
        // A wall without a comma is framed by blanks, so it fills three columns like "1,5" and the
        // wall keeps columns 11–14.
        return a + cx + b + cx + (s.contains(QLatin1Char(',')) ? s : QStringLiteral(" ") + s + QStringLiteral(" "));
    case T2:
        return right(a, 4) + cx + right(b, 4) + cx + s + QStringLiteral(" ");
    case T3:
    case T4:
        return a + cx + right(b, 2) + cx + s;
    case T5:
        return right(a, 3) + lx + right(b, 3) + lx + s;
    case T12:
        // The four-character separator starts b at column 8.
        return right(a, 3) + QStringLiteral(" x  ") + b + lx + s + QStringLiteral(" ");
    default:   // one size: T1, T6, T7, T8, T11
        return right(a, 3) + lx + s;
    }
}

// Pairs every size of a line with every wall of the same line, sizes outermost. Sizes
// "40*20;50*25" with walls "2;3" give four items, 40 x 20 with walls 2 and 3 first. A size without
// "*" leaves b empty, and the one-size layouts ignore b.
template <std::size_t N> QList<Size> fromLines(Type t, const SizeLine (&lines)[N])
{
    QList<Size> out;
    for (const SizeLine &l : lines)
        for (const QString &size : qs(l.sizes).split(QLatin1Char(';')))
            for (const QString &wall : qs(l.walls).split(QLatin1Char(';'))) {
                const QStringList ab = size.split(QLatin1Char('*'));
                out.append({layout(t, ab.value(0), ab.value(1), wall), QString(), 0});
            }
    return out;
}

// These keys are already whole item texts; the radius text goes to data, where Обозначение and
// compute read columns 1–2.
template <std::size_t N> QList<Size> fromMarked(const Marked (&rows)[N])
{
    QList<Size> out;
    for (const Marked &m : rows)
        out.append({qs(m.key), qs(m.radius), 0});
    return out;
}

// Only T00, T0 and T3 attach data or an area here; T9 and T10 attach their radius text through
// fromMarked.
QList<Size> build(Type t)
{
    switch (t) {
    case T00: {
        QList<Size> out;
        // A row has one area per wall of 1, 1,5 and 2; an empty area means the row has no pipe
        // with that wall.
        const char *walls[3] = {"1", "1,5", "2"};
        for (const Row00 &r : kRows00) {
            const QStringList ab = qs(r.size).split(QLatin1Char('*'));
            for (int i = 0; i < 3; ++i)
                if (!r.areas[i].empty())
                    out.append({layout(T00, ab[0], ab[1], QString::fromLatin1(walls[i])),
                                right(qs(r.r1), 4) + right(qs(r.r2), 4) + qs(r.areas[i]), 0});
        }
        return out;
    }
    case T0: {
        QList<Size> out = fromLines(T0, kLines0);
        // Areas are matched by position, so kAreas0 has to hold at least one entry per generated
        // item, in the same order.
        for (int i = 0; i < out.size(); ++i)
            out[i].area = kAreas0[i];
        return out;
    }
    case T3: {
        QList<Size> out;
        for (const Area3 &a : kAreas3)
            out.append({layout(T3, qs(a.a), qs(a.b), qs(a.s)), QString(), constant(a.area)});
        return out;
    }
    case T1: return fromLines(T1, kLines1);
    case T2: return fromLines(T2, kLines2);
    case T4: return fromLines(T4, kLines4);
    case T5: return fromLines(T5, kLines5);
    case T6: return fromLines(T6, kLines6);
    case T7: return fromLines(T7, kLines7);
    case T8: return fromLines(T8, kLines8);
    case T9: return fromMarked(kMarked9);
    case T10: return fromMarked(kMarked10);
    case T11: return fromLines(T11, kLines11);
    case T12: return fromLines(T12, kLines12);
    default: return {};
    }
}
} // namespace

// The lists are built on the first call only and last for the whole program, so the returned
// reference stays valid. A type outside 0 to kTypes − 1 gets the empty list.
const QList<Size> &sizes(Type t)
{
    static const QList<QList<Size>> all = [] {
        QList<QList<Size>> l;
        for (int i = 0; i < kTypes; ++i)
            l.append(build(Type(i)));
        return l;
    }();
    static const QList<Size> none;
    return t >= 0 && t < kTypes ? all[t] : none;
}

QStringList sizeTexts(Type t)
{
    QStringList out;
    for (const Size &s : sizes(t))
        out << s.text;
    return out;
}

// There is no range check, so t has to be a real type and not kTypes.
QString optionName(Type t)
{
    return QString::fromUtf8(kInfo[t].option);
}

} // namespace pipes::profile

namespace {
// Radius caption: 2 gives "R" followed by num::toText(2).
QString radius(double r)
{
    return QStringLiteral("R") + num::toText(r);
}

// A size of the item text read at fixed positions.
double field(const QString &t, int from, int to)
{
    return tarvel::ToolWindow::val(tarvel::columns(t, from, to));
}

// Picked in Обозначение for T9 and T10 by how many blanks follow the wall column of the item.
const QString kSteelNotes[3] = {
    QStringLiteral("для профилей из низколегированной или углеродистой спокойной стали"),
    QStringLiteral("для профилей из углеродистой кипящей или полуспокойной стали"),
    QStringLiteral("для профилей из низколегированной или углеродистой спокойной, кипящей и полуспокойной стали"),
};
} // namespace

// Builds every control, then loads with T00 and the mass mode. The type options act only after
// finishLoad, so the load steps are called here directly.
Форма67::Форма67()
    : SectionFrame(QStringLiteral("Форма67"), QStringLiteral("Трубы профильные"), 5445, 6405)
{
    setWindowIcon(QIcon(QStringLiteral(":/main/pipes/pipe_icon.svg")));
    paintBackground(QColor(224, 224, 224));
    tileBackground(120, 6600, 104);

    Метка14 = text(QStringLiteral("Метка14"), 120, 120, 5175, 405);
    Метка14->setAlignment(Qt::AlignCenter);
    QFont big = font();
    // Метка14 gets 9.75/8.25 of the window's point size, so 8.25 pt becomes 9.75 pt.
    big.setPointSizeF(font().pointSizeF() * 9.75 / 8.25);
    Метка14->setFont(big);
    Текст10 = text(QStringLiteral("Текст10"), 3240, 4560, 1935, 285);
    Текст10->setText(QStringLiteral("Текст10"));
    // Never shown; it only carries the chosen size's extra data between the steps.
    Текст10->hide();

    // The types: a small picture over each option button.
    QGroupBox *r1 = frame(QStringLiteral("Рамка1"), QStringLiteral("Трубы по ГОСТ . . ."), 120, 600, 5175, 1335);
    tarvel::setBackColor(r1, QColor(255, 255, 192));
    tarvel::setForeColor(r1, QColor(0, 0, 192));
    struct Std {
        const char *name, *caption;
        double left, width;
        bool centred;
    };
    const Std stds[] = {{"Метка15", "8638", 120, 495, false},  {"Метка5", " 8639", 720, 495, false},
                        {"Метка1", "8644", 1320, 735, true},   {"Метка6", "8645", 2160, 495, false},
                        {"Метка2", "8646", 2760, 735, true},   {"Метка3", "25577", 3600, 735, true},
                        {"Метка4", "30245", 4320, 735, true}};
    for (const Std &s : stds) {
        QLabel *l = label(QString::fromUtf8(s.name), QString::fromUtf8(s.caption), s.left, 240, s.width, 255, r1);
        if (s.centred)
            l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    QList<QRadioButton *> group;
    for (int i = 0; i < kTypes; ++i) {
        const TypeInfo &ti = kInfo[i];
        // The two drop-shaped types get a smaller option button: 195 high at top 1080 instead of
        // 255 high at 1040.
        const bool small = i <= T0;
        QLabel *pic = picture(QString::fromUtf8(ti.picture),
                              QStringLiteral(":/main/pipes/pick_%1.svg").arg(QString::fromUtf8(ti.drawing)), ti.left,
                              480, 270, 510, r1);
        pic->setFrameShape(QFrame::Box);
        pic->setStyleSheet(QStringLiteral("background: white;"));
        // The option sits under its picture, at the same left.
        m_types[i] = option(QString::fromUtf8(ti.option), QString(), ti.left, small ? 1080 : 1040, 255,
                            small ? 195 : 255, r1);
        tarvel::setBackColor(m_types[i], QColor(255, 255, 192));
        group << m_types[i];
        const Type t = Type(i);
        ev::onOptionClick(m_types[i], [this, t] {
            // loaded() stops the load's own setChecked from running chooseType before the window
            // is complete.
            if (loaded())
                chooseType(t);
        });
        // A click on the picture turns its option on; pictureClick decides whether the type change
        // runs again.
        ev::onMouseClick(pic, [this, t] { pictureClick(t); });
    }
    // One QButtonGroup makes the fourteen options exclusive, so chosen() finds at most one of them
    // on.
    auto *types = new QButtonGroup(this);
    for (QRadioButton *o : group)
        types->addButton(o);

    // The drawing with its dimension boxes.
    Рисунок1 = label(QStringLiteral("Рисунок1"), QString(), 120, 2040, 2655, 2775);
    Рисунок1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Рисунок1->setAutoFillBackground(true);
    tarvel::setBackColor(Рисунок1, Qt::white);
    // These boxes are children of Рисунок1 and placed in its own coordinates; Вид moves Текст4 and
    // Текст1 for the drop types.
    Текст2 = dimensionBox(QStringLiteral("Текст2"), 0, 240, 975, 165, Рисунок1);
    Текст3 = dimensionBox(QStringLiteral("Текст3"), 1320, 240, 1095, 165, Рисунок1);
    Текст4 = dimensionBox(QStringLiteral("Текст4"), 1080, 950, 615, 195, Рисунок1);
    Текст1 = dimensionBox(QStringLiteral("Текст1"), 960, 2325, 1095, 195, Рисунок1);
    Текст9 = dimensionBox(QStringLiteral("Текст9"), 1750, 1830, 735, 195, Рисунок1);
    Текст9->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Only Обозначение writes these boxes; they take no typed keys.
    for (QLineEdit *box : {Метка14, Текст1, Текст2, Текст3, Текст4, Текст9})
        filterKeys(box, keys::kNone);

    QGroupBox *r2 = frame(QStringLiteral("Рамка2"), QStringLiteral("Считать"), 3000, 2040, 2295, 975);
    tarvel::setBackColor(r2, QColor(192, 255, 192));

    exit(QStringLiteral("Комманда2"), QColor(255, 192, 192), 4320, 5160, 975, 375, false);
    // The result boxes take every key; nothing reads what is typed there.
    Текст8 = text(QStringLiteral("Текст8"), 1800, 5280, 1335, 285);
    Текст7 = text(QStringLiteral("Текст7"), 1800, 4920, 1335, 285);
    for (QLineEdit *box : {Текст7, Текст8}) {
        box->setAlignment(Qt::AlignCenter);
        tarvel::handOffOnDoubleClick(box);
    }
    // The quantity takes digits only, and the length or mass takes a decimal. Both start filled,
    // so the load computes a result.
    Текст6 = inputBox(QStringLiteral("Текст6"), QStringLiteral("1"), sections::kDigits, 4200, 4200, 615, 285);
    Текст5 = inputBox(QStringLiteral("Текст5"), QStringLiteral("1000"), sections::kDecimal, 3720, 3720, 1095, 285);
    Текст5->setAlignment(Qt::AlignCenter);
    Текст6->setAlignment(Qt::AlignCenter);
    N = combo(QStringLiteral("N"), 3000, 3240, 2295, 315, true);
    N->setEditText(QStringLiteral("Комбо1"));
    filterKeys(N, keys::kNone);
    // RR1F runs first, so Текст10 holds the picked size's data before Обозначение and compute read
    // it.
    ev::onPick(N, [this] {
        RR1F();
        trapSilent([this] { Обозначение(); });
        Расчет();
    });

    Метка16 = label(QStringLiteral("Метка16"), QStringLiteral("Метка16"), 120, 5760, 5175, 495);
    Метка16->setAlignment(Qt::AlignCenter);
    Метка16->setFrameShape(QFrame::Box);
    tarvel::setBackColor(Метка16, palette().color(QPalette::Base));
    tarvel::setForeColor(Метка16, palette().color(QPalette::Text));
    Метка7 = label(QStringLiteral("Метка7"), QStringLiteral("Метка7"), 3240, 5280, 975, 255);
    label(QStringLiteral("Метка8"), QStringLiteral("кв.мм"), 3240, 4920, 975, 255);
    Метка9 = label(QStringLiteral("Метка9"), QStringLiteral("Метка5"), 120, 5280, 1575, 255);
    Метка9->setAlignment(Qt::AlignRight | Qt::AlignTop);
    label(QStringLiteral("Метка10"), QStringLiteral("Площадь сечения"), 120, 4920, 1815, 255);
    label(QStringLiteral("Метка11"), QStringLiteral("Количество"), 3000, 4200, 1215, 255);
    Метка12 = label(QStringLiteral("Метка12"), QStringLiteral("мм"), 4800, 3720, 375, 255);
    Метка12->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Метка13 = label(QStringLiteral("Метка13"), QStringLiteral("Длина"), 3120, 3720, 735, 255);

    // The mode: the length box takes its default without a computation of
    // its own; the one recomputation follows the new captions.
    ModeSwitch sw;
    sw.massOption = QStringLiteral("Опция13");
    sw.lengthOption = QStringLiteral("Опция14");
    sw.lengthBox = Текст5;
    sw.lengthInLengthMode = QStringLiteral("1");
    sw.relabel = [this](bool) { Режим(); };
    makeModeOptions(sw, 120, 240, 1815, 255, 120, 600, 1815, 255, r2);
    for (QRadioButton *o : {m_opt1, m_opt2})
        tarvel::setBackColor(o, QColor(192, 255, 192));

    // Load: the first drop-shaped pipe, mass from length.
    m_types[T00]->setChecked(true);
    m_opt1->setChecked(true);
    Вид();
    Заполнить1();
    trapSilent([this] { Обозначение(); });
    finishLoad();
    Расчет();
}

// In mass mode the input is a length in mm and the result a total mass in kg. In length mode the
// input is a mass in kg and the result the length of one piece in mm.
void Форма67::Режим()
{
    const bool mass = m_opt1->isChecked();
    Метка13->setText(mass ? QStringLiteral("Длина") : QStringLiteral("Масса"));
    Метка12->setText(mass ? QStringLiteral("мм") : QStringLiteral("кг"));
    Метка9->setText(mass ? QStringLiteral("Масса общая") : QStringLiteral("Длина 1 шт."));
    Метка7->setText(mass ? QStringLiteral("кг") : QStringLiteral("мм"));
}

// Returning kTypes makes Вид and Обозначение skip their work and sends compute to chk::fail.
Type Форма67::chosen() const
{
    for (int i = 0; i < kTypes; ++i)
        if (m_types[i]->isChecked())
            return Type(i);
    return kTypes;
}

// Order matters: the drawing first, then the list whose first item Обозначение reads, then the
// result.
void Форма67::chooseType(Type t)
{
    Вид();
    fillFor(t);
    // The size lists hold numbers wherever the designation reads one.
    trapSilent([this] { Обозначение(); });
    Расчет();
}

void Форма67::pictureClick(Type t)
{
    // Turning the option on runs its own click when it was off.
    m_types[t]->setChecked(true);
    if (t != T3)
        chooseType(t);
}

// kInfo[t].fill groups the types: 1 for T00 and T0, 2 for T6–T8, 3 for T2–T4, 4 for T9–T12, 5 for
// T1 and 6 for T5. Each procedure then fills the list of whichever member of its group is on.
void Форма67::fillFor(Type t)
{
    switch (kInfo[t].fill) {
    case 1: Заполнить1(); break;
    case 2: Заполнить2(); break;
    case 3: Заполнить3(); break;
    case 4: Заполнить4(); break;
    case 5: Заполнить5(); break;
    default: Заполнить6(); break;
    }
}

// Replaces the items of N with the type's list and selects the first; an empty list leaves no item
// chosen.
void Форма67::fill(Type t)
{
    ev::fill(N, sizeTexts(t));
    if (N->count() > 0)
        N->setCurrentIndex(0);
}

void Форма67::Заполнить1()
{
    // Needs a non-empty T00 list, because first() is taken unchecked. For T00 Текст10 gets the
    // whole data row, for T0 the area in cm².
    if (m_types[T00]->isChecked()) {
        fill(T00);
        Текст10->setText(sizes(T00).first().data);
    } else if (m_types[T0]->isChecked()) {
        fill(T0);
        Текст10->setText(num::toText(sizes(T0).first().area));
    }
}

void Форма67::Заполнить2()
{
    // Does nothing when none of T6, T7 and T8 is on; Заполнить3 and Заполнить4 behave the same for
    // their groups.
    for (Type t : {T6, T7, T8})
        if (m_types[t]->isChecked())
            return fill(t);
}

void Форма67::Заполнить3()
{
    for (Type t : {T2, T3, T4})
        if (m_types[t]->isChecked())
            return fill(t);
}

void Форма67::Заполнить4()
{
    for (Type t : {T9, T10, T11, T12})
        if (m_types[t]->isChecked())
            return fill(t);
}

void Форма67::Заполнить5()
{
    fill(T1);
}

void Форма67::Заполнить6()
{
    fill(T5);
}

// Drop types show the second radius box Текст9 and move Текст4 right and Текст1 left to fit their
// drawing. Other types put both boxes back, so switching works in either direction.
void Форма67::Вид()
{
    const Type t = chosen();
    if (t == kTypes)
        return;
    Рисунок1->setPixmap(
        tarvel::loadPicture(QStringLiteral(":/main/pipes/%1.svg").arg(QString::fromUtf8(kInfo[t].drawing)),
                            QSize(172, 176)));
    const bool drop = t == T00 || t == T0;
    Текст4->move(tarvel::px(drop ? 1750 : 1080), Текст4->y());
    Текст1->move(tarvel::px(drop ? 570 : 960), Текст1->y());
    Текст9->setVisible(drop);
}

// Looks the picked item up by its text: in the T00 and T0 lists whatever type is on, and in the T3
// list only while T3 is on. A later equal text overwrites an earlier one, and no match leaves
// Текст10 as it was.
void Форма67::RR1F()
{
    const QString t = N->currentText();
    for (const Size &s : sizes(T00))
        if (s.text == t)
            Текст10->setText(s.data);
    for (const Size &s : sizes(T0))
        if (s.text == t)
            Текст10->setText(num::toText(s.area));
    if (m_types[T3]->isChecked())
        for (const Size &s : sizes(T3))
            if (s.text == t)
                Текст10->setText(num::toText(s.area));
}

// Cuts the dimensions out of the item text at the columns that layout gave them, derives the
// radius and writes the designation into Метка14. norm() passes a cut through val, so the padding
// blanks drop from the designation.
void Форма67::Обозначение()
{
    const Type type = chosen();
    if (type == kTypes)
        return;
    const QString t = N->currentText();
    const auto cut = [&t](int from, int to) { return tarvel::columns(t, from, to); };
    const auto norm = [](const QLineEdit *box) { return num::toText(val(box)); };
    const QString x = QStringLiteral(" x ");
    // T6 and T8 show only two dimensions, so their wall box is hidden.
    Текст4->setVisible(type != T6 && type != T8);

    switch (type) {
    case T00:
        Текст2->setText(cut(1, 4));
        Текст1->setText(cut(8, 11));
        Текст4->setText(cut(15, 18));
        // Both radii come from the data row that Заполнить1 or RR1F left in Текст10.
        Текст9->setText(radius(val(tarvel::columns(Текст10->text(), 1, 4))));
        Текст3->setText(radius(val(tarvel::columns(Текст10->text(), 5, 8))));
        Метка14->setText(QStringLiteral("Труба ") + norm(Текст2) + x + norm(Текст1) + x + norm(Текст4) +
                         QStringLiteral(" ГОСТ 8638-57"));
        break;
    case T0: {
        Текст2->setText(cut(1, 2));
        Текст1->setText(cut(6, 7));
        Текст4->setText(cut(11, 14));
        const double b = val(Текст1);
        // The radii are 0.33 b and 0.5 b, rounded half up to one decimal. b = 20 gives 66 + 0.5 =
        // 66.5, truncated to 66, so R 6.6, and the second radius is R 10.
        Текст3->setText(radius(std::trunc(chk::add(chk::mul(chk::mul(b, 0.33), 10), 0.5)) / 10));
        Текст9->setText(radius(std::trunc(chk::add(chk::mul(chk::mul(b, 0.5), 10), 0.5)) / 10));
        Метка14->setText(QStringLiteral("Труба А ") + norm(Текст2) + x + norm(Текст1) + x + norm(Текст4) +
                         QStringLiteral(" ГОСТ 8638-57"));
        break;
    }
    case T1: {
        Текст1->setText(cut(1, 3));
        Текст2->setText(cut(1, 3));
        Текст4->setText(cut(7, 9));
        const double s = val(Текст4);
        // The largest corner radius is twice the wall: s = 2 gives R4 max.
        Текст3->setText(radius(s + s) + QStringLiteral(" max "));
        Метка14->setText(QStringLiteral("Труба ") + Текст1->text() + x + Текст2->text() + x + Текст4->text() +
                         QStringLiteral(" ГОСТ 8639-82"));
        break;
    }
    case T2:
        Текст1->setText(cut(1, 4));
        Текст2->setText(cut(8, 11));
        Текст4->setText(cut(15, 19));
        // The radius of the flat-oval ends is half of b.
        Текст3->setText(radius(val(Текст2) / 2));
        Метка14->setText(QStringLiteral("Труба  А ") + norm(Текст1) + x + norm(Текст2) + x + norm(Текст4) +
                         QStringLiteral(" ГОСТ 8644-68"));
        break;
    case T3:
    case T4:
        Текст1->setText(cut(1, 2));
        Текст2->setText(cut(6, 7));
        Текст4->setText(cut(11, 15));
        Текст3->setText(radius(val(Текст1) / 2));
        Метка14->setText((type == T3 ? QStringLiteral("Труба  Б ") : QStringLiteral("Труба  В ")) + norm(Текст1) +
                         x + norm(Текст2) + x + norm(Текст4) + QStringLiteral(" ГОСТ 8644-68"));
        break;
    case T5:
        Текст1->setText(cut(1, 3));
        Текст2->setText(cut(7, 9));
        Текст4->setText(cut(13, 15));
        Текст3->setText(radius(val(Текст4) * 1.5));
        Метка14->setText(QStringLiteral("Труба ") + Текст1->text() + x + Текст2->text() + x + Текст4->text() +
                         QStringLiteral(" ГОСТ 8645-68"));
        break;
    case T6: {
        Текст1->setText(num::toText(38));
        Текст2->setText(num::toText(25));
        Текст3->setText(cut(7, 11));
        const double s = val(Текст3);
        // The section is fixed at 38 by 25. Each of the three walls puts its area in cm² into
        // Текст10 for compute; any other wall leaves Текст10 as it was.
        if (s == 1)
            Текст10->setText(num::toText(1.015));
        else if (s == 1.2)
            Текст10->setText(num::toText(1.212));
        else if (s == 1.6)
            Текст10->setText(num::toText(1.529));
        Метка14->setText(QStringLiteral("Труба А ") + Текст2->text() + x + norm(Текст3) +
                         QStringLiteral(" ГОСТ 8646-68"));
        break;
    }
    case T7: {
        Текст1->setText(num::toText(22.5));
        Текст2->setText(cut(1, 4));
        Текст4->setText(cut(6, 9));
        // The corner radius of this type is fixed at 4.
        Текст3->setText(QStringLiteral("R4"));
        const double s = val(Текст4);
        if (s == 1)
            Текст10->setText(num::toText(0.593));
        else if (s == 1.2)
            Текст10->setText(num::toText(0.722));
        else if (s == 1.6)
            Текст10->setText(num::toText(0.896));
        Метка14->setText(QStringLiteral("Труба Б ") + norm(Текст2) + x + norm(Текст4) +
                         QStringLiteral(" ГОСТ 8646-68"));
        break;
    }
    case T8:
        Текст1->setText(num::toText(51));
        Текст2->setText(num::toText(18));
        Текст3->setText(cut(7, 11));
        // Any wall other than 1 takes the second area.
        Текст10->setText(num::toText(val(Текст3) == 1 ? 1.162 : 1.389));
        Метка14->setText(QStringLiteral("Труба В ") + Текст2->text() + x + Текст3->text() +
                         QStringLiteral(" ГОСТ 8646-68"));
        break;
    case T9:
    case T10: {
        const bool square = type == T9;
        Текст1->setText(cut(1, 3));
        Текст2->setText(square ? cut(1, 3) : cut(7, 9));
        // The wall is a single column: 7 for the square, 13 for the rectangle.
        Текст4->setText(square ? cut(7, 7) : cut(13, 13));
        // Items that differ only in their trailing blanks are different
        // sizes: the radius goes by the item's place in the list.
        const QList<Size> &list = sizes(type);
        // The index check also needs the text to match, so a stale index cannot take another
        // item's radius.
        const int i = N->currentIndex();
        if (i >= 0 && i < list.size() && list[i].text == t)
            Текст10->setText(list[i].data);
        Текст3->setText(radius(val(tarvel::columns(Текст10->text(), 1, 2))) + QStringLiteral(" max "));
        const QString mark = square ? cut(8, 10) : cut(14, 16);
        // A mark of one, two or three blanks picks the first, second or third note; any other mark
        // leaves Метка16 as it was.
        for (int k = 0; k < 3; ++k)
            if (mark == QString(k + 1, QLatin1Char(' ')))
                Метка16->setText(kSteelNotes[k]);
        Метка14->setText(QStringLiteral("Профиль ") + norm(Текст1) + x + norm(Текст2) + x + norm(Текст4) +
                         QStringLiteral(" ГОСТ 25577-83"));
        break;
    }
    case T11:
    case T12: {
        Текст1->setText(cut(1, 3));
        Текст2->setText(type == T11 ? cut(1, 3) : cut(7, 10));
        Текст4->setText(type == T11 ? cut(7, 9) : cut(13, 15));
        const double s = val(Текст4);
        // The radius is twice the wall, as for T1.
        Текст3->setText(radius(s + s));
        Метка14->setText(QStringLiteral("Профиль ") + Текст1->text() + x + Текст2->text() + x + Текст4->text() +
                         QStringLiteral(" ГОСТ 30245-94"));
        break;
    }
    default:
        break;
    }
}

void Форма67::failed()
{
    empty({Текст7, Текст8});
}

// Finds the section area f in mm² for the chosen type and size. From f it then finds the mass or
// the length of steel at 7.85 g/cm³.
void Форма67::compute()
{
    const Type type = chosen();
    const QString t = N->currentText();
    // The area stays while an input is empty, but only beside its own size.
    const QString areaOf = QString::number(type) + QLatin1Char('|') + t;
    if (Текст6->text().isEmpty() || Текст5->text().isEmpty()) {
        Текст8->clear();
        if (areaOf != m_areaOf)
            Текст7->clear();
        return;
    }
    using chk::add;
    using chk::mul;
    using chk::sub;
    // half() uses checked division, as the other steps of the formulas use checked arithmetic.
    const auto half = [](double v) { return chk::div(v, 2); };
    // 2π and 3π are written out: the T1/T5 corners add 2π s² and the T11/T12 corners add 3π s².
    const double pi = chk::PI, twoPi = 6.28318530717958, threePi = 9.42477796076937;
    double f = 0;
    switch (type) {
    case T00:
        // Columns 9–13 of the T00 data row hold the area in cm²; multiplying by 100 gives mm².
        f = mul(100, field(Текст10->text(), 9, 13));
        break;
    case T0:
    case T6:
    case T7:
    case T8:
        // Текст10 holds these areas in cm², set by Заполнить1, RR1F or Обозначение.
        f = mul(val(Текст10), 100);
        break;
    case T3:
        if (t == QStringLiteral("16 ") + kCyr + QStringLiteral(" 10 ") + kCyr + QStringLiteral(" 1"))
            Текст10->setText(num::toText(0.428));
        f = mul(val(Текст10), 100);
        break;
    case T1:
    case T5: {
        const double a = field(t, 1, 3);
        const double b = type == T1 ? a : field(t, 7, 9);
        const double s = type == T1 ? field(t, 7, 9) : field(t, 13, 15);
        // Two pairs of flat sides, each shortened by three walls, plus 2π s² for the four corners.
        // a = b = 40 and s = 2 give 136 + 136 + 25.13 = 297.13 mm².
        f = add(add(mul(mul(2, s), sub(a, mul(3, s))), mul(mul(2, s), sub(b, mul(3, s)))), mul(twoPi, mul(s, s)));
        break;
    }
    case T11:
    case T12: {
        const double a = field(t, 1, 3);
        const double b = type == T11 ? a : field(t, 7, 10);
        const double s = type == T11 ? field(t, 7, 9) : field(t, 13, 17);
        // Same as above, but each side loses four walls and the corners add 3π s².
        f = add(add(mul(mul(2, s), sub(a, mul(4, s))), mul(mul(2, s), sub(b, mul(4, s)))), mul(threePi, mul(s, s)));
        break;
    }
    case T2: {
        const double a = field(t, 1, 4), b = field(t, 8, 11), s = field(t, 15, 18);
        // The flat sides give 2s(a − b); the two rounded ends together make a ring of outer
        // diameter b and wall s.
        f = add(mul(mul(2, s), sub(a, b)), mul(pi, sub(mul(half(b), half(b)), mul(sub(half(b), s), sub(half(b), s)))));
        break;
    }
    case T4: {
        const double a = field(t, 1, 2), b = field(t, 6, 7), s = field(t, 11, 15);
        const double outer = half(mul(pi, mul(half(b), half(b))));
        const double inner = half(mul(pi, mul(sub(half(b), s), sub(half(b), s))));
        // Two flat sides of a − b/2 − s/2, a half ring at the rounded end, and s(b − s) across the
        // flat end.
        f = add(sub(add(mul(mul(2, s), sub(sub(a, half(b)), half(s))), outer), inner), mul(s, sub(b, s)));
        break;
    }
    case T9: {
        const double a = field(t, 1, 3), s = field(t, 7, 7), r = field(Текст10->text(), 1, 2);
        // Four flat sides of a − 2s − 2r between the corner arcs, plus four quarter rings of mean
        // radius r + s/2, which make 2π(r + s/2); the sum is multiplied by s.
        f = mul(s, add(mul(4, sub(sub(a, mul(2, s)), mul(2, r))), mul(twoPi, add(r, half(s)))));
        break;
    }
    case T10: {
        const double a = field(t, 1, 3), b = field(t, 7, 9), s = field(t, 13, 13), r = field(Текст10->text(), 1, 2);
        // The rectangle's version: a + b less 4s and 4r, plus π(r + s/2), with the sum multiplied
        // by 2s.
        f = mul(mul(2, s), add(sub(sub(add(a, b), mul(4, s)), mul(4, r)), mul(pi, add(r, half(s)))));
        break;
    }
    default:
        // No type on (kTypes) reaches this case, and the computation fails.
        chk::fail();
    }
    // The area is rounded half up to one decimal: 297.13 gives 2971.3 + 0.5 = 2971.8, truncated to
    // 2971, so 297.1.
    put(Текст7, std::trunc(add(mul(f, 10), 0.5)) / 10);
    // Recorded only after the area is written, so a later empty input keeps the area only beside
    // this type and size.
    m_areaOf = areaOf;
    if (m_opt1->isChecked()) {
        const double l = val(Текст5), n = val(Текст6);
        // f in mm² × length in mm × 7.85 ÷ 10⁶ gives kg, rounded half up to grams. 297.13 mm² and
        // 1000 mm make 2.33249, shown as 2.332.
        const double m = chk::div(mul(mul(mul(f, 7.85), l), n), 1000000);
        put(Текст8, std::trunc(add(mul(m, 1000), 0.5)) / 1000);
    } else if (m_opt2->isChecked()) {
        const double m = val(Текст5), n = val(Текст6);
        // Gives the length of one piece in mm, read back and truncated to whole millimetres: 2.332
        // kg of the 297.13 mm² size gives 999.8, shown as 999.
        put(Текст8, mul(chk::div(chk::div(chk::div(m, n), f), 7.85), 1000000));
        put(Текст8, std::trunc(val(Текст8)));
    }
    // Метка16 ends at 5760 + 495 = 6255, past the 6200 height used for the other types. Only T9
    // and T10, which set a steel note, open tall enough to show it.
    setHeightTw(type == T9 || type == T10 ? 6900 : 6200);
}
