#pragma once
// Every text a window shows must be readable whole. For every visible label,
// button, check box, option button and frame caption this finds where the
// text is drawn, line by line, as the widget lays it out, and reports:
// - a line wider than its control (cut off at the side),
// - lines that need more height than the control has (cut off at the foot),
// - a line that runs past the window or frame that holds the control,
// - a line that a control stacked above it covers: a picture whose pixels
//   lie on it, a box or button over it, or another caption's text,
// - two captions on one line with less than a blank between them.
// Nothing here knows a window: it reads the widgets as they stand.

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextLayout>
#include <QWidget>

#include "sweep.h"

#include <functional>

namespace textfit {

struct Problem {
    QString control; // the control's objectName
    QString text;    // the text that does not fit
    QString what;    // what is wrong, in a few words
};

inline QString describe(const QList<Problem> &problems)
{
    QStringList out;
    for (const Problem &p : problems)
        out << QStringLiteral("%1 \"%2\": %3").arg(p.control, QString(p.text).replace(QLatin1Char('\n'), QLatin1Char('|')), p.what);
    return out.join(QLatin1Char('\n'));
}

// A caption with its access mark taken out, as it is drawn.
inline QString shownCaption(QString t)
{
    t.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t;
}

// Where the letters of `text` leave ink when drawn from the pen position
// (0, 0) on the baseline: the pixels they mark at least half dark. The font's
// own bounding boxes are whole pixels rounded outwards, too coarse to tell a
// cut letter from one that fits.
inline QRectF inkOf(const QString &text, const QFont &font)
{
    static QHash<QString, QRectF> known;
    const QString key = font.key() + QLatin1Char('\x1f') + text;
    const auto hit = known.constFind(key);
    if (hit != known.constEnd())
        return *hit;
    const QRect guess = QFontMetrics(font).boundingRect(text).adjusted(-4, -4, 4, 4);
    QImage img(guess.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPointF(-guess.left(), -guess.top()), text);
    }
    int left = img.width(), right = -1, top = img.height(), bottom = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) >= 128) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
    const QRectF ink = right < 0 ? QRectF()
                                 : QRectF(left + guess.left(), top + guess.top(), right - left + 1, bottom - top + 1);
    known.insert(key, ink);
    return ink;
}

// The lines of `text` laid out in `box` as a widget draws it with `flags`,
// each as the rectangle its letters take.
inline QList<QRectF> layLines(const QString &text, const QFont &font, const QRectF &box, int flags)
{
    QString t = text;
    t.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(t, font);
    QTextOption opt;
    opt.setWrapMode((flags & Qt::TextWordWrap) ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(opt);
    const QFontMetricsF fm(font);
    QList<QTextLine> lines;
    // Lines stand one leading apart, the first at the top.
    qreal height = -fm.leading();
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(box.width());
        height += fm.leading();
        line.setPosition(QPointF(0, height));
        height += line.height();
        lines << line;
    }
    layout.endLayout();
    // A leader of dots runs to whatever stands beside its words: the dots
    // that do not fit may be cut or covered, the words may not.
    int words = t.size() - 1, dots = 0;
    for (int i = t.size() - 1; i >= 0 && (t.at(i) == QLatin1Char('.') || t.at(i).isSpace()); --i)
        if (t.at(i) == QLatin1Char('.') && ++dots >= 4)
            words = i - 1;
    qreal top = box.top();
    if (flags & Qt::AlignBottom)
        top = box.top() + box.height() - height;
    else if (flags & Qt::AlignVCenter)
        top = box.top() + (box.height() - height) / 2;
    QList<QRectF> out;
    for (const QTextLine &line : lines) {
        // The letters proper: the ink of the line's words where the layout
        // sets them, and the underline. A blank or a letter's empty side or
        // foot may be cut unseen.
        int first = line.textStart(), last = line.textStart() + line.textLength() - 1;
        while (first <= last && t.at(first).isSpace())
            ++first;
        while (last >= first && t.at(last).isSpace())
            --last;
        // The line is aligned by its width without the blanks at its end.
        const qreal full = fm.horizontalAdvance(t.mid(line.textStart(), last + 1 - line.textStart()));
        last = qMin(last, words);
        while (last >= first && t.at(last).isSpace())
            --last;
        if (first > last)
            continue;
        qreal x0 = box.left();
        if (flags & Qt::AlignRight)
            x0 = box.left() + box.width() - full;
        else if (flags & Qt::AlignHCenter)
            x0 = box.left() + (box.width() - full) / 2;
        x0 += fm.horizontalAdvance(t.mid(line.textStart(), first - line.textStart()));
        const qreal baseline = top + line.y() + line.ascent();
        const QRectF ink = inkOf(t.mid(first, last - first + 1), font);
        if (ink.isNull())
            continue;
        qreal bottom = baseline + ink.bottom();
        if (font.underline())
            bottom = qMax(bottom, baseline + fm.underlinePos() + fm.lineWidth());
        out << QRectF(x0 + ink.left(), baseline + ink.top(), ink.width(), bottom - (baseline + ink.top()));
    }
    return out;
}

// Where a control draws its text: the box the widget gives it, the flags,
// and the text. Empty text for controls that show none.
struct TextPlace {
    QString text;
    QRectF box;
    int flags = 0;
};

inline TextPlace placeOf(const QWidget *w)
{
    TextPlace p;
    if (auto *l = qobject_cast<const QLabel *>(w)) {
        if (l->text().isEmpty() || !l->pixmap().isNull())
            return p;
        // The windows' captions are plain text.
        p.text = l->text();
        QRect cr = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        if (l->indent() > 0) {
            const Qt::Alignment a = l->alignment();
            if (a & Qt::AlignLeft) cr.setLeft(cr.left() + l->indent());
            if (a & Qt::AlignRight) cr.setRight(cr.right() - l->indent());
            if (a & Qt::AlignTop) cr.setTop(cr.top() + l->indent());
            if (a & Qt::AlignBottom) cr.setBottom(cr.bottom() - l->indent());
        }
        p.box = cr;
        p.flags = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
        return p;
    }
    if (auto *g = qobject_cast<const QGroupBox *>(w)) {
        if (g->title().isEmpty())
            return p;
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        opt.lineWidth = 1;
        opt.textAlignment = g->alignment();
        p.text = shownCaption(g->title());
        // The caption's place as the frame lays it out, widened to the frame:
        // the style cuts the place to the frame, so a caption too long for it
        // shows as a line wider than the frame's inside.
        const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        p.box = QRectF(label.left(), label.top(), g->width() - 2 * label.left(), label.height());
        p.flags = Qt::AlignLeft | Qt::AlignVCenter;
        return p;
    }
    if (auto *b = qobject_cast<const QAbstractButton *>(w)) {
        if (b->text().isEmpty())
            return p;
        p.text = shownCaption(b->text());
        if (qobject_cast<const QCheckBox *>(b) || qobject_cast<const QRadioButton *>(b)) {
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = b->text();
            const bool check = qobject_cast<const QCheckBox *>(b);
            p.box = QRectF(b->style()->subElementRect(
                check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, b));
            // An option that wraps its caption says how (its "captionWraps"
            // flags); the plain ones draw one line, centred.
            p.flags = Qt::AlignLeft | Qt::AlignVCenter;
            const QVariant wraps = b->property("captionWraps");
            if (wraps.isValid())
                p.flags = wraps.toInt();
            return p;
        }
        // A push button draws its caption centred inside its bevel; a
        // caption that touches the bevel reads as cut, so a pixel is kept
        // clear. Buttons that draw their own caption say where.
        const QVariant wraps = b->property("captionWraps"), margins = b->property("captionMargins");
        if (wraps.isValid() && margins.isValid()) {
            p.box = QRectF(b->rect().marginsRemoved(margins.value<QMargins>()));
            p.flags = wraps.toInt();
            return p;
        }
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        p.box = QRectF(b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).adjusted(1, 1, -1, -1));
        p.flags = Qt::AlignCenter;
        return p;
    }
    return p;
}

inline QList<QRectF> linesOf(const QWidget *w, const TextPlace &p)
{
    return layLines(p.text, w->font(), p.box, p.flags);
}

// True where an image has a pixel that is not transparent in `r`.
inline bool inked(const QImage &img, const QRect &r)
{
    const QRect c = r.intersected(img.rect());
    for (int y = c.top(); y <= c.bottom(); ++y)
        for (int x = c.left(); x <= c.right(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0)
                return true;
    return false;
}

// The part of a sibling stacked above that covers `r` (in the parent's
// coordinates), or an empty text when it covers nothing there.
inline QString coveredBy(const QWidget *sibling, const QRectF &r)
{
    const QRect g = sibling->geometry();
    // A pixel's rounding at the edges of the ink is no cover.
    const QRect hit = r.toAlignedRect().adjusted(1, 1, -1, -1).intersected(g);
    if (hit.isEmpty())
        return QString();
    if (auto *l = qobject_cast<const QLabel *>(sibling)) {
        if (!l->pixmap().isNull()) {
            // A drawing covers the text where it has ink, and everywhere when
            // the box paints its own background.
            if (l->autoFillBackground())
                return sibling->objectName();
            const QImage img = l->pixmap().toImage();
            const QSize ps = l->pixmap().deviceIndependentSize().toSize();
            const QRect pr = QStyle::alignedRect(l->layoutDirection(), l->alignment(), ps, l->contentsRect());
            return inked(img, hit.translated(-g.topLeft()).translated(-pr.topLeft())) ? sibling->objectName()
                                                                                      : QString();
        }
        const TextPlace p = placeOf(l);
        if (p.text.isEmpty())
            return l->autoFillBackground() ? sibling->objectName() : QString();
        for (QRectF line : linesOf(l, p)) {
            line.translate(g.topLeft());
            if (line.intersects(r))
                return sibling->objectName();
        }
        return l->autoFillBackground() ? sibling->objectName() : QString();
    }
    if (qobject_cast<const QGroupBox *>(sibling))
        return QString(); // a frame's inside shows what lies behind it
    if (!sibling->autoFillBackground() && sibling->inherits("QRadioButton"))
        return QString(); // an option's caption is checked on its own
    if (!sibling->autoFillBackground() && sibling->inherits("QCheckBox"))
        return QString();
    return sibling->objectName();
}

// Names a control an exception: `why` says why its text may run past it.
using Exceptions = std::function<QString(const QWidget *)>;

// Two captions closer than this read as one word.
inline qreal minimumGap(const QFont &a, const QFont &b)
{
    return qMin(QFontMetricsF(a).horizontalAdvance(QLatin1Char(' ')),
                QFontMetricsF(b).horizontalAdvance(QLatin1Char(' ')));
}

// Checks every visible text control below `root`.
inline QList<Problem> check(const QWidget *root, const Exceptions &exempt = {})
{
    QList<Problem> out;
    struct Placed {
        const QWidget *w;
        QString name, text;
        QList<QRectF> lines; // in the root's coordinates
    };
    QList<Placed> placed;
    for (const QWidget *w : root->findChildren<QWidget *>()) {
        if (!qobject_cast<const QLabel *>(w) && !qobject_cast<const QAbstractButton *>(w) &&
            !qobject_cast<const QGroupBox *>(w))
            continue;
        if (!w->isVisibleTo(root) || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (exempt && !exempt(w).isEmpty())
            continue;
        const TextPlace p = placeOf(w);
        if (p.text.trimmed().isEmpty())
            continue;
        const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                       : w->objectName();
        const QList<QRectF> lines = linesOf(w, p);
        const QRectF box = p.box;
        QRectF all;
        for (const QRectF &l : lines)
            all = all.united(l);
        const auto report = [&](const QString &what) { out << Problem{name, p.text, what}; };
        // Half a pixel of rounding either way is no cut.
        if (all.left() < box.left() - 0.5 || all.right() > box.right() + 0.5) {
            report(QStringLiteral("%1 px wide in a place of %2").arg(qCeil(all.width())).arg(box.width()));
            continue;
        }
        if (all.top() < box.top() - 0.5 || all.bottom() > box.bottom() + 0.5) {
            report(QStringLiteral("%1 px high in a place of %2 (%3 lines)")
                       .arg(qCeil(all.height()))
                       .arg(box.height())
                       .arg(lines.size()));
            continue;
        }
        // Against the window and frames that hold it: a control wholly out
        // of their view is not seen (a window that grows brings it in); one
        // partly out is cut.
        const QWidget *parent = w->parentWidget();
        const QPointF at = w->geometry().topLeft();
        QString pastWhat;
        bool inView = true;
        for (const QWidget *c = w; c != root && inView; c = c->parentWidget()) {
            const QWidget *holder = c->parentWidget();
            const QRectF inHolder = all.translated(w->mapTo(holder, QPoint(0, 0)));
            const QRectF view = QRectF(holder->rect()).adjusted(-0.5, -0.5, 0.5, 0.5);
            if (!view.intersects(QRectF(c->geometry())))
                inView = false;
            else if (pastWhat.isEmpty() && !view.contains(inHolder))
                pastWhat = holder->objectName();
        }
        if (!inView)
            continue;
        if (!pastWhat.isEmpty()) {
            report(QStringLiteral("runs past %1").arg(pastWhat));
            continue;
        }
        const QObjectList &siblings = parent->children();
        QString by;
        for (int i = siblings.indexOf(const_cast<QWidget *>(w)) + 1; i < siblings.size() && by.isEmpty(); ++i) {
            auto *s = qobject_cast<const QWidget *>(siblings.at(i));
            if (!s || !s->isVisibleTo(root) || s->isWindow())
                continue;
            for (const QRectF &l : lines)
                if (by.isEmpty())
                    by = coveredBy(s, l.translated(at));
        }
        if (!by.isEmpty()) {
            report(QStringLiteral("covered by %1").arg(by));
            continue;
        }
        Placed pl{w, name, p.text, {}};
        const QPointF origin = w->mapTo(root, QPoint(0, 0));
        for (const QRectF &l : lines)
            pl.lines << l.translated(origin);
        placed << pl;
    }
    // Captions side by side on one line need a blank between them.
    for (int i = 0; i < placed.size(); ++i)
        for (int j = 0; j < placed.size(); ++j) {
            if (i == j)
                continue;
            const Placed &a = placed.at(i), &b = placed.at(j);
            // A caption in a box of its own has the box's line between it
            // and its neighbour.
            const auto boxed = [](const QWidget *w) {
                auto *f = qobject_cast<const QFrame *>(w);
                return f && f->frameShape() != QFrame::NoFrame;
            };
            if (boxed(a.w) || boxed(b.w))
                continue;
            const qreal need = minimumGap(a.w->font(), b.w->font());
            bool close = false;
            for (const QRectF &la : a.lines)
                for (const QRectF &lb : b.lines) {
                    const qreal shared = qMin(la.bottom(), lb.bottom()) - qMax(la.top(), lb.top());
                    if (shared < 0.5 * qMin(la.height(), lb.height()))
                        continue;
                    // b's text begins after a's ends.
                    if (lb.left() >= la.center().x() && lb.left() - la.right() < need)
                        close = true;
                }
            if (close)
                out << Problem{a.name, a.text, QStringLiteral("runs into %1 \"%2\"").arg(b.name, b.text)};
        }
    return out;
}

// Checks a window as it opens, then after each of its options and check
// boxes is clicked and after the first, a middle and the last item of each
// list is picked: many captions change with them. Returns one line for each
// place found, with what was done before it.
inline QStringList checkInUse(QWidget *w, const Exceptions &exempt = {})
{
    QStringList found, seen;
    const auto look = [&](const QString &when) {
        for (const Problem &p : check(w, exempt)) {
            const QString line = describe({p});
            if (seen.contains(line))
                continue;
            seen << line;
            found << line + (when.isEmpty() ? QString() : QStringLiteral(" [after %1]").arg(when));
        }
    };
    look(QString());
    QPointer<QWidget> alive(w);
    for (const QPointer<QAbstractButton> &b : sweep::controlsOf<QAbstractButton>(w)) {
        if (!alive)
            return found;
        if (!b || !b->isVisible() || !b->isCheckable())
            continue;
        b->click();
        sweep::settle();
        if (alive)
            look(b->objectName());
    }
    // The first, a middle and the last item of every list, as picked.
    for (const QPointer<QComboBox> &c : sweep::controlsOf<QComboBox>(w)) {
        for (int i : {0, c ? c->count() / 2 : 0, c ? c->count() - 1 : 0}) {
            if (!alive || !c || !c->isVisible() || i < 0 || i >= c->count())
                break;
            c->setCurrentIndex(i);
            emit c->activated(i);
            if (c)
                emit c->textActivated(c->itemText(i));
            sweep::settle();
            if (alive && c)
                look(c->objectName() + QLatin1Char(' ') + c->itemText(i));
        }
    }
    for (const QPointer<QListWidget> &l : sweep::controlsOf<QListWidget>(w)) {
        for (int i : {0, l ? l->count() / 2 : 0, l ? l->count() - 1 : 0}) {
            if (!alive || !l || !l->isVisible() || i < 0 || i >= l->count())
                break;
            l->setCurrentRow(i);
            emit l->itemClicked(l->item(i));
            sweep::settle();
            if (alive && l && l->item(i))
                look(l->objectName() + QLatin1Char(' ') + l->item(i)->text());
        }
    }
    return found;
}

} // namespace textfit
