/*
 * Holds the shared helpers of the fastener windows: material densities, the thread-model volume
 * and mass formulas, fixed-position reading of size rows, the two mass-rounding ladders,
 * length-series filtering, and the FastenerFrame factories for the material, quantity, pick-list
 * and hidden boxes. The helpers chain as follows: fields of a size row read with fieldNumber feed
 * pitchDiameter and cylinder, massOf turns the volume into kilograms at the density of the
 * material text, and writeMass shows the result rounded. No state is kept beyond the static
 * material list.
 */
#include "fastenerframe.h"

#include "shell/tables.h"
#include "shell/checked.h"
#include "shell/events.h"
#include "shell/helpers.h"
#include "shell/msgbox.h"
#include "shell/numtext.h"

#include <cmath>

namespace fasteners {

const QStringList &materials()
{
    // Built once on first call and returned by reference; this order is the order materialBox
    // lists the materials in.
    static const QStringList list{QStringLiteral("сталь"), QStringLiteral("алюминий"), QStringLiteral("бронза"),
                                  QStringLiteral("латунь")};
    return list;
}

double density(const QString &material)
{
    // The factors are applied to the steel density in double precision: the
    // aluminium density is 7.85 * 0.356 = 2.7945999999999995.
    const double steel = kSteel;
    if (material == QStringLiteral("сталь"))
        return steel;
    if (material == QStringLiteral("алюминий"))
        return steel * 0.356;
    if (material == QStringLiteral("бронза"))
        return steel * 0.97;
    if (material == QStringLiteral("латунь"))
        return steel * 1.08;
    // Only the exact texts above are materials, so "Сталь" with a capital reaches this parse like
    // any typed density.
    return num::parse(material);
}

double pitchDiameter(double d, double pitch)
{
    // Example: d = 10, P = 1.5 gives 10 - 0.9742785795 = 9.0257214205.
    return d - kThreadFactor * pitch;
}

double cylinder(double D, double l)
{
    // Example: D = 10, l = 20 gives 3.14159265358979 * 100 / 4 * 20 ≈ 1570.80 mm³.
    return chk::finite(kPi * (D * D) / 4 * l);
}

double massOf(double volume, double rho)
{
    // Example: 1570.80 mm³ of steel gives 1570.80 * 7.85 / 10⁶ ≈ 0.01233 kg.
    return chk::finite(volume * rho / 1e6);
}

QString field(const QString &row, int pos, int width)
{
    // QString::mid clamps the width, so field("abcdef", 5, 4) gives "ef"; a non-positive position
    // or width gives empty.
    if (pos < 1 || width < 1 || pos > row.size())
        return QString();
    return row.mid(pos - 1, width);
}

QString fieldToEnd(const QString &row, int pos)
{
    return tarvel::columnsFrom(row, pos);
}

double fieldNumber(const QString &row, int pos, int width)
{
    const QString f = field(row, pos, width);
    // The match is on the cut text, so a field wider than three characters that holds "---" plus
    // blanks is passed on to num::parse.
    if (f == QStringLiteral("---"))
        return 0;
    return num::parse(f);
}

bool pickedText(const QComboBox *box)
{
    // An index of -1 (nothing picked) gives false; a typed or backspaced edit makes the text
    // differ from the item, which also gives false.
    return box->currentIndex() >= 0 && box->itemText(box->currentIndex()) == box->currentText();
}

double fieldNumberToEnd(const QString &row, int pos)
{
    return num::parse(fieldToEnd(row, pos));
}

double diameterKey(const QString &thread)
{
    return num::parse(field(thread, 2, 2));
}

int ladderDecimals(Ladder ladder, double x)
{
    // Both ladders use the same thresholds; BoltNut starts at six decimals and tries all six, the
    // other starts at five and stops before 1000. Example: x = 0.5 fails 0.01 and 0.1 and passes 1
    // at i = 2, giving 4 for BoltNut and 3 otherwise; x = 500 gives 1 for BoltNut and 0 otherwise.
    const double steps[] = {0.01, 0.1, 1, 10, 100, 1000};
    const int first = ladder == Ladder::BoltNut ? 6 : 5;
    const int count = ladder == Ladder::BoltNut ? 6 : 5;
    for (int i = 0; i < count; ++i)
        if (x < steps[i])
            return first - i;
    return 0;
}

void writeMass(QLineEdit *box, double mass, Ladder ladder)
{
    const QString raw = num::toText(chk::finite(mass));
    // Rounding works on the number as the box text shows it, not on the full double. Example:
    // 0.01233075 with BoltNut lies below 0.1, so five decimals give 0.01233.
    box->setText(raw);
    const double x = num::parse(box->text());
    box->setText(num::toText(tarvel::ToolWindow::roundHalfUp(x, ladderDecimals(ladder, x))));
}

QStringList lengthsBetween(const QStringList &series, const QString &lmin, const QString &lmax)
{
    const double lo = num::parse(lmin);
    const double hi = num::parse(lmax);
    QStringList out;
    for (const QString &v : series) {
        const double x = num::parse(v);
        if (lo <= x && x <= hi)
            out << v;
    }
    return out;
}

QStringList lengthsBetween(std::initializer_list<int> series, const QString &lmin, const QString &lmax)
{
    QStringList texts;
    // QString::number writes plain whole numbers, so the kept members read like list texts such as
    // "40".
    for (int v : series)
        texts << QString::number(v);
    return lengthsBetween(texts, lmin, lmax);
}

QStringList texts(std::initializer_list<std::string_view> items)
{
    QStringList out;
    // The length is passed explicitly because a string_view need not end in a null character.
    for (std::string_view s : items)
        out << QString::fromUtf8(s.data(), qsizetype(s.size()));
    return out;
}

FastenerFrame::FastenerFrame(const QString &name, const QString &caption, double widthTw, double heightTw)
    : tarvel::ToolWindow(name, caption, widthTw, heightTw)
{
    // The sizes the windows give are their client areas.
    setClientTw(widthTw, heightTw);
}

QComboBox *FastenerFrame::materialBox(const QString &name, double l, double t, double w, double h,
                                      const QString &allowed, QWidget *parent)
{
    QComboBox *box = combo(name, l, t, w, h, true, parent);
    ev::fill(box, materials());
    // Cleared after filling, so the box opens with no material chosen even though the list has
    // items.
    box->setEditText(QString());
    filterKeys(box, allowed);
    return box;
}

QLineEdit *FastenerFrame::quantityBox(const QString &name, double l, double t, double w, double h,
                                      QWidget *parent)
{
    return inputBox(name, l, t, w, h, kQuantity, parent);
}

QComboBox *FastenerFrame::pickList(const QString &name, double l, double t, double w, double h, QWidget *parent)
{
    QComboBox *box = combo(name, l, t, w, h, true, parent);
    filterKeys(box, kNone);
    return box;
}

QLineEdit *FastenerFrame::hiddenBox(const QString &name)
{
    QLineEdit *box = text(name, 0, 0, 0, 0);
    box->hide();
    return box;
}

QLabel *FastenerFrame::caption(const QString &name, const QString &text, double l, double t, double w, double h,
                               QWidget *parent)
{
    return label(name, text, l, t, w, h, parent);
}

void FastenerFrame::ask(const QString &text, QWidget *focus)
{
    refuse(text, focus);
}

} // namespace fasteners
