/*
 * Lets the user pick a screw by standard, pitch, thread-length variant, thread and length, then
 * shows its drawing with dimensions, its designation and the mass of a quantity. A standard or
 * option click rebuilds the thread list with Размеры. Through ДлинаРезьбы it also fills the hidden
 * boxes Параметры (the size row of the current thread), Lmin and Lmax. A thread pick fills the
 * length list between those bounds, and a length pick writes the dimension boxes and designation
 * and then calls AA for the mass. Both the dimensions and the mass come from fixed-width fields of
 * the size row, read with field and f. AA and lengthPicked check threadInForce and
 * shownDesignation before trusting that row.
 */
#include "screwwindow.h"

#include "screwdata.h"
#include "shell/checked.h"
#include "shell/events.h"
#include "shell/helpers.h"
#include "shell/numtext.h"
#include "shell/tables.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QMouseEvent>
#include <functional>

using namespace fasteners;

TARVEL_REGISTER_WINDOW("Винты", ФормаВинты)

namespace {

// number names the option О…, the thumbnail И… and the hidden drawing Из…, and selects the
// pictures t<number>.svg and d<number>.svg. row picks the upper or lower line of the frame;
// thumbLeft and optionLeft are in twips.
struct Standard {
    const char *number;      // "1491": names О1491, И1491, Из1491
    const char *label;       // its label's name and caption
    const char *caption;
    const char *suffix;      // of the designation
    const char *tip;
    const char *thumbTip;    // the thumbnail's own tooltip where it differs
    int row;                 // 0 upper, 1 lower
    int thumbLeft, optionLeft;
};

// Rows stand in the order of the Std values: chosen returns Std(i) for row i, and Рисунок and
// designation index this table by a Std.
const Standard kStandards[12] = {
    {"1476", "Метка6", "  1476", " ГОСТ 1476-93",
     "Винты установочные с коническим концом и прямым шлицем классов точности А и В.", nullptr, 0, 120, 120},
    {"1477", "Метка7", "  1477", " ГОСТ 1477-93",
     "Винты установочные с плоским концом и прямым шлицем классов точности А и В.", nullptr, 0, 600, 600},
    {"1478", "Метка8", " 1478", " ГОСТ 1478-93",
     "Винты установочные с цилиндрическим концом и прямым шлицем классов точности А и В.", nullptr, 0, 1080,
     1080},
    {"1482", "Метка9", "1482", " ГОСТ 1482-75",
     "Винты установочные с квадратной головкой и цилиндрическим концом классов точности А и В.", nullptr, 0, 1560, 1560},
    {"1485", "Метка10", "  1485", " ГОСТ 1485-75",
     "Винты установочные с квадратной головкой и засверленным концом классов точности А и В.", nullptr, 0, 2040, 2040},
    {"1488", "Метка11", "  1488", " ГОСТ 1488-75",
     "Винты установочные с квадратной головкой и буртиком классов точности а и в.",
     "Винты установочные с квадратной головкой и буртиком классов точности А и В.", 0, 2520, 2520},
    {"1491", "Метка1", "  1491", " ГОСТ 1491-80", "Винты с цилиндрической головкой классов точности А и В.",
     nullptr, 0, 3000, 3000},
    {"11738", "Метка12", "11738", " ГОСТ 11738-84",
     "Винты с цилиндрической головкой и шестигранным углублением \"под ключ\" класса точности А.", nullptr, 1, 240, 240},
    {"17473", "Метка2", "17473", " ГОСТ 17473-80", "Винты с полукруглой головкой классов точности А и В.", nullptr,
     1, 840, 840},
    {"17474", "Метка3", "17474", " ГОСТ 17474-80", "Винты с полупотайной головкой классов точности А и В.", nullptr,
     1, 1440, 1440},
    {"17475", "Метка4", "17475", " ГОСТ 17475-80", "Винты с потайной головкой классов точности А и В.", nullptr, 1,
     2040, 2040},
    {"11644", "Метка5", "11644", " ГОСТ 11644-75",
     "Винты с цилиндрической скругленной головкой классов точности А и В.", nullptr, 1, 2640, 2670},
};

// Sets a standard's number so that its digits stand centred over the middle
// of its thumbnail (`centreTw`, twips). The captions' leading blanks placed
// the numbers for narrower digits than ours: set where the blanks put them,
// neighbouring numbers ran together ("14771478").
void centreDigitsOver(QLabel *lb, double centreTw)
{
    const QString text = lb->text();
    const QString digits = text.trimmed();
    const QFontMetrics fm(lb->font());
    // blanks is the pixel width of the leading blanks. The label moves left by it and by half the
    // digits' width, so the digits' middle falls on the centre and the blanks stay inside a label
    // just wide enough, with 2 pixels spare.
    const int blanks = fm.horizontalAdvance(text.left(text.indexOf(digits)));
    const int width = fm.horizontalAdvance(digits);
    lb->setGeometry(tarvel::px(centreTw) - blanks - width / 2, lb->y(), blanks + width + 2, lb->height());
}

// The length series, mm, as list texts.
const QStringList &lengthSeries()
{
    // Built once; threadPicked copies it before removing the lengths a standard lacks.
    static const QStringList s = texts({"2",   "2,5", "3",   "3,5", "4",   "5",   "6",   "7",   "8",   "9",   "10",
                                        "11",  "12",  "13",  "14",  "16",  "18",  "20",  "22",  "25",  "28",  "30",
                                        "32",  "35",  "38",  "40",  "42",  "45",  "48",  "50",  "55",  "60",  "65",
                                        "70",  "75",  "80",  "85",  "90",  "95",  "100", "110", "120", "130", "140",
                                        "150", "160", "170", "180", "190", "200", "220", "240"});
    return s;
}

const QString kPics = QStringLiteral(":/main/screws/");

// S(x): the area of a circle of diameter x.
double S(double x) { return kPi * (x * x) / 4; }

// A field of the size row, as a number.
double f(const QString &row, int pos, int width) { return fieldNumber(row, pos, width); }

// The designation of a screw of a standard, thread and length.
QString designation(int standard, const QString &thread, const QString &length)
{
    // With thread "М6" and length "20" the text is "Винт М6x20" followed by the standard's suffix.
    return QStringLiteral("Винт ") + thread + QStringLiteral("x") + length +
           QString::fromUtf8(kStandards[standard].suffix);
}

} // namespace

ФормаВинты::ФормаВинты() : FastenerFrame(QStringLiteral("ФормаВинты"), QStringLiteral("Винты"), 6300, 5235)
{
    tarvel::setBackColor(this, QColor(224, 224, 224));
    const QColor yellow(255, 255, 192), green(192, 255, 192);

    QGroupBox *Рамка1 = frame(QStringLiteral("Рамка1"), QStringLiteral("Шаг резьбы"), 120, 120, 2535, 615);
    tarvel::setBackColor(Рамка1, yellow);
    Опция1 = option(QStringLiteral("Опция1"), QStringLiteral("Крупный"), 120, 240, 1095, 255, Рамка1);
    Опция2 = option(QStringLiteral("Опция2"), QStringLiteral("Мелкий"), 1320, 240, 1095, 255, Рамка1);
    QGroupBox *Рамка3 = frame(QStringLiteral("Рамка3"), QStringLiteral("Длина резьбы"), 2760, 120, 3375, 615);
    tarvel::setBackColor(Рамка3, yellow);
    Опция3 = option(QStringLiteral("Опция3"), QStringLiteral("Нормальная"), 120, 240, 1455, 255, Рамка3);
    Опция4 = option(QStringLiteral("Опция4"), QStringLiteral("удлиненная"), 1680, 240, 1575, 255, Рамка3);
    QGroupBox *Рамка2 = frame(QStringLiteral("Рамка2"), QString(), 120, 720, 3495, 2535);
    tarvel::setBackColor(Рамка2, green);

    // Each group keeps its own buttons exclusive: the two pitch options, the two thread-length
    // options, and the twelve standard options.
    auto *pitch = new QButtonGroup(this);
    pitch->addButton(Опция1);
    pitch->addButton(Опция2);
    auto *length = new QButtonGroup(this);
    length->addButton(Опция3);
    length->addButton(Опция4);
    auto *stds = new QButtonGroup(this);
    for (int i = 0; i < 12; ++i) {
        const Standard &s = kStandards[i];
        const QString num = QString::fromUtf8(s.number);
        // row selects the tops of the label, thumbnail and option for the upper or lower line.
        const double labelTop = s.row ? 1320 : 240, thumbTop = s.row ? 1560 : 480, optionTop = s.row ? 2100 : 1000;
        QLabel *lb = caption(QString::fromUtf8(s.label), QString::fromUtf8(s.caption), 0, labelTop, 0, 255, Рамка2);
        lb->setWordWrap(false);
        // 135 is half the thumbnail width of 270. For the first standard, with thumbLeft 120, the
        // number centres on 255 twips.
        centreDigitsOver(lb, s.thumbLeft + 135);
        QLabel *thumb = picture(QStringLiteral("И") + num, kPics + QStringLiteral("t%1.svg").arg(num), s.thumbLeft,
                                thumbTop, 270, 510, Рамка2);
        О[i] = option(QStringLiteral("О") + num, QString(), s.optionLeft, optionTop, 255, 255, Рамка2);
        stds->addButton(О[i]);
        const QString tip = QString::fromUtf8(s.tip);
        О[i]->setToolTip(tip);
        lb->setToolTip(tip);
        // Only a standard with a thumbTip gives its thumbnail a text other than that of its option
        // and label.
        thumb->setToolTip(s.thumbTip ? QString::fromUtf8(s.thumbTip) : tip);
        ev::onOptionClick(О[i], [this, i] { standardClicked(Std(i)); });
        // A click on the thumbnail checks that standard's option.
        ev::onMouseClick(thumb, [this, i] { О[i]->setChecked(true); });
        // The drawing holders: hidden, one drawing each.
        QLabel *holder = picture(QStringLiteral("Из") + num, kPics + QStringLiteral("d%1.svg").arg(num), 0, 5280,
                                 2640, 2280);
        holder->hide();
    }

    Рисунок1 = picture(QStringLiteral("Рисунок1"), QString(), 3720, 840, 2415, 2415);
    Рисунок1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Рисунок1->setFrameShape(QFrame::Box);
    tarvel::setBackColor(Рисунок1, Qt::white);
    // Dimension boxes sit on the drawing Рисунок1, frameless and centred, in a 7.5-point font,
    // with the kNone key filter.
    const auto dimBox = [this](const QString &name, double l, double t, double w) {
        QLineEdit *b = text(name, l, t, w, 240, Рисунок1);
        filterKeys(b, fasteners::kNone);
        b->setFrame(false);
        b->setAlignment(Qt::AlignCenter);
        QFont fnt = b->font();
        fnt.setPointSizeF(7.5);
        b->setFont(fnt);
        return b;
    };
    // The full-thread picture is shown only when the thread runs the whole length; lengthPicked
    // moves it to the standard's place.
    И_0 = picture(QStringLiteral("И_0"), kPics + QStringLiteral("fullthread.svg"), 1005, 1050, 450, 825, Рисунок1);
    И_0->hide();
    Текст5 = dimBox(QStringLiteral("Текст5"), 120, 150, 855);
    Текст1 = dimBox(QStringLiteral("Текст1"), 1320, 150, 975);
    Текст4 = dimBox(QStringLiteral("Текст4"), 1200, 530, 735);
    Текст3 = dimBox(QStringLiteral("Текст3"), 1320, 1560, 615);
    Текст2 = dimBox(QStringLiteral("Текст2"), 960, 1930, 975);

    caption(QStringLiteral("Метка18"), QStringLiteral("Материал или его плотность"), 360, 3435, 3255, 255);
    Комбо1 = materialBox(QStringLiteral("Комбо1"), 3720, 3360, 1815, 315, kMaterialDecimal);
    caption(QStringLiteral("Метка15"), QStringLiteral("Резьба"), 120, 3885, 855, 255);
    DD = pickList(QStringLiteral("DD"), 1080, 3840, 1455, 315);
    caption(QStringLiteral("Метка16"), QStringLiteral(" Длина"), 2520, 3885, 735, 255);
    LL = pickList(QStringLiteral("LL"), 3360, 3840, 975, 315);
    caption(QStringLiteral("Метка13"), QStringLiteral(" К-во"), 4320, 3885, 615, 255);
    Текст6 = quantityBox(QStringLiteral("Текст6"), 4920, 3840, 1215, 315);
    Текст8 = text(QStringLiteral("Текст8"), 120, 4320, 6015, 315);
    filterKeys(Текст8, fasteners::kNone);
    caption(QStringLiteral("Метка14"), QStringLiteral("Масса"), 120, 4800, 735, 255);
    Текст7 = resultBox(QStringLiteral("Текст7"), 960, 4800, 1575, 315);
    caption(QStringLiteral("Метка17"), QStringLiteral(" кг"), 2520, 4800, 495, 255);
    exitButton(QStringLiteral("Комманда2"), 4920, 4800, 1215, 375);
    // Hidden boxes carry state between handlers: the size row of the current thread, and the
    // length bounds read from it.
    Параметры = hiddenBox(QStringLiteral("Параметры"));
    Lmin = hiddenBox(QStringLiteral("Lmin"));
    Lmax = hiddenBox(QStringLiteral("Lmax"));

    // Events.
    for (QRadioButton *o : {Опция1, Опция2, Опция3, Опция4})
        ev::onOptionClick(o, [this] { optionClicked(); });
    ev::onPick(DD, [this] { threadPicked(); });
    ev::onPick(LL, [this] { lengthPicked(); });
    // A pick from the material list computes the mass. Typed text goes through materialChanged,
    // which skips texts equal to a list entry, so a pick does not compute twice.
    ev::onPick(Комбо1, [this] { AA(); });
    ev::onChange(Комбо1, [this] { materialChanged(); });
    ev::onChange(Текст6, [this] { AA(); });

    // Load.
    Опция1->setChecked(true);
    Опция3->setChecked(true);
    Комбо1->setEditText(QStringLiteral("сталь"));
    Текст6->setText(QStringLiteral("1000"));
    Текст7->clear();
    // Рисунок is called directly so the drawing of the checked standard shows at once.
    О[S1476]->setChecked(true);
    Рисунок();
}

// Returns the first checked of the twelve options, or kNone when none is checked.
ФормаВинты::Std ФормаВинты::chosen() const
{
    for (int i = 0; i < 12; ++i)
        if (О[i]->isChecked())
            return Std(i);
    return kNone;
}

// ---- Procedures ----------------------------------------------------------------------

void ФормаВинты::Очистка()
{
    // Also shows the fine-pitch and extended options again; ДлинаРезьбы, which follows in both
    // click handlers, hides them afresh for the standard.
    DD->clear();
    DD->setEditText(QString());
    LL->clear();
    LL->setEditText(QString());
    emptySize();
    Опция2->show();
    Опция4->show();
    И_0->hide();
}

void ФормаВинты::Размеры()
{
    // Only 1491, 17473, 17474, 17475 and 11644 offer a fine-pitch list; the others ignore Опция2.
    // With kNone the list is left empty.
    DD->clear();
    DD->setEditText(QString());
    const bool fine = Опция2->isChecked();
    QStringList items;
    switch (chosen()) {
    case S1491:
    case S17473:
    case S17474:
    case S17475:
        items = fine ? texts({"М8x1", "М10x1,25", "М12x1,25", "М14x1,5", "М16x1,5", "М18x1,5", "М20x1,5"})
                     : texts({"М1", "М1,2", "М1,4", "М1,6", "М2", "М2,5", "М3", "М3,5", "М4", "М5", "М6", "М8", "М10",
                              "М12", "М14", "М16", "М18", "М20"});
        break;
    case S11644:
        items = fine ? texts({"М8x1", "М10x1,25"})
                     : texts({"М2", "М2,5", "М3", "М3,5", "М4", "М5", "М6", "М8", "М10"});
        break;
    case S1476:
    case S1477:
        items = texts({"М2", "М2,5", "М3", "М4", "М5", "М6", "М8", "М10", "М12"});
        break;
    case S1478:
        items = texts({"М5", "М6", "М8", "М10", "М12"});
        break;
    case S11738:
        items = texts({"М3", "М4", "М5", "М6", "М8", "М10", "М12", "М14", "М16", "М18", "М20", "М22", "М24", "М27",
                       "М30", "М33", "М36"});
        break;
    case S1482:
    case S1485:
        items = texts({"М6", "М8", "М10", "М12", "М16", "М20"});
        break;
    case S1488:
        items = texts({"М5", "М6", "М8", "М10", "М12", "М16", "М20"});
        break;
    case kNone:
        break;
    }
    ev::fill(DD, items);
}

void ФормаВинты::Рисунок()
{
    // Does nothing when no standard is chosen.
    const Std s = chosen();
    if (s == kNone)
        return;
    tarvel::showPicture(Рисунок1, kPics + QStringLiteral("d%1.svg").arg(QString::fromUtf8(kStandards[s].number)));
}

void ФормаВинты::Текст()
{
    const Std s = chosen();
    // Set screws 1476 to 1478 hide Текст3, Текст4 and Текст5. The square-head 1482 and 1485 hide
    // only Текст3, and every other standard shows all three.
    const bool setScrew = s == S1476 || s == S1477 || s == S1478;
    const bool square = s == S1482 || s == S1485;
    Текст3->setVisible(!setScrew && !square);
    Текст4->setVisible(!setScrew);
    Текст5->setVisible(!setScrew);
}

const screws::SizeRow *ФормаВинты::rowGroup() const
{
    using namespace screws::detail;
    // 1477 shares the rows of 1476, and 1485 those of 1482. 17473 and the set and square-head
    // screws have one group whatever the length option. nullptr means no standard, or a standard
    // with two groups and neither length option checked.
    const Std s = chosen();
    const bool normal = Опция3->isChecked(), extended = Опция4->isChecked();
    if (s == S1491 && normal)
        return k1491Normal;
    if (s == S1491 && extended)
        return k1491Extended;
    if (s == S17473)
        return k17473;
    if (s == S17474 && normal)
        return k17474Normal;
    if (s == S17474 && extended)
        return k17474Extended;
    if (s == S17475 && normal)
        return k17475Normal;
    if (s == S17475 && extended)
        return k17475Extended;
    if (s == S11644 && normal)
        return k11644Normal;
    if (s == S11644 && extended)
        return k11644Extended;
    if (s == S1476 || s == S1477)
        return k1476;
    if (s == S1478)
        return k1478;
    if (s == S11738)
        return k11738;
    if (s == S1482 || s == S1485)
        return k1482;
    if (s == S1488)
        return k1488;
    return nullptr;
}

bool ФормаВинты::threadInForce() const
{
    // True only when the row whose key equals the thread text is the row held in Параметры. A
    // thread text edited after the pick, or a row kept from another standard, therefore counts as
    // out of force. False when there is no group or no key matches.
    const screws::SizeRow *group = rowGroup();
    if (!group)
        return false;
    for (const screws::SizeRow *r = group; r->key; ++r)
        if (QString::fromUtf8(r->key) == DD->currentText())
            return QString::fromUtf8(r->row) == Параметры->text();
    return false;
}

void ФормаВинты::ДлинаРезьбы()
{
    const Std s = chosen();
    // Опция4 stays visible only for the four standards with an extended group; the four below also
    // lose the fine-pitch option.
    Опция4->setVisible(s == S1491 || s == S17474 || s == S17475 || s == S11644);
    if (s == S11738 || s == S1482 || s == S1485 || s == S1488) {
        Опция2->hide();
        Опция4->hide();
    }
    const screws::SizeRow *group = rowGroup();
    // When no key matches, the loop leaves Параметры as it was, and threadInForce then returns
    // false for it.
    if (!group) {
        Параметры->setText(QStringLiteral(" "));
    } else {
        for (const screws::SizeRow *r = group; r->key; ++r)
            if (QString::fromUtf8(r->key) == DD->currentText())
                Параметры->setText(QString::fromUtf8(r->row));
    }
    // Bounds, at the positions of the standard's layout.
    struct Bounds {
        int minPos, minLen, maxPos, maxLen;
    };
    Bounds b{};
    switch (s) {
    case S1491:
    case S17473:
    case S17475:
        b = {21, 4, 26, 4};
        break;
    case S17474:
        b = {26, 4, 31, 4};
        break;
    case S11644:
        b = {20, 2, 23, 2};
        break;
    case S1476:
    case S1477:
        b = {16, 2, 19, 2};
        break;
    case S1478:
        b = {22, 2, 25, 2};
        break;
    case S11738:
        b = {12, 2, 15, 3};
        break;
    case S1482:
    case S1485:
        b = {20, 2, 23, 3};
        break;
    case S1488:
        b = {22, 2, 25, 2};
        break;
    // With no standard, Lmin and Lmax keep their former texts.
    case kNone:
        return;
    }
    Lmin->setText(field(Параметры->text(), b.minPos, b.minLen));
    Lmax->setText(field(Параметры->text(), b.maxPos, b.maxLen));
}

void ФормаВинты::AA()
{
    // 1. No material: no mass, no message.
    if (Комбо1->currentText().isEmpty()) {
        Текст7->clear();
        return;
    }
    // 2. From here on a failure shows the input-error box and keeps the mass.
    trap([this] {
        // 3. Density.
        const double rho = density(Комбо1->currentText());
        // 4. Nominal diameter: after "М", up to the "x" of a fine thread.
        const QString thread = DD->currentText();
        // "М10x1,25" has 'x' at index 3, so mid(1, 2) gives "10"; "М6" has none, and mid(1, -1)
        // gives "6".
        const int x = thread.indexOf(QLatin1Char('x'));
        const QString dText = thread.mid(1, x < 0 ? -1 : x - 1);
        // 5. No quantity or no length yet: no mass, no message. This comes
        // before the size row is read, so that a row of another standard
        // still held after a change of standard shows no error.
        if (Текст6->text().isEmpty() || LL->currentText().isEmpty()) {
            Текст7->clear();
            return;
        }
        // A thread or length text shortened in its box computes no mass from
        // the row or the thread length of the size that was picked, and the
        // dimensions and designation of that size go with it. The designation
        // written with the dimension boxes names the thread and length they
        // were written for.
        if (chosen() != kNone &&
            (!threadInForce() ||
             shownDesignation != designation(chosen(), DD->currentText(), LL->currentText()))) {
            // emptySize also clears the mass box Текст7, so a mismatch shows no mass at all rather
            // than one for another size.
            emptySize();
            И_0->hide();
            return;
        }
        // 6. Fields of the size row.
        const Std s = chosen();
        // The field at position 1, four wide, is parsed below as the pitch p.
        const QString row = Параметры->text();
        const QString P = field(row, 1, 4);
        // mh stays 0 for the set screws, whose mass comes from the volume V below.
        double mh = 0;
        switch (s) {
        case S1491:
        case S17473:
        case S17475:
            mh = f(row, 31, 10);
            break;
        case S17474:
            mh = f(row, 36, 10);
            break;
        case S11644:
            mh = f(row, 26, 13);
            break;
        case S11738:
            mh = f(row, 22, 12);
            break;
        case S1482:
        case S1485:
            mh = f(row, 27, 12);
            break;
        case S1488:
            mh = f(row, 28, 12);
            break;
        default:
            break;
        }
        // 7. Mass of one screw.
        double M1 = 0;
        // With no standard M1 stays 0, and the written mass is 0 for any quantity.
        if (s != kNone) {
            const double d = num::parse(dText);
            const double p = num::parse(P);
            const double d2 = pitchDiameter(d, p);
            const double L = num::parse(LL->currentText());
            // The row's head value is scaled by rho / kSteel, so it follows the chosen density.
            const double head = mh / kSteel * rho;
            // Reads the thread length back from Текст3, which lengthPicked set and clipped to L.
            const auto b = [this] { return val(Текст3); };
            switch (s) {
            case S1491:
            case S17473:
            case S11644:
            case S11738:
            case S1488: {
                const double bb = b();
                // The threaded length bb counts as a cylinder of the pitch diameter d2, and the
                // rest of the shank as one of the nominal diameter d. Volumes are multiplied by
                // rho and divided by 1e6. For d = 10 the cross-section S(d) ≈ 78.54.
                M1 = S(d2) * bb * rho / 1e6 + S(d) * (L - bb) * rho / 1e6 + head;
                break;
            }
            case S17474:
            case S17475: {
                const double bb = b();
                const double k = s == S17474 ? f(row, 16, 4) : f(row, 11, 4);
                // For these two standards the row's head height k also comes off the plain shank.
                M1 = S(d2) * bb * rho / 1e6 + S(d) * (L - bb - k) * rho / 1e6 + head;
                break;
            }
            case S1482: {
                const double dp = f(row, 12, 3), z = f(row, 16, 3);
                // The part z long has the row's diameter dp; the remaining L − z has the pitch
                // diameter.
                M1 = S(d2) * (L - z) * rho / 1e6 + S(dp) * z * rho / 1e6 + head;
                break;
            }
            case S1485:
                M1 = S(d2) * L * rho / 1e6 + head;
                break;
            case S1476:
            case S1477:
            case S1478: {
                // D = d − p is the cross-section diameter of the set screws, and n·t·D, from the
                // row's fields n and t, comes off each volume.
                const double D = d - p;
                const double n = f(row, 6, 3), t = f(row, 10, 3);
                double V = 0;
                if (s == S1476) {
                    const double dt = f(row, 14, 1);
                    // The conical end is a frustum from d down to dt, of height h = (d − dt)/2 and
                    // volume π·h·(d² + d·dt + dt²)/12; a cylinder of D covers the rest of L.
                    V = -n * t * D + (kPi / 24) * (d - dt) * (d * d + d * dt + dt * dt) + (L - (d - dt) / 2) * S(D);
                } else if (s == S1477) {
                    V = L * S(D) - n * t * D;
                } else {
                    const double z = f(row, 14, 3), dp = f(row, 18, 3);
                    V = (L - z) * S(D) - n * t * D + S(dp) * z;
                }
                M1 = V * rho / 1e6;
                break;
            }
            case kNone:
                break;
            }
        }
        // 8-9. Mass of the quantity, by the ladder.
        writeMass(Текст7, val(Текст6) * M1, Ladder::ScrewStudWasher);
    });
}

// ---- Handlers ------------------------------------------------------------------------

void ФормаВинты::standardClicked(Std)
{
    // Очистка runs first, and Размеры fills the thread list for the new standard. ДлинаРезьбы then
    // reads rowGroup, hides options and sets the bounds.
    Очистка();
    Рисунок();
    Текст();
    Размеры();
    ДлинаРезьбы();
}

void ФормаВинты::optionClicked()
{
    // The standard, its drawing and the visible boxes stay as they were, so only the lists and the
    // row are rebuilt.
    Очистка();
    Размеры();
    ДлинаРезьбы();
}

void ФормаВинты::threadPicked()
{
    // Runs first so that Параметры, Lmin and Lmax belong to the new thread before the length list
    // is built from them.
    ДлинаРезьбы();
    emptySize();
    LL->clear();
    LL->setEditText(QString());
    const Std s = chosen();
    QStringList series = lengthSeries();
    // 11644 drops 3,5, 7, 9 and 11. 11738 keeps 3,5 and drops 7, 9 and 11 here and seven more
    // lengths below.
    for (const char *v : {"3,5", "7", "9", "11"})
        if (s == S11644 || (s == S11738 && QLatin1String(v) != QLatin1String("3,5")))
            series.removeAll(QString::fromUtf8(v));
    if (s == S11738)
        for (const char *v : {"13", "28", "32", "38", "42", "48", "95"})
            series.removeAll(QString::fromUtf8(v));
    trapSilent([&] { ev::fill(LL, lengthsBetween(series, Lmin->text(), Lmax->text())); });
}

void ФормаВинты::lengthPicked()
{
    trapSilent([this] {
        // Hidden first; only a case whose thread covers the whole length shows it again.
        И_0->hide();
        const Std s = chosen();
        // A thread text shortened in its box shows no dimensions or
        // designation from the row of the thread that was picked.
        if (s != kNone && !threadInForce()) {
            emptySize();
            return;
        }
        if (s != kNone) {
            const QString row = Параметры->text();
            const QString thread = DD->currentText();
            const double L = num::parse(LL->currentText());
            Текст1->setText(thread);
            // Moves the marker only horizontally, to a place given in twips.
            const auto marker = [this](double left) {
                И_0->move(tarvel::px(left), И_0->y());
                И_0->show();
            };
            switch (s) {
            case S1491:
            case S17473:
            case S11644:
            case S11738: {
                const bool rounded = s == S11644, socket = s == S11738;
                // The head diameter, head height and thread length sit at different positions in
                // the 11644 and 11738 rows than in the 1491 and 17473 rows.
                const double hd = rounded || socket ? f(row, 6, 2) : f(row, 6, 4);
                const double hh = rounded ? f(row, 9, 3) : socket ? f(row, 9, 2) : f(row, 11, 4);
                const double tl = rounded ? f(row, 17, 2) : socket ? f(row, 19, 2) : f(row, 16, 4);
                put(Текст4, hh);
                // Текст2 is the overall length: head height plus L.
                put(Текст2, val(Текст4) + L);
                put(Текст3, tl);
                // When L is not longer than the tabulated thread length, the thread runs full
                // length: Текст3 shows L and the marker appears.
                if (L <= val(Текст3)) {
                    put(Текст3, L);
                    marker(rounded ? 960 : socket ? 1080 : 1000);
                }
                Текст5->setText(QStringLiteral("ф") + num::toText(hd));
                break;
            }
            case S17474:
            case S17475: {
                // 17474 adds the field at 11 to the head height. The head lies within L, so the
                // overall length is Текст4 + L − hh and the thread is compared with L − hh.
                const bool raised = s == S17474;
                const double hh = raised ? f(row, 16, 4) : f(row, 11, 4);
                put(Текст4, raised ? f(row, 11, 4) + hh : hh);
                put(Текст2, val(Текст4) + L - hh);
                put(Текст3, raised ? f(row, 21, 4) : f(row, 16, 4));
                if (val(Текст3) >= L - hh) {
                    put(Текст3, L - hh);
                    marker(raised ? 1000 : 960);
                }
                Текст5->setText(QStringLiteral("ф") + num::toText(f(row, 6, 4)));
                break;
            }
            case S1482:
            case S1485: {
                put(Текст4, f(row, 9, 2));
                put(Текст2, val(Текст4) + L);
                // Square heads show their side twice, e.g. "10x10" for a side of 10.
                const QString sq = num::toText(f(row, 6, 2));
                Текст5->setText(sq + QStringLiteral("x") + sq);
                break;
            }
            case S1488: {
                put(Текст4, f(row, 9, 3) + f(row, 17, 1));
                put(Текст2, val(Текст4) + L);
                put(Текст3, f(row, 19, 2));
                if (L <= val(Текст3)) {
                    put(Текст3, L);
                    marker(1080);
                }
                const QString sq = num::toText(f(row, 6, 2));
                Текст5->setText(sq + QStringLiteral("x") + sq);
                break;
            }
            // Set screws have no head, so only the overall length L is written.
            case S1476:
            case S1477:
            case S1478:
                put(Текст2, L);
                break;
            case kNone:
                break;
            }
            // Records the thread and length these boxes were written for; AA compares it with the
            // current texts.
            shownDesignation = designation(s, thread, LL->currentText());
            Текст8->setText(shownDesignation);
        }
    });
    // Runs after the trapSilent block whether or not that block returned early.
    AA();
}

void ФормаВинты::emptySize()
{
    empty({Текст1, Текст2, Текст3, Текст4, Текст5, Текст7, Текст8});
    shownDesignation.clear();
}

void ФормаВинты::materialChanged()
{
    // A pick from the list runs the computation by itself.
    if (materials().contains(Комбо1->currentText()))
        return;
    AA();
}
