/*
 * Window for a cylinder or pipe whose one end is cut by a plane at angle A. It lays out the two
 * drawings, the body choice, the four size boxes and five result rows, then wires every edit and
 * body switch to Очистить so no result outlives its inputs. AA reads D, d, H and A, derives the
 * short side h and the long axis of the cut face, and writes h, total and cut area, volume and
 * mass. A chk::DataError empties the results and reports the data error.
 */
#include "cutcylinder.h"

#include "shell/checked.h"
#include "shell/events.h"
#include "shell/helpers.h"
#include "shell/msgbox.h"

#include <cmath>

using namespace solids;

TARVEL_REGISTER_WINDOW("ЦилиндрСр", Форма65)

Форма65::Форма65()
    : SolidFrame(QStringLiteral("Форма65"), QStringLiteral("Цилиндр / труба срезанные"), 7260, 5640)
{
    setTexture(kBackground);
    pinLabel(60, 60, 2985, 375,
             {QStringLiteral("Поверх окон /вкл"), QStringLiteral("Поверх окон /откл."), QStringLiteral("Поверх окон /вкл."),
              QStringLiteral("Поверх всех окон /включить"), QStringLiteral("Поверх всех окон /отключить")});
    // Both drawings share one place; the option handlers show one and hide the other.
    m_cylPicture = picture(QStringLiteral("Изображение2"), QStringLiteral(":/main/solids/cut_cylinder.svg"), 60, 540,
                           199 * 15, 195 * 15);
    m_pipePicture = picture(QStringLiteral("Изображение1"), QStringLiteral(":/main/solids/cut_pipe.svg"), 60, 540,
                            199 * 15, 195 * 15);
    computeButton(60, 3690, 1400, 375);
    exitButton(QStringLiteral("Комманда2"), 1645, 3690, 1400, 375);

    const double x = 3240, w = 3780;
    double y = settingsColumn(x, 60, w, QStringLiteral("Метка10"));
    QGroupBox *kind = frame(QStringLiteral("Рамка1"), QString(), x, y, w, 450);
    m_cyl = option(QStringLiteral("Опция1"), QStringLiteral("Цилиндр"), 150, 120, 1500, 255, kind);
    m_pipe = option(QStringLiteral("Опция2"), QStringLiteral("Труба"), 1900, 120, 1500, 255, kind);
    y += 540;
    // The four columns sit 945 apart, each box 270 below its caption.
    const char16_t *captions[] = {u"D", u"d", u"H", u"A°"};
    const char16_t *names[] = {u"Диаметр", u"Диаметр_в", u"Длина", u"Угол"};
    QLineEdit **boxes[] = {&m_D, &m_d, &m_H, &m_A};
    for (int i = 0; i < 4; ++i) {
        // The label names come out as Метка3 to Метка6 for i = 0 to 3.
        QLabel *l = label(QStringLiteral("Метка%1").arg(i == 1 ? 4 : (i == 0 ? 3 : i + 3)), QString::fromUtf16(captions[i]),
                          x + i * 945, y, 855, 255);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        // Only the d caption is kept, since the body switch hides and shows it with its box; the
        // angle box alone also accepts a minus sign, so the cut may lean either way.
        if (i == 1)
            m_dLabel = l;
        *boxes[i] = inputBox(QString::fromUtf16(names[i]), x + i * 945, y + 270, 855, 315,
                          i == 3 ? QStringLiteral("-0123456789.,") : keys::kDecimal);
    }
    y += 690;
    hLine(QStringLiteral("Строка1"), x, y, w);
    y += 90;
    m_h = resultRow(QStringLiteral("Метка11"), QStringLiteral("Размер h"), QStringLiteral("h"), QStringLiteral("Текст4"),
                    x, y, 1200, 1700, 800);
    label(QStringLiteral("Метка12"), QStringLiteral("Площадь:"), x, y + 420, 1200, 255);
    m_area = resultRow(QStringLiteral("Метка13"), QStringLiteral("- общая"), QStringLiteral("Площадь"),
                       QStringLiteral("Текст1"), x, y + 660, 1200, 1700, 800);
    m_cut = resultRow(QStringLiteral("Метка14"), QStringLiteral("- среза"), QStringLiteral("ПлощадьС"),
                      QStringLiteral("Текст5"), x, y + 1050, 1200, 1700, 800);
    m_volume = resultRow(QStringLiteral("Метка15"), QStringLiteral("Объем"), QStringLiteral("Объем"),
                         QStringLiteral("Текст2"), x, y + 1440, 1200, 1700, 800);
    m_mass = resultRow(QStringLiteral("Метка16"), QStringLiteral("Масса"), QStringLiteral("Масса"),
                       QStringLiteral("Текст3"), x, y + 1830, 1200, 1700, 800);

    for (QLineEdit *b : {m_D, m_d, m_H, m_A})
        ev::onChange(b, [this] { Очистить(); });
    // Cylinder mode hides d with its caption; AA reads d only in pipe mode.
    ev::onOptionClick(m_cyl, [this] {
        m_d->hide();
        m_dLabel->hide();
        m_pipePicture->hide();
        m_cylPicture->show();
        Очистить();
    });
    ev::onOptionClick(m_pipe, [this] {
        m_d->show();
        m_dLabel->show();
        m_pipePicture->show();
        m_cylPicture->hide();
        Очистить();
        m_D->setFocus();
    });
    // Typing a density computes nothing here, so it empties the mass and
    // the rest rather than leave results of another material.
    wireCompute([this] { AA(); }, false);
    ev::onChange(control<QComboBox>(QStringLiteral("Комбо1")), [this] { Очистить(); });

    m_cyl->setChecked(true);
    setDefaults();
}

void Форма65::Очистить()
{
    clear({m_mass, m_volume, m_area, m_cut, m_h});
}

void Форма65::AA()
{
    // Returns without clearing only when H, d and D are all empty; with any one filled it goes on
    // to read the values.
    if (empty(m_H) && empty(m_d) && empty(m_D))
        return;
    const double K = factor();
    const double rho = density();
    try {
        const double pi = chk::PI;
        const QString br = QStringLiteral("\n\r");
        const double A = val(m_A);
        // Degrees to radians: A = 30 gives r ≈ 0.5236.
        const double r = A / 180 * pi;
        const double D = val(m_D);
        // a is the long axis of the elliptical cut face: D = 100 at A = 60° gives a = 200. b below
        // is the same for the bore.
        const double a = chk::div(D, chk::cos(r));
        const bool pipe = m_pipe->isChecked();
        double d = 0, b = 0;
        if (pipe) {
            d = val(m_d);
            b = chk::div(d, chk::cos(r));
            // Checked before h and the angle, so a bad wall is reported even when the angle is out
            // of range.
            if (D - d <= 0) {
                msg::sorry(QStringLiteral("Внутренний диаметр должен быть меньше наружного"));
                return Очистить();
            }
        }
        const double H = val(m_H);
        // h is the short side, H minus the rise D·tan r across the diameter: D = 100, H = 150, A =
        // 45° give h = 50.
        const double h = chk::finite(H - D * chk::tan(r));
        // The range check comes after h, so a throw from chk while computing h shows the data
        // error instead of this message.
        if (std::abs(A) >= 90) {
            msg::sorry(QStringLiteral("Уточните параметры!") + br
                       + QStringLiteral("Угол  должен быть в интервале -90° < A < 90°  ! "));
            m_A->setFocus();
            return;
        }
        // A negative h means the cut passes the far side; the results are left as they are.
        if (h < 0) {
            msg::sorry(QStringLiteral("Уточните параметры!") + br + QStringLiteral("Размер ''h'' получается отрицательным! "));
            return;
        }
        // m is the mean height, so volume and side are those of a straight body of height m: H =
        // 150, h = 50 give m = 100.
        const double m = (H + h) / 2;
        double V, S1, S2, S3;
        auto sq = [](double v) { return chk::pow(v, 2); };
        if (!pipe) {
            // V is the base area times m; S1 is the flat end, S2 the side, S3 the ellipse with
            // half-axes a/2 and D/2.
            V = sq(D) * m * pi / 4;
            S1 = pi * sq(D) / 4;
            S2 = pi * D * m;
            S3 = pi * a * D / 4;
        } else {
            // For the pipe the bore is taken off each term except S2, which adds the inner side:
            // annulus, both sides, elliptical ring.
            V = (sq(D) - sq(d)) * m * pi / 4;
            S1 = (pi * sq(D) - pi * sq(d)) / 4;
            S2 = pi * D * m + pi * d * m;
            S3 = (pi * a * D - pi * b * d) / 4;
        }
        V = chk::finite(V);
        put(m_mass, mass(V, rho, K));
        put(m_volume, R(V));
        put(m_area, chk::finite(S1 + S2 + S3));
        // The total is written, read back from its box and rounded with R, so the shown total
        // rests on the written text.
        put(m_area, R(val(m_area)));
        put(m_cut, R(chk::finite(S3)));
        put(m_h, R(h));
        standardLabels("Текст3", "Текст2", {"Текст1", "Текст5"});
        // Текст4 beside h gets the plain length unit.
        control<QLabel>(QStringLiteral("Текст4"))->setText(unit());
    } catch (const chk::DataError &) {
        Очистить();
        ОшибкаДанных();
    }
}
