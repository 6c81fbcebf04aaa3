// The pipe and flange weld window driven through its controls.
#include "welding/pipeflange.h"
#include "windowtest.h"

#include "shell/helpers.h"

namespace {
// Tests the pipe-to-flange weld window Форма45. The joints У5, У7 and У8, the wall, diameter,
// material, position, type, brand and wire choices, and the joint sizes feed the results Текст6,
// Текст7 and Текст8. Results are computed on a click of Комманда1 or when a list is picked. init
// clears the recorded boxes and opens a fresh window, and cleanup closes it. kResults names the
// three result fields, and kJoint names the joint sizes in the order wt::read returns them.
const QString kResults = QStringLiteral("Текст6;Текст7;Текст8");
const QString kJoint = QStringLiteral("Текст1;Текст2;Текст3;Текст18;Текст9;Текст4");
// The shared input-error text. The rows compare it with the recorded boxes when a text is no
// number or matches no list item.
QString inputError() { return ОшибкаДанныхТекст(); }
// isHidden reports only the widget's own hidden flag, so the check does not depend on whether the
// window is on screen.
bool shown(const QWidget *w, const char *name) { return !gt::get<QWidget>(w, name)->isHidden(); }
} // namespace

class PipeFlangeWeldTest : public QObject {
    Q_OBJECT
    Форма45 *w = nullptr;

    void run(const QStringList &steps)
    {
        // Each step is "calc", "pick:box=item" or "set:box=text", applied in order. section(':',
        // 1) keeps everything after the first colon, and the value is everything after the first
        // '=', so "set:Текст5=" sets an empty text.
        for (const QString &s : steps) {
            if (s == "calc") {
                gt::click(w, "Комманда1");
                continue;
            }
            const QString what = s.section(':', 1), box = what.section('=', 0, 0), v = what.section('=', 1);
            if (s.startsWith("pick:"))
                gt::pick(w, box, v);
            else
                gt::setText(w, box, v);
        }
    }

private slots:
    void initTestCase() { gt::init(); }
    void init()
    {
        gt::clearBoxes();
        w = wt::fresh<Форма45>();
    }
    void cleanup() { wt::close<Форма45>(); }

    void opening()
    {
        QVERIFY(tarvel::isRegistered(QStringLiteral("Трубы1")));
        QCOMPARE(w->windowTitle(), QStringLiteral("Трубы"));
        QCOMPARE(wt::read(w, "Комбо1;Комбо2;Комбо3;Комбо4;Комбо5;Текст5;Текст10;" + kJoint),
                 QStringLiteral("Комбо1=У5;Комбо2=2;Комбо3=Сталь;Комбо4=Горизонтальное;Комбо5=20;Текст5=1;"
                                "Текст10=0,5;Текст1=0,5;Текст2=0;Текст3=1;Текст18=4;Текст9=2;Текст4=30"));
        // The results stay empty until something is computed.
        QCOMPARE(wt::read(w, kResults), QStringLiteral("Текст6=;Текст7=;Текст8="));
        QVERIFY(shown(w, "РисунокУ5") && !shown(w, "РисунокУ7") && !shown(w, "РисунокУ8"));
        QVERIFY(!shown(w, "Текст2") && !shown(w, "Текст4") && !shown(w, "Текст10"));
        QCOMPARE(gt::text(w, "Метка_13"), QStringLiteral("толщина фланца (S1),мм - "));
        QCOMPARE(gt::boxTexts(), QString());
    }

    void computes_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("expect");
        // The У7 and У8 rows have no calc step, so picking a joint must compute on its own.
        QTest::newRow("У5 as opened") << QStringList{"calc"} << "Текст6=3;Текст7=0,012;Текст8=0,008";
        QTest::newRow("У7 picked") << QStringList{"pick:Комбо1=У7"} << "Текст6=3;Текст7=0,018;Текст8=0,012";
        QTest::newRow("У8 picked") << QStringList{"pick:Комбо1=У8"} << "Текст6=6,5;Текст7=0,009;Текст8=0,006";
        // Wall 10 on the default diameter 20 makes D equal to 2S, which is accepted.
        QTest::newRow("D equal to 2S passes")
            << QStringList{"pick:Комбо2=10"} << "Текст6=11;Текст7=0,128;Текст8=0,087";
        // With n 0 both masses become 0, while Текст6 keeps 3.
        QTest::newRow("n 0") << QStringList{"set:Текст5=0", "calc"} << "Текст6=3;Текст7=0;Текст8=0";
        // A brand scales the electrodes only: coefficient 2 over the material's 1.7.
        QTest::newRow("brand") << QStringList{"set:Текст5=10", "pick:Комбо7=ОЗС-16"}
                               << "Текст6=3;Текст7=0,147;Текст8=0,084";
        // A joint text that matches no joint empties the results instead of keeping the last ones.
        QTest::newRow("joint text shortened") << QStringList{"calc", "set:Комбо1=У", "calc"}
                                              << "Текст6=;Текст7=;Текст8=";
    }
    void computes()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, expect);
        run(steps);
        QCOMPARE(gt::boxTexts(), QString());
        QCOMPARE(wt::read(w, kResults), expect);
    }

    void jointsRelabelAndPropose()
    {
        gt::pick(w, "Комбо1", "У7");
        // Picking У7 proposes S1 2 and angle 55, in place of the defaults 4 and 30.
        QCOMPARE(wt::read(w, kJoint),
                 QStringLiteral("Текст1=0,5;Текст2=0;Текст3=1;Текст18=2;Текст9=2;Текст4=55"));
        QVERIFY(shown(w, "РисунокУ7") && !shown(w, "РисунокУ5"));
        QVERIFY(shown(w, "Текст4") && !shown(w, "Текст2") && !shown(w, "Текст10"));
        QCOMPARE(gt::text(w, "Метка_13"), QStringLiteral("фаска под сварку (f),мм - "));
        QCOMPARE(gt::text(w, "Метка10"), QStringLiteral("- катет (К), мм"));
        gt::pick(w, "Комбо1", "У8");
        // Текст4 still reads the 55 from У7 after the move to У8.
        QCOMPARE(gt::text(w, "Текст4"), QStringLiteral("55"));
        QVERIFY(shown(w, "Текст10"));
        QCOMPARE(gt::text(w, "Метка10"), QStringLiteral("- ширина сварного шва (e), мм"));
        QCOMPARE(gt::text(w, "Метка14"), QStringLiteral("- катет (К), мм"));
        // S1 keeps the bevel size that У7 and У8 wrote, since it is above 0.
        gt::pick(w, "Комбо1", "У5");
        QCOMPARE(gt::text(w, "Текст18"), QStringLiteral("2"));
        QCOMPARE(gt::text(w, "Метка14"), QStringLiteral("- катет (К1), мм"));
    }

    void proposalsByDiameter_data()
    {
        QTest::addColumn<QString>("joint");
        QTest::addColumn<QString>("wall");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("expect"); // b, g, f or S1, K1
        QTest::newRow("У7 57") << "У7" << "4" << "57" << "0,5 1 3 3";
        QTest::newRow("У7 159") << "У7" << "4" << "159" << "1 1,5 4 3";
        QTest::newRow("У8 194") << "У8" << "2" << "194" << "1 1,5 5 2";
        QTest::newRow("У8 219") << "У8" << "5" << "219" << "1,5 1,5 6 3";
        QTest::newRow("У7 245") << "У7" << "5" << "245" << "1,5 2 7 3";
        QTest::newRow("У7 325") << "У7" << "5" << "325" << "1,5 2 8 3";
        QTest::newRow("У8 351") << "У8" << "5" << "351" << "1,5 3 9 3";
        QTest::newRow("У5 45, S 6") << "У5" << "6" << "45" << "0,5 1,5 4 3";
        QTest::newRow("У5 194, S 10") << "У5" << "10" << "194" << "1 2 4 3";
        QTest::newRow("У5 219, S 11") << "У5" << "11" << "219" << "1,5 3 4 3";
    }
    void proposalsByDiameter()
    {
        QFETCH(QString, joint);
        QFETCH(QString, wall);
        QFETCH(QString, diameter);
        QFETCH(QString, expect);
        // Diameter 550 is picked first, so that walls up to 11 pass the D ≥ 2S check. Wall 11 on
        // the default diameter 20 fails, as the failures rows show.
        gt::pick(w, "Комбо5", "550");
        gt::pick(w, "Комбо1", joint);
        gt::pick(w, "Комбо2", wall);
        gt::pick(w, "Комбо5", diameter);
        // The fields are read in the order of the expect column: Текст1 is b, Текст3 is g, Текст18
        // is f or S1, and Текст9 is K1.
        const QStringList got{gt::text(w, "Текст1"), gt::text(w, "Текст3"), gt::text(w, "Текст18"),
                              gt::text(w, "Текст9")};
        QCOMPARE(got.join(' '), expect);
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expect");
        // Wall 11 on diameter 20 gives 22 over 20, so the message appears and the results are
        // emptied.
        QTest::newRow("S 11 on D 20") << QStringList{"pick:Комбо2=11"}
                                      << "Диаметр трубы не может быть меньше\rудвоенной толщины стенки!"
                                      << "Текст6=;Текст7=;Текст8=";
        // The wall edit moves Текст6 to 4, while the masses keep the values of the first
        // calculation.
        QTest::newRow("empty n after the leg") << QStringList{"set:Текст5=", "set:Комбо2=3", "calc"} << inputError()
                                               << "Текст6=4;Текст7=0,012;Текст8=0,008";
        QTest::newRow("K1 emptied") << QStringList{"set:Текст9=", "calc"} << inputError()
                                    << "Текст6=3;Текст7=0,012;Текст8=0,008";
        // The comma is the decimal separator, so 2.5 written with a point is an input error.
        QTest::newRow("S typed with a point") << QStringList{"set:Комбо2=2.5", "calc"} << inputError()
                                              << "Текст6=3;Текст7=0,012;Текст8=0,008";
        QTest::newRow("g1 of У8 emptied") << QStringList{"pick:Комбо1=У8", "set:Текст10=", "calc"} << inputError()
                                          << "Текст6=6,5;Текст7=0,009;Текст8=0,006";
        // Unmatched list texts: an input error, not a silent 0 or 0/0.
        QTest::newRow("material") << QStringList{"set:Комбо3=Медъ", "calc"} << inputError()
                                  << "Текст6=3;Текст7=0,012;Текст8=0,008";
        QTest::newRow("position") << QStringList{"set:Комбо4=Нижн", "calc"} << inputError()
                                  << "Текст6=3;Текст7=0,012;Текст8=0,008";
        QTest::newRow("brand") << QStringList{"set:Комбо7=ОЗС-", "calc"} << inputError()
                               << "Текст6=3;Текст7=0,012;Текст8=0,008";
    }
    void failures()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, message);
        QFETCH(QString, expect);
        // A first calculation gives the baseline 3, 0,012 and 0,008, which input errors must leave
        // in place.
        gt::click(w, "Комманда1");
        // The baseline check is skipped for rows whose first step picks a joint.
        if (!steps.first().startsWith("pick:Комбо1"))
            QCOMPARE(wt::read(w, kResults), QStringLiteral("Текст6=3;Текст7=0,012;Текст8=0,008"));
        run(steps);
        QCOMPARE(gt::boxTexts(), message);
        QCOMPARE(wt::read(w, kResults), expect);
    }

    // The defaults cannot be formed from a wall, diameter or flange thickness
    // that is no number: one input-error box, and nothing computed.
    void proposalFromNoNumber_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pickBox");
        QTest::addColumn<QString>("pickItem");
        QTest::newRow("wall") << "Комбо2" << "," << "Комбо5" << "57";
        QTest::newRow("diameter") << "Комбо5" << "" << "Комбо2" << "3";
        QTest::newRow("flange") << "Текст18" << "" << "Комбо2" << "3";
    }
    void proposalFromNoNumber()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, pickBox);
        QFETCH(QString, pickItem);
        // Results are computed first, so the test can see that the failed proposal leaves them
        // untouched.
        gt::click(w, "Комманда1");
        gt::setText(w, box, text);
        // The pick on the other list starts the proposal, which then reads the text that is no
        // number.
        gt::pick(w, pickBox, pickItem);
        QCOMPARE(gt::boxTexts(), inputError());
        QCOMPARE(wt::read(w, kResults), QStringLiteral("Текст6=3;Текст7=0,012;Текст8=0,008"));
        // "У5" has neither root face nor bevel angle, even after a failed proposal.
        for (const char *name : {"Метка4", "Текст2", "Метка6", "Текст4"})
            QVERIFY2(gt::get<QWidget>(w, name)->isHidden(), name);
    }

    void copperType()
    {
        gt::pick(w, "Комбо6", "Сварка меди");
        // Picking a type sets the material and loads its brands: four for copper, matching the
        // catalogue's copper count, with no brand chosen.
        QCOMPARE(gt::text(w, "Комбо3"), QStringLiteral("Медь"));
        QCOMPARE(wt::items(w, "Комбо7").size(), 4);
        QCOMPARE(gt::text(w, "Комбо7"), QString());
        gt::pick(w, "Комбо8", "под флюсом (а)");
        QCOMPARE(gt::text(w, "Метка13"),
                 QStringLiteral(" сварка дуговая плавящимся электродом, автоматическая под флюсом (ГОСТ 8713-79) "
                                "сварочной электродной проволокой "));
        QCOMPARE(gt::boxTexts(), QString());
    }

    void handsOffResults()
    {
        gt::click(w, "Комманда1");
        gt::doubleClick(w, "Текст9");
        // After the calculation, a double-click on Текст9 leaves registerX reading "2", the K1
        // default.
        QCOMPARE(wt::registerX(), QStringLiteral("2"));
    }
};

QTEST_MAIN(PipeFlangeWeldTest)
#include "pipeflange_test.moc"
