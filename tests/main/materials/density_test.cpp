// The density window driven through its controls: the search among common
// materials and the grade densities of the specialised groups.
#include "materials/density.h"
#include "materials/densitydata.h"
#include "shell/tables.h"
#include "windowtest.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>

namespace {

// Types a text into the search box key by key, as the user would; each key
// released lists the names anew.
void typeSearch(QWidget *w, const QString &text)
{
    // Clears the box first, so each call searches for exactly the given text.
    auto *box = gt::get<QLineEdit>(w, QStringLiteral("Текст1"));
    box->clear();
    box->setFocus();
    for (QChar c : text) {
        // Key events carry any character; QTest::keyClicks takes Latin-1 only.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
    }
}

// Selects the item with exactly this text, case included; if the item is missing, its name is
// printed.
void choose(QWidget *w, const QString &listName, const QString &item)
{
    auto *list = gt::get<QListWidget>(w, listName);
    const QList<QListWidgetItem *> found = list->findItems(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(!found.isEmpty(), qPrintable(item));
    // Making the item current is what the window reacts to; material() reads the name and density
    // boxes right after this.
    list->setCurrentItem(found.first());
}

} // namespace

class DensityWindowTest : public QObject {
    Q_OBJECT
    Форма43 *w = nullptr;

private slots:
    void initTestCase() { gt::init(); }
    void init()
    {
        gt::clearBoxes();
        // A fresh window for each slot, with the message box records cleared first.
        w = wt::fresh<Форма43>();
    }
    void cleanup() { wt::close<Форма43>(); }

    void atLoad()
    {
        QVERIFY(tarvel::isRegistered(QStringLiteral("Плотность")));
        QCOMPARE(w->windowTitle(), QStringLiteral("Плотность"));
        const QStringList names = wt::items(w, "P0");
        // 95 common names, in the table's own order rather than strictly alphabetical: Бетон
        // тяжелый at 6 comes before Бензин at 7.
        QCOMPARE(names.size(), 95);
        QCOMPARE(names.first(), QStringLiteral("Автол"));
        QCOMPARE(names.last(), QStringLiteral("Эбонит"));
        QCOMPARE(names.at(7), QStringLiteral("Бензин"));
        QCOMPARE(names.at(6), QStringLiteral("Бетон тяжелый"));
        QVERIFY(gt::get<QListWidget>(w, "P0")->selectedItems().isEmpty());
        // Nothing is selected at load, the group list shows "не выбрано", and all value boxes are
        // empty.
        QCOMPARE(wt::read(w, "P1;P2;P3;P5;P6;P7;Текст1"),
                 QStringLiteral("P1=;P2=;P3=не выбрано;P5=;P6=;P7=;Текст1="));
        // 18 groups; the grade list stays empty until a group is picked.
        QCOMPARE(wt::items(w, "P3").size(), 18);
        QVERIFY(wt::items(w, "P4").isEmpty());
        QCOMPARE(w->focusWidget(), gt::get<QWidget>(w, "Текст1"));
    }

    // Matching is a case-insensitive prefix on the whole typed text and keeps list order: "бе"
    // drops Бумага and Бук, a trailing blank drops "Стальное литье", and a Latin C matches no
    // Cyrillic С.
    void search_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("names");
        const QStringList b{"Бетон легкий", "Бетон тяжелый", "Бензин", "Бериллий", "Бумага чертежная плотная",
                            "Бумага асбестовая изоляционная", "Береза при 15% влажности", "Бук при 15% влажности"};
        QTest::newRow("б") << "б" << b;
        QTest::newRow("Б") << "Б" << b;
        QTest::newRow("бе") << "бе"
                            << QStringList{"Бетон легкий", "Бетон тяжелый", "Бензин", "Бериллий",
                                           "Береза при 15% влажности"};
        const QStringList steel{"Сталь конструкционная", "Стальное литье", "Сталь быстрорежущая (5% вольфрама)",
                                "Сталь быстрорежущая (10% вольфрама)", "Сталь быстрорежущая (15% вольфрама)",
                                "Сталь быстрорежущая (18% вольфрама)"};
        QTest::newRow("СТАЛЬ") << "СТАЛЬ" << steel;
        QStringList spaced = steel;
        spaced.removeAll(QStringLiteral("Стальное литье"));
        QTest::newRow("сталь with a blank") << "сталь " << spaced;
        QTest::newRow("whole name") << "вода при 4°с" << QStringList{"Вода при 4°С"};
        QTest::newRow("у") << "у" << QStringList();
        QTest::newRow("я") << "я" << QStringList();
        QTest::newRow("ж") << "ж" << QStringList();
        QTest::newRow("Latin C") << "C" << QStringList();
        // 36 letters, one more than the 35 of "Сталь быстрорежущая (10% вольфрама)".
        QTest::newRow("longer than any name") << QString(36, QChar(u'а')) << QStringList();
        QTest::newRow("longest name and more") << "Сталь быстрорежущая (10% вольфрама)x" << QStringList();
    }
    void search()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, names);
        typeSearch(w, typed);
        QCOMPARE(wt::items(w, "P0"), names);
        // Each search leaves the refilled list with no selection.
        QVERIFY(gt::get<QListWidget>(w, "P0")->selectedItems().isEmpty());
    }

    void searchBeyondByteCount()
    {
        // More than 255 characters: nothing matches and nothing fails.
        typeSearch(w, QStringLiteral("с"));
        // 14 names begin with с.
        QCOMPARE(wt::items(w, "P0").size(), 14);
        auto *box = gt::get<QLineEdit>(w, "Текст1");
        box->setText(QString(300, QChar(u'с')));
        // Each setText is followed by a key that types nothing, here End, Shift or Left, and the
        // release of that key runs the search.
        QTest::keyClick(box, Qt::Key_End);
        QVERIFY(wt::items(w, "P0").isEmpty());
        QVERIFY(gt::boxes().isEmpty());
        box->setText(QString(256, QChar(u'а')));
        QTest::keyClick(box, Qt::Key_Shift);
        QVERIFY(wt::items(w, "P0").isEmpty());
        // Back to the empty text: all names again.
        box->clear();
        QTest::keyClick(box, Qt::Key_Left);
        // An empty text lists all 95 names again.
        QCOMPARE(wt::items(w, "P0").size(), 95);
    }

    // Densities are shown as stored: a range keeps its dash, and "1,0" keeps its zero.
    void material_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("density");
        QTest::newRow("Глицерин") << "Глицерин" << "1,25";
        QTest::newRow("Вода") << "Вода при 4°С" << "1";
        QTest::newRow("Палладий") << "Палладий" << "12";
        QTest::newRow("Чугун серый") << "Чугун серый" << "7-7,2";
        QTest::newRow("Бетон легкий keeps its 0") << "Бетон легкий" << "1,0-1,5";
        QTest::newRow("Эбонит") << "Эбонит" << "1,25";
    }
    void material()
    {
        QFETCH(QString, name);
        QFETCH(QString, density);
        choose(w, "P0", name);
        // P1 takes the chosen name and P2 its density text.
        QCOMPARE(wt::read(w, "P1;P2"), "P1=" + name + ";P2=" + density);
    }

    void materialStaysThroughSearch()
    {
        choose(w, "P0", "Медь");
        typeSearch(w, QStringLiteral("с"));
        // A search after a choice keeps the name and density boxes, and the list is refilled
        // without a selection.
        QCOMPARE(wt::read(w, "P1;P2"), QStringLiteral("P1=Медь;P2=8,94"));
        QCOMPARE(wt::items(w, "P0").size(), 14);
        QVERIFY(gt::get<QListWidget>(w, "P0")->selectedItems().isEmpty());
    }

    void densityBoxesTakeOnlyBackspace()
    {
        choose(w, "P0", "Медь");
        auto *box = gt::get<QLineEdit>(w, "P2");
        // Typed characters and Return do not change P2, but Backspace removes its last character;
        // P6 takes no typed digits either.
        QTest::keyClicks(box, "5a,");
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->text(), QStringLiteral("8,94"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QStringLiteral("8,9"));
        QCOMPARE(gt::text(w, "P1"), QStringLiteral("Медь"));
        auto *grade = gt::get<QLineEdit>(w, "P6");
        QTest::keyClicks(grade, "12");
        QCOMPARE(grade->text(), QString());
    }

    void groupLists()
    {
        gt::pick(w, "P3", "Стали");
        const QStringList steels = wt::items(w, "P4");
        // Стали has 172 grades; the caption P7 is set to the group, and the grade boxes are
        // emptied.
        QCOMPARE(steels.size(), 172);
        QCOMPARE(steels.first(), QStringLiteral("06ХН28МДТ"));
        QCOMPARE(steels.last(), QStringLiteral("ШХ15СГ"));
        QCOMPARE(wt::read(w, "P7;P5;P6"), QStringLiteral("P7=Стали;P5=;P6="));
        gt::pick(w, "P3", "Бронзы бериллевые");
        QCOMPARE(wt::items(w, "P4").size(), 3);
        gt::pick(w, "P3", "Пластмассы конструкционные");
        const QStringList plastics = wt::items(w, "P4");
        // Grades keep the table's order, not alphabetical order: Капрон первичный comes before
        // вторичный, and Поликарбонат after Полистирол.
        QVERIFY(plastics.indexOf("Капрон первичный") < plastics.indexOf("Капрон вторичный"));
        QVERIFY(plastics.indexOf("Поликарбонат (дифлон)") > plastics.indexOf("Полистирол"));
    }

    void longGroupShowsItsBeginning()
    {
        // A group name longer than the box reads from its start, as the
        // caption below it does; a short one keeps the caret at its end.
        const QString bronze = QStringLiteral("Бронзы безоловянные, обрабатываемые давлением");
        gt::pick(w, "P3", bronze);
        QLineEdit *edit = gt::get<QComboBox>(w, "P3")->lineEdit();
        QVERIFY(edit->fontMetrics().horizontalAdvance(bronze) > edit->width());
        // The caret is at 0 for the long name; for "Стали" it sits at 5, the name's length.
        QCOMPARE(edit->cursorPosition(), 0);
        QCOMPARE(wt::read(w, "P7"), "P7=" + bronze);
        gt::pick(w, "P3", "Стали");
        QCOMPARE(edit->cursorPosition(), 5);
    }

    // The same grade gives different densities in the two brass groups, so a grade is looked up
    // inside the picked group, not by its name alone.
    void grade_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("density");
        const QString brass8 = QStringLiteral("Латуни, обрабатываемые давлением");
        const QString brass10 = QStringLiteral("Латунные прутки прессованные и тянутые");
        QTest::newRow("Л63 in group 8") << brass8 << "Л63" << "8,44";
        QTest::newRow("Л63 in group 10") << brass10 << "Л63" << "8,4";
        QTest::newRow("ЛМц58-2 in group 8") << brass8 << "ЛМц58-2" << "8,4";
        QTest::newRow("ЛМц58-2 in group 10") << brass10 << "ЛМц58-2" << "8,5";
        QTest::newRow("Л60 in group 8") << brass8 << "Л60" << "8,4";
        QTest::newRow("Л60 in group 10") << brass10 << "Л60" << "8,4";
        QTest::newRow("ЛАЖ60-1-1 in group 10") << brass10 << "ЛАЖ60-1-1" << "8,2";
        QTest::newRow("ЛЖМц59-1-1 in group 8") << brass8 << "ЛЖМц59-1-1" << "8,5";
        QTest::newRow("range") << "Пластмассы конструкционные" << "Паронит ПА" << "1,8-2,7";
        QTest::newRow("whole range") << "Твердый сплав" << "ТТ20К9" << "12-13";
        QTest::newRow("whole number") << "Стали" << "45Х14Н14В2М" << "8";
        QTest::newRow("whole in bronze") << "Бронзы оловянные литейные" << "Бр. ОСЦ4-4-17" << "9";
        // The grade name carries its trailing blanks and must be chosen with them, since choose
        // matches exactly.
        QTest::newRow("trailing blanks") << "Алюминиевые сплавы" << "АК12Д   " << "2,72";
        // The escape puts a Latin C inside the Cyrillic name, as the row name says, and the exact
        // match finds the grade only with that letter.
        QTest::newRow("Latin C") << "Алюминиевые сплавы" << QString::fromUtf8("АМц\x43 (1401)") << "2,73";
        QTest::newRow("three decimals") << "Стали" << "ШХ15" << "7,812";
        QTest::newRow("last group") << "Цинковые сплавы антифрикционные" << "ЦАМ 10-5" << "6,3";
    }
    void grade()
    {
        QFETCH(QString, group);
        QFETCH(QString, grade);
        QFETCH(QString, density);
        gt::pick(w, "P3", group);
        choose(w, "P4", grade);
        QCOMPARE(wt::read(w, "P7;P5;P6"), "P7=" + group + ";P5=" + grade + ";P6=" + density);
    }

    void groupPickEmptiesGrade()
    {
        gt::pick(w, "P3", "Стали");
        choose(w, "P4", "ШХ15");
        // Picking the same group again empties the grade and its density and clears the selection.
        gt::pick(w, "P3", "Стали");
        QCOMPARE(wt::read(w, "P7;P5;P6"), QStringLiteral("P7=Стали;P5=;P6="));
        QCOMPARE(wt::items(w, "P4").size(), 172);
        QVERIFY(gt::get<QListWidget>(w, "P4")->selectedItems().isEmpty());
    }

    void shortenedGroupText()
    {
        // Backspace shortens the group text: the list keeps the group listed
        // last, its densities still show, the group caption takes the text.
        gt::pick(w, "P3", "Твердый сплав");
        auto *group = gt::get<QComboBox>(w, "P3");
        // The typed letters are swallowed, so Backspace removes the last letter of the group name.
        QTest::keyClicks(group, "xy");
        QTest::keyClick(group, Qt::Key_Backspace);
        QCOMPARE(group->currentText(), QStringLiteral("Твердый спла"));
        // ВК8 is found among the grades of the kept group.
        choose(w, "P4", "ВК8");
        QCOMPARE(wt::read(w, "P7;P5;P6"), QStringLiteral("P7=Твердый спла;P5=ВК8;P6=14,4-14,8"));
        // A group text that names no group lists nothing.
        gt::setText(w, "P3", "Стал");
        // setText alone emits no activated signal, which is sent only on user interaction, so the
        // test emits it to make the window reread the group text.
        emit group->activated(group->currentIndex());
        QVERIFY(wt::items(w, "P4").isEmpty());
        QCOMPARE(wt::read(w, "P7;P5;P6"), QStringLiteral("P7=Стал;P5=;P6="));
    }

    void tableSizes()
    {
        std::size_t entries = 0;
        for (const density::Group &g : density::kGroups)
            entries += g.count;
        // 395 grades across all groups, and 95 common entries, the count listed at load.
        QCOMPARE(entries, std::size_t(395));
        QCOMPARE(std::size(density::kCommon), std::size_t(95));
        // Every density text is a number or a range with the decimal comma.
        const QRegularExpression shape(QStringLiteral("^\\d+(,\\d{1,3})?(-\\d+(,\\d{1,3})?)?$"));
        for (const density::Group &g : density::kGroups)
            for (std::size_t i = 0; i < g.count; ++i)
                QVERIFY2(shape.match(tarvel::qs(g.grades[i].density)).hasMatch(),
                         qPrintable(tarvel::qs(g.grades[i].key)));
        for (const density::Entry &e : density::kCommon)
            QVERIFY2(shape.match(tarvel::qs(e.density)).hasMatch(), qPrintable(tarvel::qs(e.key)));
    }
};

QTEST_MAIN(DensityWindowTest)
#include "density_test.moc"
