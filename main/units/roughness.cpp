/*
 * Explains how roughness is marked on drawings and shows the pattern and the sign of the lay
 * direction picked in Комбо1. Each direction's two pictures are loaded once into hidden holder
 * labels. kDirections maps each direction key to the names of its two holders, and showDirection
 * copies their pictures into the visible views Изображение1 and Изображение8. The holders must
 * exist before showDirection first runs, because it looks them up by name.
 */
#include "roughness.h"

#include "shell/events.h"
#include "shell/tables.h"

#include <QGroupBox>

TARVEL_REGISTER_WINDOW("Шероховатость", Форма27)

namespace {

// key is the text shown in Комбо1; the two holder names must equal the names the constructor gives
// the hidden labels.
struct Direction {
    const char *key;
    const char *pattern; // picture holder of the pattern view
    const char *sign;    // picture holder of the sign view
};

// Row i names the holders Изображение(i + 2) and Изображение(i + 9), which the constructor's loop
// fills with kPatterns[i] and kSigns[i], so all three tables must keep the same order. For
// example, row 2, "Перекрещивающиеся", uses Изображение4 and Изображение11, which hold lay_crossed
// and sign_crossed.
const Direction kDirections[] = {
    {"Параллельное", "Изображение2", "Изображение9"},
    {"Перпендикулярное", "Изображение3", "Изображение10"},
    {"Перекрещивающиеся", "Изображение4", "Изображение11"},
    {"Произвольное", "Изображение5", "Изображение12"},
    {"Кругообразное", "Изображение6", "Изображение13"},
    {"Радиальное", "Изображение7", "Изображение14"},
};

// The holders' pictures, in the order of their names.
const char *const kPatterns[] = {"lay_parallel", "lay_perpendicular", "lay_crossed",
                                 "lay_random",   "lay_circular",      "lay_radial"};
const char *const kSigns[] = {"sign_parallel", "sign_perpendicular", "sign_crossed",
                              "sign_random",   "sign_circular",      "sign_radial"};

// For example, "signs" gives ":/main/units/signs.svg".
QString resource(const char *name)
{
    return QStringLiteral(":/main/units/%1.svg").arg(QLatin1String(name));
}

// A picture at its own size in the top left corner of its box.
void hold(QLabel *box, const QString &res)
{
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The path is kept on the label so that copyPicture can carry it along with the pixmap.
    box->setProperty("picture", res);
    box->setPixmap(tarvel::loadPicture(res));
}

// Copies both the stored path and the shown pixmap, so a view ends up in the same state as its
// holder.
void copyPicture(const QLabel *from, QLabel *to)
{
    to->setProperty("picture", from->property("picture"));
    to->setPixmap(from->pixmap());
}

void backColour(QWidget *w, const QColor &c)
{
    // Only the Window role changes, so controls that paint with other roles keep their colours.
    // Auto fill is needed because a child widget does not paint its own background by default.
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

Форма27::Форма27()
    : ToolWindow(QStringLiteral("Форма27"), QStringLiteral("Шероховатость"), 9075 + 120, 6345 + 450)
{
    backColour(this, palette().color(QPalette::Base));
    QFont f = font();
    f.setPointSizeF(7.5);
    setFont(f);

    // The title and the second sign's text are set wider than they were laid
    // out for: in our face the title needs one line more in its width (and
    // that line ran under the signs' picture), the text one line more than
    // its two.
    QLabel *Метка1 = label(QStringLiteral("Метка1"),
                           QStringLiteral("Нанесение обозначений шероховатости поверхности на чертежах по ГОСТ "
                                          "2.309-73\r\n"),
                           120, 0, 7800, 375);
    QFont title = Метка1->font();
    title.setUnderline(true);
    Метка1->setFont(title);
    tarvel::setForeColor(Метка1, QColor(0, 0, 128));

    hold(picture(QStringLiteral("Рисунок2"), QString(), 120, 360, 1215, 2415), resource("signs"));
    label(QStringLiteral("Метка2"),
          QStringLiteral("- поверхность образована без удаления слоя материала (ковка, прокат, штамповка и т.д.)"),
          1320, 360, 4095, 495);
    label(QStringLiteral("Метка3"),
          QStringLiteral("-  поверхность образована удалением слоя материала (точение, фрезерование, сверление и т.п.)"),
          1320, 840, 4515, 495);
    label(QStringLiteral("Метка4"),
          QStringLiteral("- поверхность, вид обработки которой конструктором не устанавливается"), 1320, 1320, 3975,
          495);
    label(QStringLiteral("Метка5"),
          QStringLiteral("- все остальные поверхности должны иметь шероховатость, указанную перед обозначением"), 1320,
          1800, 3975, 495);
    label(QStringLiteral("Метка6"),
          QStringLiteral("- обработка поверхности единственным способом, для получения качества поверхности"), 1320,
          2280, 4095, 495);
    hold(picture(QStringLiteral("Рисунок1"), QString(), 120, 2880, 5415, 3375), resource("classes"));

    QGroupBox *Рамка1 = frame(QStringLiteral("Рамка1"), QStringLiteral("Типы направления неровностей"), 5880, 240,
                              2775, 2655);
    backColour(Рамка1, Qt::white);
    tarvel::setForeColor(Рамка1, QColor(128, 0, 128));
    Комбо1 = combo(QStringLiteral("Комбо1"), 240, 240, 2295, 315, true, Рамка1);
    Комбо1->addItems(tarvel::keysOf(kDirections));
    Комбо1->setCurrentIndex(0);
    tarvel::setForeColor(Комбо1, QColor(128, 0, 128));
    filterKeys(Комбо1, keys::kNone);
    Изображение1 = picture(QStringLiteral("Изображение1"), QString(), 240, 720, 2265, 885, Рамка1);
    QLabel *Метка7 = label(QStringLiteral("Метка7"), QStringLiteral("Обозначение"), 120, 2040, 1095, 255, Рамка1);
    tarvel::setForeColor(Метка7, QColor(0, 0, 0));
    Изображение8 = picture(QStringLiteral("Изображение8"), QString(), 1200, 1800, 1320, 780, Рамка1);

    QLabel *Метка8 = label(QStringLiteral("Метка8"),
                           QStringLiteral("При указании наибольшего значения параметра шероховатости в обозначении "
                                          "приводят параметр шероховатости без предельных отклонений, например:"),
                           5760, 3000, 3255, 855);
    hold(picture(QStringLiteral("Изображение15"), QString(), 5880, 3840, 2715, 435), resource("example_max"));
    QLabel *Метка9 = label(QStringLiteral("Метка9"),
                           QStringLiteral("При указании наименьшего значения параметра шероховатости после "
                                          "обозначения параметра следует указывать \"min\", например: "),
                           5760, 4320, 3255, 855);
    hold(picture(QStringLiteral("Изображение16"), QString(), 5880, 5160, 2715, 435), resource("example_min"));
    // Both notes get a 7 point face and blue text.
    for (QLabel *l : {Метка8, Метка9}) {
        QFont small = l->font();
        small.setPointSizeF(7);
        l->setFont(small);
        tarvel::setForeColor(l, QColor(0, 0, 255));
    }

    QPushButton *Комманда1 = exitButton(QStringLiteral("Комманда1"), 7800, 5880, 1095, 350);
    QFont bold = Комманда1->font();
    bold.setBold(true);
    Комманда1->setFont(bold);
    tarvel::setBackColor(Комманда1, QColor(255, 128, 128));

    // Hidden holders of the pictures of each lay direction.
    for (int i = 0; i < 6; ++i) {
        QLabel *p = picture(QStringLiteral("Изображение%1").arg(i + 2), QString(), 0, 0, 2265, 1200);
        hold(p, resource(kPatterns[i]));
        p->hide();
        QLabel *s = picture(QStringLiteral("Изображение%1").arg(i + 9), QString(), 0, 0, 1320, 780);
        hold(s, resource(kSigns[i]));
        s->hide();
    }
    // The design state: the parallel lay.
    showDirection();
    for (QLabel *view : {Изображение1, Изображение8})
        view->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    ev::onPick(Комбо1, [this] { showDirection(); });
}

void Форма27::showDirection()
{
    // A text that is no key gives null, and both views keep their current pictures.
    const Direction *d = tarvel::findRow(kDirections, Комбо1->currentText());
    if (!d)
        return;
    // The row's holder names are looked up as controls of this window, and their pictures go into
    // the pattern view and the sign view.
    copyPicture(control<QLabel>(QString::fromUtf8(d->pattern)), Изображение1);
    copyPicture(control<QLabel>(QString::fromUtf8(d->sign)), Изображение8);
}
