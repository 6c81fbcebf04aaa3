// The right triangle window driven through its controls.
#include "guitest.h"
#include "plane/righttriangle.h"
#include "shell/mainwindow.h"

class RightTriangleTest : public QObject {
    Q_OBJECT
    Форма36 *w = nullptr;
    QString results() const
    {
        // Joins Текст3 to Текст9, so seven empty results join to six spaces. The legs 3 and 4 row
        // reads them as hypotenuse, angle 1, angle 2, area, perimeter, inscribed radius and
        // circumscribed radius.
        QStringList l;
        for (int i = 3; i <= 9; ++i)
            l << gt::text(w, QStringLiteral("Текст%1").arg(i));
        return l.join(' ');
    }
    // The captions of the two inputs and the three first results follow the chosen pair. Опция4
    // moves "Гипотенуза" to the second place.
    QString captions() const
    {
        QStringList l;
        for (int i = 1; i <= 5; ++i)
            l << gt::text(w, QStringLiteral("Метка%1").arg(i));
        return l.join('|');
    }
    // The option is clicked before the texts. A click recomputes from what the boxes hold, so a
    // fill can raise a box before the button is pressed.
    void fill(int opt, const QString &t1, const QString &t2)
    {
        gt::click(w, QStringLiteral("Опция%1").arg(opt));
        gt::setText(w, "Текст1", t1);
        gt::setText(w, "Текст2", t2);
    }

private slots:
    void initTestCase() { gt::init(); }
    void init()
    {
        gt::clearBoxes();
        w = tarvel::openWindow<Форма36>();
    }
    void cleanup()
    {
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void atLoad()
    {
        // A fresh window shows the two-legs captions, all results empty, and focus on Текст1.
        QCOMPARE(w->windowTitle(), QStringLiteral("Треугольник прямоугольный"));
        QCOMPARE(captions(), QStringLiteral("Катет 1|Угол 1|Катет 2|Гипотенуза|Угол 2"));
        QCOMPARE(gt::text(w, "Метка9"), QStringLiteral("R описанной окружности"));
        QCOMPARE(results(), QStringLiteral("      "));
        QCOMPARE(w->focusWidget(), gt::get<QWidget>(w, "Текст1"));
        QVERIFY(tarvel::isRegistered(QStringLiteral("ТреугП")));
    }

    void solves_data()
    {
        // Legs 3 and 4 give 5, atan(3/4) = 36,87°, 53,13°, area 6 and perimeter 12. The inscribed
        // radius is (3 + 4 − 5)/2 = 1 and the circumscribed radius is 5/2 = 2,5, which is 3 at 0
        // decimals. When an angle is given, Метка11 stays empty. Hypotenuse 5 with 30° gives legs
        // 5·sin 30° = 2,5 and 5·cos 30° = 4,33.
        QTest::addColumn<int>("opt");
        QTest::addColumn<QString>("t1");
        QTest::addColumn<QString>("t2");
        QTest::addColumn<QString>("k");
        QTest::addColumn<QString>("results");
        QTest::addColumn<QString>("angles");
        QTest::newRow("legs 3 and 4") << 3 << "3" << "4" << "3" << "5 36,87 53,13 6 12 1 2,5"
                                      << "36° 52' 12\"|53° 07' 48\"";
        QTest::newRow("legs 3 and 4, whole") << 3 << "3" << "4" << "0" << "5 37 53 6 12 1 3"
                                             << "36° 52' 12\"|53° 07' 48\"";
        QTest::newRow("leg 3, adjacent 30") << 1 << "3" << "30" << "3" << "1,732 3,464 60 2,598 8,196 0,634 1,732"
                                            << "|60° 00' 00\"";
        QTest::newRow("leg 3, opposite 60") << 2 << "3" << "60" << "3" << "1,732 3,464 30 2,598 8,196 0,634 1,732"
                                            << "|30° 00' 00\"";
        QTest::newRow("leg 3, hypotenuse 5") << 4 << "3" << "5" << "3" << "4 36,87 53,13 6 12 1 2,5"
                                             << "36° 52' 12\"|53° 07' 48\"";
        QTest::newRow("hypotenuse 5, angle 30") << 5 << "5" << "30" << "3" << "2,5 4,33 60 5,413 11,83 0,915 2,5"
                                                << "|60° 00' 00\"";
        // With leg 1 and 89,99°, tan 89,99° ≈ 5729,58 → 5729,6. The other angle, 0,01° = 36",
        // shows 0 at one decimal. The inscribed radius is (1 + 5729,58 − 5729,58)/2 ≈ 0,5.
        QTest::newRow("angle 89,99 passes") << 1 << "1" << "89,99" << "1" << "5729,6 5729,6 0 2864,8 11460,2 0,5 2864,8"
                                            << "|0° 00' 36\"";
    }
    void solves()
    {
        QFETCH(int, opt);
        QFETCH(QString, t1);
        QFETCH(QString, t2);
        QFETCH(QString, k);
        QFETCH(QString, results);
        QFETCH(QString, angles);
        // The decimals are typed, not picked, and the button's run reads the typed text.
        gt::setText(w, "Комбо1", k);
        fill(opt, t1, t2);
        gt::click(w, "Комманда1");
        QCOMPARE(gt::boxTexts(), QString());
        QCOMPARE(this->results(), results);
        QCOMPARE(gt::text(w, "Метка11") + '|' + gt::text(w, "Метка12"), angles);
    }

    void unrounded()
    {
        // Asking 15 decimals yields 15 significant digits rather than 15 places: √3 shows 14
        // decimals, and atan(3/4) in degrees shows 13.
        gt::setText(w, "Комбо1", "15");
        fill(1, "3", "30");
        gt::click(w, "Комманда1");
        QCOMPARE(gt::text(w, "Текст3"), QStringLiteral("1,73205080756888"));
        fill(3, "3", "4");
        gt::click(w, "Комманда1");
        QCOMPARE(gt::text(w, "Текст4"), QStringLiteral("36,8698976458441"));
    }

    void refused_data()
    {
        QTest::addColumn<int>("opt");
        QTest::addColumn<QString>("t1");
        QTest::addColumn<QString>("t2");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // "\r" separates the two lines of the message, and boxTexts compares the whole text.
        // Angles of 90 or more keep focus on Текст2. A leg equal to the hypotenuse sends it to
        // Текст1.
        const QString angle = "Уточните значение угла.\rОн должен быть менее 90°!";
        QTest::newRow("adjacent 90") << 1 << "3" << "90" << angle << "Текст2";
        QTest::newRow("opposite 90") << 2 << "3" << "90" << angle << "Текст2";
        QTest::newRow("hypotenuse and 95") << 5 << "3" << "95" << angle << "Текст2";
        QTest::newRow("hypotenuse equals leg") << 4 << "3" << "3"
                                               << "Уточните значение параметров.\rКатет должен быть меньше гипотенузы!"
                                               << "Текст1";
    }
    void refused()
    {
        QFETCH(int, opt);
        QFETCH(QString, t1);
        QFETCH(QString, t2);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        fill(opt, t1, t2);
        gt::click(w, "Комманда1");
        QCOMPARE(gt::boxTexts(), message);
        QCOMPARE(gt::boxes()[0].title, QStringLiteral("Извините, но ..."));
        QCOMPARE(results(), QStringLiteral("      "));
        QCOMPARE(w->focusWidget(), gt::get<QWidget>(w, focus));
    }

    void failures_data()
    {
        // The results keep what the run wrote before it failed. Legs 3 and 0 leave only the
        // hypotenuse 3, and leg 0 at 30° leaves five values but no radii. An empty given input
        // raises the box too.
        QTest::addColumn<int>("opt");
        QTest::addColumn<QString>("t1");
        QTest::addColumn<QString>("t2");
        QTest::addColumn<QString>("results");
        QTest::newRow("second leg 0") << 3 << "3" << "0" << "3      ";
        QTest::newRow("leg 0") << 1 << "0" << "30" << "0 0 60 0 0  ";
        QTest::newRow("empty given") << 1 << "3" << "" << "      ";
    }
    void failures()
    {
        QFETCH(int, opt);
        QFETCH(QString, t1);
        QFETCH(QString, t2);
        QFETCH(QString, results);
        fill(opt, t1, t2);
        // Drops boxes that the option click inside fill may have raised, so only the button's run
        // is counted.
        gt::clearBoxes();
        gt::get<QWidget>(w, "Текст2")->setFocus();
        gt::click(w, "Комманда1");
        QCOMPARE(gt::boxes().size(), 1);
        QVERIFY(gt::boxes()[0].text.startsWith(QStringLiteral("Уточните исходные данные!")));
        QCOMPARE(this->results(), results);
        QCOMPARE(w->focusWidget(), gt::get<QWidget>(w, "Текст1"));
    }

    void pairsAndClearing()
    {
        // Switching to the leg and hypotenuse pair recomputes with 4 as the hypotenuse: √(16 − 9)
        // = √7 ≈ 2,646.
        fill(3, "3", "4");
        gt::click(w, "Комманда1");
        QCOMPARE(gt::text(w, "Текст3"), QStringLiteral("5"));
        // Switching the pair recomputes: 4 is now the hypotenuse.
        gt::click(w, "Опция4");
        QCOMPARE(captions(), QStringLiteral("Катет 1|Гипотенуза|Катет 2|Угол 1|Угол 2"));
        QCOMPARE(gt::text(w, "Текст3"), QStringLiteral("2,646"));
        // Editing an input empties the results and both angle labels. The pick of "1" recomputes,
        // so leg 3 with hypotenuse 5 gives 36,87 → 36,9.
        gt::setText(w, "Текст2", "5");
        QCOMPARE(results(), QStringLiteral("      "));
        QCOMPARE(gt::text(w, "Метка11") + gt::text(w, "Метка12"), QString());
        gt::pick(w, "Комбо1", "1");
        QCOMPARE(gt::text(w, "Текст4"), QStringLiteral("36,9"));
        gt::doubleClick(w, "Текст6");
        QCOMPARE(tarvel::mainWindow()->X()->text(), QStringLiteral("6"));
        // With Текст1 emptied, the pick's run raises one box and leaves the results empty.
        gt::setText(w, "Текст1", "");
        gt::pick(w, "Комбо1", "2");
        QCOMPARE(gt::boxes().size(), 1);
        QCOMPARE(results(), QStringLiteral("      "));
    }
};

QTEST_MAIN(RightTriangleTest)
#include "righttriangle_test.moc"
