// Trapezoidal thread window: pitch lists by diameter and the profile
// dimensions for screw and nut.
#include "threadtest.h"
#include "threads/trapezoidal.h"

namespace {
// Eight captions: the pitch, two starred heights, a depth, three diameters and the designation. In
// every row below the starred pair adds up to the pitch, as in 0,95 + 0,55 = 1,5 for 8x1,5.
const QString kLabels = QStringLiteral("Метка11;Метка12;Метка13;Метка14;Метка15;Метка16;Метка17;Метка18");
}

class TrapezoidalThreadTest : public QObject {
    Q_OBJECT
    Rez_Trap *w = nullptr;

private slots:
    void initTestCase() { gt::init(); }
    void init()
    {
        gt::clearBoxes();
        w = wt::fresh<Rez_Trap>();
    }
    void cleanup() { wt::close<Rez_Trap>(); }

    void opensOnTr8x15Screw()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("Трапецеидальная однозаходная"));
        QVERIFY(tarvel::isRegistered(QStringLiteral("Trap_rez")));
        QCOMPARE(wt::items(w, "Список2").size(), 72);
        QCOMPARE(tt::listText(w, "Список2"), QStringLiteral("8"));
        // tt::listText reads Комбо2 as a QListWidget, so despite its name it is a plain list.
        // Diameter 8 offers the pitches 1,5 and 2.
        QCOMPARE(wt::items(w, "Комбо2").join(' '), QStringLiteral("1,5 2"));
        QCOMPARE(tt::listText(w, "Комбо2"), QStringLiteral("1,5"));
        QVERIFY(gt::get<QRadioButton>(w, "Опция5")->isChecked());
        QVERIFY(tt::visible(w, "Изображение2"));
        QVERIFY(!tt::visible(w, "Изображение3"));
        QCOMPARE(tt::texts(w, kLabels),
                 QStringLiteral("1,5 | 0,95* | 0,55* | 0,9 | ф8 | ф7,25 | ф6,2 | Tr 8x1,5"));
        // Latin x in the designation.
        QCOMPARE(gt::text(w, "Метка18").at(4).unicode(), char16_t('x'));
    }

    void labels_data()
    {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("P");   // empty: the default pitch
        QTest::addColumn<bool>("nut");
        QTest::addColumn<QString>("labels");
        // The nut diameters come from the screw's. The inner one is d − P, ф6,5 = 8 − 1,5. The
        // outer one is d plus twice the excess of the depth over P/2: 0,9 − 0,75 = 0,15, so ф8,3 =
        // 8 + 2·0,15. The middle ф7,25 is unchanged.
        QTest::newRow("8x1,5 nut") << "8" << "" << true
                                   << "1,5 | 0,95* | 0,55* | 0,9 | ф6,5 | ф7,25 | ф8,3 | Tr 8x1,5";
        QTest::newRow("40 default 3") << "40" << "" << false
                                      << "3 | 1,9* | 1,1* | 1,75 | ф40 | ф38,5 | ф36,5 | Tr 40x3";
        QTest::newRow("40x7 screw") << "40" << "7" << false
                                    << "7 | 4,44* | 2,56* | 4 | ф40 | ф36,5 | ф32 | Tr 40x7";
        QTest::newRow("40x7 nut") << "40" << "7" << true
                                  << "7 | 4,44* | 2,56* | 4 | ф33 | ф36,5 | ф41 | Tr 40x7";
        // The depth is P/2 plus ac, and the smallest diameter is d minus twice the depth: 2,5 +
        // 0,25 = 2,75, and 24 − 5,5 = 18,5. ac grows to 0,5 for 12 and to 1 for 20 and 24.
        QTest::newRow("24x5, ac 0,25") << "24" << "5" << false
                                       << "5 | 3,17* | 1,83* | 2,75 | ф24 | ф21,5 | ф18,5 | Tr 24x5";
        QTest::newRow("44x12, ac 0,5") << "44" << "12" << false
                                       << "12 | 7,61* | 4,39* | 6,5 | ф44 | ф38 | ф31 | Tr 44x12";
        QTest::newRow("100x20 screw, ac 1") << "100" << "20" << false
                                            << "20 | 12,68* | 7,32* | 11 | ф100 | ф90 | ф78 | Tr 100x20";
        QTest::newRow("100x20 nut") << "100" << "20" << true
                                    << "20 | 12,68* | 7,32* | 11 | ф80 | ф90 | ф102 | Tr 100x20";
        // 640 offers a single pitch, so with P left empty it gets 24.
        QTest::newRow("640 only 24") << "640" << "" << false
                                     << "24 | 15,22* | 8,78* | 13 | ф640 | ф628 | ф614 | Tr 640x24";
    }
    void labels()
    {
        QFETCH(QString, d);
        QFETCH(QString, P);
        QFETCH(bool, nut);
        QFETCH(QString, labels);
        // The pitch is picked after the diameter because a new diameter resets the pitch, as
        // newDiameterResetsThePitch shows.
        tt::listPick(w, "Список2", d);
        if (!P.isEmpty())
            tt::listPick(w, "Комбо2", P);
        if (nut)
            wt::choose(w, "Опция6");
        QCOMPARE(tt::texts(w, kLabels), labels);
        // The two pictures swap with the side: Изображение3 is shown for the nut and Изображение2
        // for the screw.
        QCOMPARE(tt::visible(w, "Изображение3"), nut);
        QCOMPARE(tt::visible(w, "Изображение2"), !nut);
    }

    void pitchLists_data()
    {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("pitches");
        QTest::addColumn<QString>("selected");
        QTest::newRow("10") << "10" << "1,5 2" << "1,5";
        // In every row the selected pitch is the first one listed.
        QTest::newRow("28") << "28" << "2 3 5 8" << "2";
        QTest::newRow("40") << "40" << "3 6 7 10" << "3";
        QTest::newRow("60") << "60" << "3 8 9 12 14" << "3";
        QTest::newRow("240") << "240" << "8 12 22 24 36 40" << "8";
        QTest::newRow("300") << "300" << "12 24 40 44" << "12";
        QTest::newRow("400") << "400" << "12 48" << "12";
        QTest::newRow("420") << "420" << "16" << "16";
        QTest::newRow("580") << "580" << "20" << "20";
        QTest::newRow("600") << "600" << "24" << "24";
    }
    void pitchLists()
    {
        QFETCH(QString, d);
        QFETCH(QString, pitches);
        QFETCH(QString, selected);
        tt::listPick(w, "Список2", d);
        QCOMPARE(wt::items(w, "Комбо2").join(' '), pitches);
        QCOMPARE(tt::listText(w, "Комбо2"), selected);
    }

    void everyDiameterSelectsAnOfferedPitch()
    {
        // Walks all 72 diameters. An empty pitch, or a designation other than "Tr <d>x<P>", fails
        // with the diameter named.
        for (const QString &d : wt::items(w, "Список2")) {
            tt::listPick(w, "Список2", d);
            QVERIFY2(!tt::listText(w, "Комбо2").isEmpty(), qPrintable(d));
            QCOMPARE(gt::text(w, "Метка18"), QStringLiteral("Tr ") + d + "x" + tt::listText(w, "Комбо2"));
        }
    }

    void newDiameterResetsThePitch()
    {
        tt::listPick(w, "Список2", "40");
        tt::listPick(w, "Комбо2", "6");
        // After 6 was picked for 40, choosing 42 goes back to its first pitch 3 instead of keeping
        // 6, and the designation follows.
        tt::listPick(w, "Список2", "42");
        QCOMPARE(tt::listText(w, "Комбо2"), QStringLiteral("3"));
        QCOMPARE(gt::text(w, "Метка18"), QStringLiteral("Tr 42x3"));
    }
};

QTEST_MAIN(TrapezoidalThreadTest)
#include "trapezoidal_test.moc"
