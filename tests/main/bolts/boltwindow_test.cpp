// The bolt window driven through its controls: hex bolts, machine-tool
// bolts, the shared material and quantity, and the size tables behind them.
#include "windowtest.h"
#include "bolts/boltdata.h"
#include "bolts/boltwindow.h"
#include "fasteners/fastenerframe.h"
#include "shell/checked.h"
#include "shell/numtext.h"

#include <algorithm>

#include <QFrame>
#include <QSet>

namespace {

// Tests the bolt window (ФормаБолты) through its controls, together with the bolts:: size tables
// behind it. A hex bolt is set by the standard Комбо1, the thread DD1, the length LL1, the version
// Комбо4 and the pitch Комбо3. A machine-tool bolt is set by a kind, chosen by clicking
// Изображение1 to Изображение3, and a designation in DD2. Both families share the material Комбо2
// and the quantity Текст6, which feed the masses Текст1 and Текст2. Each test starts from a fresh
// window with the message boxes cleared and reads results straight after each pick. The last test
// cross-checks every offered size against the fixed-width rows returned by bolts:: and parsed by
// fasteners::.
bool visible(const QWidget *w, const QString &name)
{
    // The null check lets a name that finds no child count as not visible, instead of
    // dereferencing null.
    const QWidget *c = gt::get<QWidget>(w, name);
    return c && !c->isHidden();
}

// The names of the version drawings that are shown.
QString shownDrawings(const QWidget *w)
{
    // The names are collected in this fixed order, so expected strings such as "И_4 И_02" depend
    // on it.
    QStringList out;
    for (const char *n : {"И_1", "И_2", "И_3", "И_4", "И_5", "И_6", "И_7", "И_02"})
        if (visible(w, QString::fromUtf8(n)))
            out << QString::fromUtf8(n);
    return out.join(' ');
}

void chooseKind(QWidget *w, int kind)
{
    // Kinds are counted from 0, while the image names start at Изображение1.
    QTest::mouseClick(gt::get<QWidget>(w, QStringLiteral("Изображение%1").arg(kind + 1)), Qt::LeftButton);
}

int redFrame(const QWidget *w)
{
    // Returns the 0-based index of the only red frame among Рама1 to Рама3, or -1 when none is
    // red. It returns 99 when more than one is red, so a comparison with a kind fails on two red
    // frames. For example, if only Рама2 is red, the result is 1.
    int red = -1;
    for (int i = 0; i < 3; ++i)
        if (ФормаБолты::borderColour(gt::get<QFrame>(w, QStringLiteral("Рама%1").arg(i + 1))) == ФормаБолты::kRed)
            red = red < 0 ? i : 99;
    return red;
}

} // namespace

class BoltWindowTest : public QObject {
    Q_OBJECT
    ФормаБолты *w = nullptr;

private slots:
    void initTestCase() { gt::init(); }
    void init()
    {
        gt::clearBoxes();
        w = wt::fresh<ФормаБолты>();
    }
    void cleanup() { wt::close<ФормаБолты>(); }

    void startState()
    {
        QVERIFY(tarvel::isRegistered(QStringLiteral("Болты")));
        QCOMPARE(w->windowTitle(), QStringLiteral("Болты"));
        // The start state is read back in name=value form: the first standard, coarse pitch,
        // version 1, М6x8, steel, 1000 pieces and the first swing-free designation list.
        QCOMPARE(wt::read(w, "Комбо1;Комбо3;Комбо4;DD1;LL1;Комбо2;Текст6;Комбо6;DD2"),
                 QStringLiteral("Комбо1=7798-70;Комбо3=крупный;Комбо4=1;DD1=М6;LL1=8;Комбо2=сталь;Текст6=1000;"
                                "Комбо6=нормальная;DD2=7002-0351"));
        QCOMPARE(gt::get<QWidget>(w, "Комбо1")->toolTip(),
                 QStringLiteral("Болты с шестигранной головкой (нормальной точности)"));
        QCOMPARE(wt::items(w, "Комбо4"), QStringList({"1", "2", "3"}));
        QCOMPARE(wt::items(w, "DD1").size(), 15);
        QCOMPARE(wt::items(w, "LL1").first(), QStringLiteral("8"));
        QCOMPARE(wt::items(w, "LL1").last(), QStringLiteral("90"));
        QCOMPARE(shownDrawings(w), QStringLiteral("И_1"));
        // At start, only the first frame is red: machine-tool kind 0.
        QCOMPARE(redFrame(w), 0);
        QCOMPARE(wt::items(w, "DD2").size(), 42);
        QVERIFY(visible(w, "И_12201") && !visible(w, "Комбо6") && !visible(w, "Метка17"));
        // Параметр1 and Параметр2 show the raw fixed-width table rows of the current thread and
        // designation.
        QCOMPARE(wt::read(w, "Параметр1;Параметр2"),
                 QStringLiteral("Параметр1=   1A  8B 90C 20D 18E---;Параметр2=М8 L 32b 8D 20H   6I 25G20"));
        // Both families computed: М6x8 threaded up to the head.
        QCOMPARE(wt::read(w, "Метка6;Метка10;Метка13;Метка12"),
                 QStringLiteral("Метка6=Болт М6x8 ГОСТ 7798-70;Метка10=8;Метка13=М6;Метка12=S10"));
        QVERIFY(!gt::text(w, "Текст1").isEmpty());
        QCOMPARE(wt::read(w, "MMM;LLL;BBB;Метка24;DDD;III;Текст2;Метка26"),
                 QStringLiteral("MMM=М8 ;LLL=32;BBB=8;Метка24=38;DDD=ф20;III=25;Текст2=20;"
                                "Метка26=Болт 7002-0351 ГОСТ 12201-66"));
        QCOMPARE(gt::boxTexts(), QString());
    }

    void hexBolts_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("thread");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("material");   // picked, or typed when it is a number
        QTest::addColumn<QString>("mass");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("threadLength");   // empty: threaded up to the head
        const QString m8 = "Болт М8x40 ГОСТ 7798-70";
        QTest::newRow("М8x40 steel") << "7798-70" << "М8" << "40" << "1" << "сталь" << "20,2" << m8 << "22";
        // At lengths 20 and 25 the М8 bolt is threaded up to the head, so no thread length is
        // expected. The "L 25 = Lb" row shows that this holds at equality too.
        QTest::newRow("L 20") << "7798-70" << "М8" << "20" << "1" << "сталь" << "12,69"
                              << "Болт М8x20 ГОСТ 7798-70" << "";
        QTest::newRow("L 25 = Lb") << "7798-70" << "М8" << "25" << "1" << "сталь" << "14,28"
                                   << "Болт М8x25 ГОСТ 7798-70" << "";
        QTest::newRow("version 2") << "7798-70" << "М8" << "40" << "2" << "сталь" << "20,02"
                                   << "Болт 2М8x40 ГОСТ 7798-70" << "22";
        QTest::newRow("aluminium") << "7798-70" << "М8" << "40" << "1" << "алюминий" << "7,192" << m8 << "22";
        // A typed density of 7,85 gives the same mass as picking steel.
        QTest::newRow("typed 7,85") << "7798-70" << "М8" << "40" << "1" << "7,85" << "20,2" << m8 << "22";
        QTest::newRow("sub-head 7795-70") << "7795-70" << "М8" << "40" << "1" << "сталь" << "17,94"
                                          << "Болт М8x40 ГОСТ 7795-70" << "22";
        QTest::newRow("small thread, no prefix") << "7805-70" << "М3" << "20" << "2" << "сталь" << "1,385"
                                                 << "Болт М3x20 ГОСТ 7805-70" << "12";
        // These rows leave mass and designation empty and check only the thread length, which
        // changes from 26 to 32 between М10 lengths 150 and 160.
        QTest::newRow("М10 L 150: b1") << "7798-70" << "М10" << "150" << "1" << "сталь" << "" << "" << "26";
        QTest::newRow("М10 L 160: b2") << "7798-70" << "М10" << "160" << "1" << "сталь" << "" << "" << "32";
    }
    void hexBolts()
    {
        QFETCH(QString, standard);
        QFETCH(QString, thread);
        QFETCH(QString, length);
        QFETCH(QString, version);
        QFETCH(QString, material);
        QFETCH(QString, mass);
        QFETCH(QString, designation);
        QFETCH(QString, threadLength);
        gt::pick(w, "Комбо1", standard);
        gt::pick(w, "DD1", thread);
        gt::pick(w, "LL1", length);
        gt::pick(w, "Комбо4", version);
        // A material that starts with a digit is typed as a density; any other material is picked
        // from the list.
        if (material.front().isDigit())
            gt::setText(w, "Комбо2", material);
        else
            gt::pick(w, "Комбо2", material);
        if (!mass.isEmpty())
            QCOMPARE(gt::text(w, "Текст1"), mass);
        if (!designation.isEmpty())
            QCOMPARE(gt::text(w, "Метка6"), designation);
        // Exactly one of two displays is shown: the Метка9 thread length, or the И_00 and И_01
        // drawings for a bolt threaded up to the head.
        QCOMPARE(visible(w, "Метка9"), !threadLength.isEmpty());
        QCOMPARE(visible(w, "И_00") && visible(w, "И_01"), threadLength.isEmpty());
        if (!threadLength.isEmpty())
            QCOMPARE(gt::text(w, "Метка9"), threadLength);
        QCOMPARE(gt::boxTexts(), QString());
    }

    void dimensionsOnTheDrawing()
    {
        gt::pick(w, "DD1", "М8");
        gt::pick(w, "LL1", "40");
        QCOMPARE(wt::read(w, "Метка12;Метка11;Метка10;Метка13;Метка9"),
                 QStringLiteral("Метка12=S13;Метка11=45,5;Метка10=40;Метка13=М8;Метка9=22"));
        // Coarse and fine threads of one diameter share head and holes; the
        // pitch alone changes the mass.
        gt::pick(w, "Комбо3", "мелкий");
        QCOMPARE(gt::text(w, "DD1"), QStringLiteral("М8x1"));
        // With fine pitch, the length list ends at 100: its size equals the index of "100" plus
        // one.
        QCOMPARE(wt::items(w, "LL1").size(), wt::items(w, "LL1").indexOf("100") + 1);
        gt::pick(w, "LL1", "40");
        QCOMPARE(gt::text(w, "Метка12"), QStringLiteral("S13"));
        // The head size stays S13, but the mass moves away from the coarse М8x40 value of 20,2.
        QVERIFY(gt::text(w, "Текст1") != QStringLiteral("20,2"));
    }

    void standardsAndDrawings()
    {
        gt::pick(w, "Комбо1", "15589-70");
        // 15589-70 hides the version and pitch controls together with their labels.
        QVERIFY(!visible(w, "Комбо4") && !visible(w, "Метка4") && !visible(w, "Комбо3") && !visible(w, "Метка2"));
        QCOMPARE(wt::items(w, "DD1").first(), QStringLiteral("М20"));
        QCOMPARE(gt::text(w, "DD1"), QStringLiteral("М20"));
        QCOMPARE(shownDrawings(w), QStringLiteral("И_1"));

        gt::pick(w, "Комбо1", "15590-70");
        QCOMPARE(wt::items(w, "Комбо4"), QStringList({"1", "2"}));
        QCOMPARE(shownDrawings(w), QStringLiteral("И_6"));
        gt::pick(w, "Комбо4", "2");
        QCOMPARE(shownDrawings(w), QStringLiteral("И_7"));
        QCOMPARE(wt::read(w, "Параметр1;LL1"), QStringLiteral("Параметр1= 2,5A 70B300C 50D 46E 52;LL1=70"));

        gt::pick(w, "Комбо1", "7811-70");
        gt::pick(w, "Комбо4", "4");
        QCOMPARE(shownDrawings(w), QStringLiteral("И_4 И_02"));
        gt::pick(w, "DD1", "М6");
        QCOMPARE(wt::items(w, "LL1").first(), QStringLiteral("28"));

        // The small threads of 7805-70 always show version 1's drawing.
        gt::pick(w, "Комбо1", "7805-70");
        // Switching to 7805-70 moves the thread to М4, because the earlier thread is not kept.
        QCOMPARE(gt::text(w, "DD1"), QStringLiteral("М4"));
        gt::pick(w, "Комбо4", "2");
        gt::pick(w, "DD1", "М3");
        // Picking М3 puts the version back to 1. Picking version 3 afterwards is kept in the box,
        // but the drawing stays И_1 until a larger thread such as М8 brings up И_3.
        QCOMPARE(gt::text(w, "Комбо4"), QStringLiteral("1"));
        QCOMPARE(shownDrawings(w), QStringLiteral("И_1"));
        gt::pick(w, "Комбо4", "3");
        QCOMPARE(shownDrawings(w), QStringLiteral("И_1"));
        QCOMPARE(gt::text(w, "Комбо4"), QStringLiteral("3"));
        gt::pick(w, "DD1", "М8");
        QCOMPARE(shownDrawings(w), QStringLiteral("И_3"));
        gt::pick(w, "DD1", "М1,6");
        QCOMPARE(wt::read(w, "Параметр1;Lmin;Lmax;LL1"),
                 QStringLiteral("Параметр1=0,35A  2B 14C 10D  8E---;Lmin=  2;Lmax= 14;LL1=2"));
        QCOMPARE(wt::items(w, "LL1").size(), 9);
    }

    void machineToolBolts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<bool>("increased");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("shown");   // "name=text;..."
        // Machine-tool rows share this prefix and append the expected mass for the row.
        const QString q351 = "Метка26=Болт 7002-0351 ГОСТ 12201-66;Текст2=";
        QTest::newRow("aluminium") << 0 << "7002-0351" << false << "алюминий" << "1000" << q351 + "7,12";
        QTest::newRow("brass") << 0 << "7002-0351" << false << "латунь" << "1000" << q351 + "21,6";
        QTest::newRow("bronze") << 0 << "7002-0351" << false << "бронза" << "1000" << q351 + "19,4";
        // The mass scales with the quantity: 20 for 1000 steel pieces, 0,02 for one and 0 for
        // none.
        QTest::newRow("one piece") << 0 << "7002-0351" << false << "сталь" << "1" << q351 + "0,02";
        QTest::newRow("none") << 0 << "7002-0351" << false << "сталь" << "0" << q351 + "0";
        QTest::newRow("typed 7,85") << 0 << "7002-0351" << false << "7,85" << "1000" << q351 + "20";
        QTest::newRow("slot, no collar") << 1 << "7002-2461" << false << "сталь" << "1000"
                                         << "DDD=14;Метка26=Болт 7002-2461 ГОСТ 13152-67;Текст2=17";
        QTest::newRow("slot, collar") << 1 << "7002-2462" << false << "сталь" << "1000" << "DDD=ф20;Текст2=20";
        QTest::newRow("swing М36") << 2 << "7002-0624" << false << "сталь" << "1000"
                                   << "Метка24=172,5;DDD=ф65;III=100;LLL=140;MMM=М36;Текст2=1445";
        // The increased execution changes III to 22 for 7002-0552, while the increased 7002-0551
        // row keeps III=16, the same as normal.
        QTest::newRow("swing increased") << 2 << "7002-0552" << true << "сталь" << "1000"
                                         << "III=22;Текст2=4,818;Метка26=Болт 7002-0552 ГОСТ 14724-69";
        // 4,818 per 1000 becomes 0,004818 for one piece, so the small mass keeps all its digits.
        QTest::newRow("swing increased, one") << 2 << "7002-0552" << true << "сталь" << "1" << "Текст2=0,004818";
        QTest::newRow("swing increased, whole") << 2 << "7002-0631" << true << "сталь" << "1000" << "Текст2=2839";
        QTest::newRow("swing increased = normal") << 2 << "7002-0551" << true << "сталь" << "1000"
                                                  << "III=16;Текст2=4";
    }
    void machineToolBolts()
    {
        QFETCH(int, kind);
        QFETCH(QString, designation);
        QFETCH(bool, increased);
        QFETCH(QString, material);
        QFETCH(QString, quantity);
        QFETCH(QString, shown);
        chooseKind(w, kind);
        // Choosing a kind must turn exactly its own frame red.
        QCOMPARE(redFrame(w), kind);
        if (increased)
            gt::pick(w, "Комбо6", "увеличенная");
        gt::pick(w, "DD2", designation);
        if (material.front().isDigit())
            gt::setText(w, "Комбо2", material);
        else
            gt::pick(w, "Комбо2", material);
        gt::setText(w, "Текст6", quantity);
        QStringList names;
        // The expected text is split at ';' and each part is cut at '=' to get the names to read,
        // so each row checks only the fields it lists.
        for (const QString &a : shown.split(';'))
            names << a.left(a.indexOf('='));
        QCOMPARE(wt::read(w, names.join(';')), shown);
        QCOMPARE(gt::boxTexts(), QString());
    }

    void kindsAndDrawings()
    {
        chooseKind(w, 1);
        // Kind 1 offers 260 designations and selects the first one, 7002-2461, whose drawing is
        // И_13152_1; 7002-2462 swaps in И_13152_2.
        QCOMPARE(wt::items(w, "DD2").size(), 260);
        QCOMPARE(gt::text(w, "DD2"), QStringLiteral("7002-2461"));
        QVERIFY(visible(w, "И_13152_1") && !visible(w, "И_13152_2"));
        gt::pick(w, "DD2", "7002-2462");
        QVERIFY(!visible(w, "И_13152_1") && visible(w, "И_13152_2"));
        gt::pick(w, "DD2", "7002-2461");
        QVERIFY(visible(w, "И_13152_1") && !visible(w, "И_13152_2"));

        gt::pick(w, "Комбо6", "увеличенная");   // kept while hidden
        chooseKind(w, 2);
        // Kind 2 offers 81 designations and shows Комбо6 with its label and drawing.
        QCOMPARE(wt::items(w, "DD2").size(), 81);
        QVERIFY(visible(w, "И_14724") && visible(w, "Комбо6") && visible(w, "Метка17"));
        QCOMPARE(gt::text(w, "Комбо6"), QStringLiteral("увеличенная"));
        gt::pick(w, "DD2", "7002-0560");
        // The label of the kind already chosen rebuilds its list.
        QTest::mouseClick(gt::get<QWidget>(w, "Метка16"), Qt::LeftButton);
        // The rebuilt list selects its first designation, 7002-0551, in place of 7002-0560.
        QCOMPARE(gt::text(w, "DD2"), QStringLiteral("7002-0551"));
        chooseKind(w, 0);
        QVERIFY(!visible(w, "Комбо6") && !visible(w, "И_14724") && visible(w, "И_12201"));
        // Back on kind 0, the mass returns to the start value of 20 for 1000 steel pieces.
        QCOMPARE(gt::text(w, "Текст2"), QStringLiteral("20"));
    }

    void emptyInputs()
    {
        // Emptying the quantity empties both masses quietly; a digit recomputes both.
        gt::setText(w, "Текст6", "");
        QCOMPARE(wt::read(w, "Текст1;Текст2"), QStringLiteral("Текст1=;Текст2="));
        QCOMPARE(gt::boxTexts(), QString());
        gt::setText(w, "Текст6", "5");
        // For five pieces the machine-tool mass is 0,1, a two-hundredth of the 20 shown for 1000.
        QCOMPARE(gt::text(w, "Текст2"), QStringLiteral("0,1"));
        QVERIFY(!gt::text(w, "Текст1").isEmpty());
        // Emptying the material: masses emptied, designations kept.
        gt::setText(w, "Комбо2", "");
        QCOMPARE(wt::read(w, "Текст1;Текст2"), QStringLiteral("Текст1=;Текст2="));
        QVERIFY(!gt::text(w, "Метка26").isEmpty());
        // With the material empty, another pick runs the check.
        gt::pick(w, "Комбо6", "нормальная");
        // The pick runs the material check, which raises this message and empties the designation
        // Метка26, while the dimension LLL keeps 32.
        QCOMPARE(gt::boxTexts(), QStringLiteral("Уточните материал или его плотность"));
        QCOMPARE(gt::text(w, "Метка26"), QString());
        QCOMPARE(gt::text(w, "LLL"), QStringLiteral("32"));
    }

    // A material text that is no number and no material leaves no mass of
    // another material standing, and shows nothing.
    void materialThatIsNoNumber_data()
    {
        QTest::addColumn<QString>("material");
        // Commas alone or doubled, and a truncated material name, all parse neither as a density
        // nor as a listed material.
        QTest::newRow("lone comma") << ",";
        QTest::newRow("two commas") << ",,";
        QTest::newRow("7,,2") << "7,,2";
        QTest::newRow("shortened name") << "стал";
    }
    void materialThatIsNoNumber()
    {
        QFETCH(QString, material);
        gt::setText(w, "Комбо2", material);
        QCOMPARE(wt::read(w, "Текст1;Текст2"), QStringLiteral("Текст1=;Текст2="));
        // Switching kind recomputes, and it must still leave the mass empty, with no message.
        chooseKind(w, 0);
        QCOMPARE(gt::text(w, "Текст2"), QString());
        QCOMPARE(gt::boxTexts(), QString());
        gt::setText(w, "Комбо2", "7,85");
        QCOMPARE(gt::text(w, "Текст2"), QStringLiteral("20"));
    }

    // A quantity beyond any number, or one that takes the masses beyond any,
    // leaves no mass of the quantity before it standing, and shows nothing;
    // a quantity that computes brings both masses back.
    void quantityThatOverflows_data()
    {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("quantity");
        // 400 digits are too many for a quantity to parse as a number.
        QTest::newRow("400 digits") << "сталь" << "1" + QString(400, '0');
        // A density of 1e300 times 1e12 pieces exceeds the range of a double, although each input
        // parses.
        QTest::newRow("masses beyond a double") << "1" + QString(300, '0') << "1" + QString(12, '0');
    }
    void quantityThatOverflows()
    {
        QFETCH(QString, material);
        QFETCH(QString, quantity);
        gt::setText(w, "Комбо2", material);
        QVERIFY(!gt::text(w, "Текст1").isEmpty() && !gt::text(w, "Текст2").isEmpty());
        gt::setText(w, "Текст6", quantity);
        QCOMPARE(wt::read(w, "Текст1;Текст2"), QStringLiteral("Текст1=;Текст2="));
        QCOMPARE(gt::boxTexts(), QString());
        gt::pick(w, "Комбо2", "сталь");
        gt::setText(w, "Текст6", "1000");
        // Both masses come back for the start bolts: 4,131 for М6x8 and 20 for 7002-0351.
        QCOMPARE(wt::read(w, "Текст1;Текст2"), QStringLiteral("Текст1=4,131;Текст2=20"));
    }

    // A size text shortened in its box shows no other bolt's results.
    void sizeTextThatMatchesNoRow()
    {
        gt::pick(w, "DD1", "М10");
        gt::setText(w, "DD1", "М1");
        // Picking a material recomputes with a DD1 text that matches no row.
        gt::pick(w, "Комбо2", "сталь");
        // The dimensions on the drawing are those of the bolt picked before:
        // they go with its mass and designation.
        QCOMPARE(wt::read(w, "Текст1;Метка6;Метка9;Метка10;Метка11;Метка12;Метка13"),
                 QStringLiteral("Текст1=;Метка6=;Метка9=;Метка10=;Метка11=;Метка12=;Метка13="));
        // "7002-035" is a prefix of the start designation and matches no machine row; the Комбо6
        // pick makes the window recompute.
        gt::setText(w, "DD2", "7002-035");
        gt::pick(w, "Комбо6", "нормальная");
        QCOMPARE(wt::read(w, "Текст2;Метка26;MMM;LLL;BBB;Метка24;DDD;III"),
                 QStringLiteral("Текст2=;Метка26=;MMM=;LLL=;BBB=;Метка24=;DDD=;III="));
        // Параметр2 still shows the previous designation's row, while every result field is
        // emptied.
        QCOMPARE(gt::text(w, "Параметр2"), QStringLiteral("М8 L 32b 8D 20H   6I 25G20"));
        QCOMPARE(gt::boxTexts(), QString());
    }

    // A thread shortened with Backspace into another size's text ("М20" to
    // "М2", "М30" to "М3") shows no mass or designation computed from the
    // row of the size that was picked.
    void shortenedIntoAnotherSize_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("shortened");
        QTest::newRow("no head of that size") << "7798-70" << "М20" << "М2";
        QTest::newRow("a head of that size") << "7805-70" << "М30" << "М3";
    }
    void shortenedIntoAnotherSize()
    {
        QFETCH(QString, standard);
        QFETCH(QString, picked);
        QFETCH(QString, shortened);
        gt::pick(w, "Комбо1", standard);
        gt::pick(w, "DD1", picked);
        QVERIFY(!gt::text(w, "Текст1").isEmpty());
        gt::setText(w, "DD1", shortened);
        // Picking a length makes the window recompute with the shortened thread text.
        gt::pick(w, "LL1", wt::items(w, "LL1").first());
        QCOMPARE(wt::read(w, "Текст1;Метка6;Метка10;Метка11;Метка12;Метка13"),
                 QStringLiteral("Текст1=;Метка6=;Метка10=;Метка11=;Метка12=;Метка13="));
        QCOMPARE(gt::boxTexts(), QString());
    }

    // A standard shortened with Backspace names no bolt: the next
    // computation leaves no mass, designation or dimensions of the bolt
    // picked before.
    void shortenedStandard_data()
    {
        QTest::addColumn<QString>("pitch");
        QTest::addColumn<QString>("thread");
        QTest::newRow("coarse") << "крупный" << "М8";
        QTest::newRow("fine, no diameter in the text") << "мелкий" << "М8x1";
    }
    void shortenedStandard()
    {
        QFETCH(QString, pitch);
        QFETCH(QString, thread);
        gt::pick(w, "Комбо3", pitch);
        gt::pick(w, "DD1", thread);
        QVERIFY(!gt::text(w, "Текст1").isEmpty());
        // "7798-7" is a truncated standard; the following length pick recomputes with it.
        gt::setText(w, "Комбо1", "7798-7");
        gt::pick(w, "LL1", "40");
        QCOMPARE(wt::read(w, "Текст1;Метка6;Метка10;Метка11;Метка12;Метка13"),
                 QStringLiteral("Текст1=;Метка6=;Метка10=;Метка11=;Метка12=;Метка13="));
        QCOMPARE(gt::boxTexts(), QString());
    }

    void handOff()
    {
        gt::doubleClick(w, "Текст2");
        // A double-click hands Текст2 to the register. An emptied quantity empties Текст1, so an
        // empty string is handed over.
        QCOMPARE(wt::registerX(), QStringLiteral("20"));
        gt::setText(w, "Текст6", "");
        gt::doubleClick(w, "Текст1");
        QCOMPARE(wt::registerX(), QString());
    }

    // Every offered size has exactly one row, and every row reads back to
    // the fields of its layout.
    void everySizeHasItsRow()
    {
        // Machine-tool bolts: the three lists together are the table, in order.
        const QStringList all = bolts::allDesignations();
        // There are 383 designations, all distinct, and they equal the three kind lists joined in
        // the order QuickRelease, Swing, MachinedSlot.
        QCOMPARE(all.size(), 383);
        QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), 383);
        QCOMPARE(all, bolts::designations(bolts::Kind::QuickRelease) + bolts::designations(bolts::Kind::Swing) +
                          bolts::designations(bolts::Kind::MachinedSlot));
        for (const QString &key : all) {
            const QString row = *bolts::machineRow(key);
            QVERIFY2(row.size() >= 25 && row.size() <= 28, qPrintable(key));
            QCOMPARE(QString(row[3]) + row[7] + row[10] + row[14] + row[19] + row[23], QStringLiteral("LbDHIG"));
            QCOMPARE(row[0], QChar(0x041C));   // Cyrillic М
            const auto n = [&](int pos, int width) { return fasteners::fieldNumber(row, pos, width); };
            const QString thread = fasteners::field(row, 2, 2).trimmed();
            const auto pad = [](double v, int width) {
                return num::toText(v).rightJustified(width, ' ');
            };
            // Rebuilding the row from the parsed numbers, padded to their widths, must give the
            // row back exactly. For example, the start row "М8 L 32b 8D 20H   6I 25G20" rebuilds
            // from thread "8", 32, 8, 20, 6, 25 and 20.
            const QString rebuilt = QStringLiteral("М") + thread.leftJustified(2, ' ') + 'L' + pad(n(5, 3), 3) + 'b' +
                                    pad(n(9, 2), 2) + 'D' + pad(n(12, 3), 3) + 'H' + pad(n(16, 4), 4) + 'I' +
                                    pad(n(21, 3), 3) + 'G' + num::toText(n(25, 6));
            QCOMPARE(rebuilt, row);
        }
        // The lookup matches whole keys only: a shorter prefix, a trailing space, an extra digit
        // and the empty string all miss.
        QVERIFY(!bolts::machineRow("7002-035"));
        QVERIFY(!bolts::machineRow("7002-0351 "));
        QVERIFY(!bolts::machineRow("7002-03510"));
        QVERIFY(!bolts::machineRow(""));

        // Hex bolts: every thread offered for a standard has a size row, a
        // head, holes and a diameter; every row reads back to its fields.
        for (const QString &standard : wt::items(w, "Комбо1")) {
            gt::pick(w, "Комбо1", standard);
            QStringList threads = wt::items(w, "DD1");
            // Fine threads are offered only when the pitch box is visible, and only then are they
            // added to the threads checked.
            if (visible(w, "Комбо3")) {
                gt::pick(w, "Комбо3", "мелкий");
                threads += wt::items(w, "DD1");
            }
            for (const QString &t : threads) {
                const auto row = bolts::hexRow(bolts::subHeadGroup(standard), t);
                // Each hex row is 24 characters long, with the markers A to E every four
                // characters.
                QVERIFY2(row && row->size() == 24, qPrintable(standard + ' ' + t));
                QCOMPARE(QString((*row)[4]) + (*row)[8] + (*row)[12] + (*row)[16] + (*row)[20],
                         QStringLiteral("ABCDE"));
                const QString head = bolts::headRow(standard, t);
                QVERIFY2(!head.isEmpty(), qPrintable(standard + ' ' + t));
                QVERIFY(fasteners::fieldNumber(head, 10, 10) > 0);
                QVERIFY(fasteners::fieldNumber(bolts::holePair(t), 2, 3) >= 0);
                QVERIFY(bolts::nominalDiameter(t) > 0);
                const auto n = [&](int pos) { return fasteners::fieldNumber(*row, pos, 3); };
                const int l1 = int(n(6)), l2 = int(n(10));
                // Both lengths in the row must belong to the standard length series.
                QVERIFY(std::find(bolts::kLengthSeries.begin(), bolts::kLengthSeries.end(), l1) !=
                        bolts::kLengthSeries.end());
                QVERIFY(std::find(bolts::kLengthSeries.begin(), bolts::kLengthSeries.end(), l2) !=
                        bolts::kLengthSeries.end());
                // The last field reads "---" exactly when the second length is at most 150.
                QCOMPARE(fasteners::field(*row, 22, 3) == "---", l2 <= 150);
            }
        }
        // Rows named in the size tables.
        QCOMPARE(*bolts::hexRow(false, "М10x1,25"), QStringLiteral("1,25A 10B200C 30D 26E 32"));
        QCOMPARE(*bolts::hexRow(false, "М48"), QStringLiteral("   5A 65B300C110D102E108"));
        QCOMPARE(*bolts::hexRow(true, "М8x1"), QStringLiteral("1,25A 35B100C 25D 22E---"));
        QCOMPARE(*bolts::hexRow(true, "М30x2"), QStringLiteral(" 3,5A100B300C 70D 66E 72"));
        QVERIFY(!bolts::hexRow(true, "М5"));
        QVERIFY(!bolts::hexRow(false, "M8"));   // Latin M
        // Heads of the coarse-only standards: "8x" is no diameter.
        QCOMPARE(bolts::headRow("15589-70", "М10x1,25"), QString());
        // A fine thread on a coarse-only standard that does not start like "М10" throws
        // chk::DataError, where "М10x1,25" above returns an empty head.
        bool threw = false;
        try {
            bolts::headRow("15589-70", "М8x1");
        } catch (const chk::DataError &) {
            threw = true;
        }
        QVERIFY(threw);
    }
};

QTEST_MAIN(BoltWindowTest)
#include "boltwindow_test.moc"
