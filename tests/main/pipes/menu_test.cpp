// The pipe windows open from their menu items, quietly and once, and start
// afresh after "Выход".
#include "windowtest.h"

// Runs once per row of opensOnce_data, and each row names a registry key, the form name and
// caption the key must open, that window's exit control and one input box to edit.
class PipeMenuTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { gt::init(); }

    void opensOnce_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("exit");
        QTest::addColumn<QString>("input");
        QTest::newRow("steel") << "Тр_круг" << "Форма15" << "Трубы стальные" << "Комманда2" << "L";
        QTest::newRow("stainless") << "Trub_ns" << "Форма29" << "Трубы" << "Комманда1" << "Текст1";
        QTest::newRow("profile") << "Тр_проф" << "Форма67" << "Трубы профильные" << "Комманда2" << "Текст5";
    }
    void opensOnce()
    {
        QFETCH(QString, key);
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QFETCH(QString, exit);
        QFETCH(QString, input);
        // Empties the collected message boxes, so the check after opening sees only boxes raised
        // while this window opened.
        gt::clearBoxes();
        QWidget *w = tarvel::openRegistered(key);
        QVERIFY(w);
        QCOMPARE(w->objectName(), form);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(gt::boxTexts(), QString());
        // The input's first text is kept, to tell later whether a reopened window started afresh
        // or kept the edit.
        const QString start = gt::text(w, input);
        gt::setText(w, input, "250");
        // A second open of the same key must hand back the very same widget with the typed "250"
        // still in place, so an open window is reused and not built twice.
        QCOMPARE(tarvel::openRegistered(key), w);
        QCOMPARE(gt::text(w, input), QString("250"));

        // A QPointer turns null when its widget is destroyed, which is how the test sees that the
        // exit control really got rid of the window.
        QPointer<QWidget> gone = w;
        gt::click(w, exit);
        // The exit may only schedule deletion with deleteLater; flushing DeferredDelete events
        // runs it now, otherwise the pointer would still be live at the check below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(gone.isNull());
        QWidget *again = tarvel::openRegistered(key);
        // After the exit the key builds a new window, so the input shows its first text again
        // rather than "250".
        QCOMPARE(gt::text(again, input), start);
        QCOMPARE(gt::boxTexts(), QString());
        // Closing and flushing again leaves no window behind for the next row.
        again->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(PipeMenuTest)
#include "menu_test.moc"
