// Hot-rolled channel window: series, drawings, dimensions and masses.
#include "windowtest.h"
#include "sections/channel.h"
#include "shell/helpers.h"

#include <QLabel>

// Tests Форма16 through the gt and wt helpers. Series options Опция3 to Опция7 switch the list N,
// while Опция1 and Опция2 switch between mass and length.
class ChannelTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { gt::init(); }
    void init() { gt::clearBoxes(); }
    void cleanup() { wt::close<Форма16>(); }

    // The window opens on series Опция3 with the sloped drawing Рисунок2 and its first item 5У
    // computed. bs is filled only for sloped series (see series_data).
    void opensWithFirstChannel()
    {
        auto *w = wt::fresh<Форма16>();
        QCOMPARE(gt::boxTexts(), QString());
        QVERIFY(gt::get<QRadioButton>(w, "Опция3")->isChecked());
        QVERIFY(gt::get<QLabel>(w, "Рисунок2")->isVisible());
        QVERIFY(!gt::get<QLabel>(w, "Рисунок1")->isVisible());
        QCOMPARE(wt::items(w, "N").size(), 18);
        QCOMPARE(gt::text(w, "N"), QString("5У"));
        QCOMPARE(gt::text(w, "h"), QString("50"));
        QCOMPARE(gt::text(w, "b"), QString("32"));
        QCOMPARE(gt::text(w, "S"), QString("4,4"));
        QCOMPARE(gt::text(w, "t"), QString("7"));
        QCOMPARE(gt::text(w, "R1"), QString("R6 max"));
        QCOMPARE(gt::text(w, "R"), QString("R2,5 max"));
        QCOMPARE(gt::text(w, "bs"), QString("13,8"));
        QCOMPARE(gt::text(w, "M"), QString("4,84"));
    }

    void series_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("sloped");
        QTest::addColumn<QString>("R");
        QTest::addColumn<QString>("bs");
        // Each row gives a series option, its item count, its first item, whether Рисунок2
        // replaces Рисунок1, and the R and bs texts. bs is empty for the series drawn with
        // Рисунок1, and R reads "-" for Л.
        QTest::newRow("У") << "Опция3" << 18 << "5У" << true << "R2,5 max" << "13,8";
        QTest::newRow("П") << "Опция4" << 18 << "5П" << false << "R3,5 max" << "";
        QTest::newRow("Э") << "Опция5" << 16 << "5Э" << false << "R5,5 max" << "";
        QTest::newRow("Л") << "Опция6" << 9 << "12Л" << false << "-" << "";
        QTest::newRow("С") << "Опция7" << 17 << "8С" << true << "1,5 max" << "19,75";
    }
    void series()
    {
        QFETCH(QString, option);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(bool, sloped);
        auto *w = wt::fresh<Форма16>();
        // Starting from Опция6 makes each row a real switch of series. The Л row chooses Опция6
        // twice and must still give the same list.
        wt::choose(w, "Опция6");   // start from another series
        wt::choose(w, option);
        const QStringList items = wt::items(w, "N");
        QCOMPARE(items.size(), count);
        // Building a set from the items proves that the list holds no duplicates.
        QCOMPARE(QSet<QString>(items.begin(), items.end()).size(), count);
        QCOMPARE(gt::text(w, "N"), first);
        QCOMPARE(gt::get<QLabel>(w, "Рисунок2")->isVisible(), sloped);
        QCOMPARE(gt::get<QLabel>(w, "Рисунок1")->isVisible(), !sloped);
        QTEST(gt::text(w, "R"), "R");
        QTEST(gt::text(w, "bs"), "bs");
        // Changing series leaves mode option Опция1 checked.
        QVERIFY(gt::get<QRadioButton>(w, "Опция1")->isChecked());
        QCOMPARE(gt::boxTexts(), QString());
    }

    void compute_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("lengthMode");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("L");
        QTest::addColumn<QString>("K");
        QTest::addColumn<QString>("M");
        QTest::addColumn<QString>("bs");
        QTest::newRow("30Сб, 1234,5 x 2") << "Опция7" << false << "30Сб" << "1234,5" << "2" << "108,29" << "38,75";
        QTest::newRow("5У, 1 kg") << "Опция3" << true << "5У" << "1" << "1" << "207" << "13,8";
        QTest::newRow("10Э") << "Опция5" << false << "10Э" << "1000" << "1" << "8,47" << "";
        // Quantity 0 and a 0 kg mass both give 0 with no box. bs stays 20,75 because it does not
        // depend on L or K.
        QTest::newRow("quantity 0, mass") << "Опция3" << false << "10У" << "1000" << "0" << "0" << "20,75";
        QTest::newRow("0 kg") << "Опция3" << true << "10У" << "0" << "1" << "0" << "20,75";
    }
    void compute()
    {
        QFETCH(QString, option);
        QFETCH(bool, lengthMode);
        QFETCH(QString, item);
        QFETCH(QString, L);
        QFETCH(QString, K);
        auto *w = wt::fresh<Форма16>();
        wt::choose(w, option);
        if (lengthMode)
            wt::choose(w, "Опция2");
        gt::pick(w, "N", item);
        gt::setText(w, "L", L);
        gt::setText(w, "K", K);
        QTEST(gt::text(w, "M"), "M");
        QTEST(gt::text(w, "bs"), "bs");
        QCOMPARE(gt::boxTexts(), QString());
    }

    void seriesKeepsModeAndInputs()
    {
        auto *w = wt::fresh<Форма16>();
        gt::setText(w, "L", "2000");
        gt::setText(w, "K", "3");
        wt::choose(w, "Опция4");
        QCOMPARE(gt::text(w, "N"), QString("5П"));
        // L and K survive the series change: 5П gives 4,84 kg per metre, and 4,84 × 2 m × 3 =
        // 29,04.
        QCOMPARE(gt::text(w, "M"), QString("29,04"));
    }

    void modeSwitchRecomputes()
    {
        auto *w = wt::fresh<Форма16>();
        gt::setText(w, "L", "1");
        // 1 mm of 5У is 0,00484 kg, which shows as 0. After the switch the same "1" means 1 kg,
        // and 1000 / 4,84 is about 207 mm.
        QCOMPARE(gt::text(w, "M"), QString("0"));
        wt::choose(w, "Опция2");
        QCOMPARE(gt::text(w, "L"), QString("1"));
        QCOMPARE(gt::text(w, "Метка1"), QString("Длина, мм"));
        QCOMPARE(gt::text(w, "M"), QString("207"));
        QVERIFY(gt::get<QRadioButton>(w, "Опция3")->isChecked());
        QCOMPARE(gt::boxTexts(), QString());
    }

    void errorsKeepDimensionsAndResult()
    {
        auto *w = wt::fresh<Форма16>();
        gt::pick(w, "N", "20У");
        const QString m = gt::text(w, "M");
        gt::setText(w, "L", "");
        // An emptied length raises the input-error box but leaves M and the dimensions of 20У in
        // place.
        QCOMPARE(gt::boxTexts(), ОшибкаДанныхТекст());
        QCOMPARE(gt::text(w, "M"), m);
        QCOMPARE(gt::text(w, "h"), QString("200"));
        // A series chosen while the length box is empty: one box, M emptied.
        gt::clearBoxes();
        // A series change with an empty length still fills the dimensions of the new first item (h
        // becomes 50). It raises a single box and empties M instead of keeping the old mass.
        wt::choose(w, "Опция4");
        QCOMPARE(gt::boxes().size(), 1);
        QCOMPARE(gt::text(w, "h"), QString("50"));
        QCOMPARE(gt::text(w, "M"), QString());
    }

    void emptyDesignationEmptiesBoxes()
    {
        auto *w = wt::fresh<Форма16>();
        gt::setText(w, "L", "");
        gt::clearBoxes();
        // An index of -1 leaves N with no current item. Calling AA then must empty every dimension
        // and result box and raise no box, even though the length is empty too.
        gt::get<QComboBox>(w, "N")->setCurrentIndex(-1);
        w->AA();
        QCOMPARE(gt::boxTexts(), QString());
        for (const char *box : {"h", "b", "S", "t", "R1", "R", "bs", "M"})
            QCOMPARE(gt::text(w, box), QString());
    }

    // Every list item has exactly one row, and every row is offered once.
    void listsCoverTable()
    {
        auto *w = wt::fresh<Форма16>();
        QStringList all;
        // The five series lists together must cover the whole table once. Each item must match
        // exactly one row key through sections::qs.
        for (int i = 3; i <= 7; ++i) {
            wt::choose(w, QString("Опция%1").arg(i));
            all += wt::items(w, "N");
        }
        QCOMPARE(all.size(), int(std::size(sections::channel::kChannels)));
        QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), all.size());
        for (const QString &item : all) {
            int rows = 0;
            for (const auto &r : sections::channel::kChannels)
                rows += sections::qs(r.key) == item;
            QCOMPARE(rows, 1);
            // The items are checked for the Latin 'C' because it looks like the Cyrillic 'С' in
            // names such as 8С but would not match them. Spaces are rejected as well.
            QVERIFY2(!item.contains(QChar('C')) && !item.contains(QChar(' ')), qPrintable(item));
        }
    }
};

QTEST_MAIN(ChannelTest)
#include "channel_test.moc"
