#pragma once
// The tolerances and fits window: the two limit deviations of a hole or
// shaft field chosen by size interval, quality and basic deviation letter;
// it opens the four tolerance windows and shows, enlarged, the table that
// replaces the fields of the former system of fits.

#include "shell/window.h"

#include <QComboBox>
#include <QLabel>

class Форма28 : public tarvel::ToolWindow {
public:
    Форма28();

    // Refills the letter list for the chosen quality, then runs AA.
    void a();
    // Looks up and shows the limit deviations of the chosen field.
    void AA();

private:
    void sizeSwitch();
    void fieldName();

    QComboBox *НР, *Комбо1, *ПД;
    QLabel *Метка5, *ВО, *НО, *Метка6, *Изображение1;
    int m_size = 1;
};

namespace fits {

// A looked-up field: the standard tolerance (absent for a quality outside
// 5..17 or an unknown interval), the upper and the lower deviation.
struct Field {
    bool hasTolerance = false;
    double tolerance = 0;
    double upper = 0;
    double lower = 0;
};

// Standard tolerance of an interval text and quality, or false.
bool standardTolerance(const QString &interval, double quality, double &out);
// Whether the text is one of the size intervals.
bool isInterval(const QString &interval);
// The further letters (after "Н", "h", "js") offered for a quality.
QStringList lettersFor(double quality);

} // namespace fits
