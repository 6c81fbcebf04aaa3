#include "sheet.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace quorst {

CSheet::CSheet(const QString &caption, QWidget *parent, int selectPage)
    : QDialog(parent), m_tabs(new QTabWidget(this)), m_buttons(new QDialogButtonBox(this))
{
    setObjectName(QStringLiteral("CSheet"));
    setWindowTitle(caption);
    m_tabs->setObjectName(QStringLiteral("tabs"));
    for (FigurePage *page : {static_cast<FigurePage *>(&m_page1),
                             static_cast<FigurePage *>(&m_page2),
                             static_cast<FigurePage *>(&m_page3)})
        m_tabs->addTab(page, page->windowTitle());

    QPushButton *ok = m_buttons->addButton(QStringLiteral("ОК"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("IDOK"));
    ok->setDefault(true);
    QPushButton *cancel =
        m_buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("IDCANCEL"));
    QPushButton *apply =
        m_buttons->addButton(QStringLiteral("Применить"), QDialogButtonBox::ApplyRole);
    apply->setObjectName(QStringLiteral("ID_APPLY_NOW"));
    apply->setEnabled(false); // no page ever marks itself as modified
    connect(ok, &QPushButton::clicked, this, &CSheet::accept);
    connect(cancel, &QPushButton::clicked, this, &CSheet::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(m_buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    if (selectPage >= 0 && selectPage < m_tabs->count())
        m_tabs->setCurrentIndex(selectPage);
    m_active = m_tabs->currentIndex();
    connect(m_tabs, &QTabWidget::currentChanged, this, &CSheet::onTabChanged);
}

CSheet::~CSheet()
{
    // The pages go first and leave the tab widget one by one: that is no
    // change of page.
    disconnect(m_tabs, nullptr, this, nullptr);
}

int CSheet::DoModal()
{
    return exec();
}

FigurePage *CSheet::activePage() const
{
    return static_cast<FigurePage *>(m_tabs->widget(m_active));
}

void CSheet::onTabChanged(int index)
{
    if (index == m_active || index < 0)
        return;
    // Go back to the page being left while it reads its edits, so that a
    // refusal is shown on that page and leaves it selected.
    {
        const QSignalBlocker blocker(m_tabs);
        m_tabs->setCurrentIndex(m_active);
    }
    if (!activePage()->UpdateData(true))
        return;
    m_active = index;
    const QSignalBlocker blocker(m_tabs);
    m_tabs->setCurrentIndex(index);
}

void CSheet::accept()
{
    if (!activePage()->UpdateData(true))
        return;
    QDialog::accept();
}

} // namespace quorst
