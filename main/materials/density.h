#pragma once
// Densities: common materials found by the first letters of their names, and
// the grades of specialised groups of alloys, steels and plastics.

#include "shell/window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace density {
struct Group;
}

class Форма43 : public tarvel::ToolWindow {
public:
    Форма43();

    // Lists the common materials whose names begin with the search text.
    void Отбор();

private:
    void showMaterial();
    void pickGroup();
    void pickGrade();

    QLineEdit *Текст1 = nullptr;
    QListWidget *P0 = nullptr;
    QLabel *P1 = nullptr;
    QLineEdit *P2 = nullptr;
    QComboBox *P3 = nullptr;
    QListWidget *P4 = nullptr;
    QLabel *P5 = nullptr;
    QLineEdit *P6 = nullptr;
    QLabel *P7 = nullptr;
    // The group whose grades the grade list shows, if any.
    const density::Group *m_listed = nullptr;
};
