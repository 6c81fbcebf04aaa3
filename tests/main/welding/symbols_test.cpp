// The weld symbols window: standards, their joints and welding methods, and
// the auxiliary signs.
#include "welding/symbols.h"
#include "windowtest.h"

namespace {
void chooseStandard(const QWidget *w, const QString &standard)
{
    // Selects the first item whose text matches exactly.
    auto *l = gt::get<QListWidget>(w, "Список1");
    l->setCurrentItem(l->findItems(standard, Qt::MatchExactly).value(0));
}
void chooseMethod(const QWidget *w, const QString &code)
{
    auto *l = gt::get<QListWidget>(w, "Список2");
    // Checked first, so a code missing from the list fails with the code in the message.
    QVERIFY2(!l->findItems(code, Qt::MatchExactly).isEmpty(), qPrintable(code));
    l->setCurrentItem(l->findItems(code, Qt::MatchExactly).value(0));
}
} // namespace

class WeldSymbolsTest : public QObject {
    Q_OBJECT
    Форма32 *w = nullptr;

private slots:
    void initTestCase() { gt::init(); }
    void init() { w = wt::fresh<Форма32>(); }
    void cleanup() { wt::close<Форма32>(); }

    void opening()
    {
        // The window is registered under a name that differs from its title.
        QVERIFY(tarvel::isRegistered(QStringLiteral("Обозначение")));
        QCOMPARE(w->windowTitle(), QStringLiteral("Обозначения СШ"));
        QCOMPARE(wt::items(w, "Список1"),
                 QStringList({"5264-80", "8713-79", "14771-76", "14776-79", "14806-80", "15878-79", "16037-80",
                              "23518-79"}));
        // The first standard is current on opening, and its description and joints are already
        // shown.
        QCOMPARE(gt::get<QListWidget>(w, "Список1")->currentItem()->text(), QStringLiteral("5264-80"));
        QCOMPARE(gt::text(w, "Метка1_2"),
                 QStringLiteral("Ручная дуговая сварка. Соединения сварные. Основные типы, конструктивные элементы и "
                                "размеры."));
        // The joint list mixes a Latin C, its first character, with a Cyrillic С before 42. The
        // two checks below pin each letter, so any change of letters fails.
        const QString joints = gt::text(w, "Метка8");
        QCOMPARE(joints, QStringLiteral("C1-C21, C23-C27, C29, C39, C40, С42, С43, С45;   У1, У2, У4-У10;   Т1-Т3, "
                                        "Т5-Т9;   Н1, Н2"));
        QCOMPARE(joints.at(0), QChar(u'C'));       // Latin
        QCOMPARE(joints.at(joints.indexOf(QStringLiteral("42")) - 1), QChar(u'\u0421')); // "С42": Cyrillic
        // 5264-80 offers no method codes, so no method is chosen and the method description is
        // empty.
        QVERIFY(wt::items(w, "Список2").isEmpty());
        QCOMPARE(gt::text(w, "Метка_способ"), QString());
        // The first sign is checked on opening, and its text, like every sign text here, starts
        // with a blank.
        QVERIFY(gt::get<QRadioButton>(w, "Знак1")->isChecked());
        QCOMPARE(gt::text(w, "Метка_знак"), QStringLiteral(" Выпуклость шва снять"));
    }

    void methods_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("description");
        // The same code reads differently under different standards. ИН under 14776-79 lacks the
        // "без присадочного металла" ending, and Ф under 16037-80 adds "дуговая".
        const QString inert = "сварка в инертном газе неплавящимся электродом";
        QTest::newRow("ИН 14771-76") << "14771-76" << "ИН" << inert + " без присадочного металла";
        QTest::newRow("ИН 23518-79") << "23518-79" << "ИН" << inert + " без присадочного металла";
        QTest::newRow("ИН 14776-79") << "14776-79" << "ИН" << inert;
        QTest::newRow("ИП 14771-76")
            << "14771-76" << "ИП"
            << "сварка в инертных газах их смесях с углекислым газом и кислородом плавящимся электродом";
        QTest::newRow("ИП 14776-79") << "14776-79" << "ИП" << "сварка в инертном газе плавящимся электродом";
        QTest::newRow("УП 23518-79") << "23518-79" << "УП"
                                     << "сварка в углекислом газе и его смеси с кислородом плавящимся электродом";
        QTest::newRow("УП 14776-79") << "14776-79" << "УП" << "сварка в углекислом газе плавящимся электродом";
        QTest::newRow("Ф 14776-79") << "14776-79" << "Ф" << "сварка под флюсом";
        QTest::newRow("Ф 16037-80") << "16037-80" << "Ф" << "дуговая сварка под флюсом";
        QTest::newRow("ИНл") << "14771-76" << "ИНл" << inert + " с присадочным металлом";
        // ИНп is expected to give the ИНл text, and ППп the ПП text.
        QTest::newRow("ИНп like ИНл") << "23518-79" << "ИНп" << inert + " с присадочным металлом";
        const QString forced = "сварка плавящимся покрытым электродом с принудительным несквозным проплавлением и "
                               "формированием";
        QTest::newRow("ПП") << "14776-79" << "ПП" << forced;
        QTest::newRow("ППп like ПП") << "14776-79" << "ППп" << forced;
        QTest::newRow("АФш") << "8713-79" << "АФш"
                             << "сварка автоматическая с предварительным наложением подварочного шва";
        QTest::newRow("АИНп-3") << "14806-80" << "АИНп-3"
                                << "сварка автоматическая неплавящимся электродом с присадочным материалом - "
                                   "трехфазная";
        QTest::newRow("Кш") << "15878-79" << "Кш" << "сварка шовная";
    }
    void methods()
    {
        QFETCH(QString, standard);
        QFETCH(QString, code);
        QFETCH(QString, description);
        chooseStandard(w, standard);
        // Choosing a standard leaves no method chosen, so the description stays empty until a code
        // is selected.
        QCOMPARE(gt::text(w, "Метка_способ"), QString());
        chooseMethod(w, code);
        QCOMPARE(gt::text(w, "Метка_способ"), description);
    }

    void standardReplacesEverything()
    {
        chooseStandard(w, "14776-79");
        // 14776-79 offers 11 codes.
        QCOMPARE(wt::items(w, "Список2").size(), 11);
        chooseMethod(w, "УН");
        QVERIFY(!gt::text(w, "Метка_способ").isEmpty());
        chooseStandard(w, "15878-79");
        // The new standard clears the method description and replaces the code list.
        QCOMPARE(gt::text(w, "Метка_способ"), QString());
        QCOMPARE(wt::items(w, "Список2"), QStringList({"Кт", "Кр", "Кш"}));
        // For 15878-79 the joints label holds "  нет " with its blanks. Under 8713-79 the same
        // label is left empty instead.
        QCOMPARE(gt::text(w, "Метка8"), QStringLiteral("  нет "));
        chooseStandard(w, "5264-80");
        // Going back to 5264-80 empties the code list again, as on opening.
        QVERIFY(wt::items(w, "Список2").isEmpty());
    }

    // Tabbing into the method list chooses no method: the description stays
    // empty until a code is clicked.
    void methodListTakesFocus()
    {
        // The window is shown and activated because Tab handling and focus changes need an active
        // window; qWaitForWindowActive waits until that has happened.
        w->show();
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        chooseStandard(w, "8713-79");
        auto *methods = gt::get<QListWidget>(w, "Список2");
        auto *standards = gt::get<QListWidget>(w, "Список1");
        // Focus is put on the standards first, so Tab moves it to the next widget in tab order,
        // the method list.
        standards->setFocus(Qt::TabFocusReason);
        QTest::keyClick(standards, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), methods);
        QCOMPARE(gt::text(w, "Метка_способ"), QString());
        // Mouse events of a list widget go to its viewport, so the click is sent there at the
        // centre of row 0.
        QTest::mouseClick(methods->viewport(), Qt::LeftButton, {}, methods->visualItemRect(methods->item(0)).center());
        QCOMPARE(gt::text(w, "Метка_способ"), QStringLiteral("сварка автоматическая по весу"));
        // Down moves the current row to 1 and the description follows, so it tracks the current
        // item and not only clicks.
        QTest::keyClick(methods, Qt::Key_Down);
        QCOMPARE(gt::text(w, "Метка_способ"), QStringLiteral("сварка автоматическая на флюсовой подушке"));
    }

    // The data names no joints for ГОСТ 8713-79: none are shown, rather
    // than the joints of the standard chosen before it.
    void standardWithoutJoints()
    {
        // This starts from a standard that has joints, so a stale joint list would show up in the
        // next check.
        chooseStandard(w, "14771-76");
        QVERIFY(!gt::text(w, "Метка8").isEmpty());
        chooseStandard(w, "8713-79");
        QCOMPARE(gt::text(w, "Метка8"), QString());
        QCOMPARE(gt::text(w, "Метка1_2"),
                 QStringLiteral("Сварка под флюсом. Соединения сварные. Основные типы, конструктивные элементы и "
                                "размеры."));
        QCOMPARE(gt::text(w, "Метка1_3"), QStringLiteral("На соединения из сталей, а также сплавов на железоникелевой "
                                                         "и никелевой основах. Стандарт не распространяется на "
                                                         "сварные соединения стальных трубопроводов по ГОСТ 16037-80."));
        // 8713-79 names no joints but still offers 11 method codes.
        QCOMPARE(wt::items(w, "Список2").size(), 11);
    }

    void signs()
    {
        wt::choose(w, "Знак4");
        QCOMPARE(gt::text(w, "Метка_знак"),
                 QStringLiteral(" Шов прерывистый или точечный с цепным расположением. Угол наклона линии примерно 60°"));
        wt::choose(w, "Знак7");
        QCOMPARE(gt::text(w, "Метка_знак"),
                 QStringLiteral(" Шов по незамкнутой линии. Знак применяют, если расположение шва ясно из чертежа."));
        // A click on a sign's picture selects nothing.
        QTest::mouseClick(gt::get<QWidget>(w, "Изображение3"), Qt::LeftButton);
        // The click on the picture leaves Знак7 checked and Знак2 unchecked, and the text
        // unchanged.
        QVERIFY(gt::get<QRadioButton>(w, "Знак7")->isChecked());
        QVERIFY(!gt::get<QRadioButton>(w, "Знак2")->isChecked());
        QCOMPARE(gt::text(w, "Метка_знак"),
                 QStringLiteral(" Шов по незамкнутой линии. Знак применяют, если расположение шва ясно из чертежа."));
    }
};

QTEST_MAIN(WeldSymbolsTest)
#include "symbols_test.moc"
