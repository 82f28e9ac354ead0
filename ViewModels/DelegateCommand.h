#pragma once

#include "Platform/Event.h"

#include <QVariant>

#include <functional>
#include <utility>

// Sender only: the event carries no argument of its own.
using CanExecuteChangedEvent = Platform::Event<const void*>;

// The platform's command interface, as a button bound to a command uses it.
class ICommand {
public:
    ICommand() = default;
    ICommand(const ICommand&) = delete;
    ICommand& operator=(const ICommand&) = delete;
    virtual ~ICommand() = default;

    virtual CanExecuteChangedEvent& canExecuteChangedEvent() = 0;
    [[nodiscard]] virtual bool CanExecute(const QVariant& parameter) const = 0;
    virtual void Execute(const QVariant& parameter) = 0;
};

// A command made of an action and an optional predicate, both taking the parameter as a T.
template <class T> class DelegateCommand final : public ICommand {
public:
    using Action = std::function<void(T)>;
    using Predicate = std::function<bool(T)>;

    explicit DelegateCommand(Action execute) : execute_(std::move(execute)) {}
    DelegateCommand(Action execute, Predicate canExecute)
        : execute_(std::move(execute)), canExecute_(std::move(canExecute)) {}

    CanExecuteChangedEvent CanExecuteChanged;

    CanExecuteChangedEvent& canExecuteChangedEvent() override { return CanExecuteChanged; }

    [[nodiscard]] bool CanExecute(const QVariant& parameter) const override {
        return !canExecute_ || canExecute_(qvariant_cast<T>(parameter));
    }

    void Execute(const QVariant& parameter) override { execute_(qvariant_cast<T>(parameter)); }

    void RaiseCanExecuteChanged() { CanExecuteChanged.Raise(this); }

private:
    Action execute_;
    Predicate canExecute_;
};
