// Reinforced 45° buttress thread window: the two pitches of a diameter and
// the profile dimensions for screw and nut.
#include "threadtest.h"
#include "threads/buttress45.h"

namespace {
const QString kLabels = QStringLiteral("Метка2;Метка3;Метка4;Метка5;Метка6;Метка9");
}

class Buttress45ThreadTest : public QObject {
    Q_OBJECT
    Rez_up45 *w = nullptr;

private slots:
    void initTestCase() { gt::init(); }
    void init() { w = wt::fresh<Rez_up45>(); }
    void cleanup() { wt::close<Rez_up45>(); }

    void opensOn80x8Screw()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("Упорная усиленная 45°"));
        QVERIFY(tarvel::isRegistered(QStringLiteral("Upor_45")));
        const QStringList diameters = wt::items(w, "Список1");
        QCOMPARE(diameters.size(), 78);
        // List items carry leading blanks, so each pick below passes the item text exactly as
        // padded, e.g. "    80" and "  140".
        QCOMPARE(diameters.first(), QStringLiteral("    80"));
        QCOMPARE(diameters.at(4), QStringLiteral("  100"));
        QCOMPARE(diameters.last(), QStringLiteral("2000"));
        QCOMPARE(tt::listText(w, "Список1"), QStringLiteral("    80"));
        QCOMPARE(wt::items(w, "Список2").join(' '), QStringLiteral("5 8"));
        QCOMPARE(tt::listText(w, "Список2"), QStringLiteral("8"));
        QVERIFY(gt::get<QRadioButton>(w, "Опция1")->isChecked());
        QVERIFY(tt::visible(w, "Изображение1"));
        QVERIFY(!tt::visible(w, "Изображение2"));
        // The screw values fit together: ф70,56 is 80 − 2·4,72, and ф76,2 reappears unchanged for
        // the nut in labels_data.
        QCOMPARE(tt::texts(w, kLabels), QStringLiteral("8 | 4,72 | ф80 | ф76,2 | ф70,56 | R0,8"));
        QCOMPARE(gt::text(w, "Метка7"), QStringLiteral("УП 80x8x45° ГОСТ 13535-87"));
    }

    void labels_data()
    {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("P");   // empty: the coarse pitch
        QTest::addColumn<bool>("nut");
        QTest::addColumn<QString>("labels");   // Метка9 left out for the nut
        // For the nut the second value is half the pitch and the third is d minus twice it: 80 −
        // 2·4 = ф72 here, and 140 − 2·5 = ф130 in the 140x10 row.
        QTest::newRow("80x8 nut") << "    80" << "" << true << "8 | 4 | ф72 | ф76,2 | ф80";
        QTest::newRow("80x5 screw") << "    80" << "5" << false << "5 | 2,95 | ф80 | ф77,625 | ф74,1 | R0,5";
        QTest::newRow("80x5 nut") << "    80" << "5" << true << "5 | 2,5 | ф75 | ф77,625 | ф80";
        QTest::newRow("140x10 screw") << "  140" << "" << false << "10 | 5,9 | ф140 | ф135,25 | ф128,2 | R1";
        QTest::newRow("140x10 nut") << "  140" << "" << true << "10 | 5 | ф130 | ф135,25 | ф140";
        QTest::newRow("650x24 screw") << "  650" << "" << false << "24 | 14,16 | ф650 | ф638,6 | ф621,68 | R2,3";
        QTest::newRow("2000x40 screw") << "2000" << "" << false << "40 | 23,6 | ф2000 | ф1981 | ф1952,8 | R3,8";
        QTest::newRow("2000x32 screw") << "2000" << "32" << false << "32 | 18,88 | ф2000 | ф1984,8 | ф1962,24 | R3";
    }
    void labels()
    {
        QFETCH(QString, d);
        QFETCH(QString, P);
        QFETCH(bool, nut);
        QFETCH(QString, labels);
        // The diameter is picked first because that pick refills Список2, as pitchPairs shows; a
        // pitch picked before it would be replaced.
        tt::listPick(w, "Список1", d);
        if (!P.isEmpty())
            tt::listPick(w, "Список2", P);
        if (nut)
            wt::choose(w, "Опция2");
        // The nut row list omits Метка9 because that caption is hidden for a nut, which the next
        // line checks.
        QCOMPARE(tt::texts(w, nut ? "Метка2;Метка3;Метка4;Метка5;Метка6" : kLabels), labels);
        QCOMPARE(tt::visible(w, "Метка9"), !nut);
        QCOMPARE(tt::visible(w, "Изображение2"), nut);
    }

    void pitchPairs_data()
    {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("pitches");
        QTest::newRow("125") << "  125" << "5 8";
        QTest::newRow("130") << "  130" << "5 10";
        QTest::newRow("190") << "  190" << "6 12";
        QTest::newRow("450") << "  450" << "10 16";
        QTest::newRow("490") << "  490" << "12 16";
        QTest::newRow("630") << "  630" << "12 20";
        QTest::newRow("650") << "  650" << "12 24";
        QTest::newRow("1000") << "1000" << "16 32";
        QTest::newRow("1060") << "1060" << "20 40";
        QTest::newRow("1600") << "1600" << "24 40";
        QTest::newRow("1700") << "1700" << "32 40";
    }
    void pitchPairs()
    {
        QFETCH(QString, d);
        QFETCH(QString, pitches);
        tt::listPick(w, "Список1", d);
        QCOMPARE(wt::items(w, "Список2").join(' '), pitches);
        // section(' ', 1) takes the second pitch, e.g. "5 10" gives "10": after a diameter pick
        // the second of the pair is the one selected, which is the pitch the empty P column of
        // labels_data stands for.
        QCOMPARE(tt::listText(w, "Список2"), pitches.section(' ', 1));
    }

    void designationWithoutBlanks()
    {
        tt::listPick(w, "Список1", "  470");
        tt::listPick(w, "Список2", "12");
        // The list item "  470" carries blanks, yet the designation has none between УП and the
        // diameter.
        QCOMPARE(gt::text(w, "Метка7"), QStringLiteral("УП 470x12x45° ГОСТ 13535-87"));
        // Cyrillic УП, Latin x.
        QCOMPARE(gt::text(w, "Метка7").at(0).unicode(), char16_t(0x0423));
        // Index 6 follows the six characters "УП 470", so it lands on the separator only if no
        // blank from the list item slipped into the designation.
        QCOMPARE(gt::text(w, "Метка7").at(6).unicode(), char16_t('x'));
    }
};

QTEST_MAIN(Buttress45ThreadTest)
#include "buttress45_test.moc"
