#pragma once
// The roughness window: how surface roughness is marked on drawings, with
// the pattern and the sign of each lay direction.

#include "shell/window.h"

class Форма27 : public tarvel::ToolWindow {
public:
    Форма27();

private:
    void showDirection();

    QComboBox *Комбо1;
    QLabel *Изображение1, *Изображение8;
};
