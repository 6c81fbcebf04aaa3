#pragma once
// The eccentric window: the shim under one jaw of a three-jaw chuck for a
// wanted eccentricity, or the eccentricity a given shim gives.

#include "planeframe.h"

class Форма56 : public plane::PlaneWindow {
public:
    Форма56();

    // The Click of "Считать".
    void compute();

private:
    void choose(bool shim);

    QRadioButton *m_opt1, *m_opt2;
    QLineEdit *m_t1, *m_t2, *m_t3;
    QLabel *m_given, *m_result;
};
