// "См. ГОСТ": the document is written once, whole or not at all, and
// handed to the desktop's opener; failures are told in the report pane.

#include "gostdocument.h"
#include "meshwindow.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

namespace {

QByteArray resource()
{
    QFile f(":/mesh/Gost.doc");
    if (!f.open(QIODevice::ReadOnly)) qFatal("no document resource");
    return f.readAll();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

QStringList entries(const QString &folder)
{
    QStringList e = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    e.sort();   // plain code point order
    return e;
}

// Runs "См. ГОСТ" and returns the paths the opener was given.
QStringList clickGost(MeshWindow &w, bool openerSucceeds = true)
{
    QStringList opened;
    vexlo::setDocumentOpener([&](const QUrl &url) {
        opened.append(url.toLocalFile());
        return openerSucceeds;
    });
    QTest::mouseClick(w.get<QPushButton>("BtnGost"), Qt::LeftButton);
    vexlo::setDocumentOpener([](const QUrl &) { return true; });
    return opened;
}

} // namespace

class DocumentTest : public QObject
{
    Q_OBJECT
private slots:
    void documentIsAnInertDocument();
    void firstClickWritesAndOpens();
    void presentFileIsNotRewritten();
    void unwritableProgramFolderFallsBackToDataFolder();
    void failedWriteLeavesNoFile();
    void failedOpenIsTold();
};

void DocumentTest::documentIsAnInertDocument()
{
    const QByteArray doc = resource();
    QVERIFY(doc.startsWith("{\\rtf1"));
    QVERIFY(!doc.contains("\\object"));
    QVERIFY(!doc.contains("\\field"));
}

void DocumentTest::firstClickWritesAndOpens()
{
    QTemporaryDir tmp;
    const QString program = tmp.filePath("Program Files/Вексло");   // blanks and Cyrillic in the path
    const QString data = tmp.filePath("data");
    QDir().mkpath(program);
    MeshWindow w;
    w.form().setDocumentFolders(program, data);
    const QString path = QDir(program).filePath("Gost.doc");
    QCOMPARE(clickGost(w), QStringList{path});
    QCOMPARE(readFile(path), resource());
    QCOMPARE(entries(program), QStringList{"Gost.doc"});
    QVERIFY(!QDir(data).exists());
    QVERIFY(w.paneLines().isEmpty());
}

void DocumentTest::presentFileIsNotRewritten()
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("Gost.doc");
    writeFile(path, "edited by the user");
    MeshWindow w;
    w.form().setDocumentFolders(tmp.path(), tmp.filePath("data"));
    QCOMPARE(clickGost(w), QStringList{path});
    QCOMPARE(clickGost(w), QStringList{path});
    QCOMPARE(readFile(path), QByteArray("edited by the user"));
}

void DocumentTest::unwritableProgramFolderFallsBackToDataFolder()
{
    QTemporaryDir tmp;
    writeFile(tmp.filePath("plain-file"), "x");
    const QString program = tmp.filePath("plain-file/bin");   // under a file: cannot be created
    const QString data = tmp.filePath("data");
    MeshWindow w;
    w.form().setDocumentFolders(program, data);
    const QString path = QDir(data).filePath("Gost.doc");
    QCOMPARE(clickGost(w), QStringList{path});
    QCOMPARE(readFile(path), resource());
    // The next click finds it there.
    QCOMPARE(clickGost(w), QStringList{path});

    // A directory in the document's place: the write fails at the rename
    // and leaves no temporary file beside it.
    QTemporaryDir tmp2;
    QDir().mkpath(tmp2.filePath("Gost.doc/inside"));
    MeshWindow w2;
    w2.form().setDocumentFolders(tmp2.path(), tmp2.filePath("data"));
    QCOMPARE(clickGost(w2), QStringList{tmp2.filePath("data/Gost.doc")});
    QCOMPARE(entries(tmp2.path()), (QStringList{"Gost.doc", "data"}));
}

void DocumentTest::failedWriteLeavesNoFile()
{
    QTemporaryDir tmp;
    const QString program = tmp.filePath("program");
    const QString data = tmp.filePath("data");
    QDir().mkpath(program);
    QDir().mkpath(data);
    MeshWindow w;
    w.form().setDocumentFolders(program, data);

    // Files may grow to 1000 bytes only: every write fails half-way.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 1000;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const QStringList opened = clickGost(w);
    setrlimit(RLIMIT_FSIZE, &old);

    QCOMPARE(opened, QStringList());
    QCOMPARE(entries(program), QStringList());
    QCOMPARE(entries(data), QStringList());
    const QStringList lines = w.paneLines();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith("ОШИБКА: не удалось записать файл Gost.doc: "), qPrintable(lines.first()));

    // Nothing half-written stays in the way: the next click writes it whole.
    QCOMPARE(clickGost(w), QStringList{QDir(program).filePath("Gost.doc")});
    QCOMPARE(readFile(QDir(program).filePath("Gost.doc")), resource());
}

void DocumentTest::failedOpenIsTold()
{
    QTemporaryDir tmp;
    MeshWindow w;
    w.form().setDocumentFolders(tmp.path(), tmp.filePath("data"));
    w.report();   // the report stays; the failure is added below it
    const int before = w.paneLines().size();
    clickGost(w, false);
    const QStringList lines = w.paneLines();
    QCOMPARE(lines.size(), before + 1);
    QCOMPARE(lines.last(), "ОШИБКА: не удалось открыть файл " + QDir::toNativeSeparators(tmp.filePath("Gost.doc")));
}

QTEST_MAIN(DocumentTest)
#include "document_test.moc"
