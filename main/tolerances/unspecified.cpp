/*
 * Shows the unspecified form or position tolerance for the kind in Комбо1, the size interval in
 * Комбо2 and the degree group in Комбо3. The hidden boxes Поле0 and Поле1 are the state the three
 * methods share. Index writes the kind's interval set and table code into them. Interwal reads
 * Поле0 to choose the interval list, and Dopusk3 reads Поле1 to choose the table and writes the
 * millimetre value into Текст1. A new kind must run Index, Interwal and Dopusk3 in that order,
 * since each reads what the one before it wrote.
 */
#include "unspecified.h"

#include "shell/events.h"
#include "shell/numtext.h"
#include "shell/tables.h"
#include "tolerancetables.h"

#include <QIcon>

TARVEL_REGISTER_WINDOW("Форма63", Форма63)

using tarvel::qs;
using namespace tolerances;

namespace {
// N is deduced from the array, so a table may grow without touching its callers.
template <std::size_t N> QStringList textsOf(const std::string_view (&t)[N])
{
    QStringList out;
    for (std::string_view k : t)
        out << qs(k);
    return out;
}

// Puts "\n\r" between the note lines and nothing after the last, so three notes give three lines
// in the word-wrapped label.
template <std::size_t N> QString joined(const std::string_view (&notes)[N])
{
    QStringList out;
    for (std::string_view n : notes)
        out << qs(n);
    return out.join(QStringLiteral("\n\r"));
}
} // namespace

Форма63::Форма63()
    : ToolWindow(QStringLiteral("Форма63"), QStringLiteral("Неуказанные допуски"), 4935 + 120, 5250 + 450)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(tarvel::loadPicture(QStringLiteral(":/main/tolerances/icon.svg"), QSize(32, 32))));
    useWindowFace();
    const QFont f = font();
    const QFont big = tarvel::windowFace(f, 12), mid = tarvel::windowFace(f, 9.75);
    const QColor purple(128, 0, 128), maroon(128, 0, 0), dark(0, 0, 64);
    tarvel::setBackColor(this, QColor(224, 224, 224));

    QLabel *Метка1 = label(QStringLiteral("Метка1"),
                           QStringLiteral("Неуказанные допуски формы и расположения поверхностей"), 480, 120, 3735,
                           495);
    Метка1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    tarvel::setForeColor(Метка1, QColor(0, 0, 128));
    QLabel *Метка4 = label(QStringLiteral("Метка4"), QStringLiteral("Допуск "), 480, 600, 855, 255);
    Метка4->setAlignment(Qt::AlignRight | Qt::AlignTop);
    tarvel::setForeColor(Метка4, maroon);
    Комбо1 = combo(QStringLiteral("Комбо1"), 1320, 600, 2532, 315, true);
    tarvel::setForeColor(Комбо1, maroon);
    QLabel *Метка2 = label(QStringLiteral("Метка2"), QStringLiteral("Номинальный размер"), 240, 1080, 2055, 255);
    tarvel::setForeColor(Метка2, dark);
    Комбо2 = combo(QStringLiteral("Комбо2"), 2280, 1080, 2295, 315, true);
    tarvel::setForeColor(Комбо2, dark);
    label(QStringLiteral("Метка3"), QStringLiteral("Степень точности"), 240, 1440, 1695, 255);
    Комбо3 = combo(QStringLiteral("Комбо3"), 2280, 1440, 972, 315, true);
    QLabel *Метка5 = label(QStringLiteral("Метка5"), QStringLiteral("Значение допуска"), 240, 1920, 2295, 255);
    Метка5->setFont(mid);
    tarvel::setForeColor(Метка5, purple);
    Текст1 = text(QStringLiteral("Текст1"), 2520, 1920, 855, 360);
    Текст1->setFont(big);
    tarvel::setForeColor(Текст1, purple);
    QLabel *Метка6 = label(QStringLiteral("Метка6"), QStringLiteral("мм"), 3480, 1920, 855, 375);
    Метка6->setFont(big);
    tarvel::setForeColor(Метка6, purple);
    Рамка3 = frame(QStringLiteral("Рамка3"), QStringLiteral("Примечание"), 120, 2400, 4695, 2775);
    tarvel::setForeColor(Рамка3, QColor(192, 0, 0));
    Метка7 = label(QStringLiteral("Метка7"), QString(), 120, 240, 4455, 2415, Рамка3);
    Метка7->setWordWrap(true);
    tarvel::setForeColor(Метка7, palette().color(QPalette::WindowText));
    // These two boxes are never shown; they only hold the numbers Index writes and the other
    // methods parse back from text.
    Поле1 = text(QStringLiteral("Поле1"), 0, 120, 615, 405);
    Поле0 = text(QStringLiteral("Поле0"), 3960, 120, 615, 375);
    Поле1->hide();
    Поле0->hide();

    ev::fill(Комбо1, textsOf(kUnspecifiedKindList));
    ev::fill(Комбо2, textsOf(kDiameterIntervals));
    ev::fill(Комбо3, textsOf(kDegreeGroups));

    // The order matters: Interwal reads the interval set Index has just written, and Dopusk3 needs
    // both the new table code and the refilled interval list.
    ev::onPick(Комбо1, [this] {
        Index();
        Interwal();
        Dopusk3();
    });
    ev::onPick(Комбо2, [this] { Dopusk3(); });
    ev::onPick(Комбо3, [this] { Dopusk3(); });

    // Load.
    tarvel::setBackColor(Рамка3, QColor(255, 255, 220));
    // The load writes the interval set, the table code and a first value by hand, and Index then
    // recomputes the set, the code and the notes from the selected kind. Interwal is not run here,
    // so Комбо2 keeps the diameter intervals filled above.
    ev::select(Комбо1, QStringLiteral("радиального биения"));
    Поле0->setText(QStringLiteral("4"));
    Поле1->setText(QStringLiteral("4"));
    ev::select(Комбо2, QStringLiteral("до 3"));
    ev::select(Комбо3, QStringLiteral("12"));
    put(Текст1, 0.2);
    Index();
}

void Форма63::Index()
{
    // Neither loop stops at a match, so with duplicate names the last row wins. A kind found in no
    // row leaves Поле0 and Поле1 with their previous text.
    const QString kind = Комбо1->currentText();
    for (const Kind &k : kUnspecifiedKinds)
        if (qs(k.name) == kind)
            Поле0->setText(QString::number(k.intervalSet));
    for (const Kind &k : kUnspecifiedKinds)
        if (qs(k.name) == kind)
            Поле1->setText(QString::number(k.tableCode));
    // A code outside 1 to 4, or text that does not parse, leaves the notes as they were.
    double code = 0;
    num::tryParse(Поле1->text(), code);
    if (code == 1)
        Метка7->setText(joined(kNotes1));
    else if (code == 2)
        Метка7->setText(joined(kNotes2));
    else if (code == 3)
        Метка7->setText(joined(kNotes3));
    else if (code == 4)
        Метка7->setText(joined(kNotes4));
}

void Форма63::Interwal()
{
    double set = 0;
    num::tryParse(Поле0->text(), set);
    // Set 3 takes the length intervals and any other value takes the diameter intervals. The old
    // items are cleared first so the two lists never mix, and the first interval is then selected.
    const QStringList items = set == 3 ? textsOf(kLengthIntervals) : textsOf(kDiameterIntervals);
    Комбо2->clear();
    ev::fill(Комбо2, items);
    ev::select(Комбо2, items.first());
}

void Форма63::Dopusk3()
{
    double code = 0;
    num::tryParse(Поле1->text(), code);
    const UnspecifiedRow *rows = nullptr;
    std::size_t count = 0;
    // Codes 3 and 4 share the coaxiality table. Any other code leaves count at zero, so the loops
    // do nothing and Текст1 keeps its last value.
    if (code == 1) {
        rows = kPerpendicularity;
        count = std::size(kPerpendicularity);
    } else if (code == 2) {
        rows = kFaceRunout;
        count = std::size(kFaceRunout);
    } else if (code == 3 || code == 4) {
        rows = kCoaxiality;
        count = std::size(kCoaxiality);
    }
    const QString interval = Комбо2->currentText(), group = Комбо3->currentText();
    // Only the first four degree groups are tried, and mm[g] holds the value of group g. For
    // example, with code 2, a group equal to kDegreeGroups[1] and an interval equal to
    // kFaceRunout[r].key, Текст1 gets kFaceRunout[r].mm[1]. With no match, Текст1 is left
    // unchanged.
    for (std::size_t r = 0; r < count; ++r)
        for (int g = 0; g < 4; ++g)
            if (group == qs(kDegreeGroups[g]) && interval == qs(rows[r].key))
                put(Текст1, rows[r].mm[g]);
}
