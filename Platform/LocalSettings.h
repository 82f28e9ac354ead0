#pragma once

#include <QString>

#include <optional>
#include <string>
#include <utility>

namespace Platform {

// A named container of the application's local settings, holding text values by key. All containers are
// groups of one INI file in the user's XDG config folder.
class LocalSettingsContainer final {
public:
    [[nodiscard]] static std::optional<LocalSettingsContainer> Find(const std::string& name);
    // Opens the container, creating it when there is none. A container holding no value is not kept.
    [[nodiscard]] static LocalSettingsContainer Create(const std::string& name);

    [[nodiscard]] const std::string& Name() const { return name_; }
    // Absent when the container holds no value under the key.
    [[nodiscard]] std::optional<std::string> Value(const std::string& key) const;
    void SetValue(const std::string& key, const std::string& value);

    // The file that holds every container.
    [[nodiscard]] static QString FilePath();

private:
    explicit LocalSettingsContainer(std::string name) : name_(std::move(name)) {}
    std::string name_;
};

} // namespace Platform
