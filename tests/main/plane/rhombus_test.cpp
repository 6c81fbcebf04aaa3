// The rhombus window driven through its controls.
#include "guitest.h"
#include "plane/rhombus.h"
#include "shell/mainwindow.h"

class RhombusTest : public QObject {
    Q_OBJECT
    Форма51 *w = nullptr;
    QString results() const
    {
        // Joins Текст4 to Текст9, so six empty results join to five spaces.
        QStringList l;
        for (int i = 4; i <= 9; ++i)
            l << gt::text(w, QStringLiteral("Текст%1").arg(i));
        return l.join(' ');
    }
    // The two angle labels joined with "|", which is "|" alone when both are empty.
    QString angles() const { return gt::text(w, "Метка7") + '|' + gt::text(w, "Метка9"); }

private slots:
    void initTestCase() { gt::init(); }
    void init()
    {
        gt::clearBoxes();
        w = tarvel::openWindow<Форма51>();
    }
    void cleanup()
    {
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void solves_data()
    {
        // For diagonals 6 and 8, the side is √(3² + 4²) = 5 and the angles are 2·atan(8/6) =
        // 106,26° and 73,74°. The fourth value is 6·8/(2·5) = 4,8, the perimeter is 20 and the
        // area is 6·8/2 = 24. Swapping the diagonals swaps the angles. The labels give each angle
        // in degrees, minutes and seconds.
        QTest::addColumn<QString>("d1");
        QTest::addColumn<QString>("d2");
        QTest::addColumn<QString>("results"); // side, angle 1, angle 2, diameter, perimeter, area
        QTest::addColumn<QString>("angles");
        QTest::newRow("6 and 8") << "6" << "8" << "5 106,26 73,74 4,8 20 24" << "106° 15' 37\"|73° 44' 23\"";
        QTest::newRow("8 and 6") << "8" << "6" << "5 73,74 106,26 4,8 20 24" << "73° 44' 23\"|106° 15' 37\"";
        QTest::newRow("square") << "10" << "10" << "7,071 90 90 7,071 28,284 50" << "90° 00' 00\"|90° 00' 00\"";
    }
    void solves()
    {
        QFETCH(QString, d1);
        QFETCH(QString, d2);
        QFETCH(QString, results);
        QFETCH(QString, angles);
        QCOMPARE(w->windowTitle(), QStringLiteral("Ромб"));
        QVERIFY(tarvel::isRegistered(QStringLiteral("Ромб")));
        gt::setText(w, "Текст1", d1);
        gt::setText(w, "Текст2", d2);
        gt::click(w, "Комманда1");
        QCOMPARE(gt::boxTexts(), QString());
        QCOMPARE(this->results(), results);
        QCOMPARE(this->angles(), angles);
    }

    void failures_data()
    {
        QTest::addColumn<QString>("d1");
        QTest::addColumn<QString>("d2");
        QTest::newRow("d2 zero") << "6" << "0";
        QTest::newRow("d1 zero") << "0" << "8";
        QTest::newRow("no number") << "6" << ",";
    }
    void failures()
    {
        QFETCH(QString, d1);
        QFETCH(QString, d2);
        // A valid run first fills results and labels, so empty ones afterwards show they were
        // cleared. A zero diagonal or a lone "," raises the generic box and pulls focus from
        // Текст2 to Текст1.
        gt::setText(w, "Текст1", "6");
        gt::setText(w, "Текст2", "8");
        gt::click(w, "Комманда1");
        gt::setText(w, "Текст1", d1);
        gt::setText(w, "Текст2", d2);
        gt::get<QWidget>(w, "Текст2")->setFocus();
        gt::click(w, "Комманда1");
        QCOMPARE(gt::boxes().size(), 1);
        QVERIFY(gt::boxes()[0].text.startsWith(QStringLiteral("Уточните исходные данные!")));
        QCOMPARE(results(), QStringLiteral("     "));
        QCOMPARE(angles(), QStringLiteral("|")); // no angle text of former diagonals stays
        QCOMPARE(w->focusWidget(), gt::get<QWidget>(w, "Текст1"));
    }

    void editingEmptiesFormerResults()
    {
        // An empty second diagonal raises no box. At 0 decimals the values round as 4,8 → 5,
        // 106,26 → 106 and 73,74 → 74. The key typed into Текст1 afterwards empties results and
        // angle labels.
        gt::setText(w, "Текст1", "6");
        gt::get<QWidget>(w, "Текст2")->setFocus();
        gt::click(w, "Комманда1");
        QCOMPARE(gt::boxTexts(), QString()); // an empty input only moves the focus
        QCOMPARE(w->focusWidget(), gt::get<QWidget>(w, "Текст1"));
        gt::setText(w, "Текст2", "8");
        gt::pick(w, "Комбо1", "0");
        QCOMPARE(results(), QStringLiteral("5 106 74 5 20 24"));
        gt::doubleClick(w, "Текст5");
        QCOMPARE(tarvel::mainWindow()->X()->text(), QStringLiteral("106"));
        QTest::keyClicks(gt::get<QLineEdit>(w, "Текст1"), "0");
        QCOMPARE(results(), QStringLiteral("     "));
        QCOMPARE(angles(), QStringLiteral("|"));
    }
};

QTEST_MAIN(RhombusTest)
#include "rhombus_test.moc"
