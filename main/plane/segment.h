#pragma once
// The circular segment window: a segment from one of six pairs of givens.

#include "planeframe.h"

class Форма21 : public plane::PlaneWindow {
public:
    Форма21();

    void AAA();
    void Очистить();

private:
    void relabel(int n);

    QRadioButton *m_opt[6];
    QLineEdit *m_a, *m_b, *m_X, *m_AA, *m_H1, *m_L, *m_S;
    QLabel *m_cap[4];
    QLabel *m_angle;
    QLabel *m_la, *m_lh, *m_lR, *m_lA;
};
