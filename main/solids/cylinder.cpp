/*
 * Window for a cylinder or pipe of length L whose edges are sharp, chamfered or rounded. The body
 * and edge options pick one of six variants in Рисунок, which sets the drawing and how many edge
 * boxes show; edits and switches empty the results through Очистить. AA checks the shown boxes,
 * zeroes the sizes that hidden ones stand for, checks each pair of edges against the length and
 * the wall, and then removes chamfer or fillet material from the plain tube's volume and area.
 * Edges 1 and 3 lie at one end, 2 and 4 at the other; 1 and 2 are outer, 3 and 4 inner.
 */
#include "cylinder.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/helpers.h"
#include "shell/msgbox.h"

#include <cmath>

using namespace solids;

TARVEL_REGISTER_WINDOW("Цилиндр", Форма4)

Форма4::Форма4() : SolidFrame(QStringLiteral("Форма4"), QStringLiteral("Цилиндр (труба)"), 7440, 5430)
{
    setTexture(kBackground);

    // The two frames are separate parents, so one body and one edge kind are checked at a time.
    QGroupBox *body = frame(QStringLiteral("Рамка1"), QString(), 120, 45, 2700, 570);
    m_cyl = option(QStringLiteral("Опция1"), QStringLiteral("Цилиндр"), 120, 210, 1200, 285, body);
    m_pipe = option(QStringLiteral("Опция2"), QStringLiteral("Труба"), 1500, 210, 1100, 285, body);
    QGroupBox *edges = frame(QStringLiteral("Рамка2"), QString(), 120, 690, 2700, 1050);
    m_sharp = option(QStringLiteral("Опция3"), QStringLiteral("с острыми кромками"), 120, 150, 2500, 285, edges);
    m_chamfer = option(QStringLiteral("Опция4"), QStringLiteral("с фасками"), 120, 435, 2500, 285, edges);
    m_fillet = option(QStringLiteral("Опция5"), QStringLiteral("с радиусами"), 120, 720, 2500, 285, edges);
    m_picture = picture(QStringLiteral("Рисунок1"), QString(), 120, 1830, 2700, 2700);

    const double x = 3000, w = 4200;
    double y = settingsColumn(x, 45, w, QStringLiteral("Метка10"));
    label(QStringLiteral("Метка3"), QStringLiteral("D наруж."), x, y + 30, 900, 255);
    m_D = inputBox(QStringLiteral("Диаметр"), x + 900, y, 1000, 315);
    m_dLabel = label(QStringLiteral("Метка4"), QStringLiteral("d вн."), x + 2250, y + 30, 750, 255);
    m_d = inputBox(QStringLiteral("Диаметр_в"), x + 3000, y, 1000, 315);
    y += 390;
    label(QStringLiteral("Метка5"), QStringLiteral(" Длина (L)"), x, y + 30, 900, 255);
    m_L = inputBox(QStringLiteral("Длина"), x + 900, y, 1000, 315);
    y += 390;
    // Two edge boxes per row, i = 0 and 1 on the first, 2 and 3 on the second; names run Текст4 to
    // Текст7, labels Метка11 to Метка14.
    for (int i = 0; i < 4; ++i) {
        const double ex = x + (i % 2) * 2250, ey = y + (i / 2) * 390;
        m_edgeLabel[i] = label(QStringLiteral("Метка%1").arg(11 + i), QString(), ex, ey + 30, 450, 255);
        m_edge[i] = inputBox(QStringLiteral("Текст%1").arg(4 + i), ex + 450, ey, 1000, 315);
    }
    y += 840;
    m_area = resultRow(QStringLiteral("Метка6"), QStringLiteral("Площадь"), QStringLiteral("Площадь"),
                       QStringLiteral("Текст1"), x, y, 900, 2000, 1200);
    m_volume = resultRow(QStringLiteral("Метка7"), QStringLiteral("Объем"), QStringLiteral("Объем"),
                         QStringLiteral("Текст2"), x, y + 390, 900, 2000, 1200);
    m_mass = resultRow(QStringLiteral("Метка8"), QStringLiteral("Масса"), QStringLiteral("Масса"),
                       QStringLiteral("Текст3"), x, y + 780, 900, 2000, 1200);

    computeButton(x, 4530, 1500, 375);
    pinLabel(120, 4530, 2700, 375,
             {QStringLiteral("Поверх окон / включить"), QStringLiteral("Поверх окон / отключить"),
              QStringLiteral("Поверх окон / включить"), QStringLiteral("Поверх всех окон / включить"),
              QStringLiteral("Поверх всех окон / отключить")});
    exitButton(QStringLiteral("Комманда2"), x + w - 1500, 4530, 1500, 375);

    // Events.
    ev::onOptionClick(m_cyl, [this] {
        Рисунок();
        m_d->hide();
        // A cylinder has no bore, so d becomes 0 for the formulas, which use d in every term.
        m_d->setText(QStringLiteral("0"));
        m_dLabel->hide();
        Очистить();
    });
    ev::onOptionClick(m_pipe, [this] {
        Рисунок();
        m_d->show();
        m_dLabel->show();
        Очистить();
        m_D->setFocus();
    });
    for (QRadioButton *o : {m_sharp, m_chamfer, m_fillet})
        ev::onOptionClick(o, [this] {
            Рисунок();
            Очистить();
        });
    for (QLineEdit *b : {m_D, m_d, m_L, m_edge[0], m_edge[1], m_edge[2], m_edge[3]})
        ev::onChange(b, [this] { Очистить(); });
    wireCompute([this] { AA(); });

    // Opening step.
    m_cyl->setChecked(true);
    m_sharp->setChecked(true);
    setDefaults();
    // Edge boxes start at 0 so that a later switch to chamfers or fillets shows zeros rather than
    // empty boxes, which would stop AA.
    for (QLineEdit *b : m_edge)
        b->setText(QStringLiteral("0"));
}

void Форма4::Очистить()
{
    clear({m_mass, m_volume, m_area});
}

void Форма4::Рисунок()
{
    // Each row pairs a body with an edge kind; shown counts the visible edge boxes from the first,
    // and letter prefixes their captions.
    struct Variant {
        QRadioButton *body, *edges;
        const char *picture;
        int shown;   // edge boxes shown
        QChar letter;
    };
    const Variant variants[] = {
        {m_cyl, m_sharp, "cylinder", 0, {}},     {m_cyl, m_chamfer, "cylinder_chamfer", 2, u'Ф'},
        {m_cyl, m_fillet, "cylinder_fillet", 2, u'R'}, {m_pipe, m_sharp, "pipe", 0, {}},
        {m_pipe, m_chamfer, "pipe_chamfer", 4, u'Ф'},  {m_pipe, m_fillet, "pipe_fillet", 4, u'R'},
    };
    // Only the row whose two options are both checked acts; when none matches, the drawing and
    // boxes stay as they were.
    for (const Variant &v : variants) {
        if (!v.body->isChecked() || !v.edges->isChecked())
            continue;
        tarvel::showPicture(m_picture, QStringLiteral(":/main/solids/%1.svg").arg(QLatin1String(v.picture)));
        for (int i = 0; i < 4; ++i) {
            const bool shown = i < v.shown;
            m_edge[i]->setHidden(!shown);
            m_edgeLabel[i]->setHidden(!shown);
            // Captions read Ф1 and Ф2 for a chamfered cylinder, up to R1 to R4 for a filleted
            // pipe.
            if (shown)
                m_edgeLabel[i]->setText(v.letter + QString::number(i + 1));
        }
        return;
    }
}

void Форма4::AA()
{
    const double f = factor();
    const double rho = density();
    try {
        // Only the boxes the chosen body and edges show need a size: every
        // hidden one is set to 0 below before it is used.
        for (QLineEdit *b : {m_edge[0], m_edge[1], m_edge[2], m_edge[3], m_D, m_L, m_d})
            if (!b->isHidden() && empty(b)) {
                Очистить();
                return;
            }
        const bool pipe = m_pipe->isChecked();
        // Checked before the zeroing below, so only a pipe compares d with D; in cylinder mode d
        // is hidden.
        if (pipe && val(m_d) >= val(m_D)) {
            msg::sorry(QStringLiteral("Внутренний диаметр должен быть меньше наружного"));
            Очистить();
            return;
        }
        const QString zero = QStringLiteral("0");
        // Hidden inner sizes become 0 so the inner terms drop out of every check and formula
        // below.
        if (!pipe) {
            m_d->setText(zero);
            m_edge[2]->setText(zero);
            m_edge[3]->setText(zero);
        }
        const bool fillets = m_fillet->isChecked();
        // With sharp edges all four sizes are 0, and the chamfer branch then leaves V = V0 and S =
        // S0.
        if (m_sharp->isChecked())
            for (QLineEdit *b : m_edge)
                b->setText(zero);

        const QString what = fillets ? QStringLiteral("радиусов R") : QStringLiteral("фасок Ф");
        const QString br = QStringLiteral("\n\r");
        // e is 1-based to match the captions: e(1) reads m_edge[0].
        auto e = [this](int i) { return val(m_edge[i - 1]); };
        auto D = [this] { return val(m_D); };
        auto d = [this] { return val(m_d); };
        auto L = [this] { return val(m_L); };
        auto fail = [&](const QString &text) {
            msg::sorry(text);
            Очистить();
        };
        // "Суммарный размер фасок Ф1 и Ф2 ..." or "... радиусов R1 и R2 ..."
        auto pair = [&](int i, int j) {
            return QStringLiteral("Суммарный размер ") + what + QString::number(i) + QStringLiteral(" и ")
                + what.right(1) + QString::number(j) + QStringLiteral(" не должен превышать ");
        };
        // Edges 1 and 2 share the outer surface at opposite ends, so together they must fit in L;
        // 3 and 4 do the same for the bore.
        if (e(1) + e(2) > L())
            return fail(pair(1, 2) + QStringLiteral("длину"));
        if (e(3) + e(4) > L())
            return fail(pair(3, 4) + QStringLiteral("длину"));
        // Edges 1 and 3 share one end, 2 and 4 the other, so each pair must fit in the wall (D −
        // d)/2.
        if (e(1) + e(3) > D() / 2 - d() / 2)
            return fail(pair(1, 3) + br + QStringLiteral("полуразность диаметров "));
        if (e(2) + e(4) > D() / 2 - d() / 2)
            return fail(pair(2, 4) + br + QStringLiteral("полуразности диаметров "));

        const double pi = chk::PI;
        auto sq = [](double x) { return chk::pow(x, 2); };
        // V0 and S0 are the plain tube: volume, outer and inner sides and two end annuli. For a
        // cylinder d = 0 and S0 is πDL + πD²/2.
        const double V0 = ((L() * (sq(D()) - sq(d()))) * pi) / 4;
        const double S0 = (L() * pi) * (D() + d()) + ((sq(D()) - sq(d())) * pi) / 2;
        double V, S;
        if (!fillets) {
            // Chamfer volume by Pappus: the triangle F²/2 turned about the axis at diameter D −
            // 2F/3 outside, d + 2F/3 inside. D = 100, F = 2 give 98.67·2π ≈ 619.9.
            auto outerV = [&](double F) { return (D() - F * (2.0 / 3)) * (sq(F) * pi / 2); };
            auto innerV = [&](double F) { return (d() + F * (2.0 / 3)) * (sq(F) * pi / 2); };
            V = V0 - outerV(e(1)) - outerV(e(2)) - innerV(e(3)) - innerV(e(4));
            const double root2pi = chk::pow(2, 0.5) * pi;
            // Each chamfer adds its cone, slant F√2 at mean diameter D − F, and takes away the
            // band πDF of side and the end ring πF(D − F) that it replaces.
            auto outerS = [&](double F) { return ((D() - F) * (F * root2pi)) - F * (D() * pi) - (F * pi) * (D() - F); };
            auto innerS = [&](double F) { return ((d() + F) * (F * root2pi)) - F * (d() * pi) - (F * pi) * (d() + F); };
            S = S0 + outerS(e(1)) + outerS(e(2)) + innerS(e(3)) + innerS(e(4));
        } else {
            const double c = 0.85840734641021;
            // P is π times the corner section R²(1 − π/4) that a fillet removes; each volume term
            // multiplies it by a diameter built from R and D or d.
            auto P = [&](double R) { return ((sq(R) * (1.0 / 2)) * (2 - pi / 2)) * pi; };
            auto outerV = [&](double R) { return (R * 4 / 3 / c + (D() - (R + R))) * P(R); };
            auto innerV = [&](double R) { return (d() + (R + R) * (1 - 2.0 / 3 / c)) * P(R); };
            V = V0 - outerV(e(1)) - outerV(e(2)) - innerV(e(3)) - innerV(e(4));
            // Fillet area: the side bands and end rings each radius replaces come off first, then
            // outerR and innerR add the curved quarter-round surfaces.
            S = S0 - (D() * pi) * (e(1) + e(2)) - (d() * pi) * (e(3) + e(4));
            S = S - (e(1) * pi) * (D() - e(1)) - (e(2) * pi) * (D() - e(2)) - (e(3) * pi) * (d() + e(3))
                - (e(4) * pi) * (d() + e(4));
            const double pi2 = chk::pow(pi, 2), twoPi = 6.28318530717958;
            auto outerR = [&](double R) { return (R * pi2) * (D() - (R + R)) / 2 + sq(R) * twoPi; };
            auto innerR = [&](double R) { return (R * pi2) * (d() + (R + R)) / 2 - sq(R) * twoPi; };
            S = S + outerR(e(1)) + outerR(e(2)) + innerR(e(3)) + innerR(e(4));
        }
        V = chk::finite(V);
        S = chk::finite(S);
        put(m_area, R(S));
        put(m_volume, R(V));
        put(m_mass, mass(V, rho, f));
        standardLabels("Текст3", "Текст2", {"Текст1"});
    } catch (const chk::DataError &) {
        Очистить();
        ОшибкаДанных();
    }
}
