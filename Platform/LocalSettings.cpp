#include "Platform/LocalSettings.h"

#include <QSettings>
#include <QStandardPaths>

namespace Platform {

namespace {
QString q(const std::string& text) {
    return QString::fromStdString(text);
}
} // namespace

QString LocalSettingsContainer::FilePath() {
    // Looked up on every use, so that tests can move the config folder.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Tradeloom/Tradeloom.ini");
}

std::optional<LocalSettingsContainer> LocalSettingsContainer::Find(const std::string& name) {
    const QSettings settings(FilePath(), QSettings::IniFormat);
    if (!settings.childGroups().contains(q(name)))
        return std::nullopt;
    return LocalSettingsContainer(name);
}

LocalSettingsContainer LocalSettingsContainer::Create(const std::string& name) {
    return LocalSettingsContainer(name);
}

std::optional<std::string> LocalSettingsContainer::Value(const std::string& key) const {
    QSettings settings(FilePath(), QSettings::IniFormat);
    settings.beginGroup(q(name_));
    const QVariant value = settings.value(q(key));
    if (!value.isValid())
        return std::nullopt;
    return value.toString().toStdString();
}

void LocalSettingsContainer::SetValue(const std::string& key, const std::string& value) {
    QSettings settings(FilePath(), QSettings::IniFormat);
    settings.beginGroup(q(name_));
    settings.setValue(q(key), q(value));
    settings.sync();
}

} // namespace Platform
