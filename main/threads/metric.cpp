/*
 * Shows the metric thread window. The coarse and fine options choose which designations N lists.
 * The screw and nut options choose the tolerance fields in Комбо1 and whether the nut drawing is
 * shown. A coarse or fine click calls Очистить, which clears the captions and refills N. A screw
 * or nut click calls Очистить1 and Профиль and refills Комбо1. Picking a designation puts a
 * default field into an empty Комбо1 and then calls AA. AA reads the diameter and pitch out of the
 * designation text by character columns, computes the profile and tolerance values, and writes
 * every caption only at the end.
 */
#include "metric.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/helpers.h"
#include "shell/numtext.h"
#include "shell/tables.h"

#include <cmath>

TARVEL_REGISTER_WINDOW("Metr_Rez", Rez_metr)

using tarvel::qs;

namespace {

// The message given to trapWith when AA fails.
const QString kFailure = QStringLiteral("какую резьбу Вы хотели бы посмотреть?");

// Coarse pitch by nominal diameter.
struct Coarse {
    int d;
    double p;
};
// Diameters in mm with their coarse pitch, in the order coarseItems lists them.
constexpr Coarse kCoarse[] = {
    {3, 0.5},  {4, 0.7},  {5, 0.8},  {6, 1},    {7, 1},    {8, 1.25}, {9, 1.25}, {10, 1.5}, {11, 1.5}, {12, 1.75},
    {14, 2},   {16, 2},   {18, 2.5}, {20, 2.5}, {22, 2.5}, {24, 3},   {27, 3},   {30, 3.5}, {33, 3.5}, {36, 4},
    {39, 4},   {42, 4.5}, {45, 4.5}, {48, 5},   {52, 5},   {56, 5.5}, {60, 5.5}, {64, 6},   {68, 6},   {70, 6},
};

// Exact match on the diameter. A diameter absent from kCoarse, such as 13, returns 0.
double coarsePitch(double d)
{
    for (const Coarse &c : kCoarse)
        if (d == c.d)
            return c.p;
    return 0;
}

// Fine pitches of each nominal diameter, in list order.
struct Fine {
    int d;
    std::string_view pitches;
};
// Each entry holds that diameter's pitches as one text, separated by ';' and written with a
// decimal comma.
constexpr Fine kFine[] = {
    {3, "0,35"},
    {4, "0,5"},
    {5, "0,5"},
    {6, "0,75;0,5"},
    {7, "0,75;0,5"},
    {8, "1;0,75;0,5"},
    {9, "1;0,75;0,5"},
    {10, "1,25;1;0,75;0,5"},
    {11, "1;0,75;0,5"},
    {14, "1,5;1,25;1;0,75;0,5"},
    {15, "1,5;1"},
    {16, "1,5;1;0,75;0,5"},
    {17, "1,5;1"},
    {18, "2;1,5;1;0,75;0,5"},
    {20, "2;1,5;1;0,75;0,5"},
    {22, "2;1,5;1;0,75;0,5"},
    {24, "2;1,5;1;0,75"},
    {25, "2;1,5;1"},
    {27, "2;1,5;1;0,75"},
    {30, "3;2;1,5;1;0,75"},
    {33, "3;2;1,5;1;0,75"},
    {35, "1,5"},
    {36, "3;2;1,5;1"},
    {39, "3;2;1,5;1"},
    {40, "3;2;1,5"},
    {42, "4;3;2;1,5;1"},
    {45, "4;3;2;1,5;1"},
    {48, "4;3;2;1,5;1"},
    {50, "3;2;1,5"},
    {52, "4;3;2;1,5;1"},
    {55, "4;3;2;1,5"},
    {56, "4;3;2;1,5;1"},
    {58, "4;3;2;1,5"},
    {60, "4;3;2;1,5;1"},
    {62, "4;3;2;1,5"},
    {64, "4;3;2;1,5;1"},
    {65, "4;3;2;1,5"},
    {68, "4;3;2;1,5;1"},
    {70, "4;3;2;1,5"},
    {72, "6;4;3;2;1,5;1"},
    {75, "4;3;2;1,5"},
    {76, "6;4;3;2;1,5;1"},
    {80, "6;4;3;2;1,5;1"},
    {85, "6;4;3;2;1,5"},
    {90, "6;4;3;2;1,5"},
    {95, "6;4;3;2;1,5"},
};

// The first character is the grade digit that gradeFactor reads. The second is the position letter
// that AA compares with "h" and "H".
const QStringList kScrewFields = {"4h", "4g", "5h", "5g", "6h", "6g", "7h", "7g", "8h", "8g", "9h", "9g"};
const QStringList kNutFields = {"4H", "4G", "5H", "5G", "6H", "6G", "7H", "7G", "8H", "8G", "9H", "9G"};

// Tolerance grade factor by the first character of the field, read as a number.
double gradeFactor(const QString &field)
{
    // For example "6g" gives 1 and "7H" gives 1.25. Grade 3 has a factor but appears in neither
    // field list. Any other first character returns 0.
    const double g = num::parse(field.left(1));
    if (g == 3)
        return 0.5;
    if (g == 4)
        return 0.63;
    if (g == 5)
        return 0.8;
    if (g == 6)
        return 1;
    if (g == 7)
        return 1.25;
    if (g == 8)
        return 1.6;
    if (g == 9)
        return 2;
    return 0;
}

// Geometric mean of the diameter range of d (the first bound exclusive, the
// others inclusive).
double meanDiameter(double d)
{
    // For example d = 5.6 falls in the second range and d = 10 does too. Anything above 90 takes
    // the last value.
    if (d < 5.6)
        return 3.95979797464467;
    if (d <= 11.2)
        return 7.91959594928933;
    if (d <= 22.4)
        return 15.8391918985787;
    if (d <= 45)
        return 31.7490157327751;
    if (d <= 90)
        return 63.6396103067893;
    return 127.279220613579;
}

// Micrometres to millimetres, half up to 10 µm.
double toMm(double t)
{
    // The value is rounded to hundredths of a millimetre, half up. For example 137 µm gives 0.14
    // mm and 132 µm gives 0.13 mm.
    return num::fix(chk::add(chk::div(t, 10), 0.5)) / 100;
}

// A number as a caption shows it and as it reads back.
double through(double v)
{
    // Rejects a non-finite value, then round-trips it through caption text. Later steps therefore
    // use the same number the caption would show.
    return num::parse(num::toText(chk::finite(v)));
}

} // namespace

// Items such as "М3" to "М70", in kCoarse order.
QStringList Rez_metr::coarseItems()
{
    QStringList out;
    for (const Coarse &c : kCoarse)
        out << QStringLiteral("М") + QString::number(c.d);
    return out;
}

// Diameters below 10 get a trailing blank, so the "х" always sits in the fourth character: "М6
// х0,75" and "М14х1,5". AA reads the diameter and the pitch from fixed columns that rely on this.
QStringList Rez_metr::fineItems()
{
    QStringList out;
    for (const Fine &f : kFine) {
        const QString head = QStringLiteral("М") + QString::number(f.d) + (f.d < 10 ? QStringLiteral(" ") : QString());
        for (const QString &p : qs(f.pitches).split(QLatin1Char(';')))
            out << head + QStringLiteral("х") + p;
    }
    return out;
}

Rez_metr::Rez_metr()
    : ThreadWindow(QStringLiteral("Rez_metr"), QStringLiteral("Метрическая"), 5550, 4755)
{
    const QColor cream(255, 255, 192);
    QGroupBox *Рамка1 = frame(QStringLiteral("Рамка1"), QStringLiteral("Основные размеры и допуски"), 120, 120,
                              5295, 4455);
    tarvel::setBackColor(Рамка1, cream);
    tarvel::setForeColor(Рамка1, QColor(0, 0, 128));
    underline(Рамка1);

    QLabel *Рисунок2 = label(QStringLiteral("Рисунок2"), QString(), 240, 240, 2295, 735, Рамка1);
    tarvel::setBackColor(Рисунок2, cream);
    Опция3 = smallOption(QStringLiteral("Опция3"), QStringLiteral("для винта"), 120, 120, 1815, 255, Рисунок2);
    Опция4 = smallOption(QStringLiteral("Опция4"), QStringLiteral("для гайки"), 120, 410, 1215, 255, Рисунок2);
    Опция1 = smallOption(QStringLiteral("Опция1"), QStringLiteral("с крупным шагом"), 2640, 360, 2055, 255, Рамка1);
    Опция2 = smallOption(QStringLiteral("Опция2"), QStringLiteral("с мелким шагом"), 2640, 600, 2055, 375, Рамка1);
    for (QRadioButton *o : {Опция1, Опция2, Опция3, Опция4})
        tarvel::setBackColor(o, cream);
    for (QRadioButton *o : {Опция3, Опция4})
        tarvel::setForeColor(o, QColor(128, 0, 0));
    pair(Опция1, Опция2);
    pair(Опция3, Опция4);

    N = combo(QStringLiteral("N"), 3600, 1080, 1335, 315, true, Рамка1);
    N->setEditText(QStringLiteral("не выбрано"));
    smallFace(N);
    QLabel *Метка4 = label(QStringLiteral("Метка4"), QStringLiteral("Поле допуска"), 3600, 1560, 1335, 255, Рамка1);
    tarvel::setForeColor(Метка4, QColor(128, 0, 128));
    smallFace(Метка4);
    Комбо1 = combo(QStringLiteral("Комбо1"), 4200, 1920, 735, 315, true, Рамка1);
    smallFace(Комбо1);
    // Both boxes are pick-only lists: only Backspace reaches them.
    filterKeys(N, keys::kNone);
    filterKeys(Комбо1, keys::kNone);

    QLabel *Рисунок1 = drawing(QStringLiteral("Рисунок1"), QStringLiteral(":/main/threads/metric_screw.svg"), 120,
                               1080, 3375, 2295, Рамка1);
    tarvel::setBackColor(Рисунок1, Qt::white);
    Изображение1 = drawing(QStringLiteral("Изображение1"), QStringLiteral(":/main/threads/metric_nut.svg"), 0, 0,
                           3405, 2295, Рисунок1);
    auto mark = [&](const QString &name, double l, double t, double w) {
        QLabel *m = value(name, l, t, w, 165, Рисунок1, true);
        tarvel::setBackColor(m, Qt::white);
        smallFace(m);
        return m;
    };
    QLabel *Метка3 = mark(QStringLiteral("Метка3"), 1000, 40, 615);
    Метка3->setText(QStringLiteral("60°"));
    h = mark(QStringLiteral("h"), 120, 360, 615);
    D1 = mark(QStringLiteral("D1"), 2700, 975, 600);
    D2 = mark(QStringLiteral("D2"), 2400, 1200, 600);
    D3 = mark(QStringLiteral("D3"), 2160, 1485, 600);
    P = mark(QStringLiteral("P"), 1020, 1380, 615);

    QLabel *Метка2 = label(QStringLiteral("Метка2"), QStringLiteral("верхнее нижнее"), 2760, 3360, 1575, 255, Рамка1);
    smallFace(Метка2);
    Метка5 = label(QStringLiteral("Метка5"), QStringLiteral("Оклонения для наружнего диаметра, мкм"), 120, 3480, 2535,
                   495, Рамка1);
    Метка6 = label(QStringLiteral("Метка6"), QStringLiteral("Отклонения для среднего диаметра, мкм"), 120, 3960, 2415,
                   405, Рамка1);
    for (QLabel *m : {Метка5, Метка6}) {
        tarvel::setForeColor(m, QColor(128, 0, 128));
        smallFace(m);
    }
    auto deviation = [&](const QString &name, double l, double t) {
        QLabel *m = label(name, name, l, t, 735, 270, Рамка1);
        m->setFrameShape(QFrame::Box);
        m->setAlignment(Qt::AlignCenter);
        tarvel::setBackColor(m, palette().color(QPalette::Base));
        smallFace(m);
        return m;
    };
    Метка7 = deviation(QStringLiteral("Метка7"), 2760, 3615);
    Метка8 = deviation(QStringLiteral("Метка8"), 3480, 3615);
    Метка9 = deviation(QStringLiteral("Метка9"), 2760, 4080);
    Метка10 = deviation(QStringLiteral("Метка10"), 3480, 4080);

    // The exit button lies over the frame's lower right corner.
    exit(4560, 4080, 735, 350);

    // Switching between coarse and fine discards the captions and rebuilds N from the other list.
    ev::onOptionClick(Опция1, [this] { Очистить(); });
    ev::onOptionClick(Опция2, [this] { Очистить(); });
    // Clearing comes first so the deviation headings match the new option. The field list is then
    // replaced and left with no selection, so the next pick in N puts in the default field.
    ev::onOptionClick(Опция3, [this] {
        Очистить1();
        Профиль();
        Комбо1->clear();
        Комбо1->addItems(kScrewFields);
        Комбо1->setCurrentIndex(-1);
        Комбо1->setEditText(QString());
    });
    ev::onOptionClick(Опция4, [this] {
        Очистить1();
        Профиль();
        Комбо1->clear();
        Комбо1->addItems(kNutFields);
        Комбо1->setCurrentIndex(-1);
        Комбо1->setEditText(QString());
    });
    // An empty field becomes "6g" for the screw or "6H" for the nut before AA reads it.
    ev::onPick(N, [this] {
        if (Комбо1->currentText().isEmpty())
            Комбо1->setEditText(Опция3->isChecked() ? QStringLiteral("6g") : QStringLiteral("6H"));
        AA();
    });
    ev::onPick(Комбо1, [this] { AA(); });

    // Load.
    Опция1->setChecked(true);
    Опция3->setChecked(true);
    N->setEditText(QStringLiteral("не выбрано"));
    Профиль();
}

// Empties every computed caption and rewrites the two deviation headings for screw or nut.
void Rez_metr::Очистить1()
{
    empty({D1, D2, D3, P, h, Метка7, Метка8, Метка9, Метка10});
    if (Опция3->isChecked()) {
        Метка5->setText(QStringLiteral("Оклонения для наружнего диаметра винта, мм"));
        Метка6->setText(QStringLiteral("Оклонения для среднего диаметра винта, мм"));
    } else {
        Метка5->setText(QStringLiteral("Оклонения для внутреннего диаметра гайки, мм"));
        Метка6->setText(QStringLiteral("Оклонения для среднего диаметра гайки, мм"));
    }
}

// Also rebuilds N from the list of the checked pitch option, leaves it unselected and shows the
// placeholder text.
void Rez_metr::Очистить()
{
    Очистить1();
    N->clear();
    N->addItems(Опция1->isChecked() ? coarseItems() : fineItems());
    N->setCurrentIndex(-1);
    N->setEditText(QStringLiteral("не выбрано"));
}

// The nut drawing lies inside the screw drawing at its origin, so showing it covers the screw
// drawing.
void Rez_metr::Профиль()
{
    Изображение1->setVisible(Опция4->isChecked());
}

void Rez_metr::AA()
{
    // Every value is worked out before the first caption is written, so a
    // failure leaves all captions as they were.
    trapWith(kFailure, [this] {
        using chk::add, chk::sub, chk::mul, chk::div, chk::pow;
        const QString designation = N->currentText();
        // For "М14х1,5" the diameter columns give "14". For "М6 х0,75" they give "6 ", which is
        // then parsed.
        const QString diameterText = tarvel::columns(designation, 2, 3);
        const bool fine = Опция2->isChecked();
        const bool nut = Опция4->isChecked();

        // Diameter and pitch.
        const double d = num::parse(diameterText);
        QString pitchText;
        double p;
        // Fine designations carry their pitch in columns 5–8 ("1,5" or "0,75"). Coarse pitches
        // come from kCoarse and are turned into text for the P caption.
        if (fine) {
            pitchText = tarvel::columns(designation, 5, 8);
            p = num::parse(pitchText);
        } else {
            p = coarsePitch(d);
            pitchText = num::toText(p);
        }

        // Profile: the minor diameter as its caption shows it unrounded, the
        // height from it, and the rounded diameters.
        const double minor = through(sub(d, mul(1.082531755, p)));
        const double height = through(div(sub(num::parse(diameterText), minor), 2));
        const QString minorText = threads::kDiameter + num::toText(num::round(minor, 2));
        const QString majorText = threads::kDiameter + diameterText;
        const QString pitchDiameterText =
            threads::kDiameter + num::toText(num::round(through(sub(d, mul(0.649519053, p))), 2));
        const QString heightText = num::toText(num::round(height, 2));

        // Tolerances (micrometres), rounded to millimetres.
        const QString field = Комбо1->currentText();
        const double dm = meanDiameter(d);
        const double k = gradeFactor(field);
        // For 6g, p = 1.5, d = 10 (k = 1): Td = 180·1.3104 − 3.15/1.2247 ≈ 233.3 µm, which gives
        // 0.23 mm. Td2 = 90·1.1761·1.2299 ≈ 130.2 µm, which gives 0.13 mm.
        double Td = mul(k, sub(mul(180, pow(p, 2.0 / 3.0)), div(3.15, pow(p, 0.5))));
        double Td2 = mul(mul(mul(k, 90), pow(p, 0.4)), pow(dm, 0.1));
        Td = toMm(Td);
        Td2 = toMm(Td2);
        const QString position = field.mid(1, 1);
        // For p = 1.5, 15 + 16.5 = 31.5 µm gives 0.03 mm. Position h gives es = 0 and any other
        // gives −0.03. Position H gives EI = 0 and any other gives +0.03.
        const double g = toMm(add(15, mul(11, p)));
        const double es = position == QLatin1String("h") ? 0 : -g;
        const double EI = position == QLatin1String("H") ? 0 : g;
        // The formula changes at p = 0.8. For p = 1.5 (k = 1), 230·1.3282 ≈ 305.5 µm gives 0.31
        // mm.
        double TD1 = p <= 0.8 ? mul(k, sub(mul(433, p), mul(190, pow(p, 1.22)))) : mul(mul(k, 230), pow(p, 0.7));
        TD1 = toMm(TD1);
        // The Td2 formula scaled by 1.32 before rounding: 1.32·130.2 ≈ 171.8 µm, which gives 0.17
        // mm.
        const double TD2 = toMm(mul(mul(mul(k, 1.32 * 90), pow(p, 0.4)), pow(dm, 0.1)));

        QString upper1, lower1, upper2, lower2;
        // For the screw, both upper deviations are es and the lower ones subtract the tolerance.
        // In the M10 6g example this gives −0.03 over −0.26 and −0.03 over −0.16. For the nut, EI
        // is the lower deviation and EI plus the tolerance is the upper.
        if (Опция3->isChecked()) {
            upper1 = num::toText(es);
            lower1 = num::toText(sub(es, Td));
            upper2 = num::toText(es);
            lower2 = num::toText(sub(es, Td2));
        } else {
            upper1 = num::toText(add(EI, TD1));
            lower1 = num::toText(EI);
            upper2 = num::toText(add(EI, TD2));
            lower2 = num::toText(EI);
        }

        // Everything is known: write it.
        if (nut) {
            D1->setText(minorText);
            D3->setText(majorText);
        } else {
            D1->setText(majorText);
            D3->setText(minorText);
        }
        D2->setText(pitchDiameterText);
        h->setText(heightText);
        P->setText(pitchText);
        Метка7->setText(upper1);
        Метка8->setText(lower1);
        Метка9->setText(upper2);
        Метка10->setText(lower2);
    });
}
