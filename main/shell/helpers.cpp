/*
 * Shared helpers for the tool windows: key filtering for input boxes, the data-error message,
 * angle formatting in degrees, minutes and seconds, volume unit factors, a material density table
 * and a window's stay-on-top flag. KeyFilter applies ФильтрКлавиш to a widget's key presses once
 * filterKeys installs it. dms and dmsCarried split an angle into parts that angleText and
 * packAngle format. ПлотностьМатериала looks up the table behind СписокМатериалов and reports
 * anything it cannot use through ОшибкаДанных.
 */
#include "helpers.h"
#include "msgbox.h"
#include "numtext.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <utility>

// Returns the key code to accept it, or 0 to reject it. Code 8 (Backspace) always passes, codes
// outside 1..0xFFFF are rejected, and an empty allowed string rejects everything else.
int ФильтрКлавиш(int keyCode, const QString &allowed)
{
    if (keyCode == 8)
        return keyCode;
    if (keyCode <= 0 || keyCode > 0xFFFF)
        return 0;
    return allowed.contains(QChar(keyCode), Qt::CaseSensitive) ? keyCode : 0;
}

QString ОшибкаДанныхТекст()
{
    const QString crlf = QStringLiteral("\n\r");
    // The hint names the separator num::decimalChar reports, so a comma locale is told to use a
    // comma instead of a point.
    const bool comma = num::decimalChar() == QLatin1Char(',');
    return QStringLiteral("Уточните исходные данные!") + crlf
        + QStringLiteral("Проверьте также, что для отделения целой части числа от дробной, ") + crlf
        + (comma ? QStringLiteral("применяете запятую, а не точку!")
                 : QStringLiteral("применяете точку, а не запятую!"));
}

void ОшибкаДанных()
{
    msg::sorry(ОшибкаДанныхТекст());
}

QString УголГМС(double x)
{
    double d = std::trunc(x);
    const double t = (x - d) * 60.0;
    double m = std::trunc(t);
    // Seconds are rounded and carried upward. For example, 1.99999 gives d 1, t 59.9994, m 59 and
    // s 60, so the carries make it "2° 00' 00"".
    double s = std::trunc(60.0 * (t - m) + 0.5);
    if (s == 60.0) {
        m += 1.0;
        s = 0.0;
    }
    if (m == 60.0) {
        d += 1.0;
        m = 0.0;
    }
    QString out = num::intText(d) + QStringLiteral("° ");
    if (m < 10)
        out += QLatin1Char('0');
    out += num::intText(m) + QStringLiteral("' ");
    if (s < 10)
        out += QLatin1Char('0');
    out += num::intText(s) + QLatin1Char('"');
    return out;
}

// Factors that turn a volume in cubic units of the named length into cubic decimetres: "мм" gives
// 1e-6 and "м" gives 1e3. An unknown unit gives 0.
double КоэффициентОбъема(const QString &unit)
{
    if (unit == QStringLiteral("мм"))
        return std::pow(10.0, -6);
    if (unit == QStringLiteral("см"))
        return std::pow(10.0, -3);
    if (unit == QStringLiteral("дм"))
        return 1.0;
    if (unit == QStringLiteral("м"))
        return std::pow(10.0, 3);
    return 0.0;
}

void ПоверхОкон(QWidget *window, bool on)
{
    if (!window)
        return;
    window = window->window();
    const bool visible = window->isVisible();
    const Qt::WindowFlags flags = window->windowFlags();
    // Returns early when the flag already matches, avoiding the hide and reshow that setWindowFlag
    // causes.
    if (bool(flags & Qt::WindowStaysOnTopHint) == on)
        return;
    window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    // Changing a window flag hides the window; show it again where it was.
    if (visible) {
        // Turning the flag on reshows the window without taking focus; turning it off raises and
        // activates it so it is not left behind other windows.
        if (on)
            window->setAttribute(Qt::WA_ShowWithoutActivating, true);
        window->show();
        window->setAttribute(Qt::WA_ShowWithoutActivating, false);
        if (!on) {
            window->raise();
            window->activateWindow();
        }
    }
}

namespace {
struct Material {
    const char16_t *name;
    double density;
};

constexpr Material kMaterials[] = {
    {u"Алюминий", 2.7}, {u"Асбест", 2.5}, {u"Асботекстолит", 1.8}, {u"Бетон легкий", 1.25},
    {u"Бетон тяжелый", 2.35}, {u"Бронза", 7.6}, {u"Бумага асбестовая", 0.8},
    {u"Бумага чертежная", 1.5}, {u"Винипласт", 1.43}, {u"Войлок технический", 0.37},
    {u"Воск", 0.96}, {u"Гетинакс", 1.4}, {u"Графит", 2.4}, {u"Дерево (бук, береза)", 0.65},
    {u"Дерево (дуб)", 0.72}, {u"Дерево (ель)", 0.46}, {u"Дерево (липа, сосна)", 0.51},
    {u"Капролон", 1.16}, {u"Капрон", 1.2}, {u"Картон прокладочный", 0.75},
    {u"Картон электроизоляционный", 1.1}, {u"Керосин", 0.84}, {u"Латунь", 8.5},
    {u"Линолеум", 1.25}, {u"Масло машинное", 0.9}, {u"Медь", 8.94}, {u"Мел", 2.6},
    {u"Мрамор", 2.9}, {u"Олово", 7.3}, {u"Парафин", 0.9}, {u"Паронит", 2},
    {u"Пластик древесный", 1.3}, {u"Пленка полихлорвиниловая", 1.35},
    {u"Пленка полиэтиленовая", 0.93}, {u"Полистирол", 1.1}, {u"Полиуретан", 1.21},
    {u"Полиэтилен", 0.95}, {u"Пробка", 0.25}, {u"Резина", 1.7}, {u"Свинец", 11.37},
    {u"Слюда", 3.1}, {u"Сталь быстрорежущая Р18", 8.9}, {u"Сталь быстрорежущая Р6М5", 8.1},
    {u"Сталь быстрорежущая Р9", 8.35}, {u"Сталь конструкционная", 7.85},
    {u"Стальное литье", 7.8}, {u"Стекло оконное", 2.6}, {u"Стекло органическое", 1.2},
    {u"Стеклотекстолит", 1.9}, {u"Текстолит", 1.4}, {u"Фанера", 0.8}, {u"Фторопласт", 2.16},
    {u"Целлулоид", 1.4}, {u"Цинк", 7.13}, {u"Чугун антифрикционный", 7.6},
    {u"Чугун высокопрочный", 7.4}, {u"Чугун ковкий", 7.4}, {u"Чугун серый", 7.2},
    {u"Эбонит", 1.25},
};
// Pins the table at 59 entries.
static_assert(std::size(kMaterials) == 59);
} // namespace

const QStringList &СписокМатериалов()
{
    static const QStringList names = [] {
        QStringList l;
        for (const auto &m : kMaterials)
            l << QString::fromUtf16(m.name);
        return l;
    }();
    return names;
}

// An exact name match wins first. An empty text gives 0 quietly, a number typed instead of a name
// is taken as the density itself, and any other text shows the data-error message and gives 0.
double ПлотностьМатериала(const QString &material)
{
    for (const auto &m : kMaterials)
        if (material == QString::fromUtf16(m.name))
            return m.density;
    if (material.isEmpty())
        return 0.0;
    double v = 0;
    if (num::tryParse(material, v))
        return v;
    ОшибкаДанных();
    return 0.0;
}

namespace {
class KeyFilter : public QObject {
public:
    KeyFilter(QObject *parent, QString allowed) : QObject(parent), m_allowed(std::move(allowed)) {}

    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        // Only keys that type a character reach the filter; navigation,
        // Delete and Tab are not characters.
        switch (k->key()) {
        case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_Delete:
        case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
        case Qt::Key_Home: case Qt::Key_End: case Qt::Key_PageUp: case Qt::Key_PageDown:
            return false;
        case Qt::Key_Backspace:
            return false;
        default:
            break;
        }
        const QString t = k->text();
        if (t.isEmpty())
            return false;
        // The event is consumed only when the first typed character is rejected; a key with no
        // text passes through.
        return ФильтрКлавиш(t.at(0).unicode(), m_allowed) == 0;
    }

private:
    QString m_allowed;
};
} // namespace

// The filter is parented to the box, so it lives as long as the box. An editable combo box gets
// the same filter on its line edit, because that is where the typed keys arrive.
void filterKeys(QWidget *box, const QString &allowed)
{
    auto *f = new KeyFilter(box, allowed);
    box->installEventFilter(f);
    if (auto *cb = qobject_cast<QComboBox *>(box); cb && cb->lineEdit())
        cb->lineEdit()->installEventFilter(f);
}

// Carries rounded seconds into minutes but not minutes into degrees, so m can reach 60.
Dms dms(double a)
{
    const double g = std::trunc(a);
    double m = std::trunc((a - g) * 60);
    double s = std::trunc(60 * ((a - g) * 60 - m) + 0.5);
    if (s == 60) {
        m += 1;
        s = 0;
    }
    return {g, m, s};
}

// Adds the minute carry that dms leaves out: a value with m 60 becomes g + 1 and m 0.
Dms dmsCarried(double a)
{
    Dms d = dms(a);
    if (d.m >= 60) {
        d.g += 1;
        d.m -= 60;
    }
    return d;
}

QString twoDigits(double v)
{
    return (v < 10 ? QStringLiteral("0") : QString()) + num::intText(v);
}

QString angleText(double a)
{
    const Dms d = dmsCarried(a);
    return num::intText(d.g) + QStringLiteral("° ") + num::intText(d.m) + QStringLiteral("' ")
        + num::intText(d.s) + QLatin1Char('"');
}

// Packs the angle as "g,mmss" and parses it back. For example, 3.08527777777778 gives 3, 5 and 7,
// so the text is "3,0507". If num::tryParse rejects the text, the result is empty.
QString packAngle(double a)
{
    const Dms d = dms(a);
    double v;
    if (!num::tryParse(num::intText(d.g) + QLatin1Char(',') + twoDigits(d.m) + twoDigits(d.s), v))
        return QString();
    return num::toText(v);
}
