#include "Platform/MessageDialog.h"

#include "Platform/MessageBoxPresenter.h"

#include <coroutine>
#include <memory>

namespace Platform {

namespace {

IMessagePresenter* chosen = nullptr;

struct ClosedState {
    bool closed = false;
    std::coroutine_handle<> waiter;
};

struct Closed {
    std::shared_ptr<ClosedState> state;
    [[nodiscard]] bool await_ready() const noexcept { return state->closed; }
    void await_suspend(std::coroutine_handle<> waiter) const noexcept { state->waiter = waiter; }
    void await_resume() const noexcept {}
};

} // namespace

IMessagePresenter* MessageDialog::SetPresenter(IMessagePresenter* presenter) {
    return std::exchange(chosen, presenter);
}

IMessagePresenter& MessageDialog::Presenter() {
    static MessageBoxPresenter messageBox;
    return chosen ? *chosen : messageBox;
}

void MessageDialog::Show() const {
    Presenter().Present(content_, title_, {});
}

QCoro::Task<> MessageDialog::ShowAsync() const {
    auto state = std::make_shared<ClosedState>();
    Presenter().Present(content_, title_, [state] {
        state->closed = true;
        if (auto waiter = std::exchange(state->waiter, {}))
            waiter.resume();
    });
    // g++ 12 destroys a temporary awaiter twice; a named one is destroyed once.
    Closed closed{state};
    co_await closed;
}

} // namespace Platform
