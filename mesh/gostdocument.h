#pragma once
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>

namespace vexlo {

// Writes `content` to `path` atomically: the file appears whole or not at
// all. Creates the folder when missing. Returns the error text, empty on
// success.
QString saveAtomically(const QByteArray &content, const QString &path);

// Opens a file with the desktop's "open"; returns false when nothing could
// open it. Tests replace the opener so that nothing is launched.
using DocumentOpener = std::function<bool(const QUrl &)>;
bool openDocument(const QUrl &url);
void setDocumentOpener(DocumentOpener opener);   // empty: the desktop's

} // namespace vexlo
