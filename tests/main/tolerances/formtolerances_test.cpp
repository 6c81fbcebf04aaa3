// The form and position tolerances window and its four tables.
#include "shell/tables.h"
#include "tolerances/formtolerances.h"
#include "tolerances/tolerancetables.h"
#include "windowtest.h"

#include <QPlainTextEdit>
#include <cmath>

using tarvel::qs;

namespace {
// Joins the value box and its unit label with a space, for example "12 мкм" at load.
QString value(const QWidget *w) { return gt::text(w, "Текст1") + ' ' + gt::text(w, "Метка6"); }

// Sends Backspace to the editable combo's line edit. With the cursor at the end, this removes the
// last `times` characters, so "до 3" after one press becomes "до ", which no table row matches.
void backspace(QWidget *w, const QString &name, int times)
{
    auto *c = gt::get<QComboBox>(w, name);
    for (int i = 0; i < times; ++i)
        QTest::keyClick(c->lineEdit(), Qt::Key_Backspace);
}

// The series 1, 1.2, 1.6, 2, 2.5, 3, 4, 5, 6, 8 in every decade, from 0.1 on.
QList<double> preferredSeries()
{
    // Six decades are produced (p from 0.1 to 10000, since the next p reaches 1e5), giving 60
    // members from 0.1 up to 80000. The members are products, so they carry rounding error, which
    // is why same() is used to compare them.
    QList<double> s;
    for (double p = 0.1; p < 1e5; p *= 10)
        for (double m : {1.0, 1.2, 1.6, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0})
            s << m * p;
    return s;
}

// Uses a relative tolerance of 1e-9 of b. When |b| is below 1, the tolerance is an absolute 1e-9.
bool same(double a, double b) { return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b)); }

// The expected window heights before tarvel::px scaling: 3620 when the note Текст2 is shown and
// 2420 when it is hidden.
constexpr int kNormal = 4100 - 480, kShort = 2900 - 480;
} // namespace

// Qt Test calls init before and cleanup after every test slot, so each slot starts from a newly
// opened window with its load-time choices.
class FormTolerancesTest : public QObject {
    Q_OBJECT
    Форма64 *w = nullptr;

private slots:
    void initTestCase() { gt::init(); }
    void init() { w = wt::fresh<Форма64>(); }
    void cleanup() { wt::close<Форма64>(); }

    void atLoad()
    {
        QCOMPARE(tarvel::openRegistered(QStringLiteral("Форма64")), w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Допуски формы и расположения"));
        QCOMPARE(wt::read(w, "Комбо1;Комбо2;Комбо3;Поле0;Поле1"),
                 QStringLiteral("Комбо1=радиального биения;Комбо2=до 3;Комбо3=7;Поле0=4;Поле1=4"));
        // This traces to the runout table in tableStructure, with row "до 3" (r = 0) and degree 7.
        // The index is 0 + 0 + 2·6 = 12 in the series 0.8, 1, 1.2, 1.6, 2, 2.5, 3, 4, 5, 6, 8, 10,
        // 12, which gives 12.
        QCOMPARE(value(w), QStringLiteral("12 мкм"));
        QCOMPARE(wt::items(w, "Комбо2").size(), 12);
        QCOMPARE(wt::items(w, "Комбо1").size(), 13);
        // The sixteen degrees match the sixteen columns of each table row's um array.
        QCOMPARE(wt::items(w, "Комбо3").join(' '), QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16"));
        QCOMPARE(w->height(), tarvel::px(kNormal));
        QVERIFY(!gt::get<QWidget>(w, "Текст2")->isHidden());
        QVERIFY(gt::get<QWidget>(w, "Поле0")->isHidden() && gt::get<QWidget>(w, "Поле1")->isHidden());
        const QStringList lines = gt::text(w, "Текст2").split('\n');
        // The text ends with a newline, so splitting it also yields an empty tenth part.
        QCOMPARE(lines.size(), 10); // nine lines, each ended
        QCOMPARE(lines[0].trimmed(), QStringLiteral("1.Допуски распространяются также на"));
        QCOMPARE(lines[8].trimmed(), QStringLiteral("делением их значений пополам."));
        QCOMPARE(w->focusWidget(), gt::get<QWidget>(w, "Текст1"));
    }

    void picks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("degree");
        QTest::addColumn<QString>("expected");
        // Picking a kind moves the interval back to the first one but keeps degree 7. Flatness "до
        // 10" is then index 4 + 12 = 16 from 0.1, which is 4.
        QTest::newRow("flatness, degree 7 kept") << "плоскостности" << "" << "" << "4 мкм";
        QTest::newRow("flatness 4") << "плоскостности" << "до 10" << "4" << "1 мкм";
        // Degree 13 is index 4 + 24 = 28, giving 60 µm. Past 1000 µm... rather, at 60 µm and above
        // the value switches to millimetres, shown here as "0,06 мм".
        QTest::newRow("flatness 13") << "плоскостности" << "до 10" << "13" << "0,06 мм";
        QTest::newRow("flatness smallest") << "прямолинейности" << "до 10" << "1" << "0,25 мкм";
        QTest::newRow("flatness 630-1000, 14") << "плоскостности" << "свыше 630 до 1000" << "14" << "1 мм";
        QTest::newRow("flatness largest") << "плоскостности" << "свыше 6300 до 10000" << "16" << "8 мм";
        QTest::newRow("inclination 40-63, 5") << "наклона" << "свыше 40 до 63" << "5" << "6 мкм";
        QTest::newRow("parallelism 10-16, 3") << "параллельности" << "свыше 10 до 16" << "3" << "1,2 мкм";
        QTest::newRow("face runout largest") << "торцевого биения" << "свыше 6300 до 10000" << "16" << "12 мм";
        QTest::newRow("full face runout 100-160, 9")
            << "полного торцевого биения" << "свыше 100 до 160" << "9" << "60 мкм";
        QTest::newRow("roundness до 3, 1") << "круглости" << "до 3" << "1" << "0,3 мкм";
        QTest::newRow("profile до 3, 13") << "профиля продольного сечения" << "до 3" << "13" << "0,08 мм";
        QTest::newRow("cylindricity largest") << "цилиндричности" << "свыше 1600 до 2500" << "16" << "4 мм";
        QTest::newRow("roundness 1600-2500, 12") << "круглости" << "свыше 1600 до 2500" << "12" << "600 мкм";
        QTest::newRow("runout до 3, 13") << "радиального биения" << "до 3" << "13" << "0,2 мм";
        QTest::newRow("runout largest") << "радиального биения" << "свыше 1600 до 2500" << "16" << "10 мм";
        QTest::newRow("coaxiality 30-50, 5") << "соосности" << "свыше 30 до 50" << "5" << "12 мкм";
        QTest::newRow("axis intersection 3-10, 16") << "пересечения осей" << "свыше 3 до 10" << "16" << "1 мм";
        QTest::newRow("symmetry smallest") << "симметричности" << "до 3" << "1" << "0,8 мкм";
    }
    void picks()
    {
        QFETCH(QString, kind);
        QFETCH(QString, interval);
        QFETCH(QString, degree);
        QFETCH(QString, expected);
        gt::pick(w, "Комбо1", kind);
        if (!interval.isEmpty())
            gt::pick(w, "Комбо2", interval);
        if (!degree.isEmpty())
            gt::pick(w, "Комбо3", degree);
        QCOMPARE(value(w), expected);
    }

    void kindPicks()
    {
        gt::pick(w, "Комбо1", "плоскостности");
        // Поле1 takes the same number as the table code in tableStructure: 1 for flatness, 3 for
        // roundness and 4 for runout.
        QCOMPARE(wt::read(w, "Комбо2;Комбо3;Поле0;Поле1"), QStringLiteral("Комбо2=до 10;Комбо3=7;Поле0=3;Поле1=1"));
        // Flatness uses the 16 length intervals, while runout uses the 12 diameter intervals.
        QCOMPARE(wt::items(w, "Комбо2").size(), 16);
        QCOMPARE(w->height(), tarvel::px(kShort));
        QVERIFY(gt::get<QWidget>(w, "Текст2")->isHidden());
        // Each step starts from the freshly looked-up cell.
        gt::pick(w, "Комбо3", "13");
        QCOMPARE(value(w), QStringLiteral("0,06 мм"));
        gt::pick(w, "Комбо3", "12");
        // Degree 12 is index 26, which is 40, shown in µm.
        QCOMPARE(value(w), QStringLiteral("40 мкм"));
        // A kind of the same table still goes back to the first interval.
        gt::pick(w, "Комбо1", "наклона");
        gt::pick(w, "Комбо2", "свыше 40 до 63");
        gt::pick(w, "Комбо3", "5");
        gt::pick(w, "Комбо1", "параллельности");
        // For parallelism the first cell is 0.4, at index 6. "до 10" with the kept degree 5 is
        // index 6 + 8 = 14, which is 2.5.
        QCOMPARE(gt::text(w, "Комбо2") + ' ' + value(w), QStringLiteral("до 10 2,5 мкм"));
        gt::pick(w, "Комбо1", "соосности");
        QCOMPARE(w->height(), tarvel::px(kNormal));
        QVERIFY(!gt::get<QWidget>(w, "Текст2")->isHidden());
        gt::pick(w, "Комбо1", "цилиндричности");
        QCOMPARE(w->height(), tarvel::px(kShort));
    }

    // A choice that finds no cell leaves the value and its unit as they
    // were: nothing is divided by 1000 twice.
    void noCellKeepsValue()
    {
        gt::pick(w, "Комбо3", "13");
        // Runout "до 3" at degree 13 is index 24, which is 200 µm, shown as "0,2 мм".
        QCOMPARE(value(w), QStringLiteral("0,2 мм"));
        backspace(w, "Комбо2", 1); // "до "
        gt::pick(w, "Комбо3", "14");
        QCOMPARE(value(w), QStringLiteral("0,2 мм"));
        gt::pick(w, "Комбо3", "5");
        QCOMPARE(value(w), QStringLiteral("0,2 мм"));
        // A kind cut short keeps the table code; the interval list is refilled.
        gt::pick(w, "Комбо1", "круглости");
        backspace(w, "Комбо1", 3);
        gt::pick(w, "Комбо3", "1");
        // Roundness starts at 0.3, so the first interval at degree 1 gives 0.3 µm. This shows the
        // roundness table is still used after its kind name was cut.
        QCOMPARE(value(w), QStringLiteral("0,3 мкм"));
        QCOMPARE(gt::text(w, "Поле1"), QStringLiteral("3"));
    }

    void degreeNoNumber()
    {
        gt::pick(w, "Комбо3", "16");
        // Degree 16 is index 30 of the runout series, which is 800 µm, shown as "0,8 мм".
        QCOMPARE(value(w), QStringLiteral("0,8 мм"));
        backspace(w, "Комбо3", 2);
        QCOMPARE(gt::text(w, "Комбо3"), QString());
        gt::pick(w, "Комбо2", "свыше 3 до 10");
        QCOMPARE(value(w), QStringLiteral("0,8 мм"));
        gt::pick(w, "Комбо1", "плоскостности");
        QCOMPARE(value(w), QStringLiteral("0,8 мм"));
        QCOMPARE(w->height(), tarvel::px(kShort)); // the kind still takes effect
        // The value box emptied with Backspace and no cell found: still nothing fails.
        auto *t = gt::get<QLineEdit>(w, "Текст1");
        t->end(false);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(t, Qt::Key_Backspace);
        QCOMPARE(t->text(), QString());
        gt::pick(w, "Комбо2", "до 10");
        // With the degree empty no cell is found, and the emptied value box stays empty beside the
        // unit.
        QCOMPARE(value(w), QStringLiteral(" мм"));
        QCOMPARE(gt::boxTexts(), QString());
    }

    void keysSwallowed()
    {
        for (const char *name : {"Комбо1", "Комбо2", "Комбо3"}) {
            auto *c = gt::get<QComboBox>(w, name);
            const QString before = c->currentText();
            // Each combo must ignore typed digits, letters, spaces and Return, keeping its current
            // text.
            QTest::keyClicks(c->lineEdit(), "1a ");
            QTest::keyClick(c->lineEdit(), Qt::Key_Return);
            QCOMPARE(c->currentText(), before);
        }
        auto *t = gt::get<QLineEdit>(w, "Текст1");
        QTest::keyClicks(t, "9x");
        // The value box also ignores typing, so it keeps the load-time "12".
        QCOMPARE(t->text(), QStringLiteral("12"));
        auto *note = gt::get<QPlainTextEdit>(w, "Текст2");
        const QString before = note->toPlainText();
        QTest::keyClicks(note, "abc 1");
        QCOMPARE(note->toPlainText(), before);
    }

    // Every table: its rows are the interval list, and each cell is the
    // series member r + 2 (d - 1) places from the table's first cell.
    void tableStructure_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<double>("first");
        QTest::newRow("flatness") << 1 << 0.25;
        QTest::newRow("parallelism") << 2 << 0.4;
        QTest::newRow("roundness") << 3 << 0.3;
        QTest::newRow("runout") << 4 << 0.8;
    }
    void tableStructure()
    {
        QFETCH(int, code);
        QFETCH(double, first);
        using namespace tolerances;
        // Codes 1 and 2 key their 16 rows by kLengthIntervals, and codes 3 and 4 key their 12 rows
        // by kDiameterIntervals.
        const FormRow *rows = code == 1 ? kFlatness : code == 2 ? kParallelism : code == 3 ? kRoundness : kRunout;
        const int n = code <= 2 ? 16 : 12;
        QStringList keys, list;
        for (int r = 0; r < n; ++r) {
            keys << qs(rows[r].key);
            list << qs(code <= 2 ? kLengthIntervals[r] : kDiameterIntervals[r]);
        }
        QCOMPARE(keys, list);
        QList<double> series = preferredSeries();
        // The runout table begins with a lone 0.8 before the series proper.
        if (code == 4)
            series = QList<double>{0.8} + series.mid(series.indexOf(1.0));
        int start = -1;
        // Series members are distinct, so at most one index matches. If none does, start stays -1
        // and the test fails.
        for (int i = 0; i < series.size(); ++i)
            if (same(series[i], first))
                start = i;
        QVERIFY(start >= 0);
        // Each row shifts one place and each degree two places. For example, runout row 0 at
        // degree 7 is series index 12, which is 12, the value shown at load.
        for (int r = 0; r < n; ++r)
            for (int d = 1; d <= 16; ++d)
                QVERIFY2(same(rows[r].um[d - 1], series.value(start + r + 2 * (d - 1))),
                         qPrintable(qs(rows[r].key) + QStringLiteral(" degree ") + QString::number(d)));
    }
};

QTEST_MAIN(FormTolerancesTest)
#include "formtolerances_test.moc"
