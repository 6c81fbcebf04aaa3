// The heat treatment window driven through its controls: hardness conversion,
// heating time and thermal expansion.
#include "materials/heattreat.h"
#include "windowtest.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace {

// The string compared in the hardness tests has the form Метка7=…;Текст2=…;Метка8=…;Текст3=…, so
// one check covers both results and the scales their labels name.
QString hardnessResults(const QWidget *w)
{
    return wt::read(w, QStringLiteral("Метка7;Текст2;Метка8;Текст3"));
}

} // namespace

class HeatTreatmentTest : public QObject {
    Q_OBJECT
    Форма30 *w = nullptr;

private slots:
    void initTestCase() { gt::init(); }
    void init()
    {
        // The default locale is set before the window is made, because the tests below rely on a
        // comma as the decimal separator; pointLocale changes it and rebuilds the window, and this
        // line brings the Russian locale back for the next test.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        gt::clearBoxes();
        w = wt::fresh<Форма30>();
    }
    void cleanup() { wt::close<Форма30>(); }

    void atLoad()
    {
        QVERIFY(tarvel::isRegistered(QStringLiteral("Твердость")));
        QCOMPARE(w->windowTitle(), QStringLiteral("Термообработка"));
        QVERIFY(gt::get<QRadioButton>(w, "Опция1")->isChecked());
        // At load HRC is the given scale, so the result labels name the other two, HSD and HB, and
        // all three boxes are empty.
        QCOMPARE(wt::read(w, "Метка6;Метка7;Метка8;Текст1;Текст2;Текст3"),
                 QStringLiteral("Метка6=HRC;Метка7=HSD;Метка8=HB;Текст1=;Текст2=;Текст3="));
        // Метка12 reads the temperature label, with a trailing blank, while the given quantity is
        // the expansion; expansionRelabel checks the same pairing.
        QCOMPARE(wt::read(w, "Комбо1;Комбо2;Комбо3;Комбо4;Текст4;Текст5;Метка12"),
                 QStringLiteral("Комбо1=Газ;Комбо2=Параллепипед;Комбо3=Всесторонний;Комбо4=расширение, мм;"
                                "Текст4=;Текст5=;Метка12=температура, ° "));
        QVERIFY(gt::boxes().isEmpty());
    }

    // Heating time: D * 0.1 * K1 * K2 * K3 + 2 minutes, as a whole number
    // with a blank before the last three digits.
    void heatingTime_data()
    {
        QTest::addColumn<QString>("medium");
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("time");
        // With size 100 the formula reads 10 × K + 2, so 52 means the three default factors
        // multiply to 5; a result under four digits still starts with the blank.
        QTest::newRow("defaults") << "Газ" << "Параллепипед" << "Всесторонний" << "100" << " 52";
        QTest::newRow("plate one side") << "Газ" << "Пластина" << "Односторонний" << "100" << " 322";
        // The plate one-side factors multiply to 32: 100 × 0.1 × 32 + 2 = 322, and 1000 × 0.1 × 32
        // + 2 = 3202, written with its group blank as 3 202.
        QTest::newRow("four digits") << "Газ" << "Пластина" << "Односторонний" << "1000" << "3 202";
        // 3858,5 × 0.1 × 32 + 2 = 12349,2, which is shown as 12 349; the comma in the size is the
        // decimal separator of the locale set in init.
        QTest::newRow("five digits") << "Газ" << "Пластина" << "Односторонний" << "3858,5" << "12 349";
        // Size 0 leaves only the added 2 minutes, whatever the three factors are.
        QTest::newRow("size 0") << "Соль" << "Цилиндр" << "Трехсторонний" << "0" << " 2";
        // 10 × 0.1 × K + 2 comes out at 3 here; the row's name ties it to a half that rounds away
        // from zero.
        QTest::newRow("half away from zero") << "Металл" << "Шар" << "Всесторонний" << "10" << " 3";
        // 4 × K + 2 = 14, so salt, cylinder and three-sided heating multiply to 3.
        QTest::newRow("salt, cylinder, three sides") << "Соль" << "Цилиндр" << "Трехсторонний" << "40" << " 14";
    }
    void heatingTime()
    {
        QFETCH(QString, medium);
        QFETCH(QString, shape);
        QFETCH(QString, mode);
        QFETCH(QString, size);
        QFETCH(QString, time);
        gt::pick(w, "Комбо1", medium);
        gt::pick(w, "Комбо2", shape);
        gt::pick(w, "Комбо3", mode);
        // With the size box empty a pick computes nothing.
        QCOMPARE(gt::text(w, "Текст5"), QString());
        gt::setText(w, "Текст4", size);
        gt::click(w, "Комманда3");
        QCOMPARE(gt::text(w, "Текст5"), time);
        QVERIFY(gt::boxes().isEmpty());
    }

    void heatingPickRecomputes()
    {
        gt::setText(w, "Текст4", "100");
        gt::click(w, "Комманда3");
        QCOMPARE(gt::text(w, "Текст5"), QStringLiteral(" 52"));
        // 14,5 minutes: halves go up.
        gt::pick(w, "Комбо1", "Металл");
        // With metal the factors multiply to 1,25: 10 × 1,25 + 2 = 14,5, shown as 15 without
        // another click on the button.
        QCOMPARE(gt::text(w, "Текст5"), QStringLiteral(" 15"));
        gt::pick(w, "Комбо2", "Пластина");
        // Metal with a plate multiplies to 2, so 10 × 2 + 2 = 22; again the pick alone recomputes.
        QCOMPARE(gt::text(w, "Текст5"), QStringLiteral(" 22"));
        // Emptying the size stops the computing: the time stays.
        gt::setText(w, "Текст4", "");
        gt::pick(w, "Комбо3", "Односторонний");
        // A click with the size empty also leaves the time, so neither the pick nor the button
        // clears the box.
        gt::click(w, "Комманда3");
        QCOMPARE(gt::text(w, "Текст5"), QStringLiteral(" 22"));
        QVERIFY(gt::boxes().isEmpty());
    }

    void heatingErrors()
    {
        gt::setText(w, "Текст4", "100");
        // A first good computation puts 52 in the time box, so the checks below can show that a
        // refused input leaves it there.
        gt::click(w, "Комманда3");
        // A point under the comma locale is no number: the input-error box,
        // the time stays.
        gt::setText(w, "Текст4", "1.5");
        gt::click(w, "Комманда3");
        QCOMPARE(gt::boxTexts(), ОшибкаДанныхТекст());
        QCOMPARE(gt::text(w, "Текст5"), QStringLiteral(" 52"));
        // The box list is emptied so the second case is compared on its own.
        gt::clearBoxes();

        // A medium shortened by Backspace names no medium: an input error,
        // not a factor of 0 (which would give 2 minutes).
        gt::setText(w, "Текст4", "100");
        auto *medium = gt::get<QComboBox>(w, "Комбо1");
        // The cursor is moved to the end of the list's text so that the Backspace removes its last
        // letter.
        medium->lineEdit()->end(false);
        QTest::keyClick(medium, Qt::Key_Backspace);
        QTest::keyClick(medium, Qt::Key_A);
        // The A key left the text as it was; only the Backspace shortened it.
        QCOMPARE(medium->currentText(), QStringLiteral("Га"));
        gt::click(w, "Комманда3");
        QCOMPARE(gt::boxTexts(), ОшибкаДанныхТекст());
        QCOMPARE(gt::text(w, "Текст5"), QStringLiteral(" 52"));
    }

    void expansion_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("result");
        // The temperature rows fit a result of length × value × 0,000012: 1000 × 100 gives 1,2 and
        // 500 × 100 gives 0,6.
        QTest::newRow("dT 100") << "температура, °" << "1000" << "100" << "1,2";
        // 1000 × 250 gives exactly 3, written with the separator and no decimals after it.
        QTest::newRow("dT 250 keeps the comma") << "температура, °" << "1000" << "250" << "3,";
        QTest::newRow("L 500") << "температура, °" << "500" << "100" << "0,6";
        // With length 0 the product is 0, shown as 0 followed by the separator.
        QTest::newRow("L 0") << "температура, °" << "0" << "100" << "0,";
        // 1 × 0,5 × 0,000012 = 0,000006 falls below the third decimal, so only 0, is shown.
        QTest::newRow("third decimal") << "температура, °" << "1" << "0,5" << "0,";
        // 125 × 1 × 0,000012 = 0,0015, rounded up at the third decimal to 0,002.
        QTest::newRow("third decimal up") << "температура, °" << "125" << "1" << "0,002";
        // In the expansion case the value is divided instead: 1,2 / (1000 × 0,000012) = 100.
        QTest::newRow("dL 1,2") << "расширение, мм" << "1000" << "1,2" << "100";
        // 0,006 / 0,012 = 0,5, rounded half up to 1.
        QTest::newRow("dL rounds half up") << "расширение, мм" << "1000" << "0,006" << "1";
        // A zero result in this case leaves the box empty rather than showing 0.
        QTest::newRow("dL 0 is empty") << "расширение, мм" << "1000" << "0" << "";
    }
    void expansion()
    {
        QFETCH(QString, given);
        QFETCH(QString, length);
        QFETCH(QString, value);
        QFETCH(QString, result);
        gt::pick(w, "Комбо4", given);
        wt::fill(w, "Текст6=" + length + ";Текст8=" + value);
        gt::click(w, "Комманда4");
        QCOMPARE(gt::text(w, "Текст7"), result);
        QVERIFY(gt::boxes().isEmpty());
    }

    void expansionErrors_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("value");
        // Only the expansion case divides by the length, so length 0 is an error there, while the
        // temperature case gives 0, for it.
        QTest::newRow("L 0 for the temperature") << "расширение, мм" << "0" << "1";
        QTest::newRow("empty length") << "температура, °" << "" << "100";
        QTest::newRow("empty given") << "расширение, мм" << "1000" << "";
        QTest::newRow("point in a comma locale") << "температура, °" << "1000" << "1.5";
    }
    void expansionErrors()
    {
        QFETCH(QString, given);
        QFETCH(QString, length);
        QFETCH(QString, value);
        gt::pick(w, "Комбо4", given);
        // The result box is preset to 7 so the last check shows that a refused input leaves the
        // result untouched.
        gt::get<QLineEdit>(w, "Текст7")->setText(QStringLiteral("7"));
        wt::fill(w, "Текст6=" + length + ";Текст8=" + value);
        gt::click(w, "Комманда4");
        QCOMPARE(gt::boxTexts(), QStringLiteral("Уточните вводимое выражение!"));
        QCOMPARE(gt::boxes().first().title, QStringLiteral("Извините, но ..."));
        QCOMPARE(gt::text(w, "Текст7"), QStringLiteral("7"));
    }

    void expansionShortenedChoice()
    {
        // A given-quantity text that names neither case is an input error,
        // not silently the temperature case.
        auto *given = gt::get<QComboBox>(w, "Комбо4");
        wt::fill(w, "Текст6=1000;Текст8=100");
        // As in heatingErrors, the cursor goes to the end so the Backspace drops the last letter
        // and the list names neither case.
        given->lineEdit()->end(false);
        QTest::keyClick(given, Qt::Key_Backspace);
        QCOMPARE(given->currentText(), QStringLiteral("расширение, м"));
        gt::click(w, "Комманда4");
        QCOMPARE(gt::boxTexts(), QStringLiteral("Уточните вводимое выражение!"));
        // The result box stays empty because nothing had been computed before the refused click.
        QCOMPARE(gt::text(w, "Текст7"), QString());
    }

    void expansionRelabel()
    {
        wt::fill(w, "Текст6=1000;Текст8=1,2");
        gt::click(w, "Комманда4");
        QCOMPARE(gt::text(w, "Текст7"), QStringLiteral("100"));
        // Switching the given quantity clears the result and the given value, keeps the length,
        // relabels Метка12 with a leading blank and moves the focus to Текст8.
        gt::pick(w, "Комбо4", "температура, °");
        QCOMPARE(wt::read(w, "Метка12;Текст6;Текст7;Текст8"),
                 QStringLiteral("Метка12= расширение, мм;Текст6=1000;Текст7=;Текст8="));
        QCOMPARE(w->focusWidget(), gt::get<QWidget>(w, "Текст8"));
        // Switching back restores the load-time label with its trailing blank.
        gt::pick(w, "Комбо4", "расширение, мм");
        QCOMPARE(gt::text(w, "Метка12"), QStringLiteral("температура, ° "));
    }

    // Hardness conversion: option on, value given, then the two results with
    // their labels.
    void hardness_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("results");
        // The result labels always name the two scales other than the chosen one, in HRC, HSD, HB
        // order.
        const QString hrc = "Метка7=HSD;Текст2=%1;Метка8=HB;Текст3=%2";
        const QString hsd = "Метка7=HRC;Текст2=%1;Метка8=HB;Текст3=%2";
        const QString hb = "Метка7=HRC;Текст2=%1;Метка8=HSD;Текст3=%2";
        QTest::newRow("HRC 50") << "Опция1" << "50" << hrc.arg("66,4", "470");
        QTest::newRow("HB 300") << "Опция3" << "300" << hb.arg("33,6", "47,1");
        QTest::newRow("HRC 31,2 half of the 15-digit text") << "Опция1" << "31,2" << hrc.arg("44,8", "281");
        // The first rows meet at HRC 22,4, HSD 36 and HB 228; hardnessRefused uses values one step
        // below these.
        QTest::newRow("HRC first row") << "Опция1" << "22,4" << hrc.arg("36", "228");
        QTest::newRow("HSD first row") << "Опция2" << "36" << hsd.arg("22,4", "228");
        QTest::newRow("HB first row") << "Опция3" << "228" << hb.arg("22,4", "36");
        // The last rows end at HRC 66,1 and HSD 101,5 with no HB given, so the HB box is empty.
        QTest::newRow("HRC last row") << "Опция1" << "66,1" << hrc.arg("101,5", "");
        QTest::newRow("HSD last row") << "Опция2" << "101,5" << hsd.arg("66,1", "");
        // HB ends at HRC 58,9 with HSD 83,5 and HB 618; a value just past it, HRC 58,95 or HSD
        // 83,6, still converts between HRC and HSD but leaves HB empty.
        QTest::newRow("HRC last HB row") << "Опция1" << "58,9" << hrc.arg("83,5", "618");
        QTest::newRow("HRC just past HB") << "Опция1" << "58,95" << hrc.arg("83,6", "");
        // 58,5 lies between the rows 58,4/82,5/608 and 58,9/83,5/618 and converts linearly: a
        // fifth of the step gives 82,5 + 0,2 = 82,7 and 608 + 2 = 610.
        QTest::newRow("HRC 58,5") << "Опция1" << "58,5" << hrc.arg("82,7", "610");
        QTest::newRow("HSD last HB row") << "Опция2" << "83,5" << hsd.arg("58,9", "618");
        QTest::newRow("HSD just past HB") << "Опция2" << "83,6" << hsd.arg("58,9", "");
        QTest::newRow("HSD 83") << "Опция2" << "83" << hsd.arg("58,7", "613");
        QTest::newRow("HB last row") << "Опция3" << "618" << hb.arg("58,9", "83,5");
        QTest::newRow("HB 608") << "Опция3" << "608" << hb.arg("58,4", "82,5");
        QTest::newRow("HSD 60") << "Опция2" << "60" << hsd.arg("45,4", "412");
        QTest::newRow("HRC 60 no HB") << "Опция1" << "60" << hrc.arg("86,3", "");
        QTest::newRow("HSD 75") << "Опция2" << "75" << hsd.arg("54,8", "542");
        QTest::newRow("HRC 55") << "Опция1" << "55" << hrc.arg("75,4", "546");
        QTest::newRow("HSD 74,5") << "Опция2" << "74,5" << hsd.arg("54,5", "537");
        QTest::newRow("HRC in the wide step") << "Опция1" << "32" << hrc.arg("45,8", "288");
    }
    void hardness()
    {
        QFETCH(QString, option);
        QFETCH(QString, given);
        QFETCH(QString, results);
        wt::choose(w, option);
        gt::setText(w, "Текст1", given);
        gt::click(w, "Комманда1");
        QCOMPARE(hardnessResults(w), results);
        QVERIFY(gt::boxes().isEmpty());
    }

    void hardnessRefused_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("message");
        const QString noData = QStringLiteral("для этого значения нет данных");
        const QString noNumber = QStringLiteral("уточните значение твердости!");
        QTest::newRow("HRC below") << "Опция1" << "22,3" << noData;
        QTest::newRow("HSD below") << "Опция2" << "35,9" << noData;
        QTest::newRow("HB below") << "Опция3" << "227" << noData;
        QTest::newRow("HRC above") << "Опция1" << "66,2" << noData;
        QTest::newRow("HSD above") << "Опция2" << "101,6" << noData;
        QTest::newRow("HB above") << "Опция3" << "619" << noData;
        QTest::newRow("empty") << "Опция1" << "" << noNumber;
        // A lone comma, or a point under the comma locale, is not a number and gets the other
        // message.
        QTest::newRow("lone comma") << "Опция1" << "," << noNumber;
        QTest::newRow("point") << "Опция2" << "50.5" << noNumber;
    }
    void hardnessRefused()
    {
        QFETCH(QString, option);
        QFETCH(QString, given);
        QFETCH(QString, message);
        // Earlier results stay where a click ends with a message.
        gt::setText(w, "Текст1", "50");
        gt::click(w, "Комманда1");
        wt::choose(w, option);
        // The result boxes get a and b after the option change, which clears them, so any write by
        // the refused click would show.
        gt::setText(w, "Текст2", "a");
        gt::setText(w, "Текст3", "b");
        gt::setText(w, "Текст1", given);
        // The focus is put on the button first, so the last check proves that the refusal itself
        // moves it back to Текст1.
        gt::get<QWidget>(w, "Комманда1")->setFocus();
        gt::click(w, "Комманда1");
        QCOMPARE(gt::boxTexts(), message);
        QCOMPARE(gt::boxes().first().title, QStringLiteral("Извините, но ..."));
        QCOMPARE(gt::boxes().first().icon, msg::Icon::Information);
        QCOMPARE(wt::read(w, "Текст2;Текст3"), QStringLiteral("Текст2=a;Текст3=b"));
        QCOMPARE(w->focusWidget(), gt::get<QWidget>(w, "Текст1"));
    }

    void hardnessOptionsRelabel()
    {
        gt::setText(w, "Текст1", "50");
        gt::click(w, "Комманда1");
        QCOMPARE(hardnessResults(w), QStringLiteral("Метка7=HSD;Текст2=66,4;Метка8=HB;Текст3=470"));
        wt::choose(w, "Опция2");
        QCOMPARE(wt::read(w, "Метка6;Текст1"), QStringLiteral("Метка6=HSD;Текст1=50"));
        // Choosing another scale keeps the given value but clears both results and computes
        // nothing.
        QCOMPARE(hardnessResults(w), QStringLiteral("Метка7=HRC;Текст2=;Метка8=HB;Текст3="));
        gt::click(w, "Комманда1");
        // The same 50, now read as HSD, converts to HRC 36,1 and HB 323.
        QCOMPARE(hardnessResults(w), QStringLiteral("Метка7=HRC;Текст2=36,1;Метка8=HB;Текст3=323"));
        wt::choose(w, "Опция3");
        QCOMPARE(wt::read(w, "Метка6;Метка7;Метка8"), QStringLiteral("Метка6=HB;Метка7=HRC;Метка8=HSD"));
    }

    void pointLocale()
    {
        // Under a point locale the point is the separator, and the mask's
        // separator follows it.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The window is closed and made again so that it is built under the point locale; init
        // restores the Russian locale for the next test.
        wt::close<Форма30>();
        w = wt::fresh<Форма30>();
        gt::pick(w, "Комбо4", "температура, °");
        wt::fill(w, "Текст6=1000;Текст8=250");
        gt::click(w, "Комманда4");
        // 1000 × 250 gives 3 with the point as the kept separator, and below 1000 × 100,5 ×
        // 0,000012 = 1,206.
        QCOMPARE(gt::text(w, "Текст7"), QStringLiteral("3."));
        gt::setText(w, "Текст8", "100.5");
        gt::click(w, "Комманда4");
        QCOMPARE(gt::text(w, "Текст7"), QStringLiteral("1.206"));
        gt::setText(w, "Текст1", "31.2");
        gt::click(w, "Комманда1");
        QCOMPARE(wt::read(w, "Текст2;Текст3"), QStringLiteral("Текст2=44.8;Текст3=281"));
        // A comma is now the foreign separator, so the heating size is refused with a message
        // ending on the hint about the point.
        gt::setText(w, "Текст4", "10,5");
        gt::click(w, "Комманда3");
        QCOMPARE(gt::boxTexts(), ОшибкаДанныхТекст());
        QVERIFY(gt::boxTexts().endsWith(QStringLiteral("применяете точку, а не запятую!")));
    }

    void keyFilters()
    {
        // Number boxes take digits, comma and point; result boxes and the
        // pick-only lists nothing but Backspace. Enter starts nothing.
        auto *given = gt::get<QLineEdit>(w, "Текст1");
        // Letters, x and the minus sign are dropped, while the comma and the point are both kept,
        // giving 50,5.
        QTest::keyClicks(given, "5a0,-5.x");
        QCOMPARE(given->text(), QStringLiteral("50,5."));
        // Return in the given box computes nothing, so Текст2 stays empty.
        QTest::keyClick(given, Qt::Key_Return);
        QCOMPARE(gt::text(w, "Текст2"), QString());
        auto *time = gt::get<QLineEdit>(w, "Текст5");
        time->setText(QStringLiteral(" 52"));
        // Typing 7 into the time box is ignored, while Backspace removes the last character of "
        // 52".
        QTest::keyClicks(time, "7");
        QTest::keyClick(time, Qt::Key_Backspace);
        QCOMPARE(time->text(), QStringLiteral(" 5"));
        auto *shape = gt::get<QComboBox>(w, "Комбо2");
        // Typing letters and digits into the shape list leaves its current choice.
        QTest::keyClicks(shape, "ab1");
        QCOMPARE(shape->currentText(), QStringLiteral("Параллепипед"));
    }
};

QTEST_MAIN(HeatTreatmentTest)
#include "heattreat_test.moc"
