#pragma once
// The settings file "Tarvel.dat": the main window's width in twips as a
// little-endian double at byte offset 1000. It lies beside the executable;
// where that folder cannot be written, in the user's configuration folder.

#include <QString>

namespace tarvel::settings {

// Width stored in the file, or 0 when there is none (missing, short,
// unreadable file, or a value that is no finite number).
double readWidth();
// Stores the width; failures are ignored (the program must not depend on it).
void writeWidth(double widthTw);
// The file used for reading (the first existing one) and for writing.
QString readPath();
QString writePath();
// Tests point the file elsewhere; an empty path restores the default.
void overridePath(const QString &path);

} // namespace tarvel::settings
