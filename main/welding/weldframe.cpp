/*
 * Supplies the shared parts of the pipe weld windows: the material, position, count and diameter
 * column, the electrode and wire frames and their pick handlers. It also sets the default picks
 * and looks up the consumption factors. A derived window calls pipeColumn and electrodeFrames
 * before wireCommonPicks and loadDefaults, because those use the boxes the first two create. Each
 * pick here recomputes through the derived window's AA, which reads factors() and writes its
 * results through writeElectrodes and writeWire.
 */
#include "weldframe.h"

#include "catalogue.h"

#include "shell/checked.h"
#include "shell/electrodes.h"
#include "shell/events.h"
#include "shell/helpers.h"
#include "shell/tables.h"

#include <QGroupBox>
#include <QSignalBlocker>

namespace welding {

WeldFrame::WeldFrame(const QString &name, const QString &caption, double clientW, double clientH)
    : ToolWindow(name, caption, clientW + 120, clientH + 450)
{
    // Small bold face, as the windows were laid out for.
    useWindowFace();
}

WeldFrame::PipeColumn WeldFrame::pipeColumn(QWidget *f, double diameterCaptionTop, double diameterCaptionW)
{
    PipeColumn c;
    label(QStringLiteral("Метка1"), QStringLiteral("соединение"), 120, 240, 1335, 375, f);
    label(QStringLiteral("Метка7"), QStringLiteral("Материал"), 120, 480, 1335, 255, f);
    c.material = pickList(QStringLiteral("Комбо3"), 120, 720, 1335, 315, materialItems(), f);
    label(QStringLiteral("Метка8"), QStringLiteral("Положение св. шва"), 120, 1080, 2295, 255, f);
    c.position = pickList(QStringLiteral("Комбо4"), 120, 1320, 2295, 315, positionItems(), f);
    c.count = inputBox(QStringLiteral("Текст5"), 120, 1680, 615, 285, keys::kDigits, f);
    c.count->setText(QStringLiteral("1"));
    label(QStringLiteral("Метка9"), QStringLiteral("кол-во св. швов"), 840, 1680, 1695, 285, f);
    c.diameter = pickList(QStringLiteral("Комбо5"), 120, 2040, 975, 315, pipeDiameters(), f);
    label(QStringLiteral("Метка12"), QStringLiteral("диаметр трубы (D), мм"), 1200, diameterCaptionTop,
          diameterCaptionW, 495, f);
    setMaterialBox(c.material);
    setPositionBox(c.position);
    return c;
}

QComboBox *WeldFrame::pickList(const QString &name, double l, double t, double w, double h,
                               const QStringList &items, QWidget *parent, const QString &allowed)
{
    // Creates an editable combo, fills it and then limits it to the allowed keys.
    QComboBox *box = combo(name, l, t, w, h, true, parent);
    ev::fill(box, items);
    filterKeys(box, allowed);
    return box;
}

void WeldFrame::electrodeFrames(double electrodesTop, double wireTop, const QColor &wireBack)
{
    QGroupBox *f3 = frame(QStringLiteral("Рамка3"), QStringLiteral("Электроды"), 120, electrodesTop, 6735, 615);
    tarvel::setBackColor(f3, QColor(192, 255, 255));
    m_type = pickList(QStringLiteral("Комбо6"), 120, 240, 4215, 315, typeItems(), f3);
    m_brand = pickList(QStringLiteral("Комбо7"), 4440, 240, 2175, 315, {}, f3);

    QGroupBox *f4 = frame(QStringLiteral("Рамка4"), QStringLiteral("Проволока"), 120, wireTop, 6735, 855);
    tarvel::setBackColor(f4, wireBack);
    m_wire = pickList(QStringLiteral("Комбо8"), 120, 240, 2175, 315, wireItems(), f4);
    tarvel::setForeColor(m_wire, QColor(0, 0, 128));
    m_wireText = label(QStringLiteral("Метка13"), defaultWireDescription(), 2400, 120, 4215, 615, f4);
    tarvel::setForeColor(m_wireText, QColor(0, 0, 128));
    QFont regular = m_wireText->font();
    regular.setBold(false);
    m_wireText->setFont(regular);
}

void WeldFrame::wireCommonPicks()
{
    for (QComboBox *box : {m_material, m_position, m_brand})
        ev::onPick(box, [this] { AA(); });
    // A type pick refills the brands and sets the material before recomputing, so AA sees the new
    // material.
    ev::onPick(m_type, [this] {
        Электроды();
        AA();
    });
    ev::onPick(m_wire, [this] {
        // An unknown wire text keeps the previous description but still recomputes.
        if (const WireRow *w = findWire(m_wire->currentText()))
            m_wireText->setText(tarvel::qs(w->description));
        AA();
    });
}

void WeldFrame::loadDefaults()
{
    m_material->setEditText(QStringLiteral("Сталь"));
    m_position->setEditText(QStringLiteral("Горизонтальное"));
    m_type->setEditText(QStringLiteral("Углеродистая и низколегированная сталь"));
    m_wire->setEditText(QStringLiteral("газовая"));
}

void WeldFrame::Электроды()
{
    const TypeRow *type = findType(m_type->currentText());
    // The brand text is cleared before and after the fill so it ends empty, and an empty brand
    // makes factors() use the material factor. An unknown type leaves an empty list and the
    // material unchanged.
    m_brand->setEditText(QString());
    ev::fill(m_brand, type ? brandsOf(*type) : QStringList());
    m_brand->setEditText(QString());
    if (type)
        m_material->setEditText(tarvel::qs(type->material));
}

WeldFrame::Factors WeldFrame::factors() const
{
    Factors f;
    const MaterialRow *m = findMaterial(m_material->currentText());
    const WireRow *w = findWire(m_wire->currentText());
    const PositionRow *p = findPosition(m_position->currentText());
    // An unknown material, wire method or position fails the whole computation through chk::fail.
    if (!m || !w || !p)
        chk::fail("no such material, wire method or position");
    f.density = m->density;
    f.material = m->factor;
    f.wire = w->factor;
    f.position = p->factor;
    const QString brand = m_brand->currentText();
    f.electrode = brand.isEmpty() ? f.material : КоэффициентРасхода(brand);
    // A brand for which КоэффициентРасхода gives 0 counts as unknown.
    if (f.electrode == 0)
        chk::fail("no such electrode brand");
    return f;
}

void WeldFrame::writeElectrodes(QLineEdit *box, double n, double weld)
{
    // n times the weld metal, rounded half up to three decimals: n = 2 and weld = 0.1234 give
    // 0.247.
    put(box, roundHalfUp(chk::mul(n, weld), 3));
}

void WeldFrame::writeWire(QLineEdit *box, double n, double metal, const Factors &f)
{
    // The weld metal without the electrode factor, times the wire factor:
    // the wire does not depend on the brand.
    put(box, roundHalfUp(chk::mul(n, chk::mul(f.wire, metal)), 3));
}

} // namespace welding
