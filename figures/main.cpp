/*
 * Sets the application name and icon, then lets the global application object show the sheet
 * modally; main returns 0 once the sheet is closed.
 */
#include "solidsapp.h"

#include <QApplication>
#include <QIcon>

static quorst::CSolidsApp theApp;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorst"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/figures/icon.svg")));
    theApp.InitInstance();
    return 0;
}
