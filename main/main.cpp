/*
 * Sets up the application, then opens the main window, or reports and exits with 0 if acquiring
 * the single copy fails.
 */
#include "shell/mainwindow.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tarvel::setUpApplication();
    if (!tarvel::acquireSingleCopy()) {
        tarvel::reportAlreadyRunning();
        return 0;
    }
    tarvel::openMainWindow();
    return app.exec();
}
