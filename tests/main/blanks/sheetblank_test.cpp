// The sheet blank window driven through its controls.
#include "blanks/sheetblank.h"
#include "windowtest.h"

#include <QFocusEvent>

namespace {
// The finished sizes, which a theory run sorts in place.
const char *kFinished = "Текст1;Текст2;Текст3";
// The five result boxes: the three blank sizes and the two masses.
const char *kBlank = "Текст6;Текст7;Текст8;Текст9;Текст10";

// The count box loses the focus to another control of the window.
void leaveCount(QWidget *w, Qt::FocusReason reason = Qt::TabFocusReason)
{
    // The FocusOut is sent straight to Текст5 without moving the focus. Its reason matters:
    // ActiveWindowFocusReason is not taken as leaving the box.
    QFocusEvent out(QEvent::FocusOut, reason);
    QApplication::sendEvent(gt::get<QWidget>(w, "Текст5"), &out);
}

bool checked(QWidget *w, const char *name)
{
    return gt::get<QAbstractButton>(w, name)->isChecked();
}

QString picture(QWidget *w)
{
    // The picture property holds the resource path of the layout drawing on show.
    return gt::get<QLabel>(w, "Изображение1")->property("picture").toString();
}
} // namespace

// Each test gets a fresh Форма53. Комманда3, or a click on a layout option, computes the blank
// from Текст1–Текст5, and Комманда2 recounts from the result boxes.
class SheetBlankTest : public QObject {
    Q_OBJECT
    Форма53 *w = nullptr;

private slots:
    void initTestCase() { gt::init(); }
    void init()
    {
        gt::clearBoxes();
        w = wt::fresh<Форма53>();
    }
    void cleanup() { wt::close<Форма53>(); }

    void atLoad()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("Лист (заготовка)"));
        // At load the density is 7,85, the count is 1, and Текст6, Текст9 and Текст10 read 0.
        QCOMPARE(wt::read(w, "Текст1;Текст2;Текст3;Текст4;Текст5;Текст6;Текст7;Текст8;Текст9;Текст10"),
                 QStringLiteral("Текст1=;Текст2=;Текст3=;Текст4=7,85;Текст5=1;Текст6=0;Текст7=;Текст8=;Текст9=0;"
                                "Текст10=0"));
        // No layout is chosen at load, and Проверка1 is both unchecked and hidden.
        QVERIFY(!checked(w, "Опция1") && !checked(w, "Опция2"));
        QVERIFY(!checked(w, "Проверка1"));
        QVERIFY(gt::get<QWidget>(w, "Проверка1")->isHidden());
        QCOMPARE(picture(w), QStringLiteral(":/main/blanks/sheet_one.svg"));
        QCOMPARE(gt::boxTexts(), QString());
    }

    void theory_data()
    {
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("finished");
        QTest::addColumn<QString>("blank");
        // The sizes are sorted to 10, 500, 1000 and get 12 mm added on the two larger sides.
        // Текст9 = 10 · 512 · 1012 · 7,85 / 10^6 = 40,67.
        QTest::newRow("typed in any order")
            << "Текст1=1000;Текст2=10;Текст3=500" << ""
            << "Текст1=10;Текст2=500;Текст3=1000"
            << "Текст6=10;Текст7=512;Текст8=1012;Текст9=40,67;Текст10=41,39";
        // 10,2 rounds up to 11, which is odd and no multiple of 5: 12.
        QTest::newRow("thickness 10,2") << "Текст1=10,2;Текст2=100;Текст3=200" << ""
                                        << "Текст1=10,2;Текст2=100;Текст3=200"
                                        << "Текст6=12;Текст7=112;Текст8=212;Текст9=2,237;Текст10=2,423";
        QTest::newRow("thickness 15 stays") << "Текст1=15;Текст2=100;Текст3=200" << ""
                                            << "Текст1=15;Текст2=100;Текст3=200"
                                            << "Текст6=15;Текст7=112;Текст8=212;Текст9=2,796;Текст10=3,029";
        QTest::newRow("thickness 3,5") << "Текст1=3,5;Текст2=100;Текст3=200" << ""
                                       << "Текст1=3,5;Текст2=100;Текст3=200"
                                       << "Текст6=4;Текст7=110;Текст8=210;Текст9=0,725;Текст10=0,787";
        // 4,00005 rounds to a thickness of 4, as 3,5 does.
        QTest::newRow("thickness 4,00005") << "Текст1=4,00005;Текст2=100;Текст3=200" << ""
                                           << "Текст1=4,00005;Текст2=100;Текст3=200"
                                           << "Текст6=4;Текст7=110;Текст8=210;Текст9=0,725;Текст10=0,787";
        // Three parts laid along: Текст8 goes to 636 and Текст7 to 110.
        QTest::newRow("three along") << "Текст1=10;Текст2=100;Текст3=200;Текст5=3" << "Опция2"
                                     << "Текст1=10;Текст2=100;Текст3=200"
                                     << "Текст6=10;Текст7=110;Текст8=636;Текст9=5,492;Текст10=1,949";
        QTest::newRow("two across") << "Текст1=10;Текст2=100;Текст3=200;Текст5=2" << "Опция1"
                                    << "Текст1=10;Текст2=100;Текст3=200"
                                    << "Текст6=10;Текст7=210;Текст8=223;Текст9=3,676;Текст10=1,941";
        // Halves of the count go to the even number: 2,5 is 2 and 3,5 is 4.
        QTest::newRow("count 2,5 is 2") << "Текст1=10;Текст2=100;Текст3=200;Текст5=2,5" << "Опция1"
                                        << "Текст1=10;Текст2=100;Текст3=200"
                                        << "Текст6=10;Текст7=210;Текст8=223;Текст9=3,676;Текст10=1,941";
        QTest::newRow("count 3,5 is 4") << "Текст1=10;Текст2=100;Текст3=200;Текст5=3,5" << "Опция2"
                                        << "Текст1=10;Текст2=100;Текст3=200"
                                        << "Текст6=10;Текст7=110;Текст8=849;Текст9=7,331;Текст10=1,946";
        // Above 300 the sizes get no allowance, and both masses are the same.
        QTest::newRow("no allowance above 300") << "Текст1=350;Текст2=400;Текст3=600" << ""
                                                << "Текст1=350;Текст2=400;Текст3=600"
                                                << "Текст6=350;Текст7=400;Текст8=600;Текст9=659,4;Текст10=659,4";
    }
    void theory()
    {
        QFETCH(QString, inputs);
        QFETCH(QString, layout);
        QFETCH(QString, finished);
        QFETCH(QString, blank);
        wt::fill(w, inputs);
        // With no layout given Комманда3 computes; otherwise the option click computes.
        if (layout.isEmpty())
            gt::click(w, "Комманда3");
        else
            wt::choose(w, layout); // the option's click computes at once
        QCOMPARE(gt::boxTexts(), QString());
        QCOMPARE(wt::read(w, kFinished), finished);
        QCOMPARE(wt::read(w, kBlank), blank);
        QVERIFY(checked(w, "Проверка1"));
    }

    void badInputs_data()
    {
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("blank");
        // The sizes are sorted and the blank written before the density is read.
        QTest::newRow("no density") << "Текст1=1000;Текст2=10;Текст3=500;Текст4="
                                    << "Текст6=10;Текст7=512;Текст8=1012;Текст9=0;Текст10=0";
        // An empty size stops the run before anything is written: Текст6 keeps its 0 and Текст7
        // and Текст8 stay empty.
        QTest::newRow("empty size") << "Текст1=1000;Текст2=;Текст3=500"
                                    << "Текст6=0;Текст7=;Текст8=;Текст9=0;Текст10=0";
        QTest::newRow("count 256") << "Текст1=10;Текст2=100;Текст3=200;Текст5=256"
                                   << "Текст6=10;Текст7=;Текст8=;Текст9=0;Текст10=0";
        // 255,5 rounds to the even 256, so it fails just as 256 does. The thickness is already
        // written.
        QTest::newRow("count 255,5") << "Текст1=10;Текст2=100;Текст3=200;Текст5=255,5"
                                     << "Текст6=10;Текст7=;Текст8=;Текст9=0;Текст10=0";
    }
    void badInputs()
    {
        QFETCH(QString, inputs);
        QFETCH(QString, blank);
        wt::fill(w, inputs);
        gt::click(w, "Комманда3");
        QCOMPARE(gt::boxTexts(), ОшибкаДанныхТекст());
        QCOMPARE(wt::read(w, kBlank), blank);
        // A failed theory leaves Проверка1 unchecked.
        QVERIFY(!checked(w, "Проверка1"));
    }

    void countZeroDividesAfterTheMass()
    {
        wt::fill(w, "Текст1=10;Текст2=100;Текст3=200;Текст5=0");
        wt::choose(w, "Опция1");
        QCOMPARE(gt::boxTexts(), ОшибкаДанныхТекст());
        // L = 0 parts and minus one kerf; the mass stands unrounded.
        QCOMPARE(wt::read(w, kBlank), QStringLiteral("Текст6=10;Текст7=210;Текст8=-3;Текст9=-0,049455;Текст10=0"));
        QVERIFY(!checked(w, "Проверка1"));
    }

    void recountUsesTheEditedBlank()
    {
        // Before any theory "Считать" computes the theoretical blank.
        wt::fill(w, "Текст1=1000;Текст2=10;Текст3=500");
        gt::click(w, "Комманда2");
        QCOMPARE(wt::read(w, kBlank), QStringLiteral("Текст6=10;Текст7=512;Текст8=1012;Текст9=40,67;Текст10=41,39"));

        // Then it only recounts what the boxes hold; the finished sizes are not read.
        wt::fill(w, "Текст1=;Текст8=2000;Текст6=25");
        gt::click(w, "Комманда2");
        // 512 * 2000 * 25 * 7,85 / 10^6 = 200,96; with the kerf of 25 mm (2):
        // 2008 * 520 * 25 * 7,85 / 10^6 = 204,92
        QCOMPARE(wt::read(w, kBlank), QStringLiteral("Текст6=25;Текст7=512;Текст8=2000;Текст9=201;Текст10=204,9"));
        QCOMPARE(gt::boxTexts(), QString());

        // A box holding no number stops the recount with its own warning.
        wt::fill(w, "Текст7=abc");
        gt::click(w, "Комманда2");
        QCOMPARE(gt::boxTexts(), QStringLiteral("Уточните размеры заготовки, плотность, количество!"));
        QCOMPARE(gt::boxes()[0].title, QStringLiteral("Ошибка!"));
        QCOMPARE(gt::boxes()[0].icon, msg::Icon::Warning);
        // The failed recount leaves the masses from the previous run in place.
        QCOMPARE(wt::read(w, "Текст9;Текст10"), QStringLiteral("Текст9=201;Текст10=204,9"));
    }

    void massLadderBounds_data()
    {
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("mass");
        // B 1000, h 10, density 1: the mass is L / 100 kg.
        QTest::newRow("exactly 10: three decimals") << "1000" << "10";
        // 1000,55 / 100 = 10,0055, which is above 10, so it is rounded to two decimals: 10,01.
        QTest::newRow("above 10: two") << "1000,55" << "10,01";
        QTest::newRow("exactly 100: two") << "10000" << "100";
        QTest::newRow("above 100: one") << "10005,5" << "100,1";
        QTest::newRow("exactly 1000: one") << "100000" << "1000";
        QTest::newRow("above 1000: whole") << "100050" << "1001";
        QTest::newRow("below 10: three") << "123,456" << "1,235";
    }
    void massLadderBounds()
    {
        QFETCH(QString, length);
        QFETCH(QString, mass);
        // A theory run comes first, so that the later Комманда2 only recounts the boxes.
        wt::fill(w, "Текст1=10;Текст2=20;Текст3=30;Текст4=1");
        gt::click(w, "Комманда3");
        wt::fill(w, "Текст6=10;Текст7=1000;Текст8=" + length);
        gt::click(w, "Комманда2");
        QCOMPARE(gt::text(w, "Текст9"), mass);
    }

    void layoutFollowsTheCount()
    {
        wt::fill(w, "Текст1=10;Текст2=100;Текст3=200;Текст5=3");
        wt::choose(w, "Опция2");
        QCOMPARE(picture(w), QStringLiteral(":/main/blanks/sheet_along.svg"));
        QCOMPARE(gt::text(w, "Текст8"), QStringLiteral("636"));

        // Leaving the count box with a count other than 1 lays the parts
        // across again and computes at once.
        leaveCount(w);
        // Leaving the box with count 3 moves the choice from Опция2 to Опция1 and recomputes:
        // Текст8 goes from 636 to 336.
        QVERIFY(checked(w, "Опция1") && !checked(w, "Опция2"));
        QCOMPARE(picture(w), QStringLiteral(":/main/blanks/sheet_across.svg"));
        QCOMPARE(wt::read(w, "Текст7;Текст8"), QStringLiteral("Текст7=210;Текст8=336"));

        // A count of 1 takes the choice away: one part, whatever was chosen.
        wt::fill(w, "Текст5=1");
        leaveCount(w);
        QVERIFY(!checked(w, "Опция1") && !checked(w, "Опция2"));
        QCOMPARE(picture(w), QStringLiteral(":/main/blanks/sheet_one.svg"));
        QCOMPARE(wt::read(w, "Текст7;Текст8"), QStringLiteral("Текст7=110;Текст8=210"));
        wt::choose(w, "Опция2");
        // With a count of 1, a click on Опция2 does not leave it checked.
        QVERIFY(!checked(w, "Опция1") && !checked(w, "Опция2"));
        QCOMPARE(picture(w), QStringLiteral(":/main/blanks/sheet_one.svg"));
        QCOMPARE(gt::boxTexts(), QString());

        // Switching to another window does not count as leaving the box.
        wt::fill(w, "Текст1=");
        leaveCount(w, Qt::ActiveWindowFocusReason);
        QCOMPARE(gt::boxTexts(), QString());
        // Leaving it with the sizes still empty reports the bad input.
        leaveCount(w);
        QCOMPARE(gt::boxTexts(), ОшибкаДанныхТекст());
    }

    void countThatIsNoNumber()
    {
        wt::fill(w, "Текст1=10;Текст2=100;Текст3=200;Текст5=");
        leaveCount(w);
        // Taken as a count other than 1: the layout across, and the theory
        // (once from the option's click, once after it) reports the empty count.
        QVERIFY(checked(w, "Опция1"));
        QCOMPARE(picture(w), QStringLiteral(":/main/blanks/sheet_across.svg"));
        QCOMPARE(gt::boxTexts(), ОшибкаДанныхТекст() + " | " + ОшибкаДанныхТекст());
    }

    void keysAndHandOff()
    {
        auto *size = gt::get<QLineEdit>(w, "Текст1");
        // The size box takes digits and the comma only; the '-' and the letter are dropped.
        QTest::keyClicks(size, "1a-2,5");
        QCOMPARE(size->text(), QStringLiteral("12,5"));
        auto *mass = gt::get<QLineEdit>(w, "Текст9");
        QTest::keyClicks(mass, "7");
        // The mass box refuses typing and keeps its 0.
        QCOMPARE(mass->text(), QStringLiteral("0"));
        wt::fill(w, "Текст1=1000;Текст2=10;Текст3=500");
        gt::click(w, "Комманда3");
        // A double-click on either mass puts its text into registerX.
        gt::doubleClick(w, "Текст10");
        QCOMPARE(wt::registerX(), QStringLiteral("41,39"));
        gt::doubleClick(w, "Текст9");
        QCOMPARE(wt::registerX(), QStringLiteral("40,67"));
    }
};

QTEST_MAIN(SheetBlankTest)
#include "sheetblank_test.moc"
