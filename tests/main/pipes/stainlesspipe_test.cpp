// Stainless pipe window: mass or length by diameter, wall and steel grade.
#include "pipes/stainlesspipe.h"
#include "shell/tables.h"
#include "windowtest.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

namespace {
// Chooses a list item by its exact text, as a click would.
void chooseItem(const QWidget *w, const QString &list, const QString &item)
{
    auto *l = gt::get<QListWidget>(w, list);
    QVERIFY(l);
    const auto found = l->findItems(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Exactly one item must match, case and spaces included. The diameter texts carry their
    // padding, so "  57" finds the item and "57" does not. On a miss, the failure message names
    // both the list and the item.
    QVERIFY2(found.size() == 1, qPrintable(list + ": " + item));
    l->setCurrentItem(found.first());
}
} // namespace

class StainlessPipeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { gt::init(); }
    void init() { gt::clearBoxes(); }
    void cleanup()
    {
        wt::close<Форма29>();
        // QLocale::setDefault lasts for the whole process. Restoring the Russian locale after
        // every slot keeps pointLocale's English setting from reaching later slots, which expect
        // comma decimals such as "0,024".
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    }

    void opening()
    {
        auto *w = wt::fresh<Форма29>();
        QCOMPARE(gt::boxTexts(), QString());
        QCOMPARE(w->windowTitle(), QString("Трубы"));
        // With the defaults of 1000 mm and one pipe, the 5x0,2 size in 12Х18Н10Т gives 0,024 kg.
        // The designation is assembled from the chosen diameter, wall and grade.
        QCOMPARE(wt::read(w, "Комбо1;Текст1;Текст2;Метка5;Метка7;Текст3;Текст4"),
                 QString("Комбо1=12Х18Н10Т;Текст1=1000;Текст2=1;Метка5=Длина, мм;Метка7=Масса, кг;Текст3=0,024;"
                         "Текст4=Труба 5x0,2-12Х18Н10Т ГОСТ 9941-81"));
        QCOMPARE(wt::items(w, "Список2"), QStringList({"0,2", "0,3", "0,4", "0,5", "0,6", "0,8", "1,0"}));
        // Diameter texts are padded: "    5" has four leading spaces, "  57" two, "100" none.
        // Every chooseItem call below must repeat that padding.
        QCOMPARE(gt::get<QListWidget>(w, "Список1")->currentItem()->text(), QString("    5"));
        QCOMPARE(gt::get<QListWidget>(w, "Список2")->currentItem()->text(), QString("0,2"));
        QCOMPARE(wt::items(w, "Список1").size(), 68);
        QCOMPARE(wt::items(w, "Комбо1").size(), 20);
        QVERIFY(gt::get<QPushButton>(w, "Комманда1"));
    }

    // Tab walks from the diameter list through the grade, the walls, the mode,
    // the inputs, the result and "Выход" to the designation; the window opens
    // in the middle of the screen.
    void focusOrderAndPlace()
    {
        auto *w = wt::fresh<Форма29>();
        QWidget *start = gt::get<QWidget>(w, "Список1");
        QStringList order;
        // Follows the focus chain from Список1. It keeps only named, tab-focusable widgets of this
        // window that are visible in it. It stops after ten names, or when the next widget would
        // be the start again.
        for (QWidget *x = start; order.size() < 10; x = x->nextInFocusChain()) {
            if (x->window() == w && (x->focusPolicy() & Qt::TabFocus) && !x->objectName().isEmpty()
                && x->isVisibleTo(w))
                order << x->objectName();
            if (x->nextInFocusChain() == start)
                break;
        }
        QCOMPARE(order, QStringList({"Список1", "Комбо1", "Список2", "Опция1", "Опция2", "Текст1", "Текст2",
                                     "Текст3", "Комманда1", "Текст4"}));
        // Without a primary screen the placement check is skipped. Otherwise the frame centre may
        // differ from the centre of the available area by at most 4 pixels, measured as a
        // Manhattan distance.
        if (QScreen *s = QGuiApplication::primaryScreen())
            QVERIFY((w->frameGeometry().center() - s->availableGeometry().center()).manhattanLength() <= 4);
    }

    // Diameter, wall, grade, mode and inputs against the worked examples.
    void compute_data()
    {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("s");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<bool>("lengthMode");
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("designation");
        // Length mode with 1 kg and one pipe. The 1000 mm default weighs 0,0239766 kg (0,024
        // shown), so 1 kg needs 1000 / 0,0239766 ≈ 41707 mm.
        QTest::newRow("opening, 1 kg") << "    5" << "0,2" << "12Х18Н10Т" << true << "Текст1=1;Текст2=1" << "41707"
                                       << "Труба 5x0,2-12Х18Н10Т ГОСТ 9941-81";
        // Mass mode: 1000 mm of 57x3,5 weighs 4,6473 kg, shown as 4,65. The next row inverts it:
        // 1000 / 4,6473 ≈ 215,18, shown as 215,2.
        QTest::newRow("57x3,5 04Х18Н10") << "  57" << "3,5" << "04Х18Н10" << false << "Текст1=1000;Текст2=1"
                                         << "4,65" << "Труба 57x3,5-04Х18Н10 ГОСТ 9941-81";
        QTest::newRow("57x3,5 04Х18Н10, 1 kg") << "  57" << "3,5" << "04Х18Н10" << true << "Текст1=1;Текст2=1"
                                               << "215,2" << "Труба 57x3,5-04Х18Н10 ГОСТ 9941-81";
        // Same 57x3,5 size as the 04Х18Н10 row. These two grades with З give 4,76 and 4,71 against
        // 4,65. So each grade text reaches its own entry, and the letter in the key must match
        // exactly.
        QTest::newRow("Ze grade 8,1") << "  57" << "3,5" << "08Х17Н15МЗТ" << false << "Текст1=1000;Текст2=1"
                                      << "4,76" << "Труба 57x3,5-08Х17Н15МЗТ ГОСТ 9941-81";
        QTest::newRow("Ze grade 8") << "  57" << "3,5" << "10Х17Н1ЗМ2Т" << false << "Текст1=1000;Текст2=1"
                                    << "4,71" << "Труба 57x3,5-10Х17Н1ЗМ2Т ГОСТ 9941-81";
        QTest::newRow("273x6,0") << "273" << "6,0" << "12Х18Н10Т" << false << "Текст1=1000;Текст2=1" << "40,01"
                                 << "Труба 273x6,0-12Х18Н10Т ГОСТ 9941-81";
        // Ten pipes of 6000 mm make 60 m in total. The result 4546 is whole, so the mass for all
        // pipes together is shown.
        QTest::newRow("273x12, ten pipes") << "273" << "12" << "08Х13" << false << "Текст1=6000;Текст2=10"
                                           << "4546" << "Труба 273x12-08Х13 ГОСТ 9941-81";
        // Two pipes share the 5 kg. The result 111,9 is one length in mm for each pipe, not for 5
        // kg in a single pipe.
        QTest::newRow("100x10, 5 kg in two") << "100" << "10" << "17Х18Н9" << true << "Текст1=5;Текст2=2"
                                             << "111,9" << "Труба 100x10-17Х18Н9 ГОСТ 9941-81";
        // In mass mode, zero pipes gives a result of 0 rather than a failure. The failures slot
        // shows that zero pipes in length mode ends the computation instead.
        QTest::newRow("no pipes") << "    5" << "0,2" << "12Х18Н10Т" << false << "Текст1=1000;Текст2=0" << "0"
                                  << "Труба 5x0,2-12Х18Н10Т ГОСТ 9941-81";
    }
    void compute()
    {
        QFETCH(QString, d);
        QFETCH(QString, s);
        QFETCH(QString, grade);
        QFETCH(bool, lengthMode);
        QFETCH(QString, inputs);
        QFETCH(QString, result);
        QFETCH(QString, designation);
        auto *w = wt::fresh<Форма29>();
        // The mode is chosen before any input is filled. Switching resets Текст1 (see modeSwitch),
        // and that reset would overwrite the row's inputs if it came later.
        if (lengthMode)
            wt::choose(w, "Опция2");
        chooseItem(w, "Список1", d);
        chooseItem(w, "Список2", s);
        gt::pick(w, "Комбо1", grade);
        // Inputs go in last, after the sizes and grade, so they replace the defaults that each
        // selection leaves in place.
        wt::fill(w, inputs);
        QCOMPARE(wt::read(w, "Текст3;Текст4"), "Текст3=" + result + ";Текст4=" + designation);
        QCOMPARE(gt::boxTexts(), QString());
    }

    // The two grades with the letter З are keyed by the Cyrillic letter.
    void cyrillicZe()
    {
        // Positions 2 and 11 of the key order are pinned here. Reordering kGrades breaks this slot
        // even when the texts stay right.
        const QStringList grades = tarvel::keysOf(pipes::stainless::kGrades);
        // U+0417 is the Cyrillic capital Ze. In "08Х17Н15МЗТ" it sits at index 9, and in
        // "10Х17Н1ЗМ2Т" at index 7.
        QCOMPARE(grades.at(2).at(9), QChar(0x0417));
        QCOMPARE(grades.at(11).at(7), QChar(0x0417));
        // A Latin digit 3 would look the same on screen but give a different key. Grade texts
        // picked in compute_data would then find no density.
        QVERIFY(!grades.at(2).contains(QLatin1Char('3')));
        QVERIFY(!grades.at(11).contains(QLatin1Char('3')));
    }

    void modeSwitch()
    {
        auto *w = wt::fresh<Форма29>();
        // Length mode puts 1 kg into Текст1 and swaps the two labels. The result 41707 matches the
        // "opening, 1 kg" row.
        wt::choose(w, "Опция2");
        QCOMPARE(wt::read(w, "Текст1;Метка5;Метка7;Текст3"),
                 QString("Текст1=1;Метка5=Масса, кг;Метка7=Длина, мм;Текст3=41707"));
        wt::choose(w, "Опция1");
        // Going back to mass mode restores 1000 mm and the 0,024 kg result rather than keeping the
        // previous input.
        QCOMPARE(wt::read(w, "Текст1;Метка5;Метка7;Текст3"),
                 QString("Текст1=1000;Метка5=Длина, мм;Метка7=Масса, кг;Текст3=0,024"));
    }

    // Each diameter offers the ladder walls of its range, the smallest chosen.
    void wallRanges_data()
    {
        QTest::addColumn<QString>("d");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("5") << "    5" << 7 << "0,2" << "1,0";
        QTest::newRow("21") << "  21" << 18 << "0,3" << "4,0";
        QTest::newRow("63") << "  63" << 19 << "1,5" << "8,5";
        QTest::newRow("76") << "  76" << 13 << "3,0" << "8,5";
        QTest::newRow("95") << "  95" << 16 << "3,0" << "10";
        QTest::newRow("100") << "100" << 22 << "1,5" << "10";
        QTest::newRow("180") << "180" << 25 << "2,5" << "22";
        QTest::newRow("200") << "200" << 23 << "2,5" << "18";
        QTest::newRow("273") << "273" << 11 << "6,0" << "12";
    }
    void wallRanges()
    {
        QFETCH(QString, d);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        auto *w = wt::fresh<Форма29>();
        // First moves to 57 with a 4,0 wall. The switch to each tested diameter then has to
        // replace a wall that is not that diameter's smallest.
        chooseItem(w, "Список1", "  57");
        chooseItem(w, "Список2", "4,0");
        chooseItem(w, "Список1", d);
        const QStringList walls = wt::items(w, "Список2");
        QCOMPARE(walls.size(), count);
        QCOMPARE(walls.first(), first);
        QCOMPARE(walls.last(), last);
        // After the switch, the current wall is the first of the new list, and the designation's
        // "x<wall>-" part follows it.
        QCOMPARE(gt::get<QListWidget>(w, "Список2")->currentItem()->text(), first);
        QVERIFY(gt::text(w, "Текст4").contains("x" + first + "-"));
    }

    // Every diameter of the list is a key of the range table, and its range
    // bounds are walls of the ladder.
    void everyDiameterHasWalls()
    {
        auto *w = wt::fresh<Форма29>();
        for (const QString &d : wt::items(w, "Список1")) {
            const QStringList walls = pipes::stainless::wallsFor(d);
            QVERIFY2(!walls.isEmpty(), qPrintable(d));
            const auto *row = tarvel::findRow(pipes::stainless::kDiameters, d);
            // The diameter's range text gives the first wall in its columns 1 to 3 and the last
            // wall from column 5 on. The list built by wallsFor must agree with both.
            const QString range = tarvel::qs(row->range);
            QCOMPARE(walls.first(), tarvel::columns(range, 1, 3));
            QCOMPARE(walls.last(), tarvel::columnsFrom(range, 5));
        }
        QCOMPARE(gt::boxTexts(), QString());
    }

    // Several values are masses seen in compute. For example, 0.0239766 is shown as 0,024, 4.6473
    // as 4,65, 215.18 as 215,2 and 41706.5 as 41707. The rows at 0.1, 999.96 and 1000.4 sit at the
    // edges between bands of decimals.
    void magnitudeLadder_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<double>("rounded");
        QTest::newRow("below 0.1") << 0.0239766 << 0.024;
        QTest::newRow("just below 0.1") << 0.09999 << 0.1;
        QTest::newRow("0.1 takes three") << 0.1 << 0.1;
        QTest::newRow("0.12345") << 0.12345 << 0.123;
        QTest::newRow("below 100") << 4.6473 << 4.65;
        QTest::newRow("below 1000") << 215.18 << 215.2;
        QTest::newRow("999.96") << 999.96 << 1000.0;
        QTest::newRow("1000 is whole") << 1000.4 << 1000.0;
        QTest::newRow("half up") << 41706.5 << 41707.0;
    }
    void magnitudeLadder()
    {
        QFETCH(double, v);
        QFETCH(double, rounded);
        // For doubles, QCOMPARE uses a fuzzy comparison. A rounded value such as 0.123 therefore
        // matches even though it has no exact binary form.
        QCOMPARE(pipes::stainless::roundByMagnitude(v), rounded);
    }

    // Failures end the computation without a message and leave no result
    // of other inputs in the result box.
    void failures_data()
    {
        QTest::addColumn<bool>("lengthMode");
        QTest::addColumn<QString>("inputs");
        QTest::newRow("quantity emptied") << false << "Текст2=";
        QTest::newRow("length emptied") << false << "Текст1=";
        QTest::newRow("no pipes, length mode") << true << "Текст2=0";
        // The key filter lets a point be typed into Текст1 (see keyFilters). Under the Russian
        // locale, though, "1.5" does not parse, so the failure comes from conversion, not from
        // input.
        QTest::newRow("point under the comma locale") << false << "Текст1=1.5";
        QTest::newRow("two separators") << false << "Текст2=1,2,3";
    }
    void failures()
    {
        QFETCH(bool, lengthMode);
        QFETCH(QString, inputs);
        auto *w = wt::fresh<Форма29>();
        if (lengthMode)
            wt::choose(w, "Опция2");
        // The designation is captured before the bad input. The check below requires it to stay
        // unchanged while only the result empties.
        const QString designation = gt::text(w, "Текст4");
        wt::fill(w, inputs);
        QCOMPARE(wt::read(w, "Текст3;Текст4"), "Текст3=;Текст4=" + designation);
        QCOMPARE(gt::boxTexts(), QString());
        // Back in mass mode with good inputs, the window computes again, so a failure leaves no
        // lasting state behind.
        wt::choose(w, "Опция1");
        wt::fill(w, "Текст1=1000;Текст2=1");
        QCOMPARE(gt::text(w, "Текст3"), QString("0,024"));
    }

    // A grade text that is no grade has no density: the result empties
    // rather than showing a mass of 0.
    void unknownGrade()
    {
        auto *w = wt::fresh<Форма29>();
        auto *grade = gt::get<QComboBox>(w, "Комбо1");
        grade->lineEdit()->setFocus();
        grade->lineEdit()->end(false);
        // With the cursor moved to the end, one Backspace drops the final letter, leaving
        // "12Х18Н10", a text with no grade entry.
        QTest::keyClick(grade->lineEdit(), Qt::Key_Backspace);
        QCOMPARE(grade->currentText(), QString("12Х18Н10"));
        // Editing the grade text alone leaves the previous result standing. The result only
        // empties once another input triggers a new computation.
        QCOMPARE(gt::text(w, "Текст3"), QString("0,024"));
        gt::setText(w, "Текст2", "2");
        QCOMPARE(gt::text(w, "Текст3"), QString());
        QCOMPARE(gt::boxTexts(), QString());
        gt::pick(w, "Комбо1", "12Х18Н10Т");
        // With a real grade again and two pipes, the result is 2 × 0,024 = 0,048.
        QCOMPARE(gt::text(w, "Текст3"), QString("0,048"));
    }

    void keyFilters()
    {
        auto *w = wt::fresh<Форма29>();
        auto *len = gt::get<QLineEdit>(w, "Текст1");
        len->clear();
        QTest::keyClicks(len, "1a.5");
        // The length box drops letters but keeps digits and the point, even though a point then
        // fails to parse under the comma locale.
        QCOMPARE(len->text(), QString("1.5"));
        auto *n = gt::get<QLineEdit>(w, "Текст2");
        n->clear();
        QTest::keyClicks(n, "2,b");
        // The quantity box keeps the comma and drops the letter.
        QCOMPARE(n->text(), QString("2,"));
        // The result and designation boxes take no typed characters at all, so their texts stay
        // exactly as they were.
        for (const char *name : {"Текст3", "Текст4"}) {
            auto *box = gt::get<QLineEdit>(w, name);
            const QString before = box->text();
            QTest::keyClicks(box, "7a,");
            QCOMPARE(box->text(), before);
        }
        QCOMPARE(gt::boxTexts(), QString());
    }

    // Under a point locale the window opens quietly; the fractional walls
    // follow the locale, the whole walls below 10 keep their own texts, and
    // the densities, written with a comma, fail silently.
    void pointLocale()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        auto *w = wt::fresh<Форма29>();
        // Walls below 1 take the locale's point. "1,0" keeps its comma, because whole walls keep
        // the texts they were written with.
        QCOMPARE(wt::items(w, "Список2"), QStringList({"0.2", "0.3", "0.4", "0.5", "0.6", "0.8", "1,0"}));
        // The result is empty even for the valid default size, because the density cannot be read
        // under this locale.
        QCOMPARE(gt::text(w, "Текст3"), QString());
        QCOMPARE(gt::boxTexts(), QString());
    }

    void handOff()
    {
        auto *w = wt::fresh<Форма29>();
        gt::doubleClick(w, "Текст3");
        // Double-clicking the result hands its text "0,024" to registerX.
        QCOMPARE(wt::registerX(), QString("0,024"));
        gt::doubleClick(w, "Текст4");
        // Double-clicking the designation leaves registerX at the earlier "0,024". The designation
        // text is never handed over.
        QCOMPARE(wt::registerX(), QString("0,024"));
    }
};

QTEST_MAIN(StainlessPipeTest)
#include "stainlesspipe_test.moc"
