// Torus, N-gon prism and trapezoid prism windows.
#include "guitest.h"
#include "solids/ngon.h"
#include "solids/torus.h"
#include "solids/trapezoid.h"
#include "windowtest.h"

#include "shell/helpers.h"

class PrismTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { gt::init(); }
    void init() { gt::clearBoxes(); }

    void torus_data()
    {
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("results");
        QTest::addColumn<QString>("message");
        // One refusal text covers both R = d/2 and R < d/2, so R must be strictly greater than
        // d/2; the "just open" row shows that R=10,001 with d=20 already computes.
        const QString msg = QStringLiteral("Радиус вращения должен быть больше чем\rполовина диаметра вращающегося круга!");
        // With d=20 the circle's radius is 10, so V = 2·π²·R·10² = 2·9,8696·50·100 = 98696,044 and
        // S = 4·π²·R·10 = 19739,209. Only M differs between the materials.
        QTest::newRow("rubber") << "R=50;d=20" << "V=98696,044;S=19739,209;M=0,168" << "";
        QTest::newRow("steel") << "Комбо1=Сталь конструкционная;R=50;d=20" << "V=98696,044;S=19739,209;M=0,775" << "";
        QTest::newRow("just open") << "R=10,001;d=20" << "V=19741,183;S=3948,237;M=0,034" << "";
        QTest::newRow("hole closes") << "R=10;d=20" << "V=;S=;M=" << msg;
        QTest::newRow("R < d/2") << "R=9;d=20" << "V=;S=;M=" << msg;
        // A lone d gives the generic data-error text, while two empty boxes compute nothing and
        // show no box at all.
        QTest::newRow("only d") << "d=20" << "V=;S=;M=" << ОшибкаДанныхТекст();
        QTest::newRow("both empty") << "" << "V=;S=;M=" << "";
    }
    void torus()
    {
        QFETCH(QString, inputs);
        QFETCH(QString, results);
        QFETCH(QString, message);
        auto *w = wt::fresh<Форма38>();
        // The material combo must open on its default before any input, because the first row's
        // mass relies on it.
        QCOMPARE(gt::text(w, "Комбо1"), QStringLiteral("Резина"));
        wt::fill(w, inputs);
        gt::click(w, "Комманда1");
        QCOMPARE(wt::read(w, "V;S;M"), results);
        QCOMPARE(gt::boxTexts(), message);
        // After the radius message the focus must be back in R.
        if (message.startsWith("Радиус"))
            QCOMPARE(w->focusWidget(), w->control<QLineEdit>("R"));
    }

    void torusBoxesStandOverTheirLetters()
    {
        // R and d lie on the drawing in one row, each on blank paper just
        // above the letter and line of its dimension.
        auto *w = wt::fresh<Форма38>();
        const QLabel *drawing = w->control<QLabel>("Изображение1");
        const QImage img = drawing->pixmap().toImage();
        // True when any pixel of r, clipped to the picture's bounds, has a gray level below 128.
        const auto dark = [&](QRect r) {
            r = r.intersected(img.rect());
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (qGray(img.pixel(x, y)) < 128)
                        return true;
            return false;
        };
        const QLineEdit *R = w->control<QLineEdit>("R"), *d = w->control<QLineEdit>("d");
        QCOMPARE(R->y(), d->y());
        for (const QLineEdit *box : {R, d}) {
            // Subtracting the label's position maps the box from its parent's coordinates into the
            // picture's. This assumes the box and the label share a parent.
            const QRect on = box->geometry().translated(-drawing->pos());
            QVERIFY2(!dark(on), qPrintable(box->objectName()));
            // The 12-pixel strip just under the box must hold ink: the letter and the dimension
            // line the box stands for.
            QVERIFY2(dark(QRect(on.left(), on.bottom() + 1, on.width(), 12)), qPrintable(box->objectName()));
        }
    }

    void ngon_data()
    {
        QTest::addColumn<QString>("N");
        QTest::addColumn<QString>("results");
        QTest::addColumn<QString>("packed");
        // With D1=20 and N=6: side L = 20·tan 30° = 11,547; base = N·L·D1/4 = 6·11,547·5 = 346,41;
        // side area = N·L·h = 6928,203 with h=100; full area = 2·346,41 + 6928,203 = 7621,023.
        QTest::newRow("6") << "6"
                           << "L=11,547;Угол=60° 00' 00\";D2=23,094;M=0,272;Sосн=346,41;Sбок=6928,203;Sпол=7621,023;"
                              "Объем=34641,016"
                           << "60";
        QTest::newRow("4") << "4" << "L=20;Угол=90° 00' 00\";D2=28,284;M=0,314;Sосн=400;Sбок=8000;Sпол=8800;Объем=40000"
                           << "90";
        QTest::newRow("7") << "7" << "" << "51,2543";
        QTest::newRow("75") << "75" << "" << "4,48";
    }
    void ngon()
    {
        QFETCH(QString, N);
        QFETCH(QString, results);
        QFETCH(QString, packed);
        auto *w = wt::fresh<Форма19>();
        // The window opens with N=4 and h=100, which is why the first double-click on Угол sends
        // 90 to register X before any diameter exists.
        QCOMPARE(wt::read(w, "N;h"), QStringLiteral("N=4;h=100"));
        auto *head = w->control<QLabel>("Метка0");   // the heading on one line, whole
        QVERIFY(!head->wordWrap() && head->sizeHint().width() <= head->width());
        gt::doubleClick(w, "Угол");   // needs nothing but N
        QCOMPARE(wt::registerX(), QStringLiteral("90"));
        gt::setText(w, "D1", "20");
        gt::pick(w, "N", N);   // a choice of N computes
        // The rows for 7 and 75 carry no result string. For them only the angle text and its
        // packed form are checked.
        if (!results.isEmpty())
            QCOMPARE(wt::read(w, "L;Угол;D2;M;Sосн;Sбок;Sпол;Объем"), results);
        if (N == "7")
            QCOMPARE(gt::text(w, "Угол"), QStringLiteral("51° 25' 43\""));
        if (N == "75")
            QCOMPARE(gt::text(w, "Угол"), QStringLiteral("4° 48' 00\""));
        QCOMPARE(gt::text(w, "Текст5"), QStringLiteral(" кв. мм"));
        gt::doubleClick(w, "Угол");
        // The angle goes to X packed as degrees, then minutes and seconds as decimals. For
        // example, 51° 25' 43" (360/7 rounded) becomes 51,2543, and 4° 48' 00" becomes 4,48 once
        // trailing zeros drop.
        QCOMPARE(wt::registerX(), packed);
        QVERIFY(gt::boxes().isEmpty());
        // an edit of the diameter empties every result that depends on it
        gt::setText(w, "D1", "30");
        QCOMPARE(wt::read(w, "L;D2;M;Sпол"), QStringLiteral("L=;D2=;M=;Sпол="));
    }

    void ngonMessages()
    {
        auto *w = wt::fresh<Форма19>();
        gt::click(w, "Комманда1");
        QVERIFY(gt::boxes().isEmpty());   // no diameter: nothing at all
        // A diameter with an empty h is the case that raises the thickness message, titled Ошибка,
        // and moves the focus to h.
        wt::fill(w, "D1=20;h=");
        gt::click(w, "Комманда1");
        QCOMPARE(gt::boxes().size(), 1);
        QCOMPARE(gt::boxes().first().text, QStringLiteral("Укажите толщину N-угольника"));
        QCOMPARE(gt::boxes().first().title, QStringLiteral("Ошибка"));
        QCOMPARE(w->focusWidget(), w->control<QLineEdit>("h"));
        gt::clearBoxes();
        wt::fill(w, "h=100");
        // Setting "," as Комбо1's edit text is expected to raise the data-error box at once. M
        // then reads 0 rather than empty.
        gt::setText(w, "Комбо1", ",");
        QCOMPARE(gt::boxTexts(), ОшибкаДанныхТекст());
        QCOMPARE(gt::text(w, "M"), QStringLiteral("0"));
    }

    // A choice of N computes once (one message, not two), a pick of the same
    // N again computes too, and nothing of the former N stays when the
    // computation stops early.
    void ngonFaceChoice()
    {
        auto *w = wt::fresh<Форма19>();
        wt::fill(w, "D1=20;h=");
        // With h empty the pick must raise the thickness message exactly once; a doubled
        // computation would show it twice in boxTexts.
        gt::pick(w, "N", "6");
        QCOMPARE(gt::boxTexts(), QStringLiteral("Укажите толщину N-угольника"));
        gt::clearBoxes();
        wt::fill(w, "h=100");
        gt::pick(w, "N", "6");
        QVERIFY(gt::boxes().isEmpty());
        QCOMPARE(wt::read(w, "Угол;Sпол"), QStringLiteral("Угол=60° 00' 00\";Sпол=7621,023"));
        gt::pick(w, "N", "6");   // the same item again
        QCOMPARE(gt::text(w, "Sпол"), QStringLiteral("7621,023"));
        gt::setText(w, "D1", "");
        // Without D1 this pick stops early, so Угол must be empty too, not the 45° of N=8 and not
        // the former 60°, even though the angle needs only N.
        gt::pick(w, "N", "8");
        QCOMPARE(wt::read(w, "L;Угол;D2;Sпол"), QStringLiteral("L=;Угол=;D2=;Sпол="));
    }

    void trapezoid_data()
    {
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("results");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // The expected figures fit a base with parallel sides Текст2 and Текст4, height Текст3 and
        // the top shifted by Текст1. Base = (20+50)/2·30 = 1050. Side area = 100·(20 + 50 +
        // √(10²+30²) + √(20²+30²)) = 13767,829. Volume = 1050·100.
        QTest::newRow("10 20 30 50") << "Текст1=10;Текст2=20;Текст3=30;Текст4=50"
                                     << "Sосн=1050;Sбок=13767,829;Sпол=15867,829;Объем=105000;M=0,824" << "" << "";
        QTest::newRow("rectangle") << "Текст1=0;Текст2=50;Текст3=30;Текст4=50"
                                   << "Sосн=1500;Sбок=16000;Sпол=19000;Объем=150000;M=1,178" << "" << "";
        // A missing side names Текст2 as the focused box, while a missing height has its own
        // message and focuses h.
        QTest::newRow("top missing") << "Текст1=10;Текст3=30;Текст4=50" << "Sосн=;Sбок=;Sпол=;Объем=;M="
                                     << "Укажите правильно размеры" << "Текст2";
        QTest::newRow("height missing") << "Текст1=10;Текст2=20;Текст3=30;Текст4=50;h="
                                        << "Sосн=;Sбок=;Sпол=;Объем=;M=" << "Укажите высоту призмы" << "h";
    }
    void trapezoid()
    {
        QFETCH(QString, inputs);
        QFETCH(QString, results);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        auto *w = wt::fresh<Форма60>();
        // Opening the window must compute nothing, so no box exists before the inputs are filled.
        QVERIFY(gt::boxes().isEmpty());   // opening computes nothing
        QCOMPARE(wt::read(w, "Комбо1;Комбо2;Комбо3;h"),
                 QStringLiteral("Комбо1=Сталь конструкционная;Комбо2=мм;Комбо3=3;h=100"));
        wt::fill(w, inputs);
        gt::click(w, "Комманда1");
        QCOMPARE(wt::read(w, "Sосн;Sбок;Sпол;Объем;M"), results);
        QCOMPARE(gt::boxTexts(), message);
        if (!message.isEmpty()) {
            QCOMPARE(gt::boxes().first().title, QStringLiteral("Ошибка"));
            QCOMPARE(w->focusWidget()->objectName(), focus);
        } else {
            // the bottom side takes part in the results: editing it empties them
            gt::setText(w, "Текст4", "60");
            QCOMPARE(gt::text(w, "Sпол"), QString());
        }
    }
};

QTEST_MAIN(PrismTest)
#include "prism_test.moc"
