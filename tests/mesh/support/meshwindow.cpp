/*
 * Drives a vexlo::TForm1 the way a user would, for the tests. The constructor fixes the locale and
 * a do-nothing document opener before creating the form. pick and type work through signals and
 * key clicks so the form's handlers run, while setRow writes every field through setters. report
 * presses BtnGo and reads MemoInfo back as lines, with every widget found by object name.
 */
#include "meshwindow.h"

#include "gostdocument.h"

#include <QLocale>
#include <QTest>

MeshWindow::MeshWindow()
{
    // Set before the form is built, so the form starts with the Russian decimal comma.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // The opener is replaced by a lambda that just returns true, so asking for a document opens
    // nothing.
    vexlo::setDocumentOpener([](const QUrl &) { return true; });
    m_form = std::make_unique<vexlo::TForm1>();
}

void MeshWindow::pick(const char *name, const QString &item)
{
    QComboBox *c = combo(name);
    const int i = c->findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // The match is exact and case-sensitive, and a missing item aborts the whole run.
    if (i < 0) qFatal("no item %s in %s", qPrintable(item), name);
    c->setCurrentIndex(i);
    // setCurrentIndex does not emit activated, so the signal is emitted by hand, as a user's pick
    // would.
    emit c->activated(i);
}

void MeshWindow::type(const char *name, const QString &text)
{
    QWidget *w = get<QWidget>(name);
    QLineEdit *edit = qobject_cast<QLineEdit *>(w);
    if (auto *c = qobject_cast<QComboBox *>(w)) edit = c->lineEdit();
    // Selecting all makes the typed text replace the old one; for empty text, one Backspace
    // removes the selection.
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(w, Qt::Key_Backspace);
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(w, char(c.unicode()));
        else   // a letter that no ASCII key gives, as a keyboard layout would type it
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void MeshWindow::setRow(const QString &type, const QString &roll, const QString &diamProd,
                        const QString &classProd, const QString &stepProd, const QString &stepProdAdd,
                        const QString &diamPop, const QString &classPop, const QString &stepPop,
                        const QString &stepPopAdd, const QString &width, const QString &length,
                        const QString &free1, const QString &free2, const QString &freePop)
{
    // Editable boxes take the text directly. A fixed box gets the text appended when it is
    // missing, then selected, so any roll text can be set.
    auto setCombo = [this](const char *name, const QString &text) {
        QComboBox *c = combo(name);
        if (c->isEditable()) {
            c->setEditText(text);
        } else {
            if (c->findText(text) < 0) c->addItem(text);
            c->setCurrentIndex(c->findText(text));
        }
    };
    setCombo("CBType", type);
    setCombo("CBRoll", roll);
    setCombo("CBDiamProd", diamProd);
    setCombo("CBClassProd", classProd);
    setCombo("CBStepProd", stepProd);
    setCombo("CBStepProdAdd", stepProdAdd);
    setCombo("CBDiamPop", diamPop);
    setCombo("CBClassPop", classPop);
    setCombo("CBStepPop", stepPop);
    setCombo("CBStepPopAdd", stepPopAdd);
    get<QLineEdit>("EditWidth")->setText(width);
    get<QLineEdit>("EditLength")->setText(length);
    get<QLineEdit>("EditFreeProd1")->setText(free1);
    get<QLineEdit>("EditFreeProd2")->setText(free2);
    get<QLineEdit>("EditFreePop")->setText(freePop);
}

void MeshWindow::setChecksOff(bool off)
{
    QCheckBox *c = get<QCheckBox>("CheckBoxOff");
    // Clicks only when the state differs, so calling twice with the same value leaves it
    // unchanged; x = 5 at half height aims at the check indicator.
    if (c->isChecked() != off) QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, c->height() / 2));
}

QStringList MeshWindow::report()
{
    QTest::mouseClick(get<QPushButton>("BtnGo"), Qt::LeftButton);
    return paneLines();
}

QStringList MeshWindow::paneLines() const
{
    const QString text = get<QPlainTextEdit>("MemoInfo")->toPlainText();
    // An empty pane gives an empty list, since split on "" would return one empty string.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

QStringList MeshWindow::items(const char *name) const
{
    QStringList out;
    const QComboBox *c = combo(name);
    for (int i = 0; i < c->count(); ++i) out.append(c->itemText(i));
    return out;
}
