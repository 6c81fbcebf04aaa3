// Bent angle window: "не выбрано", fixed-column items, areas and masses.
#include "windowtest.h"
#include "sections/bentangle.h"
#include "shell/helpers.h"

namespace {
QList<double> shownNumbers(const QString &item)
{
    QList<double> out;
    for (const QString &part : item.split('-'))
        out << QString(part.trimmed()).replace(',', '.').toDouble();
    return out;
}
// Takes characters cols[0] through cols[1], counted from 1 and inclusive, trims them and parses
// them with a decimal comma. For a 14-character equal-angle item, each pair in Columns names where
// one number sits.
double cut(const QString &item, const int (&cols)[2])
{
    return sections::columns(item, cols[0], cols[1]).trimmed().replace(',', '.').toDouble();
}
} // namespace

// Drives Форма42 only through the gt and wt helpers: options are chosen, items picked and box
// texts set, then box texts and any recorded message boxes are compared.
class BentAngleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { gt::init(); }
    // QtTest calls init and cleanup around each test function and each data row. Clearing the
    // recorded boxes first means a boxTexts check sees only the boxes raised by the current row.
    void init() { gt::clearBoxes(); }
    void cleanup() { wt::close<Форма42>(); }

    void opensWithNothingChosen()
    {
        auto *w = wt::fresh<Форма42>();
        QCOMPARE(gt::boxTexts(), QString());
        QCOMPARE(gt::text(w, "N"), QString("не выбрано"));
        // Nineteen is also the size of kГ1 in itemsCutIntoTheirNumbers, and that list opens under
        // the default kind and group.
        QCOMPARE(wt::items(w, "N").size(), 19);
        QCOMPARE(gt::text(w, "Метка1"), QString("b  -  s  -  R"));
        // While the list shows "не выбрано", every dimension and result box is empty rather than
        // showing zeros.
        for (const char *box : {"b", "b1", "S", "R1", "FF", "MM"})
            QCOMPARE(gt::text(w, box), QString());
        // The long steel-group captions wrap on screen but keep their text.
        QCOMPARE(w->findChild<QRadioButton *>("Опция5")->text(),
                 QString("Углеродистая кипящая и полуспокойная обыкновенного качества. Качественная с временным "
                         "сопротивлением разрыву не более 460 Н/кв. мм"));
        QCOMPARE(w->findChild<QRadioButton *>("Опция6")->text(),
                 QString("Углеродистая полуспокойная и спокойная обыкновенного качества. Качественная с временным "
                         "сопротивлением разрыву более 460 Н/кв. мм"));
    }

    void compute_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("lengthMode");
        QTest::addColumn<QString>("item");
        // The four box texts are joined with '|' so that one column can hold them. The spaces are
        // kept because the boxes show the padded column text.
        QTest::addColumn<QString>("dims");   // b|b1|S|R1
        QTest::addColumn<QString>("FF");
        QTest::addColumn<QString>("MM");
        // Equal kind: b and b1 both show 36. In length mode the same item gives 1 kg as 637 mm,
        // because the area 199,9 × 0,00785 is about 1,569 kg per metre and 1000 / 1,569 is about
        // 637.
        QTest::newRow(" 36, 1000 mm") << "Опция3" << "Опция5" << false << " 36 - 3   - 4 " << " 36| 36|3  |Rmax 4 " << "199,9" << "1,57";
        QTest::newRow(" 36, 1 kg") << "Опция3" << "Опция5" << true << " 36 - 3   - 4 " << " 36| 36|3  |Rmax 4 " << "199,9" << "637";
        // Unequal kind: the item's first number 32 lands in b1 and the second number 25 lands in
        // b. The 1 kg row expects 1195, not 1000 / 0,84 (about 1190), so the length comes from the
        // mass before it is rounded: 106,6 × 0,00785 = 0,8368.
        QTest::newRow(" 32x25, 1000 mm") << "Опция4" << "Опция5" << false << " 32 -  25 - 2    - 3" << " 25| 32|2  |Rmax  3" << "106,6" << "0,84";
        QTest::newRow(" 32x25, 1 kg") << "Опция4" << "Опция5" << true << " 32 -  25 - 2    - 3" << " 25| 32|2  |Rmax  3" << "106,6" << "1195";
        QTest::newRow("152x100 5,5") << "Опция4" << "Опция6" << false << "152 - 100 - 5,5  -12" << "100|152|5,5|Rmax 12" << "1320,9" << "10,37";
        // An empty MM leaves the mass of this row unchecked (see the test in compute). Only the
        // cut dimensions and the area are compared.
        QTest::newRow(" 70 R10") << "Опция3" << "Опция6" << false << " 70 - 4   - 10" << " 70| 70|4  |Rmax 10" << "523,4" << "";
    }
    void compute()
    {
        // dims and FF are not fetched because QTEST reads them by column name.
        QFETCH(QString, kind);
        QFETCH(QString, group);
        QFETCH(bool, lengthMode);
        QFETCH(QString, item);
        QFETCH(QString, MM);
        auto *w = wt::fresh<Форма42>();
        // The order matters: choosing a kind or group option clears the choice (see
        // optionClicksClearTheChoice). The item must therefore be picked last, or it would be
        // wiped.
        wt::choose(w, kind);
        wt::choose(w, group);
        if (lengthMode)
            wt::choose(w, "Опция2");
        gt::pick(w, "N", item);
        const QStringList dims{gt::text(w, "b"), gt::text(w, "b1"), gt::text(w, "S"), gt::text(w, "R1")};
        QTEST(dims.join('|'), "dims");
        QTEST(gt::text(w, "FF"), "FF");
        if (!MM.isEmpty())
            QCOMPARE(gt::text(w, "MM"), MM);
        // A valid pick must raise no message box, whatever the mode.
        QCOMPARE(gt::boxTexts(), QString());
    }

    void optionClicksClearTheChoice()
    {
        auto *w = wt::fresh<Форма42>();
        gt::pick(w, "N", " 36 - 3   - 4 ");
        QCOMPARE(gt::text(w, "MM"), QString("1,57"));
        // Switching to the unequal kind empties the list choice. It shows 13 items, the size of
        // kГ3, and a caption that gains the b1 column.
        wt::choose(w, "Опция4");
        QCOMPARE(gt::text(w, "N"), QString("не выбрано"));
        QCOMPARE(wt::items(w, "N").size(), 13);
        QCOMPARE(gt::text(w, "Метка1"), QString("b  -  b1 -  s  -  R"));
        for (const char *box : {"b", "b1", "S", "R1", "FF", "MM"})
            QCOMPARE(gt::text(w, box), QString());
        // Switching the steel group while the kind stays unequal gives 9 items, the size of kГ4.
        wt::choose(w, "Опция6");
        QCOMPARE(wt::items(w, "N").size(), 9);
        QCOMPARE(gt::boxTexts(), QString());
    }

    // A mode switch recomputes for the new length box text: the result is
    // not left empty (nor stale) after the switch.
    void modeSwitchRecomputes()
    {
        auto *w = wt::fresh<Форма42>();
        gt::pick(w, "N", " 36 - 3   - 4 ");
        wt::choose(w, "Опция2");
        // In length mode the caption changes and the length box reads "1", now meaning kilograms,
        // so MM becomes a length in millimetres.
        QCOMPARE(gt::text(w, "Метка3"), QString("длина, мм"));
        QCOMPARE(gt::text(w, "L"), QString("1"));
        QCOMPARE(gt::text(w, "MM"), QString("637"));
        wt::choose(w, "Опция1");
        QCOMPARE(gt::text(w, "MM"), QString("1,57"));
        QCOMPARE(gt::boxTexts(), QString());
    }

    void typedTexts()
    {
        auto *w = wt::fresh<Форма42>();
        gt::pick(w, "N", " 36 - 3   - 4 ");
        // A typed text waits for the next compute; cut pieces that are no
        // numbers bring up the input-error box and keep FF and MM.
        gt::setText(w, "N", "abc");
        QCOMPARE(gt::boxTexts(), QString());
        // Changing K starts the compute that reads the typed N. The cut piece "abc" still lands in
        // b, and the previous FF and MM are kept.
        gt::setText(w, "K", "2");
        QCOMPARE(gt::boxTexts(), ОшибкаДанныхТекст());
        QCOMPARE(gt::text(w, "b"), QString("abc"));
        QCOMPARE(gt::text(w, "FF"), QString("199,9"));
        QCOMPARE(gt::text(w, "MM"), QString("1,57"));
        gt::clearBoxes();
        // Typing the placeholder back is not an error: the next compute, started by L, empties the
        // dimension boxes instead of raising a box.
        gt::setText(w, "N", "не выбрано");
        gt::setText(w, "L", "5");
        QCOMPARE(gt::boxTexts(), QString());
        QCOMPARE(gt::text(w, "b"), QString());
    }

    void quantityZeroInLengthMode()
    {
        auto *w = wt::fresh<Форма42>();
        gt::pick(w, "N", " 36 - 3   - 4 ");
        wt::choose(w, "Опция2");
        // A quantity of 0 is an input error in length mode only; mass mode accepts it and shows a
        // mass of 0 in the other windows. FF and MM keep the 1 kg results.
        gt::setText(w, "K", "0");
        QCOMPARE(gt::boxTexts(), ОшибкаДанныхТекст());
        QCOMPARE(gt::text(w, "FF"), QString("199,9"));
        QCOMPARE(gt::text(w, "MM"), QString("637"));
    }

    void itemsCutIntoTheirNumbers()
    {
        using namespace sections::bentangle;
        // For every raw entry, the item is checked for its fixed width and then cut at the column
        // pairs. The radius is read from the last two characters, for example "4 " in " 36 - 3   -
        // 4 ". The cut numbers must equal the hyphen-split numbers in the same order.
        auto check = [](auto &list, bool equal, int count) {
            QCOMPARE(int(std::size(list)), count);
            for (auto raw : list) {
                const QString item = sections::qs(raw);
                QCOMPARE(item.size(), equal ? 14 : 20);
                const Columns &c = equal ? kEqualColumns : kUnequalColumns;
                QList<double> cutNumbers{cut(item, c.first)};
                if (!equal)
                    cutNumbers << cut(item, c.second);
                // The radius has no pair in Columns. Reading only the last two characters means a
                // radius wider than two digits would not be covered.
                cutNumbers << cut(item, c.s) << sections::lastChars(item, 2).trimmed().toDouble();
                QCOMPARE(cutNumbers, shownNumbers(item));
            }
        };
        // These counts agree with the list sizes seen in the window: 19 on opening, 13 for Опция4
        // and 9 for Опция4 with Опция6. kГ2 is checked here only.
        check(kГ1, true, 19);
        check(kГ2, true, 10);
        check(kГ3, false, 13);
        check(kГ4, false, 9);
    }
};

QTEST_MAIN(BentAngleTest)
#include "bentangle_test.moc"
