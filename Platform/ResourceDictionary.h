#pragma once

#include "Platform/ValueConverter.h"

#include <map>
#include <memory>
#include <string>

namespace Platform {

// The resources of an element or of the application: value converters under their keys.
class ResourceDictionary {
public:
    // A converter under a key that is already taken replaces the one there.
    void Insert(const std::string& key, std::shared_ptr<const IValueConverter> converter) {
        converters_[key] = std::move(converter);
    }

    [[nodiscard]] const IValueConverter* FindConverter(const std::string& key) const {
        const auto it = converters_.find(key);
        return it == converters_.end() ? nullptr : it->second.get();
    }

private:
    std::map<std::string, std::shared_ptr<const IValueConverter>, std::less<>> converters_;
};

} // namespace Platform
