// The eccentric window driven through its controls.
#include "guitest.h"
#include "plane/eccentric.h"
#include "shell/mainwindow.h"

class EccentricTest : public QObject {
    Q_OBJECT
    Форма56 *w = nullptr;

private slots:
    void initTestCase() { gt::init(); }
    void init()
    {
        // Forgets message boxes from earlier test functions, so each one starts with none
        // recorded.
        gt::clearBoxes();
        w = tarvel::openWindow<Форма56>();
    }
    void cleanup()
    {
        // Runs pending deferred deletions right after closing, so whatever the close queued is
        // gone before the next window opens.
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void atLoad()
    {
        // A fresh window solves for the shim thickness. The eccentric value is the second input,
        // there is no decimals combo, and focus starts on Текст1.
        QCOMPARE(w->windowTitle(), QStringLiteral("Эксцентрик"));
        QVERIFY(gt::get<QRadioButton>(w, "Опция1")->isChecked());
        QCOMPARE(gt::text(w, "Опция1"), QStringLiteral(" толщины прокладки"));
        QCOMPARE(gt::text(w, "Метка3"), QStringLiteral("величина эксцентрика, мм"));
        QCOMPARE(gt::text(w, "Метка4"), QStringLiteral("толщина прокладки, мм"));
        QVERIFY(!w->findChild<QComboBox *>());
        QCOMPARE(w->focusWidget(), gt::get<QWidget>(w, "Текст1"));
        QVERIFY(tarvel::isRegistered(QStringLiteral("Эксцентрик")));
    }

    void computes_data()
    {
        // opt selects Опция1 or Опция2, D goes to Текст1 and T to Текст2. The first two rows are a
        // round trip on diameter 40: e 2 gives shim 3,075, and shim 3,075 gives back e 2. Under
        // option 2, a zero shim or zero diameter yields 0 without any message.
        QTest::addColumn<int>("opt");
        QTest::addColumn<QString>("D");
        QTest::addColumn<QString>("T");
        QTest::addColumn<QString>("result");
        QTest::newRow("shim for e 2") << 1 << "40" << "2" << "3,075";
        QTest::newRow("e for shim 3,075") << 2 << "40" << "3,075" << "2";
        QTest::newRow("shim for e 3") << 1 << "25" << "3" << "4,77";
        QTest::newRow("e for shim 4,14") << 2 << "25" << "4,14" << "2,622";
        QTest::newRow("no shim") << 2 << "25" << "0" << "0";
        QTest::newRow("no diameter") << 2 << "0" << "4" << "0";
    }
    void computes()
    {
        QFETCH(int, opt);
        QFETCH(QString, D);
        QFETCH(QString, T);
        QFETCH(QString, result);
        gt::click(w, QStringLiteral("Опция%1").arg(opt));
        gt::setText(w, "Текст1", D);
        gt::setText(w, "Текст2", T);
        // This window computes only when Комманда1 is clicked, not on each edit.
        gt::click(w, "Комманда1");
        QCOMPARE(gt::boxTexts(), QString());
        QCOMPARE(gt::text(w, "Текст3"), result);
    }

    void failures()
    {
        // Under option 1 a zero diameter is refused. One box starts with the generic message,
        // focus is pulled from Текст2 to Текст1, and the result box stays empty.
        gt::setText(w, "Текст1", "0");
        gt::setText(w, "Текст2", "2");
        gt::get<QWidget>(w, "Текст2")->setFocus();
        gt::click(w, "Комманда1");
        QCOMPARE(gt::boxes().size(), 1);
        QVERIFY(gt::boxes()[0].text.startsWith(QStringLiteral("Уточните исходные данные!")));
        QCOMPARE(w->focusWidget(), gt::get<QWidget>(w, "Текст1"));
        QCOMPARE(gt::text(w, "Текст3"), QString());
    }

    void optionsAndEditing()
    {
        gt::setText(w, "Текст1", "40");
        gt::setText(w, "Текст2", "2");
        gt::click(w, "Комманда1");
        gt::doubleClick(w, "Текст3");
        QCOMPARE(tarvel::mainWindow()->X()->text(), QStringLiteral("3,075"));
        // Switching the option empties the result and swaps the two captions but keeps Текст2. The
        // 2, now read as a shim on diameter 40, gives e 1,312.
        gt::click(w, "Опция2");
        QCOMPARE(gt::text(w, "Текст3"), QString());
        QCOMPARE(gt::text(w, "Метка3"), QStringLiteral("толщина прокладки, мм"));
        QCOMPARE(gt::text(w, "Метка4"), QStringLiteral("величина эксцентрика, мм"));
        QCOMPARE(gt::text(w, "Текст2"), QStringLiteral("2"));
        gt::click(w, "Комманда1");
        QCOMPARE(gt::text(w, "Текст3"), QStringLiteral("1,312"));
        // A result of the former diameter does not stay beside the new one.
        gt::setText(w, "Текст1", "25");
        QCOMPARE(gt::text(w, "Текст3"), QString());
    }
};

QTEST_MAIN(EccentricTest)
#include "eccentric_test.moc"
