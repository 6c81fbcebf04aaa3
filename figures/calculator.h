#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace quorst {

// Starting the desktop's calculator. The first program of
// calculatorPrograms() found on the PATH is started detached, with no
// shell and no arguments. When none is found, or it cannot be started, a
// message box says so.
QStringList calculatorPrograms();

// Returns true when a calculator was started.
bool startCalculator(QWidget *parent);

// Seams for tests: the finder maps a program name to its full path (empty when
// not found), the starter starts a program with its arguments. An empty
// function restores the real one (QStandardPaths::findExecutable,
// QProcess::startDetached).
using ExecutableFinder = std::function<QString(const QString &name)>;
using ProgramStarter = std::function<bool(const QString &program, const QStringList &args)>;
void setExecutableFinder(ExecutableFinder finder);
void setProgramStarter(ProgramStarter starter);

} // namespace quorst
