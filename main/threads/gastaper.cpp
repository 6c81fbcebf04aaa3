/*
 * Shows the taper thread window for gas valves and cylinders. The list holds three nominal
 * diameters, and each one maps to a fixed set of caption texts. AA runs at load and on every list
 * click. It writes the outer-diameter caption and the "W" designation from the item text, and the
 * remaining captions from the matching Size. The pitch and working-height captions are the same
 * for every size and are set once in the constructor.
 */
#include "gastaper.h"

#include "shell/events.h"
#include "shell/tables.h"

TARVEL_REGISTER_WINDOW("K_W", Rez_KW)

namespace {

// The label texts of a size, as they stand.
struct Size {
    // Each field is a complete caption, label prefix included, and is shown unchanged.
    std::string_view d2, d1, L1, L2;
};
constexpr Size k192 = {"d2 = D2 = 18,036", "d1 = D1 = 16,872", "L1min = 24", "L2 = 16,000"};
constexpr Size k278 = {"d2 = D2 = 26,636", "d1 = D1 = 25,472", "L1min = 26", "L2 = 17,667"};
constexpr Size k303 = {"d2 = D2 = 29,136", "d1 = D1 = 27,972", "L1min = 26", "L2 = 17,667"};

} // namespace

Rez_KW::Rez_KW()
    : ThreadWindow(QStringLiteral("Rez_KW"), QStringLiteral("Коническая вентилей и баллонов для газов"), 5700, 4065)
{
    QLabel *Изображение1 = drawing(QStringLiteral("Изображение1"), QStringLiteral(":/main/threads/gas_taper.svg"), 240,
                                   120, 5205, 2325, this);
    Изображение1->setFrameShape(QFrame::Box);
    label(QStringLiteral("Метка1"), QStringLiteral("Номинальный диаметр резьбы"), 120, 2520, 1695, 735);
    Список1 = list(QStringLiteral("Список1"), 1200, 2880, 615, 750);
    Список1->addItems({QStringLiteral("19,2"), QStringLiteral("27,8"), QStringLiteral("30,3")});
    auto mark = [&](const QString &name, double l, double t, double w, double h, const QString &tip) {
        QLabel *m = value(name, l, t, w, h);
        m->setToolTip(tip);
        return m;
    };
    Метка3 = mark(QStringLiteral("Метка3"), 2160, 2520, 1815, 255, QStringLiteral("Наружный диаметр"));
    Метка4 = mark(QStringLiteral("Метка4"), 2160, 2880, 1935, 255, QStringLiteral("Средний диаметр"));
    Метка5 = mark(QStringLiteral("Метка5"), 2160, 3240, 1935, 255, QStringLiteral("Внутренний диаметр"));
    QLabel *Метка2 = mark(QStringLiteral("Метка2"), 4200, 2520, 1335, 255, QStringLiteral("Шаг резьбы"));
    Метка2->setText(QStringLiteral("P = 1,814"));
    QLabel *Метка8 = mark(QStringLiteral("Метка8"), 4200, 2880, 1215, 255, QStringLiteral("Рабочая высота профиля"));
    Метка8->setText(QStringLiteral("Н1 = 1,162"));
    Метка6 = mark(QStringLiteral("Метка6"), 4200, 3240, 1455, 255, QStringLiteral("Рабочая длина резьбы (минимальная)"));
    Метка7 = mark(QStringLiteral("Метка7"), 4200, 3600, 1455, 255,
                  QStringLiteral("Длина наружной резьбы от торца до основной плоскости"));
    Метка9 = mark(QStringLiteral("Метка9"), 240, 3600, 1575, 495, QStringLiteral("Обозначение резьбы"));
    largeFace(Метка9, 13.5);
    QPushButton *Комманда1 = exit(2760, 3600, 1095, 350);
    setTabOrder(Список1, Комманда1);

    ev::onListClick(Список1, [this] { AA(); });

    // Load.
    tile(1320, 4440);
    // The item is selected in code and then AA fills the captions for it directly.
    selectText(Список1, QStringLiteral("19,2"));
    AA();
    Список1->setFocus();
}

void Rez_KW::AA()
{
    const QString item = selectedText(Список1);
    Метка3->setText(QStringLiteral("d = D = ") + item);
    // Only "19,2" and "27,8" are compared. Any other text, "30,3" included, falls through to k303,
    // so list texts must match these literals exactly.
    const Size &s = item == QLatin1String("19,2") ? k192 : item == QLatin1String("27,8") ? k278 : k303;
    Метка4->setText(tarvel::qs(s.d2));
    Метка5->setText(tarvel::qs(s.d1));
    Метка6->setText(tarvel::qs(s.L1));
    Метка7->setText(tarvel::qs(s.L2));
    // For example "W19,2". The item text is used as listed.
    Метка9->setText(QStringLiteral("W") + item);
}
