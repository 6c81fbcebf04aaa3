/*
 * Builds the help window: a topic list beside a read-only text box on the help page, and an about
 * page in a frame that occupies the list's place. The kTopics table supplies both the list titles
 * and their texts, matched by exact title. Choosing a list row, by the user or by code, runs
 * Подсказки through ev::onListClick. The menu actions switch pages with Помощь and ОПрограмме,
 * each disabling its own menu item and enabling the other's. The constructor ends on the help page
 * with the first topic selected.
 */
#include "help.h"
#include "events.h"
#include "helpers.h"

#include <QAction>
#include <QVBoxLayout>

TARVEL_REGISTER_WINDOW("Пр", Форма26)

namespace {

// One guide entry. The title is both the list item's text and the lookup key in topicText, so its
// leading indentation spaces and any trailing space are part of the key and must match exactly.
struct Topic {
    const char *title;
    const char *text; // lines separated by "\r\n"
};

// The user guide, topic by topic, in list order.
const Topic kTopics[] = {
    {"1. Работа с калькулятором",
     "Выберите необходимый раздел.\r\n"
     "Во всех окнах программы переходить от поля к полю можно\r\n"
     "не только мышью, но и клавишей Tab."},
    {"    1.1 Основные особенности ",
     "Калькулятор имеет два регистра, X и Y, и поле знака.\r\n"
     "Активный регистр переключается кнопкой смены регистра\r\n"
     "или клавишей ПРОБЕЛ.\r\n"
     "При смене регистра меняются надписи функциональных кнопок\r\n"
     "и пунктов меню: функция действует на активный регистр.\r\n"
     "Почти у каждой кнопки есть подсказка, которая появляется,\r\n"
     "если задержать на ней указатель мыши.\r\n"
     "Переходить от кнопки к кнопке можно клавишей Tab\r\n"
     "и клавишами управления курсором.\r\n"
     "Окно, в котором нет кнопки \"Считать\", выполняет расчет\r\n"
     "сразу, как только заполнены все его исходные данные.\r\n"
     "Результат расчета появляется в полях результата."},
    {"    1.2 Вычисления",
     "Вычисления выполняются с помощью мыши или клавиатуры.\r\n"
     "После нажатия клавиши Enter или кнопки \"=\" поле знака\r\n"
     "очищается, результат остается в регистре Y,\r\n"
     "и можно начинать новую операцию."},
    {"    1.3 Проценты",
     "Пример 1. Найти 13 % от 3500.\r\n"
     "Нажмите 13, %, 3500, = (или 13, *, 3500, %).\r\n"
     "В регистре Y получится 455.\r\n"
     "Пример 2. Прибавить к 3500 13 % от этого числа.\r\n"
     "Нажмите 3500, +, 13, %. Для вычета 13 % нажмите\r\n"
     "3500, -, 13, %.\r\n"
     "Пример 3. Сколько процентов составляет 455 от 3500?\r\n"
     "Нажмите 455, :, 3500, %.\r\n"
     "В регистре Y получится 13."},
    {"    1.4 Функции",
     "Тригонометрические и показательные функции вычисляются\r\n"
     "отдельно для каждого регистра, X или Y.\r\n"
     "Кнопка \"ггммсс\" переводит угол, записанный в градусах,\r\n"
     "минутах и секундах, в десятичные градусы и действует\r\n"
     "только на регистр X.\r\n"
     "Пример: угол 3°5'7'' наберите как \"3,0507\";\r\n"
     "после нажатия кнопки получится \"3,08527777777778\"."},
    {"    1.5 Память",
     "Калькулятор имеет две памяти, П1 и П2.\r\n"
     "П1 суммирует значения из регистра Y. Чтобы вычесть Y\r\n"
     "из П1, сначала измените знак регистра Y.\r\n"
     "П2 принимает значения из активного регистра и хранит\r\n"
     "любое их количество.\r\n"
     "Запись в память: кнопки П1, ХП2 или YП2.\r\n"
     "Вызов из памяти: кнопки ПХ1 или ПY1, ПХ2 или ПY2.\r\n"
     "Двойной щелчок по значению в П2 вызывает его\r\n"
     "в активный регистр.\r\n"
     "Кнопка СП очищает обе памяти.\r\n"
     "Содержимое памяти не сохраняется после закрытия окна."},
    {"    1.6 Строчный калькулятор",
     "Строчный калькулятор вычисляет выражение, набранное\r\n"
     "в одну строку, например \"120+(123-12)*4+3*Пи\".\r\n"
     "Число пи можно записать как Пи или Pi.\r\n"
     "Целую часть от дробной можно отделять запятой или точкой.\r\n"
     "Выражение вычисляется по клавише Enter и попадает\r\n"
     "в историю выражений.\r\n"
     "Двойной щелчок по полю результата возвращает результат\r\n"
     "в основной калькулятор.\r\n"
     "Степень после умножения или деления заключайте в скобки:\r\n"
     "\"4*(3^2)=36\"."},
    {"2. Меню калькулятора",
     "Из меню калькулятора открываются окна расчетов\r\n"
     "и справочные окна.\r\n"
     "Результат, найденный в любом окне, передается в регистр X\r\n"
     "калькулятора двойным щелчком по полю результата."},
    {"    2.1 Файл",
     "Пункты меню \"Файл\" своими названиями говорят, что они делают."},
    {"    2.2 Фигуры",
     "Плоские фигуры: по известным размерам фигуры\r\n"
     "определяются остальные ее размеры, площадь и периметр."},
    {"    2.3 Тела",
     "Тела: масса, объем и площадь поверхности.\r\n"
     "Для расчета массы выберите материал из списка\r\n"
     "или наберите его плотность.\r\n"
     "Единицы размеров выбираются в отдельном списке."},
    {"    2.4 Сортамент",
     "Сортамент: масса по длине и количеству\r\n"
     "или длина по массе и количеству.\r\n"
     "Листы, прутки и трубы могут быть из любого материала:\r\n"
     "выберите материал из списка\r\n"
     "или наберите его плотность."},
    {"    2.5 Метиз",
     "Метизы: основные размеры и массы болтов, винтов,\r\n"
     "шпилек, гаек и шайб.\r\n"
     "Масса резьбовых участков определяется по среднему диаметру."},
    {"    2.6 Резьбы",
     "Резьбы: как обозначаются резьбы,\r\n"
     "и основные размеры профиля\r\n"
     "для каждого вида резьбы."},
    {"    2.7 Заготовки",
     "Заготовки: поковки, заготовки из листа и проката,\r\n"
     "пружины, развертки, припуски и допуски\r\n"
     "при газовой резке.\r\n"
     "Развертки конуса и отвода, а также эскиз пружины\r\n"
     "можно напечатать."},
    {"    2.8 Сварка",
     "Сварка: сварочные термины и условные обозначения швов.\r\n"
     "Количество электродов или присадочной проволоки\r\n"
     "для сварки стержней и труб.\r\n"
     "Часть исходных данных в этих окнах уже задана,\r\n"
     "при необходимости ее можно изменить.\r\n"
     "Примерный расход электродов\r\n"
     "для металлических конструкций.\r\n"
     "Коэффициент расхода зависит от марки электрода."},
    {"3. Прочее", "Информационно-справочный раздел"},
    {"    3.1 Допуски",
     "Интервал размеров, квалитет и поле допуска дают\r\n"
     "верхнее и нижнее отклонения.\r\n"
     "Здесь же допуски углов, допуски формы и расположения,\r\n"
     "неуказанные допуски и условные знаки допусков\r\n"
     "на чертежах."},
    {"    3.2 Конусность", "Основные виды конусности и их применение."},
    {"    3.3 Меры и единицы",
     "Перевод из одних единиц измерения в другие.\r\n"
     "Кратные и дольные единицы."},
    {"    3.4 Пластинки напайные", "Напайные твердосплавные пластинки, их габаритные размеры и массы."},
    {"    3.5 Плотность",
     "Плотность распространенных материалов.\r\n"
     "Стали и пластмассы собраны в группы:\r\n"
     "выберите группу, а затем материал."},
    {"    3.6 Стали и сплавы",
     "Марки, обозначения и определения сталей и сплавов,\r\n"
     "названия химических элементов."},
    {"    3.7 Термообработка",
     "Перевод твердости из одной шкалы в другую: HRC, HSD, HB.\r\n"
     "Примерное время нагрева заготовки.\r\n"
     "Линейное расширение по температуре нагрева\r\n"
     "и температура нагрева по расширению."},
    {"    3.8 Шероховатость",
     "Условные обозначения шероховатости на чертежах\r\n"
     "и таблица, заменяющая классы шероховатости\r\n"
     "в старых документах."},
    {"    3.9 Эксцентрик",
     "Обработка деталей с эксцентриситетом в трехкулачковом патроне:\r\n"
     "толщина подкладки по эксцентриситету\r\n"
     "или эксцентриситет по толщине подкладки."},
};

// The about page's neutral texts.
const char *const kMark = "©";
const char *const kAuthors = "Разработчики программы";
// The "\n" breaks the credit into two lines inside its label.
const char *const kCredit = "Данные сварочных окон взяты\nиз справочной литературы";
const char *const kContact = "tarvel@example.com";

// Creates a label on the about page through the window's label helper, then sets its point size
// and alignment. A stylesheet colour is applied only for a valid colour, so passing QColor() keeps
// the default text colour. The transparent background lets the frame's paper colour show through.
QLabel *aboutLabel(tarvel::ToolWindow *w, const QString &name, const QString &text, double l, double t, double wd,
                   double h, QWidget *parent, double pt, const QColor &color, Qt::Alignment align = Qt::AlignCenter)
{
    QLabel *lab = w->label(name, text, l, t, wd, h, parent);
    QFont f = lab->font();
    f.setPointSizeF(pt);
    lab->setFont(f);
    lab->setAlignment(align);
    // Метка4 passes an invalid QColor(), so it skips this and keeps the inherited colour.
    if (color.isValid())
        lab->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color.name()));
    return lab;
}

} // namespace

// Built once on the first call, in table order, and returned by reference, so the list and every
// caller share the same object.
const QStringList &Форма26::topicTitles()
{
    static const QStringList titles = [] {
        QStringList l;
        for (const Topic &t : kTopics)
            l << QString::fromUtf8(t.title);
        return l;
    }();
    return titles;
}

// The same words as the first topic's text with different line breaks. topicText returns it for an
// empty or unknown title, which covers the case where nothing is selected.
QString Форма26::generalHint()
{
    return QStringLiteral("Выберите необходимый раздел. Во всех окнах программы\r\n"
                          "переходить от поля к полю можно не только мышью,\r\n"
                          "но и клавишей Tab.");
}

// Linear, exact, case-sensitive search over the table; an empty title or one that matches no entry
// falls back to generalHint.
QString Форма26::topicText(const QString &title)
{
    for (const Topic &t : kTopics)
        if (title == QString::fromUtf8(t.title))
            return QString::fromUtf8(t.text);
    return generalHint();
}

// The window size and the child positions below are in the units that tarvel::px converts; the
// frame's left edge of 3360 here reappears as tarvel::px(3360) in the load step and in Помощь.
Форма26::Форма26()
    : ToolWindow(QStringLiteral("Форма26"), QStringLiteral("Справка о Тарвель"), 10300, 7280)
{
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowIcon(QIcon(tarvel::loadPicture(QStringLiteral(":/main/shell/help.svg"), QSize(32, 32))));
    // Without auto-fill the palette's Window colour would not be painted behind the children.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(pal);

    // Zero margins and spacing let the menu bar, placed through setMenuBar, sit flush above the
    // page, and the page takes all remaining height.
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    m_menu = new QMenuBar(this);
    m_menu->setObjectName(QStringLiteral("Меню"));
    // Keeps the menu inside this window on platforms that would otherwise move it to a global menu
    // bar.
    m_menu->setNativeMenuBar(false);
    lay->setMenuBar(m_menu);
    m_page = new QWidget(this);
    lay->addWidget(m_page, 1);

    // All three commands are actions placed directly on the bar, with no drop-down menus.
    m_helpItem = m_menu->addAction(QStringLiteral("Помощь"));
    m_helpItem->setObjectName(QStringLiteral("Помощь"));
    m_aboutItem = m_menu->addAction(QStringLiteral("О программе"));
    m_aboutItem->setObjectName(QStringLiteral("Программа"));
    QAction *exit = m_menu->addAction(QStringLiteral("Выход"));
    exit->setObjectName(QStringLiteral("Выход1"));
    connect(m_helpItem, &QAction::triggered, this, [this] { Помощь(); });
    connect(m_aboutItem, &QAction::triggered, this, [this] { ОПрограмме(); });
    connect(exit, &QAction::triggered, this, [this] { close(); });

    const QColor paper(255, 255, 192);
    // The paper colour as a CSS fragment, reused for both frames, the text box and the contact
    // field.
    const QString paperCss = QStringLiteral("background-color: rgb(255,255,192);");
    // The application font is wider than the one the sizes were made for.
    QFont textFont = font();
    textFont.setPointSizeF(8.5);

    // The list fills the left side; the help frame starts at 3360, just to the right of the list's
    // 120 + 3135 right edge.
    m_list = list(QStringLiteral("Список1"), 120, 120, 3135, 6270, m_page);
    m_list->addItems(topicTitles());
    m_list->setFont(textFont);

    m_help = frame(QStringLiteral("Рамка1"), QString(), 3360, 120, 6735, 6255, m_page);
    // The #Рамка1 selector limits the border rule to the group box with that object name, so
    // widgets inside it do not inherit the border.
    m_help->setStyleSheet(QStringLiteral("QGroupBox#Рамка1 { %1 border: 1px solid rgb(128,128,128); }").arg(paperCss));
    m_text = textMulti(QStringLiteral("Метка1"), 120, 240, 6495, 5895, m_help);
    m_text->setReadOnly(true);
    m_text->setFrameShape(QFrame::NoFrame);
    // With both scroll bars off, each topic text has to fit inside the box to be seen whole.
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Click focus keeps Tab from stopping on the read-only text.
    m_text->setFocusPolicy(Qt::ClickFocus);
    m_text->setStyleSheet(paperCss);
    m_text->setFont(textFont);

    // The about frame starts at the same top-left as the list and is shown only while the list is
    // hidden, so the two never appear together.
    m_about = frame(QStringLiteral("Рамка2"), QString(), 120, 120, 3735, 2415, m_page);
    m_about->setStyleSheet(QStringLiteral("QGroupBox#Рамка2 { %1 border: 1px solid rgb(128,128,128); }").arg(paperCss));
    QLabel *title = aboutLabel(this, QStringLiteral("Метка2"), QStringLiteral("Тарвель"), 240, 240, 3375, 375, m_about,
                               12, QColor(192, 0, 0));
    QFont tf = title->font();
    tf.setBold(true);
    tf.setUnderline(true);
    title->setFont(tf);
    aboutLabel(this, QStringLiteral("Метка5"), QStringLiteral("Версия 4.1 от 17.04.2007 г."), 120, 600, 3495, 255,
               m_about, 10, QColor(128, 0, 0));
    aboutLabel(this, QStringLiteral("Метка6"), QString::fromUtf8(kMark), 480, 900, 255, 375, m_about, 13.5,
               QColor(0, 0, 255), Qt::AlignLeft | Qt::AlignVCenter);
    aboutLabel(this, QStringLiteral("Метка3"), QString::fromUtf8(kAuthors), 480, 960, 3015, 375, m_about, 8.5,
               QColor(0, 0, 192));
    aboutLabel(this, QStringLiteral("Метка7"), QStringLiteral("E-mail:"), 360, 1320, 615, 255, m_about, 7.5,
               QColor(192, 64, 0), Qt::AlignLeft | Qt::AlignVCenter);
    // A line edit rather than a label, so the text can be clicked and selected.
    QLineEdit *contact = text(QStringLiteral("Текст1"), 1080, 1320, 2535, 375, m_about);
    contact->setText(QString::fromUtf8(kContact));
    contact->setFocusPolicy(Qt::ClickFocus);
    contact->setStyleSheet(QStringLiteral("color: rgb(192,0,0); %1").arg(paperCss));
    contact->setFont(textFont);
    // An empty allowed set makes the key filter reject every typed character except Backspace,
    // while navigation keys still pass.
    filterKeys(contact, QString());
    aboutLabel(this, QStringLiteral("Метка4"), QString::fromUtf8(kCredit), 120, 1800, 3495, 495, m_about, 8, QColor());

    // Connected before the load step so that setCurrentItem below already fires Подсказки.
    ev::onListClick(m_list, [this] { Подсказки(); });

    // Load step.
    m_text->clear();
    setOuterTw(10300, 7280);
    m_list->show();
    m_help->move(tarvel::px(3360), m_help->y());
    m_text->show();
    // The search text must equal the first table title exactly. If it is missing, nothing is
    // selected and the explicit call below shows the general hint.
    const QList<QListWidgetItem *> first =
        m_list->findItems(QStringLiteral("1. Работа с калькулятором"), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!first.isEmpty())
        m_list->setCurrentItem(first.first());
    // Needed even after setCurrentItem, because the list handler fires only on a change of row.
    Подсказки();
    m_about->hide();
    m_help->show();
    // The help page is already showing, so its own menu item starts disabled and only "О
    // программе" can be chosen.
    m_helpItem->setEnabled(false);
}

// Reads the list's current item and writes the matching topic text into the read-only box.
void Форма26::Подсказки()
{
    QListWidgetItem *item = m_list->currentItem();
    // A current item that is not selected, which can happen after the selection is cleared, counts
    // as no topic and shows the general hint.
    const QString title = item && item->isSelected() ? item->text() : QString();
    QString t = topicText(title);
    // The table stores "\r\n" pairs; replacing them gives exactly one line break per pair in the
    // plain-text box.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_text->setPlainText(t);
}

// Restores the help page after the about page: it resets the window and frame sizes, shows the
// list and text, and puts the frame back at its left edge.
void Форма26::Помощь()
{
    m_helpItem->setEnabled(false);
    m_aboutItem->setEnabled(true);
    setWindowTitle(QStringLiteral("Помощь"));
    setOuterTw(10300, 7280);
    m_help->resize(tarvel::px(6735), tarvel::px(6255));
    // The text box is made 200 units narrower and 270 shorter than its frame, leaving room for its
    // inset inside the border.
    m_text->resize(tarvel::px(6735 - 200), tarvel::px(6255 - 270));
    m_about->hide();
    m_help->show();
    m_list->show();
    m_text->show();
    m_help->move(tarvel::px(3360), m_help->y());
    // Selecting the first topic always shows its text, even when it was
    // selected already.
    m_list->setCurrentRow(0);
    Подсказки();
}

// Switches to the about page, which sits where the list was. The list and help frame are hidden
// and the window shrinks to fit the about frame alone.
void Форма26::ОПрограмме()
{
    m_helpItem->setEnabled(true);
    m_aboutItem->setEnabled(false);
    setWindowTitle(QStringLiteral("О программе"));
    m_list->hide();
    setOuterTw(4100, 3400);
    m_help->hide();
    m_about->show();
    // The topic text is cleared here; Помощь refills it through Подсказки when the help page
    // returns.
    m_text->clear();
}
