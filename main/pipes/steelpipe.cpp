/*
 * Computes, for one length and count, the mass of a seamless steel pipe and of a water-gas pipe
 * side by side, or in the other mode the length a given mass makes, and writes a designation line
 * for each. The constructor lays out the window and wires every list pick and coating option to
 * AA, which calls the frame's recompute; compute and failed are the frame's overrides. Труба
 * refills the wall list from the chosen diameter and Серия refills the bore list from the chosen
 * series. compute first fills the water-gas diameter and wall labels from the tables, then both
 * results. m_seamlessDone, set between the two halves, tells failed which result to keep.
 */
#include "steelpipe.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/numtext.h"
#include "shell/tables.h"

#include <QGroupBox>
#include <cmath>

using tarvel::qs;

TARVEL_REGISTER_WINDOW("Тр_круг", Форма15)

namespace pipes::steel {

// Takes every ladder wall inside the diameter group's run, both ends included; groups are numbered
// from 1, hence the minus one. For "20", group 1 runs from 2,5 to 4, which gives the seven walls
// 2,5 to 4. A text that is not a listed diameter returns an empty list.
QStringList wallsFor(const QString &diameter)
{
    const Diameter *d = tarvel::findRow(kDiameters, diameter);
    QStringList out;
    if (!d)
        return out;
    const WallRun run = kGroups[d->group - 1];
    for (double w : kWalls)
        if (w >= run.from && w <= run.to)
            out << num::toText(w);
    return out;
}

// Ordinary and reinforced list all fifteen bores. Light replaces 15 and 20 each with their two
// wall variants such as "15 (2,35)", which gives seventeen items. The thread series keeps only the
// eight bores that have a thread outer diameter.
QStringList boresOf(const QString &series)
{
    QStringList out;
    if (series == qs(kOrdinary) || series == qs(kReinforced)) {
        for (const Bore &b : kBores)
            out << qs(b.key);
    } else if (series == qs(kLight)) {
        for (const Bore &b : kBores) {
            if (b.key == "15" || b.key == "20") {
                for (const LightBore &l : kLightBores)
                    if (l.bore == b.key)
                        out << qs(l.key);
            } else {
                out << qs(b.key);
            }
        }
    } else if (series == qs(kThread)) {
        for (const Bore &b : kBores)
            if (!b.threadOuter.empty())
                out << qs(b.key);
    }
    return out;
}

} // namespace pipes::steel

using namespace pipes::steel;

namespace {
const QColor kPale(250, 250, 250);

// Appends thirteen spaced dots and a space, so a caption such as "Серия" runs as a dotted leader
// toward its list.
QString dots(const QString &words)
{
    QString s = words;
    for (int i = 0; i < 13; ++i)
        s += QStringLiteral(" .");
    return s + QLatin1Char(' ');
}

void centre(QLineEdit *box)
{
    box->setAlignment(Qt::AlignCenter);
}
} // namespace

Форма15::Форма15()
    : SectionFrame(QStringLiteral("Форма15"), QStringLiteral("Трубы стальные"), 5205, 5430)
{
    paintBackground(QColor(240, 240, 240));

    QGroupBox *r1 = frame(QStringLiteral("Рамка1"), QStringLiteral("Считать"), 120, 120, 4935, 615);
    QLabel *m4 = caption(QStringLiteral("Метка4"), QStringLiteral("Длина, мм"), 120, 840, 1095, 255);
    L = inputBox(QStringLiteral("L"), QStringLiteral("1000"), sections::kDecimal, 1200, 840, 1095, 285);
    caption(QStringLiteral("Метка6"), QStringLiteral("Количество"), 2760, 840, 1095, 255);
    K = inputBox(QStringLiteral("K"), QStringLiteral("1"), sections::kDigits, 3840, 840, 975, 285);
    centre(L);
    centre(K);

    // The seamless pipe.
    QGroupBox *r3 = frame(QStringLiteral("Рамка3"), QStringLiteral("... бесшовные горячедеформированные"), 120,
                          1200, 4935, 1335);
    const QColor navy(0, 0, 128), plum(64, 0, 64), purple(128, 0, 128);
    tarvel::setForeColor(r3, navy);
    Текст6 = text(QStringLiteral("Текст6"), 120, 240, 4575, 285, r3);
    filterKeys(Текст6, keys::kNone);
    tarvel::setForeColor(Текст6, QColor(255, 255, 192));
    tarvel::setBackColor(Текст6, navy);
    centre(Текст6);
    tarvel::setForeColor(caption(QStringLiteral("Метка1"), QStringLiteral("наружный диаметр, мм"), 120, 600, 2175,
                                 255, r3),
                         navy);
    D1 = combo(QStringLiteral("D1"), 2400, 600, 855, 315, false, r3);
    tarvel::setForeColor(D1, navy);
    QLabel *m3 = caption(QStringLiteral("Метка3"), QStringLiteral("Масса, кг"), 3720, 720, 1095, 255, r3);
    tarvel::setForeColor(m3, plum);
    tarvel::setForeColor(caption(QStringLiteral("Метка2"), QStringLiteral("толщина стенки, мм"), 120, 960, 2175,
                                 255, r3),
                         navy);
    S1 = combo(QStringLiteral("S1"), 2400, 960, 855, 315, false, r3);
    tarvel::setForeColor(S1, navy);
    Текст1 = resultBox(QStringLiteral("Текст1"), 3600, 960, 1095, 285, r3);
    tarvel::setForeColor(Текст1, plum);
    centre(Текст1);

    // The water-gas pipe.
    QGroupBox *r2 = frame(QStringLiteral("Рамка2"), QStringLiteral("... водогазопроводные"), 120, 2640, 4935, 2655);
    tarvel::setForeColor(r2, purple);
    Текст5 = text(QStringLiteral("Текст5"), 120, 240, 4575, 285, r2);
    filterKeys(Текст5, keys::kNone);
    tarvel::setForeColor(Текст5, QColor(255, 255, 192));
    tarvel::setBackColor(Текст5, plum);
    centre(Текст5);
    Опция3 = option(QStringLiteral("Опция3"), QString(), 240, 600, 1815, 255, r2);
    Опция4 = option(QStringLiteral("Опция4"), QString(), 2400, 600, 1935, 255, r2);
    optionGroup({Опция3, Опция4});
    tarvel::setForeColor(caption(QStringLiteral("Метка5"), dots(QStringLiteral("Серия")), 240, 1080, 2175, 255, r2),
                         purple);
    Комбо2 = combo(QStringLiteral("Комбо2"), 2400, 960, 2295, 315, false, r2);
    Комбо2->addItems({qs(kLight), qs(kOrdinary), qs(kReinforced), qs(kThread)});
    // The series list starts with no pick; the load step below selects the ordinary series.
    Комбо2->setCurrentIndex(-1);
    tarvel::setForeColor(Комбо2, purple);
    tarvel::setForeColor(caption(QStringLiteral("Метка8"), dots(QStringLiteral("условный проход, мм")), 240, 1440,
                                 3495, 255, r2),
                         purple);
    Комбо3 = combo(QStringLiteral("Комбо3"), 3480, 1320, 1215, 315, false, r2);
    tarvel::setForeColor(Комбо3, purple);
    tarvel::setForeColor(caption(QStringLiteral("Метка10"), QStringLiteral("наружный диаметр"), 240, 1860, 1815,
                                 255, r2),
                         purple);
    Текст3 = label(QStringLiteral("Текст3"), QStringLiteral("10,2"), 2040, 1800, 735, 255, r2);
    tarvel::setForeColor(caption(QStringLiteral("Метка7"), QStringLiteral("стенка"), 3120, 1860, 735, 255, r2),
                         purple);
    Текст4 = label(QStringLiteral("Текст4"), QStringLiteral("2"), 3840, 1800, 735, 255, r2);
    for (QLabel *size : {Текст3, Текст4}) {
        size->setFrameShape(QFrame::Box);
        size->setAlignment(Qt::AlignCenter);
    }
    QLabel *m9 = caption(QStringLiteral("Метка9"), QStringLiteral("Масса, кг"), 2280, 2340, 975, 255, r2);
    tarvel::setForeColor(m9, purple);
    // A result box like the seamless one: it takes only Backspace.
    Текст2 = resultBox(QStringLiteral("Текст2"), 3360, 2280, 1335, 285, r2);
    tarvel::setForeColor(Текст2, purple);
    centre(Текст2);

    // "Выход" stands in front of the lower left corner of the water-gas frame.
    exit(240, 4800, 1215, 375)->raise();

    ModeSwitch sw;
    sw.lengthCaption = m4;
    sw.resultCaptions = {m3, m9};
    sw.lengthBox = L;
    // In length mode L is set to "1" and compute reads it as a mass in kg rather than a length in
    // mm.
    sw.lengthInLengthMode = QStringLiteral("1");
    // m_opt1 and m_opt2 are created by makeModeOptions, so their colours can only be set after
    // this call.
    makeModeOptions(sw, 120, 240, 1815, 255, 2880, 240, 1935, 255, r1);
    tarvel::setForeColor(m_opt1, QColor(128, 0, 0));
    tarvel::setForeColor(m_opt2, QColor(128, 0, 0));

    // The wall list is refilled before the recompute, so compute reads a wall that the new
    // diameter allows.
    ev::onPick(D1, [this] {
        Труба();
        AA();
    });
    ev::onPick(S1, [this] { AA(); });
    ev::onPick(Комбо2, [this] {
        Серия();
        AA();
    });
    ev::onPick(Комбо3, [this] { AA(); });
    for (QRadioButton *o : {Опция3, Опция4})
        ev::onOptionClick(o, [this] {
            // loaded() keeps option clicks from recomputing while the load is still setting the
            // options.
            if (loaded())
                AA();
        });

    // Load.
    for (QWidget *w : std::initializer_list<QWidget *>{r1, r2, r3, m_opt1, m_opt2, Опция3, Опция4})
        tarvel::setBackColor(w, kPale);
    // Calls Серия and Труба directly so that both dependent lists are filled before finishLoad and
    // the first AA.
    D1->addItems(tarvel::keysOf(kDiameters));
    ev::select(D1, QStringLiteral("20"));
    m_opt1->setChecked(true);
    ev::select(Комбо2, qs(kOrdinary));
    Опция3->setText(QStringLiteral("Оцинкованные"));
    Опция4->setText(QStringLiteral("Неоцинкованные"));
    Опция4->setChecked(true);
    Серия();
    Труба();
    finishLoad();
    AA();
    L->setFocus();
}

void Форма15::Серия()
{
    // Refills the bores and picks the first one. In the light series the list spans 3480 plus
    // 1200, otherwise 3980 plus 700, so both end at 4680.
    const QString series = Комбо2->currentText();
    const QStringList bores = boresOf(series);
    ev::fill(Комбо3, bores);
    if (!bores.isEmpty())
        Комбо3->setCurrentIndex(0);
    // The light series' bores such as "15 (2,35)" need the wider list; the
    // right edge stays where it is.
    if (series == qs(kLight))
        Комбо3->setGeometry(tarvel::px(3480), Комбо3->y(), tarvel::px(1200), Комбо3->height());
    else
        Комбо3->setGeometry(tarvel::px(3980), Комбо3->y(), tarvel::px(700), Комбо3->height());
}

void Форма15::Труба()
{
    // Picks the thinnest allowed wall, because the ladder is ascending; an unknown diameter leaves
    // the list empty.
    const QStringList walls = wallsFor(D1->currentText());
    ev::fill(S1, walls);
    if (!walls.isEmpty())
        S1->setCurrentIndex(0);
}

// m_seamlessDone is cleared once compute passes its empty check and set as soon as Текст1 is
// final. A failure in the water-gas half therefore keeps the seamless result.
void Форма15::failed()
{
    // No result of the previous inputs stays beside the new sizes; a
    // seamless result this run has written stands.
    if (!m_seamlessDone)
        Текст1->clear();
    Текст2->clear();
}

void Форма15::compute()
{
    // Empty inputs blank both results and return before m_seamlessDone is reset.
    if (K->text().isEmpty() || L->text().isEmpty()) {
        empty({Текст1, Текст2});
        return;
    }
    m_seamlessDone = false;
    const bool uncoated = Опция4->isChecked();
    // Galvanized pipe (Оцинкованные) counts 3 % heavier: the water-gas mass is multiplied by 1,03
    // and its length divided by it.
    const double c = uncoated ? 1.0 : 1.03;
    // The density multiplies and then divides out in the rounding steps below, so those steps only
    // round.
    const double ro = 7.85;
    const QString series = Комбо2->currentText();
    const QString boreText = Комбо3->currentText();
    const bool light = series == qs(kLight);
    const Bore *bore = tarvel::findRow(kBores, boreText);
    // Light variants such as "15 (2,35)" are found only in kLightBores, and plain bores only in
    // kBores.
    const LightBore *lightBore = light ? tarvel::findRow(kLightBores, boreText) : nullptr;

    // Outer diameter and wall of the water-gas pipe; a bore in no row leaves them.
    if (series == qs(kThread)) {
        if (bore && !bore->threadOuter.empty())
            Текст3->setText(qs(bore->threadOuter));
    } else if (lightBore) {
        Текст3->setText(qs(lightBore->outer));
    } else if (bore) {
        Текст3->setText(qs(bore->outer));
    }
    // The thread series has no wall column of its own; it falls to the last branch and takes the
    // bore's light wall.
    if (series == qs(kOrdinary)) {
        if (bore)
            Текст4->setText(qs(bore->ordinary));
    } else if (series == qs(kReinforced)) {
        if (bore)
            Текст4->setText(qs(bore->reinforced));
    } else if (lightBore) {
        Текст4->setText(qs(lightBore->wall));
    } else if (bore) {
        Текст4->setText(qs(bore->light));
    }

    const double n = val(K), l = val(L);
    const double d = val(D1->currentText()), s = val(S1->currentText());
    if (massMode()) {
        // 0,02466·s·(d−s) is kg per metre with d and s in mm. Times the length in mm over 1000 and
        // times the count, it gives kg. For 20×2,5, L 1000 and K 1 this is 1,078875.
        put(Текст1, chk::div(chk::mul(n, chk::mul(l, chk::mul(chk::mul(s, 0.02466), chk::sub(d, s)))), 1000));
        const double x = val(Текст1);
        // Rounds half up to two decimals: 107,8875 plus 0,5 truncates to 108, so the result is
        // 1,08 kg.
        put(Текст1, chk::div(std::trunc(chk::add(chk::mul(ro, chk::div(chk::mul(x, 100), ro)), 0.5)), 100));
        m_seamlessDone = true;
        // The water-gas sizes are read back from the labels filled above, so a bore found in no
        // table reuses the previous sizes.
        const double dw = val(Текст3), sw = val(Текст4);
        put(Текст2, chk::div(chk::mul(n, chk::mul(l, chk::mul(chk::mul(sw, 0.02466), chk::sub(dw, sw)))), 1000));
        const double y = val(Текст2);
        // The coating factor is applied before rounding, so a galvanized mass is rounded once.
        put(Текст2, chk::div(std::trunc(chk::add(chk::mul(chk::mul(ro, chk::div(chk::mul(y, 100), ro)), c), 0.5)), 100));
    } else {
        // kg times 1000 divided by kg per metre gives mm, shared among the count. For 1 kg of
        // 20×2,5: 1000 / 1,078875 ≈ 926,9.
        put(Текст1, chk::div(chk::div(chk::div(chk::div(chk::mul(l, 1000), 0.02466), s), chk::sub(d, s)), n));
        const double x = val(Текст1);
        // Rounds half up to whole millimetres, so 926,9 becomes 927.
        put(Текст1, std::trunc(chk::add(chk::mul(ro, chk::div(x, ro)), 0.5)));
        m_seamlessDone = true;
        const double dw = val(Текст3), sw = val(Текст4);
        put(Текст2, chk::div(chk::div(chk::div(chk::div(chk::mul(l, 1000), 0.02466), sw), chk::sub(dw, sw)), n));
        const double y = val(Текст2);
        // The same mass makes a galvanized pipe 1,03 times shorter.
        put(Текст2, std::trunc(chk::add(chk::mul(ro, chk::div(chk::div(y, ro), c)), 0.5)));
    }

    // For example "Труба 20x2,5 ГОСТ 8732-78", built from the two list texts.
    Текст6->setText(QStringLiteral("Труба ") + D1->currentText() + QLatin1Char('x') + S1->currentText() +
                    QStringLiteral(" ГОСТ 8732-78"));
    // A light variant is named by its plain bore. So a galvanized "15 (2,35)" gives "Труба
    // Ц-15x2,35 ГОСТ 3262-75", with the wall taken from the label.
    const QString boreName = lightBore ? qs(lightBore->bore) : boreText;
    Текст5->setText((uncoated ? QStringLiteral("Труба ") : QStringLiteral("Труба Ц-")) + boreName +
                    QLatin1Char('x') + Текст4->text() + QStringLiteral(" ГОСТ 3262-75"));
}
