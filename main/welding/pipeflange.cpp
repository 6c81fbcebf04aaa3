/*
 * Builds the pipe-to-flange weld window for the joints У5, У7 and У8, and computes the weld width
 * or leg, the electrode mass and the wire mass. Picking a joint shows its drawing and runs
 * Условия. Условия first calls Показать, which shows and relabels the fields and zeroes b, c and
 * g, then fills the defaults from the wall S and the diameter D. AA reads those fields, builds the
 * weld volume V of the chosen joint from fillet sections and ring volumes, and turns V into masses
 * with the inherited factors. Считать recomputes from the fields as edited, without restoring the
 * defaults.
 */
#include "pipeflange.h"

#include "catalogue.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/helpers.h"
#include "shell/msgbox.h"
#include "shell/numtext.h"

#include <QGroupBox>

TARVEL_REGISTER_WINDOW("Трубы1", Форма45)

namespace {
const QColor kNavy(0, 0, 128);
} // namespace

Форма45::Форма45() : WeldFrame(QStringLiteral("Форма45"), QStringLiteral("Трубы"), 7005, 7140)
{
    tarvel::setBackColor(this, QColor(128, 128, 255));

    QGroupBox *f1 = frame(QStringLiteral("Рамка1"), QStringLiteral("Исходные данные"), 120, 120, 6735, 3975);
    tarvel::setBackColor(f1, QColor(255, 255, 192));
    const PipeColumn column = pipeColumn(f1, 1980, 1440);
    Комбо3 = column.material;
    Комбо4 = column.position;
    Текст5 = column.count;
    Комбо5 = column.diameter;
    QStringList walls;
    for (int s = 2; s <= 15; ++s)
        walls << QString::number(s);
    Комбо2 = pickList(QStringLiteral("Комбо2"), 120, 2520, 615, 315, walls, f1, keys::kDecimal);
    label(QStringLiteral("Метка2"), QStringLiteral("- толщина стенки (S),мм"), 840, 2520, 2640, 285, f1);
    Текст1 = inputBox(QStringLiteral("Текст1"), 120, 2880, 615, 285, keys::kDecimal, f1);
    Метка3 = label(QStringLiteral("Метка3"), QStringLiteral("- зазор после прихватки (b), мм"), 840, 2880, 4400, 285, f1);
    Текст3 = inputBox(QStringLiteral("Текст3"), 120, 3240, 615, 285, keys::kDecimal, f1);
    Метка5 = label(QStringLiteral("Метка5"), QStringLiteral("- выпуклость сварного шва (g), мм"), 840, 3240, 4400, 285, f1);
    Текст2 = inputBox(QStringLiteral("Текст2"), 120, 3600, 615, 285, keys::kDecimal, f1);
    Метка4 = label(QStringLiteral("Метка4"), QStringLiteral("- притупление кромки (с), мм"), 840, 3600, 4400, 285, f1);

    // The right column: captions ending in a dash, left of their boxes.
    auto rightRow = [&](const QString &labelName, const QString &caption, const QString &boxName, double top,
                        QLabel **lb) {
        *lb = label(labelName, caption, 3240, top, 2580, 285, f1);
        (*lb)->setAlignment(Qt::AlignRight | Qt::AlignTop);
        tarvel::setForeColor(*lb, kNavy);
        QLineEdit *box = inputBox(boxName, 5880, top, 615, 285, keys::kDecimal, f1);
        tarvel::setForeColor(box, kNavy);
        return box;
    };
    Текст18 = rightRow(QStringLiteral("Метка_13"), QStringLiteral("толщина фланца (S1),мм - "),
                       QStringLiteral("Текст18"), 1800, &Метка_13);
    Текст4 = rightRow(QStringLiteral("Метка6"), QStringLiteral("угол фаски (А°) - "), QStringLiteral("Текст4"), 2160,
                      &Метка6);
    Текст10 = rightRow(QStringLiteral("Метка15"), QStringLiteral("выпуклость шва (g1), мм -"), QStringLiteral("Текст10"),
                       2520, &Метка15);
    Текст10->setText(QStringLiteral("0,5"));

    // The three drawings lie on the same spot. Рисунок hides them all, so none shows until the
    // load shows У5 or jointPicked shows the picked one.
    РисунокУ5 = picture(QStringLiteral("РисунокУ5"), QStringLiteral(":/main/welding/flange_u5.svg"), 3600, 180, 3000,
                        1560, f1);
    РисунокУ7 = picture(QStringLiteral("РисунокУ7"), QStringLiteral(":/main/welding/flange_u7.svg"), 3600, 180, 3000,
                        1560, f1);
    РисунокУ8 = picture(QStringLiteral("РисунокУ8"), QStringLiteral(":/main/welding/flange_u8.svg"), 3600, 180, 3000,
                        1560, f1);
    Рисунок();

    Комбо1 = pickList(QStringLiteral("Комбо1"), 1680, 360, 855, 315,
                      {QStringLiteral("У5"), QStringLiteral("У7"), QStringLiteral("У8")});
    QPushButton *go = button(QStringLiteral("Комманда1"), QStringLiteral("Считать"), 5520, 3600, 1215, 350);
    tarvel::setBackColor(go, QColor(128, 255, 128));

    electrodeFrames(4200, 4920);

    QGroupBox *f2 = frame(QStringLiteral("Рамка2"), QStringLiteral("Результат"), 120, 5880, 6735, 1095);
    tarvel::setBackColor(f2, QColor(192, 255, 192));
    Текст6 = resultBox(QStringLiteral("Текст6"), 120, 240, 855, 285, f2);
    Метка10 = label(QStringLiteral("Метка10"), QStringLiteral("- ширина сварного шва (e), мм"), 1080, 240, 2900, 285, f2);
    Текст9 = resultBox(QStringLiteral("Текст9"), 4080, 240, 855, 285, f2);
    Метка14 = label(QStringLiteral("Метка14"), QStringLiteral("- катет (К1), мм"), 5040, 240, 1600, 285, f2);
    Текст7 = resultBox(QStringLiteral("Текст7"), 120, 660, 855, 285, f2);
    label(QStringLiteral("Метка11"), QStringLiteral("- расход электродов, кг"), 1080, 660, 2200, 285, f2);
    Текст8 = resultBox(QStringLiteral("Текст8"), 3300, 660, 855, 285, f2);
    label(QStringLiteral("Метка16"), QStringLiteral(" - проволоки, кг"), 4200, 660, 1440, 285, f2);
    QPushButton *quit = exitButton(QStringLiteral("Комманда2"), 5700, 600, 975, 375, f2);
    tarvel::setBackColor(quit, QColor(255, 224, 192));

    wireCommonPicks();
    ev::onPick(Комбо1, [this] { jointPicked(); });
    // A wall or diameter pick restores the defaults from the new S and D, and computes only when
    // Условия returns true.
    for (QComboBox *box : {Комбо2, Комбо5})
        ev::onPick(box, [this] {
            if (Условия())
                AA();
        });
    ev::onClick(go, [this] { AA(); });

    // Load.
    Комбо1->setEditText(QStringLiteral("У5"));
    Комбо2->setEditText(QStringLiteral("2"));
    loadDefaults();
    Комбо5->setEditText(QStringLiteral("20"));
    Текст4->setText(QStringLiteral("30"));
    empty({Текст6, Текст7, Текст8});
    // Zeroed so that Условия, which keeps a positive flange thickness, fills it from the wall.
    // With S 2 and D 20 it writes S1 4, leg 2, gap 0.5 and convexity 1. The load computes nothing:
    // the results stay empty until Считать or a pick.
    Текст18->setText(QStringLiteral("0"));
    Текст9->setText(QStringLiteral("0"));
    РисунокУ5->show();
    Условия();
    Электроды();
}

void Форма45::Рисунок()
{
    for (QLabel *p : {РисунокУ5, РисунокУ7, РисунокУ8})
        p->hide();
}

// Shows every field that a joint may hide and zeroes b, c and g, so Условия starts from zero;
// Текст18 and Текст9 are kept. For У8 the first result is captioned as the weld width and the g1
// row shows. For the other joints it is captioned as the leg K and g1 is hidden.
void Форма45::Показать()
{
    for (QWidget *c : std::initializer_list<QWidget *>{Метка3, Метка4, Метка5, Метка6, Метка_13, Метка14, Текст1,
                                                       Текст2, Текст3, Текст4, Текст18, Текст9})
        c->show();
    for (QLineEdit *box : {Текст1, Текст2, Текст3})
        box->setText(QStringLiteral("0"));
    const QString joint = Комбо1->currentText();
    Метка_13->setText(joint == QStringLiteral("У5") ? QStringLiteral("толщина фланца (S1),мм - ")
                                                    : QStringLiteral("фаска под сварку (f),мм - "));
    if (joint == QStringLiteral("У8")) {
        Метка14->setText(QStringLiteral("- катет (К), мм"));
        Метка15->show();
        Текст10->show();
        Метка10->setText(QStringLiteral("- ширина сварного шва (e), мм"));
    } else {
        Метка10->setText(QStringLiteral("- катет (К), мм"));
        Метка14->setText(QStringLiteral("- катет (К1), мм"));
        Метка15->hide();
        Текст10->hide();
    }
}

// Only У7 sets the bevel angle, to 55, so switching from У7 to У8 keeps 55 rather than the loaded
// 30.
void Форма45::jointPicked()
{
    Рисунок();
    const QString joint = Комбо1->currentText();
    if (joint == QStringLiteral("У5"))
        РисунокУ5->show();
    else if (joint == QStringLiteral("У7")) {
        РисунокУ7->show();
        Текст4->setText(QStringLiteral("55"));
    } else if (joint == QStringLiteral("У8"))
        РисунокУ8->show();
    if (Условия())
        AA();
}

// For a joint text other than the three, it returns true right after Показать and leaves the
// defaults alone.
bool Форма45::Условия()
{
    Показать();
    const QString joint = Комбо1->currentText();
    const bool u5 = joint == QStringLiteral("У5");
    if (!u5 && joint != QStringLiteral("У7") && joint != QStringLiteral("У8"))
        return true;
    // A wall, diameter or flange thickness that is no number is an input
    // error here as in the computation.
    // The fields the joint does not use are hidden first, whatever follows.
    if (u5)
        for (QWidget *c : std::initializer_list<QWidget *>{Метка4, Метка6, Текст2, Текст4})
            c->hide();
    else {
        Метка4->hide();
        Текст2->hide();
    }
    return trap([&] {
        const double S = val(Комбо2->currentText()), D = val(Комбо5->currentText());
        if (u5) {
            // For У5 the flange thickness is filled only while it is not positive, so a typed
            // value survives a wall or diameter change; with S 3, a zero becomes 6.
            if (val(Текст18) <= 0)
                put(Текст18, chk::mul(2, S));
            // The leg K1 is the wall up to 3 mm and 3 above it: S 2.5 gives 2.5, and S 5 gives 3.
            if (S <= 3)
                put(Текст9, S);
            else
                Текст9->setText(QStringLiteral("3"));
            // The gap steps at diameters 45 and 194 for У5, and at 57 and 194 for У7 and У8. The
            // convexity steps by wall: S 5 gives 1.5.
            put(Текст1, D <= 45 ? 0.5 : D <= 194 ? 1 : 1.5);
            put(Текст3, S <= 3 ? 1 : S <= 6 ? 1.5 : S <= 10 ? 2 : 3);
            return;
        }
        if (S <= 3)
            put(Текст9, S);
        else
            Текст9->setText(QStringLiteral("3"));
        put(Текст1, D <= 57 ? 0.5 : D <= 194 ? 1 : 1.5);
        struct Row {
            double upTo, f, g;
        };
        // For У7 and У8, the first row whose limit is at least D gives the chamfer f (written to
        // Текст18) and the convexity g. D 159 gives 4 and 1.5, D 20 gives 2 and 1, and D above 325
        // keeps 9 and 3.
        static constexpr Row kRows[] = {{25, 2, 1},    {57, 3, 1},    {159, 4, 1.5}, {194, 5, 1.5},
                                        {219, 6, 1.5}, {245, 7, 2},   {325, 8, 2}};
        double f = 9, g = 3;
        for (const Row &r : kRows)
            if (D <= r.upTo) {
                f = r.f;
                g = r.g;
                break;
            }
        put(Текст18, f);
        put(Текст3, g);
    });
}

// Checks D ≥ 2S first: D 20 with S 12 shows the message and clears the results. Each ring volume
// is a cross-section × π × a mean diameter, and the fillet section F(X) = 0.5X² + 1.05Xg feeds the
// fillet rings.
void Форма45::AA()
{
    using chk::add, chk::sub, chk::mul, chk::div, chk::tan, chk::PI;
    trap([this] {
        const Factors fc = factors();
        const double D = val(Комбо5->currentText()), S = val(Комбо2->currentText());
        if (D < add(S, S)) {
            msg::sorry(QStringLiteral("Диаметр трубы не может быть меньше\rудвоенной толщины стенки!"));
            empty({Текст6, Текст7, Текст8});
            return;
        }
        const QString joint = Комбо1->currentText();
        const bool u5 = joint == QStringLiteral("У5"), u7 = joint == QStringLiteral("У7"),
                   u8 = joint == QStringLiteral("У8");
        if (!u5 && !u7 && !u8) {
            empty({Текст6, Текст7, Текст8});
            return;
        }
        const double S1f = val(Текст18);
        // У7 writes its leg as flange value + 1 here and reads it back as K below, so K follows
        // whatever Условия or the user left in Текст18.
        if (u7)
            put(Текст6, add(S1f, 1));
        const double b = val(Текст1), g = val(Текст3);
        // Section of a fillet weld with leg X and convexity g.
        auto F = [g](double X) { return add(mul(0.5, mul(X, X)), mul(mul(1.05, X), g)); };
        // Weld mass of one weld with and without the electrode factor.
        auto masses = [&fc](double V) {
            // M carries both the electrode and the position factor and goes to the electrode box.
            // metal carries only the position factor and goes to the wire box.
            const double Vr = mul(V, fc.density);
            return std::pair{div(mul(mul(Vr, fc.electrode), fc.position), welding::kMilligrams),
                             div(mul(Vr, fc.position), welding::kMilligrams)};
        };
        if (u5) {
            // With the loaded values (S 2, S1 4, K1 2, b 0.5, g 1, D 20): K = 3, F(3) = 7.65 and
            // F(2) = 4.1. Then V = π(0.5·2·20.5 + 7.65·23 + 4.1·18) = 270.25π, about 849.
            const double K = add(S, 1), K1 = val(Текст9);
            const double V = add(add(mul(mul(mul(b, sub(S1f, K1)), PI), add(D, b)), mul(mul(F(K), PI), add(D, K))),
                                 mul(mul(F(K1), PI), sub(D, K1)));
            const auto [M, metal] = masses(V);
            put(Текст6, K);
            const double n = val(Текст5);
            writeElectrodes(Текст7, n, M);
            writeWire(Текст8, n, metal, fc);
            return;
        }
        // The angle in degrees is turned into radians first: 30° gives a tangent of about 0.577.
        const double t = tan(div(mul(val(Текст4), PI), 180));
        if (u7) {
            // V sums four rings: the gap band (4 + (K-1)·t)·b, half the bevel triangle (K-1)²·t/2,
            // and the two fillets. Each term is multiplied by π and its own mean diameter.
            const double K = val(Текст6), K1 = val(Текст9), K_1 = sub(K, 1);
            const double V = add(add(add(mul(mul(mul(add(4, mul(K_1, t)), b), PI), add(D, b)),
                                         mul(mul(mul(mul(0.5, mul(K_1, K_1)), t), PI), sub(add(add(D, b), K), 1))),
                                     mul(mul(F(K), PI), add(D, K))),
                                 mul(mul(F(K1), PI), sub(D, K1)));
            const auto [M, metal] = masses(V);
            const double n = val(Текст5);
            writeElectrodes(Текст7, n, M);
            writeWire(Текст8, n, metal, fc);
            return;
        }
        // For У8 the first result is the width e = b + S1 + 4, and its convexity ring is 0.75·e·g1
        // on the diameter D + b + S1; with b 1 and S1 4, e is 9.
        const double K = val(Текст9), K_1 = sub(K, 1), g1 = val(Текст10);
        const double e = add(add(b, S1f), 4);
        // The bevel term of У8 is the whole triangle (no factor 0.5).
        const double V = add(add(add(mul(mul(mul(add(4, mul(K_1, t)), b), PI), add(D, b)),
                                     mul(mul(mul(mul(K_1, K_1), t), PI), sub(add(add(D, b), K), 1))),
                                 mul(mul(F(K), PI), add(D, K))),
                             mul(mul(mul(mul(0.75, e), g1), PI), add(add(D, b), S1f)));
        const auto [M, metal] = masses(V);
        const double n = val(Текст5);
        writeElectrodes(Текст7, n, M);
        put(Текст6, e);
        writeWire(Текст8, n, metal, fc);
    });
}
