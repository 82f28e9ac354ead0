#pragma once

#include "Platform/CredentialStore.h"

#include <QTimer>

#include <coroutine>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

// Stands in front of another store and answers reads only once it has been opened.
class GatedStore final : public Platform::CredentialStore {
public:
    explicit GatedStore(Platform::CredentialStore& inner) : inner_(inner) {}

    bool answered = false;

    // Lets the waiting reads and every later one through, from the event loop.
    void Open() {
        open_ = true;
        for (std::coroutine_handle<> waiting : std::exchange(waiting_, {}))
            QTimer::singleShot(0, [waiting] { waiting.resume(); });
    }

    QCoro::Task<Platform::CredentialRead> ReadPassword(QString s, QString k) override {
        co_await Gate{*this};
        auto read = co_await inner_.ReadPassword(s, k);
        answered = true;
        co_return read;
    }
    QCoro::Task<std::optional<std::string>> WritePassword(QString s, QString k, std::string p) override {
        return inner_.WritePassword(s, k, std::move(p));
    }

private:
    struct Gate {
        GatedStore& store;
        [[nodiscard]] bool await_ready() const { return store.open_; }
        void await_suspend(std::coroutine_handle<> reader) { store.waiting_.push_back(reader); }
        void await_resume() const {}
    };

    Platform::CredentialStore& inner_;
    bool open_ = false;
    std::vector<std::coroutine_handle<>> waiting_;
};

} // namespace TestSupport
