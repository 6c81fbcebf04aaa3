// The pipe-cut template window driven through its controls: the three
// views, the template and pipe variants, the checks, the list and the print.
#include "blanks/pipecut.h"
#include "printcheck.h"
#include "windowtest.h"

#include <QListWidget>
#include <QScrollBar>

// Each test gets a fresh Форма31 from init and closes it in cleanup. The window is driven only
// through named controls: the options choose the view, Комбо1 holds the variant, and d, H1, H2, N
// and b hold the sizes. Комманда1 writes the ordinates into Список1 and the sizes into Метка2 and
// Метка3, and Комманда3 prints.
class PipeCutTemplateTest : public QObject {
    Q_OBJECT
    Форма31 *w = nullptr;
    // isHidden reads the control's own flag rather than whether it is on screen, so this does not
    // depend on the window or its parents being shown.
    bool shown(const char *name) const { return !gt::get<QWidget>(w, name)->isHidden(); }
    QStringList lines() const { return wt::items(w, "Список1"); }
    // Despite its name this returns pixels: the tests turn the expected twips into pixels with
    // tarvel::px before comparing.
    int listTwips() const { return gt::get<QWidget>(w, "Список1")->height(); }
    // The view is chosen first because choosing view 1 sets Комбо1 back to "шаблона" (see
    // viewsEmptyTheListOnly), so a variant set before it would be lost.
    void compute(int view, const QString &variant, const QString &inputs)
    {
        wt::choose(w, QStringLiteral("Опция%1").arg(view));
        gt::setText(w, "Комбо1", variant);
        wt::fill(w, inputs);
        gt::click(w, "Комманда1");
    }

private slots:
    void initTestCase() { gt::init(); }
    void init()
    {
        gt::clearBoxes();
        w = wt::fresh<Форма31>();
    }
    void cleanup() { wt::close<Форма31>(); }

    void atLoad()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("Отводы"));
        QVERIFY(tarvel::isRegistered(QStringLiteral("Отвод")));
        QVERIFY(gt::get<QRadioButton>(w, "Опция1")->isChecked());
        QVERIFY(shown("Труба_К") && shown("График_1"));
        for (const char *n : {"Труба_П", "Труба_Р", "График_2", "График_3"})
            QVERIFY2(!shown(n), n);
        // At load only the variant and N hold text: "шаблона" and 16. d, H1, H2 and b start empty.
        QCOMPARE(wt::read(w, "Комбо1;N;d;H1;H2;b"), QStringLiteral("Комбо1=шаблона;N=16;d=;H1=;H2=;b="));
        QCOMPARE(wt::items(w, "Комбо1"), QStringList({"шаблона", "трубы"}));
        QCOMPARE(gt::text(w, "Метка5"), QStringLiteral("      Xi      Yi"));
        QVERIFY(lines().isEmpty());
        // The window's own back colour; printLook expects it back after a print.
        QCOMPARE(pc::backOf(w), QColor(255, 230, 200));
    }

    void ordinates_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("captions");
        QTest::addColumn<QStringList>("lines");
        // The template length is π·100 = 314,2, cut into N = 8 parts of 314,2 / 8 = 39,27. Only
        // half the circle is listed, so there are N/2 + 1 = 5 rows. The heights follow a cosine
        // from H2 down to H1: at 45° the height is 75 + 25·cos 45° = 92,7.
        QTest::newRow("oblique, template")
            << 1 << "шаблона" << "d=100;H1=50;H2=100;N=8;b="
            << "Габаритные размеры - 314,2 x 100 | Длина 1 отрезка - 39,27"
            << QStringList{"        0 - 100", "   39,3 - 92,7", "   78,5 - 75", "  117,8 - 57,3", "  157,1 - 50"};
        // For the pipe the diameter is reduced by b: π·95 = 298,5, one part is 298,5 / 8 = 37,31,
        // and the first height is 100 − 5/2 = 97,5.
        QTest::newRow("oblique, pipe")
            << 1 << "трубы" << "b=5;d=100;H1=50;H2=100;N=8"
            << "Габаритные размеры - 298,5 x 97,5 | Длина 1 отрезка - 37,31"
            << QStringList{"        0 - 97,5", "   37,3 - 90,5", "   74,6 - 73,8", "  111,9 - 57", "  149,2 - 50"};
        // View 2 lists half of each view-1 pipe height: 97,5 / 2 = 48,75 and 50 / 2 = 25. The
        // sizes in the captions stay the same.
        QTest::newRow("both ends, pipe")
            << 2 << "трубы" << "b=5;d=100;H1=50;H2=100;N=8"
            << "Габаритные размеры - 298,5 x 97,5 | Длина 1 отрезка - 37,31"
            << QStringList{"        0 - 48,75", "   37,3 - 45,3", "   74,6 - 36,9", "  111,9 - 28,5", "  149,2 - 25"};
        QTest::newRow("saddle, template")
            << 3 << "шаблона" << "d=100;H1=80;H2=150;N=8;b="
            << "Габаритные размеры - 314,2 x 150 | Длина 1 отрезка - 39,27"
            << QStringList{"        0 - 150", "   39,3 - 140,7", "   78,5 - 132,4", "  117,8 - 140,7", "  157,1 - 150"};
        QTest::newRow("saddle, pipe")
            << 3 << "трубы" << "b=5;d=100;H1=80;H2=150;N=8"
            << "Габаритные размеры - 298,5 x 148,1 | Длина 1 отрезка - 37,31"
            << QStringList{"        0 - 148,1", "   37,3 - 139,8", "   74,6 - 132,4", "  111,9 - 139,8", "  149,2 - 148,1"};
        // Any text but "шаблона" is the pipe.
        QTest::newRow("capital letter is the pipe")
            << 1 << "Шаблона" << "b=5;d=100;H1=50;H2=100;N=8"
            << "Габаритные размеры - 298,5 x 97,5 | Длина 1 отрезка - 37,31"
            << QStringList{"        0 - 97,5", "   37,3 - 90,5", "   74,6 - 73,8", "  111,9 - 57", "  149,2 - 50"};
        // Equal heights are allowed and give a flat line. N = 4 gives 4/2 + 1 = 3 rows.
        QTest::newRow("equal heights")
            << 1 << "шаблона" << "d=100;H1=70;H2=70;N=4;b="
            << "Габаритные размеры - 314,2 x 70 | Длина 1 отрезка - 78,54"
            << QStringList{"        0 - 70", "   78,5 - 70", "  157,1 - 70"};
        // An x of seven characters, 15709,5, fills its column with no leading blank.
        QTest::newRow("seven characters, no blank")
            << 1 << "шаблона" << "d=10001;H1=50;H2=100;N=2;b="
            << "Габаритные размеры - 31419,1 x 100 | Длина 1 отрезка - 15709,53"
            << QStringList{"        0 - 100", "15709,5 - 50"};
    }
    void ordinates()
    {
        QFETCH(int, view);
        QFETCH(QString, variant);
        QFETCH(QString, inputs);
        QFETCH(QString, captions);
        QFETCH(QStringList, lines);
        compute(view, variant, inputs);
        // A good computation must leave boxTexts() empty.
        QCOMPARE(gt::boxTexts(), QString());
        QCOMPARE(gt::text(w, "Метка2") + " | " + gt::text(w, "Метка3"), captions);
        QCOMPARE(this->lines(), lines);
    }

    // The variant is the text as typed, letter by letter: nothing completes it,
    // and a text that matches an item in all but its case stays as it is when
    // Enter is pressed or the box is left.
    void typedVariantStaysAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<QString>("size");
        // Each of these rows types a text other than exactly "шаблона", so each computes the pipe,
        // 298,5 wide.
        QTest::newRow("case differs, Enter") << "Шаблона" << true << "298,5 x 97,5";
        QTest::newRow("case differs, box left") << "Шаблона" << false << "298,5 x 97,5";
        QTest::newRow("first letter only") << "ш" << false << "298,5 x 97,5";
        QTest::newRow("the template") << "шаблона" << true << "314,2 x 100";
    }
    void typedVariantStaysAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        QFETCH(QString, size);
        auto *combo = gt::get<QComboBox>(w, "Комбо1");
        combo->lineEdit()->clear();
        for (const QChar c : typed) {
            // Each letter is sent as a raw KeyPress with key code 0 and the letter as its text, so
            // the line edit handles it the same way as typed input.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(combo->lineEdit(), &press);
        }
        if (enter)
            QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        else
            emit combo->lineEdit()->editingFinished(); // what leaving the box sends
        // The text must come back exactly as typed, with its case unchanged and nothing added.
        QCOMPARE(combo->currentText(), typed);
        wt::fill(w, "b=5;d=100;H1=50;H2=100;N=8");
        gt::click(w, "Комманда1");
        QCOMPARE(gt::text(w, "Метка2"), "Габаритные размеры - " + size);
    }

    void listHeight_data()
    {
        QTest::addColumn<QString>("n");
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("count");
        // Each row in the list adds 200 twips on top of 40: 5 rows give 1040, 9 rows give 1840 and
        // 20 rows give 4040. The list always has N/2 + 1 rows.
        QTest::newRow("8") << "8" << 1040 << 5;
        QTest::newRow("16") << "16" << 1840 << 9;
        QTest::newRow("38") << "38" << 4040 << 20;
        // 4240 twips would reach past the window's foot: the list stops there and scrolls.
        QTest::newRow("40") << "40" << 4110 << 21;
        // From 22 rows on the list stays 3930 twips high however many rows there are; 501 rows
        // give the same height.
        QTest::newRow("42") << "42" << 3930 << 22;
        QTest::newRow("1000") << "1000" << 3930 << 501;
    }
    void listHeight()
    {
        QFETCH(QString, n);
        QFETCH(int, twips);
        QFETCH(int, count);
        compute(1, "шаблона", "d=100;H1=50;H2=100;N=" + n);
        QCOMPARE(gt::boxTexts(), QString());
        QCOMPARE(listTwips(), tarvel::px(twips));
        QCOMPARE(lines().size(), count);
        auto *list = gt::get<QListWidget>(w, "Список1");
        // However tall the list gets, its lower edge stays inside the window.
        QVERIFY(list->geometry().bottom() < w->height());
        // The lines fit across: the list scrolls up and down only.
        QCoreApplication::processEvents();
        QVERIFY(!list->horizontalScrollBar()->isVisible());
        for (int i = 0; i < list->count(); ++i)
            QVERIFY(list->visualItemRect(list->item(i)).width() <= list->viewport()->width());
    }

    void checks_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("listEmptied");
        // The checks on N leave the list and the captions from the previous run as they were, and
        // put the focus on N.
        QTest::newRow("odd N") << 1 << "N=15" << "Уточните количество частей.\rЭто должно быть четное число!" << "N"
                               << false;
        QTest::newRow("too many parts") << 1 << "N=1002"
                                        << "Уточните количество частей.\rИх должно быть не более 1000!" << "N"
                                        << false;
        // Fewer than two parts make no template: refused before the list is touched.
        for (const char *n : {"0", "-4", "-1E+300"})
            QTest::newRow(qPrintable(QStringLiteral("N = %1").arg(n)))
                << 1 << QStringLiteral("N=%1").arg(n)
                << "Уточните количество частей.\rИх должно быть не менее 2!" << "N" << false;
        // Swapped heights empty the list and put the focus on H1. Equal heights pass (see the
        // "equal heights" row).
        QTest::newRow("heights swapped") << 1 << "H1=100;H2=50"
                                         << "Проставьте высоты соответственно эскизу.\r"
                                            "Левая высота должна быть меньше правой!"
                                         << "H1" << true;
        QTest::newRow("saddle, radius = d/2") << 3 << "H1=50;d=100"
                                              << "Уточните значение вырезаемого радиуса и диаметра\r"
                                                 "Радиус должен превышать половину диаметра!"
                                              << "" << true;
    }
    void checks()
    {
        QFETCH(int, view);
        QFETCH(QString, inputs);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QFETCH(bool, listEmptied);
        // A good first run gives 5 rows and captions, so the test can see what the failed run
        // keeps and what it empties.
        compute(view, "шаблона", "d=100;H1=80;H2=150;N=8");
        QCOMPARE(lines().size(), 5);
        const int height = listTwips();
        const QString captions = gt::text(w, "Метка2") + gt::text(w, "Метка3");
        gt::get<QWidget>(w, "d")->setFocus();
        wt::fill(w, inputs);
        gt::click(w, "Комманда1");
        QCOMPARE(gt::boxTexts(), message);
        QCOMPARE(gt::boxes()[0].title, QStringLiteral("Внимание!"));
        QCOMPARE(gt::boxes()[0].icon, msg::Icon::Information);
        QCOMPARE(w->focusWidget(), gt::get<QWidget>(w, focus.isEmpty() ? QStringLiteral("d") : focus));
        QCOMPARE(lines().isEmpty(), listEmptied);
        // No failing check resizes the list or rewrites the captions.
        QCOMPARE(listTwips(), height);
        QCOMPARE(gt::text(w, "Метка2") + gt::text(w, "Метка3"), captions);
    }

    void saddleJustAboveHalfTheDiameterPasses()
    {
        // The saddle limit is strict: H1 = 50,01 against d/2 = 50 passes.
        compute(3, "шаблона", "d=100;H1=50,01;H2=150;N=8");
        QCOMPARE(gt::boxTexts(), QString());
        QCOMPARE(lines().size(), 5);
    }

    void failuresKeepWhatWasWritten_data()
    {
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<int>("twips");
        QTest::addColumn<QString>("captions");
        QTest::addColumn<QStringList>("lines");
        // With H2 empty the list still takes the 1040-twip height of N = 8. The captions show only
        // their bare words and no row is written.
        QTest::newRow("H2 empty") << "d=100;H1=50;H2=;N=8" << 1040 << "Габаритные размеры | Длина 1 отрезка"
                                  << QStringList();
        // With d = 0 the sizes, 0 x 100, and the first row are written before the error is
        // reported.
        QTest::newRow("d = 0") << "d=0;H1=50;H2=100;N=8" << 1040
                               << "Габаритные размеры - 0 x 100 | Длина 1 отрезка - 0"
                               << QStringList{"        0 - 100"};
    }
    void failuresKeepWhatWasWritten()
    {
        QFETCH(QString, inputs);
        QFETCH(int, twips);
        QFETCH(QString, captions);
        QFETCH(QStringList, lines);
        compute(1, "шаблона", inputs);
        QCOMPARE(gt::boxTexts(), ОшибкаДанныхТекст());
        QCOMPARE(listTwips(), tarvel::px(twips));
        QCOMPARE(gt::text(w, "Метка2") + " | " + gt::text(w, "Метка3"), captions);
        QCOMPARE(this->lines(), lines);
    }

    void viewsEmptyTheListOnly()
    {
        compute(1, "шаблона", "d=100;H1=50;H2=100;N=8");
        // The variant is set to "трубы" so the test can see whether changing the view keeps it.
        gt::setText(w, "Комбо1", "трубы");
        wt::choose(w, "Опция2");
        QVERIFY(lines().isEmpty());
        QVERIFY(shown("Труба_П") && shown("График_2") && !shown("Труба_К") && !shown("График_1"));
        // Changing the view empties the list but keeps Метка2 from the earlier run.
        QCOMPARE(gt::text(w, "Метка2"), QStringLiteral("Габаритные размеры - 314,2 x 100"));
        QCOMPARE(gt::text(w, "Комбо1"), QStringLiteral("трубы"));
        // A click on the icon chooses the view as its option does.
        QTest::mouseClick(gt::get<QWidget>(w, "Изображение3"), Qt::LeftButton);
        QVERIFY(gt::get<QRadioButton>(w, "Опция3")->isChecked());
        QVERIFY(shown("Труба_Р") && shown("График_3") && !shown("Труба_П"));
        QTest::mouseClick(gt::get<QWidget>(w, "Изображение1"), Qt::LeftButton);
        QVERIFY(gt::get<QRadioButton>(w, "Опция1")->isChecked());
        // Going back to view 1 sets the variant to "шаблона" again, while view 2 kept "трубы".
        QCOMPARE(gt::text(w, "Комбо1"), QStringLiteral("шаблона"));
    }

    void keys()
    {
        auto *n = gt::get<QLineEdit>(w, "N");
        n->clear();
        // N accepts digits only: "1a,.6" leaves "16".
        QTest::keyClicks(n, "1a,.6");
        QCOMPARE(n->text(), QStringLiteral("16"));
        auto *b = gt::get<QLineEdit>(w, "b");
        // b also accepts '.' and ',' but not letters: "2.5,x" leaves "2.5,".
        QTest::keyClicks(b, "2.5,x");
        QCOMPARE(b->text(), QStringLiteral("2.5,"));
        compute(1, "шаблона", "d=100;H1=50;H2=100;N=8");
        auto *list = gt::get<QListWidget>(w, "Список1");
        list->setCurrentRow(0);
        // A typed "2" does not move the list's current row.
        QTest::keyClicks(list, "2");
        QCOMPARE(list->currentRow(), 0);
    }

    void printNeedsTheFourSizes_data()
    {
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<int>("pages");
        // N is not needed for printing: one page comes out with N empty. An empty b stops the
        // print even for the template variant.
        QTest::newRow("N empty prints") << "d=100;H1=50;H2=100;b=5;N=" << 1;
        QTest::newRow("b empty, template too") << "d=100;H1=50;H2=100;b=;N=8" << 0;
    }
    void printNeedsTheFourSizes()
    {
        QFETCH(QString, inputs);
        QFETCH(int, pages);
        // The PdfPrint is made before the click, so the print goes to its temporary file. pages()
        // gives 0 when nothing was written.
        pc::PdfPrint pdf;
        wt::fill(w, inputs);
        gt::click(w, "Комманда3");
        QCOMPARE(pdf.pages(), pages);
        QCOMPARE(gt::boxTexts(), pages ? QString() : QStringLiteral("Введите исходные данные"));
    }

    void printLook()
    {
        QStringList hidden;
        QColor window, label;
        // The lambda runs just before the window's image is taken and records what is hidden and
        // which colours are set at that moment.
        pc::PdfPrint pdf([&](QWidget *win) {
            for (const char *n : {"Комманда1", "Комманда2", "Комманда3", "Рисунок1", "Список1", "Комбо1"})
                if (win->findChild<QWidget *>(n)->isHidden())
                    hidden << n;
            window = pc::backOf(win);
            label = pc::backOf(win->findChild<QWidget *>("Метка5"));
        });
        compute(1, "шаблона", "d=100;H1=50;H2=100;N=8;b=5");
        gt::click(w, "Комманда3");
        QCOMPARE(pdf.pages(), 1);
        // While printing, the three buttons and Рисунок1 are hidden; Список1 and Комбо1 stay
        // visible.
        QCOMPARE(hidden.join(' '), QStringLiteral("Комманда1 Комманда2 Комманда3 Рисунок1"));
        // The window and Метка5 are printed on white.
        QCOMPARE(window, QColor(255, 255, 255));
        QCOMPARE(label, QColor(255, 255, 255));
        // After the print the hidden controls are shown again and the colours and the list are
        // back as they were.
        for (const char *n : {"Комманда1", "Комманда2", "Комманда3", "Рисунок1"})
            QVERIFY2(shown(n), n);
        for (const char *n : {"Метка1", "Метка5", "Рисунок1", "Опция2"})
            QCOMPARE(pc::backOf(gt::get<QWidget>(w, n)), QColor(255, 230, 200));
        QCOMPARE(pc::backOf(w), QColor(255, 230, 200));
        QCOMPARE(lines().size(), 5);
    }
};

QTEST_MAIN(PipeCutTemplateTest)
#include "pipecut_test.moc"
