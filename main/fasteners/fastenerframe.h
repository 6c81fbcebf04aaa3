#pragma once
// The frame every fastener window is built on (bolts, screws, studs, nuts,
// washers): the material box with its four materials or a typed density, the
// quantity box, the hidden boxes holding the size row and the length bounds,
// the reader of size-row fields by character position, the two mass ladders,
// the thread model of the masses, the length-series filter and the messages
// the fastener windows share.
//
// A window derives from FastenerFrame, builds its controls in its
// constructor with the factories below and runs its load steps there.

#include "shell/window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <string_view>

namespace fasteners {

// ---- Materials ---------------------------------------------------------------

// The material list in list order: "сталь", "алюминий", "бронза", "латунь".
const QStringList &materials();

// Steel, to which every mass held in a size row belongs.
inline constexpr double kSteel = 7.85;

// Density in g/cm³: a material of the list (exact, case-sensitive), else the
// text read as a number with the user's locale. Throws chk::DataError on a
// text that is neither (an empty text, a lone ",", ",,").
double density(const QString &material);

// ---- Thread model -------------------------------------------------------------

inline constexpr double kPi = 3.14159265358979;
inline constexpr double kThreadFactor = 0.649519053;

// Pitch diameter d2 = d - 0.649519053 * P.
double pitchDiameter(double d, double pitch);
// Volume in mm³ of a cylinder of diameter D and length l: π * D² / 4 * l.
double cylinder(double D, double l);
// Mass in kg of a volume in mm³ at a density in g/cm³: V * ρ / 10⁶.
double massOf(double volume, double rho);

// ---- Size rows ---------------------------------------------------------------

// Characters `pos` .. `pos + width - 1` (1-based) of a size row; a row that
// is too short gives what it has, never more (empty when `pos` lies beyond it).
QString field(const QString &row, int pos, int width);
// From `pos` to the end of the row (the mass field that ends a row).
QString fieldToEnd(const QString &row, int pos);
// A field read as a number; "---" (a size without that value) reads as 0.
// Throws chk::DataError on anything else that is no number.
double fieldNumber(const QString &row, int pos, int width);
// The field that runs to the end of the row, read as a number.
double fieldNumberToEnd(const QString &row, int pos);

// True for the change of text that a pick from a list makes before the pick
// itself is reported (the text is then the item at the current index): the
// pick's own handler computes, so the change need run nothing.
bool pickedText(const QComboBox *box);

// The diameter key of a thread text: characters 2-3 read as a number
// ("М10" and "М10x1,25" give 10). A text such as "М8x1", whose characters
// 2-3 are "8x", is no number and throws chk::DataError.
double diameterKey(const QString &thread);

// ---- Masses ------------------------------------------------------------------

enum class Ladder {
    BoltNut,          // below 0.01 six decimals ... below 1000 one, else whole
    ScrewStudWasher,  // below 0.01 five decimals ... below 100 one, else whole
};
// Decimals the ladder gives for a mass x (all comparisons strict).
int ladderDecimals(Ladder ladder, double x);
// Writes the mass into the box with the general conversion, reads that text
// back and writes it again rounded half up by the ladder. Throws
// chk::DataError (before writing anything) on an infinite or undefined mass.
void writeMass(QLineEdit *box, double mass, Ladder ladder);

// ---- Lengths -----------------------------------------------------------------

// The members v of a length series (list texts) with lmin <= v <= lmax, in
// series order; the bounds are the texts of the hidden boxes `Lmin` and
// `Lmax`, read as numbers (leading blanks and zeros allowed). Throws
// chk::DataError when a bound is no number.
QStringList lengthsBetween(const QStringList &series, const QString &lmin, const QString &lmax);
// The same for a series of whole millimetres.
QStringList lengthsBetween(std::initializer_list<int> series, const QString &lmin, const QString &lmax);

// ---- Messages ----------------------------------------------------------------

inline const QString kAskStandard = QStringLiteral("Уточните номер ГОСТа");
inline const QString kAskMaterial = QStringLiteral("Уточните материал или его плотность");
inline const QString kAskQuantity = QStringLiteral("Уточните количество");

// Key-filter sets of the fastener windows.
inline const QString kNone;
inline const QString kMaterialComma = QStringLiteral("1234567890,");
inline const QString &kMaterialDecimal = keys::kDecimal;
inline const QString &kQuantity = keys::kDigits;

// ---- The window ----------------------------------------------------------------

class FastenerFrame : public tarvel::ToolWindow {
public:
    // Width and height are the client area in twips.
    FastenerFrame(const QString &name, const QString &caption, double widthTw, double heightTw);

protected:
    // The material box: an editable combo with the four materials, taking a
    // typed density through the key filter `allowed` (the comma alone, or the
    // point and the comma, as each window has it). Its text starts empty.
    QComboBox *materialBox(const QString &name, double l, double t, double w, double h,
                           const QString &allowed, QWidget *parent = nullptr);
    // The quantity box: digits only. Its text starts empty.
    QLineEdit *quantityBox(const QString &name, double l, double t, double w, double h,
                           QWidget *parent = nullptr);
    // A pick-only list: an editable combo whose keys are all swallowed but
    // Backspace.
    QComboBox *pickList(const QString &name, double l, double t, double w, double h, QWidget *parent = nullptr);
    // A hidden box holding a size row or a length bound ("Параметры",
    // "Параметр1", "Lmin", ...); only its text matters.
    QLineEdit *hiddenBox(const QString &name);
    // A caption over the window's background.
    QLabel *caption(const QString &name, const QString &text, double l, double t, double w, double h,
                    QWidget *parent = nullptr);

    // The shared information box ("Извините, но ...") with one of the three
    // texts above; the focus then goes to `focus`.
    static void ask(const QString &text, QWidget *focus = nullptr);
};

// A list of texts from UTF-8 literals.
QStringList texts(std::initializer_list<std::string_view> items);

} // namespace fasteners
