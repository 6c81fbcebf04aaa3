/*
 * The line calculator: a borderless window that evaluates a typed expression through Calc, keeps
 * every submitted expression in a history list, and has a row of picture buttons that open the
 * main window, switch always-on-top, shrink the height, copy the result, paste into the
 * expression, clear the history, hide to the tray and exit. Each button shows a cached 24 × 24
 * picture chosen by a holder string "кн_N_S" with an optional set letter. The window swaps holders
 * on press and hover, and Кнопки puts them back to normal when the mouse moves over the
 * background. Two hidden check boxes hold the on-top and height state, and that state picks each
 * button's picture set and tooltip. The file also adds a button to the main window that opens this
 * window in its place.
 */
#include "linecalc.h"
#include "checked.h"
#include "events.h"
#include "handoff.h"
#include "helpers.h"
#include "mainwindow.h"
#include "msgbox.h"
#include "numtext.h"

#include <QApplication>
#include <QClipboard>
#include <QHash>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

TARVEL_REGISTER_WINDOW("Форма46", Форма46)

namespace {

const QString kSorry = QStringLiteral("Извините, но ...");

// The evaluator's message goes to the program's message box.
[[maybe_unused]] const bool g_reporter = [] {
    // Runs once during static initialisation: an internal message gets no icon, any other gets the
    // information icon.
    Calc::setReporter([](const QString &text, const QString &title, bool internal) {
        msg::show(text, title, internal ? msg::Icon::None : msg::Icon::Information, QMessageBox::Ok);
    });
    return true;
}();

// A failure inside the steps of the evaluation.
struct StepFailure {};

// Object name, left edge in the layout units that tarvel::twRect converts, and tooltip text.
struct ButtonSpec {
    const char *name;
    double left;
    const char *tip;
};

// The button row; кн_2 and кн_3 change their tips with their state.
const ButtonSpec kButtons[] = {
    {"кн_1_1", 120, " Открыть основной калькулятор "},
    {"кн_2", 520, " Поверх всех окон / отключить "},
    {"кн_3", 920, " Минимизировать "},
    {"кн_4", 1320, " Копировать результат в буфер обмена "},
    {"кн_5", 1720, " Вставить в выражение "},
    {"кн_6", 2120, " Очистить историю выражений "},
    {"кн_8", 3320, " Свернуть "},
    {"кн_7", 3720, " Выход "},
};

// The drawing of a holder, by button number and picture set.
QString glyphOf(const QString &holder)
{
    // holder.mid(3) drops the three-character "кн_" prefix, so h.at(0) is the button number. The
    // set letter is the holder's last character. For example, "кн_2_2в" gives n = '2' and set =
    // 'в', which selects lc_ontop. Button 8 falls to the default case.
    const QString h = holder.mid(3); // after "кн_"
    const QChar n = h.at(0);
    const QChar set = holder.back();
    switch (n.unicode()) {
    case '1': return QStringLiteral("lc_main");
    case '2': return set == u'в' ? QStringLiteral("lc_ontop") : QStringLiteral("lc_free");
    case '3': return set == u'м' ? QStringLiteral("lc_small") : QStringLiteral("lc_normal");
    case '4': return QStringLiteral("lc_copy");
    case '5': return QStringLiteral("lc_paste");
    case '6': return QStringLiteral("lc_clear");
    case '7': return QStringLiteral("lc_exit");
    default: return QStringLiteral("lc_tray");
    }
}

} // namespace

namespace tarvel {

PictureButton::PictureButton(QWidget *parent)
    : QAbstractButton(parent)
{
    // Tracking delivers moves with no button held, so onMove can draw the hover picture. With no
    // focus, a click leaves the focus in the text fields.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void PictureButton::setPicture(const QString &holder)
{
    // onMove calls this on every mouse move; an unchanged holder causes no repaint.
    if (m_holder == holder)
        return;
    m_holder = holder;
    update();
}

QPixmap PictureButton::holderPixmap(const QString &holder)
{
    // One cache is shared by every button and is never cleared, so each distinct holder is drawn
    // once for the program's life.
    static QHash<QString, QPixmap> cache;
    auto it = cache.find(holder);
    if (it != cache.end())
        return *it;
    // State: the digit after "кн_N_" (0 or 1 normal, 2 hover, 3 pressed).
    const QString h = holder.mid(3);
    // For "кн_4_2", h is "4_2" and h.at(2) is '2' (hover). "кн_1_0" gives 0, which draws like
    // normal. A holder too short for a state digit counts as 1.
    const int state = h.size() > 2 ? h.at(2).digitValue() : 1;
    QPixmap pm(24, 24);
    // The pressed state gets a darker fill, and its glyph is shifted one pixel down and right.
    pm.fill(state == 3 ? QColor(200, 200, 200) : QColor(224, 224, 224));
    QPainter p(&pm);
    QSvgRenderer svg(QStringLiteral(":/main/shell/%1.svg").arg(glyphOf(holder)));
    const int shift = state == 3 ? 1 : 0;
    svg.render(&p, QRectF(2 + shift, 2 + shift, 20, 20));
    // Hover draws a raised bevel (light top and left, dark bottom and right); pressed swaps the
    // colours for a sunken one.
    if (state == 2 || state == 3) {
        const QColor light(255, 255, 255), dark(64, 64, 64);
        p.setPen(state == 2 ? light : dark);
        p.drawLine(0, 0, 23, 0);
        p.drawLine(0, 0, 0, 23);
        p.setPen(state == 2 ? dark : light);
        p.drawLine(23, 0, 23, 23);
        p.drawLine(0, 23, 23, 23);
    }
    // Painting ends before the pixmap is stored and returned.
    p.end();
    cache.insert(holder, pm);
    return pm;
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The 24 × 24 picture is scaled to the button's rectangle.
    p.drawPixmap(rect(), holderPixmap(m_holder));
}

void PictureButton::mousePressEvent(QMouseEvent *e)
{
    // The pressed picture is set before the base class handles the press and later emits clicked.
    if (onDown)
        onDown();
    QAbstractButton::mousePressEvent(e);
}

void PictureButton::mouseMoveEvent(QMouseEvent *e)
{
    if (onMove)
        onMove();
    QAbstractButton::mouseMoveEvent(e);
    // Without this the move would also reach Форма46::mouseMoveEvent, whose Кнопки call would
    // reset the hover picture just drawn.
    e->accept(); // a move over a button is not the background's
}

} // namespace tarvel

using tarvel::PictureButton;

Форма46::Форма46()
    : ToolWindow(QStringLiteral("Форма46"), QStringLiteral("Форма48"), 4220, 2650)
{
    // With no frame there is no title bar, so the window is moved by the drags that fMove follows
    // and closed through its own buttons.
    setWindowFlag(Qt::FramelessWindowHint, true);
    setWindowIcon(QIcon(tarvel::loadPicture(QStringLiteral(":/main/shell/linecalc.svg"), QSize(32, 32))));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(pal);
    setMouseTracking(true);

    m_expr = text(QStringLiteral("Текст1"), 120, 600, 3975, 300);
    m_expr->setToolTip(QStringLiteral("Поле ввода выражения"));
    m_decimals = combo(QStringLiteral("Комбо1"), 120, 960, 615, 315, true);
    // The empty first item means no rounding; 1 to 6 are the decimals that Равно applies.
    m_decimals->addItems({QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                          QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")});
    m_decimals->setToolTip(QStringLiteral("Количество знаков после запятой"));
    m_result = text(QStringLiteral("Текст2"), 840, 960, 3255, 300);
    m_result->setAlignment(Qt::AlignRight);
    // Tab never lands on the result, but a click can still select its text.
    m_result->setFocusPolicy(Qt::ClickFocus);
    m_result->setToolTip(QStringLiteral("Результат"));
    m_result->setMouseTracking(true);
    m_history = list(QStringLiteral("Список2"), 120, 1320, 3975, 1200);
    m_history->setToolTip(QStringLiteral("История выражений"));
    m_history->viewport()->setMouseTracking(true);
    // A hidden scratch field; Равно passes each substitution's text through it.
    m_work = text(QStringLiteral("Текст3"), 120, 3000, 3975, 300);
    m_work->hide();
    // Hidden check boxes that serve only as state: on-top, and normal height.
    m_onTop = check(QStringLiteral("Проверка1"), QString(), 120, 3000, 300, 300);
    m_height = check(QStringLiteral("Проверка2"), QString(), 480, 3000, 300, 300);
    m_onTop->hide();
    m_height->hide();
    // As defined, the picture buttons show the on-top and normal-height sets.
    m_onTop->setChecked(true);
    m_height->setChecked(true);
    setTabOrder(m_decimals, m_history);
    setTabOrder(m_history, m_expr);

    for (const ButtonSpec &b : kButtons)
        pictureButton(QString::fromUtf8(b.name), b.left)->setToolTip(QString::fromUtf8(b.tip));

    // Events.
    connect(m_expr, &QLineEdit::returnPressed, this, [this] { Равно(); });
    // Equals in Calc.
    tarvel::handOffOnDoubleClick(m_result);
    // A double-click copies the chosen history line back into the expression box.
    ev::onDoubleClick(m_history->viewport(), [this] {
        if (QListWidgetItem *item = m_history->currentItem())
            m_expr->setText(item->text());
        m_expr->setFocus();
    });
    ev::onPick(m_decimals, [this] { m_expr->setFocus(); });
    // eventFilter uses these so that moves over the result and the history drag the window too.
    m_result->installEventFilter(this);
    m_history->viewport()->installEventFilter(this);
    // The tray reports its events by number; iconEvent acts only on 1.
    m_tray.OnIcon = [this](int n) { iconEvent(n); };

    // Load step.
    m_onTop->setChecked(true);
    m_height->setChecked(true);
    ПоверхОкон(this, true);
    setHeightTw(2650);
    m_expr->clear();
    m_result->setText(QStringLiteral("0"));
    m_decimals->setEditText(QString());
    m_history->clear();
    // Each evaluation uses its own Calc; Равно replaces this one after each success.
    m_calc = std::make_unique<Calc>();
}

Форма46::~Форма46() = default;

PictureButton *Форма46::pictureButton(const QString &name, double left)
{
    auto *b = new PictureButton(this);
    b->setObjectName(name);
    b->setGeometry(tarvel::twRect(left, 120, 360, 360));
    // All buttons are 360 square, at the same top, and start with their normal picture.
    b->setPicture(holderFor(name, 1));
    b->onDown = [this, b, name] { b->setPicture(holderFor(name, 3)); };
    // Hovering кн_1_1 first resets every button through Кнопки. The кн_2 and кн_3 tooltips are
    // rebuilt from the current state on each move.
    b->onMove = [this, b, name] {
        if (name == u"кн_1_1")
            Кнопки();
        b->setPicture(holderFor(name, 2));
        if (name == u"кн_2")
            b->setToolTip(onTop() ? QStringLiteral(" Поверх всех окон / отключить ")
                                  : QStringLiteral(" Поверх всех окон / включить "));
        else if (name == u"кн_3")
            b->setToolTip(normalHeight() ? QStringLiteral(" Минимизировать ")
                                         : QStringLiteral(" Нормальный размер "));
    };
    // The digit after "кн_": "кн_1_1" gives 1 and "кн_8" gives 8, so the switch below keys on
    // button numbers.
    const int n = name.at(3).digitValue();
    connect(b, &QAbstractButton::clicked, this, [this, n] {
        switch (n) {
        case 1:
            // The main window takes this window's place.
            tarvel::openMainWindow();
            // The main window takes this one's place, so this one closes.
            close();
            break;
        case 2:
            toggleOnTop();
            break;
        case 3:
            toggleHeight();
            break;
        case 4:
            if (QClipboard *c = QGuiApplication::clipboard()) {
                // Clearing first leaves only the result text on the clipboard.
                c->clear();
                c->setText(m_result->text());
            }
            break;
        case 5:
            if (QClipboard *c = QGuiApplication::clipboard())
                m_expr->setText(m_expr->text() + c->text());
            break;
        case 6:
            m_history->clear();
            m_expr->clear();
            m_expr->setFocus();
            break;
        case 8:
            hideToTray();
            break;
        case 7:
            // The tray icon is removed before closing, so none is left behind.
            m_tray.Delete();
            close();
            break;
        }
    });
    return b;
}

bool Форма46::onTop() const
{
    return m_onTop->isChecked();
}

bool Форма46::normalHeight() const
{
    return m_height->isChecked();
}

QString Форма46::holderFor(const QString &button, int state) const
{
    // кн_1_1 uses the holder кн_1_0 for normal, and кн_1_2 or кн_1_3 otherwise. The others are
    // name_state plus a set letter for кн_2 and кн_3. For example, кн_3 in state 2 at normal
    // height gives "кн_3_2м".
    if (button == u"кн_1_1")
        return state == 1 ? QStringLiteral("кн_1_0") : QStringLiteral("кн_1_%1").arg(state);
    QString h = QStringLiteral("%1_%2").arg(button).arg(state);
    if (button == u"кн_2")
        h += onTop() ? u'в' : u'о';
    else if (button == u"кн_3")
        h += normalHeight() ? u'м' : u'н';
    return h;
}

void Форма46::Кнопки()
{
    // Buttons are looked up by object name; these six have a single picture set.
    for (const char *n : {"кн_1_1", "кн_4", "кн_5", "кн_6", "кн_7", "кн_8"}) {
        const QString name = QString::fromUtf8(n);
        control<PictureButton>(name)->setPicture(holderFor(name, 1));
    }
    // кн_2 and кн_3 go back to the normal picture of the set they show.
    for (const char *n : {"кн_2", "кн_3"}) {
        PictureButton *b = control<PictureButton>(QString::fromUtf8(n));
        const QString p = b->picture();
        // In "кн_2_2в", index 5 is the state digit. Hover or pressed becomes "кн_2_1в", which
        // keeps the set letter already shown rather than the one in force now.
        if (p.size() > 5 && (p.at(5) == u'2' || p.at(5) == u'3'))
            b->setPicture(p.left(5) + u'1' + p.mid(6));
    }
}

void Форма46::setHeightTw(double h)
{
    // Only the height changes; the width stays at 4220.
    setFixedSize(tarvel::px(4220), tarvel::px(h));
}

void Форма46::toggleOnTop()
{
    const bool on = !onTop();
    m_onTop->setChecked(on);
    ПоверхОкон(this, on);
}

void Форма46::toggleHeight()
{
    // Shrinking to 1330 moves the dark bottom line to 1320, and normal height puts it at 2640; in
    // each case the line sits 10 units above the bottom edge. The repaint draws it in its new
    // place.
    if (normalHeight()) {
        m_height->setChecked(false);
        setHeightTw(1330);
        m_line2Tw = 1320;
    } else {
        m_height->setChecked(true);
        setHeightTw(2650);
        m_line2Tw = 2640;
    }
    update();
}

void Форма46::hideToTray()
{
    if (!TrayIcon::available()) {
        // No notification area: the window would be lost if hidden.
        showMinimized();
        return;
    }
    // The tray fields are filled before Add.
    m_tray.hwnd = this;
    m_tray.Icon = windowIcon();
    m_tray.ToolTipText = QStringLiteral("Строчный калькулятор");
    m_tray.Add();
    // Released in iconEvent once the window is shown again.
    m_keepAlive = std::make_unique<QEventLoopLocker>();
    hide();
}

void Форма46::iconEvent(int number)
{
    if (number != 1)
        return;
    show();
    raise();
    activateWindow();
    m_tray.Delete();
    m_keepAlive.reset();
}

QString Форма46::StrRep(QString &text, const QString &find, const QString &replacement)
{
    // An empty search string would match at every position, so the text comes back unchanged.
    if (find.isEmpty())
        return text;
    // Positions are 16-bit: beyond 32767 the replacement fails.
    constexpr qsizetype kLimit = 32767;
    // start is one-based. The search resumes just after the inserted replacement, so a replacement
    // containing `find` is never replaced again. For example, with "1.5.2", "." and ",": a match
    // at 1 gives "1,5.2" and start 3; a match at 3 gives "1,5,2"; then nothing more is found.
    // `text` itself is changed.
    qsizetype start = 1;
    for (;;) {
        const qsizetype at = text.indexOf(find, start - 1, Qt::CaseSensitive);
        if (at < 0)
            break;
        const qsizetype pos = at + 1;
        if (pos > kLimit)
            throw StepFailure{};
        text = text.left(at) + replacement + text.mid(at + find.size());
        start = pos + replacement.size();
        if (start > kLimit)
            throw StepFailure{};
    }
    return text;
}

QString Форма46::formatPattern(double v, int decimals)
{
    // "0", "0.#" ... "0.######": at most `decimals` decimals, rounded half away
    // from zero at the last one shown, so that 2,675 becomes 2,68 as the user
    // expects; a whole result shows no separator.
    QString s = num::format(v, decimals > 0 ? QStringLiteral("0.") + QString(decimals, u'#') : QStringLiteral("0"));
    // Strips a separator that num::format leaves at the end.
    if (s.endsWith(num::decimalChar()))
        s.chop(1);
    return s;
}

void Форма46::Равно()
{
    const QString typed = m_expr->text();
    if (!typed.isEmpty()) {
        // An expression that ends in an operator or an open bracket is refused before it enters
        // the history.
        const QChar last = typed.back();
        for (QChar c : QStringLiteral("-+/*(")) {
            if (last == c) {
                msg::sorry(QStringLiteral("необходимо закончить вводимое выражение!"), this);
                return;
            }
        }
    }
    if (typed.isEmpty())
        return;
    try {
        // The expression enters the history before evaluation, so an expression that fails is kept
        // as well.
        m_history->addItem(typed);
        // Upper case lets "пи", "Пи" and "pi" all meet the upper-case search strings below.
        m_expr->setText(typed.toUpper());
        // Either separator stands for the locale's decimal one; pi in Cyrillic
        // or Latin letters becomes its digits.
        const QString dec = QString(num::decimalChar());
        const QString other = dec == u"," ? QStringLiteral(".") : QStringLiteral(",");
        QString t = m_expr->text();
        // Each step works on the text of the step before it, through m_work.
        m_work->setText(StrRep(t, other, dec));
        const QString pi = num::toText(chk::PI);
        t = m_work->text();
        m_work->setText(StrRep(t, QStringLiteral("ПИ"), pi));
        t = m_work->text();
        m_work->setText(StrRep(t, QStringLiteral("PI"), pi));
        m_calc->setExpression(m_work->text());
        const double result = m_calc->Evaluate();
        // A Calc is replaced only after a success; after a failure the old one is kept.
        m_calc = std::make_unique<Calc>();
        m_result->setText(num::toText(result));
        const QString digits = m_decimals->currentText();
        // Only a whole value from 0 to 6 applies. The result is parsed back from its own text
        // before it is formatted.
        if (!digits.isEmpty()) {
            const double d = num::parse(digits);
            if (d >= 0 && d <= 6 && d == std::trunc(d))
                m_result->setText(formatPattern(num::parse(m_result->text()), int(d)));
        }
        // The expression clears only on success; after a failure it stays, in upper case, to be
        // corrected.
        m_expr->clear();
        m_expr->setFocus();
    } catch (const StepFailure &) {
        msg::sorry(QStringLiteral("Уточните вводимое выражение!"), this);
    } catch (const chk::DataError &) {
        msg::sorry(QStringLiteral("Уточните вводимое выражение!"), this);
    }
}

void Форма46::fMove(Qt::MouseButtons buttons, QPoint globalPos)
{
    m_drag.follow(this, buttons, globalPos);
}

void Форма46::paintEvent(QPaintEvent *e)
{
    ToolWindow::paintEvent(e);
    QPainter p(this);
    // Lines are 2 pixels wide, in layout units converted by tarvel::px. White top and left edges
    // with dark right and bottom edges give a raised frame. The bottom edge follows m_line2Tw.
    auto line = [&](const QColor &c, double x1, double y1, double x2, double y2) {
        p.setPen(QPen(c, 2));
        p.drawLine(tarvel::px(x1), tarvel::px(y1), tarvel::px(x2), tarvel::px(y2));
    };
    const QColor white(255, 255, 255), dark(64, 64, 64);
    line(white, 0, 0, 5040, 0);                          // Строка4
    line(white, 0, 0, 0, 2640);                          // Строка3
    line(dark, 4200, 0, 4200, 2640);                     // Строка1
    line(dark, 0, m_line2Tw, 4200, m_line2Tw);           // Строка2
}

void Форма46::mousePressEvent(QMouseEvent *e)
{
    const QPointF p = e->position();
    // The press position is handed to the tray object scaled by 15 before the base class handles
    // it.
    m_tray.CallEvent(p.x() * 15.0, p.y() * 15.0);
    ToolWindow::mousePressEvent(e);
}

void Форма46::mouseMoveEvent(QMouseEvent *e)
{
    // Any move over the background puts every button back to its normal picture, which clears the
    // hover left behind when the pointer leaves a button.
    Кнопки();
    fMove(e->buttons(), e->globalPosition().toPoint());
}

void Форма46::mouseReleaseEvent(QMouseEvent *e)
{
    fMove(e->buttons(), e->globalPosition().toPoint());
}

void Форма46::showEvent(QShowEvent *e)
{
    ToolWindow::showEvent(e);
    // Only the first showing puts the focus in the decimals box; a return from the tray leaves it
    // where it was.
    if (m_firstShow) {
        m_firstShow = false;
        m_decimals->setFocus();
    }
}

bool Форма46::eventFilter(QObject *o, QEvent *e)
{
    // A move over the result or the history drags the window and pulls the focus into the
    // expression box. The event still goes on to the base filter.
    if (e->type() == QEvent::MouseMove) {
        auto *me = static_cast<QMouseEvent *>(e);
        fMove(me->buttons(), me->globalPosition().toPoint());
        m_expr->setFocus();
    }
    return ToolWindow::eventFilter(o, e);
}

// The main window's button that lets the line calculator take its place.
namespace {
// Runs during static initialisation. The main window's constructor runs each registered extension
// after its controls exist, and this one adds a button at 6120.
[[maybe_unused]] const bool g_mainButton = tarvel::addMainWindowExtension([](Форма1 *w) {
    auto *b = new QPushButton(w->area());
    b->setObjectName(QStringLiteral("Строка"));
    b->setToolTip(QStringLiteral("Строчный калькулятор"));
    b->setGeometry(tarvel::twRect(6120, 120, 360, 360));
    b->setIcon(QIcon(tarvel::loadPicture(QStringLiteral(":/main/shell/stroka.svg"), QSize(20, 20))));
    b->setIconSize(QSize(20, 20));
    b->setFocusPolicy(Qt::TabFocus);
    b->show();
    // The clicked handler checks the guarded pointer before it uses the main window.
    QPointer<Форма1> main(w);
    QObject::connect(b, &QPushButton::clicked, w, [main] {
        if (!main)
            return;
        if (QWidget *xy = main->control<QWidget>(QStringLiteral("X_Y")))
            xy->setFocus();
        try {
            // The main window closes only when this window opened. On any exception the main
            // window stays open and a message is shown.
            tarvel::openWindow<Форма46>();
            main->close();
        } catch (...) {
            msg::sorry(QStringLiteral("У Вас старая версия MicrosoftOffice!\rили отсутствует Microsoft Access"), main);
        }
    });
});
} // namespace
