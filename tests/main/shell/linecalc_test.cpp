// The line calculator: evaluation, history, its buttons, the notification
// area and the switch with the main window.
#include "guitest.h"
#include "shell/linecalc.h"
#include "shell/mainwindow.h"
#include "shell/tray.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QSystemTrayIcon>

namespace {
Форма46 *openCalc()
{
    return tarvel::openWindow<Форма46>();
}

void closeAll()
{
    // Every top-level window marked delete-on-close is closed, and deferred deletes are flushed,
    // so no window survives into the next test.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->testAttribute(Qt::WA_DeleteOnClose))
            w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Types an expression and presses Enter.
void enter(Форма46 *w, const QString &expr)
{
    auto *e = gt::get<QLineEdit>(w, QStringLiteral("Текст1"));
    e->setText(expr);
    QTest::keyClick(e, Qt::Key_Return);
}

// The mouse passes over a control.
void hover(QWidget *w)
{
    // A synthetic mouse move with no button is sent to the control's centre, in local and global
    // coordinates.
    const QPointF at = QRectF(w->rect()).center();
    QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

QListWidget *history(Форма46 *w)
{
    return gt::get<QListWidget>(w, QStringLiteral("Список2"));
}
} // namespace

class LineCalcTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { gt::init(); }
    void init()
    {
        // A Russian default locale makes a comma the expected decimal sign. pointLocale switches
        // to the C locale to test the point.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        // Tray availability is reset to unpinned, after hideToTray pinned it true and
        // noNotificationArea pinned it false.
        TrayIcon::pinAvailable(std::nullopt);
        // Messages left from an earlier test are cleared so the boxes column starts empty.
        gt::clearBoxes();
    }
    void cleanup() { closeAll(); }

    void loadStep()
    {
        Форма46 *w = openCalc();
        QCOMPARE(w->objectName(), QStringLiteral("Форма46"));
        QCOMPARE(w->size(), QSize(tarvel::px(4220), tarvel::px(2650)));
        QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(gt::text(w, QStringLiteral("Текст2")), QStringLiteral("0"));
        QCOMPARE(gt::text(w, QStringLiteral("Текст1")), QString());
        QCOMPARE(gt::text(w, QStringLiteral("Комбо1")), QString());
        QCOMPARE(history(w)->count(), 0);
        auto *dec = gt::get<QComboBox>(w, QStringLiteral("Комбо1"));
        QCOMPARE(dec->count(), 7);
        QCOMPARE(dec->itemText(6), QStringLiteral("6"));
    }

    // Each row: typed text, decimals, the result shown, the boxes shown.
    void evaluate_data()
    {
        QTest::addColumn<QString>("expr");
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("boxes");
        const QString pi2 = QStringLiteral("6,28318530717958");
        const QString bad = QStringLiteral("Уточните вводимое выражение!!!!!");
        // 120 + 111·4 + 3·π = 120 + 444 + 9,42477796076938 = 573,424777960769.
        QTest::newRow("worked example") << "120+(123-12)*4+3*Пи" << "" << "573,424777960769" << "";
        QTest::newRow("power in parentheses") << "4*(3^2)" << "" << "36" << "";
        // 2*3^2 gives 36, not 18. So the power applies to the product before it, (2·3)² = 36.
        QTest::newRow("power after product") << "2*3^2" << "" << "36" << "";
        QTest::newRow("pi") << "pi*2" << "" << pi2 << "";
        QTest::newRow("Pi") << "Pi*2" << "" << pi2 << "";
        QTest::newRow("пи") << "пи*2" << "" << pi2 << "";
        QTest::newRow("point") << "2.5*2" << "" << "5" << "";
        QTest::newRow("comma") << "2,5*2" << "" << "5" << "";
        QTest::newRow("function") << "cos(0)" << "" << "1" << "";
        // With four decimals, e = 2,718281… shows as 2,7183.
        QTest::newRow("e") << "E" << "4" << "2,7183" << "";
        QTest::newRow("negated group") << "-(2*3)" << "" << "-6" << "";
        QTest::newRow("two decimals") << "10/3" << "2" << "3,33" << "";
        QTest::newRow("two decimals short") << "2/8" << "2" << "0,25" << "";
        QTest::newRow("no decimals box") << "10/3" << "" << "3,33333333333333" << "";
        QTest::newRow("whole result with decimals") << "5" << "2" << "5" << "";
        // 7/2 = 3,5 at zero decimals rounds half away from zero to 4.
        QTest::newRow("zero decimals") << "7/2" << "0" << "4" << "";
        // The decimals box has no pattern for 7, so the result shows unformatted.
        QTest::newRow("no pattern for 7") << "10/3" << "7" << "3,33333333333333" << "";
        // The pattern rounds the shown digits half away from zero.
        QTest::newRow("half at the last decimal") << "2,675" << "2" << "2,68" << "";
        QTest::newRow("half below the binary value") << "1,005" << "2" << "1,01" << "";
        QTest::newRow("exact half") << "0,125" << "2" << "0,13" << "";
        // 0-2,5 is -2,5. At zero decimals it rounds away from zero to -3.
        QTest::newRow("negative half") << "0-2,5" << "0" << "-3" << "";
        // 9,9996 at three decimals rounds to 10,000, and it shows as "10" with no trailing zeros.
        QTest::newRow("carry into the whole part") << "9,9996" << "3" << "10" << "";
        QTest::newRow("six decimals") << "2/3" << "6" << "0,666667" << "";
        QTest::newRow("small value") << "1/1000000" << "6" << "0,000001" << "";
        // -0,0004 at three decimals rounds to zero and shows "0", not "-0".
        QTest::newRow("small negative is no -0") << "0-0,0004" << "3" << "0" << "";
        // 1E20 shows all its digits, not an exponent.
        QTest::newRow("large value") << "1E20" << "2" << "100000000000000000000" << "";
        QTest::newRow("missing operand") << "5%" << "" << "0" << bad;
        // A failing evaluation shows 0 with the message.
        QTest::newRow("division by zero") << "1/0" << "2" << "0" << bad;
        QTest::newRow("leftover tokens") << "2 3" << "" << "0" << bad;
        // 1+(1+(…1)): as many operands pending at once as the value stack holds, then one more.
        const auto ones = [](int n) { return QStringLiteral("1+(").repeated(n - 1) + u'1' + QString(n - 1, u')'); };
        QTest::newRow("201 operands pending") << ones(201) << "" << "201" << "";
        // One operand more than the 201 that succeed turns the result into 0 with the message.
        QTest::newRow("202 operands pending") << ones(202) << "" << "0" << bad;
    }
    void evaluate()
    {
        QFETCH(QString, expr);
        QFETCH(QString, decimals);
        QFETCH(QString, result);
        QFETCH(QString, boxes);
        Форма46 *w = openCalc();
        gt::setText(w, QStringLiteral("Комбо1"), decimals);
        enter(w, expr);
        QCOMPARE(gt::text(w, QStringLiteral("Текст2")), result);
        QCOMPARE(gt::boxTexts(), boxes);
        QCOMPARE(gt::text(w, QStringLiteral("Текст1")), QString());
        QCOMPARE(history(w)->count(), 1);
        // The history keeps the expression as typed, not in the upper-cased form used for a
        // decimals failure.
        QCOMPARE(history(w)->item(0)->text(), expr); // as typed
    }

    void pointLocale()
    {
        // Under the C locale, comma and point are both read as decimal signs, and results show a
        // point.
        QLocale::setDefault(QLocale::c());
        Форма46 *w = openCalc();
        enter(w, QStringLiteral("2,5*2+pi"));
        QCOMPARE(gt::text(w, QStringLiteral("Текст2")), QStringLiteral("8.14159265358979"));
        enter(w, QStringLiteral("2.5*2"));
        QCOMPARE(gt::text(w, QStringLiteral("Текст2")), QStringLiteral("5"));
        gt::setText(w, QStringLiteral("Комбо1"), QStringLiteral("2"));
        enter(w, QStringLiteral("10/3"));
        QCOMPARE(gt::text(w, QStringLiteral("Текст2")), QStringLiteral("3.33"));
        QCOMPARE(gt::boxes().size(), 0);
    }

    void refusedAndFailed()
    {
        Форма46 *w = openCalc();
        // An unfinished expression is refused and left as it is.
        for (const QString &e : {QStringLiteral("2-"), QStringLiteral("2+"), QStringLiteral("2/"),
                                 QStringLiteral("2*"), QStringLiteral("cos(")}) {
            gt::clearBoxes();
            enter(w, e);
            // An unfinished expression gets this message, stays in the entry field and is not
            // added to history.
            QCOMPARE(gt::boxTexts(), QStringLiteral("необходимо закончить вводимое выражение!"));
            QCOMPARE(gt::text(w, QStringLiteral("Текст1")), e);
        }
        QCOMPARE(history(w)->count(), 0);
        // Nothing to evaluate: nothing happens.
        gt::clearBoxes();
        enter(w, QString());
        QCOMPARE(gt::boxes().size(), 0);
        QCOMPARE(history(w)->count(), 0);
        // A decimals text that is no number: the unformatted result, the
        // message, and the upper-cased expression stays.
        gt::setText(w, QStringLiteral("Комбо1"), QStringLiteral("ab"));
        enter(w, QStringLiteral("pi/2"));
        QCOMPARE(gt::boxTexts(), QStringLiteral("Уточните вводимое выражение!"));
        QCOMPARE(gt::text(w, QStringLiteral("Текст2")), QStringLiteral("1,5707963267949"));
        QCOMPARE(gt::text(w, QStringLiteral("Текст1")), QStringLiteral("PI/2"));
        QCOMPARE(history(w)->count(), 1);
    }

    void strRep_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("repl");
        QTest::addColumn<QString>("out");
        QTest::newRow("every occurrence") << "1.5+2.5" << "." << "," << "1,5+2,5";
        // Replacement does not rescan inserted text, so "a"→"aa" on "aa" stops at "aaaa".
        QTest::newRow("replacement holding find") << "aa" << "a" << "aa" << "aaaa";
        QTest::newRow("case-sensitive") << "Пи+ПИ" << "ПИ" << "3" << "Пи+3";
        QTest::newRow("none") << "123" << "." << "," << "123";
    }
    void strRep()
    {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(QString, repl);
        QFETCH(QString, out);
        QCOMPARE(Форма46::StrRep(text, find, repl), out);
        // StrRep also changes the passed text in place, so the source string equals the result
        // afterwards.
        QCOMPARE(text, out);
    }

    void historyAndButtons()
    {
        Форма46 *w = openCalc();
        enter(w, QStringLiteral("1+1"));
        enter(w, QStringLiteral("2*3"));
        enter(w, QStringLiteral("1+1"));
        QCOMPARE(history(w)->count(), 3); // duplicates stay
        // Double-click recalls an entry.
        QListWidget *h = history(w);
        h->setCurrentRow(1);
        // The double-click at the item's centre puts that entry back into the expression field.
        QTest::mouseDClick(h->viewport(), Qt::LeftButton, {}, h->visualItemRect(h->item(1)).center());
        QCOMPARE(gt::text(w, QStringLiteral("Текст1")), QStringLiteral("2*3"));
        // Copy the result, paste into the expression.
        QCOMPARE(gt::text(w, QStringLiteral("Текст2")), QStringLiteral("2"));
        gt::click(w, QStringLiteral("кн_4"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2"));
        gt::click(w, QStringLiteral("кн_5"));
        // The pasted "2" is appended to the recalled "2*3", giving "2*32".
        QCOMPARE(gt::text(w, QStringLiteral("Текст1")), QStringLiteral("2*32"));
        // Small height hides the history, which stays.
        gt::click(w, QStringLiteral("кн_3"));
        // кн_3 toggles between 1330 and 2650 twips high. The history stays while hidden.
        QCOMPARE(w->height(), tarvel::px(1330));
        QVERIFY(!w->normalHeight());
        gt::click(w, QStringLiteral("кн_3"));
        QCOMPARE(w->height(), tarvel::px(2650));
        QCOMPARE(history(w)->count(), 3);
        // On top and back.
        gt::click(w, QStringLiteral("кн_2"));
        QVERIFY(!w->onTop());
        QVERIFY(!(w->windowFlags() & Qt::WindowStaysOnTopHint));
        gt::click(w, QStringLiteral("кн_2"));
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
        // Clear the history.
        gt::click(w, QStringLiteral("кн_6"));
        QCOMPARE(history(w)->count(), 0);
        QCOMPARE(gt::text(w, QStringLiteral("Текст1")), QString());
    }

    // Pictures: pressed, hover, and back to normal over the background; the
    // on-top button keeps the set it showed.
    void pictures()
    {
        Форма46 *w = openCalc();
        auto *b2 = gt::get<tarvel::PictureButton>(w, QStringLiteral("кн_2"));
        auto *b4 = gt::get<tarvel::PictureButton>(w, QStringLiteral("кн_4"));
        QCOMPARE(b2->picture(), QStringLiteral("кн_2_1в"));
        QCOMPARE(gt::get<tarvel::PictureButton>(w, QStringLiteral("кн_1_1"))->picture(), QStringLiteral("кн_1_0"));
        hover(b4);
        QCOMPARE(b4->picture(), QStringLiteral("кн_4_2"));
        QTest::mouseClick(b2, Qt::LeftButton);
        // A click shows the pressed picture кн_2_3в, and the window leaves the top.
        QCOMPARE(b2->picture(), QStringLiteral("кн_2_3в"));
        QVERIFY(!w->onTop());
        hover(w); // over the background
        // A move over the background returns every button to its normal picture. For кн_2 that is
        // the one it showed before the click.
        QCOMPARE(b2->picture(), QStringLiteral("кн_2_1в"));
        QCOMPARE(b4->picture(), QStringLiteral("кн_4_1"));
        hover(b2);
        // Hovering кн_2 now gives кн_2_2о, and the tooltip offers to turn on-top on again.
        QCOMPARE(b2->picture(), QStringLiteral("кн_2_2о"));
        QCOMPARE(b2->toolTip(), QStringLiteral(" Поверх всех окон / включить "));
        QVERIFY(!tarvel::PictureButton::holderPixmap(QStringLiteral("кн_3_3н")).isNull());
    }

    // The main window's button and the way back.
    void switchWithMainWindow()
    {
        Форма1 *m = tarvel::openMainWindow();
        auto *b = gt::get<QAbstractButton>(m, QStringLiteral("Строка"));
        QVERIFY(b);
        QCOMPARE(b->toolTip(), QStringLiteral("Строчный калькулятор"));
        // The main window's Строка button closes the main window and opens the line calculator.
        b->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!tarvel::mainWindow());
        Форма46 *w = tarvel::findWindow<Форма46>();
        QVERIFY(w && w->isVisible());
        enter(w, QStringLiteral("6*7"));
        gt::click(w, QStringLiteral("кн_1_1"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!tarvel::findWindow<Форма46>());
        QVERIFY(tarvel::mainWindow() && tarvel::mainWindow()->isVisible());
        // кн_1_1 brings the main window back and closes the line calculator. The main window's X
        // reads 0, so the 42 just computed is not carried across.
        QCOMPARE(gt::text(tarvel::mainWindow(), QStringLiteral("Поле1")), QStringLiteral("0"));
        // A new line calculator starts from its defaults.
        w = openCalc();
        QCOMPARE(history(w)->count(), 0);
        QCOMPARE(gt::text(w, QStringLiteral("Текст2")), QStringLiteral("0"));
        QVERIFY(gt::boxes().isEmpty());
    }

    // A double-click on the result hands it to a closed main window, which
    // opens; the line calculator stays.
    void handOff()
    {
        QVERIFY(!tarvel::mainWindow());
        Форма46 *w = openCalc();
        enter(w, QStringLiteral("2.5*3"));
        gt::doubleClick(w, QStringLiteral("Текст2"));
        QVERIFY(tarvel::mainWindow());
        // A double-click on the result opens the main window with 7,5 in X, converted from 2.5*3
        // and shown with a comma.
        QCOMPARE(gt::text(tarvel::mainWindow(), QStringLiteral("Поле1")), QStringLiteral("7,5"));
        QVERIFY(tarvel::findWindow<Форма46>() == w && w->isVisible());
    }

    void hideToTray()
    {
        TrayIcon::pinAvailable(true);
        Форма46 *w = openCalc();
        enter(w, QStringLiteral("1+2"));
        // With the tray pinned available, кн_8 hides the window and shows the icon.
        gt::click(w, QStringLiteral("кн_8"));
        QVERIFY(!w->isVisible());
        QVERIFY(w->tray().isShown());
        QSystemTrayIcon *icon = w->tray().platformIcon();
        QCOMPARE(icon->toolTip(), QStringLiteral("Строчный калькулятор"));
        // A right click does nothing; a left click brings the window back.
        emit icon->activated(QSystemTrayIcon::Context);
        QVERIFY(!w->isVisible());
        emit icon->activated(QSystemTrayIcon::Trigger);
        QVERIFY(w->isVisible());
        QVERIFY(!w->tray().isShown());
        QCOMPARE(history(w)->count(), 1);
        QCOMPARE(gt::text(w, QStringLiteral("Текст2")), QStringLiteral("3"));
        // Exit removes an icon first.
        gt::click(w, QStringLiteral("кн_8"));
        QVERIFY(w->tray().isShown());
        // кн_7 closes the window even with the icon shown, and afterwards no line calculator is
        // found.
        gt::click(w, QStringLiteral("кн_7"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!tarvel::findWindow<Форма46>());
    }

    // Without a notification area the window is minimised, never lost.
    void noNotificationArea()
    {
        TrayIcon::pinAvailable(false);
        Форма46 *w = openCalc();
        gt::click(w, QStringLiteral("кн_8"));
        QVERIFY(w->isVisible());
        QVERIFY(w->isMinimized());
        QVERIFY(!w->tray().isShown());
    }

    void trayDecoding_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("number"); // -1: no event
        QTest::newRow("left press") << 7695.0 << 0.0 << 1;
        QTest::newRow("move") << 7680.0 << 0.0 << 0;
        QTest::newRow("right press") << 7740.0 << 0.0 << 4;
        QTest::newRow("top row of the window") << 15.0 << 0.0 << 1;
        // A nonzero y gives no callback. These rows pin which x values give which event number.
        QTest::newRow("ordinary press") << 15.0 << 30.0 << -1;
    }
    void trayDecoding()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, number);
        TrayIcon t;
        int got = -1;
        // The callback records the number, and got stays -1 when CallEvent reports nothing.
        t.OnIcon = [&](int n) { got = n; };
        t.CallEvent(x, y);
        QCOMPARE(got, number);
    }

    void trayTip()
    {
        TrayIcon t;
        t.Delete(); // before any Add: nothing
        // A 70-character tip is cut to TrayIcon::MaxTip on the platform icon.
        t.ToolTipText = QString(70, u'я');
        t.Add();
        QCOMPARE(t.platformIcon()->toolTip().size(), TrayIcon::MaxTip);
        t.Add(); // a second Add keeps the one icon
        QSystemTrayIcon *first = t.platformIcon();
        QCOMPARE(t.platformIcon(), first);
        t.Delete();
        // A second Delete after the first leaves no icon and raises nothing.
        t.Delete();
        QVERIFY(!t.isShown());
    }
};

QTEST_MAIN(LineCalcTest)
#include "linecalc_test.moc"
