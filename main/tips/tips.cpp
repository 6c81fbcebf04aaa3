#include "tips.h"

#include "tipsdata.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/msgbox.h"
#include "shell/numtext.h"
#include "shell/tables.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

TARVEL_REGISTER_WINDOW("Пластинки", Форма59)

using tarvel::qs;

namespace {

const QColor kDarkRed(128, 0, 0);
const QColor kDarkBlue(0, 0, 128);

// The drawings of the drawing store, by image name; the first is the empty one.
const char *const kDrawings[] = {
    "И00000", "И17163", "И20312", "И25394", "И25395", "И25396", "И25397", "И25398", "И25399", "И25400",
    "И25402", "И25403", "И25404", "И25405", "И25406", "И25408", "И25410", "И25411", "И25412", "И25415",
    "И25416", "И25417", "И25418", "И25419", "И25420", "И25421", "И25423", "И25424", "И25425", "И25426",
};

QString drawingResource(const QString &image)
{
    return QStringLiteral(":/main/tips/tip") + image.mid(1) + QStringLiteral(".svg");
}

const tips::Standard *standardNamed(const QString &name)
{
    for (const tips::Standard &s : tips::kStandards)
        if (qs(s.key) == name)
            return &s;
    return nullptr;
}

QStringList words(std::string_view text)
{
    return qs(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The standard that lists a designation.
const tips::Standard *standardOf(const QString &designation)
{
    for (const tips::Standard &s : tips::kStandards)
        if (words(s.designations).contains(designation))
            return &s;
    return nullptr;
}

// All designations in ascending order.
const QStringList &allDesignations()
{
    static const QStringList all = [] {
        QStringList l;
        for (const tips::Standard &s : tips::kStandards)
            l += words(s.designations);
        std::sort(l.begin(), l.end());
        return l;
    }();
    return all;
}

// Sets a combo box's text from code, as a display change: no handler runs.
// A text that is one of its items also makes that item the current one.
void setComboText(QComboBox *box, const QString &text)
{
    box->setCurrentIndex(box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    box->setEditText(text);
}

// The designation list's selection: a pick can be replaced by another pick,
// but never dropped by the user (a click below the last item, a Ctrl+click or
// Ctrl+Space on the picked item). Refilling the list still empties it.
class KeepPick : public QItemSelectionModel {
public:
    using QItemSelectionModel::QItemSelectionModel;
    using QItemSelectionModel::select;
    void select(const QItemSelection &selection, SelectionFlags command) override
    {
        if (command & (Deselect | Toggle))
            return;
        if ((command & Clear) && selection.isEmpty() && hasSelection())
            return;
        QItemSelectionModel::select(selection, command);
    }
};

// Runs `h` on a key down of Enter or Space, before the key reaches the key
// filter, and on a mouse click.
class CountBoxEvents : public QObject {
public:
    CountBoxEvents(QObject *parent, std::function<void()> h) : QObject(parent), m_h(std::move(h)) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent *>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space)
                m_h();
        } else if (e->type() == QEvent::MouseButtonRelease) {
            if (static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton)
                m_h();
        }
        return false;
    }

private:
    std::function<void()> m_h;
};

// Remembers which item was the picked one when a mouse button went down on
// the list, before the press changes the selection.
class PressedItem : public QObject {
public:
    explicit PressedItem(QListWidget *list) : QObject(list), m_list(list)
    {
        list->viewport()->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonPress) {
            const QList<QListWidgetItem *> sel = m_list->selectedItems();
            item = sel.isEmpty() ? nullptr : sel.first();
        } else if (e->type() == QEvent::MouseButtonDblClick) {
            item = nullptr; // the second click of a double-click picks nothing new
        }
        return false;
    }
    QListWidgetItem *item = nullptr;

private:
    QListWidget *m_list;
};

} // namespace

Форма59::Форма59() : tarvel::ToolWindow(QStringLiteral("Форма59"), QStringLiteral("Пластинки"), 0, 0)
{
    setClientTw(5550, 3105);
    useWindowFace();

    auto *picture1 = picture(QStringLiteral("Picture1"), QString(), 600, 2760, 1920, 1920);
    picture1->setPixmap(QPixmap(QStringLiteral(":/main/tips/tile.png")));
    picture1->hide();
    setTexture(picture1->pixmap());

    Рамка1 = frame(QStringLiteral("Рамка1"), QStringLiteral("Рамка1"), 2160, 2640, 975, 495);
    for (const char *name : kDrawings) {
        QLabel *image = picture(QString::fromUtf8(name), drawingResource(QString::fromUtf8(name)), 0, 0, 480, 480,
                                Рамка1);
        image->setScaledContents(true);
    }
    Рамка1->hide();

    Обозначение = list(QStringLiteral("Обозначение"), 120, 120, 1215, 2790);
    QItemSelectionModel *plain = Обозначение->selectionModel();
    Обозначение->setSelectionModel(new KeepPick(Обозначение->model(), Обозначение));
    delete plain;
    Стандарт = combo(QStringLiteral("Стандарт"), 2400, 120, 1935, 315);
    Стандарт->addItem(qs(tips::kAllStandards));
    for (const tips::Standard &s : tips::kStandards)
        Стандарт->addItem(qs(s.key));
    МаркаСплава = combo(QStringLiteral("МаркаСплава"), 2880, 480, 1455, 315);
    Текст1 = text(QStringLiteral("Текст1"), 2760, 2400, 735, 285);
    Текст1->setText(QStringLiteral("1"));
    Текст1->setToolTip(QStringLiteral("Наберите число и нажмите \"Enter\" или \"Пробел\""));

    auto heading = [this](const QString &name, const QString &text, double l, double t, double w, double h,
                          const QColor &c) {
        QLabel *lb = label(name, text, l, t, w, h);
        tarvel::setForeColor(lb, c);
        return lb;
    };
    heading(QStringLiteral("Метка4"), QStringLiteral("Количество "), 1440, 2400, 1215, 255, kDarkRed);
    Метка5 = heading(QStringLiteral("Метка5"), QStringLiteral("Масса "), 1440, 2760, 3495, 255, QColor(0, 0, 64));
    heading(QStringLiteral("Метка1"), QStringLiteral("Назначение"), 1440, 720, 1215, 255, kDarkRed);
    Назначение = heading(QStringLiteral("Назначение"), QString(), 1440, 960, 3975, 615, kDarkBlue);
    Метка2 = heading(QStringLiteral("Метка2"), QStringLiteral("Исполнение "), 1440, 1560, 1215, 255, kDarkRed);
    Исполнение = heading(QStringLiteral("Исполнение"), QString(), 2640, 1560, 2775, 255, kDarkBlue);
    heading(QStringLiteral("Метка3"), QStringLiteral("Габарит, мм  "), 1440, 1920, 1215, 255, kDarkRed);
    Габарит = heading(QStringLiteral("Габарит"), QString(), 2640, 1920, 2775, 255, kDarkBlue);
    Изображение1 = picture(QStringLiteral("Изображение1"), QString(), 1680, 120, 615, 615);
    Изображение1->setScaledContents(true);

    setTabOrder(Текст1, МаркаСплава);
    setTabOrder(МаркаСплава, Стандарт);
    setTabOrder(Стандарт, Обозначение);

    filterKeys(Стандарт, keys::kNone);
    filterKeys(МаркаСплава, keys::kNone);
    filterKeys(Текст1, keys::kDigits);
    // Installed after the key filter, so it sees Enter and Space first.
    Текст1->installEventFilter(new CountBoxEvents(Текст1, [this] { Масса(); }));

    QObject::connect(Обозначение, &QListWidget::itemSelectionChanged, this, [this] {
        if (!isClosing(this) && !Обозначение->selectedItems().isEmpty())
            designationStep();
    });
    // A mouse click on the item already picked is a pick as well: it runs the
    // designation step again (a changed selection runs it above).
    auto *pressed = new PressedItem(Обозначение);
    QObject::connect(Обозначение, &QListWidget::itemClicked, this, [this, pressed](QListWidgetItem *item) {
        if (!isClosing(this) && item == pressed->item && item->isSelected())
            designationStep();
    });
    // Only a choice from the list runs these steps: a text shortened with
    // Backspace into another item's text is no choice, not even when the
    // focus leaves the box.
    ev::onPick(Стандарт, [this] { standardStep(); });
    ev::onPick(МаркаСплава, [this] { gradeStep(); });

    // Load.
    setComboText(Стандарт, qs(tips::kAllStandards));
    ГОСТ();
    Splav();
    setComboText(МаркаСплава, qs(tips::kBaseGrade));
    КоэфСплава = 1;
    БазовыйКоэф = 1;

    Текст1->setFocus();
}

QString Форма59::designation() const
{
    const QList<QListWidgetItem *> sel = Обозначение->selectedItems();
    return sel.isEmpty() ? QString() : sel.first()->text();
}

void Форма59::setCaption()
{
    setWindowTitle(QStringLiteral("Пластина ") + designation() + QLatin1Char(' ') + Стандарт->currentText()
                   + QLatin1Char(' ') + МаркаСплава->currentText());
}

void Форма59::designationStep()
{
    Показ1();
    Показ2();
    Показ3();
    ДляЧего();
    Splav();
    Масса();
    setCaption();
}

void Форма59::standardStep()
{
    ГОСТ();
    ДляЧего();
    Splav();
    Исполнение->clear();
    Габарит->clear();
    МассаПластинки = 0;
    БазовыйКоэф = 1;
    Метка5->setText(QStringLiteral("Масса "));
}

void Форма59::gradeStep()
{
    setCaption();
    // A grade without a known factor gets none, and so shows no mass.
    const tips::AlloyFactor *row = tarvel::findRow(tips::kAlloyFactors, МаркаСплава->currentText());
    КоэфСплава = row ? std::optional<double>(row->factor) : std::nullopt;
    Масса();
}

void Форма59::Splav()
{
    const QString all = qs(tips::kAllStandards);
    const QString standard = Стандарт->currentText();
    const QString grade = standard != all ? МаркаСплава->currentText() : QString();
    МаркаСплава->clear();
    QString image = QStringLiteral("И00000");
    if (const tips::Standard *s = standardNamed(standard)) {
        МаркаСплава->addItems(words(s->alloys));
        image = qs(s->drawing);
    }
    if (auto *holder = Рамка1->findChild<QLabel *>(image))
        tarvel::showPicture(Изображение1, holder->property("picture").toString());
    if (standard == all) {
        setComboText(МаркаСплава, qs(tips::kBaseGrade));
        КоэфСплава = 1;
    } else {
        setComboText(МаркаСплава, grade);
    }
}

void Форма59::ДляЧего()
{
    if (const tips::Standard *s = standardNamed(Стандарт->currentText()))
        Назначение->setText(qs(s->application));
}

void Форма59::ГОСТ()
{
    Обозначение->clear();
    const QString standard = Стандарт->currentText();
    if (standard == qs(tips::kAllStandards)) {
        Обозначение->addItems(allDesignations());
        return;
    }
    if (const tips::Standard *s = standardNamed(standard))
        Обозначение->addItems(words(s->designations));
}

void Форма59::Масса()
{
    try {
        const double n = num::parse(Текст1->text());
        if (!КоэфСплава) {
            Метка5->setText(QStringLiteral("Масса "));
            return;
        }
        МассаВсего = chk::mul(n, chk::mul(*КоэфСплава, chk::mul(БазовыйКоэф, МассаПластинки)));
        if (МассаВсего < 1000) {
            МассаВсего = chk::div(std::trunc(chk::add(chk::mul(МассаВсего, 10), 0.5)), 10);
            Метка5->setText(QStringLiteral("Масса ") + num::toText(МассаВсего) + QStringLiteral(" г"));
        } else {
            МассаВсего = chk::div(std::trunc(chk::add(МассаВсего, 0.5)), 1000);
            Метка5->setText(QStringLiteral("Масса ") + num::toText(МассаВсего) + QStringLiteral(" кг"));
        }
    } catch (const chk::DataError &) {
        msg::sorry(QStringLiteral("уточните количество пластин!"), this);
    }
}

void Форма59::Показ1()
{
    МассаПластинки = 0;
    const QString d = designation();
    if (const tips::Tip *t = tarvel::findRow(tips::kTips, d)) {
        МассаПластинки = t->mass;
        if (const tips::Standard *s = standardOf(d))
            БазовыйКоэф = s->baseFactor;
    }
}

void Форма59::Показ2()
{
    Исполнение->clear();
    Габарит->clear();
    if (const tips::Tip *t = tarvel::findRow(tips::kTips, designation())) {
        if (!t->execution.empty())
            Исполнение->setText(qs(t->execution));
        Габарит->setText(qs(t->size));
    }
}

void Форма59::Показ3()
{
    Назначение->clear();
    if (const tips::Standard *s = standardOf(designation()))
        setComboText(Стандарт, qs(s->key));
    Метка2->setText(Исполнение->text().isEmpty() ? QString() : QStringLiteral("Исполнение"));
}
