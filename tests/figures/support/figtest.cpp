/*
 * Support shared by the figure tests. Between begin and end, message boxes the program would show
 * go through quorst's capture hook into a list, and a repeating five-second timer closes any modal
 * dialog still open and remembers that it had to. begin must have run before end, because the
 * timer end stops is created in begin. The control lookups end the whole process with qFatal
 * instead of failing one test.
 */
#include "figtest.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace figtest {

namespace {
// File-local state shared by begin, end and the accessors; it outlives single tests and begin
// resets it.
QList<quorst::Message> g_messages;
// Created on the first begin only and parented to qApp, then reused by every later test.
QTimer *g_watchdog = nullptr;
// Lets end fail a test whose dialog the watchdog already closed, when no modal widget is left to
// detect.
bool g_modalLeftOpen = false;
} // namespace

void begin()
{
    g_messages.clear();
    g_modalLeftOpen = false;
    quorst::setMessageCapture([](const quorst::Message &m) { g_messages.append(m); });
    if (!g_watchdog) {
        g_watchdog = new QTimer(qApp);
        // QTimer repeats by default, so a test stuck in a modal exec is released about every five
        // seconds.
        g_watchdog->setInterval(5000);
        QObject::connect(g_watchdog, &QTimer::timeout, [] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                g_modalLeftOpen = true;
                w->close();
            }
        });
    }
    g_watchdog->start();
}

void everyPage()
{
    QTest::addColumn<int>("page");
    QTest::newRow("pyramid") << 0;
    QTest::newRow("cone") << 1;
    QTest::newRow("torus and prism") << 2;
}

void end()
{
    g_watchdog->stop();
    quorst::setMessageCapture({});
    // Evaluated before the leftover dialog is closed, so that dialog still counts as left open.
    const bool open = g_modalLeftOpen || QApplication::activeModalWidget() != nullptr;
    if (QWidget *w = QApplication::activeModalWidget())
        w->close();
    // The check comes after the close, so a failing test leaves no dialog behind for the next one.
    QVERIFY2(!open, "a modal dialog was left open");
}

const QList<quorst::Message> &messages()
{
    return g_messages;
}

void clearMessages()
{
    g_messages.clear();
}

QLineEdit *edit(QWidget *root, const QString &name)
{
    auto *e = root->findChild<QLineEdit *>(name);
    // qFatal stops the whole run, not just the current test, so a renamed control ends every later
    // test as well.
    if (!e)
        qFatal("no edit %s", qPrintable(name));
    return e;
}

QPushButton *button(QWidget *root, const QString &name)
{
    auto *b = root->findChild<QPushButton *>(name);
    if (!b)
        qFatal("no button %s", qPrintable(name));
    return b;
}

void type(QLineEdit *e, const QString &text)
{
    e->setFocus();
    e->selectAll();
    // insert("") would not replace the selection, so del() removes the selected text and an empty
    // text still makes one change.
    if (text.isEmpty())
        e->del();
    else
        e->insert(text); // one change, as a paste over the selection
}

} // namespace figtest
