/*
 * Shows the gas-cutting allowance per side, limit deviation and marking allowance for a
 * steel-sheet blank. The blank is chosen by steel group, cutting method, thickness range and
 * largest sheet size. Each list pick and option click calls AAA, which maps the two range texts
 * back to table indexes through gascut and writes the three result boxes. The steel-group list
 * only decides whether a per-row addition applies. Double-clicking the allowance passes its text
 * to tarvel::handOff.
 */
#include "gascut.h"

#include "gascuttable.h"
#include "shell/events.h"
#include "shell/handoff.h"

#include <QSignalBlocker>

TARVEL_REGISTER_WINDOW("Припуски", Форма57)

namespace {
const QColor kPanel(255, 255, 192);

// Bolds the box's own font at 18 points, keeping its family.
void bigFont(QLineEdit *box)
{
    QFont f = box->font();
    f.setBold(true);
    f.setPointSizeF(18);
    box->setFont(f);
}
} // namespace

Форма57::Форма57()
    : BlankWindow(QStringLiteral("Форма57"), QStringLiteral("Припуски"), 5535, 4320, QColor(224, 224, 224))
{

    QLabel *Метка1 = label(QStringLiteral("Метка1"),
                           QStringLiteral("Припуски на сторону и предельные отклонения по ГОСТ 12169-82 при "
                                          "кислородной резке стальных листов "),
                           120, 120, 5295, 495);
    Метка1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    QGroupBox *Рамка1 = frame(QStringLiteral("Рамка1"), QString(), 120, 600, 5295, 3615);
    tarvel::setBackColor(Рамка1, kPanel);
    label(QStringLiteral("Метка2"), QStringLiteral("Заготовки из ..."), 120, 240, 2775, 255, Рамка1);
    Комбо1 = combo(QStringLiteral("Комбо1"), 120, 480, 5055, 315, false, Рамка1);
    Опция1 = option(QStringLiteral("Опция1"), QStringLiteral("ручная резка"), 120, 960, 1575, 255, Рамка1);
    Опция2 = option(QStringLiteral("Опция2"), QStringLiteral("резка на стационарной машине"), 1920, 960, 3255, 255,
                    Рамка1);
    for (QRadioButton *o : {Опция1, Опция2})
        tarvel::setBackColor(o, kPanel);
    label(QStringLiteral("Метка3"), QStringLiteral("Толщина листа"), 120, 1320, 1695, 255, Рамка1);
    Комбо2 = combo(QStringLiteral("Комбо2"), 120, 1560, 1935, 315, false, Рамка1);
    label(QStringLiteral("Метка4"), QStringLiteral("Максимальный размер листа"), 2400, 1320, 2775, 255, Рамка1);
    Комбо3 = combo(QStringLiteral("Комбо3"), 2400, 1560, 2775, 315, false, Рамка1);
    label(QStringLiteral("Метка7"), QStringLiteral("Припуски и допуски для заготовки"), 120, 2160, 3375, 255, Рамка1);
    // The allowance hands itself off, but not while it reads "-".
    Текст1 = resultBox(QStringLiteral("Текст1"), 3480, 1920, 1095, 495, Рамка1, false);
    ev::onDoubleClick(Текст1, [this] {
        if (Текст1->text() != QLatin1String("-"))
            tarvel::handOff(Текст1->text());
    });
    bigFont(Текст1);
    tarvel::setForeColor(Текст1, QColor(128, 0, 0));
    Текст2 = resultBox(QStringLiteral("Текст2"), 4560, 2130, 615, 285, Рамка1, false);
    tarvel::setForeColor(Текст2, QColor(192, 0, 0));
    label(QStringLiteral("Метка5"), QStringLiteral("Припуск для разметки"), 120, 2520, 2295, 255, Рамка1);
    label(QStringLiteral("Метка6"), QStringLiteral("(с учетом половины ширины реза)"), 120, 2760, 3375, 255, Рамка1);
    Текст3 = resultBox(QStringLiteral("Текст3"), 3480, 2520, 1095, 495, Рамка1, false);
    bigFont(Текст3);
    tarvel::setBackColor(exitButton(QStringLiteral("Комманда2"), 3960, 3120, 1215, 375, Рамка1),
                         QColor(255, 224, 192));

    for (QComboBox *c : {Комбо1, Комбо2, Комбо3}) {
        filterKeys(c, keys::kNone);
        ev::onListClick(c, [this] { AAA(); });
    }
    ev::onOptionClick(Опция1, [this] { AAA(); });
    ev::onOptionClick(Опция2, [this] { AAA(); });

    // Load: the lists on their first items, then manual cutting, whose click computes.
    for (auto [box, items] : {std::pair{Комбо1, &gascut::steelGroups()}, std::pair{Комбо2, &gascut::rowTexts()},
                              std::pair{Комбо3, &gascut::columnTexts()}}) {
        // The blocker silences each list's signals while it is filled and set to its first item,
        // so nothing connected to them runs on a half-filled list.
        const QSignalBlocker quiet(box);
        box->addItems(*items);
        box->setCurrentIndex(0);
    }
    Опция1->setChecked(true);
    centre();
}

void Форма57::AAA()
{
    const int row = gascut::rowOfText(Комбо2->currentText());
    const int column = gascut::columnOfText(Комбо3->currentText());
    // An empty or unknown range text gives −1, and the result boxes then keep their previous
    // values.
    if (row < 0 || column < 0)
        return;
    const auto method = Опция1->isChecked() ? gascut::Method::Manual : gascut::Method::Machine;
    // Only the first steel group goes without the addition. Any other group takes the row's
    // addition, which lands on both the allowance and the marking allowance.
    const double addition =
        Комбо1->currentText() == gascut::steelGroups().first() ? 0 : gascut::mediumCarbonAddition(row);
    const double k = gascut::halfKerf(method, row);
    const gascut::Allowance a = gascut::allowance(method, row, column);
    put(Текст1, a.allowance + addition);
    put(Текст2, a.deviation);
    // The marking allowance adds the half kerf for the method and row. Worked: a medium-carbon
    // sheet over 20 up to 40 cut by hand is row 2, with addition 2 and half kerf 2, so Текст3 is
    // Текст1 plus 2.
    put(Текст3, a.allowance + k + addition);
}
