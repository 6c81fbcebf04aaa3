// The pipe butt weld window driven through its controls.
#include "welding/pipeweld.h"
#include "windowtest.h"

#include "shell/helpers.h"

namespace {
// Tests the pipe butt weld window Форма44. The joints С17, С8 and С2, the wall Комбо2, the
// diameter Комбо5, the material, position and brand, and the joint sizes feed the results Текст6,
// Текст7 and Текст8. Results are computed on a click of Комманда1 or on a list pick. Each test
// clears the recorded boxes and opens a fresh window, and cleanup closes it. kResults lists the
// result fields, and kJoint lists the wall and joint sizes in read order.
const QString kResults = QStringLiteral("Текст6;Текст7;Текст8");
const QString kJoint = QStringLiteral("Комбо2;Текст1;Текст2;Текст3;Текст4");
QString inputError() { return ОшибкаДанныхТекст(); }
bool shown(const QWidget *w, const char *name) { return !gt::get<QWidget>(w, name)->isHidden(); }
} // namespace

class PipeButtWeldTest : public QObject {
    Q_OBJECT
    Форма44 *w = nullptr;

private slots:
    void initTestCase() { gt::init(); }
    void init()
    {
        gt::clearBoxes();
        w = wt::fresh<Форма44>();
    }
    void cleanup() { wt::close<Форма44>(); }

    void opening()
    {
        QVERIFY(tarvel::isRegistered(QStringLiteral("Трубы")));
        QCOMPARE(w->windowTitle(), QStringLiteral("Расчет для труб"));
        QCOMPARE(wt::read(w, "Комбо1;Комбо3;Комбо4;Комбо5;Текст5;" + kJoint),
                 QStringLiteral("Комбо1=С17;Комбо3=Сталь;Комбо4=Горизонтальное;Комбо5=20;Текст5=1;"
                                "Комбо2=3;Текст1=1;Текст2=0,5;Текст3=2;Текст4=30"));
        // С17 offers 25 walls, while С2 cuts the list to 4. The 74 diameters match the catalogue's
        // pipe table.
        QCOMPARE(wt::items(w, "Комбо2").size(), 25);
        QCOMPARE(wt::items(w, "Комбо5").size(), 74);
        QVERIFY(shown(w, "РисунокС17") && !shown(w, "РисунокС8") && !shown(w, "РисунокС2"));
        QCOMPARE(wt::read(w, kResults), QStringLiteral("Текст6=;Текст7=;Текст8="));
        QCOMPARE(gt::boxTexts(), QString());
        // Tab goes from the inputs to "Считать", the results and the lists.
        QCOMPARE(gt::get<QWidget>(w, "Текст4")->nextInFocusChain(), gt::get<QWidget>(w, "Комманда1"));
        QCOMPARE(gt::get<QWidget>(w, "Комманда1")->nextInFocusChain(), gt::get<QWidget>(w, "Текст6"));
    }

    // Each frame has its own ground; the wire frame of this window is light yellow.
    void frameColours()
    {
        const auto back = [this](const char *name) {
            return gt::get<QWidget>(w, name)->palette().color(QPalette::Window);
        };
        QCOMPARE(back("Рамка1"), QColor(255, 224, 192));
        QCOMPARE(back("Рамка3"), QColor(192, 255, 255));
        QCOMPARE(back("Рамка4"), QColor(255, 255, 192));
        // Метка13 has the same colour as Рамка4.
        QCOMPARE(back("Метка13"), QColor(255, 255, 192));
        QCOMPARE(back("Рамка2"), QColor(255, 192, 255));
    }

    void computes_data()
    {
        QTest::addColumn<QStringList>("steps"); // "pick:box=item", "set:box=text" or "calc"
        QTest::addColumn<QString>("expect");
        QTest::newRow("defaults") << QStringList{"calc"} << "Текст6=7,9;Текст7=0,017;Текст8=0,012";
        QTest::newRow("С8 108 x 5, n 10")
            << QStringList{"set:Текст5=10", "pick:Комбо1=С8", "pick:Комбо5=108", "pick:Комбо2=5"}
            << "Текст6=10,3;Текст7=1,595;Текст8=1,079";
        // Picking С2 and then wall 3 computes without a click.
        QTest::newRow("С2 b 1 is a whole width") << QStringList{"pick:Комбо1=С2", "pick:Комбо2=3"}
                                                  << "Текст6=5;Текст7=0,008;Текст8=0,005";
        // Wall 10 on the default diameter 20 makes 2S equal to D, which is accepted.
        QTest::newRow("D equal to 2S passes") << QStringList{"pick:Комбо2=10"} << "Текст6=16,4;Текст7=0,065;Текст8=0,044";
        QTest::newRow("n 0") << QStringList{"set:Текст5=0", "calc"} << "Текст6=7,9;Текст7=0;Текст8=0";
        QTest::newRow("joint text shortened") << QStringList{"calc", "set:Комбо1=С1", "calc"}
                                              << "Текст6=;Текст7=;Текст8=";
    }
    void computes()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, expect);
        // The step forms are "calc", which clicks Комманда1, "pick:box=item", which picks, and
        // anything else, which sets the text after the first '=' into the box named before it.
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
        QCOMPARE(gt::boxTexts(), QString());
        QCOMPARE(wt::read(w, kResults), expect);
    }

    void proposalsByJointAndWall_data()
    {
        QTest::addColumn<QString>("joint");
        QTest::addColumn<QString>("wall");
        QTest::addColumn<QString>("expect");
        QTest::newRow("С17 2") << "С17" << "2" << "Комбо2=2;Текст1=0;Текст2=0;Текст3=0;Текст4=30";
        QTest::newRow("С17 8") << "С17" << "8" << "Комбо2=8;Текст1=2;Текст2=1;Текст3=2;Текст4=30";
        QTest::newRow("С17 14") << "С17" << "14" << "Комбо2=14;Текст1=2;Текст2=1;Текст3=2,5;Текст4=30";
        QTest::newRow("С17 22") << "С17" << "22" << "Комбо2=22;Текст1=3,5;Текст2=2;Текст3=3,5;Текст4=30";
        QTest::newRow("С8 20") << "С8" << "20" << "Комбо2=20;Текст1=2,5;Текст2=1,5;Текст3=2,5;Текст4=50";
        QTest::newRow("С8 22") << "С8" << "22" << "Комбо2=22;Текст1=3;Текст2=2;Текст3=3,5;Текст4=50";
        QTest::newRow("С2 2") << "С2" << "2" << "Комбо2=2;Текст1=0,5;Текст2=0;Текст3=1,5;Текст4=30";
        QTest::newRow("С2 4") << "С2" << "4" << "Комбо2=4;Текст1=1,5;Текст2=0;Текст3=2;Текст4=30";
        QTest::newRow("С2 5") << "С2" << "5" << "Комбо2=5;Текст1=2;Текст2=0;Текст3=2;Текст4=30";
    }
    void proposalsByJointAndWall()
    {
        QFETCH(QString, joint);
        QFETCH(QString, wall);
        QFETCH(QString, expect);
        // Diameter 219 is picked first, so every wall in the rows, up to 22, passes D ≥ 2S (44 ≤
        // 219).
        gt::pick(w, "Комбо5", "219");
        gt::pick(w, "Комбо1", joint);
        gt::pick(w, "Комбо2", wall);
        QCOMPARE(wt::read(w, kJoint), expect);
        const bool c2 = joint == "С2";
        QCOMPARE(shown(w, "Текст2"), !c2);
        QCOMPARE(shown(w, "Текст4"), !c2);
        QCOMPARE(shown(w, "РисунокС2"), c2);
        // С2 hides the root face and angle fields and cuts the wall list to 4.
        QCOMPARE(wt::items(w, "Комбо2").size(), c2 ? 4 : 25);
    }

    void checks_data()
    {
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expect");
        // A root face of 3, equal to the default wall 3, already fails, so c must stay below S.
        // The results of the first click remain.
        QTest::newRow("c equal to S")
            << "Текст2=3" << "притупление кромки (с) не должно превышать\r толщины стенки (S)!"
            << "Текст6=7,9;Текст7=0,017;Текст8=0,012";
        QTest::newRow("c 12 over S 9") << "Комбо2=9;Текст2=12"
                                       << "притупление кромки (с) не должно превышать\r толщины стенки (S)!"
                                       << "Текст6=7,9;Текст7=0,017;Текст8=0,012";
        // Wall 10,5 doubled is 21, which exceeds diameter 20. Unlike the other checks, this one
        // empties the results.
        QTest::newRow("S 10,5 on D 20") << "Комбо2=10,5"
                                        << "Диаметр трубы не может быть меньше\rудвоенной толщины стенки!"
                                        << "Текст6=;Текст7=;Текст8=";
        QTest::newRow("S typed with a point") << "Комбо2=2.5" << inputError()
                                              << "Текст6=7,9;Текст7=0,017;Текст8=0,012";
        QTest::newRow("unmatched position") << "Комбо4=Потолочно" << inputError()
                                            << "Текст6=7,9;Текст7=0,017;Текст8=0,012";
        QTest::newRow("unmatched brand") << "Комбо7=ОЗС-1" << inputError()
                                         << "Текст6=7,9;Текст7=0,017;Текст8=0,012";
    }
    void checks()
    {
        QFETCH(QString, inputs);
        QFETCH(QString, message);
        QFETCH(QString, expect);
        // The first click sets the baseline results. wt::fill then applies the inputs, and the
        // second click runs the checks.
        gt::click(w, "Комманда1");
        wt::fill(w, inputs);
        gt::click(w, "Комманда1");
        QCOMPARE(gt::boxTexts(), message);
        QCOMPARE(wt::read(w, kResults), expect);
        // When the root face check fails, the focus is moved to Текст2.
        if (message.startsWith("притупление"))
            QCOMPARE(w->focusWidget(), gt::get<QWidget>(w, "Текст2"));
    }

    // С2 has no proposal for walls above 5 mm: the message, and no results.
    void c2WallTooThick()
    {
        gt::pick(w, "Комбо1", "С2");
        // Picking С2 computes at once, so results exist before the failure.
        QVERIFY(!gt::text(w, "Текст7").isEmpty());
        gt::setText(w, "Комбо2", "6");
        gt::pick(w, "Комбо5", "57");
        // Wall 6 is above what С2 provides for. The diameter pick runs the proposal, which raises
        // the message, empties the results and zeroes Текст1 to Текст3.
        QCOMPARE(gt::boxTexts(), QStringLiteral("большая толщина стенок\rне предусмотрена!"));
        QCOMPARE(wt::read(w, kResults), QStringLiteral("Текст6=;Текст7=;Текст8="));
        QCOMPARE(wt::read(w, "Текст1;Текст2;Текст3"), QStringLiteral("Текст1=0;Текст2=0;Текст3=0"));
    }

    // A wall that is no number: one input-error box, nothing computed.
    // A wall that is no number stops the proposal with the input-error box;
    // the fields the joint does not use stay hidden.
    void wallNoNumberOnPick_data()
    {
        QTest::addColumn<QString>("joint");
        QTest::addColumn<bool>("rootFaceShown");
        QTest::addColumn<QString>("expect");
        QTest::newRow("С17") << "С17" << true << "Текст6=7,9;Текст7=0,017;Текст8=0,012";
        QTest::newRow("С2") << "С2" << false << "Текст6=4,5;Текст7=0,006;Текст8=0,004";
    }
    void wallNoNumberOnPick()
    {
        QFETCH(QString, joint);
        QFETCH(bool, rootFaceShown);
        QFETCH(QString, expect);
        // The joint is picked only when it differs from the current one, and С17 is already the
        // default.
        if (joint != gt::text(w, "Комбо1"))
            gt::pick(w, "Комбо1", joint);
        gt::click(w, "Комманда1");
        // Boxes from the calculation are dropped, so only the box from the failed proposal is
        // compared.
        gt::clearBoxes();
        gt::setText(w, "Комбо2", ",");
        gt::pick(w, "Комбо5", "57");
        QCOMPARE(gt::boxTexts(), inputError());
        // The С2 results come from the calculation before the failure, and they stay.
        QCOMPARE(wt::read(w, kResults), expect);
        for (const char *name : {"Метка4", "Текст2", "Метка6", "Текст4"})
            QCOMPARE(!gt::get<QWidget>(w, name)->isHidden(), rootFaceShown);
    }

    // The exit button shows a picture of its word and closes the window.
    void exitButton()
    {
        auto *quit = gt::get<QPushButton>(w, "Комманда2");
        QCOMPARE(quit->text(), QStringLiteral("Выход"));
        QVERIFY(!quit->icon().isNull());
        QPointer<QWidget> gone = w;
        gt::click(w, "Комманда2");
        // Flushing DeferredDelete events runs any pending deleteLater. The QPointer turns null
        // once its window is destroyed, so it shows whether the window is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(gone.isNull());
    }

    void handsOffResults()
    {
        gt::click(w, "Комманда1");
        gt::doubleClick(w, "Текст6");
        // After the calculation, a double-click on Текст6 leaves registerX reading "7,9", the
        // computed value of Текст6.
        QCOMPARE(wt::registerX(), QStringLiteral("7,9"));
    }
};

QTEST_MAIN(PipeButtWeldTest)
#include "pipeweld_test.moc"
