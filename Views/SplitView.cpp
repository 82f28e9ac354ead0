#include "Views/SplitView.h"

#include <QAbstractItemView>
#include <QLayout>

namespace Views {

void SplitView::SetIsPaneOpen(bool open) {
    open_ = open;
    QLayoutItem* first = layout() ? layout()->itemAt(0) : nullptr;
    QWidget* pane = first ? first->widget() : nullptr;
    if (!pane)
        return;
    pane->setFixedWidth(open ? OpenPaneLength : CompactPaneLength);
    // Open, a label too long for the pane ends in an ellipsis (its tooltip shows it whole); compact, the
    // strip shows the icons alone.
    for (QAbstractItemView* menu : pane->findChildren<QAbstractItemView*>())
        menu->setTextElideMode(open ? Qt::ElideRight : Qt::ElideNone);
}

} // namespace Views
