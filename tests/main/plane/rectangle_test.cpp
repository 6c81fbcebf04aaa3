// The rectangle and square window driven through its controls.
#include "guitest.h"
#include "plane/rectangle.h"
#include "shell/mainwindow.h"

class RectangleTest : public QObject {
    Q_OBJECT
    Форма35 *w = nullptr;
    QString results() const
    {
        // Joins the three results, which the rows read as area, perimeter and diagonal: 3 by 4
        // gives 12, 14 and 5. All empty is two spaces.
        return gt::text(w, "Текст3") + ' ' + gt::text(w, "Текст4") + ' ' + gt::text(w, "Текст5");
    }

private slots:
    void initTestCase() { gt::init(); }
    void init()
    {
        gt::clearBoxes();
        w = tarvel::openWindow<Форма35>();
    }
    void cleanup()
    {
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void atLoad()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("Прямоугольник"));
        QVERIFY(gt::get<QRadioButton>(w, "Опция1")->isChecked());
        QCOMPARE(gt::text(w, "Метка4"), QStringLiteral("Длина"));
        QCOMPARE(gt::text(w, "Метка8"), QStringLiteral("Знаков после запятой"));
        QCOMPARE(results(), QStringLiteral("  "));
        QVERIFY(tarvel::isRegistered(QStringLiteral("Прям")));
    }

    void live_data()
    {
        // A negative k is typed into Комбо1 before the inputs, so the runs the input edits start
        // read it. −1 rounds to tens: 12, 14 and 5 all become 10. A k of 0 is picked after the
        // inputs, since the pick starts its own run: square 1 gives 1, 4 and 1.
        QTest::addColumn<bool>("square");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("k");
        QTest::addColumn<QString>("results");
        QTest::newRow("3 by 4") << false << "3" << "4" << "3" << "12 14 5";
        QTest::newRow("square 2") << true << "2" << "" << "3" << "4 8 2,828";
        QTest::newRow("square 1, whole") << true << "1" << "" << "0" << "1 4 1";
        QTest::newRow("width empty") << false << "3" << "" << "3" << "  ";
        QTest::newRow("fractional k") << false << "3" << "4" << "-1" << "10 10 10";
    }
    void live()
    {
        QFETCH(bool, square);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, k);
        QFETCH(QString, results);
        if (square)
            gt::click(w, "Опция2");
        if (k.startsWith('-'))
            gt::setText(w, "Комбо1", k);
        gt::setText(w, "Текст1", a);
        gt::setText(w, "Текст2", b);
        if (k == "0")
            gt::pick(w, "Комбо1", k);
        QCOMPARE(gt::boxTexts(), QString());
        QCOMPARE(this->results(), results);
    }

    void figureSwitch()
    {
        // The length alone gives no results. Switching to square hides the width and its label and
        // relabels the length "Сторона". It then computes 3² = 9, 4·3 = 12 and 3√2 = 4,243.
        gt::setText(w, "Текст1", "3");
        QCOMPARE(results(), QStringLiteral("  "));
        gt::click(w, "Опция2");
        QCOMPARE(gt::text(w, "Метка4"), QStringLiteral("Сторона"));
        QVERIFY(gt::get<QWidget>(w, "Текст2")->isHidden());
        QVERIFY(gt::get<QWidget>(w, "Метка3")->isHidden());
        QCOMPARE(results(), QStringLiteral("9 12 4,243"));
        gt::setText(w, "Текст2", "5"); // hidden, still recomputes the square
        // Text put into the hidden Текст2 is kept. Back on rectangle, 3 by 5 gives 15, 16 and √34
        // = 5,831.
        gt::click(w, "Опция1");
        QVERIFY(!gt::get<QWidget>(w, "Текст2")->isHidden());
        QCOMPARE(gt::text(w, "Текст2"), QStringLiteral("5"));
        QCOMPARE(results(), QStringLiteral("15 16 5,831"));
        gt::setText(w, "Текст1", "");
        QCOMPARE(results(), QStringLiteral("  "));
        QCOMPARE(gt::boxTexts(), QString());
    }

    void loneSeparator()
    {
        // A lone "." in Текст2 raises one box and moves focus to Текст1 rather than leaving it on
        // Текст2. It also empties all results.
        gt::setText(w, "Текст1", "3");
        gt::setText(w, "Текст2", "4");
        auto *b = gt::get<QLineEdit>(w, "Текст2");
        b->setFocus();
        b->clear();
        QTest::keyClick(b, '.');
        QCOMPARE(gt::boxes().size(), 1);
        QCOMPARE(w->focusWidget(), gt::get<QWidget>(w, "Текст1"));
        QCOMPARE(results(), QStringLiteral("  "));
        gt::clearBoxes();
        gt::setText(w, "Текст2", "4");
        // The diagonal of 3 by 4 is copied into the main window's X field.
        gt::doubleClick(w, "Текст5");
        QCOMPARE(tarvel::mainWindow()->X()->text(), QStringLiteral("5"));
    }
};

QTEST_MAIN(RectangleTest)
#include "rectangle_test.moc"
