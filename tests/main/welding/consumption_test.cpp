// The electrode consumption window driven through its lists and length box.
#include "welding/consumption.h"
#include "windowtest.h"

namespace {
// Tests the electrode consumption window Форма39. Choices in the joint, thickness, position,
// weld-kind and brand lists, plus the length box Текст1, must yield the mass in Текст2, the type
// label Метка13 and the joint picture. init clears the recorded boxes and opens a fresh window,
// and cleanup closes it, so no state passes between tests. picks applies a step string such as
// "Комбо1=С25;Комбо2=120" one pick at a time, in the written order. Empty parts are skipped, so an
// empty string picks nothing.
void picks(const QWidget *w, const QString &steps)
{
    for (const QString &s : steps.split(';', Qt::SkipEmptyParts))
        gt::pick(w, s.section('=', 0, 0), s.section('=', 1));
}
} // namespace

class ElectrodeConsumptionTest : public QObject {
    Q_OBJECT
    Форма39 *w = nullptr;

private slots:
    void initTestCase() { gt::init(); }
    void init()
    {
        // Cleared before each test, so that gt::boxTexts() compares only the boxes raised during
        // that test.
        gt::clearBoxes();
        w = wt::fresh<Форма39>();
    }
    void cleanup() { wt::close<Форма39>(); }

    void opening()
    {
        QVERIFY(tarvel::isRegistered(QStringLiteral("Расход")));
        QCOMPARE(w->windowTitle(), QStringLiteral("Расход электродов"));
        // This is the opening state: with length 1000 and these defaults, the mass is 0,06.
        QCOMPARE(wt::read(w, "Комбо1;Комбо2;Комбо3;Комбо4;Комбо6;Метка13;Текст1;Текст2"),
                 QStringLiteral("Комбо1=С2;Комбо2=1;Комбо3=Нижнее;Комбо4=сплошной;Комбо6=МР-3;Метка13=Э46;"
                                "Текст1=1000;Текст2=0,06"));
        QCOMPARE(wt::items(w, "Комбо2"), QStringList({"1", "2", "3", "4"}));
        QCOMPARE(wt::items(w, "Комбо6").size(), 21);
        auto *pic = gt::get<QLabel>(w, "Рисунок1");
        QCOMPARE(pic->toolTip(), QStringLiteral("Стыковое. Одностороннее. Без скоса кромок"));
        QCOMPARE(pic->height(), 32);
        // topTw follows (1455 - height * 15) / 2, the same formula as in thicknessLists. Height 32
        // gives (1455 - 480) / 2 = 487.5.
        QCOMPARE(pic->property("topTw").toDouble(), 487.5);
        QCOMPARE(gt::boxTexts(), QString());
    }

    void masses_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("mass");
        // The lists are picked before the length is set, so the mass read is the one produced by
        // the length edit. Masses use a comma and show zero, two or three decimals, as in 147,
        // 1,41 and 0,165.
        QTest::newRow("С25 120 ceiling intermittent")
            << "Комбо1=С25;Комбо2=120;Комбо3=Потолочное;Комбо4=прерывистый;Комбо6=УОНИ-13/45" << "2500" << "60,3";
        QTest::newRow("whole kilograms") << "Комбо1=С25;Комбо2=120" << "3000" << "147";
        QTest::newRow("two decimals") << "Комбо1=С8;Комбо2=10;Комбо3=Вертикальное;Комбо6=АНО-4" << "1500" << "1,41";
        QTest::newRow("three decimals") << "Комбо1=С15;Комбо3=Наклонное;Комбо4=прерывистый;Комбо6=ОЗС-6" << "700"
                                        << "0,165";
        // С17, С19 and У9 at thickness 20 all give the same mass, 3.
        QTest::newRow("С17 group") << "Комбо1=С17;Комбо2=20" << "1000" << "3";
        QTest::newRow("С19 same group") << "Комбо1=С19;Комбо2=20" << "1000" << "3";
        QTest::newRow("У9 same group") << "Комбо1=У9;Комбо2=20" << "1000" << "3";
        QTest::newRow("Т7 60") << "Комбо1=Т7;Комбо2=60" << "1000" << "26,1";
        // An empty step string picks nothing. Length 0 gives mass 0, while an emptied length
        // leaves the mass empty rather than 0.
        QTest::newRow("length 0") << "" << "0" << "0";
        QTest::newRow("length emptied") << "" << "" << "";
    }
    void masses()
    {
        QFETCH(QString, steps);
        QFETCH(QString, length);
        QFETCH(QString, mass);
        picks(w, steps);
        gt::setText(w, "Текст1", length);
        // No button is pressed, so the length edit alone has to produce the new Текст2.
        QCOMPARE(gt::text(w, "Текст2"), mass);
        QCOMPARE(gt::boxTexts(), QString());
    }

    void thicknessLists_data()
    {
        QTest::addColumn<QString>("joint");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("height");
        QTest::newRow("С7") << "С7" << 4 << "2" << "5" << 33;
        QTest::newRow("С25") << "С25" << 25 << "8" << "120" << 42;
        QTest::newRow("У8") << "У8" << 23 << "8" << "100" << 83;
        QTest::newRow("Т6") << "Т6" << 22 << "3" << "60" << 57;
        QTest::newRow("У10") << "У10" << 22 << "3" << "60" << 66;
    }
    void thicknessLists()
    {
        QFETCH(QString, joint);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(int, height);
        // Thickness 3 is picked first, so the Комбо2 text check below shows the joint pick
        // resetting it to the first item of the new list.
        gt::pick(w, "Комбо2", "3");
        gt::pick(w, "Комбо1", joint);
        const QStringList items = wt::items(w, "Комбо2");
        QCOMPARE(items.size(), count);
        QCOMPARE(items.first(), first);
        QCOMPARE(items.last(), last);
        QCOMPARE(gt::text(w, "Комбо2"), first);
        auto *pic = gt::get<QLabel>(w, "Рисунок1");
        QCOMPARE(pic->height(), height);
        // С7 with height 33 gives (1455 - 495) / 2 = 480.
        QCOMPARE(pic->property("topTw").toDouble(), (1455.0 - height * 15) / 2);
    }

    void sameJointAgainResets()
    {
        picks(w, "Комбо1=С8;Комбо2=20");
        QCOMPARE(gt::text(w, "Текст2"), QStringLiteral("3,16"));
        // Picking the joint that is already shown still reloads it: the thickness drops back to 3
        // and the mass to 0,16.
        gt::pick(w, "Комбо1", "С8");
        QCOMPARE(gt::text(w, "Комбо2"), QStringLiteral("3"));
        QCOMPARE(gt::text(w, "Текст2"), QStringLiteral("0,16"));
        QCOMPARE(gt::get<QWidget>(w, "Рисунок1")->toolTip(),
                 QStringLiteral("Стыковое. Одностороннее. Со скосом одной кромки"));
    }

    void brandShowsType_data()
    {
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("mass");
        QTest::newRow("ДСК-50") << "ДСК-50" << "Э50А" << "0,056";
        QTest::newRow("СМ-11") << "СМ-11" << "Э42А" << "0,06";
        QTest::newRow("ВСЦ-3") << "ВСЦ-3" << "Э50" << "0,053";
        QTest::newRow("УОНИ-13/65") << "УОНИ-13/65" << "Э60" << "0,056";
    }
    void brandShowsType()
    {
        QFETCH(QString, brand);
        QFETCH(QString, type);
        QFETCH(QString, mass);
        // At the default length 1000, the brand alone changes the mass: МР-3 gives 0,06 and ДСК-50
        // gives 0,056.
        gt::pick(w, "Комбо6", brand);
        QCOMPARE(gt::text(w, "Метка13"), type);
        QCOMPARE(gt::text(w, "Текст2"), mass);
    }

    // Texts shortened with Backspace: no key, no mass (nothing rather than
    // 0); a weld kind other than "сплошной" halves the mass.
    void shortenedTexts_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mass");
        QTest::newRow("brand") << "Комбо6" << "МР-" << "";
        QTest::newRow("position") << "Комбо3" << "Нижне" << "";
        QTest::newRow("joint") << "Комбо1" << "С" << "";
        QTest::newRow("thickness of no key") << "Комбо2" << "5" << "";
        QTest::newRow("weld kind") << "Комбо4" << "сплошно" << "0,03";
    }
    void shortenedTexts()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, mass);
        gt::setText(w, box, text);
        // Typing the shortened text by itself leaves the mass as it was.
        QCOMPARE(gt::text(w, "Текст2"), QStringLiteral("0,06"));
        // The length already reads 1000, so the detour through 100 makes the next edit a change
        // that recomputes Текст2.
        gt::setText(w, "Текст1", "100");
        gt::setText(w, "Текст1", "1000");
        QCOMPARE(gt::text(w, "Текст2"), mass);
        QCOMPARE(gt::text(w, "Метка13"), QStringLiteral("Э46"));
    }

    void lengthNoNumberKeepsResult()
    {
        gt::setText(w, "Текст1", "2000");
        QCOMPARE(gt::text(w, "Текст2"), QStringLiteral("0,12"));
        gt::setText(w, "Текст1", "20a");
        // A length that is no number keeps the last mass, 0,12, and raises no box.
        QCOMPARE(gt::text(w, "Текст2"), QStringLiteral("0,12"));
        QCOMPARE(gt::boxTexts(), QString());
    }

    void clickIntoLengthRecomputes()
    {
        gt::setText(w, "Комбо3", "Потолочное");
        // Editing the position text does not recompute, so the mass stays 0,06.
        QCOMPARE(gt::text(w, "Текст2"), QStringLiteral("0,06"));
        QTest::mouseClick(gt::get<QWidget>(w, "Текст1"), Qt::LeftButton);
        // The click into Текст1 recomputes with the ceiling position: 0,072 is 0,06 times 1.2.
        QCOMPARE(gt::text(w, "Текст2"), QStringLiteral("0,072"));
    }

    void noHandOff()
    {
        gt::doubleClick(w, "Текст2");
        // Double-clicking the result must leave no main window behind.
        QVERIFY(!tarvel::mainWindow());
    }
};

QTEST_MAIN(ElectrodeConsumptionTest)
#include "consumption_test.moc"
