// The bend development window driven through its controls.
#include "blanks/benddev.h"
#include "windowtest.h"

// Each test gets a new Форма22 from init and closes it in cleanup, so no choice or text carries
// over between tests.
class BendDevelopmentTest : public QObject {
    Q_OBJECT
    Форма22 *w = nullptr;
    // isHidden reports the widget's own hidden flag, so the answer does not depend on whether the
    // window is on screen.
    bool shown(const QString &name) const { return !gt::get<QWidget>(w, name)->isHidden(); }
    // Captions of the visible rows, "S R A°".
    QString rows() const
    {
        QStringList out;
        for (int i = 1; i <= 6; ++i) {
            const QString m = QStringLiteral("Метка%1").arg(i);
            const bool on = shown(m);
            if (on != shown(QStringLiteral("Текст%1").arg(i)))
                return QStringLiteral("row %1 half shown").arg(i);
            if (on)
                out << gt::text(w, m);
        }
        return out.join(' ');
    }
    QString letters() const
    {
        QStringList out;
        for (int i = 8; i <= 13; ++i)
            out << gt::text(w, QStringLiteral("Метка%1").arg(i));
        return out.join(QString());
    }
    // Inputs come as "name=value;…" with comma decimals; Комманда1 either writes the result into
    // Текст7 or shows a box.
    void compute(const QString &stock, const QString &shape, const QString &inputs)
    {
        wt::choose(w, stock);
        wt::choose(w, shape);
        wt::fill(w, inputs);
        gt::click(w, "Комманда1");
    }

private slots:
    void initTestCase() { gt::init(); }
    void init()
    {
        gt::clearBoxes();
        w = wt::fresh<Форма22>();
    }
    void cleanup() { wt::close<Форма22>(); }

    void atLoad()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("Развертка листов, труб, прутков"));
        QVERIFY(tarvel::isRegistered(QStringLiteral("Лист_труба")));
        // At load the stock choice is Опция6 and the shape is Опция1, with drawing Рисунок1.
        QVERIFY(gt::get<QRadioButton>(w, "Опция6")->isChecked());
        QVERIFY(gt::get<QRadioButton>(w, "Опция1")->isChecked());
        QCOMPARE(rows(), QStringLiteral("S R A°"));
        QCOMPARE(letters(), QStringLiteral("SSSSSS"));
        QVERIFY(shown("Рисунок1"));
        for (const char *d : {"Рисунок2", "Рисунок3", "Рисунок4", "Рисунок5", "Рисунок8", "Рисунок9"})
            QVERIFY2(!shown(d), d);
        QCOMPARE(gt::text(w, "Текст7"), QString());
    }

    void neutralFactor_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("k");
        // Expected factors: 0.5 below r = 1, then from 0.41 at 1 rising to 0.5 at 10, and 0.5
        // above that, up to 40.
        for (auto [r, k] : {std::pair{0.0, 0.5}, {0.99, 0.5}, {1.0, 0.41}, {1.25, 0.425}, {1.5, 0.44},
                            {1.75, 0.445}, {2.0, 0.45}, {2.5, 0.455}, {5.0, 0.48}, {7.5, 0.49}, {10.0, 0.5},
                            {40.0, 0.5}})
            QTest::newRow(qPrintable(QString::number(r))) << r << k;
    }
    void neutralFactor()
    {
        QFETCH(double, r);
        QFETCH(double, k);
        // The tolerance of 1e-12 requires the table value itself; on failure the message shows the
        // computed factor.
        QVERIFY2(std::abs(bend::neutralFactor(r) - k) < 1e-12, qPrintable(QString::number(bend::neutralFactor(r))));
    }

    void length_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("result");
        // The arc result agrees with (R + k·S)·π/2 using the factor k = 0,45 for R/S = 2: (4 +
        // 0,9) × 1,5708 = 7,697, shown as 7,7. The pipe row agrees with (20 + 10/2) × 1,5708 =
        // 39,27, shown as 39,3.
        QTest::newRow("arc, sheet") << "Опция6" << "Опция1" << "Текст1=2;Текст2=4;Текст3=90" << "7,7";
        QTest::newRow("arc, pipe") << "Опция7" << "Опция1" << "Текст1=10;Текст2=20;Текст3=90" << "39,3";
        QTest::newRow("one bend, sheet") << "Опция6" << "Опция2" << "Текст1=2;Текст2=4;Текст3=50;Текст4=80"
                                         << "125,7";
        QTest::newRow("one bend, pipe") << "Опция7" << "Опция2" << "Текст1=10;Текст2=20;Текст3=100;Текст4=150"
                                        << "229,2";
        QTest::newRow("channel, sheet") << "Опция6" << "Опция3"
                                        << "Текст1=3;Текст2=3;Текст3=40;Текст4=40;Текст5=60" << "129,3";
        QTest::newRow("step, sheet") << "Опция6" << "Опция4" << "Текст1=3;Текст2=3;Текст3=40;Текст4=40;Текст5=60"
                                     << "129,3";
        QTest::newRow("hat, pipe") << "Опция7" << "Опция5"
                                   << "Текст1=6;Текст2=12;Текст3=30;Текст4=20;Текст5=20;Текст6=40" << "90,2";
        QTest::newRow("offset 45°") << "Опция6" << "Опция8"
                                    << "Текст1=45;Текст2=10;Текст3=10;Текст4=100;Текст5=20;Текст6=20" << "120,6";
        // At A = 89,9 the result jumps to 22989,7; A = 90 itself is refused in the refusals test.
        QTest::newRow("offset 89,9°") << "Опция7" << "Опция8"
                                      << "Текст1=89,9;Текст2=10;Текст3=10;Текст4=100;Текст5=20;Текст6=20"
                                      << "22989,7";
        QTest::newRow("V, sheet") << "Опция6" << "Опция9" << "Текст1=2;Текст2=5;Текст3=60;Текст4=60" << "108,1";
        // Half up is toward zero below zero: -2,34 + 0,05 is cut to -2,2.
        QTest::newRow("negative") << "Опция7" << "Опция2" << "Текст1=0;Текст2=0;Текст3=-2,34;Текст4=0" << "-2,2";
    }
    void length()
    {
        QFETCH(QString, stock);
        QFETCH(QString, shape);
        QFETCH(QString, inputs);
        QFETCH(QString, result);
        compute(stock, shape, inputs);
        // No box may appear; the double-click then hands the result text to what wt::registerX
        // reads back, unchanged.
        QCOMPARE(gt::boxTexts(), QString());
        QCOMPARE(gt::text(w, "Текст7"), result);
        gt::doubleClick(w, "Текст7");
        QCOMPARE(wt::registerX(), result);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("message");
        // Compared character for character, including the doubled quotes and the missing space
        // before "до".
        const QString angle = QStringLiteral("Уточните угол ''A'', он должен быть в пределах от 0°до 90°!");
        // With A = 0 the angle message appears rather than the data error, although the other
        // fields are empty, so the angle is checked before those fields are read.
        QTest::newRow("offset A = 0, rest empty") << "Опция6" << "Опция8" << "Текст1=0" << angle;
        QTest::newRow("offset A = 90") << "Опция6" << "Опция8"
                                       << "Текст1=90;Текст2=10;Текст3=10;Текст4=100;Текст5=20;Текст6=20" << angle;
        // An empty A gives the general data error rather than the angle message.
        QTest::newRow("offset A empty") << "Опция6" << "Опция8" << "Текст1=" << ОшибкаДанныхТекст();
        QTest::newRow("V leg below zero") << "Опция6" << "Опция9" << "Текст1=2;Текст2=5;Текст3=60;Текст4=10"
                                          << ОшибкаДанныхТекст();
        QTest::newRow("V angle 0") << "Опция6" << "Опция9" << "Текст1=2;Текст2=5;Текст3=0;Текст4=60"
                                   << ОшибкаДанныхТекст();
        QTest::newRow("sheet S = 0") << "Опция6" << "Опция2" << "Текст1=0;Текст2=4;Текст3=50;Текст4=80"
                                     << ОшибкаДанныхТекст();
        // A point decimal counts as bad data; only comma decimals are read.
        QTest::newRow("point under comma") << "Опция7" << "Опция1" << "Текст1=2.5;Текст2=4;Текст3=90"
                                           << ОшибкаДанныхТекст();
    }
    void refusals()
    {
        QFETCH(QString, stock);
        QFETCH(QString, shape);
        QFETCH(QString, inputs);
        QFETCH(QString, message);
        wt::choose(w, stock);
        wt::choose(w, shape);
        // All six inputs are emptied so that only the row's values count. Текст7 is set to "old"
        // to show that a refusal keeps the earlier result, and focus is put on Текст4 so that a
        // move to Текст1 can be seen.
        for (int i = 1; i <= 6; ++i)
            gt::setText(w, QStringLiteral("Текст%1").arg(i), QString());
        gt::setText(w, "Текст7", "old");
        gt::get<QWidget>(w, "Текст4")->setFocus();
        wt::fill(w, inputs);
        gt::click(w, "Комманда1");
        QCOMPARE(gt::boxTexts(), message);
        QCOMPARE(gt::boxes()[0].title, QStringLiteral("Извините, но ..."));
        if (message.startsWith(QStringLiteral("Уточните угол")))
            QCOMPARE(w->focusWidget(), gt::get<QWidget>(w, "Текст1"));
        QCOMPARE(gt::text(w, "Текст7"), QStringLiteral("old"));
    }

    void shapes_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("drawing");
        QTest::addColumn<QString>("rows");
        QTest::newRow("arc") << "Опция1" << "Рисунок1" << "S R A°";
        QTest::newRow("one bend") << "Опция2" << "Рисунок2" << "S R h L1";
        QTest::newRow("channel") << "Опция3" << "Рисунок3" << "S R h1 h2 L1";
        QTest::newRow("step") << "Опция4" << "Рисунок4" << "S R h L1 L2";
        QTest::newRow("hat") << "Опция5" << "Рисунок5" << "S R h L1 L2 L3";
        QTest::newRow("offset") << "Опция8" << "Рисунок8" << "A° R1 R2 L L1 L2";
        QTest::newRow("V") << "Опция9" << "Рисунок9" << "S R A° L";
    }
    void shapes()
    {
        QFETCH(QString, shape);
        QFETCH(QString, drawing);
        QFETCH(QString, rows);
        // Текст5 belongs to a row that is hidden for most shapes; choosing the six-row hat first
        // puts every row at the same starting layout.
        wt::fill(w, "Текст1=2;Текст5=77;Текст7=1,5");
        wt::choose(w, "Опция5");
        wt::choose(w, shape);
        QCOMPARE(this->rows(), rows);
        QVERIFY(shown(drawing));
        int visible = 0;
        for (const char *d : {"Рисунок1", "Рисунок2", "Рисунок3", "Рисунок4", "Рисунок5", "Рисунок8", "Рисунок9"})
            visible += shown(QString::fromUtf8(d));
        // Exactly one of the seven large drawings may be shown.
        QCOMPARE(visible, 1);
        // The result goes, the inputs stay, also those of hidden rows.
        QCOMPARE(gt::text(w, "Текст7"), QString());
        QCOMPARE(wt::read(w, "Текст1;Текст5"), QStringLiteral("Текст1=2;Текст5=77"));
    }

    void thumbnailsChooseTheShape()
    {
        // Clicking a thumbnail checks its shape option: Рисунок7 selects Опция9 and Рисунок03
        // selects Опция3.
        QTest::mouseClick(gt::get<QWidget>(w, "Рисунок7"), Qt::LeftButton);
        QVERIFY(gt::get<QRadioButton>(w, "Опция9")->isChecked());
        QVERIFY(shown("Рисунок9"));
        QTest::mouseClick(gt::get<QWidget>(w, "Рисунок03"), Qt::LeftButton);
        QVERIFY(gt::get<QRadioButton>(w, "Опция3")->isChecked());
        QCOMPARE(rows(), QStringLiteral("S R h1 h2 L1"));
        // The stock choice is a group of its own.
        QVERIFY(gt::get<QRadioButton>(w, "Опция6")->isChecked());

        // A press that leaves the thumbnail before the button comes up is no click.
        auto *thumb = gt::get<QWidget>(w, "Рисунок01");
        QTest::mousePress(thumb, Qt::LeftButton);
        // The release lands 20 px right of the thumbnail's right edge, outside it, so the shape
        // must stay channel.
        QTest::mouseRelease(thumb, Qt::LeftButton, {}, QPoint(thumb->width() + 20, thumb->height() / 2));
        QVERIFY(gt::get<QRadioButton>(w, "Опция3")->isChecked());
        QCOMPARE(rows(), QStringLiteral("S R h1 h2 L1"));
    }

    void stockLetters()
    {
        // An arc on sheet stock gives 7,7 first, so the stock switch can be seen to relabel the
        // rows without clearing the result.
        wt::fill(w, "Текст1=2;Текст2=4;Текст3=90");
        gt::click(w, "Комманда1");
        wt::choose(w, "Опция7");
        QCOMPARE(rows(), QStringLiteral("D R A°"));
        QCOMPARE(letters(), QStringLiteral("DDDDDD"));
        QCOMPARE(gt::text(w, "Текст7"), QStringLiteral("7,7")); // not cleared
        // With the offset chosen a stock switch changes nothing.
        wt::choose(w, "Опция8");
        wt::choose(w, "Опция6");
        // Switching to sheet while the offset was chosen left the letters at D; the first caption
        // comes from the shape, A° for offset and S for one bend.
        QCOMPARE(gt::text(w, "Метка1"), QStringLiteral("A°"));
        QCOMPARE(letters(), QStringLiteral("DDDDDD"));
        wt::choose(w, "Опция2");
        QCOMPARE(gt::text(w, "Метка1"), QStringLiteral("S"));
        QCOMPARE(letters(), QStringLiteral("DDDDDD"));
    }
};

// QTEST_MAIN creates the QApplication and runs the private slots, with init and cleanup around
// each test function.
QTEST_MAIN(BendDevelopmentTest)
#include "benddev_test.moc"
