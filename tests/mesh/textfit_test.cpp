// Every text of the mesh window is readable whole, as it opens and as its
// lists and check box are used (see textfit.h for what is checked).
#include "meshwindow.h"
#include "textfit.h"

class MeshTextFitTest : public QObject
{
    Q_OBJECT
private slots:
    void meshWindow()
    {
        MeshWindow w;
        w.form().show();
        const QStringList found = textfit::checkInUse(&w.form());
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(MeshTextFitTest)
#include "textfit_test.moc"
