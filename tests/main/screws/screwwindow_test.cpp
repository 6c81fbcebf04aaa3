// The screw window driven through its controls: standards, threads and
// lengths, the dimensions on the drawing, the designation and the mass.
#include "windowtest.h"
#include "screws/screwwindow.h"

namespace {

// Returns false both for a control that is not found and for one that is hidden. isHidden reads
// the widget's own hidden state, so the answer does not depend on whether its parents are on
// screen.
bool visible(const QWidget *w, const QString &name)
{
    const QWidget *c = gt::get<QWidget>(w, name);
    return c && !c->isHidden();
}

// Chooses standard, pitch, thread length, thread and length as the user would.
void choose(QWidget *w, const QString &standard, bool fine, bool extended, const QString &thread,
            const QString &length)
{
    // Standard radio buttons are named by "О" followed by the standard's number.
    wt::choose(w, "О" + standard);
    wt::choose(w, fine ? "Опция2" : "Опция1");
    wt::choose(w, extended ? "Опция4" : "Опция3");
    gt::pick(w, "DD", thread);
    // An empty length leaves LL unpicked, so the tests can check the rows and lists that come
    // before any length choice.
    if (!length.isEmpty())
        gt::pick(w, "LL", length);
}

} // namespace

class ScrewWindowTest : public QObject {
    Q_OBJECT
    ФормаВинты *w = nullptr;

private slots:
    void initTestCase() { gt::init(); }
    void init()
    {
        gt::clearBoxes();
        // Each test starts from a window created afresh, with cleared message boxes.
        w = wt::fresh<ФормаВинты>();
    }
    void cleanup() { wt::close<ФормаВинты>(); }

    void atOpening()
    {
        QVERIFY(tarvel::isRegistered(QStringLiteral("Винты")));
        QCOMPARE(w->windowTitle(), QStringLiteral("Винты"));
        QVERIFY(gt::get<QRadioButton>(w, "О1476")->isChecked());
        QVERIFY(gt::get<QRadioButton>(w, "Опция1")->isChecked() && gt::get<QRadioButton>(w, "Опция3")->isChecked());
        // Under the default standard 1476 with coarse pitch, the thread list runs from М2 to М12.
        QCOMPARE(wt::items(w, "DD"), QStringList({"М2", "М2,5", "М3", "М4", "М5", "М6", "М8", "М10", "М12"}));
        // wt::read gives name=text pairs joined by ';'. At opening the material is steel and the
        // quantity is 1000.
        QCOMPARE(wt::read(w, "DD;LL;Комбо1;Текст6;Текст7;Текст8"),
                 QStringLiteral("DD=;LL=;Комбо1=сталь;Текст6=1000;Текст7=;Текст8="));
        QVERIFY(!visible(w, "Текст3") && !visible(w, "Текст4") && !visible(w, "Текст5") && !visible(w, "И_0"));
        // Параметры holds a single space until a thread is picked.
        QCOMPARE(gt::text(w, "Параметры"), QStringLiteral(" "));
        // Quantity and material change nothing yet.
        gt::setText(w, "Текст6", "10");
        gt::pick(w, "Комбо1", "латунь");
        QCOMPARE(gt::text(w, "Текст7"), QString());
        QCOMPARE(gt::boxTexts(), QString());
        // Thread texts: Cyrillic "М", Latin "x".
        wt::choose(w, "О1491");
        wt::choose(w, "Опция2");
        const QString fine = wt::items(w, "DD").first();
        QCOMPARE(fine, QStringLiteral("М8x1"));
        QCOMPARE(fine.at(0).unicode(), 0x041C);
        QCOMPARE(fine.at(2).unicode(), 0x0078);
    }

    // A change of material or quantity after a change of standard, before a
    // thread is picked, shows no error box: the length is checked first.
    void noErrorBeforeAThread()
    {
        wt::choose(w, "О1491");
        gt::pick(w, "Комбо1", "алюминий");
        gt::setText(w, "Текст6", "5");
        QCOMPARE(gt::text(w, "Текст7"), QString());
        choose(w, "1491", false, false, "М6", "20");
        // Switching standard after a full choice and then editing the quantity must still show no
        // mass and no box.
        wt::choose(w, "О11738");
        gt::setText(w, "Текст6", "6");
        QCOMPARE(gt::text(w, "Текст7"), QString());
        QCOMPARE(gt::boxTexts(), QString());
    }

    void sizeRowAndBounds()
    {
        choose(w, "1491", false, false, "М10", "30");
        const QString row = gt::text(w, "Параметры");
        // The row is compared as one fixed-layout string. Lmin and Lmax below repeat its bounds 18
        // and 100, right-aligned to four characters.
        QCOMPARE(row, QStringLiteral(" 1,5A  16A   6A  26A  18A 100A0,008345"));
        QCOMPARE(wt::read(w, "Lmin;Lmax"), QStringLiteral("Lmin=  18;Lmax= 100"));
        // Each field where its readers take it.
        QCOMPARE(wt::read(w, "Текст5;Текст4;Текст3;Текст2"),
                 QStringLiteral("Текст5=ф16;Текст4=6;Текст3=26;Текст2=36"));
        // The length list runs from Lmin to Lmax.
        QCOMPARE(wt::items(w, "LL").first(), QStringLiteral("18"));
        QCOMPARE(wt::items(w, "LL").last(), QStringLiteral("100"));
        // With the extended thread option, picking М10 again changes only the fourth field, from
        // 26 to 40.
        wt::choose(w, "Опция4");
        gt::pick(w, "DD", "М10");
        QCOMPARE(gt::text(w, "Параметры"), QStringLiteral(" 1,5A  16A   6A  40A  18A 100A0,008345"));

        choose(w, "17474", false, false, "М1", "");
        // Under 17474 the list reaches down to М1, and its bounds are 2 and 10.
        QCOMPARE(gt::text(w, "Параметры"), QStringLiteral("0,25A 1,9A0,25A 0,6A   8A   2A  10A0,0000074485375"));
        QCOMPARE(wt::read(w, "Lmin;Lmax"), QStringLiteral("Lmin=   2;Lmax=  10"));
        // Standard 11644 has its own row layout, and its length list skips 7, 9, 11, 15 and 17.
        choose(w, "11644", false, true, "М2", "");
        QCOMPARE(gt::text(w, "Параметры"), QStringLiteral("0,40A04A1,2A0,8L10A03A18A0,00009496208"));
        QCOMPARE(wt::items(w, "LL"), QStringList({"3", "4", "5", "6", "8", "10", "12", "13", "14", "16", "18"}));
        choose(w, "11738", false, false, "М36", "");
        QCOMPARE(gt::text(w, "Параметры"), QStringLiteral("   4D54H36a55z240b84M0,55305322"));
        // Standard 11738 hides both the pitch and the thread-length options.
        QVERIFY(!visible(w, "Опция2") && !visible(w, "Опция4"));
        choose(w, "11738", false, false, "М6", "");
        QCOMPARE(wt::items(w, "LL").join(' '), QStringLiteral("10 12 14 16 18 20 22 25 30 35 40 45 50 55 60"));
        choose(w, "1477", false, false, "М2", "");
        // For 1477 the bounds read "03" and "10", without four-character padding.
        QCOMPARE(wt::read(w, "Параметры;Lmin;Lmax"), QStringLiteral("Параметры=0,40A0,3A0,9A0A03A10;Lmin=03;Lmax=10"));
        QVERIFY(visible(w, "Опция2"));
        // The pitch option never changes the row.
        choose(w, "1491", true, false, "М8x1", "");
        QCOMPARE(gt::text(w, "Параметры"), QStringLiteral("   1A  13A   5A  22A  12A  80A0,004553"));
    }

    void lengthChoice_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<bool>("fine");
        QTest::addColumn<QString>("thread");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("boxes");       // Текст1..Текст5
        QTest::addColumn<int>("marker");          // left in twips, -1 hidden
        QTest::addColumn<QString>("designation");
        // 1491 М8 at length 30: Текст2 = 30 + 5 = 35, and the marker is hidden.
        QTest::newRow("1491 L30") << "1491" << false << "М8" << "30" << "М8|35|22|5|ф13" << -1
                                  << "Винт М8x30 ГОСТ 1491-80";
        // At length 20, Текст3 equals the length and the marker shows at 1000 twips.
        QTest::newRow("1491 L20 full thread") << "1491" << false << "М8" << "20" << "М8|25|20|5|ф13" << 1000
                                              << "Винт М8x20 ГОСТ 1491-80";
        // Length 22 equals the Текст3 of the length-30 row, and the marker still shows.
        QTest::newRow("1491 L22 = b") << "1491" << false << "М8" << "22" << "М8|27|22|5|ф13" << 1000 << "";
        QTest::newRow("17474 L20") << "17474" << false << "М8" << "20" << "М8|22|16|6|ф14,5" << 1000 << "";
        QTest::newRow("17474 L40") << "17474" << false << "М8" << "40" << "М8|42|22|6|ф14,5" << -1 << "";
        QTest::newRow("17475 L20") << "17475" << false << "М8" << "20" << "М8|20|16|4|ф14,5" << 960 << "";
        QTest::newRow("11644 L16") << "11644" << false << "М8" << "16" << "М8|20,8|16|4,8|ф16" << 960 << "";
        QTest::newRow("11738 L30") << "11738" << false << "М8" << "30" << "М8|38|28|8|ф13" << -1 << "";
        QTest::newRow("11738 L25") << "11738" << false << "М8" << "25" << "М8|33|25|8|ф13" << 1080 << "";
        // For 1482, Текст3 stays empty and Текст5 reads 8x8 instead of a diameter with ф.
        QTest::newRow("1482 L20") << "1482" << false << "М8" << "20" << "М8|27||7|8x8" << -1
                                  << "Винт М8x20 ГОСТ 1482-75";
        QTest::newRow("1488 L20") << "1488" << false << "М8" << "20" << "М8|27,5|20|7,5|8x8" << 1080 << "";
        // 1476 fills only the thread and the length.
        QTest::newRow("1476 L20") << "1476" << false << "М8" << "20" << "М8|20|||" << -1
                                  << "Винт М8x20 ГОСТ 1476-93";
        // A fine-pitch designation puts the pitch between the thread and the length.
        QTest::newRow("fine thread") << "1491" << true << "М8x1" << "20" << "М8x1|25|20|5|ф13" << 1000
                                     << "Винт М8x1x20 ГОСТ 1491-80";
    }
    void lengthChoice()
    {
        QFETCH(QString, standard);
        QFETCH(bool, fine);
        QFETCH(QString, thread);
        QFETCH(QString, length);
        QFETCH(QString, boxes);
        QFETCH(int, marker);
        QFETCH(QString, designation);
        choose(w, standard, fine, false, thread, length);
        QStringList shown;
        for (int i = 1; i <= 5; ++i)
            shown << gt::text(w, QStringLiteral("Текст%1").arg(i));
        QCOMPARE(shown.join('|'), boxes);
        // When the marker is shown, its x is compared with the twips value converted by
        // tarvel::px.
        QCOMPARE(visible(w, "И_0"), marker >= 0);
        if (marker >= 0)
            QCOMPARE(gt::get<QWidget>(w, "И_0")->x(), tarvel::px(marker));
        if (!designation.isEmpty())
            QCOMPARE(gt::text(w, "Текст8"), designation);
        // Choosing a longer length hides the marker again.
        gt::pick(w, "LL", wt::items(w, "LL").last());
        if (standard != "1488" && standard != "11644")
            QVERIFY(!visible(w, "И_0"));
        QCOMPARE(gt::boxTexts(), QString());
    }

    void masses_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("thread");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("mass");
        // Steel at 1000 pieces gives 5,68. The expected masses keep three significant digits below
        // 100 (5,68, 0,00568, 23,9) and show whole numbers at 100 and above.
        QTest::newRow("1491 М6 L20") << "1491" << "М6" << "20" << "сталь" << "1000" << "5,68";
        // 0.0056819105 * 0.356 * 1000 = 2.0227601
        QTest::newRow("aluminium") << "1491" << "М6" << "20" << "алюминий" << "1000" << "2,02";
        // A material typed as the number 0 gives a mass of 0.
        QTest::newRow("typed 0") << "1491" << "М6" << "20" << "0" << "1000" << "0";
        QTest::newRow("one piece") << "1491" << "М6" << "20" << "сталь" << "1" << "0,00568";
        // A quantity of 0 gives 0, not an empty box.
        QTest::newRow("none") << "1491" << "М6" << "20" << "сталь" << "0" << "0";
        // Flat end: (20 * pi/4 * 6,75^2 - 1,2 * 2,5 * 6,75) * 7,85 / 10^6 = 0.0054592
        QTest::newRow("1477 М8 L20") << "1477" << "М8" << "20" << "сталь" << "1000" << "5,46";
        // Drilled end: the whole length threaded, plus the head.
        // (pi/4 * 7,188101^2 * 20 * 7,85 / 10^6 + 0,0035168) * 1000 = 9.8878
        QTest::newRow("1485 М8 L20") << "1485" << "М8" << "20" << "сталь" << "1000" << "9,89";
        // The thirteen-character head mass 0,00116846896 enters as 0,00116846:
        // (pi/4 * 5,350481^2 * 5 * 7,85 / 10^6 + 0,00116846) * 10^9 = 2050960.96
        QTest::newRow("17475 М6 head mass cut") << "17475" << "М6" << "8" << "сталь" << "1000000000" << "2050961";
        // 11738 М36 at length 200 passes 100, so the mass shows whole as 2058.
        QTest::newRow("100 kg and more whole") << "11738" << "М36" << "200" << "сталь" << "1000" << "2058";
    }
    void masses()
    {
        QFETCH(QString, standard);
        QFETCH(QString, thread);
        QFETCH(QString, length);
        QFETCH(QString, material);
        QFETCH(QString, quantity);
        QFETCH(QString, mass);
        choose(w, standard, false, false, thread, length);
        // A material that starts with a digit is typed into the box as a value; a name is picked
        // from the list.
        if (material.front().isDigit())
            gt::setText(w, "Комбо1", material);
        else
            gt::pick(w, "Комбо1", material);
        gt::setText(w, "Текст6", quantity);
        QCOMPARE(gt::text(w, "Текст7"), mass);
        QCOMPARE(gt::boxTexts(), QString());
    }

    void inputErrors()
    {
        choose(w, "1491", false, false, "М6", "20");
        QCOMPARE(gt::text(w, "Текст7"), QStringLiteral("5,68"));
        // A point where the locale wants a comma: the input-error box, the mass kept.
        gt::setText(w, "Комбо1", "7.85");
        QCOMPARE(gt::boxes().size(), 1);
        QVERIFY(gt::boxTexts().startsWith(QStringLiteral("Уточните исходные данные!")));
        QCOMPARE(gt::text(w, "Текст7"), QStringLiteral("5,68"));
        gt::clearBoxes();
        // An empty material or quantity empties the mass quietly.
        gt::setText(w, "Комбо1", "");
        QCOMPARE(gt::text(w, "Текст7"), QString());
        // Typing 7,85 gives the same 5,68 as steel.
        gt::setText(w, "Комбо1", "7,85");
        QCOMPARE(gt::text(w, "Текст7"), QStringLiteral("5,68"));
        gt::setText(w, "Текст6", "");
        QCOMPARE(gt::text(w, "Текст7"), QString());
        QCOMPARE(gt::boxTexts(), QString());
        // A new thread empties the results and keeps the marker's state.
        gt::setText(w, "Текст6", "1000");
        // Picking a new thread empties the dimensions, the mass, the designation and the length
        // choice.
        gt::pick(w, "DD", "М8");
        QCOMPARE(wt::read(w, "Текст2;Текст7;Текст8;LL"), QStringLiteral("Текст2=;Текст7=;Текст8=;LL="));
    }

    // A thread shortened with Backspace ("М10" to "М1") shows no dimensions,
    // designation or mass computed from the row of the thread picked.
    void shortenedThread()
    {
        choose(w, "1491", false, false, "М10", "30");
        // М10 at length 30, steel, 1000 pieces gives 23,9.
        QCOMPARE(gt::text(w, "Текст7"), QStringLiteral("23,9"));
        // Typing sets the text without a pick, so the thread row in use is the one of М10.
        gt::setText(w, "DD", "М1");
        gt::pick(w, "Комбо1", "латунь");
        const QString emptied = QStringLiteral("Текст1=;Текст2=;Текст3=;Текст4=;Текст5=;Текст7=;Текст8=");
        QCOMPARE(wt::read(w, "Текст1;Текст2;Текст3;Текст4;Текст5;Текст7;Текст8"), emptied);
        // Picking a length alone does not bring the results back while the thread text is
        // unpicked.
        gt::pick(w, "LL", "20");
        QCOMPARE(wt::read(w, "Текст1;Текст2;Текст3;Текст4;Текст5;Текст7;Текст8"),
                 QStringLiteral("Текст1=;Текст2=;Текст3=;Текст4=;Текст5=;Текст7=;Текст8="));
        QVERIFY(!visible(w, "И_0"));
        QCOMPARE(gt::boxTexts(), QString());
        // Picking the thread again brings everything back.
        gt::pick(w, "DD", "М10");
        gt::pick(w, "LL", "30");
        QCOMPARE(wt::read(w, "Текст1;Текст8"), QStringLiteral("Текст1=М10;Текст8=Винт М10x30 ГОСТ 1491-80"));
        QVERIFY(!gt::text(w, "Текст7").isEmpty());
    }

    // A length shortened with Backspace ("30" to "3") computes no mass from
    // the thread length of the length picked, and leaves no dimensions or
    // designation of that length beside it.
    void shortenedLength()
    {
        choose(w, "1491", false, false, "М10", "30");
        // The typed "3" is not a pick, so the row still belongs to length 30.
        gt::setText(w, "LL", "3");
        gt::setText(w, "Текст6", "100");
        QCOMPARE(wt::read(w, "Текст1;Текст2;Текст3;Текст4;Текст5;Текст7;Текст8"),
                 QStringLiteral("Текст1=;Текст2=;Текст3=;Текст4=;Текст5=;Текст7=;Текст8="));
        QCOMPARE(gt::boxTexts(), QString());
        gt::pick(w, "LL", "30");
        // 100 pieces give one tenth of the 23,9 shown for 1000, that is 2,39.
        QCOMPARE(wt::read(w, "Текст7;Текст8"), QStringLiteral("Текст7=2,39;Текст8=Винт М10x30 ГОСТ 1491-80"));
    }

    // The designation box takes Backspace, but an edit of it changes no size:
    // a new quantity or material recomputes the mass of the screw picked and
    // leaves the dimensions and the designation as they stand.
    void editedDesignationKeepsTheSize()
    {
        choose(w, "1491", false, false, "М6", "20");
        QCOMPARE(gt::text(w, "Текст7"), QStringLiteral("5,68"));
        auto *designation = gt::get<QLineEdit>(w, "Текст8");
        designation->end(false);
        // Backspace at the end removes the last character of the designation.
        QTest::keyClick(designation, Qt::Key_Backspace);
        QCOMPARE(designation->text(), QStringLiteral("Винт М6x20 ГОСТ 1491-8"));
        const QString names = QStringLiteral("Текст1;Текст2;Текст3;Текст4;Текст5;Текст8");
        const QString shown = wt::read(w, names);
        // 2000 pieces double 5,68 to 11,36, shown as 11,4.
        gt::setText(w, "Текст6", "2000");
        QCOMPARE(gt::text(w, "Текст7"), QStringLiteral("11,4"));
        QCOMPARE(wt::read(w, names), shown);
        gt::pick(w, "Комбо1", "латунь");
        QCOMPARE(gt::text(w, "Текст7"), QStringLiteral("12,3"));
        QCOMPARE(wt::read(w, names), shown);
        QCOMPARE(gt::boxTexts(), QString());
    }

    void thumbnailsAndHandOff()
    {
        // Clicking a standard's picture selects that standard's radio button.
        QTest::mouseClick(gt::get<QWidget>(w, "И17475"), Qt::LeftButton);
        QVERIFY(gt::get<QRadioButton>(w, "О17475")->isChecked());
        // Under 17475 the thread list has 18 entries, and the thread-length option is shown.
        QCOMPARE(wt::items(w, "DD").size(), 18);
        QVERIFY(visible(w, "Опция4"));
        gt::pick(w, "DD", "М6");
        gt::pick(w, "LL", "20");
        gt::doubleClick(w, "Текст7");
        // Double-clicking the mass hands its text to the register X. The mass must not be empty,
        // so the equality is not two empty strings.
        QCOMPARE(wt::registerX(), gt::text(w, "Текст7"));
        QVERIFY(!wt::registerX().isEmpty());
    }
};

QTEST_MAIN(ScrewWindowTest)
#include "screwwindow_test.moc"
