// The input lists of the designation row and the handlers that keep them
// consistent with one another and with the standard's tables.

#include "convert.h"
#include "form1.h"
#include "meshtables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace vexlo {

namespace {

// Wire class names; the diameter handlers treat 5 and below as wire diameters.
bool isWire(const QString &c) { return c == QLatin1String("BpI") || c == QLatin1String("BI"); }

// Bar class names, which a diameter of 5 or below must not keep.
bool isBar(const QString &c)
{
    return c == QLatin1String("AI") || c == QLatin1String("AII") || c == QLatin1String("AIII")
           || c == QLatin1String("AIIIC");
}

// Empties a box's list; an editable box keeps the text it shows.
void emptyList(QComboBox *c)
{
    // Clearing an editable box also clears its edit, so the shown text is put back; the blocker
    // keeps the box's own change signals quiet.
    const QSignalBlocker block(c);
    const QString shown = c->isEditable() ? c->currentText() : QString();
    c->clear();
    if (c->isEditable()) c->setEditText(shown);
}

// Appends items; appending chooses nothing, so an editable box keeps its text.
void appendTexts(QComboBox *c, const QStringList &items)
{
    // QComboBox chooses the first item when items go into an empty list; restoring the old index,
    // -1 after emptyList, undoes that choice, and an editable box gets its text back.
    const QSignalBlocker block(c);
    const QString shown = c->currentText();
    const int current = c->currentIndex();
    c->addItems(items);
    if (c->isEditable()) {
        c->setCurrentIndex(current);
        c->setEditText(shown);
    } else {
        c->setCurrentIndex(current);
    }
}

void append(QComboBox *c, std::span<const int> values)
{
    QStringList items;
    for (int v : values) items.append(QString::number(v));
    appendTexts(c, items);
}

// QList storage is contiguous, so it can be viewed as a span.
void append(QComboBox *c, const QList<int> &values) { append(c, std::span<const int>(values)); }

// Class names are plain Latin text.
void append(QComboBox *c, std::span<const char *const> texts)
{
    QStringList items;
    for (const char *t : texts) items.append(QString::fromLatin1(t));
    appendTexts(c, items);
}

// Chooses the first item, which shows its text; nothing in an empty list.
void chooseFirst(QComboBox *c)
{
    const QSignalBlocker block(c);
    if (c->count() > 0) {
        c->setCurrentIndex(0);
        if (c->isEditable()) c->setEditText(c->itemText(0));
    }
}

// Throws ConversionError on any text that is not a number; each handler's catch then ends that
// handler quietly.
int readInt(const QComboBox *c) { return toInt32(c->currentText()); }

// The first item of a class list that passes `keep`; empty when none does.
template <class Pred>
QString firstClass(const QComboBox *c, Pred keep)
{
    for (int i = 0; i < c->count(); ++i)
        if (keep(c->itemText(i))) return c->itemText(i);
    return {};
}

// Steps 2 and 3 of a diameter change: the class that fits the diameter.
void fitClassToDiameter(QComboBox *diam, QComboBox *cls)
{
    // Example: diameter 4 with class AIII, which is not wire, takes the first item that is not a
    // bar class, such as BpI, or an empty text if there is none. Diameters from 6 drop a wire
    // class in the same way. A blank diameter throws before anything changes.
    const QSignalBlocker block(cls);
    if (readInt(diam) >= 6 && isWire(cls->currentText()))
        cls->setEditText(firstClass(cls, [](const QString &c) { return !isWire(c); }));
    if (readInt(diam) <= 5 && !isWire(cls->currentText()))
        cls->setEditText(firstClass(cls, [](const QString &c) { return !isBar(c); }));
}

} // namespace

// Refills the six lists from the type's row, chooses the first item of each, then runs the
// dependent handlers in this order. An unknown type leaves the lists empty, and a throw at any
// step skips the rest of the chain.
void TForm1::CBTypeChange()
{
    if (CheckBoxOff->isChecked()) return;
    try {
        QComboBox *const lists[] = {CBDiamProd, CBDiamPop, CBStepProd, CBStepPop, CBClassProd, CBClassPop};
        for (QComboBox *c : lists) emptyList(c);
        // Read after the lists are emptied, so a failed read leaves all six lists empty.
        const int t = readInt(CBType);
        if (const MeshTypeRow *row = meshTypeRow(t)) {
            append(CBDiamProd, row->diamProd);
            append(CBDiamPop, row->diamPop);
            append(CBStepProd, row->stepProd);
            append(CBStepPop, row->stepPop);
            append(CBClassProd, row->classProd);
            append(CBClassPop, row->classPop);
        }
        for (QComboBox *c : lists) chooseFirst(c);
        CBDiamProdChange();
        CBStepProdChange();
        CBStepPopChange();
        CBClassProdChange();
        CBClassPopChange();
        ShowTypeHelp(unsigned(t));
    } catch (...) {
    }
}

// Rebuilds the roll list: "С" alone for diameters of 6 and up; for 5 and below, "Ср" is added and
// chosen, e.g. 4 gives С and Ср with Ср shown.
void TForm1::CBDiamProdChange()
{
    if (CheckBoxOff->isChecked()) return;
    try {
        {
            const QSignalBlocker block(CBRoll);
            CBRoll->clear();
            CBRoll->addItem(QStringLiteral("С"));
            // If the diameter read below throws, the roll box is left with no mark chosen.
            CBRoll->setCurrentIndex(-1);   // nothing chosen until a mark is
        }
        fitClassToDiameter(CBDiamProd, CBClassProd);
        const QSignalBlocker block(CBRoll);
        if (readInt(CBDiamProd) <= 5) {
            CBRoll->addItem(QStringLiteral("Ср"));
            CBRoll->setCurrentIndex(1);
        } else {
            CBRoll->setCurrentIndex(0);
        }
    } catch (...) {
    }
}

void TForm1::CBDiamPopChange()
{
    if (CheckBoxOff->isChecked()) return;
    try {
        fitClassToDiameter(CBDiamPop, CBClassPop);
    } catch (...) {
    }
}

// Rebuilds the longitudinal diameters for the type and class and chooses the first of them.
void TForm1::CBClassProdChange()
{
    if (CheckBoxOff->isChecked()) return;
    try {
        emptyList(CBDiamProd);
        append(CBDiamProd, classDiametersProd(readInt(CBType), CBClassProd->currentText()));
        chooseFirst(CBDiamProd);
    } catch (...) {
    }
}

void TForm1::CBClassPopChange()
{
    if (CheckBoxOff->isChecked()) return;
    try {
        emptyList(CBDiamPop);
        append(CBDiamPop, classDiametersPop(readInt(CBType), CBClassPop->currentText()));
        chooseFirst(CBDiamPop);
    } catch (...) {
    }
}

// The extra pitches depend on the type and the pitch; erasing the pitch text makes readInt throw
// after the list is emptied, so the extra list stays empty.
void TForm1::CBStepProdChange()
{
    if (CheckBoxOff->isChecked()) return;
    try {
        emptyList(CBStepProdAdd);
        append(CBStepProdAdd, extraPitchesProd(readInt(CBType), readInt(CBStepProd)));
    } catch (...) {
    }
}

void TForm1::CBStepPopChange()
{
    if (CheckBoxOff->isChecked()) return;
    try {
        // The transverse extras depend on the type alone.
        emptyList(CBStepPopAdd);
        append(CBStepPopAdd, extraPitchesPop(readInt(CBType)));
    } catch (...) {
    }
}

} // namespace vexlo
