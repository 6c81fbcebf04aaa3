/*
 * Runs a window that computes bolt masses for two families. Hex bolts are chosen in the upper
 * panel by standard, version, pitch, thread and length. Machine-tool bolts are chosen in the lower
 * panel by kind and catalogue designation. Both use the shared material and quantity. Picks refill
 * the dependent lists in order, then recompute through AA1 for hex bolts or AA2 for machine-tool
 * bolts. The current rows live as text in the hidden boxes Параметр1 and Параметр2, the length
 * bounds in Lmin and Lmax, and the computations read their fields by character position. The
 * chosen machine-tool kind is the Рама frame with the red border.
 */
#include "boltwindow.h"

#include "boltdata.h"
#include "shell/checked.h"
#include "shell/events.h"
#include "shell/helpers.h"
#include "shell/numtext.h"
#include "shell/tables.h"

#include <QEvent>
#include <cmath>
#include <functional>
#include <QMouseEvent>

using namespace fasteners;

TARVEL_REGISTER_WINDOW("Болты", ФормаБолты)

namespace {

const QString kPics = QStringLiteral(":/main/bolts/");

struct StandardTip {
    const char *standard;
    const char *tip;
};
// Tooltip text per standard; it goes on the standard box when that standard is picked.
constexpr StandardTip kTips[] = {
    {"7798-70", "Болты с шестигранной головкой (нормальной точности)"},
    {"7796-70", "Болты с шестигранной уменьшенной головкой (нормальной точности)"},
    {"7795-70", "Болты с шестигранной уменьшенной головкой и направляющим подголовком (нормальной точности)"},
    {"7805-70", "Болты с шестигранной головкой (повышенной точности)"},
    {"7808-70", "Болты с шестигранной уменьшенной головкой (повышенной точности)"},
    {"7811-70", "Болты с шестигранной уменьшенной головкой и направляющим подголовком (повышенной точности)"},
    {"15589-70", "Болты с шестигранной головкой грубой точности)"},
    {"15591-70", "Болты с шестигранной уменьшенной головкой грубой точности)"},
    {"15590-70", "Болты с шестигранной уменьшенной головкой и направляющим подголовком грубой точности)"},
};

// Indexed like the Рама frames and kind captions: 0 quick-release, 1 machined-slot, 2 swing.
const QString kKindTips[3] = {QStringLiteral("Болты быстросъемные к станочным пазам"),
                              QStringLiteral("Болты к станочным обработанным пазам"),
                              QStringLiteral("Болты откидные")};

// The steel mass in kg of a volume in mm³.
double w(double volume) { return massOf(volume, kSteel); }

// Characters 2-5 of a small thread ("М1,6" .. "М3") read as a number below 4.
bool smallThread(const QString &thread)
{
    double v = 0;
    // 'М1,6' to 'М3' read as 1.6 to 3 and pass; 'М4' reads as 4 and 'М10' as 10, and both fail, as
    // does text that is no number.
    return num::tryParse(tarvel::columns(thread, 2, 5), v) && v < 4;
}

} // namespace

// Reads back the colour that setBorder stored; a frame never given one yields 0.
int ФормаБолты::borderColour(const QFrame *frame)
{
    return frame->property("BorderColor").toInt();
}

void ФормаБолты::setBorder(QFrame *frame, int colour)
{
    frame->setProperty("BorderColor", colour);
    // The colour is packed with red in the low byte, green in the next and blue in the third, so
    // 0x0000FF is pure red.
    const QColor c(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    frame->setStyleSheet(QStringLiteral("QFrame { border: 2px solid %1; background: transparent; }").arg(c.name()));
}

void ФормаБолты::setComboText(QComboBox *box, const QString &text)
{
    // Selects the exact, case-sensitive item or none at all, so an unlisted text never leaves
    // another item selected. The edit text is set either way.
    const int i = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0)
        box->setCurrentIndex(i);
    else
        box->setCurrentIndex(-1);
    box->setEditText(text);
}

ФормаБолты::ФормаБолты() : FastenerFrame(QStringLiteral("ФормаБолты"), QStringLiteral("Болты"), 7335, 6015)
{
    const QColor back(240, 240, 200);
    tarvel::setBackColor(this, back);
    // Sunken panel, slightly lighter than the window; each family's widgets are its children.
    const auto panel = [this, back](const QString &name, double l, double t, double w, double h) {
        auto *p = new QFrame(this);
        p->setObjectName(name);
        p->setGeometry(tarvel::twRect(l, t, w, h));
        p->setFrameShape(QFrame::Panel);
        p->setFrameShadow(QFrame::Sunken);
        tarvel::setBackColor(p, back.lighter(104));
        p->show();
        return p;
    };
    // Small dimension labels on the drawings; they let mouse clicks pass to the widgets beneath.
    const auto dim = [this](const QString &name, double l, double t, double wd, QWidget *parent) {
        QLabel *lb = caption(name, QString(), l, t, wd, 255, parent);
        lb->setAttribute(Qt::WA_TransparentForMouseEvents);
        QFont f = lb->font();
        f.setPointSizeF(7.5);
        lb->setFont(f);
        return lb;
    };

    // ---- Hex bolts ----
    Рисунок1 = panel(QStringLiteral("Рисунок1"), 120, 120, 5295, 2655);
    // Index 0 is unused, so picture i matches version text i. Pictures 6 and 7 serve versions 1
    // and 2 of 15590-70 and 15591-70.
    const QString verPics[8] = {QString(), QStringLiteral("hex1.svg"), QStringLiteral("hex2.svg"),
                                QStringLiteral("hex3.svg"), QStringLiteral("hex4.svg"), QStringLiteral("hex5.svg"),
                                QStringLiteral("hex6.svg"), QStringLiteral("hex7.svg")};
    for (int i = 1; i <= 7; ++i)
        И[i] = picture(QStringLiteral("И_%1").arg(i), kPics + verPics[i], 2550, 120, 2550, 1650, Рисунок1);
    И_02 = picture(QStringLiteral("И_02"), kPics + QStringLiteral("subhead.svg"), 2900, 630, 285, 495, Рисунок1);
    И_00 = picture(QStringLiteral("И_00"), kPics + QStringLiteral("fullthread.svg"), 2880, 600, 510, 495, Рисунок1);
    И_01 = picture(QStringLiteral("И_01"), kPics + QStringLiteral("cover.svg"), 3000, 340, 1140, 330, Рисунок1);
    // The full-thread and cover overlays appear only when the chosen length does not exceed Lb.
    И_00->hide();
    И_01->hide();
    Метка9 = dim(QStringLiteral("Метка9"), 3240, 160, 735, Рисунок1);
    Метка10 = dim(QStringLiteral("Метка10"), 3000, 1120, 975, Рисунок1);
    Метка11 = dim(QStringLiteral("Метка11"), 2760, 1440, 1095, Рисунок1);
    Метка12 = dim(QStringLiteral("Метка12"), 4320, 200, 615, Рисунок1);
    Метка13 = dim(QStringLiteral("Метка13"), 4200, 1425, 1095, Рисунок1);

    caption(QStringLiteral("Метка1"), QStringLiteral("ГОСТ"), 120, 120, 735, 375, Рисунок1);
    Комбо1 = pickList(QStringLiteral("Комбо1"), 960, 120, 1455, 315, Рисунок1);
    QStringList standards;
    for (const char *s : {"7795-70", "7796-70", "7798-70", "7805-70", "7808-70", "7811-70", "15589-70", "15590-70",
                          "15591-70"})
        standards << QString::fromUtf8(s);
    ev::fill(Комбо1, standards);
    Метка4 = caption(QStringLiteral("Метка4"), QStringLiteral("Исполнение"), 120, 600, 1575, 255, Рисунок1);
    Комбо4 = pickList(QStringLiteral("Комбо4"), 1680, 560, 735, 315, Рисунок1);
    Метка2 = caption(QStringLiteral("Метка2"), QStringLiteral("Шаг"), 120, 960, 735, 375, Рисунок1);
    Комбо3 = pickList(QStringLiteral("Комбо3"), 960, 960, 1455, 315, Рисунок1);
    ev::fill(Комбо3, {QStringLiteral("крупный"), QStringLiteral("мелкий")});
    caption(QStringLiteral("Метка3"), QStringLiteral("Резьба"), 120, 1440, 975, 255, Рисунок1);
    DD1 = pickList(QStringLiteral("DD1"), 960, 1400, 1455, 315, Рисунок1);
    caption(QStringLiteral("Метка8"), QStringLiteral("Длина"), 120, 1800, 855, 255, Рисунок1);
    LL1 = pickList(QStringLiteral("LL1"), 1320, 1800, 1095, 315, Рисунок1);
    caption(QStringLiteral("Метка7"), QStringLiteral("Масса"), 3000, 1800, 735, 255, Рисунок1);
    Текст1 = resultBox(QStringLiteral("Текст1"), 3840, 1800, 1215, 315, Рисунок1);
    Метка6 = caption(QStringLiteral("Метка6"), QString(), 120, 2280, 4935, 285, Рисунок1);

    // ---- Machine-tool bolts ----
    Рисунок2 = panel(QStringLiteral("Рисунок2"), 120, 2880, 5295, 3015);
    И_12201 = picture(QStringLiteral("И_12201"), kPics + QStringLiteral("kind12201.svg"), 120, 840, 2700, 1725,
                      Рисунок2);
    И_13152_1 = picture(QStringLiteral("И_13152_1"), kPics + QStringLiteral("kind13152_1.svg"), 120, 840, 2700,
                        1725, Рисунок2);
    И_13152_2 = picture(QStringLiteral("И_13152_2"), kPics + QStringLiteral("kind13152_2.svg"), 120, 840, 2700,
                        1725, Рисунок2);
    И_14724 = picture(QStringLiteral("И_14724"), kPics + QStringLiteral("kind14724.svg"), 120, 840, 2700, 1725,
                      Рисунок2);
    DDD = dim(QStringLiteral("DDD"), 120, 930, 735, Рисунок2);
    III = dim(QStringLiteral("III"), 1080, 930, 735, Рисунок2);
    BBB = dim(QStringLiteral("BBB"), 1920, 930, 735, Рисунок2);
    LLL = dim(QStringLiteral("LLL"), 840, 1880, 735, Рисунок2);
    MMM = dim(QStringLiteral("MMM"), 1920, 2160, 735, Рисунок2);
    Метка24 = dim(QStringLiteral("Метка24"), 360, 2160, 735, Рисунок2);

    const QString kindCaptions[3] = {QStringLiteral("12201-66"), QStringLiteral("13152-67"),
                                     QStringLiteral("14724-69")};
    const QString thumbs[3] = {QStringLiteral("thumb12201.svg"), QStringLiteral("thumb13152.svg"),
                               QStringLiteral("thumb14724.svg")};
    for (int i = 0; i < 3; ++i) {
        const double lefts[3] = {120, 1920, 3960};
        const double l = lefts[i];
        QLabel *m = caption(QStringLiteral("Метка%1").arg(14 + i), kindCaptions[i], l, 0, 975, 255, Рисунок2);
        QLabel *img = picture(QStringLiteral("Изображение%1").arg(i + 1), kPics + thumbs[i], l, 240, 960, 480,
                              Рисунок2);
        m->setToolTip(kKindTips[i]);
        img->setToolTip(kKindTips[i]);
        // The frame covers the thumbnail but lets clicks through, so clicking the caption or the
        // image calls chooseKind with this index; the border colour marks the choice.
        Рама[i] = new QFrame(Рисунок2);
        Рама[i]->setObjectName(QStringLiteral("Рама%1").arg(i + 1));
        Рама[i]->setGeometry(tarvel::twRect(l, 240, 975, 495));
        Рама[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        Рама[i]->show();
        ev::onMouseClick(m, [this, i] { chooseKind(i); });
        ev::onMouseClick(img, [this, i] { chooseKind(i); });
    }
    Метка17 = caption(QStringLiteral("Метка17"), QStringLiteral("Длина резьбы"), 3000, 840, 1815, 255, Рисунок2);
    Комбо6 = pickList(QStringLiteral("Комбо6"), 3120, 1080, 1935, 315, Рисунок2);
    ev::fill(Комбо6, {QStringLiteral("нормальная"), QStringLiteral("увеличенная")});
    // The thread-length choice applies to swing bolts only, and Рисунок_1 shows it for that kind.
    Метка17->hide();
    Комбо6->hide();
    DD2 = pickList(QStringLiteral("DD2"), 3480, 1560, 1575, 315, Рисунок2);
    caption(QStringLiteral("Метка19"), QStringLiteral("Масса"), 2880, 2040, 975, 255, Рисунок2);
    Текст2 = resultBox(QStringLiteral("Текст2"), 3840, 2040, 1215, 315, Рисунок2);
    Метка26 = caption(QStringLiteral("Метка26"), QString(), 240, 2640, 4935, 285, Рисунок2);

    // ---- Material, quantity, exit ----
    caption(QStringLiteral("Метка18"), QStringLiteral("Материал или его плотность"), 5520, 240, 1575, 735);
    Комбо2 = materialBox(QStringLiteral("Комбо2"), 5520, 1080, 1695, 315, kMaterialComma);
    caption(QStringLiteral("Метка5"), QStringLiteral("Количество"), 5640, 2040, 1455, 255);
    Текст6 = quantityBox(QStringLiteral("Текст6"), 5760, 2400, 1095, 375);
    exitButton(QStringLiteral("Комманда2"), 5640, 5400, 1575, 375);
    // Hidden holders: Параметр1 for the hex size row, Параметр2 for the machine-tool row, and Lmin
    // and Lmax for the length bounds taken from the size row.
    Параметр1 = hiddenBox(QStringLiteral("Параметр1"));
    Параметр2 = hiddenBox(QStringLiteral("Параметр2"));
    Lmin = hiddenBox(QStringLiteral("Lmin"));
    Lmax = hiddenBox(QStringLiteral("Lmax"));

    // ---- Events ----
    const auto guarded = [](void (ФормаБолты::*step)(), ФормаБолты *self) {
        return [self, step] { trapSilent([&] { (self->*step)(); }); };
    };
    ev::onPick(Комбо1, guarded(&ФормаБолты::standardPicked, this));
    ev::onPick(Комбо4, guarded(&ФормаБолты::versionPicked, this));
    ev::onPick(Комбо3, guarded(&ФормаБолты::pitchPicked, this));
    ev::onPick(DD1, guarded(&ФормаБолты::threadPicked, this));
    ev::onPick(LL1, guarded(&ФормаБолты::AA1, this));
    // A pick from the material list recomputes both families directly; typed text arrives through
    // materialChanged instead.
    ev::onPick(Комбо2, guarded(&ФормаБолты::bothFamilies, this));
    ev::onChange(Комбо2, guarded(&ФормаБолты::materialChanged, this));
    ev::onChange(Текст6, guarded(&ФормаБолты::quantityChanged, this));
    ev::onPick(DD2, guarded(&ФормаБолты::designationPicked, this));
    ev::onPick(Комбо6, guarded(&ФормаБолты::AA2, this));

    // ---- Load ----
    QPalette dark = Метка6->palette();
    dark.setColor(QPalette::Window, QColor(60, 60, 130));
    dark.setColor(QPalette::WindowText, Qt::white);
    for (QLabel *l : {Метка6, Метка26}) {
        l->setPalette(dark);
        l->setAutoFillBackground(true);
    }
    // Quick-release starts chosen: only the first frame gets the red border that the computations
    // test with red().
    setBorder(Рама[0], kRed);
    setBorder(Рама[1], kOther);
    setBorder(Рама[2], kOther);
    // Start values are set before the fills below, which read the standard, pitch and version
    // boxes.
    Текст6->setText(QStringLiteral("1000"));
    setComboText(Комбо1, QStringLiteral("7798-70"));
    Комбо1->setToolTip(QStringLiteral("Болты с шестигранной головкой (нормальной точности)"));
    setComboText(Комбо2, QStringLiteral("сталь"));
    setComboText(Комбо3, QStringLiteral("крупный"));
    setComboText(Комбо4, QStringLiteral("1"));
    setComboText(Комбо6, QStringLiteral("нормальная"));
    // Fills versions, pictures, designations and threads in dependency order; Резьба1 also sets
    // the size row and the length list.
    trapSilent([this] {
        Исполнение();
        Рисунок();
        Рисунок_1();
        Резьба1();
    });
    // This text equals the main-table М6 row that Резьба1 has just chosen for 7798-70, so AA1's
    // comparison with Параметр1 holds at start.
    Параметр1->setText(QStringLiteral("   1A  8B 90C 20D 18E---"));
    Параметр2->setText(QStringLiteral("М8 L 32b 8D 20H   6I 25G20"));
    // Cleared before the first computations so the change handlers, silent while loading, react
    // from here on.
    m_loading = false;
    AA1();
    AA2();
}

// ---- Procedures of the hex bolts ---------------------------------------------------

void ФормаБолты::Очистка()
{
    // Empties both the thread and the length lists, together with their edit text.
    DD1->clear();
    DD1->setEditText(QString());
    LL1->clear();
    LL1->setEditText(QString());
}

void ФормаБолты::Исполнение()
{
    // Refills the versions for the picked standard and resets the pitch to coarse. 7795, 7796,
    // 7808 and 7811 get five versions, 7798 and 7805 three, 15590 and 15591 two, and 15589 none.
    // The 15... standards hide the pitch, and 15589-70 hides the version too.
    Комбо4->clear();
    Комбо3->show();
    setComboText(Комбо3, QStringLiteral("крупный"));
    Комбо4->show();
    Метка2->show();
    Метка4->show();
    const QString s = Комбо1->currentText();
    if (s == QStringLiteral("7795-70") || s == QStringLiteral("7796-70") || s == QStringLiteral("7808-70") ||
        s == QStringLiteral("7811-70")) {
        Комбо4->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                          QStringLiteral("5")});
    } else if (s == QStringLiteral("7798-70") || s == QStringLiteral("7805-70")) {
        Комбо4->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    } else if (s == QStringLiteral("15589-70")) {
        Комбо4->hide();
        Метка4->hide();
        Комбо3->hide();
        Метка2->hide();
    } else if (s == QStringLiteral("15590-70") || s == QStringLiteral("15591-70")) {
        Комбо4->addItems({QStringLiteral("1"), QStringLiteral("2")});
        Комбо3->hide();
        Метка2->hide();
    }
    setComboText(Комбо4, QStringLiteral("1"));
}

void ФормаБолты::Резьба1()
{
    DD1->clear();
    const QString s = Комбо1->currentText();
    QStringList items;
    QString first;
    const QStringList coarse6 = texts({"М6", "М8", "М10", "М12", "М14", "М16", "М18", "М20", "М22", "М24", "М27",
                                       "М30", "М36", "М42", "М48"});
    // The fine list is the same for every standard and starts at 'М8x1'. Coarse lists start at М20
    // for the 15... standards and at М8 for 7796-70 and 7808-70. 7805-70 adds М1,6 to М5 but
    // preselects М4.
    if (Комбо3->currentText() == QStringLiteral("мелкий")) {
        items = texts({"М8x1", "М10x1,25", "М12x1,25", "М14x1,5", "М16x1,5", "М18x1,5", "М20x1,5", "М22x1,5",
                       "М24x2", "М27x2", "М30x2", "М36x3", "М42x3", "М48x3"});
        first = items.first();
    } else if (s == QStringLiteral("7798-70") || s == QStringLiteral("7795-70") || s == QStringLiteral("7811-70")) {
        items = coarse6;
        first = QStringLiteral("М6");
    } else if (s == QStringLiteral("7796-70") || s == QStringLiteral("7808-70")) {
        items = coarse6.mid(1);
        first = QStringLiteral("М8");
    } else if (s == QStringLiteral("7805-70")) {
        items = texts({"М1,6", "М2", "М2,5", "М3", "М4", "М5"}) + coarse6;
        first = QStringLiteral("М4");
    } else if (s == QStringLiteral("15589-70") || s == QStringLiteral("15590-70") || s == QStringLiteral("15591-70")) {
        items = coarse6.mid(coarse6.indexOf(QStringLiteral("М20")));
        first = QStringLiteral("М20");
    }
    DD1->addItems(items);
    setComboText(DD1, first);
    ДлинаРезьбы();
    // Sets the length to Lmin read as a number, so padded column text such as '  8' shows as '8'.
    setComboText(LL1, num::toText(num::parse(Lmin->text())));
}

void ФормаБолты::Рисунок()
{
    И_02->hide();
    for (int i = 1; i <= 7; ++i)
        И[i]->hide();
    // Shows the picture whose number equals the version text; for 15590 and 15591, versions 1 and
    // 2 switch to pictures 6 and 7.
    const QString v = Комбо4->currentText();
    for (int i = 1; i <= 5; ++i)
        if (v == QString::number(i))
            И[i]->show();
    const QString s = Комбо1->currentText();
    if (s == QStringLiteral("15590-70") || s == QStringLiteral("15591-70")) {
        if (v == QStringLiteral("1")) {
            И[1]->hide();
            И[6]->show();
        } else if (v == QStringLiteral("2")) {
            И[2]->hide();
            И[7]->show();
        }
    }
    // The sub-head overlay is drawn for 7811-70 and 7795-70; 15590-70 uses its own pictures 6 and
    // 7.
    if (s == QStringLiteral("7811-70") || s == QStringLiteral("7795-70"))
        И_02->show();
}

void ФормаБолты::ДлинаРезьбы()
{
    const bool subHead = bolts::subHeadGroup(Комбо1->currentText());
    // A thread with no row in the standard's table leaves the previous row in place, and with it
    // the previous bounds.
    if (const auto row = bolts::hexRow(subHead, DD1->currentText()))
        Параметр1->setText(*row);
    // Columns 6-8 and 10-12 of the row hold l1 and l2: 8 and 90 for main-table М6.
    Lmin->setText(tarvel::columns(Параметр1->text(), 6, 8));
    Lmax->setText(tarvel::columns(Параметр1->text(), 10, 12));
    LL1->clear();
    // Rebuilds the length list from the series within these bounds and selects Lmin.
    LL1->addItems(lengthsBetween(bolts::kLengthSeries, Lmin->text(), Lmax->text()));
    setComboText(LL1, num::toText(num::parse(Lmin->text())));
}

void ФормаБолты::AA1()
{
    // 1. The checks.
    if (Комбо1->currentText().isEmpty()) {
        // A missing standard, material or quantity asks for it, empties the affected results,
        // focuses its box and stops.
        ask(kAskStandard);
        Текст1->clear();
        Комбо1->setFocus();
        return;
    }
    if (Комбо2->currentText().isEmpty()) {
        ask(kAskMaterial);
        empty({Текст1, Текст2, Метка6});
        Комбо2->setFocus();
        return;
    }
    if (Текст6->text().isEmpty()) {
        Текст1->clear();
        ask(kAskQuantity);
        Текст6->setFocus();
        Метка6->clear();
        return;
    }
    // 2. The density. A material text that is neither a material nor a
    // number (a lone comma, two commas, a shortened name) leaves no mass of
    // another material standing: both masses are emptied.
    double rho = 0;
    if (!trapSilent([&] { rho = density(Комбо2->currentText()); })) {
        empty({Текст1, Текст2});
        return;
    }
    // 3. From here on a failure ends the run without a message; the mass it
    // could not compute (a quantity beyond any number, or a mass beyond any)
    // is emptied, so no mass of earlier inputs stands beside the new ones.
    trapSilent([&] {
        const QString standard = Комбо1->currentText();
        const QString thread = DD1->currentText();
        // A thread text that is no size of this standard, or the text of
        // another size than the row in force (both by shortening the text in
        // the box), computes nothing from the row of another size, and the
        // drawing keeps no dimensions of the size picked before.
        // A standard shortened in its box has no head row: the same.
        const auto sizeRow = bolts::hexRow(bolts::subHeadGroup(standard), thread);
        // headRow may throw for a thread text without a number; trapSilent then leaves head empty,
        // which counts as no head.
        QString head;
        trapSilent([&] { head = bolts::headRow(standard, thread); });
        // A stale row, a thread with no row or a missing head all empty the mass, the designation
        // and every drawing dimension rather than compute from another size.
        if (!sizeRow || *sizeRow != Параметр1->text() || head.isEmpty()) {
            empty({Текст1, Метка6, Метка9, Метка10, Метка11, Метка12, Метка13});
            return;
        }
        // 4. Size row.
        const QString row = Параметр1->text();
        // Size-row fields by 1-based position: pitch 1-4, lb 14-16, b1 18-20, b2 22-24. '1,25A
        // 10B200C 30D 26E 32' gives 1.25, 30, 26 and 32.
        const double Lb = fieldNumber(row, 14, 3);
        const double b1 = fieldNumber(row, 18, 3);
        const double P = fieldNumber(row, 1, 4);
        const double b2 = fieldNumber(row, 22, 3);
        // 5-8. Sub-head, diameter, holes (the head is found above).
        const double k = bolts::subHeadHeight(standard, thread);
        const double d = bolts::nominalDiameter(thread);
        const QString holes = bolts::holePair(thread);
        // С is in characters 2-4 of the hole pair and Г in 6-8, so 'С  2Г2,5' gives 2 and 2.5.
        const double С = fieldNumber(holes, 2, 3);
        const double Г = fieldNumber(holes, 6, 3);
        // 9. Dimensions on the drawing.
        Метка10->setText(LL1->currentText());
        Метка13->setText(thread);
        // From a head row like 'S 13H5,5M0,006319': S is 13 in characters 2-4, H is 5.5 in 6-8,
        // and the head mass 0.006319 starts at 10.
        Метка12->setText(QStringLiteral("S") + num::toText(fieldNumber(head, 2, 3)));
        const double L = val(LL1->currentText());
        // The overall length shown is L plus the head height H.
        put(Метка11, L + fieldNumber(head, 6, 3));
        // 10-12. Steel mass of one bolt.
        const double M = fieldNumber(head, 10, 10);
        const double d2 = pitchDiameter(d, P);
        double m1;
        // Shank mass: sub-head bolts take d under the head for k and the pitch diameter for the
        // rest. Others take d for L − Lb and the pitch diameter for Lb when L reaches Lb, or the
        // pitch diameter for the whole length. 7798-70 М10 at L 50 has Lb 30: 20 mm at d and 30 at
        // d2.
        if (bolts::subHeadGroup(standard))
            m1 = M + w(cylinder(d, k)) + w(cylinder(d2, L - k));
        else if (Lb <= L)
            m1 = M + w(cylinder(d, L - Lb)) + w(cylinder(d2, Lb));
        else
            m1 = M + w(cylinder(d2, L));
        // 13. The holes and recesses of the versions.
        const double v = val(Комбо4->currentText());
        const double S = fieldNumber(head, 2, 3);
        const double H = fieldNumber(head, 6, 3);
        const double crossHole = w(cylinder(С, d2));
        const double recess = 0.3 * w(cylinder(0.8 * S, H));
        // Standards starting with 7 subtract by version: 2 the cross hole, 3 a cylinder of
        // diameter Г and length 2S − Г, 4 the recess, 5 both the recess and the cross hole. The
        // 15... standards subtract the recess for version 2 only.
        if (tarvel::columns(standard, 1, 1) == QStringLiteral("7")) {
            if (v == 2)
                m1 -= crossHole;
            else if (v == 3)
                m1 -= w(cylinder(Г, 2 * S - Г));
            else if (v == 4)
                m1 -= recess;
            else if (v == 5)
                m1 = m1 - recess - crossHole;
        } else if (standard == QStringLiteral("15589-70") || standard == QStringLiteral("15590-70") ||
                   standard == QStringLiteral("15591-70")) {
            if (v == 2)
                m1 -= recess;
        }
        // 14-15. Mass of the quantity.
        const double m = m1 / kSteel * rho;
        writeMass(Текст1, m * val(Текст6), Ladder::BoltNut);
        // 16. Thread length, or the thread up to the head.
        И_01->hide();
        И_00->hide();
        Метка9->show();
        // When L ≤ Lb, the bolt is drawn threaded to the head with both overlays and no
        // thread-length figure. Otherwise the figure is b1 up to 150 mm and b2 above.
        if (L <= Lb) {
            Метка9->hide();
            И_01->show();
            И_00->show();
        } else {
            Метка9->setText(num::toText(L <= 150 ? b1 : b2));
        }
        // 17. Designation.
        const bool noPrefix = v == 1 || thread == QStringLiteral("М1,6") || thread == QStringLiteral("М2") ||
                              thread == QStringLiteral("М2,5") || thread == QStringLiteral("М3");
        Метка6->setText(QStringLiteral("Болт ") + (noPrefix ? QString() : Комбо4->currentText()) + thread +
                        QStringLiteral("x") + LL1->currentText() + QStringLiteral(" ГОСТ ") + standard);
    }, [this] { Текст1->clear(); });
}

// ---- Procedures of the machine-tool bolts -------------------------------------------

void ФормаБолты::Условие()
{
    // An unknown designation leaves the previous row in Параметр2.
    if (const auto row = bolts::machineRow(DD2->currentText()))
        Параметр2->setText(*row);
}

void ФормаБолты::Рисунок_1()
{
    // Hides every kind picture and the swing-only thread-length controls before showing those of
    // the red-bordered kind.
    for (QWidget *c : {static_cast<QWidget *>(Метка17), static_cast<QWidget *>(Комбо6),
                       static_cast<QWidget *>(И_12201), static_cast<QWidget *>(И_13152_1),
                       static_cast<QWidget *>(И_13152_2), static_cast<QWidget *>(И_14724)})
        c->hide();
    DD2->clear();
    if (red(Рама[0])) {
        И_12201->show();
        DD2->addItems(bolts::designations(bolts::Kind::QuickRelease));
    } else if (red(Рама[1])) {
        И_13152_1->show();
        DD2->addItems(bolts::designations(bolts::Kind::MachinedSlot));
    } else if (red(Рама[2])) {
        И_14724->show();
        Метка17->show();
        Комбо6->show();
        DD2->addItems(bolts::designations(bolts::Kind::Swing));
    } else {
        // With no frame red, the designation list stays empty and its text is cleared.
        DD2->setEditText(QString());
        return;
    }
    // Selects the first designation of the kind.
    setComboText(DD2, DD2->itemText(0));
}

void ФормаБолты::AA2()
{
    // 1. The row of the designation.
    const bool found = bolts::machineRow(DD2->currentText()).has_value();
    Условие();
    // 2-3. The checks.
    if (Комбо2->currentText().isEmpty()) {
        ask(kAskMaterial);
        empty({Текст1, Текст2, Метка26});
        Комбо2->setFocus();
        return;
    }
    if (Текст6->text().isEmpty()) {
        Текст2->clear();
        ask(kAskQuantity);
        Текст6->setFocus();
        Метка26->clear();
        return;
    }
    // A designation text that is no catalogue designation (shortened in the
    // box) shows no other bolt's data under its name, dimensions included.
    if (!found) {
        empty({Текст2, Метка26, MMM, LLL, BBB, Метка24, DDD, III});
        return;
    }
    // A failure from here on ends the run without a message and empties the
    // mass, as in the hex bolts.
    trapSilent([&] {
        // 4. Density; a text that is no material and no number empties the mass.
        double rho = 0;
        if (!trapSilent([&] { rho = density(Комбо2->currentText()); })) {
            Текст2->clear();
            return;
        }
        // 5. Dimensions.
        const QString R = Параметр2->text();
        // Row fields by position, as in 'М8 L 32b 8D 20H   6I 25G20'. The thread is in 1-3, L 32
        // in 5-7, b 8 in 9-10 and D 20 in 12-14. H 6 in 16-19 is added to L, giving 38. I 25 is in
        // 21-23 and the mass 20 starts at 25.
        MMM->setText(tarvel::columns(R, 1, 3));
        put(LLL, fieldNumber(R, 5, 3));
        put(BBB, fieldNumber(R, 9, 2));
        put(Метка24, fieldNumber(R, 16, 4) + val(LLL));
        put(DDD, fieldNumber(R, 12, 3));
        put(III, fieldNumber(R, 21, 3));
        put(Текст2, fieldNumber(R, 25, 6));
        // 6. Increased thread length of the swing bolts.
        if (Комбо6->currentText() == QStringLiteral("увеличенная")) {
            // Only swing designations have an increased entry. It replaces the thread length and
            // the mass text, which is read back below as the single-bolt mass.
            if (const auto inc = bolts::increased(DD2->currentText())) {
                III->setText(QString::number(inc->threadLength));
                Текст2->setText(QString::fromUtf8(inc->mass));
            }
        }
        // 7. Diameter label.
        if (red(Рама[2]) || red(Рама[0])) {
            DDD->setText(QStringLiteral("ф") + DDD->text());
        } else if (red(Рама[1])) {
            // A machined-slot row with 0 in the D column shows the b value, without the ф mark.
            if (val(DDD) == 0)
                put(DDD, val(BBB));
            else
                DDD->setText(QStringLiteral("ф") + DDD->text());
        }
        // 8. Designation.
        QString standard;
        if (red(Рама[0]))
            standard = QStringLiteral(" ГОСТ 12201-66");
        else if (red(Рама[1]))
            standard = QStringLiteral(" ГОСТ 13152-67");
        else if (red(Рама[2]))
            standard = QStringLiteral(" ГОСТ 14724-69");
        Метка26->setText(QStringLiteral("Болт ") + DD2->currentText() + standard);
        // 9-10. Mass of the quantity.
        const double G = val(Текст2);
        const double q = val(Текст6);
        writeMass(Текст2, q * (G / 1000 / kSteel * rho), Ladder::BoltNut);
    }, [this] { Текст2->clear(); });
}

// ---- Handlers -------------------------------------------------------------------------

void ФормаБолты::standardPicked()
{
    // Sets the tooltip of the picked standard; typed text that is no standard keeps the old
    // tooltip.
    for (const StandardTip &t : kTips)
        if (QString::fromUtf8(t.standard) == Комбо1->currentText())
            Комбо1->setToolTip(QString::fromUtf8(t.tip));
    // Resets the pitch, clears the lists and refills versions, pictures and threads before
    // recomputing; Резьба1 runs ДлинаРезьбы again for the new first thread.
    setComboText(Комбо3, QStringLiteral("крупный"));
    Очистка();
    Исполнение();
    setComboText(Комбо4, QStringLiteral("1"));
    ДлинаРезьбы();
    Рисунок();
    Резьба1();
    AA1();
}

void ФормаБолты::versionPicked()
{
    Рисунок();
    // For 7805-70 coarse threads below М4, only the version 1 picture is shown, whatever version
    // is chosen.
    if (Комбо1->currentText() == QStringLiteral("7805-70") && Комбо3->currentText() == QStringLiteral("крупный") &&
        smallThread(DD1->currentText())) {
        И[1]->show();
        И[2]->hide();
        И[3]->hide();
    }
    AA1();
}

void ФормаБолты::pitchPicked()
{
    Резьба1();
    AA1();
}

void ФормаБолты::threadPicked()
{
    ДлинаРезьбы();
    const bool is7805 = Комбо1->currentText() == QStringLiteral("7805-70");
    // A small coarse 7805-70 thread forces version 1 and its picture. For another thread, versions
    // 2 and 3 get their own picture back, since Рисунок does not run here.
    if (is7805 && Комбо3->currentText() == QStringLiteral("крупный") && smallThread(DD1->currentText())) {
        setComboText(Комбо4, QStringLiteral("1"));
        И[1]->show();
        И[2]->hide();
        И[3]->hide();
    }
    double v = 0;
    if (is7805 && num::tryParse(Комбо4->currentText(), v)) {
        if (v == 2) {
            И[2]->show();
            И[1]->hide();
            И[3]->hide();
        } else if (v == 3) {
            И[3]->show();
            И[1]->hide();
            И[2]->hide();
        }
    }
    AA1();
}

void ФормаБолты::chooseKind(int kind)
{
    // Marks only the chosen frame red, then refills the designations and recomputes; a failure
    // ends both silently.
    for (int i = 0; i < 3; ++i)
        setBorder(Рама[i], i == kind ? kRed : kOther);
    trapSilent([this] {
        Рисунок_1();
        AA2();
    });
}

void ФормаБолты::designationPicked()
{
    // Machined-slot designations pick the drawing by the parity of their last digit: 7002-2461 is
    // odd and shows the first, 7002-2462 is even and shows the second.
    if (red(Рама[1])) {
        double d = 0;
        if (num::tryParse(tarvel::lastChars(DD2->currentText(), 1), d)) {
            const bool even = d / 2 == std::trunc(d / 2);
            И_13152_1->setVisible(!even);
            И_13152_2->setVisible(even);
        }
    }
    AA2();
}

void ФормаБолты::bothFamilies()
{
    // A material pick affects both families, so both are recomputed.
    AA1();
    AA2();
}

void ФормаБолты::materialChanged()
{
    // Ignored while loading, when the start values are set.
    if (m_loading)
        return;
    const QString t = Комбо2->currentText();
    // A pick from the list is handled by the pick itself.
    if (materials().contains(t))
        return;
    // Emptied text empties both masses. Any other typed text recomputes both, and AA1 and AA2
    // handle text that is no material.
    if (t.isEmpty())
        empty({Текст1, Текст2});
    else
        bothFamilies();
}

void ФормаБолты::quantityChanged()
{
    if (m_loading)
        return;
    // An emptied quantity empties both masses; otherwise both families recompute.
    if (Текст6->text().isEmpty())
        empty({Текст1, Текст2});
    else
        bothFamilies();
}
