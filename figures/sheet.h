#pragma once

#include "conepage.h"
#include "pyramidpage.h"
#include "torusprismpage.h"

#include <QDialog>

class QDialogButtonBox;
class QTabWidget;

namespace quorst {

// The program's property sheet: three pages as tabs and the standard buttons.
// A page that holds a text that is no number cannot be left or confirmed.
class CSheet : public QDialog
{
    Q_OBJECT

public:
    CSheet(const QString &caption, QWidget *parent = nullptr, int selectPage = 0);
    ~CSheet() override;

    int DoModal();

    FigurePage *activePage() const;
    QTabWidget *tabs() const { return m_tabs; }

    void accept() override;

private:
    void onTabChanged(int index);

    QTabWidget *m_tabs;
    QDialogButtonBox *m_buttons;
    int m_active = 0;

public:
    // The pages live exactly as long as the sheet. Declared last: they are
    // destroyed first, before the widgets that show them.
    CPage1 m_page1;
    CPage2 m_page2;
    CPage3 m_page3;
};

} // namespace quorst
