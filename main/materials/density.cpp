/*
 * Looks up material densities in two ways. Each key release in the search box refills list P0 with
 * the common materials whose names start with the typed text, and selecting one shows its name and
 * density in P1 and P2. Combo P3 lists the specialised groups; picking one fills list P4 with that
 * group's grades and keeps the group in m_listed. Selecting a grade then searches only that
 * remembered group and shows the grade, group and density in P5, P7 and P6. m_listed is the only
 * state pickGroup hands on to pickGrade.
 */
#include "density.h"

#include "densitydata.h"
#include "shell/events.h"
#include "shell/tables.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

TARVEL_REGISTER_WINDOW("Плотность", Форма43)

namespace {

using tarvel::qs;

// Runs a handler when a key is released in the watched box.
class KeyUp : public QObject {
public:
    KeyUp(QObject *parent, std::function<void()> h) : QObject(parent), m_h(std::move(h)) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyRelease)
            m_h();
        return false;
    }

private:
    std::function<void()> m_h;
};

// Sets both Window and Base so labels and edit boxes alike take the colour; autofill is turned on
// only for widgets that are not line edits, since a line edit draws its own Base.
void paint(QWidget *w, const QColor &back, const QColor &fore = QColor())
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::Base, back);
    if (fore.isValid()) {
        p.setColor(QPalette::WindowText, fore);
        p.setColor(QPalette::Text, fore);
    }
    w->setPalette(p);
    if (!qobject_cast<QLineEdit *>(w))
        w->setAutoFillBackground(true);
}

// Takes the font by value, so the caller's font is unchanged; bold defaults to true.
QFont sized(QFont f, double points, bool bold = true)
{
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Linear search by key text; null when the text names no group, e.g. the "не выбрано" placeholder
// shown before any pick.
const density::Group *groupNamed(const QString &text)
{
    for (const density::Group &g : density::kGroups)
        if (qs(g.key) == text)
            return &g;
    return nullptr;
}

// Text of the first selected item, or an empty string when nothing is selected.
QString chosen(const QListWidget *list)
{
    const QList<QListWidgetItem *> sel = list->selectedItems();
    return sel.isEmpty() ? QString() : sel.first()->text();
}

} // namespace

Форма43::Форма43() : tarvel::ToolWindow(QStringLiteral("Форма43"), QStringLiteral("Плотность"), 0, 0)
{
    setClientTw(7950, 5985);
    // Sizes of the definitions' fonts, in the program's own face.
    const double normal = 7.5, large = 8.8, heading = 10.8;
    setFont(sized(font(), normal));
    paint(this, QColor(224, 224, 224));

    QLabel *Метка2 =
        label(QStringLiteral("Метка2"), QStringLiteral("Плотность материалов в г/куб. см (кг/куб. дм)"), 960, 120,
              6135, 375);
    paint(Метка2, QColor(255, 255, 192), QColor(0, 0, 192));
    Метка2->setFrameShape(QFrame::Box);
    Метка2->setAlignment(Qt::AlignCenter);
    Метка2->setFont(sized(font(), heading));

    Текст1 = text(QStringLiteral("Текст1"), 120, 600, 975, 375);
    label(QStringLiteral("Метка3"), QStringLiteral("Введите начальные буквы материала"), 1200, 600, 1935, 495);
    P0 = list(QStringLiteral("P0"), 120, 1080, 4095, 3960);
    P1 = label(QStringLiteral("P1"), QString(), 120, 5280, 2775, 615);
    P1->setFrameShape(QFrame::Box);
    P1->setFont(sized(font(), large));
    P2 = resultBox(QStringLiteral("P2"), 3120, 5280, 1095, 360, nullptr, false);
    paint(P2, QColor(224, 224, 224));
    P2->setAlignment(Qt::AlignCenter);
    P2->setFont(sized(font(), large));

    QLabel *Метка1 = label(QStringLiteral("Метка1"), QStringLiteral("Специализированные группы"), 4320, 720, 3495, 255);
    Метка1->setAlignment(Qt::AlignCenter);
    P3 = combo(QStringLiteral("P3"), 4320, 960, 3495, 315);
    for (const density::Group &g : density::kGroups)
        P3->addItem(qs(g.key));
    filterKeys(P3, keys::kNone);
    P4 = list(QStringLiteral("P4"), 4320, 1320, 3495, 2790);
    P7 = label(QStringLiteral("P7"), QString(), 4320, 4320, 3495, 615);
    P5 = label(QStringLiteral("P5"), QString(), 4320, 5040, 2295, 615);
    for (QLabel *l : {P7, P5}) {
        paint(l, Qt::white);
        l->setFrameShape(QFrame::Box);
        l->setFont(sized(font(), large));
    }
    P6 = resultBox(QStringLiteral("P6"), 6720, 5040, 1095, 360, nullptr, false);
    paint(P6, Qt::white);
    P6->setAlignment(Qt::AlignCenter);
    P6->setFont(sized(font(), large));
    QPushButton *Комманда2 = exitButton(QStringLiteral("Комманда2"), 6720, 5520, 1095, 375);
    tarvel::setBackColor(Комманда2, QColor(255, 192, 192));
    Комманда2->setFont(sized(font(), large, false));

    setTabOrder(Текст1, P0);
    setTabOrder(P0, P3);
    setTabOrder(P3, P4);
    setTabOrder(P4, P2);
    setTabOrder(P2, P6);
    setTabOrder(P6, Комманда2);

    // The list is cleared first because Отбор only appends; without it each key would add the
    // matches again.
    Текст1->installEventFilter(new KeyUp(Текст1, [this] {
        P0->clear();
        Отбор();
    }));
    // Clearing P0 can change the selection to nothing, and the emptiness check keeps showMaterial
    // from running then.
    QObject::connect(P0, &QListWidget::itemSelectionChanged, this, [this] {
        if (!isClosing(this) && !P0->selectedItems().isEmpty())
            showMaterial();
    });
    ev::onPick(P3, [this] { pickGroup(); });
    QObject::connect(P4, &QListWidget::itemSelectionChanged, this, [this] {
        if (!isClosing(this) && !P4->selectedItems().isEmpty())
            pickGrade();
    });

    // Load.
    Текст1->clear();
    // Index -1 plus a placeholder text: groupNamed finds no group for it, so the grade list stays
    // empty until a real pick.
    P3->setCurrentIndex(-1);
    P3->setEditText(QStringLiteral("не выбрано"));
    // With the box empty n is 0, and every name's left(0) equals the empty text, so all common
    // materials are listed at start.
    Отбор();
    Текст1->setFocus();
}

void Форма43::Отбор()
{
    // A case-insensitive prefix match: a text longer than a name never
    // matches it, however long the text is.
    const QString typed = Текст1->text().toUpper();
    // Example: typed "ст" becomes "СТ", n = 2; for "Сталь", left(2) is "Ст", uppercased "СТ", so
    // it is listed.
    const qsizetype n = typed.size();
    for (const density::Entry &e : density::kCommon) {
        const QString name = qs(e.key);
        if (name.left(n).toUpper() == typed)
            P0->addItem(name);
    }
}

void Форма43::showMaterial()
{
    // An unknown or empty selection gives null, which blanks both the name and the density.
    const density::Entry *e = tarvel::findRow(density::kCommon, chosen(P0));
    P1->setText(e ? qs(e->key) : QString());
    P2->setText(e ? qs(e->density) : QString());
}

void Форма43::pickGroup()
{
    // Emptying P4 may fire its selection signal with no selection, which the guard ignores.
    P4->clear();
    m_listed = groupNamed(P3->currentText());
    if (m_listed)
        for (std::size_t i = 0; i < m_listed->count; ++i)
            P4->addItem(qs(m_listed->grades[i].key));
    P7->setText(P3->currentText());
    // Grade and density of the previous group are dropped so they never show beside a new group
    // name.
    P5->clear();
    P6->clear();
}

void Форма43::pickGrade()
{
    const QString grade = chosen(P4);
    // P6 is written only when the remembered group has a grade with this exact text; the first
    // such grade wins.
    if (m_listed) {
        for (std::size_t i = 0; i < m_listed->count; ++i) {
            if (qs(m_listed->grades[i].key) == grade) {
                P6->setText(qs(m_listed->grades[i].density));
                break;
            }
        }
    }
    P5->setText(grade);
    P7->setText(P3->currentText());
}
