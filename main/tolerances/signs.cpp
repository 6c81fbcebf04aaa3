/*
 * Shows the group and name of a form or position tolerance sign while the pointer is over its
 * picture. Fifteen pictures sit in Рамка1, each with a MoveHook that first resets the texts with
 * Имя and then writes its own sign's group and name into Метка2 and Метка3. Moves over a frame's
 * free area, through the frames' hooks, and over the window itself, through mouseMoveEvent, call
 * only Имя, which clears the group and shows the prompt again. Each hook swallows the move it
 * handles, so a move over a picture never also reaches the frame behind it.
 */
#include "signs.h"

#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QMouseEvent>
#include <functional>

TARVEL_REGISTER_WINDOW("Форма61", Форма61)

namespace {
struct Sign {
    const char *group;
    const char *name;
};
const char *const kForm = "Допуск формы";
const char *const kPosition = "Допуск расположения";
const char *const kTotal = "Суммарный допуск формы и расположения";
// Several tolerances of one sign stand one a line: line feed, carriage return.
const Sign kSigns[15] = {
    {kForm, "1. Допуск прямолинейности\n\r2. Допуск профиля продольного сечения"},
    {kForm, " Допуск плоскостности"},
    {kForm, " Допуск круглости"},
    {kForm, " Допуск цилиндричности"},
    {kPosition, " Допуск параллельности"},
    {kPosition, " Допуск перпендикулярности"},
    {kPosition, " Допуск наклона"},
    {kPosition, " Допуск соосности"},
    {kPosition, " Допуск симметричности"},
    {kPosition, " Позиционный допуск"},
    {kPosition, " Допуск пересечения осей"},
    {kTotal, "1. Допуск радиального биения\n\r2. Допуск торцевого биения\n\r3. Допуск биения в заданном направлении"},
    {kTotal, "1. Допуск полного радиального биения\n\r2. Допуск полного торцевого биения"},
    {kTotal, "Допуск формы заданного профиля"},
    {kTotal, "Допуск формы заданной поверхности"},
};

// Runs a handler on every move of the pointer over a control and keeps the
// move from reaching the control's parents.
class MoveHook : public QObject {
public:
    MoveHook(QWidget *w, std::function<void()> h) : QObject(w), m_h(std::move(h))
    {
        // With tracking on, moves arrive with no button held; without it a sign would show only
        // during a drag.
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (e->type() != QEvent::MouseMove)
            return false;
        if (!tarvel::ToolWindow::isClosing(qobject_cast<QWidget *>(obj)))
            m_h();
        // Swallowing every move keeps the parent frame's hook from resetting the texts just
        // written; while isClosing holds for the control, the handler is skipped but the move is
        // still swallowed.
        return true;
    }

private:
    std::function<void()> m_h;
};
} // namespace

Форма61::Форма61()
    : ToolWindow(QStringLiteral("Форма61"), QStringLiteral("Допуски (знаки)"), 4575 + 120, 4230 + 450)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(tarvel::loadPicture(QStringLiteral(":/main/tolerances/signs.svg"), QSize(32, 32))));
    useWindowFace();

    QLabel *Метка1 = label(
        QStringLiteral("Метка1"),
        QStringLiteral("Указание на чертежах предельных отклонений формы и расположения поверхностей по ГОСТ 2.308-79"),
        480, 120, 3615, 615);
    Метка1->setAlignment(Qt::AlignCenter);
    Метка1->setFrameStyle(QFrame::Box | QFrame::Plain);
    tarvel::setBackColor(Метка1, QColor(255, 255, 192));

    QGroupBox *Рамка1 = frame(QStringLiteral("Рамка1"), QString(), 120, 840, 4335, 1455);
    // Pictures go in three rows of five: for i = 7, column 7 % 5 = 2 gives left 1800 and row 7 / 5
    // = 1 gives top 600, and the picture is Изображение8 loaded from sign08.svg.
    for (int i = 0; i < 15; ++i) {
        const double lefts[5] = {360, 1080, 1800, 2520, 3240};
        const double tops[3] = {240, 600, 960};
        QLabel *img = picture(QStringLiteral("Изображение%1").arg(i + 1),
                              QStringLiteral(":/main/tolerances/sign%1.svg").arg(i + 1, 2, 10, QLatin1Char('0')),
                              lefts[i % 5], tops[i / 5], 705, 345, Рамка1);
        // Captured by value, so each handler keeps its own sign after the loop moves on.
        const Sign s = kSigns[i];
        new MoveHook(img, [this, s] {
            Имя();
            Метка2->setText(QString::fromUtf8(s.group));
            Метка3->setText(QString::fromUtf8(s.name));
        });
    }
    QGroupBox *Рамка2 = frame(QStringLiteral("Рамка2"), QStringLiteral("Группа"), 120, 2400, 4335, 615);
    Метка2 = label(QStringLiteral("Метка2"), QString(), 120, 240, 4095, 255, Рамка2);
    Метка2->setWordWrap(false);
    QGroupBox *Рамка3 =
        frame(QStringLiteral("Рамка3"), QStringLiteral("Вид допуска (наименование)"), 120, 3120, 4335, 975);
    Метка3 = label(QStringLiteral("Метка3"), QString(), 120, 240, 4095, 615, Рамка3);
    for (QGroupBox *g : {Рамка2, Рамка3})
        tarvel::setForeColor(g, QColor(192, 0, 0));
    for (QLabel *l : {Метка1, Метка2, Метка3}) {
        // Labels react to nothing: a move over them changes no text.
        l->setAttribute(Qt::WA_NoMousePropagation);
        tarvel::setForeColor(l, QColor(0, 0, 0));
    }
    // A move over a frame's free area is a move off the signs.
    for (QGroupBox *g : {Рамка1, Рамка2, Рамка3})
        new MoveHook(g, [this] { Имя(); });
    // Tracking on the window lets mouseMoveEvent reset the texts when the pointer moves off the
    // frames with no button held.
    setMouseTracking(true);

    // Holder of the background tile; it lies below the client area.
    QLabel *Picture1 = label(QStringLiteral("Picture1"), QString(), 360, 4680, 435, 390);
    Picture1->hide();

    // Load.
    Picture1->setPixmap(QPixmap(QStringLiteral(":/main/textures/105.png")));
    Picture1->resize(Picture1->pixmap().size());
    setTexture(Picture1->pixmap());
    tarvel::setBackColor(this, QColor(220, 255, 215));
    setAutoFillBackground(false);
    tarvel::setBackColor(Рамка1, QColor(230, 230, 255));
    tarvel::setBackColor(Рамка2, QColor(255, 255, 210));
    tarvel::setBackColor(Рамка3, QColor(255, 255, 210));
    // The window opens with the prompt, as no sign is under the pointer yet.
    Имя();
}

void Форма61::Имя()
{
    Метка2->setText(QString());
    Метка3->setText(QStringLiteral("Подведите курсор мышки к нужному знаку"));
}

// The move is accepted here, so it goes no further.
void Форма61::mouseMoveEvent(QMouseEvent *e)
{
    Имя();
    e->accept();
}
