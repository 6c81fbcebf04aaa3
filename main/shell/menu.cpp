// The main window's menu. Window commands open what is registered under the
// item's name (see TARVEL_REGISTER_WINDOW); an item whose window is not
// registered stays visible and disabled.
#include "helpers.h"
#include "mainwindow.h"
#include "msgbox.h"
#include "numtext.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>

namespace {

// One menu entry. Its name becomes the action's objectName and is the key looked up in the window
// registry. addWindowItem makes the entry a separator when its caption, not its name, is "-".
struct Item {
    const char *name;    // objectName; "-" for a separator
    const char *caption;
    const char *shortcut;
};

// One top-level menu: the name becomes the QMenu's objectName, the caption is its visible title,
// and the items are added in the order listed.
struct Group {
    const char *name;
    const char *caption;
    std::initializer_list<Item> items;
};

// Items of "&Сфера", the submenu of "&Тела".
const Item kSphere[] = {
    {"Сектор", "&Сектор", nullptr},
    {"Слой", "С&лой", nullptr},
    {"Сегмент", "С&егмент", nullptr},
    {"Сфера", "С&фера", nullptr},
};

// The top-level menus, added after "&Файл" in this order. The "Шар" entry is not opened as a
// window: buildMenu turns it into a submenu filled from kSphere.
const Group kGroups[] = {
    {"Фигуры", "Ф&игуры",
     {{"Круг", "&Круг / кольцо", nullptr},
      {"Треугольник", "&Треугольник", nullptr},
      {"ТреугП", "Т&реугольник прямоугольный", nullptr},
      {"Параллелограмм", "&Параллелограмм", nullptr},
      {"Прям", "Пр&ямоугольник / квадрат", nullptr},
      {"Ромб", "Ромб", nullptr},
      {"Сегмент1", "&Сегмент", nullptr},
      {"Сектор1", "C&ектор", nullptr},
      {"Эллипс", "&Эллипс", nullptr}}},
    {"Вес", "&Тела",
     {{"Конус", "&Конус", nullptr},
      {"Пирамида", "&Пирамида", nullptr},
      {"Прямоугольник", "П&рямоугольный параллепипед", nullptr},
      {"Шар", "&Сфера", nullptr},
      {"Тор", "&Тор", nullptr},
      {"Трапеция", "Трапеция (призма)", nullptr},
      {"Цилиндр", "&Цилиндр / труба", nullptr},
      {"ЦилиндрСр", "Цилиндр / труба срезанные", nullptr},
      {"Nугольник", "N-&угольник (призма)", nullptr}}},
    {"Сортамент", "&Сортамент",
     {{"Двутавр", "&Двутавр", nullptr},
      {"Лист", "&Лист", nullptr},
      {"Пруток", "&Пруток", nullptr},
      {"Рельсы", "&Рельс", nullptr},
      {"Тр_круг", "Трубы круглые", nullptr},
      {"Trub_ns", "Трубы из нержавеющей стали", nullptr},
      {"Тр_проф", "Трубы профильные", nullptr},
      {"Уголок", "&Уголок", nullptr},
      {"Уголок2", "У&голок гнутый", nullptr},
      {"Швеллер", "&Швеллер", nullptr},
      {"ШвеллерГ", "Ш&веллер гнутый", nullptr}}},
    {"Метиз", "Метиз",
     {{"Болты", "Болты", nullptr},
      {"Винты", "Винты", nullptr},
      {"Гайки", "Гайки", nullptr},
      {"Шайбы", "Шайбы", nullptr},
      {"Шпильки", "Шпильки", nullptr}}},
    {"Rez", "Резьбы",
     {{"Vid_rez", "Виды резьб", nullptr},
      {"K_W", "Коническая вентилей и баллонов для газов", nullptr},
      {"K_Rez", "Коническая дюймовая", nullptr},
      {"D_rez", "Дюймовая", nullptr},
      {"Metr_Rez", "Метрическая", nullptr},
      {"Metr_K", "Метрическая коническая", nullptr},
      {"Trap_rez", "Трапецеидальная", nullptr},
      {"Trub_K", "Трубная коническая", nullptr},
      {"Trub_Z", "Трубная цилиндрическая", nullptr},
      {"Uporn", "Упорная", nullptr},
      {"Upor_45", "Упорная усиленная 45°", nullptr}}},
    {"Развертки", "&Заготовки",
     {{"ЛистЗаготовка", "Лист", nullptr},
      {"Лист2", "Лист (круг, кольцо)", nullptr},
      {"Прокат", "Прокат", nullptr},
      {"Поковка", "Поковка", nullptr},
      {"Прижина", "&Пружина", nullptr},
      {"раздел", "-", nullptr},
      {"Конус1", "&Конус (развертка)", nullptr},
      {"Лист_труба", "&Лист, труба (развертка)", nullptr},
      {"Отвод", "&Отвод (развертка)", nullptr},
      {"раздел2", "-", nullptr},
      {"Припуски", "Припуски при газорезке", nullptr}}},
    {"Сварка", "С&варка",
     {{"Обозначение", "&Обозначение", nullptr},
      {"Термины", "&Термины", nullptr},
      {"Расход", "Ориентировочный расход электродов", nullptr},
      {"Прут", "&Расчет прутков (С25)", nullptr},
      {"Трубы", "Р&асчет труб (С2, С8, С17)", nullptr},
      {"Трубы1", "Ра&счет труб (У5, У7, У8)", nullptr},
      {"Сварка_листов", "Расчет листов (Н1, Н2, Т1, Т3, У4, У5)", nullptr}}},
    {"Справка", "Пр&очее",
     {{"Допуски", "&Допуски", nullptr},
      {"Конусность", "&Конусность", nullptr},
      {"Меры", "&Меры и единицы", nullptr},
      {"Пластинки", "Пластинки напайные", nullptr},
      {"Плотность", "&Плотность", nullptr},
      {"Стали", "&Стали и сплавы", nullptr},
      {"Твердость", "&Термообработка", nullptr},
      {"Шероховатость", "&Шероховатость", nullptr},
      {"Эксцентрик", "&Эксцентрик", nullptr}}},
};

// Returns either a named separator or an action that opens the window registered under the entry's
// name.
QAction *addWindowItem(QMenu *menu, QWidget *owner, const Item &it)
{
    const QString name = QString::fromUtf8(it.name);
    if (QString::fromUtf8(it.caption) == QLatin1String("-")) {
        QAction *sep = menu->addSeparator();
        sep->setObjectName(name);
        return sep;
    }
    QAction *a = menu->addAction(QString::fromUtf8(it.caption));
    a->setObjectName(name);
    // Registration is checked once, while the menu is built; an unregistered item stays visible
    // but greyed out.
    a->setEnabled(tarvel::isRegistered(name));
    // The name is captured by value, so the lambda keeps its own copy after a temporary Item, such
    // as the one for "Пр", is gone. Using owner as the context object drops the connection when
    // the window is destroyed.
    QObject::connect(a, &QAction::triggered, owner, [name] { tarvel::openRegistered(name); });
    return a;
}

} // namespace

// Builds the hidden on-top state box first, because toggleOnTop reads it. Then it builds "&Файл"
// with its commands, then one menu per kGroups entry.
void Форма1::buildMenu()
{
    // This hidden check box only holds state: ticked means the window is not on top, which is why
    // it starts ticked. Its geometry is never seen.
    m_onTopState = check(QStringLiteral("Проверка1"), QString(), 0, 0, 200, 200, m_area);
    m_onTopState->hide();
    m_onTopState->setChecked(true);

    QMenu *file = m_menu->addMenu(QStringLiteral("&Файл"));
    file->setObjectName(QStringLiteral("Правка"));
    // Creates a named action. A shortcut is set only when one is given, and with WindowShortcut
    // context it fires from any focused control in this window.
    auto add = [&](QMenu *menu, const char *name, const QString &caption, const QKeySequence &key = {}) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(QString::fromUtf8(name));
        if (!key.isEmpty()) {
            a->setShortcut(key);
            a->setShortcutContext(Qt::WindowShortcut);
        }
        return a;
    };
    auto sep = [&](QMenu *menu, const char *name) { menu->addSeparator()->setObjectName(QString::fromUtf8(name)); };

    m_onTop = add(file, "Поверх", QStringLiteral("Поверх всех окон/включить"));
    connect(m_onTop, &QAction::triggered, this, [this] { toggleOnTop(); });
    sep(file, "йцу");
    connect(add(file, "Copy_Y", QStringLiteral("&Копировать \"Y\""), QKeySequence(Qt::CTRL | Qt::Key_C)),
            &QAction::triggered, this, [this] { copyY(); });
    connect(add(file, "Paste_X", QStringLiteral("&Вставить в \"Х\""), QKeySequence(Qt::CTRL | Qt::Key_V)),
            &QAction::triggered, this, [this] { pasteX(); });
    sep(file, "Строка1");
    m_minim = add(file, "minim", QStringLiteral("&Минимизировать"), QKeySequence(Qt::CTRL | Qt::Key_M));
    m_norm = add(file, "norm", QStringLiteral("&Нормальный размер"), QKeySequence(Qt::CTRL | Qt::Key_N));
    // compactHeight keeps m_minim and m_norm opposite, so at first only the minimize command is
    // offered.
    m_norm->setEnabled(false);
    connect(m_minim, &QAction::triggered, this, [this] { compactHeight(true); });
    connect(m_norm, &QAction::triggered, this, [this] { compactHeight(false); });
    sep(file, "ывавы");
    // The help item goes through the window registry like the group items, so it is disabled when
    // nothing is registered under "Пр".
    addWindowItem(file, this, Item{"Пр", "&Справка и о программе", nullptr});
    sep(file, "черта");
    connect(add(file, "Выход", QStringLiteral("&Выход")), &QAction::triggered, this, [this] { exitProgram(); });
    // The window's own actions need to be known to it for their shortcuts.
    addActions(file->actions());

    for (const Group &g : kGroups) {
        QMenu *m = m_menu->addMenu(QString::fromUtf8(g.caption));
        m->setObjectName(QString::fromUtf8(g.name));
        for (const Item &it : g.items) {
            // "Шар" becomes a submenu instead of an action. The submenu and its menu action both
            // carry the name, so a lookup by objectName finds either one.
            if (QString::fromUtf8(it.name) == QStringLiteral("Шар")) {
                QMenu *sub = m->addMenu(QString::fromUtf8(it.caption));
                sub->setObjectName(QStringLiteral("Шар"));
                sub->menuAction()->setObjectName(QStringLiteral("Шар"));
                for (const Item &s : kSphere)
                    addWindowItem(sub, this, s);
                continue;
            }
            addWindowItem(m, this, it);
        }
    }
}

// Flips the on-top state and offers the opposite command. For example, while the box is ticked
// (not on top), it calls ПоверхОкон(this, true), unticks the box and relabels the item to switch
// on-top off.
void Форма1::toggleOnTop()
{
    if (m_onTopState->isChecked()) {
        ПоверхОкон(this, true);
        m_onTopState->setChecked(false);
        m_onTop->setText(QStringLiteral("Поверх всех окон /отключить"));
    } else {
        ПоверхОкон(this, false);
        m_onTopState->setChecked(true);
        m_onTop->setText(QStringLiteral("Поверх всех окон /включить"));
    }
}

void Форма1::compactHeight(bool compact)
{
    // Keeps the width and sets one of two fixed heights. Each height goes through tarvel::px and
    // then has 30 taken off: 1700 for compact, 3650 for normal.
    resize(width(), tarvel::px(compact ? 1700 : 3650) - 30);
    // Enables only the command that would change the current height, so the same one cannot be
    // repeated.
    m_minim->setEnabled(!compact);
    m_norm->setEnabled(compact);
}

void Форма1::copyY()
{
    // The clipboard is cleared before the new text is set, so no other formats from an earlier
    // copy stay beside it.
    QClipboard *cb = QApplication::clipboard();
    cb->clear();
    // Copies Y's text exactly as shown, without reparsing it.
    cb->setText(m_y->text());
}

// X first takes the raw clipboard text, then is checked. A number is rewritten in num::toText
// form. Anything else shows a message and leaves X at "0"; for example, pasting "abc" gives the
// message and then X reads "0".
void Форма1::pasteX()
{
    m_x->setText(QApplication::clipboard()->text());
    double v;
    if (num::tryParse(m_x->text(), v)) {
        m_x->setText(num::toText(v));
    } else {
        msg::sorry(QStringLiteral("вставлять можно только числа!"), this);
        // Resetting to "0" means X never keeps pasted text that is not a number.
        m_x->setText(QStringLiteral("0"));
    }
}
