// The eight rolled-section windows open from their menu names, show no
// message box when they open, open once, and start afresh after closing.
#include "windowtest.h"
#include "shell/window.h"

#include <QLineEdit>

// Opens the rolled-section windows through tarvel's registry by menu key. Each row checks
// identity, reuse and placement of controls, and flushes deferred deletes after each close so the
// next opening starts fresh.
class SectionMenuTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { gt::init(); }

    void opensQuietly_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::newRow("rail") << "Рельсы" << "Форма18" << "Рельсы";
        QTest::newRow("I-beam") << "Двутавр" << "Форма12" << "Двутавры";
        QTest::newRow("sheet") << "Лист" << "Форма13" << "Листы стальные";
        QTest::newRow("bar") << "Пруток" << "Форма14" << "Пруток";
        QTest::newRow("channel") << "Швеллер" << "Форма16" << "Швеллеры стальные горячекатанные";
        QTest::newRow("angle") << "Уголок" << "Форма17" << "Уголок";
        QTest::newRow("bent channel") << "ШвеллерГ" << "Форма25" << "Швеллер стальной гнутый";
        QTest::newRow("bent angle") << "Уголок2" << "Форма42" << "Уголок гнутый";
    }
    void opensQuietly()
    {
        QFETCH(QString, key);
        QFETCH(QString, form);
        QFETCH(QString, caption);
        gt::clearBoxes();
        // The menu key must be registered, and opening it must give a window with the expected
        // object name and title. No message box may appear while it opens.
        QVERIFY(tarvel::isRegistered(key));
        QWidget *w = tarvel::openRegistered(key);
        QVERIFY(w);
        QCOMPARE(w->objectName(), form);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(gt::boxTexts(), QString());
        QVERIFY(gt::get<QWidget>(w, "Комманда2"));

        // A second opening brings the same window forward unchanged.
        auto *l = gt::get<QLineEdit>(w, "L") ? gt::get<QLineEdit>(w, "L") : gt::get<QLineEdit>(w, "Длина");
        if (!l)
            l = gt::get<QLineEdit>(w, "Текст1");
        QVERIFY(l);
        const QString start = l->text();
        const QString lengthName = l->objectName();
        l->setText("250");
        // A second opening must return the same widget, and the text typed into it must survive.
        QCOMPARE(tarvel::openRegistered(key), w);
        QCOMPARE(l->text(), QString("250"));

        // "Выход" destroys it; the next opening starts from the design texts.
        QPointer<QWidget> gone = w;
        gt::click(w, "Комманда2");
        // Flushing DeferredDelete events runs any pending deleteLater at once. Only then can the
        // QPointer show that the window was destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(gone.isNull());
        QWidget *again = tarvel::openRegistered(key);
        QVERIFY(again != nullptr);
        auto *l2 = again->findChild<QLineEdit *>(lengthName);
        // The length box is found again by the name recorded before the close, and it must read
        // the window's design text instead of "250".
        QCOMPARE(l2->text(), start);
        QCOMPARE(gt::boxTexts(), QString());
        again->close();
        // The reopened window is closed and deleted here, so the next data row and placedControls
        // open a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Controls stand where their windows place them (twips, relative to
    // their container); the tiled windows keep the bitmap holder Picture1.
    void placedControls_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("control");
        // The expected rectangles are in twips. tarvel::twRect turns them into the geometry that
        // each control must have relative to its container.
        QTest::addColumn<QRect>("twips");
        QTest::newRow("rail Picture1") << "Рельсы" << "Picture1" << QRect(0, 0, 1920, 1920);
        QTest::newRow("I-beam Picture1") << "Двутавр" << "Picture1" << QRect(240, 3000, 1920, 1920);
        QTest::newRow("sheet Picture1") << "Лист" << "Picture1" << QRect(240, 3960, 1920, 1920);
        QTest::newRow("sheet Метка11") << "Лист" << "Метка11" << QRect(120, 3480, 4575, 495);
        QTest::newRow("bar Picture1") << "Пруток" << "Picture1" << QRect(0, 3840, 1920, 1920);
        QTest::newRow("bar Опция1") << "Пруток" << "Опция1" << QRect(360, 240, 1815, 255);
        QTest::newRow("bar Опция2") << "Пруток" << "Опция2" << QRect(2280, 240, 1815, 255);
        QTest::newRow("bar Метка1") << "Пруток" << "Метка1" << QRect(1800, 2040, 1455, 855);
        QTest::newRow("bar Метка6") << "Пруток" << "Метка6" << QRect(3480, 2400, 1095, 255);
    }
    void placedControls()
    {
        QFETCH(QString, key);
        QFETCH(QString, control);
        QFETCH(QRect, twips);
        QWidget *w = tarvel::openRegistered(key);
        auto *c = gt::get<QWidget>(w, control);
        QVERIFY(c);
        QCOMPARE(c->geometry(), tarvel::twRect(twips.x(), twips.y(), twips.width(), twips.height()));
        // Each row closes and flushes its window, so every row measures a newly opened one.
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(SectionMenuTest)
#include "menu_test.moc"
