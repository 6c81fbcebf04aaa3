// The welding terms window: definitions and drawings by term.
#include "welding/terms.h"
#include "windowtest.h"

namespace {
QStringList shownPictures(const QWidget *w)
{
    QStringList out;
    // Walks Изображение1 to Изображение13 and returns the numbers of those not hidden, as strings
    // in ascending order. isHidden is used because the window is never shown, and isVisible would
    // then be false for every child.
    for (int k = 1; k <= 13; ++k)
        if (!gt::get<QWidget>(w, QStringLiteral("Изображение%1").arg(k))->isHidden())
            out << QString::number(k);
    return out;
}
} // namespace

class WeldTermsTest : public QObject {
    Q_OBJECT
    Форма33 *w = nullptr;

private slots:
    void initTestCase() { gt::init(); }
    void init() { w = wt::fresh<Форма33>(); }
    void cleanup() { wt::close<Форма33>(); }

    void opening()
    {
        QVERIFY(tarvel::isRegistered(QStringLiteral("Термины")));
        QCOMPARE(w->windowTitle(), QStringLiteral("Термины"));
        // There are 36 terms, rows 0 to 35, and the last data row uses 35.
        QCOMPARE(wt::items(w, "Список1").size(), 36);
        QCOMPARE(gt::get<QListWidget>(w, "Список1")->currentRow(), 0);
        // Definitions begin with a blank.
        QCOMPARE(gt::text(w, "Метка1"), QStringLiteral(" Неразъемное соединение, выполненное сваркой."));
        QVERIFY(shownPictures(w).isEmpty());
    }

    void terms_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("definition");
        QTest::addColumn<QString>("picture");
        QTest::newRow("butt joint") << 1
                                    << " Сварное соединение двух элементов, примыкающих друг к другу торцовыми "
                                       "поверхностями."
                                    << "1";
        // This definition is pinned without a closing full stop, as are several others.
        QTest::newRow("tee, no full stop")
            << 4
            << " Сварное соединение, в котором торец одного элемента примыкает под углом и приварен к боковой "
               "поверхности другого элемента"
            << "10";
        QTest::newRow("edge joint") << 5
                                    << " Сварное соединение, в котором боковые поверхности сваренных элементов "
                                       "примыкают друг к другу"
                                    << "11";
        QTest::newRow("no drawing") << 13 << " Зона сварной точки, металл которой подвергался расплавлению" << "";
        QTest::newRow("staggered") << 17
                                   << " Двусторонний прерывистый шов, у которого промежутки на одной стороне стенки "
                                      "расположены против сваренных участков шва с другой стороны."
                                   << "5";
        QTest::newRow("root") << 23 << " Часть сварного шва, наиболее удаленная от его лицевой поверхности." << "6";
        QTest::newRow("concavity")
            << 25
            << " Вогнутость, определяемая расстоянием между плоскостью, проходящей через видимые линии границы "
               "углового шва с основным металлом и поверхностью шва, измеренным в месте наибольшей вогнутости"
            << "13";
        QTest::newRow("leg") << 28
                             << " Кратчайшее расстояние от поверхности одной из свариваемых частей до границы "
                                "углового шва на поверхности второй свариваемой части."
                             << "9";
        QTest::newRow("last") << 35
                              << " Повышение сопротивления деформированию мягкой прослойки сварного соединения за "
                                 "счет сдерживания ее деформаций соседними более прочными его частями"
                              << "";
    }
    void terms()
    {
        QFETCH(int, row);
        QFETCH(QString, definition);
        QFETCH(QString, picture);
        // From a term with a drawing, so that a term without one must hide it.
        gt::get<QListWidget>(w, "Список1")->setCurrentRow(2);
        // Row 2 shows drawing 2 alone.
        QCOMPARE(shownPictures(w), QStringList{"2"});
        gt::get<QListWidget>(w, "Список1")->setCurrentRow(row);
        QCOMPARE(gt::text(w, "Метка1"), definition);
        // join(',') makes an empty list equal "", and two shown drawings would give "a,b" and
        // fail.
        QCOMPARE(shownPictures(w).join(','), picture);
    }

    // Thirteen terms have a drawing, each its own, one at a time.
    void eachDrawingOnce()
    {
        QStringList seen;
        auto *list = gt::get<QListWidget>(w, "Список1");
        for (int r = 0; r < list->count(); ++r) {
            list->setCurrentRow(r);
            const QStringList shown = shownPictures(w);
            // No row may show more than one drawing.
            QVERIFY(shown.size() <= 1);
            seen += shown;
        }
        // The 13 shown across all rows are still 13 after duplicates are removed. So 13 distinct
        // drawings are each shown by exactly one row, and the other 23 rows show none.
        QCOMPARE(seen.size(), 13);
        seen.removeDuplicates();
        QCOMPARE(seen.size(), 13);
        // The position is compared with what tarvel::px returns for 1920, not with a raw pixel
        // count.
        QCOMPARE(gt::get<QWidget>(w, "Изображение6")->y(), tarvel::px(1920));
    }
};

QTEST_MAIN(WeldTermsTest)
#include "terms_test.moc"
