#pragma once

#include "Platform/CredentialStore.h"
#include "Platform/LocalSettings.h"

#include "tests/support/Await.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <string>

namespace TestSupport {

// For its lifetime: the local settings live in a fresh config folder, and the credential store is the one
// given (an empty in-memory store unless told otherwise). Nothing touches the user's own settings.
class SettingsSandbox final {
public:
    SettingsSandbox() : SettingsSandbox(std::make_shared<Platform::InMemoryCredentialStore>()) {}
    explicit SettingsSandbox(std::shared_ptr<Platform::CredentialStore> store)
        : hadConfig_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")),
          previousConfig_(qgetenv("XDG_CONFIG_HOME")), store_(store),
          previousStore_(Platform::SetCurrentCredentialStore(std::move(store))) {
        qputenv("XDG_CONFIG_HOME", folder_->path().toUtf8());
    }
    ~SettingsSandbox() {
        Platform::SetCurrentCredentialStore(previousStore_);
        if (hadConfig_)
            qputenv("XDG_CONFIG_HOME", previousConfig_);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    SettingsSandbox(const SettingsSandbox&) = delete;
    SettingsSandbox& operator=(const SettingsSandbox&) = delete;

    // The entry of the service password.
    static inline const QString Service = QStringLiteral("Tradeloom");
    static inline const QString Key = QStringLiteral("ServicePassword");

    [[nodiscard]] Platform::CredentialStore& Store() const { return *store_; }
    // The store of a sandbox made without one.
    [[nodiscard]] Platform::InMemoryCredentialStore& Memory() const {
        return dynamic_cast<Platform::InMemoryCredentialStore&>(*store_);
    }
    [[nodiscard]] std::optional<std::string> StoredPassword() const {
        return Await(store_->ReadPassword(Service, Key)).Password;
    }

    // An entry of the container "Tradeloom".
    [[nodiscard]] static std::optional<std::string> Value(const std::string& key) {
        return Platform::LocalSettingsContainer::Create("Tradeloom").Value(key);
    }
    static void SetValue(const std::string& key, const std::string& value) {
        Platform::LocalSettingsContainer::Create("Tradeloom").SetValue(key, value);
    }

    // The settings file as it is on disk.
    [[nodiscard]] static QByteArray FileContents() {
        QFile file(Platform::LocalSettingsContainer::FilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Moves the settings file to another folder, so that what is read next comes from disk, not from a
    // cache of this process.
    void ReopenFromDisk() {
        auto next = std::make_unique<QTemporaryDir>();
        const QString from = Platform::LocalSettingsContainer::FilePath();
        qputenv("XDG_CONFIG_HOME", next->path().toUtf8());
        QDir().mkpath(QFileInfo(Platform::LocalSettingsContainer::FilePath()).path());
        QFile::copy(from, Platform::LocalSettingsContainer::FilePath());
        folder_ = std::move(next);
    }

private:
    std::unique_ptr<QTemporaryDir> folder_ = std::make_unique<QTemporaryDir>();
    bool hadConfig_;
    QByteArray previousConfig_;
    std::shared_ptr<Platform::CredentialStore> store_;
    std::shared_ptr<Platform::CredentialStore> previousStore_;
};

} // namespace TestSupport

namespace QTest {
template <> inline char* toString(const std::optional<std::string>& text) {
    return qstrdup(text ? ('"' + *text + '"').c_str() : "absent");
}
} // namespace QTest
