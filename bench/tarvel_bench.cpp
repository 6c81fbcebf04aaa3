// Start-up, window opening and keystroke costs of Tarvel, beside a bare Qt
// window measured the same way. Run: build-bench/bench/tarvel_bench
#include "shell/mainwindow.h"
#include "shell/msgbox.h"
#include "shell/settings.h"
#include "shell/window.h"

#include <QApplication>
#include <QCheckBox>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

// Times, with Qt Test, four things: showing a bare QWidget, opening Tarvel's main window, opening
// each registered window, and typing a key pair on the main window. initTestCase runs before every
// benchmark and sets up the state they share: the Russian default locale, the application set-up,
// a settings file inside m_dir, and a message hook that answers every box with OK so that no modal
// box blocks a timed loop. Each QBENCHMARK body creates its window, processes pending events so
// that it is shown and laid out, then deletes it.
class TarvelBench : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        tarvel::setUpApplication();
        // The settings file lies inside the temporary directory, which QTemporaryDir removes when
        // the test object is destroyed.
        tarvel::settings::overridePath(m_dir.filePath(QStringLiteral("Tarvel.dat")));
        msg::setHook([](const msg::Record &) { return QMessageBox::Ok; });
    }

    void bareWindow()
    {
        QBENCHMARK {
            auto *w = new QWidget;
            w->resize(460, 213);
            w->show();
            QApplication::processEvents();
            delete w;
        }
    }

    void mainWindow()
    {
        QBENCHMARK {
            Форма1 *w = tarvel::openMainWindow();
            QApplication::processEvents();
            delete w;
        }
    }

    void openWindow_data()
    {
        QTest::addColumn<QString>("key");
        for (const QString &k : tarvel::registeredKeys())
            QTest::newRow(qPrintable(k)) << k;
        // Without any row the data-driven test would not run at all; the row with an empty key
        // makes it report a skip instead.
        if (tarvel::registeredKeys().isEmpty())
            QTest::newRow("none") << QString();
    }
    void openWindow()
    {
        QFETCH(QString, key);
        if (key.isEmpty())
            QSKIP("no window is registered");
        QBENCHMARK {
            QWidget *w = tarvel::openRegistered(key);
            QApplication::processEvents();
            delete w;
        }
    }

    void keystroke()
    {
        Форма1 *w = tarvel::openMainWindow();
        auto *sw = w->findChild<QCheckBox *>(QStringLiteral("X_Y"));
        // Each iteration types a digit and then Escape into the check box named X_Y.
        QBENCHMARK {
            QTest::keyClick(sw, '7');
            QTest::keyClick(sw, Qt::Key_Escape);
        }
        delete w;
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TarvelBench)
#include "tarvel_bench.moc"
