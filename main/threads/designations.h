#pragma once
// The thread designations window: example designations and the kind of
// thread each stands for.

#include "threadframe.h"

class Rez_Vid : public threads::ThreadWindow {
public:
    Rez_Vid();

private:
    QListWidget *Список1;
    QLabel *Текст1;
};
