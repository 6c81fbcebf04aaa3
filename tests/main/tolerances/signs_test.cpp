// The tolerance signs window: each sign named under the mouse pointer.
#include "tolerances/signs.h"
#include "windowtest.h"

#include <QMouseEvent>

namespace {
// The text Метка3 shows at load and whenever the pointer is over no sign.
const QString kHint = QStringLiteral("Подведите курсор мышки к нужному знаку");

// A move of the pointer, without buttons, over a control.
void moveOver(QWidget *target, QPoint at = QPoint(3, 3))
{
    // The event carries both the local point and its global position. sendEvent delivers it at
    // once, so the labels are updated before moveOver returns.
    QMouseEvent me(QEvent::MouseMove, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(target, &me);
}

// Joins the two labels with " | ". When Метка2 is empty, this gives " | " followed by the hint.
QString shown(const QWidget *w) { return gt::text(w, "Метка2") + " | " + gt::text(w, "Метка3"); }
} // namespace

class ToleranceSignsTest : public QObject {
    Q_OBJECT
    Форма61 *w = nullptr;

private slots:
    void initTestCase() { gt::init(); }
    void init() { w = wt::fresh<Форма61>(); }
    void cleanup() { wt::close<Форма61>(); }

    void atLoad()
    {
        QCOMPARE(tarvel::openRegistered(QStringLiteral("Форма61")), w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Допуски (знаки)"));
        QCOMPARE(shown(w), QStringLiteral(" | ") + kHint);
        // All fifteen signs are labels of 47 by 23 pixels, each holding a non-null pixmap.
        for (int i = 1; i <= 15; ++i) {
            auto *img = gt::get<QLabel>(w, QStringLiteral("Изображение%1").arg(i));
            QVERIFY(img && !img->pixmap().isNull());
            QCOMPARE(img->size(), QSize(47, 23));
        }
    }

    void names_data()
    {
        QTest::addColumn<int>("image");
        QTest::addColumn<QString>("expected");
        // These are the Метка2 texts for the three groups of signs. The Метка3 texts list several
        // names separated by "\n\r", and some begin with a space.
        const QString form = QStringLiteral("Допуск формы | "), pos = QStringLiteral("Допуск расположения | "),
                      total = QStringLiteral("Суммарный допуск формы и расположения | ");
        QTest::newRow("1") << 1 << form + "1. Допуск прямолинейности\n\r2. Допуск профиля продольного сечения";
        QTest::newRow("2") << 2 << form + " Допуск плоскостности";
        QTest::newRow("3") << 3 << form + " Допуск круглости";
        QTest::newRow("4") << 4 << form + " Допуск цилиндричности";
        QTest::newRow("5") << 5 << pos + " Допуск параллельности";
        QTest::newRow("6") << 6 << pos + " Допуск перпендикулярности";
        QTest::newRow("7") << 7 << pos + " Допуск наклона";
        QTest::newRow("8") << 8 << pos + " Допуск соосности";
        QTest::newRow("9") << 9 << pos + " Допуск симметричности";
        QTest::newRow("10") << 10 << pos + " Позиционный допуск";
        QTest::newRow("11") << 11 << pos + " Допуск пересечения осей";
        QTest::newRow("12") << 12
                            << total + "1. Допуск радиального биения\n\r2. Допуск торцевого биения\n\r3. Допуск "
                                       "биения в заданном направлении";
        QTest::newRow("13") << 13 << total + "1. Допуск полного радиального биения\n\r2. Допуск полного торцевого биения";
        QTest::newRow("14") << 14 << total + "Допуск формы заданного профиля";
        QTest::newRow("15") << 15 << total + "Допуск формы заданной поверхности";
    }
    void names()
    {
        QFETCH(int, image);
        QFETCH(QString, expected);
        moveOver(gt::get<QWidget>(w, QStringLiteral("Изображение%1").arg(image)));
        QCOMPARE(shown(w), expected);
    }

    void movesOffTheSigns()
    {
        const QString named = QStringLiteral("Допуск формы |  Допуск круглости");
        moveOver(gt::get<QWidget>(w, "Изображение3"));
        QCOMPARE(shown(w), named);
        // Over the labels nothing changes.
        for (const char *label : {"Метка1", "Метка2", "Метка3"}) {
            moveOver(gt::get<QWidget>(w, label));
            QCOMPARE(shown(w), named);
        }
        // The neighbour's texts replace them.
        moveOver(gt::get<QWidget>(w, "Изображение4"));
        QCOMPARE(shown(w), QStringLiteral("Допуск формы |  Допуск цилиндричности"));
        // The bare window and the frames' free areas bring back the hint.
        const QString hint = QStringLiteral(" | ") + kHint;
        // This point, scaled by tarvel::px, lies on the window itself and not on any control.
        moveOver(w, QPoint(tarvel::px(2000), tarvel::px(2340)));
        QCOMPARE(shown(w), hint);
        for (const char *frame : {"Рамка1", "Рамка2", "Рамка3"}) {
            // Each frame is entered straight after a sign, so seeing the hint proves that the
            // frame restored it.
            moveOver(gt::get<QWidget>(w, "Изображение1"));
            moveOver(gt::get<QWidget>(w, frame));
            QCOMPARE(shown(w), hint);
        }
    }
};

QTEST_MAIN(ToleranceSignsTest)
#include "signs_test.moc"
