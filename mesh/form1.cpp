/*
 * Builds the fixed 502 by 347 mesh window by hand: the designation row of list boxes, edits and
 * sign labels sits in a sunken panel, with the report pane, help label, switch and two buttons
 * below it. The eleven numeric boxes share one key filter. The change handlers are connected to
 * user actions only, so handlers that rewrite lists do not set one another off. The constructor
 * ends in FormCreate, which loads the emblem frames and fills the lists for type 1 through
 * CBTypeChange. Mouse events on the crest picture reach ImageCrestMouseDown through eventFilter.
 */
#include "form1.h"

#include "crestanimation.h"
#include "keyfilter.h"
#include "lineshape.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>

namespace vexlo {

namespace {

// Pixel sizes rather than point sizes keep the text matched to the fixed pixel layout; the family
// list falls back to the next installed face.
QFont uiFont(int pixels)
{
    QFont f;
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"),
                   QStringLiteral("Liberation Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixels);
    return f;
}

// Fixed pitch gives every character of the report the same width.
QFont reportFont()
{
    QFont f;
    f.setFamilies({QStringLiteral("Courier New"), QStringLiteral("DejaVu Sans Mono"),
                   QStringLiteral("Liberation Mono"), QStringLiteral("Noto Sans Mono")});
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPixelSize(11);
    return f;
}

// Returns the same pointer, so creating, naming and placing a widget fit into one assignment.
template <class W>
W *place(W *w, const char *name, int x, int y, int width, int height)
{
    w->setObjectName(QLatin1String(name));
    w->setGeometry(x, y, width, height);
    return w;
}

// The label is only positioned; adjustSize then makes it as large as its text.
QLabel *sign(QWidget *parent, const char *name, const QString &text, int x, int y)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setFont(uiFont(16));
    l->move(x, y);
    l->adjustSize();
    return l;
}

// Every list box is 41 by 21 pixels; only the font size differs between callers.
QComboBox *combo(QWidget *parent, const char *name, bool editable, int x, int y, int px)
{
    auto *c = place(new QComboBox(parent), name, x, y, 41, 21);
    c->setFont(uiFont(px));
    // A narrow arrow leaves the 41-pixel box room for its text.
    c->setStyleSheet(QStringLiteral("QComboBox { padding: 0px 0px 0px 2px; }"
                                    "QComboBox::drop-down { width: 11px; }"));
    if (editable) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);   // Enter adds no item
        c->setCompleter(nullptr);                  // what is typed is what is read
    }
    return c;
}

// A file that cannot be read leaves a null image and a 1 by 1 label, so a missing picture shows
// nothing instead of failing.
QLabel *picture(QWidget *parent, const char *name, const QString &file, int x, int y)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    QImageReader reader(file);
    const QImage img = reader.read();
    l->setPixmap(QPixmap::fromImage(img));
    l->move(x, y);
    l->resize(img.isNull() ? QSize(1, 1) : img.size());
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

} // namespace

TForm1::TForm1(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Вексло! -2005"));
    // The maximize button is left out; together with setFixedSize, the window cannot be resized.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(502, 347);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(uiFont(11));

    // Defaults for the document folders, which setDocumentFolders can replace.
    m_programFolder = QCoreApplication::applicationDirPath();
    m_dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    m_keyFilter = new DigitKeyFilter(this);

    ImageHelp = picture(this, "ImageHelp", QStringLiteral(":/mesh/help.jpg"), 144, 8);
    ImageCrest = picture(this, "ImageCrest", QStringLiteral(":/mesh/gost.jpg"), 8, 100);
    // Mouse events on the crest picture go through eventFilter to ImageCrestMouseDown.
    ImageCrest->installEventFilter(this);
    // The 85 by 80 size is set before FormCreate loads the frames, so they are rendered at that
    // size.
    AnimateCrest = place(new CrestAnimation(this), "AnimateCrest", 31, 12, 85, 80);
    AnimateCrest->setStopFrame(6);

    Panel1 = place(new QFrame(this), "Panel1", 0, 136, 502, 73);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(2);
    // Parent of the whole designation row.
    QWidget *p = Panel1;

    CBType = combo(p, "CBType", false, 8, 24, 11);
    // The type texts "1" to "5" are read back as numbers by the list handlers.
    CBType->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                      QStringLiteral("4"), QStringLiteral("5")});
    CBRoll = combo(p, "CBRoll", false, 48, 24, 11);
    // The roll list starts with "С" alone; CBDiamProdChange adds "Ср" for thin diameters.
    CBRoll->addItem(QStringLiteral("С"));
    CBDiamProd = combo(p, "CBDiamProd", true, 104, 8, 11);
    CBClassProd = combo(p, "CBClassProd", true, 144, 8, 11);
    Label1 = sign(p, "Label1", QStringLiteral("-"), 188, 8);
    CBStepProd = combo(p, "CBStepProd", true, 196, 8, 12);
    Label2 = sign(p, "Label2", QStringLiteral("("), 242, 8);
    CBStepProdAdd = combo(p, "CBStepProdAdd", true, 248, 8, 12);
    Label3 = sign(p, "Label3", QStringLiteral(")"), 290, 8);
    Line1 = place(new LineShape(p), "Line1", 96, 32, 204, 9);
    CBDiamPop = combo(p, "CBDiamPop", true, 104, 43, 11);
    CBClassPop = combo(p, "CBClassPop", true, 144, 43, 11);
    Label4 = sign(p, "Label4", QStringLiteral("-"), 188, 43);
    CBStepPop = combo(p, "CBStepPop", true, 196, 43, 12);
    Label5 = sign(p, "Label5", QStringLiteral("("), 242, 43);
    CBStepPopAdd = combo(p, "CBStepPopAdd", true, 248, 43, 12);
    Label6 = sign(p, "Label6", QStringLiteral(")"), 290, 43);
    EditWidth = place(new QLineEdit(QStringLiteral("205"), p), "EditWidth", 308, 24, 41, 21);
    Label7 = sign(p, "Label7", QStringLiteral("x"), 352, 24);
    EditLength = place(new QLineEdit(QStringLiteral("665"), p), "EditLength", 362, 24, 39, 21);
    EditFreeProd1 = place(new QLineEdit(p), "EditFreeProd1", 416, 8, 28, 21);
    Label8 = sign(p, "Label8", QStringLiteral("+"), 445, 8);
    EditFreeProd2 = place(new QLineEdit(p), "EditFreeProd2", 456, 8, 28, 21);
    Line = place(new LineShape(p), "Line", 410, 32, 81, 9);
    EditFreePop = place(new QLineEdit(p), "EditFreePop", 436, 43, 28, 21);
    for (QLineEdit *e : {EditFreeProd1, EditFreeProd2, EditFreePop}) e->setFont(uiFont(12));
    // Zero margins let the digits fit the narrow boxes, the narrowest of them 28 pixels wide.
    for (QLineEdit *e : {EditWidth, EditLength, EditFreeProd1, EditFreeProd2, EditFreePop})
        e->setTextMargins(0, 0, 0, 0);

    LabelHelp = place(new QLabel(this), "LabelHelp", 296, 216, 201, 65);
    // ShowTypeHelp writes sentences longer than the 201-pixel width, so the label wraps them from
    // the top left.
    LabelHelp->setWordWrap(true);
    LabelHelp->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The report pane is read-only and unwrapped, and it takes focus only on a click, so Tab never
    // stops in it.
    MemoInfo = place(new QPlainTextEdit(this), "MemoInfo", 0, 213, 281, 132);
    MemoInfo->setReadOnly(true);
    MemoInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoInfo->setFocusPolicy(Qt::ClickFocus);
    MemoInfo->setFont(reportFont());

    CheckBoxOff = place(new QCheckBox(QStringLiteral("Отключить проверку"), this), "CheckBoxOff",
                        304, 288, 169, 17);
    BtnGo = place(new QPushButton(QStringLiteral("Рассчитать"), this), "BtnGo", 304, 318, 75, 25);
    BtnGost = place(new QPushButton(QStringLiteral("См. ГОСТ"), this), "BtnGost", 400, 318, 75, 25);

    // The key filter of the eleven numeric boxes.
    for (QComboBox *c : {CBDiamProd, CBStepProd, CBStepProdAdd, CBDiamPop, CBStepPop, CBStepPopAdd}) {
        // Keys typed into an editable box go to its own line edit, so the filter sits on both the
        // box and the edit.
        c->installEventFilter(m_keyFilter);
        c->lineEdit()->installEventFilter(m_keyFilter);
    }
    for (QLineEdit *e : {EditWidth, EditLength, EditFreeProd1, EditFreeProd2, EditFreePop})
        e->installEventFilter(m_keyFilter);

    // Tab order: the row, then the buttons and the switch.
    QWidget *order[] = {CBType, CBRoll, CBDiamProd, CBClassProd, CBStepProd, CBStepProdAdd,
                        CBDiamPop, CBClassPop, CBStepPop, CBStepPopAdd, EditWidth, EditLength,
                        EditFreeProd1, EditFreeProd2, EditFreePop, BtnGo, BtnGost, CheckBoxOff};
    // Each call places order[i] right after order[i - 1], chaining all eighteen widgets, e.g.
    // CBType, then CBRoll.
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    // Change handlers run on the user's typing or picking only; what the
    // handlers write from code raises none of them.
    connect(CBType, &QComboBox::activated, this, [this] { CBTypeChange(); });
    // CBType is pick-only and needs only activated; the editable boxes also need textEdited,
    // because typing alone emits no activated. The two extra-pitch boxes and CBRoll get no
    // handler.
    const auto onUser = [this](QComboBox *c, void (TForm1::*handler)()) {
        connect(c, &QComboBox::activated, this, [this, handler] { (this->*handler)(); });
        connect(c->lineEdit(), &QLineEdit::textEdited, this, [this, handler] { (this->*handler)(); });
    };
    onUser(CBDiamProd, &TForm1::CBDiamProdChange);
    onUser(CBClassProd, &TForm1::CBClassProdChange);
    onUser(CBStepProd, &TForm1::CBStepProdChange);
    onUser(CBDiamPop, &TForm1::CBDiamPopChange);
    onUser(CBClassPop, &TForm1::CBClassPopChange);
    onUser(CBStepPop, &TForm1::CBStepPopChange);
    connect(CheckBoxOff, &QCheckBox::clicked, this, [this] { CheckBoxOffClick(); });
    connect(BtnGo, &QPushButton::clicked, this, [this] { BtnGoClick(); });
    connect(BtnGost, &QPushButton::clicked, this, [this] { BtnGostClick(); });

    // The window stands at the centre of the desktop.
    if (QScreen *s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());

    // Runs only once every control and connection exists, since it drives the change handlers.
    FormCreate();
}

TForm1::~TForm1() = default;

// An empty folder is skipped when the document is looked up or written.
void TForm1::setDocumentFolders(const QString &programFolder, const QString &dataFolder)
{
    m_programFolder = programFolder;
    m_dataFolder = dataFolder;
}

// Sets up the window's first state: frames, type 1, the lists for that type, then blank pitch
// texts.
void TForm1::FormCreate()
{
    // Loads ":/mesh/gerb1.svg" and the frames after it, using the lowered name; the animation
    // stays still until a right double-click on the crest.
    AnimateCrest->setResourceName(QStringLiteral("Gerb"));
    CBType->setCurrentIndex(0);
    // The constructor put "С" into the roll list, so index 0 is chosen; the count check would
    // leave an empty list at -1.
    CBRoll->setCurrentIndex(CBRoll->count() > 0 ? 0 : -1);
    CBTypeChange();
    // CBTypeChange has already built the extra-pitch lists from the first pitches; the pitch boxes
    // then start blank while their lists keep the table's values.
    CBStepProd->setEditText(QString());
    CBStepPop->setEditText(QString());
}

// A type outside 1 to 5 leaves the help text as it was; a negative type cast to unsigned also
// falls outside.
void TForm1::ShowTypeHelp(unsigned type)
{
    static const char *const texts[] = {
        "Тип 1: тяжелые с рабочей арматурой в продольном направлении, диаметр которой больше "
        "диаметра распределительной арматуры",
        "Тип 2: тяжелые с рабочей арматурой в обоих направлениях",
        "Тип 3: тяжелые с рабочей арматурой в поперечном направлении, диаметр которой больше "
        "диаметра распределительной арматуры",
        "Тип 4: легкие с поперечными стержнями на всю ширину сетки",
        "Тип 5: легкие со смещенными поперечными стержнями",
    };
    if (type >= 1 && type <= 5) LabelHelp->setText(QString::fromUtf8(texts[type - 1]));
}

// With the switch checked, type and roll are locked and every list handler returns at once, so the
// row keeps whatever it holds.
void TForm1::CheckBoxOffClick()
{
    const bool on = !CheckBoxOff->isChecked();
    CBType->setEnabled(on);
    CBRoll->setEnabled(on);
}

// A press and a double-click both reach the handler with their button; the event is then passed on
// to the base class, not consumed.
bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ImageCrest) {
        if (event->type() == QEvent::MouseButtonPress)
            ImageCrestMouseDown(static_cast<QMouseEvent *>(event)->button(), false);
        else if (event->type() == QEvent::MouseButtonDblClick)
            ImageCrestMouseDown(static_cast<QMouseEvent *>(event)->button(), true);
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vexlo
