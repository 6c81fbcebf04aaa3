#pragma once
// What the bent channel and bent angle windows share: a designation list `N`
// of fixed-column items, chosen by a kind (`Опция3` equal, `Опция4` unequal)
// and a steel group (`Опция5` first, `Опция6` second), and the four list
// fillers `Г1` to `Г4`, one for each pair.

#include "sectionframe.h"

#include <QComboBox>
#include <functional>
#include <span>
#include <string_view>

namespace sections {

class BentFrame : public SectionFrame {
public:
    using SectionFrame::SectionFrame;

    // Fill `N` with the list of equal/first, equal/second, unequal/first and
    // unequal/second, then finish as the window does (filled()).
    void Г1() { fillWith(m_lists[0]); }
    void Г2() { fillWith(m_lists[1]); }
    void Г3() { fillWith(m_lists[2]); }
    void Г4() { fillWith(m_lists[3]); }

protected:
    using Items = std::span<const std::string_view>;

    void setLists(Items g1, Items g2, Items g3, Items g4);

    // Wires the four options. A kind click runs the filler of that kind and
    // the chosen steel group, then kindChosen(equal); a steel-group click runs
    // the filler of the chosen kind and that group, then groupChosen.
    void wireOptions(std::function<void(bool equal)> kindChosen, std::function<void()> groupChosen);

    // The last step of every filler, after the items are in.
    virtual void filled() = 0;

    QComboBox *N = nullptr;
    QRadioButton *Опция3 = nullptr, *Опция4 = nullptr, *Опция5 = nullptr, *Опция6 = nullptr;

private:
    void fillWith(Items items);

    Items m_lists[4];
};

} // namespace sections
