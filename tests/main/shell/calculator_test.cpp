// The main window's calculator driven through its keys and the keyboard.
#include "calcdriver.h"
#include "guitest.h"
#include "shell/mainwindow.h"
#include "shell/settings.h"
#include "shell/handoff.h"

#include <limits>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QFile>
#include <QScreen>
#include <QProcess>
#include <QtEndian>
#include <cstring>



// In the keys test, each row is a space-separated script that calc::run plays on a freshly opened
// Форма1. The test then reads the X and Y fields, the pending sign, a numeric code and the box
// texts. Across the rows, code is 1 after "+", 4 after a multiply, 7 after "%" and 5 after "=".
class CalculatorTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { gt::init(); }

    // The row names show what the script tokens do: "bs" and "kbs" are backspace from a key and
    // from the keyboard, "kx" changes the sign, "X:" hands a text to X, "dec:" picks the number of
    // decimals, and "key:" types characters.
    void keys_data()
    {
        QTest::addColumn<QString>("seq");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("boxes");
        // Number entry
        QTest::newRow("123") << "1 2 3" << "123" << "0" << "" << "0" << "";
        // On a starting 0, further zeros stay shown as typed ("000"), while the first nonzero
        // digit drops them, as "0 0 0 5" shows with a plain "5".
        QTest::newRow("0 0 gives 000") << "0 0" << "000" << "0" << "" << "0" << "";
        QTest::newRow("leading zeros vanish") << "0 0 0 5" << "5" << "0" << "" << "0" << "";
        QTest::newRow("1,05") << "1 , 0 5" << "1,05" << "0" << "" << "0" << "";
        QTest::newRow("second comma") << "1 , 0 5 ," << "1,05" << "0" << "" << "0" << "";
        QTest::newRow("comma on 0,00") << ", 0 0 ," << "0," << "0" << "" << "0" << "";
        QTest::newRow("comma on 7") << "7 ," << "7," << "0" << "" << "0" << "";
        // Sixteen ones are displayed in exponent form with 15 significant digits. A seventeenth
        // digit, 0 included and typed or clicked, is refused with a box and leaves the display
        // unchanged.
        QTest::newRow("16 ones") << "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1" << "1,11111111111111E+15" << "0" << "" << "0" << "";
        QTest::newRow("17th digit refused") << "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1" << "1,11111111111111E+15" << "0" << ""
                                            << "0" << "уточните число!";
        QTest::newRow("0 after 16 ones refused") << "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 0" << "1,11111111111111E+15" << "0"
                                                 << "" << "0" << "уточните число!";
        QTest::newRow("typed 0 after 16 ones refused") << "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 key:0"
                                                       << "1,11111111111111E+15" << "0" << "" << "0" << "уточните число!";
        QTest::newRow("pi") << "pi" << "3,14159265358979" << "0" << "" << "0" << "";
        QTest::newRow("inch") << "25,4" << "25,4" << "0" << "" << "0" << "";
        // Backspace on a single digit returns to "0", and on "-5" it leaves "-". Only an X field
        // emptied by the hand-off "X:" with no text raises the box.
        QTest::newRow("backspace 5") << "5 bs" << "0" << "0" << "" << "0" << "";
        QTest::newRow("backspace 0") << "bs" << "0" << "0" << "" << "0" << "";
        QTest::newRow("backspace -5") << "5 kx bs" << "-" << "0" << "" << "0" << "";
        QTest::newRow("backspace empty") << "X: bs" << "" << "0" << "" << "0" << "уточните число!";
        QTest::newRow("sign drops comma") << "5 , kx" << "-5" << "0" << "" << "0" << "";
        // cx clears only X, keeping Y at 5 and the pending "+" with code 1. c clears all three.
        QTest::newRow("cx keeps the rest") << "5 + 3 cx" << "0" << "5" << "+" << "1" << "";
        QTest::newRow("c clears") << "5 + 3 c" << "0" << "0" << "" << "0" << "";
        QTest::newRow("hand-off then digit") << "X:12,5 3" << "12,53" << "0" << "" << "0" << "";
        QTest::newRow("Y active, digits go to X") << "xy 4 2" << "42" << "0" << "" << "0" << "";
        // Arithmetic
        QTest::newRow("12+3=") << "1 2 + 3 =" << "0" << "15" << "" << "5" << "";
        // After a result, a digit other than 0 starts over and clears Y, while 0 keeps Y at 15 and
        // shows "00".
        QTest::newRow("after result, 4 clears Y") << "1 2 + 3 = 4" << "4" << "0" << "" << "0" << "";
        QTest::newRow("after result, 0 keeps Y") << "1 2 + 3 = 0" << "00" << "15" << "" << "5" << "";
        QTest::newRow("no precedence") << "2 + 3 * 4 =" << "0" << "20" << "" << "5" << "";
        QTest::newRow("replace + by x") << "5 + *" << "0" << "5" << "x" << "4" << "";
        QTest::newRow("replace then 2 =") << "5 + * 2 =" << "0" << "10" << "" << "5" << "";
        QTest::newRow("5 x 0 + replaces") << "5 * 0 +" << "00" << "5" << "+" << "1" << "";
        QTest::newRow("5 x 0 =") << "5 * 0 =" << "0" << "0" << "" << "5" << "";
        // Division by zero is reported only on "=". "+" after "/ 0" just replaces the pending
        // operator, and "=" leaves Y at 5.
        QTest::newRow("5 / 0 + no message") << "5 / 0 +" << "00" << "5" << "+" << "1" << "";
        QTest::newRow("5 / 0 =") << "5 / 0 =" << "0" << "5" << "" << "5" << "деление на \"0\" невозможно!";
        QTest::newRow("7 = =") << "7 = =" << "0" << "7" << "" << "5" << "";
        QTest::newRow("mult sign") << "5 *" << "0" << "5" << "х" << "4" << "";
        // Percent works on the pending operation. "13 % 3500" and "13 x 3500 %" both give 455;
        // "3500 + 13 %" adds 455 to give 3955; "3500 - 13 %" gives 3045; and "455 / 3500 %" gives
        // 13.
        QTest::newRow("13 % 3500 =") << "1 3 % 3 5 0 0 =" << "0" << "455" << "" << "5" << "";
        QTest::newRow("13 x 3500 %") << "1 3 * 3 5 0 0 %" << "0" << "455" << "" << "5" << "";
        QTest::newRow("3500 + 13 %") << "3 5 0 0 + 1 3 %" << "0" << "3955" << "" << "5" << "";
        QTest::newRow("3500 - 13 %") << "3 5 0 0 - 1 3 %" << "0" << "3045" << "" << "5" << "";
        QTest::newRow("455 / 3500 %") << "4 5 5 / 3 5 0 0 %" << "0" << "13" << "" << "5" << "";
        // A second "%" in a row raises a box and keeps the pending "%" with code 7. "%" after a
        // result does the same without a box.
        QTest::newRow("%%") << "5 % %" << "0" << "5" << "%" << "7" << "что-то Вы не то делаете!";
        QTest::newRow("result then %") << "5 = %" << "0" << "5" << "%" << "7" << "";
        QTest::newRow("hand-off after result, +") << "7 = X:3 +" << "0" << "7" << "+" << "1" << "";
        // After a result, the handed-off 3 is taken as a percent of 7, giving 0,21.
        QTest::newRow("hand-off after result, % =") << "7 = X:3 % =" << "0" << "0,21" << "" << "5" << "";
        // 1E+200 × 1E+200 is past the range of a double, so both registers and the pending
        // multiply stay as they were.
        QTest::newRow("overflow") << "X:1E+200 = * X:1E+200 =" << "1E+200" << "1E+200" << "x" << "4"
                                  << "ну уж очень большое число!";
        // Rounding
        QTest::newRow("2/3 at 2") << "dec:_2 2 / 3 =" << "0" << "0,67" << "" << "5" << "";
        QTest::newRow("12345 at -2") << "dec:-2 1 2 3 4 5 =" << "0" << "12300" << "" << "5" << "";
        QTest::newRow("no rounding") << "2 / 3 =" << "0" << "0,666666666666667" << "" << "5" << "";
        // Halves are rounded away from zero: -0,5 → -1 and -2,5 → -3. Picking the decimals after a
        // result rounds the Y already shown, so -2,561 becomes -2,56.
        QTest::newRow("-0,5 at 0") << "dec:_0 0 , 5 kx =" << "0" << "-1" << "" << "5" << "";
        QTest::newRow("-2,5 at 0") << "dec:_0 2 , 5 kx =" << "0" << "-3" << "" << "5" << "";
        QTest::newRow("-2,567 at 2") << "dec:_2 2 , 5 6 7 kx =" << "0" << "-2,57" << "" << "5" << "";
        QTest::newRow("pick rounds Y") << "2 , 5 6 1 kx = dec:_2" << "0" << "-2,56" << "" << "5" << "";
        // Exponent entry
        QTest::newRow("2^3 + 1 =") << "2 pow 3 + 1 =" << "0" << "9" << "" << "5" << "";
        QTest::newRow("50 % 2^3 =") << "5 0 % 2 pow 3 =" << "0" << "4" << "" << "5" << "";
        QTest::newRow("Y exponent, no new entry") << "2 = xy pow 3 =" << "0" << "8" << "" << "5" << "";
        QTest::newRow("pow backspace") << "2 pow 3 bs" << "2" << "0" << "" << "0" << "";
        // Keyboard
        QTest::newRow("keyboard 12,5*2") << "key:12,5*2 enter" << "0" << "25" << "" << "5" << "";
        QTest::newRow("keyboard full stop") << "key:12.5*2=" << "0" << "25" << "" << "5" << "";
        QTest::newRow("keyboard letters") << "key:5ab" << "5" << "0" << "" << "0" << "";
        QTest::newRow("keyboard esc") << "key:5+3 esc" << "0" << "0" << "" << "0" << "";
        QTest::newRow("keyboard percent") << "key:13%3500=" << "0" << "455" << "" << "5" << "";
        // The same overflow gives a different box text depending on whether the typed key is "*"
        // or "=".
        QTest::newRow("keyboard overflow *") << "X:1E+200 = * X:1E+200 key:*" << "1E+200" << "1E+200" << "x" << "4"
                                             << "ну уж очень большое число!";
        QTest::newRow("keyboard overflow =") << "X:1E+200 = * X:1E+200 key:=" << "1E+200" << "1E+200" << "x" << "4"
                                             << "уточните число!";
        QTest::newRow("keyboard backspace on empty") << "X: kbs" << "" << "0" << "" << "0" << "уточните число!";
        QTest::newRow("keyboard division by zero") << "key:5/0=" << "0" << "5" << "" << "5"
                                                   << "деление на \"0\" невозможно!";
    }
    void keys()
    {
        QFETCH(QString, seq);
        Форма1 *w = calc::fresh();
        calc::run(w, seq);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, sign);
        QFETCH(QString, code);
        QFETCH(QString, boxes);
        QCOMPARE(gt::text(w, "Поле1"), x);
        QCOMPARE(gt::text(w, "Поле2"), y);
        QCOMPARE(gt::text(w, "Поле_знак"), sign);
        QCOMPARE(gt::text(w, "Поле4"), code);
        QCOMPARE(gt::boxTexts(), boxes);
    }

    void focusRules()
    {
        Форма1 *w = calc::fresh();
        // Waiting for activation comes first, because the focus checks below read
        // QApplication::focusWidget(), which follows only the active window.
        QVERIFY(QTest::qWaitForWindowActive(w));
        auto *xy = w->findChild<QCheckBox *>("X_Y");
        auto *seven = w->findChild<QPushButton *>("К_7");
        // A key button gives the focus back to the register switch.
        seven->setFocus();
        seven->click();
        QCOMPARE(QApplication::focusWidget(), xy);
        // A typed digit leaves the focus where it is; a typed comma moves it back.
        seven->setFocus();
        QTest::keyClick(seven, '3');
        QCOMPARE(gt::text(w, "Поле1"), QStringLiteral("73"));
        QCOMPARE(QApplication::focusWidget(), seven);
        QTest::keyClick(seven, ',');
        QCOMPARE(gt::text(w, "Поле1"), QStringLiteral("73,"));
        QCOMPARE(QApplication::focusWidget(), xy);
        // A digit typed into the decimals box reaches the calculator and the
        // box, whose change hands the focus to the switch.
        auto *dec = w->findChild<QComboBox *>("Знак");
        // Selecting the box's text first makes the typed '2' replace it, so currentText is exactly
        // "2".
        dec->lineEdit()->selectAll();
        dec->lineEdit()->setFocus();
        QTest::keyClick(dec->lineEdit(), '2');
        QCOMPARE(gt::text(w, "Поле1"), QStringLiteral("73,2"));
        QCOMPARE(dec->currentText(), QStringLiteral("2"));
        QCOMPARE(QApplication::focusWidget(), xy);
        // Space on the switch makes Y the active register.
        QTest::keyClick(xy, Qt::Key_Space);
        QVERIFY(xy->isChecked());
        QCOMPARE(xy->text(), QStringLiteral("Y"));
        QCOMPARE(gt::text(w, "Поле1"), QStringLiteral("73,2"));
    }

    // The register field takes no typed letters, so its text stays "0".
    void registerFieldsTakeOnlyBackspace()
    {
        Форма1 *w = calc::fresh();
        auto *x = w->findChild<QLineEdit *>("Поле2");
        x->setFocus();
        QTest::keyClicks(x, "abc");
        QCOMPARE(x->text(), QStringLiteral("0"));
    }

    // Removing the file and deleting any main window makes openMainWindow load from defaults
    // instead of reusing an open window.
    void settingsFile()
    {
        const QString path = tarvel::settings::writePath();
        QFile::remove(path);
        if (Форма1 *old = tarvel::mainWindow())
            delete old;
        Форма1 *w = tarvel::openMainWindow();
        // The width is compared as (pixels + 8) × 15. A 459-pixel window gives 467 × 15 = 7005.
        QCOMPARE((w->width() + 8) * 15, 7005); // 7000 twips, to the pixel
        w->resize(600, w->height());
        w->close();
        QApplication::processEvents();
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray all = f.readAll();
        // The file holds 1000 zero bytes followed by one little-endian double at offset 1000.
        // After the resize, that double is (600 + 8) × 15 = 9120.
        QCOMPARE(all.size(), 1008);
        QCOMPARE(all.left(1000), QByteArray(1000, '\0'));
        const quint64 bits = qFromLittleEndian<quint64>(all.constData() + 1000);
        double v;
        std::memcpy(&v, &bits, 8);
        QCOMPARE(v, double((600 + 8) * 15));
        // The stored width comes back at the next load.
        w = tarvel::openMainWindow();
        QCOMPARE(w->width(), 600);
        delete w;
    }

    // Each row writes raw file content. The expected width uses the same (pixels + 8) × 15 measure
    // as settingsFile, so 7005 is the default.
    void settingsFallbacks_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("widthTw");
        // withWidth builds a 1008-byte file with zeros everywhere except the double at offset
        // 1000, the layout checked in settingsFile.
        auto withWidth = [](double v) {
            QByteArray b(1008, '\0');
            quint64 bits;
            std::memcpy(&bits, &v, 8);
            qToLittleEndian<quint64>(bits, b.data() + 1000);
            return b;
        };
        QTest::newRow("6400 gives 7000") << withWidth(6400) << 7005;
        QTest::newRow("6401 is used") << withWidth(6600) << 6600;
        // At 1004 bytes the file holds only half of the double, and the width falls back to the
        // default.
        QTest::newRow("short file") << QByteArray(1004, 'x') << 7005;
        QTest::newRow("not a number") << withWidth(std::numeric_limits<double>::quiet_NaN()) << 7005;
        QTest::newRow("infinite") << withWidth(std::numeric_limits<double>::infinity()) << 7005;
        // A width no screen holds, also one beyond single precision: as wide as the screen.
        const int screenTw = (QGuiApplication::primaryScreen()->availableGeometry().width() + 8) * 15;
        QTest::newRow("wider than the screen") << withWidth(1e9) << screenTw;
        QTest::newRow("beyond single precision") << withWidth(1e300) << screenTw;
    }
    void settingsFallbacks()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, widthTw);
        QFile f(tarvel::settings::writePath());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        f.close();
        if (Форма1 *old = tarvel::mainWindow())
            delete old;
        Форма1 *w = tarvel::openMainWindow();
        // Dividing both sides by 15 compares in whole pixels: 7005 / 15 = 467, so the window must
        // be 459 pixels wide, and 6600 / 15 = 440 gives 432.
        QCOMPARE((w->width() + 8) * 15 / 15, widthTw / 15);
        delete w;
    }

    // The lock is removed first so that only the copy started here can hold it.
    void singleCopy()
    {
        QFile::remove(tarvel::singleCopyLockPath());
        // A running copy of the program holds the lock: this one must not start.
        QProcess first;
        // The program is looked for at this path relative to the test binary's directory, and runs
        // on the offscreen platform so it needs no display.
        first.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/../main/tarvel"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        first.setProcessEnvironment(env);
        first.start();
        QVERIFY(first.waitForStarted());
        // The lock file appears only once the other copy is up, so the test waits up to 10 seconds
        // for it before trying to take the lock.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(tarvel::singleCopyLockPath()), 10000);
        QVERIFY(!tarvel::acquireSingleCopy());
        // A copy that crashed leaves no lock that counts.
        first.kill();
        first.waitForFinished();
        QVERIFY(tarvel::acquireSingleCopy());
        tarvel::reportAlreadyRunning();
        QCOMPARE(gt::boxes().size(), 1);
        QCOMPARE(gt::boxes().first().text, QStringLiteral("калькулятор уже загружен!"));
        QCOMPARE(gt::boxes().first().title, QStringLiteral("Извините, но ..."));
        gt::clearBoxes();
    }

    // With the main window closed, a hand-off opens it and puts the handed text in X, leaving Y at
    // 0.
    void handOffOpensClosedWindow()
    {
        if (Форма1 *old = tarvel::mainWindow())
            old->close();
        QApplication::processEvents();
        QVERIFY(!tarvel::mainWindow());
        tarvel::handOff(QStringLiteral("12,5"));
        Форма1 *w = tarvel::mainWindow();
        QVERIFY(w && w->isVisible());
        QCOMPARE(gt::text(w, "Поле1"), QStringLiteral("12,5"));
        QCOMPARE(gt::text(w, "Поле2"), QStringLiteral("0"));
        QCOMPARE(gt::text(w, "Знак"), QStringLiteral(" П"));
    }
};

QTEST_MAIN(CalculatorTest)
#include "calculator_test.moc"
