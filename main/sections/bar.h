#pragma once
// Bar window: section areas and masses (or lengths) of round, hexagon and
// square bars of one inscribed-circle diameter.

#include "sectionframe.h"
#include "sheet.h"

#include <QComboBox>

class Форма14 : public sections::SectionFrame {
public:
    Форма14();
    void AAA() { recompute(); }

protected:
    void compute() override;

private:
    QComboBox *Комбо1;
    QLineEdit *d, *L, *K, *S[3], *M[3];
};
