/*
 * The main calculator window Форма1 has two registers, X and Y, held as the text of line edits.
 * Hidden fields hold the pending-operation code (Поле4) and the entry mode (Поле44), a sign field
 * shows the pending operator, and optional exponent fields belong to each register. Buttons and
 * typed keys both lead to do* methods that take a Path: its keyboard flag decides whether angle
 * labels hide and whether the focus returns to the X_Y switch. Values are parsed from the fields,
 * computed with chk:: arithmetic that throws chk::DataError, and written back through setValue,
 * while wrappers turn the errors into messages. The file also keeps the single main-window
 * pointer, the extension hooks, the single-copy lock and the application setup.
 */
#include "mainwindow.h"
#include "checked.h"
#include "events.h"
#include "helpers.h"
#include "msgbox.h"
#include "numtext.h"
#include "settings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLockFile>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using tarvel::px;

namespace {

const QString kSorry = QStringLiteral("Извините, но ...");
const QString kBadNumber = QStringLiteral("уточните число!");
const QString kTooBig = QStringLiteral("ну уж очень большое число!");
const QString kDivZero = QStringLiteral("деление на \"0\" невозможно!");
const QString kWrongWay = QStringLiteral("что-то Вы не то делаете!");

// Each register value is read back from its text, so the fields themselves are the calculator's
// state.
double value(const QLineEdit *e)
{
    return num::parse(e->text());
}

void setValue(QLineEdit *e, double v)
{
    // The value passes through chk::finite before it becomes the field's text.
    e->setText(num::toText(chk::finite(v)));
}

// The key preview: every typed character reaches the main window's handler
// before the control that has the focus, once per key press.
class KeyPreview : public QObject {
public:
    // The preview is parented to the window, so it is deleted with it; the constructor installs it
    // on the whole application.
    explicit KeyPreview(Форма1 *w) : QObject(w), m_w(w) {}

    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (e->type() == QEvent::ShortcutOverride) {
            // Copy and paste of the menu act whichever control has the focus:
            // no text box takes these keys for itself.
            auto *target = qobject_cast<QWidget *>(obj);
            auto *k = static_cast<QKeyEvent *>(e);
            return target && m_w->isAncestorOf(target) && k->modifiers() == Qt::ControlModifier
                && (k->key() == Qt::Key_C || k->key() == Qt::Key_V);
        }
        // Only key presses go on; every other event passes untouched.
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *target = qobject_cast<QWidget *>(obj);
        // Key presses aimed at other windows pass untouched.
        if (!target || (target != m_w && !m_w->isAncestorOf(target)))
            return false;
        // A key event that a child did not take travels on to its parents:
        // it has been seen already.
        if (e == m_last && m_lastReceiver && target != m_lastReceiver && target->isAncestorOf(m_lastReceiver))
            return false;
        m_last = e;
        m_lastReceiver = target;
        const QString t = static_cast<QKeyEvent *>(e)->text();
        // Keys with no text, such as modifiers and arrows, are left alone.
        if (t.isEmpty())
            return false;
        // If keyPreview destroys the target, the event is swallowed instead of going to a deleted
        // widget.
        QPointer<QWidget> guard(target);
        // Only the first character's code is passed on.
        m_w->keyPreview(t.at(0).unicode());
        // The character still reaches the focused control.
        return guard.isNull();
    }

private:
    Форма1 *m_w;
    const QEvent *m_last = nullptr;
    QPointer<QWidget> m_lastReceiver;
};

std::vector<tarvel::MainWindowExtension> &extensions()
{
    // A function-local static is built on first use, so registrations from other files' static
    // initialisers work in any order.
    static std::vector<tarvel::MainWindowExtension> e;
    return e;
}

class RegisterSwitch : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    // A check box drawn as a push button, sunken while checked or held down.
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter p(this);
        QStyleOptionButton opt;
        opt.initFrom(this);
        opt.text = text();
        opt.state |= isChecked() || isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
        p.drawControl(QStyle::CE_PushButton, opt);
    }
    // A click anywhere on the button toggles it, not only on the indicator and label.
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};

QPointer<Форма1> &theMainWindow()
{
    // The guarded pointer goes null when the window is destroyed, and openMainWindow then builds a
    // new one.
    static QPointer<Форма1> w;
    return w;
}

} // namespace

namespace {
// The menu bar's groups sit closer together than the platform style puts
// them, so that all nine fit the standard width of the window, each one
// click away (no overflow button).
class CompactMenuBarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric m, const QStyleOption *opt, const QWidget *w) const override
    {
        // The menu bar items get no spacing between them and a 1-pixel margin.
        if (m == PM_MenuBarItemSpacing)
            return 0;
        if (m == PM_MenuBarHMargin)
            return 1;
        return QProxyStyle::pixelMetric(m, opt, w);
    }

    QSize sizeFromContents(ContentsType t, const QStyleOption *opt, const QSize &size,
                           const QWidget *w) const override
    {
        QSize s = QProxyStyle::sizeFromContents(t, opt, size, w);
        // An item is as wide as its contents plus 8, whatever padding the base style would add.
        if (t == CT_MenuBarItem)
            s.setWidth(size.width() + 8);
        return s;
    }
};
} // namespace

Форма1::Форма1()
    : ToolWindow(QStringLiteral("Форма1"), QStringLiteral("Тарвель"), 7000, 3650)
{
    // The limits are reset so that loadWidth can size the window freely.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    m_menu = new QMenuBar(this);
    m_menu->setObjectName(QStringLiteral("МенюГлавное"));
    // A menu bar drawn inside the window, so the style and font set below apply to it.
    m_menu->setNativeMenuBar(false);
    // QProxyStyle takes ownership of its base, so a new instance of the current style is made for
    // it. The proxy is parented to the menu, which deletes it.
    if (QStyle *base = QStyleFactory::create(QApplication::style()->name())) {
        auto *compact = new CompactMenuBarStyle(base);
        compact->setParent(m_menu);
        m_menu->setStyle(compact);
    }
    QFont menuFont = m_menu->font();
    menuFont.setPointSizeF(7.5);
    m_menu->setFont(menuFont);
    lay->setMenuBar(m_menu);
    m_area = new QWidget(this);
    m_area->setObjectName(QStringLiteral("Калькулятор"));
    lay->addWidget(m_area, 1);
    setTexture(QStringLiteral(":/main/textures/101.png"));
    // The hidden holder of the background tile.
    picture(QStringLiteral("Picture1"), QStringLiteral(":/main/textures/101.png"), 0, 0, 420, 420, m_area)->hide();
    m_area->installEventFilter(this);
    m_area->setMouseTracking(false);
    buildCalculator();
    buildFunctionKeys();
    buildMemories();
    buildMenu();
    loadWidth();
    // Registered for the whole application, so keys typed in any control of this window reach
    // keyPreview first.
    qApp->installEventFilter(new KeyPreview(this));
    // The extensions run last, after every control exists, so they can find controls such as X_Y
    // by name.
    for (const auto &ext : extensions())
        ext(this);
}

Форма1::~Форма1() = default;

void Форма1::loadWidth()
{
    double w = tarvel::settings::readWidth();
    // This test also catches NaN: any stored width that is not above 6400 becomes 7000.
    if (!(w > 6400))
        w = 7000;
    // The width is taken in single precision; a stored width beyond its range
    // is the widest it holds, which no screen holds either.
    float wf = float(std::min(w, double(std::numeric_limits<float>::max())));
    // The 8 taken off here is added back when the width is saved in exitProgram and closeEvent.
    // The width is then clamped to the screen, with a floor of 100 pixels.
    int pxw = px(wf) - 8;
    if (QScreen *s = QGuiApplication::primaryScreen())
        pxw = qMin(pxw, s->availableGeometry().width());
    // The height is always px(3650) - 30, whatever was stored.
    resize(qMax(pxw, 100), px(3650) - 30);
    if (QScreen *s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

void Форма1::buildCalculator()
{
    QWidget *a = m_area;
    auto key = [&](const QString &name, const QString &caption, double l, double t, double w = 360,
                   double h = 360, const QString &tip = QString()) {
        QPushButton *b = button(name, caption, l, t, w, h, a);
        b->setFocusPolicy(Qt::TabFocus);
        if (!tip.isEmpty())
            b->setToolTip(tip);
        return b;
    };
    auto field = [&](const QString &name, const QString &init, double l, double t, double w, double h) {
        QLineEdit *e = text(name, l, t, w, h, a);
        e->setText(init);
        // An empty set lets only Backspace through the key filter, so digits reach the registers
        // through keyPreview, not by editing the field.
        filterKeys(e, QString());
        return e;
    };
    auto hiddenField = [&](const QString &name, const QString &init) {
        QLineEdit *e = text(name, 0, 0, 300, 285, a);
        e->setText(init);
        e->hide();
        return e;
    };

    // The register letters stand level with their rows, centred on the fields.
    for (QLabel *l : {label(QStringLiteral("Метка1"), QStringLiteral("Y"), 90, 120, 220, 375, a),
                      label(QStringLiteral("Метка2"), QStringLiteral("X"), 75, 480, 220, 375, a)})
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    QPushButton *ky = key(QStringLiteral("KY"), QStringLiteral("±"), 320, 120, 380, 375, QStringLiteral("Изменить знак"));
    m_y = field(QStringLiteral("Поле2"), QStringLiteral("0"), 720, 120, 3375, 375);
    m_y->setAlignment(Qt::AlignRight);
    tarvel::setForeColor(m_y, QColor(128, 64, 0));
    m_y->setToolTip(QStringLiteral("Регистр Y"));

    QPushButton *kx = key(QStringLiteral("KX"), QStringLiteral("±"), 320, 480, 380, 375, QStringLiteral("Изменить знак"));
    m_sign = field(QStringLiteral("Поле_знак"), QString(), 720, 480, 375, 375);
    m_sign->setAlignment(Qt::AlignCenter);
    QFont bf = m_sign->font();
    bf.setBold(true);
    m_sign->setFont(bf);
    m_sign->setToolTip(QStringLiteral("Поле знака"));
    m_x = field(QStringLiteral("Поле1"), QStringLiteral("0"), 1080, 480, 3015, 375);
    m_x->setAlignment(Qt::AlignRight);
    tarvel::setForeColor(m_x, QColor(0, 0, 128));
    m_x->setToolTip(QStringLiteral("Регистр X"));

    m_caret1 = field(QStringLiteral("П_х1"), QStringLiteral("^"), 4080, 120, 240, 375);
    m_caret1->setAlignment(Qt::AlignCenter);
    m_exp1 = field(QStringLiteral("Степень1"), QStringLiteral("1"), 4320, 120, 1095, 375);
    m_exp1->setAlignment(Qt::AlignRight);
    m_expSign1 = key(QStringLiteral("Кнопка_степень1"), QStringLiteral("±"), 5400, 120, 360, 375, QStringLiteral("Изменить знак"));
    m_caret = field(QStringLiteral("П_х"), QStringLiteral("^"), 4080, 480, 240, 375);
    m_caret->setAlignment(Qt::AlignCenter);
    m_exp = field(QStringLiteral("Степень"), QStringLiteral("1"), 4320, 480, 1095, 375);
    m_exp->setAlignment(Qt::AlignRight);
    m_expSign = key(QStringLiteral("Кнопка_степень"), QStringLiteral("±"), 5400, 480, 360, 375, QStringLiteral("Изменить знак"));
    for (QWidget *w : {static_cast<QWidget *>(m_caret1), static_cast<QWidget *>(m_exp1), static_cast<QWidget *>(m_expSign1),
                       static_cast<QWidget *>(m_caret), static_cast<QWidget *>(m_exp), static_cast<QWidget *>(m_expSign)})
        w->hide();

    m_gms1 = label(QStringLiteral("ГМС1"), QStringLiteral("Метка3"), 4200, 180, 1800, 285, a);
    m_gms = label(QStringLiteral("ГМС"), QStringLiteral("Метка3"), 4200, 540, 1800, 285, a);
    m_gms->hide();
    m_gms1->hide();

    // Code 0 means no pending operation; mode 0 means no exponent entry.
    m_code = hiddenField(QStringLiteral("Поле4"), QStringLiteral("0"));
    m_mode = hiddenField(QStringLiteral("Поле44"), QStringLiteral("0"));
    for (const char *n : {"ПолеА", "ПолеБ", "ПолеВ"})
        hiddenField(QString::fromUtf8(n), QStringLiteral("1"));

    // A check box drawn as a button: the caption names the active register.
    m_xy = new RegisterSwitch(a);
    m_xy->setObjectName(QStringLiteral("X_Y"));
    m_xy->setText(QStringLiteral("X"));
    m_xy->setGeometry(tarvel::twRect(120, 960, 615, 360));
    m_xy->setToolTip(QStringLiteral("Смена регистра"));
    tarvel::setBackColor(m_xy, QColor(192, 255, 192));
    m_xy->setFocusPolicy(Qt::StrongFocus);

    // The 17 items run from -3 to 12, then " П", and index 16 is " П" (floating decimals), so
    // Округление does nothing until a count is picked. A negative count rounds to tens, hundreds
    // or thousands.
    m_decimals = combo(QStringLiteral("Знак"), 1920, 960, 660, 315, true, a);
    m_decimals->addItems({QStringLiteral("-3"), QStringLiteral("-2"), QStringLiteral("-1"), QStringLiteral(" 0"),
                          QStringLiteral(" 1"), QStringLiteral(" 2"), QStringLiteral(" 3"), QStringLiteral(" 4"),
                          QStringLiteral(" 5"), QStringLiteral(" 6"), QStringLiteral(" 7"), QStringLiteral(" 8"),
                          QStringLiteral(" 9"), QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12"),
                          QStringLiteral(" П")});
    m_decimals->setCurrentIndex(16);
    m_decimals->setToolTip(QStringLiteral("Максимальное количество знаков после запятой или П - плавающая запятая"));

    // Digit keys.
    const double colL[] = {2640, 3000, 3360};
    const double rowT[] = {1680, 1320, 960};
    for (int d = 1; d <= 9; ++d) {
        // The rows run upwards: 1 has r = 0 and c = 0, so it sits at 2640, 1680 on the bottom row,
        // while 9 sits at 3360, 960 on the top row.
        const int r = (d - 1) / 3, c = (d - 1) % 3;
        QPushButton *b = key(QStringLiteral("К_%1").arg(d), QString::number(d), colL[c], rowT[r]);
        ev::onClick(b, [this, d] { digitKey(d); });
    }
    QPushButton *k0 = key(QStringLiteral("К_0"), QStringLiteral("0"), 2640, 2040);
    ev::onClick(k0, [this] { digitKey(0); });
    QPushButton *kpi = key(QStringLiteral("Комманда2"), QStringLiteral("π"), 3000, 2040, 360, 360, QStringLiteral("Число Пи (3,14...)"));
    QPushButton *k25 = key(QStringLiteral("К_25"), QStringLiteral("25,4"), 3360, 2040, 360, 360, QStringLiteral("Дюйм (25,4)"));
    // Four characters on a key made for one: in the narrow face, a size
    // smaller, they stand clear of the key's edges.
    k25->setFont(tarvel::narrowFace(k25->font(), 7));
    QPushButton *kcomma = key(QStringLiteral("Комманда8"), QStringLiteral(","), 3360, 2400, 360, 360,
                              QStringLiteral("Знак, отделяющий дробную часть числа"));

    QPushButton *kplus = key(QStringLiteral("Кнопка25"), QStringLiteral("+"), 3720, 960, 360, 360, QStringLiteral("Сложение"));
    QPushButton *kminus = key(QStringLiteral("К_минус"), QStringLiteral("−"), 3720, 1320, 360, 360, QStringLiteral("Вычитание"));
    QPushButton *kdiv = key(QStringLiteral("К_делить"), QStringLiteral("÷"), 3720, 1680, 360, 360, QStringLiteral("Деление"));
    QPushButton *kmul = key(QStringLiteral("К_умножить"), QStringLiteral("×"), 3720, 2040, 360, 360, QStringLiteral("Умножение"));
    QPushButton *kperc = key(QStringLiteral("К_процент"), QStringLiteral("%"), 3720, 2400, 360, 360, QStringLiteral("Процент"));
    QPushButton *keq = key(QStringLiteral("К_равно"), QStringLiteral("="), 2640, 2400, 710, 360, QStringLiteral("Итог"));

    QPushButton *kback = key(QStringLiteral("Возврат"), QStringLiteral("←"), 4200, 960, 720, 300, QStringLiteral("Удалить последний знак"));
    QPushButton *kcx = key(QStringLiteral("Кнопка_Cx"), QStringLiteral("CX"), 4920, 960, 600, 300,
                           QStringLiteral("Очистить регистр \"Х\""));
    QPushButton *kc = key(QStringLiteral("Кнопка28"), QStringLiteral("C"), 5520, 960, 600, 300,
                          QStringLiteral("Очистить регистры \"Х\" и \"Y\""));

    // Power keys (the X and Y members of the pair lie on one spot).
    QPushButton *px_ = key(QStringLiteral("Р_х"), QStringLiteral("xʸ"), 720, 2420, 620, 340);
    QPushButton *py_ = key(QStringLiteral("Р_y"), QStringLiteral("yˣ"), 720, 2420, 620, 340);
    py_->hide();

    // Заново first drops a finished result from Y. A failure there is ignored, and X still gets
    // the constant.
    ev::onClick(kpi, [this] {
        try { Заново(); } catch (const chk::DataError &) {}
        m_x->setText(num::toText(chk::PI));
        m_xy->setFocus();
    });
    ev::onClick(k25, [this] {
        try { Заново(); } catch (const chk::DataError &) {}
        m_x->setText(num::toText(25.4));
        m_xy->setFocus();
    });
    ev::onClick(kcomma, [this] { commaKey(); });
    ev::onClick(kplus, [this] { operatorKey(1); });
    ev::onClick(kminus, [this] { operatorKey(2); });
    ev::onClick(kdiv, [this] { operatorKey(3); });
    ev::onClick(kmul, [this] { operatorKey(4); });
    ev::onClick(kperc, [this] { percentKey(); });
    ev::onClick(keq, [this] { resultKey(); });
    ev::onClick(kback, [this] { backspaceKey(); });
    ev::onClick(kcx, [this] {
        m_x->setText(QStringLiteral("0"));
        m_gms->hide();
        m_xy->setFocus();
    });
    ev::onClick(kc, [this] { clearAllKey(); });
    auto negate = [this](QLineEdit *e) {
        double v;
        // Only text that parses is negated; any other text stays as it is.
        if (num::tryParse(e->text(), v))
            e->setText(num::toText(-v));
        m_xy->setFocus();
    };
    ev::onClick(kx, [=, this] { negate(m_x); });
    ev::onClick(ky, [=, this] { negate(m_y); });
    ev::onClick(m_expSign, [=, this] { negate(m_exp); });
    ev::onClick(m_expSign1, [=, this] { negate(m_exp1); });
    ev::onClick(px_, [this] { powerKey(); });
    ev::onClick(py_, [this] { powerKey(); });

    ev::onClick(m_xy, [this] { registerSwitched(); });
    // Choosing a number of decimals rounds Y at once; typing moves the focus away.
    ev::onPick(m_decimals, [this] {
        try { Округление(); } catch (const chk::DataError &) {}
    });
    QObject::connect(m_decimals->lineEdit(), &QLineEdit::textEdited, this, [this] { m_xy->setFocus(); });

    m_xy->setFocus();
}

QLineEdit *Форма1::active() const
{
    return m_xy->isChecked() ? m_y : m_x;
}

QLineEdit *Форма1::entryTarget() const
{
    // In mode 6 (exponent entry), digits go to the exponent field of the register the switch
    // names; in any other mode they always go to X.
    if (m_mode->text() == QLatin1String("6"))
        return m_xy->isChecked() ? m_exp1 : m_exp;
    return m_x;
}

bool Форма1::radians() const
{
    return m_degrees->isChecked();
}

void Форма1::showAngleText(const QString &text)
{
    m_gms->setText(text);
    m_gms->show();
}

void Форма1::hideAngleLabels()
{
    m_gms->hide();
    m_gms1->hide();
}

void Форма1::focusSwitch(const Path &p)
{
    // On the keyboard path the focus stays where the key was typed.
    if (!p.keyboard)
        m_xy->setFocus();
}

void Форма1::registerSwitched()
{
    const bool y = m_xy->isChecked();
    m_xy->setText(y ? QStringLiteral("Y") : QStringLiteral("X"));
    tarvel::setForeColor(m_xy, y ? QColor(128, 0, 0) : QColor(Qt::black));
    // The X and Y members of each pair swap visibility, and a missing pair member is skipped.
    auto show = [this](const char *xName, const char *yName, bool yActive) {
        if (auto *bx = control<QWidget>(QString::fromUtf8(xName)))
            bx->setVisible(!yActive);
        if (auto *by = control<QWidget>(QString::fromUtf8(yName)))
            by->setVisible(yActive);
    };
    show("Р_х", "Р_y", y);
    show("P_2x", "P_2y", y);
    show("Р_2_x", "Р_2_y", y);
    show("P_3x", "P_3y", y);
    show("P_3_x", "P_3_y", y);
    const QString r = y ? QStringLiteral("Y") : QStringLiteral("X");
    // The function captions name the active register: "sin(Y)" when Y is active, and К_1_a reads
    // "1/Y".
    const char *trig[][2] = {{"К_sin", "sin"}, {"К_cos", "cos"}, {"К_tg", "tg"},
                             {"Кнопка22", "asin"}, {"Кнопка23", "acos"}, {"Кнопка24", "atg"},
                             {"K_ln", "ln"}, {"K_log", "lg"}};
    for (const auto &t : trig)
        control<QPushButton>(QString::fromUtf8(t[0]))->setText(QString::fromUtf8(t[1]) + QLatin1Char('(') + r + QLatin1Char(')'));
    control<QPushButton>(QStringLiteral("К_1_a"))->setText(QStringLiteral("1/") + r);
    control<QPushButton>(QStringLiteral("ПХ2"))->setText(y ? QStringLiteral("ПY2") : QStringLiteral("ПХ2"));
    control<QPushButton>(QStringLiteral("ХП2"))->setText(y ? QStringLiteral("YП2") : QStringLiteral("ХП2"));
    control<QPushButton>(QStringLiteral("ПХ4"))->setText(y ? QStringLiteral("ПY1") : QStringLiteral("ПX1"));
}

void Форма1::Заново()
{
    // Nothing is reset while Y's exponent entry is open.
    if (!m_exp1->isHidden())
        return;
    if (m_y->text().isEmpty())
        m_y->setText(QStringLiteral("0"));
    // Y is kept when it is zero or an operator is pending. A finished result (for example Y = 12
    // after "=", with an empty sign) is dropped, together with the code, so a new number starts a
    // fresh calculation.
    if (value(m_y) == 0 || !m_sign->text().isEmpty())
        return;
    m_y->setText(QStringLiteral("0"));
    m_code->setText(QStringLiteral("0"));
}

void Форма1::Округление()
{
    const QString t = m_decimals->currentText();
    if (t == QStringLiteral(" П"))
        return;
    // The count comes from the item text, so " 2" gives p = 100.
    const double k = num::parse(t);
    const double y = value(m_y);
    const double p = chk::pow(10.0, k);
    double r;
    // Rounding is half away from zero in both directions. With k = 2, 3.14159 gives trunc(314.159
    // + 0.5) / 100 = 3.14, and -3.14159 gives -3.14; with k = -1, 1234 gives 123 / 0.1 = 1230.
    if (y > 0)
        r = std::trunc(chk::finite(y * p) + 0.5) / p;
    else
        r = -(std::trunc(chk::finite(-y * p) + 0.5) / p);
    setValue(m_y, r);
}

// Digits --------------------------------------------------------------------

void Форма1::doDigit(int d, const Path &p)
{
    // The keyboard path skips this because keyPreview has already hidden the labels.
    if (!p.keyboard)
        hideAngleLabels();
    // A number already in exponent form takes no more digits, the 0 key's
    // included: they would run into its exponent.
    auto refuseExponentForm = [](const QLineEdit *t) {
        if (t->text().contains(QLatin1Char('E'), Qt::CaseInsensitive))
            chk::fail("digit after exponent");
    };
    QLineEdit *target;
    // Zero is appended as text, with no Заново and no re-parsing, so zeros after a comma stay
    // visible: "1," becomes "1,0".
    if (d == 0) {
        target = entryTarget();
        refuseExponentForm(target);
        target->setText(target->text() + QLatin1Char('0'));
        return;
    }
    Заново();
    target = entryTarget();
    refuseExponentForm(target);
    // Other digits are appended and the text re-formatted, so "0" with 5 shows "5", and "1,0" with
    // 5 gives "1,05".
    const double v = num::parse(target->text() + QString::number(d));
    target->setText(num::toText(v));
}

void Форма1::digitKey(int d)
{
    try {
        // A failure shows the bad-number message; the focus goes back to the switch in every case.
        doDigit(d, Path{});
    } catch (const chk::DataError &) {
        msg::sorry(kBadNumber, this);
    }
    m_xy->setFocus();
}

void Форма1::doComma(const Path &)
{
    try {
        Заново();
        // A zero X is rewritten as plain "0" before the comma is added. Only a comma that is
        // already there is checked for.
        if (value(m_x) == 0)
            m_x->setText(QStringLiteral("0"));
    } catch (const chk::DataError &) {
        // A register that holds no number keeps its text.
    }
    QLineEdit *t = entryTarget();
    if (!t->text().contains(QLatin1Char(',')))
        t->setText(t->text() + QLatin1Char(','));
}

void Форма1::commaKey()
{
    doComma(Path{});
    m_xy->setFocus();
}

void Форма1::doBackspace(const Path &)
{
    QLineEdit *t = entryTarget();
    QString s = t->text();
    // Empty text throws. Removing the last character leaves "0", so "1" becomes "0".
    if (s.isEmpty())
        chk::fail("empty");
    s.chop(1);
    t->setText(s.isEmpty() ? QStringLiteral("0") : s);
}

void Форма1::backspaceKey()
{
    try {
        doBackspace(Path{});
    } catch (const chk::DataError &) {
        msg::sorry(kBadNumber, this);
    }
    m_xy->setFocus();
}

void Форма1::doClearAll()
{
    // Everything returns to the starting state, exponent entry included.
    m_x->setText(QStringLiteral("0"));
    m_y->setText(QStringLiteral("0"));
    m_code->setText(QStringLiteral("0"));
    m_mode->setText(QStringLiteral("0"));
    m_sign->setText(QString());
    m_exp->setText(QStringLiteral("1"));
    m_exp->hide();
    m_caret->hide();
    m_expSign->hide();
    m_exp1->setText(QStringLiteral("1"));
    m_exp1->hide();
    m_caret1->hide();
    m_expSign1->hide();
    hideAngleLabels();
}

void Форма1::clearAllKey()
{
    doClearAll();
    m_xy->setFocus();
}

void Форма1::powerKey()
{
    hideAngleLabels();
    // Exponent entry opens for the active register, in mode 6, with the exponent at "0", so the
    // next digits build the exponent.
    const bool y = m_xy->isChecked();
    (y ? m_exp1 : m_exp)->show();
    (y ? m_caret1 : m_caret)->show();
    (y ? m_expSign1 : m_expSign)->show();
    m_mode->setText(QStringLiteral("6"));
    (y ? m_exp1 : m_exp)->setText(QStringLiteral("0"));
    m_xy->setFocus();
}

// Arithmetic ----------------------------------------------------------------

void Форма1::resolveExponent()
{
    // Both registers are raised to their exponents. The idle one's exponent is normally "1", which
    // leaves it as it was: with X = 2 and exponent 3, X becomes 8.
    if (m_mode->text() != QLatin1String("6"))
        return;
    setValue(m_x, chk::pow(value(m_x), value(m_exp)));
    setValue(m_y, chk::pow(value(m_y), value(m_exp1)));
    m_mode->setText(QStringLiteral("0"));
    m_exp->setText(QStringLiteral("1"));
    m_exp1->setText(QStringLiteral("1"));
    for (QWidget *w : {static_cast<QWidget *>(m_exp), static_cast<QWidget *>(m_caret), static_cast<QWidget *>(m_expSign),
                       static_cast<QWidget *>(m_exp1), static_cast<QWidget *>(m_caret1), static_cast<QWidget *>(m_expSign1)})
        w->hide();
}

void Форма1::finish(int code, const QString &sign, const Path &p)
{
    // Y is rounded, X is cleared for the next number, and the new code and sign are stored.
    Округление();
    m_x->setText(QStringLiteral("0"));
    m_code->setText(QString::number(code));
    m_sign->setText(sign);
    focusSwitch(p);
}

bool Форма1::divideByZero(const Path &)
{
    // A zero X beeps, shows the message and returns true, so Y stays as it was while the caller
    // goes on.
    if (value(m_x) != 0)
        return false;
    msg::beep();
    msg::sorry(kDivZero, this);
    return true;
}

// Y op X for the pending operation 1 to 4 or 7; nothing for 0 and 5.
void Форма1::completePending(const Path &p)
{
    // The code is truncated to an int. Code 7 takes a percentage: Y = 200 and X = 15 give 30.
    switch (int(value(m_code))) {
    case 1: setValue(m_y, chk::add(value(m_y), value(m_x))); break;
    case 2: setValue(m_y, chk::sub(value(m_y), value(m_x))); break;
    case 3:
        if (!divideByZero(p))
            setValue(m_y, chk::div(value(m_y), value(m_x)));
        break;
    case 4: setValue(m_y, chk::mul(value(m_y), value(m_x))); break;
    case 7: setValue(m_y, chk::mul(value(m_y), value(m_x)) / 100); break;
    default: break;
    }
}

void Форма1::doOperator(int k, const Path &p)
{
    // repl holds the captions used when only the operator is swapped; fin holds those used after a
    // computation.
    static const QString repl[] = {QString(), QStringLiteral("+"), QStringLiteral("-"), QStringLiteral(":"),
                                   QStringLiteral("x")};
    static const QString fin[] = {QString(), QStringLiteral("+"), QStringLiteral("-"), QStringLiteral(":"),
                                  QStringLiteral("х")};
    if (!p.keyboard)
        hideAngleLabels();
    const int code = int(value(m_code));
    // The code is read before resolveExponent. A zero X with an operation pending only swaps the
    // operator: 5 + then − leaves code 2 and sign "-".
    if (value(m_x) == 0 && code > 0) {
        m_code->setText(QString::number(k));
        m_sign->setText(repl[k]);
        return;
    }
    resolveExponent();
    // With nothing pending, X moves to Y; otherwise Y op X is computed. With Y = 0 and X = 7, +
    // gives Y = 7, code 1 and X = 0; then X = 3 with × gives Y = 10 and code 4.
    if (int(value(m_code)) == 0) {
        setValue(m_y, value(m_x));
        m_code->setText(QString::number(k));
        m_sign->setText(fin[k]);
    } else {
        completePending(p);
    }
    finish(k, fin[k], p);
}

void Форма1::operatorKey(int k)
{
    computingButton([&] { doOperator(k, Path{}); });
}

// The operator, percent and result buttons report every failure alike.
void Форма1::computingButton(const std::function<void()> &action)
{
    // Any data error from these buttons shows the "too big" message.
    try {
        action();
    } catch (const chk::DataError &) {
        msg::sorry(kTooBig, this);
        m_xy->setFocus();
    }
}

void Форма1::doPercent(const Path &p)
{
    if (!p.keyboard)
        hideAngleLabels();
    resolveExponent();
    // With nothing pending, X moves to Y under code 7, and finish is not called. With + pending, Y
    // = 200 and X = 10 give 220. With ÷, Y = 50 and X = 200 give 25. After a result (code 5), the
    // next number is taken as a percentage. A second % while 7 is pending shows the wrong-way
    // message.
    switch (int(value(m_code))) {
    case 0:
        setValue(m_y, value(m_x));
        m_code->setText(QStringLiteral("7"));
        m_x->setText(QStringLiteral("0"));
        m_sign->setText(QStringLiteral("%"));
        focusSwitch(p);
        return;
    case 1: setValue(m_y, chk::add(value(m_y), chk::mul(value(m_y), value(m_x)) / 100)); break;
    case 2: setValue(m_y, chk::sub(value(m_y), chk::mul(value(m_y), value(m_x)) / 100)); break;
    case 3:
        if (!divideByZero(p))
            setValue(m_y, chk::mul(chk::div(value(m_y), value(m_x)), 100));
        break;
    case 4: setValue(m_y, chk::mul(value(m_y), value(m_x)) / 100); break;
    case 5:
        m_code->setText(QStringLiteral("7"));
        m_sign->setText(QStringLiteral("%"));
        focusSwitch(p);
        return;
    case 7:
        msg::sorry(kWrongWay, this);
        focusSwitch(p);
        return;
    default: break;
    }
    finish(5, QString(), p);
}

void Форма1::percentKey()
{
    computingButton([&] { doPercent(Path{}); });
}

void Форма1::doResult(const Path &p)
{
    if (!p.keyboard)
        hideAngleLabels();
    resolveExponent();
    switch (int(value(m_code))) {
    // With nothing pending, X becomes Y. Code 7 completes the percentage and clears X. In other
    // cases completePending runs, which does nothing for code 5, so a repeated "=" keeps Y. finish
    // then sets code 5 in every case.
    case 0:
        setValue(m_y, value(m_x));
        m_code->setText(QStringLiteral("5"));
        m_sign->setText(QString());
        break;
    case 7:
        completePending(p);
        m_code->setText(QStringLiteral("0"));
        m_sign->setText(QString());
        m_x->setText(QStringLiteral("0"));
        break;
    default:
        completePending(p);
        break;
    }
    finish(5, QString(), p);
}

void Форма1::resultKey()
{
    computingButton([&] { doResult(Path{}); });
}

// Keyboard ------------------------------------------------------------------

void Форма1::keyPreview(int code)
{
    hideAngleLabels();
    const Path kb{true};
    // Only * and + report the "too big" message; every other key reports a bad number.
    QString failure = kBadNumber;
    try {
        switch (code) {
        // 27 (Escape) clears everything, 8 is Backspace, 13 (Enter) acts as "=", and both
        // separators act as the comma.
        case 27: doClearAll(); break;
        case 8:
            doBackspace(kb);
            m_xy->setFocus();
            break;
        case '%': doPercent(kb); break;
        case '*':
            failure = kTooBig;
            doOperator(4, kb);
            break;
        case '+':
            failure = kTooBig;
            doOperator(1, kb);
            break;
        case ',': case '.':
            doComma(kb);
            m_xy->setFocus();
            break;
        case '-': doOperator(2, kb); break;
        case '/': doOperator(3, kb); break;
        case '=': case 13: doResult(kb); break;
        default:
            if (code >= '0' && code <= '9')
                doDigit(code - '0', kb);
            break;
        }
    } catch (const chk::DataError &) {
        msg::sorry(failure, this);
    }
}

// Frame ---------------------------------------------------------------------

void Форма1::exitProgram()
{
    // The width is stored through single precision as (width + 8) × 15, which loadWidth reads
    // back: a width of 459 stores 7005.
    tarvel::settings::writeWidth(double(float((width() + 8) * 15)));
    // The program ends at once: no window gets to close on its own.
    QApplication::quit();
}

void Форма1::closeEvent(QCloseEvent *e)
{
    tarvel::settings::writeWidth(double(float((width() + 8) * 15)));
    ToolWindow::closeEvent(e);
}

// The drag state outlives the window: it is not reset when the window loads anew.
static tarvel::WindowDrag g_drag;

void Форма1::fMove(Qt::MouseButtons buttons, QPoint globalPos)
{
    g_drag.follow(this, buttons, globalPos);
}

void Форма1::mousePressEvent(QMouseEvent *e)
{
    // The press is given to the drag state with no buttons held, before the base class handles it.
    g_drag.follow(this, Qt::NoButton, e->globalPosition().toPoint());
    ToolWindow::mousePressEvent(e);
}

void Форма1::mouseMoveEvent(QMouseEvent *e)
{
    fMove(e->buttons(), e->globalPosition().toPoint());
}

void Форма1::mouseReleaseEvent(QMouseEvent *e)
{
    fMove(e->buttons(), e->globalPosition().toPoint());
}

namespace tarvel {

Форма1 *mainWindow()
{
    return theMainWindow().data();
}

Форма1 *openMainWindow()
{
    // The window is built on first use, or again after it was destroyed. A minimised window is
    // restored, and the window is raised and activated.
    if (!theMainWindow())
        theMainWindow() = openWindow<Форма1>();
    Форма1 *w = theMainWindow();
    w->show();
    if (w->isMinimized())
        w->showNormal();
    w->raise();
    w->activateWindow();
    return w;
}

bool addMainWindowExtension(MainWindowExtension ext)
{
    extensions().push_back(std::move(ext));
    // Returns true so that a call can initialise a static bool, as the line calculator's file
    // does.
    return true;
}

static QLockFile *g_lock = nullptr;

QString singleCopyLockPath()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    // The lock name includes the USER environment variable, so each user gets their own lock in
    // the temp folder.
    return QDir(dir).filePath(QStringLiteral("tarvel-%1.lock").arg(qEnvironmentVariable("USER")));
}

bool acquireSingleCopy()
{
    // A second call in the same process succeeds at once.
    if (g_lock)
        return true;
    auto *lock = new QLockFile(singleCopyLockPath());
    lock->setStaleLockTime(0);
    // tryLock(0) does not wait. The lock, once taken, is held in g_lock and never released here.
    if (!lock->tryLock(0)) {
        delete lock;
        return false;
    }
    g_lock = lock;
    return true;
}

void reportAlreadyRunning()
{
    msg::sorry(QStringLiteral("калькулятор уже загружен!"));
}

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("Tarvel"));
    QApplication::setOrganizationName(QStringLiteral("Tarvel"));
    QFont f(QStringLiteral("DejaVu Sans"));
    // An 8-point font becomes the default for every window.
    f.setPointSizeF(8);
    QApplication::setFont(f);
}

} // namespace tarvel
