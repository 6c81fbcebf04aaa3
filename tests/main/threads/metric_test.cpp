// Metric thread window: profile dimensions and the deviations of the
// tolerance fields, driven through its lists and options.
#include "threadtest.h"
#include "threads/metric.h"

#include <QComboBox>

namespace {
// P, D1, D2, D3 and h are object names of captions; kAll adds the four deviations for nine names
// in all, which is why an empty window compares as nine empty entries.
const QString kProfile = QStringLiteral("P;D1;D2;D3;h");
const QString kDeviations = QStringLiteral("Метка7;Метка8;Метка9;Метка10");
const QString kAll = kProfile + QStringLiteral(";") + kDeviations;
// Text that a failed computation shows in its message box, compared in failures().
const QString kFailure = QStringLiteral("какую резьбу Вы хотели бы посмотреть?");

// Chooses pitch kind and side, picks the designation and then the field.
void show(Rez_metr *w, bool fine, bool nut, const QString &designation, const QString &field)
{
    // The options go first: switching pitch kind resets N to its placeholder and switching side
    // empties Комбо1, as pitchSwitchKeepsField and sideSwitchEmptiesAndRefills show, so choosing
    // them after the picks would undo them.
    if (fine)
        wt::choose(w, "Опция2");
    if (nut)
        wt::choose(w, "Опция4");
    gt::pick(w, "N", designation);
    // A designation pick fills an empty field with its default, 6g for a screw or 6H for a nut, so
    // the field is picked only when that default is not the one wanted.
    if (gt::text(w, "Комбо1") != field)
        gt::pick(w, "Комбо1", field);
}
} // namespace

class MetricThreadTest : public QObject {
    Q_OBJECT
    Rez_metr *w = nullptr;

private slots:
    void initTestCase() { gt::init(); }
    void init()
    {
        // Cleared before each window opens so boxes from one test never count in the next;
        // failures() relies on this when it expects exactly one.
        gt::clearBoxes();
        w = wt::fresh<Rez_metr>();
    }
    void cleanup() { wt::close<Rez_metr>(); }

    void opensEmptyForCoarseScrew()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("Метрическая"));
        QVERIFY(tarvel::isRegistered(QStringLiteral("Metr_Rez")));
        QVERIFY(gt::get<QRadioButton>(w, "Опция1")->isChecked());
        QVERIFY(gt::get<QRadioButton>(w, "Опция3")->isChecked());
        QCOMPARE(gt::text(w, "N"), QStringLiteral("не выбрано"));
        QCOMPARE(wt::items(w, "N"), Rez_metr::coarseItems());
        QCOMPARE(wt::items(w, "Комбо1").join(' '), QStringLiteral("4h 4g 5h 5g 6h 6g 7h 7g 8h 8g 9h 9g"));
        QCOMPARE(gt::text(w, "Комбо1"), QString());
        // Nine empty entries, one for each name in kAll, before any pick.
        QCOMPARE(tt::texts(w, kAll), QStringLiteral(" |  |  |  |  |  |  |  | "));
        QCOMPARE(gt::text(w, "Метка3"), QStringLiteral("60°"));
        QCOMPARE(gt::text(w, "Метка5"), QStringLiteral("Оклонения для наружнего диаметра винта, мм"));
        QCOMPARE(gt::text(w, "Метка6"), QStringLiteral("Оклонения для среднего диаметра винта, мм"));
        QVERIFY(!tt::visible(w, "Изображение1"));
        QCOMPARE(gt::boxTexts(), QString());
    }

    void designationLists()
    {
        const QStringList coarse = Rez_metr::coarseItems();
        QCOMPARE(coarse.size(), 30);
        QCOMPARE(coarse.first(), QStringLiteral("М3"));
        QCOMPARE(coarse.last(), QStringLiteral("М70"));
        const QStringList fine = Rez_metr::fineItems();
        // Spacing inside the fine items is not uniform: "М3 х0,35" has a blank before х while
        // "М10х1,25" has none, so picks must pass each item exactly.
        QCOMPARE(fine.size(), 181);
        QCOMPARE(fine.first(), QStringLiteral("М3 х0,35"));
        QCOMPARE(fine.at(4), QStringLiteral("М6 х0,5"));
        QVERIFY(fine.contains(QStringLiteral("М10х1,25")));
        QCOMPARE(fine.last(), QStringLiteral("М95х1,5"));
        // No fine item begins with М12, so М12 can be picked only from the coarse list.
        QVERIFY(!fine.filter(QRegularExpression(QStringLiteral("^М12"))).size());
        // Cyrillic М and х.
        QCOMPARE(fine.first().at(0).unicode(), char16_t(0x041C));
        QCOMPARE(fine.first().at(3).unicode(), char16_t(0x0445));
        wt::choose(w, "Опция2");
        QCOMPARE(wt::items(w, "N"), fine);
    }

    void results_data()
    {
        QTest::addColumn<bool>("fine");
        QTest::addColumn<bool>("nut");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("field");
        // Either expected string may be empty to skip its check, so a row can pin only the values
        // it is about.
        QTest::addColumn<QString>("profile");   // P D1 D2 D3 h, or empty: not checked
        QTest::addColumn<QString>("deviations");
        // ф8,38 is ф10 − 2·0,81; for the nut h stays 0,81 while D1 and D3 swap places in the
        // caption order.
        QTest::newRow("М10 screw 6g") << false << false << "М10" << "6g" << "1,5 | ф10 | ф9,03 | ф8,38 | 0,81"
                                      << "-0,03 | -0,26 | -0,03 | -0,16";
        // Each 6g deviation here is the 6h one shifted by −0,03, e.g. −0,23 − 0,03 = −0,26 and
        // −0,13 − 0,03 = −0,16.
        QTest::newRow("М10 screw 6h") << false << false << "М10" << "6h" << "" << "0 | -0,23 | 0 | -0,13";
        QTest::newRow("М10 nut 6H") << false << true << "М10" << "6H" << "1,5 | ф8,38 | ф9,03 | ф10 | 0,81"
                                    << "0,31 | 0 | 0,17 | 0";
        QTest::newRow("М16 nut 6G") << false << true << "М16" << "6G" << "2 | ф13,83 | ф14,7 | ф16 | 1,08"
                                    << "0,41 | 0,04 | 0,25 | 0,04";
        // The fine row keeps the two blanks of "ф3  " exactly as the caption shows them.
        QTest::newRow("М3 х0,35 screw 4h") << true << false << "М3 х0,35" << "4h"
                                           << "0,35 | ф3  | ф2,77 | ф2,62 | 0,19" << "0 | -0,05 | 0 | -0,04";
        // The М5 and М8 х1 nuts at 6H reach the first and second TD1 values, 0,2 and 0,23.
        QTest::newRow("М5 nut 6H, first TD1") << false << true << "М5" << "6H" << "" << "0,2 | 0 | 0,12 | 0";
        QTest::newRow("М8 х1 nut 6H, second TD1") << true << true << "М8 х1" << "6H" << ""
                                                  << "0,23 | 0 | 0,15 | 0";
        QTest::newRow("М64 nut 7G") << false << true << "М64" << "7G" << "" << "1,09 | 0,08 | 0,54 | 0,08";
        QTest::newRow("М70 takes 6") << false << false << "М70" << "6g" << "6 | ф70 | ф66,1 | ф63,5 | 3,25" << "";
        // М45 here and М90х6 below sit on the upper bound of a diameter range; these rows check
        // that the bound counts as inside it.
        QTest::newRow("М45 screw 6g, d 45 inclusive") << false << false << "М45" << "6g"
                                                     << "4,5 | ф45 | ф42,08 | ф40,13 | 2,44"
                                                     << "-0,06 | -0,55 | -0,06 | -0,29";
        QTest::newRow("М45 nut 6H, d 45 inclusive") << false << true << "М45" << "6H" << ""
                                                   << "0,66 | 0 | 0,31 | 0";
        QTest::newRow("М90х6, d 90 inclusive") << true << false << "М90х6" << "6g" << ""
                                               << "-0,08 | -0,67 | -0,08 | -0,36";
        // At 6g and 8g М95х6 shares the upper deviations −0,08, while the lower ones widen from
        // −0,67 to −1,03 and from −0,38 to −0,56.
        QTest::newRow("М95х6 6g") << true << false << "М95х6" << "6g" << "6 | ф95 | ф91,1 | ф88,5 | 3,25"
                                  << "-0,08 | -0,67 | -0,08 | -0,38";
        QTest::newRow("М95х6 8g") << true << false << "М95х6" << "8g" << "" << "-0,08 | -1,03 | -0,08 | -0,56";
    }
    void results()
    {
        QFETCH(bool, fine);
        QFETCH(bool, nut);
        QFETCH(QString, designation);
        QFETCH(QString, field);
        QFETCH(QString, profile);
        QFETCH(QString, deviations);
        show(w, fine, nut, designation, field);
        // No message may appear for a valid choice.
        QCOMPARE(gt::boxTexts(), QString());
        if (!profile.isEmpty())
            QCOMPARE(tt::texts(w, kProfile), profile);
        if (!deviations.isEmpty())
            QCOMPARE(tt::texts(w, kDeviations), deviations);
    }

    void pickSetsDefaultFieldOnlyWhenEmpty()
    {
        gt::pick(w, "N", "М10");
        QCOMPARE(gt::text(w, "Комбо1"), QStringLiteral("6g"));
        gt::pick(w, "Комбо1", "8h");
        // A new designation keeps a field already chosen; the default applies only when Комбо1 is
        // empty.
        gt::pick(w, "N", "М12");
        QCOMPARE(gt::text(w, "Комбо1"), QStringLiteral("8h"));
        // A field cut back to its digit keeps the grade and takes the g deviation.
        gt::setText(w, "Комбо1", "6");
        // Комбо1 now holds "6", and the deviations match the М10 6g row of results_data, not the
        // 6h one.
        gt::pick(w, "N", "М10");
        QCOMPARE(tt::texts(w, kDeviations), QStringLiteral("-0,03 | -0,26 | -0,03 | -0,16"));
    }

    void sideSwitchEmptiesAndRefills()
    {
        gt::pick(w, "N", "М10");
        // Switching to the nut keeps N but empties the field, offers capital-letter fields and
        // clears every result.
        wt::choose(w, "Опция4");
        QCOMPARE(gt::text(w, "N"), QStringLiteral("М10"));
        QCOMPARE(gt::text(w, "Комбо1"), QString());
        QCOMPARE(wt::items(w, "Комбо1").join(' '), QStringLiteral("4H 4G 5H 5G 6H 6G 7H 7G 8H 8G 9H 9G"));
        QCOMPARE(tt::texts(w, kAll), QStringLiteral(" |  |  |  |  |  |  |  | "));
        QCOMPARE(gt::text(w, "Метка5"), QStringLiteral("Оклонения для внутреннего диаметра гайки, мм"));
        QCOMPARE(gt::text(w, "Метка6"), QStringLiteral("Оклонения для среднего диаметра гайки, мм"));
        QVERIFY(tt::visible(w, "Изображение1"));
        // Picking the same designation again fills Комбо1 with 6H and gives the values of the М10
        // 6H row of results_data.
        gt::pick(w, "N", "М10");
        QCOMPARE(gt::text(w, "Комбо1"), QStringLiteral("6H"));
        QCOMPARE(tt::texts(w, kAll), QStringLiteral("1,5 | ф8,38 | ф9,03 | ф10 | 0,81 | 0,31 | 0 | 0,17 | 0"));
        wt::choose(w, "Опция3");
        QVERIFY(!tt::visible(w, "Изображение1"));
    }

    void pitchSwitchKeepsField()
    {
        gt::pick(w, "N", "М10");
        gt::pick(w, "Комбо1", "7g");
        // Switching to fine pitch resets N to its placeholder but keeps 7g, and all nine captions
        // are emptied.
        wt::choose(w, "Опция2");
        QCOMPARE(gt::text(w, "N"), QStringLiteral("не выбрано"));
        QCOMPARE(gt::text(w, "Комбо1"), QStringLiteral("7g"));
        QCOMPARE(tt::texts(w, kAll), QStringLiteral(" |  |  |  |  |  |  |  | "));
    }

    // A failed computation shows the window's message and leaves every
    // caption as it was, whichever step failed.
    void failures_data()
    {
        QTest::addColumn<bool>("fine");
        QTest::addColumn<QString>("designation");   // the text left in N
        QTest::addColumn<QString>("field");         // the text left in Комбо1
        // The rows cover each text the computation reads, designation, diameter, pitch and field,
        // both empty and malformed.
        QTest::newRow("no designation") << false << "не выбрано" << "6g";
        QTest::newRow("diameter not in the table: pitch 0") << false << "М1" << "6g";
        QTest::newRow("fine, diameter cut away") << true << "М" << "6g";
        QTest::newRow("fine, pitch cut away") << true << "М10х" << "6g";
        QTest::newRow("field without grade") << false << "М10" << "g";
        QTest::newRow("no field") << false << "М10" << "";
    }
    void failures()
    {
        QFETCH(bool, fine);
        QFETCH(QString, designation);
        QFETCH(QString, field);
        // A valid result is shown first so that before holds real values, which the check below
        // ensures by rejecting a leading blank.
        if (fine) {
            wt::choose(w, "Опция2");
            gt::pick(w, "N", "М8 х1");
        } else {
            gt::pick(w, "N", "М8");
        }
        const QString before = tt::texts(w, kAll);
        QVERIFY(!before.startsWith(' '));
        // The texts are set without a pick, so nothing is computed until the signal below.
        gt::setText(w, "N", designation);
        gt::setText(w, "Комбо1", field);
        auto *fields = gt::get<QComboBox>(w, "Комбо1");
        emit fields->activated(0);   // any pick runs the computation on the texts as they stand
        // Every row gives exactly one box, with this text and title.
        QCOMPARE(gt::boxes().size(), 1);
        QCOMPARE(gt::boxes().first().text, kFailure);
        QCOMPARE(gt::boxes().first().title, QStringLiteral("Извините, но ..."));
        // The nine captions still hold the values from before the failure rather than being
        // emptied.
        QCOMPARE(tt::texts(w, kAll), before);
    }

    void onlyBackspaceReachesTheLists()
    {
        // N is an editable box, yet typed characters are dropped while Backspace still edits its
        // text.
        auto *n = gt::get<QComboBox>(w, "N");
        QTest::keyClicks(n->lineEdit(), "5x");
        // Both characters are dropped, leaving the placeholder as it was.
        QCOMPARE(n->currentText(), QStringLiteral("не выбрано"));
        // end(false) moves the cursor to the end without selecting, so Backspace removes only the
        // last letter: "не выбрано" becomes "не выбран".
        n->lineEdit()->end(false);
        QTest::keyClick(n->lineEdit(), Qt::Key_Backspace);
        QCOMPARE(n->currentText(), QStringLiteral("не выбран"));
        // Editing the text runs no computation: all nine captions stay empty.
        QCOMPARE(tt::texts(w, kAll), QStringLiteral(" |  |  |  |  |  |  |  | "));
    }
};

QTEST_MAIN(MetricThreadTest)
#include "metric_test.moc"
