/*
 * Builds the window for seamless stainless pipes. It has a list of outer diameters, a list of
 * walls that Stenka refills from the chosen diameter's range, and a steel grade whose density
 * drives the mass. compute takes the section π s(d − s) in mm² and gives either the mass of n
 * pipes of a length or the length from a mass. It rounds the result by magnitude and writes the
 * designation into Текст4. The load sets every input and fills the walls, and only then calls
 * finishLoad and AA.
 */
#include "stainlesspipe.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/numtext.h"
#include "shell/tables.h"

#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <iterator>

using tarvel::qs;

TARVEL_REGISTER_WINDOW("Trub_ns", Форма29)

namespace pipes::stainless {

namespace {
QString wallText(double w)
{
    // The whole walls below 10 keep their ",0".
    if (w < 10 && w == std::trunc(w))
        return num::toText(w) + QStringLiteral(",0");
    return num::toText(w);
}
} // namespace

// Gives the walls of kWalls that lie between the diameter's smallest and largest wall, bounds
// included, in kWalls order. An unknown diameter gives an empty list.
QStringList wallsFor(const QString &diameter)
{
    QStringList out;
    const Diameter *d = tarvel::findRow(kDiameters, diameter);
    if (!d)
        return out;
    // The bounds are our own texts with the decimal comma, whatever the
    // user's settings.
    const QString range = qs(d->range);
    const auto bound = [](QString t) { return t.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
    // The smallest wall is in columns 1–3 of the range text, the largest in columns 5–8.
    const double smallest = bound(tarvel::columns(range, 1, 3));
    const double largest = bound(tarvel::columns(range, 5, 8));
    for (double w : kWalls)
        if (largest >= w && smallest <= w)
            out << wallText(w);
    return out;
}

// Picks the decimals by size: below 0.1 four, below 1 three, below 100 two, below 1000 one, else
// none. For example, 0.90478 keeps three decimals and becomes 0.905.
double roundByMagnitude(double v)
{
    const int k = v < 0.1 ? 4 : v < 1 ? 3 : v < 100 ? 2 : v < 1000 ? 1 : 0;
    return tarvel::ToolWindow::roundHalfUp(v, k);
}

} // namespace pipes::stainless

using namespace pipes::stainless;

Форма29::Форма29() : SectionFrame(QStringLiteral("Форма29"), QStringLiteral("Трубы"), 4635, 6240)
{
    // The window's own face is a size larger than its small captions.
    const QFont small = font();
    QFont big = small;
    big.setPointSizeF(small.pointSizeF() * 9.75 / 8.25);
    setFont(big);
    setWindowIcon(QIcon(QStringLiteral(":/main/pipes/pipe_icon.svg")));
    tileBackground(240, 6600, 104);

    const QColor plum(64, 0, 64), cream(255, 255, 192);
    Текст4 = text(QStringLiteral("Текст4"), 240, 5760, 4215, 360);
    Текст4->setAlignment(Qt::AlignCenter);
    Текст4->setFont(small);
    tarvel::setBackColor(Текст4, plum);
    tarvel::setForeColor(Текст4, cream);
    filterKeys(Текст4, keys::kNone);
    exit(QStringLiteral("Комманда1"), QColor(255, 128, 128), 3480, 5280, 975, 350, false)->setFont(small);
    Текст3 = resultBox(QStringLiteral("Текст3"), 2400, 4680, 2055, 360);
    Текст3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Текст2 = inputBox(QStringLiteral("Текст2"), QString(), sections::kDecimal, 3600, 3360, 855, 375);
    Текст1 = inputBox(QStringLiteral("Текст1"), QString(), sections::kDecimal, 3480, 2880, 975, 360);
    for (QLineEdit *box : {Текст1, Текст2})
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QGroupBox *r1 = frame(QStringLiteral("Рамка1"), QStringLiteral("Считать ..."), 2400, 1920, 2055, 855);
    r1->setFont(small);
    Список2 = list(QStringLiteral("Список2"), 1320, 1440, 855, 4140);
    Список1 = list(QStringLiteral("Список1"), 240, 1440, 855, 4140);
    for (const Diameter &d : kDiameters)
        Список1->addItem(qs(d.key));
    Комбо1 = combo(QStringLiteral("Комбо1"), 2400, 1440, 2055, 360, true);
    Комбо1->addItems(tarvel::keysOf(kGrades));
    filterKeys(Комбо1, keys::kNone);

    QLabel *m7 = label(QStringLiteral("Метка7"), QString(), 3000, 4440, 1455, 255);
    m7->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // Two thin plain rules one pixel high, under the result.
    for (const auto &[name, top] : {std::pair{QStringLiteral("Строка2"), 4120}, std::pair{QStringLiteral("Строка1"), 4080}}) {
        auto *rule = new QFrame(this);
        rule->setObjectName(name);
        rule->setFrameShape(QFrame::HLine);
        rule->setFrameShadow(QFrame::Plain);
        rule->setGeometry(tarvel::px(2400), tarvel::px(top), tarvel::px(2040), 1);
    }
    label(QStringLiteral("Метка6"), QStringLiteral("Количество"), 2400, 3480, 1455, 255)->setFont(small);
    QLabel *m5 = label(QStringLiteral("Метка5"), QString(), 2400, 3000, 975, 255);
    m5->setFont(small);
    label(QStringLiteral("Метка4"), QStringLiteral("Сталь"), 2400, 1080, 1815, 255)->setAlignment(Qt::AlignHCenter);
    QLabel *m3 = label(QStringLiteral("Метка3"), QStringLiteral("Стенка"), 1200, 1080, 975, 255);
    m3->setFont(small);
    m3->setAlignment(Qt::AlignHCenter);
    QLabel *m2 = label(QStringLiteral("Метка2"), QStringLiteral("Наружный диаметр"), 240, 960, 975, 495);
    m2->setFont(small);
    m2->setAlignment(Qt::AlignHCenter);
    QLabel *m1 = label(QStringLiteral("Метка1"),
                       QStringLiteral("Трубы бесшовные холодно- и тепло-деформированные из коррозионно-стойкой стали"),
                       240, 120, 4095, 735);
    m1->setAlignment(Qt::AlignCenter);
    tarvel::setBackColor(m1, plum);
    tarvel::setForeColor(m1, cream);

    ModeSwitch sw;
    sw.lengthCaption = m5;
    sw.resultCaptions = {m7};
    sw.lengthBox = Текст1;
    sw.lengthInLengthMode = QStringLiteral("1");
    makeModeOptions(sw, 120, 240, 1815, 255, 120, 480, 1815, 255, r1);
    for (QRadioButton *o : {m_opt1, m_opt2})
        o->setFont(small);
    setSilentFailures(true);

    // Before finishLoad the clicks do nothing. After it, a new diameter refills the walls first,
    // so AA sees a wall that belongs to that diameter.
    ev::onListClick(Список1, [this] {
        if (!loaded())
            return;
        Stenka();
        AA();
    });
    ev::onListClick(Список2, [this] {
        if (loaded())
            AA();
    });
    ev::onPick(Комбо1, [this] { AA(); });

    // Load.
    m_opt1->setChecked(true);
    // Load: mass mode, this grade, the first diameter and 1 piece of 1000 mm. Stenka then fills
    // the walls and selects the first, so AA has every input.
    ev::select(Комбо1, QStringLiteral("12Х18Н10Т"));
    Список1->setCurrentRow(0);
    Текст2->setText(QStringLiteral("1"));
    m5->setText(QStringLiteral("Длина, мм"));
    m7->setText(QStringLiteral("Масса, кг"));
    Текст1->setText(QStringLiteral("1000"));
    Stenka();
    finishLoad();
    AA();

    // Focus order: the lists and the grade first, then the mode, the inputs,
    // the result, "Выход" and the designation.
    QWidget *order[] = {Список1, Комбо1, Список2, m_opt1, m_opt2, Текст1, Текст2, Текст3,
                        findChild<QWidget *>(QStringLiteral("Комманда1")), Текст4};
    // Chains each widget to the next one in the array.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    Список1->setFocus();
    // The window opens in the middle of the screen.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

// Blocks the signals of Список2 while it is emptied and refilled, then selects the first wall if
// the diameter has any.
void Форма29::Stenka()
{
    const QListWidgetItem *d = Список1->currentItem();
    const QStringList walls = wallsFor(d ? d->text() : QString());
    const QSignalBlocker block(Список2);
    Список2->clear();
    Список2->addItems(walls);
    if (!walls.isEmpty())
        Список2->setCurrentRow(0);
}

void Форма29::failed()
{
    // The result of other inputs would stand under these ones.
    empty({Текст3});
}

void Форма29::compute()
{
    const Grade *grade = tarvel::findRow(kGrades, Комбо1->currentText());
    // An empty length, mass or quantity clears the result without a failure.
    if (Текст1->text().isEmpty() || Текст2->text().isEmpty()) {
        Текст3->clear();
        return;
    }
    // A grade that is none of the list has no density: no mass of 0 for it.
    if (!grade)
        chk::fail();
    const double ro = val(qs(grade->density));
    const QListWidgetItem *di = Список1->currentItem();
    const QListWidgetItem *si = Список2->currentItem();
    if (!di || !si)
        chk::fail();
    const double d = val(di->text()), s = val(si->text());
    const double x = val(Текст1), n = val(Текст2);
    const double mio = chk::pow(10, 6);
    // π(d − s)s is the ring's section in mm², since πd²/4 − π(d − 2s)²/4 reduces to it; it is then
    // multiplied by the grade's density.
    const double wall = chk::mul(chk::mul(chk::mul(chk::sub(d, s), chk::PI), s), ro);
    // Mass is section × density × length × quantity ÷ 10⁶. d = 20, s = 2 and a density of 8 give
    // 904.78, so 1000 mm of one pipe is 0.90478 kg, shown as 0.905. Length mode solves the same
    // relation for x.
    if (massMode())
        put(Текст3, chk::div(chk::mul(chk::mul(wall, x), n), mio));
    else
        put(Текст3, chk::div(chk::mul(x, mio), chk::mul(n, wall)));
    // The rounding works on the value read back out of the box.
    put(Текст3, roundByMagnitude(val(Текст3)));
    // The designation holds the diameter, the wall text as listed, the grade and the standard.
    Текст4->setText(QStringLiteral("Труба ") + num::toText(d) + QLatin1Char('x') + si->text() + QLatin1Char('-') +
                    Комбо1->currentText() + QStringLiteral(" ГОСТ 9941-81"));
}
