// The tolerances and fits window driven through its lists.
#include "fits/angles.h"
#include "fits/fits.h"
#include "windowtest.h"

namespace {
// The hole letter is the Cyrillic En, not a Latin H; the letter list starts on it, so choose never
// picks it.
const QString kHole = QStringLiteral("\u041d"); // Cyrillic En

// Joins the upper deviation label, a blank and the lower one; at load each label holds one blank,
// so the result is three blanks.
QString limits(const QWidget *w) { return gt::text(w, "ВО") + ' ' + gt::text(w, "НО"); }

// Picks size, quality and letter in the order a user would.
void choose(const QWidget *w, const QString &size, const QString &quality, const QString &letter)
{
    // Quality is picked before the letter because a quality pick refills the letter list and
    // resets it to the hole.
    gt::pick(w, "НР", size);
    gt::pick(w, "Комбо1", quality);
    if (letter != kHole)
        gt::pick(w, "ПД", letter);
}

// Backspace in a pick-only list, as often as asked.
void backspace(QWidget *w, const QString &name, int times)
{
    auto *c = gt::get<QComboBox>(w, name);
    for (int i = 0; i < times; ++i)
        QTest::keyClick(c->lineEdit(), Qt::Key_Backspace);
}
} // namespace

class FitsWindowTest : public QObject {
    Q_OBJECT
    Форма28 *w = nullptr;

private slots:
    void initTestCase() { gt::init(); }
    void init()
    {
        // Message boxes recorded by an earlier slot are cleared, so boxTexts sees only this slot's
        // boxes.
        gt::clearBoxes();
        w = wt::fresh<Форма28>();
    }
    void cleanup()
    {
        // The angles window can be opened from this one, so it is closed too before the next slot.
        wt::close<Форма62>();
        wt::close<Форма28>();
    }

    void atLoad()
    {
        // Opening by the registered name returns the window that init already made.
        QCOMPARE(tarvel::openRegistered(QStringLiteral("Допуски")), w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Допуски"));
        QCOMPARE(wt::read(w, "НР;Комбо1;ПД;Метка5"), QStringLiteral("НР=не выбрано;Комбо1=7;ПД=Н;Метка5=7H"));
        QCOMPARE(gt::text(w, "ПД"), kHole);
        QCOMPARE(wt::items(w, "ПД").join(' '), kHole + QStringLiteral(" h js d e f g k m n p r s t u v x z"));
        QCOMPARE(wt::items(w, "НР").size(), 25);
        QCOMPARE(wt::items(w, "Комбо1").join(' '), QStringLiteral("5 6 7 8 9 10 11 12 13 14 15 16 17"));
        QCOMPARE(limits(w), QStringLiteral("   ")); // both labels hold a single blank
        QCOMPARE(w->focusWidget(), gt::get<QWidget>(w, "ПД"));
        QCOMPARE(gt::boxTexts(), QString());
    }

    // In these rows, the letters up to h keep a fixed upper deviation and take the lower as the
    // upper minus the tolerance, while k and later letters do the reverse: 3–6 a11 is −270 and
    // −270 − 75, and 3–6 z7 is 35 + 12 and 35; js shows ± half the tolerance.
    void deviations_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("expected"); // upper, lower
        QTest::newRow("3-6 H7") << "св. 3 до 6" << "7" << kHole << "12 0";
        QTest::newRow("3-6 h7") << "св. 3 до 6" << "7" << "h" << "0 -12";
        QTest::newRow("3-6 z7") << "св. 3 до 6" << "7" << "z" << "47 35";
        QTest::newRow("18-24 js7, half") << "св. 18 до 24" << "7" << "js" << "10,5 -10,5";
        QTest::newRow("3-6 js9") << "св. 3 до 6" << "9" << "js" << "15 -15";
        QTest::newRow("1-3 a11") << "от 1 до 3" << "11" << "a" << "-270 -330";
        QTest::newRow("3-6 a11") << "св. 3 до 6" << "11" << "a" << "-270 -345";
        QTest::newRow("450-500 a11") << "св. 450 до 500" << "11" << "a" << "-1650 -2050";
        QTest::newRow("450-500 H17") << "св. 450 до 500" << "17" << kHole << "6300 0";
        QTest::newRow("3-6 k6") << "св. 3 до 6" << "6" << "k" << "9 1";
        QTest::newRow("1-3 k5") << "от 1 до 3" << "5" << "k" << "4 0";
        QTest::newRow("1-3 m6") << "от 1 до 3" << "6" << "m" << "8 2";
        QTest::newRow("1-3 m5") << "от 1 до 3" << "5" << "m" << "6 2";
        QTest::newRow("24-30 t5") << "св. 24 до 30" << "5" << "t" << "50 41";
        QTest::newRow("14-18 v8") << "св. 14 до 18" << "8" << "v" << "66 39";
        QTest::newRow("450-500 z7") << "св. 450 до 500" << "7" << "z" << "1313 1250";
        QTest::newRow("450-500 k5") << "св. 450 до 500" << "5" << "k" << "32 5";
        QTest::newRow("120-140 f7") << "св. 120 до 140" << "7" << "f" << "-43 -83";
        // Fields the standard has no value of.
        QTest::newRow("1-3 t7") << "от 1 до 3" << "7" << "t" << "-- --";
        QTest::newRow("18-24 t7") << "св. 18 до 24" << "7" << "t" << "-- --";
        QTest::newRow("3-6 t8") << "св. 3 до 6" << "8" << "t" << "-- --";
        QTest::newRow("10-14 v6") << "св. 10 до 14" << "6" << "v" << "-- --";
        QTest::newRow("10-14 v8") << "св. 10 до 14" << "8" << "v" << "-- --";
        // The standard's values where a shortcut would show none or a wrong one.
        QTest::newRow("3-6 k7") << "св. 3 до 6" << "7" << "k" << "13 1";
        QTest::newRow("1-3 k7") << "от 1 до 3" << "7" << "k" << "10 0";
        QTest::newRow("1-3 m7") << "от 1 до 3" << "7" << "m" << "12 2";
        QTest::newRow("3-6 js8") << "св. 3 до 6" << "8" << "js" << "9 -9";
        QTest::newRow("18-24 js8") << "св. 18 до 24" << "8" << "js" << "16,5 -16,5";
    }
    void deviations()
    {
        QFETCH(QString, size);
        QFETCH(QString, quality);
        QFETCH(QString, letter);
        QFETCH(QString, expected);
        choose(w, size, quality, letter);
        QCOMPARE(limits(w), expected);
        // Метка5 reads the quality followed by the letter, for example "7h", and no message box
        // appears.
        QCOMPARE(gt::text(w, "Метка5"), quality + letter);
        QCOMPARE(gt::boxTexts(), QString());
    }

    void qualityPickRefillsLetters()
    {
        // Quality 12 offers only Н, h, js and b, and the letter goes back to the hole.
        gt::pick(w, "Комбо1", "12");
        QCOMPARE(wt::items(w, "ПД").join(' '), kHole + QStringLiteral(" h js b"));
        QCOMPARE(gt::text(w, "ПД"), kHole);
        QCOMPARE(gt::text(w, "Метка5"), QStringLiteral("12") + kHole);
        // No size yet: the empty values show as 0, then the question.
        QCOMPARE(limits(w), QStringLiteral("0 0"));
        // With no size chosen, the question about sizes comes up once, under its own title.
        QCOMPARE(gt::boxTexts(), QStringLiteral("какие номинальные размеры Вас интересует?"));
        QCOMPARE(gt::boxes()[0].title, QStringLiteral("Извините, но ..."));
        gt::clearBoxes();
        gt::pick(w, "Комбо1", "13");
        QCOMPARE(wt::items(w, "ПД").join(' '), kHole + QStringLiteral(" h js"));
        // A size pick keeps the field's name.
        gt::pick(w, "НР", "св. 6 до 10");
        // Quality 13 at 6–10 shows the tolerance 220 as the hole's upper limit, over 0.
        QCOMPARE(limits(w), QStringLiteral("220 0"));
        QCOMPARE(gt::text(w, "Метка5"), QStringLiteral("13") + kHole);
    }

    void sameRowAtEveryQuality()
    {
        // One interval and letter: the upper deviation stays, the lower
        // follows the standard tolerance.
        QStringList seen;
        for (const char *q : {"9", "11"}) {
            choose(w, "св. 40 до 50", q, "b");
            seen << limits(w);
        }
        // At 40–50, b keeps −180; the lower deviation moves down by 62 at quality 9 and by 160 at
        // quality 11.
        QCOMPARE(seen.join(" | "), QStringLiteral("-180 -242 | -180 -340"));
    }

    void letterEmptied()
    {
        choose(w, "св. 3 до 6", "7", "h");
        backspace(w, "ПД", 1);
        QCOMPARE(gt::text(w, "ПД"), QString());
        gt::pick(w, "НР", "св. 6 до 10");
        // An empty letter clears both labels to empty text and asks for the field instead of
        // computing.
        QCOMPARE(limits(w), QStringLiteral(" "));
        QCOMPARE(gt::boxTexts(), QStringLiteral("уточните поле допуска"));
    }

    void letterCutShort()
    {
        // "js" cut to "j" names no field: no deviations, never those of the hole.
        choose(w, "св. 3 до 6", "7", "js");
        QCOMPARE(limits(w), QStringLiteral("6 -6"));
        backspace(w, "ПД", 1);
        gt::pick(w, "НР", "св. 6 до 10");
        QCOMPARE(gt::text(w, "ПД"), QStringLiteral("j"));
        QCOMPARE(limits(w), QStringLiteral("-- --"));
        // No question is asked for a letter that names no field, unlike the empty letter.
        QCOMPARE(gt::boxTexts(), QString());
    }

    void qualityNoNumber()
    {
        choose(w, "св. 3 до 6", "7", "h");
        backspace(w, "Комбо1", 1);
        gt::pick(w, "НР", "св. 6 до 10");
        // An empty quality, with a size and a letter set, brings the question about the tolerance
        // and leaves the labels and Метка5 as they were.
        QCOMPARE(gt::boxTexts(), QStringLiteral("какой допуск Вы хотели бы посмотреть?"));
        QCOMPARE(limits(w), QStringLiteral("0 -12")); // as they were
        QCOMPARE(gt::text(w, "Метка5"), QStringLiteral("7h"));
        // Quality emptied while no size is chosen: only the size is asked for.
        w = wt::fresh<Форма28>();
        gt::clearBoxes();
        backspace(w, "Комбо1", 1);
        gt::pick(w, "ПД", "h");
        QCOMPARE(gt::boxTexts(), QStringLiteral("какие номинальные размеры Вас интересует?"));
    }

    void qualityOutsideTable()
    {
        // "17" cut to "1": no standard tolerance, so no deviations.
        choose(w, "св. 3 до 6", "17", kHole);
        QCOMPARE(limits(w), QStringLiteral("1200 0"));
        backspace(w, "Комбо1", 1);
        QCOMPARE(gt::text(w, "Комбо1"), QStringLiteral("1"));
        gt::pick(w, "НР", "св. 10 до 14");
        QCOMPARE(limits(w), QStringLiteral("-- --"));
        gt::pick(w, "ПД", "js");
        // The no-value mark stays through a letter pick as well, with no message box.
        QCOMPARE(limits(w), QStringLiteral("-- --"));
        QCOMPARE(gt::boxTexts(), QString());
    }

    void listsTakeOnlyBackspace()
    {
        for (const char *name : {"НР", "Комбо1", "ПД"}) {
            auto *c = gt::get<QComboBox>(w, name);
            const QString before = c->currentText();
            QTest::keyClicks(c->lineEdit(), "5a ");
            QTest::keyClick(c->lineEdit(), Qt::Key_Return);
            QCOMPARE(c->currentText(), before);
        }
        // The labels still hold their load blanks, so none of these keys started a recalculation.
        QCOMPARE(limits(w), QStringLiteral("   "));
        QCOMPARE(gt::boxTexts(), QString());
    }

    void sizeSwitch()
    {
        const QSize normal = w->size();
        gt::click(w, "Комманда5");
        // Комманда5 switches between two sizes given through tarvel::px; the enlarged size holds
        // Изображение1 and Метка6 inside the window, and the normal size leaves the picture
        // outside.
        QCOMPARE(w->size(), QSize(tarvel::px(8840 - 60), tarvel::px(6825 - 480)));
        QVERIFY(w->rect().contains(gt::get<QWidget>(w, "Изображение1")->geometry()));
        QVERIFY(w->rect().contains(gt::get<QWidget>(w, "Метка6")->geometry()));
        gt::click(w, "Комманда5");
        QCOMPARE(w->size(), normal);
        QCOMPARE(normal, QSize(tarvel::px(6600), tarvel::px(3330)));
        QVERIFY(!w->rect().intersects(gt::get<QWidget>(w, "Изображение1")->geometry()));
    }

    // Each button opens another tolerance window, found by its object name.
    void opensToleranceWindows_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("form");
        QTest::newRow("angles") << "Комманда3" << "Форма62";
        QTest::newRow("form and position") << "Комманда1" << "Форма64";
        QTest::newRow("unspecified") << "Комманда2" << "Форма63";
        QTest::newRow("signs") << "Комманда4" << "Форма61";
    }
    void opensToleranceWindows()
    {
        QFETCH(QString, button);
        QFETCH(QString, form);
        // Finds a visible top-level widget with the row's object name, or returns null.
        auto opened = [&form]() -> QWidget * {
            for (QWidget *t : QApplication::topLevelWidgets())
                if (t->objectName() == form && t->isVisible())
                    return t;
            return nullptr;
        };
        gt::click(w, button);
        // QPointer turns null if the window is deleted, so the later checks never touch a freed
        // widget.
        QPointer<QWidget> other = opened();
        QVERIFY(other);
        // Once open, the same window comes to the front as it was.
        gt::click(w, button);
        // A second click brings back the same window instead of making another one.
        QCOMPARE(opened(), other.data());
        // Closing the fits window leaves it open.
        wt::close<Форма28>();
        QVERIFY(other && other->isVisible());
        other->close();
        // Flushes deferred deletions, so a window deleted later on close is gone before the next
        // row.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void anglesKeepTheirState()
    {
        gt::click(w, "Комманда3");
        auto *angles = tarvel::findWindow<Форма62>();
        gt::pick(angles, "Комбо2", "1");
        gt::click(w, "Комманда3");
        QCOMPARE(tarvel::findWindow<Форма62>(), angles);
        // Degree 1 at the default до 10 is rung 9 of the angle ladder, 10''; the state survives
        // the second click.
        QCOMPARE(gt::text(angles, "Текст1"), QStringLiteral("10''"));
    }
};

QTEST_MAIN(FitsWindowTest)
#include "fits_test.moc"
