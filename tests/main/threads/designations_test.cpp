// Thread designations window: the meaning of each designation.
#include "threadtest.h"
#include "threads/designations.h"

class ThreadDesignationsTest : public QObject {
    Q_OBJECT
    Rez_Vid *w = nullptr;

private slots:
    void initTestCase() { gt::init(); }
    void init() { w = wt::fresh<Rez_Vid>(); }
    void cleanup() { wt::close<Rez_Vid>(); }

    void opensOnM24()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("Виды резьб"));
        QVERIFY(tarvel::isRegistered(QStringLiteral("Vid_rez")));
        // 26 is also the count everyItemHasItsOwnMeaning expects of distinct meanings.
        QCOMPARE(wt::items(w, "Список1").size(), 26);
        // The list opens on its coarse metric entry, whose meaning Текст1 shows without any pick.
        QCOMPARE(tt::listText(w, "Список1"), QStringLiteral("М24"));
        QCOMPARE(gt::text(w, "Текст1"), QStringLiteral("Метрическая с крупным шагом"));
        QVERIFY(gt::get<QLabel>(w, "Picture1"));
    }

    void meanings_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("meaning");
        QTest::newRow("fine metric") << "М24х2" << "Метрическая с мелким шагом";
        // This meaning ends with a full stop, while the LH entry below puts a comma in its place
        // and adds the hand, so the two texts differ by more than a suffix.
        QTest::newRow("multi-start, with full stop") << "Tr20х8(P4)"
            << "Трапецеидальная многозаходная с числовым значением хода 8 мм и шагом 4 мм.";
        QTest::newRow("longest") << "Tr20х8(P4) LH"
            << "Трапецеидальная многозаходная с числовым значением хода 8 мм и шагом 4 мм, левая";
        QTest::newRow("inch taper") << "K2" << "Коническая дюймовая с углом профиля 60°";
        QTest::newRow("gas valve") << "W19,2" << "Коническая вентилей и баллонов для газов";
        QTest::newRow("last") << "Уп80х8х45°" << "Упорная и усиленная 45°";
    }
    void meanings()
    {
        QFETCH(QString, item);
        QFETCH(QString, meaning);
        tt::listPick(w, "Список1", item);
        QCOMPARE(gt::text(w, "Текст1"), meaning);
    }

    void everyItemHasItsOwnMeaning()
    {
        QSet<QString> seen;
        // Each item is picked in turn; collecting the shown meanings in a set means any two items
        // with the same text bring the count below 26.
        for (const QString &item : wt::items(w, "Список1")) {
            tt::listPick(w, "Список1", item);
            seen.insert(gt::text(w, "Текст1"));
        }
        QCOMPARE(seen.size(), 26);
        // Cyrillic х between the numbers, Latin Tr.
        QVERIFY(wt::items(w, "Список1").contains(QStringLiteral("Tr40\u04456")));
    }
};

QTEST_MAIN(ThreadDesignationsTest)
#include "designations_test.moc"
