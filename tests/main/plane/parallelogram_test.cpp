// The parallelogram window driven through its controls.
#include "guitest.h"
#include "plane/parallelogram.h"
#include "shell/mainwindow.h"

class ParallelogramTest : public QObject {
    Q_OBJECT
    Форма50 *w = nullptr;
    QString results() const
    {
        QStringList l;
        // Joins Текст4 to Текст10, so seven empty results join to six spaces.
        for (int i = 4; i <= 10; ++i)
            l << gt::text(w, QStringLiteral("Текст%1").arg(i));
        return l.join(' ');
    }
    // Fills the inputs in order. The expected values read a as the height, A as the angle in
    // degrees, and b as the length.
    void fill(const QString &a, const QString &A, const QString &b)
    {
        gt::setText(w, "Текст1", a);
        gt::setText(w, "Текст2", A);
        gt::setText(w, "Текст3", b);
    }

private slots:
    void initTestCase() { gt::init(); }
    void init()
    {
        gt::clearBoxes();
        w = tarvel::openWindow<Форма50>();
    }
    void cleanup()
    {
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void atLoad()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("Параллелограмм"));
        // Each position is its twip value divided by 15: 380/15 ≈ 25,3 → 25, and 1280/15 ≈ 85,3 →
        // 85.
        QCOMPARE(gt::get<QWidget>(w, "Текст1")->y(), 25); // 380 twips
        QCOMPARE(gt::get<QWidget>(w, "Текст3")->y(), 85); // 1280 twips
        QCOMPARE(results(), QStringLiteral("      "));
        QVERIFY(tarvel::isRegistered(QStringLiteral("Параллелограмм")));
    }

    void solves_data()
    {
        // Take 10, 30° and 50. The expected values are side 10/sin 30° = 20, other side 50 −
        // 10/tan 30° = 32,679, and obtuse angle 150. Area is 32,679·10 = 326,795 and perimeter is
        // 2·(20 + 32,679) = 105,359. At 90° the figure is a 10 by 50 rectangle with equal
        // diagonals √2600 = 50,99.
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("A");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("results");
        QTest::newRow("10, 30°, 50") << "10" << "30" << "50" << "20 32,679 150 18,328 50,99 105,359 326,795";
        QTest::newRow("10, 45°, 20") << "10" << "45" << "20" << "14,142 10 135 10 22,361 48,284 100";
        QTest::newRow("rectangle") << "10" << "90" << "50" << "10 50 90 50,99 50,99 120 500";
    }
    void solves()
    {
        QFETCH(QString, a);
        QFETCH(QString, A);
        QFETCH(QString, b);
        QFETCH(QString, results);
        fill(a, A, b);
        gt::click(w, "Комманда1");
        QCOMPARE(gt::boxTexts(), QString());
        QCOMPARE(this->results(), results);
    }

    void failures_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("A");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("angle 91") << "10" << "91" << "50" << "Угол не должен превышать 90°" << "Текст2";
        // 17 is shorter than the 10/tan 30° ≈ 17,32 that the slant of a 10 high side takes up.
        QTest::newRow("length too short") << "10" << "30" << "17" << "Уточните" << "Текст3";
        QTest::newRow("angle 0") << "10" << "0" << "50" << "Уточните" << "Текст3";
        QTest::newRow("height 0") << "0" << "30" << "50" << "Уточните" << "Текст3";
        // "10.5" uses a dot, which the comma locale does not read as a number.
        QTest::newRow("point") << "10.5" << "30" << "50" << "Уточните" << "Текст3";
    }
    void failures()
    {
        QFETCH(QString, a);
        QFETCH(QString, A);
        QFETCH(QString, b);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        // A valid run first fills every result, so empty results afterwards show they were
        // cleared. Only the angle over 90 has its own message and keeps focus on Текст2; the
        // others send focus to Текст3.
        fill("10", "30", "50");
        gt::click(w, "Комманда1");
        fill(a, A, b);
        gt::click(w, "Комманда1");
        QCOMPARE(gt::boxes().size(), 1);
        QVERIFY(gt::boxes()[0].text.startsWith(message));
        QCOMPARE(results(), QStringLiteral("      "));
        QCOMPARE(w->focusWidget(), gt::get<QWidget>(w, focus));
    }

    void emptyInputAndEditing()
    {
        // An empty length raises no box and only moves focus from Текст2 to Текст1.
        fill("10", "30", "");
        gt::get<QWidget>(w, "Текст2")->setFocus();
        gt::click(w, "Комманда1");
        QCOMPARE(gt::boxTexts(), QString());
        QCOMPARE(w->focusWidget(), gt::get<QWidget>(w, "Текст1"));
        gt::setText(w, "Текст3", "50");
        gt::click(w, "Комманда1");
        // Picking 0 decimals recomputes at once: 32,679 → 33 and 326,795 → 327. The key typed into
        // Текст2 afterwards empties all results.
        gt::pick(w, "Комбо1", "0");
        QCOMPARE(results(), QStringLiteral("20 33 150 18 51 105 327"));
        gt::doubleClick(w, "Текст10");
        QCOMPARE(tarvel::mainWindow()->X()->text(), QStringLiteral("327"));
        QTest::keyClicks(gt::get<QLineEdit>(w, "Текст2"), "5");
        QCOMPARE(results(), QStringLiteral("      "));
    }
};

QTEST_MAIN(ParallelogramTest)
#include "parallelogram_test.moc"
