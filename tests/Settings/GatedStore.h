#pragma once

#include "Platform/CredentialStore.h"

#include <QCoro/QCoroSignal>
#include <QTimer>

#include <optional>
#include <string>

namespace TestSupport {

// Stands in front of another store and answers reads only once its gate has opened.
class GatedStore final : public Platform::CredentialStore {
public:
    explicit GatedStore(Platform::CredentialStore& inner) : inner_(inner) { gate.setSingleShot(true); }

    QTimer gate;
    bool answered = false;

    QCoro::Task<Platform::CredentialRead> ReadPassword(QString s, QString k) override {
        co_await qCoro(&gate, &QTimer::timeout);
        auto read = co_await inner_.ReadPassword(s, k);
        answered = true;
        co_return read;
    }
    QCoro::Task<std::optional<std::string>> WritePassword(QString s, QString k, std::string p) override {
        return inner_.WritePassword(s, k, std::move(p));
    }

private:
    Platform::CredentialStore& inner_;
};

} // namespace TestSupport
