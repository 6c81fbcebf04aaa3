/*
 * Three calculators for heat treatment share one window. Hardness is converted between HRC, HSD
 * and HB by linear interpolation between neighbouring rows of hardness::kRows. Heating time is the
 * blank size times the factors of the picked medium, shape and heating mode, plus 2 minutes.
 * Linear expansion at 12·10⁻⁶ per degree gives the temperature from an expansion, or the expansion
 * from a temperature, as chosen in Комбо4. The radio options and Комбо4 relabel the result
 * captions and clear old results. Calculations run inside trap, trapWith or trapSilent with chk
 * arithmetic, and chk::fail marks input that has no meaning.
 */
#include "heattreat.h"

#include "hardnessdata.h"
#include "shell/checked.h"
#include "shell/events.h"
#include "shell/msgbox.h"
#include "shell/numtext.h"
#include "shell/tables.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <string_view>

TARVEL_REGISTER_WINDOW("Твердость", Форма30)

namespace {


// One combo item: its exact text and the multiplier it adds to the heating time.
struct Factor {
    std::string_view key;
    double k;
};

// Heating medium, shape of the blank, and from how many sides it is heated.
constexpr Factor kMedia[] = {{"Газ", 2}, {"Соль", 1}, {"Металл", 0.5}};
constexpr Factor kShapes[] = {{"Пластина", 4}, {"Параллепипед", 2.5}, {"Цилиндр", 2}, {"Шар", 1}};
constexpr Factor kModes[] = {{"Всесторонний", 1}, {"Трехсторонний", 1.5}, {"Односторонний", 4}};

// The factor of the box's text. A text that is none of the box's items (a
// pick shortened by Backspace) is an input error, not a factor of 0.
template <std::size_t N> double factor(const Factor (&table)[N], const QComboBox *box)
{
    const Factor *row = tarvel::findRow(table, box->currentText());
    if (!row)
        chk::fail();
    return row->k;
}

// These two texts are both the items of Комбо4 and the cases Расширение and relabelExpansion
// compare against, so all three places must match.
const QString kGivenExpansion = QStringLiteral("расширение, мм");
const QString kGivenTemperature = QStringLiteral("температура, °");

// Background of a frame, a label or the window, and the colour of its text,
// without touching the colours of the boxes inside.
void paint(QWidget *w, const QColor &back, const QColor &fore = QColor())
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, back);
    if (fore.isValid())
        p.setColor(QPalette::WindowText, fore);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// findText gives -1 for a text that is not an item, which clears the index, while the edit text
// still shows the given text.
void setComboText(QComboBox *box, const QString &text)
{
    box->setCurrentIndex(box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    box->setEditText(text);
}

// Picks the column of a hardness row that value() reads.
enum Scale { HRC, HSD, HB };

double value(const hardness::Row &r, Scale s)
{
    return s == HRC ? r.hrc : s == HSD ? r.hsd : r.hb;
}

} // namespace

Форма30::Форма30() : tarvel::ToolWindow(QStringLiteral("Форма30"), QStringLiteral("Термообработка"), 0, 0)
{
    setClientTw(6270, 4875);
    useWindowFace();
    paint(this, QColor(0, 0, 128));

    const QColor black(0, 0, 0);
    // Captions default to black text when no colour is given.
    auto caption = [this, &black](const QString &name, const QString &text, double l, double t, double w, double h,
                                  QWidget *parent, const QColor &fore = QColor()) {
        QLabel *lb = label(name, text, l, t, w, h, parent);
        tarvel::setForeColor(lb, fore.isValid() ? fore : black);
        return lb;
    };
    auto colouredButton = [this](const QString &name, const QString &text, double l, double t, double w, double h,
                                 QWidget *parent, const QColor &back) {
        QPushButton *b = button(name, text, l, t, w, h, parent);
        tarvel::setBackColor(b, back);
        tarvel::setForeColor(b, QColor(0, 0, 0));
        return b;
    };
    // ClickFocus keeps result boxes out of the Tab chain but still lets a click select their text.
    auto resultOf = [this](const QString &name, double l, double t, double w, double h, QWidget *parent) {
        QLineEdit *box = resultBox(name, l, t, w, h, parent, false);
        box->setFocusPolicy(Qt::ClickFocus);
        return box;
    };
    const QString numberKeys = QStringLiteral("1234567890,.");

    // Hardness.
    QGroupBox *Рамка1 = frame(QStringLiteral("Рамка1"), QStringLiteral("Перевод твердости"), 240, 120, 2895, 2895);
    paint(Рамка1, QColor(255, 224, 192), QColor(0, 0, 128));
    caption(QStringLiteral("Метка1"),
            QStringLiteral("HRC- твердость по Роквеллу HSD- твердость по Шору        HB - твердость по Бринелю"), 120,
            240, 2655, 615, Рамка1, QColor(0, 0, 192));
    auto *Строка1 = new QFrame(Рамка1);
    Строка1->setObjectName(QStringLiteral("Строка1"));
    // Width is px(end) minus px(start), so the 1-pixel rule ends where a control ending at that
    // coordinate would end.
    Строка1->setGeometry(tarvel::px(120), tarvel::px(840), tarvel::px(2760) - tarvel::px(120), 1);
    paint(Строка1, QColor(0, 0, 128));
    caption(QStringLiteral("Метка5"), QStringLiteral("Задана твердость по шкале:"), 120, 960, 2655, 255, Рамка1);
    Опция1 = option(QStringLiteral("Опция1"), QStringLiteral("HRC"), 120, 1200, 975, 255, Рамка1);
    Опция2 = option(QStringLiteral("Опция2"), QStringLiteral("HSD"), 1080, 1200, 855, 255, Рамка1);
    Опция3 = option(QStringLiteral("Опция3"), QStringLiteral("HB"), 1920, 1200, 855, 255, Рамка1);
    for (QRadioButton *o : {Опция1, Опция2, Опция3})
        tarvel::setForeColor(o, QColor(128, 0, 128));
    Метка6 = caption(QStringLiteral("Метка6"), QString(), 120, 1440, 1095, 255, Рамка1);
    Текст1 = inputBox(QStringLiteral("Текст1"), 1440, 1440, 1095, 285, numberKeys, Рамка1);
    QPushButton *Комманда1 = colouredButton(QStringLiteral("Комманда1"), QStringLiteral("Перевести"), 120, 1680,
                                            1215, 375, Рамка1, QColor(192, 255, 192));
    Метка7 = caption(QStringLiteral("Метка7"), QString(), 120, 2160, 1095, 255, Рамка1);
    Текст2 = resultOf(QStringLiteral("Текст2"), 1440, 2160, 1095, 285, Рамка1);
    Метка8 = caption(QStringLiteral("Метка8"), QString(), 120, 2520, 1095, 255, Рамка1);
    Текст3 = resultOf(QStringLiteral("Текст3"), 1440, 2520, 1095, 285, Рамка1);

    // Heating time.
    QGroupBox *Рамка2 =
        frame(QStringLiteral("Рамка2"), QStringLiteral("Время нагрева заготовки *"), 3240, 120, 2895, 2895);
    paint(Рамка2, QColor(192, 255, 192), black);
    caption(QStringLiteral("Метка2"), QStringLiteral("Среда"), 120, 360, 855, 255, Рамка2);
    Комбо1 = combo(QStringLiteral("Комбо1"), 840, 360, 1815, 315, true, Рамка2);
    Комбо1->addItems({QStringLiteral("Газ"), QStringLiteral("Соль"), QStringLiteral("Металл")});
    caption(QStringLiteral("Метка3"), QStringLiteral("Форма"), 120, 720, 735, 255, Рамка2);
    Комбо2 = combo(QStringLiteral("Комбо2"), 840, 720, 1815, 315, true, Рамка2);
    Комбо2->addItems({QStringLiteral("Пластина"), QStringLiteral("Параллепипед"), QStringLiteral("Цилиндр"),
                      QStringLiteral("Шар")});
    caption(QStringLiteral("Метка4"), QStringLiteral("Нагрев"), 120, 1080, 855, 255, Рамка2);
    Комбо3 = combo(QStringLiteral("Комбо3"), 840, 1080, 1815, 315, true, Рамка2);
    Комбо3->addItems(
        {QStringLiteral("Всесторонний"), QStringLiteral("Трехсторонний"), QStringLiteral("Односторонний")});
    caption(QStringLiteral("Метка9"), QStringLiteral("Минимальный размер максимального поперечного сечения, мм"),
            120, 1440, 2655, 615, Рамка2, QColor(128, 64, 0));
    Текст4 = inputBox(QStringLiteral("Текст4"), 1560, 1920, 1095, 285, numberKeys, Рамка2);
    // These placeholder texts are cleared by empty() in the load block below.
    Текст4->setText(QStringLiteral("Текст4"));
    tarvel::setForeColor(Текст4, QColor(128, 0, 0));
    QPushButton *Комманда3 = colouredButton(QStringLiteral("Комманда3"), QStringLiteral("Считать"), 120, 2040,
                                            1215, 375, Рамка2, QColor(255, 224, 192));
    caption(QStringLiteral("Метка10"), QStringLiteral("Время, мин."), 120, 2520, 1335, 255, Рамка2);
    Текст5 = resultOf(QStringLiteral("Текст5"), 1560, 2520, 1095, 285, Рамка2);
    Текст5->setText(QStringLiteral("Текст5"));

    // Expansion.
    QGroupBox *Рамка3 =
        frame(QStringLiteral("Рамка3"), QStringLiteral("Линейное расширение при нагреве"), 240, 3120, 5895, 1095);
    paint(Рамка3, QColor(255, 192, 192), black);
    caption(QStringLiteral("Метка11"), QStringLiteral("Дано: размер, мм"), 120, 240, 1695, 255, Рамка3);
    Текст6 = inputBox(QStringLiteral("Текст6"), 1800, 240, 975, 320, numberKeys, Рамка3);
    Комбо4 = combo(QStringLiteral("Комбо4"), 3000, 240, 1935, 315, true, Рамка3);
    Комбо4->addItems({kGivenExpansion, kGivenTemperature});
    tarvel::setBackColor(Комбо4, QColor(255, 192, 192));
    Текст8 = inputBox(QStringLiteral("Текст8"), 4920, 240, 855, 320, numberKeys, Рамка3);
    QPushButton *Комманда4 = colouredButton(QStringLiteral("Комманда4"), QStringLiteral("Результат"), 120, 600,
                                            1215, 375, Рамка3, QColor(192, 192, 255));
    Метка12 = caption(QStringLiteral("Метка12"), QStringLiteral("температура, ° "), 1320, 645, 1815, 255, Рамка3);
    Текст7 = resultOf(QStringLiteral("Текст7"), 3120, 650, 975, 320, Рамка3);

    QLabel *Метка13 = caption(QStringLiteral("Метка13"),
                              QStringLiteral("Примечание: * - расчет времени нагрева применяется при температурах "
                                             "до 800°С"),
                              240, 4320, 3375, 405, this);
    paint(Метка13, QColor(192, 255, 192), black);
    QFont regular = font();
    regular.setBold(false);
    Метка13->setFont(regular);
    QPushButton *Комманда2 = exitButton(QStringLiteral("Комманда2"), 4680, 4320, 1455, 375);
    tarvel::setBackColor(Комманда2, QColor(255, 128, 0));
    tarvel::setForeColor(Комманда2, black);

    for (QComboBox *c : {Комбо1, Комбо2, Комбо3, Комбо4})
        filterKeys(c, keys::kNone);
    const QList<QWidget *> order{Опция1, Опция2, Опция3, Текст1, Комманда1, Комбо1, Комбо2, Комбо3,
                                 Текст4, Комманда3, Текст6, Комбо4, Текст8, Комманда4, Комманда2};
    // Links each control to the next one, giving one Tab sequence in list order.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // The two other scales are passed in the order Перевести fills its boxes: Метка7 names the
    // value written to Текст2 and Метка8 the one written to Текст3.
    ev::onOptionClick(Опция1, [this] { relabelHardness(QStringLiteral("HRC"), QStringLiteral("HSD"), QStringLiteral("HB")); });
    ev::onOptionClick(Опция2, [this] { relabelHardness(QStringLiteral("HSD"), QStringLiteral("HRC"), QStringLiteral("HB")); });
    ev::onOptionClick(Опция3, [this] { relabelHardness(QStringLiteral("HB"), QStringLiteral("HRC"), QStringLiteral("HSD")); });
    ev::onClick(Комманда1, [this] { Перевести(); });
    // Picking medium, shape or mode recomputes at once; with no size entered, ВремяНагрева does
    // nothing.
    for (QComboBox *c : {Комбо1, Комбо2, Комбо3})
        ev::onPick(c, [this] { ВремяНагрева(); });
    ev::onClick(Комманда3, [this] { ВремяНагрева(); });
    ev::onClick(Комманда4, [this] { Расширение(); });
    ev::onPick(Комбо4, [this] { relabelExpansion(); });

    // Load.
    Опция1->setChecked(true);
    Метка6->setText(QStringLiteral("HRC"));
    empty({Текст1, Текст4, Текст5});
    setComboText(Комбо1, QStringLiteral("Газ"));
    setComboText(Комбо2, QStringLiteral("Параллепипед"));
    setComboText(Комбо3, QStringLiteral("Всесторонний"));
    // Expansion is the given quantity, which matches the "температура" caption Метка12 got on
    // creation.
    setComboText(Комбо4, kGivenExpansion);
    Опция1->setFocus();
}

void Форма30::relabelHardness(const QString &given, const QString &first, const QString &second)
{
    Метка6->setText(given);
    Метка7->setText(first);
    Метка8->setText(second);
    empty({Текст2, Текст3});
}

void Форма30::relabelExpansion()
{
    // The caption names the result, which is always the quantity not given: a given expansion
    // yields a temperature and a given temperature yields an expansion.
    Метка12->setText(Комбо4->currentText() == kGivenExpansion ? QStringLiteral("температура, ° ")
                                                               : QStringLiteral(" расширение, мм"));
    empty({Текст7, Текст8});
    Текст8->setFocus();
}

void Форма30::ВремяНагрева()
{
    trap([this] {
        // An empty size leaves the result as it is and reports nothing.
        if (Текст4->text().isEmpty())
            return;
        const double k1 = factor(kMedia, Комбо1);
        const double k2 = factor(kShapes, Комбо2);
        const double k3 = factor(kModes, Комбо3);
        const double d = val(Текст4);
        // D in mm, D * 0.1 in cm; the time in minutes.
        const double t = chk::add(chk::mul(chk::mul(chk::mul(chk::mul(d, 0.1), k1), k2), k3), 2);
        put(Текст5, t);
        // The number is read back from the box and shown again through num::format with the "#
        // ##0" pattern.
        Текст5->setText(num::format(val(Текст5), QStringLiteral("# ##0")));
    });
}

void Форма30::Расширение()
{
    trapWith(QStringLiteral("Уточните вводимое выражение!"), [this] {
        // Linear expansion coefficient 12 * 10^-6 per degree.
        const double micro = chk::pow(10, -6);
        const QString given = Комбо4->currentText();
        if (given == kGivenExpansion) {
            const double dl = val(Текст8);
            const double l = val(Текст6);
            // Temperature rise = ΔL / (12·10⁻⁶·L); example: L = 100, ΔL = 0.12 gives 0.12 / 0.0012
            // = 100 degrees.
            put(Текст7, chk::div(dl, chk::mul(micro, chk::mul(l, 12))));
            Текст7->setText(num::format(val(Текст7), QStringLiteral("#")));
        } else if (given == kGivenTemperature) {
            const double l = val(Текст6);
            const double dt = val(Текст8);
            // Expansion = 12·10⁻⁶·L·ΔT; example: L = 100, ΔT = 100 gives 120000·10⁻⁶ = 0.12 mm.
            put(Текст7, chk::mul(micro, chk::mul(chk::mul(l, dt), 12)));
            Текст7->setText(num::format(val(Текст7), QStringLiteral("#0.###")));
        } else {
            // A given-quantity text shortened by Backspace names neither case.
            chk::fail();
        }
    });
}

void Форма30::Перевести()
{
    // With no scale option checked, there is nothing to convert from, so the call does nothing.
    Scale g;
    if (Опция1->isChecked())
        g = HRC;
    else if (Опция2->isChecked())
        g = HSD;
    else if (Опция3->isChecked())
        g = HB;
    else
        return;

    double x = 0;
    if (!num::tryParse(Текст1->text(), x)) {
        refuse(QStringLiteral("уточните значение твердости!"), Текст1);
        return;
    }
    constexpr int kAll = int(std::size(hardness::kRows));
    // Only the first kRowsWithHb rows carry an HB value, so an HB input is checked and bracketed
    // within those rows alone. The range check and the bracket search both take each column to
    // rise with the row index.
    const int rows = g == HB ? hardness::kRowsWithHb : kAll;
    const auto &table = hardness::kRows;
    if (x < value(table[0], g) || x > value(table[rows - 1], g)) {
        refuse(QStringLiteral("для этого значения нет данных"), Текст1);
        return;
    }
    // The bracket: rows lo and lo + 1 (0-based), the first pair whose upper
    // row lies above x, else the last pair.
    int lo = rows - 2;
    for (int k = 0; k < rows - 2; ++k) {
        if (x < value(table[k + 1], g)) {
            lo = k;
            break;
        }
    }
    const hardness::Row &L = table[lo];
    const hardness::Row &U = table[lo + 1];
    // Straight-line interpolation: L_s + (x − L_g)·(U_s − L_s)/(U_g − L_g). Example: L_g 40, U_g
    // 50, x 45, L_s 300, U_s 400 gives 350.
    auto on = [&](Scale s) {
        return chk::add(value(L, s),
                        chk::mul(chk::sub(x, value(L, g)),
                                 chk::div(chk::sub(value(U, s), value(L, s)), chk::sub(value(U, g), value(L, g)))));
    };
    // If a step inside fails, trapSilent returns false and the user is asked to correct the value,
    // with no other message.
    const bool ok = trapSilent([&] {
        // For an HB input the bracket lies within the HB rows, so both other scales can always be
        // interpolated.
        if (g == HB) {
            tarvel::writeRounded(Текст3, on(HSD), 1);
            tarvel::writeRounded(Текст2, on(HRC), 1);
            return;
        }
        // At exactly the last HB row's value the bracket search picks the pair above it, whose
        // upper row has no HB, so that row's HB is shown directly instead.
        const hardness::Row &last = table[hardness::kRowsWithHb - 1];
        if (x == value(last, g))
            Текст3->setText(num::toText(last.hb));
        else if (lo + 1 >= hardness::kRowsWithHb)
            Текст3->clear();
        else
            tarvel::writeRounded(Текст3, on(HB), 0);
        // Текст2 gets whichever of HRC and HSD was not given; HSD and HRC are rounded to 1
        // decimal, HB to whole units.
        tarvel::writeRounded(Текст2, on(g == HRC ? HSD : HRC), 1);
    });
    if (!ok)
        refuse(QStringLiteral("уточните значение твердости!"), Текст1);
}
