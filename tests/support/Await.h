/*
 * Lets plain test code wait for a coroutine: a wrapper coroutine awaits the task and stores its
 * value or exception in locals, while a nested event loop blocks the caller.
 */
#pragma once

#include <QCoro/QCoroTask>
#include <QEventLoop>
#include <QTimer>

#include <optional>
#include <stdexcept>

namespace TestSupport {

// Runs the event loop until the task completes (at most timeoutMs) and returns its result.
template <class T> T Await(QCoro::Task<T> task, int timeoutMs = 10000) {
    QEventLoop loop;
    std::optional<T> result;
    std::exception_ptr error;
    bool done = false;
    auto runner = [&]() -> QCoro::Task<> {
        try {
            result.emplace(co_await std::move(task));
        } catch (...) {
            error = std::current_exception();
        }
        done = true;
        loop.quit();
    };
    auto running = runner();
    // A task that finished without suspending has already called quit(), which a loop started
    // afterwards would not notice.
    if (!done) {
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (!done)
        throw std::runtime_error("the task did not finish in time");
    if (error)
        std::rethrow_exception(error);
    return std::move(*result);
}

inline void Await(QCoro::Task<> task, int timeoutMs = 10000) {
    // std::optional cannot hold void, so the task is wrapped in one that yields true.
    auto wrapped = [](QCoro::Task<> t) -> QCoro::Task<bool> {
        co_await std::move(t);
        co_return true;
    };
    (void)Await<bool>(wrapped(std::move(task)), timeoutMs);
}

} // namespace TestSupport
