#pragma once
// The pipe-cut template window: the ordinates of the flat template of a pipe
// end cut obliquely, cut at both ends, or cut to a saddle; prints itself.

#include "devframe.h"

class Форма31 : public dev::DevWindow {
public:
    Форма31();

    // The three views: the drawing, the graph and the chosen option.
    void Вид1();
    void Вид2();
    void Вид3();
    // "Считать": the template's ordinates.
    void Считать();
    // "Печатать".
    void Печатать();

    // The fewest and the most parts a circumference is divided into.
    static constexpr double kFewestParts = 2;
    static constexpr double kMostParts = 1000;

private:
    void view(int which);
    void listHeight(double twips);
    void addLine(const QString &text);

    QLabel *Рисунок1;
    QLabel *Изображение1, *Изображение2, *Изображение3;
    QRadioButton *Опция1, *Опция2, *Опция3;
    QLabel *Метка1, *Метка2, *Метка3, *Метка4, *Метка5;
    QComboBox *Комбо1;
    QLineEdit *N, *d, *H1, *H2, *b;
    QListWidget *Список1;
    QLabel *График_1, *График_2, *График_3;
    QLabel *Труба_К, *Труба_П, *Труба_Р;
    QPushButton *Комманда1, *Комманда2, *Комманда3;
};
