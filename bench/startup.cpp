// Process start-up to the first shown window: Tarvel's main window, or with
// the argument "bare" an empty Qt window of the same size. Quits as soon as
// the window has been exposed; bench/startup.sh runs it repeatedly.
#include "shell/mainwindow.h"

#include <QApplication>
#include <QTimer>
#include <cstring>

int main(int argc, char **argv)
{
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    QApplication app(argc, argv);
    QWidget *w;
    if (bare) {
        w = new QWidget;
        w->resize(459, 213);
        w->show();
    } else {
        tarvel::setUpApplication();
        w = tarvel::openMainWindow();
    }
    QTimer::singleShot(0, &app, [w] {
        w->repaint();
        QApplication::quit();
    });
    return app.exec();
}
