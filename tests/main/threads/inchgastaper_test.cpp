// Inch taper and gas valve taper thread windows: the texts of each size.
#include "threadtest.h"
#include "threads/gastaper.h"
#include "threads/inchtaper.h"

namespace {
// Nine names for the inch taper and six for the gas window; the gas window's Метка1, Метка2 and
// Метка8 hold texts that do not change with size and are checked apart in gasTaper.
const QString kInch = QStringLiteral("Метка1;Метка2;Метка3;Метка4;Метка5;Метка6;Метка7;Метка8;Метка9");
const QString kGas = QStringLiteral("Метка3;Метка4;Метка5;Метка6;Метка7;Метка9");
} // namespace

class InchGasTaperThreadTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { gt::init(); }
    // Each test opens its own window, so cleanup closes both kinds whichever one was used.
    void cleanup()
    {
        wt::close<Rez_KD>();
        wt::close<Rez_KW>();
    }

    void inchTaper_data()
    {
        QTest::addColumn<QString>("size");   // empty: as opened
        QTest::addColumn<QString>("labels");
        // An empty size keeps the opening pick. In every row d − d2 equals d2 − d1 and equals H,
        // e.g. 7,895 − 7,142 = 7,142 − 6,389 = 0,753; 1 and 1 1/2 share P = 2,209 and H = 1,767.
        QTest::newRow("opened on 1/16")
            << "" << "P = 0,941 | d = D = 7,895 | d2 = D2 = 7,142 | d1 = D1 = 6,389 | H = 0,753 | L1 = 6,5 | "
                     "L2 = 4,064 | К1/16'' ГОСТ 6111-52 | dт = 6,135";
        QTest::newRow("1/4") << "   1/4" << "P = 1,411 | d = D = 13,572 | d2 = D2 = 12,443 | d1 = D1 = 11,314 | "
                                            "H = 1,129 | L1 = 9,5 | L2 = 5,080 | К1/4'' ГОСТ 6111-52 | dт = 10,997";
        QTest::newRow("1") << "1" << "P = 2,209 | d = D = 33,228 | d2 = D2 = 31,461 | d1 = D1 = 29,694 | "
                                     "H = 1,767 | L1 = 17,5 | L2 = 10,160 | К1'' ГОСТ 6111-52 | dт = 29,059";
        QTest::newRow("1 1/2") << "1 1/2" << "P = 2,209 | d = D = 48,054 | d2 = D2 = 46,287 | d1 = D1 = 44,52 | "
                                             "H = 1,767 | L1 = 18,5 | L2 = 10,668 | К1 1/2'' ГОСТ 6111-52 | "
                                             "dт = 43,853";
    }
    void inchTaper()
    {
        QFETCH(QString, size);
        QFETCH(QString, labels);
        auto *w = wt::fresh<Rez_KD>();
        QCOMPARE(w->windowTitle(), QStringLiteral("Коническая дюймовая"));
        if (!size.isEmpty()) {
            gt::pick(w, "Комбо1", size);
            gt::pick(w, "Комбо1", size);   // the designation's suffix stands once
        }
        QCOMPARE(tt::texts(w, kInch), labels);
        // Cyrillic К and т.
        QCOMPARE(gt::text(w, "Метка8").at(0).unicode(), char16_t(0x041A));
        QCOMPARE(gt::text(w, "Метка9").at(1).unicode(), char16_t(0x0442));
    }

    void inchTaperTypingComputesNothing()
    {
        auto *w = wt::fresh<Rez_KD>();
        // The box opens on "   1/16" with its leading blanks, the size of the opening row of
        // inchTaper_data.
        QCOMPARE(gt::text(w, "Комбо1"), QStringLiteral("   1/16"));
        const QString before = tt::texts(w, kInch);
        // Setting the text alone, with no pick, must leave all nine captions as they were.
        gt::setText(w, "Комбо1", "2");
        QCOMPARE(tt::texts(w, kInch), before);
        QVERIFY(tarvel::isRegistered(QStringLiteral("K_Rez")));
        // Neither Enter nor leaving the box makes a typed text a pick or a
        // new item, not even the text of an item.
        w->show();
        // The window is shown above so the focus moves below take effect, since a hidden widget
        // does not get keyboard focus.
        for (const char *typed : {"5/8", "2"}) {
            auto *box = gt::get<QComboBox>(w, "Комбо1");
            box->lineEdit()->setFocus();
            box->lineEdit()->selectAll();
            QTest::keyClicks(box->lineEdit(), typed);
            QTest::keyClick(box->lineEdit(), Qt::Key_Return);
            // Moving focus to Комманда1 makes the line edit lose focus, the second way a typed
            // text could be taken in.
            gt::get<QWidget>(w, "Комманда1")->setFocus();
            // The item count stays at 10 after each typed text, so none of them is added as an
            // item.
            QCOMPARE(box->count(), 10);
            QCOMPARE(tt::texts(w, kInch), before);
        }
    }

    void gasTaper_data()
    {
        QTest::addColumn<QString>("size");   // empty: as opened
        QTest::addColumn<QString>("labels");
        // L2 keeps three decimals even when whole, 16,000, while the diameters drop trailing
        // zeros.
        QTest::newRow("opened on 19,2") << "" << "d = D = 19,2 | d2 = D2 = 18,036 | d1 = D1 = 16,872 | L1min = 24 | "
                                                "L2 = 16,000 | W19,2";
        // In each gas row d − d2 and d2 − d1 are both 1,164, e.g. 19,2 − 18,036 = 18,036 − 16,872;
        // 27,8 and 30,3 share L1min and L2.
        QTest::newRow("27,8") << "27,8" << "d = D = 27,8 | d2 = D2 = 26,636 | d1 = D1 = 25,472 | L1min = 26 | "
                                           "L2 = 17,667 | W27,8";
        QTest::newRow("30,3") << "30,3" << "d = D = 30,3 | d2 = D2 = 29,136 | d1 = D1 = 27,972 | L1min = 26 | "
                                           "L2 = 17,667 | W30,3";
    }
    void gasTaper()
    {
        QFETCH(QString, size);
        QFETCH(QString, labels);
        auto *w = wt::fresh<Rez_KW>();
        QCOMPARE(w->windowTitle(), QStringLiteral("Коническая вентилей и баллонов для газов"));
        QVERIFY(tarvel::isRegistered(QStringLiteral("K_W")));
        if (!size.isEmpty())
            tt::listPick(w, "Список1", size);
        QCOMPARE(tt::texts(w, kGas), labels);
        QCOMPARE(tt::texts(w, "Метка1;Метка2;Метка8"),
                 QStringLiteral("Номинальный диаметр резьбы | P = 1,814 | Н1 = 1,162"));
        // Pins the first letter of Н1 to the Cyrillic code point, so a Latin H that looks the same
        // would fail.
        QCOMPARE(gt::text(w, "Метка8").at(0).unicode(), char16_t(0x041D));
    }
};

QTEST_MAIN(InchGasTaperThreadTest)
#include "inchgastaper_test.moc"
