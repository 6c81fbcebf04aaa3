// The nut window driven through its controls: hex nuts by standard, version,
// pitch and thread; special nuts by kind and size; material and quantity.
#include "windowtest.h"
#include "nuts/nutwindow.h"

namespace {

// Treats a control as shown only when it exists and is not hidden. A lookup that finds nothing
// counts as not shown, so a check such as !shown(...) also passes when the control is absent.
bool shown(const QWidget *w, const QString &name)
{
    const QWidget *c = gt::get<QWidget>(w, name);
    return c && !c->isHidden();
}

// The special-nut kinds by option, left to right.
const char *const kKindOptions[] = {"Опция3", "Опция4", "Опция5", "Опция6", "Опция7"};

} // namespace

class NutWindowTest : public QObject {
    Q_OBJECT
    ФормаГайки *w = nullptr;

private slots:
    void initTestCase() { gt::init(); }
    // Each test starts with no recorded message boxes and a new window. Every box text and field
    // value asserted later therefore comes from that test's own actions.
    void init()
    {
        gt::clearBoxes();
        w = wt::fresh<ФормаГайки>();
    }
    void cleanup() { wt::close<ФормаГайки>(); }

    // Default state: standard 5915-70, coarse pitch, thread М20 and version 1 for the hex nut,
    // plus the first special kind (Опция3) with М3 for the special nut.
    void atOpening()
    {
        QVERIFY(tarvel::isRegistered(QStringLiteral("Гайки")));
        QCOMPARE(w->windowTitle(), QStringLiteral("Гайки"));
        // For М20 the hex row gives S30, height 16 and mass 62,6 per 1000 nuts. Параметр1 packs
        // the same numbers into one text, "S 30H 16M62,6".
        QCOMPARE(wt::read(w, "Комбо1;Комбо3;DD1;Метка9;Метка8;Метка10;Текст1;Метка6;Параметр1"),
                 QStringLiteral("Комбо1=5915-70;Комбо3=крупный;DD1=М20;Метка9=М20;Метка8=S30;Метка10=16;Текст1=62,6;"
                                "Метка6=Гайка М20 ГОСТ 5915-70;Параметр1=S 30H 16M62,6"));
        QCOMPARE(gt::get<QWidget>(w, "Комбо1")->toolTip(), QStringLiteral("Гайки шестигранные (нормальной точности)"));
        QVERIFY(shown(w, "Метка4") && shown(w, "Опция1") && shown(w, "Опция2") && !shown(w, "Опция8"));
        QVERIFY(gt::get<QRadioButton>(w, "Опция1")->isChecked());
        QVERIFY(shown(w, "Изображение1") && !shown(w, "Изображение2") && !shown(w, "Изображение8"));
        // The default standard offers 15 threads from М6 to М48.
        const QStringList threads = wt::items(w, "DD1");
        QCOMPARE(threads.size(), 15);
        QCOMPARE(threads.first(), QStringLiteral("М6"));
        QCOMPARE(threads.last(), QStringLiteral("М48"));
        // The first letter must be Cyrillic М (U+041C), not Latin M. A typed Latin "M20" names no
        // nut (see noSuchSize).
        QCOMPARE(threads.first().at(0).unicode(), 0x041C);
        QCOMPARE(wt::read(w, "DD2;Текст2;Метка19;Метка16;Комбо2;Текст6"),
                 QStringLiteral("DD2=М3;Текст2=1,52;Метка19=Гайка М3 ГОСТ 3032-76;Метка16=Резьба;Комбо2=сталь;"
                                "Текст6=1000"));
        // The first special kind opens with 12 sizes, and М3 is selected.
        QCOMPARE(wt::items(w, "DD2").size(), 12);
        QVERIFY(gt::get<QRadioButton>(w, "Опция3")->isChecked());
        // Only the drawing of the chosen kind is visible; the drawings of the other kinds stay
        // hidden.
        QVERIFY(shown(w, "И_3032") && !shown(w, "И_6393") && !shown(w, "И_8918"));
        QCOMPARE(gt::get<QWidget>(w, "Изображение4")->toolTip(),
                 QStringLiteral("Гайки круглые с отверстиями на торце \"под ключ\" класса точности А."));
        const QString capTip = gt::get<QWidget>(w, "Метка15")->toolTip();
        // The letter just before the caption's last character must be Cyrillic А (U+0410), not a
        // Latin look-alike.
        QCOMPARE(capTip.at(capTip.size() - 2).unicode(), 0x0410);
        // Opening the window must raise no message box.
        QCOMPARE(gt::boxTexts(), QString());
    }

    // Thread lists by standard and pitch, and the version buttons shown.
    void threadLists_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<bool>("fine");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        // The texts of the visible buttons among Опция1, Опция2 and Опция8, joined in that order.
        // An empty value means no version choice is offered.
        QTest::addColumn<QString>("versions");   // the version buttons shown
        // In the fine rows the first thread carries its pitch, and the lists are shorter than the
        // coarse ones: 17 against 23 for 5916-70.
        QTest::newRow("5916 coarse") << "5916-70" << false << 23 << "М1" << "12";
        QTest::newRow("5916 fine") << "5916-70" << true << 17 << "М4х0,5" << "12";
        QTest::newRow("5927 coarse") << "5927-70" << false << 23 << "М1" << "";
        QTest::newRow("5927 fine") << "5927-70" << true << 14 << "М8х1" << "";
        QTest::newRow("5929 fine") << "5929-70" << true << 17 << "М4х0,5" << "";
        QTest::newRow("15523 coarse") << "15523-70" << false << 18 << "М3" << "";
        QTest::newRow("2524 coarse") << "2524-70" << false << 14 << "М8" << "";
        QTest::newRow("15522 coarse") << "15522-70" << false << 14 << "М8" << "12";
        // 15526-70 is the only standard here with all three version buttons. It also offers only
        // the coarse pitch (see the check on Комбо3 below).
        QTest::newRow("15526 coarse") << "15526-70" << false << 8 << "М20" << "123";
    }
    void threadLists()
    {
        QFETCH(QString, standard);
        QFETCH(bool, fine);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, versions);
        gt::pick(w, "Комбо1", standard);
        // Coarse pitch is the default after a standard pick, so only the fine rows touch the pitch
        // list.
        if (fine)
            gt::pick(w, "Комбо3", "мелкий");
        const QStringList threads = wt::items(w, "DD1");
        QCOMPARE(threads.size(), count);
        QCOMPARE(threads.first(), first);
        // Whatever the list starts with, a change of standard or pitch leaves the thread at М20,
        // or at М20х1,5 for the fine pitch.
        QCOMPARE(gt::text(w, "DD1"), fine ? QStringLiteral("М20х1,5") : QStringLiteral("М20"));
        QString seen;
        // Only visible buttons add their text. "123" therefore means all three versions are
        // offered, and "" means none is.
        for (const char *o : {"Опция1", "Опция2", "Опция8"})
            if (shown(w, o))
                seen += gt::get<QRadioButton>(w, o)->text();
        QCOMPARE(seen, versions);
        // The version caption Метка4 is shown exactly when at least one version button is.
        QCOMPARE(shown(w, "Метка4"), !versions.isEmpty());
        // 15526-70 has a single pitch entry; every other standard has two.
        QCOMPARE(wt::items(w, "Комбо3").size(), standard == "15526-70" ? 1 : 2);
        // Every thread offered has its nut: a pick leaves a mass and a designation.
        for (const QString &t : threads) {
            gt::pick(w, "DD1", t);
            // The message names the standard and thread, so a thread with no row in the table is
            // reported by name.
            QVERIFY2(!gt::text(w, "Текст1").isEmpty(), qPrintable(standard + " " + t));
            QCOMPARE(gt::text(w, "Метка6"), "Гайка " + t + " ГОСТ " + standard);
        }
        QCOMPARE(gt::boxTexts(), QString());
    }

    void hexNuts_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("thread");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("quantity");
        // Fields are split on "|" in the order Метка8, Метка10, Текст1, Метка6. An empty field is
        // not checked, as with the version 2 mass and the designations of the "own mass" rows.
        QTest::addColumn<QString>("result");   // Метка8;Метка10;Текст1;Метка6
        QTest::newRow("5915 М10") << "5915-70" << "Опция1" << "М10" << "сталь" << "1000"
                                  << "S17|8|11,37|Гайка М10 ГОСТ 5915-70";
        QTest::newRow("fine М10х1,25") << "5915-70" << "Опция1" << "М10х1,25" << "сталь" << "1000"
                                       << "S17|8|11,22|Гайка М10х1,25 ГОСТ 5915-70";
        QTest::newRow("fine М20х1,5") << "5915-70" << "Опция1" << "М20х1,5" << "сталь" << "1000"
                                      << "S30|16|60,2|Гайка М20х1,5 ГОСТ 5915-70";
        // Aluminium gives 4,048 against 11,37 for steel, the same ratio of about 0,356 that the
        // washer test shows for a typed density of 2,7946 against 7,85.
        QTest::newRow("aluminium") << "5915-70" << "Опция1" << "М10" << "алюминий" << "1000"
                                   << "S17|8|4,048|Гайка М10 ГОСТ 5915-70";
        // Mass scales with quantity: 11,37 for 1000 nuts becomes 0,01137 for one, and quantity 0
        // gives 0.
        QTest::newRow("one nut") << "5915-70" << "Опция1" << "М10" << "сталь" << "1"
                                 << "S17|8|0,01137|Гайка М10 ГОСТ 5915-70";
        // A typed density of 7,85 gives the same 11,37 as picking steel.
        QTest::newRow("typed density") << "5915-70" << "Опция1" << "М10" << "7,85" << "1000"
                                       << "S17|8|11,37|Гайка М10 ГОСТ 5915-70";
        QTest::newRow("none") << "5915-70" << "Опция1" << "М10" << "сталь" << "0"
                              << "S17|8|0|Гайка М10 ГОСТ 5915-70";
        QTest::newRow("5931 М48") << "5931-70" << "Опция1" << "М48" << "сталь" << "1000"
                                  << "S75|71|1781|Гайка М48 ГОСТ 5931-70";
        // A version other than 1 puts its number before the thread in the designation:
        // "2М12х1,25", and "3М20" below.
        QTest::newRow("version 2") << "5915-70" << "Опция2" << "М12х1,25" << "сталь" << "1000"
                                   << "S19|10||Гайка 2М12х1,25 ГОСТ 5915-70";
        QTest::newRow("version 3") << "15526-70" << "Опция8" << "М20" << "сталь" << "1000"
                                   << "S30|16|62,6|Гайка 3М20 ГОСТ 15526-70";
        QTest::newRow("thin М1") << "5916-70" << "Опция1" << "М1" << "сталь" << "1000"
                                 << "S3,2|0,8|0,05|Гайка М1 ГОСТ 5916-70";
        QTest::newRow("5927 М42 own mass") << "5927-70" << "Опция1" << "М42" << "сталь" << "1000"
                                           << "S65|34|623,9|";
        QTest::newRow("15526 М36 own mass") << "15526-70" << "Опция1" << "М36" << "бронза" << "1000"
                                            << "S55|29|365,5|";
    }
    void hexNuts()
    {
        QFETCH(QString, standard);
        QFETCH(QString, version);
        QFETCH(QString, thread);
        QFETCH(QString, material);
        QFETCH(QString, quantity);
        QFETCH(QString, result);
        // The standard goes first because a standard pick resets version, pitch and thread (see
        // standardPickResets). Any later order would be undone.
        gt::pick(w, "Комбо1", standard);
        wt::choose(w, version);
        // The pitch follows from the thread text: a thread containing U+0445 (Cyrillic х), as in
        // М10х1,25, counts as fine.
        gt::pick(w, "Комбо3", thread.contains(QChar(0x0445)) ? "мелкий" : "крупный");
        gt::pick(w, "DD1", thread);
        // The material is set as text, so a row can give either a list name or a typed density
        // such as 7,85.
        gt::setText(w, "Комбо2", material);
        gt::setText(w, "Текст6", quantity);
        const QStringList expected = result.split('|');
        const QStringList names{"Метка8", "Метка10", "Текст1", "Метка6"};
        for (int i = 0; i < names.size(); ++i)
            if (!expected[i].isEmpty())
                QCOMPARE(gt::text(w, names[i]), expected[i]);
        QCOMPARE(gt::text(w, "Метка9"), thread);
        // Параметр1 keeps the unrounded mass, while Текст1 is rounded. For М48, "M1780,7" is shown
        // as 1781; for М1 both show 0,05.
        if (thread == "М1" || thread == "М48")
            QCOMPARE(gt::text(w, "Параметр1"), thread == "М1" ? QStringLiteral("S3,2H0,8M0,05")
                                                              : QStringLiteral("S 75H 71M1780,7"));
        // The visible drawing follows the version: Изображение1, Изображение2 or Изображение8 for
        // Опция1, Опция2 or Опция8.
        QVERIFY(shown(w, version == "Опция1" ? "Изображение1" : version == "Опция2" ? "Изображение2" : "Изображение8"));
        QCOMPARE(gt::boxTexts(), QString());
    }

    // A standard pick returns to version 1, the coarse pitch and М20.
    void standardPickResets()
    {
        // Version 2 and the fine pitch are set first, so the standard pick below has something to
        // reset.
        wt::choose(w, "Опция2");
        gt::pick(w, "Комбо3", "мелкий");
        gt::pick(w, "Комбо1", "5916-70");
        QVERIFY(gt::get<QRadioButton>(w, "Опция1")->isChecked());
        QCOMPARE(wt::read(w, "Комбо3;DD1;Метка6"), QStringLiteral("Комбо3=крупный;DD1=М20;Метка6=Гайка М20 ГОСТ 5916-70"));
        // 15526-70 is picked before Опция8 is chosen, since only that standard shows version 3.
        gt::pick(w, "Комбо1", "15526-70");
        wt::choose(w, "Опция8");
        QVERIFY(shown(w, "Изображение8"));
        gt::pick(w, "Комбо1", "5927-70");
        // 5927-70 offers no version buttons. Leaving version 3 this way must hide Изображение8 and
        // bring back Изображение1.
        QVERIFY(!shown(w, "Опция8") && !shown(w, "Опция1") && shown(w, "Изображение1") && !shown(w, "Изображение8"));
        QCOMPARE(gt::text(w, "Метка6"), QStringLiteral("Гайка М20 ГОСТ 5927-70"));
    }

    void specialNuts_data()
    {
        // kind indexes kKindOptions: 0 wing, 1 holes, 2 collar, 3 cap, 4 slotted, as the row names
        // show.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("quantity");
        // Fields Метка20 to Метка23 split on "|". Only kind 0 fills the fourth, and empty fields
        // are not checked.
        QTest::addColumn<QString>("labels");   // Метка20..Метка23
        QTest::addColumn<QString>("mass");
        QTest::addColumn<QString>("designation");
        QTest::newRow("wing М8") << 0 << "М8" << "сталь" << "1000" << "40|М8|ф15|18" << "14,9"
                                 << "Гайка М8 ГОСТ 3032-76";
        QTest::newRow("wing М8 aluminium") << 0 << "М8" << "алюминий" << "1000" << "40|М8|ф15|18" << "5,304"
                                           << "Гайка М8 ГОСТ 3032-76";
        // The designation field is empty, so only the labels and the mass are compared for this
        // row.
        QTest::newRow("wing М8 typed density") << 0 << "М8" << "7,85" << "1000" << "40|М8|ф15|18" << "14,9" << "";
        QTest::newRow("collar 7003-0301") << 2 << "7003-0301" << "сталь" << "1000" << "S10|9|М6|" << "5"
                                          << "Гайка 7003-0301 ГОСТ 8918-69";
        // A single collar nut 7003-0311 weighs 1,948, the largest size in this kind's list.
        QTest::newRow("collar, one") << 2 << "7003-0311" << "сталь" << "1" << "S75|72|М48|" << "1,948" << "";
        QTest::newRow("cap М3 aluminium") << 3 << "М3" << "алюминий" << "100" << "S5,5|7,5|М3|" << "0,03115"
                                          << "Гайка М3 ГОСТ 11860-85";
        QTest::newRow("slotted М125x2 brass") << 4 << "М125x2" << "латунь" << "1000" << "ф165|М125x2|18|" << "1334"
                                              << "Гайка М125x2 ГОСТ 11871-88";
        QTest::newRow("holes М8x1 bronze, one") << 1 << "М8x1" << "бронза" << "1" << "ф18|М8x1|8|" << "0,009264"
                                                << "Гайка М8x1 ГОСТ 6393-73";
    }
    void specialNuts()
    {
        QFETCH(int, kind);
        QFETCH(QString, key);
        QFETCH(QString, material);
        QFETCH(QString, quantity);
        QFETCH(QString, labels);
        QFETCH(QString, mass);
        QFETCH(QString, designation);
        // The kind is chosen before the size, since the size list DD2 depends on the kind.
        wt::choose(w, kKindOptions[kind]);
        gt::pick(w, "DD2", key);
        gt::setText(w, "Комбо2", material);
        gt::setText(w, "Текст6", quantity);
        const QStringList expected = labels.split('|');
        // Label names are built as Метка20 to Метка23 from the loop index.
        for (int i = 0; i < 4; ++i)
            if (!expected[i].isEmpty())
                QCOMPARE(gt::text(w, QStringLiteral("Метка%1").arg(20 + i)), expected[i]);
        // Метка23 is visible only for the wing kind (0), matching the fourth field that only the
        // wing rows fill.
        QCOMPARE(shown(w, "Метка23"), kind == 0);
        QCOMPARE(gt::text(w, "Текст2"), mass);
        if (!designation.isEmpty())
            QCOMPARE(gt::text(w, "Метка19"), designation);
        QCOMPARE(gt::boxTexts(), QString());
    }

    // Kind lists, captions and drawings; thumbnails and number labels choose too.
    void kinds()
    {
        // The arrays are indexed by kind, in the same order as kKindOptions.
        const int counts[] = {12, 29, 11, 10, 35};
        const char *firsts[] = {"М3", "М8x1", "7003-0301", "М3", "М6x1"};
        const char *drawings[] = {"И_3032", "И_6393", "И_8918", "И_11860", "И_11871"};
        const char *thumbs[] = {"Изображение3", "Изображение4", "Изображение5", "Изображение6", "Изображение7"};
        const char *numbers[] = {"Метка13", "Метка11", "Метка14", "Метка15", "Метка12"};
        // Each kind's first row as the window keeps it: Latin "M" before the
        // mass of the first three kinds, Cyrillic "М" before that of the last two.
        const char *rows[] = {"D 7L 20H 8M1,52", "D 18H 8M9,55", "D 6S10H 9M0,005", "S5,5H7,5М0,875", "D 16H 4М1,56"};
        // Kinds are walked from 4 down to 0, so each click changes the kind and the walk ends on
        // the default. Odd kinds are chosen by their thumbnail and even kinds by their number
        // label, covering both kinds of control.
        for (int i = 4; i >= 0; --i) {
            QTest::mouseClick(gt::get<QWidget>(w, i % 2 ? thumbs[i] : numbers[i]), Qt::LeftButton);
            QVERIFY(gt::get<QRadioButton>(w, kKindOptions[i])->isChecked());
            QCOMPARE(wt::items(w, "DD2").size(), counts[i]);
            QCOMPARE(gt::text(w, "DD2"), QString::fromUtf8(firsts[i]));
            // The first rows mix the letter before the mass, Latin M for kinds 0 to 2 and Cyrillic
            // М for kinds 3 and 4, as the comment above the arrays notes. They are compared
            // exactly as stored.
            QCOMPARE(gt::text(w, "Параметр2"), QString::fromUtf8(rows[i]));
            // Only the collar kind (2), whose sizes are texts like 7003-0301 rather than threads,
            // captions its size box "Обозначение"; the others show "Резьба".
            QCOMPARE(gt::text(w, "Метка16"), i == 2 ? QStringLiteral("Обозначение") : QStringLiteral("Резьба"));
            // Exactly one drawing is visible: the one whose index matches the current kind.
            for (int j = 0; j < 5; ++j)
                QCOMPARE(shown(w, drawings[j]), i == j);
            // Every size of the kind has its row.
            for (const QString &k : wt::items(w, "DD2")) {
                gt::pick(w, "DD2", k);
                QVERIFY2(!gt::text(w, "Текст2").isEmpty(), qPrintable(k));
            }
        }
        // Thread texts: Cyrillic "М", Latin "x"; the cap nuts have no М14 and no М18.
        wt::choose(w, "Опция7");
        // In the second slotted size, character 2 is Latin x (U+0078) and character 0 is Cyrillic
        // М (U+041C).
        QCOMPARE(wt::items(w, "DD2").at(1).at(2).unicode(), 0x0078);
        QCOMPARE(wt::items(w, "DD2").at(1).at(0).unicode(), 0x041C);
        wt::choose(w, "Опция6");
        QVERIFY(!wt::items(w, "DD2").contains("М14") && !wt::items(w, "DD2").contains("М18"));
        // Clicking the chosen kind again keeps the size.
        gt::pick(w, "DD2", "М10");
        // Изображение6 is the thumbnail of the cap kind, which is already chosen here, so the
        // click must not reset the size to the list's first entry.
        QTest::mouseClick(gt::get<QWidget>(w, "Изображение6"), Qt::LeftButton);
        QCOMPARE(gt::text(w, "DD2"), QStringLiteral("М10"));
        QCOMPARE(gt::boxTexts(), QString());
    }

    void material()
    {
        // Emptying the material empties both masses, no message; designations stay.
        gt::setText(w, "Комбо2", "");
        // Emptying the material clears the masses but keeps both designations and raises no box.
        // Contrast this with the quantity change below.
        QCOMPARE(wt::read(w, "Текст1;Текст2;Метка6;Метка19"),
                 QStringLiteral("Текст1=;Текст2=;Метка6=Гайка М20 ГОСТ 5915-70;Метка19=Гайка М3 ГОСТ 3032-76"));
        QCOMPARE(gt::boxTexts(), QString());
        // A quantity change with no material asks twice.
        gt::setText(w, "Текст6", "100");
        // A quantity change with no material raises one box for the hex nut and one for the
        // special nut, with the same text.
        QCOMPARE(gt::boxTexts(), QStringLiteral("Уточните материал или его плотность | Уточните материал или его плотность"));
        QCOMPARE(gt::boxes().first().title, QStringLiteral("Извините, но ..."));
        // After that failed computation both designations are empty, unlike after simply emptying
        // the material.
        QCOMPARE(wt::read(w, "Метка6;Метка19"), QStringLiteral("Метка6=;Метка19="));
        gt::clearBoxes();
        gt::setText(w, "Комбо2", "7,85");
        // With density 7,85 and quantity 100, each mass is a tenth of its per-1000 value: 62,6
        // becomes 6,26 and 1,52 becomes 0,152.
        QCOMPARE(wt::read(w, "Текст1;Текст2;Метка6"), QStringLiteral("Текст1=6,26;Текст2=0,152;Метка6=Гайка М20 ГОСТ 5915-70"));
        // A density that is no number empties both masses quietly; labels and designations stay.
        for (const char *bad : {",", "7,,8"}) {
            gt::setText(w, "Комбо2", bad);
            QCOMPARE(wt::read(w, "Текст1;Текст2;Метка6;Метка19;Метка8"),
                     QStringLiteral("Текст1=;Текст2=;Метка6=Гайка М20 ГОСТ 5915-70;Метка19=Гайка М3 ГОСТ 3032-76;"
                                    "Метка8=S30"));
            // While the bad density stays, changes of quantity, version and standard still leave
            // both masses empty and raise no box.
            gt::setText(w, "Текст6", "1000");
            wt::choose(w, "Опция2");
            gt::pick(w, "Комбо1", "5916-70");
            QCOMPARE(wt::read(w, "Текст1;Текст2"), QStringLiteral("Текст1=;Текст2="));
        }
        QCOMPARE(gt::boxTexts(), QString());
        // A pick from the list replaces the bad text and recomputes both parts; brass gives 1,642
        // for the wing nut М3.
        gt::pick(w, "Комбо2", "латунь");
        QCOMPARE(wt::read(w, "Текст1;Текст2"), QStringLiteral("Текст1=37,45;Текст2=1,642"));
    }

    void quantity()
    {
        // Emptied: both masses go, no message; labels and designations stay.
        gt::setText(w, "Текст6", "");
        QCOMPARE(wt::read(w, "Текст1;Текст2;Метка6;Метка8;Метка19;Метка20"),
                 QStringLiteral("Текст1=;Текст2=;Метка6=Гайка М20 ГОСТ 5915-70;Метка8=S30;"
                                "Метка19=Гайка М3 ГОСТ 3032-76;Метка20=20"));
        QCOMPARE(gt::boxTexts(), QString());
        // A kind change with no quantity writes the new size but no mass.
        wt::choose(w, "Опция5");
        QCOMPARE(wt::read(w, "Текст2;Метка19;Метка20"),
                 QStringLiteral("Текст2=;Метка19=Гайка 7003-0301 ГОСТ 8918-69;Метка20=S10"));
        gt::setText(w, "Текст6", "2");
        // Two nuts: 62,6 × 2 / 1000 = 0,1252 for the hex nut, and 5 × 2 / 1000 = 0,01 for collar
        // 7003-0301.
        QCOMPARE(wt::read(w, "Текст1;Текст2"), QStringLiteral("Текст1=0,1252;Текст2=0,01"));
        QCOMPARE(gt::boxTexts(), QString());
    }

    void emptyStandard()
    {
        gt::setText(w, "Комбо1", "");
        // The quantity change runs both computations while the standard is empty.
        gt::setText(w, "Текст6", "10");
        // The hex nut asks for the standard; the special nut is computed.
        QCOMPARE(gt::boxTexts(), QStringLiteral("Уточните номер ГОСТа"));
        // The special mass 0,0152 is 1,52 per 1000 scaled to 10 nuts. Метка8 keeps S30 although
        // the hex mass and designation are cleared.
        QCOMPARE(wt::read(w, "Текст1;Метка6;Метка8;Текст2"), QStringLiteral("Текст1=;Метка6=;Метка8=S30;Текст2=0,0152"));
    }

    // A size text that names no nut shows nothing rather than the nut before.
    void noSuchSize_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("emptied");
        // Each row types a text into one box. emptied lists, separated by ";", the fields that
        // must then be blank.
        QTest::newRow("shortened thread") << "DD1" << "М2" << "Метка8;Метка9;Метка10;Текст1;Метка6";
        QTest::newRow("Latin M") << "DD1" << "M20" << "Метка8;Метка9;Метка10;Текст1;Метка6";
        QTest::newRow("shortened standard") << "Комбо1" << "5915-7" << "Метка8;Метка9;Метка10;Текст1;Метка6";
        QTest::newRow("special nut typed") << "DD2" << "М7" << "Текст2;Метка19;Метка20;Метка21;Метка22;Метка23";
    }
    void noSuchSize()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, emptied);
        gt::setText(w, box, text);
        // The quantity change is what runs the computation after the bad text.
        gt::setText(w, "Текст6", "10");
        for (const QString &n : emptied.split(';'))
            QCOMPARE(gt::text(w, n), QString());
        // The other part is computed as usual.
        QCOMPARE(gt::text(w, box.startsWith("DD2") ? "Текст1" : "Текст2").isEmpty(), false);
        QCOMPARE(gt::boxTexts(), QString());
    }

    // A thread shortened with Backspace into another size's text: the next
    // computation takes the nut of the text shown, not the one picked.
    void shortenedIntoAnotherSize_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("shortened");
        QTest::addColumn<QString>("result");   // Метка8;Метка10;Текст1;Метка6 for 10 nuts
        // М30 is shortened to М3, another 5927-70 size. Ten nuts give 0,00377, which is 0,377 per
        // 1000.
        QTest::newRow("М30 to М3") << "5927-70" << "М30" << "М3" << "S5,5|2,4|0,00377|Гайка М3 ГОСТ 5927-70";
        // 11,37 per 1000 × 10 / 1000 = 0,1137: the coarse М10, not the fine М10х1,25 that was
        // picked.
        QTest::newRow("fine to coarse") << "5915-70" << "М10х1,25" << "М10" << "S17|8|0,1137|Гайка М10 ГОСТ 5915-70";
    }
    void shortenedIntoAnotherSize()
    {
        QFETCH(QString, standard);
        QFETCH(QString, picked);
        QFETCH(QString, shortened);
        QFETCH(QString, result);
        gt::pick(w, "Комбо1", standard);
        gt::pick(w, "Комбо3", picked.contains(QChar(0x0445)) ? "мелкий" : "крупный");
        gt::pick(w, "DD1", picked);
        // The text is set after the pick, so the text shown and the last list pick name different
        // nuts.
        gt::setText(w, "DD1", shortened);
        gt::setText(w, "Текст6", "10");
        const QStringList expected = result.split('|');
        // The thread on the drawing is the thread the nut is computed for.
        QCOMPARE(wt::read(w, "Метка9;Метка8;Метка10;Текст1;Метка6"),
                 QStringLiteral("Метка9=%1;Метка8=%2;Метка10=%3;Текст1=%4;Метка6=%5")
                     .arg(shortened, expected[0], expected[1], expected[2], expected[3]));
        QCOMPARE(gt::boxTexts(), QString());
    }

    // A pick from the material list is one event: with the standard emptied
    // the hex nut asks once, and the special nut is computed.
    void materialPickAsksOnce()
    {
        gt::setText(w, "Комбо1", "");
        gt::pick(w, "Комбо2", "латунь");
        // Exactly one box for the one pick, with the standard empty; the special part is still
        // computed.
        QCOMPARE(gt::boxTexts(), QStringLiteral("Уточните номер ГОСТа"));
        // Brass gives 1,642 for the default wing nut М3, against 1,52 for steel.
        QCOMPARE(gt::text(w, "Текст2"), QStringLiteral("1,642"));
        gt::clearBoxes();
        // A density typed after a pick still computes at every key.
        gt::pick(w, "Комбо1", "5915-70");
        // A typed 7,85 returns both parts to the steel values 62,6 and 1,52 per 1000.
        gt::setText(w, "Комбо2", "7,85");
        QCOMPARE(wt::read(w, "Текст1;Текст2"), QStringLiteral("Текст1=62,6;Текст2=1,52"));
        QCOMPARE(gt::boxTexts(), QString());
    }

    void handOff()
    {
        // The opening hex mass 62,6 is what the double click passes on.
        gt::doubleClick(w, "Текст1");
        QCOMPARE(wt::registerX(), QStringLiteral("62,6"));
        gt::setText(w, "Текст2", "12ab");
        gt::doubleClick(w, "Текст2");
        // "12ab" arrives exactly as typed; the handed-on text is not read as a number.
        QCOMPARE(wt::registerX(), QStringLiteral("12ab"));
    }
};

QTEST_MAIN(NutWindowTest)
#include "nutwindow_test.moc"
