// Steel pipe window: seamless and water-gas pipes computed side by side.
#include "pipes/steelpipe.h"
#include "windowtest.h"

#include <QLocale>

namespace {
// The order in which wt::read reports the result fields. Текст3 and Текст4 give the outer diameter
// and wall of the chosen bore. Текст1 and Текст2 give the seamless and water-gas masses or
// lengths. Текст6 and Текст5 give their designations.
const QString kResults = QStringLiteral("Текст3;Текст4;Текст1;Текст2;Текст6;Текст5");

// Left edge and width of the bore list.
QPair<int, int> span(const QWidget *w)
{
    // Reads the bore list's left edge and width as laid out, so the layout can be compared with
    // expected pairs.
    const QRect r = gt::get<QWidget>(w, "Комбо3")->geometry();
    return {r.x(), r.width()};
}
QPair<int, int> span(double l, double width)
{
    // Turns expected left and width values into pixels with tarvel::px, in the same form as the
    // measured pair.
    return {tarvel::px(l), tarvel::px(width)};
}
} // namespace

class SteelPipeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { gt::init(); }
    void init() { gt::clearBoxes(); }
    void cleanup()
    {
        wt::close<Форма15>();
        // Default locales last across slots. Putting the Russian one back keeps pointLocale from
        // changing the comma texts that later slots expect.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    }

    void opening()
    {
        auto *w = wt::fresh<Форма15>();
        QCOMPARE(gt::boxTexts(), QString());
        QCOMPARE(w->windowTitle(), QString("Трубы стальные"));
        QCOMPARE(wt::read(w, "L;K;D1;S1;Комбо2;Комбо3;Метка4;Метка3;Метка9"),
                 QString("L=1000;K=1;D1=20;S1=2,5;Комбо2=обыкновенная;Комбо3=6;"
                         "Метка4=Длина, мм;Метка3=Масса, кг;Метка9=Масса, кг"));
        // For bore 6 the water-gas pipe is 10,2 with a 2 wall, matching the "6x2" designation. Its
        // 1000 mm weighs 0,4 kg, against 1,08 for the 20x2,5 seamless pipe.
        QCOMPARE(wt::read(w, kResults), QString("Текст3=10,2;Текст4=2;Текст1=1,08;Текст2=0,4;"
                                                "Текст6=Труба 20x2,5 ГОСТ 8732-78;Текст5=Труба 6x2 ГОСТ 3262-75"));
        QCOMPARE(wt::items(w, "S1").size(), 7);
        QVERIFY(gt::get<QRadioButton>(w, "Опция1")->isChecked());
        QVERIFY(gt::get<QRadioButton>(w, "Опция4")->isChecked());
        QCOMPARE(gt::text(w, "Опция3"), QString("Оцинкованные"));
        // The series label is padded with spaced dots, and the check includes the trailing space.
        QCOMPARE(gt::text(w, "Метка5"), QString("Серия . . . . . . . . . . . . . "));
        // For the default "обыкновенная" series, the bore list uses the narrower placement.
        // boreLists shows the light series widening it.
        QCOMPARE(span(w), span(3980, 700));
    }

    // Worked examples: mode, seamless size, series and bore, coating, L, K.
    void compute_data()
    {
        QTest::addColumn<bool>("lengthMode");
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("s");
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("bore");
        QTest::addColumn<bool>("galvanised");
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("expected");
        QTest::newRow("defaults") << false << "20" << "2,5" << "обыкновенная" << "6" << false << "L=1000;K=1"
                                  << "Текст3=10,2;Текст4=2;Текст1=1,08;Текст2=0,4;"
                                     "Текст6=Труба 20x2,5 ГОСТ 8732-78;Текст5=Труба 6x2 ГОСТ 3262-75";
        // Galvanising changes only the water-gas pipe. Its mass rises from 0,4 to 0,42 and its
        // designation gains the Ц- prefix, while the seamless fields stay the same.
        QTest::newRow("galvanised") << false << "20" << "2,5" << "обыкновенная" << "6" << true << "L=1000;K=1"
                                    << "Текст3=10,2;Текст4=2;Текст1=1,08;Текст2=0,42;"
                                       "Текст6=Труба 20x2,5 ГОСТ 8732-78;Текст5=Труба Ц-6x2 ГОСТ 3262-75";
        // Length mode with 1 kg: the seamless pipe weighs 1,08 kg per 1000 mm, so 1 kg gives 1000
        // / 1,079 ≈ 927 mm.
        QTest::newRow("1 kg") << true << "20" << "2,5" << "обыкновенная" << "6" << false << "L=1;K=1"
                              << "Текст3=10,2;Текст4=2;Текст1=927;Текст2=2473;"
                                 "Текст6=Труба 20x2,5 ГОСТ 8732-78;Текст5=Труба 6x2 ГОСТ 3262-75";
        QTest::newRow("1 kg galvanised") << true << "20" << "2,5" << "обыкновенная" << "6" << true << "L=1;K=1"
                                         << "Текст3=10,2;Текст4=2;Текст1=927;Текст2=2401;"
                                            "Текст6=Труба 20x2,5 ГОСТ 8732-78;Текст5=Труба Ц-6x2 ГОСТ 3262-75";
        // 92689 mm for 100 kg is 926,89 mm per kg, in line with the 927 of the 1 kg row. The large
        // result is shown as a whole number.
        QTest::newRow("100 kg") << true << "20" << "2,5" << "обыкновенная" << "6" << false << "L=100;K=1"
                                << "Текст3=10,2;Текст4=2;Текст1=92689;Текст2=247265;"
                                   "Текст6=Труба 20x2,5 ГОСТ 8732-78;Текст5=Труба 6x2 ГОСТ 3262-75";
        // 247265 / 240063 ≈ 1,03, so the galvanised water-gas pipe is about 3% heavier per metre.
        QTest::newRow("100 kg galvanised") << true << "20" << "2,5" << "обыкновенная" << "6" << true << "L=100;K=1"
                                           << "Текст3=10,2;Текст4=2;Текст1=92689;Текст2=240063;"
                                              "Текст6=Труба 20x2,5 ГОСТ 8732-78;Текст5=Труба Ц-6x2 ГОСТ 3262-75";
        // Three pipes of 6000 mm make 18 m. The water-gas result 7,28 / 18 ≈ 0,404 kg/m agrees
        // with the 0,4 of one metre, and the seamless mass keeps two decimals even above 1000.
        QTest::newRow("530x9, 3 pipes") << false << "530" << "9" << "обыкновенная" << "6" << false << "L=6000;K=3"
                                        << "Текст3=10,2;Текст4=2;Текст1=2081,35;Текст2=7,28;"
                                           "Текст6=Труба 530x9 ГОСТ 8732-78;Текст5=Труба 6x2 ГОСТ 3262-75";
        QTest::newRow("57x3") << false << "57" << "3" << "обыкновенная" << "6" << false << "L=1000;K=1"
                              << "Текст3=10,2;Текст4=2;Текст1=3,99;Текст2=0,4;"
                                 "Текст6=Труба 57x3 ГОСТ 8732-78;Текст5=Труба 6x2 ГОСТ 3262-75";
        // For the reinforced bore 150, Текст3 shows 165 and Текст4 5,5. The designation, however,
        // is written with the bore, as 150x5,5.
        QTest::newRow("150 reinforced") << false << "21,3" << "2,8" << "усиленная" << "150" << false
                                        << "L=6000;K=1"
                                        << "Текст3=165;Текст4=5,5;Текст1=7,66;Текст2=129,8;"
                                           "Текст6=Труба 21,3x2,8 ГОСТ 8732-78;Текст5=Труба 150x5,5 ГОСТ 3262-75";
        QTest::newRow("150 reinforced galvanised")
            << false << "20" << "2,5" << "усиленная" << "150" << true << "L=6000;K=1"
            << "Текст3=165;Текст4=5,5;Текст1=6,47;Текст2=133,69;"
               "Текст6=Труба 20x2,5 ГОСТ 8732-78;Текст5=Труба Ц-150x5,5 ГОСТ 3262-75";
        // Light-series bore texts can carry their wall in parentheses. "15 (2,35)" gives the wall
        // 2,35, and the designation "15x2,35" has no parentheses.
        QTest::newRow("light 15 (2,35)") << false << "20" << "2,5" << "легкая" << "15 (2,35)" << false
                                         << "L=1000;K=1"
                                         << "Текст3=21,3;Текст4=2,35;Текст1=1,08;Текст2=1,1;"
                                            "Текст6=Труба 20x2,5 ГОСТ 8732-78;Текст5=Труба 15x2,35 ГОСТ 3262-75";
        QTest::newRow("light 20 (2,5)") << false << "20" << "2,5" << "легкая" << "20 (2,5)" << false
                                        << "L=1000;K=1"
                                        << "Текст3=26,8;Текст4=2,5;Текст1=1,08;Текст2=1,5;"
                                           "Текст6=Труба 20x2,5 ГОСТ 8732-78;Текст5=Труба 20x2,5 ГОСТ 3262-75";
        // The light bore 6 has a 1,8 wall against 2 in the ordinary series, so its mass drops to
        // 0,37.
        QTest::newRow("light 6") << false << "20" << "2,5" << "легкая" << "6" << false << "L=1000;K=1"
                                 << "Текст3=10,2;Текст4=1,8;Текст1=1,08;Текст2=0,37;"
                                    "Текст6=Труба 20x2,5 ГОСТ 8732-78;Текст5=Труба 6x1,8 ГОСТ 3262-75";
        // In the thread series, bore 20 has an outer diameter of 26, where the light series gives
        // 26,8.
        QTest::newRow("thread 20") << false << "20" << "2,5" << "под накатку резьбы" << "20" << false
                                   << "L=1000;K=1"
                                   << "Текст3=26;Текст4=2,5;Текст1=1,08;Текст2=1,45;"
                                      "Текст6=Труба 20x2,5 ГОСТ 8732-78;Текст5=Труба 20x2,5 ГОСТ 3262-75";
        // Zero pipes and zero kilograms both give 0 in both results. Zero pipes in length mode, by
        // contrast, is a failure (see failures_data).
        QTest::newRow("no pipes") << false << "20" << "2,5" << "обыкновенная" << "6" << false << "L=1000;K=0"
                                  << "Текст3=10,2;Текст4=2;Текст1=0;Текст2=0;"
                                     "Текст6=Труба 20x2,5 ГОСТ 8732-78;Текст5=Труба 6x2 ГОСТ 3262-75";
        QTest::newRow("0 kg") << true << "20" << "2,5" << "обыкновенная" << "6" << false << "L=0;K=1"
                              << "Текст3=10,2;Текст4=2;Текст1=0;Текст2=0;"
                                 "Текст6=Труба 20x2,5 ГОСТ 8732-78;Текст5=Труба 6x2 ГОСТ 3262-75";
    }
    void compute()
    {
        QFETCH(bool, lengthMode);
        QFETCH(QString, d);
        QFETCH(QString, s);
        QFETCH(QString, series);
        QFETCH(QString, bore);
        QFETCH(bool, galvanised);
        QFETCH(QString, inputs);
        QFETCH(QString, expected);
        auto *w = wt::fresh<Форма15>();
        // The mode goes first because switching it resets L. Galvanising comes after the bore, and
        // the inputs come last.
        if (lengthMode)
            wt::choose(w, "Опция2");
        gt::pick(w, "D1", d);
        gt::pick(w, "S1", s);
        gt::pick(w, "Комбо2", series);
        gt::pick(w, "Комбо3", bore);
        if (galvanised)
            wt::choose(w, "Опция3");
        wt::fill(w, inputs);
        QCOMPARE(wt::read(w, kResults), expected);
        QCOMPARE(gt::boxTexts(), QString());
    }

    void modeSwitch()
    {
        auto *w = wt::fresh<Форма15>();
        // L is set to 250 first, so the checks show that the mode switch ignores it: the value
        // becomes 1 here and 1000 on the way back.
        gt::setText(w, "L", "250");
        wt::choose(w, "Опция2");
        // In length mode Метка4 names the mass, and both result labels become "Длина, мм".
        QCOMPARE(wt::read(w, "L;Метка4;Метка3;Метка9;Текст1;Текст2"),
                 QString("L=1;Метка4=Масса, кг;Метка3=Длина, мм;Метка9=Длина, мм;Текст1=927;Текст2=2473"));
        wt::choose(w, "Опция1");
        QCOMPARE(wt::read(w, "L;Метка4;Метка3;Метка9;Текст1;Текст2"),
                 QString("L=1000;Метка4=Длина, мм;Метка3=Масса, кг;Метка9=Масса, кг;Текст1=1,08;Текст2=0,4"));
        QCOMPARE(gt::boxTexts(), QString());
    }

    // Each outer diameter offers one run of the wall ladder, its thinnest wall chosen.
    void wallLists_data()
    {
        QTest::addColumn<QString>("d");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // Each row gives the number of walls offered for that outer diameter, plus the first and
        // last wall texts. Whole walls such as "4" have no decimal part.
        QTest::newRow("20") << "20" << 7 << "2,5" << "4";
        QTest::newRow("22") << "22" << 7 << "2,5" << "4";
        QTest::newRow("40") << "40" << 15 << "2,5" << "8";
        QTest::newRow("42") << "42" << 19 << "2,5" << "10";
        QTest::newRow("51") << "51" << 16 << "3" << "10";
        QTest::newRow("54") << "54" << 17 << "3" << "11";
        QTest::newRow("57") << "57" << 19 << "3" << "13";
        QTest::newRow("82,5") << "82,5" << 23 << "3,5" << "19";
        QTest::newRow("140") << "140" << 32 << "4,5" << "36";
        QTest::newRow("299") << "299" << 38 << "7,5" << "75";
        QTest::newRow("325") << "325" << 38 << "7,5" << "75";
        QTest::newRow("377") << "377" << 35 << "9" << "75";
        QTest::newRow("550") << "550" << 35 << "9" << "75";
    }
    void wallLists()
    {
        QFETCH(QString, d);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        auto *w = wt::fresh<Форма15>();
        gt::pick(w, "D1", d);
        const QStringList walls = wt::items(w, "S1");
        QCOMPARE(walls.size(), count);
        QCOMPARE(walls.first(), first);
        QCOMPARE(walls.last(), last);
        // Choosing the diameter selects its thinnest wall, and the seamless designation starts
        // with "Труба <d>x<wall> ".
        QCOMPARE(gt::text(w, "S1"), first);
        QVERIFY(gt::text(w, "Текст6").startsWith("Труба " + d + "x" + first + " "));
    }

    // Every diameter of the list has walls, and the counts of the groups add up.
    void everyDiameterHasWalls()
    {
        auto *w = wt::fresh<Форма15>();
        const QStringList ds = wt::items(w, "D1");
        // The diameter list holds 70 entries, and each must give a non-empty wall list.
        QCOMPARE(ds.size(), 70);
        for (const QString &d : ds)
            QVERIFY2(!pipes::steel::wallsFor(d).isEmpty(), qPrintable(d));
        // Lookup is by exact text: "21.3" with a point, " 20" with a leading space and the empty
        // text all find no walls.
        QVERIFY(pipes::steel::wallsFor("21.3").isEmpty());
        QVERIFY(pipes::steel::wallsFor(" 20").isEmpty());
        QVERIFY(pipes::steel::wallsFor("").isEmpty());
        QCOMPARE(gt::boxTexts(), QString());
    }

    void choosingAgainResetsTheWall()
    {
        auto *w = wt::fresh<Форма15>();
        gt::pick(w, "D1", "57");
        gt::pick(w, "S1", "10");
        // Picking the same diameter again still resets the wall, from 10 back to 3.
        gt::pick(w, "D1", "57");
        QCOMPARE(gt::text(w, "S1"), QString("3"));
        gt::pick(w, "S1", "10");
        gt::pick(w, "D1", "60");
        // Moving to 60 likewise drops the 10 wall for the thinnest one, 3.
        QCOMPARE(gt::text(w, "S1"), QString("3"));
    }

    void boreLists()
    {
        auto *w = wt::fresh<Форма15>();
        gt::pick(w, "Комбо2", "легкая");
        // The light series offers 17 bores, with "15 (2,35)" at index 3. Its first bore is "6",
        // and that bore is chosen.
        QCOMPARE(wt::items(w, "Комбо3").size(), 17);
        QCOMPARE(wt::items(w, "Комбо3").at(3), QString("15 (2,35)"));
        QCOMPARE(gt::text(w, "Комбо3"), QString("6"));
        // The longer light-series texts come with a wider bore list placed further left.
        QCOMPARE(span(w), span(3480, 1200));
        gt::pick(w, "Комбо2", "под накатку резьбы");
        QCOMPARE(wt::items(w, "Комбо3"),
                 QStringList({"10", "15", "20", "25", "32", "40", "50", "65"}));
        // The thread series starts at bore 10, so 10 becomes the choice, and the bore list returns
        // to its narrow placement.
        QCOMPARE(gt::text(w, "Комбо3"), QString("10"));
        QCOMPARE(span(w), span(3980, 700));
        gt::pick(w, "Комбо2", "усиленная");
        QCOMPARE(wt::items(w, "Комбо3").size(), 15);
        QCOMPARE(gt::text(w, "Комбо3"), QString("6"));
    }

    // A failed or emptied input leaves no result of the old inputs beside
    // the new sizes.
    void failures_data()
    {
        QTest::addColumn<bool>("lengthMode");
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("box");
        QTest::newRow("K emptied") << false << "K=" << QString();
        QTest::newRow("L emptied") << true << "L=" << QString();
        // Unparsable text and zero pipes in length mode put ОшибкаДанныхТекст() into boxTexts,
        // while an emptied field leaves boxTexts empty.
        QTest::newRow("point under the comma locale") << false << "L=1.5" << ОшибкаДанныхТекст();
        QTest::newRow("two separators") << false << "L=1,2,3" << ОшибкаДанныхТекст();
        QTest::newRow("no pipes in the length mode") << true << "K=0" << ОшибкаДанныхТекст();
    }
    void failures()
    {
        QFETCH(bool, lengthMode);
        QFETCH(QString, inputs);
        QFETCH(QString, box);
        auto *w = wt::fresh<Форма15>();
        if (lengthMode)
            wt::choose(w, "Опция2");
        // The reinforced 150 pipe is chosen first, so the recovery check below must show 129,8
        // rather than the default 0,4.
        gt::pick(w, "Комбо2", "усиленная");
        gt::pick(w, "Комбо3", "150");
        // Clearing here discards anything left by the picks, so the check below sees only what the
        // bad input caused.
        gt::clearBoxes();
        wt::fill(w, inputs);
        QCOMPARE(gt::boxTexts(), box);
        // Both results empty out, so no mass from the old inputs stands beside the new sizes.
        QCOMPARE(wt::read(w, "Текст1;Текст2"), QString("Текст1=;Текст2="));
        // Good values again recompute everything.
        gt::clearBoxes();
        wt::choose(w, "Опция1");
        wt::fill(w, "L=6000;K=1");
        // Good values bring back the 150x5,5 result for 6000 mm, with no message.
        QCOMPARE(wt::read(w, "Текст2;Текст5"), QString("Текст2=129,8;Текст5=Труба 150x5,5 ГОСТ 3262-75"));
        QCOMPARE(gt::boxTexts(), QString());
    }

    void keyFilters()
    {
        auto *w = wt::fresh<Форма15>();
        auto *l = gt::get<QLineEdit>(w, "L");
        auto *k = gt::get<QLineEdit>(w, "K");
        l->clear();
        k->clear();
        QTest::keyClicks(l, "2a,5x");
        QTest::keyClicks(k, "3.,b");
        // L keeps digits and the comma. K keeps only digits, dropping both the point and the
        // comma, so the number of pipes is typed as a whole number.
        QCOMPARE(wt::read(w, "L;K"), QString("L=2,5;K=3"));
        // The result and designation boxes take no typed characters.
        for (const char *name : {"Текст1", "Текст2", "Текст5", "Текст6"}) {
            auto *box = gt::get<QLineEdit>(w, name);
            const QString before = box->text();
            QTest::keyClicks(box, "7a,");
            QCOMPARE(box->text(), before);
        }
    }

    void handOff()
    {
        auto *w = wt::fresh<Форма15>();
        gt::doubleClick(w, "Текст1");
        // Double-clicking a mass hands its text to registerX, first the seamless 1,08 and then the
        // water-gas 0,4.
        QCOMPARE(wt::registerX(), QString("1,08"));
        gt::doubleClick(w, "Текст2");
        QCOMPARE(wt::registerX(), QString("0,4"));
        gt::doubleClick(w, "Текст6");
        // A designation hands nothing over, so registerX keeps 0,4.
        QCOMPARE(wt::registerX(), QString("0,4"));
    }

    // Fractional walls follow the locale; the diameters are fixed texts.
    void pointLocale()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        auto *w = wt::fresh<Форма15>();
        // Walls below 3 follow the locale, such as "2.5", while the whole wall "3" has no
        // separator.
        QCOMPARE(wt::items(w, "S1").mid(0, 4), QStringList({"2.5", "2.6", "2.8", "3"}));
        // Diameter texts are fixed, so "21,3" keeps its comma even under this locale.
        QCOMPARE(wt::items(w, "D1").at(1), QString("21,3"));
        // The water-gas sizes are fixed texts with a comma: that pipe fails
        // under this locale, the seamless result stands.
        QCOMPARE(wt::read(w, "Текст1;Текст2"), QString("Текст1=1.08;Текст2="));
        // The water-gas failure puts ОшибкаДанныхТекст() into boxTexts once, while the seamless
        // pipe still shows 1.08.
        QCOMPARE(gt::boxTexts(), ОшибкаДанныхТекст());
    }
};

QTEST_MAIN(SteelPipeTest)
#include "steelpipe_test.moc"
