/*
 * Keeps the four designation lists and wires the kind and steel-group options to them. Each click
 * reads the other pair's checked option and runs the matching filler, which fills `N` and calls
 * filled(); then the caller's callback runs. setLists must run before any filler, because each
 * filler reads m_lists.
 */
#include "bentframe.h"

#include "shell/events.h"

namespace sections {

void BentFrame::setLists(Items g1, Items g2, Items g3, Items g4)
{
    m_lists[0] = g1;
    m_lists[1] = g2;
    m_lists[2] = g3;
    m_lists[3] = g4;
}

void BentFrame::wireOptions(std::function<void(bool equal)> kindChosen, std::function<void()> groupChosen)
{
    ev::onOptionClick(Опция3, [this, kindChosen] {
        // The conditional stands as a statement: with the first steel group checked, the equal
        // kind takes the Г1 list, otherwise the Г2 list.
        Опция5->isChecked() ? Г1() : Г2();
        kindChosen(true);
    });
    ev::onOptionClick(Опция4, [this, kindChosen] {
        Опция5->isChecked() ? Г3() : Г4();
        kindChosen(false);
    });
    ev::onOptionClick(Опция5, [this, groupChosen] {
        Опция3->isChecked() ? Г1() : Г3();
        groupChosen();
    });
    ev::onOptionClick(Опция6, [this, groupChosen] {
        Опция3->isChecked() ? Г2() : Г4();
        groupChosen();
    });
}

void BentFrame::fillWith(Items items)
{
    QStringList list;
    list.reserve(qsizetype(items.size()));
    for (std::string_view item : items)
        list << qs(item);
    ev::fill(N, list);
    filled();
}

} // namespace sections
