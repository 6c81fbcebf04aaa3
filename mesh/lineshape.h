#pragma once
#include <QWidget>

namespace vexlo {

// A horizontal black line 2 pixels wide across the middle of its box,
// without arrow heads: the fraction bars of the designation row.
class LineShape : public QWidget
{
public:
    explicit LineShape(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *) override;
};

} // namespace vexlo
