#include "Views/SplitView.h"

#include <QLayout>

namespace Views {

void SplitView::SetIsPaneOpen(bool open) {
    open_ = open;
    QLayoutItem* first = layout() ? layout()->itemAt(0) : nullptr;
    if (QWidget* pane = first ? first->widget() : nullptr)
        pane->setFixedWidth(open ? OpenPaneLength : CompactPaneLength);
}

} // namespace Views
