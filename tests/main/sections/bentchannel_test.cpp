// Bent channel window: fixed-column items, kinds, steel groups, areas, masses.
#include "windowtest.h"
#include "sections/bentchannel.h"
#include "shell/helpers.h"

#include <QLabel>

namespace {
// The numbers an item shows, read by splitting at its hyphens.
QList<double> shownNumbers(const QString &item)
{
    QList<double> out;
    for (const QString &part : item.split('-')) {
        bool ok = false;
        out << QString(part.trimmed()).replace(',', '.').toDouble(&ok);
        // A piece that does not parse becomes -1 rather than 0, because cut returns 0 for text
        // that does not parse. Without this, an empty column and a missing number would compare
        // equal.
        if (!ok)
            out.last() = -1;
    }
    return out;
}
// Same column cut as the bent angle test: characters cols[0] through cols[1], counted from 1,
// trimmed and parsed with a decimal comma.
double cut(const QString &item, const int (&cols)[2])
{
    return sections::columns(item, cols[0], cols[1]).trimmed().replace(',', '.').toDouble();
}
} // namespace

class BentChannelTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { gt::init(); }
    void init() { gt::clearBoxes(); }
    void cleanup() { wt::close<Форма25>(); }

    // Unlike the bent angle window, this window opens with the first of the 173 items (the size of
    // kГ1) already chosen and computed.
    void opensWithFirstChannel()
    {
        auto *w = wt::fresh<Форма25>();
        QCOMPARE(gt::boxTexts(), QString());
        QCOMPARE(wt::items(w, "N").size(), 173);
        QCOMPARE(gt::text(w, "N"), QString(" 25  -   26  -  2    -   3"));
        QCOMPARE(gt::text(w, "h"), QString(" 25"));
        QCOMPARE(gt::text(w, "b"), QString(" 26"));
        QCOMPARE(gt::text(w, "S"), QString("2  "));
        QCOMPARE(gt::text(w, "R1"), QString("Rmax 3"));
        QCOMPARE(gt::text(w, "FF"), QString("139"));
        // 139 × 0,00785 = 1,091, shown as 1,09 for the default length. The equal kind shows
        // drawing Рисунок2 and hides the b1 box.
        QCOMPARE(gt::text(w, "MM"), QString("1,09"));
        QCOMPARE(gt::text(w, "Метка7"), QString("h    -    b    -    S   -   R"));
        QCOMPARE(gt::text(w, "Метка2"), QString("длина, мм"));
        QVERIFY(gt::get<QLabel>(w, "Рисунок2")->isVisible());
        QVERIFY(!gt::get<QLineEdit>(w, "b1")->isVisible());
    }

    void compute_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("lengthMode");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("L");
        QTest::addColumn<QString>("K");
        QTest::addColumn<QString>("R1");
        QTest::addColumn<QString>("FF");
        QTest::addColumn<QString>("MM");
        // 1 kg of the first channel: 1000 / 1,091 is about 916 mm, matching what
        // modeSwitchRecomputes sees after the switch.
        QTest::newRow("first, 1 kg") << "Опция3" << "Опция5" << true << " 25  -   26  -  2    -   3" << "1" << "1" << "Rmax 3" << "139" << "916";
        QTest::newRow("2,5 web") << "Опция3" << "Опция5" << false << " 28  -   27  -  2,5  -   4" << "1000" << "1" << "Rmax 4" << "181" << "1,42";
        QTest::newRow("last of Г1") << "Опция3" << "Опция5" << false << "410  -   65  -  6    -   9" << "1000" << "1" << "Rmax 9" << "3106" << "24,38";
        QTest::newRow("second group") << "Опция3" << "Опция6" << false << " 25  -   26  -  2    -   5" << "1000" << "1" << "Rmax 5" << "136" << "1,07";
        QTest::newRow("unequal first") << "Опция4" << "Опция5" << false << " 32 -  22  - 12  - 3   - 5" << "1000" << "1" << "Rmax 5" << "163" << "1,28";
        // A two-digit radius fills both of the last two characters ("-12" ends in "12"). FF and MM
        // are left empty here, so only R1 is compared.
        QTest::newRow("two-digit radius") << "Опция4" << "Опция5" << false << "100 - 180  - 35  - 8   -12" << "1000" << "1" << "Rmax 12" << "" << "";
        // In mass mode a quantity of 0 is accepted and gives mass 0 with no box. In length mode
        // the same input raises the error box (see errorsKeepResults).
        QTest::newRow("quantity 0, mass") << "Опция3" << "Опция5" << false << " 25  -   26  -  2    -   3" << "1000" << "0" << "Rmax 3" << "139" << "0";
    }
    void compute()
    {
        QFETCH(QString, kind);
        QFETCH(QString, group);
        QFETCH(bool, lengthMode);
        QFETCH(QString, item);
        QFETCH(QString, L);
        QFETCH(QString, K);
        QFETCH(QString, FF);
        QFETCH(QString, MM);
        auto *w = wt::fresh<Форма25>();
        wt::choose(w, kind);
        wt::choose(w, group);
        if (lengthMode)
            wt::choose(w, "Опция2");
        // The item is picked before L and K are set. The results checked below are therefore the
        // ones left by the last of these inputs.
        gt::pick(w, "N", item);
        gt::setText(w, "L", L);
        gt::setText(w, "K", K);
        QTEST(gt::text(w, "R1"), "R1");
        if (!FF.isEmpty()) {
            QCOMPARE(gt::text(w, "FF"), FF);
            QCOMPARE(gt::text(w, "MM"), MM);
        }
        QCOMPARE(gt::boxTexts(), QString());
    }

    void unequalKind()
    {
        auto *w = wt::fresh<Форма25>();
        wt::choose(w, "Опция4");
        // Choosing the unequal kind chooses its first item at once. Here h, b and b1 take the
        // item's numbers in the order they are shown, unlike the bent angle window.
        QCOMPARE(gt::text(w, "N"), QString(" 32 -  22  - 12  - 3   - 5"));
        QCOMPARE(gt::text(w, "h"), QString(" 32"));
        QCOMPARE(gt::text(w, "b"), QString(" 22"));
        QCOMPARE(gt::text(w, "b1"), QString("12"));
        QCOMPARE(gt::text(w, "S"), QString("3  "));
        QCOMPARE(gt::text(w, "Метка7"), QString("h   -   b   -   b1  -  S  -  R"));
        QVERIFY(!gt::get<QLabel>(w, "Рисунок2")->isVisible());
        QVERIFY(gt::get<QLineEdit>(w, "b1")->isVisible());
        // A new steel group keeps the kind and restarts the list.
        gt::pick(w, "N", "100 - 180  - 35  - 8   -12");
        // Опция1 stays checked after the group change, so the mode is not reset along with the
        // list.
        wt::choose(w, "Опция6");
        QCOMPARE(gt::text(w, "N"), QString(" 32 -  22  - 12  - 3   - 5"));
        QVERIFY(gt::get<QLineEdit>(w, "b1")->isVisible());
        QVERIFY(gt::get<QRadioButton>(w, "Опция4")->isChecked());
        QVERIFY(gt::get<QRadioButton>(w, "Опция1")->isChecked());
    }

    void modeSwitchRecomputes()
    {
        auto *w = wt::fresh<Форма25>();
        wt::choose(w, "Опция2");
        // After the switch the length caption moves to Метка1 (it was on Метка2), the length box
        // reads "1", and MM turns into 916 mm.
        QCOMPARE(gt::text(w, "Метка1"), QString("длина, мм"));
        QCOMPARE(gt::text(w, "L"), QString("1"));
        QCOMPARE(gt::text(w, "MM"), QString("916"));
        QCOMPARE(gt::boxTexts(), QString());
    }

    void errorsKeepResults_data()
    {
        QTest::addColumn<bool>("lengthMode");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("emptied length") << false << "L" << "";
        QTest::newRow("quantity 0 in length mode") << true << "K" << "0";
    }
    void errorsKeepResults()
    {
        QFETCH(bool, lengthMode);
        QFETCH(QString, box);
        QFETCH(QString, text);
        auto *w = wt::fresh<Форма25>();
        if (lengthMode)
            wt::choose(w, "Опция2");
        // The results are read before the boxes are cleared, so the comparison afterwards checks
        // that the error left both untouched. clearBoxes also drops anything recorded while the
        // window opened.
        const QString mm = gt::text(w, "MM"), ff = gt::text(w, "FF");
        gt::clearBoxes();
        gt::setText(w, box, text);
        QCOMPARE(gt::boxTexts(), ОшибкаДанныхТекст());
        QCOMPARE(gt::text(w, "MM"), mm);
        QCOMPARE(gt::text(w, "FF"), ff);
    }

    // Every item cuts back, column by column, into exactly the numbers it shows.
    void itemsCutIntoTheirNumbers()
    {
        using namespace sections::bentchannel;
        auto check = [](auto &list, bool equal, int count) {
            QCOMPARE(int(std::size(list)), count);
            for (auto raw : list) {
                const QString item = sections::qs(raw);
                // Every item in all four lists is 26 characters wide. Equal items leave the b1
                // columns as padding, and unequal items fill them.
                QCOMPARE(item.size(), 26);
                const QList<double> shown = shownNumbers(item);
                const Columns &c = equal ? kEqualColumns : kUnequalColumns;
                QList<double> cutNumbers{cut(item, c.h), cut(item, c.b)};
                if (!equal)
                    cutNumbers << cut(item, c.b1);
                cutNumbers << cut(item, c.s)
                           << sections::lastChars(item, 2).trimmed().toDouble();
                QCOMPARE(cutNumbers, shown);
            }
        };
        check(kГ1, true, 173);
        check(kГ2, true, 134);
        check(kГ3, false, 58);
        check(kГ4, false, 58);
        // kГ3 and kГ4 have the same 58 entries except at exactly two positions, compared entry by
        // entry with !=.
        int differences = 0;
        for (int i = 0; i < 58; ++i)
            differences += kГ3[i] != kГ4[i];
        QCOMPARE(differences, 2);
    }

    void cutsStayInsideTheText()
    {
        // columns clamps to the text. A range running past the end gives what lies inside it, a
        // range wholly past the end gives an empty string, and an empty text gives an empty
        // string.
        QCOMPARE(sections::columns("12", 1, 3), QString("12"));
        QCOMPARE(sections::columns("12", 7, 9), QString());
        QCOMPARE(sections::columns("", 1, 3), QString());
        // The positions count characters: in "Жук-жук" characters 5 to 7 are "жук", although each
        // Cyrillic letter takes two bytes in UTF-8.
        QCOMPARE(sections::columns("Жук-жук", 5, 7), QString("жук"));   // characters, not bytes
        // lastChars on a text shorter than the count returns the whole text, so a one-digit radius
        // standing last reads correctly.
        QCOMPARE(sections::lastChars("5", 2), QString("5"));
    }
};

QTEST_MAIN(BentChannelTest)
#include "bentchannel_test.moc"
