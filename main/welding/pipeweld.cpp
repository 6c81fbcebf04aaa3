/*
 * Builds the pipe butt weld window and computes the weld width and the electrode and wire mass for
 * joints С17, С8 and С2. Picking a joint shows its drawing, sets a default bevel angle and refills
 * the wall list. Условия then proposes gap, root face and convexity from the wall thickness, and
 * AA reads those boxes back to compute. Показать and Рисунок reset the widgets first, and Условия
 * and jointPicked then adjust them. The material, position, electrode and wire factors come from
 * the WeldFrame base through factors().
 */
#include "pipeweld.h"

#include "catalogue.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/helpers.h"
#include "shell/msgbox.h"
#include "shell/numtext.h"

#include <QGroupBox>
#include <QStyleOptionButton>
#include <QStylePainter>

TARVEL_REGISTER_WINDOW("Трубы", Форма44)

namespace {

// A button that shows its picture in place of its caption; the caption stays
// its text.
class PictureButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // Draws the button with the text cleared from the style option, so only the icon appears while
    // text() still returns the caption given at construction.
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        opt.text.clear();
        p.drawControl(QStyle::CE_PushButton, opt);
    }
};
} // namespace

Форма44::Форма44() : WeldFrame(QStringLiteral("Форма44"), QStringLiteral("Расчет для труб"), 6990, 7170)
{
    tarvel::setBackColor(this, QColor(192, 192, 0));

    QGroupBox *f1 = frame(QStringLiteral("Рамка1"), QStringLiteral("Исходные данные"), 120, 120, 6735, 4215);
    tarvel::setBackColor(f1, QColor(255, 224, 192));
    // The shared column creates the material, position, weld count and diameter inputs; the two
    // numbers give the top and width of the diameter caption.
    const PipeColumn column = pipeColumn(f1, 1920, 1335);
    Комбо3 = column.material;
    Комбо4 = column.position;
    Текст5 = column.count;
    Комбо5 = column.diameter;
    Комбо2 = pickList(QStringLiteral("Комбо2"), 120, 2400, 615, 315, {}, f1, keys::kDecimal);
    label(QStringLiteral("Метка2"), QStringLiteral("- толщина стенки (S),мм"), 840, 2400, 4000, 285, f1);
    Текст1 = inputBox(QStringLiteral("Текст1"), 120, 2760, 615, 285, keys::kDecimal, f1);
    label(QStringLiteral("Метка3"), QStringLiteral("- зазор после прихватки (b), мм"), 840, 2760, 4000, 285, f1);
    Текст2 = inputBox(QStringLiteral("Текст2"), 120, 3120, 615, 285, keys::kDecimal, f1);
    Метка4 = label(QStringLiteral("Метка4"), QStringLiteral("- притупление кромки (с), мм"), 840, 3120, 4000, 285, f1);
    Текст3 = inputBox(QStringLiteral("Текст3"), 120, 3480, 615, 285, keys::kDecimal, f1);
    label(QStringLiteral("Метка5"), QStringLiteral("- выпуклость сварного шва (g), мм"), 840, 3480, 4000, 285, f1);
    Текст4 = inputBox(QStringLiteral("Текст4"), 120, 3840, 615, 285, keys::kDecimal, f1);
    Метка6 = label(QStringLiteral("Метка6"), QStringLiteral("- угол фаски (А°)"), 840, 3840, 4000, 285, f1);
    РисунокС17 = picture(QStringLiteral("РисунокС17"), QStringLiteral(":/main/welding/pipe_c17.svg"), 2640, 240,
                         3930, 2055, f1);
    РисунокС8 = picture(QStringLiteral("РисунокС8"), QStringLiteral(":/main/welding/pipe_c8.svg"), 2640, 240, 3930,
                        2055, f1);
    РисунокС2 = picture(QStringLiteral("РисунокС2"), QStringLiteral(":/main/welding/pipe_c2.svg"), 2640, 240, 3930,
                        2055, f1);
    // Hides all three drawings; the load step below shows only С17 again.
    Рисунок();

    Комбо1 = pickList(QStringLiteral("Комбо1"), 1680, 360, 855, 315,
                      {QStringLiteral("С17"), QStringLiteral("С8"), QStringLiteral("С2")});
    QPushButton *go = button(QStringLiteral("Комманда1"), QStringLiteral("Считать"), 5520, 3840, 1215, 350);
    tarvel::setBackColor(go, QColor(128, 255, 128));

    // These frames and the column must exist before wireCommonPicks and loadDefaults, which use
    // their boxes.
    electrodeFrames(4440, 5160, QColor(255, 255, 192));

    QGroupBox *f2 = frame(QStringLiteral("Рамка2"), QStringLiteral("Результат"), 120, 6120, 6735, 975);
    tarvel::setBackColor(f2, QColor(255, 192, 255));
    Текст6 = resultBox(QStringLiteral("Текст6"), 120, 240, 975, 285, f2);
    label(QStringLiteral("Метка10"), QStringLiteral("- ширина сварного шва (e), мм"), 1200, 240, 3000, 285, f2);
    Текст7 = resultBox(QStringLiteral("Текст7"), 120, 600, 975, 285, f2);
    label(QStringLiteral("Метка11"), QStringLiteral("- расход электродов, кг"), 1200, 600, 2200, 285, f2);
    Текст8 = resultBox(QStringLiteral("Текст8"), 3480, 600, 1095, 285, f2);
    label(QStringLiteral("Метка14"), QStringLiteral("- и проволоки, кг"), 4680, 600, 1500, 285, f2);
    auto *quit = new PictureButton(QStringLiteral("Выход"), f2);
    quit->setObjectName(QStringLiteral("Комманда2"));
    quit->setGeometry(tarvel::twRect(5400, 240, 1215, 375));
    quit->setAutoDefault(false);
    ev::onClick(quit, [this] { close(); });
    quit->setIcon(QIcon(tarvel::loadPicture(QStringLiteral(":/main/welding/exit.svg"), QSize(75, 21))));
    quit->setIconSize(QSize(75, 21));
    tarvel::setBackColor(quit, QColor(224, 224, 128));

    wireCommonPicks();
    // A joint pick recomputes through jointPicked. A wall or diameter pick first proposes the
    // joint dimensions again and computes only when Условия returns true.
    ev::onPick(Комбо1, [this] { jointPicked(); });
    for (QComboBox *box : {Комбо2, Комбо5})
        ev::onPick(box, [this] {
            if (Условия())
                AA();
        });
    ev::onClick(go, [this] { AA(); });

    const QList<QWidget *> tabs{Комбо1, Комбо3, Комбо4, Текст5, Комбо5, Комбо2, Текст1, Текст2, Текст3,
                                Текст4, go,     Текст6, Текст7, m_type, m_brand, m_wire, Текст8, quit};
    // Chains the tab order pairwise in list order, from Комбо1 to the exit button.
    for (qsizetype i = 1; i < tabs.size(); ++i)
        setTabOrder(tabs[i - 1], tabs[i]);

    // Load.
    Комбо1->setEditText(QStringLiteral("С17"));
    loadDefaults();
    Комбо5->setEditText(QStringLiteral("20"));
    Текст4->setText(QStringLiteral("30"));
    empty({Текст6, Текст7, Текст8});
    РисунокС17->show();
    // Стенка must fill the wall list before Условия parses it, and Электроды fills the brand list
    // and sets the material from the electrode type. No result is computed until a pick or the
    // button.
    Стенка();
    Условия();
    Электроды();
}

void Форма44::Рисунок()
{
    for (QLabel *p : {РисунокС17, РисунокС8, РисунокС2})
        p->hide();
}

void Форма44::Показать()
{
    // Shows again the root face and bevel widgets that Условия hides for С2, and zeros gap, root
    // face and convexity before the new proposal.
    for (QWidget *c : std::initializer_list<QWidget *>{Метка4, Метка6, Текст2, Текст4})
        c->show();
    for (QLineEdit *box : {Текст1, Текст2, Текст3})
        box->setText(QStringLiteral("0"));
}

void Форма44::Стенка()
{
    Комбо2->setEditText(QString());
    // С2 gets only walls up to 5 mm because Условия has no С2 dimensions above 5.
    if (Комбо1->currentText() == QStringLiteral("С2")) {
        ev::fill(Комбо2, {"2", "3", "4", "5"});
        Комбо2->setEditText(QStringLiteral("2"));
    } else {
        ev::fill(Комбо2, {"2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "12", "14", "16", "18",
                          "20", "22", "25", "28", "30", "32", "36", "40", "45", "50", "55", "60"});
        Комбо2->setEditText(QStringLiteral("3"));
    }
}

void Форма44::jointPicked()
{
    Рисунок();
    const QString joint = Комбо1->currentText();
    if (joint == QStringLiteral("С17")) {
        РисунокС17->show();
        // Default bevel angles are 30° for С17 and 50° for С8. С2 keeps the old angle, which its
        // width formula ignores.
        Текст4->setText(QStringLiteral("30"));
    } else if (joint == QStringLiteral("С8")) {
        РисунокС8->show();
        Текст4->setText(QStringLiteral("50"));
    } else if (joint == QStringLiteral("С2")) {
        РисунокС2->show();
    }
    Стенка();
    if (Условия())
        AA();
}

bool Форма44::Условия()
{
    Показать();
    const QString joint = Комбо1->currentText();
    const bool c17 = joint == QStringLiteral("С17"), c8 = joint == QStringLiteral("С8"),
               c2 = joint == QStringLiteral("С2");
    // An unknown joint text keeps the zeros from Показать and still lets AA run, where the unknown
    // joint empties the results.
    if (!c17 && !c8 && !c2)
        return true;
    // Square edges have neither root face nor bevel angle.
    if (c2)
        for (QWidget *w : std::initializer_list<QWidget *>{Метка4, Метка6, Текст2, Текст4})
            w->hide();
    double S = 0;
    if (!num::tryParse(Комбо2->currentText(), S)) {
        // Nothing to propose from: the wall thickness is reported here, once.
        ОшибкаДанных();
        return false;
    }
    double b, c = 0, g;
    // С2 table by wall, e.g. S = 3 gives b = 1, g = 1.5, with c left at 0. The beveled joints
    // share the other table, e.g. S = 3 gives b = 1, c = 0.5, g = 2; only above 20 mm does С17 get
    // gap 3.5 against 3 for С8.
    if (c2) {
        if (S <= 2)
            b = 0.5, g = 1.5;
        else if (S <= 3)
            b = 1, g = 1.5;
        else if (S <= 4)
            b = 1.5, g = 2;
        else if (S <= 5)
            b = 2, g = 2;
        else {
            msg::sorry(QStringLiteral("большая толщина стенок\rне предусмотрена!"));
            // No results for a joint the table does not provide.
            empty({Текст6, Текст7, Текст8});
            return false;
        }
    } else if (S <= 2)
        b = 0, c = 0, g = 0;
    else if (S <= 4)
        b = 1, c = 0.5, g = 2;
    else if (S <= 7)
        b = 1.5, c = 1, g = 2;
    else if (S <= 8)
        b = 2, c = 1, g = 2;
    else if (S <= 14)
        b = 2, c = 1, g = 2.5;
    else if (S <= 20)
        b = 2.5, c = 1.5, g = 2.5;
    else
        b = c17 ? 3.5 : 3, c = 2, g = 3.5;
    put(Текст1, b);
    put(Текст2, c);
    put(Текст3, g);
    return true;
}

void Форма44::AA()
{
    using chk::add, chk::sub, chk::mul, chk::div, chk::tan, chk::PI;
    trap([this] {
        const double S = val(Комбо2->currentText()), c = val(Текст2);
        // A root face equal to or above the wall leaves no bevel height (Sc = S − c), so the
        // computation stops at the root face box.
        if (c >= S) {
            refuse(QStringLiteral("притупление кромки (с) не должно превышать\r толщины стенки (S)!"), Текст2);
            return;
        }
        const Factors f = factors();
        const double D = val(Комбо5->currentText());
        // The diameter must be at least 2S. The results are emptied rather than left from the last
        // computation.
        if (D < add(S, S)) {
            msg::sorry(QStringLiteral("Диаметр трубы не может быть меньше\rудвоенной толщины стенки!"));
            empty({Текст6, Текст7, Текст8});
            return;
        }
        const QString joint = Комбо1->currentText();
        const double b = val(Текст1), g = val(Текст3), A = val(Текст4);
        // Degrees to radians before the tangent; A = 30 gives t ≈ 0.577.
        const double t = tan(div(mul(A, PI), 180));
        const double Sc = sub(S, c);
        // Gap around the mean circumference, and the reinforcement.
        const double gap = mul(mul(mul(PI, sub(D, S)), b), S);
        double e, V;
        if (joint == QStringLiteral("С17")) {
            // For С17 with S = 3, c = 0.5, b = 1, A = 30: Sc = 2.5 and e = 1 + 2·2.5·0.577 + 4 ≈
            // 7.89, shown as 7.9. V adds the gap, the bevel term π(D − S + c)·t·Sc² and the
            // reinforcement π(D + g)·0.75·e·g.
            e = add(add(b, mul(mul(2, Sc), t)), 4);
            V = add(add(gap, mul(mul(mul(PI, add(sub(D, S), c)), t), mul(Sc, Sc))),
                    mul(mul(mul(mul(PI, add(D, g)), 0.75), e), g));
        } else if (joint == QStringLiteral("С8")) {
            // С8 takes half the bevel widening of С17 in e and half its bevel term in V.
            e = add(add(b, mul(Sc, t)), 4);
            V = add(add(gap, mul(mul(mul(mul(PI, add(sub(D, S), c)), 0.5), t), mul(Sc, Sc))),
                    mul(mul(mul(mul(PI, add(D, g)), 0.75), e), g));
        } else if (joint == QStringLiteral("С2")) {
            // Square edges: the width is the gap plus 4 and V has no bevel term, so the hidden
            // angle box is not used.
            e = add(b, 4);
            V = add(gap, mul(mul(mul(mul(PI, add(D, g)), 0.75), e), g));
        } else {
            empty({Текст6, Текст7, Текст8});
            return;
        }
        put(Текст6, roundHalfUp(e, 1));
        // Weld metal mass is density·V. Electrodes add the electrode factor and the position
        // factor, and the wire takes the position factor only; both are divided by
        // welding::kMilligrams.
        const double rhoV = mul(f.density, V);
        const double weld = div(mul(mul(rhoV, f.electrode), f.position), welding::kMilligrams);
        // The weld count n multiplies both results inside writeElectrodes and writeWire.
        const double n = val(Текст5);
        writeElectrodes(Текст7, n, weld);
        writeWire(Текст8, n, div(mul(rhoV, f.position), welding::kMilligrams), f);
    });
}
