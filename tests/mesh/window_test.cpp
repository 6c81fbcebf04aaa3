// The mesh window itself: its controls and their places, the key filter of
// the numeric boxes, the type description, the check switch, the pictures
// and the emblem animation.

#include "crestanimation.h"
#include "keyfilter.h"
#include "meshwindow.h"

#include <QApplication>
#include <QImageReader>
#include <QTest>

// Checks the mesh window one concern per slot, each slot building its own MeshWindow, so no state
// carries from one test to the next. The tests drive the window through the helper's pick, type
// and setChecksOff as a user would, then compare geometry, texts, list contents, focus and
// animation state. keyFilter is data-driven: keyFilter_data supplies the numeric box names and
// QtTest runs keyFilter once per row. Tests that send Tab or need focus show the window and wait
// for it to become active first.
class WindowTest : public QObject
{
    Q_OBJECT
private slots:
    void windowAndPlaces();
    void reportPaneIsFixedPitch();
    void keyFilter_data();
    void keyFilter();
    void keyFilterCodes();
    void tabOrder();
    void typeDescription();
    void checkSwitch();
    void pictures();
    void emblemAnimation();
};

void WindowTest::windowAndPlaces()
{
    MeshWindow w;
    QCOMPARE(w.form().objectName(), QString("Form1"));
    QCOMPARE(w.form().windowTitle(), QString("Вексло! -2005"));
    QCOMPARE(w.form().size(), QSize(502, 347));
    // Equal minimum and maximum sizes pin the window at 502 by 347, so it cannot be resized.
    QCOMPARE(w.form().minimumSize(), w.form().maximumSize());
    QVERIFY(!(w.form().windowFlags() & Qt::WindowMaximizeButtonHint));
    struct Place { const char *name; QRect rect; };
    const Place places[] = {
        {"AnimateCrest", {31, 12, 85, 80}}, {"Panel1", {0, 136, 502, 73}},
        {"LabelHelp", {296, 216, 201, 65}}, {"MemoInfo", {0, 213, 281, 132}},
        {"CheckBoxOff", {304, 288, 169, 17}}, {"BtnGo", {304, 318, 75, 25}},
        {"BtnGost", {400, 318, 75, 25}}, {"CBType", {8, 24, 41, 21}}, {"CBRoll", {48, 24, 41, 21}},
        {"CBDiamProd", {104, 8, 41, 21}}, {"CBClassProd", {144, 8, 41, 21}},
        {"CBStepProd", {196, 8, 41, 21}}, {"CBStepProdAdd", {248, 8, 41, 21}},
        {"Line1", {96, 32, 204, 9}}, {"CBDiamPop", {104, 43, 41, 21}}, {"CBClassPop", {144, 43, 41, 21}},
        {"CBStepPop", {196, 43, 41, 21}}, {"CBStepPopAdd", {248, 43, 41, 21}},
        {"EditWidth", {308, 24, 41, 21}}, {"EditLength", {362, 24, 39, 21}},
        {"EditFreeProd1", {416, 8, 28, 21}}, {"EditFreeProd2", {456, 8, 28, 21}}, {"Line", {410, 32, 81, 9}},
        {"EditFreePop", {436, 43, 28, 21}},
    };
    // get() calls qFatal when a name is not found, so a renamed control aborts the whole run
    // instead of failing one comparison.
    for (const Place &p : places) QCOMPARE(w.get<QWidget>(p.name)->geometry(), p.rect);
    const char *signs[][2] = {{"Label1", "-"}, {"Label2", "("}, {"Label3", ")"}, {"Label4", "-"},
                              {"Label5", "("}, {"Label6", ")"}, {"Label7", "x"}, {"Label8", "+"}};
    for (auto &s : signs) QCOMPARE(w.get<QLabel>(s[0])->text(), QString(s[1]));
    QCOMPARE(w.get<QPushButton>("BtnGo")->text(), QString("Рассчитать"));
    QCOMPARE(w.get<QPushButton>("BtnGost")->text(), QString("См. ГОСТ"));
    QCOMPARE(w.get<QCheckBox>("CheckBoxOff")->text(), QString("Отключить проверку"));
    QVERIFY(!w.get<QCheckBox>("CheckBoxOff")->isChecked());
    QVERIFY(!w.combo("CBType")->isEditable());
    QVERIFY(!w.combo("CBRoll")->isEditable());
    QVERIFY(w.combo("CBClassProd")->isEditable());
    auto *memo = w.get<QPlainTextEdit>("MemoInfo");
    QVERIFY(memo->isReadOnly());
    QVERIFY(memo->toPlainText().isEmpty());
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
}

void WindowTest::reportPaneIsFixedPitch()
{
    MeshWindow w;
    auto *memo = w.get<QPlainTextEdit>("MemoInfo");
    QVERIFY(memo->font().fixedPitch());
    const QFontMetrics fm(memo->font());
    // The designation's columns count characters: Cyrillic letters, digits,
    // blanks and hyphens must all take one column.
    const int one = fm.horizontalAdvance(QStringLiteral(" "));
    for (const QString &s : {QStringLiteral("С"), QStringLiteral("р"), QStringLiteral("-"),
                             QStringLiteral("5"), QStringLiteral("x")})
        QCOMPARE(fm.horizontalAdvance(s), one);
}

void WindowTest::keyFilter_data()
{
    QTest::addColumn<QString>("box");
    const char *boxes[] = {"CBDiamProd", "CBStepProd", "CBStepProdAdd", "CBDiamPop", "CBStepPop", "CBStepPopAdd",
                           "EditWidth", "EditLength", "EditFreeProd1", "EditFreeProd2", "EditFreePop"};
    // Each box name serves as both the row's label and its data, giving eleven runs of keyFilter.
    for (const char *b : boxes) QTest::newRow(b) << QString(b);
}

void WindowTest::keyFilter()
{
    QFETCH(QString, box);
    MeshWindow w;
    w.setChecksOff(true);   // typing changes no other box
    const QByteArray name = box.toLatin1();
    // The filter keeps only the digits, so "1a-2.3, 4Я" becomes "1234".
    w.type(name, "1a-2.3, 4Я");
    QWidget *target = w.get<QWidget>(name);
    auto *edit = qobject_cast<QLineEdit *>(target);
    // The numeric combo boxes are editable, so their typed text lives in the inner line edit.
    if (!edit) edit = qobject_cast<QComboBox *>(target)->lineEdit();
    QCOMPARE(edit->text(), QString("1234"));
    // Backspace removes the trailing 4, Left puts the caret before the 3 and Delete removes it,
    // which leaves "12".
    QTest::keyClick(target, Qt::Key_Backspace);
    QTest::keyClick(target, Qt::Key_Left);
    QTest::keyClick(target, Qt::Key_Delete);
    QCOMPARE(edit->text(), QString("12"));
    // Return passes the filter but must not add anything to the text.
    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(edit->text(), QString("12"));
    // Tab and Shift+Tab still move on to the neighbouring boxes.
    w.form().show();
    // Focus changes only reach an active window, so setFocus and Tab are tried only after
    // activation.
    QVERIFY(QTest::qWaitForWindowActive(&w.form()));
    // Focus may rest on the combo box or its inner line edit; either counts as being in the box.
    const auto inBox = [&] { return QApplication::focusWidget() == target || QApplication::focusWidget() == edit; };
    target->setFocus();
    QVERIFY(inBox());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(!inBox());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(inBox());
}

void WindowTest::keyFilterCodes()
{
    // Every byte code is tried: only backspace (8), carriage return (13) and the digits come back
    // unchanged, and every other code returns 0.
    for (int c = 0; c < 256; ++c) {
        const bool passes = c == 8 || c == 13 || (c >= '0' && c <= '9');
        QCOMPARE(vexlo::CBDiamProdKeyPress(c), passes ? c : 0);
    }
    // A code above the byte range, here a Cyrillic letter, is rejected as well.
    QCOMPARE(vexlo::CBDiamProdKeyPress(QChar(u'Я').unicode()), 0);
    // The class boxes take any text.
    MeshWindow w;
    w.setChecksOff(true);
    // The class boxes have no key filter, so letters, hyphens and blanks all stay.
    w.type("CBClassProd", "Вр-1 x");
    QCOMPARE(w.combo("CBClassProd")->currentText(), QString("Вр-1 x"));
}

void WindowTest::tabOrder()
{
    MeshWindow w;
    w.form().show();
    QVERIFY(QTest::qWaitForWindowActive(&w.form()));
    w.get<QWidget>("CBType")->setFocus();
    QStringList order;
    // Nineteen presses cover the eighteen controls and land on CBType again, which proves the
    // order wraps around.
    for (int i = 0; i < 19; ++i) {
        QWidget *f = QApplication::focusWidget();
        order << f->objectName();
        QTest::keyClick(f, Qt::Key_Tab);
    }
    QCOMPARE(order.join(' '), QString("CBType CBRoll CBDiamProd CBClassProd CBStepProd CBStepProdAdd CBDiamPop "
                                      "CBClassPop CBStepPop CBStepPopAdd EditWidth EditLength EditFreeProd1 "
                                      "EditFreeProd2 EditFreePop BtnGo BtnGost CheckBoxOff CBType"));
}

void WindowTest::typeDescription()
{
    MeshWindow w;
    auto *help = w.get<QLabel>("LabelHelp");
    QCOMPARE(help->text(), QString("Тип 1: тяжелые с рабочей арматурой в продольном направлении, диаметр которой "
                                   "больше диаметра распределительной арматуры"));
    // pick selects through the list, so the type box's handler runs and rewrites the description.
    w.pick("CBType", "4");
    QCOMPARE(help->text(), QString("Тип 4: легкие с поперечными стержнями на всю ширину сетки"));
    w.pick("CBType", "5");
    QCOMPARE(help->text(), QString("Тип 5: легкие со смещенными поперечными стержнями"));
    QVERIFY(help->wordWrap());
}

void WindowTest::checkSwitch()
{
    MeshWindow w;
    // Picking type 4 first sets the roll list and diameter that must survive switching the checks
    // off and back on.
    w.pick("CBType", "4");
    const QStringList roll = w.items("CBRoll");
    const QString diam = w.combo("CBDiamProd")->currentText();
    // With checks off the type and roll boxes are disabled but keep their selection and items.
    w.setChecksOff(true);
    QVERIFY(!w.combo("CBType")->isEnabled());
    QVERIFY(!w.combo("CBRoll")->isEnabled());
    QCOMPARE(w.combo("CBType")->currentText(), QString("4"));
    QCOMPARE(w.items("CBRoll"), roll);
    w.setChecksOff(false);
    QVERIFY(w.combo("CBType")->isEnabled());
    QVERIFY(w.combo("CBRoll")->isEnabled());
    QCOMPARE(w.items("CBRoll"), roll);
    QCOMPARE(w.combo("CBRoll")->currentText(), QString("Ср"));
    QCOMPARE(w.combo("CBDiamProd")->currentText(), diam);
}

void WindowTest::pictures()
{
    MeshWindow w;
    auto *help = w.get<QLabel>("ImageHelp");
    auto *crest = w.get<QLabel>("ImageCrest");
    QCOMPARE(help->geometry(), QRect(144, 8, 350, 125));
    QCOMPARE(crest->geometry(), QRect(8, 100, 130, 30));
    QVERIFY(!help->pixmap().isNull());
    QVERIFY(!crest->pixmap().isNull());
    // The image reader detects the format from the data, so each resource must really be JPEG,
    // whatever its suffix says.
    for (const char *file : {":/mesh/help.jpg", ":/mesh/gost.jpg"})
        QCOMPARE(QImageReader(file).format(), QByteArray("jpeg"));
}

void WindowTest::emblemAnimation()
{
    MeshWindow w;
    auto *anim = w.get<vexlo::CrestAnimation>("AnimateCrest");
    // The animation starts idle on frame 1, with six frames 50 ms apart.
    QCOMPARE(anim->frameCount(), 6);
    QCOMPARE(anim->interval(), 50);
    QVERIFY(!anim->isActive());
    QCOMPARE(anim->currentFrame(), 1);
    QWidget *crest = w.get<QLabel>("ImageCrest");

    // None of these clicks is a right-button double click, so the animation must stay stopped.
    QTest::mouseClick(crest, Qt::LeftButton);
    QTest::mouseDClick(crest, Qt::LeftButton);
    QTest::mouseClick(crest, Qt::RightButton);
    QTest::mousePress(crest, Qt::MiddleButton);
    QVERIFY(!anim->isActive());

    QTest::mouseDClick(crest, Qt::RightButton);
    QVERIFY(anim->isActive());
    // step() advances one frame by hand, taking it through frames 2 to 6.
    for (int i = 2; i <= 6; ++i) {
        anim->step();
        QCOMPARE(anim->currentFrame(), i);
    }
    anim->step();
    QCOMPARE(anim->currentFrame(), 1);   // loops without end
    // The timer itself must also move the frame within a second.
    QTRY_VERIFY_WITH_TIMEOUT(anim->currentFrame() != 1, 1000);

    QTest::mouseDClick(crest, Qt::RightButton);
    QVERIFY(!anim->isActive());
    const int stopped = anim->currentFrame();
    // 120 ms spans more than two 50 ms intervals, so a timer still running would have changed the
    // frame.
    QTest::qWait(120);
    QCOMPARE(anim->currentFrame(), stopped);
}

QTEST_MAIN(WindowTest)
#include "window_test.moc"
