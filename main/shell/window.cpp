/*
 * Builds tool windows whose sizes and control positions are given in twips. ToolWindow creates
 * each control as a child at a twip rectangle and shows it, and offers number reading, writing,
 * rounding and error trapping to the calculation code. Beside it stand helpers for colours, fonts
 * and cached pictures, a drag helper, one QPointer slot per window type and a key-to-opener
 * registry. A ToolWindow deletes itself on close; while it is being destroyed it is marked and its
 * children's signals are blocked.
 */
#include "window.h"

#include "checked.h"
#include "events.h"
#include "handoff.h"
#include "msgbox.h"
#include "numtext.h"

#include <QHash>
#include <QMap>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QSvgRenderer>
#include <cmath>
#include <unordered_map>

namespace tarvel {

QRect twRect(double left, double top, double width, double height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

// Outer frame of a top-level window as the definitions count it: 4 px a side,
// and the title bar.
static constexpr int kFrameW = 8;
static constexpr int kFrameH = 30;

// Qt::Window makes it a top-level window even when it has a parent. With WA_DeleteOnClose, closing
// deletes it, so code that keeps it must hold a QPointer.
ToolWindow::ToolWindow(const QString &name, const QString &caption, double widthTw, double heightTw,
                       QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(name);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    setOuterTw(widthTw, heightTw);
}

ToolWindow::~ToolWindow()
{
    // The children still exist here. The mark lets isClosing report the teardown, and the blocked
    // signals keep their handlers from running into a half-destroyed window.
    setProperty("tarvelClosing", true);
    for (QObject *o : findChildren<QObject *>())
        o->blockSignals(true);
}

void ToolWindow::setOuterHeightTw(double heightTw)
{
    setFixedHeight(qMax(1, px(heightTw) - kFrameH));
}

bool ToolWindow::isClosing(const QWidget *w)
{
    // Looks at the top-level window of w, so any control of a closing window answers true; a null
    // w gives false.
    return w && w->window()->property("tarvelClosing").toBool();
}

void ToolWindow::setOuterTw(double widthTw, double heightTw)
{
    // The frame sizes come off the outer size; qMax keeps each client side at least 1 pixel when
    // the outer size is smaller than the frame.
    setFixedSize(qMax(1, px(widthTw) - kFrameW), qMax(1, px(heightTw) - kFrameH));
}

void ToolWindow::setTexture(const QString &resource)
{
    setTexture(QPixmap(resource));
}

void ToolWindow::setTexture(const QPixmap &pixmap)
{
    m_texture = pixmap;
    update();
}

void ToolWindow::paintEvent(QPaintEvent *e)
{
    // The base paint comes first, then the texture is tiled from the top left and cut off at the
    // right and bottom edges.
    QWidget::paintEvent(e);
    if (m_texture.isNull())
        return;
    QPainter p(this);
    const int w = m_texture.width(), h = m_texture.height();
    for (int y = 0; y < height(); y += h)
        for (int x = 0; x < width(); x += w)
            p.drawPixmap(x, y, m_texture);
}

template <class T> static T *place(T *c, const QString &name, double l, double t, double w, double h)
{
    c->setObjectName(name);
    c->setGeometry(twRect(l, t, w, h));
    // show is needed because a child created after its parent is visible would otherwise stay
    // hidden.
    c->show();
    return c;
}

QLineEdit *ToolWindow::text(const QString &name, double l, double t, double w, double h, QWidget *parent)
{
    return place(new QLineEdit(parent ? parent : this), name, l, t, w, h);
}

QPlainTextEdit *ToolWindow::textMulti(const QString &name, double l, double t, double w, double h,
                                      QWidget *parent)
{
    return place(new QPlainTextEdit(parent ? parent : this), name, l, t, w, h);
}

QLabel *ToolWindow::label(const QString &name, const QString &caption, double l, double t, double w, double h,
                          QWidget *parent)
{
    auto *lb = place(new QLabel(caption, parent ? parent : this), name, l, t, w, h);
    lb->setWordWrap(true);
    lb->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return lb;
}

QPushButton *ToolWindow::button(const QString &name, const QString &caption, double l, double t, double w,
                                double h, QWidget *parent)
{
    auto *b = place(new QPushButton(caption, parent ? parent : this), name, l, t, w, h);
    b->setAutoDefault(false);
    return b;
}

namespace {
// A list box turns its items with the mouse wheel only while it has the
// focus: a wheel turned over a closed list on the way elsewhere changes
// nothing.
class WheelOnFocus : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (e->type() == QEvent::Wheel) {
            auto *w = qobject_cast<QWidget *>(obj);
            // Only a widget without focus loses the wheel event; returning true stops its
            // delivery.
            if (w && !w->hasFocus()) {
                e->ignore();
                return true;
            }
        }
        return false;
    }
};
} // namespace

QComboBox *ToolWindow::combo(const QString &name, double l, double t, double w, double h, bool editable,
                             QWidget *parent)
{
    auto *c = new QComboBox(parent ? parent : this);
    c->setEditable(editable);
    if (editable) {
        // NoInsert keeps Enter from adding the typed text as a new item.
        c->setInsertPolicy(QComboBox::NoInsert);
        // A typed text stays as typed: no completion, and never swapped for
        // an item that differs from it only in case.
        c->setCompleter(nullptr);
        // A picked item too long for the box shows from its beginning, not
        // its end (the caret goes to the start; a whole-text selection
        // stays). One that fits keeps the caret at its end.
        QObject::connect(c, &QComboBox::currentIndexChanged, c, [c] {
            QLineEdit *e = c->lineEdit();
            // The text counts as fitting when it leaves 4 pixels to spare in the contents
            // rectangle; a text that fits is left alone.
            if (!e || e->fontMetrics().horizontalAdvance(e->text()) + 4 <= e->contentsRect().width())
                return;
            if (e->hasSelectedText() && e->selectedText() == e->text())
                e->setSelection(e->text().size(), -int(e->text().size()));
            else
                e->setCursorPosition(0);
        });
    }
    c->setMaxVisibleItems(20);
    // StrongFocus takes the focus by click or tab, not by wheel, so with the filter a passing
    // wheel has no effect.
    c->setFocusPolicy(Qt::StrongFocus);
    c->installEventFilter(new WheelOnFocus(c));
    // The box keeps its height; the definitions give the height of the edit part.
    place(c, name, l, t, w, h);
    // The height is px(h) when the size hint exceeds it by more than 6 pixels, else the larger of
    // px(h) and the hint. Example: px(h) 21 with hint 24 gives 24; with hint 30 it gives 21.
    c->setFixedHeight(qMax(px(h), c->sizeHint().height() > px(h) + 6 ? px(h) : c->sizeHint().height()));
    return c;
}

QListWidget *ToolWindow::list(const QString &name, double l, double t, double w, double h, QWidget *parent)
{
    return place(new QListWidget(parent ? parent : this), name, l, t, w, h);
}

QRadioButton *ToolWindow::option(const QString &name, const QString &caption, double l, double t, double w,
                                 double h, QWidget *parent)
{
    return place(new QRadioButton(caption, parent ? parent : this), name, l, t, w, h);
}

QCheckBox *ToolWindow::check(const QString &name, const QString &caption, double l, double t, double w,
                             double h, QWidget *parent)
{
    return place(new QCheckBox(caption, parent ? parent : this), name, l, t, w, h);
}

QGroupBox *ToolWindow::frame(const QString &name, const QString &caption, double l, double t, double w,
                             double h, QWidget *parent)
{
    return place(new QGroupBox(caption, parent ? parent : this), name, l, t, w, h);
}

void WindowDrag::follow(QWidget *window, Qt::MouseButtons buttons, QPoint globalPos)
{
    // A minimized or maximized window is not moved, and the drag state stays as it was.
    if (window->isMinimized() || window->isMaximized())
        return;
    // Only the left button alone drags. The offset between pointer and window is taken on the
    // first move, so the window keeps its place under the pointer, and any other button state ends
    // the drag.
    if (buttons == Qt::LeftButton) {
        if (!m_dragging) {
            m_dragging = true;
            m_grab = globalPos - window->pos();
        }
        window->move(globalPos - m_grab);
    } else {
        m_dragging = false;
    }
}

void setBackColor(QWidget *w, const QColor &c)
{
    // Button, Base and Window all take the colour, so buttons, edit fields and plain widgets all
    // show it.
    QPalette p = w->palette();
    p.setColor(QPalette::Button, c);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    // Line edits and push buttons are left without auto-fill; every other widget fills its
    // background from the palette.
    if (!qobject_cast<QLineEdit *>(w) && !qobject_cast<QPushButton *>(w))
        w->setAutoFillBackground(true);
}

void setForeColor(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

static QPixmap renderPicture(const QString &resource, QSize size);

QPixmap loadPicture(const QString &resource, QSize size)
{
    // A drawing is rendered once for each size it is shown at; windows open
    // again and again with the same pictures.
    const QString key = QStringLiteral("tarvel:%1:%2x%3").arg(resource).arg(size.width()).arg(size.height());
    // The key holds the resource and the size, so each size is a separate entry. A null result is
    // not cached and is rendered again the next time.
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    const QPixmap pm = renderPicture(resource, size);
    if (!pm.isNull())
        QPixmapCache::insert(key, pm);
    return pm;
}

static QPixmap renderPicture(const QString &resource, QSize size)
{
    if (resource.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer r(resource);
        if (!r.isValid())
            return QPixmap();
        // A size that is invalid or empty means the drawing's own default size.
        if (!size.isValid() || size.isEmpty())
            size = r.defaultSize();
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        r.render(&p);
        return pm;
    }
    QPixmap pm(resource);
    // KeepAspectRatio can leave one side smaller than asked for; an empty size keeps the image as
    // loaded.
    if (!pm.isNull() && size.isValid() && !size.isEmpty() && pm.size() != size)
        pm = pm.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return pm;
}

void showPicture(QLabel *box, const QString &resource)
{
    // The resource stays on the label as its "picture" property. The pixmap is made for the
    // label's size at this moment, so the geometry must be set first.
    box->setProperty("picture", resource);
    box->setPixmap(loadPicture(resource, box->size()));
}

QLabel *ToolWindow::picture(const QString &name, const QString &resource, double l, double t, double w,
                            double h, QWidget *parent)
{
    auto *lb = place(new QLabel(parent ? parent : this), name, l, t, w, h);
    lb->setAlignment(Qt::AlignCenter);
    if (!resource.isEmpty())
        showPicture(lb, resource);
    return lb;
}

QPushButton *ToolWindow::exitButton(const QString &name, double l, double t, double w, double h,
                                    QWidget *parent)
{
    auto *b = button(name, QStringLiteral("Выход"), l, t, w, h, parent);
    QObject::connect(b, &QPushButton::clicked, this, [this] { close(); });
    return b;
}

QPointer<QWidget> &instanceSlot(std::type_index kind)
{
    static std::unordered_map<std::type_index, QPointer<QWidget>> kinds;
    // There is one slot per type. operator[] creates an empty slot on first use, and the QPointer
    // turns null when its window is deleted.
    return kinds[kind];
}

static QMap<QString, Opener> &registry()
{
    static QMap<QString, Opener> r;
    return r;
}

bool registerWindow(const QString &key, Opener open)
{
    // A second registration of a key replaces the first; the result is always true.
    registry().insert(key, std::move(open));
    return true;
}

bool isRegistered(const QString &key)
{
    return registry().contains(key);
}

QWidget *openRegistered(const QString &key)
{
    auto it = registry().constFind(key);
    // An unknown key gives null; otherwise the opener's result is returned as it is.
    return it == registry().constEnd() ? nullptr : (*it)();
}

QStringList registeredKeys()
{
    return registry().keys();
}

void ToolWindow::setClientTw(double widthTw, double heightTw)
{
    // Unlike setOuterTw, no frame comes off: the sizes are those of the client area.
    setFixedSize(px(widthTw), px(heightTw));
}

void ToolWindow::useWindowFace()
{
    setFont(windowFace(font()));
}

QFont windowFace(const QFont &base, double originalPoints, bool bold)
{
    QFont f = base;
    f.setBold(bold);
    // Scales by 7,5 / 8,25: an original 8,25 points gives 7,5, and 11 points gives 10.
    f.setPointSizeF(originalPoints * 7.5 / 8.25);
    return f;
}

QFont narrowFace(const QFont &base, double points)
{
    QFont f = base;
    f.setFamilies({QStringLiteral("DejaVu Sans Condensed")});
    f.setPointSizeF(points);
    return f;
}

namespace {
// Draws a button as its style does but for its caption, which goes wrapped
// over the lines of `textRect` with the flags the button keeps as its
// "captionWraps" property: one place says how the caption is drawn, for the
// painting and for whatever measures a window's texts.
void paintWrapped(QAbstractButton *b, QStyleOptionButton opt, QStyle::ControlElement element, const QRect &textRect,
                  QPalette::ColorRole role)
{
    QStylePainter p(b);
    const QString caption = opt.text;
    // opt is a copy, so clearing its text only keeps the style from drawing the caption; the
    // caption is drawn afterwards in the colour of the button's enabled state.
    opt.text.clear();
    p.drawControl(element, opt);
    p.setPen(b->palette().color(b->isEnabled() ? QPalette::Active : QPalette::Disabled, role));
    p.drawText(textRect, b->property("captionWraps").toInt(), caption);
}

class WrappingRadio : public QRadioButton {
public:
    WrappingRadio(const QString &caption, Qt::Alignment align, QWidget *parent) : QRadioButton(caption, parent)
    {
        // The caption aligns left together with the given alignment and wraps at words.
        setProperty("captionWraps", int(Qt::AlignLeft | align | Qt::TextWordWrap));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStyleOptionButton opt;
        initStyleOption(&opt);
        const QRect indicator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, this);
        const int gap = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &opt, this);
        // The text starts right of the indicator plus the style's label spacing and runs to the
        // right edge.
        paintWrapped(this, opt, QStyle::CE_RadioButton, rect().adjusted(indicator.right() + 1 + gap, 0, 0, 0),
                     QPalette::WindowText);
    }
    // The whole rectangle takes clicks, wrapped lines included.
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};

class WrappingButton : public QPushButton {
public:
    WrappingButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
    {
        setProperty("captionWraps", int(Qt::AlignCenter | Qt::TextWordWrap));
        setProperty("captionMargins", QVariant::fromValue(kMargins));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStyleOptionButton opt;
        initStyleOption(&opt);
        paintWrapped(this, opt, QStyle::CE_PushButton, rect().marginsRemoved(kMargins), QPalette::ButtonText);
    }

private:
    static constexpr QMargins kMargins{4, 2, 4, 2};
};
} // namespace

QRadioButton *ToolWindow::wrappedOption(const QString &name, const QString &caption, double l, double t, double w,
                                        double h, QWidget *parent, Qt::Alignment align)
{
    auto *o = new WrappingRadio(caption, align, parent ? parent : this);
    // Unlike the other factories, this one sets the name and geometry without place, so the option
    // is not shown here.
    o->setObjectName(name);
    o->setGeometry(twRect(l, t, w, h));
    return o;
}

QPushButton *ToolWindow::wrappedButton(const QString &name, const QString &caption, double l, double t, double w,
                                       double h, QWidget *parent)
{
    auto *b = place(new WrappingButton(caption, parent ? parent : this), name, l, t, w, h);
    b->setAutoDefault(false);
    return b;
}

QLineEdit *ToolWindow::inputBox(const QString &name, double l, double t, double w, double h,
                                const QString &allowed, QWidget *parent)
{
    QLineEdit *box = text(name, l, t, w, h, parent);
    filterKeys(box, allowed);
    return box;
}

QLineEdit *ToolWindow::resultBox(const QString &name, double l, double t, double w, double h, QWidget *parent,
                                 bool handOff)
{
    QLineEdit *box = text(name, l, t, w, h, parent);
    filterKeys(box, keys::kNone);
    if (handOff)
        handOffOnDoubleClick(box);
    return box;
}

double ToolWindow::val(const QString &text)
{
    return num::parse(text);
}

double ToolWindow::val(const QLineEdit *box)
{
    return num::parse(box->text());
}

double ToolWindow::val(const QLabel *caption)
{
    return num::parse(caption->text());
}

void ToolWindow::put(QLineEdit *box, double v)
{
    box->setText(num::toText(chk::finite(v)));
}

void ToolWindow::put(QLabel *caption, double v)
{
    caption->setText(num::toText(chk::finite(v)));
}

double ToolWindow::roundHalfUp(double x, double k)
{
    // Each step goes through chk, and halves go toward plus infinity. Example: 1,25 with k = 1
    // gives 12,5 + 0,5 = 13, truncated 13, result 1,3; -1,25 gives -12, result -1,2.
    const double p = chk::pow(10.0, k);
    return chk::div(std::trunc(chk::add(chk::mul(x, p), 0.5)), p);
}

void ToolWindow::roundIn(QLineEdit *box, double k)
{
    // The value is read back from the box's text, so the rounding works on the number as written.
    put(box, roundHalfUp(val(box), k));
}

void ToolWindow::roundIn(QLabel *caption, double k)
{
    put(caption, roundHalfUp(val(caption), k));
}

void ToolWindow::empty(std::initializer_list<QWidget *> controls)
{
    for (QWidget *c : controls) {
        if (auto *e = qobject_cast<QLineEdit *>(c))
            e->clear();
        else if (auto *l = qobject_cast<QLabel *>(c))
            l->clear();
        else if (auto *p = qobject_cast<QPlainTextEdit *>(c))
            p->clear();
    }
}

namespace {
bool runTrapped(const std::function<void()> &body, const std::function<void()> &onError,
                const std::function<void()> &afterError)
{
    // Only chk::DataError is caught; any other exception leaves runTrapped. onError runs before
    // afterError, and either may be empty.
    try {
        body();
        return true;
    } catch (const chk::DataError &) {
        if (onError)
            onError();
        if (afterError)
            afterError();
        return false;
    }
}
} // namespace

bool ToolWindow::trap(const std::function<void()> &body, const std::function<void()> &afterError)
{
    return runTrapped(body, [] { ОшибкаДанных(); }, afterError);
}

bool ToolWindow::trapSilent(const std::function<void()> &body, const std::function<void()> &afterError)
{
    return runTrapped(body, {}, afterError);
}

bool ToolWindow::trapWith(const QString &message, const std::function<void()> &body,
                          const std::function<void()> &afterError)
{
    // The message is captured by reference, which holds because runTrapped calls the lambda before
    // it returns.
    return runTrapped(body, [&message] { msg::sorry(message); }, afterError);
}

void ToolWindow::refuse(const QString &text, QWidget *focus)
{
    msg::sorry(text);
    // The focus moves only after msg::sorry has returned.
    if (focus)
        focus->setFocus();
}

} // namespace tarvel
