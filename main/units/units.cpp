/*
 * Converts the quantity in Текст1 from the unit in Комбо1 into the unit in Комбо2, both of the
 * family picked in Список2, and writes the result to Текст2. It also lists the decimal prefixes;
 * clicking one in Список1 shows its factor and symbol. Picking a family refills both unit boxes
 * and recomputes; picking a unit updates its full name and recomputes; editing the quantity
 * recomputes. Temperatures go through formulas instead of factors, and only they accept a minus
 * sign. A double click on the factor sends it to register X of the main window.
 */
#include "units.h"

#include "unittables.h"

#include "shell/events.h"
#include "shell/handoff.h"
#include "shell/mainwindow.h"
#include "shell/numtext.h"
#include "shell/tables.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <cmath>

TARVEL_REGISTER_WINDOW("Меры", Форма40)

namespace {

const char *const kTemperature = "температура";

// key is the prefix name listed in Список1, k the power of ten and symbol the short sign shown in
// Метка8.
struct Prefix {
    const char *key;
    const char *power; // the factor as shown, or null: 10^k written as a number
    int k;
    const char *symbol;
};

// Only тера to мега and микро to пико carry a written power; кило to милли have null, so their
// factor is printed as a plain number.
const Prefix kPrefixes[] = {
    {"тера", "10 ^ 12", 12, "Т"},   {"гига", "10 ^ 9", 9, "Г"},     {"мега", "10 ^ 6", 6, "М"},
    {"кило", nullptr, 3, "к"},      {"гекто", nullptr, 2, "г"},     {"дека", nullptr, 1, "да"},
    {"деци", nullptr, -1, "д"},     {"санти", nullptr, -2, "с"},    {"милли", nullptr, -3, "м"},
    {"микро", "10 ^ -6", -6, "мк"}, {"нано", "10 ^ -9", -9, "н"},   {"пико", "10 ^ -12", -12, "п"},
};

QString factorText(const Prefix &p)
{
    // For example, "микро" shows "10 ^ -6" as written, while "санти" shows the text that
    // num::toText makes of 10^-2.
    return p.power ? tarvel::qs(p.power) : num::toText(std::pow(10.0, p.k));
}

// The minus sign passes the quantity's filter only while the family is
// temperature. Installed over the filter that lets it through, it sees
// every key first and swallows the minus in the other families.
class MinusGate : public QObject {
public:
    MinusGate(QWidget *box, std::function<bool()> allowed) : QObject(box), m_allowed(std::move(allowed))
    {
        // The gate is parented to the box, so it is destroyed together with it.
        box->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        // Any event other than a key press passes on. Returning true for a "-" press outside the
        // temperature family drops the key before the box sees it.
        if (e->type() != QEvent::KeyPress)
            return false;
        const QString t = static_cast<QKeyEvent *>(e)->text();
        return t == QStringLiteral("-") && !m_allowed();
    }

private:
    std::function<bool()> m_allowed;
};

// Back colour of a window or frame: its text boxes keep their own.
void backColour(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

Форма40::Форма40()
    : ToolWindow(QStringLiteral("Форма40"), QStringLiteral("Меры и единицы"), 7020 + 120, 4905 + 450)
{
    setFont(tarvel::windowFace(font()));

    QGroupBox *Рамка1 = frame(QStringLiteral("Рамка1"), QString(), 120, 120, 6735, 3135);
    Список2 = list(QStringLiteral("Список2"), 120, 240, 2535, 2760, Рамка1);
    Метка1 = label(QStringLiteral("Метка1"), QString(), 2880, 240, 3135, 255, Рамка1);
    QFont underlined = Метка1->font();
    underlined.setUnderline(true);
    Метка1->setFont(underlined);
    tarvel::setForeColor(Метка1, QColor(0, 0, 192));
    QLabel *Метка2 = label(QStringLiteral("Метка2"), QStringLiteral("Исходные единицы"), 4680, 480, 1935, 255, Рамка1);
    Текст1 = inputBox(QStringLiteral("Текст1"), 2760, 840, 2385, 315, QStringLiteral("-1234567890.,"), Рамка1);
    Текст1->setText(QStringLiteral("1"));
    // The callback reads the family list on every key, so the gate follows family changes without
    // being told.
    new MinusGate(Текст1, [this] { return temperatureFamily(); });
    Комбо1 = combo(QStringLiteral("Комбо1"), 5160, 840, 1455, 315, true, Рамка1);
    Метка3 = label(QStringLiteral("Метка3"), QString(), 3240, 1200, 3375, 495, Рамка1);
    auto *Строка1 = new QFrame(Рамка1);
    Строка1->setObjectName(QStringLiteral("Строка1"));
    Строка1->setFrameShape(QFrame::HLine);
    Строка1->setFrameShadow(QFrame::Plain);
    // The rule is a single pixel high; only its position and length go through tarvel::px.
    Строка1->setGeometry(tarvel::px(2760), tarvel::px(1755), tarvel::px(6600 - 2760), 1);
    QLabel *Метка6 = label(QStringLiteral("Метка6"), QStringLiteral("Полученные единицы"), 4560, 1800, 2055, 255, Рамка1);
    Текст2 = resultBox(QStringLiteral("Текст2"), 2760, 2160, 2385, 315, Рамка1);
    Комбо2 = combo(QStringLiteral("Комбо2"), 5160, 2160, 1455, 315, true, Рамка1);
    Метка4 = label(QStringLiteral("Метка4"), QString(), 3240, 2520, 3375, 495, Рамка1);
    for (QLabel *l : {Метка2, Метка6}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignTop);
        tarvel::setForeColor(l, QColor(128, 0, 0));
    }
    for (QLabel *l : {Метка3, Метка4}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignTop);
        tarvel::setForeColor(l, QColor(0, 0, 128));
    }
    for (QComboBox *c : {Комбо1, Комбо2})
        filterKeys(c, keys::kNone);

    QGroupBox *Рамка2 = frame(QStringLiteral("Рамка2"), QStringLiteral("Кратные и дольные единицы измерения"), 120,
                              3360, 4095, 1455);
    Список1 = list(QStringLiteral("Список1"), 240, 360, 1215, 1005, Рамка2);
    label(QStringLiteral("Метка5"), QStringLiteral("Кратность"), 1920, 360, 975, 255, Рамка2);
    Текст3 = resultBox(QStringLiteral("Текст3"), 1920, 600, 1695, 285, Рамка2, false);
    label(QStringLiteral("Метка7"), QStringLiteral("Сокращенное обозначение"), 1920, 930, 1455, 495, Рамка2);
    Метка8 = label(QStringLiteral("Метка8"), QString(), 3240, 1080, 375, 255, Рамка2);
    Метка8->setAlignment(Qt::AlignCenter);
    Метка8->setFrameStyle(QFrame::Box | QFrame::Plain);
    {
        // Метка8 takes the window's Base and Text colours, so the symbol looks like a text box
        // while staying a label.
        QPalette p = Метка8->palette();
        p.setColor(QPalette::Window, palette().color(QPalette::Base));
        p.setColor(QPalette::WindowText, palette().color(QPalette::Text));
        Метка8->setPalette(p);
        Метка8->setAutoFillBackground(true);
    }

    QPushButton *Комманда2 = exitButton(QStringLiteral("Комманда2"), 5640, 4440, 1215, 375);
    tarvel::setBackColor(Комманда2, QColor(255, 192, 128));

    Список2->addItems(units::families());
    Список1->addItems(tarvel::keysOf(kPrefixes));
    // Click focus keeps the two result boxes out of the Tab chain but still lets a click give them
    // focus.
    for (QWidget *w : {static_cast<QWidget *>(Текст2), static_cast<QWidget *>(Текст3)})
        w->setFocusPolicy(Qt::ClickFocus);
    setTabOrder(Список2, Комбо1);
    setTabOrder(Комбо1, Комбо2);
    setTabOrder(Комбо2, Текст1);
    setTabOrder(Текст1, Комманда2);
    setTabOrder(Комманда2, Список1);

    ev::onListClick(Список2, [this] { familyChange(); });
    ev::onListClick(Список1, [this] { prefixChange(); });
    ev::onPick(Комбо1, [this] {
        Пояснение();
        Перевод();
    });
    ev::onPick(Комбо2, [this] {
        Пояснение1();
        Перевод();
    });
    ev::onChange(Текст1, [this] { Перевод(); });
    ev::onDoubleClick(Текст3, [this] { factorHandOff(); });

    // Load.
    Список1->setCurrentRow(0);
    Список2->setCurrentRow(0);
    backColour(this, QColor(240, 240, 240));
    backColour(Рамка1, QColor(255, 245, 220));
    backColour(Рамка2, QColor(240, 255, 240));
    Метка1->setText(QLocale().toUpper(Список2->currentItem()->text()));
    Пояснение();
    Пояснение1();
    Перевод();
    Список2->setFocus();
}

bool Форма40::temperatureFamily() const
{
    const QListWidgetItem *i = Список2->currentItem();
    // Having no current item counts as not temperature, so the minus is refused.
    return i && i->text() == tarvel::qs(kTemperature);
}

void Форма40::Пояснение()
{
    Метка3->setText(units::unitName(Комбо1->currentText(), false));
}

void Форма40::Пояснение1()
{
    Метка4->setText(units::unitName(Комбо2->currentText(), true));
}

void Форма40::Очистить()
{
    Метка3->clear();
    Метка4->clear();
    Текст1->setText(QStringLiteral("1"));
    Текст2->clear();
}

void Форма40::familyChange()
{
    Очистить();
    // Очистить runs first, so the quantity restarts at "1". Both boxes get the same units and both
    // start on the first, so a new family first shows a unit converted into itself: 1 × 1 = 1.
    const QString family = Список2->currentItem()->text();
    const QStringList items = units::unitsOf(family);
    ev::fill(Комбо1, items);
    ev::fill(Комбо2, items);
    if (!items.isEmpty()) {
        ev::select(Комбо1, items.first());
        ev::select(Комбо2, items.first());
    }
    Метка1->setText(QLocale().toUpper(family));
    Пояснение();
    Пояснение1();
    Перевод();
}

void Форма40::prefixChange()
{
    // A prefix not found leaves the factor and the symbol as they were.
    if (const Prefix *p = tarvel::findRow(kPrefixes, Список1->currentItem()->text())) {
        Текст3->setText(factorText(*p));
        Метка8->setText(tarvel::qs(p->symbol));
    }
}

void Форма40::factorHandOff()
{
    Форма1 *m = tarvel::openMainWindow();
    const QString t = Текст3->text();
    // A written power such as "10 ^ 9" is not a number, so it is matched against the table and X
    // gets 10^9 as number text. Any other factor text is parsed directly.
    for (const Prefix &p : kPrefixes)
        if (p.power && t == tarvel::qs(p.power)) {
            m->X()->setText(num::toText(std::pow(10.0, p.k)));
            return;
        }
    // A factor shortened into no number leaves register X as it was.
    double v;
    if (num::tryParse(t, v))
        m->X()->setText(num::toText(v));
}

void Форма40::Перевод()
{
    const QString q = Текст1->text();
    // An empty quantity empties the result without entering trapWith.
    if (q.isEmpty()) {
        Текст2->clear();
        return;
    }
    const QString from = Комбо1->currentText(), to = Комбо2->currentText();
    trapWith(
        QStringLiteral("Уточните количество меры!"),
        [&] {
            // The same unit on both sides takes factor 1 without a table lookup. Otherwise the
            // result is the quantity times the table factor; for example, 2 with a factor of 1000
            // gives 2000.
            if (!temperatureFamily()) {
                const std::optional<double> f = from == to ? std::optional<double>(1.0) : units::factor(from, to);
                const double x = val(q);
                // A pair the table does not hold has no result.
                if (!f) {
                    Текст2->clear();
                    return;
                }
                put(Текст2, x * *f);
                return;
            }
            // The same scale on both sides copies the typed text unchanged, with no formula and no
            // number conversion.
            if (from == to) {
                Текст2->setText(q);
                return;
            }
            // A null formula means the pair is not covered, and the result is emptied.
            if (const units::Formula f = units::temperature(from, to))
                put(Текст2, f(val(q)));
            else
                Текст2->clear();
        },
        [this] { Текст1->setFocus(); });
}
