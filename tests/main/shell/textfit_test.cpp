// Every text of every window is readable whole: no caption is cut off at the
// side or foot of its control, runs past its window or lies under another
// control. Each window is checked as it opens and again as its options,
// check boxes and lists are used, since many captions change with them.
#include "guitest.h"
#include "shell/mainwindow.h"
#include "shell/window.h"
#include "sweep.h"
#include "windowtest.h"
#include "textfit.h"

class TextFitTest : public QObject {
    Q_OBJECT

    // Captions that leave part of their text unseen on purpose.
    static QString exempt(const QWidget *w)
    {
        // The fillet weld's sign is a picture set in the gap its caption
        // leaves for it between "Знак" and "и размеры".
        if (w->window()->objectName() == QStringLiteral("Форма32") && w->objectName() == QStringLiteral("Метка5"))
            return QStringLiteral("sign set in the caption");
        return QString();
    }

private slots:
    void initTestCase() { gt::init(); }

    void everyWindow_data() { wt::everyRegisteredWindow(); }
    void everyWindow()
    {
        QFETCH(QString, key);
        QWidget *w = tarvel::openRegistered(key);
        QVERIFY(w);
        const QStringList found = textfit::checkInUse(w, exempt);
        wt::closeAllButMain();
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1:\n").arg(key) + found.join(QLatin1Char('\n'))));
    }

    void mainWindow()
    {
        Форма1 *m = tarvel::openMainWindow();
        QVERIFY(m);
        const QStringList found = textfit::checkInUse(m, exempt);
        wt::closeAllButMain();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TextFitTest)
#include "textfit_test.moc"
