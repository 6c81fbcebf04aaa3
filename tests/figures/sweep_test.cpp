// Each page of the figure program gets through the robustness sweep: hostile
// texts in every box, every button pressed. The dialog's own OK and Cancel
// are left to the other tests: they end the sheet.
#include "calculator.h"
#include "figtest.h"
#include "sheet.h"
#include "sweep.h"

#include <QDialogButtonBox>
#include <QTabWidget>

using namespace quorst;

class FigureSweepTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { figtest::begin(); }
    void cleanup()
    {
        setExecutableFinder({});
        setProgramStarter({});
        figtest::end();
    }

    void everyPage_data() { figtest::everyPage(); }
    void everyPage()
    {
        QFETCH(int, page);
        // No other program is started from a test.
        setExecutableFinder([](const QString &) { return QString(); });
        setProgramStarter([](const QString &, const QStringList &) { return true; });
        CSheet sheet(QStringLiteral("Фигуры"), nullptr, page);
        sheet.show();
        sheet.tabs()->setCurrentIndex(page);
        const auto inButtonBox = [](const QAbstractButton *b) {
            return qobject_cast<QDialogButtonBox *>(b->parentWidget()) != nullptr;
        };
        QVERIFY(sweep::run(&sheet, inButtonBox) > 0);
    }
};

QTEST_MAIN(FigureSweepTest)
#include "sweep_test.moc"
