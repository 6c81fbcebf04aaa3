#pragma once
#include <QObject>

namespace vexlo {

// The key filter of the numeric boxes: the character passes when it is
// Backspace (8), Enter (13) or a digit "0".."9"; every other character code
// becomes 0 and is swallowed.
int CBDiamProdKeyPress(int key);

// Applies CBDiamProdKeyPress to the key presses of the widgets it is
// installed on; keys that carry no character pass.
class DigitKeyFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace vexlo
