/*
 * Sets up the test process once and drives named controls of a window. init routes every message
 * box through msg::setHook into the static list that boxes() returns, answering with g_answer. It
 * also starts a 500 ms timer that aborts the process whenever a modal widget is active. click,
 * setText, pick and doubleClick look controls up through get and fail the test when a name is
 * missing. text instead returns "<missing name>", so the failing comparison shows which control
 * was absent.
 */
#include "guitest.h"
#include "shell/mainwindow.h"
#include "shell/settings.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>

namespace gt {

// Answer for captured boxes. Ok also answers Yes on any box that offers Yes.
static QMessageBox::StandardButton g_answer = QMessageBox::Ok;

QList<msg::Record> &boxes()
{
    static QList<msg::Record> b;
    return b;
}

void clearBoxes()
{
    boxes().clear();
}

QString boxTexts()
{
    QStringList l;
    for (const auto &r : boxes())
        l << r.text;
    // No boxes give an empty string, which is what rows without a message compare against.
    return l.join(QStringLiteral(" | "));
}

void setAnswer(QMessageBox::StandardButton b)
{
    g_answer = b;
}

static QtMessageHandler g_previous = nullptr;

static void quietHandler(QtMsgType type, const QMessageLogContext &ctx, const QString &text)
{
    // The offscreen platform cannot raise windows; that is no fault of ours.
    if (text.contains(QLatin1String("This plugin does not support")))
        return;
    // Every other message goes on to the handler that was installed before, if there was one.
    if (g_previous)
        g_previous(type, ctx, text);
}

void init()
{
    g_previous = qInstallMessageHandler(quietHandler);
    // With the Russian locale, numbers are read and shown with a decimal comma, as the expected
    // strings assume.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    tarvel::setUpApplication();
    // Static, so the folder, and the settings file inside it, last for the whole process.
    static QTemporaryDir dir;
    tarvel::settings::overridePath(dir.filePath(QStringLiteral("Tarvel.dat")));
    msg::setHook([](const msg::Record &r) {
        boxes().append(r);
        if (g_answer == QMessageBox::Ok && (r.buttons & QMessageBox::Yes))
            return QMessageBox::Yes;
        return g_answer;
    });
    // No test may hang on a modal dialog.
    auto *guard = new QTimer(qApp);
    QObject::connect(guard, &QTimer::timeout, [] {
        if (QWidget *m = QApplication::activeModalWidget()) {
            qCritical("a modal dialog was left open: %s", qPrintable(m->windowTitle()));
            // A modal dialog's loop keeps the test's own code from running again, so the process
            // is aborted instead of the test being failed.
            std::abort();
        }
    });
    guard->start(500);
}

void click(const QWidget *w, const QString &name)
{
    auto *b = get<QAbstractButton>(w, name);
    QVERIFY2(b, qPrintable(name));
    b->click();
}

void setText(const QWidget *w, const QString &name, const QString &text)
{
    QWidget *c = get<QWidget>(w, name);
    QVERIFY2(c, qPrintable(name));
    if (auto *e = qobject_cast<QLineEdit *>(c))
        e->setText(text);
    else if (auto *cb = qobject_cast<QComboBox *>(c))
        cb->setEditText(text);
    else if (auto *p = qobject_cast<QPlainTextEdit *>(c))
        p->setPlainText(text);
    else
        QFAIL(qPrintable(QStringLiteral("not a text control: ") + name));
}

QString text(const QWidget *w, const QString &name)
{
    QWidget *c = get<QWidget>(w, name);
    if (!c)
        return QStringLiteral("<missing ") + name + QLatin1Char('>');
    if (auto *e = qobject_cast<QLineEdit *>(c))
        return e->text();
    if (auto *l = qobject_cast<QLabel *>(c))
        return l->text();
    if (auto *cb = qobject_cast<QComboBox *>(c))
        return cb->currentText();
    if (auto *p = qobject_cast<QPlainTextEdit *>(c))
        return p->toPlainText();
    if (auto *b = qobject_cast<QAbstractButton *>(c))
        return b->text();
    return QString();
}

void pick(const QWidget *w, const QString &name, const QString &item)
{
    auto *cb = get<QComboBox>(w, name);
    QVERIFY2(cb, qPrintable(name));
    const int i = cb->findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(i >= 0, qPrintable(QStringLiteral("no item ") + item + QStringLiteral(" in ") + name));
    // setCurrentIndex alone does not emit activated, so both user-choice signals are emitted by
    // hand after the index is set.
    cb->setCurrentIndex(i);
    emit cb->activated(i);
    emit cb->textActivated(item);
}

void doubleClick(const QWidget *w, const QString &name)
{
    QWidget *c = get<QWidget>(w, name);
    QVERIFY2(c, qPrintable(name));
    QTest::mouseDClick(c, Qt::LeftButton);
}

} // namespace gt
