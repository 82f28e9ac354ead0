#pragma once

#include "DataModel/Enumerations.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace Views::Tradeloom {

// The selection kind of a filter page's navigation parameter: its number as decimal text, or a whole
// number; nothing for an absent parameter or anything else.
[[nodiscard]] std::optional<EnSelectionType> SelectionKindOf(const QVariant& parameter);

// What the page lets the user choose, as its title ("Warehouses").
[[nodiscard]] QString SelectionTitle(std::optional<EnSelectionType> kind);

} // namespace Views::Tradeloom
