#include "Platform/LocalSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace Platform {

namespace {
QString q(const std::string& text) {
    return QString::fromStdString(text);
}

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The file may hold a password given in plain form: it is created readable by its owner alone, and a file
// made readable by others before is made private again.
void keepPrivate(const QString& path) {
    if (!QFileInfo::exists(path)) {
        const QString folder = QFileInfo(path).path();
        QDir().mkpath(folder);
        QFile::setPermissions(folder, ownerOnly | QFileDevice::ExeOwner);
        QFile file(path);
        (void)file.open(QIODevice::WriteOnly, ownerOnly);
        return;
    }
    if (QFile::permissions(path) != ownerOnly)
        QFile::setPermissions(path, ownerOnly);
}
} // namespace

QString LocalSettingsContainer::FilePath() {
    // Looked up on every use, so that tests can move the config folder.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Tradeloom/Tradeloom.ini");
}

std::optional<LocalSettingsContainer> LocalSettingsContainer::Find(const std::string& name) {
    // Looked up at start, so a file found open to others is made private before anything is read from it.
    if (QFileInfo::exists(FilePath()))
        keepPrivate(FilePath());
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
    keepPrivate(FilePath());
    QSettings settings(FilePath(), QSettings::IniFormat);
    settings.beginGroup(q(name_));
    settings.setValue(q(key), q(value));
    settings.sync();
    keepPrivate(FilePath());
}

} // namespace Platform
