/*
 * Computes a straight prism on a trapezoid base from four base sizes set on the drawing and the
 * height h. Results are the mass, the volume and the base, lateral and full areas. The constructor
 * wires AAA while keeping the opening step from computing and starts h at 100. AAA checks the
 * inputs in turn, writes some values unrounded, reads them back from their boxes and then rounds
 * them in place, so the order of the puts and vals matters.
 */
#include "trapezoid.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/helpers.h"
#include "shell/msgbox.h"

#include <QSignalBlocker>

using namespace solids;

TARVEL_REGISTER_WINDOW("Трапеция", Форма60)

Форма60::Форма60() : SolidFrame(QStringLiteral("Форма60"), QStringLiteral("Призма (трапеция)"), 7470, 5000)
{
    // A plain window colour is used instead of a texture.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 240, 200));
    setPalette(p);
    QLabel *head = label(QStringLiteral("Метка0"), QStringLiteral("Основание призмы - трапеция"), 60, 60, 3465, 285);
    head->setAlignment(Qt::AlignCenter);
    head->setWordWrap(false);
    QLabel *drawing = picture(QStringLiteral("Рисунок1"), QStringLiteral(":/main/solids/trapezoid.svg"), 60, 390,
                              231 * 15, 203 * 15);
    // The four sizes sit on the drawing at their dimensions.
    m_e = inputBox(QStringLiteral("Текст1"), 26 * 15, 20 * 15, 52 * 15, 285, keys::kDecimal, drawing);
    m_t = inputBox(QStringLiteral("Текст2"), 89 * 15, 20 * 15, 52 * 15, 285, keys::kDecimal, drawing);
    m_c = inputBox(QStringLiteral("Текст3"), 176 * 15, 20 * 15, 52 * 15, 285, keys::kDecimal, drawing);
    m_b = inputBox(QStringLiteral("Текст4"), 89 * 15, 162 * 15, 52 * 15, 285, keys::kDecimal, drawing);

    const double x = 3690, w = 3600;
    double y = settingsColumn(x, 60, w, QStringLiteral("Метка9"));
    // Typing into the unit and decimals boxes is swallowed.
    filterKeys(control<QComboBox>(QStringLiteral("Комбо2")), QString());
    QComboBox *decimals = control<QComboBox>(QStringLiteral("Комбо3"));
    filterKeys(decimals, QString());
    label(QStringLiteral("Метка3"), QStringLiteral("Высота призмы"), x, y + 30, 2300, 255);
    m_h = inputBox(QStringLiteral("h"), x + w - 1100, y, 1100, 315);
    y += 420;
    hLine(QStringLiteral("Строка2"), x, y, w);
    y += 90;
    // An empty unit name leaves these rows without unit labels.
    m_M = resultRow(QStringLiteral("Метка4"), QStringLiteral(" Масса"), QStringLiteral("M"), QString(), x, y, 1300,
                    1800);
    m_volume = resultRow(QStringLiteral("Метка5"), QStringLiteral(" Объем"), QStringLiteral("Объем"), QString(), x,
                         y + 390, 1300, 1800);
    label(QStringLiteral("Метка6"), QStringLiteral("Площадь:"), x, y + 810, 1300, 255);
    m_base = resultRow(QStringLiteral("Метка7"), QStringLiteral("основания"), QStringLiteral("Sосн"), QString(),
                       x + 300, y + 1080, 1000, 1800);
    m_side = resultRow(QStringLiteral("Метка8"), QStringLiteral("боковая"), QStringLiteral("Sбок"), QString(), x + 300,
                       y + 1470, 1000, 1800);
    m_full = resultRow(QStringLiteral("Метка10"), QStringLiteral("полная"), QStringLiteral("Sпол"), QString(), x + 300,
                       y + 1860, 1000, 1800);
    computeButton(60, 3600, 1500, 375);
    exitButton(QStringLiteral("Комманда2"), 2025, 3600, 1500, 375);

    // Every size takes part in the results, the bottom side too.
    for (QLineEdit *b : {m_e, m_t, m_c, m_b, m_h})
        ev::onChange(b, [this] { Очистить(); });
    wireCompute([this] { AAA(); });

    // The three boxes show their stored texts; nothing computes at opening.
    {
        QComboBox *material = control<QComboBox>(QStringLiteral("Комбо1"));
        // Blocks the material box's signals for this scope, so the edit-text change in setDefaults
        // does not run AAA.
        const QSignalBlocker block(material);
        setDefaults();
    }
    // Set after wiring: the change handler only empties the still-empty results.
    m_h->setText(QStringLiteral("100"));
}

void Форма60::Очистить()
{
    clear({m_M, m_volume, m_base, m_side, m_full});
}

void Форма60::AAA()
{
    try {
        const QString sizes = QStringLiteral("Укажите правильно размеры");
        // Checked in the order e, t, c, b. The first empty box gets the message and the focus.
        for (QLineEdit *b : {m_e, m_t, m_c, m_b})
            if (empty(b)) {
                msg::show(sizes, QStringLiteral("Ошибка"), msg::Icon::Information);
                b->setFocus();
                return;
            }
        if (empty(m_h)) {
            msg::show(QStringLiteral("Укажите высоту призмы"), QStringLiteral("Ошибка"), msg::Icon::Information);
            m_h->setFocus();
            return;
        }
        const double K = factor();
        const double rho = density();
        const double e = val(m_e), t = val(m_t), c = val(m_c), b = val(m_b), H = val(m_h);
        auto sq = [](double v) { return chk::pow(v, 2); };
        // c is the trapezoid height. The slanted sides span the runs e and b − e − t, and the base
        // area simplifies to c(b + t)/2. Example: b 10, t 4, e 2, c 3 gives s1 ≈ 3.606, s2 = 5 and
        // S0 = 21.
        const double s1 = chk::pow(sq(c) + sq(e), 0.5);
        const double s2 = chk::pow(sq(c) + sq(b - e - t), 0.5);
        const double S0 = chk::finite(c * b - c * e / 2 - c * (b - e - t) / 2);
        const double S1 = chk::finite(H * (b + t + s1 + s2));
        put(m_base, S0);
        put(m_side, S1);
        // The volume is taken from the base read back before it is rounded. With H 100 that is
        // 2100, and the side area ≈ 2260.555.
        const double V = chk::finite(H * val(m_base));
        put(m_volume, R(V));
        put(m_base, R(val(m_base)));
        put(m_side, R(val(m_side)));
        // The full area adds the already rounded side and base and is not rounded again: 2260.555
        // + 42 = 2302.555.
        put(m_full, chk::finite(val(m_side) + 2 * val(m_base)));
        // Mass takes the unrounded volume.
        put(m_M, mass(V, rho, K));
    } catch (const chk::DataError &) {
        ОшибкаДанных();
    }
}
