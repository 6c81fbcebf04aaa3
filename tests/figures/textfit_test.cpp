// Every text of the figure program's three pages is readable whole (see
// textfit.h for what is checked).
#include "figtest.h"
#include "sheet.h"
#include "textfit.h"

#include <QTabWidget>

using namespace quorst;

class FigureTextFitTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { figtest::begin(); }
    void cleanup() { figtest::end(); }

    void everyPage_data() { figtest::everyPage(); }
    void everyPage()
    {
        QFETCH(int, page);
        CSheet sheet(QStringLiteral("Фигуры"), nullptr, page);
        sheet.show();
        sheet.tabs()->setCurrentIndex(page);
        const QStringList found = textfit::checkInUse(&sheet);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(FigureTextFitTest)
#include "textfit_test.moc"
