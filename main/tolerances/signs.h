#pragma once
// The tolerance signs window: the fifteen signs of form and position
// tolerances; the sign under the mouse pointer is named with its group.

#include "shell/window.h"

#include <QLabel>

class Форма61 : public tarvel::ToolWindow {
public:
    Форма61();

    // Empties the group and shows the hint in the name label.
    void Имя();

protected:
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    QLabel *Метка2, *Метка3;
};
