#include "ViewModels/StoredSettings.h"

#include "Platform/CredentialStore.h"
#include "Platform/LocalSettings.h"

namespace {

const std::string containerName = "Tradeloom";
const QString credentialService = QStringLiteral("Tradeloom");
const QString credentialKey = QStringLiteral("ServicePassword");

std::string valueOf(const std::optional<Platform::LocalSettingsContainer>& container,
                    const std::string& key) {
    std::optional<std::string> value;
    if (container)
        value = container->Value(key);
    return value.value_or(StoredSettings::NotGiven);
}

} // namespace

void StoredSettings::EnsureContainer() {
    if (Platform::LocalSettingsContainer::Find(containerName))
        return;
    auto container = Platform::LocalSettingsContainer::Create(containerName);
    container.SetValue("URL", NotGiven);
    container.SetValue("User", NotGiven);
    container.SetValue("Pass", NotGiven);
}

QCoro::Task<StoredSettings::Values> StoredSettings::Read() {
    const auto store = Platform::CurrentCredentialStore();
    const Platform::CredentialRead stored = co_await store->ReadPassword(credentialService, credentialKey);
    const auto container = Platform::LocalSettingsContainer::Find(containerName);
    co_return Values{valueOf(container, "URL"), valueOf(container, "User"),
                     stored.Password ? *stored.Password : valueOf(container, "Pass")};
}

QCoro::Task<std::optional<StoredSettings::WriteFailure>> StoredSettings::Write(Text url, Text user,
                                                                               Text pass) {
    auto container = Platform::LocalSettingsContainer::Create(containerName);
    container.SetValue("URL", url.value_or(""));
    container.SetValue("User", user.value_or(""));
    const auto store = Platform::CurrentCredentialStore();
    const std::optional<std::string> failure =
        co_await store->WritePassword(credentialService, credentialKey, pass.value_or(""));
    if (failure) {
        std::string message = "The password was not saved: the desktop's keyring is not available or locked.";
        // A password given in plain form before the keyring was used still logs in.
        const std::optional<std::string> plain = container.Value("Pass");
        if (plain && !plain->empty() && *plain != NotGiven)
            message += " The old password is still in use.";
        co_return WriteFailure{std::move(message), *failure};
    }
    container.SetValue("Pass", "");
    co_return std::nullopt;
}
