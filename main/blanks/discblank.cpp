/*
 * Computes a gas-cut steel blank for a round part, either a solid disc or a ring, from its
 * finished sizes. Теория orders the finished sizes in the left frame and adds the manual-cutting
 * allowance from the gascut tables to get the blank sizes in the right frame. It then calls mass
 * and finish. Считать recomputes from the blank boxes as the user left them, but falls back to
 * Теория until the Проверка1 flag, which only finish sets, shows a theoretical blank exists. Форма
 * shows the inner-diameter fields only for a ring.
 */
#include "discblank.h"

#include "gascuttable.h"
#include "shell/checked.h"
#include "shell/events.h"

TARVEL_REGISTER_WINDOW("Лист2", Форма55)

namespace {
const QColor kFinished(255, 255, 192);
const QColor kNavy(0, 0, 128);

// Area of a circle of diameter d.
double circle(double d)
{
    // Worked: d = 100 gives 10000 · π / 4 ≈ 7853.98. Each step goes through the chk helpers, as
    // does the rest of this file's arithmetic.
    return chk::div(chk::mul(chk::pow(d, 2), chk::PI), 4);
}
} // namespace

Форма55::Форма55()
    : BlankWindow(QStringLiteral("Форма55"), QStringLiteral("Лист (круг, кольцо)"), 5700, 3915,
                  QColor(192, 192, 192))
{
    QGroupBox *Рамка1 = frame(QStringLiteral("Рамка1"), QStringLiteral("Чистовые габариты"), 120, 120, 2535, 2415);
    tarvel::setBackColor(Рамка1, kFinished);
    QLabel *Метка5 = label(QStringLiteral("Метка5"), QStringLiteral("Форма детали"), 240, 240, 855, 495, Рамка1);
    Метка5->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    tarvel::setForeColor(Метка5, kNavy);
    Опция1 = option(QStringLiteral("Опция1"), QStringLiteral("Круг"), 1200, 240, 855, 255, Рамка1);
    Опция2 = option(QStringLiteral("Опция2"), QStringLiteral("Кольцо"), 1200, 480, 1095, 255, Рамка1);
    for (QRadioButton *o : {Опция1, Опция2}) {
        tarvel::setBackColor(o, kFinished);
        tarvel::setForeColor(o, kNavy);
    }
    label(QStringLiteral("Метка1"), QStringLiteral("Толщина"), 120, 840, 1575, 315, Рамка1);
    Текст1 = inputBox(QStringLiteral("Текст1"), 1440, 840, 855, 315, keys::kDecimal, Рамка1);
    label(QStringLiteral("Метка2"), QStringLiteral("D наружный"), 120, 1200, 1215, 315, Рамка1);
    Текст2 = inputBox(QStringLiteral("Текст2"), 1440, 1200, 855, 315, keys::kDecimal, Рамка1);
    Метка3 = label(QStringLiteral("Метка3"), QStringLiteral("D внутренний"), 120, 1560, 1335, 315, Рамка1);
    Текст3 = inputBox(QStringLiteral("Текст3"), 1440, 1560, 855, 315, keys::kDecimal, Рамка1);
    label(QStringLiteral("Метка4"), QStringLiteral("Плотность"), 120, 1920, 975, 315, Рамка1);
    Текст4 = inputBox(QStringLiteral("Текст4"), 1440, 1920, 855, 315, keys::kDecimal, Рамка1);

    QGroupBox *Рамка2 = frame(QStringLiteral("Рамка2"), QStringLiteral("Заготовка"), 2760, 120, 2775, 2415);
    tarvel::setBackColor(Рамка2, QColor(192, 255, 192));
    label(QStringLiteral("Метка6"), QStringLiteral("Толщина"), 120, 360, 975, 255, Рамка2);
    Текст5 = inputBox(QStringLiteral("Текст5"), 1560, 360, 975, 285, keys::kDecimal, Рамка2);
    label(QStringLiteral("Метка7"), QStringLiteral("D наружный"), 120, 720, 1215, 255, Рамка2);
    Текст6 = inputBox(QStringLiteral("Текст6"), 1560, 720, 975, 285, keys::kDecimal, Рамка2);
    Метка8 = label(QStringLiteral("Метка8"), QStringLiteral("D внутренний"), 120, 1080, 1455, 255, Рамка2);
    Текст7 = inputBox(QStringLiteral("Текст7"), 1560, 1080, 975, 285, keys::kDecimal, Рамка2);
    label(QStringLiteral("Метка9"), QStringLiteral("Вес заготовки"), 120, 1440, 1455, 255, Рамка2);
    Текст8 = resultBox(QStringLiteral("Текст8"), 1560, 1440, 975, 285, Рамка2);
    label(QStringLiteral("Метка10"), QStringLiteral("Вес для калькуляции"), 120, 1800, 1455, 495, Рамка2);
    Текст9 = resultBox(QStringLiteral("Текст9"), 1560, 1920, 975, 285, Рамка2);

    colourButton(QStringLiteral("Комманда3"), QStringLiteral("Теоретическая заготовка"), 120, 2640, 2535, 350,
                 QColor(255, 192, 192));
    colourButton(QStringLiteral("Комманда2"), QStringLiteral("Считать"), 2760, 2640, 1095, 350,
                 QColor(255, 255, 192));
    tarvel::setBackColor(exitButton(QStringLiteral("Комманда1"), 4440, 2640, 1095, 350), QColor(255, 128, 128));
    note(QStringLiteral("Метка12"),
         QStringLiteral("Примечание: После расчета теоретической заготовки, отредактируйте (при необходимости) ее "
                        "размеры и нажмите кнопку ''Считать''."),
         120, 3120, 5415, 675, palette().color(QPalette::WindowText), Qt::white);
    // Set only by finish and cleared at load, so the first Считать after opening the window runs
    // Теория instead of a recount.
    Проверка1 = doneFlag(4080, 2640, 330, 255);

    ev::onOptionClick(Опция1, [this] { Форма(); });
    ev::onOptionClick(Опция2, [this] { Форма(); });
    ev::onClick(control<QPushButton>(QStringLiteral("Комманда3")), [this] { Теория(); });
    ev::onClick(control<QPushButton>(QStringLiteral("Комманда2")), [this] { Считать(); });

    // Load.
    Опция1->setChecked(true);
    empty({Текст1, Текст2, Текст3, Текст5, Текст6, Текст7, Текст8, Текст9});
    put(Текст4, 7.85);
    Проверка1->setChecked(false);
    centre();
}

void Форма55::Форма()
{
    const bool ring = !Опция1->isChecked();
    for (QWidget *c : {static_cast<QWidget *>(Метка3), static_cast<QWidget *>(Текст3),
                       static_cast<QWidget *>(Метка8), static_cast<QWidget *>(Текст7)})
        c->setVisible(ring);
}

void Форма55::mass()
{
    using chk::mul, chk::div, chk::sub;
    const double h = val(Текст5), Db = val(Текст6), ρ = val(Текст4);
    // Solid mass of the outer circle, ρ · h · area / 1e6. Worked: ρ = 7.85, h = 10 and Db = 100
    // give 78.5 · 7853.98 / 1e6 ≈ 0.617.
    const double outer = div(mul(mul(ρ, h), circle(Db)), 1e6);
    if (Опция1->isChecked()) {
        put(Текст8, outer);
    } else {
        const double db = val(Текст7);
        // A ring subtracts the mass of a disc of the bore diameter at the same thickness and
        // density. With db = 50 in the example above, that disc is about 0.154, leaving about
        // 0.462.
        put(Текст8, sub(outer, div(mul(mul(ρ, h), circle(db)), 1e6)));
    }
}

void Форма55::finish(double k)
{
    using chk::add, chk::mul, chk::div;
    const double ρ = val(Текст4), h = val(Текст5), Db = val(Текст6);
    // The costing weight squares Db + 4k without the π/4 factor, so it weighs a square plate of
    // side Db with 2k more on each side. It uses only the outer diameter, even for a ring. Worked:
    // Db = 100, k = 1.5, h = 10 and ρ = 7.85 give 106² · 78.5 / 1e6 ≈ 0.882.
    put(Текст9, div(mul(mul(ρ, h), chk::pow(add(Db, 4 * k), 2)), 1e6));
    ladderIn(Текст9);
    ladderIn(Текст8);
    Проверка1->setChecked(true);
}

void Форма55::Теория()
{
    using chk::add, chk::sub;
    trap([this] {
        const bool disc = Опция1->isChecked();
        if (disc) {
            // The thickness is the smaller of the two sizes.
            if (val(Текст1) > val(Текст2)) {
                const QString t = Текст1->text();
                Текст1->setText(Текст2->text());
                Текст2->setText(t);
            }
            Текст3->clear();
        } else if (val(Текст3) > val(Текст2)) {
            // A ring keeps its thickness as typed, whatever its bore: only
            // the diameters are put in order, the outer one first.
            const QString t = Текст2->text();
            Текст2->setText(Текст3->text());
            Текст3->setText(t);
        }
        // The blank thickness is the typed thickness passed through roundUpSize. This value, not
        // the typed one, selects the thickness row for both the half kerf and the allowance.
        const double h = roundUpSize(val(Текст1), 0.9999);
        put(Текст5, h);
        const double k = gascut::manualHalfKerf(h);
        // Allowance per side from the manual-cutting table, by thickness row and with the finished
        // outer diameter as the size column. It is 0 when h is below 4 or above 300, which leaves
        // the blank at the finished size. Worked: h = 12 and D = 400 select row 1 and column 0,
        // and k comes out as 1.5.
        const double a = gascut::manualAllowance(h, val(Текст2));
        put(Текст6, add(val(Текст2), 2 * a));
        if (!disc) {
            const double db = sub(val(Текст3), 2 * a);
            // The allowances would close the bore: there is no ring to cut.
            if (db <= 0)
                chk::fail("no bore left");
            put(Текст7, db);
        }
        // mass must run first: finish passes Текст8 through ladderIn and so needs the fresh blank
        // mass already in it.
        mass();
        finish(k);
    });
}

void Форма55::Считать()
{
    try {
        // The half kerf comes from the blank thickness box, which the user may have edited, not
        // from the finished thickness.
        const double k = gascut::manualHalfKerf(val(Текст5));
        // Until a theoretical blank exists the blank boxes are empty or stale, so the theory is
        // built instead of a recount.
        if (!Проверка1->isChecked()) {
            Теория();
            return;
        }
        if (!Опция1->isChecked()) {
            const double Db = val(Текст6), db = val(Текст7);
            // A ring's blank needs a positive bore smaller than its outer diameter. Anything else
            // only warns and computes nothing.
            if (Db <= db || db <= 0) {
                warn(QStringLiteral("Уточните размеры заготовки!"));
                return;
            }
        }
        mass();
        finish(k);
    } catch (const chk::DataError &) {
        warn(QStringLiteral("Уточните исходные данные!"));
    }
}
