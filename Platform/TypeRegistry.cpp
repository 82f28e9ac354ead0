/*
 * Creates controls by looking up a factory under a type name.
 */
#include "Platform/TypeRegistry.h"

#include <stdexcept>

namespace Platform {

TypeRegistry& TypeRegistry::Default() {
    // Built on the first call, so even static initialisers can register types.
    static TypeRegistry registry;
    return registry;
}

std::unique_ptr<UserControl> TypeRegistry::Create(const std::string& fullName) const {
    const auto it = factories_.find(fullName);
    if (it == factories_.end())
        throw std::out_of_range("No type registered under " + fullName);
    return it->second();
}

} // namespace Platform
