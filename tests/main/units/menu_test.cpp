// The units, taper and roughness windows open from their items of the main
// menu: one instance each, brought forward unchanged, fresh after "Выход".
#include "windowtest.h"

#include <QAction>
#include <QMenuBar>

// For each of the three menu items, the test checks the caption, the window it opens, reuse on a
// second trigger and a new instance after the exit button.
class UnitsMenuTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { gt::init(); }

    // Each row gives the action's object name, its caption with the & mnemonic, the form's object
    // name, its title and its exit button. The units window closes through Комманда2, the others
    // through Комманда1.
    void menuItems_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("exit");
        QTest::newRow("taper") << "Конусность" << "&Конусность" << "Форма11" << "Конусность" << "Комманда1";
        QTest::newRow("units") << "Меры" << "&Меры и единицы" << "Форма40" << "Меры и единицы" << "Комманда2";
        QTest::newRow("roughness") << "Шероховатость" << "&Шероховатость" << "Форма27" << "Шероховатость"
                                   << "Комманда1";
    }
    void menuItems()
    {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QString, form);
        QFETCH(QString, title);
        QFETCH(QString, exit);
        gt::clearBoxes();
        Форма1 *m = tarvel::openMainWindow();
        auto *a = m->menuBar()->findChild<QAction *>(item);
        QVERIFY(a);
        QCOMPARE(a->text(), caption);
        a->trigger();
        QWidget *w = nullptr;
        // The window is found among visible top-level widgets by object name. A window opened
        // under another name therefore fails the next check.
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t->objectName() == form && t->isVisible())
                w = t;
        QVERIFY(w && w->objectName() == form);
        QCOMPARE(w->windowTitle(), title);

        // A second opening brings the same window forward with its contents.
        w->setProperty("mark", 1);
        // mark is a dynamic property set just above. Reading it back as 1 proves the second
        // trigger reused the object instead of building a new one.
        a->trigger();
        QCOMPARE(tarvel::openRegistered(item)->property("mark").toInt(), 1);

        QPointer<QWidget> gone = w;
        gt::click(w, exit);
        // Deferred deletes are flushed so the QPointer can see the destruction before the window
        // is asked for again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(gone.isNull());
        QWidget *again = tarvel::openRegistered(item);
        // The new instance has no mark property, so the closed window was not reused.
        QVERIFY(!again->property("mark").isValid());
        again->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(gt::boxTexts(), QString());
    }
};

QTEST_MAIN(UnitsMenuTest)
#include "menu_test.moc"
