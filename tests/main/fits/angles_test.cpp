// The angle tolerances window and its table.
#include "fits/angles.h"
#include "fits/angletables.h"
#include "shell/tables.h"
#include "windowtest.h"

using tarvel::qs;

namespace {
// Presses Backspace in the combo's editor the given number of times, so the keys go through the
// window's own key handling rather than setting the text directly.
void backspace(QWidget *w, const QString &name, int times)
{
    auto *c = gt::get<QComboBox>(w, name);
    for (int i = 0; i < times; ++i)
        QTest::keyClick(c->lineEdit(), Qt::Key_Backspace);
}
} // namespace

class AngleTolerancesTest : public QObject {
    Q_OBJECT
    Форма62 *w = nullptr;

private slots:
    void initTestCase() { gt::init(); }
    // A fresh window for each slot; cleanup closes it, so no pick carries over into the next slot.
    void init() { w = wt::fresh<Форма62>(); }
    void cleanup() { wt::close<Форма62>(); }

    void atLoad()
    {
        // The window is registered under its class name and loads with interval до 10 and degree
        // 8, which is rung 23 of the ladder below, 4'.
        QVERIFY(tarvel::isRegistered(QStringLiteral("Форма62")));
        QCOMPARE(w->windowTitle(), QStringLiteral("Допуски углов"));
        QCOMPARE(wt::read(w, "Комбо1;Комбо2;Текст1"), QStringLiteral("Комбо1=до 10;Комбо2=8;Текст1=4'"));
        QCOMPARE(wt::items(w, "Комбо1").size(), 13);
        QCOMPARE(wt::items(w, "Комбо2").size(), 17);
        gt::pick(w, "Комбо1", "свыше 40 до 63");
        // After a pick, a new fresh window again shows the load defaults.
        w = wt::fresh<Форма62>();
        QCOMPARE(wt::read(w, "Комбо1;Комбо2;Текст1"), QStringLiteral("Комбо1=до 10;Комбо2=8;Текст1=4'"));
    }

    // Values for degrees 16 and 17 are in degrees and minutes; "-" marks the cells that have no
    // tolerance.
    void picks_data()
    {
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("degree");
        QTest::addColumn<QString>("tolerance");
        QTest::newRow("100-160, 1") << "свыше 100 до 160" << "1" << "2,5''";
        QTest::newRow("250-400, 1") << "свыше 250 до 400" << "1" << "1,5''";
        QTest::newRow("400-630, 1") << "свыше 400 до 630" << "1" << "1''";
        QTest::newRow("630-1000, 1") << "свыше 630 до 1000" << "1" << "-";
        QTest::newRow("1000-1600, 2") << "свыше 1000 до 1600" << "2" << "-";
        QTest::newRow("1600-2500, 3") << "свыше 1600 до 2500" << "3" << "-";
        QTest::newRow("1600-2500, 4") << "свыше 1600 до 2500" << "4" << "2,5''";
        QTest::newRow("до 10, 15") << "до 10" << "15" << "1°40'";
        QTest::newRow("до 10, 16") << "до 10" << "16" << "2°";
        QTest::newRow("до 10, 17") << "до 10" << "17" << "4°";
        QTest::newRow("10-16, 15") << "свыше 10 до 16" << "15" << "1°20'";
        QTest::newRow("10-16, 16") << "свыше 10 до 16" << "16" << "1°";
        QTest::newRow("40-63, 15") << "свыше 40 до 63" << "15" << "40'";
        QTest::newRow("40-63, 16") << "свыше 40 до 63" << "16" << "40'";
        QTest::newRow("10-16, 6") << "свыше 10 до 16" << "6" << "1'20''";
    }
    void picks()
    {
        QFETCH(QString, interval);
        QFETCH(QString, degree);
        QFETCH(QString, tolerance);
        // The degree is picked first and the interval second, so the tolerance shown after the
        // second pick reflects both lists.
        gt::pick(w, "Комбо2", degree);
        gt::pick(w, "Комбо1", interval);
        QCOMPARE(gt::text(w, "Текст1"), tolerance);
    }

    // Degrees 1 to 15 climb one ladder: a degree more is two rungs up, an
    // interval further one rung down; 16 and 17 hold one value per group.
    void tableStructure()
    {
        const QStringList ladder = QStringLiteral(
            "1'' 1,5'' 2'' 2,5'' 3'' 4'' 5'' 6'' 8'' 10'' 12'' 16'' 20'' 26'' 32'' 40'' 50'' 1' 1'20'' 1'40'' 2' "
            "2'30'' 3' 4' 5' 6' 8' 10' 12' 16' 20' 26' 32' 40' 50' 1° 1°20' 1°40'").split(' ');
        // 38 rungs, from 1'' up to 1°40'.
        QCOMPARE(ladder.size(), 38);
        QCOMPARE(std::size(fits::kAngleTolerances), std::size_t(13));
        for (int r = 0; r < 13; ++r) {
            const fits::AngleRow &row = fits::kAngleTolerances[r];
            for (int d = 1; d <= 15; ++d) {
                const QString cell = qs(row.cell[d - 1]);
                // Rows 10 to 12, the three widest intervals, have no value for degrees 1 to 3.
                if (r >= 10 && d <= 3) {
                    QCOMPARE(cell, QStringLiteral("-"));
                    continue;
                }
                // Index 9 − r + 2(d − 1): row 0 at degree 15 is rung 37, 1°40'; row 12 at degree 4
                // is rung 3, 2,5''; row 4 at degree 15 is rung 33, 40', as the picks rows expect.
                QCOMPARE(cell, ladder.value(9 - r + 2 * (d - 1)));
            }
            // Row 0 forms a group of its own, and each following run of three rows shares one
            // group: rows 1–3 are group 1 and rows 10–12 are group 4.
            const int group = r == 0 ? 0 : (r - 1) / 3 + 1;
            const char *deg16[] = {"2°", "1°", "40'", "20'", "10'"};
            const char *deg17[] = {"4°", "2°", "1°20'", "40'", "20'"};
            QCOMPARE(qs(row.cell[15]), QString::fromUtf8(deg16[group]));
            QCOMPARE(qs(row.cell[16]), QString::fromUtf8(deg17[group]));
        }
    }

    void shortenedTexts()
    {
        // An interval cut short matches nothing: the tolerance stays.
        gt::pick(w, "Комбо1", "свыше 10 до 16");
        // 10–16 at the default degree 8 is rung 22, 3'.
        QCOMPARE(gt::text(w, "Текст1"), QStringLiteral("3'"));
        backspace(w, "Комбо1", 1);
        gt::pick(w, "Комбо2", "1");
        QCOMPARE(gt::text(w, "Текст1"), QStringLiteral("3'"));
        // "17" cut to "1" is degree 1.
        gt::pick(w, "Комбо2", "17");
        backspace(w, "Комбо2", 1);
        gt::pick(w, "Комбо1", "свыше 400 до 630");
        // 400–630 at degree 1 is rung 0, 1''.
        QCOMPARE(gt::text(w, "Текст1"), QStringLiteral("1''"));
        // "10" cut to "1", then to nothing: no degree, the tolerance stays.
        gt::pick(w, "Комбо2", "10");
        // Degree 10 at 400–630 is rung 18, 1'20''.
        QCOMPARE(gt::text(w, "Текст1"), QStringLiteral("1'20''"));
        backspace(w, "Комбо2", 2);
        QCOMPARE(gt::text(w, "Комбо2"), QString());
        gt::pick(w, "Комбо1", "до 10");
        QCOMPARE(gt::text(w, "Текст1"), QStringLiteral("1'20''"));
    }

    // Both lists drop typed characters and Return; the tolerance box drops typing too, but
    // Backspace removes its last character, and end(false) puts the caret after that character
    // without selecting.
    void keysSwallowed()
    {
        for (const char *name : {"Комбо1", "Комбо2"}) {
            auto *c = gt::get<QComboBox>(w, name);
            const QString before = c->currentText();
            QTest::keyClicks(c->lineEdit(), "1a ");
            QTest::keyClick(c->lineEdit(), Qt::Key_Return);
            QCOMPARE(c->currentText(), before);
        }
        auto *t = gt::get<QLineEdit>(w, "Текст1");
        QTest::keyClicks(t, "7x");
        QCOMPARE(t->text(), QStringLiteral("4'"));
        t->end(false);
        QTest::keyClick(t, Qt::Key_Backspace);
        QCOMPARE(t->text(), QStringLiteral("4"));
    }
};

QTEST_MAIN(AngleTolerancesTest)
#include "angles_test.moc"
