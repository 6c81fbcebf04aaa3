/*
 * Shows the steels-and-alloys reference as four frames stacked at one spot in a single client
 * widget. showView keeps one of them visible and resizes the window to suit it. The window's own
 * menu bar switches views. In the grades view a class option fills list N with kinds, or for the
 * last two classes fills S directly, and a pick in N fills S with that kind's grades through
 * chooseKind. The constructor builds every view up front from the steels tables and starts on the
 * grades view.
 */
#include "steels.h"

#include "shell/events.h"
#include "shell/tables.h"
#include "steelsdata.h"
#include "steelstexts.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QVBoxLayout>

TARVEL_REGISTER_WINDOW("Стали", Форма48)

namespace {

using tarvel::qs;

// Sizes of one view, for its frame and for the whole window, in the units twRect and setOuterTw
// take; showView applies both from the same entry.
struct ViewSize {
    double frameW, frameH, windowW, windowH;
};
constexpr ViewSize kGradesSize{5690, 4565, 6015, 5490};
constexpr ViewSize kDesignationsSize{6535, 3895, 6880, 4800};
constexpr ViewSize kDefinitionsSize{6850, 3740, 7150, 4630};
constexpr ViewSize kElementsSize{4850, 2280, 5200, 3200};

// Gives a widget a filled background of back. The text colour is set only when fore is a valid
// colour; the default QColor is invalid, so a one-argument call leaves the text colour as it was.
// Without setAutoFillBackground the Window colour would not be drawn.
void paint(QWidget *w, const QColor &back, const QColor &fore = QColor())
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, back);
    if (fore.isValid())
        p.setColor(QPalette::WindowText, fore);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Sets both Text and WindowText, so the colour holds for editors and lists, which paint with Text,
// as well as for labels.
void setTextColour(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

// Copies every entry of a fixed-size table into the list in table order; N is deduced from the
// array, so no count is passed.
template <std::size_t N> void addAll(QListWidget *list, const std::string_view (&items)[N])
{
    for (std::string_view s : items)
        list->addItem(qs(s));
}

// Pairs "symbol-name", one under another.
QString pairs(std::initializer_list<const char *> items)
{
    QStringList out;
    for (const char *s : items)
        out << QString::fromUtf8(s);
    return out.join(u'\n');
}

// Turns CRLF line ends into plain newlines, so the texts show in the editor without stray carriage
// returns.
QString paragraphs(std::string_view text)
{
    return qs(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

Форма48::Форма48() : tarvel::ToolWindow(QStringLiteral("Форма48"), QStringLiteral("Стали и сплавы"), 0, 0)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    useWindowFace();
    paint(this, QColor(224, 224, 224));

    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    auto *menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("Меню"));
    // Kept non-native so the menu stays inside this window on platforms that have a global menu
    // bar.
    menu->setNativeMenuBar(false);
    lay->setMenuBar(menu);
    auto *client = new QWidget(this);
    lay->addWidget(client, 1);

    const QColor black(0, 0, 0);
    // Taken from this window's palette as it stands after paint(this, ...), which changed only the
    // Window role.
    const QColor windowColour = palette().color(QPalette::Base);
    const QColor windowText = palette().color(QPalette::Text);

    // Elements view.
    Рамка1 = frame(QStringLiteral("Рамка1"), QStringLiteral(" Химические элементы "), 120, 100, kElementsSize.frameW,
                   kElementsSize.frameH, client);
    paint(Рамка1, QColor(255, 255, 192), QColor(0, 0, 128));
    auto *Рисунок1 = new QWidget(Рамка1);
    Рисунок1->setObjectName(QStringLiteral("Рисунок1"));
    Рисунок1->setGeometry(tarvel::twRect(120, 360, 4575, 1815));
    paint(Рисунок1, Qt::white);
    const QColor purple(128, 0, 128);
    struct Column {
        const char *name;
        double left, width;
        QString caption;
    };
    // Three label columns side by side over the white picture, each listing symbol-name pairs one
    // per line.
    const Column columns[] = {
        {"Метка5", 120, 1455,
         pairs({"С-углерод", "Si-кремний", "Mn-марганец", "S-сера", "P-фосфор", "Cr-хром", "Fe-железо",
                "Ce-церий"})},
        {"Метка1", 1560, 1815,
         pairs({"Ni-никель", "Mo-молибден", "W-вольфрам", "V-ванадий", "Co-кобальт", "N-азот", "Nb-ниобий"})},
        {"Метка3", 3120, 1575,
         pairs({"Ti-титан", "Al-алюминий", "Cu-медь", "As-мышьяк", "Zr-цирконий", "B-бор", "Ba-барий"})},
    };
    for (const Column &c : columns) {
        QLabel *lb = label(QString::fromUtf8(c.name), c.caption, c.left, 120, c.width, 1635, Рисунок1);
        lb->setWordWrap(false);
        paint(lb, Qt::white, purple);
    }

    // Designations view.
    Рамка2 = frame(QStringLiteral("Рамка2"), QStringLiteral(" Обозначения марок сталей и сплавов "), 120, 100,
                   kDesignationsSize.frameW, kDesignationsSize.frameH, client);
    paint(Рамка2, Qt::white, QColor(128, 0, 0));
    QPlainTextEdit *Текст2 = textMulti(QStringLiteral("Текст2"), 120, 240, 6375, 3615, Рамка2);
    Текст2->setPlainText(paragraphs(steels::kDesignations));
    setTextColour(Текст2, black);

    // Grades view.
    Рамка3 = frame(QStringLiteral("Рамка3"), QStringLiteral(" Марки сталей и сплавов "), 120, 100,
                   kGradesSize.frameW, kGradesSize.frameH, client);
    paint(Рамка3, windowColour, windowText);
    struct OptionDef {
        const char *name, *caption;
        double top, width, height;
        QColor colour;
    };
    const OptionDef options[] = {
        {"Опция1", "- конструкционные", 360, 2055, 375, QColor(128, 0, 0)},
        {"Опция2", "- инструментальные", 720, 2175, 375, QColor(0, 0, 128)},
        {"Опция3", "- коррозионно- стойкие, жаростойкие, жаропрочные, износостойкие", 1080, 2535, 855,
         QColor(192, 0, 0)},
        {"Опция4", "- для отливок", 2040, 1815, 255, QColor(128, 128, 0)},
    };
    // Kept in option order, so index i in the click wiring below maps to class number i + 1.
    QList<QRadioButton *> optionButtons;
    for (const OptionDef &o : options) {
        QRadioButton *b = wrappedOption(QString::fromUtf8(o.name), QString::fromUtf8(o.caption), 240, o.top,
                                        o.width, o.height, Рамка3, Qt::AlignVCenter);
        // A button fills its background from the button colour.
        tarvel::setBackColor(b, Qt::white);
        tarvel::setForeColor(b, o.colour);
        optionButtons << b;
    }
    Стрелка = picture(QStringLiteral("Стрелка"), QStringLiteral(":/main/materials/arrow.svg"), 2400, 480, 645, 435,
                      Рамка3);
    N = list(QStringLiteral("N"), 3120, 480, 2295, 1005, Рамка3);
    Метка10 = label(QStringLiteral("Метка10"), QString(), 2160, 3120, 3135, 1215, Рамка3);
    paint(Метка10, Qt::white, black);
    S = list(QStringLiteral("S"), 120, 2400, 1935, 1980, Рамка3);
    setTextColour(S, black);

    // Definitions view.
    Рамка4 = frame(QStringLiteral("Рамка4"), QStringLiteral("Основные определения и понятия "), 120, 100,
                   kDefinitionsSize.frameW, kDefinitionsSize.frameH, client);
    paint(Рамка4, Qt::white, QColor(128, 64, 64));
    QPlainTextEdit *Текст1 = textMulti(QStringLiteral("Текст1"), 120, 240, 6735, 3375, Рамка4);
    Текст1->setPlainText(paragraphs(steels::kDefinitions));
    setTextColour(Текст1, black);

    struct Command {
        const char *name, *caption;
        View view;
    };
    const Command commands[] = {
        {"Марки", "Марки", View::Grades},
        {"Обозначения", "Обозначения", View::Designations},
        {"Определения", "Определения", View::Definitions},
        {"Хим", "Хим. элементы", View::Elements},
    };
    for (const Command &c : commands) {
        QAction *a = menu->addAction(QString::fromUtf8(c.caption));
        a->setObjectName(QString::fromUtf8(c.name));
        const View v = c.view;
        // v is copied into the lambda, so each action shows its own view.
        QObject::connect(a, &QAction::triggered, this, [this, v] { showView(v); });
    }

    // Class numbers are 1-based: Опция1 gives 1 and Опция4 gives 4, matching the cases in
    // chooseClass.
    for (int i = 0; i < optionButtons.size(); ++i)
        ev::onOptionClick(optionButtons[i], [this, i] { chooseClass(i + 1); });
    QObject::connect(N, &QListWidget::itemSelectionChanged, this, [this] {
        // isClosing keeps the handler from filling S while the window is being torn down; an empty
        // selection, as after N->clear(), is skipped.
        if (!isClosing(this) && !N->selectedItems().isEmpty())
            chooseKind();
    });

    // Load.
    optionButtons.first()->setChecked(true);
    // Selects the first kind only if N already holds it; when the search finds nothing, the list
    // is left without a current item.
    const QList<QListWidgetItem *> first =
        N->findItems(qs(steels::kKinds[0].key), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!first.isEmpty())
        N->setCurrentItem(first.first());
    showView(View::Grades);
}

void Форма48::Скрыть()
{
    Рамка1->hide();
    Рамка2->hide();
    Рамка3->hide();
    Рамка4->hide();
}

// Hides every frame first, so exactly one is visible afterwards. The window and the frame both
// take their size from the same ViewSize; for View::Elements the window becomes 5200 by 3200 and
// the frame 4850 by 2280.
void Форма48::showView(View v)
{
    Скрыть();
    QGroupBox *shown = nullptr;
    ViewSize size{};
    switch (v) {
    case View::Grades:
        shown = Рамка3;
        size = kGradesSize;
        break;
    case View::Designations:
        shown = Рамка2;
        size = kDesignationsSize;
        break;
    case View::Definitions:
        shown = Рамка4;
        size = kDefinitionsSize;
        break;
    case View::Elements:
        shown = Рамка1;
        size = kElementsSize;
        break;
    }
    setOuterTw(size.windowW, size.windowH);
    shown->show();
    shown->setGeometry(tarvel::twRect(120, 100, size.frameW, size.frameH));
}

// which is the 1-based class number. Classes 1 and 2 split kKinds at kStructuralKinds: 1 lists the
// kinds before that index and 2 lists the rest. Both show N with their own height and text colour,
// move the arrow beside the list, and clear S and the heading until a kind is picked. Classes 3
// and 4 have no kinds, so N and the arrow are hidden and S is filled at once under a fixed
// heading. Any other number changes nothing.
void Форма48::chooseClass(int which)
{
    switch (which) {
    case 1:
        N->clear();
        N->setFixedHeight(tarvel::px(1750));
        N->show();
        setTextColour(N, QColor(128, 0, 0));
        for (std::size_t i = 0; i < steels::kStructuralKinds; ++i)
            N->addItem(qs(steels::kKinds[i].key));
        Стрелка->show();
        Стрелка->move(Стрелка->x(), tarvel::px(350));
        Метка10->clear();
        S->clear();
        break;
    case 2:
        N->show();
        N->setFixedHeight(tarvel::px(1005));
        N->clear();
        for (std::size_t i = steels::kStructuralKinds; i < std::size(steels::kKinds); ++i)
            N->addItem(qs(steels::kKinds[i].key));
        setTextColour(N, QColor(0, 0, 128));
        Стрелка->show();
        Стрелка->move(Стрелка->x(), tarvel::px(700));
        Метка10->clear();
        S->clear();
        break;
    case 3:
    case 4:
        N->clear();
        N->hide();
        Стрелка->hide();
        Метка10->setText(qs(which == 3 ? steels::kCorrosionHeading : steels::kCastingHeading));
        S->clear();
        if (which == 3)
            addAll(S, steels::kCorrosionGrades);
        else
            addAll(S, steels::kCastingGrades);
        break;
    default:
        break;
    }
}

// Looks up the selected text in kKinds. When no row matches, S stays empty and the heading is left
// as it was; otherwise the heading is set and the first count grades of the row are listed.
void Форма48::chooseKind()
{
    S->clear();
    const QList<QListWidgetItem *> sel = N->selectedItems();
    const QString kind = sel.isEmpty() ? QString() : sel.first()->text();
    const steels::Kind *row = tarvel::findRow(steels::kKinds, kind);
    if (!row)
        return;
    Метка10->setText(qs(row->heading));
    for (std::size_t i = 0; i < row->count; ++i)
        S->addItem(qs(row->grades[i]));
}
