/*
 * Shows one value from a form or position tolerance table, chosen by tolerance kind, nominal size
 * interval and degree of accuracy. Two hidden boxes, Поле0 and Поле1, carry the kind's interval
 * set and table code between steps: Index writes them, and Interwal, lookup and Prim read them
 * back as numbers. A kind pick runs Index, Interwal, lookup and Prim in that order, while a pick
 * of interval or degree runs the chain without Interwal, so the picked interval stays. The found
 * cell goes to Текст1 and is then put in its unit by unitStep.
 */
#include "formtolerances.h"

#include "shell/events.h"
#include "shell/numtext.h"
#include "shell/tables.h"
#include "tolerancetables.h"

#include <QIcon>

TARVEL_REGISTER_WINDOW("Форма64", Форма64)

using tarvel::qs;
using namespace tolerances;

namespace {
// The window's frame adds 480 twips to its height.
constexpr double kFrameH = 480;

// A number held in a box's text, or nothing.
bool numberOf(const QString &text, double &out) { return num::tryParse(text, out); }

// One form table as its first row and row count, so look can walk any of the four tables through a
// single type.
struct Table {
    const FormRow *rows;
    std::size_t count;
};
// The count comes from the array's own size, so a table's length is never written by hand.
template <std::size_t N> Table table(const FormRow (&t)[N]) { return {t, N}; }
} // namespace

Форма64::Форма64()
    : ToolWindow(QStringLiteral("Форма64"), QStringLiteral("Допуски формы и расположения"), 4965 + 120, 4100)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(tarvel::loadPicture(QStringLiteral(":/main/tolerances/icon.svg"), QSize(32, 32))));
    useWindowFace();
    const QFont f = font();
    const QFont big = tarvel::windowFace(f, 12), mid = tarvel::windowFace(f, 9.75);
    const QColor navy(0, 0, 128), maroon(128, 0, 0), dark(0, 0, 64), purple(128, 0, 128);

    // These hidden boxes hold the current kind's interval set and table code as text.
    Поле0 = text(QStringLiteral("Поле0"), 0, 720, 375, 375);
    Поле1 = text(QStringLiteral("Поле1"), 360, 720, 375, 405);
    Поле0->hide();
    Поле1->hide();

    QLabel *Метка1 = label(QStringLiteral("Метка1"),
                           QStringLiteral("Допуски формы и расположения поверхностей по ГОСТ 24643-81"), 480, 0, 3735,
                           495);
    Метка1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    tarvel::setForeColor(Метка1, navy);
    QLabel *Метка4 = label(QStringLiteral("Метка4"), QStringLiteral("Допуск "), 480, 600, 855, 255);
    Метка4->setAlignment(Qt::AlignRight | Qt::AlignTop);
    tarvel::setForeColor(Метка4, maroon);
    Комбо1 = combo(QStringLiteral("Комбо1"), 1320, 600, 3255, 315, true);
    tarvel::setForeColor(Комбо1, maroon);
    QLabel *Метка2 = label(QStringLiteral("Метка2"), QStringLiteral("Номинальный размер"), 240, 1080, 2055, 255);
    tarvel::setForeColor(Метка2, dark);
    Комбо2 = combo(QStringLiteral("Комбо2"), 2280, 1080, 2295, 315, true);
    tarvel::setForeColor(Комбо2, dark);
    label(QStringLiteral("Метка3"), QStringLiteral("Степень точности"), 240, 1440, 1695, 255);
    Комбо3 = combo(QStringLiteral("Комбо3"), 2280, 1440, 735, 315, true);
    QLabel *Метка5 = label(QStringLiteral("Метка5"), QStringLiteral("Значение допуска"), 240, 1800, 2295, 255);
    Метка5->setFont(mid);
    tarvel::setForeColor(Метка5, purple);
    Текст1 = resultBox(QStringLiteral("Текст1"), 2520, 1800, 735, 360, nullptr, false);
    Текст1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Текст1->setFont(big);
    tarvel::setForeColor(Текст1, purple);
    Метка6 = label(QStringLiteral("Метка6"), QStringLiteral("мкм"), 3360, 1800, 855, 375);
    Метка6->setFont(big);
    tarvel::setForeColor(Метка6, purple);
    Текст2 = textMulti(QStringLiteral("Текст2"), 120, 2400, 4695, 975);
    Текст2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    tarvel::setForeColor(Текст2, QColor(192, 0, 0));
    QString note;
    for (std::string_view line : kRunoutNote)
        note += qs(line) + QStringLiteral("\r\n");
    Текст2->setPlainText(note);

    QStringList kinds, degrees;
    for (const Kind &k : kFormKinds)
        kinds << qs(k.name);
    for (int d = 1; d <= 16; ++d)
        degrees << QString::number(d);
    ev::fill(Комбо1, kinds);
    ev::fill(Комбо3, degrees);
    for (QWidget *c : std::initializer_list<QWidget *>{Комбо1, Комбо2, Комбо3, Текст1, Текст2})
        filterKeys(c, keys::kNone);

    // Index must run first because Interwal, lookup and Prim read the boxes it writes; Interwal
    // must precede lookup so the look-up sees the refilled interval list.
    ev::onPick(Комбо1, [this] {
        Index();
        Interwal();
        lookup();
        Prim();
    });
    // An interval or degree pick leaves the interval list as it is and only redoes the look-up and
    // the window height.
    for (QComboBox *c : {Комбо2, Комбо3})
        ev::onPick(c, [this] {
            Index();
            lookup();
            Prim();
        });

    setTabOrder(Текст1, Комбо2);
    setTabOrder(Комбо2, Комбо3);
    setTabOrder(Комбо3, Комбо1);
    setTabOrder(Комбо1, Текст2);

    // Load.
    tarvel::setBackColor(this, QColor(255, 255, 220));
    tarvel::setBackColor(Текст2, QColor(255, 255, 220));
    // The kind pick's chain is run explicitly so the window opens with the value for the
    // preselected kind at degree 7.
    ev::select(Комбо1, QStringLiteral("радиального биения"));
    ev::select(Комбо3, QStringLiteral("7"));
    Index();
    Interwal();
    lookup();
    Prim();
    Текст1->setFocus();
}

void Форма64::Index()
{
    // A kind with no entry in kFormKinds leaves both boxes holding the previous kind's values.
    const QString kind = Комбо1->currentText();
    for (const Kind &k : kFormKinds)
        if (qs(k.name) == kind) {
            Поле0->setText(QString::number(k.intervalSet));
            Поле1->setText(QString::number(k.tableCode));
        }
}

void Форма64::Interwal()
{
    double set = 0;
    numberOf(Поле0->text(), set);
    QStringList items;
    // Interval set 3 takes the length intervals; any other number takes the diameter intervals.
    if (set == 3)
        for (std::string_view k : kLengthIntervals)
            items << qs(k);
    else
        for (std::string_view k : kDiameterIntervals)
            items << qs(k);
    Комбо2->clear();
    ev::fill(Комбо2, items);
    // Each kind pick therefore starts from the list's first interval.
    ev::select(Комбо2, items.first());
}

void Форма64::lookup()
{
    double code = 0;
    numberOf(Поле1->text(), code);
    // Codes 1 and 2 go to Dopusk1; every other code goes to Dopusk2, which writes nothing unless
    // the code is 3 or 4.
    if (code == 1 || code == 2)
        Dopusk1();
    else
        Dopusk2();
}

bool Форма64::look(int tableCode)
{
    // Any code other than 1, 2 or 3 reads the runout table.
    const Table t = tableCode == 1   ? table(kFlatness)
                    : tableCode == 2 ? table(kParallelism)
                    : tableCode == 3 ? table(kRoundness)
                                     : table(kRunout);
    // A degree that is no number (the list emptied with Backspace) finds no cell.
    double degree = 0;
    if (!numberOf(Комбо3->currentText(), degree))
        return false;
    const QString interval = Комбо2->currentText();
    bool written = false;
    // Column d holds degree d, so degree 7 reads um[6]; if several rows carry the interval's key,
    // the last one written wins.
    for (std::size_t r = 0; r < t.count; ++r)
        for (int d = 1; d <= 16; ++d)
            if (degree == d && qs(t.rows[r].key) == interval) {
                put(Текст1, t.rows[r].um[d - 1]);
                written = true;
            }
    return written;
}

// The unit step follows a cell just written: without one, the value box
// still holds the previous value, already in its unit.
void Форма64::Dopusk1()
{
    double code = 0;
    numberOf(Поле1->text(), code);
    if ((code == 1 && look(1)) || (code == 2 && look(2)))
        unitStep();
}

void Форма64::Dopusk2()
{
    double code = 0;
    numberOf(Поле1->text(), code);
    if ((code == 3 && look(3)) || (code == 4 && look(4)))
        unitStep();
}

// Degrees 1 to 12 keep the cell in micrometres; from 13 on the value is divided by 1000 and shown
// in millimetres, so a cell of 250 at degree 14 shows 0.25 мм.
void Форма64::unitStep()
{
    double degree = 0, value = 0;
    if (!numberOf(Комбо3->currentText(), degree) || !numberOf(Текст1->text(), value))
        return;
    if (degree < 13) {
        put(Текст1, value);
        Метка6->setText(QStringLiteral("мкм"));
    } else {
        put(Текст1, value / 1000);
        Метка6->setText(QStringLiteral("мм"));
    }
}

void Форма64::Prim()
{
    double code = 0;
    numberOf(Поле1->text(), code);
    // Only table code 4 shows the runout note: the fixed height is 4100 − 480 = 3620 twips with it
    // and 2900 − 480 = 2420 without it.
    if (code == 4) {
        setFixedHeight(tarvel::px(4100 - kFrameH));
        Текст2->show();
    } else {
        setFixedHeight(tarvel::px(2900 - kFrameH));
        Текст2->hide();
    }
}
