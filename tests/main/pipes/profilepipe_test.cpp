// Profile pipe window: fourteen types, their size lists cut by character,
// designations, areas, masses and lengths, and the window's height.
#include "pipes/profilepipe.h"
#include "shell/numtext.h"
#include "windowtest.h"

#include <QLocale>
#include <QRegularExpression>

using pipes::profile::Type;

namespace {
// The letter the kCyr layouts put between dimensions where other layouts use Latin 'x'; items and
// designations are checked never to mix the two.
const QChar kCyr(0x0445);

// Picks the item at `index` of N as the user would.
void pickAt(const QWidget *w, int index)
{
    // QVERIFY inside a void helper only returns from the helper on failure; the test is marked
    // failed but the caller goes on.
    auto *n = gt::get<QComboBox>(w, "N");
    QVERIFY(n && index >= 0 && index < n->count());
    // setCurrentIndex alone does not emit activated, which QComboBox sends only on a user's
    // choice, so the helper emits it to run the window's pick handler.
    n->setCurrentIndex(index);
    emit n->activated(index);
}

// Picks an item of N by its exact text (blanks included).
void pickItem(const QWidget *w, const QString &item)
{
    // Matching is exact, so two items that differ only in trailing blanks are told apart.
    const int i = wt::items(w, "N").indexOf(item);
    QVERIFY2(i >= 0, qPrintable("no item [" + item + "]"));
    pickAt(w, i);
}

// Chooses a type (as a click on its option) and, when given, a size.
void chooseSize(const QWidget *w, const QString &option, const QString &item)
{
    wt::choose(w, option);
    // An empty item leaves the size the type's fresh list starts on.
    if (!item.isEmpty())
        pickItem(w, item);
}

// Window height for an outer height in twips, as the window sets it.
int heightFor(const QWidget *w, double outerTw)
{
    Q_UNUSED(w);
    // Both twip values go to pixels on their own before subtracting, e.g. an outer 6200 gives
    // px(6200) - px(450).
    return tarvel::px(outerTw) - tarvel::px(450);
}

QString normal(const QString &s)
{
    // Parses and reprints, so padded box texts and captured numbers compare alike, e.g. "  12" and
    // "12" give the same text.
    return num::toText(num::parse(s));
}
} // namespace

class ProfilePipeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { gt::init(); }
    // Runs before every test function and data row, so each boxTexts check counts only that test's
    // boxes.
    void init() { gt::clearBoxes(); }
    void cleanup()
    {
        wt::close<Форма67>();
        // pointLocale switches the default locale; restoring Russian here keeps the comma texts of
        // later tests parsing as commas.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    }

    void opening()
    {
        auto *w = wt::fresh<Форма67>();
        QCOMPARE(gt::boxTexts(), QString());
        QCOMPARE(w->windowTitle(), QString("Трубы профильные"));
        // Текст10 is the hidden relay box, shown here with the data of the first 8638 size.
        QCOMPARE(wt::read(w, "Метка14;Текст2;Текст1;Текст4;Текст9;Текст3;Текст10"),
                 QString("Метка14=Труба 12 x 6 x 1 ГОСТ 8638-57;Текст2=  12;Текст1=   6;Текст4=  1;Текст9=R2,4;"
                         "Текст3=R1,2;Текст10= 2,4 1,20,251"));
        QCOMPARE(wt::read(w, "Метка13;Метка12;Текст5;Текст6;Метка9;Метка7;Текст7;Текст8"),
                 QString("Метка13=Длина;Метка12=мм;Текст5=1000;Текст6=1;Метка9=Масса общая;Метка7=кг;"
                         "Текст7=25,1;Текст8=0,197"));
        // The window opens on type 8638 with its 124 sizes, as the first row of lists_data also
        // expects.
        QCOMPARE(wt::items(w, "N").size(), 124);
        QCOMPARE(gt::text(w, "N"), QString("  12 х    6 х   1"));
        QVERIFY(gt::get<QRadioButton>(w, "Опция00")->isChecked());
        // Опция13 is length mode (length in, mass out); Опция14, used elsewhere, swaps to mass in,
        // length out.
        QVERIFY(gt::get<QRadioButton>(w, "Опция13")->isChecked());
        QVERIFY(!gt::get<QWidget>(w, "Текст9")->isHidden());
        // Метка16 still shows its own name, so nothing writes the note for the opening type.
        QCOMPARE(gt::text(w, "Метка16"), QString("Метка16"));
        QCOMPARE(w->height(), heightFor(w, 6200));
    }

    // Every list: its length, its first item, and choosing the type again
    // rebuilds it rather than adding to it.
    void lists_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::newRow("8638") << "Опция00" << 124 << "  12 х    6 х   1";
        QTest::newRow("8638 А") << "Опция0" << 7 << "51 х 33 х  2 ";
        QTest::newRow("8639") << "Опция1" << 96 << " 10 x 1";
        QTest::newRow("8644 А") << "Опция2" << 129 << "   6 х    3 х 0,8 ";
        QTest::newRow("8644 Б") << "Опция3" << 28 << "16 х 10 х 1";
        QTest::newRow("8644 В") << "Опция4" << 28 << "14 х  9 х 1";
        QTest::newRow("8645") << "Опция5" << 247 << " 15 x  10 x 1";
        QTest::newRow("8646 А") << "Опция6" << 3 << " 25 x 1";
        QTest::newRow("8646 Б") << "Опция7" << 3 << " 18 x 1";
        QTest::newRow("8646 В") << "Опция8" << 2 << " 18 x 1";
        QTest::newRow("25577 square") << "Опция9" << 17 << " 80 х 4 ";
        QTest::newRow("25577 rectangle") << "Опция10" << 21 << " 97 х  80 х 3 ";
        QTest::newRow("30245 square") << "Опция11" << 59 << " 50 x 2";
        QTest::newRow("30245 rectangle") << "Опция12" << 73 << " 60 x  40 x 2 ";
    }
    void lists()
    {
        QFETCH(QString, option);
        QFETCH(int, count);
        QFETCH(QString, first);
        auto *w = wt::fresh<Форма67>();
        // A different type is chosen first so that choosing the row's type is a real change;
        // Опция1 serves unless it is the row's own type.
        wt::choose(w, option == "Опция1" ? "Опция5" : "Опция1");
        wt::choose(w, option);
        QCOMPARE(wt::items(w, "N").size(), count);
        QCOMPARE(gt::text(w, "N"), first);
        // The last item is picked so that a rebuild can be seen going back to the first.
        pickAt(w, count - 1);
        // The same type once more, by its picture: the list is rebuilt.
        const QString picture = QString(option).replace("Опция", "Изображение");
        QTest::mouseClick(gt::get<QWidget>(w, picture), Qt::LeftButton);
        QCOMPARE(wt::items(w, "N").size(), count);
        // Опция3 is left out because its picture only checks the option and keeps the picked item,
        // as pictures() shows.
        if (option != "Опция3")
            QCOMPARE(gt::text(w, "N"), first);
        QCOMPARE(gt::boxTexts(), QString());
    }

    // Every item of every list cuts back to the numbers it shows: the fields
    // of its layout hold numbers, the designation and the dimension boxes
    // show those numbers, and the section has an area.
    void everyItemCutsBack()
    {
        // One list's shape: its type's option, a regex whose captures are A, B when present, and
        // s, the separator letter its items use, and the designation's prefix.
        struct Layout {
            QString option;
            QString pattern;   // A, B (or A again) and s, as captures
            QChar letter;
            QString prefix;
        };
        // n4 takes exactly four characters of blanks, digits and commas, e.g. "  12" or "11,5"; n3
        // takes three.
        const QString n4 = "([ \\d,]{4})", n3 = "([ \\d,]{3})";
        const QList<Layout> layouts = {
            {"Опция00", "^" + n4 + " х " + n4 + " х " + n3 + "$", kCyr, "Труба "},
            {"Опция0", "^(\\d\\d) х (\\d\\d) х ( \\d |\\d,\\d)$", kCyr, "Труба А "},
            {"Опция1", "^" + n3 + " x (\\d+(?:,\\d)?)$", 'x', "Труба "},
            {"Опция2", "^" + n4 + " х " + n4 + " х (\\d+(?:,\\d)?) $", kCyr, "Труба  А "},
            {"Опция3", "^(\\d\\d) х ([ \\d]\\d) х (\\d+(?:,\\d)?)$", kCyr, "Труба  Б "},
            {"Опция4", "^(\\d\\d) х ([ \\d]\\d) х (\\d+(?:,\\d)?)$", kCyr, "Труба  В "},
            {"Опция5", "^" + n3 + " x " + n3 + " x (\\d+(?:,\\d)?)$", 'x', "Труба "},
            {"Опция6", "^" + n3 + " x (\\d+(?:,\\d)?)$", 'x', "Труба А "},
            {"Опция7", "^" + n3 + " x (\\d+(?:,\\d)?)$", 'x', "Труба Б "},
            {"Опция8", "^" + n3 + " x (\\d+(?:,\\d)?)$", 'x', "Труба В "},
            {"Опция9", "^" + n3 + " х (\\d) {1,3}$", kCyr, "Профиль "},
            {"Опция10", "^" + n3 + " х " + n3 + " х (\\d) {1,3}$", kCyr, "Профиль "},
            {"Опция11", "^" + n3 + " x (\\d+(?:,\\d)?)$", 'x', "Профиль "},
            {"Опция12", "^" + n3 + " x  (\\d{2,3}) x (\\d+(?:,\\d)?) $", 'x', "Профиль "},
        };
        auto *w = wt::fresh<Форма67>();
        int total = 0;
        for (const Layout &l : layouts) {
            wt::choose(w, l.option);
            const QStringList items = wt::items(w, "N");
            // The set is as large as the list, so no item appears twice; look-alikes with
            // different trailing blanks count as different.
            QCOMPARE(QSet<QString>(items.begin(), items.end()).size(), items.size());
            total += items.size();
            const QRegularExpression re(l.pattern);
            // Each item must avoid the separator of the other layout family.
            const QChar other = l.letter == kCyr ? QChar('x') : kCyr;
            for (int i = 0; i < items.size(); ++i) {
                const QString &item = items[i];
                const auto m = re.match(item);
                QVERIFY2(m.hasMatch(), qPrintable(l.option + " [" + item + "]"));
                QVERIFY2(!item.contains(other), qPrintable(item));
                pickAt(w, i);
                const QString tag = l.option + " [" + item + "]";
                // Picking any item of any list must raise no message box.
                QVERIFY2(gt::boxTexts().isEmpty(), qPrintable(tag));
                const QString designation = gt::text(w, "Метка14");
                QVERIFY2(designation.startsWith(l.prefix) && !designation.contains(kCyr), qPrintable(tag));
                double area = 0;
                // The area text must parse as a number above zero.
                QVERIFY2(num::tryParse(gt::text(w, "Текст7"), area) && area > 0, qPrintable(tag));
                // The first capture is A and the last is s, the thickness, whether the pattern has
                // two captures or three.
                const QString a = normal(m.captured(1));
                const QString s = normal(m.captured(m.lastCapturedIndex()));
                // Types 6 and 8 hide Текст4 and show the thickness in Текст3; their Текст1, e.g.
                // 38 for " 25 x 1,6", is not one of the item's numbers, so only s is checked.
                if (l.option == "Опция6" || l.option == "Опция8") {
                    QCOMPARE(normal(gt::text(w, "Текст3")), s);
                    continue;
                }
                QCOMPARE(normal(gt::text(w, "Текст4")), s);
                // Type 7 shows A in Текст2, but its Текст1 (22,5 for " 18 x 1,2") is not in the
                // item, so only A and s are checked.
                if (l.option == "Опция7") {
                    QCOMPARE(normal(gt::text(w, "Текст2")), a);
                    continue;
                }
                // Three captures mean a rectangle with its own B; two mean a square, so B is A,
                // e.g. " 10 x 1" gives 10, 10 and 1.
                const QString b = m.lastCapturedIndex() == 3 ? normal(m.captured(2)) : a;
                // Types 00 and 0 put A in Текст2 and B in Текст1, e.g. "  12 х    6 х   1" gives
                // Текст2 12 and Текст1 6.
                const bool sideways = l.option == "Опция00" || l.option == "Опция0";
                QCOMPARE(normal(gt::text(w, sideways ? "Текст2" : "Текст1")), a);
                // The designation check below uses simplified(), which collapses blank runs, so
                // "Профиль  60 x  40  x 2" still holds "60 x 40 x 2".
                QCOMPARE(normal(gt::text(w, sideways ? "Текст1" : "Текст2")), b);
                // The designation names the same numbers.
                QVERIFY2(designation.simplified().contains(a + " x " + b + " x " + s + " ГОСТ"), qPrintable(tag));
            }
        }
        // 837 is the sum of the fourteen counts in lists_data.
        QCOMPARE(total, 837);
    }

    // Designations and dimension boxes ("·" a blank at a box's edge).
    void designation_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("boxes");   // Текст1|Текст2|Текст4|Текст3|Текст9|Метка14
        QTest::newRow("8638 12") << "Опция00" << "  12 х    6 х   1"
                                 << "···6|··12|··1|R1,2|R2,4|Труба 12 x 6 x 1 ГОСТ 8638-57";
        QTest::newRow("8638 27") << "Опция00" << "  27 х 11,5 х   1"
                                 << "11,5|··27|··1|R2,5|R5,3|Труба 27 x 11,5 x 1 ГОСТ 8638-57";
        QTest::newRow("8638 А 51") << "Опция0" << "51 х 33 х  2 "
                                   << "33|51|·2·|R10,9|R16,5|Труба А 51 x 33 x 2 ГОСТ 8638-57";
        QTest::newRow("8638 А 92") << "Опция0" << "92 х 51 х 3,5"
                                   << "51|92|3,5|R16,8|R25,5|Труба А 92 x 51 x 3,5 ГОСТ 8638-57";
        QTest::newRow("8639 10") << "Опция1" << " 10 x 1" << "·10|·10|1|R2 max·|-|Труба  10 x  10 x 1 ГОСТ 8639-82";
        QTest::newRow("8639 180") << "Опция1" << "180 x 14"
                                  << "180|180|14|R28 max·|-|Труба 180 x 180 x 14 ГОСТ 8639-82";
        QTest::newRow("8644 А") << "Опция2" << "  17 х  6,6 х 1,8 "
                                << "··17|·6,6|1,8·|R3,3|-|Труба  А 17 x 6,6 x 1,8 ГОСТ 8644-68";
        QTest::newRow("8644 Б") << "Опция3" << "32 х 22 х 2,5" << "32|22|2,5|R16|-|Труба  Б 32 x 22 x 2,5 ГОСТ 8644-68";
        QTest::newRow("8644 В") << "Опция4" << "14 х  9 х 1" << "14|·9|1|R7|-|Труба  В 14 x 9 x 1 ГОСТ 8644-68";
        QTest::newRow("8645") << "Опция5" << " 15 x  10 x 1"
                              << "·15|·10|1|R1,5|-|Труба  15 x  10 x 1 ГОСТ 8645-68";
        QTest::newRow("8646 А") << "Опция6" << " 25 x 1,6" << "38|25|-|1,6|-|Труба А 25 x 1,6 ГОСТ 8646-68";
        QTest::newRow("8646 Б") << "Опция7" << " 18 x 1,2" << "22,5|·18·|·1,2|R4|-|Труба Б 18 x 1,2 ГОСТ 8646-68";
        QTest::newRow("8646 В") << "Опция8" << " 18 x 1" << "51|18|-|1|-|Труба В 18 x 1 ГОСТ 8646-68";
        QTest::newRow("25577 square") << "Опция9" << "100 х 4  "
                                      << "100|100|4|R8 max·|-|Профиль 100 x 100 x 4 ГОСТ 25577-83";
        QTest::newRow("25577 rectangle") << "Опция10" << " 97 х  80 х 3 "
                                         << "·97|·80|3|R7 max·|-|Профиль 97 x 80 x 3 ГОСТ 25577-83";
        QTest::newRow("30245 square") << "Опция11" << " 50 x 2" << "·50|·50|2|R4|-|Профиль  50 x  50 x 2 ГОСТ 30245-94";
        QTest::newRow("30245 60x40") << "Опция12" << " 60 x  40 x 2 "
                                     << "·60|·40·|2·|R4|-|Профиль  60 x  40  x 2  ГОСТ 30245-94";
        QTest::newRow("30245 140x100") << "Опция12" << "140 x  100 x 3 "
                                       << "140|·100|·3·|R6|-|Профиль 140 x  100 x  3  ГОСТ 30245-94";
    }
    void designation()
    {
        QFETCH(QString, option);
        QFETCH(QString, item);
        QFETCH(QString, boxes);
        auto *w = wt::fresh<Форма67>();
        chooseSize(w, option, item);
        const auto shown = [w](const char *name) {
            auto *box = gt::get<QLineEdit>(w, name);
            // A hidden box reads "-", as Текст4 and Текст9 do for Опция6.
            if (box->isHidden())
                return QString("-");
            QString t = box->text();
            // Only the blanks at each edge become "·" and inner blanks stay, so " 18 " reads
            // "·18·" and a box's padding shows in the expected text.
            for (int i = 0; i < t.size() && t[i] == ' '; ++i)
                t[i] = QChar(0x00B7);
            for (int i = t.size() - 1; i >= 0 && t[i] == ' '; --i)
                t[i] = QChar(0x00B7);
            return t;
        };
        const QString got = QStringList{shown("Текст1"), shown("Текст2"), shown("Текст4"), shown("Текст3"),
                                        shown("Текст9"), gt::text(w, "Метка14")}
                                .join('|');
        QCOMPARE(got, boxes);
        QCOMPARE(gt::boxTexts(), QString());
    }

    // Area and result of one size of each layout and of every kind of data.
    void compute_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("item");
        // lengthMode chooses Опция14, where Текст5 is a mass in kg and Текст8 a length in mm.
        QTest::addColumn<bool>("lengthMode");
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("results");   // Текст7;Текст8
        QTest::newRow("1: opening") << "Опция00" << "" << false << "" << "25,1;0,197";
        // In mass mode 1 kg of the first 8638 size gives 5075 mm, roughly 1000 / 0,197.
        QTest::newRow("1: 1 kg") << "Опция00" << "" << true << "Текст5=1" << "25,1;5075";
        QTest::newRow("1: 100x50x2") << "Опция00" << " 100 х   50 х   2" << false << "" << "459;3,603";
        QTest::newRow("2: 51x33x2") << "Опция0" << "" << false << "" << "257;2,017";
        QTest::newRow("3: 17x6,6x1,8") << "Опция2" << "  17 х  6,6 х 1,8 " << false << "" << "64,6;0,507";
        QTest::newRow("4: Б first") << "Опция3" << "" << false << "" << "42,8;0,336";
        QTest::newRow("4: В 14x9x1") << "Опция4" << "" << false << "" << "38,6;0,303";
        QTest::newRow("5: 20x2") << "Опция1" << " 20 x 2" << false << "" << "137,1;1,076";
        QTest::newRow("5: 20x2, 10 kg") << "Опция1" << " 20 x 2" << true << "Текст5=10" << "137,1;9289";
        QTest::newRow("5: 8646 А") << "Опция6" << " 25 x 1,6" << false << "" << "152,9;1,2";
        QTest::newRow("5: 8646 Б") << "Опция7" << " 18 x 1,2" << false << "" << "72,2;0,567";
        QTest::newRow("5: 8646 В") << "Опция8" << "" << false << "" << "116,2;0,912";
        QTest::newRow("5: 30245 50x2") << "Опция11" << "" << false << "" << "373,7;2,934";
        QTest::newRow("6: 15x10x1") << "Опция5" << "" << true << "Текст5=1" << "44,3;2876";
        QTest::newRow("7: 80x4") << "Опция9" << "" << false << "" << "1133,6;8,899";
        // Two pieces of 6000 mm give 92,525 kg in total.
        QTest::newRow("8: 97x80x3") << "Опция10" << "" << false << "Текст5=6000;Текст6=2" << "982,2;92,525";
        QTest::newRow("9: 140x100x3") << "Опция12" << "140 x  100 x 3 " << false << "" << "1380,8;10,839";
        // Zero pieces in length mode just give a mass of 0; in mass mode the same input fails, as
        // in failures_data.
        QTest::newRow("no pieces") << "Опция1" << " 20 x 2" << false << "Текст6=0" << "137,1;0";
    }
    void compute()
    {
        QFETCH(QString, option);
        QFETCH(QString, item);
        QFETCH(bool, lengthMode);
        QFETCH(QString, inputs);
        QFETCH(QString, results);
        auto *w = wt::fresh<Форма67>();
        // The mode is set before the type, so the type's computation runs under it.
        if (lengthMode)
            wt::choose(w, "Опция14");
        // Опция00 is already checked when the window opens, so for it only a given item is picked.
        if (option != "Опция00")
            chooseSize(w, option, item);
        else if (!item.isEmpty())
            pickItem(w, item);
        wt::fill(w, inputs);
        QCOMPARE(gt::text(w, "Текст7") + ";" + gt::text(w, "Текст8"), results);
        QCOMPARE(gt::boxTexts(), QString());
    }

    // The hidden relay box carries each size's data from the step that
    // writes it to the computation, and keeps it where nothing writes.
    void relayBox_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("data");
        // The relay text differs by type: two padded numbers for 8638, one comma number for most,
        // a blank-padded number for 25577.
        QTest::newRow("8638 20x10") << "Опция00" << "  20 х   10 х   1" << "   4   20,44";
        QTest::newRow("8638 100x50x2") << "Опция00" << " 100 х   50 х   2" << "  20  104,59";
        QTest::newRow("8638 А first") << "Опция0" << "" << "2,57";
        QTest::newRow("8638 А 51x33x2,5") << "Опция0" << "51 х 33 х 2,5" << "3,17";
        QTest::newRow("8644 Б first") << "Опция3" << "" << "0,428";
        QTest::newRow("8644 Б 80x60x3,5") << "Опция3" << "80 х 60 х 3,5" << "8,05";
        QTest::newRow("8646 А 1,6") << "Опция6" << " 25 x 1,6" << "1,529";
        QTest::newRow("8646 Б 1,2") << "Опция7" << " 18 x 1,2" << "0,722";
        QTest::newRow("8646 В 1") << "Опция8" << " 18 x 1" << "1,162";
        QTest::newRow("8646 В 1,2") << "Опция8" << " 18 x 1,2" << "1,389";
        // The 25577 relay texts keep their blanks; their count marks which look-alike item was
        // picked.
        QTest::newRow("25577 100x4, two blanks") << "Опция9" << "100 х 4  " << " 8  ";
        QTest::newRow("25577 97x80x3, one blank") << "Опция10" << " 97 х  80 х 3 " << "7 ";
    }
    void relayBox()
    {
        QFETCH(QString, option);
        QFETCH(QString, item);
        QFETCH(QString, data);
        auto *w = wt::fresh<Форма67>();
        chooseSize(w, option, item);
        QCOMPARE(gt::text(w, "Текст10"), data);
        // The relay box stays hidden whatever it holds.
        QVERIFY(gt::get<QWidget>(w, "Текст10")->isHidden());
    }

    void relayBoxKeptByOtherTypes()
    {
        auto *w = wt::fresh<Форма67>();
        // A 25577 size writes both the relay box and the Метка16 note.
        chooseSize(w, "Опция9", "100 х 5   ");
        const QString note = gt::text(w, "Метка16");
        wt::choose(w, "Опция1");
        pickItem(w, " 20 x 2");
        // Type 8639 writes neither, so both keep the 25577 size's texts, yet the area 137,1 is
        // still right for " 20 x 2", so the left-over relay does not feed its computation.
        QCOMPARE(gt::text(w, "Текст10"), QString("12   "));
        QCOMPARE(gt::text(w, "Метка16"), note);
        QCOMPARE(gt::text(w, "Текст7"), QString("137,1"));
    }

    // Items that differ only in their trailing blanks are different sizes.
    void lookAlikeItems_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("index");
        // Items are picked by index because the look-alike pairs differ only in trailing blanks.
        QTest::addColumn<QString>("expected");   // Текст10|Текст3|Метка16|Текст7
        const QString one = "для профилей из низколегированной или углеродистой спокойной стали";
        const QString two = "для профилей из углеродистой кипящей или полуспокойной стали";
        // One trailing blank selects the first note and two blanks the second, each with its own
        // relay, radius and area.
        QTest::newRow("100 х 4, one blank") << "Опция9" << 3 << "10   |R10 max |" + one + "|1453,6";
        QTest::newRow("100 х 4, two blanks") << "Опция9" << 4 << " 8  |R8 max |" + two + "|1467,3";
        // In the 110 х 3 pair the two-blank item comes first, so list order does not follow the
        // blank count.
        QTest::newRow("110 х 3, two blanks first") << "Опция9" << 7 << " 6  |R6 max |" + two + "|1245,4";
        QTest::newRow("110 х 3, one blank second") << "Опция9" << 8 << " 7 |R7 max |" + one + "|1240,2";
        QTest::newRow("97 х 80 х 3, one blank") << "Опция10" << 0 << "7 |R7 max |" + one + "|982,2";
        QTest::newRow("97 х 80 х 3, two blanks") << "Опция10" << 1 << "6  |R6 max |" + two + "|987,4";
    }
    void lookAlikeItems()
    {
        QFETCH(QString, option);
        QFETCH(int, index);
        QFETCH(QString, expected);
        auto *w = wt::fresh<Форма67>();
        wt::choose(w, option);
        pickAt(w, index);
        QCOMPARE(QStringList({gt::text(w, "Текст10"), gt::text(w, "Текст3"), gt::text(w, "Метка16"),
                              gt::text(w, "Текст7")})
                     .join('|'),
                 expected);
    }

    void height()
    {
        auto *w = wt::fresh<Форма67>();
        wt::choose(w, "Опция1");
        // A click on a picture checks its option and builds that type's list.
        QTest::mouseClick(gt::get<QWidget>(w, "Изображение9"), Qt::LeftButton);
        QVERIFY(gt::get<QRadioButton>(w, "Опция9")->isChecked());
        QCOMPARE(wt::items(w, "N").size(), 17);
        QCOMPARE(gt::text(w, "N"), QString(" 80 х 4 "));
        QCOMPARE(gt::text(w, "Метка16"), QString("для профилей из низколегированной или углеродистой спокойной стали"));
        QVERIFY(gt::get<QWidget>(w, "Текст9")->isHidden());
        // 25577 sets the window to an outer 6900 twips, against 6200 when it opens.
        QCOMPARE(w->height(), heightFor(w, 6900));
        // The note is seen whole at 6900 and not at 6200.
        auto *note = gt::get<QWidget>(w, "Метка16");
        // The note's bottom lies inside the window, so it is seen whole.
        QVERIFY(note->geometry().bottom() < w->height());
        // A failure leaves the height as it was.
        wt::choose(w, "Опция14");
        // Zero pieces in mass mode makes the next computation fail, and switching to Опция1 runs
        // one.
        gt::setText(w, "Текст6", "0");
        gt::clearBoxes();
        wt::choose(w, "Опция1");
        QCOMPARE(gt::boxTexts(), ОшибкаДанныхТекст());
        // The failed switch to Опция1 leaves the window at the 25577 height.
        QCOMPARE(w->height(), heightFor(w, 6900));
        gt::setText(w, "Текст6", "1");
        // A valid quantity reruns the computation and the height drops to the Опция1 value.
        QCOMPARE(w->height(), heightFor(w, 6200));
        // The note's top now sits at or below the bottom edge, out of sight.
        QVERIFY(note->geometry().top() >= w->height() - 1);
    }

    void modeSwitch()
    {
        auto *w = wt::fresh<Форма67>();
        // Mass mode relabels the input and result and puts 1 kg in Текст5.
        wt::choose(w, "Опция14");
        QCOMPARE(wt::read(w, "Метка13;Метка12;Текст5;Метка9;Метка7;Текст8"),
                 QString("Метка13=Масса;Метка12=кг;Текст5=1;Метка9=Длина 1 шт.;Метка7=мм;Текст8=5075"));
        gt::setText(w, "Текст5", "1000");
        // 1000 kg gives 5075240 mm, a thousand times the 1 kg result give or take rounding.
        QCOMPARE(gt::text(w, "Текст8"), QString("5075240"));
        // Back in length mode, Текст5 keeps 1000, now read as 1000 mm, and the mass goes back to
        // 0,197 kg.
        wt::choose(w, "Опция13");
        QCOMPARE(wt::read(w, "Метка13;Метка12;Текст5;Метка9;Метка7;Текст8"),
                 QString("Метка13=Длина;Метка12=мм;Текст5=1000;Метка9=Масса общая;Метка7=кг;Текст8=0,197"));
        QCOMPARE(gt::boxTexts(), QString());
    }

    void pictures()
    {
        auto *w = wt::fresh<Форма67>();
        // The type Б picture only turns its option on.
        chooseSize(w, "Опция3", "32 х 22 х 2");
        // The Б picture leaves the item, area and designation as they were.
        const QString before = wt::read(w, "N;Текст7;Метка14");
        QTest::mouseClick(gt::get<QWidget>(w, "Изображение3"), Qt::LeftButton);
        QCOMPARE(wt::read(w, "N;Текст7;Метка14"), before);
        // Any other picture starts its list anew.
        chooseSize(w, "Опция4", "25 х 10 х 2");
        // The В picture restarts its list on "14 х  9 х 1", whose area 38,6 matches compute_data.
        QTest::mouseClick(gt::get<QWidget>(w, "Изображение4"), Qt::LeftButton);
        QCOMPARE(gt::text(w, "N"), QString("14 х  9 х 1"));
        QCOMPARE(gt::text(w, "Текст7"), QString("38,6"));
        chooseSize(w, "Опция00", "  20 х   10 х   1");
        // The 8638 picture brings back the opening item, relay text and area.
        QTest::mouseClick(gt::get<QWidget>(w, "Изображение00"), Qt::LeftButton);
        QCOMPARE(wt::read(w, "N;Текст10;Текст7"), QString("N=  12 х    6 х   1;Текст10= 2,4 1,20,251;Текст7=25,1"));
        QCOMPARE(gt::boxTexts(), QString());
    }

    // A double-click on a picture is one click: its second press adds no
    // second run (seen by the one input-error box of a bad length).
    void pictureDoubleClick()
    {
        auto *w = wt::fresh<Форма67>();
        wt::choose(w, "Опция1");
        pickItem(w, " 20 x 2");
        // "1.5" fails under the comma locale, so each computation run raises exactly one box and
        // the runs can be counted.
        gt::setText(w, "Текст5", "1.5");
        gt::clearBoxes();
        // What the mouse sends for a double-click: press, release, the
        // double-click in place of the second press, release.
        auto *picture = gt::get<QWidget>(w, "Изображение1");
        QTest::mousePress(picture, Qt::LeftButton);
        QTest::mouseRelease(picture, Qt::LeftButton);
        QTest::mouseDClick(picture, Qt::LeftButton);
        QTest::mouseRelease(picture, Qt::LeftButton);
        // One box means the double-click ran the list rebuild once, and the list is back on its
        // first item.
        QCOMPARE(gt::boxes().size(), 1);
        QCOMPARE(gt::text(w, "N"), QString(" 10 x 1"));
        // The second click of two separate clicks counts.
        gt::clearBoxes();
        // Two separate clicks each run it, so there are two boxes.
        QTest::mouseClick(picture, Qt::LeftButton);
        QTest::mouseClick(picture, Qt::LeftButton);
        QCOMPARE(gt::boxes().size(), 2);
    }

    void dimensionPlaces()
    {
        auto *w = wt::fresh<Форма67>();
        auto *t4 = gt::get<QWidget>(w, "Текст4");
        auto *t1 = gt::get<QWidget>(w, "Текст1");
        auto *t9 = gt::get<QWidget>(w, "Текст9");
        wt::choose(w, "Опция6");
        // Type 6 hides Текст4 and Текст9, and the boxes sit at 1080 and 960 twips.
        QVERIFY(t4->isHidden() && t9->isHidden());
        QCOMPARE(QPair(t4->x(), t1->x()), QPair(tarvel::px(1080), tarvel::px(960)));
        wt::choose(w, "Опция0");
        QVERIFY(!t4->isHidden() && !t9->isHidden());
        // Type 0 shows them again and moves Текст4 to 1750 and Текст1 to 570 twips, so the box
        // places follow the type.
        QCOMPARE(QPair(t4->x(), t1->x()), QPair(tarvel::px(1750), tarvel::px(570)));
    }

    // Failures: an empty input empties the result it feeds; any other
    // failure shows the input-error box and empties both results.
    void failures_data()
    {
        QTest::addColumn<bool>("lengthMode");
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("results");
        // An empty quantity or length raises no box and empties only the mass, while the area
        // stays.
        QTest::newRow("quantity emptied") << false << "Текст6=" << QString() << "25,1;";
        QTest::newRow("length emptied") << false << "Текст5=" << QString() << "25,1;";
        // Zero pieces in mass mode raises the input-error box and empties both results.
        QTest::newRow("no pieces, length mode") << true << "Текст6=0" << ОшибкаДанныхТекст() << ";";
        QTest::newRow("point under the comma locale") << false << "Текст5=1.5" << ОшибкаДанныхТекст() << ";";
    }
    void failures()
    {
        QFETCH(bool, lengthMode);
        QFETCH(QString, inputs);
        QFETCH(QString, box);
        QFETCH(QString, results);
        auto *w = wt::fresh<Форма67>();
        if (lengthMode)
            wt::choose(w, "Опция14");
        // Cleared after the mode switch, so only boxes raised by the inputs are compared.
        gt::clearBoxes();
        wt::fill(w, inputs);
        QCOMPARE(gt::boxTexts(), box);
        QCOMPARE(gt::text(w, "Текст7") + ";" + gt::text(w, "Текст8"), results);
    }

    // While the quantity is empty the area stays only as long as it is the
    // area of the size shown: a new size or type empties it.
    void emptyInputAndNewSize()
    {
        auto *w = wt::fresh<Форма67>();
        gt::setText(w, "Текст6", "");
        QCOMPARE(wt::read(w, "Текст7;Текст8"), QString("Текст7=25,1;Текст8="));
        pickItem(w, "  20 х   10 х   1");
        // A new size while the quantity is empty empties the area too, as it no longer belongs to
        // the size shown.
        QCOMPARE(wt::read(w, "Текст7;Текст8"), QString("Текст7=;Текст8="));
        wt::choose(w, "Опция1");
        // A new type updates the designation but leaves both results empty.
        QCOMPARE(wt::read(w, "Метка14;Текст7;Текст8"), QString("Метка14=Труба  10 x  10 x 1 ГОСТ 8639-82;Текст7=;Текст8="));
        gt::setText(w, "Текст5", "");
        gt::setText(w, "Текст6", "1");
        // With the length empty, filling the quantity still gives no results.
        QCOMPARE(wt::read(w, "Текст7;Текст8"), QString("Текст7=;Текст8="));
        gt::setText(w, "Текст5", "1000");
        // Both inputs filled gives results again for " 10 x 1".
        QCOMPARE(wt::read(w, "Текст7;Текст8"), QString("Текст7=34,3;Текст8=0,269"));
        QCOMPARE(gt::boxTexts(), QString());
    }

    // A size shortened by Backspace counts only when a computation reads it.
    void shortenedSize()
    {
        auto *w = wt::fresh<Форма67>();
        wt::choose(w, "Опция1");
        pickItem(w, " 20 x 2");
        auto *n = gt::get<QComboBox>(w, "N");
        n->lineEdit()->setFocus();
        // The cursor goes to the start, so any character let through would land in front of the
        // text.
        n->lineEdit()->home(false);
        QTest::keyClicks(n->lineEdit(), "a5,");   // no character but Backspace passes
        QCOMPARE(n->currentText(), QString(" 20 x 2"));
        n->lineEdit()->end(false);
        // Backspace at the end removes the "2", leaving " 20 x ".
        QTest::keyClick(n->lineEdit(), Qt::Key_Backspace);
        QCOMPARE(n->currentText(), QString(" 20 x "));
        // The edit alone computes nothing, so the area still shows the whole size's 137,1.
        QCOMPARE(gt::text(w, "Текст7"), QString("137,1"));
        // A quantity change runs the computation, which reads the shortened size, fails with the
        // input-error box and empties both results.
        gt::setText(w, "Текст6", "2");
        QCOMPARE(gt::boxTexts(), ОшибкаДанныхТекст());
        QCOMPARE(gt::text(w, "Текст7") + ";" + gt::text(w, "Текст8"), QString(";"));
    }

    void keyFilters()
    {
        auto *w = wt::fresh<Форма67>();
        auto *len = gt::get<QLineEdit>(w, "Текст5");
        auto *qty = gt::get<QLineEdit>(w, "Текст6");
        len->clear();
        qty->clear();
        // The length box takes digits and a comma, so "1a,5" becomes "1,5".
        QTest::keyClicks(len, "1a,5");
        // The quantity box takes digits only, so "2.,3" becomes "23".
        QTest::keyClicks(qty, "2.,3");
        QCOMPARE(wt::read(w, "Текст5;Текст6"), QString("Текст5=1,5;Текст6=23"));
        // The designation and dimension boxes refuse every typed key and keep their text.
        for (const char *name : {"Метка14", "Текст1", "Текст2", "Текст3", "Текст4", "Текст9"}) {
            auto *box = gt::get<QLineEdit>(w, name);
            const QString before = box->text();
            QTest::keyClicks(box, "7a,");
            QCOMPARE(box->text(), before);
        }
        auto *area = gt::get<QLineEdit>(w, "Текст7");
        // The area box takes a typed digit at its end.
        area->end(false);
        QTest::keyClicks(area, "7");
        QCOMPARE(area->text().right(1), QString("7"));
    }

    // The areas reach the relay box through the locale's conversion; the
    // window's own comma texts then fail with the input-error box, never
    // worse.
    void pointLocale()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        auto *w = wt::fresh<Форма67>();
        wt::choose(w, "Опция0");
        // The relay text follows the locale's decimal point, "2.57" where the Russian locale gives
        // "2,57".
        QCOMPARE(gt::text(w, "Текст10"), QString("2.57"));
        QCOMPARE(gt::text(w, "Текст7"), QString("257"));
        wt::choose(w, "Опция1");
        pickItem(w, " 20 x 2");
        QCOMPARE(gt::text(w, "Текст7"), QString("137.1"));
        // This item's thickness "1,5" has a comma, so under the point locale its computation
        // fails, the area empties and the input-error box appears among the boxes.
        pickItem(w, " 15 x 1,5");
        QCOMPARE(gt::text(w, "Текст7"), QString());
        QVERIFY(gt::boxTexts().contains(ОшибкаДанныхТекст()));
    }

    void handOff()
    {
        auto *w = wt::fresh<Форма67>();
        // A double-click on a result box copies its text into registerX.
        gt::doubleClick(w, "Текст7");
        QCOMPARE(wt::registerX(), QString("25,1"));
        gt::doubleClick(w, "Текст8");
        QCOMPARE(wt::registerX(), QString("0,197"));
        gt::doubleClick(w, "Метка14");
        // A double-click on the designation leaves registerX at the mass copied before.
        QCOMPARE(wt::registerX(), QString("0,197"));
    }
};

QTEST_MAIN(ProfilePipeTest)
#include "profilepipe_test.moc"
