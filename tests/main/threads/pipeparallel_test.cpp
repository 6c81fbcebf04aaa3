// Parallel pipe thread window: dimensions and designation by size, screw or nut.
#include "threadtest.h"
#include "threads/pipeparallel.h"

namespace {
// Read in this order, the captions give the pitch, a height, three diameters and the designation.
// In the screw state the diameters run outer to inner, as in ф7,723 | ф7,142 | ф6,561, and the
// height 1,162 is 7,723 − 6,561.
const QString kLabels = QStringLiteral("Метка19;Метка20;Метка21;Метка22;Метка23;Метка24");
}

class PipeParallelThreadTest : public QObject {
    Q_OBJECT
    Rez_trub_z *w = nullptr;

private slots:
    void initTestCase() { gt::init(); }
    void init() { w = wt::fresh<Rez_trub_z>(); }
    void cleanup() { wt::close<Rez_trub_z>(); }

    // A fresh window is in the screw state: Опция7 is checked and Изображение4 is shown. Опция8
    // and Изображение5 are the nut counterparts, as the later tests show.
    void opensOnSixteenthScrew()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("Трубная цилиндрическая"));
        QVERIFY(tarvel::isRegistered(QStringLiteral("Trub_Z")));
        QCOMPARE(wt::items(w, "Список3").size(), 27);
        QCOMPARE(tt::listText(w, "Список3"), QStringLiteral("   1/16"));
        QVERIFY(gt::get<QRadioButton>(w, "Опция7")->isChecked());
        QVERIFY(tt::visible(w, "Изображение4"));
        QVERIFY(!tt::visible(w, "Изображение5"));
        QCOMPARE(tt::texts(w, kLabels), QStringLiteral("0,907 | 1,162 | ф7,723 | ф7,142 | ф6,561 | G1/16"));
    }

    void sizes_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("nut");
        QTest::addColumn<QString>("labels");
        // This is the only nut row. Опция8 reverses the three diameters to ф6,561 | ф7,142 |
        // ф7,723, while the pitch, height and designation keep their places.
        QTest::newRow("1/16 nut") << "   1/16" << true << "0,907 | 1,162 | ф6,561 | ф7,142 | ф7,723 | G1/16";
        QTest::newRow("3/8") << "   3/8" << false << "1,337 | 1,712 | ф16,662 | ф15,806 | ф14,95 | G3/8";
        QTest::newRow("1/2") << "   1/2" << false << "1,814 | 2,323 | ф20,955 | ф19,793 | ф18,632 | G1/2";
        QTest::newRow("1 1/4") << "1 1/4" << false << "2,309 | 2,957 | ф41,91 | ф40,431 | ф38,953 | G1 1/4";
        // From 1 1/4 up the pitch is 2,309 and the height 2,957, and each step between
        // neighbouring diameters is about 1,479, as in 59,614 − 58,135.
        QTest::newRow("2 is 59,614") << "2" << false << "2,309 | 2,957 | ф59,614 | ф58,135 | ф56,657 | G2";
        QTest::newRow("2 1/2 keeps its blank") << "2 1/2" << false
                                               << "2,309 | 2,957 | ф75,184 | ф73,705 | ф72,227 | G2 1/2";
        // The standard's 81,534: a quarter inch on from 2 1/2, short of 3 by as much.
        QTest::newRow("2 3/4 is 81,534") << "2 3/4" << false
                                         << "2,309 | 2,957 | ф81,534 | ф80,055 | ф78,577 | G2 3/4";
        QTest::newRow("4") << "4" << false << "2,309 | 2,957 | ф113,03 | ф111,551 | ф110,073 | G4";
        QTest::newRow("5") << "5" << false << "2,309 | 2,957 | ф138,43 | ф136,951 | ф135,473 | G5";
    }
    void sizes()
    {
        QFETCH(QString, size);
        QFETCH(bool, nut);
        QFETCH(QString, labels);
        // Sizes are picked by their exact list text, so the leading blanks of fractional sizes
        // such as "   3/8" are part of the key.
        tt::listPick(w, "Список3", size);
        if (nut)
            wt::choose(w, "Опция8");
        QCOMPARE(tt::texts(w, kLabels), labels);
    }

    // Going to the nut and back checks what the side switch changes. Only the outer two diameters
    // and the picture change; the pitch 1,814, the height 2,323, the middle ф19,793 and the
    // designation stay.
    void sideSwapsOnlyTheOuterLabels()
    {
        tt::listPick(w, "Список3", "   1/2");
        wt::choose(w, "Опция8");
        QCOMPARE(tt::texts(w, kLabels), QStringLiteral("1,814 | 2,323 | ф18,632 | ф19,793 | ф20,955 | G1/2"));
        QVERIFY(tt::visible(w, "Изображение5"));
        QVERIFY(!tt::visible(w, "Изображение4"));
        wt::choose(w, "Опция7");
        QCOMPARE(tt::texts(w, kLabels), QStringLiteral("1,814 | 2,323 | ф20,955 | ф19,793 | ф18,632 | G1/2"));
        QVERIFY(tt::visible(w, "Изображение4"));
    }
};

QTEST_MAIN(PipeParallelThreadTest)
#include "pipeparallel_test.moc"
