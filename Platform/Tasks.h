#pragma once

#include <QCoro/QCoroTask>

#include <utility>

namespace Platform {

// Starts a task that nobody awaits. The task runs on by itself; an error it raises ends it quietly, since
// nobody is there to hear of it. Whatever the task uses after its first co_await must be owned by the task.
template <class T> void StartWithoutWaiting(QCoro::Task<T>&& task) {
    [](QCoro::Task<T> running) -> QCoro::Task<> {
        try {
            co_await std::move(running);
        } catch (...) {
        }
    }(std::move(task));
}

} // namespace Platform
