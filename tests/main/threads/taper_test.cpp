// Metric taper and taper pipe thread windows: the dimensions of each size.
#include "threadtest.h"
#include "threads/metrictaper.h"
#include "threads/pipeparallel.h"
#include "threads/taperpipe.h"

namespace {
// Nine captions read in order: the designation, the pitch, the three diameter pairs, H1 and the
// lengths L, L1 and L2.
const QString kMetric = QStringLiteral("Метка41;Метка42;Метка43;Метка44;Метка45;Метка46;Метка47;Метка48;Метка49");
// Nine taper pipe captions in reading order. Метка38 and Метка39 hold the R and Rc designations.
const QString kPipe = QStringLiteral("Метка32;Метка33;Метка34;Метка35;Метка36;Метка37;Метка38;Метка39;Метка40");
} // namespace

class TaperThreadTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { gt::init(); }
    void init() { gt::clearBoxes(); }
    // All three window kinds are closed because taperPipeInGaugePlaneIsParallelPipe opens a
    // parallel pipe window beside the taper one.
    void cleanup()
    {
        wt::close<Rez_metr_K>();
        wt::close<Rez_trub_K>();
        wt::close<Rez_trub_z>();
    }

    void metricTaper_data()
    {
        QTest::addColumn<QString>("d");   // empty: as opened
        QTest::addColumn<QString>("labels");
        // H1 is half of d2 − d1: for 6x1, (5,35 − 4,917) / 2 = 0,2165, shown as 0,217. It follows
        // the pitch: 0,325 at 1,5 and 0,433 at 2.
        QTest::newRow("opened on 6") << "" << "МК6x1 | P = 1 | d = D = 6 | d2 = D2 = 5,35 | d1 = D1 = 4,917 | "
                                              "H1 = 0,217 | L = 8 | L1 = 2,5 | L2 = 3";
        QTest::newRow("10") << "10" << "МК10x1 | P = 1 | d = D = 10 | d2 = D2 = 9,35 | d1 = D1 = 8,917 | "
                                       "H1 = 0,217 | L = 8 | L1 = 2,5 | L2 = 3";
        QTest::newRow("20") << "20" << "МК20x1,5 | P = 1,5 | d = D = 20 | d2 = D2 = 19,026 | d1 = D1 = 18,376 | "
                                       "H1 = 0,325 | L = 11 | L1 = 3,5 | L2 = 4";
        QTest::newRow("24") << "24" << "МК24x1,5 | P = 1,5 | d = D = 24 | d2 = D2 = 23,026 | d1 = D1 = 22,376 | "
                                       "H1 = 0,325 | L = 11 | L1 = 3,5 | L2 = 4";
        // Between 24 and 27 the pitch goes from 1,5 to 2, and the lengths move with it: L, L1 and
        // L2 are 8, 2,5 and 3 at pitch 1, 11, 3,5 and 4 at 1,5, and 16, 5 and 6 at 2.
        QTest::newRow("27") << "27" << "МК27x2 | P = 2 | d = D = 27 | d2 = D2 = 25,701 | d1 = D1 = 24,835 | "
                                       "H1 = 0,433 | L = 16 | L1 = 5 | L2 = 6";
        QTest::newRow("60") << "60" << "МК60x2 | P = 2 | d = D = 60 | d2 = D2 = 58,701 | d1 = D1 = 57,835 | "
                                       "H1 = 0,433 | L = 16 | L1 = 5 | L2 = 6";
    }
    void metricTaper()
    {
        QFETCH(QString, d);
        QFETCH(QString, labels);
        // Each row builds its own window here, so no row sees another's pick. An empty d leaves
        // the size the window opens on, 6.
        auto *w = wt::fresh<Rez_metr_K>();
        QCOMPARE(w->windowTitle(), QStringLiteral("Метрическая коническая"));
        if (!d.isEmpty())
            gt::pick(w, "Комбо4", d);
        QCOMPARE(tt::texts(w, kMetric), labels);
        // Cyrillic МК, Latin x and P.
        const QString des = gt::text(w, "Метка41");
        // The designation starts with Cyrillic М (0x041C) and К (0x041A) even though the x and the
        // pitch sign are Latin, so a look-alike letter fails here.
        QCOMPARE(des.at(0).unicode(), char16_t(0x041C));
        QCOMPARE(des.at(1).unicode(), char16_t(0x041A));
        QVERIFY(des.contains(QLatin1Char('x')));
        QCOMPARE(gt::text(w, "Метка42").at(0).unicode(), char16_t('P'));
    }

    void metricTaperTypingComputesNothing()
    {
        auto *w = wt::fresh<Rez_metr_K>();
        gt::pick(w, "Комбо4", "20");
        const QString before = tt::texts(w, kMetric);
        // Typing into the editable box, whether by keys or by setting its text, must leave all
        // nine captions exactly as they were for 20.
        QTest::keyClicks(gt::get<QComboBox>(w, "Комбо4")->lineEdit(), "1");
        gt::setText(w, "Комбо4", "11");
        QCOMPARE(tt::texts(w, kMetric), before);
        QVERIFY(tarvel::isRegistered(QStringLiteral("Metr_K")));
        // Neither Enter nor leaving the box makes a typed text a pick or a
        // new item, not even the text of an item.
        w->show();
        // Two texts are tried: 15, which is not in the list, and 60, which is. The count staying
        // at 21 shows neither was added, and the unchanged captions show neither was picked.
        for (const char *typed : {"15", "60"}) {
            auto *box = gt::get<QComboBox>(w, "Комбо4");
            // The window is shown and the edit is focused, so that Return and the later focus move
            // reach the box as they would for a user.
            box->lineEdit()->setFocus();
            box->lineEdit()->selectAll();
            QTest::keyClicks(box->lineEdit(), typed);
            QTest::keyClick(box->lineEdit(), Qt::Key_Return);
            gt::get<QWidget>(w, "Комманда1")->setFocus();
            QCOMPARE(box->count(), 21);
            QCOMPARE(tt::texts(w, kMetric), before);
        }
    }

    void taperPipe_data()
    {
        QTest::addColumn<QString>("size");   // empty: as opened
        QTest::addColumn<QString>("labels");
        // In the taper pipe rows H1 equals d2 − d1: for 1/16, 7,142 − 6,561 = 0,581, and for 3/8,
        // 15,806 − 14,95 = 0,856.
        QTest::newRow("opened on 1/16")
            << "" << "Р = 0,907 | d = D = 7,723 | d2 = D2 = 7,142 | d1 = D1 = 6,561 | L1 = 6,5 | L2 = 4 | "
                     "R 1/16 | Rc 1/16 | H1 = 0,581";
        QTest::newRow("3/8") << "   3/8" << "Р = 1,337 | d = D = 16,662 | d2 = D2 = 15,806 | d1 = D1 = 14,95 | "
                                            "L1 = 10,1 | L2 = 6,4 | R 3/8 | Rc 3/8 | H1 = 0,856";
        QTest::newRow("1 1/4") << "1 1/4" << "Р = 2,309 | d = D = 41,91 | d2 = D2 = 40,431 | d1 = D1 = 38,953 | "
                                             "L1 = 19,1 | L2 = 12,7 | R 1 1/4 | Rc 1 1/4 | H1 = 1,479";
        QTest::newRow("2") << "2" << "Р = 2,309 | d = D = 59,614 | d2 = D2 = 58,135 | d1 = D1 = 56,657 | "
                                     "L1 = 23,4 | L2 = 15,9 | R 2 | Rc 2 | H1 = 1,479";
        QTest::newRow("6") << "6" << "Р = 2,309 | d = D = 163,83 | d2 = D2 = 162,351 | d1 = D1 = 160,873 | "
                                     "L1 = 40,1 | L2 = 28,6 | R 6 | Rc 6 | H1 = 1,479";
    }
    void taperPipe()
    {
        QFETCH(QString, size);
        QFETCH(QString, labels);
        auto *w = wt::fresh<Rez_trub_K>();
        QCOMPARE(w->windowTitle(), QStringLiteral("Трубная  коническая"));
        // The taper pipe window offers 16 sizes, fewer than the 27 of the parallel pipe list.
        QCOMPARE(wt::items(w, "Комбо3").size(), 16);
        if (!size.isEmpty())
            gt::pick(w, "Комбо3", size);
        QCOMPARE(tt::texts(w, kPipe), labels);
        // Cyrillic Р in the pitch, Latin R in the designations.
        QCOMPARE(gt::text(w, "Метка32").at(0).unicode(), char16_t(0x0420));
        QCOMPARE(gt::text(w, "Метка38").at(0).unicode(), char16_t('R'));
        QVERIFY(tarvel::isRegistered(QStringLiteral("Trub_K")));
    }

    // In its gauge plane the taper pipe thread has the pitch and the
    // diameters of the parallel pipe thread of the same size.
    void taperPipeInGaugePlaneIsParallelPipe()
    {
        auto *taper = wt::fresh<Rez_trub_K>();
        auto *parallel = wt::fresh<Rez_trub_z>();
        // Keeps the text after the last blank, so "d = D = 7,723" gives 7,723 and "Р = 0,907"
        // gives 0,907.
        const auto value = [](const QString &label) { return label.mid(label.lastIndexOf(QLatin1Char(' ')) + 1); };
        for (const QString &size : wt::items(taper, "Комбо3")) {
            gt::pick(taper, "Комбо3", size);
            // Every taper size must also be an exact item of the parallel list, leading blanks
            // included, or listPick reports it.
            tt::listPick(parallel, "Список3", size);
            QStringList t, p;
            for (const char *n : {"Метка32", "Метка33", "Метка34", "Метка35"})
                t << value(gt::text(taper, n));
            // The parallel window stays in its opening screw state, where Метка21 to Метка23 run
            // outer, middle, inner like the taper's d, d2 and d1. In the nut state the order would
            // be reversed.
            for (const char *n : {"Метка19", "Метка21", "Метка22", "Метка23"})
                p << gt::text(parallel, n).remove(QStringLiteral("ф"));
            // Appending the size to both sides makes a failing comparison name the size it failed
            // on.
            QCOMPARE(t.join(' ') + " (" + size + ')', p.join(' ') + " (" + size + ')');
        }
    }
};

QTEST_MAIN(TaperThreadTest)
#include "taper_test.moc"
