// Saves a picture of every registered window (and the main window) into a
// folder, for looking at the windows without clicking through the menu.
// Usage: tarvel_shots [folder]
#include "shell/mainwindow.h"
#include "shell/window.h"
#include "shell/msgbox.h"
#include <QApplication>
#include <QLocale>
#include <QDir>
int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    tarvel::setUpApplication();
    msg::setHook([](const msg::Record &r){ qWarning("BOX: %s", qPrintable(r.text)); return QMessageBox::Ok; });
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("shots");
    QDir().mkpath(dir);
    for (const QString &k : tarvel::registeredKeys()) {
        QWidget *w = tarvel::openRegistered(k);
        app.processEvents();
        w->grab().save(dir + "/" + k + ".png");
        delete w;
    }
    Форма1 *m = tarvel::openMainWindow();
    app.processEvents();
    m->grab().save(dir + "/main.png");
    return 0;
}
