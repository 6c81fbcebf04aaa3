/*
 * Builds the tolerance window for smooth fits in the basic-hole system, with the table lookups
 * isInterval, standardTolerance and lettersFor over fitstables.h. Picking a nominal-size interval
 * (НР), a quality (Комбо1) or a field letter (ПД) recomputes the limit deviations in µm into ВО
 * and НО. A quality pick first refills ПД with the letters of that quality and resets it to the
 * hole "Н". Four buttons open other registered windows by key. Комманда5 toggles between two
 * window sizes, and m_size records which one is current.
 */
#include "fits.h"

#include "fitstables.h"
#include "shell/events.h"
#include "shell/msgbox.h"
#include "shell/numtext.h"
#include "shell/tables.h"

#include <QGroupBox>
#include <QIcon>
#include <QPushButton>

TARVEL_REGISTER_WINDOW("Допуски", Форма28)

using tarvel::qs;

namespace {
// The window's frame adds 60 twips to its width and 480 to its height.
constexpr double kFrameW = 60, kFrameH = 480;

// НР's starting text; it is no key of kIntervals, so AA finds no standard tolerance and asks for
// the sizes.
const QString kNotChosen = QStringLiteral("не выбрано");
const QString kHole = QStringLiteral("\u041d"); // Cyrillic En: the hole of the basic hole system
// Written into both deviation boxes when the chosen field has no value.
const QString kNoValueText = QStringLiteral("--");

void colour(QWidget *w, const QColor &c) { tarvel::setForeColor(w, c); }

QLabel *bordered(QLabel *l)
{
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(false);
    tarvel::setBackColor(l, QColor(255, 255, 255));
    return l;
}
} // namespace

namespace fits {

bool isInterval(const QString &interval)
{
    // A plain exact-text match against the interval keys.
    for (std::string_view k : kIntervals)
        if (qs(k) == interval)
            return true;
    return false;
}

bool standardTolerance(const QString &interval, double quality, double &out)
{
    // A row may carry several keys (empty ones are skipped). The first row with a matching key
    // decides: a whole quality 5..17 gives r.it[q - 5] (quality 7 → it[2]); any other quality
    // returns false without scanning further rows.
    for (const ToleranceRow &r : kStandardTolerances)
        for (std::string_view k : r.keys)
            if (!k.empty() && qs(k) == interval) {
                for (int q = 5; q <= 17; ++q)
                    if (quality == q) {
                        out = r.it[q - 5];
                        return true;
                    }
                return false;
            }
    return false;
}

QStringList lettersFor(double quality)
{
    // A quality outside 5..17 or a fractional one gives an empty list, so ПД then holds only Н, h
    // and js.
    for (int q = 5; q <= 17; ++q)
        if (quality == q)
            return qs(kLettersByQuality[q - 5]).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return {};
}

} // namespace fits

Форма28::Форма28() : ToolWindow(QStringLiteral("Форма28"), QStringLiteral("Допуски"), 6660, 3810)
{
    // The small client size is 6600 × 3330, which sizeSwitch reproduces as 6660 - 60 by 3810 -
    // 480.
    setClientTw(6600, 3330);
    setWindowIcon(QIcon(tarvel::loadPicture(QStringLiteral(":/main/fits/icon.svg"), QSize(32, 32))));
    useWindowFace();
    tarvel::setBackColor(this, QColor(255, 192, 255));
    setAutoFillBackground(false);

    QGroupBox *Рамка1 = frame(QStringLiteral("Рамка1"), QString(), 120, 120, 3975, 3135);
    tarvel::setBackColor(Рамка1, QColor(255, 255, 192));

    QLabel *Метка1 = label(QStringLiteral("Метка1"),
                           QStringLiteral("Допуски гладких цилиндрических и плоских соединений в системе отверстий"),
                           0, 240, 3975, 495, Рамка1);
    Метка1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QLabel *Метка27 = label(QStringLiteral("Метка27"), QStringLiteral("Номинальные размеры, мм"), 240, 840, 2655,
                            255, Рамка1);
    Метка27->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    НР = combo(QStringLiteral("НР"), 840, 1080, 2055, 315, true, Рамка1);
    QLabel *Метка29 = label(QStringLiteral("Метка29"), QStringLiteral("Поле допуска"), 3120, 720, 735, 495, Рамка1);
    Метка29->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // Shows the field name, quality plus letter, e.g. "7js".
    Метка5 = bordered(label(QStringLiteral("Метка5"), QString(), 3240, 1200, 615, 375, Рамка1));
    Метка5->setFont(tarvel::windowFace(Метка5->font(), 12));
    const QString hint = QStringLiteral("Выберите квалитет и основное отклонение");
    Метка29->setToolTip(hint);
    Метка5->setToolTip(hint);
    QLabel *Метка2 = label(QStringLiteral("Метка2"), QStringLiteral("Квалитет . . . . . . . . . "), 120, 1440, 1935,
                           255, Рамка1);
    Комбо1 = combo(QStringLiteral("Комбо1"), 2160, 1440, 735, 315, true, Рамка1);
    label(QStringLiteral("Метка4"), QStringLiteral("Основное оклонение"), 120, 1800, 1935, 255, Рамка1);
    ПД = combo(QStringLiteral("ПД"), 2160, 1800, 735, 315, true, Рамка1);
    QLabel *Метка3 = label(QStringLiteral("Метка3"), QStringLiteral("Предельные отклонения, мкм"), 360, 2160, 2895,
                           255, Рамка1);
    QLabel *Метка30 = label(QStringLiteral("Метка30"), QStringLiteral("верхнее (es)"), 720, 2400, 1215, 255, Рамка1);
    ВО = bordered(label(QStringLiteral("ВО"), QStringLiteral(" "), 2040, 2400, 855, 255, Рамка1));
    QLabel *Метка31 = label(QStringLiteral("Метка31"), QStringLiteral("нижнее (ei)"), 840, 2760, 1095, 255, Рамка1);
    НО = bordered(label(QStringLiteral("НО"), QStringLiteral(" "), 2040, 2760, 855, 255, Рамка1));
    QPushButton *Комманда5 = button(QStringLiteral("Комманда5"), QString(), 3240, 2400, 615, 580, Рамка1);
    Комманда5->setIcon(QIcon(tarvel::loadPicture(QStringLiteral(":/main/fits/replace.svg"), QSize(36, 34))));
    Комманда5->setIconSize(QSize(36, 34));
    Комманда5->setToolTip(QStringLiteral("Замена полей допусков в ранее выпущенной документации"));

    const QColor navy(0, 0, 128), maroon(128, 0, 0), green(0, 128, 0), purple(128, 0, 128);
    colour(НР, navy);
    colour(Метка27, navy);
    colour(Комбо1, maroon);
    colour(Метка2, maroon);
    colour(ПД, green);
    colour(Метка29, QColor(0, 0, 255));
    for (QWidget *w : {static_cast<QWidget *>(Метка3), static_cast<QWidget *>(Метка30),
                       static_cast<QWidget *>(Метка31), static_cast<QWidget *>(ВО), static_cast<QWidget *>(НО)})
        colour(w, purple);
    colour(Метка5, palette().color(QPalette::Highlight));

    const QString buttons[4][2] = {
        {QStringLiteral("Комманда3"), QStringLiteral("Допуски углов")},
        {QStringLiteral("Комманда1"), QStringLiteral("Допуски формы и расположения поверхностей")},
        {QStringLiteral("Комманда2"), QStringLiteral("Неуказанные допуски формы и расположения поверхностей")},
        {QStringLiteral("Комманда4"), QStringLiteral("Указание на чертежах допусков формы и расположения")},
    };
    // Each pair is the button's top and height; the buttons stand at left 4320, just right of
    // Рамка1, which ends at 120 + 3975 = 4095.
    const double tops[4][2] = {{120, 375}, {600, 735}, {1440, 855}, {2400, 855}};
    const QString opens[4] = {QStringLiteral("Форма62"), QStringLiteral("Форма64"), QStringLiteral("Форма63"),
                              QStringLiteral("Форма61")};
    for (int i = 0; i < 4; ++i) {
        QPushButton *b = wrappedButton(buttons[i][0], buttons[i][1], 4320, tops[i][0], 2175, tops[i][1]);
        tarvel::setBackColor(b, QColor(192, 255, 192));
        const QString key = opens[i];
        // The key is captured by value because opens is a local array gone once the constructor
        // returns.
        ev::onClick(b, [key] { tarvel::openRegistered(key); });
    }

    // Метка6 at left 6720 and Изображение1 at top 3360 lie outside the 6600 × 3330 client area, so
    // they appear only in the large size of 8780 × 6345, where 6720 + 1935 = 8655 and 3360 + 2925
    // = 6285 fit.
    Метка6 = bordered(label(QStringLiteral("Метка6"), QStringLiteral("Замена полей допусков в ранее выпущенной документации"),
                             6720, 2400, 1935, 855));
    Метка6->setWordWrap(true);
    Изображение1 = picture(QStringLiteral("Изображение1"), QStringLiteral(":/main/fits/replacement.svg"), 120, 3360,
                           8535, 2925);

    for (QComboBox *c : {НР, Комбо1, ПД})
        filterKeys(c, keys::kNone);
    ev::fill(НР, [] {
        QStringList l;
        for (std::string_view k : fits::kIntervals)
            l << qs(k);
        return l;
    }());
    // The placeholder is not a list item, so it is set as edit text after filling.
    НР->setEditText(kNotChosen);
    QStringList qualities;
    for (int q = 5; q <= 17; ++q)
        qualities << QString::number(q);
    ev::fill(Комбо1, qualities);

    // fieldName runs after a(), so the label uses the letter a() has just reset to Н, e.g. "8Н".
    ev::onPick(Комбо1, [this] {
        trapSilent([this] {
            a();
            fieldName();
        });
    });
    // A size pick leaves the field name unchanged because the name depends only on quality and
    // letter.
    ev::onPick(НР, [this] { AA(); });
    ev::onPick(ПД, [this] {
        trapSilent([this] {
            AA();
            fieldName();
        });
    });
    ev::onClick(Комманда5, [this] { sizeSwitch(); });

    // Holder of the background tile.
    QLabel *Picture1 = label(QStringLiteral("Picture1"), QString(), 6720, 120, 495, 495);
    Picture1->hide();

    // Load: the background tile, quality 7 with its letters, the hole field.
    Picture1->setPixmap(QPixmap(QStringLiteral(":/main/textures/104.png")));
    setTexture(Picture1->pixmap());
    ev::select(Комбо1, QStringLiteral("7"));
    ev::fill(ПД, QStringList{kHole, QStringLiteral("h"), QStringLiteral("js")} + fits::lettersFor(7));
    ev::select(ПД, kHole);
    Метка5->setText(QStringLiteral("7H"));
    m_size = 1;

    // The command buttons were built in a loop that kept no pointers, so they are looked up by
    // name.
    QWidget *order[] = {ПД, Комбо1, НР, control<QWidget>(QStringLiteral("Комманда1")),
                        control<QWidget>(QStringLiteral("Комманда2")), control<QWidget>(QStringLiteral("Комманда3")),
                        control<QWidget>(QStringLiteral("Комманда4")), Комманда5};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    ПД->setFocus();
}

void Форма28::fieldName()
{
    Метка5->setText(Комбо1->currentText() + ПД->currentText());
}

void Форма28::a()
{
    // The old letters and deviations are cleared before the refill, so nothing from the previous
    // quality stays on screen.
    ПД->clear();
    ВО->clear();
    НО->clear();
    const double q = val(Комбо1->currentText());
    ev::fill(ПД, QStringList{kHole, QStringLiteral("h"), QStringLiteral("js")} + fits::lettersFor(q));
    ev::select(ПД, kHole);
    AA();
}

void Форма28::AA()
{
    trapWith(QStringLiteral("какой допуск Вы хотели бы посмотреть?"), [this] {
        const QString size = НР->currentText();
        const QString letter = ПД->currentText();

        // Standard tolerance: the quality is read only for a known interval.
        bool hasIt = false;
        double it = 0;
        // For the placeholder or any unknown interval, it stays 0 and hasIt false.
        if (fits::isInterval(size))
            hasIt = fits::standardTolerance(size, val(Комбо1->currentText()), it);

        // Preset of the upper deviation.
        double es = 0;
        // The preset covers the fields fixed by IT alone: with it = 18, Н gives upper 18 and lower
        // 0, and js gives 9 and -9.
        if (letter == kHole)
            es = it;
        else if (letter == QLatin1String("js"))
            es = it / 2;

        // Fundamental deviation of the letter.
        double ei = 0;
        bool found = false;
        // The row of the size ends the search whether or not the letter is one of its 7; a letter
        // found here overrides the preset.
        for (const fits::UpperRow &r : fits::kUpperDeviations) {
            if (qs(r.key) != size)
                continue;
            for (int i = 0; i < 7 && !found; ++i)
                if (qs(fits::kUpperLetters[i]) == letter) {
                    es = r.es[i];
                    found = true;
                }
            break;
        }
        // Once a letter is found, every row is skipped, so the lower table is consulted only for
        // letters the upper table lacks.
        for (const fits::LowerRow &r : fits::kLowerDeviations) {
            if (found || qs(r.key) != size)
                continue;
            for (int i = 0; i < 12 && !found; ++i)
                if (qs(fits::kLowerLetters[i]) == letter) {
                    ei = r.ei[i];
                    found = true;
                    // "k" has its fundamental deviation in qualities 4 to 7 only.
                    if (letter == QLatin1String("k")) {
                        const double q = val(Комбо1->currentText());
                        // Example: quality 8 with "k" sets ei to 0, so НО shows 0 and ВО shows it.
                        if (q != 5 && q != 6 && q != 7)
                            ei = 0;
                    }
                }
            break;
        }

        // Output.
        static const QStringList upperSide = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                              QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f"),
                                              QStringLiteral("g"), QStringLiteral("h"), QStringLiteral("js"), kHole};
        if (letter.isEmpty()) {
            ВО->clear();
            НО->clear();
        } else if (upperSide.contains(letter)) {
            put(ВО, es);
            put(НО, es - it);
        } else {
            put(НО, ei);
            put(ВО, ei + it);
        }

        // Checks.
        if (size == kNotChosen) {
            msg::sorry(QStringLiteral("какие номинальные размеры Вас интересует?"), this);
            return;
        }
        if (letter.isEmpty()) {
            msg::sorry(QStringLiteral("уточните поле допуска"), this);
            return;
        }
        // A field the standard has no value of, no tolerance for the quality
        // (a quality text cut short), or a letter text that names no field
        // ("js" cut short): no deviations to show.
        if (ei == fits::kNoValue || !hasIt || (!found && !upperSide.contains(letter))) {
            ВО->setText(kNoValueText);
            НО->setText(kNoValueText);
        }
    });
}

void Форма28::sizeSwitch()
{
    // Each switch sets the other size: 8840 - 60 by 6825 - 480 gives 8780 × 6345, and 6660 - 60 by
    // 3810 - 480 gives back 6600 × 3330.
    if (m_size == 1) {
        setClientTw(8840 - kFrameW, 6825 - kFrameH);
        m_size = 2;
    } else {
        setClientTw(6660 - kFrameW, 3810 - kFrameH);
        m_size = 1;
    }
}
