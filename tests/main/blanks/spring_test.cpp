// The spring window driven through its controls, and its print.
#include "blanks/spring.h"
#include "printcheck.h"
#include "windowtest.h"

// Drives the spring window (Форма24) through its controls and checks its computed results, its
// refusal messages and its printed page. Before each test function, and before each of its data
// rows, init clears the recorded message boxes and opens a fresh window, and cleanup closes it, so
// no state carries from one run to the next. Each calculation test optionally picks Опция2, fills
// inputs given as "name=value;..." text, clicks Комманда1, and compares the read-back "L=..;M=.."
// text. The print tests create a pc::PdfPrint that counts printed pages; in printLook it also gets
// a callback that inspects the window while it is being printed.
class SpringWindowTest : public QObject {
    Q_OBJECT
    Форма24 *w = nullptr;
    // Uses the widget's own hidden flag, so a control counts as shown even when the test window
    // itself is not on screen.
    bool shown(const char *name) const { return !gt::get<QWidget>(w, name)->isHidden(); }

private slots:
    void initTestCase() { gt::init(); }
    void init()
    {
        // Clearing first makes gt::boxTexts report only the boxes raised while the current test
        // runs.
        gt::clearBoxes();
        w = wt::fresh<Форма24>();
    }
    void cleanup() { wt::close<Форма24>(); }

    void atLoad()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("Пружина"));
        QVERIFY(tarvel::isRegistered(QStringLiteral("Прижина")));
        QVERIFY(gt::get<QRadioButton>(w, "Опция1")->isChecked());
        QVERIFY(shown("Рисунок1") && !shown("Рисунок2") && shown("t") && shown("Метка1"));
        QCOMPARE(gt::text(w, "Метка7"), QStringLiteral("M") + QStringLiteral("асса, кг"));
        QCOMPARE(pc::backOf(w), QColor(255, 220, 240));
        QCOMPARE(pc::backOf(gt::get<QWidget>(w, "Метка6")), QColor(255, 255, 192));
    }

    void spring_data()
    {
        QTest::addColumn<bool>("extension");
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("results");
        // Each row gives the kind flag, the inputs, and the expected L and M, with a decimal
        // comma. The extension row leaves t empty because extension hides the pitch.
        QTest::newRow("compression 20/2/50/5") << false << "D=20;D1=2;h=50;t=5" << "L=647;M=0,016";
        QTest::newRow("extension 20/2/40") << true << "D=20;D1=2;h=40;t=" << "L=1210;M=0,03";
        QTest::newRow("compression 50/5/100/12") << false << "D=50;D1=5;h=100;t=12" << "L=1376;M=0,212";
        // D=7 with wire 2 sits just above the D = 3d refusal in refusals (6 = 3 × 2), so the
        // boundary itself is refused and the next millimetre computes.
        QTest::newRow("D just above 3d") << false << "D=7;D1=2;h=50;t=5" << "L=188;M=0,005";
    }
    void spring()
    {
        QFETCH(bool, extension);
        QFETCH(QString, inputs);
        QFETCH(QString, results);
        if (extension)
            wt::choose(w, "Опция2");
        wt::fill(w, inputs);
        gt::click(w, "Комманда1");
        // A valid computation must raise no message box.
        QCOMPARE(gt::boxTexts(), QString());
        QCOMPARE(wt::read(w, "L;M"), results);
        // A double-click on M hands its text to the register, which wt::registerX reads back.
        gt::doubleClick(w, "M");
        QCOMPARE(wt::registerX(), gt::text(w, "M"));
    }

    void refusals_data()
    {
        QTest::addColumn<bool>("extension");
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("message");
        QTest::newRow("D = 3d") << false << "D=6;D1=2;h=50;t=5" << "Уточните диаметры проволоки и пружины!";
        QTest::newRow("pitch 0") << false << "D=20;D1=2;h=50;t=0" << ОшибкаДанныхТекст();
        QTest::newRow("pitch empty") << false << "D=20;D1=2;h=50;t=" << ОшибкаДанныхТекст();
        QTest::newRow("extension, wire 0") << true << "D=20;D1=0;h=40" << ОшибкаДанныхТекст();
    }
    void refusals()
    {
        QFETCH(bool, extension);
        QFETCH(QString, inputs);
        QFETCH(QString, message);
        if (extension)
            wt::choose(w, "Опция2");
        // A valid run first fills L and M, so the test can show that a refusal leaves them
        // untouched.
        wt::fill(w, "D=20;D1=2;h=50;t=5");
        gt::click(w, "Комманда1");
        const QString before = wt::read(w, "L;M");
        QVERIFY(!gt::text(w, "L").isEmpty());
        wt::fill(w, inputs);
        gt::click(w, "Комманда1");
        QCOMPARE(gt::boxTexts(), message);
        QCOMPARE(gt::boxes()[0].title, QStringLiteral("Извините, но ..."));
        // Only the diameter refusal moves focus, to the wire field D1.
        if (message.startsWith(QStringLiteral("Уточните диаметры")))
            QCOMPARE(w->focusWidget(), gt::get<QWidget>(w, "D1"));
        QCOMPARE(wt::read(w, "L;M"), before);
    }

    void kindSwitchKeepsThePitch()
    {
        wt::fill(w, "D=20;D1=2;h=50;t=5");
        gt::click(w, "Комманда1");
        wt::choose(w, "Опция2");
        // Switching the kind empties both results.
        QCOMPARE(wt::read(w, "L;M"), QStringLiteral("L=;M="));
        QVERIFY(!shown("Рисунок1") && shown("Рисунок2") && !shown("t") && !shown("Метка1"));
        wt::choose(w, "Опция1");
        QVERIFY(shown("t"));
        // The pitch typed under compression survives the round trip through extension, where t is
        // hidden.
        QCOMPARE(gt::text(w, "t"), QStringLiteral("5"));
    }

    void printNeedsTheKindsInputs_data()
    {
        QTest::addColumn<bool>("extension");
        QTest::addColumn<int>("pages");
        QTest::newRow("compression, pitch empty") << false << 0;
        // With t empty, compression refuses to print and asks for inputs, while extension, which
        // has no pitch, prints one page.
        QTest::newRow("extension, pitch empty") << true << 1;
    }
    void printNeedsTheKindsInputs()
    {
        QFETCH(bool, extension);
        QFETCH(int, pages);
        pc::PdfPrint pdf;
        if (extension)
            wt::choose(w, "Опция2");
        wt::fill(w, "D=20;D1=2;h=40;t=");
        gt::click(w, "Комманда3");
        QCOMPARE(pdf.pages(), pages);
        QCOMPARE(gt::boxTexts(), pages ? QString() : QStringLiteral("Введите исходные данные"));
    }

    void printLook()
    {
        QStringList hidden;
        QColor window, chosen, label;
        // The callback runs during printing, so it records which controls are hidden and which
        // colours are set at that moment, not afterwards.
        pc::PdfPrint pdf([&](QWidget *win) {
            for (const char *n : {"Комманда1", "Комманда2", "Комманда3", "Метка6", "Опция1", "Опция2"})
                if (win->findChild<QWidget *>(n)->isHidden())
                    hidden << n;
            window = pc::backOf(win);
            chosen = pc::backOf(win->findChild<QWidget *>("Опция2"));
            label = pc::backOf(win->findChild<QWidget *>("Метка7"));
        });
        wt::choose(w, "Опция2");
        wt::fill(w, "D=20;D1=2;h=40");
        gt::click(w, "Комманда1");
        gt::click(w, "Комманда3");
        QCOMPARE(pdf.pages(), 1);
        // Опция2 is the chosen kind and stays on the page; every other listed control is hidden
        // for the print.
        QCOMPARE(hidden.join(' '), QStringLiteral("Комманда1 Комманда2 Комманда3 Метка6 Опция1"));
        QCOMPARE(window, QColor(255, 255, 255));
        QCOMPARE(chosen, QColor(255, 255, 255));
        QCOMPARE(label, QColor(255, 255, 255));
        // After printing, every control is shown again and the pink and yellow backgrounds come
        // back.
        for (const char *n : {"Комманда1", "Комманда2", "Комманда3", "Метка6", "Опция1", "Опция2"})
            QVERIFY2(shown(n), n);
        for (const char *n : {"Опция1", "Опция2", "Метка1", "Метка7"})
            QCOMPARE(pc::backOf(gt::get<QWidget>(w, n)), QColor(255, 220, 240));
        QCOMPARE(pc::backOf(w), QColor(255, 220, 240));
        QCOMPARE(pc::backOf(gt::get<QWidget>(w, "Метка6")), QColor(255, 255, 192));
    }
};

QTEST_MAIN(SpringWindowTest)
#include "spring_test.moc"
