// Inch thread window: pitch, profile height and diameters by size.
#include "threadtest.h"
#include "threads/inch.h"

namespace {
// The first two names hold pitch and profile height, the last three the diameters, whose order
// reverses for the nut, as the 3/16 nut row of sizes_data shows.
const QString kLabels = QStringLiteral("Метка19;Метка20;Метка2;Метка3;Метка4");
}

class InchThreadTest : public QObject {
    Q_OBJECT
    Rez_D *w = nullptr;

private slots:
    void initTestCase() { gt::init(); }
    void init() { w = wt::fresh<Rez_D>(); }
    void cleanup() { wt::close<Rez_D>(); }

    void opensOnThreeSixteenthsScrew()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("Дюймовая"));
        QVERIFY(tarvel::isRegistered(QStringLiteral("D_rez")));
        QCOMPARE(wt::items(w, "Список1").size(), 27);
        QVERIFY(gt::get<QRadioButton>(w, "Опция7")->isChecked());
        QVERIFY(tt::visible(w, "Изображение4"));
        QVERIFY(!tt::visible(w, "Изображение5"));
        // 4,762 is 3/16 inch in millimetres: 25,4·3/16 = 4,7625, shown with three decimals.
        QCOMPARE(tt::texts(w, kLabels), QStringLiteral("1,058 | 0,678 | 4,762 | 4,085 | 3,407"));
        QCOMPARE(gt::text(w, "Метка5"), QStringLiteral("   3/16''"));
        QCOMPARE(gt::text(w, "Метка1"),
                 QStringLiteral("ВНИМАНИЕ: применение дюймовой резьбы в новых изделиях запрещено!"));
    }

    void sizes_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("nut");
        QTest::addColumn<QString>("labels");
        QTest::newRow("3/16 nut") << "   3/16" << true << "1,058 | 0,678 | 3,407 | 4,085 | 4,762";
        QTest::newRow("5/16") << "   5/16" << false << "1,411 | 0,904 | 7,938 | 7,034 | 6,13";
        // 25,4·7/16 is 11,1125 mm, shown as 11,112.
        QTest::newRow("7/16 rounds down") << "   7/16" << false << "1,814 | 1,162 | 11,112 | 9,951 | 8,789";
        QTest::newRow("9/16") << "   9/16" << false << "2,117 | 1,355 | 14,288 | 12,932 | 11,577";
        // The pitch is 25,4 mm over the threads per inch named in the row: 25,4/4,5 = 5,644 here,
        // 25,4/3,25 = 7,815 in the next row.
        QTest::newRow("1 7/8, 4,5 a inch") << "1 7/8" << false << "5,644 | 3,614 | 47,625 | 44,011 | 40,396";
        QTest::newRow("3 1/4, 3,25 a inch") << "3 1/4" << false << "7,815 | 5,004 | 82,55 | 77,546 | 72,541";
        QTest::newRow("4") << "4" << false << "8,467 | 5,421 | 101,6 | 96,179 | 90,757";
    }
    void sizes()
    {
        QFETCH(QString, size);
        QFETCH(bool, nut);
        QFETCH(QString, labels);
        tt::listPick(w, "Список1", size);
        if (nut)
            wt::choose(w, "Опция8");
        QCOMPARE(tt::texts(w, kLabels), labels);
        QCOMPARE(tt::visible(w, "Изображение5"), nut);
    }

    void sizeWithInchSign()
    {
        // "2" is picked without leading blanks, unlike the fractional sizes, and Метка5 then shows
        // it the same way, followed by the inch sign.
        tt::listPick(w, "Список1", "2");
        QCOMPARE(gt::text(w, "Метка5"), QStringLiteral("2''"));
        wt::choose(w, "Опция8");
        QCOMPARE(gt::text(w, "Метка5"), QStringLiteral("2''"));
        // 5,644 is again 25,4/4,5, the pitch of 1 7/8, and it is read after the nut option has
        // been chosen.
        QCOMPARE(gt::text(w, "Метка19"), QStringLiteral("5,644"));
    }

    // The threads per inch are held as numbers, so a point-decimal locale
    // gives the same values, written with its own separator.
    void pointLocale()
    {
        // The window is reopened so that it is built under the point-decimal default locale.
        wt::close<Rez_D>();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        w = wt::fresh<Rez_D>();
        tt::listPick(w, "Список1", "1 7/8");
        const QString labels = tt::texts(w, kLabels);
        // The default locale is restored before the comparison, since a failing QCOMPARE returns
        // at once and would otherwise leave the English locale to every later test.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        QCOMPARE(labels, QStringLiteral("5.644 | 3.614 | 47.625 | 44.011 | 40.396"));
    }
};

QTEST_MAIN(InchThreadTest)
#include "inch_test.moc"
