#pragma once
// The welding terms window: terms of welded joints and welds with their
// definitions and, for some, a drawing.

#include "shell/window.h"

#include <QLabel>
#include <QListWidget>

class Форма33 : public tarvel::ToolWindow {
public:
    Форма33();

    // Hides every drawing.
    void Рисунок();

private:
    void termChosen();

    QListWidget *Список1 = nullptr;
    QLabel *Метка1 = nullptr;
    QLabel *Изображения[13] = {};
};
