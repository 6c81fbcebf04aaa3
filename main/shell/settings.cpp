/*
 * Finds the settings file and keeps one double in it at byte offset 1000. A path set through
 * overridePath wins over both lookups; otherwise the file beside the executable is used when it
 * can be written, else the one in the configuration folder. Failures end quietly, with 0 read or
 * nothing written.
 */
#include "settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtEndian>
#include <cmath>
#include <cstring>

namespace tarvel::settings {

static QString &overridden()
{
    static QString p;
    return p;
}

void overridePath(const QString &path)
{
    overridden() = path;
}

static QString besideExecutable()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Tarvel.dat"));
}

static QString inConfigFolder()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return QDir(dir.isEmpty() ? QDir::homePath() : dir).filePath(QStringLiteral("Tarvel.dat"));
}

QString writePath()
{
    if (!overridden().isEmpty())
        return overridden();
    const QString exe = besideExecutable();
    const QFileInfo fi(exe);
    // An existing file must itself be writable; a missing one needs a writable folder to be
    // created in.
    if (fi.exists() ? fi.isWritable() : QFileInfo(fi.absolutePath()).isWritable())
        return exe;
    return inConfigFolder();
}

QString readPath()
{
    if (!overridden().isEmpty())
        return overridden();
    const QString exe = besideExecutable();
    // Reading takes the configuration file only when the one beside the executable is not writable
    // and the configuration file exists.
    if (QFileInfo(exe).isWritable() || !QFileInfo::exists(inConfigFolder()))
        return exe;
    return inConfigFolder();
}

double readWidth()
{
    QFile f(readPath());
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    if (f.size() < 1008 || !f.seek(1000))
        return 0;
    char buf[8];
    if (f.read(buf, 8) != 8)
        return 0;
    const quint64 bits = qFromLittleEndian<quint64>(buf);
    double v;
    std::memcpy(&v, &bits, 8);
    return std::isfinite(v) ? v : 0;
}

void writeWidth(double widthTw)
{
    const QString path = writePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return;
    // A shorter file grows to 1000 bytes so that the seek lands on the offset; opening read-write
    // keeps the bytes already there.
    if (f.size() < 1000 && !f.resize(1000))
        return;
    if (!f.seek(1000))
        return;
    quint64 bits;
    std::memcpy(&bits, &widthTw, 8);
    char buf[8];
    qToLittleEndian<quint64>(bits, buf);
    f.write(buf, 8);
}

} // namespace tarvel::settings
