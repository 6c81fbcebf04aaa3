// The disc and ring blank window driven through its controls.
#include "blanks/discblank.h"
#include "windowtest.h"

namespace {
// kFinished names the fields into which the theory writes the typed sizes back, and kBlank names
// the fields it computes. wt::read returns each name joined to its text, in the order given, which
// is the form every expected string below takes.
const char *kFinished = "Текст1;Текст2;Текст3";
const char *kBlank = "Текст5;Текст6;Текст7;Текст8;Текст9";
} // namespace

class DiscBlankTest : public QObject {
    Q_OBJECT
    Форма55 *w = nullptr;
    // ringShown needs all four ring widgets visible and ringHidden needs all four hidden, so a
    // window showing only some of them fails both checks.
    bool ringShown() const
    {
        for (const char *n : {"Метка3", "Текст3", "Метка8", "Текст7"})
            if (gt::get<QWidget>(w, n)->isHidden())
                return false;
        return true;
    }
    bool ringHidden() const
    {
        for (const char *n : {"Метка3", "Текст3", "Метка8", "Текст7"})
            if (!gt::get<QWidget>(w, n)->isHidden())
                return false;
        return true;
    }
    // Проверка1 is ticked after a successful Комманда3 and stays clear after each refusal below.
    bool done() const { return gt::get<QCheckBox>(w, "Проверка1")->isChecked(); }

private slots:
    void initTestCase() { gt::init(); }
    // Clearing the recorded boxes before each test lets every boxTexts() comparison see only the
    // boxes that test raised.
    void init()
    {
        gt::clearBoxes();
        w = wt::fresh<Форма55>();
    }
    void cleanup() { wt::close<Форма55>(); }

    void atLoadAndShape()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("Лист (круг, кольцо)"));
        QVERIFY(gt::get<QRadioButton>(w, "Опция1")->isChecked());
        QVERIFY(ringHidden());
        QCOMPARE(wt::read(w, "Текст1;Текст2;Текст3;Текст4;Текст5;Текст6;Текст7;Текст8;Текст9"),
                 QStringLiteral("Текст1=;Текст2=;Текст3=;Текст4=7,85;Текст5=;Текст6=;Текст7=;Текст8=;Текст9="));
        QVERIFY(!done());
        // Switching to Опция2 and back toggles the four ring widgets each way, and the check that
        // follows shows that neither switch raises a box.
        wt::choose(w, "Опция2");
        QVERIFY(ringShown());
        wt::choose(w, "Опция1");
        QVERIFY(ringHidden());
        QCOMPARE(gt::boxTexts(), QString());
    }

    void theory_data()
    {
        QTest::addColumn<bool>("ring");
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("finished");
        QTest::addColumn<QString>("blank");
        // 20 stays as Текст5 and the diameter 300 grows to 312, 6 per side. Текст8 12 agrees with
        // π·156²·20 mm³ at 7,85e-6 (≈ 12,00), and Текст9 15,88 with a 318 by 318 square 20 thick.
        QTest::newRow("disc 20 x 300") << false << "Текст1=20;Текст2=300" << "Текст1=20;Текст2=300;Текст3="
                                       << "Текст5=20;Текст6=312;Текст7=;Текст8=12;Текст9=15,88";
        // The smaller of Текст1 and Текст2 becomes Текст1, and in disc mode the 5 typed in Текст3
        // is emptied.
        QTest::newRow("disc, sizes swapped") << false << "Текст1=300;Текст2=20;Текст3=5"
                                             << "Текст1=20;Текст2=300;Текст3="
                                             << "Текст5=20;Текст6=312;Текст7=;Текст8=12;Текст9=15,88";
        // At thickness 10 the ring gains 5 per side, giving outer 510 and bore 190. 13,81 is
        // π/4·(510² − 190²)·10 mm³ at 7,85e-6.
        QTest::newRow("ring 10, 500, 200") << true << "Текст1=10;Текст2=500;Текст3=200"
                                           << "Текст1=10;Текст2=500;Текст3=200"
                                           << "Текст5=10;Текст6=510;Текст7=190;Текст8=13,81;Текст9=20,9";
        // In ring mode the larger diameter goes to Текст2 and the smaller to Текст3, whatever
        // order they were typed in.
        QTest::newRow("ring, diameters swapped") << true << "Текст1=10;Текст2=200;Текст3=500"
                                                 << "Текст1=10;Текст2=500;Текст3=200"
                                                 << "Текст5=10;Текст6=510;Текст7=190;Текст8=13,81;Текст9=20,9";
        // A ring thicker than its bore keeps the thickness typed.
        QTest::newRow("ring thicker than its bore") << true << "Текст1=60;Текст2=300;Текст3=40"
                                                    << "Текст1=60;Текст2=300;Текст3=40"
                                                    << "Текст5=60;Текст6=316;Текст7=24;Текст8=36,73;Текст9=50,06";
    }
    void theory()
    {
        QFETCH(bool, ring);
        QFETCH(QString, inputs);
        QFETCH(QString, finished);
        QFETCH(QString, blank);
        // Ring rows switch to Опция2 first. Disc rows stay on Опция1, which is checked at load.
        if (ring)
            wt::choose(w, "Опция2");
        wt::fill(w, inputs);
        // A successful Комманда3 raises no box, rewrites the typed sizes, fills the blank fields
        // and ticks Проверка1.
        gt::click(w, "Комманда3");
        QCOMPARE(gt::boxTexts(), QString());
        QCOMPARE(wt::read(w, kFinished), finished);
        QCOMPARE(wt::read(w, kBlank), blank);
        QVERIFY(done());
    }

    void boreClosedByTheAllowance_data()
    {
        QTest::addColumn<QString>("bore");
        // At thickness 10 the bore loses 5 per side, as in the ring row above. A bore of 10
        // therefore closes to 0 and 8 goes below it, and each row, including a bore of 0, must be
        // refused.
        QTest::newRow("bore 10 less 2 x 5") << "10";
        QTest::newRow("bore 8") << "8";
        QTest::newRow("bore 0") << "0";
    }
    void boreClosedByTheAllowance()
    {
        QFETCH(QString, bore);
        wt::choose(w, "Опция2");
        // Текст7, Текст8 and Текст9 are preset to x, 1 and 2. The check after the click then shows
        // the refusal leaves them untouched even though Текст5 and Текст6 are already written.
        wt::fill(w, "Текст1=10;Текст2=500;Текст7=x;Текст8=1;Текст9=2;Текст3=" + bore);
        gt::click(w, "Комманда3");
        QCOMPARE(gt::boxTexts(), ОшибкаДанныхТекст());
        QCOMPARE(wt::read(w, kBlank), QStringLiteral("Текст5=10;Текст6=510;Текст7=x;Текст8=1;Текст9=2"));
        QVERIFY(!done());
    }

    void theoryFailure()
    {
        // Emptying Текст4 makes the theory fail only after Текст5 and Текст6 have been written (20
        // and 312), while Текст8 and Текст9 stay empty.
        wt::fill(w, "Текст1=20;Текст2=300;Текст4=");
        gt::click(w, "Комманда3");
        QCOMPARE(gt::boxTexts(), ОшибкаДанныхТекст());
        QCOMPARE(wt::read(w, kBlank), QStringLiteral("Текст5=20;Текст6=312;Текст7=;Текст8=;Текст9="));
        QVERIFY(!done());
    }

    void recount()
    {
        // In a fresh window the blank thickness is read first, and it is empty.
        wt::fill(w, "Текст1=20;Текст2=300");
        gt::click(w, "Комманда2");
        QCOMPARE(gt::boxTexts(), QStringLiteral("Уточните исходные данные!"));
        QCOMPARE(gt::boxes()[0].title, QStringLiteral("Ошибка!"));
        QCOMPARE(gt::boxes()[0].icon, msg::Icon::Warning);
        // The refusal is a warning box and writes neither Текст6 nor Текст8.
        QCOMPARE(wt::read(w, "Текст6;Текст8"), QStringLiteral("Текст6=;Текст8="));

        // With a thickness there and no theory yet, it computes the theory.
        gt::clearBoxes();
        // The 1 typed here is replaced by the theory's 20 taken from Текст1, as the next check
        // shows.
        wt::fill(w, "Текст5=1");
        gt::click(w, "Комманда2");
        QCOMPARE(wt::read(w, kBlank), QStringLiteral("Текст5=20;Текст6=312;Текст7=;Текст8=12;Текст9=15,88"));

        // Afterwards the edited blank is counted as it stands.
        wt::choose(w, "Опция2");
        // Текст1 is emptied, so the result can only come from the blank fields. 19,97 is π/4·(600²
        // − 190²)·10 mm³ at 7,85e-6, and 28,83 matches a 606 by 606 square 10 thick.
        wt::fill(w, "Текст1=;Текст6=600;Текст5=10;Текст7=190");
        gt::click(w, "Комманда2");
        QCOMPARE(gt::boxTexts(), QString());
        QCOMPARE(wt::read(w, kBlank), QStringLiteral("Текст5=10;Текст6=600;Текст7=190;Текст8=19,97;Текст9=28,83"));
    }

    void recountRefusesARingWithoutWidthOrBore_data()
    {
        QTest::addColumn<QString>("edit");
        // Each edit leaves a ring with no width (outer not above inner) or no bore. The refusal
        // keeps Текст8 and Текст9 from the preceding theory, 13,81 and 20,9.
        QTest::newRow("outer equal to inner") << "Текст6=190";
        QTest::newRow("outer below inner") << "Текст6=100";
        QTest::newRow("no bore") << "Текст7=0";
    }
    void recountRefusesARingWithoutWidthOrBore()
    {
        QFETCH(QString, edit);
        wt::choose(w, "Опция2");
        wt::fill(w, "Текст1=10;Текст2=500;Текст3=200");
        gt::click(w, "Комманда3");
        wt::fill(w, edit);
        gt::click(w, "Комманда2");
        QCOMPARE(gt::boxTexts(), QStringLiteral("Уточните размеры заготовки!"));
        QCOMPARE(gt::boxes()[0].title, QStringLiteral("Ошибка!"));
        QCOMPARE(wt::read(w, "Текст8;Текст9"), QStringLiteral("Текст8=13,81;Текст9=20,9"));
    }

    void keysAndHandOff()
    {
        auto *box = gt::get<QLineEdit>(w, "Текст6");
        // Текст6 keeps digits and the comma and drops the letter and the minus, so "3a1-,5" reads
        // "31,5".
        QTest::keyClicks(box, "3a1-,5");
        QCOMPARE(box->text(), QStringLiteral("31,5"));
        wt::fill(w, "Текст1=20;Текст2=300");
        gt::click(w, "Комманда3");
        auto *result = gt::get<QLineEdit>(w, "Текст9");
        // Typing into Текст9 changes nothing; it keeps the computed 15,88.
        QTest::keyClicks(result, "1");
        QCOMPARE(result->text(), QStringLiteral("15,88"));
        // Double-clicking a result hands its text to wt::registerX: first 15,88 from Текст9, then
        // 12 from Текст8.
        gt::doubleClick(w, "Текст9");
        QCOMPARE(wt::registerX(), QStringLiteral("15,88"));
        gt::doubleClick(w, "Текст8");
        QCOMPARE(wt::registerX(), QStringLiteral("12"));
    }
};

QTEST_MAIN(DiscBlankTest)
#include "discblank_test.moc"
