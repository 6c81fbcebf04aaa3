/*
 * Builds the controls that every solid window shares and keeps pointers to the material, unit and
 * decimals boxes, the compute button and the pin label in members. wireCompute, setDefaults and
 * the value getters read those members, so the three boxes must be built (directly or through
 * settingsColumn) before them, and computeButton must run before wireCompute for the button to be
 * wired. Compute procedures read factor, density and decimals, and round with R and mass. The
 * on-top switch keeps its state in a hidden check box, while the label only shows captions and
 * hover colours.
 */
#include "solidframe.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/handoff.h"
#include "shell/helpers.h"
#include "shell/numtext.h"

#include <QMouseEvent>
#include <cmath>

namespace solids {

namespace {
// The resting colour of the pin label, restored by the frame's mouseMoveEvent.
const QColor kPinPink(255, 192, 192);

// Mouse events of the on-top label.
class PinFilter : public QObject {
public:
    PinFilter(QObject *parent, std::function<void()> press, std::function<void()> click,
              std::function<void()> move)
        : QObject(parent), m_press(std::move(press)), m_click(std::move(click)), m_move(std::move(move))
    {
    }
    // Consumes press, release and move events, so the label sees none of them itself. Every other
    // event passes on. The cast assumes the filter is installed on a widget.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *w = static_cast<QWidget *>(o);
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            m_press();
            return true;
        case QEvent::MouseButtonRelease:
            // A release outside the label cancels the click, as on a button.
            if (w->rect().contains(static_cast<QMouseEvent *>(e)->position().toPoint()))
                m_click();
            return true;
        case QEvent::MouseMove:
            m_move();
            return true;
        default:
            return false;
        }
    }

private:
    std::function<void()> m_press, m_click, m_move;
};
} // namespace

SolidFrame::SolidFrame(const QString &name, const QString &caption, double widthTw, double heightTw)
    : ToolWindow(name, caption, widthTw, heightTw)
{
}

QComboBox *SolidFrame::materialBox(double l, double t, double w, double h, QWidget *parent)
{
    // The box is editable so that a density can be typed instead of picking a material.
    m_material = combo(QStringLiteral("Комбо1"), l, t, w, h, true, parent);
    ev::fill(m_material, СписокМатериалов());
    m_material->setToolTip(QStringLiteral("Выберите необходимый материал или введите значение плотности"));
    filterKeys(m_material, keys::kDecimal);
    return m_material;
}

QComboBox *SolidFrame::unitBox(double l, double t, double w, double h, QWidget *parent)
{
    // Not editable: the unit can only be picked.
    m_unit = combo(QStringLiteral("Комбо2"), l, t, w, h, false, parent);
    ev::fill(m_unit, {QStringLiteral("мм"), QStringLiteral("см"), QStringLiteral("дм"), QStringLiteral("м")});
    return m_unit;
}

QComboBox *SolidFrame::decimalsBox(double l, double t, double w, double h, bool pickOnly, QWidget *parent)
{
    m_decimals = combo(QStringLiteral("Комбо3"), l, t, w, h, !pickOnly, parent);
    QStringList items;
    // Sixteen items, from "0" to "15".
    for (int i = 0; i <= 15; ++i)
        items << QString::number(i);
    ev::fill(m_decimals, items);
    return m_decimals;
}

double SolidFrame::settingsColumn(double l, double t, double w, const QString &decimalsLabel)
{
    label(QStringLiteral("Метка1"), QStringLiteral("Материал или его плотность"), l, t, w, 255);
    materialBox(l, t + 255, w, 315);
    const double boxW = 855;
    // The unit and decimals boxes are right-aligned, 855 twips wide. Their labels stop 60 twips
    // short of them and sit 45 twips lower than the box tops. With t = 60 the free space starts at
    // 1455.
    label(QStringLiteral("Метка2"), QStringLiteral("Единица измерения"), l, t + 690, w - boxW - 60, 255);
    unitBox(l + w - boxW, t + 645, boxW, 315);
    label(decimalsLabel, QStringLiteral("Знаков после запятой"), l, t + 1050, w - boxW - 60, 255);
    decimalsBox(l + w - boxW, t + 1005, boxW, 315);
    return t + 1395;
}

QLabel *SolidFrame::unitLabel(const QString &name, double l, double t, double w, double h, QWidget *parent)
{
    // A single blank keeps the label's height until a unit is written.
    QLabel *lb = label(name, QStringLiteral(" "), l, t, w, h, parent);
    lb->setWordWrap(false);
    lb->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return lb;
}

QLineEdit *SolidFrame::resultRow(const QString &labelName, const QString &caption, const QString &boxName,
                                 const QString &unitName, double l, double t, double labelW, double boxW,
                                 double unitW, QWidget *parent)
{
    // The caption is lowered by 30 twips so that it lines up with the 315-twip box.
    QLabel *lb = label(labelName, caption, l, t + 30, labelW, 255, parent);
    lb->setWordWrap(false);
    QLineEdit *b = resultBox(boxName, l + labelW, t, boxW, 315, parent);
    if (!unitName.isEmpty())
        unitLabel(unitName, l + labelW + boxW + 45, t + 15, unitW, 285, parent);
    return b;
}

QFrame *SolidFrame::hLine(const QString &name, double l, double t, double w)
{
    auto *f = new QFrame(this);
    f->setObjectName(name);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    f->setGeometry(tarvel::twRect(l, t, w, 30));
    return f;
}

QPushButton *SolidFrame::computeButton(double l, double t, double w, double h, QWidget *parent)
{
    m_compute = button(QStringLiteral("Комманда1"), QStringLiteral("Считать"), l, t, w, h, parent);
    return m_compute;
}

void SolidFrame::wireCompute(std::function<void()> compute, bool materialTypingComputes)
{
    // A window without a compute button gets only the box triggers.
    if (m_compute)
        ev::onClick(m_compute, compute);
    // Fires on every typed character of the material text, in addition to the pick below.
    if (materialTypingComputes)
        ev::onChange(m_material, compute);
    ev::onPick(m_material, compute);
    ev::onPick(m_unit, compute);
    ev::onPick(m_decimals, compute);
}

void SolidFrame::setDefaults(const QString &material)
{
    // Changing the edit text fires the material change handler, so calling this after wireCompute
    // runs a first computation.
    m_material->setEditText(material);
    ev::select(m_unit, QStringLiteral("мм"));
    ev::select(m_decimals, QStringLiteral("3"));
}

QString SolidFrame::unit() const
{
    return m_unit->currentText();
}

double SolidFrame::factor() const
{
    return КоэффициентОбъема(unit());
}

double SolidFrame::density() const
{
    return ПлотностьМатериала(m_material->currentText());
}

double SolidFrame::decimals() const
{
    return num::parse(m_decimals->currentText());
}

double SolidFrame::R(double x) const
{
    // Reads decimals twice, so a decimals text that is not a number throws from here. Example: x =
    // 2.34567 with 3 decimals gives trunc(2345.67 + 0.5) = 2346, then 2346 / 1000 = 2.346.
    const double up = chk::pow(10.0, decimals());
    const double down = chk::pow(10.0, decimals());
    return chk::div(std::trunc(chk::add(chk::mul(x, up), 0.5)), down);
}

double SolidFrame::mass(double V, double rho, double f) const
{
    // Example: V = 2, rho = 7.85, f = 0.001 gives 0.0157, which rounds to 0.016 with 3 decimals.
    return R(chk::mul(chk::mul(V, rho), f));
}

void SolidFrame::clear(std::initializer_list<QLineEdit *> boxes)
{
    for (QLineEdit *b : boxes)
        b->setText(QString());
}

void SolidFrame::standardLabels(const char *mass, const char *volume, std::initializer_list<const char *> areas)
{
    control<QLabel>(QString::fromUtf8(mass))->setText(QStringLiteral(" кг "));
    // For the unit "см" the volume label reads " куб. см".
    control<QLabel>(QString::fromUtf8(volume))->setText(QStringLiteral(" куб. ") + unit());
    for (const char *a : areas)
        control<QLabel>(QString::fromUtf8(a))->setText(QStringLiteral(" кв. ") + unit());
}

QLabel *SolidFrame::pinLabel(double l, double t, double w, double h, const PinTexts &texts)
{
    // The texts are kept for pinClicked, which swaps captions and tooltips.
    m_pinTexts = texts;
    m_pin = label(QStringLiteral("Метка9"), texts.captionAtOpen, l, t, w, h);
    m_pin->setAlignment(Qt::AlignCenter);
    m_pin->setWordWrap(false);
    m_pin->setAutoFillBackground(true);
    m_pin->setMouseTracking(true);
    m_pin->setToolTip(texts.tipOn);
    // The state box is placed off-screen and hidden. It starts checked, meaning the window is not
    // on top.
    m_pinState = check(QStringLiteral("Проверка1"), QString(), -2000, -2000, 200, 200);
    m_pinState->hide();
    m_pinState->setChecked(true);
    paintPin(kPinPink);
    // Mouse tracking on both the window and the label delivers moves without a pressed button. A
    // move over the label paints it in the Base colour, and a move over the window restores pink.
    setMouseTracking(true);
    // The filter is parented to the label, so it is deleted with the label.
    m_pin->installEventFilter(new PinFilter(
        m_pin, [this] { paintPin(QColor(255, 0, 0)); }, [this] { pinClicked(); },
        [this] { paintPin(palette().color(QPalette::Base)); }));
    return m_pin;
}

bool SolidFrame::onTop() const
{
    // False as well when no pin label was built.
    return m_pinState && !m_pinState->isChecked();
}

void SolidFrame::pinClicked()
{
    // Checked means the window is not on top, so this click puts it on top and shows captionOn.
    if (m_pinState->isChecked()) {
        ПоверхОкон(this, true);
        m_pinState->setChecked(false);
        m_pin->setText(m_pinTexts.captionOn);
        m_pin->setToolTip(m_pinTexts.tipOff);
    } else {
        ПоверхОкон(this, false);
        m_pinState->setChecked(true);
        m_pin->setText(m_pinTexts.captionOff);
        m_pin->setToolTip(m_pinTexts.tipOn);
    }
}

void SolidFrame::paintPin(const QColor &c)
{
    QPalette p = m_pin->palette();
    // The Window role is the one that shows, because the label fills its background.
    p.setColor(QPalette::Window, c);
    m_pin->setPalette(p);
}

void SolidFrame::mouseMoveEvent(QMouseEvent *e)
{
    // Windows without a pin label skip the repaint.
    if (m_pin)
        paintPin(kPinPink);
    ToolWindow::mouseMoveEvent(e);
}

} // namespace solids
