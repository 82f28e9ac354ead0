#pragma once

#include "Platform/TypeRegistry.h"

namespace Views {

// Makes the pages and controls of the program creatable by their full type names.
void RegisterPageTypes(Platform::TypeRegistry& registry);

} // namespace Views
