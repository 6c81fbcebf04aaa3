/*
 * Builds the washer window and computes the chosen washer's dimensions, designation and mass. Four
 * options pick one of three flat standards or the spring washers, whose type list takes the place
 * of the material list, and a list box gives the shank diameter. Стержень refills the diameter
 * list when the standard or type changes. Параметр writes the size row of the current choice into
 * the hidden box Параметры, and AA reads that row back into the three boxes on the drawing and
 * derives the designation and mass from them. Параметр must run before AA, which shows nothing
 * when the stored row differs from the row of the current choice.
 */
#include "washerwindow.h"

#include "washerrows.h"
#include "shell/checked.h"
#include "shell/events.h"
#include "shell/helpers.h"
#include "shell/numtext.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QMouseEvent>
#include <QSignalBlocker>

using namespace fasteners;
using washers::Standard;

TARVEL_REGISTER_WINDOW("Шайбы", ФормаШайбы)

namespace {

const QString kPics = QStringLiteral(":/main/nuts/");

} // namespace

ФормаШайбы::ФормаШайбы() : FastenerFrame(QStringLiteral("ФормаШайбы"), QStringLiteral("Шайбы"), 6600, 4440)
{
    // ---- Standards ------------------------------------------------------------------
    QGroupBox *Рамка1 = frame(QStringLiteral("Рамка1"), QString(), 120, 60, 3000, 2820);
    // Texts of one flat-standard column: the object names of its caption, picture and option, the
    // standard number shown, the picture file and the tooltip.
    struct Flat {
        const char *label, *number, *picture, *option, *file, *tip;
    };
    const Flat flats[] = {
        {"Метка1", "6958-78", "Изображение1", "Опция1", "w6958.svg", "Шайбы увеличенные. Класса точности А и С."},
        {"Метка2", "10450-78", "Изображение2", "Опция2", "w10450.svg", "Шайбы уменьшенные. Класса точности А и С."},
        {"Метка3", "11371-78", "Изображение3", "Опция3", "w11371.svg", "Шайбы"},
    };
    // One exclusive button group holds all four options, so checking any one clears the others.
    auto *group = new QButtonGroup(this);
    // Addresses of the members, so the loop stores each option it makes in Опция1, Опция2 or
    // Опция3.
    QRadioButton **options[] = {&Опция1, &Опция2, &Опция3};
    for (int i = 0; i < 3; ++i) {
        const Flat &f = flats[i];
        // Columns lie 960 apart, which puts the options at 450, 1410 and 2370 within Рамка1.
        const double left = 120 + i * 960;
        const QString tip = QString::fromUtf8(f.tip);
        QLabel *number = caption(QString::fromUtf8(f.label), QString::fromUtf8(f.number), left, 180, 900, 255, Рамка1);
        number->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        QLabel *pic = picture(QString::fromUtf8(f.picture), kPics + QString::fromUtf8(f.file), left + 60, 450, 780,
                              600, Рамка1);
        QRadioButton *o = option(QString::fromUtf8(f.option), QString(), left + 330, 1110, 255, 255, Рамка1);
        *options[i] = o;
        group->addButton(o);
        for (QWidget *c : {static_cast<QWidget *>(number), static_cast<QWidget *>(pic), static_cast<QWidget *>(o)})
            c->setToolTip(tip);
        // The caption and the picture both check the column's option, so the whole column acts as
        // one choice.
        ev::onMouseClick(number, [o] { o->setChecked(true); });
        ev::onMouseClick(pic, [o] { o->setChecked(true); });
    }
    QLabel *Изображение4 = picture(QStringLiteral("Изображение4"), kPics + QStringLiteral("w6402.svg"), 180, 1500,
                                   600, 1095, Рамка1);
    Опция4 = option(QStringLiteral("Опция4"), QStringLiteral("ГОСТ 6402-70"), 900, 1620, 1920, 285, Рамка1);
    group->addButton(Опция4);
    for (QWidget *c : {static_cast<QWidget *>(Изображение4), static_cast<QWidget *>(Опция4)})
        c->setToolTip(QStringLiteral("Шайбы пружинные."));
    ev::onMouseClick(Изображение4, [this] { Опция4->setChecked(true); });
    Комбо1 = pickList(QStringLiteral("Комбо1"), 900, 2100, 1920, 315, Рамка1);
    // These texts must match the spring types of washers::diameters and washers::row letter for
    // letter, since an unmatched type gives no diameters and no row.
    ev::fill(Комбо1, texts({"легкая", "нормальная", "тяжелая", "особо тяжелая"}));

    // ---- Drawing with the dimension boxes ---------------------------------------------
    QLabel *Рисунок1 = picture(QStringLiteral("Рисунок1"), kPics + QStringLiteral("washer.svg"), 3240, 120, 3240,
                               2760);
    Рисунок1->setFrameShape(QFrame::Box);
    // The dimension boxes are children of the drawing, placed in its coordinates, borderless and
    // centred.
    const auto dimBox = [this, Рисунок1](const QString &name, double l, double t, double w) {
        QLineEdit *b = resultBox(name, l, t, w, 270, Рисунок1, false);
        b->setFrame(false);
        b->setAlignment(Qt::AlignCenter);
        return b;
    };
    // AA fills Текст1 with h, Текст2 with d and Текст3 with D.
    Текст1 = dimBox(QStringLiteral("Текст1"), 60, 315, 720);
    Текст2 = dimBox(QStringLiteral("Текст2"), 1320, 345, 900);
    Текст3 = dimBox(QStringLiteral("Текст3"), 1110, 1905, 1320);

    // ---- Diameter, quantity, material, mass ---------------------------------------------
    caption(QStringLiteral("Метка4"), QStringLiteral("Диаметр стержня"), 120, 3045, 1635, 255);
    DD = pickList(QStringLiteral("DD"), 1800, 3000, 1320, 315);
    caption(QStringLiteral("Метка13"), QStringLiteral(" Количество"), 120, 3525, 1635, 255);
    Текст6 = quantityBox(QStringLiteral("Текст6"), 1800, 3480, 1320, 315);
    Метка18 = caption(QStringLiteral("Метка18"), QStringLiteral("Материал"), 3240, 3045, 960, 255);
    Комбо2 = materialBox(QStringLiteral("Комбо2"), 4320, 3000, 2160, 315, kMaterialDecimal);
    caption(QStringLiteral("Метка14"), QStringLiteral("Масса"), 3240, 3525, 960, 255);
    Текст7 = resultBox(QStringLiteral("Текст7"), 4320, 3480, 1560, 315);
    caption(QStringLiteral("Метка17"), QStringLiteral(" кг"), 5940, 3525, 540, 255);
    Текст8 = text(QStringLiteral("Текст8"), 120, 3960, 4920, 315);
    exitButton(QStringLiteral("Комманда2"), 5160, 3930, 1320, 375);
    // Hidden box that carries the size row from Параметр to AA.
    Параметры = hiddenBox(QStringLiteral("Параметры"));

    // The texts the controls are made with.
    DD->setEditText(QStringLiteral("2"));
    Комбо2->setEditText(QStringLiteral("сталь"));
    Текст6->setText(QStringLiteral("1000"));
    // The type list shows only while the spring option is checked; Стержень switches it.
    Комбо1->hide();

    // ---- Events ---------------------------------------------------------------------
    for (QRadioButton *o : {Опция1, Опция2, Опция3, Опция4})
        ev::onOptionClick(o, [this] { Стержень(); });
    ev::onPick(Комбо1, [this] {
        Стержень();
        AA();
    });
    // Параметр goes first, so AA finds the row of the newly picked diameter instead of rejecting
    // the old one.
    ev::onPick(DD, [this] {
        Параметр();
        AA();
    });
    ev::onChange(Комбо2, [this] {
        // Typed changes recompute here; when pickedText reports a pick, the onPick handler below
        // does it instead.
        if (!pickedText(Комбо2))
            AA();
    });
    ev::onPick(Комбо2, [this] { AA(); });
    ev::onChange(Текст6, [this] { AA(); });

    // ---- Load -----------------------------------------------------------------------
    Опция3->setChecked(true);
    tarvel::setBackColor(this, QColor(200, 240, 240));
    ev::select(Комбо1, QStringLiteral("нормальная"));
    Комбо2->setEditText(QStringLiteral("сталь"));
    Стержень();
    empty({Текст1, Текст2, Текст3});
    Текст6->setText(QStringLiteral("1000"));
    Текст8->clear();
    Параметр();
    AA();
}

// ---- Procedures ----------------------------------------------------------------------

namespace {

// Only options 1, 2 and 4 are tested; when none of them is checked, the choice is 11371-78.
Standard chosen(const QRadioButton *o1, const QRadioButton *o2, const QRadioButton *o4)
{
    return o1->isChecked() ? Standard::Enlarged : o2->isChecked() ? Standard::Reduced
                                              : o4->isChecked()   ? Standard::Spring
                                                                  : Standard::Plain;
}

} // namespace

void ФормаШайбы::Стержень()
{
    const bool spring = Опция4->isChecked();
    // 1. The spring washers are of steel alone and come in four types.
    if (spring) {
        {
            // The computation follows in step 5, on the spring washer's own
            // row; run now, it would read the flat washer's row as a spring
            // washer's and could fail on it.
            const QSignalBlocker quiet(Комбо2);
            Комбо2->setEditText(QStringLiteral("сталь"));
        }
        Комбо2->hide();
        Метка18->hide();
        Комбо1->show();
    } else {
        Комбо1->hide();
        Комбо2->show();
        Метка18->show();
    }
    // 2. The diameter to keep, as a number; a text that is no number (a
    // shortened or emptied list text) is kept as it stands.
    QString keep = QStringLiteral("10");
    // For spring washers the kept size is always 10, which all four types have; only a flat choice
    // keeps the diameter shown.
    if (!spring) {
        double d = 0;
        keep = num::tryParse(DD->currentText(), d) ? num::toText(d) : DD->currentText();
    }
    // 3-4. The diameters of the standard or type.
    ev::fill(DD, washers::diameters(chosen(Опция1, Опция2, Опция4), Комбо1->currentText()));
    ev::select(DD, keep);
    // 5.
    Параметр();
    AA();
}

void ФормаШайбы::Параметр()
{
    // Every choice has its own row or none: a diameter or type that names no
    // washer leaves no row of an earlier choice behind.
    Параметры->setText(washers::row(chosen(Опция1, Опция2, Опция4), Комбо1->currentText(), DD->currentText()));
}

void ФормаШайбы::AA()
{
    // 1-2. Material and quantity.
    if (Комбо2->currentText().isEmpty()) {
        empty({Текст7, Текст8});
        ask(kAskMaterial, Комбо2);
        return;
    }
    if (Текст6->text().isEmpty()) {
        empty({Текст7, Текст8});
        ask(kAskQuantity, Текст6);
        return;
    }
    // 3. From here on a failure shows the input-error box.
    trap([this] {
        // 4. Density.
        const double rho = density(Комбо2->currentText());
        // 5. Dimensions from the size row; with no row nothing is shown, nor
        // when the diameter or type was shortened in its box after the row
        // was written: the row is then that of another washer.
        const QString row = Параметры->text();
        if (row.isEmpty() ||
            row != washers::row(chosen(Опция1, Опция2, Опция4), Комбо1->currentText(), DD->currentText())) {
            empty({Текст1, Текст2, Текст3, Текст7, Текст8});
            return;
        }
        const bool enlarged = Опция1->isChecked();
        // The offsets follow the fixed layout of washers::row: d at 2, D at 7, and h at 12, or at
        // 11 with the 3-wide D field of 6958-78.
        Текст1->setText(field(row, enlarged ? 11 : 12, 3));
        Текст2->setText(field(row, 2, 4));
        Текст3->setText(field(row, 7, enlarged ? 3 : 4));
        // 6. Designation.
        const QString diameter = DD->currentText();
        if (Опция4->isChecked()) {
            const QString type = Комбо1->currentText();
            QString ending;
            // Normal spring washers carry no type letter; the others add Л, Т or ОТ before the
            // steel grade. A type matching none of these leaves Текст8 unwritten here.
            if (type == QStringLiteral("легкая"))
                ending = QStringLiteral("Л 65Г ГОСТ 6402-70");
            else if (type == QStringLiteral("нормальная"))
                ending = QStringLiteral(" 65Г ГОСТ 6402-70");
            else if (type == QStringLiteral("тяжелая"))
                ending = QStringLiteral("Т 65Г ГОСТ 6402-70");
            else if (type == QStringLiteral("особо тяжелая"))
                ending = QStringLiteral("ОТ 65Г ГОСТ 6402-70");
            if (!ending.isEmpty())
                Текст8->setText(QStringLiteral("Шайба пружинная ") + diameter + ending);
        } else {
            // With neither 6958-78 nor 10450-78 checked, the designation names 11371-78, as chosen
            // does.
            const QString standard = enlarged        ? QStringLiteral(" ГОСТ 6958-78")
                                     : Опция2->isChecked() ? QStringLiteral(" ГОСТ 10450-78")
                                                           : QStringLiteral(" ГОСТ 11371-78");
            Текст8->setText(QStringLiteral("Шайба ") + diameter + standard);
        }
        // 7-8. Mass of the quantity as flat rings; then the diameters with "ф".
        if (Текст1->text().isEmpty() || Текст2->text().isEmpty() || Текст3->text().isEmpty())
            return;
        const double n = val(Текст6), h = val(Текст1), d = val(Текст2), D = val(Текст3);
        // The volume of n flat rings, π(D²−d²)/4·h·n, is divided by 1e6 and multiplied by the
        // density. For 11371-78 size 10 (d 10,5, D 21, h 2) and 1000 pieces: 330,75·π/4 = 259,77,
        // times 2 = 519,5, times 1000 = 519 541, and over 1e6 that is 0,5195 times rho.
        writeMass(Текст7, ((((D * D - d * d) * kPi / 4) * h) * n) * rho / 1e6, Ladder::ScrewStudWasher);
        // The ф prefix is written only after val has read d and D, so the reads above see plain
        // numbers.
        Текст2->setText(QStringLiteral("ф") + num::toText(d));
        Текст3->setText(QStringLiteral("ф") + num::toText(D));
    });
}
