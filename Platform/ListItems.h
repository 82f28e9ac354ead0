#pragma once

#include "Platform/Binding.h"

#include <QString>

class QListWidgetItem;

namespace Platform {

// An item's name, which handlers read to tell the items apart; its text is for the reader only.
void SetItemName(QListWidgetItem* item, const QString& name);
[[nodiscard]] QString ItemName(const QListWidgetItem* item);

// Whether an item of a list widget can be chosen; an absent value leaves it as it is. Written back on
// every change. The item must belong to a list widget.
[[nodiscard]] BindingTarget EnabledOf(QListWidgetItem* item);

} // namespace Platform
