/*
 * Window for a spherical layer, laid out by SphericalFrame from the captions and box names given
 * here. AAA reads R, a and h and fills b, volume, mass and the side and full surfaces; zzz empties
 * them.
 */
#include "layer.h"

#include "shell/checked.h"
#include "shell/helpers.h"

using namespace solids;

TARVEL_REGISTER_WINDOW("Слой", Форма10)

Форма10::Форма10()
    : SphericalFrame(QStringLiteral("Форма10"), QStringLiteral("Шаровой слой"),
                     QStringLiteral(":/main/solids/layer.svg"), QSize(173, 143),
                     {{u"Метка3", u"Радиус сферы \"R\"", u"R"},
                      {u"Метка4", u"Половина хорды \"а\"", u"a"},
                      {u"Метка5", u"Толщина слоя \"h\"", u"h"}},
                     {{u"Метка7", u"Размер b", u"b"},
                      {u"Метка8", u"Объем", u"Объем"},
                      {u"Метка10", u"Масса", u"Масса"},
                      {u"Метка6", u"Боковая поверхность", u"Sб"},
                      {u"Метка9", u"Полная поверхность", u"S"}},
                     QStringLiteral("Метка11"))
{
    start([this] { AAA(); });
}

void Форма10::AAA()
{
    QLineEdit *Rb = box(u"R"), *ab = box(u"a"), *hb = box(u"h");
    // Any empty input empties the results and stops.
    if (empty(Rb) || empty(hb) || empty(ab))
        return zzz();
    const double K = factor();
    const double rho = density();
    try {
        const double pi = chk::PI;
        const double R = val(Rb), a = val(ab), h = val(hb);
        // c is the distance from the centre to the plane of half-chord a, b the radius of the
        // plane h farther out: R = 10, a = 6, h = 2 give c = 8 and b = 0, a cap.
        const double c = chk::pow(chk::pow(R, 2) - chk::pow(a, 2), 0.5);
        const double b = chk::pow(chk::pow(R, 2) - chk::pow(h + c, 2), 0.5);
        put(box(u"b"), this->R(b));
        // Volume πh/6·(3a² + 3b² + h²) gives 2π/6·112 ≈ 117.3 for that example; the side is the
        // zone 2πRh, and the full surface adds both flat discs.
        const double V = chk::finite(h * (1.0 / 6 * pi) * (3 * chk::pow(a, 2) + 3 * chk::pow(b, 2) + chk::pow(h, 2)));
        put(box(u"Масса"), mass(V, rho, K));
        put(box(u"Объем"), this->R(V));
        put(box(u"Sб"), this->R(chk::finite(R * 6.28318530717958 * h)));
        put(box(u"S"), this->R(chk::finite(pi * (chk::pow(a, 2) + 2 * R * h + chk::pow(b, 2)))));
        writeUnitLabels();
    } catch (const chk::DataError &) {
        zzz();
        ОшибкаДанных();
    }
}
