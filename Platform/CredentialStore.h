#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Platform {

// What reading a password came to: the password, no entry (both absent), or Error, a short plain text
// saying why the store could not be used (unavailable, locked, refused, no answer).
struct CredentialRead {
    std::optional<std::string> Password;
    std::optional<std::string> Error;
};

// The desktop's store of secrets, one password per service and key.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    [[nodiscard]] virtual QCoro::Task<CredentialRead> ReadPassword(QString service, QString key) = 0;
    // Replaces the entry. Yields absent when the password was stored, otherwise a short plain text why not.
    [[nodiscard]] virtual QCoro::Task<std::optional<std::string>> WritePassword(QString service, QString key,
                                                                                std::string password) = 0;
};

// The Secret Service (or KWallet) through qtkeychain; never falls back to a file in the clear. A store that
// does not answer within the timeout counts as failed; the default leaves time to answer an unlock prompt.
class KeychainCredentialStore final : public CredentialStore {
public:
    explicit KeychainCredentialStore(std::chrono::milliseconds timeout = std::chrono::seconds(15))
        : timeout_(timeout) {}

    QCoro::Task<CredentialRead> ReadPassword(QString service, QString key) override;
    QCoro::Task<std::optional<std::string>> WritePassword(QString service, QString key,
                                                          std::string password) override;

private:
    std::chrono::milliseconds timeout_;
};

// Keeps the passwords in memory; can be made to fail like a store that is not there.
class InMemoryCredentialStore final : public CredentialStore {
public:
    QCoro::Task<CredentialRead> ReadPassword(QString service, QString key) override;
    QCoro::Task<std::optional<std::string>> WritePassword(QString service, QString key,
                                                          std::string password) override;

    // While set, every call fails with this text and changes nothing.
    void SetFailure(std::optional<std::string> error) { failure_ = std::move(error); }

private:
    std::map<std::pair<QString, QString>, std::string> entries_;
    std::optional<std::string> failure_;
};

// The store the program uses: the keychain unless another one was set.
[[nodiscard]] std::shared_ptr<CredentialStore> CurrentCredentialStore();
// Makes store the current one and yields the one it replaces.
std::shared_ptr<CredentialStore> SetCurrentCredentialStore(std::shared_ptr<CredentialStore> store);

} // namespace Platform
