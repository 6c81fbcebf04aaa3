// The sheet weld window driven through its lists and length box.
#include "welding/sheetweld.h"
#include "windowtest.h"

namespace {
// "box=item" picks, in order.
void picks(const QWidget *w, const QString &steps)
{
    // Splits on ';' and drops empty parts, so an empty string picks nothing and the trailing ';'
    // of k17 adds no step. Each step is cut at its first '=' into a box name and an item, and
    // section('=', 1) keeps the rest of the item whole.
    for (const QString &s : steps.split(';', Qt::SkipEmptyParts))
        gt::pick(w, s.section('=', 0, 0), s.section('=', 1));
}
} // namespace

class SheetWeldTest : public QObject {
    Q_OBJECT
    Форма2 *w = nullptr;

private slots:
    void initTestCase() { gt::init(); }
    // Qt Test runs init before each test function and each data row, and cleanup after it, so
    // every case starts from a new Форма2.
    void init()
    {
        // Cleared before the window is built, so texts from the previous test are gone but any
        // raised while building this window stay for the boxTexts checks.
        gt::clearBoxes();
        w = wt::fresh<Форма2>();
    }
    void cleanup() { wt::close<Форма2>(); }

    void opening()
    {
        QVERIFY(tarvel::isRegistered(QStringLiteral("Сварка_листов")));
        QCOMPARE(w->windowTitle(), QStringLiteral("Сварка листов"));
        // wt::read takes box names joined by ';'. The expected string pairs them as "name=text" in
        // the same order, with a comma as the decimal separator.
        QCOMPARE(wt::read(w, "Комбо1;Комбо2;Комбо3;Комбо4;Комбо5;Комбо6;Метка13;Текст1;Текст2;Текст3"),
                 QStringLiteral("Комбо1=5;Комбо2=Н1;Комбо3=Нижнее;Комбо4=сплошной;Комбо5=вспомогательные "
                                "конструкции;Комбо6=АНО-3;Метка13=Э46;Текст1=1,6;Текст2=1000;Текст3=0,226"));
        QCOMPARE(gt::text(w, "Метка10"), QStringLiteral("Сварка вспомогательных конструкций из углеродистых сталей"));
        QCOMPARE(wt::items(w, "Комбо6"), QStringList({"АНО-1", "АНО-3", "АНО-4", "АНО-5", "АНО-6", "ВСЦ-2"}));
        // Текст1 holds the brand's coefficient, 1,6 here, even though it is hidden; areasAndBrands
        // reads it back.
        QVERIFY(gt::get<QWidget>(w, "Текст1")->isHidden());
        QCOMPARE(gt::get<QWidget>(w, "Рисунок1")->toolTip(),
                 QStringLiteral("Нахлесточное. Одностороннее. Без скоса кромок"));
        QCOMPARE(gt::boxTexts(), QString());
    }

    // The worked examples; each brand sets its coefficient.
    void masses_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("mass");
        // The trailing ';' lets further steps be appended directly. Picking this area offers МР-3
        // with coefficient 1,7, as the load-bearing row of areasAndBrands shows.
        const QString k17 = "Комбо5=несущие конструкции;"; // МР-3, 1,7
        // The expected masses scale with one another. 0,24/1,7 and 0,226/1,6 are both about 0,141,
        // Потолочное gives 0,288 = 0,24 × 1,2, and прерывистый halves 0,24 to 0,12.
        QTest::newRow("5 Н1 1,7") << k17 << "1000" << "0,24";
        QTest::newRow("5 Н1 1,6") << "" << "1000" << "0,226";
        QTest::newRow("ceiling") << k17 + "Комбо3=Потолочное" << "1000" << "0,288";
        QTest::newRow("intermittent") << k17 + "Комбо4=прерывистый" << "1000" << "0,12";
        QTest::newRow("25 У5 1,5") << "Комбо6=АНО-1;Комбо1=25;Комбо2=У5;Комбо3=Вертикальное;Комбо4=прерывистый"
                                   << "2500" << "12,872";
        QTest::newRow("50 У5 1,8") << "Комбо5=антикоррозионные ответственные;Комбо6=ЦЛ-11;Комбо1=50;Комбо2=У5;"
                                      "Комбо3=Потолочное"
                                   << "1000" << "51,027";
        // A length of 1 gives a mass too small to show and reads "0", and a length of 0 also gives
        // "0". An emptied length empties the mass instead.
        QTest::newRow("2 Н1 length 1") << k17 + "Комбо1=2" << "1" << "0";
        QTest::newRow("length 0") << "" << "0" << "0";
        QTest::newRow("length emptied") << "" << "" << "";
        // For У5 at leg 2 the expected 0,1 is set on its own, not scaled from an Н1 value.
        QTest::newRow("У5 own column") << k17 + "Комбо1=2;Комбо2=У5" << "1000" << "0,1";
        // Т3 gives 0,48, twice the Н1 mass at the same leg and coefficient, and Наклонное gives
        // 0,252 = 0,24 × 1,05.
        QTest::newRow("Т3 doubles") << k17 + "Комбо2=Т3" << "1000" << "0,48";
        QTest::newRow("inclined") << k17 + "Комбо3=Наклонное" << "1000" << "0,252";
    }
    void masses()
    {
        QFETCH(QString, steps);
        QFETCH(QString, length);
        QFETCH(QString, mass);
        picks(w, steps);
        // The length is set last, so the checked mass follows every pick. Where both appear,
        // Комбо5 comes before Комбо6 in the steps, because picking an area resets the brand.
        gt::setText(w, "Текст2", length);
        QCOMPARE(gt::text(w, "Текст3"), mass);
        QCOMPARE(gt::boxTexts(), QString());
    }

    void areasAndBrands_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("brands");
        QTest::addColumn<QString>("expect");
        QTest::newRow("load-bearing") << "Комбо5=несущие конструкции" << 17 << "Комбо6=МР-3;Метка13=Э46;Текст1=1,7";
        QTest::newRow("plain") << "Комбо5=антикоррозионные простые" << 1 << "Комбо6=ОЗЛ-8;Метка13=Э-07Х20Н9;Текст1=1,6";
        QTest::newRow("demanding") << "Комбо5=антикоррозионные ответственные" << 4
                                   << "Комбо6=ОЗЛ-7;Метка13=Э-08Х20Н9Г2Б;Текст1=1,6";
        QTest::newRow("ЦЛ-11") << "Комбо5=антикоррозионные ответственные;Комбо6=ЦЛ-11" << 4
                               << "Комбо6=ЦЛ-11;Метка13=Э-08Х20Н9Г2Б;Текст1=1,8";
        QTest::newRow("ЦТ-15") << "Комбо5=антикоррозионные ответственные;Комбо6=ЦТ-15" << 4
                               << "Комбо6=ЦТ-15;Метка13=Э-08Х19Н10Г2Б;Текст1=1,7";
        // ВСЦ-2 is picked first, and the later area pick puts the brand back to АНО-3 with
        // coefficient 1,6.
        QTest::newRow("area again resets the brand")
            << "Комбо6=ВСЦ-2;Комбо5=вспомогательные конструкции" << 6 << "Комбо6=АНО-3;Метка13=Э46;Текст1=1,6";
        QTest::newRow("СМ-11") << "Комбо5=несущие конструкции;Комбо6=СМ-11" << 17 << "Комбо6=СМ-11;Метка13=Э42А;Текст1=1,7";
    }
    void areasAndBrands()
    {
        QFETCH(QString, steps);
        QFETCH(int, brands);
        QFETCH(QString, expect);
        picks(w, steps);
        // How many brands are offered depends on the area: 17, 1, 4 and 6 in these rows.
        QCOMPARE(wt::items(w, "Комбо6").size(), brands);
        QCOMPARE(wt::read(w, "Комбо6;Метка13;Текст1"), expect);
    }

    void brandPickRecomputes()
    {
        gt::pick(w, "Комбо5", "несущие конструкции");
        // Picking the area alone recomputes the mass from 0,226 to 0,24 and rewrites the Метка10
        // description.
        QCOMPARE(gt::text(w, "Текст3"), QStringLiteral("0,24"));
        QCOMPARE(gt::text(w, "Метка10"),
                 QStringLiteral("Сварка несущих конструкций из углеродистых горячекатанных сталей"));
        gt::pick(w, "Комбо6", "УОНИ-13/45");
        QCOMPARE(gt::text(w, "Текст3"), QStringLiteral("0,198"));
    }

    void jointDrawing()
    {
        // A joint pick replaces both the drawing's tooltip and its "picture" property, which is a
        // resource path.
        gt::pick(w, "Комбо2", "У4");
        QCOMPARE(gt::get<QWidget>(w, "Рисунок1")->toolTip(), QStringLiteral("Угловое. Одностороннее. Без скоса кромок"));
        QCOMPARE(gt::get<QWidget>(w, "Рисунок1")->property("picture").toString(),
                 QStringLiteral(":/main/welding/sheet_u4.svg"));
    }

    // Texts shortened with Backspace: a leg that is no number keeps the
    // result; a joint, position or brand that is no key shows no mass
    // rather than 0, and the joint's drawing stays.
    void shortenedTexts_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mass");
        QTest::newRow("leg 50 to 5 is a row") << "Комбо1" << "5" << "0,226";
        QTest::newRow("leg empty") << "Комбо1" << "" << "0,226";
        QTest::newRow("leg not in the table") << "Комбо1" << "1" << "";
        QTest::newRow("joint") << "Комбо2" << "Н" << "";
        QTest::newRow("position") << "Комбо3" << "Нижн" << "";
        QTest::newRow("weld kind halves") << "Комбо4" << "сплошн" << "0,113";
        QTest::newRow("brand") << "Комбо6" << "АНО-" << "";
    }
    void shortenedTexts()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, mass);
        // The shortened text is typed into the box's edit rather than picked from its list.
        gt::setText(w, box, text);
        gt::setText(w, "Текст2", "1000"); // same text: no recompute
        QCOMPARE(gt::text(w, "Текст3"), QStringLiteral("0,226"));
        // Passing through a different length forces a recompute, so the next check sees the mass
        // computed with the shortened box.
        gt::setText(w, "Текст2", "100");
        gt::setText(w, "Текст2", "1000");
        QCOMPARE(gt::text(w, "Текст3"), mass);
        // The drawing keeps the Н1 tooltip even when the joint box holds only "Н".
        QCOMPARE(gt::get<QWidget>(w, "Рисунок1")->toolTip(),
                 QStringLiteral("Нахлесточное. Одностороннее. Без скоса кромок"));
        QCOMPARE(gt::boxTexts(), QString());
    }

    // After a shortened brand has emptied the result, picking a brand again
    // brings the mass back, also when its coefficient is the one the box
    // already holds.
    void brandPickedAfterShortenedBrand_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("mass");
        QTest::newRow("same brand") << "Комбо6=АНО-3" << "0,226";
        QTest::newRow("brand of the same coefficient") << "Комбо6=АНО-4" << "0,226";
        QTest::newRow("same area again") << "Комбо5=вспомогательные конструкции" << "0,226";
        QTest::newRow("brand of another coefficient") << "Комбо6=АНО-6" << "0,24";
    }
    void brandPickedAfterShortenedBrand()
    {
        QFETCH(QString, steps);
        QFETCH(QString, mass);
        // The brand is shortened first. Picking the leg, which is already 5, still recomputes, and
        // with no valid brand the mass comes out empty.
        gt::setText(w, "Комбо6", "АНО-");
        gt::pick(w, "Комбо1", "5");
        QCOMPARE(gt::text(w, "Текст3"), QString());
        // АНО-3, АНО-4 and picking the same area again all give the 1,6 mass 0,226, while АНО-6
        // gives 0,24, the 1,7 value.
        picks(w, steps);
        QCOMPARE(gt::text(w, "Текст3"), mass);
        QCOMPARE(gt::boxTexts(), QString());
    }

    void handsOffResult()
    {
        // A double click on the result passes its text, 0,226, to wt::registerX.
        gt::doubleClick(w, "Текст3");
        QCOMPARE(wt::registerX(), QStringLiteral("0,226"));
    }
};

QTEST_MAIN(SheetWeldTest)
#include "sheetweld_test.moc"
