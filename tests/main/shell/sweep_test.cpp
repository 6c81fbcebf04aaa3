// Every registered window, and the main window itself, gets through the
// robustness sweep: hostile texts in every box, every button and option
// pressed, every result box double-clicked.
#include "guitest.h"
#include "shell/mainwindow.h"
#include "shell/window.h"
#include "sweep.h"
#include "windowtest.h"

#include <QElapsedTimer>

class WindowSweepTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { gt::init(); }

    void everyWindow_data() { wt::everyRegisteredWindow(); }
    void everyWindow()
    {
        QFETCH(QString, key);
        QElapsedTimer clock;
        clock.start();
        QWidget *w = tarvel::openRegistered(key);
        QVERIFY(w);
        QVERIFY(sweep::run(w) > 0);
        wt::closeAllButMain();
        // A window that takes seconds over the sweep hides a loop.
        QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
    }

    // The same under a locale whose decimal separator is the point: the
    // program's own tables are written with the comma, and no window may
    // fail unguarded on them.
    void everyWindowPointLocale_data() { everyWindow_data(); }
    void everyWindowPointLocale()
    {
        const QLocale russian;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        everyWindow();
        QLocale::setDefault(russian);
    }

    void mainWindow()
    {
        Форма1 *m = tarvel::openMainWindow();
        QVERIFY(m);
        sweep::run(m);
        wt::closeAllButMain();
    }
};

QTEST_MAIN(WindowSweepTest)
#include "sweep_test.moc"
