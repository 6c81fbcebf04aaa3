/*
 * Finds and starts an external calculator program. Each name from calculatorPrograms() is looked
 * up in order, and the first non-empty path is started detached; a missing program or a failed
 * start is reported through showMessage. The finder and starter are function-local statics that
 * the test seams replace, and an empty function falls back to QStandardPaths and QProcess.
 */
#include "calculator.h"

#include "messagebox.h"

#include <QProcess>
#include <QStandardPaths>

namespace quorst {

namespace {
ExecutableFinder &finder()
{
    static ExecutableFinder f;
    return f;
}
ProgramStarter &starter()
{
    static ProgramStarter s;
    return s;
}
} // namespace

QStringList calculatorPrograms()
{
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
            QStringLiteral("mate-calc"),        QStringLiteral("galculator"),
            QStringLiteral("qalculate-gtk"),    QStringLiteral("xcalc")};
}

void setExecutableFinder(ExecutableFinder f)
{
    finder() = std::move(f);
}

void setProgramStarter(ProgramStarter s)
{
    starter() = std::move(s);
}

bool startCalculator(QWidget *parent)
{
    QString path;
    for (const QString &name : calculatorPrograms()) {
        // The seam is checked for each name, so installing an empty finder brings back the real
        // lookup at once.
        path = finder() ? finder()(name) : QStandardPaths::findExecutable(name);
        if (!path.isEmpty())
            break;
    }
    if (path.isEmpty()) {
        showMessage(parent, QStringLiteral("Калькулятор не найден."), programTitle(),
                    QMessageBox::Warning);
        return false;
    }
    // The program is started with no arguments.
    const bool started = starter() ? starter()(path, QStringList())
                                   : QProcess::startDetached(path, QStringList());
    if (!started) {
        showMessage(parent, QStringLiteral("Не удалось запустить калькулятор."), programTitle(),
                    QMessageBox::Warning);
        return false;
    }
    return true;
}

} // namespace quorst
