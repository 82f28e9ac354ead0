/*
 * Reads and writes passwords in coroutines, either in the desktop's keychain or in a map in
 * memory. A keychain call creates a job, lets finishes start it and wait for it, then turns the
 * job's error code into a result or a short text. Callers get the store through one shared pointer
 * for the whole process, which can be exchanged.
 */
#include "Platform/CredentialStore.h"

#include <QCoro/QCoroSignal>
#include <qt6keychain/keychain.h>

namespace Platform {

namespace {

std::string describe(const QKeychain::Job& job) {
    switch (job.error()) {
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return "no credential store is available";
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
        return "the credential store is locked or refused access";
    default:
        if (job.errorString().isEmpty())
            return "the credential store could not be used";
        return "the credential store could not be used (" + job.errorString().toStdString() + ")";
    }
}

const std::string noAnswer = "the credential store did not answer";

// Jobs are freed through the event loop, never inside the call that reports their end.
struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};
template <class J> using JobPtr = std::unique_ptr<J, DeleteLater>;

// Starts the job and waits for it to finish, at most timeout. A job that did not finish in time is let go:
// it stays alive until it does finish and then frees itself.
template <class J> QCoro::Task<bool> finishes(JobPtr<J>& job, std::chrono::milliseconds timeout) {
    // The wait is set up before the job starts, so that its end cannot be missed.
    auto finished = qCoro(job.get(), &QKeychain::Job::finished, timeout);
    job->start();
    const auto signalled = co_await std::move(finished);
    if (signalled)
        co_return true;
    // Releasing leaves the caller's pointer empty, so after false the caller must not touch the
    // job.
    J* running = job.release();
    QObject::connect(running, &QKeychain::Job::finished, running, &QObject::deleteLater);
    co_return false;
}

} // namespace

// The strings are taken by value because the coroutine may outlive the caller's own while it is
// suspended.
QCoro::Task<CredentialRead> KeychainCredentialStore::ReadPassword(QString service, QString key) {
    JobPtr<QKeychain::ReadPasswordJob> job(new QKeychain::ReadPasswordJob(service));
    // Without this the job would delete itself after finishing, before its error and text are read
    // here, and JobPtr would then delete it again.
    job->setAutoDelete(false);
    job->setKey(key);
    if (!co_await finishes(job, timeout_))
        co_return CredentialRead{std::nullopt, noAnswer};
    switch (job->error()) {
    case QKeychain::NoError:
        co_return CredentialRead{job->textData().toStdString(), std::nullopt};
    case QKeychain::EntryNotFound:
        // A missing entry is a normal answer, not a failure: both fields stay absent.
        co_return CredentialRead{};
    default:
        co_return CredentialRead{std::nullopt, describe(*job)};
    }
}

// No answer does not prove that nothing was stored: a job let go after the timeout still runs and
// may write the password later.
QCoro::Task<std::optional<std::string>> KeychainCredentialStore::WritePassword(QString service, QString key,
                                                                               std::string password) {
    JobPtr<QKeychain::WritePasswordJob> job(new QKeychain::WritePasswordJob(service));
    job->setAutoDelete(false);
    job->setKey(key);
    job->setTextData(QString::fromStdString(password));
    if (!co_await finishes(job, timeout_))
        co_return noAnswer;
    if (job->error() != QKeychain::NoError)
        co_return describe(*job);
    co_return std::nullopt;
}

QCoro::Task<CredentialRead> InMemoryCredentialStore::ReadPassword(QString service, QString key) {
    if (failure_)
        co_return CredentialRead{std::nullopt, failure_};
    const auto found = entries_.find({service, key});
    if (found == entries_.end())
        co_return CredentialRead{};
    co_return CredentialRead{found->second, std::nullopt};
}

QCoro::Task<std::optional<std::string>> InMemoryCredentialStore::WritePassword(QString service, QString key,
                                                                               std::string password) {
    if (failure_)
        co_return failure_;
    entries_[{service, key}] = std::move(password);
    co_return std::nullopt;
}

namespace {
std::shared_ptr<CredentialStore>& current() {
    // Created on first use, so it does not depend on the order in which static objects are
    // initialized.
    static std::shared_ptr<CredentialStore> store = std::make_shared<KeychainCredentialStore>();
    return store;
}
} // namespace

std::shared_ptr<CredentialStore> CurrentCredentialStore() {
    return current();
}

std::shared_ptr<CredentialStore> SetCurrentCredentialStore(std::shared_ptr<CredentialStore> store) {
    // A caller that still holds the replaced store keeps it alive through its own shared pointer.
    return std::exchange(current(), std::move(store));
}

} // namespace Platform
