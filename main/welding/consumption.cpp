/*
 * Builds the electrode consumption window and computes the mass of electrodes from a joint, a
 * thickness, a position, a weld kind, a brand and a weld length in millimetres. Each joint row
 * names a column of the mass table, a drawing and a tooltip. Picking a joint refills the thickness
 * list and moves the drawing through Соединение, and every pick or edit then recomputes through
 * AA. AA finds the cell by the thickness text and the joint's column, then scales it by length,
 * weld kind, position factor and brand coefficient. A text that matches no key, or a cell of -1,
 * leaves the result empty.
 */
#include "consumption.h"

#include "brands.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/helpers.h"
#include "shell/tables.h"

#include <string_view>

TARVEL_REGISTER_WINDOW("Расход", Форма39)

namespace {

// One joint of the joint list. group is 1-based, so AA reads mass[group - 1]. holder is both the
// object name of a hidden picture and the base of the drawing's file name.
struct JointRow {
    std::string_view key;
    int group;          // column of the consumption table, 1 to 10
    std::string_view holder;
    int height;         // of the drawing, in pixels
    std::string_view tip;
};

// Several joints share a column: С8, Т6 and У6 all read column 3 (index 2), so they give the same
// mass for the same thickness.
constexpr JointRow kJoints[] = {
    {"С2", 1, "С_2", 32, "Стыковое. Одностороннее. Без скоса кромок"},
    {"С5", 1, "С_5", 37, "Стыковое. Одностороннее, на остающейся подкладке. Без скоса кромок"},
    {"С7", 2, "С_7", 33, "Стыковое. Двухстороннее.  Без скоса кромок"},
    {"С8", 3, "С_8", 31, "Стыковое. Одностороннее. Со скосом одной кромки"},
    {"С12", 4, "С_12", 35, "Стыковое. Двухстороннее. Со скосом одной кромки"},
    {"С15", 9, "С_15", 43, "Стыковое. Двухстороннее. С двумя симметричными скосами одной кромки"},
    {"С17", 8, "С_17", 32, "Стыковое. Одностороннее. Со скосами кромок"},
    {"С19", 8, "С_19", 39, "Стыковое. Одностороннее, на остающейся подкладке. Со скосами кромок"},
    {"С21", 5, "С_21", 34, "Стыковое. Двухстороннее. Со скосами кромок"},
    {"С25", 6, "С_25", 42, "Стыковое. Двухстороннее. С двумя  симметричными скосами кромок"},
    {"Т6", 3, "Т_6", 57, "Тавровое. Одностороннее. Со скосом одной кромки"},
    {"Т7", 10, "Т_7", 57, "Тавровое. Двухстороннее. Со скосом одной кромки"},
    {"Т8", 9, "Т_8", 56, "Тавровое. Двухстороннее. С двумя симметричными скосами одной кромки"},
    {"У6", 3, "У_6", 71, "Угловое. Одностороннее. Со скосом одной кромки"},
    {"У7", 10, "У_7", 71, "Угловое. Двухстороннее. Со скосом одной кромки"},
    {"У8", 9, "У_8", 83, "Угловое. Одностороннее. С двумя симметричными скосами одной кромки"},
    {"У9", 8, "У_9", 66, "Угловое. Двухстороннее. Со скосами кромок"},
    {"У10", 7, "У_10", 66, "Угловое. Двухстороннее. Со скосом кромок"},
};

struct CellRow {
    std::string_view key;   // thickness
    double mass[10];        // by joint group
};

// Kilograms per metre by thickness; a column of -1 has no value for that thickness.
constexpr CellRow kTable[] = {
    {"1", {0.06, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {"2", {0.12, 0.27, -1, -1, -1, -1, -1, -1, -1, -1}},
    {"3", {0.15, 0.32, 0.16, 0.23, 0.23, -1, 0.25, 0.16, -1, 0.25}},
    {"4", {0.28, 0.38, 0.22, 0.29, 0.29, -1, 0.37, 0.22, -1, 0.37}},
    {"5", {-1, 0.54, 0.3, 0.38, 0.37, -1, 0.51, 0.29, -1, 0.52}},
    {"6", {-1, -1, 0.39, 0.47, 0.46, -1, 0.62, 0.38, -1, 0.63}},
    {"8", {-1, -1, 0.61, 0.69, 0.67, 0.5, 0.83, 0.59, 0.51, 0.85}},
    {"10", {-1, -1, 0.91, 1.01, 0.96, 0.66, 1.11, 0.86, 0.68, 1.14}},
    {"12", {-1, -1, 1.23, 1.33, 1.27, 0.84, 1.49, 1.17, 0.87, 1.56}},
    {"14", {-1, -1, 1.66, 1.79, 1.63, 1.05, 1.85, 1.53, 1.09, 1.99}},
    {"16", {-1, -1, 2.13, 2.25, 2.12, 1.35, 2.32, 2, 1.4, 2.45}},
    {"18", {-1, -1, 2.62, 2.74, 2.59, 1.61, 2.89, 2.26, 1.68, 3.04}},
    {"20", {-1, -1, 3.16, 3.29, 3.1, 1.93, 3.4, 3, 2.01, 3.59}},
    {"22", {-1, -1, 3.76, 3.89, 3.66, 2.24, 3.96, 3.54, 2.34, 4.19}},
    {"24", {-1, -1, 4.42, 4.54, 4.28, 2.58, 4.69, 4.15, 2.7, 4.95}},
    {"26", {-1, -1, 5.12, 5.25, 4.94, 3, 5.35, 4.81, 3.1, 5.66}},
    {"28", {-1, -1, 5.86, 6, 5.65, 3.33, 6.1, 5.53, 3.5, 6.42}},
    {"30", {-1, -1, 6.7, 6.82, 6.44, 3.77, 6.85, 6.31, 3.96, 7.23}},
    {"35", {-1, -1, 8.92, 8.94, 8.57, 4.9, 9.1, 8.42, 5.16, 9.58}},
    {"40", {-1, -1, 11.5, 11.65, 11, 6.19, 11.52, 10.86, 6.53, 12.17}},
    {"45", {-1, -1, 14.45, 14.6, 13.77, 7.68, 14.46, 13.62, 8.11, 15.29}},
    {"50", {-1, -1, 17.73, 17.88, 16.8, 9.28, 17.49, 16.65, 9.82, 18.57}},
    {"55", {-1, -1, 21.31, 21.46, 20.15, 11.03, 20.84, 20, 11.68, 22.16}},
    {"60", {-1, -1, 25.23, 25.38, 23.83, 12.94, 24.52, 23.68, 13.72, 26.08}},
    {"65", {-1, -1, -1, -1, -1, 15.45, -1, -1, 16.37, -1}},
    {"70", {-1, -1, -1, -1, -1, 17.69, -1, -1, 18.76, -1}},
    {"80", {-1, -1, -1, -1, -1, 22.71, -1, -1, 24.11, -1}},
    {"90", {-1, -1, -1, -1, -1, 28.34, -1, -1, 30.12, -1}},
    {"100", {-1, -1, -1, -1, -1, 34.53, -1, -1, 36.74, -1}},
    {"110", {-1, -1, -1, -1, -1, 41.38, -1, -1, -1, -1}},
    {"120", {-1, -1, -1, -1, -1, 48.85, -1, -1, -1, -1}},
};

struct PositionRow {
    std::string_view key;
    double factor;
};
constexpr PositionRow kPositions[] = {
    {"Нижнее", 1.0}, {"Наклонное", 1.05}, {"Вертикальное", 1.1}, {"Горизонтальное", 1.1}, {"Потолочное", 1.2},
};

// Returns the thickness items offered for a joint and writes its default into shown. С2 and С5 get
// 1 to 4, and С7 gets 2 to 5. С15, Т8 and У8 get 8 to 100, and С25 gets the same plus 110 and 120.
// Any other text, whether another joint or an unknown one, gets 3 to 6 followed by 8 to 60. AA
// looks the items up as kTable keys by text, so each must be spelt exactly as a key there.
QStringList thicknesses(const QString &joint, QString &shown)
{
    // Steps of 2 up to 30, then steps of 5 up to 60: 8, 10, …, 30, 35, 40, …, 60.
    QStringList even8to60;
    for (int t = 8; t <= 30; t += 2)
        even8to60 << QString::number(t);
    for (int t = 35; t <= 60; t += 5)
        even8to60 << QString::number(t);
    const QStringList thick = even8to60 + QStringList{"65", "70", "80", "90", "100"};
    if (joint == QStringLiteral("С2") || joint == QStringLiteral("С5")) {
        shown = QStringLiteral("1");
        return {"1", "2", "3", "4"};
    }
    if (joint == QStringLiteral("С7")) {
        shown = QStringLiteral("2");
        return {"2", "3", "4", "5"};
    }
    if (joint == QStringLiteral("С15") || joint == QStringLiteral("Т8") || joint == QStringLiteral("У8")) {
        shown = QStringLiteral("8");
        return thick;
    }
    if (joint == QStringLiteral("С25")) {
        shown = QStringLiteral("8");
        return thick + QStringList{"110", "120"};
    }
    shown = QStringLiteral("3");
    return QStringList{"3", "4", "5", "6"} + even8to60;
}

// Builds the resource path of a joint's drawing from holder, with its letter and underscore
// replaced: holder С_25 gives :/main/welding/joint_c25.svg, and Т_6 gives joint_t6.svg.
QString drawing(const JointRow &j)
{
    QString name = tarvel::qs(j.holder);
    name.replace(QStringLiteral("С_"), QStringLiteral("c")).replace(QStringLiteral("Т_"), QStringLiteral("t"))
        .replace(QStringLiteral("У_"), QStringLiteral("u"));
    return QStringLiteral(":/main/welding/joint_%1.svg").arg(name);
}

} // namespace

Форма39::Форма39()
    : ToolWindow(QStringLiteral("Форма39"), QStringLiteral("Расход электродов"), 6315 + 120, 4200 + 450)
{
    QFont bold = font();
    bold.setBold(true);
    bold.setPointSizeF(7.5);
    setFont(bold);

    auto pickList = [this](const QString &name, double l, double t, double w, const QStringList &items) {
        QComboBox *box = combo(name, l, t, w, 360, true);
        ev::fill(box, items);
        filterKeys(box, keys::kNone);
        return box;
    };

    QLabel *title = label(QStringLiteral("Метка5"),
                          QStringLiteral("Ориентировочный расход электродов при сварке металлоконструкций из "
                                         "углеродистых и низколегированных сталей"),
                          240, 120, 5895, 735);
    tarvel::setForeColor(title, QColor(0, 0, 192));
    title->setAlignment(Qt::AlignCenter);

    label(QStringLiteral("Метка1"), QStringLiteral("Сварное соединение . . . . . "), 240, 1040, 2775, 255);
    Комбо1 = pickList(QStringLiteral("Комбо1"), 3000, 960, 975, tarvel::keysOf(kJoints));
    label(QStringLiteral("Метка2"), QStringLiteral("Толщина свариваемых деталей, мм. . . . . . . . . . . ."), 240, 1320,
          2775, 495);
    // Starts empty; Соединение fills it from the joint, both during load and on each joint pick.
    Комбо2 = pickList(QStringLiteral("Комбо2"), 3000, 1440, 975, {});
    label(QStringLiteral("Метка7"), QStringLiteral("Положение . ."), 240, 2040, 1575, 255);
    Комбо3 = pickList(QStringLiteral("Комбо3"), 1680, 1920, 2295, tarvel::keysOf(kPositions));
    label(QStringLiteral("Метка8"), QStringLiteral("Сварной шов . . ."), 240, 2520, 1815, 255);
    Комбо4 = pickList(QStringLiteral("Комбо4"), 2040, 2400, 1935, {QStringLiteral("сплошной"), QStringLiteral("прерывистый")});
    label(QStringLiteral("Метка11"), QStringLiteral("Марка электрода"), 240, 3000, 2295, 255);
    Комбо6 = pickList(QStringLiteral("Комбо6"), 2280, 2880, 1695, welding::consumptionBrands());
    label(QStringLiteral("Метка12"), QStringLiteral("Тип электрода . . . . . . . . "), 240, 3400, 2655, 255);
    Метка13 = label(QStringLiteral("Метка13"), QString(), 3000, 3360, 975, 300);
    tarvel::setBackColor(Метка13, QColor(224, 224, 224));
    label(QStringLiteral("Метка4"), QStringLiteral("Длина сварных швов, мм"), 240, 3840, 2775, 255);
    Текст1 = inputBox(QStringLiteral("Текст1"), 3000, 3840, 975, 285, keys::kDigits);

    QGroupBox *f1 = frame(QStringLiteral("Рамка1"), QStringLiteral("Сечение сварн. шва"), 4080, 960, 2055, 1575);
    // Рисунок1 is the one visible drawing; Соединение changes its picture, size and place for each
    // joint. The pictures made in the loop below, one per joint under its holder name, stay
    // hidden.
    Рисунок1 = new QLabel(f1);
    Рисунок1->setObjectName(QStringLiteral("Рисунок1"));
    Рисунок1->show();
    for (const JointRow &j : kJoints)
        picture(tarvel::qs(j.holder), drawing(j), 0, 0, 135 * 15, j.height * 15)->hide();

    label(QStringLiteral("Метка3"), QStringLiteral("Масса электродов, кг"), 4080, 2640, 1935, 495);
    Текст2 = resultBox(QStringLiteral("Текст2"), 4080, 3120, 2055, 315, nullptr, false);
    QPushButton *quit = exitButton(QStringLiteral("Комманда1"), 4080, 3720, 2055, 375);
    tarvel::setBackColor(quit, QColor(255, 224, 192));

    // The thickness list must be refilled before AA runs, because AA reads Комбо2's text, which
    // Соединение resets to the joint's default.
    ev::onPick(Комбо1, [this] {
        Соединение();
        AA();
    });
    for (QComboBox *box : {Комбо2, Комбо3, Комбо4})
        ev::onPick(box, [this] { AA(); });
    ev::onPick(Комбо6, [this] { brandPicked(); });
    ev::onChange(Текст1, [this] { AA(); });
    ev::onMouseClick(Текст1, [this] { AA(); });

    // Load.
    tarvel::setBackColor(this, QColor(240, 240, 240));
    // Load: Метка13 is set by hand to match the type of МР-3 in kBrands. Соединение must run
    // before AA so that Комбо2 holds a thickness; with С2 it shows 1.
    Комбо1->setEditText(QStringLiteral("С2"));
    Комбо3->setEditText(QStringLiteral("Нижнее"));
    Комбо4->setEditText(QStringLiteral("сплошной"));
    Комбо6->setEditText(QStringLiteral("МР-3"));
    Метка13->setText(QStringLiteral("Э46"));
    Текст1->setText(QStringLiteral("1000"));
    Соединение();
    AA();
}

// An unknown joint text still refills the thickness list, with the 3 to 60 items. It leaves the
// drawing, its size and its tooltip as they were.
void Форма39::Соединение()
{
    const QString joint = Комбо1->currentText();
    QString shown;
    const QStringList items = thicknesses(joint, shown);
    ev::fill(Комбо2, items);
    Комбо2->setEditText(shown);
    if (const JointRow *j = tarvel::findRow(kJoints, joint)) {
        const QSize size(135, j->height);
        Рисунок1->setProperty("picture", drawing(*j));
        Рисунок1->setPixmap(tarvel::loadPicture(drawing(*j), size));
        // Centred in the frame's 1455 twips, half twips kept.
        const float topTw = (1455.0f - float(j->height * 15)) / 2.0f;
        // For С2, a height of 32 px is 480 twips, so topTw is (1455 - 480) / 2 = 487.5. The value
        // is kept as a property and converted with tarvel::px for the geometry.
        Рисунок1->setProperty("topTw", double(topTw));
        Рисунок1->setGeometry(tarvel::px(10), tarvel::px(topTw), size.width(), size.height());
        Рисунок1->setToolTip(tarvel::qs(j->tip));
    }
}

// The type label changes only for a known brand with the consumption flag set. For any other text
// it keeps the last type, and AA then clears the mass because the brand look-up fails.
void Форма39::brandPicked()
{
    const welding::BrandRow *b = welding::findBrand(Комбо6->currentText());
    if (b && b->consumption)
        Метка13->setText(tarvel::qs(b->type));
    AA();
}

// Computes mass = length × q / 1000 / d × position factor × coefficient / 1.7, where q is the
// kg-per-metre cell. With the loaded values (С2, thickness 1, Нижнее, сплошной, МР-3, 1000 mm), q
// is 0.06 and the factors cancel: 1000 × 0.06 / 1000 = 0.06 kg.
void Форма39::AA()
{
    using chk::mul, chk::div;
    trapSilent([this] {
        // An empty length gives an empty result rather than 0.
        if (Текст1->text().isEmpty()) {
            Текст2->clear();
            return;
        }
        const PositionRow *p = tarvel::findRow(kPositions, Комбо3->currentText());
        // An interrupted weld halves the mass, and any text other than сплошной counts as
        // interrupted.
        const double d = Комбо4->currentText() == QStringLiteral("сплошной") ? 1 : 2;
        const welding::BrandRow *brand = welding::findBrand(Комбо6->currentText());
        const JointRow *joint = tarvel::findRow(kJoints, Комбо1->currentText());
        const CellRow *row = tarvel::findRow(kTable, Комбо2->currentText());
        const double q = joint && row ? row->mass[joint->group - 1] : -1;
        // A text that is no key (a list text shortened with Backspace, a
        // thickness the joint has no value for, a brand of another list)
        // has no mass: nothing is shown rather than 0.
        if (!p || !brand || !brand->consumption || q < 0) {
            Текст2->clear();
            return;
        }
        // With УОНИ-13/45 (coefficient 1.4) the result is 1.4 / 1.7 of the mass that a brand with
        // coefficient 1.7 gives, about 0.82 of it. Потолочное adds 20 %.
        const double mass = div(mul(mul(div(div(mul(val(Текст1), q), 1000), d), p->factor), brand->coefficient), 1.7);
        put(Текст2, mass);
        // The number of decimals depends on the written value read back: none above 100, one above
        // 10, two above 1, otherwise three. So 12.345 is shown with one decimal and 0.06 with
        // three.
        const double x = val(Текст2);
        roundIn(Текст2, x > 100 ? 0 : x > 10 ? 1 : x > 1 ? 2 : 3);
    });
}
