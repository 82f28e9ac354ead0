#pragma once

#include "DataModel/Types.h"

#include <QIcon>

namespace Views {

// Our own drawing of a menu glyph (a code point of a symbol font that the desktop does not have); an
// empty icon for any other text.
[[nodiscard]] QIcon GlyphIcon(const Text& glyph);

// The three bars of the button that opens and closes the menu pane.
[[nodiscard]] QIcon HamburgerIcon();

} // namespace Views
