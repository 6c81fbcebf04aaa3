/*
 * Runs the sheet modally on the stack and exposes it through m_pMainWnd only while it is shown.
 */
#include "solidsapp.h"

#include "sheet.h"

namespace quorst {

bool CSolidsApp::InitInstance()
{
    CSheet dlg(QStringLiteral("Кворст"), nullptr, 0);
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;
    return false;
}

} // namespace quorst
