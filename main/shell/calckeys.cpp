// Function, trigonometric and memory keys of the main window's calculator.
#include "checked.h"
#include "events.h"
#include "helpers.h"
#include "mainwindow.h"
#include "msgbox.h"
#include "numtext.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <cmath>

namespace {

// Message for 1/X when the register holds zero.
const QString kDivZero = QStringLiteral("деление на \"0\" невозможно!");

void paint(QPushButton *b, int r, int g, int bl)
{
    // Background colour of a key from its RGB parts.
    tarvel::setBackColor(b, QColor(r, g, bl));
}

// Picks up a value dragged from memory П2 onto register X; nothing else is
// dropped there.
class MemoryDrop : public QObject {
public:
    MemoryDrop(Форма1 *w, QObject *parent) : QObject(parent), m_w(w) {}
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        // Enter and move events are accepted only for the memory format and never passed on, so
        // the line edit refuses all other drags, such as plain text.
        switch (e->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto *d = static_cast<QDragMoveEvent *>(e);
            if (d->mimeData()->hasFormat(QString::fromLatin1(Форма1::memoryMime())))
                d->acceptProposedAction();
            else
                d->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto *d = static_cast<QDropEvent *>(e);
            // dropOnX decides whether the drop is taken; the event is consumed either way.
            if (m_w->dropOnX(d->mimeData())) {
                d->acceptProposedAction();
            } else {
                d->ignore();
            }
            return true;
        }
        default:
            return false;
        }
    }

private:
    Форма1 *m_w;
};

// Starts the value drag of memory П2 and hands the list's mouse moves to the
// window drag.
class MemoryList : public QObject {
public:
    MemoryList(Форма1 *w, QListWidget *list) : QObject(list), m_w(w), m_list(list) {}
    // Installed on the list's viewport, where the mouse events arrive. A press arms a drag, and a
    // move of at least the platform's drag distance with a current item starts one.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonPress) {
            m_pressPos = static_cast<QMouseEvent *>(e)->position().toPoint();
            m_pressed = true;
        } else if (e->type() == QEvent::MouseButtonRelease) {
            m_pressed = false;
        } else if (e->type() == QEvent::MouseMove) {
            auto *me = static_cast<QMouseEvent *>(e);
            if (m_pressed && m_list->currentItem()
                && (me->position().toPoint() - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
                // Disarmed before exec, so one press starts at most one drag.
                m_pressed = false;
                auto *mime = new QMimeData;
                // The item's text travels as UTF-8 under the memory format, which MemoryDrop and
                // dropOnX check.
                mime->setData(QString::fromLatin1(Форма1::memoryMime()), m_list->currentItem()->text().toUtf8());
                auto *drag = new QDrag(m_list);
                drag->setMimeData(mime);
                if (auto *icon = m_w->findChild<QLabel *>(QStringLiteral("picDocument")))
                    drag->setPixmap(icon->pixmap());
                // exec blocks until the drag ends; consuming the move keeps the list from also
                // handling it.
                drag->exec(Qt::CopyAction);
                return true;
            }
            if (!m_pressed)
                m_w->fMove(me->buttons(), me->globalPosition().toPoint());
        }
        return false;
    }

private:
    Форма1 *m_w;
    QListWidget *m_list;
    QPoint m_pressPos;
    bool m_pressed = false;
};

} // namespace

bool Форма1::dropOnX(const QMimeData *data)
{
    const QString fmt = QString::fromLatin1(memoryMime());
    // A null payload or another format returns false, so the filter ignores the drop.
    if (!data || !data->hasFormat(fmt))
        return false;
    // The text is placed in X as it came, without parsing.
    m_x->setText(QString::fromUtf8(data->data(fmt)));
    return true;
}

const char *Форма1::memoryMime()
{
    // The one format string shared by the drag source and the drop filter.
    return "application/x-tarvel-memory";
}

void Форма1::buildFunctionKeys()
{
    QWidget *a = m_area;
    auto key = [&](const QString &name, const QString &caption, double l, double t, double w, double h) {
        QPushButton *b = button(name, caption, l, t, w, h, a);
        // Tab focus only: clicking a key does not take the keyboard focus, and the handlers return
        // it to m_xy.
        b->setFocusPolicy(Qt::TabFocus);
        return b;
    };

    // Set a little wider, into the gaps beside it, than the box was laid
    // out for: "радианы" in our face needs the room.
    m_degrees = check(QStringLiteral("градусы"), QStringLiteral("градусы"), 780, 960, 1110, 360, a);
    ev::onClick(m_degrees, [this] {
        // The caption names the current mode: checked means radians, and directTrigKey converts
        // from degrees only while it is unchecked.
        m_degrees->setText(m_degrees->isChecked() ? QStringLiteral("радианы") : QStringLiteral("градусы"));
        m_xy->setFocus();
    });

    const char *direct[] = {"К_sin", "К_cos", "К_tg"};
    const char *directCap[] = {"sin(x)", "cos(x)", "tg(x)"};
    const char *inverse[] = {"Кнопка22", "Кнопка23", "Кнопка24"};
    const char *inverseCap[] = {"asin(x)", "acos(x)", "atg(x)"};
    const double lefts[] = {120, 940, 1750};
    // Index i is passed through, where 0 stands for sin, 1 for cos and 2 for tan in both trig
    // handlers.
    for (int i = 0; i < 3; ++i) {
        QPushButton *d = key(QString::fromUtf8(direct[i]), QString::fromUtf8(directCap[i]), lefts[i], 1370, 820, 340);
        paint(d, 245, 245, 235);
        ev::onClick(d, [this, i] { directTrigKey(i); });
        QPushButton *v = key(QString::fromUtf8(inverse[i]), QString::fromUtf8(inverseCap[i]), lefts[i], 1710, 820, 340);
        paint(v, 245, 245, 235);
        ev::onClick(v, [this, i] { inverseTrigKey(i); });
    }

    struct Pair {
        const char *x, *y, *capX, *capY;
        double left;
    };
    const Pair pairs[] = {{"P_2x", "P_2y", "x²", "y²", 120},
                          {"Р_2_x", "Р_2_y", "√x", "√y", 720},
                          {"P_3x", "P_3y", "x³", "y³", 1330},
                          {"P_3_x", "P_3_y", "∛x", "∛y", 1950}};
    for (const Pair &p : pairs) {
        for (bool y : {false, true}) {
            const QString name = QString::fromUtf8(y ? p.y : p.x);
            QPushButton *b = key(name, QString::fromUtf8(y ? p.capY : p.capX), p.left, 2070, 620, 340);
            // Only the x variant of each pair starts visible; both variants call functionKey by
            // name, and the register used comes from active().
            b->setVisible(!y);
            ev::onClick(b, [this, name] { functionKey(name); });
        }
    }
    QPushButton *rec = key(QStringLiteral("К_1_a"), QStringLiteral("1/X"), 120, 2420, 620, 340);
    paint(rec, 240, 240, 200);
    ev::onClick(rec, [this] { functionKey(QStringLiteral("К_1_a")); });
    QPushButton *ln = key(QStringLiteral("K_ln"), QStringLiteral("ln(X)"), 1330, 2420, 620, 340);
    QPushButton *lg = key(QStringLiteral("K_log"), QStringLiteral("lg(X)"), 1950, 2420, 620, 340);
    paint(ln, 245, 235, 250);
    paint(lg, 245, 235, 250);
    ev::onClick(ln, [this] { functionKey(QStringLiteral("K_ln")); });
    ev::onClick(lg, [this] { functionKey(QStringLiteral("K_log")); });

    QPushButton *packed = key(QStringLiteral("Комманда1"), QStringLiteral("ггммсс"), 6045, 600, 735, 255);
    packed->setToolTip(QStringLiteral("Перевод угла из формата ГГ ММ СС в обычный "));
    ev::onClick(packed, [this] { packedAngleKey(); });
}

void Форма1::functionKey(const QString &name)
{
    hideAngleLabels();
    QLineEdit *r = active();
    const bool square = name.startsWith(QLatin1String("P_2"));
    const bool log = name == QLatin1String("K_ln") || name == QLatin1String("K_log");
    double x = 0;
    const bool readable = num::tryParse(r->text(), x);
    // These two checks run before the try, so they get a beep and their own message; an unreadable
    // register skips them.
    if (name == QStringLiteral("К_1_a") && readable && x == 0) {
        msg::beep();
        msg::sorry(kDivZero, this);
        m_xy->setFocus();
        return;
    }
    if (name.startsWith(QStringLiteral("Р_2_")) && readable && x < 0) {
        msg::beep();
        msg::sorry(QStringLiteral("аргумент не должен быть отрицательным!"), this);
        m_xy->setFocus();
        return;
    }
    try {
        // An unreadable register takes the same DataError path as a failed calculation.
        if (!readable)
            chk::fail("not a number");
        double v;
        if (name == QStringLiteral("К_1_a"))
            v = chk::pow(x, -1);
        else if (square)
            v = chk::pow(x, 2);
        else if (name.startsWith(QLatin1String("P_3_")))
            v = x >= 0 ? chk::pow(x, 1.0 / 3.0) : -chk::pow(-x, 1.0 / 3.0);
        else if (name.startsWith(QLatin1String("P_3")))
            v = chk::pow(x, 3);
        else if (name.startsWith(QStringLiteral("Р_2_")))
            v = chk::pow(x, 0.5);
        else if (name == QLatin1String("K_ln"))
            v = chk::log(x);
        else
            v = chk::div(chk::log(x), std::log(10.0));
        r->setText(num::toText(v));
        Округление();
        m_xy->setFocus();
    } catch (const chk::DataError &) {
        if (square) {
            // The square branch reports but leaves the focus where it was.
            msg::sorry(QStringLiteral("зашкалило!"), this);
        } else if (log) {
            msg::sorry(QStringLiteral("аргумент должен быть положителен!"), this);
            m_xy->setFocus();
        } else {
            // The other keys have no message: the register stays as it was.
            m_xy->setFocus();
        }
    }
}

void Форма1::packedAngleKey()
{
    try {
        // Input is read as degrees.minutes-seconds: 30,1530 gives d = 30, m = trunc(15,30 +
        // 0,000001) = 15 and s = 30, so 30 + (15 + 30/60)/60 = 30,258333.
        double x = num::parse(m_x->text());
        const bool negative = x < 0;
        if (negative) {
            // The magnitude is written and read back, so the work uses the value as the register
            // shows it; the sign is restored at the end.
            m_x->setText(num::toText(-x));
            x = num::parse(m_x->text());
        }
        const double d = std::trunc(x);
        const double f = x - d;
        // The tiny addend keeps f × 100 that lands just below a whole minute from losing that
        // minute.
        const double m = std::trunc(f * 100 + 0.000001);
        const double s = (f * 100 - m) * 100;
        m_x->setText(num::toText(d + (m + s / 60) / 60));
        if (negative)
            m_x->setText(num::toText(-num::parse(m_x->text())));
    } catch (const chk::DataError &) {
        msg::sorry(QStringLiteral("Уточните значение угла!"), this);
        // Any DataError here shows the message and resets X to 0.
        m_x->setText(QStringLiteral("0"));
    }
    m_xy->setFocus();
}

// The angle steps run in extended precision, as the calculator always did:
// sin 30° is then 0,5 and not 0,499999999999999.
using ext = long double;
static const ext kC = ext(chk::PI);

void Форма1::directTrigKey(int which)
{
    hideAngleLabels();
    QLineEdit *r = active();
    double x;
    if (!num::tryParse(r->text(), x)) {
        // A register that holds no number stays as it is.
        m_xy->setFocus();
        return;
    }
    // Unchecked means degrees: 30 becomes π/6, so sin gives 0,5.
    ext a = x;
    if (!m_degrees->isChecked())
        a = a / 180 * kC;
    const ext v = which == 0 ? std::sin(a) : which == 1 ? std::cos(a) : std::tan(a);
    try {
        // A DataError from chk::finite leaves the register unchanged.
        r->setText(num::toText(chk::finite(double(v))));
        Округление();
    } catch (const chk::DataError &) {
    }
    m_xy->setFocus();
}

void Форма1::writeAngleLabel(QLabel *label, double v)
{
    const QString q = QStringLiteral("\"");
    // The register holds radians while the box is checked, so the label is always in degrees.
    const double d = m_degrees->isChecked() ? double(ext(v) * 180 / kC) : v;
    const double tol = std::pow(10.0, -5);
    const double w = v >= 0 ? std::trunc(d + 0.5) : std::trunc(d - 0.5);
    // Within 1e-5 of a whole degree, the label reads "N° 0' 0"" and the property tells
    // inverseTrigKey to skip rounding; ПолеА, ПолеБ and ПолеВ are not written then.
    if (std::fabs(d - w) < tol) {
        const double n = v >= 0 ? std::trunc(d + 0.4999) : std::trunc(d - 0.4999);
        label->setText(num::intText(n) + QStringLiteral("° 0' 0") + q);
        label->setProperty("wholeDegree", true);
        return;
    }
    label->setProperty("wholeDegree", false);
    // Degrees truncate toward zero and minutes come from magnitudes: 30,2583333 gives A = 30, m =
    // 15,5, B = 15 and C = trunc(30 + 0,5) = 30.
    double A = std::trunc(d);
    const double m = (std::fabs(d) - std::fabs(A)) * 60;
    double B = std::trunc(m);
    double C = std::trunc((m - B) * 60 + 0.5);
    control<QLineEdit>(QStringLiteral("ПолеА"))->setText(num::intText(A));
    control<QLineEdit>(QStringLiteral("ПолеБ"))->setText(num::intText(B));
    control<QLineEdit>(QStringLiteral("ПолеВ"))->setText(num::intText(C));
    // Rounding the seconds can reach 60, for example a fraction of 0,9999 minute gives 59,994 +
    // 0,5; it becomes one more minute.
    if (C == 60) {
        C = 0;
        B += 1;
    }
    // Sixty minutes make a degree.
    if (B == 60) {
        B = 0;
        // The carried degree goes away from zero, so a negative angle grows in magnitude.
        A += d < 0 ? -1 : 1;
    }
    // An angle between -1° and 0° keeps its minus sign.
    const QString deg = (d < 0 && A == 0) ? QStringLiteral("-0") : num::intText(A);
    label->setText(deg + QStringLiteral("° ") + num::intText(B) + QStringLiteral("' ") + num::intText(C) + q);
}

void Форма1::inverseTrigKey(int which)
{
    const bool y = m_xy->isChecked();
    // Unlike the direct keys, the register and its label follow m_xy directly.
    QLineEdit *r = y ? m_y : m_x;
    QLabel *label = y ? m_gms1 : m_gms;
    try {
        double x;
        if (!num::tryParse(r->text(), x)) {
            // An unreadable register is left alone without a message for atg only; for the other
            // two it goes to the catch.
            if (which == 2) {
                m_xy->setFocus();
                return;
            }
            chk::fail("not a number");
        }
        const double e21 = std::pow(10.0, -21);
        ext rad;
        if (which == 0) {
            // asin x = atan(x / √(1 − x²)); the 1e-21 keeps x = 1 from dividing by zero, giving
            // atan of about 3e10, close to π/2.
            const double t = 1 - chk::pow(x, 2) + e21;
            const double s = chk::pow(t, 0.5);
            rad = std::atan(ext(chk::div(x, s)));
        } else if (which == 1) {
            const double s = chk::pow(1 - chk::pow(x, 2), 0.5);
            // acos x = atan(√(1 − x²) / x); the 1e-21 turns x = 0 into about π/2.
            rad = std::atan(ext(chk::div(s, x + e21)));
            // The principal value for a negative argument: 90° to 180°.
            if (x < 0)
                rad += kC;
        } else {
            rad = std::atan(ext(x));
        }
        ext res = m_degrees->isChecked() ? rad : rad * 180 / kC;
        // The acos result gets 1e-14 added in either unit.
        if (which == 1)
            res += ext(std::pow(10.0, -14));
        r->setText(num::toText(chk::finite(double(res))));
        // The degree label replaces the caret and exponent widgets of that register.
        label->show();
        (y ? m_caret1 : m_caret)->hide();
        (y ? m_exp1 : m_exp)->hide();
        (y ? m_expSign1 : m_expSign)->hide();
        // The label is built from the register's text as shown, not from res.
        const double v = num::parse(r->text());
        writeAngleLabel(label, v);
        // A whole-degree result returns before Округление.
        if (label->property("wholeDegree").toBool()) {
            m_xy->setFocus();
            return;
        }
        Округление();
    } catch (const chk::DataError &) {
        if (which != 2)
            msg::sorry(QStringLiteral("недопустимый аргумент!"), this);
    }
    m_xy->setFocus();
}

// Memories ------------------------------------------------------------------

void Форма1::buildMemories()
{
    QWidget *a = m_area;
    // Every memory key is 600 × 300, takes focus by Tab only, and has a tooltip and its own
    // colour.
    auto key = [&](const QString &name, const QString &caption, double l, double t, const QString &tip, int r, int g,
                   int b) {
        QPushButton *k = button(name, caption, l, t, 600, 300, a);
        k->setFocusPolicy(Qt::TabFocus);
        k->setToolTip(tip);
        paint(k, r, g, b);
        return k;
    };
    m_mem1 = text(QStringLiteral("П4"), 4200, 1320, 1935, 285, a);
    m_mem1->setText(QStringLiteral("0"));
    m_mem1->setAlignment(Qt::AlignRight);
    tarvel::setBackColor(m_mem1, QColor(224, 224, 224));
    m_mem1->setToolTip(QStringLiteral("Память 1 (суммирует значения из регистра Y)"));
    filterKeys(m_mem1, QString());
    m_mem2 = list(QStringLiteral("Список1"), 4200, 1560, 1935, 1200, a);
    m_mem2->setToolTip(QStringLiteral("Память 2 (заносит числа из обоих регистров)"));
    m_mem2->setFocusPolicy(Qt::ClickFocus);
    // The filter object is owned by the list and watches its viewport, which receives the mouse
    // events.
    m_mem2->viewport()->installEventFilter(new MemoryList(this, m_mem2));
    // The drag icon of memory П2, a hidden 32 × 32 picture box.
    picture(QStringLiteral("picDocument"), QStringLiteral(":/main/shell/memory-drag.svg"), 0, 0, 480, 480, a)->hide();

    QPushButton *addП1 = key(QStringLiteral("ХП4"), QStringLiteral("П1"), 6180, 1320, QStringLiteral("Добавить в Память 1"), 128, 255, 128);
    QPushButton *recП1 = key(QStringLiteral("ПХ4"), QStringLiteral("ПХ1"), 6180, 1610, QStringLiteral("Вывести из Памяти 1"), 0, 255, 255);
    QPushButton *addП2 = key(QStringLiteral("ХП2"), QStringLiteral("ХП2"), 6180, 2160, QStringLiteral("Занести в Память 2"), 0, 255, 0);
    QPushButton *recП2 = key(QStringLiteral("ПХ2"), QStringLiteral("ПХ2"), 6180, 2460, QStringLiteral("Вывести из Памяти 2"), 0, 255, 255);
    QPushButton *clear = key(QStringLiteral("КнопкаСП"), QStringLiteral("СП"), 6120, 960, QStringLiteral("Очистить память"), 255, 192, 192);

    ev::onClick(addП1, [this] {
        if (m_mem1->text().isEmpty())
            m_mem1->setText(QStringLiteral("0"));
        if (m_y->text().isEmpty())
            m_y->setText(QStringLiteral("0"));
        double y, p;
        // П1 adds Y to itself only when both texts parse and the sum is finite; an overflow leaves
        // П1 as it was. Empty texts were set to "0" just above.
        if (num::tryParse(m_y->text(), y) && num::tryParse(m_mem1->text(), p) && std::isfinite(y + p))
            m_mem1->setText(num::toText(y + p));
        m_xy->setFocus();
    });
    ev::onClick(recП1, [this] {
        // Copies the text of П1 unparsed into the active register.
        active()->setText(m_mem1->text());
        m_xy->setFocus();
    });
    ev::onClick(addП2, [this] {
        double v;
        // Only a number is stored, re-formatted by num::toText; other text is ignored.
        if (num::tryParse(active()->text(), v))
            m_mem2->addItem(num::toText(v));
        m_xy->setFocus();
    });
    ev::onClick(recП2, [this] {
        QListWidgetItem *it = m_mem2->currentItem();
        // Recall needs a selected current item with text; otherwise a box asks which number to
        // recall.
        if (!it || !it->isSelected() || it->text().isEmpty())
            msg::show(QStringLiteral("какое число вывести из памяти?"), QStringLiteral("Уточните ..."),
                      msg::Icon::Information, QMessageBox::Ok, this);
        else
            active()->setText(it->text());
        m_xy->setFocus();
    });
    QObject::connect(m_mem2, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *it) {
        // A double-click recalls an item without requiring a selection.
        active()->setText(it->text());
        m_xy->setFocus();
    });
    ev::onClick(clear, [this] {
        m_mem1->setText(QStringLiteral("0"));
        m_mem2->clear();
        m_xy->setFocus();
    });
    m_x->setAcceptDrops(true);
    // The filter, owned by m_x, accepts only values dragged from memory П2.
    m_x->installEventFilter(new MemoryDrop(this, m_x));
}
