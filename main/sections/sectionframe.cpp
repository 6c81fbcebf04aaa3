/*
 * Implements SectionFrame. recompute wraps the window's compute in a trap for chk::DataError. The
 * factories build boxes, captions and exit buttons. makeModeOptions stores a ModeSwitch that
 * switchMode later reads. Three flags coordinate them: m_quiet keeps switchMode's own write to the
 * length box from recomputing, m_loaded holds back mode-switch recomputes until load ends, and
 * m_silent drops the error box.
 */
#include "sectionframe.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/handoff.h"
#include "shell/helpers.h"
#include "shell/numtext.h"

#include <QButtonGroup>
#include <QPalette>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace sections {


SectionFrame::SectionFrame(const QString &name, const QString &caption, double widthTw, double heightTw)
    : tarvel::ToolWindow(name, caption, widthTw, heightTw)
{
    // The sizes the windows give are their client areas.
    setClientTw(widthTw, heightTw);
    useWindowFace();
}

void SectionFrame::recompute()
{
    // Only chk::DataError is caught; any other exception leaves recompute.
    try {
        compute();
    } catch (const chk::DataError &) {
        // failed() runs whether or not the message is shown, so a window can clear stale results
        // either way.
        if (!m_silent)
            ОшибкаДанных();
        failed();
    }
}

bool SectionFrame::massMode() const
{
    // False until makeModeOptions has made the options, since m_opt1 is null before then.
    return m_opt1 && m_opt1->isChecked();
}

QLineEdit *SectionFrame::inputBox(const QString &name, const QString &text, const QString &allowed, double l,
                                  double t, double w, double h, QWidget *parent)
{
    QLineEdit *box = this->text(name, l, t, w, h, parent);
    // The text is set before the change handler is connected, so the starting value does not
    // compute.
    box->setText(text);
    filterKeys(box, allowed);
    // Unlike mode switches, a change recomputes even before finishLoad; only m_quiet holds it
    // back.
    ev::onChange(box, [this] {
        if (!m_quiet)
            recompute();
    });
    return box;
}

QLineEdit *SectionFrame::dimensionBox(const QString &name, double l, double t, double w, double h, QWidget *parent)
{
    QLineEdit *box = this->text(name, l, t, w, h, parent);
    box->setFrame(false);
    box->setAlignment(Qt::AlignCenter);
    box->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; padding: 0; }"));
    QFont f = box->font();
    // Dimension text is drawn at 90 % of the default size.
    f.setPointSizeF(f.pointSizeF() * 0.9);
    box->setFont(f);
    return box;
}

QLabel *SectionFrame::caption(const QString &name, const QString &text, double l, double t, double w, double h,
                              QWidget *parent)
{
    return label(name, text, l, t, w, h, parent);
}

QPushButton *SectionFrame::exit(double l, double t, double w, double h, bool largeCaption)
{
    return exit(QStringLiteral("Комманда2"), QColor(255, 192, 192), l, t, w, h, largeCaption);
}

QPushButton *SectionFrame::exit(const QString &name, const QColor &face, double l, double t, double w, double h,
                                bool largeCaption)
{
    QPushButton *b = exitButton(name, l, t, w, h);
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: 1px solid gray; }").arg(face.name()));
    if (largeCaption) {
        QFont f = b->font();
        f.setBold(false);
        // Scales the point size by 9.75 / 8.25 ≈ 1.18, so an 8.25 pt font becomes 9.75 pt.
        f.setPointSizeF(f.pointSizeF() * 9.75 / 8.25);
        b->setFont(f);
    }
    return b;
}

void SectionFrame::makeModeOptions(const ModeSwitch &sw, double l1, double t1, double w1, double h1, double l2,
                                   double t2, double w2, double h2, QWidget *parent)
{
    // A copy is kept, because switchMode reads the captions, box and callbacks long after this
    // call.
    m_switch = sw;
    m_opt1 = option(sw.massOption, QStringLiteral("массу по длине"), l1, t1, w1, h1, parent);
    m_opt2 = option(sw.lengthOption, QStringLiteral("длину по массе"), l2, t2, w2, h2, parent);
    optionGroup({m_opt1, m_opt2});
    ev::onOptionClick(m_opt1, [this] { switchMode(true); });
    ev::onOptionClick(m_opt2, [this] { switchMode(false); });
}

void SectionFrame::switchMode(bool mass)
{
    // In mass mode the length box's caption reads length and the result captions read mass; length
    // mode swaps them.
    const QString len = m_switch.lowerCase ? QStringLiteral("длина, мм") : QStringLiteral("Длина, мм");
    const QString mas = m_switch.lowerCase ? QStringLiteral("масса, кг") : QStringLiteral("Масса, кг");
    if (m_switch.lengthCaption)
        m_switch.lengthCaption->setText(mass ? len : mas);
    for (QLabel *c : m_switch.resultCaptions)
        c->setText(mass ? mas : len);
    if (m_switch.lengthBox) {
        // Mass mode always writes lengthInMassMode ("1000" by default). Length mode writes only if
        // lengthInLengthMode is set: the channel window writes "1", and the rail window keeps its
        // number.
        const std::optional<QString> text = mass ? std::optional<QString>(m_switch.lengthInMassMode)
                                                 : m_switch.lengthInLengthMode;
        if (text) {
            // The new text is computed with once below, not by the box's change.
            m_quiet = true;
            m_switch.lengthBox->setText(*text);
            m_quiet = false;
        }
    }
    // relabel runs after the standard captions and the box write, so its texts replace them.
    if (m_switch.relabel)
        m_switch.relabel(mass);
    if (m_switch.after)
        m_switch.after();
    // Every switch recomputes, so no result of the old mode stands under the
    // new captions. During Load the window's own load steps compute.
    if (m_loaded)
        recompute();
}

void SectionFrame::optionGroup(std::initializer_list<QRadioButton *> options)
{
    auto *g = new QButtonGroup(this);
    // Each call makes a separate exclusive group, so exclusivity does not depend on which widget
    // the options sit in.
    g->setExclusive(true);
    for (QRadioButton *o : options)
        g->addButton(o);
}

void SectionFrame::setHeightTw(double outerTw)
{
    setOuterHeightTw(outerTw);
}

void SectionFrame::tileBackground(double l, double t, int bitmap)
{
    // The bitmap number selects the texture resource; 103 by default.
    const QPixmap tile(QStringLiteral(":/main/textures/%1.png").arg(bitmap));
    setTexture(tile);
    auto *holder = new QLabel(this);
    holder->setObjectName(QStringLiteral("Picture1"));
    holder->setPixmap(tile);
    holder->setGeometry(tarvel::px(l), tarvel::px(t), tile.width(), tile.height());
    // lower puts the image beneath its siblings, so it lies under the controls already built.
    holder->lower();
}

void SectionFrame::paintBackground(const QColor &c)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, c);
    setPalette(p);
    setAutoFillBackground(true);
}

} // namespace sections
