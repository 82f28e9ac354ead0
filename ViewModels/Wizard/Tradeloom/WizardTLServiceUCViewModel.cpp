#include "ViewModels/Wizard/Tradeloom/WizardTLServiceUCViewModel.h"

#include "Platform/Tasks.h"
#include "ViewModels/StaticViewModel.h"
#include "ViewModels/StoredSettings.h"

WizardTLServiceUCViewModel::WizardTLServiceUCViewModel() {
    Platform::StartWithoutWaiting(load(life()));
}

void WizardTLServiceUCViewModel::setUrl(const Text& value) {
    if (change(url_, value, "Url"))
        EntryChanged();
}

void WizardTLServiceUCViewModel::setUser(const Text& value) {
    if (change(user_, value, "User"))
        EntryChanged();
}

void WizardTLServiceUCViewModel::setPass(const Text& value) {
    if (change(pass_, value, "Pass"))
        EntryChanged();
}

std::optional<StaticViewModel::Connection> WizardTLServiceUCViewModel::Checked() const {
    if (!StateIsValid())
        return std::nullopt;
    return checked_;
}

QCoro::Task<> WizardTLServiceUCViewModel::load(std::shared_ptr<Life> life) {
    const StoredSettings::Values stored = co_await StoredSettings::Read();
    if (auto* self = alive<WizardTLServiceUCViewModel>(life))
        StoredSettings::ShowIn(*self, stored);
}

void WizardTLServiceUCViewModel::OnClick(const void*, const void*) {
    if (!isGiven(url_) || !isGiven(user_) || !isGiven(pass_)) {
        setStateIsValid(false);
        return;
    }
    Platform::StartWithoutWaiting(Connect());
}

QCoro::Task<> WizardTLServiceUCViewModel::Connect() {
    return connect(life());
}

QCoro::Task<> WizardTLServiceUCViewModel::connect(std::shared_ptr<Life> life) {
    const Running running(life);
    StaticViewModel::Connection login;
    unsigned edits = 0;
    {
        auto* self = alive<WizardTLServiceUCViewModel>(life);
        login = StaticViewModel::Connection{self->url_, self->user_, self->pass_, std::nullopt};
        edits = self->EntryEdits();
        StaticViewModel::TLUrl = login.Url;
        StaticViewModel::TLUser = login.User;
        StaticViewModel::TLPass = login.Pass;
        self->setError(std::nullopt);
        self->setMessage(std::nullopt);
    }
    const StaticViewModel::TokenAttempt attempt = co_await StaticViewModel::TryGetToken();
    auto* self = alive<WizardTLServiceUCViewModel>(life);
    if (!self)
        co_return;
    // The reply belongs to the entries sent; once they were changed, it checks nothing that is shown.
    if (self->EntryEdits() != edits)
        co_return;
    const InformationModel& outcome = attempt.Outcome;
    if (outcome.IsOK) {
        login.Token = attempt.Token;
        self->checked_ = login;
    }
    self->setStateIsValid(outcome.IsOK);
    self->setError(outcome.ErrorDescription);
    if (outcome.IsOK)
        self->setMessage("Connected to " + login.Url.value_or(std::string()) +
                         ". Choose the next step on the left.");
}
