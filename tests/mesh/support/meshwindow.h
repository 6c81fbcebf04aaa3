#pragma once
// Drives the mesh window through its controls as a user would.

#include "form1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <memory>

// The texts of the designation row, box by box.
struct MeshRow {
    QString type, roll, diamProd, classProd, stepProd, stepProdAdd, diamPop, classPop, stepPop, stepPopAdd,
        width, length, free1, free2, freePop;
};

class MeshWindow
{
public:
    MeshWindow();   // pins the locale to Russian; stops any document opener

    vexlo::TForm1 &form() { return *m_form; }
    template <class T = QWidget>
    T *get(const char *name) const
    {
        T *w = m_form->findChild<T *>(QLatin1String(name));
        if (!w) qFatal("no control %s", name);
        return w;
    }
    QComboBox *combo(const char *name) const { return get<QComboBox>(name); }

    // Picks an item by its text, as from the drop-down list.
    void pick(const char *name, const QString &item);
    // Replaces a box's text by typing (select all, then the keys).
    void type(const char *name, const QString &text);
    // Sets the whole row of the designation at once (from code: no handler
    // runs), then runs the report. Empty strings leave a box empty.
    void setRow(const QString &type, const QString &roll, const QString &diamProd, const QString &classProd,
                const QString &stepProd, const QString &stepProdAdd, const QString &diamPop,
                const QString &classPop, const QString &stepPop, const QString &stepPopAdd,
                const QString &width, const QString &length, const QString &free1, const QString &free2,
                const QString &freePop);
    void setRow(const MeshRow &r)
    {
        setRow(r.type, r.roll, r.diamProd, r.classProd, r.stepProd, r.stepProdAdd, r.diamPop, r.classPop,
               r.stepPop, r.stepPopAdd, r.width, r.length, r.free1, r.free2, r.freePop);
    }
    void setChecksOff(bool off);
    QStringList report();           // runs "Рассчитать" and returns the pane's lines
    QStringList paneLines() const;  // the pane's lines as they stand
    QStringList items(const char *name) const;

private:
    std::unique_ptr<vexlo::TForm1> m_form;
};
