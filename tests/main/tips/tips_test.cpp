// The brazed tips window driven through its controls.
#include "windowtest.h"
#include "shell/tables.h"
#include "tips/tips.h"
#include "tips/tipsdata.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

using tarvel::qs;

namespace {

QListWidget *designations(const QWidget *w)
{
    return gt::get<QListWidget>(w, "Обозначение");
}

// Picks a designation in the list as the user would.
void pickTip(const QWidget *w, const QString &d)
{
    QListWidget *l = designations(w);
    const QList<QListWidgetItem *> found = l->findItems(d, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(found.size() == 1, qPrintable(QStringLiteral("no item ") + d));
    l->setCurrentItem(found.first());
}

QString selected(const QWidget *w)
{
    // Reads the selection rather than the current item, so a list with a current but unselected
    // item reads as empty.
    const QList<QListWidgetItem *> sel = designations(w)->selectedItems();
    return sel.isEmpty() ? QString() : sel.first()->text();
}

// Types a count and presses a key that computes.
void count(const QWidget *w, const QString &n, Qt::Key key = Qt::Key_Return)
{
    auto *box = gt::get<QLineEdit>(w, "Текст1");
    // Setting the text computes nothing by itself; only the key that follows does, as
    // countBoxComputesOnEnterSpaceAndClick shows.
    box->setText(n);
    QTest::keyClick(box, key);
}

QString mass(const QWidget *w)
{
    return gt::text(w, "Метка5");
}

QString drawing(const QWidget *w)
{
    // Only the file name after the last slash of the label's picture property is compared, so the
    // folder the pictures come from doesn't matter.
    return gt::get<QLabel>(w, "Изображение1")->property("picture").toString().section('/', -1);
}

} // namespace

class TipsWindowTest : public QObject {
    Q_OBJECT
    Форма59 *w = nullptr;

private slots:
    void initTestCase() { gt::init(); }
    void init()
    {
        gt::clearBoxes();
        w = wt::fresh<Форма59>();
    }
    void cleanup() { wt::close<Форма59>(); }

    void atLoad()
    {
        QVERIFY(tarvel::isRegistered(QStringLiteral("Пластинки")));
        QCOMPARE(w->windowTitle(), QStringLiteral("Пластинки"));
        QCOMPARE(gt::text(w, "Стандарт"), QStringLiteral("Все ГОСТы"));
        const QStringList standards = wt::items(w, "Стандарт");
        QCOMPARE(standards.size(), 33);
        QCOMPARE(standards.first(), QStringLiteral("Все ГОСТы"));
        QCOMPARE(standards.at(1), QStringLiteral("ГОСТ 17163-90"));
        QCOMPARE(standards.last(), QStringLiteral("ГОСТ 25426-90"));

        const QStringList all = wt::items(w, "Обозначение");
        // Under Все ГОСТы there are 548 designations, already in sorted order, with none selected.
        QCOMPARE(all.size(), 548);
        QCOMPARE(all.mid(0, 3), (QStringList{"01151", "01152", "01251"}));
        QCOMPARE(all.mid(545), (QStringList{"70621", "70631", "70641"}));
        QStringList sorted = all;
        sorted.sort();
        QCOMPARE(all, sorted);
        QCOMPARE(selected(w), QString());

        QCOMPARE(gt::text(w, "МаркаСплава"), QStringLiteral("Т15К6"));
        QVERIFY(wt::items(w, "МаркаСплава").isEmpty());
        QCOMPARE(drawing(w), QStringLiteral("tip00000.svg"));
        // At load the value fields are blank, and the label captions carry trailing blanks:
        // "Исполнение " and "Габарит, мм  ".
        QCOMPARE(wt::read(w, "Текст1;Назначение;Исполнение;Габарит;Метка2;Метка3;Метка5"),
                 QStringLiteral("Текст1=1;Назначение=;Исполнение=;Габарит=;Метка2=Исполнение ;"
                                "Метка3=Габарит, мм  ;Метка5=Масса "));
        QCOMPARE(gt::get<QWidget>(w, "Текст1")->toolTip(),
                 QStringLiteral("Наберите число и нажмите \"Enter\" или \"Пробел\""));
        QCOMPARE(w->focusWidget(), gt::get<QWidget>(w, "Текст1"));
        QVERIFY(gt::get<QGroupBox>(w, "Рамка1")->isHidden());
        QCOMPARE(gt::get<QGroupBox>(w, "Рамка1")->findChildren<QLabel *>().size(), 30);

        // Enter before any pick: no tip yet, so no grams.
        count(w, "1");
        QCOMPARE(mass(w), QStringLiteral("Масса 0 г"));
        QCOMPARE(gt::boxTexts(), QString());
    }

    void pickUnderAllStandards()
    {
        // A pick under Все ГОСТы switches the standard's text to the tip's own standard, keeps the
        // full list and offers that standard's 11 grades.
        pickTip(w, "13011");
        QCOMPARE(w->windowTitle(), QStringLiteral("Пластина 13011 ГОСТ 17163-90 Т15К6"));
        QCOMPARE(gt::text(w, "Стандарт"), QStringLiteral("ГОСТ 17163-90"));
        QCOMPARE(wt::items(w, "Обозначение").size(), 548);   // the list stays as it was
        QCOMPARE(selected(w), QStringLiteral("13011"));
        QCOMPARE(wt::read(w, "Назначение;Метка2;Исполнение;Габарит;Метка5"),
                 QStringLiteral("Назначение=Для отрезных и прорезных резцов;Метка2=Исполнение;Исполнение=1;"
                                "Габарит=8x3,5x3;Метка5=Масса 0,9 г"));
        QCOMPARE(wt::items(w, "МаркаСплава").size(), 11);
        QCOMPARE(gt::text(w, "МаркаСплава"), QStringLiteral("Т15К6"));
        QCOMPARE(drawing(w), QStringLiteral("tip17163.svg"));

        // Each further pick moves the standard text to the standard of the picked tip.
        pickTip(w, "01151");
        QCOMPARE(gt::text(w, "Стандарт"), QStringLiteral("ГОСТ 25395-90"));
        QCOMPARE(gt::text(w, "Назначение"), QStringLiteral("Для проходных расточных и револьверных резцов"));
        pickTip(w, "67420");
        QCOMPARE(gt::text(w, "Стандарт"), QStringLiteral("ГОСТ 25426-90"));

        // A tip of ГОСТ 25403-82: its 18 grades, the grade kept.
        pickTip(w, "12050");
        QCOMPARE(wt::items(w, "МаркаСплава").size(), 18);
        QCOMPARE(wt::items(w, "МаркаСплава").first(), QStringLiteral("Т5К10"));
        QCOMPARE(gt::text(w, "МаркаСплава"), QStringLiteral("Т15К6"));
        QCOMPARE(gt::boxTexts(), QString());
    }

    void sizeAndExecution_data()
    {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("shown");
        QTest::newRow("10061") << "10061" << "Метка2=Исполнение;Исполнение=1 Левая;Габарит=10x6x3,5";
        QTest::newRow("10652") << "10652" << "Метка2=Исполнение;Исполнение=2 Правая;Габарит=10x6x2,5";
        QTest::newRow("13673") << "13673" << "Метка2=Исполнение;Исполнение=3;Габарит=12x3x3";
        QTest::newRow("06060") << "06060" << "Метка2=Исполнение;Исполнение=Левая;Габарит=12x10x4";
        QTest::newRow("09090") << "09090" << "Метка2=Исполнение;Исполнение=Правая;Габарит=10x6x3";
        QTest::newRow("49030") << "49030" << "Метка2=Исполнение;Исполнение=1;Габарит=15x12x3";
        QTest::newRow("67400") << "67400" << "Метка2=Исполнение;Исполнение=2;Габарит=16x10x5";
        // A tip without an execution blanks both the execution value and its caption Метка2.
        QTest::newRow("51010") << "51010" << "Метка2=;Исполнение=;Габарит=14x7x3";
        // A round tip: Габарит starts with ф and has two dimensions instead of three.
        QTest::newRow("12050") << "12050" << "Метка2=;Исполнение=;Габарит=ф46,5x12";
    }
    void sizeAndExecution()
    {
        QFETCH(QString, tip);
        QFETCH(QString, shown);
        pickTip(w, "13011");   // an execution first: a tip without one must clear it
        pickTip(w, tip);
        QCOMPARE(wt::read(w, "Метка2;Исполнение;Габарит"), shown);
    }

    void masses_data()
    {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one") << "13011" << "Т15К6" << "1" << "Масса 0,9 г";
        QTest::newRow("kilograms") << "13011" << "Т15К6" << "2000" << "Масса 1,8 кг";
        // The mass is the count times the mass of one tip. 1111 × 0,9 = 999,9 g stays in grams,
        // while 1112 × 0,9 = 1000,8 g turns into kilograms, rounded to 1,001.
        QTest::newRow("under 1000 g") << "13011" << "Т15К6" << "1111" << "Масса 999,9 г";
        QTest::newRow("over 1000 g") << "13011" << "Т15К6" << "1112" << "Масса 1,001 кг";
        QTest::newRow("none") << "13011" << "Т15К6" << "0" << "Масса 0 г";
        QTest::newRow("ВК8") << "13011" << "ВК8" << "1" << "Масса 1,2 г";
        QTest::newRow("Т5К10") << "13011" << "Т5К10" << "1" << "Масса 1 г";
        // 100000000 × 0,9 g = 90000 kg, printed without thousands separators.
        QTest::newRow("no grouping") << "13011" << "Т15К6" << "100000000" << "Масса 90000 кг";
        // Base factors of the standards, one digit apart where they are close.
        QTest::newRow("25397") << "06010" << "Т15К6" << "1000" << "Масса 1,274 кг";
        // Counts of 1000, 10⁶ and 10⁷ move the mass into kilograms, where three decimals expose
        // more digits of each standard's factor.
        QTest::newRow("25398") << "11130" << "Т15К6" << "1000000" << "Масса 719,712 кг";
        QTest::newRow("25402") << "09090" << "Т15К6" << "10000000" << "Масса 15928,058 кг";
        QTest::newRow("25418") << "42030" << "Т15К6" << "1" << "Масса 10,3 г";
        QTest::newRow("25426") << "07010" << "Т15К6" << "1" << "Масса 1,5 г";
        QTest::newRow("heaviest") << "61471" << "Т15К6" << "1" << "Масса 182,9 г";
        QTest::newRow("25395") << "01331" << "Т15К6" << "1000" << "Масса 1,18 кг";
    }
    void masses()
    {
        QFETCH(QString, tip);
        QFETCH(QString, grade);
        QFETCH(QString, n);
        QFETCH(QString, shown);
        // The count is entered while no tip is picked. The pick then computes with it, and so does
        // the grade pick after it.
        count(w, n);
        pickTip(w, tip);
        gt::pick(w, "МаркаСплава", grade);
        QCOMPARE(mass(w), shown);
        QCOMPARE(gt::boxTexts(), QString());
    }

    void countBoxComputesOnEnterSpaceAndClick()
    {
        pickTip(w, "13011");
        auto *box = gt::get<QLineEdit>(w, "Текст1");
        box->setText("2000");
        QCOMPARE(mass(w), QStringLiteral("Масса 0,9 г"));   // typing alone computes nothing
        QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(mass(w), QStringLiteral("Масса 1,8 кг"));
        QCOMPARE(box->text(), QStringLiteral("2000"));       // the key itself goes no further
        box->setText("1111");
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(mass(w), QStringLiteral("Масса 999,9 г"));
        box->setText("1112");
        // Qt::Key_Enter is the keypad key, distinct from Return; both compute.
        QTest::keyClick(box, Qt::Key_Enter);
        QCOMPARE(mass(w), QStringLiteral("Масса 1,001 кг"));
        QCOMPARE(box->text(), QStringLiteral("1112"));

        // Only digits and Backspace reach the box.
        box->clear();
        // Letters, punctuation, the space and the x are all dropped, leaving 57.
        QTest::keyClicks(box, "a,.- 5x7");
        QCOMPARE(box->text(), QStringLiteral("57"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QStringLiteral("5"));
    }

    void countErrors()
    {
        pickTip(w, "13011");
        auto *box = gt::get<QLineEdit>(w, "Текст1");
        box->clear();
        // An empty count raises an Information box titled "Извините, но ..." and leaves the
        // previous 0,9 g in place.
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(gt::boxTexts(), QStringLiteral("уточните количество пластин!"));
        QCOMPARE(gt::boxes().first().title, QStringLiteral("Извините, но ..."));
        QCOMPARE(gt::boxes().first().icon, msg::Icon::Information);
        QCOMPARE(mass(w), QStringLiteral("Масса 0,9 г"));

        gt::clearBoxes();
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(gt::boxTexts(), QStringLiteral("уточните количество пластин!"));

        // A count beyond any double, and one whose mass would be.
        gt::clearBoxes();
        // 1 followed by 400 zeros, 10^400, is above the largest double, about 1,8 × 10^308.
        box->setText("1" + QString(400, '0'));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(mass(w), QStringLiteral("Масса 0,9 г"));
        box->setText("1");
        pickTip(w, "61471");
        // 10^307 is within the double range, but times 182,9 g it comes to about 1,8 × 10^309,
        // which is beyond it. By now the two oversize counts have shown two boxes, and the mass
        // keeps the 182,9 g from the count of 1.
        box->setText("1" + QString(307, '0'));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(gt::boxes().size(), 2);
        QCOMPARE(mass(w), QStringLiteral("Масса 182,9 г"));

        // A failing mass does not stop the pick that ran it.
        gt::clearBoxes();
        box->clear();
        // With the count emptied, the pick of 51010 still updates the caption even though its mass
        // step reports the empty count.
        pickTip(w, "51010");
        QCOMPARE(gt::boxTexts(), QStringLiteral("уточните количество пластин!"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Пластина 51010 ГОСТ 20312-90 Т15К6"));
    }

    void standardStep()
    {
        pickTip(w, "13011");
        // A standard pick refills the list with that standard's 87 tips and clears the pick, its
        // fields and the mass. The caption still names the earlier 13011 pick.
        gt::pick(w, "Стандарт", "ГОСТ 25395-90");
        QStringList list = wt::items(w, "Обозначение");
        QCOMPARE(list.size(), 87);
        QCOMPARE(selected(w), QString());
        QCOMPARE(wt::read(w, "Назначение;Метка2;Исполнение;Габарит;Метка5"),
                 QStringLiteral("Назначение=Для проходных расточных и револьверных резцов;Метка2=Исполнение;"
                                "Исполнение=;Габарит=;Метка5=Масса "));
        QCOMPARE(w->windowTitle(), QStringLiteral("Пластина 13011 ГОСТ 17163-90 Т15К6"));
        QCOMPARE(wt::items(w, "МаркаСплава").size(), 12);
        QCOMPARE(drawing(w), QStringLiteral("tip25395.svg"));
        count(w, "1");
        // With no tip picked, a count computes 0 g.
        QCOMPARE(mass(w), QStringLiteral("Масса 0 г"));

        // The same standard again: the same list, not a doubled one.
        gt::pick(w, "Стандарт", "ГОСТ 25395-90");
        QCOMPARE(wt::items(w, "Обозначение"), list);
        QCOMPARE(wt::items(w, "МаркаСплава").size(), 12);

        gt::pick(w, "Стандарт", "ГОСТ 17163-90");
        list = wt::items(w, "Обозначение");
        QCOMPARE(list.size(), 31);
        // A single standard's list keeps its own order, with 13391 before 13011, unlike the sorted
        // Все ГОСТы list.
        QCOMPARE(list.mid(0, 3), (QStringList{"13391", "13011", "13031"}));
        QCOMPARE(list.mid(29), (QStringList{"13713", "13532"}));
        QCOMPARE(wt::items(w, "Обозначение").size(), 31);

        // A grade before any tip: an empty designation in the caption.
        gt::pick(w, "Стандарт", "ГОСТ 25395-90");
        gt::pick(w, "МаркаСплава", "ВК8");
        QCOMPARE(w->windowTitle(), QStringLiteral("Пластина  ГОСТ 25395-90 ВК8"));
        // A grade pick with no tip runs the step: it gives 0 g and raises no message.
        QCOMPARE(mass(w), QStringLiteral("Масса 0 г"));
        QCOMPARE(gt::boxTexts(), QString());
    }

    void standards_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<int>("tips");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("use");
        QTest::addColumn<QString>("grades");
        // 25419 offers only two grades, neither of them Т15К6, yet the grade text stays Т15К6.
        QTest::newRow("25419") << "ГОСТ 25419-90" << 7 << "tip25419.svg" << "Для желобных резцов" << "Т14К8 Т5К10";
        // The picture name need not match the standard: 25401 shows tip25398.svg, 25409 shows
        // tip25395.svg and 25422 shows tip25412.svg.
        QTest::newRow("25401") << "ГОСТ 25401-90" << 10 << "tip25398.svg" << "Для автоматных резцов"
                               << "Т15К6 Т14К8 Т5К10 ВК6 ВК6-М ВК6-ОМ ВК8";
        QTest::newRow("25402") << "ГОСТ 25402-90" << 9 << "tip25402.svg" << "Для автоматных резцов"
                               << "Т15К6 Т14К8 Т5К10 ВК6 ВК6-М ВК6-ОМ ВК8 ВК10-ХОМ";
        QTest::newRow("25409") << "ГОСТ 25409-90" << 19 << "tip25395.svg"
                               << "Для дисковых и концевых фрез и торцево-цилиндрических фрез к агрегатным станкам"
                               << "Т30К4 Т15К6 Т14К8 Т5К10 ТТ10К8-Б ВК3 ВК3-М ВК6 ВК6-М ВК6-ОМ ВК8 ВК10-ХОМ Т8К7";
        QTest::newRow("25422") << "ГОСТ 25422-90" << 7 << "tip25412.svg"
                               << "Для резцов для нарезания трапецеидальной резьбы"
                               << "Т15К6 Т5К10 ВК6 ВК6-М ВК6-ОМ ВК8";
        QTest::newRow("25404") << "ГОСТ 25404-90" << 9 << "tip25404.svg"
                               << "Для фасочных резцов и резцов для обработки пазов типа 'ласточкин хвост'"
                               << "Т30К4 Т15К6 Т14К8 Т5К10 ТТ10К8-Б ТТ7К12 ВК3 ВК3-М ВК6 ВК6-М ВК6-ОМ ВК8 ВК10-ХОМ";
        QTest::newRow("25420") << "ГОСТ 25420-90" << 4 << "tip25420.svg" << "Для фасочных резцов" << "Т14К8 Т5К10";
    }
    void standards()
    {
        QFETCH(QString, standard);
        QFETCH(int, tips);
        QFETCH(QString, picture);
        QFETCH(QString, use);
        QFETCH(QString, grades);
        gt::pick(w, "Стандарт", standard);
        QCOMPARE(wt::items(w, "Обозначение").size(), tips);
        QCOMPARE(drawing(w), picture);
        QCOMPARE(gt::text(w, "Назначение"), use);
        QCOMPARE(wt::items(w, "МаркаСплава").join(' '), grades);
        QCOMPARE(gt::text(w, "МаркаСплава"), QStringLiteral("Т15К6"));   // kept, offered or not
    }

    void gradeCarriesOverUntilAllStandards()
    {
        gt::pick(w, "Стандарт", "ГОСТ 25395-90");
        gt::pick(w, "МаркаСплава", "Т30К4");
        // 25399 does not offer Т30К4, yet the earlier choice survives the standard change and is
        // used for the mass.
        gt::pick(w, "Стандарт", "ГОСТ 25399-90");
        QVERIFY(!wt::items(w, "МаркаСплава").contains("Т30К4"));
        QCOMPARE(gt::text(w, "МаркаСплава"), QStringLiteral("Т30К4"));
        count(w, "1000");
        pickTip(w, "14151");   // 0,9 g in Т15К6
        // 1000 × 0,9 g would be 900 g in Т15К6; in Т30К4 the same tip comes to 762,8 g.
        QCOMPARE(mass(w), QStringLiteral("Масса 762,8 г"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Пластина 14151 ГОСТ 25399-90 Т30К4"));

        // "Все ГОСТы" puts Т15К6 back with its factor; the application stays.
        gt::pick(w, "Стандарт", "Все ГОСТы");
        QCOMPARE(gt::text(w, "МаркаСплава"), QStringLiteral("Т15К6"));
        QVERIFY(wt::items(w, "МаркаСплава").isEmpty());
        QCOMPARE(drawing(w), QStringLiteral("tip00000.svg"));
        QCOMPARE(gt::text(w, "Назначение"), QStringLiteral("Для сверл спиральных и с прямыми канавками"));
        QCOMPARE(wt::items(w, "Обозначение").size(), 548);
        pickTip(w, "14151");
        // Back under Т15К6, 14151 at a count of 1000 gives 1000 × 0,9 = 900 g.
        QCOMPARE(mass(w), QStringLiteral("Масса 900 г"));

        // A grade text shortened with Backspace is carried over as it is.
        auto *grade = gt::get<QComboBox>(w, "МаркаСплава");
        // Latin BK8 is refused by the grade box, so the text is still Т15К6 when the Backspace
        // follows.
        QTest::keyClicks(grade->lineEdit(), "BK8");   // refused
        grade->lineEdit()->end(false);
        QTest::keyClick(grade->lineEdit(), Qt::Key_Backspace);
        QCOMPARE(gt::text(w, "МаркаСплава"), QStringLiteral("Т15К"));
        QCOMPARE(mass(w), QStringLiteral("Масса 900 г"));   // no step ran
        gt::pick(w, "Стандарт", "ГОСТ 25395-90");
        QCOMPARE(gt::text(w, "МаркаСплава"), QStringLiteral("Т15К"));
        pickTip(w, "01331");
        // The shortened text Т15К gives 01331 the same 1,18 kg that Т15К6 gives in the masses
        // rows.
        QCOMPARE(mass(w), QStringLiteral("Масса 1,18 кг"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Пластина 01331 ГОСТ 25395-90 Т15К"));
    }

    // Т8К7 has no known factor: the window shows no mass for it rather than
    // a mass of 0 g.
    void gradeWithoutFactorShowsNoMass()
    {
        pickTip(w, "50191");
        QCOMPARE(mass(w), QStringLiteral("Масса 0,8 г"));
        gt::pick(w, "МаркаСплава", "Т8К7");
        QCOMPARE(w->windowTitle(), QStringLiteral("Пластина 50191 ГОСТ 25394-90 Т8К7"));
        // Only the caption Масса is left, with no number or unit.
        QCOMPARE(mass(w), QStringLiteral("Масса "));
        count(w, "10");
        QCOMPARE(mass(w), QStringLiteral("Масса "));
        pickTip(w, "50202");
        QCOMPARE(mass(w), QStringLiteral("Масса "));
        // count with an empty text presses Return on an empty box. The count check still runs even
        // though the grade has no factor.
        count(w, "");   // a wrong count is still reported
        QCOMPARE(gt::boxTexts(), QStringLiteral("уточните количество пластин!"));

        gt::pick(w, "МаркаСплава", "Т5К10");
        count(w, "10");
        // Т5К10 at 10 tips gives 8,9 g for 50202. Все ГОСТы then resets the grade to Т15К6, so the
        // same count shows 7,9 g.
        QCOMPARE(mass(w), QStringLiteral("Масса 8,9 г"));
        gt::pick(w, "МаркаСплава", "Т8К7");
        gt::pick(w, "Стандарт", "Все ГОСТы");
        pickTip(w, "50202");
        QCOMPARE(mass(w), QStringLiteral("Масса 7,9 г"));
    }

    // Once picked, a designation stays picked: a click below the last item
    // or a Ctrl+click on the picked one does not drop it.
    void pickedDesignationStaysPicked()
    {
        gt::pick(w, "Стандарт", "ГОСТ 25403-82");
        QListWidget *l = designations(w);
        // In ГОСТ 25403-82's list, item 1 is 12070 and item 0 is 12050, as the later checks read.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(1)).center());
        QCOMPARE(selected(w), QStringLiteral("12070"));
        // A point 5 px above the viewport's bottom lies in the empty area below the last item.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(10, l->viewport()->height() - 5));
        QCOMPARE(selected(w), QStringLiteral("12070"));
        // Ctrl+click and Ctrl+Space toggle an item off in a list that allows deselection; here the
        // selection stays 12070.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::ControlModifier, l->visualItemRect(l->item(1)).center());
        QCOMPARE(selected(w), QStringLiteral("12070"));
        QTest::keyClick(l, Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(selected(w), QStringLiteral("12070"));
        gt::pick(w, "МаркаСплава", "ВК8");
        QCOMPARE(w->windowTitle(), QStringLiteral("Пластина 12070 ГОСТ 25403-82 ВК8"));
        QCOMPARE(mass(w), QStringLiteral("Масса 75,9 г"));

        // Picking another item still works, by mouse and by keyboard.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(0)).center());
        QCOMPARE(w->windowTitle(), QStringLiteral("Пластина 12050 ГОСТ 25403-82 ВК8"));
        // End moves to the last item, 12110, and picks it.
        QTest::keyClick(l, Qt::Key_End);
        QCOMPARE(selected(w), QStringLiteral("12110"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Пластина 12110 ГОСТ 25403-82 ВК8"));
        // A new standard still empties the pick.
        gt::pick(w, "Стандарт", "ГОСТ 25420-90");
        QCOMPARE(selected(w), QString());
        QCOMPARE(wt::items(w, "Обозначение").size(), 4);
    }

    void clickOnPickedDesignationRunsItsStepAgain()
    {
        // A mouse pick of the item already picked is a pick too: the mass
        // follows the count typed since, and the standard's text comes back.
        QListWidget *l = designations(w);
        auto clickItem = [l](const QString &d) {
            QListWidgetItem *it = l->findItems(d, Qt::MatchExactly).first();
            // Scrolling first keeps the item's rectangle inside the viewport, so the click lands
            // on the item even in the long list.
            l->scrollToItem(it);
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(it).center());
        };
        clickItem(QStringLiteral("13011"));
        QCOMPARE(mass(w), QStringLiteral("Масса 0,9 г"));
        gt::setText(w, "Текст1", "2");
        QCOMPARE(mass(w), QStringLiteral("Масса 0,9 г")); // typing runs nothing
        // The second click on the already picked 13011 runs the step again with the count 2 typed
        // since: 2 × 0,9 = 1,8 g.
        clickItem(QStringLiteral("13011"));
        QCOMPARE(mass(w), QStringLiteral("Масса 1,8 г"));
        // A pick of another item runs the step once; so does a second click on it.
        gt::clearBoxes();
        // With an empty count, every run of the step leaves one box, so the box count shows how
        // many runs happened.
        gt::setText(w, "Текст1", "");
        clickItem(QStringLiteral("13031"));
        QCOMPARE(gt::boxes().size(), 1);
        clickItem(QStringLiteral("13031"));
        QCOMPARE(gt::boxes().size(), 2);
        QCOMPARE(gt::boxes()[1].text, QStringLiteral("уточните количество пластин!"));
        // A double-click (press, release, double-click, release) runs it once.
        const QPoint at = l->visualItemRect(l->findItems(QStringLiteral("13031"), Qt::MatchExactly).first()).center();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, at);
        // The whole press, release, double-click, release sequence adds just one box, taking the
        // count from 2 to 3.
        QCOMPARE(gt::boxes().size(), 3);
    }

    // A grade shortened with Backspace into another grade's text ("ВК3-М" to
    // "ВК3") is no choice of that grade: nor when the focus leaves the box.
    void shortenedGradeIsNoPick()
    {
        // The window must be active for the focus moves below to take effect, which the
        // focusWidget check relies on.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        pickTip(w, "01151");
        gt::pick(w, "МаркаСплава", "ВК3-М");
        // 22,5 g is rounded to one decimal. The 2,253 kg for 100 tips below shows the mass of one
        // tip is nearer 22,53 g.
        QCOMPARE(mass(w), QStringLiteral("Масса 22,5 г"));
        const QString caption = QStringLiteral("Пластина 01151 ГОСТ 25395-90 ВК3-М");
        QCOMPARE(w->windowTitle(), caption);

        auto *grade = gt::get<QComboBox>(w, "МаркаСплава")->lineEdit();
        QTest::mouseClick(grade, Qt::LeftButton);
        grade->end(false);
        QTest::keyClick(grade, Qt::Key_Backspace);
        QTest::keyClick(grade, Qt::Key_Backspace);
        QCOMPARE(gt::text(w, "МаркаСплава"), QStringLiteral("ВК3"));

        auto *box = gt::get<QLineEdit>(w, "Текст1");
        box->setText("100");
        // The click moves the focus from the grade box to the count box and computes. The caption
        // still shows ВК3-М, and the mass still uses its factor.
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(mass(w), QStringLiteral("Масса 2,253 кг"));   // ВК3-М's factor
        QCOMPARE(gt::text(w, "МаркаСплава"), QStringLiteral("ВК3"));

        // Picking the grade is the choice.
        gt::pick(w, "МаркаСплава", "ВК3");
        QCOMPARE(w->windowTitle(), QStringLiteral("Пластина 01151 ГОСТ 25395-90 ВК3"));
        // ВК3 gives 2,237 kg for 100 tips, which is below ВК3-М's 2,253 kg.
        QCOMPARE(mass(w), QStringLiteral("Масса 2,237 кг"));
    }

    void standardTextKeys()
    {
        auto *standard = gt::get<QComboBox>(w, "Стандарт");
        // Latin text is refused, so the box keeps Все ГОСТы.
        QTest::keyClicks(standard->lineEdit(), "GOST 1");
        QCOMPARE(gt::text(w, "Стандарт"), QStringLiteral("Все ГОСТы"));
        standard->lineEdit()->end(false);
        QTest::keyClick(standard->lineEdit(), Qt::Key_Backspace);
        // Backspace at the end leaves Все ГОСТ, which names no standard, and Return runs no step,
        // so the 548 designations stay.
        QTest::keyClick(standard->lineEdit(), Qt::Key_Return);
        QCOMPARE(gt::text(w, "Стандарт"), QStringLiteral("Все ГОСТ"));
        QCOMPARE(wt::items(w, "Обозначение").size(), 548);   // no step ran
    }

    void everyDesignationFindsItsStandard()
    {
        QMap<QString, QString> owner;
        // Maps every designation to the key of the standard that lists it; a designation listed
        // twice would end up with the later standard.
        for (const tips::Standard &s : tips::kStandards)
            for (const QString &d : qs(s.designations).split(' ', Qt::SkipEmptyParts))
                owner[d] = qs(s.key);
        const QStringList all = wt::items(w, "Обозначение");
        // QMap keys come out sorted, so this checks that the list is sorted and holds each
        // designation exactly once.
        QCOMPARE(all, owner.keys());
        for (const QString &d : all) {
            pickTip(w, d);
            QCOMPARE(gt::text(w, "Стандарт"), owner.value(d));
            QVERIFY2(!gt::text(w, "Габарит").isEmpty(), qPrintable(d));
            QVERIFY2(!gt::text(w, "Назначение").isEmpty(), qPrintable(d));
            // A count of 1 must give a real mass for every tip in Т15К6, neither 0 g nor a blank.
            QVERIFY2(mass(w) != "Масса 0 г" && mass(w) != "Масса ", qPrintable(d));
            QCOMPARE(w->windowTitle(), "Пластина " + d + ' ' + owner.value(d) + " Т15К6");
        }
        // None of the 548 picks may raise a message.
        QCOMPARE(gt::boxTexts(), QString());
    }

    void opensOnceAndAfreshAfterClosing()
    {
        pickTip(w, "13011");
        // While the window is open, the registered window is returned as it is, still holding the
        // 13011 pick.
        QCOMPARE(tarvel::openRegistered(QStringLiteral("Пластинки")), w);
        QCOMPARE(selected(w), QStringLiteral("13011"));
        wt::close<Форма59>();

        // The main window's menu item opens it anew, from its defaults.
        Форма1 *main = tarvel::openMainWindow();
        QAction *item = main->findChild<QAction *>(QStringLiteral("Пластинки"));
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("Пластинки напайные"));
        QVERIFY(item->isEnabled());
        // Triggering the menu action builds a new window from its defaults: the standard is Все
        // ГОСТы and the title is the plain Пластинки.
        item->trigger();
        QWidget *again = tarvel::findWindow<Форма59>();
        QVERIFY(again);
        QCOMPARE(again->objectName(), QStringLiteral("Форма59"));
        QCOMPARE(again->windowTitle(), QStringLiteral("Пластинки"));
        QCOMPARE(gt::text(again, "Стандарт"), QStringLiteral("Все ГОСТы"));
        QVERIFY(!again->findChild<QPushButton *>());   // closes by its close box only
    }
};

QTEST_MAIN(TipsWindowTest)
#include "tips_test.moc"
