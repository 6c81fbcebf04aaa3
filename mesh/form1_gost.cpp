// The standard's document and the emblem animation.

#include "crestanimation.h"
#include "form1.h"
#include "gostdocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vexlo {

QString TForm1::SaveResourceToFile(const QString &resource, const QString &path)
{
    QFile res(resource);
    if (!res.open(QIODevice::ReadOnly)) return res.errorString();
    return saveAtomically(res.readAll(), path);
}

void TForm1::BtnGostClick()
{
    const QString name = QStringLiteral("Gost.doc");
    QStringList folders;
    for (const QString &f : {m_programFolder, m_dataFolder})
        if (!f.isEmpty()) folders.append(f);

    // A document already written (or put there by the user) is opened as it is.
    QString path;
    for (const QString &folder : folders) {
        const QString candidate = QDir(folder).filePath(name);
        if (QFileInfo(candidate).isFile()) {
            path = candidate;
            break;
        }
    }
    // Otherwise it is written into the program's folder or, where that
    // cannot be written, into the user's data folder.
    if (path.isEmpty()) {
        QString firstError;
        for (const QString &folder : folders) {
            const QString candidate = QDir(folder).filePath(name);
            const QString error = SaveResourceToFile(QStringLiteral(":/mesh/Gost.doc"), candidate);
            if (error.isEmpty()) {
                path = candidate;
                break;
            }
            if (firstError.isEmpty()) firstError = error;
        }
        if (path.isEmpty()) {
            AddLine(QStringLiteral("ОШИБКА: не удалось записать файл ") + name + QStringLiteral(": ") + firstError);
            return;
        }
    }
    if (!openDocument(QUrl::fromLocalFile(path)))
        AddLine(QStringLiteral("ОШИБКА: не удалось открыть файл ") + QDir::toNativeSeparators(path));
}

void TForm1::ImageCrestMouseDown(Qt::MouseButton button, bool doubleClick)
{
    if (button == Qt::RightButton && doubleClick) AnimateCrest->setActive(!AnimateCrest->isActive());
}

} // namespace vexlo
