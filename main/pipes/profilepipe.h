#pragma once
// Profile pipe window: fourteen types of profile pipes and closed profiles,
// section area and mass from length or length from mass of a chosen size.

#include "sections/sectionframe.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QRadioButton>

namespace pipes::profile {

// The types in the order the window tests their options.
enum Type { T00, T0, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, kTypes };

// One size of a list: its text, and the data the window keeps for it (the
// section data row of a drop-shaped pipe, the radius text of a ГОСТ 25577-83
// profile) or its area in cm² (drop-shaped pipes of type А, flat pipes of
// type Б); 0 where it has none.
struct Size {
    QString text;
    QString data;
    double area = 0;
};

// The size list of a type, in list order.
const QList<Size> &sizes(Type t);
// The items of that list.
QStringList sizeTexts(Type t);

// Name of a type's option button ("Опция00", "Опция0", "Опция1" ... "Опция12").
QString optionName(Type t);

} // namespace pipes::profile

class Форма67 : public sections::SectionFrame {
public:
    Форма67();
    void Вид();
    // Captions and units of the chosen mode; the mode switch also puts the
    // mode's default into the length box.
    void Режим();
    void Обозначение();
    void RR1F();
    void Расчет() { recompute(); }
    void Заполнить1();
    void Заполнить2();
    void Заполнить3();
    void Заполнить4();
    void Заполнить5();
    void Заполнить6();

protected:
    void compute() override;
    void failed() override;

private:
    pipes::profile::Type chosen() const;   // the first type option that is on, or kTypes
    void chooseType(pipes::profile::Type t);
    void pictureClick(pipes::profile::Type t);
    void fillFor(pipes::profile::Type t);
    void fill(pipes::profile::Type t);

    QRadioButton *m_types[pipes::profile::kTypes];
    QLabel *Рисунок1, *Метка7, *Метка9, *Метка12, *Метка13, *Метка16;
    QLineEdit *Метка14, *Текст1, *Текст2, *Текст3, *Текст4, *Текст5, *Текст6, *Текст7, *Текст8, *Текст9,
        *Текст10;
    QComboBox *N;
    QString m_areaOf;   // type and size the area in `Текст7` belongs to
};
