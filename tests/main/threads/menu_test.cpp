// The eleven thread windows open from their menu items with their captions,
// open once, show no message on opening, and close by "Выход".
#include "threadtest.h"
#include "shell/window.h"

class ThreadMenuTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { gt::init(); }

    void opens_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        // Each row ties a key passed to tarvel::openRegistered to the object name and caption of
        // the window it must open.
        QTest::newRow("kinds") << "Vid_rez" << "Rez_Vid" << "Виды резьб";
        QTest::newRow("gas valve") << "K_W" << "Rez_KW" << "Коническая вентилей и баллонов для газов";
        QTest::newRow("inch taper") << "K_Rez" << "Rez_KD" << "Коническая дюймовая";
        QTest::newRow("inch") << "D_rez" << "Rez_D" << "Дюймовая";
        QTest::newRow("metric") << "Metr_Rez" << "Rez_metr" << "Метрическая";
        QTest::newRow("metric taper") << "Metr_K" << "Rez_metr_K" << "Метрическая коническая";
        QTest::newRow("trapezoidal") << "Trap_rez" << "Rez_Trap" << "Трапецеидальная однозаходная";
        QTest::newRow("taper pipe, two blanks") << "Trub_K" << "Rez_trub_K" << "Трубная  коническая";
        QTest::newRow("parallel pipe") << "Trub_Z" << "Rez_trub_z" << "Трубная цилиндрическая";
        QTest::newRow("buttress") << "Uporn" << "Rez_upor" << "Упорная";
        QTest::newRow("buttress 45") << "Upor_45" << "Rez_up45" << "Упорная усиленная 45°";
    }
    void opens()
    {
        QFETCH(QString, key);
        QFETCH(QString, form);
        QFETCH(QString, caption);
        // Cleared first so that the empty box texts checked below belong to this opening alone.
        gt::clearBoxes();
        QWidget *w = tarvel::openRegistered(key);
        QVERIFY(w);
        QCOMPARE(w->objectName(), form);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(gt::boxTexts(), QString());
        // A second open with the same key must return the same widget, not a new window.
        QCOMPARE(tarvel::openRegistered(key), w);
        // A QPointer clears itself when its widget is destroyed, which lets the test see the close
        // without touching a deleted object.
        QPointer<QWidget> gone = w;
        gt::click(w, "Комманда1");
        // Delivers pending DeferredDelete events, so a window closed through deleteLater is gone
        // before the QPointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(gone.isNull());
    }
};

QTEST_MAIN(ThreadMenuTest)
#include "menu_test.moc"
