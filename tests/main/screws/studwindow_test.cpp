// The stud window driven through its controls: standards, pitch, version,
// thread and length, the dimensions on the drawing, designation and mass.
#include "windowtest.h"
#include "screws/studwindow.h"

namespace {

// Reports false both when no child of that name is found and when it is hidden, so a missing label
// reads the same as a hidden one.
bool visible(const QWidget *w, const QString &name)
{
    const QWidget *c = gt::get<QWidget>(w, name);
    return c && !c->isHidden();
}

// Reads the "holder" property of Рисунок1; the tests compare it with names such as Изображение1,
// Изображение2 and Изображение3 to see which drawing is shown.
QString drawing(const QWidget *w)
{
    return gt::get<QWidget>(w, "Рисунок1")->property("holder").toString();
}

// Sets the controls in a fixed order: standard, thread kind, version, thread, then length.
// Changing the standard or the version empties DD and the length list (see
// threadEmptiedTakesItsLengths), so the thread and length must come last or they would be wiped.
void choose(QWidget *w, const QString &standard, int version, const QString &thread, const QString &length)
{
    gt::pick(w, "Комбо1", standard);
    // A thread text with the Latin "x", such as "M10x1,25", selects Опция2; a plain one like "M10"
    // selects Опция1.
    wt::choose(w, thread.contains('x') ? "Опция2" : "Опция1");
    // Only version 1 maps to Опция3; any other number selects Опция4.
    wt::choose(w, version == 1 ? "Опция3" : "Опция4");
    gt::pick(w, "DD", thread);
    // An empty length leaves LL unpicked, which screwInEnds and lengthLists rely on to read values
    // that need no length.
    if (!length.isEmpty())
        gt::pick(w, "LL", length);
}

} // namespace

// Each test slot gets its own window from init and loses it in cleanup, so no state carries from
// one slot to the next.
class StudWindowTest : public QObject {
    Q_OBJECT
    ФормаШпильки *w = nullptr;

private slots:
    void initTestCase() { gt::init(); }
    void init()
    {
        // Boxes are cleared before the window is made, so any message raised while it opens shows
        // up in the boxTexts checks.
        gt::clearBoxes();
        w = wt::fresh<ФормаШпильки>();
    }
    void cleanup() { wt::close<ФормаШпильки>(); }

    void atOpening()
    {
        QVERIFY(tarvel::isRegistered(QStringLiteral("Шпильки")));
        QCOMPARE(w->windowTitle(), QStringLiteral("Шпильки"));
        // At opening the thread and length are empty, the quantity is 1000 and the length bounds
        // are 12 to 200 for the first standard.
        QCOMPARE(wt::read(w, "Комбо1;Комбо2;Текст6;DD;LL;Текст7;Текст8;Lmin;Lmax"),
                 QStringLiteral("Комбо1=22032-76;Комбо2=сталь;Текст6=1000;DD=;LL=;Текст7=;Текст8=;Lmin=12;Lmax=200"));
        QCOMPARE(gt::get<QWidget>(w, "Комбо1")->toolTip(),
                 QStringLiteral("Шпильки с ввинчиваемым концом длиной 1d. Класс точности B"));
        QVERIFY(gt::get<QRadioButton>(w, "Опция1")->isChecked() && gt::get<QRadioButton>(w, "Опция3")->isChecked());
        // 20 coarse threads are offered, while LL stays empty until a thread is picked.
        QCOMPARE(wt::items(w, "DD").size(), 20);
        QCOMPARE(wt::items(w, "LL").size(), 0);
        QCOMPARE(drawing(w), QStringLiteral("Изображение1"));
        QCOMPARE(gt::boxTexts(), QString());
        // Thread texts: Latin "M" and "x".
        wt::choose(w, "Опция2");
        const QStringList fine = wt::items(w, "DD");
        QCOMPARE(fine.size(), 14);
        QCOMPARE(fine.mid(3, 3), QStringList({"M14x1,5", "M16x1,5", "M18x1,5"}));
        QCOMPARE(fine.at(1).at(0).unicode(), 0x004D);
        QCOMPARE(fine.at(1).at(3).unicode(), 0x0078);
        // Tooltips: the class letter "А" of 22033-76 is Cyrillic, that of 22043-76 Latin.
        gt::pick(w, "Комбо1", "22033-76");
        QCOMPARE(gt::get<QWidget>(w, "Комбо1")->toolTip().back().unicode(), 0x0410);
        gt::pick(w, "Комбо1", "22043-76");
        QCOMPARE(gt::get<QWidget>(w, "Комбо1")->toolTip().back().unicode(), 0x0041);
    }

    // Each row gives five expected values joined by "|" in the order of the names list in studs;
    // an empty part skips that box, an empty string skips all five, and an empty designation or
    // drawing skips those checks.
    void studs_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("thread");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("shown");     // Поле6|Поле1|Поле7|Метка6|Текст7
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("drawing");
        // For 22032-76 Поле1 is the length plus the screw-in end Поле6: 80 + 10 = 90 here, and 30
        // + 10 = 40 in the short rows.
        QTest::newRow("22032 M10x80") << "22032-76" << 1 << "M10" << "80" << "1000" << "10|90|26|ф10|51,4"
                                      << "Шпилька M10x80 ГОСТ 22032-76" << "Изображение1";
        // Version 2 changes Метка6 from ф10 to ф8,9, the mass from 51,4 to 45,2 and the drawing to
        // Изображение3.
        QTest::newRow("version 2") << "22032-76" << 2 << "M10" << "80" << "1000" << "10|90|26|ф8,9|45,2"
                                   << "Шпилька 2 M10x80 ГОСТ 22032-76" << "Изображение3";
        QTest::newRow("short stud") << "22032-76" << 1 << "M10" << "30" << "1000" << "10|40|22|ф10|21"
                                    << "Шпилька M10x30 ГОСТ 22032-76" << "Изображение1";
        // The mass scales with the quantity: 21 for 1000 studs gives 21 / 1000 = 0,021 for one.
        QTest::newRow("short stud, one") << "22032-76" << 1 << "M10" << "30" << "1" << "10|40|22|ф10|0,021" << ""
                                         << "";
        // With 22042-76 at L50 the screw-in end Поле6 is 0 and Поле1 equals the length, while at
        // L80 Поле6 is 26 and Поле1 is again 80, so the values shown depend on the length as well
        // as the standard.
        QTest::newRow("plain hole L50") << "22042-76" << 1 << "M10" << "50" << "1000" << "0|50|0|ф10|25,1"
                                        << "Шпилька M10x50 ГОСТ 22042-76" << "Изображение2";
        QTest::newRow("plain hole L50 v2") << "22042-76" << 2 << "M10" << "50" << "1000" << "0|50|0|ф8,9|25,1"
                                           << "Шпилька M10x50 ГОСТ 22042-76" << "Изображение2";
        QTest::newRow("plain hole L80") << "22042-76" << 1 << "M10" << "80" << "1000" << "26|80|26|ф10|43,4"
                                        << "Шпилька M10x80 ГОСТ 22042-76" << "Изображение1";
        QTest::newRow("plain hole L80 v2") << "22042-76" << 2 << "M10" << "80" << "1000" << "" 
                                           << "Шпилька 2 M10x80 ГОСТ 22042-76" << "Изображение3";
        QTest::newRow("plain hole L100 v2") << "22042-76" << 2 << "M10" << "100" << "1000" << ""
                                            << "Шпилька 2 M10x100 ГОСТ 22042-76" << "";
        QTest::newRow("fine, version 2") << "22034-76" << 2 << "M10x1,25" << "80" << "1000" << "12||||"
                                         << "Шпилька 2 M10x1,25x80 ГОСТ 22034-76" << "";
    }
    void studs()
    {
        QFETCH(QString, standard);
        QFETCH(int, version);
        QFETCH(QString, thread);
        QFETCH(QString, length);
        QFETCH(QString, quantity);
        QFETCH(QString, shown);
        QFETCH(QString, designation);
        QFETCH(QString, drawing);
        choose(w, standard, version, thread, length);
        gt::setText(w, "Текст6", quantity);
        const QStringList names{"Поле6", "Поле1", "Поле7", "Метка6", "Текст7"};
        const QStringList expected = shown.split('|');
        for (int i = 0; i < expected.size() && !shown.isEmpty(); ++i)
            if (!expected[i].isEmpty())
                QCOMPARE(gt::text(w, names[i]), expected[i]);
        if (!designation.isEmpty())
            QCOMPARE(gt::text(w, "Текст8"), designation);
        if (!drawing.isEmpty()) {
            QCOMPARE(::drawing(w), drawing);
            // Only Изображение2 hides the labels; every other drawing must show Поле6, Поле7,
            // Метка6 and Метка7 together.
            const bool labels = drawing != "Изображение2";
            QCOMPARE(visible(w, "Поле6") && visible(w, "Поле7") && visible(w, "Метка6") && visible(w, "Метка7"),
                     labels);
        }
        // Both Метка4 and Метка7 must repeat the thread text exactly as picked.
        QCOMPARE(wt::read(w, "Метка4;Метка7"), "Метка4=" + thread + ";Метка7=" + thread);
        QCOMPARE(gt::boxTexts(), QString());
    }

    void screwInEnds_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("thread");
        QTest::addColumn<QString>("end");
        // The ends are compared as listed, not as a product: M6 at 2,5d expects 16 where 2,5 × 6
        // gives 15.
        QTest::newRow("2,5d M6") << "22040-76" << "M6" << "16";
        QTest::newRow("2,5d M5") << "22040-76" << "M5" << "12";
        QTest::newRow("2,5d M3") << "22040-76" << "M3" << "7,5";
        QTest::newRow("1d M2,5") << "22033-76" << "M2,5" << "3";
        QTest::newRow("1,25d M27") << "22034-76" << "M27" << "35";
        QTest::newRow("1,6d M42") << "22037-76" << "M42" << "68";
        QTest::newRow("2d M48") << "22038-76" << "M48" << "95";
        QTest::newRow("2d M8x1") << "22039-76" << "M8x1" << "16";
    }
    void screwInEnds()
    {
        QFETCH(QString, standard);
        QFETCH(QString, thread);
        QFETCH(QString, end);
        // No length is picked, so the mass Текст7 must stay empty while the screw-in end is
        // already shown.
        choose(w, standard, 1, thread, "");
        QCOMPARE(gt::text(w, "Поле6"), end);
        QCOMPARE(gt::text(w, "Текст7"), QString());
    }

    void lengthLists()
    {
        // M2 under 22032-76 offers 24 lengths up to 80, while under 22042-76 it offers 14 up to
        // 40.
        choose(w, "22032-76", 1, "M2", "");
        QCOMPARE(wt::items(w, "LL").size(), 24);
        QCOMPARE(wt::items(w, "LL").last(), QStringLiteral("80"));
        QCOMPARE(gt::text(w, "Параметры"), QStringLiteral(" 0,4A10B 80C 10D 80E 80F 80G 10H 10J 10"));
        choose(w, "22042-76", 1, "M2", "");
        QCOMPARE(wt::items(w, "LL").size(), 14);
        QCOMPARE(wt::items(w, "LL").last(), QStringLiteral("40"));
        choose(w, "22042-76", 1, "M10", "");
        QCOMPARE(wt::read(w, "Параметры;Lmin;Lmax"),
                 QStringLiteral("Параметры= 1,5A 30B300C 60D120E200F 26G32H 45;Lmin=30;Lmax=300"));
        choose(w, "22032-76", 1, "M10", "");
        QCOMPARE(wt::read(w, "Параметры;Lmin;Lmax"),
                 QStringLiteral("Параметры= 1,5A16B200C 32D120E200F200G 26H 32J 32;Lmin=16;Lmax=200"));
        // The first listed length matches Lmin, 16 for M10 under 22032-76.
        QCOMPARE(wt::items(w, "LL").first(), QStringLiteral("16"));
    }

    // Emptying the thread text takes its length list with it: no
    // designation without a thread can be made.
    void threadEmptiedTakesItsLengths()
    {
        choose(w, "22032-76", 1, "M10", "80");
        // Switching the standard empties the thread, the length list, the mass and the
        // designation.
        gt::pick(w, "Комбо1", "22034-76");
        QCOMPARE(wt::read(w, "DD;LL;Текст7;Текст8"), QStringLiteral("DD=;LL=;Текст7=;Текст8="));
        QCOMPARE(wt::items(w, "LL"), QStringList());
        choose(w, "22034-76", 1, "M10", "80");
        // Switching to version 2 after a full pick also empties the length list and shows
        // Изображение3.
        wt::choose(w, "Опция4");
        QCOMPARE(wt::items(w, "LL"), QStringList());
        QCOMPARE(drawing(w), QStringLiteral("Изображение3"));
        gt::pick(w, "DD", "M12");
        // Picking a thread and then switching the thread kind to Опция2 empties the length list
        // again.
        wt::choose(w, "Опция2");
        QCOMPARE(wt::items(w, "LL"), QStringList());
        QCOMPARE(gt::boxTexts(), QString());
    }

    // A computation that fails empties the mass instead of leaving the last one.
    void failedComputationEmptiesTheMass()
    {
        choose(w, "22032-76", 1, "M10", "80");
        QCOMPARE(gt::text(w, "Текст7"), QStringLiteral("51,4"));
        // "7,,2" cannot be read as a density; the mass goes empty with no message box, while the
        // designation, which needs no density, stays.
        gt::setText(w, "Комбо2", "7,,2");
        gt::setText(w, "Текст6", "999");
        QCOMPARE(gt::text(w, "Текст7"), QString());
        QCOMPARE(gt::text(w, "Текст8"), QStringLiteral("Шпилька M10x80 ГОСТ 22032-76"));
        QCOMPARE(gt::boxTexts(), QString());
        gt::setText(w, "Комбо2", "7,2");
        gt::setText(w, "Текст6", "1000");
        // 51.374 / 7.85 * 7.2 = 47.12
        QCOMPARE(gt::text(w, "Текст7"), QStringLiteral("47,1"));
    }

    // A thread shortened with Backspace ("M10" to "M1") gives no designation
    // or mass computed from the row of the thread picked.
    void shortenedThread()
    {
        choose(w, "22032-76", 1, "M10", "80");
        // "M1" names no thread; the material change then forces a recompute with it.
        gt::setText(w, "DD", "M1");
        gt::pick(w, "Комбо2", "латунь");
        // The drawing's labels are those of the stud picked before: they go too.
        const QString emptied = QStringLiteral("Текст7=;Текст8=;Метка4=;Метка6=;Метка7=;Поле1=;Поле6=;Поле7=");
        QCOMPARE(wt::read(w, "Текст7;Текст8;Метка4;Метка6;Метка7;Поле1;Поле6;Поле7"), emptied);
        // Picking a length afterwards must not bring back the values of M10.
        gt::pick(w, "LL", "90");
        QCOMPARE(wt::read(w, "Текст7;Текст8;Метка4;Метка6;Метка7;Поле1;Поле6;Поле7"), emptied);
        QCOMPARE(gt::boxTexts(), QString());
        // Picking a real thread and length again restores designation and mass, so the emptied
        // state does not stick.
        gt::pick(w, "DD", "M10");
        gt::pick(w, "LL", "80");
        QCOMPARE(gt::text(w, "Текст8"), QStringLiteral("Шпилька M10x80 ГОСТ 22032-76"));
        QVERIFY(!gt::text(w, "Текст7").isEmpty());
    }

    // A standard shortened with Backspace names no stud: no designation,
    // mass or labels of the stud picked before stay.
    void shortenedStandard()
    {
        choose(w, "22040-76", 1, "M10", "80");
        // "2204" begins several standards used here but is none of them; the length pick then
        // forces a recompute.
        gt::setText(w, "Комбо1", "2204");
        gt::pick(w, "LL", "90");
        QCOMPARE(wt::read(w, "Текст7;Текст8;Метка4;Метка6;Метка7;Поле1;Поле6;Поле7"),
                 QStringLiteral("Текст7=;Текст8=;Метка4=;Метка6=;Метка7=;Поле1=;Поле6=;Поле7="));
        QCOMPARE(gt::boxTexts(), QString());
    }

    void messages()
    {
        choose(w, "22032-76", 1, "M10", "80");
        gt::setText(w, "Текст6", "");
        // An emptied quantity raises this message and empties mass and designation.
        QCOMPARE(gt::boxTexts(), QStringLiteral("Уточните количество"));
        QCOMPARE(wt::read(w, "Текст7;Текст8"), QStringLiteral("Текст7=;Текст8="));
        gt::clearBoxes();
        gt::setText(w, "Комбо2", "");
        // Setting the quantity triggers the recompute that reports the empty material.
        gt::setText(w, "Текст6", "5");
        QCOMPARE(gt::boxTexts(), QStringLiteral("Уточните материал или его плотность"));
        gt::clearBoxes();
        gt::pick(w, "Комбо2", "сталь");
        // With steel, 51,4 kg per 1000 studs gives 51,4 / 1000 × 5 = 0,257 for five.
        QCOMPARE(gt::text(w, "Текст7"), QStringLiteral("0,257"));
        gt::doubleClick(w, "Текст7");
        // Double-clicking the mass sends its text to registerX unchanged.
        QCOMPARE(wt::registerX(), QStringLiteral("0,257"));
        QCOMPARE(gt::boxTexts(), QString());
    }
};

QTEST_MAIN(StudWindowTest)
#include "studwindow_test.moc"
