/*
 * Computes a spherical segment from the sphere radius R and the cap height h: the base radius a,
 * the volume, the mass and the lateral and full surfaces. The layout comes from SphericalFrame,
 * and start wires AAA to the frame's triggers before running the opening step.
 */
#include "segment.h"

#include "shell/checked.h"
#include "shell/helpers.h"

using namespace solids;

TARVEL_REGISTER_WINDOW("Сегмент", Форма8)

Форма8::Форма8()
    : SphericalFrame(QStringLiteral("Форма8"), QStringLiteral("Шаровой сегмент"),
                     QStringLiteral(":/main/solids/segment.svg"), QSize(174, 140),
                     {{u"Метка3", u"Радиус сферы \"R\"", u"R"}, {u"Метка4", u"Высота сегмента \"h\"", u"h"}},
                     {{u"Метка7", u"Размер a", u"a"},
                      {u"Метка8", u"Объем", u"Объем"},
                      {u"Метка10", u"Масса", u"Масса"},
                      {u"Метка6", u"Боковая поверхность", u"Sб"},
                      {u"Метка9", u"Полная поверхность", u"S"}},
                     QStringLiteral("Метка11"))
{
    start([this] { AAA(); });
}

void Форма8::AAA()
{
    QLineEdit *Rb = box(u"R"), *hb = box(u"h");
    // Returns quietly only when both boxes are empty.
    if (empty(Rb) && empty(hb))
        return;
    const double K = factor();
    const double rho = density();
    try {
        const double pi = chk::PI;
        const double R = val(Rb), h = val(hb);
        // a = √(2Rh − h²); for R 10 and h 4 it is √64 = 8, so V = 4π/6 · 208 ≈ 435.6 and Sб = 2π ·
        // 40 ≈ 251.3.
        const double a = chk::pow((R + R) * h - chk::pow(h, 2), 0.5);
        put(box(u"a"), this->R(a));
        const double V = chk::finite(h * (1.0 / 6 * pi) * (3 * chk::pow(a, 2) + chk::pow(h, 2)));
        // Mass is taken from the unrounded volume.
        put(box(u"Масса"), mass(V, rho, K));
        put(box(u"Объем"), this->R(V));
        put(box(u"Sб"), this->R(chk::finite(R * 6.28318530717958 * h)));
        put(box(u"S"), this->R(chk::finite(pi * (chk::pow(a, 2) + 2 * R * h))));
        // The unit labels are written only after every result has been put.
        writeUnitLabels();
    } catch (const chk::DataError &) {
        Очистить();
        ОшибкаДанных();
    }
}
