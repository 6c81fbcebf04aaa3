// The taper window driven through its controls: the angles of every taper,
// the application texts, the copied description and the angle hand-off in
// both angle modes of the calculator.
#include "windowtest.h"
#include "units/taper.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QSet>

namespace {

// Expected texts for one list entry: the item as listed, the full angle for Текст1 and the side
// angle for Текст2.
struct TaperAngles {
    const char *item, *full, *side;
};

// Rows follow the list order exactly, which everyTaper checks by index. The entries - and "- "
// differ only by a trailing space. Their angles are written without minutes and seconds, or as
// 44°30' run together.
const TaperAngles kAngles[] = {
    {"1 : 200", "0° 17' 11\"", "0° 8' 36\""},
    {"1 : 100", "0° 34' 23\"", "0° 17' 11\""},
    {"1 : 50", "1° 8' 45\"", "0° 34' 23\""},
    {"1 : 32", "1° 47' 25\"", "0° 53' 43\""},
    {"1 : 30", "1° 54' 35\"", "0° 57' 17\""},
    {"1 : 24", "2° 23' 13\"", "1° 11' 37\""},
    {"1 : 20,047", "2° 51' 27\"", "1° 25' 43\""},
    {"1 : 20,020", "2° 51' 41\"", "1° 25' 50\""},
    {"1 : 20", "2° 51' 51\"", "1° 25' 56\""},
    {"1 : 19,922", "2° 52' 31\"", "1° 26' 16\""},
    {"1 : 19,254", "2° 58' 30\"", "1° 29' 15\""},
    {"1 : 19,212", "2° 58' 54\"", "1° 29' 27\""},
    {"1 : 19,180", "2° 59' 12\"", "1° 29' 36\""},
    {"1 : 19,002", "3° 0' 52\"", "1° 30' 26\""},
    {"1 : 16", "3° 34' 47\"", "1° 47' 24\""},
    {"1 : 15", "3° 49' 6\"", "1° 54' 33\""},
    {"1 : 12", "4° 46' 19\"", "2° 23' 9\""},
    {"1 : 10", "5° 43' 29\"", "2° 51' 45\""},
    {"7 : 64", "6° 15' 38\"", "3° 7' 49\""},
    {"3 : 25", "6° 52' 2\"", "3° 26' 1\""},
    {"1 : 8", "7° 9' 10\"", "3° 34' 35\""},
    {"1 : 7", "8° 10' 16\"", "4° 5' 8\""},
    {"1 : 6", "9° 31' 38\"", "4° 45' 49\""},
    {"1 : 5", "11° 25' 16\"", "5° 42' 38\""},
    {"1 : 4,07", "14° 0' 27\"", "7° 0' 13\""},
    {"1 : 4", "14° 15' 0\"", "7° 7' 30\""},
    {"7 : 24", "16° 35' 39\"", "8° 17' 50\""},
    {"1 : 3", "18° 55' 29\"", "9° 27' 44\""},
    {"1 : 1,866", "30° 0' 1\"", "15° 0' 1\""},
    {"1 : 1,5", "36° 52' 12\"", "18° 26' 6\""},
    {"1 : 1,207", "45° 0' 13\"", "22° 30' 6\""},
    {"1 : 0,866", "60° 0' 5\"", "30° 0' 3\""},
    {"-", "74°", "37°"},
    {"1 : 0,652", "74° 58' 2\"", "37° 29' 1\""},
    {"- ", "89°", "44°30'"},
    {"1 : 0,5", "90° 0' 0\"", "45° 0' 0\""},
    {"1 : 0,289", "119° 56' 39\"", "59° 58' 20\""},
};

// The match is exact and case-sensitive, so - and "- " stay distinct. If the count is not one,
// QVERIFY2 records the failure and returns without changing the selection.
void chooseTaper(Форма11 *w, const QString &item)
{
    auto *l = gt::get<QListWidget>(w, "Список1");
    const QList<QListWidgetItem *> found = l->findItems(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(found.size() == 1, qPrintable(item));
    l->setCurrentItem(found.first());
}

// Plain text of the application box Текст3.
QString use(Форма11 *w)
{
    return gt::get<QPlainTextEdit>(w, "Текст3")->toPlainText();
}

} // namespace

class TaperWindowTest : public QObject {
    Q_OBJECT
    Форма11 *w = nullptr;

private slots:
    void initTestCase() { gt::init(); }
    void init()
    {
        gt::clearBoxes();
        w = wt::fresh<Форма11>();
    }
    void cleanup() { wt::close<Форма11>(); }

    void atLoad()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("Конусность"));
        QVERIFY(tarvel::isRegistered(QStringLiteral("Конусность")));
        // The first row is current at load, and the angle boxes already hold its angles without
        // any selection.
        QCOMPARE(gt::get<QListWidget>(w, "Список1")->currentRow(), 0);
        QCOMPARE(wt::read(w, "Текст1;Текст2"), QStringLiteral("Текст1=0° 17' 11\";Текст2=0° 8' 36\""));
        QVERIFY(use(w).startsWith(QStringLiteral("Крепежные детали для неразборных соединений, подвергающих")));
        // Т1 is hidden at load. pointLocale still reads its text.
        QVERIFY(gt::get<QWidget>(w, "Т1")->isHidden());
        // Focus starts in the list.
        QCOMPARE(w->focusWidget(), gt::get<QWidget>(w, "Список1"));
    }

    void everyTaper()
    {
        // The list and the table must have the same length, 37 entries.
        QCOMPARE(wt::items(w, "Список1").size(), int(std::size(kAngles)));
        QSet<QString> uses;
        int row = 0;
        for (const TaperAngles &a : kAngles) {
            QCOMPARE(wt::items(w, "Список1").at(row++), QString::fromUtf8(a.item));
            // Each item is chosen by text after its position was checked, so a duplicate entry
            // would fail chooseTaper.
            chooseTaper(w, QString::fromUtf8(a.item));
            QCOMPARE(wt::read(w, "Текст1;Текст2"),
                     QStringLiteral("Текст1=%1;Текст2=%2").arg(QString::fromUtf8(a.full), QString::fromUtf8(a.side)));
            QVERIFY(!use(w).isEmpty());
            uses.insert(use(w));
        }
        // Thirty-seven entries give 36 distinct application texts, so exactly two entries share a
        // text. The checks below show they are the two dash entries.
        QCOMPARE(uses.size(), 36);
        chooseTaper(w, "- ");
        const QString dashBlank = use(w);
        chooseTaper(w, "-");
        QCOMPARE(use(w), dashBlank);
        QCOMPARE(dashBlank, QStringLiteral("Конусы деталей трубопроводов. Веретена банкоброшных машин"));
        chooseTaper(w, "1 : 16");
        // Application texts may end in a quote mark or a space, and endsWith keeps these exact.
        QVERIFY(use(w).endsWith(QStringLiteral("при размерах до 12\"")));
        chooseTaper(w, "1 : 5");
        QVERIFY(use(w).endsWith(QStringLiteral("Замковые резьбы бурильных труб. ")));
    }

    // Rows probe how Форма11::angleText rounds and formats a decimal degree value.
    void angleText_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<QString>("text");
        // 10.5 degrees plus 29.5 seconds is 10° 30' 29.5", and the half second rounds up to 30.
        QTest::newRow("seconds round half up") << 10.5 + 29.5 / 3600 << "10° 30' 30\"";
        // 59.7 seconds round to 60, become 0 and add one minute. The minute then reads 60 with no
        // carry into the degrees.
        QTest::newRow("60 seconds make a minute") << 10 + 59.0 / 60 + 59.7 / 3600 << "10° 60' 0\"";
        // Single-digit fields are written without padding.
        QTest::newRow("no leading zeros") << 3 + 5.0 / 60 + 7.0 / 3600 << "3° 5' 7\"";
    }
    void angleText()
    {
        QFETCH(double, degrees);
        QFETCH(QString, text);
        QCOMPARE(Форма11::angleText(degrees), text);
    }

    // x is the text registerX is expected to read, with the comma as separator. dms is the text of
    // the ГМС label. With radians set, x is the angle in radians, otherwise in degrees.
    void handOff_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("radians");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("dms");
        QTest::newRow("1 : 0,5 full, radians") << "1 : 0,5" << "Текст1" << true << "1,5707963267949" << "90° 0' 0\"";
        // Degree values carry floating error in their last digits, as in 90,0000000000003. The
        // side angle prints as a plain 45, and the string comparison checks every digit.
        QTest::newRow("1 : 0,5 full, degrees") << "1 : 0,5" << "Текст1" << false << "90,0000000000003" << "90° 0' 0\"";
        QTest::newRow("1 : 0,5 side, radians") << "1 : 0,5" << "Текст2" << true << "0,785398163397448" << "45° 0' 0\"";
        QTest::newRow("1 : 0,5 side, degrees") << "1 : 0,5" << "Текст2" << false << "45" << "45° 0' 0\"";
        QTest::newRow("1 : 200 full, degrees") << "1 : 200" << "Текст1" << false << "0,286478300736614" << "0° 17' 11\"";
        // The side angle of 1 : 200 is the arctangent of 1/400, 0,0024999947916862 radians, just
        // under 0,0025.
        QTest::newRow("1 : 200 side, radians") << "1 : 200" << "Текст2" << true << "0,0024999947916862" << "0° 8' 36\"";
        QTest::newRow("7 : 24 full, degrees") << "7 : 24" << "Текст1" << false << "16,5942899396738" << "16° 35' 39\"";
        QTest::newRow("1 : 0,289 full, radians") << "1 : 0,289" << "Текст1" << true << "2,09342078037214" << "119° 56' 39\"";
        QTest::newRow("1 : 0,289 side, degrees") << "1 : 0,289" << "Текст2" << false << "59,9720877301535" << "59° 58' 20\"";
        // The tapers given by their angles hand over their own angles.
        QTest::newRow("- full, degrees") << "-" << "Текст1" << false << "73,9999999999998" << "74°";
        // For the - entry, 74 degrees times pi over 180 gives 1,2915436464758.
        QTest::newRow("- full, radians") << "-" << "Текст1" << true << "1,2915436464758" << "74°";
        QTest::newRow("- side, degrees") << "-" << "Текст2" << false << "37" << "37°";
        QTest::newRow("'- ' full, degrees") << "- " << "Текст1" << false << "88,9999999999999" << "89°";
        QTest::newRow("'- ' side, degrees") << "- " << "Текст2" << false << "44,5" << "44°30'";
        // 44.5 degrees times pi over 180 gives 0,776671517137476.
        QTest::newRow("'- ' side, radians") << "- " << "Текст2" << true << "0,776671517137476" << "44°30'";
    }
    void handOff()
    {
        QFETCH(QString, item);
        QFETCH(QString, box);
        QFETCH(bool, radians);
        QFETCH(QString, x);
        QFETCH(QString, dms);
        Форма1 *m = tarvel::openMainWindow();
        auto *mode = gt::get<QCheckBox>(m, "градусы");
        // The box is clicked only when its state differs, so each row gets its mode whatever the
        // previous row left. After this, checked means radians.
        if (mode->isChecked() != radians)
            mode->click();
        // The caption follows the state: радианы when checked, градусы otherwise.
        QCOMPARE(mode->text(), radians ? QStringLiteral("радианы") : QStringLiteral("градусы"));
        gt::click(m, "Кнопка_Cx"); // hides the angle label
        QVERIFY(gt::get<QLabel>(m, "ГМС")->isHidden());
        chooseTaper(w, "1 : 0,5");
        chooseTaper(w, item);
        gt::doubleClick(w, box);
        QCOMPARE(wt::registerX(), x);
        auto *gms = gt::get<QLabel>(m, "ГМС");
        // The label hidden by Кнопка_Cx is shown again after the double click, holding the taper's
        // angle text.
        QVERIFY(!gms->isHidden());
        QCOMPARE(gms->text(), dms);
        QCOMPARE(gt::boxTexts(), QString());
    }

    // Under a locale whose decimal separator is the point, the ratios of the
    // list, written with the comma, still give their angles.
    void pointLocale()
    {
        // The window is rebuilt after the locale change, so its construction runs under the point
        // locale.
        wt::close<Форма11>();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        w = wt::fresh<Форма11>();
        QStringList got;
        for (const char *item : {"1 : 20,047", "1 : 0,5", "1 : 4"}) {
            chooseTaper(w, item);
            // Т1 holds the full angle in radians, written with the point. For example, 1 : 4 gives
            // 14° 15', which is 0.248709989093523.
            got << wt::read(w, "Текст1;Текст2;Т1");
        }
        // The Russian default is restored before the comparison, so a failing QCOMPARE cannot
        // leave the English locale in place for later tests.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        QCOMPARE(got.join(QLatin1Char('|')),
                 QStringLiteral("Текст1=2° 51' 27\";Текст2=1° 25' 43\";Т1=0.0498724357636105|"
                                "Текст1=90° 0' 0\";Текст2=45° 0' 0\";Т1=1.5707963267949|"
                                "Текст1=14° 15' 0\";Текст2=7° 7' 30\";Т1=0.248709989093523"));
        QCOMPARE(gt::boxTexts(), QString());
    }

    void copy()
    {
        QClipboard *c = QGuiApplication::clipboard();
        chooseTaper(w, "1 : 32");
        gt::click(w, "Комманда2");
        // The copy joins the ratio, both angles and the application text with fixed labels and
        // sentence stops.
        QCOMPARE(c->text(), QStringLiteral("Конусность 1 : 32. Общий угол - 1° 47' 25\". Угол на сторону - 0° 53' 43\". "
                                           "Применяемость: Конические резьбы обсадных труб и муфт к ним."));
        // The application box takes any text, and the copy takes it as it stands.
        auto *t3 = gt::get<QPlainTextEdit>(w, "Текст3");
        // The box is cleared and typed into, so the copy must take whatever text is there.
        t3->clear();
        QTest::keyClicks(t3, "abc 1");
        gt::click(w, "Комманда2");
        QVERIFY(c->text().endsWith(QStringLiteral(". Применяемость: abc 1")));
        // The angle boxes take nothing but Backspace.
        QTest::keyClicks(gt::get<QWidget>(w, "Текст1"), "5a,");
        QTest::keyClicks(gt::get<QWidget>(w, "Текст2"), "5a,");
        // Digits, a letter and a comma typed into both angle boxes leave their texts unchanged.
        QCOMPARE(wt::read(w, "Текст1;Текст2"), QStringLiteral("Текст1=1° 47' 25\";Текст2=0° 53' 43\""));
    }
};

QTEST_MAIN(TaperWindowTest)
#include "taper_test.moc"
