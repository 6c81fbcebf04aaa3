#pragma once
// Cylinder or pipe with one end cut at an angle.

#include "solidframe.h"

class Форма65 : public solids::SolidFrame {
public:
    Форма65();

    void AA();
    void Очистить();

private:
    QLineEdit *m_D, *m_d, *m_H, *m_A, *m_h, *m_area, *m_cut, *m_volume, *m_mass;
    QLabel *m_dLabel, *m_cylPicture, *m_pipePicture;
    QRadioButton *m_cyl, *m_pipe;
};
