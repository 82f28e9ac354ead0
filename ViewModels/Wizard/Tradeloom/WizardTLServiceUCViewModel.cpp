#include "ViewModels/Wizard/Tradeloom/WizardTLServiceUCViewModel.h"

#include "Platform/Tasks.h"
#include "ViewModels/StaticViewModel.h"
#include "ViewModels/StoredSettings.h"

WizardTLServiceUCViewModel::WizardTLServiceUCViewModel() {
    Platform::StartWithoutWaiting(load(life()));
}

void WizardTLServiceUCViewModel::setUrl(const Text& value) {
    change(url_, value, "Url");
}

void WizardTLServiceUCViewModel::setUser(const Text& value) {
    change(user_, value, "User");
}

void WizardTLServiceUCViewModel::setPass(const Text& value) {
    change(pass_, value, "Pass");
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
    {
        auto* self = alive<WizardTLServiceUCViewModel>(life);
        StaticViewModel::TLUrl = self->url_;
        StaticViewModel::TLUser = self->user_;
        StaticViewModel::TLPass = self->pass_;
        self->setError(std::nullopt);
    }
    const InformationModel outcome = co_await StaticViewModel::GetToken();
    if (auto* self = alive<WizardTLServiceUCViewModel>(life)) {
        self->setStateIsValid(outcome.IsOK);
        self->setError(outcome.ErrorDescription);
    }
}
