/*
 * Prints a window's image on one page. printWindow lets the caller change the window through a
 * PageLook, render draws the window on the printer from makePrinter, and the PageLook's destructor
 * undoes the changes before any message is shown. The output path and the before-render hook are
 * statics shared by all prints; a non-empty path sends the page to a PDF file.
 */
#include "printing.h"

#include "msgbox.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>
#include <memory>

namespace tarvel {

PageLook::~PageLook()
{
    // QPointer skips controls deleted since. Visibility comes back in the order recorded and
    // palettes in reverse, so a widget changed twice ends with its first saved palette.
    for (const Shown &s : m_shown)
        if (s.w)
            s.w->setVisible(s.visible);
    for (auto it = m_back.crbegin(); it != m_back.crend(); ++it)
        if (it->w) {
            it->w->setPalette(it->palette);
            it->w->setAutoFillBackground(it->autoFill);
        }
}

void PageLook::hide(QWidget *w)
{
    // The state before hiding is recorded, so a control that was already hidden stays hidden
    // afterwards.
    m_shown.append({w, !w->isHidden()});
    w->hide();
}

void PageLook::setBack(QWidget *w, const QColor &c)
{
    m_back.append({w, w->palette(), w->autoFillBackground()});
    QPalette p = w->palette();
    p.setColor(w->backgroundRole(), c);
    w->setPalette(p);
    // Only a child gets auto-filled background; a top-level window keeps its own setting.
    if (w->parentWidget())
        w->setAutoFillBackground(true);
}

namespace printing {
namespace {
QString &file()
{
    static QString f;
    return f;
}
std::function<void(QWidget *)> &beforeRender()
{
    static std::function<void(QWidget *)> h;
    return h;
}
} // namespace

void setOutputFile(const QString &pdfPath)
{
    file() = pdfPath;
}

QString outputFile()
{
    return file();
}

void setBeforeRender(std::function<void(QWidget *)> hook)
{
    beforeRender() = std::move(hook);
}

QString noPrinterText()
{
    return QStringLiteral("Принтер не найден: окно не напечатано.");
}

QString failedText()
{
    return QStringLiteral("Окно не напечатано: принтер недоступен или сообщил об ошибке.");
}
} // namespace printing

namespace {
enum class Outcome { Printed, NoPrinter, Failed };

std::unique_ptr<QPrinter> makePrinter()
{
    if (!printing::outputFile().isEmpty()) {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(printing::outputFile());
        return p;
    }
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

Outcome render(QWidget *window)
{
    std::unique_ptr<QPrinter> printer = makePrinter();
    if (!printer)
        return Outcome::NoPrinter;
    printer->setDocName(window->windowTitle());
    printer->setFullPage(false);
    QPainter painter;
    if (!painter.begin(printer.get()))
        return Outcome::Failed;
    if (printing::beforeRender())
        printing::beforeRender()(window);
    // The window at its physical size: screen pixels to printer dots.
    const double sx = double(printer->logicalDpiX()) / qMax(1, window->logicalDpiX());
    const double sy = double(printer->logicalDpiY()) / qMax(1, window->logicalDpiY());
    painter.scale(sx, sy);
    window->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    // Ending the painter ends the job: the page goes out now.
    if (!painter.end() || printer->printerState() == QPrinter::Error)
        return Outcome::Failed;
    return Outcome::Printed;
}
} // namespace

bool printWindow(QWidget *window, const std::function<void(PageLook &)> &look)
{
    Outcome outcome = Outcome::Failed;
    {
        PageLook page;
        if (look)
            look(page);
        outcome = render(window);
    }
    switch (outcome) {
    case Outcome::Printed:
        return true;
    case Outcome::NoPrinter:
        msg::sorry(printing::noPrinterText(), window);
        return false;
    case Outcome::Failed:
        break;
    }
    msg::sorry(printing::failedText(), window);
    return false;
}

} // namespace tarvel
