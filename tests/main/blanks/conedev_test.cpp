// The cone development window driven through its controls, and its print.
#include "blanks/conedev.h"
#include "printcheck.h"
#include "windowtest.h"

namespace {
// Result texts of the small drawing and of the large one; the large drawing's names repeat each
// digit.
const char *kSmall = "Текст1;Текст2;Текст3;Текст4;Текст5";
const char *kLarge = "Текст11;Текст22;Текст33;Текст44;Текст55";
} // namespace

class ConeDevelopmentTest : public QObject {
    Q_OBJECT
    Форма23 *w = nullptr;
    bool shown(const char *name) const { return !gt::get<QWidget>(w, name)->isHidden(); }
    // Reads the named texts and joins them with " | ", so that one comparison covers all five
    // results.
    QString values(const char *names) const
    {
        QStringList out;
        for (const QString &n : QString::fromUtf8(names).split(';'))
            out << gt::text(w, n);
        return out.join(" | ");
    }

private slots:
    void initTestCase() { gt::init(); }
    void init()
    {
        gt::clearBoxes();
        w = wt::fresh<Форма23>();
    }
    void cleanup() { wt::close<Форма23>(); }

    void atLoad()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("Развертка конуса"));
        QVERIFY(tarvel::isRegistered(QStringLiteral("Конус1")));
        QVERIFY(!shown("Рисунок2"));
        QVERIFY(!shown("Рисунок3"));
        QCOMPARE(wt::read(w, "D;D1;h"), QStringLiteral("D=;D1=;h="));
        // The form and its labels, Метка3 among them, start with the grey 220 background that
        // printing swaps for white.
        QCOMPARE(pc::backOf(w), QColor(220, 220, 220));
        QCOMPARE(pc::backOf(gt::get<QWidget>(w, "Метка3")), QColor(220, 220, 220));
    }

    void development_data()
    {
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<bool>("large");
        QTest::addColumn<QString>("results");
        // The small row agrees with slant √(50² + 150²) = 158,1, outer radius 158,1 × 200/100 =
        // 316,2 (R316) and angle 360 × 100/316,2 = 113,84°. Rows on the large drawing end their
        // last value with "*".
        QTest::newRow("sector 113°") << "D=200;D1=100;h=150" << false
                                     << "113° 50' 31\" | 158,1 | 229,9 | R316 | 529,9";
        QTest::newRow("ring, cut-out 18°") << "D=200;D1=20;h=30" << true
                                           << "18° 28' 26\" | 94,9 | 209,5 | R105,4 | 210,8*";
        QTest::newRow("full cone 45°") << "D=100;D1=0;h=50" << true
                                       << "105° 26' 30\" | 70,7 | 113,5 | R70,7 | 141,4*";
        // 45.99993°: 60 seconds make a minute and 60 minutes a degree.
        QTest::newRow("carry into the degrees") << "D=200;D1=100;h=388,0974" << false
                                                << "46° 0' 0\" | 391,3 | 422,4 | R783 | 611,6";
    }
    void development()
    {
        QFETCH(QString, inputs);
        QFETCH(bool, large);
        QFETCH(QString, results);
        wt::fill(w, inputs);
        gt::click(w, "Комманда1");
        QCOMPARE(gt::boxTexts(), QString());
        QCOMPARE(shown("Рисунок3"), large);
        QCOMPARE(shown("Рисунок2"), !large);
        QCOMPARE(values(large ? kLarge : kSmall), results);
    }

    // A later large result is drawn on Рисунок3 while the small drawing's texts keep the earlier
    // values.
    void otherDrawingKeepsItsTexts()
    {
        wt::fill(w, "D=200;D1=100;h=150");
        gt::click(w, "Комманда1");
        gt::setText(w, "D1", "20");
        gt::setText(w, "h", "30");
        gt::click(w, "Комманда1");
        QVERIFY(shown("Рисунок3") && !shown("Рисунок2"));
        QCOMPARE(values(kSmall), QStringLiteral("113° 50' 31\" | 158,1 | 229,9 | R316 | 529,9"));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // D1 not below D is refused with focus on D1 even when h is empty, so this check comes
        // before h is read; an empty focus column means focus is not checked.
        QTest::newRow("D = D1") << "D=100;D1=100;h=50" << "D1 должен быть менее D" << "D1";
        QTest::newRow("D < D1, h empty") << "D=50;D1=100;h=" << "D1 должен быть менее D" << "D1";
        QTest::newRow("h empty") << "D=200;D1=100;h=" << ОшибкаДанныхТекст() << "";
        QTest::newRow("h zero") << "D=200;D1=100;h=0" << ОшибкаДанныхТекст() << "";
        QTest::newRow("point") << "D=200.5;D1=100;h=50" << ОшибкаДанныхТекст() << "";
    }
    void refusals()
    {
        QFETCH(QString, inputs);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        // A good result comes first, so a refusal can be seen to leave Рисунок2 and its texts
        // unchanged.
        wt::fill(w, "D=200;D1=100;h=150");
        gt::click(w, "Комманда1");
        gt::clearBoxes();
        wt::fill(w, inputs);
        gt::click(w, "Комманда1");
        QCOMPARE(gt::boxTexts(), message);
        QCOMPARE(gt::boxes()[0].title, QStringLiteral("Извините, но ..."));
        if (!focus.isEmpty())
            QCOMPARE(w->focusWidget(), gt::get<QWidget>(w, focus));
        QVERIFY(shown("Рисунок2"));
        QCOMPARE(values(kSmall), QStringLiteral("113° 50' 31\" | 158,1 | 229,9 | R316 | 529,9"));
    }

    void printsOnWhiteWithoutButtons()
    {
        struct Seen {
            bool buttons = true, heading = true;
            QColor window, label;
        } seen;
        // The callback given to pc::PdfPrint receives the window and records whether any of the
        // three buttons or the heading Метка5 is visible, and the window and label backgrounds.
        pc::PdfPrint pdf([&](QWidget *win) {
            seen.buttons = !win->findChild<QWidget *>("Комманда1")->isHidden()
                || !win->findChild<QWidget *>("Комманда2")->isHidden()
                || !win->findChild<QWidget *>("Комманда3")->isHidden();
            seen.heading = !win->findChild<QWidget *>("Метка5")->isHidden();
            seen.window = pc::backOf(win);
            seen.label = pc::backOf(win->findChild<QWidget *>("Метка2"));
        });
        // Before any development: the inputs alone are required.
        wt::fill(w, "D=200;D1=100;h=150");
        // Комманда3 prints; exactly one page is expected.
        gt::click(w, "Комманда3");
        QCOMPARE(gt::boxTexts(), QString());
        QCOMPARE(pdf.pages(), 1);
        QVERIFY(!seen.buttons && !seen.heading);
        QCOMPARE(seen.window, QColor(255, 255, 255));
        QCOMPARE(seen.label, QColor(255, 255, 255));
        // Everything back as it was.
        for (const char *n : {"Комманда1", "Комманда2", "Комманда3", "Метка5"})
            QVERIFY2(shown(n), n);
        QCOMPARE(pc::backOf(w), QColor(220, 220, 220));
        QCOMPARE(pc::backOf(gt::get<QWidget>(w, "Метка4")), QColor(220, 220, 220));
        // Метка5 stays white after printing, so restoring puts back each widget's own colour
        // rather than grey everywhere.
        QCOMPARE(pc::backOf(gt::get<QWidget>(w, "Метка5")), QColor(255, 255, 255));
    }

    void printNeedsTheInputs()
    {
        pc::PdfPrint pdf;
        wt::fill(w, "D=200;D1=100;h=");
        gt::click(w, "Комманда3");
        // An empty h stops the print with a box, and no page is produced.
        QCOMPARE(gt::boxTexts(), QStringLiteral("Введите исходные данные"));
        QCOMPARE(gt::boxes()[0].title, QStringLiteral("Извините, но ..."));
        QCOMPARE(pdf.pages(), 0);
    }

    void failedPrintRestoresAndTells()
    {
        pc::PdfPrint pdf;
        // An output path inside a folder that does not exist makes the print fail; the box then
        // shows failedText, and buttons and colours are still restored.
        tarvel::printing::setOutputFile(QStringLiteral("/nonexistent-folder/page.pdf"));
        wt::fill(w, "D=200;D1=100;h=150");
        gt::click(w, "Комманда3");
        QCOMPARE(gt::boxTexts(), tarvel::printing::failedText());
        for (const char *n : {"Комманда1", "Комманда2", "Комманда3", "Метка5"})
            QVERIFY2(shown(n), n);
        QCOMPARE(pc::backOf(w), QColor(220, 220, 220));
        QCOMPARE(pc::backOf(gt::get<QWidget>(w, "Метка2")), QColor(220, 220, 220));
    }

    void angleTextHasNoLeadingZeros_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<QString>("text");
        // 0,842° × 60 = 50,52′ and 0,52′ × 60 = 31,2″, giving 113° 50′ 31″. For 0,0175°: 1,05′,
        // then 3″. In the carry rows 59,6″ rounds to 60 and becomes a minute; 45,9999° carries all
        // the way to 46° 0′ 0″.
        QTest::newRow("113.842") << 113.842 << "113° 50' 31\"";
        QTest::newRow("small") << 0.0175 << "0° 1' 3\"";
        QTest::newRow("seconds carry") << 10.0 + 5.0 / 60 + 59.6 / 3600 << "10° 6' 0\"";
        QTest::newRow("full carry") << 45.9999 << "46° 0' 0\"";
    }
    void angleTextHasNoLeadingZeros()
    {
        QFETCH(double, a);
        QFETCH(QString, text);
        QCOMPARE(angleText(a), text);
    }
};

// QTEST_MAIN creates the QApplication and runs every private slot as a test, with init and cleanup
// around each.
QTEST_MAIN(ConeDevelopmentTest)
#include "conedev_test.moc"
