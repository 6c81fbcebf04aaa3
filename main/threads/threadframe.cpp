/*
 * Implements the helpers every thread window builds on: the shared window setup, list selection by
 * text, styled widgets, the screw/nut option pair and caption touch-ups. All fonts go through
 * face, which scales the requested point size by kScale and sets bold on and underline off.
 * Because of that, underline has to be applied after any face call to survive. screwNut and swap
 * only show and hide the two drawings given; the callback passed to screwNut does the recomputing.
 */
#include "threadframe.h"

#include "shell/events.h"

#include <QButtonGroup>
#include <QFont>

namespace threads {

namespace {
// The windows were laid out for a narrow face: the faces here are scaled so
// that texts fit the places they were given.
constexpr double kScale = 0.8;

void face(QWidget *w, double points, bool bold = true)
{
    QFont f = w->font();
    f.setBold(bold);
    f.setUnderline(false);
    // 9.75 points becomes 7.8, 8.25 becomes 6.6 and 15.75 becomes 12.6.
    f.setPointSizeF(points * kScale);
    w->setFont(f);
}
} // namespace

ThreadWindow::ThreadWindow(const QString &name, const QString &caption, double widthTw, double heightTw)
    : tarvel::ToolWindow(name, caption, widthTw, heightTw)
{
    setClientTw(widthTw, heightTw);
    // Set on the window itself, so child widgets without a font of their own inherit the scaled
    // bold face.
    face(this, 9.75);
}

QString ThreadWindow::selectedText(const QListWidget *list)
{
    const QListWidgetItem *item = list->currentItem();
    return item ? item->text() : QString();
}

bool ThreadWindow::selectText(QListWidget *list, const QString &text)
{
    // Exact, case-sensitive match; with duplicates the first item found is chosen.
    const auto found = list->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found.isEmpty())
        return false;
    list->setCurrentItem(found.first());
    return true;
}

QPushButton *ThreadWindow::exit(double l, double t, double w, double h, QWidget *parent)
{
    QPushButton *b = exitButton(QStringLiteral("Комманда1"), l, t, w, h, parent);
    b->setStyleSheet(QStringLiteral("QPushButton { background: rgb(255,128,128); border: 1px solid gray; }"));
    smallFace(b);
    return b;
}

void ThreadWindow::tile(double l, double t)
{
    // The holder keeps the bitmap at its 615 by 495 place, while setTexture tiles the same bitmap
    // over the window.
    QLabel *holder = label(QStringLiteral("Picture1"), QString(), l, t, 615, 495);
    const QPixmap tile(QStringLiteral(":/main/textures/104.png"));
    holder->setPixmap(tile);
    setTexture(tile);
}

QLabel *ThreadWindow::drawing(const QString &name, const QString &resource, double l, double t, double w,
                              double h, QWidget *parent)
{
    QLabel *d = picture(name, resource, l, t, w, h, parent);
    d->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return d;
}

QLabel *ThreadWindow::value(const QString &name, double l, double t, double w, double h, QWidget *parent,
                            bool centred)
{
    // The label starts out showing its own name until the window writes a value into it.
    QLabel *v = label(name, name, l, t, w, h, parent);
    v->setWordWrap(false);
    v->setAutoFillBackground(false);
    if (centred)
        v->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return v;
}

QRadioButton *ThreadWindow::smallOption(const QString &name, const QString &caption, double l, double t,
                                        double w, double h, QWidget *parent)
{
    QRadioButton *o = option(name, caption, l, t, w, h, parent);
    smallFace(o);
    return o;
}

void ThreadWindow::pair(QRadioButton *a, QRadioButton *b)
{
    // The group is parented to the window, so it lives as long as the window and makes the two
    // options exclusive only with each other.
    auto *group = new QButtonGroup(this);
    group->addButton(a);
    group->addButton(b);
}

void ThreadWindow::screwNut(QRadioButton *screw, QRadioButton *nut, QWidget *screwDrawing, QWidget *nutDrawing,
                            const std::function<void()> &then)
{
    pair(screw, nut);
    // Each handler swaps first and then runs then, so the callback sees the new drawing state and
    // the checked option.
    ev::onOptionClick(screw, [=] {
        swap(screwDrawing, nutDrawing);
        then();
    });
    ev::onOptionClick(nut, [=] {
        swap(nutDrawing, screwDrawing);
        then();
    });
}

void ThreadWindow::swap(QWidget *show, QWidget *hide)
{
    show->show();
    hide->hide();
}

void ThreadWindow::round3(QLabel *c)
{
    roundIn(c, 3);
}

void ThreadWindow::signDiameter(QLabel *c)
{
    c->setText(kDiameter + c->text());
}

void ThreadWindow::smallFace(QWidget *w)
{
    face(w, 8.25);
}

void ThreadWindow::largeFace(QWidget *w, double points, bool arial)
{
    // face resets bold and underline, so the family change has to come after it.
    face(w, points);
    if (arial) {
        QFont f = w->font();
        f.setFamily(QStringLiteral("Arial"));
        w->setFont(f);
    }
}

void ThreadWindow::underline(QWidget *w)
{
    QFont f = w->font();
    f.setUnderline(true);
    w->setFont(f);
}

} // namespace threads
