#include "keyfilter.h"

#include <QKeyEvent>

namespace vexlo {

int CBDiamProdKeyPress(int key)
{
    if (key == 8 || key == 13 || (key >= '0' && key <= '9')) return key;
    return 0;
}

bool DigitKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *ke = static_cast<QKeyEvent *>(event);
        // Tab moves the focus on to the next box before any character is
        // typed: it is no key of the box.
        if (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab)
            return QObject::eventFilter(watched, event);
        const QString text = ke->text();
        if (!text.isEmpty()) {
            // Every character of the key's text must pass.
            for (const QChar c : text)
                if (CBDiamProdKeyPress(c.unicode()) == 0) return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vexlo
