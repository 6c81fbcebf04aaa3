// The washer window driven through its controls: flat and spring washers by
// standard, type and shank diameter, their dimensions, designation and mass.
#include "windowtest.h"
#include "nuts/washerwindow.h"

namespace {

// Treats a control as shown only when it exists and is not hidden. A lookup that finds nothing
// counts as not shown.
bool shown(const QWidget *w, const QString &name)
{
    const QWidget *c = gt::get<QWidget>(w, name);
    return c && !c->isHidden();
}

// The five result fields, in the order used by the "shown" column of washers_data and by the read
// checks.
const QString kDims = QStringLiteral("Текст1;Текст2;Текст3;Текст7;Текст8");

} // namespace

class WasherWindowTest : public QObject {
    Q_OBJECT
    ФормаШайбы *w = nullptr;

private slots:
    void initTestCase() { gt::init(); }
    void init()
    {
        gt::clearBoxes();
        // Each test gets a new window, and box texts are cleared just before, so assertions see
        // only this test's effects.
        w = wt::fresh<ФормаШайбы>();
    }
    void cleanup() { wt::close<ФормаШайбы>(); }

    void atOpening()
    {
        QVERIFY(tarvel::isRegistered(QStringLiteral("Шайбы")));
        QCOMPARE(w->windowTitle(), QStringLiteral("Шайбы"));
        QVERIFY(gt::get<QRadioButton>(w, "Опция3")->isChecked());
        // For the default standard the type box Комбо1 is hidden, while the material box and its
        // caption Метка18 are shown.
        QVERIFY(!shown(w, "Комбо1") && shown(w, "Комбо2") && shown(w, "Метка18"));
        // Параметры pads numbers to a fixed width, for example "d 2,2D   5h0,3". The separate
        // fields hold the same values with ф before the diameters.
        QCOMPARE(wt::read(w, "Комбо2;DD;Текст6;Параметры;" + kDims),
                 QStringLiteral("Комбо2=сталь;DD=2;Текст6=1000;Параметры=d 2,2D   5h0,3;Текст1=0,3;Текст2=ф2,2;"
                                "Текст3=ф5;Текст7=0,0373;Текст8=Шайба 2 ГОСТ 11371-78"));
        QCOMPARE(wt::items(w, "DD").size(), 20);
        QCOMPARE(gt::get<QWidget>(w, "Метка1")->toolTip(), QStringLiteral("Шайбы увеличенные. Класса точности А и С."));
        QCOMPARE(gt::boxTexts(), QString());
    }

    void washers_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("row");
        // Fields are split on "|" in kDims order; an empty field is not checked.
        QTest::addColumn<QString>("shown");   // Текст1|Текст2|Текст3|Текст7|Текст8
        QTest::newRow("11371 2") << "Опция3" << "" << "2" << "сталь" << "1000" << "d 2,2D   5h0,3"
                                 << "0,3|ф2,2|ф5|0,0373|Шайба 2 ГОСТ 11371-78";
        // Spring washers (Опция4) leave the material empty because their material box is hidden
        // (see standardsAndTypes). Their designation names 65Г instead.
        QTest::newRow("6402 normal 10") << "Опция4" << "нормальная" << "10" << "" << "1000" << "d10,1D15,1h2,5"
                                        << "2,5|ф10,1|ф15,1|1,94|Шайба пружинная 10 65Г ГОСТ 6402-70";
        QTest::newRow("6958 2") << "Опция1" << "" << "2" << "сталь" << "1000" << "d 2,2D  6h  1"
                                << "  1|ф2,2|ф6|0,192|Шайба 2 ГОСТ 6958-78";
        QTest::newRow("6958 4") << "Опция1" << "" << "4" << "сталь" << "1000" << "d 4,3D 12h1,2"
                                << "1,2|ф4,3|ф12|0,929|Шайба 4 ГОСТ 6958-78";
        // Thickness is right-aligned in a three-character field, so Текст1 holds "  8", with the
        // padding.
        QTest::newRow("6958 36") << "Опция1" << "" << "36" << "сталь" << "1000" << "d  37D100h  8"
                                 << "  8|ф37|ф100||";
        QTest::newRow("6958 48") << "Опция1" << "" << "48" << "сталь" << "1000" << "" << "  8|ф50|ф140|843|";
        // One washer 10 weighs 0,00408, which is 4,08 per 1000.
        QTest::newRow("11371 10, one") << "Опция3" << "" << "10" << "сталь" << "1" << "d10,5D  21h  2"
                                       << "  2|ф10,5|ф21|0,00408|";
        QTest::newRow("aluminium") << "Опция3" << "" << "10" << "алюминий" << "1000" << "" << "|||1,45|";
        // A density written with a point gets no field checks, only the single input-error box
        // checked at the end.
        QTest::newRow("typed density") << "Опция3" << "" << "10" << "7.85" << "1000" << "" << "||||";
        QTest::newRow("10450 2,5") << "Опция2" << "" << "2,5" << "сталь" << "1000" << "d 2,7D   5h0,5"
                                   << "0,5|ф2,7|ф5||Шайба 2,5 ГОСТ 10450-78";
        // The type adds a suffix after the diameter: ОТ, Л or Т, and none for the normal type.
        QTest::newRow("6402 extra heavy 10") << "Опция4" << "особо тяжелая" << "10" << "" << "1000"
                                             << "d10,1D17,1h3,5" << "3,5||||Шайба пружинная 10ОТ 65Г ГОСТ 6402-70";
        QTest::newRow("6402 light 30") << "Опция4" << "легкая" << "30" << "" << "1000" << "d30,5D48,5h  6"
                                       << "  6||||Шайба пружинная 30Л 65Г ГОСТ 6402-70";
        QTest::newRow("6402 heavy 42") << "Опция4" << "тяжелая" << "42" << "" << "1000" << "d42,5D66,5h 12"
                                       << " 12||||Шайба пружинная 42Т 65Г ГОСТ 6402-70";
    }
    void washers()
    {
        QFETCH(QString, option);
        QFETCH(QString, type);
        QFETCH(QString, diameter);
        QFETCH(QString, material);
        QFETCH(QString, quantity);
        QFETCH(QString, row);
        QFETCH(QString, shown);
        // Option, type and diameter are set before material and quantity, so the later changes
        // compute for the washer chosen.
        wt::choose(w, option);
        if (!type.isEmpty())
            gt::pick(w, "Комбо1", type);
        gt::pick(w, "DD", diameter);
        if (!material.isEmpty())
            gt::setText(w, "Комбо2", material);
        gt::setText(w, "Текст6", quantity);
        if (!row.isEmpty())
            QCOMPARE(gt::text(w, "Параметры"), row);
        const QStringList expected = shown.split('|');
        const QStringList names = kDims.split(';');
        for (int i = 0; i < names.size(); ++i)
            if (!expected[i].isEmpty())
                QCOMPARE(gt::text(w, names[i]), expected[i]);
        // A density written with a point is no number here: the input-error box.
        QCOMPARE(gt::boxes().size(), material == "7.85" ? 1 : 0);
    }

    // Diameter lists, and what a change of standard or type keeps.
    void standardsAndTypes()
    {
        gt::pick(w, "DD", "2,5");
        wt::choose(w, "Опция2");
        // Switching to 10450-78 keeps diameter 2,5, which this standard also offers.
        QCOMPARE(wt::read(w, "DD;Текст8"), QStringLiteral("DD=2,5;Текст8=Шайба 2,5 ГОСТ 10450-78"));
        gt::setText(w, "Комбо2", "латунь");
        wt::choose(w, "Опция4");
        // Spring washers reset the diameter to 10, the type to нормальная and the material to
        // сталь, although латунь was typed just before.
        QCOMPARE(wt::read(w, "DD;Комбо1;Комбо2"), QStringLiteral("DD=10;Комбо1=нормальная;Комбо2=сталь"));
        QVERIFY(shown(w, "Комбо1") && !shown(w, "Комбо2") && !shown(w, "Метка18"));
        const int counts[] = {15, 20, 19, 12};
        const char *types[] = {"легкая", "нормальная", "тяжелая", "особо тяжелая"};
        for (int i = 0; i < 4; ++i) {
            // Picking 24 before each type shows that a type change resets the diameter to 10.
            gt::pick(w, "DD", "24");
            gt::pick(w, "Комбо1", types[i]);
            QCOMPARE(gt::text(w, "DD"), QStringLiteral("10"));
            const QStringList items = wt::items(w, "DD");
            // The types offer 15, 20, 19 and 12 diameters, in the order of types[].
            QCOMPARE(items.size(), counts[i]);
            for (const QString &d : items) {
                gt::pick(w, "DD", d);
                QVERIFY2(!gt::text(w, "Текст7").isEmpty(), qPrintable(QString::fromUtf8(types[i]) + " " + d));
            }
        }
        gt::pick(w, "Комбо1", "нормальная");
        gt::pick(w, "DD", "48");
        wt::choose(w, "Опция2");
        QVERIFY(!shown(w, "Комбо1") && shown(w, "Комбо2"));
        // Leaving spring washers for 10450-78 keeps diameter 48, so the 10450-78 dimensions of
        // size 48 appear.
        QCOMPARE(wt::read(w, "DD;Текст1;Текст2;Текст3"), QStringLiteral("DD=48;Текст1=  6;Текст2=ф50;Текст3=ф84"));
        // From an enlarged washer to the spring washers with another material:
        // no error on the way.
        wt::choose(w, "Опция1");
        gt::pick(w, "DD", "36");
        gt::setText(w, "Комбо2", "латунь");
        // Only a button-release event is sent to the thumbnail, with no press before it. That
        // release alone must choose Опция4.
        QMouseEvent press(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(gt::get<QWidget>(w, "Изображение4"), &press);
        QVERIFY(gt::get<QRadioButton>(w, "Опция4")->isChecked());
        // The designation names 10, not 36: the diameter is reset on entering spring washers.
        QCOMPARE(gt::text(w, "Текст8"), QStringLiteral("Шайба пружинная 10 65Г ГОСТ 6402-70"));
        // The label Метка1 chooses Опция1, and diameter 10 is kept.
        QTest::mouseClick(gt::get<QWidget>(w, "Метка1"), Qt::LeftButton);
        QVERIFY(gt::get<QRadioButton>(w, "Опция1")->isChecked());
        QCOMPARE(gt::text(w, "Текст8"), QStringLiteral("Шайба 10 ГОСТ 6958-78"));
        QCOMPARE(gt::boxTexts(), QString());
    }

    void emptyInputs()
    {
        gt::setText(w, "Текст6", "");
        // An empty quantity raises one box and clears mass and designation, while the dimension
        // Текст3 stays.
        QCOMPARE(gt::boxTexts(), QStringLiteral("Уточните количество"));
        QCOMPARE(wt::read(w, "Текст3;Текст7;Текст8"), QStringLiteral("Текст3=ф5;Текст7=;Текст8="));
        gt::setText(w, "Текст6", "5");
        // Five washers: 0,0373 × 5 / 1000 ≈ 0,000187, shown as 0,00019.
        QCOMPARE(wt::read(w, "Текст7;Текст8"), QStringLiteral("Текст7=0,00019;Текст8=Шайба 2 ГОСТ 11371-78"));
        gt::clearBoxes();
        gt::setText(w, "Комбо2", "");
        QCOMPARE(gt::boxTexts(), QStringLiteral("Уточните материал или его плотность"));
        QCOMPARE(gt::boxes().first().title, QStringLiteral("Извините, но ..."));
        QCOMPARE(wt::read(w, "Текст7;Текст8"), QStringLiteral("Текст7=;Текст8="));
        gt::clearBoxes();
        // Typed densities recompute at every key; a text that is no number
        // brings the input-error box and changes nothing.
        gt::setText(w, "Комбо2", "7,8");
        // Density 7,8 instead of steel gives the same 0,00019 at this precision.
        QCOMPARE(gt::text(w, "Текст7"), QStringLiteral("0,00019"));
        gt::setText(w, "Комбо2", "7,8,");
        QCOMPARE(gt::boxes().size(), 1);
        QCOMPARE(gt::boxes().first().title, QStringLiteral("Извините, но ..."));
        // After the rejected "7,8," the mass, designation and dimensions keep the values computed
        // for 7,8.
        QCOMPARE(wt::read(w, "Текст7;Текст8;Текст2"), QStringLiteral("Текст7=0,00019;Текст8=Шайба 2 ГОСТ 11371-78;Текст2=ф2,2"));
    }

    // A diameter text that names no washer (shortened or emptied in the list)
    // shows nothing rather than the washer before, and a change of standard
    // with such a text does not fail.
    void noSuchWasher_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("emptied") << "";
        QTest::newRow("point") << "2.5";
        // The text "4" names a washer, so this row expects a result rather than blanks.
        QTest::newRow("shortened") << "4";   // "48" shortened: the washer 4
    }
    void noSuchWasher()
    {
        QFETCH(QString, text);
        gt::pick(w, "DD", "48");
        gt::setText(w, "DD", text);
        wt::choose(w, "Опция2");
        // The shortened "4" is itself a diameter, so the standard change shows washer 4 of
        // 10450-78.
        if (text == "4") {
            QCOMPARE(gt::text(w, "Текст8"), QStringLiteral("Шайба 4 ГОСТ 10450-78"));
        } else {
            // DD keeps the text that names no washer, and all five result fields are blank.
            QCOMPARE(wt::read(w, "DD;" + kDims), "DD=" + text + ";Текст1=;Текст2=;Текст3=;Текст7=;Текст8=");
            // Picking a diameter again brings everything back.
            gt::pick(w, "DD", "8");
            QCOMPARE(gt::text(w, "Текст8"), QStringLiteral("Шайба 8 ГОСТ 10450-78"));
        }
        QCOMPARE(gt::boxTexts(), QString());
    }

    // A diameter or type shortened with Backspace into another washer's text
    // ("24" to "2") or into no washer's text, then a change of quantity or
    // material: nothing is shown from the row of the washer picked before.
    void shortenedAfterPick_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("shortened");
        // The change column is given as box=text.
        QTest::addColumn<QString>("change");   // box=text that runs the computation
        QTest::newRow("24 to 2, quantity") << "Опция3" << "DD" << "24" << "2" << "Текст6=10";
        QTest::newRow("36 to 3, material") << "Опция1" << "DD" << "36" << "3" << "Комбо2=латунь";
        QTest::newRow("2,5 to 2,") << "Опция2" << "DD" << "2,5" << "2," << "Текст6=10";
        QTest::newRow("spring 48 to 4") << "Опция4" << "DD" << "48" << "4" << "Текст6=10";
        QTest::newRow("spring type") << "Опция4" << "Комбо1" << "тяжелая" << "тяжела" << "Текст6=10";
    }
    void shortenedAfterPick()
    {
        QFETCH(QString, option);
        QFETCH(QString, box);
        QFETCH(QString, picked);
        QFETCH(QString, shortened);
        QFETCH(QString, change);
        wt::choose(w, option);
        gt::pick(w, box, picked);
        // Precondition: the pick produced a mass, so blank fields later can only come from the
        // shortening.
        QVERIFY(!gt::text(w, "Текст7").isEmpty());
        gt::setText(w, box, shortened);
        wt::fill(w, change);
        // All five fields, dimensions included, are blank even when the shortened text names
        // another washer.
        QCOMPARE(wt::read(w, kDims), QStringLiteral("Текст1=;Текст2=;Текст3=;Текст7=;Текст8="));
        QCOMPARE(gt::boxTexts(), QString());
        // A pick brings the washer back.
        gt::pick(w, box, picked);
        QVERIFY(!gt::text(w, "Текст7").isEmpty() && !gt::text(w, "Текст8").isEmpty());
    }

    // A pick from the material list is one event: with the quantity emptied
    // it asks once.
    void materialPickAsksOnce()
    {
        gt::setText(w, "Текст6", "");
        gt::clearBoxes();
        gt::pick(w, "Комбо2", "латунь");
        // One pick raises exactly one box while the quantity is empty.
        QCOMPARE(gt::boxTexts(), QStringLiteral("Уточните количество"));
        gt::clearBoxes();
        gt::setText(w, "Текст6", "1000");
        // Brass gives 0,0403 per 1000 against 0,0373 for steel.
        QCOMPARE(gt::text(w, "Текст7"), QStringLiteral("0,0403"));
        // A density typed after a pick still computes at every key.
        gt::setText(w, "Комбо2", "2,7946");
        // Scaling 0,0373 by 2,7946 / 7,85 gives about 0,01328, shown as 0,0133: the mass follows
        // the typed density.
        QCOMPARE(gt::text(w, "Текст7"), QStringLiteral("0,0133"));
        QCOMPARE(gt::boxTexts(), QString());
    }

    void handOff()
    {
        gt::doubleClick(w, "Текст7");
        // The opening mass 0,0373 is what the double click passes on.
        QCOMPARE(wt::registerX(), QStringLiteral("0,0373"));
    }
};

QTEST_MAIN(WasherWindowTest)
#include "washerwindow_test.moc"
