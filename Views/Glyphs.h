#pragma once

#include "DataModel/Types.h"

#include <QIcon>

namespace Views {

// Our own drawing of a menu glyph (a code point of a symbol font that the desktop does not have); an
// empty icon for any other text.
[[nodiscard]] QIcon GlyphIcon(const Text& glyph);

} // namespace Views
