// The input lists of the designation row: what each mesh type offers, what
// each class offers, and how diameters, classes, roll marks and pitches
// follow the user's typing and picking.

#include "meshwindow.h"

#include <QTest>

namespace {

// Turns each int into its decimal text, keeping the given order. For example, numbers({3, 4, 5})
// gives "3", "4", "5". This lets the expected combo contents be written as plain numbers.
QStringList numbers(std::initializer_list<int> values)
{
    QStringList out;
    for (int v : values) out.append(QString::number(v));
    return out;
}

// Counts up from `from` and stops once `to` is passed, so `to` is included only when a step lands
// on it. For example, range(50, 90, 10) gives the five items 50 to 90. The list is empty when from
// > to, and the step must be positive for the loop to end.
QStringList range(int from, int to, int step)
{
    QStringList out;
    for (int v = from; v <= to; v += step) out.append(QString::number(v));
    return out;
}

// A snapshot of every list and shown text of the row.
struct RowState {
    // Full item list of CBRoll; the roll is the only box whose items and shown text are both kept.
    QStringList roll;
    // Current texts of the seven boxes, in the order snapshot() fills them; classProd, stepProd,
    // classPop and stepPop hold shown text too, despite lacking the "Shown" suffix.
    QString rollShown, diamProdShown, classProd, stepProd, diamPopShown, classPop, stepPop;
    // Item lists of the two diameter boxes and the two extra-pitch boxes, which are the lists a
    // type or class change rebuilds.
    QStringList diamProd, stepProdAdd, diamPop, stepPopAdd;
    // The defaulted equality compares every field, so one QCOMPARE of two snapshots fails on any
    // single differing list or text.
    bool operator==(const RowState &) const = default;
};

// Fills the aggregate positionally, so the order here must stay that of the field declarations:
// roll items, seven shown texts, then four item lists. Reordering fields without reordering this
// breaks every snapshot comparison.
RowState snapshot(const MeshWindow &w)
{
    return {w.items("CBRoll"),
            w.combo("CBRoll")->currentText(),
            w.combo("CBDiamProd")->currentText(),
            w.combo("CBClassProd")->currentText(),
            w.combo("CBStepProd")->currentText(),
            w.combo("CBDiamPop")->currentText(),
            w.combo("CBClassPop")->currentText(),
            w.combo("CBStepPop")->currentText(),
            w.items("CBDiamProd"),
            w.items("CBStepProdAdd"),
            w.items("CBDiamPop"),
            w.items("CBStepPopAdd")};
}

} // namespace

// Each private slot is run by Qt Test; a slot with the _data suffix adds rows, and its partner
// without the suffix runs once per row, reading the columns with QFETCH.
class ListsTest : public QObject
{
    Q_OBJECT
private slots:
    void startState();
    void pickType_data();
    void pickType();
    void classOffersDiameters_data();
    void classOffersDiameters();
    void diameterFitsClassAndRoll();
    void extraPitches_data();
    void extraPitches();
    void emptyDiameterLeavesNoRoll();
    void checksOffChangeNothing();
    void codeWritesRunNoHandler();
};

// A fresh window with no user action shows type 1. Both pitch boxes have items but show no text,
// and CBStepProdAdd starts empty while CBStepPopAdd already offers 100, 200 and 300.
void ListsTest::startState()
{
    MeshWindow w;
    QCOMPARE(w.items("CBType"), numbers({1, 2, 3, 4, 5}));
    QCOMPARE(w.combo("CBType")->currentText(), QString("1"));
    QCOMPARE(w.items("CBRoll"), QStringList{"С"});
    QCOMPARE(w.combo("CBRoll")->currentText(), QString("С"));
    QCOMPARE(w.items("CBDiamProd"), numbers({12, 14, 16, 18, 20, 22, 25, 28, 32}));
    QCOMPARE(w.combo("CBDiamProd")->currentText(), QString("12"));
    QCOMPARE(w.items("CBClassProd"), (QStringList{"AI", "AII", "AIII", "AIIIC"}));
    QCOMPARE(w.combo("CBClassProd")->currentText(), QString("AI"));
    QCOMPARE(w.items("CBStepProd"), numbers({100, 200, 300}));
    QCOMPARE(w.combo("CBStepProd")->currentText(), QString());
    QCOMPARE(w.items("CBStepProdAdd"), QStringList());
    QCOMPARE(w.items("CBDiamPop"), numbers({6, 8, 10, 12, 14, 16}));
    QCOMPARE(w.combo("CBDiamPop")->currentText(), QString("6"));
    QCOMPARE(w.items("CBClassPop"), (QStringList{"AIII", "AIIIC"}));
    QCOMPARE(w.combo("CBClassPop")->currentText(), QString("AIII"));
    QCOMPARE(w.items("CBStepPop"), numbers({300, 600}));
    QCOMPARE(w.combo("CBStepPop")->currentText(), QString());
    QCOMPARE(w.items("CBStepPopAdd"), numbers({100, 200, 300}));
    QCOMPARE(w.combo("CBStepPopAdd")->currentText(), QString());
    QCOMPARE(w.get<QLineEdit>("EditWidth")->text(), QString("205"));
    QCOMPARE(w.get<QLineEdit>("EditLength")->text(), QString("665"));
}

void ListsTest::pickType_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("classesProd");
    QTest::addColumn<QStringList>("classesPop");
    QTest::addColumn<QStringList>("stepsProd");
    QTest::addColumn<QStringList>("stepsPop");
    QTest::addColumn<RowState>("state");

    // Shared lists reused by several rows; heavy types 1 to 3 offer bar classes only, while types
    // 4 and 5 mix in wire classes.
    const QStringList heavy = {"AI", "AII", "AIII", "AIIIC"};
    const QStringList lightProd = {"BpI", "AI", "AIII"};
    const QStringList lightPop = {"BI", "BpI", "AI", "AIII"};
    const QStringList steps45 = numbers({100, 150, 200, 300, 400, 500});
    const QStringList stepsPop45 = numbers({75, 100, 125, 150, 175, 200, 250, 300, 400});
    const QStringList d12to32 = numbers({12, 14, 16, 18, 20, 22, 25, 28, 32});
    const QStringList d6to16 = numbers({6, 8, 10, 12, 14, 16});

    // After an explicit pick, each pitch box shows its first item (100 and 300), unlike the empty
    // pitch texts of the start state.
    QTest::newRow("1") << "1" << heavy << QStringList{"AIII", "AIIIC"} << numbers({100, 200, 300})
                       << numbers({300, 600})
                       << RowState{{"С"}, "С", "12", "AI", "100", "6", "AIII", "300",
                                   d12to32, {}, d6to16, numbers({100, 200, 300})};
    // Type 2 has the single pitch 200 in both directions, and its transverse extra-pitch list is
    // emptied.
    QTest::newRow("2") << "2" << heavy << QStringList{"AIII", "AIIIC"} << numbers({200}) << numbers({200})
                       << RowState{{"С"}, "С", "12", "AI", "200", "6", "AIII", "200", d12to32, {}, d6to16, {}};
    // Type 3 swaps the diameter ranges of type 1: 6 to 16 along and 12 to 32 across, with the
    // first diameter of each shown.
    QTest::newRow("3") << "3" << QStringList{"AI", "AII"} << heavy << numbers({200, 400})
                       << numbers({100, 200, 300})
                       << RowState{{"С"}, "С", "6", "AI", "200", "12", "AI", "100", d6to16, {}, d12to32, {}};
    // Types 4 and 5 add the roll "Ср" and select it. The extra pitches become 50 to 90 along (five
    // items) and 50 to 250 across (21 items).
    QTest::newRow("4") << "4" << lightProd << lightPop << steps45 << stepsPop45
                       << RowState{{"С", "Ср"}, "Ср", "3", "BpI", "100", "3", "BI", "75", numbers({3, 4, 5}),
                                   range(50, 90, 10), numbers({3, 4, 5}), range(50, 250, 10)};
    // Type 5 differs from type 4 only in its transverse diameters, which are just 5.
    QTest::newRow("5") << "5" << lightProd << lightPop << steps45 << stepsPop45
                       << RowState{{"С", "Ср"}, "Ср", "3", "BpI", "100", "5", "BI", "75", numbers({3, 4, 5}),
                                   range(50, 90, 10), numbers({5}), range(50, 250, 10)};
}

void ListsTest::pickType()
{
    QFETCH(QString, type);
    QFETCH(QStringList, classesProd);
    QFETCH(QStringList, classesPop);
    QFETCH(QStringList, stepsProd);
    QFETCH(QStringList, stepsPop);
    QFETCH(RowState, state);
    MeshWindow w;
    // Start from another type, so that every list is rebuilt.
    w.pick("CBType", type == "4" ? "1" : "4");
    // The text goes in through setEditText, so it sits only in the edit field. The following type
    // pick rebuilds every list but must leave this text in place.
    w.combo("CBStepProdAdd")->setEditText("70");
    w.pick("CBType", type);
    QCOMPARE(w.items("CBClassProd"), classesProd);
    QCOMPARE(w.items("CBClassPop"), classesPop);
    QCOMPARE(w.items("CBStepProd"), stepsProd);
    QCOMPARE(w.items("CBStepPop"), stepsPop);
    QCOMPARE(snapshot(w), state);
    QCOMPARE(w.combo("CBStepProdAdd")->currentText(), QString("70"));   // extra pitch texts stay
    // "Тип " is four characters, so with a one-digit type the prefix is exactly six characters;
    // only this leading tag is compared and the rest of the help text is free.
    QCOMPARE(w.get<QLabel>("LabelHelp")->text().left(6), "Тип " + type + ":");
}

// The typed rows enter the class by keys, not by picking. "BI" is not among type 4's longitudinal
// classes and "bpi" differs in case from "BpI", and both leave the diameter list empty.
void ListsTest::classOffersDiameters_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("cls");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QStringList>("diameters");

    QTest::newRow("3 longitudinal AII") << "3" << "CBClassProd" << "AII" << false << numbers({10, 12, 14, 16});
    QTest::newRow("3 longitudinal AI") << "3" << "CBClassProd" << "AI" << false << numbers({6, 8, 10, 12, 14, 16});
    QTest::newRow("1 longitudinal AIII") << "1" << "CBClassProd" << "AIII" << false
                                         << numbers({12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40});
    QTest::newRow("2 longitudinal AIIIC") << "2" << "CBClassProd" << "AIIIC" << false << numbers({12, 14, 16, 18});
    QTest::newRow("4 longitudinal AIII") << "4" << "CBClassProd" << "AIII" << false << numbers({6, 8, 10});
    QTest::newRow("4 longitudinal typed BI") << "4" << "CBClassProd" << "BI" << true << QStringList();
    QTest::newRow("4 longitudinal typed bpi") << "4" << "CBClassProd" << "bpi" << true << QStringList();
    QTest::newRow("5 transverse BI") << "5" << "CBClassPop" << "BI" << false << numbers({5});
    QTest::newRow("5 transverse AI") << "5" << "CBClassPop" << "AI" << false << numbers({6, 8, 10});
    QTest::newRow("4 transverse BpI") << "4" << "CBClassPop" << "BpI" << false << numbers({3, 4, 5});
    QTest::newRow("3 transverse AIII") << "3" << "CBClassPop" << "AIII" << false
                                       << numbers({12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40});
    QTest::newRow("1 transverse AIIIC") << "1" << "CBClassPop" << "AIIIC" << false
                                        << numbers({6, 8, 10, 12, 14, 16});
}

void ListsTest::classOffersDiameters()
{
    QFETCH(QString, type);
    QFETCH(QString, box);
    QFETCH(QString, cls);
    QFETCH(bool, typed);
    QFETCH(QStringList, diameters);
    MeshWindow w;
    w.pick("CBType", type);
    // Combo names are passed as const char*, so the QString column is turned into Latin-1 bytes
    // held in a local that outlives both calls.
    const QByteArray name = box.toLatin1();
    if (typed)
        w.type(name, cls);
    else
        w.pick(name, cls);
    // The diameter box checked is the one in the same direction as the class box that was changed.
    const char *diamBox = box == "CBClassProd" ? "CBDiamProd" : "CBDiamPop";
    QCOMPARE(w.items(diamBox), diameters);
    // The shown diameter is checked only when there are items, since first() on an empty list has
    // nothing to return.
    if (!diameters.isEmpty()) QCOMPARE(w.combo(diamBox)->currentText(), diameters.first());
}

// Four separate windows, each starting fresh, so no block sees the state of another.
void ListsTest::diameterFitsClassAndRoll()
{
    {   // A bar diameter with a wire class: the first bar class, a flat sheet.
        MeshWindow w;
        w.pick("CBType", "4");
        // 8 is not one of type 4's wire diameters 3 to 5. The class becomes AI, the roll list
        // shrinks to the flat "С", and the diameter list stays the 3, 4, 5 of the first class.
        w.type("CBDiamProd", "8");
        QCOMPARE(w.combo("CBClassProd")->currentText(), QString("AI"));
        QCOMPARE(w.items("CBRoll"), QStringList{"С"});
        QCOMPARE(w.combo("CBRoll")->currentText(), QString("С"));
        QCOMPARE(w.items("CBDiamProd"), numbers({3, 4, 5}));
    }
    {   // A wire diameter with a bar class: the first wire class, a roll.
        MeshWindow w;
        w.pick("CBType", "4");
        w.pick("CBClassProd", "AI");
        w.pick("CBDiamProd", "6");
        QCOMPARE(w.combo("CBRoll")->currentText(), QString("С"));
        // Typing the wire diameter 4 over the bar diameter 6 switches the class to BpI and the
        // roll back to "Ср".
        w.type("CBDiamProd", "4");
        QCOMPARE(w.combo("CBClassProd")->currentText(), QString("BpI"));
        QCOMPARE(w.combo("CBRoll")->currentText(), QString("Ср"));
    }
    {   // Transverse: a wire diameter turns the bar class into the first wire class.
        MeshWindow w;
        w.pick("CBType", "4");
        w.pick("CBClassPop", "AIII");
        w.type("CBDiamPop", "3");
        QCOMPARE(w.combo("CBClassPop")->currentText(), QString("BI"));
    }
    {   // Heavy types have no wire class: the class empties and stays empty.
        MeshWindow w;
        // Type 1 is the default here; 5 is a wire diameter it has no class for, so the class is
        // cleared while the roll shows "Ср".
        w.type("CBDiamProd", "5");
        QCOMPARE(w.combo("CBClassProd")->currentText(), QString());
        QCOMPARE(w.combo("CBRoll")->currentText(), QString("Ср"));
        // Going back to a bar diameter does not refill the class, but it does reduce the roll list
        // to "С" alone.
        w.type("CBDiamProd", "12");
        QCOMPARE(w.combo("CBClassProd")->currentText(), QString());
        QCOMPARE(w.items("CBRoll"), QStringList{"С"});
        QCOMPARE(w.combo("CBRoll")->currentText(), QString("С"));
        w.type("CBDiamPop", "3");
        QCOMPARE(w.combo("CBClassPop")->currentText(), QString());
    }
}

// Each row gives a pitch and the extra pitches it leaves. In type 4, pitch 500 yields every tenth
// value from 50 up to 490, below the pitch. Pitch 55 yields just 50, and pitch 50 or 0 yields
// nothing.
void ListsTest::extraPitches_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pitch");
    QTest::addColumn<QStringList>("extra");

    QTest::newRow("4, 500") << "4" << "CBStepProd" << "500" << range(50, 490, 10);
    QTest::newRow("5, 55") << "5" << "CBStepProd" << "55" << numbers({50});
    QTest::newRow("4, 50") << "4" << "CBStepProd" << "50" << QStringList();
    QTest::newRow("4, 0") << "4" << "CBStepProd" << "0" << QStringList();
    // Nine digits still fit an int, and the list stops at 3800 whatever the pitch.
    QTest::newRow("4, many digits stops at the widest mesh")
        << "4" << "CBStepProd" << "999999999" << range(50, 3800, 10);
    QTest::newRow("1, 300") << "1" << "CBStepProd" << "300" << QStringList();
    // Type 1 offers the same three transverse extra pitches whatever pitch is chosen, even a typed
    // one such as 45.
    QTest::newRow("1 transverse") << "1" << "CBStepPop" << "600" << numbers({100, 200, 300});
    QTest::newRow("1 transverse typed") << "1" << "CBStepPop" << "45" << numbers({100, 200, 300});
    // Type 5's transverse list stops at 250 although the pitch is 400.
    QTest::newRow("5 transverse") << "5" << "CBStepPop" << "400" << range(50, 250, 10);
    QTest::newRow("3 transverse") << "3" << "CBStepPop" << "300" << QStringList();
}

void ListsTest::extraPitches()
{
    QFETCH(QString, type);
    QFETCH(QString, box);
    QFETCH(QString, pitch);
    QFETCH(QStringList, extra);
    MeshWindow w;
    w.pick("CBType", type);
    const QByteArray name = box.toLatin1();
    // Picks when the pitch is an item, and types it otherwise. For example, "45" is not in type
    // 1's transverse list {300, 600}, so it is typed.
    if (w.combo(name)->findText(pitch) >= 0)
        w.pick(name, pitch);
    else
        w.type(name, pitch);
    QCOMPARE(w.items(box == "CBStepProd" ? "CBStepProdAdd" : "CBStepPopAdd"), extra);
}

// After type 4, the roll is "Ср" and the class is BpI. Clearing the diameter drops "Ср" from the
// roll items and leaves no roll selected (index -1), while the class stays.
void ListsTest::emptyDiameterLeavesNoRoll()
{
    MeshWindow w;
    w.pick("CBType", "4");
    w.type("CBDiamProd", "");
    QCOMPARE(w.items("CBRoll"), QStringList{"С"});
    QCOMPARE(w.combo("CBRoll")->currentIndex(), -1);
    QCOMPARE(w.combo("CBRoll")->currentText(), QString());
    QCOMPARE(w.combo("CBClassProd")->currentText(), QString("BpI"));
}

// With the checks switched off, picks and typing must not rebuild any list. Picking AIII would
// otherwise turn the longitudinal diameters into 6, 8, 10.
void ListsTest::checksOffChangeNothing()
{
    MeshWindow w;
    w.pick("CBType", "4");
    w.setChecksOff(true);
    const RowState before = snapshot(w);
    w.pick("CBClassProd", "AIII");
    w.type("CBDiamProd", "40");
    w.type("CBStepProd", "500");
    // "XYZ" is no class at all, yet it stays as typed.
    w.type("CBClassPop", "XYZ");
    w.type("CBDiamPop", "12");
    w.type("CBStepPop", "600");
    RowState after = snapshot(w);
    // Only the boxes typed into show other texts.
    QCOMPARE(after.diamProdShown, QString("40"));
    QCOMPARE(after.classProd, QString("AIII"));
    QCOMPARE(after.classPop, QString("XYZ"));
    // The typed texts are copied back from before, so the final compare proves that only those
    // texts changed: the roll and all four item lists are untouched.
    after.diamProdShown = before.diamProdShown;
    after.classProd = before.classProd;
    after.stepProd = before.stepProd;
    after.diamPopShown = before.diamPopShown;
    after.classPop = before.classPop;
    after.stepPop = before.stepPop;
    QCOMPARE(after, before);
}

// Values are written through the QComboBox setters, with no activated signal and no keys. Setting
// CBType to index 0 ("1") must not rebuild the lists into type 1's, so the lists and the roll stay
// those of type 4.
void ListsTest::codeWritesRunNoHandler()
{
    MeshWindow w;
    w.pick("CBType", "4");
    const RowState before = snapshot(w);
    w.combo("CBDiamProd")->setEditText("8");
    w.combo("CBClassProd")->setCurrentIndex(1);
    w.combo("CBStepProd")->setEditText("500");
    w.combo("CBType")->setCurrentIndex(0);
    RowState after = snapshot(w);
    after.diamProdShown = before.diamProdShown;
    after.classProd = before.classProd;
    after.stepProd = before.stepProd;
    QCOMPARE(after, before);
}

// QTEST_MAIN provides main() running every slot; the moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(ListsTest)
#include "lists_test.moc"
