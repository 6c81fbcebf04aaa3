/*
 * Provides the base of every figure page. It converts template coordinates in dialog units into
 * pixels from the font's metrics, creates child controls at those positions, and runs the data
 * exchange between edits and float members. UpdateData calls the subclass's DoDataExchange, whose
 * DDX_Text calls either read each edit or write each member. A text that is no number is thrown as
 * ExchangeFailure, caught in UpdateData, reported, and its edit receives the focus.
 */
#include "figurepage.h"

#include "floattext.h"
#include "messagebox.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace quorst {

namespace {
// A text that is no number, met while reading the edits.
struct ExchangeFailure
{
    // The edit whose text failed to read, so that the catch can focus and select it.
    QLineEdit *edit;
};
} // namespace

FigurePage::FigurePage(const QString &caption, QSize size, QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(caption);
    const QFontMetrics fm(font());
    // The texts are Russian: measure the Cyrillic alphabet as well as the Latin
    // one and take the wider, so that every caption fits its box.
    const QString latin = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const QString cyrillic = QStringLiteral("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
                                            "абвгдежзийклмнопрстуфхцчшщъыьэюя");
    // The average advance per character of the wider alphabet, rounded up: an average of 7.2 px
    // gives m_baseX = 8.
    const double average = std::max(fm.horizontalAdvance(latin) / double(latin.size()),
                                    fm.horizontalAdvance(cyrillic) / double(cyrillic.size()));
    m_baseX = static_cast<int>(std::ceil(average));
    m_baseY = fm.height();
    // With m_baseX 8, a template width of 316 units becomes (316·8+2)/4 = 632 px.
    setFixedSize(du(0, 0, size.width(), size.height()).size());
}

QRect FigurePage::du(int l, int t, int w, int h) const
{
    // Adding half the divisor rounds to the nearest pixel: with m_baseX 7, 7 units become (49+2)/4
    // = 12 px.
    auto x = [this](int v) { return (v * m_baseX + 2) / 4; };
    // With m_baseY 15, 14 units become (210+4)/8 = 26 px.
    auto y = [this](int v) { return (v * m_baseY + 4) / 8; };
    return QRect(x(l), y(t), x(w), y(h));
}

bool FigurePage::UpdateData(bool bSaveAndValidate)
{
    CDataExchange dx{bSaveAndValidate};
    try {
        // Reading stops at the first bad edit; members bound before it have already been updated.
        DoDataExchange(&dx);
    } catch (const ExchangeFailure &failure) {
        showMessage(window(), QStringLiteral("Введите число."), programTitle(),
                    QMessageBox::Warning);
        failure.edit->setFocus(Qt::OtherFocusReason);
        failure.edit->selectAll();
        return false;
    }
    return true;
}

void FigurePage::DDX_Text(CDataExchange *pDX, QLineEdit *edit, float &value)
{
    if (pDX->m_bSaveAndValidate) {
        bool ok = false;
        const float v = textToFloat(edit->text(), &ok);
        // A failed read leaves the member unchanged.
        if (!ok)
            throw ExchangeFailure{edit};
        value = v;
    } else {
        const QSignalBlocker blocker(edit); // no change handler while writing
        edit->setText(floatToText(value));
    }
}

void FigurePage::OnChangeInput()
{
    // Runs on every text change, so the members follow the inputs as they are typed; a text that
    // is no number brings up the message here at once.
    UpdateData(true);
}

QLineEdit *FigurePage::inputEdit(const char *member, int l, int t, int w, int h)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(member));
    e->setGeometry(du(l, t, w, h));
    connect(e, &QLineEdit::textChanged, this, [this] { OnChangeInput(); });
    return e;
}

QLineEdit *FigurePage::resultEdit(const char *member, int l, int t, int w, int h)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(member));
    e->setGeometry(du(l, t, w, h));
    e->setReadOnly(true);
    return e;
}

QLabel *FigurePage::label(const QString &text, int l, int t, int w, int h)
{
    auto *lab = new QLabel(text, this);
    lab->setGeometry(du(l, t, w, h));
    lab->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Only boxes 16 units or taller wrap their text; shorter labels stay on one line.
    lab->setWordWrap(h >= 16);
    return lab;
}

QPushButton *FigurePage::button(const char *handler, const QString &text, int l, int t, int w,
                                int h)
{
    auto *b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(handler));
    b->setGeometry(du(l, t, w, h));
    return b;
}

QLabel *FigurePage::picture(const QString &resource, int l, int t, int w, int h)
{
    auto *pic = new QLabel(this);
    const QRect r = du(l, t, w, h);
    pic->setGeometry(r);
    QSvgRenderer renderer(resource);
    QPixmap pm(r.size());
    pm.fill(Qt::transparent);
    QPainter painter(&pm);
    // Keep the drawing's proportions, centred in its box.
    QSizeF drawn = QSizeF(renderer.defaultSize()).scaled(QSizeF(r.size()), Qt::KeepAspectRatio);
    renderer.render(&painter, QRectF(QPointF((r.width() - drawn.width()) / 2,
                                             (r.height() - drawn.height()) / 2),
                                     drawn));
    // The painter has to finish before the pixmap is handed to the label.
    painter.end();
    pic->setPixmap(pm);
    return pic;
}

} // namespace quorst
