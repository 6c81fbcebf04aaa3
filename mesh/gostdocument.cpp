/*
 * Saves files atomically through QSaveFile and opens documents through a replaceable opener.
 * openDocument uses the opener set by setDocumentOpener when one is set, and QDesktopServices
 * otherwise.
 */
#include "gostdocument.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace vexlo {

namespace {
DocumentOpener &opener()
{
    // A function-local static, created on first use and shared by openDocument and
    // setDocumentOpener.
    static DocumentOpener o;
    return o;
}
} // namespace

QString saveAtomically(const QByteArray &content, const QString &path)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QStringLiteral("не удалось создать папку");
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return f.errorString();
    // A short write is cancelled so that any existing file stays as it was. The error text is read
    // before cancelWriting.
    if (f.write(content) != content.size()) {
        const QString e = f.errorString();
        f.cancelWriting();
        return e;
    }
    if (!f.commit()) return f.errorString();
    return {};
}

bool openDocument(const QUrl &url)
{
    if (opener()) return opener()(url);
    return QDesktopServices::openUrl(url);
}

void setDocumentOpener(DocumentOpener o) { opener() = std::move(o); }

} // namespace vexlo
