#pragma once
// Printing a window's image on the default printer.
//
// A window that prints itself first puts on its page look (controls hidden,
// back colours whitened), renders its client area at its physical size on
// the default printer and ends the job at once; then the look is taken off
// again, whatever happened in between. When there is no printer or the print
// fails, the user is told after the window has its own look back.

#include <QColor>
#include <QList>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

namespace tarvel {

// The page look of a window for the time of one print. Every change made
// through it is undone when it goes out of scope: hidden controls are shown
// again (as they were), then the back colours return.
class PageLook {
public:
    PageLook() = default;
    PageLook(const PageLook &) = delete;
    PageLook &operator=(const PageLook &) = delete;
    ~PageLook();

    // Hides a control for the page.
    void hide(QWidget *w);
    // Gives a control (or the window) another back colour for the page.
    void setBack(QWidget *w, const QColor &c);

private:
    struct Shown {
        QPointer<QWidget> w;
        bool visible;
    };
    struct Back {
        QPointer<QWidget> w;
        QPalette palette;
        bool autoFill;
    };
    QList<Shown> m_shown;
    QList<Back> m_back;
};

// Prints `window`: `look` puts on its page look, the client area goes to the
// default printer (one page, the job ended at once), the look comes off.
// Returns true when the page went out; else the user has been told why.
bool printWindow(QWidget *window, const std::function<void(PageLook &)> &look);

namespace printing {
// Where the pages go: an empty path means the default printer, any other a
// PDF file of that name.
void setOutputFile(const QString &pdfPath);
QString outputFile();
// Called with the window just before its image is rendered (empty: nothing).
void setBeforeRender(std::function<void(QWidget *)> hook);
// The messages of a print that did not go out.
QString noPrinterText();
QString failedText();
} // namespace printing

} // namespace tarvel
