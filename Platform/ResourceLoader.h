#pragma once

#include <QString>

namespace Platform {

// The program's string resources by key, from the table "Assets/Strings.json" of the package.
class ResourceLoader {
public:
    // The text under the key; the empty text for a key that the table does not hold.
    [[nodiscard]] QString GetString(const QString& key) const;
};

} // namespace Platform
