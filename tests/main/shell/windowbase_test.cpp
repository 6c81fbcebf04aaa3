// What the window base gives every window's controls: editable lists keep a
// typed text as typed, the wheel turns a list only while it has the focus,
// and a mouse click on a picture is one click even when it is a double-click;
// and the twips-to-pixels conversion every window sizes its controls with.
#include "guitest.h"
#include "shell/events.h"
#include "shell/window.h"

#include <QWheelEvent>
#include <limits>

namespace {
class Plain : public tarvel::ToolWindow {
public:
    Plain() : ToolWindow(QStringLiteral("Plain"), QStringLiteral("Plain"), 4000, 3000) {}
};

void wheel(QWidget *w, int steps)
{
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120 * steps), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}
} // namespace

class WindowBaseTest : public QObject {
    Q_OBJECT
    Plain *w = nullptr;

private slots:
    void initTestCase() { gt::init(); }
    void init()
    {
        w = new Plain;
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    void cleanup() { delete w; }

    void typedTextStaysAsTyped()
    {
        QComboBox *c = w->combo(QStringLiteral("Комбо1"), 120, 120, 1500, 315);
        c->addItems({QStringLiteral("template"), QStringLiteral("pipes")});
        QVERIFY(!c->completer());
        c->setFocus();
        c->lineEdit()->clear();
        // Neither completed while typed, nor swapped for the item that
        // differs in case only.
        QTest::keyClicks(c->lineEdit(), QStringLiteral("Temp"));
        QCOMPARE(c->currentText(), QStringLiteral("Temp"));
        c->lineEdit()->setText(QStringLiteral("Template"));
        QTest::keyClick(c->lineEdit(), Qt::Key_Return);
        QCOMPARE(c->currentText(), QStringLiteral("Template"));
        QCOMPARE(c->count(), 2);
    }

    void wheelTurnsOnlyAFocusedList()
    {
        QComboBox *c = w->combo(QStringLiteral("Комбо1"), 120, 120, 1500, 315, false);
        c->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        QLineEdit *other = w->text(QStringLiteral("Текст1"), 120, 600, 1500, 315);
        int picks = 0;
        ev::onPick(c, [&picks] { ++picks; });
        other->setFocus();
        QVERIFY(!c->hasFocus());
        wheel(c, 1);
        QCOMPARE(c->currentIndex(), 0);
        QCOMPARE(picks, 0);
        c->setFocus();
        QVERIFY(c->hasFocus());
        wheel(c, 1);
        QCOMPARE(c->currentIndex(), 1);
    }

    void doubleClickIsOneClick()
    {
        QLabel *pic = w->picture(QStringLiteral("Рисунок1"), QString(), 120, 120, 1500, 1500);
        int clicks = 0;
        ev::onMouseClick(pic, [&clicks] { ++clicks; });
        const QPoint at = pic->rect().center();
        QTest::mouseClick(pic, Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(clicks, 1);
        // A double-click: press, release, double-click, release.
        QTest::mousePress(pic, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(pic, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(pic, Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(clicks, 2);
        // A click that ends off the picture is none.
        QTest::mousePress(pic, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(pic, Qt::LeftButton, Qt::NoModifier, QPoint(-5, -5));
        QCOMPARE(clicks, 2);
    }

    // Twips to pixels, rounded half away from zero. A size computed from a
    // user's numbers may be anything: it stays within what a widget can
    // take, and a value that is no number is no size.
    void twipsToPixels_data()
    {
        QTest::addColumn<double>("twips");
        QTest::addColumn<int>("pixels");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("0") << 0.0 << 0;
        QTest::newRow("one pixel") << 15.0 << 1;
        QTest::newRow("half a pixel up") << 7.5 << 1;
        QTest::newRow("below half") << 7.4 << 0;
        QTest::newRow("negative half") << -7.5 << -1;
        QTest::newRow("list height") << 3930.0 << 262;
        QTest::newRow("largest widget") << 15.0 * QWIDGETSIZE_MAX << QWIDGETSIZE_MAX;
        QTest::newRow("past the largest") << 15.0 * QWIDGETSIZE_MAX + 15 << QWIDGETSIZE_MAX;
        QTest::newRow("huge") << 1e300 << QWIDGETSIZE_MAX;
        QTest::newRow("-huge") << -1e300 << -QWIDGETSIZE_MAX;
        QTest::newRow("largest double") << std::numeric_limits<double>::max() << QWIDGETSIZE_MAX;
        QTest::newRow("+inf") << inf << 0;
        QTest::newRow("-inf") << -inf << 0;
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0;
    }
    void twipsToPixels()
    {
        QFETCH(double, twips);
        QFETCH(int, pixels);
        QCOMPARE(tarvel::px(twips), pixels);
    }
};

QTEST_MAIN(WindowBaseTest)
#include "windowbase_test.moc"
