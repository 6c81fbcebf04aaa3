// The mesh window gets through the robustness sweep: hostile texts in every
// box, every button pressed, a few picks in every list.
#include "meshwindow.h"
#include "sweep.h"

class MeshSweepTest : public QObject
{
    Q_OBJECT
private slots:
    void meshWindow()
    {
        MeshWindow w;
        w.form().show();
        QVERIFY(sweep::run(&w.form()) > 0);
    }
};

QTEST_MAIN(MeshSweepTest)
#include "sweep_test.moc"
