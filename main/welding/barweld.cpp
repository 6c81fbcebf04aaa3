/*
 * Computes, for the bar joint shown in the picture, the weld width and the electrode and wire
 * consumption. The inputs are the bar diameter, gap, blunt edge, bevel angle and convexity. The
 * material box, the position box and the electrode frames come from WeldFrame, and AA reads their
 * settings through factors(). Picking a diameter runs Условие to suggest gap, blunt edge and
 * convexity, then AA; the Считать button runs AA alone.
 */
#include "barweld.h"

#include "catalogue.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/helpers.h"
#include "shell/numtext.h"

#include <QGroupBox>

TARVEL_REGISTER_WINDOW("Прут", Форма41)



namespace {
// The list has no minus sign, so these boxes are given no key for negative values.
const QString kDecimalKeys = QStringLiteral("1234567890,.");

// The default fore colour is invalid, so calls without one leave the text colour alone.
void colours(QWidget *w, const QColor &back, const QColor &fore = QColor())
{
    tarvel::setBackColor(w, back);
    if (fore.isValid())
        tarvel::setForeColor(w, fore);
}
} // namespace

Форма41::Форма41() : WeldFrame(QStringLiteral("Форма41"), QStringLiteral("Расчет для прутков"), 6960, 6615)
{
    const QColor pink(255, 224, 224), green(224, 255, 224), cyan(224, 255, 255), orange(255, 240, 216);
    colours(this, pink);

    picture(QStringLiteral("Изображение1"), QStringLiteral(":/main/welding/bar_c25.svg"), 120, 120, 3915, 2340);
    QLabel *title = label(QStringLiteral("Метка2"), QStringLiteral("Соединение С25"), 4560, 120, 2055, 255);
    QFont big = title->font();
    big.setBold(true);
    big.setPointSizeF(9.75);
    title->setFont(big);
    tarvel::setForeColor(title, QColor(0, 0, 128));
    label(QStringLiteral("Метка1"), QStringLiteral("Материал"), 4440, 480, 2055, 255);
    Комбо1 = pickList(QStringLiteral("Комбо1"), 5520, 480, 1335, 315, welding::materialItems());
    label(QStringLiteral("Метка11"), QStringLiteral("Положение шва"), 4440, 840, 2175, 255);
    Комбо3 = pickList(QStringLiteral("Комбо3"), 4800, 1080, 2055, 315, welding::positionItems());
    label(QStringLiteral("Метка3"), QStringLiteral("Количество сварных швов"), 4440, 1440, 1455, 495);
    Текст1 = inputBox(QStringLiteral("Текст1"), 6120, 1560, 735, 285, keys::kDigits);

    QGroupBox *f1 = frame(QStringLiteral("Рамка1"), QStringLiteral("Исходные данные"), 120, 2520, 3975, 2295);
    colours(f1, green, QColor(128, 0, 128));
    label(QStringLiteral("Метка4"), QStringLiteral("Диаметр прутка, мм (d)"), 120, 240, 2295, 375, f1);
    Комбо2 = pickList(QStringLiteral("Комбо2"), 2880, 240, 855, 315,
                      {"6",  "8",  "10", "11", "12", "14", "16", "18", "20", "22", "25", "28", "32", "36",
                       "40", "42", "45", "50", "56", "60", "65", "72", "75", "80", "85", "90", "95", "100"},
                      f1, keys::kDecimal);
    label(QStringLiteral("Метка5"), QStringLiteral("Зазор между кромками в стыке, мм (b)"), 120, 480, 2655, 495, f1);
    Текст2 = inputBox(QStringLiteral("Текст2"), 2880, 600, 855, 285, kDecimalKeys, f1);
    label(QStringLiteral("Метка6"), QStringLiteral("Притупление кромок, мм (c)"), 120, 960, 2775, 375, f1);
    Текст3 = inputBox(QStringLiteral("Текст3"), 2880, 960, 855, 285, kDecimalKeys, f1);
    label(QStringLiteral("Метка7"), QStringLiteral("Угол фаски, мм (А°)"), 120, 1320, 2295, 255, f1);
    Текст4 = inputBox(QStringLiteral("Текст4"), 2880, 1320, 855, 285, kDecimalKeys, f1);
    label(QStringLiteral("Метка8"), QStringLiteral("Выпуклость сварного шва, мм (g)"), 120, 1680, 2055, 495, f1);
    Текст5 = inputBox(QStringLiteral("Текст5"), 2880, 1680, 855, 285, kDecimalKeys, f1);
    // Runs after all the frame's labels exist, giving each the frame's back colour and black text.
    for (QLabel *l : f1->findChildren<QLabel *>())
        colours(l, green, Qt::black);

    QGroupBox *f2 = frame(QStringLiteral("Рамка2"), QStringLiteral("Результат"), 4440, 1920, 2415, 2055);
    colours(f2, cyan, QColor(128, 0, 0));
    label(QStringLiteral("Метка9"), QStringLiteral("Ширина сварного шва (е), мм"), 120, 240, 1935, 495, f2);
    Текст6 = resultBox(QStringLiteral("Текст6"), 1440, 480, 855, 285, f2);
    label(QStringLiteral("Метка10"), QStringLiteral("Расход электродов, кг"), 120, 840, 2175, 375, f2);
    Текст7 = resultBox(QStringLiteral("Текст7"), 960, 1080, 1335, 285, f2);
    label(QStringLiteral("Метка12"), QStringLiteral("Расход проволоки, кг"), 120, 1440, 2175, 255, f2);
    Текст8 = resultBox(QStringLiteral("Текст8"), 960, 1680, 1335, 285, f2);
    for (QLabel *l : f2->findChildren<QLabel *>())
        colours(l, cyan, QColor(0, 0, 0));

    QPushButton *go = button(QStringLiteral("Комманда1"), QStringLiteral("Считать"), 5640, 4080, 1215, 350);
    colours(go, QColor(128, 255, 128));
    QPushButton *quit = exitButton(QStringLiteral("Комманда2"), 5640, 4440, 1215, 375);
    colours(quit, QColor(255, 224, 192));

    electrodeFrames(4920, 5640);
    setMaterialBox(Комбо1);
    setPositionBox(Комбо3);

    wireCommonPicks();
    ev::onPick(Комбо2, [this] {
        Условие();
        AA();
    });
    ev::onClick(go, [this] { AA(); });

    // Load.
    loadDefaults();
    Комбо2->setEditText(QStringLiteral("6"));
    Текст1->setText(QStringLiteral("1"));
    Текст2->setText(QStringLiteral("1"));
    put(Текст3, 0.5);
    Текст4->setText(QStringLiteral("25"));
    Текст5->setText(QStringLiteral("2"));
    Электроды();
}

void Форма41::Условие()
{
    double d = 0;
    if (!num::tryParse(Комбо2->currentText(), d))
        return;
    double b, c, g;
    // Each bound is inclusive. For example, d = 10 fails d <= 8 and stops at d <= 14, giving b =
    // 1.5, c = 1 and g = 2; anything above 60 takes the last row. A diameter that does not parse
    // returns before any field changes.
    if (d <= 8)
        b = 1, c = 0.5, g = 2;
    else if (d <= 14)
        b = 1.5, c = 1, g = 2;
    else if (d <= 28)
        b = 2.5, c = 1.5, g = 2.5;
    else if (d <= 40)
        b = 3, c = 1.5, g = 2.5;
    else if (d <= 60)
        b = 3.5, c = 2, g = 2.5;
    else
        b = 3.5, c = 2, g = 3.5;
    put(Текст2, b);
    put(Текст3, c);
    put(Текст5, g);
    // The old width and electrode results no longer fit the new inputs, so they are emptied.
    empty({Текст6, Текст7});
}

void Форма41::AA()
{
    using chk::add, chk::sub, chk::mul, chk::div, chk::tan, chk::PI;
    trap([this] {
        const Factors f = factors();
        const double d = val(Комбо2->currentText());
        // Outside 6 to 100 mm, refuse gets the message and Комбо2, and no result is written.
        if (d < 6 || d > 100) {
            refuse(QStringLiteral("Диаметр прутка должен быть\rот 6 мм до 100 мм! "), Комбо2);
            return;
        }
        const double b = val(Текст2), c = val(Текст3), A = val(Текст4), g = val(Текст5);
        // The angle is converted to radians before the tangent, and e = b + (d − c)·tan A + 4.
        // With the load values d = 6, b = 1, c = 0.5, A = 25 and g = 2: tan 25° ≈ 0.4663 and d − c
        // = 5.5, so e ≈ 7.565, shown as 7.6.
        const double t = tan(div(mul(A, PI), 180));
        const double dc = sub(d, c);
        const double e = add(add(b, mul(dc, t)), 4);
        // V is (d² − c²)·π·(b + (d − c)·tan A / 2) / 4 plus (d + g)·π·g·e·0.75. With the same
        // values this is about 64.1 + 285.2 ≈ 349.3.
        const double V = add(div(mul(mul(sub(mul(d, d), mul(c, c)), PI), add(b, div(mul(dc, t), 2))), 4),
                             mul(mul(mul(add(d, g), PI), g), mul(e, 0.75)));
        // The metal mass is density times volume times the position factor. The electrode figure
        // scales it by the electrode factor, and the metal is divided by welding::kMilligrams
        // before it reaches the wire writer.
        const double metal = mul(mul(f.density, V), f.position);
        const double weld = div(mul(metal, f.electrode), welding::kMilligrams);
        put(Текст6, roundHalfUp(e, 1));
        // The weld count is passed to both writers rather than applied to the volume.
        const double n = val(Текст1);
        writeElectrodes(Текст7, n, weld);
        writeWire(Текст8, n, div(metal, welding::kMilligrams), f);
    });
}
