// The help window: topics, pages and its contact box.
#include "guitest.h"
#include "shell/help.h"

#include <QAction>
#include <QApplication>
#include <QLocale>

namespace {
Форма26 *openHelp()
{
    // The window is opened through the "Пр" key. The static_cast assumes that key builds a
    // Форма26.
    return static_cast<Форма26 *>(tarvel::openRegistered(QStringLiteral("Пр")));
}

QAction *item(Форма26 *w, const QString &name)
{
    return w->findChild<QAction *>(name);
}

QString shown(Форма26 *w)
{
    return gt::get<QPlainTextEdit>(w, QStringLiteral("Метка1"))->toPlainText();
}

QString display(const QString &t)
{
    // CR-LF pairs become LF so that expected topic text can be compared with what the editor
    // returns.
    return QString(t).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QSize outer(double wTw, double hTw)
{
    // The expected window size is the twip size converted to pixels, less 8 pixels of width and 30
    // of height.
    return QSize(tarvel::px(wTw) - 8, tarvel::px(hTw) - 30);
}
} // namespace

class HelpTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { gt::init(); }
    void cleanup()
    {
        // Any help window left open is closed, and deferred deletes are flushed, so each test
        // opens a new window.
        if (QWidget *w = tarvel::findWindow<Форма26>())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void opensOnFirstTopic()
    {
        Форма26 *w = openHelp();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Справка о Тарвель"));
        QCOMPARE(w->size(), outer(10300, 7280));
        auto *list = gt::get<QListWidget>(w, QStringLiteral("Список1"));
        QCOMPARE(list->count(), 26);
        QCOMPARE(list->currentItem()->text(), QStringLiteral("1. Работа с калькулятором"));
        // A fresh window shows the general hint, whose first sentence is checked here, even though
        // the first topic is selected.
        QVERIFY(shown(w).startsWith(QStringLiteral("Выберите необходимый раздел.")));
        QVERIFY(!item(w, QStringLiteral("Помощь"))->isEnabled());
        QVERIFY(item(w, QStringLiteral("Программа"))->isEnabled());
        QVERIFY(!gt::get<QWidget>(w, QStringLiteral("Рамка2"))->isVisibleTo(w));
    }

    // The topics with their number of lines; moving through the list shows
    // each topic's text.
    void topics()
    {
        // The line counts per topic, found by splitting on CR-LF.
        const int lines[26] = {3, 12, 4, 9, 7, 11, 10, 4, 1, 2, 4, 5, 3, 3, 5, 8, 1, 5, 1, 2, 1, 3, 2, 4, 3, 3};
        const QStringList &titles = Форма26::topicTitles();
        QCOMPARE(titles.size(), 26);
        Форма26 *w = openHelp();
        auto *list = gt::get<QListWidget>(w, QStringLiteral("Список1"));
        list->setFocus();
        list->setCurrentRow(0);
        for (int i = 0; i < 26; ++i) {
            const QString text = Форма26::topicText(titles[i]);
            // Only the first topic may read the same as the general hint. Any other topic giving
            // the hint would mean its title failed the lookup.
            QVERIFY2(text != Форма26::generalHint() || i == 0, qPrintable(titles[i]));
            QCOMPARE(text.split(QStringLiteral("\r\n")).size(), lines[i]);
            QCOMPARE(shown(w), display(text));
            // Down moves the selection, and the shown text must follow it on the next pass.
            QTest::keyClick(list, Qt::Key_Down);
        }
        // Titles keep their blanks.
        QCOMPARE(titles[1], QStringLiteral("    1.1 Основные особенности "));
        QCOMPARE(titles[16], QStringLiteral("3. Прочее"));
        QCOMPARE(Форма26::topicText(titles[16]), QStringLiteral("Информационно-справочный раздел"));
        QVERIFY(Форма26::topicText(titles[6]).contains(QStringLiteral("\"120+(123-12)*4+3*Пи\"")));
        QVERIFY(Форма26::topicText(titles[6]).contains(QStringLiteral("\"4*(3^2)=36\"")));
        QVERIFY(Форма26::topicText(titles[1]).contains(QStringLiteral("клавишей ПРОБЕЛ")));
        QVERIFY(Форма26::topicText(titles[12]).contains(
            QStringLiteral("Масса резьбовых участков определяется по среднему диаметру.")));
    }

    void topicLookUp_data()
    {
        QTest::addColumn<QString>("title");
        // Lookup by title is exact. Empty text, missing leading or trailing blanks and other
        // capitals all fall back to the hint.
        QTest::newRow("empty") << QString();
        QTest::newRow("without leading blanks") << QStringLiteral("1.1 Основные особенности ");
        QTest::newRow("without trailing blank") << QStringLiteral("    1.1 Основные особенности");
        QTest::newRow("other capitals") << QStringLiteral("3. прочее");
    }
    // A text that is no title gives the general hint: topic 1's sentences on
    // three other lines.
    void topicLookUp()
    {
        QFETCH(QString, title);
        const QString hint = Форма26::topicText(title);
        QCOMPARE(hint, Форма26::generalHint());
        QCOMPARE(hint.split(QStringLiteral("\r\n")).size(), 3);
        const QString first = Форма26::topicText(QStringLiteral("1. Работа с калькулятором"));
        QVERIFY(hint != first);
        // The hint and the first topic carry the same words, and differ only in where the CR-LF
        // breaks fall.
        QCOMPARE(QString(hint).replace(QStringLiteral("\r\n"), QStringLiteral(" ")),
                 QString(first).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
    }

    void pages()
    {
        Форма26 *w = openHelp();
        auto *list = gt::get<QListWidget>(w, QStringLiteral("Список1"));
        // A topic other than the first is selected before switching pages. Later, "Помощь" must go
        // back to row 0 anyway.
        list->setCurrentRow(4);
        item(w, QStringLiteral("Программа"))->trigger();
        QCOMPARE(w->windowTitle(), QStringLiteral("О программе"));
        QCOMPARE(w->size(), outer(4100, 3400));
        QVERIFY(!list->isVisibleTo(w));
        QVERIFY(gt::get<QWidget>(w, QStringLiteral("Рамка2"))->isVisibleTo(w));
        QVERIFY(!gt::get<QWidget>(w, QStringLiteral("Рамка1"))->isVisibleTo(w));
        QCOMPARE(shown(w), QString());
        QCOMPARE(gt::text(w, QStringLiteral("Метка2")), QStringLiteral("Тарвель"));
        QCOMPARE(gt::text(w, QStringLiteral("Метка5")), QStringLiteral("Версия 4.1 от 17.04.2007 г."));
        QVERIFY(item(w, QStringLiteral("Помощь"))->isEnabled());
        QVERIFY(!item(w, QStringLiteral("Программа"))->isEnabled());
        // The help command keeps the page of an open window.
        QCOMPARE(openHelp(), w);
        QCOMPARE(w->windowTitle(), QStringLiteral("О программе"));
        // "Помощь": full size and the first topic, whatever was selected.
        item(w, QStringLiteral("Помощь"))->trigger();
        QCOMPARE(w->windowTitle(), QStringLiteral("Помощь"));
        QCOMPARE(w->size(), outer(10300, 7280));
        QVERIFY(list->isVisibleTo(w));
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(shown(w), display(Форма26::topicText(Форма26::topicTitles()[0])));
        // ... also when the first topic was selected already.
        item(w, QStringLiteral("Программа"))->trigger();
        item(w, QStringLiteral("Помощь"))->trigger();
        QCOMPARE(shown(w), display(Форма26::topicText(Форма26::topicTitles()[0])));
        // "Выход", then the help command: the help page afresh.
        list->setCurrentRow(7);
        item(w, QStringLiteral("Программа"))->trigger();
        item(w, QStringLiteral("Выход1"))->trigger();
        // The window closes through a deferred delete. Flushing it lets findWindow see that it is
        // gone, and the next open starts on the help page with row 0.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!tarvel::findWindow<Форма26>());
        w = openHelp();
        QCOMPARE(w->windowTitle(), QStringLiteral("Справка о Тарвель"));
        QCOMPARE(gt::get<QListWidget>(w, QStringLiteral("Список1"))->currentRow(), 0);
    }

    // The contact box swallows typed characters but Backspace; the help
    // text cannot be changed.
    void typing()
    {
        Форма26 *w = openHelp();
        auto *contact = gt::get<QLineEdit>(w, QStringLiteral("Текст1"));
        const QString before = contact->text();
        QVERIFY(!before.isEmpty());
        // The cursor goes to the end. Typed letters are swallowed, and Backspace removes the last
        // character.
        contact->setCursorPosition(int(before.size()));
        QTest::keyClicks(contact, QStringLiteral("abc"));
        QCOMPARE(contact->text(), before);
        QTest::keyClick(contact, Qt::Key_Backspace);
        QCOMPARE(contact->text(), before.chopped(1));
        auto *text = gt::get<QPlainTextEdit>(w, QStringLiteral("Метка1"));
        const QString shownBefore = text->toPlainText();
        // Typing into the help text changes nothing.
        QTest::keyClicks(text, QStringLiteral("xyz"));
        QCOMPARE(text->toPlainText(), shownBefore);
    }
};

QTEST_MAIN(HelpTest)
#include "help_test.moc"
