// Angle window: kinds, dimensions, masses and lengths of hot-rolled angles.
#include "windowtest.h"
#include "sections/angle.h"
#include "shell/helpers.h"

#include <QRegularExpression>

// Every slot but designationsMatchRows checks that boxTexts is empty or holds exactly the expected
// error, so a stray message fails the test.
class AngleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { gt::init(); }
    void init() { gt::clearBoxes(); }
    void cleanup() { wt::close<Форма17>(); }

    void opensWithFirstEqualAngle()
    {
        auto *w = wt::fresh<Форма17>();
        QCOMPARE(gt::boxTexts(), QString());
        // Опция3 is the default kind, with 84 items listed and the first one shown.
        QVERIFY(gt::get<QRadioButton>(w, "Опция3")->isChecked());
        QCOMPARE(wt::items(w, "N").size(), 84);
        QCOMPARE(gt::text(w, "N"), QString("2 (3)"));
        QCOMPARE(gt::text(w, "b"), QString("20"));
        QCOMPARE(gt::text(w, "b1"), QString("20"));
        QCOMPARE(gt::text(w, "t"), QString("3"));
        QCOMPARE(gt::text(w, "Rmax"), QString("R3,5"));
        QCOMPARE(gt::text(w, "Rmin"), QString("R1,2"));
        QCOMPARE(gt::text(w, "Масса"), QString("0,89"));
    }

    void compute_data()
    {
        QTest::addColumn<bool>("unequal");
        QTest::addColumn<bool>("lengthMode");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("L");
        QTest::addColumn<QString>("K");
        QTest::addColumn<QString>("dims");   // b b1 t Rmax Rmin
        QTest::addColumn<QString>("result");
        // In mass mode 1000 mm of 5 (5) weighs 3,77 kg; three pieces give 3 × 3,77 = 11,31.
        QTest::newRow("5 (5), 1000 mm") << false << false << "5 (5)" << "1000" << "1" << "50 50 5 R5,5 R1,8" << "3,77";
        QTest::newRow("5 (5), 3 pieces") << false << false << "5 (5)" << "1000" << "3" << "50 50 5 R5,5 R1,8" << "11,31";
        // In length mode the L box holds the mass: 10 / 3,77 kg per metre ≈ 2,653 m, shown as 2653
        // mm, and over K = 4 pieces 2653 / 4 ≈ 663.
        QTest::newRow("5 (5), 10 kg") << false << true << "5 (5)" << "10" << "1" << "50 50 5 R5,5 R1,8" << "2653";
        QTest::newRow("5 (5), 10 kg in 4") << false << true << "5 (5)" << "10" << "4" << "50 50 5 R5,5 R1,8" << "663";
        QTest::newRow("25 (30)") << false << false << "25 (30)" << "1000" << "1" << "250 250 30 R24 R8" << "111,44";
        QTest::newRow("20/12,5 (16) x 3") << true << false << "20/12,5 (16)" << "1000" << "3" << "200 125 16 R14 R4,7" << "117,2";
        // Quantity 0 gives mass 0 in mass mode, yet in length mode it is an input error (see
        // userErrorsKeepResult).
        QTest::newRow("quantity 0, mass") << false << false << "5 (5)" << "1000" << "0" << "50 50 5 R5,5 R1,8" << "0";
        QTest::newRow("0 kg") << false << true << "5 (5)" << "0" << "1" << "50 50 5 R5,5 R1,8" << "0";
    }
    void compute()
    {
        QFETCH(bool, unequal);
        QFETCH(bool, lengthMode);
        QFETCH(QString, item);
        QFETCH(QString, L);
        QFETCH(QString, K);
        QFETCH(QString, dims);
        QFETCH(QString, result);
        // Each row opens a fresh window, so the kind and mode radios start from their defaults.
        auto *w = wt::fresh<Форма17>();
        if (unequal)
            wt::choose(w, "Опция4");
        if (lengthMode)
            wt::choose(w, "Опция2");
        gt::pick(w, "N", item);
        gt::setText(w, "L", L);
        gt::setText(w, "K", K);
        const QStringList shown{gt::text(w, "b"), gt::text(w, "b1"), gt::text(w, "t"), gt::text(w, "Rmax"),
                                gt::text(w, "Rmin")};
        QCOMPARE(shown.join(' '), dims);
        QCOMPARE(gt::text(w, "Масса"), result);
        QCOMPARE(gt::boxTexts(), QString());
    }

    void kindSwitchStartsAtFirstItem()
    {
        auto *w = wt::fresh<Форма17>();
        wt::choose(w, "Опция4");
        // The unequal kind lists 62 items; together with the 84 equal ones they must match the
        // table size checked in designationsMatchRows.
        QCOMPARE(wt::items(w, "N").size(), 62);
        QCOMPARE(gt::text(w, "N"), QString("2,5/1,6 (3)"));
        QCOMPARE(gt::text(w, "b"), QString("25"));
        QCOMPARE(gt::text(w, "b1"), QString("16"));
        QCOMPARE(gt::text(w, "Масса"), QString("0,91"));
        gt::pick(w, "N", "20/12,5 (16)");
        // Switching kinds resets to the first item of the new list, here even after a later item
        // was picked.
        wt::choose(w, "Опция3");
        QCOMPARE(gt::text(w, "N"), QString("2 (3)"));
        wt::choose(w, "Опция4");
        QCOMPARE(gt::text(w, "N"), QString("2,5/1,6 (3)"));
        QCOMPARE(gt::boxTexts(), QString());
    }

    // The switch to "длину по массе" puts 1 kg into the length box and
    // recomputes; no input-error box the user did not cause.
    void modeSwitchShowsNoError()
    {
        auto *w = wt::fresh<Форма17>();
        gt::pick(w, "N", "5 (5)");
        QCOMPARE(gt::text(w, "Масса"), QString("3,77"));
        wt::choose(w, "Опция2");
        QCOMPARE(gt::boxTexts(), QString());
        QCOMPARE(gt::text(w, "Метка1"), QString("Длина, мм"));
        QCOMPARE(gt::text(w, "Метка7"), QString("Масса, кг"));
        // 1 kg of 5 (5) at 3,77 kg per metre is 1 / 3,77 ≈ 0,265 m, shown as 265.
        QCOMPARE(gt::text(w, "L"), QString("1"));
        QCOMPARE(gt::text(w, "Масса"), QString("265"));
        QVERIFY(gt::get<QRadioButton>(w, "Опция3")->isChecked());   // the kind stays
        wt::choose(w, "Опция1");
        // Switching back restores 1000 in L and the mass of 1000 mm.
        QCOMPARE(gt::text(w, "L"), QString("1000"));
        QCOMPARE(gt::text(w, "Масса"), QString("3,77"));
        QCOMPARE(gt::boxTexts(), QString());
    }

    void userErrorsKeepResult_data()
    {
        QTest::addColumn<bool>("lengthMode");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("emptied length") << false << "L" << "";
        // "2.5" with a point counts as bad input; the other tests type decimals with a comma.
        QTest::newRow("point") << false << "L" << "2.5";
        QTest::newRow("quantity 0 in length mode") << true << "K" << "0";
    }
    void userErrorsKeepResult()
    {
        QFETCH(bool, lengthMode);
        QFETCH(QString, box);
        QFETCH(QString, text);
        auto *w = wt::fresh<Форма17>();
        if (lengthMode)
            wt::choose(w, "Опция2");
        // The result shown before the bad input must survive it, with the dimensions still those
        // of the first item.
        const QString before = gt::text(w, "Масса");
        gt::clearBoxes();
        gt::setText(w, box, text);
        QCOMPARE(gt::boxTexts(), ОшибкаДанныхТекст());
        QCOMPARE(gt::text(w, "Масса"), before);
        QCOMPARE(gt::text(w, "b"), QString("20"));
    }

    // Every designation agrees with the legs and thickness of its row.
    void designationsMatchRows()
    {
        auto *w = wt::fresh<Форма17>();
        QStringList all = wt::items(w, "N");
        wt::choose(w, "Опция4");
        all += wt::items(w, "N");
        // The equal and unequal lists together must hold every table row exactly once, with no
        // duplicates.
        QCOMPARE(all.size(), int(std::size(sections::angle::kAngles)));
        QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), all.size());
        // Keys look like "20/12,5 (16)": the legs are scaled by 10 to give b and b1, an optional
        // second leg follows "/", and the thickness in brackets is taken as is.
        const QRegularExpression re(QStringLiteral("^([0-9,]+)(?:/([0-9,]+))? \\(([0-9,]+)\\)$"));
        for (const auto &row : sections::angle::kAngles) {
            const QString key = sections::qs(row.key);
            QVERIFY2(all.contains(key), qPrintable(key));
            const auto m = re.match(key);
            QVERIFY2(m.hasMatch(), qPrintable(key));
            auto val = [](const QString &s) { return QString(s).replace(',', '.').toDouble(); };
            QCOMPARE(val(m.captured(1)) * 10, row.b);
            // Equal angles store b1 as 0 in the table, though the window shows b1 equal to b (20
            // for "2 (3)").
            QCOMPARE(m.captured(2).isEmpty() ? 0.0 : val(m.captured(2)) * 10, row.b1);
            QCOMPARE(val(m.captured(3)), row.t);
            // Each row's R must exceed R1, matching Rmax above Rmin in the window.
            QVERIFY(row.R > row.R1);
        }
    }
};

QTEST_MAIN(AngleTest)
#include "angle_test.moc"
