/*
 * Raises Loading on the first show event only.
 */
#include "Platform/UserControl.h"

namespace Platform {

void UserControl::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (loaded_)
        return;
    // Set before the notice, so handlers already see IsLoaded() as true.
    loaded_ = true;
    Loading.Raise();
}

} // namespace Platform
