/*
 * Window for a spherical sector from the sphere radius R and the half-chord a. AAA derives the cap
 * height h and fills h, volume, mass and the side and full surfaces; zzz empties them.
 */
#include "sector.h"

#include "shell/checked.h"
#include "shell/helpers.h"
#include "shell/msgbox.h"

using namespace solids;

TARVEL_REGISTER_WINDOW("Сектор", Форма9)

// The half-chord's label carries the Cyrillic а; its box is named with the Latin a.
Форма9::Форма9()
    : SphericalFrame(QStringLiteral("Форма9"), QStringLiteral("Шаровой сектор"),
                     QStringLiteral(":/main/solids/sector.svg"), QSize(172, 134),
                     {{u"Метка3", u"Радиус сферы \"R\"", u"R"}, {u"Метка4", u"Половина хорды \"а\"", u"a"}},
                     {{u"Метка5", u"Размер h", u"h"},
                      {u"Метка7", u"Объем", u"Объем"},
                      {u"Метка8", u"Масса", u"Масса"},
                      {u"Метка6", u"Боковая поверхность", u"Sб"},
                      {u"Метка9", u"Полная поверхность", u"S"}},
                     QStringLiteral("Метка10"))
{
    start([this] { AAA(); });
}

void Форма9::AAA()
{
    QLineEdit *Rb = box(u"R"), *ab = box(u"a");
    if (empty(Rb) || empty(ab))
        return zzz();
    try {
        // Checked in its own try, so a chord wider than the sphere gets its message before
        // anything is computed; a = R is allowed and gives h = R, a hemisphere sector.
        if (val(ab) > val(Rb)) {
            msg::sorry(QStringLiteral("радиус  не может быть менее половины хорды"));
            return zzz();
        }
    } catch (const chk::DataError &) {
        zzz();
        return ОшибкаДанных();
    }
    const double K = factor();
    const double rho = density();
    try {
        const double pi = chk::PI;
        const double R = val(Rb), a = val(ab);
        // h is the cap height: R = 5, a = 3 give h = 1 and V = 2/3·π·25·1 ≈ 52.36.
        const double h = R - chk::pow(chk::pow(R, 2) - chk::pow(a, 2), 0.5);
        put(box(u"h"), this->R(h));
        const double V = chk::finite(chk::pow(R, 2) * (2.0 / 3 * pi) * h);
        put(box(u"Масса"), mass(V, rho, K));
        put(box(u"Объем"), this->R(V));
        // The side is the cap's zone 2πRh; the full surface adds the cone πRa, which together give
        // πR(a + 2h).
        put(box(u"Sб"), this->R(chk::finite(R * 6.28318530717958 * h)));
        put(box(u"S"), this->R(chk::finite(R * pi * (a + 2 * h))));
        writeUnitLabels();
    } catch (const chk::DataError &) {
        zzz();
        ОшибкаДанных();
    }
}
