// Buttress thread window: pitch lists by diameter and the profile
// dimensions for screw and nut.
#include "threadtest.h"
#include "threads/buttress.h"

namespace {
// Screw and nut share these six names; unlike the 45° window, no caption drops out for the nut,
// and the last name holds the designation.
const QString kLabels = QStringLiteral("Метка27;Метка28;Метка29;Метка30;Метка31;Метка26");
}

class ButtressThreadTest : public QObject {
    Q_OBJECT
    Rez_upor *w = nullptr;

private slots:
    void initTestCase() { gt::init(); }
    void init() { w = wt::fresh<Rez_upor>(); }
    void cleanup() { wt::close<Rez_upor>(); }

    void opensOnS10x2Screw()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("Упорная"));
        QVERIFY(tarvel::isRegistered(QStringLiteral("Uporn")));
        QCOMPARE(wt::items(w, "Список4").size(), 69);
        QCOMPARE(tt::listText(w, "Список4"), QStringLiteral("10"));
        QCOMPARE(wt::items(w, "Список5"), QStringList{"2"});
        QCOMPARE(tt::listText(w, "Список5"), QStringLiteral("2"));
        QVERIFY(gt::get<QRadioButton>(w, "Опция9")->isChecked());
        QVERIFY(tt::visible(w, "Изображение6"));
        QVERIFY(!tt::visible(w, "Изображение7"));
        // The middle diameter fits 10 − 0,75·2 = ф8,5, and the designation is built from the
        // unpadded diameter and the selected pitch.
        QCOMPARE(tt::texts(w, kLabels), QStringLiteral("1,736 | ф10 | ф8,5 | 2 | ф6,529 | S10x2"));
    }

    void labels_data()
    {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("P");   // empty: the default pitch
        QTest::addColumn<bool>("nut");
        QTest::addColumn<QString>("labels");
        // For the nut the first value becomes 0,75·P and the second d minus twice that: 10 − 2·1,5
        // = ф7, 44 − 2·9 = ф26; the middle diameter, ф8,5 or ф35, is the same as for the screw.
        QTest::newRow("10x2 nut") << "10" << "" << true << "1,5 | ф7 | ф8,5 | 2 | ф10 | S10x2";
        QTest::newRow("44x12 screw") << "44" << "12" << false << "10,413 | ф44 | ф35 | 12 | ф23,174 | S44x12";
        QTest::newRow("44x12 nut") << "44" << "12" << true << "9 | ф26 | ф35 | 12 | ф44 | S44x12";
        QTest::newRow("55x9 screw") << "55" << "9" << false << "7,81 | ф55 | ф48,25 | 9 | ф39,38 | S55x9";
        QTest::newRow("120x22 nut") << "120" << "22" << true << "16,5 | ф87 | ф103,5 | 22 | ф120 | S120x22";
        QTest::newRow("640x24 screw") << "640" << "" << false << "20,826 | ф640 | ф622 | 24 | ф598,347 | S640x24";
    }
    void labels()
    {
        QFETCH(QString, d);
        QFETCH(QString, P);
        QFETCH(bool, nut);
        QFETCH(QString, labels);
        tt::listPick(w, "Список4", d);
        if (!P.isEmpty())
            tt::listPick(w, "Список5", P);
        if (nut)
            wt::choose(w, "Опция10");
        QCOMPARE(tt::texts(w, kLabels), labels);
        QCOMPARE(tt::visible(w, "Изображение7"), nut);
    }

    void pitchLists_data()
    {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("pitches");
        QTest::addColumn<QString>("selected");
        // The selected pitch is not always the first one offered: 420 offers 16 and 18 but selects
        // 18, and 520 selects 24 out of 20 and 24.
        QTest::newRow("44") << "44" << "3 7 8 12" << "3";
        QTest::newRow("230") << "230" << "8 22 36" << "8";
        QTest::newRow("340") << "340" << "12 44" << "12";
        QTest::newRow("420") << "420" << "16 18" << "18";
        QTest::newRow("440") << "440" << "18" << "18";
        QTest::newRow("460") << "460" << "18" << "18";
        QTest::newRow("520") << "520" << "20 24" << "24";
        QTest::newRow("600") << "600" << "24" << "24";
    }
    void pitchLists()
    {
        QFETCH(QString, d);
        QFETCH(QString, pitches);
        QFETCH(QString, selected);
        tt::listPick(w, "Список4", d);
        QCOMPARE(wt::items(w, "Список5").join(' '), pitches);
        QCOMPARE(tt::listText(w, "Список5"), selected);
    }

    void newDiameterResetsThePitch()
    {
        // A non-default pitch is picked first so the checks that follow can tell a reset from a
        // kept value.
        tt::listPick(w, "Список4", "12");
        tt::listPick(w, "Список5", "3");
        // 30 also offers 3, so seeing 3 here cannot tell a reset from a kept pick; the second half
        // picks 10 and then sees it replaced by 3 on the move to 36.
        tt::listPick(w, "Список4", "30");
        QCOMPARE(wt::items(w, "Список5").join(' '), QStringLiteral("3 6 10"));
        QCOMPARE(tt::listText(w, "Список5"), QStringLiteral("3"));
        tt::listPick(w, "Список5", "10");
        tt::listPick(w, "Список4", "36");
        QCOMPARE(tt::listText(w, "Список5"), QStringLiteral("3"));
        // The designation shows the reset pitch 3, not the 10 picked before.
        QCOMPARE(gt::text(w, "Метка26"), QStringLiteral("S36x3"));
    }

    // 540 offers 20 alone while its default would be 24: the offered pitch is
    // chosen and the results follow the new diameter.
    void diameterWithoutItsDefaultTakesTheOfferedPitch()
    {
        tt::listPick(w, "Список4", "520");
        // 520 selects 24 when picked, so 540 starts from a pitch it does not offer.
        tt::listPick(w, "Список4", "540");
        QCOMPARE(wt::items(w, "Список5"), QStringList{"20"});
        QCOMPARE(tt::listText(w, "Список5"), QStringLiteral("20"));
        // ф525 is 540 − 0,75·20, the same relation as ф8,5 = 10 − 0,75·2 in the opening values.
        QCOMPARE(tt::texts(w, kLabels), QStringLiteral("17,355 | ф540 | ф525 | 20 | ф505,289 | S540x20"));
    }

    void everyDiameterComputes()
    {
        // The diameter list is read once before the loop; for each of its 69 items the designation
        // must be S, the diameter, x and whichever pitch that pick selected.
        for (const QString &d : wt::items(w, "Список4")) {
            tt::listPick(w, "Список4", d);
            QCOMPARE(gt::text(w, "Метка26"), QStringLiteral("S") + d + "x" + tt::listText(w, "Список5"));
        }
    }
};

QTEST_MAIN(ButtressThreadTest)
#include "buttress_test.moc"
