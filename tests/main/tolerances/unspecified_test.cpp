// The unspecified tolerances window and its table.
#include "shell/tables.h"
#include "tolerances/tolerancetables.h"
#include "tolerances/unspecified.h"
#include "windowtest.h"

#include <QGroupBox>

using tarvel::qs;

namespace {
// Every notes check reads the text through this helper. The callers split it on a newline followed
// by a carriage return, in that order, so any change to that separator in the window breaks all of
// them.
QString notesOf(const QWidget *w) { return gt::text(w, "Метка7"); }
} // namespace

// QtTest calls init before and cleanup after every test function, so each slot starts from what
// init sets up and not from the choices of the previous slot.
class UnspecifiedTolerancesTest : public QObject {
    Q_OBJECT
    Форма63 *w = nullptr;

private slots:
    void initTestCase() { gt::init(); }
    void init() { w = wt::fresh<Форма63>(); }
    void cleanup() { wt::close<Форма63>(); }

    void atLoad()
    {
        // This compares pointers. The object registered under the name Форма63 must be the one
        // init produced, not a second instance.
        QCOMPARE(tarvel::openRegistered(QStringLiteral("Форма63")), w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Неуказанные допуски"));
        // At load the kind is radial runout, the interval is the first one and the degree group is
        // 12, which gives 0,2 mm. Поле0 and Поле1 both read 4.
        QCOMPARE(wt::read(w, "Комбо1;Комбо2;Комбо3;Текст1;Метка6;Поле0;Поле1"),
                 QStringLiteral("Комбо1=радиального биения;Комбо2=до 3;Комбо3=12;Текст1=0,2;Метка6=мм;Поле0=4;Поле1=4"));
        // The load state has twelve intervals, while kinds_data shows sixteen for set 3. This
        // count therefore tells which interval set is filled.
        QCOMPARE(wt::items(w, "Комбо2").size(), 12);
        // There are exactly four degree groups, and the middle two use a dash with spaces around
        // it. typedTexts shows that the unspaced form matches no cell.
        QCOMPARE(wt::items(w, "Комбо3").join('|'), QStringLiteral("12|13 - 14|15 - 16|17"));
        // Kinds are listed alphabetically, not by table code. Their codes here run 4, 1, 4, 3, 4,
        // 2, so a list index is not a table code.
        QCOMPARE(wt::items(w, "Комбо1").join('|'),
                 QStringLiteral("пересечения осей|перпендикулярности|радиального биения|симметричности|соосности|"
                                "торцевого биения"));
        // Splitting on the two-character pair, not on either character alone, gives exactly three
        // notes at load.
        const QStringList notes = notesOf(w).split(QStringLiteral("\n\r"));
        QCOMPARE(notes.size(), 3);
        QCOMPARE(notes[0], QStringLiteral("1. Допуски соосности и пересечения осей приведены в диаметральном выражении."));
        QVERIFY(notes[2].endsWith(QStringLiteral("элемента с большим размером.")));
        // Рамка3 carries a window colour of RGB 255, 255, 220 in its palette.
        QCOMPARE(gt::get<QGroupBox>(w, "Рамка3")->palette().color(QPalette::Window), QColor(255, 255, 220));
        // Both code fields stay hidden. The tests read them only as text.
        QVERIFY(gt::get<QWidget>(w, "Поле0")->isHidden() && gt::get<QWidget>(w, "Поле1")->isHidden());
    }

    // The state column packs five texts in the order of its trailing comment. For example,
    // perpendicularity gives interval set 3, table code 1, first interval до 10, 16 intervals and
    // 0,06 at group 12.
    void kinds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("state"); // interval set, table code, interval, items, value at "12"
        QTest::addColumn<int>("notes");
        QTest::addColumn<QString>("firstNote");
        QTest::newRow("perpendicularity") << "перпендикулярности" << "3 1 до 10 16 0,06" << 2
                                          << "1. За базу, к которой относится допуск перпендикулярности, принимается "
                                             "поверхность (или ось поверхности), образующая большую сторону прямого "
                                             "угла, а при одинаковых размерах сторон угла - поверхность, имеющую "
                                             "меньшую шероховатость.";
        QTest::newRow("face runout") << "торцевого биения" << "3 2 до 10 16 0,025" << 2
                                     << "1. Если с данным торцом связано несколько осевых размеров разной точности, "
                                        "то неуказанный допуск торцевого биения выбирается по более точному "
                                        "квалитету.";
        // The symmetry note keeps a trailing space, and QCOMPARE is exact, so that space is part
        // of the expected text.
        QTest::newRow("symmetry") << "симметричности" << "4 3 до 3 12 0,2" << 2
                                  << "1. Допуски симметричности приведены в диаметральном выражении. ";
        // Axis intersection shares set 4 and code 4 with the load state, yet it has three notes
        // where the other rows have two.
        QTest::newRow("axis intersection") << "пересечения осей" << "4 4 до 3 12 0,2" << 3
                                           << "1. Допуски соосности и пересечения осей приведены в диаметральном "
                                              "выражении.";
    }
    void kinds()
    {
        QFETCH(QString, kind);
        QFETCH(QString, state);
        QFETCH(int, notes);
        QFETCH(QString, firstNote);
        gt::pick(w, "Комбо1", kind);
        // The joined order matches the state column: Поле0, Поле1, the current interval, the
        // interval count and Текст1.
        QCOMPARE(QStringList({gt::text(w, "Поле0"), gt::text(w, "Поле1"), gt::text(w, "Комбо2"),
                              QString::number(wt::items(w, "Комбо2").size()), gt::text(w, "Текст1")})
                     .join(' '),
                 state);
        const QStringList parts = notesOf(w).split(QStringLiteral("\n\r"));
        QCOMPARE(parts.size(), notes);
        QCOMPARE(parts[0], firstNote);
        // Neither a carriage return nor a newline may close the text, so the separator only ever
        // sits between notes.
        QVERIFY(!notesOf(w).endsWith('\r') && !notesOf(w).endsWith('\n'));
    }

    // Each row sets kind, interval and group, then reads Текст1. Together the rows reach all four
    // table codes, including the largest interval of each set.
    void values_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("expected");
        QTest::newRow("code 1 largest") << "перпендикулярности" << "свыше 6300 до 10000" << "17" << "8";
        QTest::newRow("code 1, 250-400") << "перпендикулярности" << "свыше 250 до 400" << "17" << "1,6";
        QTest::newRow("code 2, 250-400") << "торцевого биения" << "свыше 250 до 400" << "17" << "1";
        QTest::newRow("code 2 largest") << "торцевого биения" << "свыше 6300 до 10000" << "17" << "5";
        QTest::newRow("code 2, 63-100, 15-16") << "торцевого биения" << "свыше 63 до 100" << "15 - 16" << "0,3";
        QTest::newRow("code 3, 250-400") << "симметричности" << "свыше 250 до 400" << "17" << "4";
        QTest::newRow("code 4 largest") << "соосности" << "свыше 1600 до 2500" << "17" << "10";
        // Radial runout reads the code 4 table, the same one as coaxiality, here at a middle
        // interval and the 13 - 14 group.
        QTest::newRow("code 4, 50-120, 13-14") << "радиального биения" << "свыше 50 до 120" << "13 - 14" << "1";
    }
    void values()
    {
        QFETCH(QString, kind);
        QFETCH(QString, interval);
        QFETCH(QString, group);
        QFETCH(QString, expected);
        // The kind goes first because a kind change refills Комбо2 and resets it to its first
        // interval, as sameSetRefilled shows. Picking the interval afterwards keeps it.
        gt::pick(w, "Комбо1", kind);
        gt::pick(w, "Комбо2", interval);
        gt::pick(w, "Комбо3", group);
        // Текст1 is read only after the group pick, the step that typedTexts shows runs the
        // look-up.
        QCOMPARE(gt::text(w, "Текст1"), expected);
    }

    // Radial runout and coaxiality both use set 4. Switching between them still resets the
    // interval to до 3, keeps the group 15 - 16, looks the value up again (0,8 becomes 0,5) and
    // leaves the notes as they were.
    void sameSetRefilled()
    {
        gt::pick(w, "Комбо2", "свыше 10 до 18");
        gt::pick(w, "Комбо3", "15 - 16");
        QCOMPARE(gt::text(w, "Текст1"), QStringLiteral("0,8"));
        const QString notes = notesOf(w);
        gt::pick(w, "Комбо1", "соосности");
        QCOMPARE(wt::read(w, "Комбо2;Комбо3;Текст1"), QStringLiteral("Комбо2=до 3;Комбо3=15 - 16;Текст1=0,5"));
        QCOMPARE(wt::items(w, "Комбо2").size(), 12);
        QCOMPARE(notesOf(w), notes);
    }

    void typedTexts()
    {
        // A typed interval is looked up at the next pick of a degree group.
        gt::setText(w, "Комбо2", "свыше 30 до 50");
        QCOMPARE(gt::text(w, "Текст1"), QStringLiteral("0,2")); // typing runs nothing
        gt::pick(w, "Комбо3", "17");
        // With the typed свыше 30 до 50 and group 17 the value becomes 2, so the typed text was
        // matched against the list entries.
        QCOMPARE(gt::text(w, "Текст1"), QStringLiteral("2"));
        // A group without its blanks, or an interval of the other set: no cell.
        gt::setText(w, "Комбо3", "13-14");
        gt::pick(w, "Комбо2", "до 3");
        // When there is no cell, Текст1 keeps its previous 2 rather than being cleared.
        QCOMPARE(gt::text(w, "Текст1"), QStringLiteral("2"));
        gt::pick(w, "Комбо3", "12");
        QCOMPARE(gt::text(w, "Текст1"), QStringLiteral("0,2"));
        gt::setText(w, "Комбо2", "до 10");
        gt::pick(w, "Комбо3", "17");
        // до 10 is the first interval of set 3, not of set 4, so under radial runout it finds no
        // row and 0,2 stays.
        QCOMPARE(gt::text(w, "Текст1"), QStringLiteral("0,2"));
        // A typed kind is never read.
        gt::setText(w, "Комбо1", "перпендикулярности");
        gt::pick(w, "Комбо3", "12");
        // Поле1 still reads 4. A picked perpendicularity would give code 1, as in kinds_data.
        QCOMPARE(gt::text(w, "Поле1"), QStringLiteral("4"));
        // Typing into the value box changes nothing else; the next look-up writes over it.
        gt::setText(w, "Текст1", "abc");
        gt::pick(w, "Комбо2", "свыше 3 до 10");
        // свыше 3 до 10 at group 12 gives 0,25, which replaces the typed abc.
        QCOMPARE(gt::text(w, "Текст1"), QStringLiteral("0,25"));
        // No message text was left by any of the typed texts above.
        QCOMPARE(gt::boxTexts(), QString());
    }

    // Rows one place apart along the series, degree groups two (code 2: two,
    // four, two) places apart.
    void tableStructure()
    {
        using namespace tolerances;
        // The series holds ten steps per decade over four decades, 0,01 up to 80: forty ascending
        // values. Every table cell must be one of them.
        QList<double> series;
        for (double p = 0.01; p < 100; p *= 10)
            for (double m : {1.0, 1.2, 1.6, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0})
                series << m * p;
        // Returns the index of v in the series, or -1. The 1e-9 tolerance is needed because
        // products such as 1.2 * 0.1 are inexact in binary.
        auto at = [&](double v) {
            for (int i = 0; i < series.size(); ++i)
                if (qAbs(series[i] - v) < 1e-9)
                    return i;
            return -1;
        };
        // One table under check: its rows, its row count, the series gaps between group columns
        // 1-2, 2-3 and 3-4, and the interval keys its rows must carry.
        struct T {
            const UnspecifiedRow *rows;
            int n;
            int steps[3];
            const std::string_view *keys;
        };
        // Row counts 16, 16 and 12 match the interval counts seen in the window. Only face runout
        // has a middle gap of four places.
        const T tables[3] = {{kPerpendicularity, 16, {2, 2, 2}, kLengthIntervals},
                             {kFaceRunout, 16, {2, 4, 2}, kLengthIntervals},
                             {kCoaxiality, 12, {2, 2, 2}, kDiameterIntervals}};
        for (const T &t : tables) {
            // The first cell of row 0 fixes the start, and row r starts r places later. An unknown
            // first value fails here, before any index arithmetic.
            const int first = at(t.rows[0].mm[0]);
            QVERIFY(first >= 0);
            for (int r = 0; r < t.n; ++r) {
                QCOMPARE(qs(t.rows[r].key), qs(t.keys[r]));
                int pos = first + r;
                for (int g = 0; g < 4; ++g) {
                    // Worked case for gaps 2, 4, 2: a row starting at index 10 must hold the
                    // series values at indices 10, 12, 16 and 18.
                    QCOMPARE(at(t.rows[r].mm[g]), pos);
                    if (g < 3)
                        pos += t.steps[g];
                }
            }
        }
    }
};

QTEST_MAIN(UnspecifiedTolerancesTest)
#include "unspecified_test.moc"
