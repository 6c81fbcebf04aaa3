// The materials windows open from their items of the main menu's "Пр&очее":
// one instance each, brought forward unchanged, fresh after closing.
#include "shell/mainwindow.h"
#include "windowtest.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>

namespace {

// Gives the first visible top-level widget whose object name is the form; a hidden window of that
// name is skipped, and null comes back when none is shown.
QWidget *shownWindow(const QString &form)
{
    for (QWidget *t : QApplication::topLevelWidgets())
        if (t->objectName() == form && t->isVisible())
            return t;
    return nullptr;
}

// Leaves a mark in the window: a text in a box, or an option chosen.
void mark(QWidget *w, const QString &control)
{
    // A radio-button control is clicked; any other control gets the text 123, which marked looks
    // for.
    if (auto *o = w->findChild<QRadioButton *>(control))
        o->click();
    else
        gt::setText(w, control, QStringLiteral("123"));
}

bool marked(QWidget *w, const QString &control)
{
    if (auto *o = w->findChild<QRadioButton *>(control))
        return o->isChecked();
    return gt::text(w, control) == QStringLiteral("123");
}

} // namespace

class MaterialsMenuTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { gt::init(); }

    void opensFromTheMenu_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("control");
        // Each row names the action, its caption with the accelerator, the form's object name, its
        // title and a control that can be marked.
        QTest::newRow("heat treatment") << "Твердость" << "&Термообработка" << "Форма30" << "Термообработка"
                                        << "Текст4";
        QTest::newRow("density") << "Плотность" << "&Плотность" << "Форма43" << "Плотность" << "Текст1";
        QTest::newRow("steels") << "Стали" << "&Стали и сплавы" << "Форма48" << "Стали и сплавы" << "Опция4";
    }
    void opensFromTheMenu()
    {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QString, form);
        QFETCH(QString, title);
        QFETCH(QString, control);
        gt::clearBoxes();
        Форма1 *main = tarvel::openMainWindow();
        auto *action = main->findChild<QAction *>(item);
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        auto *group = qobject_cast<QMenu *>(action->parent());
        QVERIFY(group);
        QCOMPARE(group->title(), QStringLiteral("Пр&очее"));

        action->trigger();
        QWidget *w = shownWindow(form);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), title);
        // A freshly opened window must not carry the mark, which is then set so the second trigger
        // can be shown to bring forward the same window unchanged.
        QVERIFY(!marked(w, control));
        mark(w, control);
        action->trigger();
        QCOMPARE(shownWindow(form), w);
        QVERIFY(marked(w, control));

        // Closed, it is gone; the next opening starts afresh.
        QPointer<QWidget> gone = w;
        w->close();
        // Deletion after close is deferred, so the posted DeferredDelete events are delivered
        // before the QPointer is checked for null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(gone.isNull());
        action->trigger();
        QWidget *again = shownWindow(form);
        QVERIFY(again);
        QVERIFY(!marked(again, control));
        again->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(gt::boxTexts(), QString());
    }
};

QTEST_MAIN(MaterialsMenuTest)
#include "menuitems_test.moc"
