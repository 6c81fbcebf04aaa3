/*
 * Builds the rectangular-box window and computes its volume, full surface and mass live: every
 * edit of the length, width or height reruns AA, as does the compute hook the base frame wires. AA
 * multiplies the three sizes into a volume and sums the six faces into the area, then writes both,
 * with the mass, into result boxes. A number error clears the results and shows the input-error
 * box. A clickable pin picture stands in for a hidden check box that holds whether the window
 * stays on top, and its face is redrawn from that check box.
 */
#include "box.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/helpers.h"

#include <QMouseEvent>

using namespace solids;

TARVEL_REGISTER_WINDOW("Прямоугольник", Форма3)

namespace {
// Press, release and move over the pin button.
class PinButton : public QObject {
public:
    // The handler gets the event type and whether the pointer lies inside the filtered widget, so
    // a release dragged off the pin can be told apart from a click.
    PinButton(QObject *parent, std::function<void(QEvent::Type, bool inside)> h) : QObject(parent), m_h(std::move(h)) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        const auto t = e->type();
        if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonRelease && t != QEvent::MouseMove)
            return false;
        auto *w = static_cast<QWidget *>(o);
        m_h(t, w->rect().contains(static_cast<QMouseEvent *>(e)->position().toPoint()));
        // Returning true swallows every press, release and move, so the picture label itself never
        // sees them; all other events pass on.
        return true;
    }

private:
    std::function<void(QEvent::Type, bool)> m_h;
};
} // namespace

Форма3::Форма3() : SolidFrame(QStringLiteral("Форма3"), QStringLiteral("Параллепипед"), 7305, 1770)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(240, 240, 240));
    setPalette(p);

    m_pin = picture(QStringLiteral("Рисунок1"), QString(), 0, 120, 380, 380);
    // Tracking makes the label report moves with no button held, which is what lets the hover
    // branch below refresh the tooltip.
    m_pin->setMouseTracking(true);
    materialBox(600, 120, 3495, 315);
    QLabel *u = label(QStringLiteral("Метка2"), QStringLiteral("Ед.изм."), 4170, 150, 750, 255);
    u->setToolTip(QStringLiteral("Единица измерения"));
    unitBox(4920, 120, 735, 315)->setToolTip(QStringLiteral("Единица измерения"));
    QLabel *k = label(QStringLiteral("Метка10"), QStringLiteral("Знаков"), 5730, 150, 630, 255);
    k->setToolTip(QStringLiteral("Количество знаков после запятой"));
    decimalsBox(6360, 120, 735, 315, true)->setToolTip(QStringLiteral("Количество знаков после запятой"));

    struct In {
        const char *label, *labelName, *name, *tip;
        double x;
    };
    const In ins[] = {{"L = ", "Метка3", "Длина", "Длина", 480},
                      {"B = ", "Метка4", "Ширина", "Ширина", 2040},
                      {"H = ", "Метка5", "Высота", "Высота", 3600}};
    // Addresses of the members, so the loop stores each created box straight into m_L, m_B or m_H;
    // each caption sits 420 twips left of its box, e.g. the L box at 480 puts its caption at 60.
    QLineEdit **boxes[] = {&m_L, &m_B, &m_H};
    for (int i = 0; i < 3; ++i) {
        label(QString::fromUtf8(ins[i].labelName), QString::fromUtf8(ins[i].label), ins[i].x - 420, 590, 420, 255);
        *boxes[i] = inputBox(QString::fromUtf8(ins[i].name), ins[i].x, 560, 975, 315);
        (*boxes[i])->setToolTip(QString::fromUtf8(ins[i].tip));
    }
    // "Mасса" starts with a Latin M.
    label(QStringLiteral("Метка8"), QStringLiteral("Mасса"), 4680, 590, 700, 255);
    m_mass = resultBox(QStringLiteral("Масса"), 5400, 560, 1695, 315);
    unitLabel(QStringLiteral("Текст3"), 5400, 1500, 900, 285);   // out of view
    label(QStringLiteral("Метка6"), QStringLiteral("S = "), 60, 990, 420, 255);
    m_area = resultBox(QStringLiteral("Площадь"), 480, 960, 1335, 315);
    m_area->setToolTip(QStringLiteral("Полная площадь"));
    unitLabel(QStringLiteral("Текст1"), 1800, 975, 900, 285);
    label(QStringLiteral("Метка7"), QStringLiteral("V = "), 2760, 990, 360, 255);
    m_volume = resultBox(QStringLiteral("Объем"), 3120, 960, 1695, 315);
    m_volume->setToolTip(QStringLiteral("Объем"));
    unitLabel(QStringLiteral("Текст2"), 4800, 975, 1000, 285);
    exitButton(QStringLiteral("Комманда1"), 5880, 930, 1215, 375);
    // The hidden check box is the only store of the on-top state; the pin handler reads and flips
    // it.
    m_onTop = check(QStringLiteral("Проверка1"), QString(), -2000, -2000, 200, 200);
    m_onTop->hide();

    // Live compute: every change to a size reruns AA rather than just clearing.
    for (QLineEdit *b : {m_L, m_B, m_H})
        ev::onChange(b, [this] { AA(); });
    wireCompute([this] { AA(); });

    // The pin shows the window's real state; pressing shows its pressed face.
    m_pin->installEventFilter(new PinButton(m_pin, [this](QEvent::Type t, bool inside) {
        if (t == QEvent::MouseButtonPress) {
            showPin(true);
        } else if (t == QEvent::MouseButtonRelease) {
            if (inside) {
                // Only a release inside the pin toggles; the new state is applied to the window
                // before it is stored, and the face is redrawn unpressed either way.
                const bool on = !m_onTop->isChecked();
                ПоверхОкон(this, on);
                m_onTop->setChecked(on);
            }
            showPin(false);
        } else {
            m_pin->setToolTip(m_onTop->isChecked() ? QStringLiteral("Поверх всех окон /выключить")
                                                   : QStringLiteral("Поверх всех окон /включить"));
        }
    }));

    // Opening step.
    m_onTop->setChecked(true);
    // The check is set before showPin, which draws the face from it.
    ПоверхОкон(this, true);
    setDefaults();
    showPin(false);
}

void Форма3::showPin(bool pressed)
{
    const bool on = m_onTop->isChecked();
    // The resource name is built from both states, e.g. on and pressed gives pin_on_pressed.svg,
    // off and not pressed gives pin_off.svg.
    tarvel::showPicture(m_pin, QStringLiteral(":/main/solids/pin_%1%2.svg")
                                   .arg(on ? QStringLiteral("on") : QStringLiteral("off"),
                                        pressed ? QStringLiteral("_pressed") : QString()));
}

void Форма3::Очистить()
{
    clear({m_mass, m_volume, m_area});
}

void Форма3::AA()
{
    try {
        // Any empty size leaves no result: the outputs are cleared without an error box.
        if (empty(m_L) || empty(m_B) || empty(m_H)) {
            clear({m_mass, m_volume, m_area});
            return;
        }
        const double rho = density();
        const double K = factor();
        // val throws chk::DataError on a text that is no number, which lands in the catch below.
        const double L = val(m_L), B = val(m_B), H = val(m_H);
        const double V = chk::finite(L * B * H);
        put(m_mass, mass(V, rho, K));
        put(m_volume, R(V));
        // Full surface of the six faces. Worked: L = 2, B = 3, H = 4 gives V = 24 and S = 2 × (12
        // + 6 + 8) = 52.
        put(m_area, R(chk::finite(2 * (H * B + B * L + H * L))));
        standardLabels("Текст3", "Текст2", {"Текст1"});
    } catch (const chk::DataError &) {
        Очистить();
        ОшибкаДанных();
    }
}
