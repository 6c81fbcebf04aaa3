// Rail window: masses and lengths of a railway and a crane rail.
#include "windowtest.h"
#include "sections/rail.h"
#include "shell/helpers.h"
#include "shell/mainwindow.h"

// Tests Форма18, which computes a railway rail (N, M) and a crane rail (N1, M1) together from one
// length L and one quantity K.
class RailTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { gt::init(); }
    void init() { gt::clearBoxes(); }
    void cleanup() { wt::close<Форма18>(); }

    void opensWithFirstRails()
    {
        auto *w = wt::fresh<Форма18>();
        QCOMPARE(gt::boxTexts(), QString());
        QCOMPARE(gt::text(w, "N"), QString("Р-8"));
        QCOMPARE(gt::text(w, "N1"), QString("КР70"));
        QCOMPARE(gt::text(w, "M"), QString("8,42"));
        QCOMPARE(gt::text(w, "M1"), QString("46,1"));
        QCOMPARE(gt::text(w, "Метка7"), QString("Длина, мм"));
        QCOMPARE(gt::text(w, "Метка1"), QString("Масса, кг"));
    }

    void compute_data()
    {
        QTest::addColumn<bool>("lengthMode");
        QTest::addColumn<QString>("rail");
        QTest::addColumn<QString>("crane");
        QTest::addColumn<QString>("L");
        QTest::addColumn<QString>("K");
        QTest::addColumn<QString>("M");
        QTest::addColumn<QString>("M1");
        // 12500 mm × 3 is 37,5 m, so Р-18 gives 671,63 kg, about 17,91 kg per metre. КР120 gives
        // 4255,13 kg, about 113,47 kg per metre, and that value stays the same when only the
        // railway rail changes.
        QTest::newRow("12500 x 3, Р-18 / КР120") << false << "Р-18" << "КР120" << "12500" << "3" << "671,63" << "4255,13";
        QTest::newRow("12500 x 3, Р-43") << false << "Р-43" << "КР120" << "12500" << "3" << "1674,49" << "4255,13";
        // 1 mm of Р-8 is 8,42 × 0,001 = 0,00842 kg, shown as 0,01. 1 mm of КР70 is 0,0461 kg,
        // shown as 0,05.
        QTest::newRow("1 mm rounds half up") << false << "Р-8" << "КР70" << "1" << "1" << "0,01" << "0,05";
        QTest::newRow("Р-38 at 1000") << false << "Р-38" << "КР70" << "1000" << "1" << "38,42" << "46,1";
        QTest::newRow("quantity 0, mass") << false << "Р-8" << "КР70" << "1000" << "0" << "0" << "0";
        // In length mode L holds kilograms: 1000 / 8,42 is 118,765 m, shown as 118765 mm, and 1000
        // / 46,1 is 21,692 m, shown as 21692 mm.
        QTest::newRow("1000 kg") << true << "Р-8" << "КР70" << "1000" << "1" << "118765" << "21692";
        // 1 kg of КР120 at about 113,47 kg per metre is about 8,8 mm, shown as 9.
        QTest::newRow("1 kg") << true << "Р-24" << "КР120" << "1" << "1" << "40" << "9";
    }
    void compute()
    {
        QFETCH(bool, lengthMode);
        QFETCH(QString, rail);
        QFETCH(QString, crane);
        QFETCH(QString, L);
        QFETCH(QString, K);
        QFETCH(QString, M);
        QFETCH(QString, M1);
        auto *w = wt::fresh<Форма18>();
        if (lengthMode)
            wt::choose(w, "Опция2");
        gt::pick(w, "N", rail);
        gt::pick(w, "N1", crane);
        gt::setText(w, "L", L);
        gt::setText(w, "K", K);
        QCOMPARE(gt::text(w, "M"), M);
        QCOMPARE(gt::text(w, "M1"), M1);
        QCOMPARE(gt::boxTexts(), QString());
    }

    // Each mode switch recomputes: the results always belong to the captions.
    void modeSwitchRecomputes()
    {
        auto *w = wt::fresh<Форма18>();
        wt::choose(w, "Опция2");
        // In length mode the two captions swap between Метка1 and Метка7. L keeps "1000", which
        // now means kilograms.
        QCOMPARE(gt::text(w, "Метка1"), QString("Длина, мм"));
        QCOMPARE(gt::text(w, "Метка7"), QString("Масса, кг"));
        QCOMPARE(gt::text(w, "L"), QString("1000"));
        QCOMPARE(gt::text(w, "M"), QString("118765"));
        wt::choose(w, "Опция1");
        QCOMPARE(gt::text(w, "M"), QString("8,42"));
        QCOMPARE(gt::boxTexts(), QString());
    }

    void badInputsKeepResults_data()
    {
        QTest::addColumn<bool>("lengthMode");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty quantity") << false << "K" << "";
        QTest::newRow("empty length") << false << "L" << "";
        // A lone comma is rejected, and so is a point used as the decimal sign, because these
        // inputs take a comma. In length mode a quantity of 0 is rejected as well.
        QTest::newRow("lone comma") << false << "L" << ",";
        QTest::newRow("point") << false << "L" << "1.5";
        QTest::newRow("quantity 0 in length mode") << true << "K" << "0";
    }
    void badInputsKeepResults()
    {
        QFETCH(bool, lengthMode);
        QFETCH(QString, box);
        QFETCH(QString, text);
        auto *w = wt::fresh<Форма18>();
        if (lengthMode)
            wt::choose(w, "Опция2");
        // Both results are read before the recorded boxes are cleared. The single box that follows
        // must carry the input-error text and the title "Извините, но ...".
        const QString m = gt::text(w, "M"), m1 = gt::text(w, "M1");
        gt::clearBoxes();
        gt::setText(w, box, text);
        QCOMPARE(gt::boxTexts(), ОшибкаДанныхТекст());
        QCOMPARE(gt::boxes().first().title, QString("Извините, но ..."));
        QCOMPARE(gt::text(w, "M"), m);
        QCOMPARE(gt::text(w, "M1"), m1);
    }

    void keyFilters()
    {
        auto *w = wt::fresh<Форма18>();
        auto *l = gt::get<QLineEdit>(w, "L");
        l->setFocus();
        l->selectAll();
        // L accepts digits and a comma only: the minus and the letter are dropped, leaving "2,5".
        QTest::keyClicks(l, "-a2,5");
        QCOMPARE(l->text(), QString("2,5"));
        auto *k = gt::get<QLineEdit>(w, "K");
        k->selectAll();
        // K drops the comma, so the quantity can only be a whole number.
        QTest::keyClicks(k, "3,");
        QCOMPARE(k->text(), QString("3"));
        auto *m = gt::get<QLineEdit>(w, "M");
        const QString before = m->text();
        m->end(false);
        QTest::keyClicks(m, "7");
        // M is a result box: a key typed at its end leaves its text unchanged.
        QCOMPARE(m->text(), before);
    }

    void doubleClickHandsOff()
    {
        auto *w = wt::fresh<Форма18>();
        // Double-clicking a result copies its text into Поле1 of the main window, here the crane
        // rail's 46,1.
        gt::doubleClick(w, "M1");
        QWidget *main = tarvel::mainWindow();
        QVERIFY(main);
        QCOMPARE(gt::text(main, "Поле1"), QString("46,1"));
    }
};

QTEST_MAIN(RailTest)
#include "rail_test.moc"
