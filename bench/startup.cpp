// Process start-up to the first shown window: Tarvel's main window, or with
// the argument "bare" a Qt window of the same size that shows one line of
// text (so both pay for loading the system's fonts, which any window with
// text does). Quits as soon as
// the window has been exposed; bench/startup.sh runs it repeatedly.
#include "shell/mainwindow.h"

#include <QApplication>
#include <QLabel>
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
        new QLabel(QStringLiteral("0"), w);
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
