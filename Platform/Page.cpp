/*
 * Gives pages that ignore the navigation parameter an empty arrival handler.
 */
#include "Platform/Page.h"

namespace Platform {

void Page::OnNavigatedTo(const QVariant&) {}

} // namespace Platform
