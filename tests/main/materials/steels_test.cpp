// The steels and alloys window driven through its menu, options and lists.
#include "materials/steels.h"
#include "windowtest.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QSet>
#include <QPlainTextEdit>

namespace {

// When no action has this name, the failure is recorded and only this helper returns, so the
// calling test goes on.
void command(QWidget *w, const QString &name)
{
    auto *a = w->findChild<QAction *>(name);
    QVERIFY2(a, qPrintable(name));
    a->trigger();
}

// Lists the frames not explicitly hidden, in fixed order and joined by commas; isHidden is used so
// that the answer does not depend on the window being on screen.
QString shownFrames(const QWidget *w)
{
    QStringList out;
    for (const char *name : {"Рамка1", "Рамка2", "Рамка3", "Рамка4"})
        if (!gt::get<QWidget>(w, QString::fromUtf8(name))->isHidden())
            out << QString::fromUtf8(name);
    return out.join(u',');
}

// The match is exact and case-sensitive, so the tool kinds must be given with their leading blank.
void pickKind(QWidget *w, const QString &kind)
{
    auto *n = gt::get<QListWidget>(w, QStringLiteral("N"));
    const QList<QListWidgetItem *> found = n->findItems(kind, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(!found.isEmpty(), qPrintable(kind));
    n->setCurrentItem(found.first());
}

// An empty string stands for no selection; otherwise the first selected item's text is returned.
QString selectedKind(const QWidget *w)
{
    const QList<QListWidgetItem *> sel = gt::get<QListWidget>(w, QStringLiteral("N"))->selectedItems();
    return sel.isEmpty() ? QString() : sel.first()->text();
}

} // namespace

class SteelsWindowTest : public QObject {
    Q_OBJECT
    Форма48 *w = nullptr;

    // The size of a window of that outer size in twips.
    static QSize sizeFor(double widthTw, double heightTw)
    {
        // The probe is built from the same twip sizes and destroyed on return, so the tests
        // compare against it rather than against pixel numbers worked out by hand.
        tarvel::ToolWindow probe(QStringLiteral("probe"), QString(), widthTw, heightTw);
        return probe.size();
    }

private slots:
    void initTestCase() { gt::init(); }
    void init() { w = wt::fresh<Форма48>(); }
    void cleanup() { wt::close<Форма48>(); }

    void atLoad()
    {
        QVERIFY(tarvel::isRegistered(QStringLiteral("Стали")));
        QCOMPARE(w->windowTitle(), QStringLiteral("Стали и сплавы"));
        // At load only the grades frame Рамка3 is shown, at the size that the Марки view restores
        // in views.
        QCOMPARE(shownFrames(w), QStringLiteral("Рамка3"));
        QCOMPARE(w->size(), sizeFor(6015, 5490));
        QVERIFY(gt::get<QRadioButton>(w, "Опция1")->isChecked());
        QCOMPARE(wt::items(w, "N"),
                 QStringList({"углеродистая", "качественная", "автоматная", "низколегированная", "легированная",
                              "теплоустойчивая", "подшипниковая", "рессорно-пружинная"}));
        QCOMPARE(selectedKind(w), QStringLiteral("углеродистая"));
        // The kinds list and the arrow are placed for the eight structural kinds; toolClass checks
        // the shorter list for five.
        QCOMPARE(gt::get<QWidget>(w, "N")->height(), tarvel::px(1750));
        QCOMPARE(gt::get<QWidget>(w, "Стрелка")->y(), tarvel::px(350));
        QCOMPARE(gt::text(w, "Метка10"),
                 QStringLiteral("Сталь конструкционная углеродистая обыкновенного качества общего назначения"));
        const QStringList grades = wt::items(w, "S");
        QCOMPARE(grades.size(), 14);
        QCOMPARE(grades.first(), QStringLiteral("Ст0"));
        QCOMPARE(grades.last(), QStringLiteral("ВСт6сп"));
        // The menu bar is read in order as objectName=text, so both the names used by command and
        // the captions are checked.
        QStringList menu;
        for (QAction *a : w->findChild<QMenuBar *>()->actions())
            menu << a->objectName() + '=' + a->text();
        QCOMPARE(menu, QStringList({"Марки=Марки", "Обозначения=Обозначения", "Определения=Определения",
                                    "Хим=Хим. элементы"}));
    }

    void kinds_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("quality") << "Опция1" << "качественная" << "Сталь конструкционная, углеродистая качественная"
                                 << 32 << "05кп" << "22К";
        QTest::newRow("alloyed") << "Опция1" << "легированная" << "Сталь конструкционная, легированная" << 73
                                 << "10Г2" << "50ХН";
        QTest::newRow("springs") << "Опция1" << "рессорно-пружинная" << "Сталь конструкционная рессорно-пружинная"
                                 << 16 << "50ХФА" << "85";
        // Tool kinds carry a leading blank, which is part of their text in the list.
        QTest::newRow("tool carbon") << "Опция2" << " углеродистая" << "Сталь инструментальная углеродистая" << 5
                                     << "У10, У10А" << "У9, У9А";
        QTest::newRow("tool alloyed") << "Опция2" << " легированная" << "Сталь инструментальная легированная" << 5
                                      << "9Х1" << "ХВГ";
        QTest::newRow("high speed") << "Опция2" << " быстрорежущая" << "Сталь инструментальная быстрорежущая" << 8
                                    << "Р12" << "Р9М4К8";
    }
    void kinds()
    {
        QFETCH(QString, option);
        QFETCH(QString, kind);
        QFETCH(QString, heading);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        // From another class, so that the option's click runs.
        wt::choose(w, "Опция3");
        wt::choose(w, option);
        // After the class change no kind is selected, and the heading and grade list stay empty
        // until a kind is picked.
        QCOMPARE(selectedKind(w), QString());
        QCOMPARE(gt::text(w, "Метка10"), QString());
        QVERIFY(wt::items(w, "S").isEmpty());
        pickKind(w, kind);
        QCOMPARE(gt::text(w, "Метка10"), heading);
        const QStringList grades = wt::items(w, "S");
        QCOMPARE(grades.size(), count);
        QCOMPARE(grades.first(), first);
        QCOMPARE(grades.last(), last);
        // Putting the grades in a set proves that the list holds no duplicate.
        QCOMPARE(QSet<QString>(grades.begin(), grades.end()).size(), count);
    }

    void toolClass()
    {
        wt::choose(w, "Опция2");
        QCOMPARE(wt::items(w, "N"),
                 QStringList({" углеродистая", " легированная", " штамповая", " валковая", " быстрорежущая"}));
        QCOMPARE(gt::get<QWidget>(w, "N")->height(), tarvel::px(1005));
        QCOMPARE(gt::get<QWidget>(w, "Стрелка")->y(), tarvel::px(700));
        // One kind after another: only the last one's grades.
        pickKind(w, " штамповая");
        pickKind(w, " валковая");
        // The 14 grades starting with 45ХНМ belong to the second pick, so the first kind's grades
        // are replaced, not added to.
        QCOMPARE(wt::items(w, "S").size(), 14);
        QCOMPARE(wt::items(w, "S").first(), QStringLiteral("45ХНМ"));
    }

    void classesWithoutKinds_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("corrosion") << "Опция3"
                                   << "Стали и сплавы коррозионно- стойкие, жаростойкие, жаропрочные, износостойкие"
                                   << 52 << "06ХН28МДТ" << "ХН80ТБЮ";
        QTest::newRow("casting") << "Опция4" << "Сталь для отливок" << 40 << "08ГДНФЛ" << "80ГСЛ";
    }
    void classesWithoutKinds()
    {
        QFETCH(QString, option);
        QFETCH(QString, heading);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        wt::choose(w, option);
        // These classes hide the kinds list and the arrow, empty the list, and fill the grades at
        // once without a kind.
        QVERIFY(gt::get<QWidget>(w, "N")->isHidden());
        QVERIFY(gt::get<QWidget>(w, "Стрелка")->isHidden());
        QVERIFY(wt::items(w, "N").isEmpty());
        QCOMPARE(gt::text(w, "Метка10"), heading);
        const QStringList grades = wt::items(w, "S");
        QCOMPARE(grades.size(), count);
        QCOMPARE(grades.first(), first);
        QCOMPARE(grades.last(), last);
        // Back to structural steels: the kinds again, none chosen.
        wt::choose(w, "Опция1");
        QVERIFY(!gt::get<QWidget>(w, "N")->isHidden());
        QVERIFY(!gt::get<QWidget>(w, "Стрелка")->isHidden());
        QCOMPARE(wt::items(w, "N").size(), 8);
        QCOMPARE(selectedKind(w), QString());
        QCOMPARE(gt::text(w, "Метка10"), QString());
        QVERIFY(wt::items(w, "S").isEmpty());
    }

    void views()
    {
        // The kind is picked before the views change so that the return to Марки can show the
        // selection and grades kept.
        pickKind(w, "подшипниковая");
        command(w, "Хим");
        QCOMPARE(shownFrames(w), QStringLiteral("Рамка1"));
        // Each view shows a single frame and resizes the window to that view's twip size.
        QCOMPARE(w->size(), sizeFor(5200, 3200));
        command(w, "Определения");
        QCOMPARE(shownFrames(w), QStringLiteral("Рамка4"));
        QCOMPARE(w->size(), sizeFor(7150, 4630));
        // The definitions text holds 5 blocks and, below, the designations text holds 15.
        QCOMPARE(gt::get<QPlainTextEdit>(w, "Текст1")->document()->blockCount(), 5);
        command(w, "Обозначения");
        QCOMPARE(shownFrames(w), QStringLiteral("Рамка2"));
        QCOMPARE(w->size(), sizeFor(6880, 4800));
        QCOMPARE(gt::get<QPlainTextEdit>(w, "Текст2")->document()->blockCount(), 15);
        command(w, "Марки");
        QCOMPARE(shownFrames(w), QStringLiteral("Рамка3"));
        QCOMPARE(w->size(), sizeFor(6015, 5490));
        QCOMPARE(gt::get<QWidget>(w, "Рамка3")->geometry(), tarvel::twRect(120, 100, 5690, 4565));
        QCOMPARE(selectedKind(w), QStringLiteral("подшипниковая"));
        QCOMPARE(wt::items(w, "S"), QStringList({"ШХ15", "ШХ15СГ", "ШХ4"}));
        // Picking a grade changes nothing else.
        gt::get<QListWidget>(w, "S")->setCurrentRow(1);
        QCOMPARE(gt::text(w, "Метка10"), QStringLiteral("Сталь конструкционная подшипниковая"));
        QCOMPARE(wt::items(w, "S").size(), 3);
    }

    void optionColours_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QColor>("text");
        QTest::newRow("structural") << "Опция1" << QColor(128, 0, 0);
        QTest::newRow("tool") << "Опция2" << QColor(0, 0, 128);
        QTest::newRow("corrosion") << "Опция3" << QColor(192, 0, 0);
        QTest::newRow("casting") << "Опция4" << QColor(128, 128, 0);
    }
    void optionColours()
    {
        // White buttons with coloured captions, on whatever the frame shows.
        QFETCH(QString, option);
        QFETCH(QColor, text);
        auto *b = gt::get<QRadioButton>(w, option);
        QVERIFY(b->autoFillBackground());
        // The background role is white and filled, while WindowText carries the class colour.
        QCOMPARE(b->palette().color(b->backgroundRole()), QColor(Qt::white));
        QCOMPARE(b->palette().color(QPalette::WindowText), text);
        const QImage shot = b->grab().toImage();
        // A pixel two in from the right edge on the top row is white, so the fill covers the
        // button whatever lies behind it.
        QCOMPARE(QColor(shot.pixel(shot.width() - 2, 1)), QColor(Qt::white));
    }

    void elements()
    {
        const QString carbon = gt::text(w, "Метка5");
        // Carbon is written with the Cyrillic С; each label holds its pairs in order.
        QVERIFY(carbon.startsWith(QString::fromUtf8("\xD0\xA1-углерод")));
        // Each label is split on newlines, one element pair per line.
        QCOMPARE(carbon.split(u'\n').size(), 8);
        QCOMPARE(gt::text(w, "Метка1").split(u'\n').last(), QStringLiteral("Nb-ниобий"));
        QCOMPARE(gt::text(w, "Метка3").split(u'\n').size(), 7);
    }
};

QTEST_MAIN(SteelsWindowTest)
#include "steels_test.moc"
