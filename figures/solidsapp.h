#pragma once

class QWidget;

namespace quorst {

// The application object: shows the sheet modally and ends the program when
// the sheet is closed.
class CSolidsApp
{
public:
    // Shows the sheet "Кворст" with its first page; returns false once the
    // sheet is closed, so that the program ends.
    bool InitInstance();

    QWidget *m_pMainWnd = nullptr;
};

} // namespace quorst
