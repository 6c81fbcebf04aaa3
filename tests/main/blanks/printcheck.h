#pragma once
// Printing in the tests of the development windows: the pages go to a PDF
// file in a temporary folder, and the window's look at the moment of the
// print is recorded.

#include "shell/printing.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>

namespace pc {

class PdfPrint {
public:
    // `atRender` runs with the window just before its image is taken.
    explicit PdfPrint(std::function<void(QWidget *)> atRender = {})
    {
        m_path = m_dir.filePath(QStringLiteral("page.pdf"));
        tarvel::printing::setOutputFile(m_path);
        tarvel::printing::setBeforeRender(std::move(atRender));
    }
    ~PdfPrint()
    {
        // To look at a page: TARVEL_KEEP_PRINT=/tmp/page.pdf, then pdftoppm.
        const QString keep = qEnvironmentVariable("TARVEL_KEEP_PRINT");
        if (!keep.isEmpty() && QFile::exists(m_path)) {
            QFile::remove(keep);
            QFile::copy(m_path, keep);
        }
        tarvel::printing::setOutputFile(QString());
        tarvel::printing::setBeforeRender({});
    }
    QString path() const { return m_path; }
    // Pages in the PDF written, 0 when there is none.
    int pages() const
    {
        QFile f(m_path);
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        const QByteArray pdf = f.readAll();
        if (!pdf.startsWith("%PDF"))
            return 0;
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
        return int(QString::fromLatin1(pdf).count(page));
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// The back colour a control shows.
inline QColor backOf(const QWidget *w)
{
    return w->palette().color(w->backgroundRole());
}

} // namespace pc
