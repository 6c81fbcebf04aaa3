// The sheet, disc and ring, rolled-stock, forging and gas-cutting allowance
// windows open from their items of the "&Заготовки" menu, once each, and
// start afresh after "Выход".
#include "windowtest.h"

#include <QAction>
#include <QMenu>

// Each row opens one window through its QAction in the main window's menu and then checks reuse
// and re-creation.
class BlankItemsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { gt::init(); }

    void opensFromTheMenu_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("input");
        // Columns: the action's objectName, its caption, the form's objectName, the window title,
        // and an edit used to prove reuse.
        QTest::newRow("sheet") << "ЛистЗаготовка" << "Лист" << "Форма53" << "Лист (заготовка)" << "Текст1";
        QTest::newRow("disc and ring") << "Лист2" << "Лист (круг, кольцо)" << "Форма55" << "Лист (круг, кольцо)"
                                       << "Текст1";
        QTest::newRow("rolled stock") << "Прокат" << "Прокат" << "Форма54" << "Прокат" << "Текст2";
        QTest::newRow("forging") << "Поковка" << "Поковка" << "Форма52" << "Поковка" << "Текст3";
        QTest::newRow("allowances") << "Припуски" << "Припуски при газорезке" << "Форма57" << "Припуски" << "Текст1";
    }
    void opensFromTheMenu()
    {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QString, form);
        QFETCH(QString, title);
        QFETCH(QString, input);
        gt::clearBoxes();
        Форма1 *main = tarvel::openMainWindow();
        auto *action = main->findChild<QAction *>(item);
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        QVERIFY(action->isEnabled());
        auto *group = qobject_cast<QMenu *>(action->parent());
        QVERIFY(group);
        QCOMPARE(group->title(), QStringLiteral("&Заготовки"));

        action->trigger();
        QWidget *w = nullptr;
        // The window is found among visible top-level widgets by objectName; if several match, the
        // last one wins.
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t->objectName() == form && t->isVisible())
                w = t;
        QVERIFY(w);
        QCOMPARE(w->objectName(), form);
        QCOMPARE(w->windowTitle(), title);
        QVERIFY(w->isVisible());
        QCOMPARE(gt::boxTexts(), QString());

        // A second opening brings the same window forward unchanged.
        auto *box = gt::get<QLineEdit>(w, input);
        box->setText("123");
        // A second trigger must return the registered window and keep "123", so the window is
        // brought forward rather than rebuilt.
        action->trigger();
        QCOMPARE(tarvel::openRegistered(item), w);
        QCOMPARE(box->text(), QStringLiteral("123"));

        // "Выход" destroys it; the next opening starts from the load step.
        QPointer<QWidget> gone = w;
        // The allowances form exits through Комманда2; every other form exits through Комманда1.
        const QString exitName = form == "Форма57" ? "Комманда2" : "Комманда1";
        gt::click(w, exitName);
        // Deferred deletes run only when their events are processed, so they are flushed here
        // before QPointer can show the window is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(gone.isNull());
        action->trigger();
        QWidget *again = tarvel::openRegistered(item);
        QVERIFY(again);
        // The new window does not show "123", so nothing from the destroyed one carried over.
        QVERIFY(gt::get<QLineEdit>(again, input)->text() != QStringLiteral("123"));
        again->close();
        // Flushed so the next row starts with no window of this form alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(BlankItemsTest)
#include "blankitems_test.moc"
