#pragma once
// Cylinder and pipe with sharp, chamfered or rounded edges.

#include "solidframe.h"

class Форма4 : public solids::SolidFrame {
public:
    Форма4();

    void AA();
    void Очистить();
    void Рисунок();

private:
    QLineEdit *m_D, *m_d, *m_L, *m_edge[4];
    QLabel *m_dLabel, *m_edgeLabel[4];
    QLineEdit *m_area, *m_volume, *m_mass;
    QRadioButton *m_cyl, *m_pipe, *m_sharp, *m_chamfer, *m_fillet;
    QLabel *m_picture;
};
