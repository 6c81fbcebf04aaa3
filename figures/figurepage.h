#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quorst {

// The frame that the three pages of the sheet share: one float member per
// bound edit, read back from all edits at every change of an input edit and
// written to all edits after each calculation.
class FigurePage : public QWidget
{
    Q_OBJECT

public:
    // Runs the page's data exchange. Reading (true): every bound edit, in
    // binding order, into its member; a text that is no number stops the
    // reading with the platform message, puts the focus on that edit and
    // returns false. Writing (false): every member into its edit, without
    // running the change handlers.
    bool UpdateData(bool bSaveAndValidate = true);


protected:
    // size: the page's template size in dialog units.
    FigurePage(const QString &caption, QSize size, QWidget *parent = nullptr);

    struct CDataExchange
    {
        bool m_bSaveAndValidate;
    };
    virtual void DoDataExchange(CDataExchange *pDX) = 0;
    void DDX_Text(CDataExchange *pDX, QLineEdit *edit, float &value);

    // The change handler of every input edit.
    void OnChangeInput();

    // Controls at their template positions (dialog units: left, top, width, height).
    QLineEdit *inputEdit(const char *member, int l, int t, int w, int h);
    QLineEdit *resultEdit(const char *member, int l, int t, int w, int h);
    QLabel *label(const QString &text, int l, int t, int w, int h);
    QPushButton *button(const char *handler, const QString &text, int l, int t, int w, int h);
    QLabel *picture(const QString &resource, int l, int t, int w, int h);

    // Dialog units to pixels: a horizontal unit is a quarter of the font's
    // average character width, a vertical unit an eighth of its height.
    QRect du(int l, int t, int w, int h) const;

private:
    int m_baseX;
    int m_baseY;
};

} // namespace quorst
