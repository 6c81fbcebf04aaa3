/*
 * Builds the I-beam window with four series rows. Each row has a list D[i], filled with the keys
 * of one ibeam table, and a result box R[i], and any pick runs AA. compute looks up all four
 * current designations in their own tables, then writes each result in turn. Each result is either
 * the mass for the length and count, or the length for that mass and count. The constructor ends
 * with finishLoad and then AA, so the first designations are computed at once.
 */
#include "ibeam.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/helpers.h"
#include "shell/msgbox.h"
#include "shell/numtext.h"

#include <QGroupBox>
#include <cmath>

using namespace sections;

TARVEL_REGISTER_WINDOW("Двутавр", Форма12)

namespace {
// Pairs a table's first row with its row count, so that the four tables, each of its own length,
// fit in one array.
struct Series {
    const ibeam::Row *rows;
    std::size_t count;
};
// The array length N is deduced from the table's type, so the count always matches the table.
template <std::size_t N> Series series(const ibeam::Row (&t)[N]) { return {t, N}; }

// Linear search by exact key text: the first matching row wins, and a text matching no key gives
// null.
const ibeam::Row *lookup(const Series &s, const QString &text)
{
    for (std::size_t i = 0; i < s.count; ++i)
        if (qs(s.rows[i].key) == text)
            return &s.rows[i];
    return nullptr;
}
} // namespace

Форма12::Форма12() : SectionFrame(QStringLiteral("Форма12"), QStringLiteral("Двутавры"), 6555, 3390)
{
    tileBackground(240, 3000);

    QLabel *m2 = caption(QStringLiteral("Метка2"), QStringLiteral("Длина, мм"), 120, 240, 1095, 375);
    Текст1 = inputBox(QStringLiteral("Текст1"), QStringLiteral("1000"), kDecimal, 1200, 240, 1095, 285);
    caption(QStringLiteral("Метка7"), QStringLiteral("Количество"), 120, 600, 1215, 375);
    Kol = inputBox(QStringLiteral("Kol"), QStringLiteral("1"), kDigits, 1680, 600, 615, 285);

    QGroupBox *frame = this->frame(QStringLiteral("Рамка1"), QStringLiteral("Считать"), 2400, 120, 3975, 615);
    const QColor yellow(255, 255, 192);
    // A loop over the single frame; it gives the frame an opaque yellow fill.
    for (QWidget *w : {static_cast<QWidget *>(frame)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, yellow);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }

    caption(QStringLiteral("Метка8"), QStringLiteral("Номер"), 4080, 960, 855, 375);
    QLabel *m3 = caption(QStringLiteral("Метка3"), QStringLiteral("Масса в кг"), 5160, 960, 1095, 375);
    m3->setStyleSheet(QStringLiteral("color: rgb(128,0,128);"));

    const QString titles[4] = {
        QStringLiteral("Двутавры стальные горячекатанные"),
        QStringLiteral("Двутавры стальные горячекатанные с параллельными гранями полок"),
        QStringLiteral("Двутавры дополнительной серии (Д)"),
        QStringLiteral("Балки двутавровые стальные специальные"),
    };
    const QString labels[4] = {QStringLiteral("Метка1"), QStringLiteral("Метка4"), QStringLiteral("Метка5"),
                               QStringLiteral("Метка6")};
    const QString lists[4] = {QStringLiteral("D1_T"), QStringLiteral("D2_T"), QStringLiteral("D3_T"),
                              QStringLiteral("D4_T")};
    const QString results[4] = {QStringLiteral("Текст2"), QStringLiteral("Текст3"), QStringLiteral("Текст4"),
                                QStringLiteral("Текст5")};
    const double tops[4] = {1200, 1560, 2040, 2400};
    const QStringList items[4] = {keysOf(ibeam::kSeries1), keysOf(ibeam::kSeries2), keysOf(ibeam::kSeries3),
                                  keysOf(ibeam::kSeries4)};
    for (int i = 0; i < 4; ++i) {
        // The second title, the parallel-flange one, gets a caption 615 twips high; the other
        // three get 375.
        caption(labels[i], titles[i], 120, tops[i], 3975, i == 1 ? 615 : 375);
        D[i] = combo(lists[i], 4080, tops[i], 975, 315, true);
        ev::fill(D[i], items[i]);
        D[i]->setCurrentIndex(0);
        filterKeys(D[i], kNone);
        ev::onPick(D[i], [this] { AA(); });
        R[i] = resultBox(results[i], 5160, tops[i], 1215, 285);
    }

    exit(5160, 2880, 1215, 375, false);

    ModeSwitch sw;
    sw.lengthCaption = m2;
    sw.resultCaptions = {m3};
    sw.lengthBox = Текст1;
    sw.lengthInLengthMode = QStringLiteral("1");
    makeModeOptions(sw, 2520, 360, 1935, 255, 4440, 360, 1815, 255);
    // The two mode options get the same yellow fill as the frame.
    for (QRadioButton *o : {m_opt1, m_opt2}) {
        o->setAutoFillBackground(true);
        QPalette p = o->palette();
        p.setColor(QPalette::Window, yellow);
        o->setPalette(p);
    }

    // Load: mass mode, then the first run.
    m_opt1->setChecked(true);
    finishLoad();
    // Runs after finishLoad so the first designations of all four lists are computed on opening.
    AA();
}

void Форма12::compute()
{
    const Series all[4] = {series(ibeam::kSeries1), series(ibeam::kSeries2), series(ibeam::kSeries3),
                           series(ibeam::kSeries4)};
    const ibeam::Row *found[4];
    // All four rows are found before any result is written.
    for (int i = 0; i < 4; ++i)
        found[i] = lookup(all[i], D[i]->currentText());

    for (int i = 0; i < 4; ++i) {
        // The loop stops at the first series without a row: it shows the message and focuses that
        // list. Results of earlier series stay written.
        if (!found[i]) {
            msg::sorry(QStringLiteral("Укажите правильно номер сортамента"), this);
            D[i]->setFocus();
            return;
        }
        const double m = found[i]->kgPerM;
        double r;
        if (massMode()) {
            const double l = number(Текст1);
            const double n = number(Kol);
            // m × l × n / 10, rounded half up, then / 100 gives kg to two decimals. For example,
            // 9.46 kg/m, 1000 mm and 1 piece give 946, and so 9.46. The trunc(x + 0.5) rounds half
            // up for positive values only.
            r = std::trunc(chk::div(chk::mul(chk::mul(m, l), n), 10) + 0.5) / 100;
        } else {
            const double w = number(Текст1);
            const double n = number(Kol);
            // The length box is read as a mass here: 1000 × w / m / n, rounded to whole mm. For
            // example, 20 kg at 10 kg/m and 1 piece give 2000.
            r = std::trunc(chk::div(chk::div(chk::mul(1000, w), m), n) + 0.5);
        }
        R[i]->setText(num::toText(r));
    }
}
