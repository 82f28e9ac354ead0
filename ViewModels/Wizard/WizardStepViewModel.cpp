#include "ViewModels/Wizard/WizardStepViewModel.h"

#include "ViewModels/RESTClient.h"
#include "ViewModels/StaticViewModel.h"

#include <utility>

WizardStepViewModel::WizardStepViewModel() : life_(std::make_shared<Life>(Life{this})) {}

WizardStepViewModel::~WizardStepViewModel() {
    life_->step = nullptr;
}

void WizardStepViewModel::setStateIsValid(bool value) {
    if (change(stateIsValid_, value, "StateIsValid") && !value)
        setMessage(std::nullopt);
}

void WizardStepViewModel::setError(const Text& value) {
    change(error_, value, "Error");
}

void WizardStepViewModel::setMessage(const Text& value) {
    change(message_, value, "Message");
}

void WizardStepViewModel::EntryChanged() {
    ++entryEdits_;
    setStateIsValid(false);
}

std::string WizardStepViewModel::ReasonOf(const RESTClient& client) {
    if (client.FailureMsg && !client.FailureMsg->empty())
        return *client.FailureMsg;
    return "The service answered " + std::to_string(client.ResponseCode);
}

void WizardStepViewModel::changeRunning(int by) {
    const bool wasBusy = IsBusy();
    running_ += by;
    if (IsBusy() != wasBusy)
        NotifyPropertyChanged("IsBusy");
}

WizardStepViewModel::Running::Running(std::shared_ptr<Life> life) : life_(std::move(life)) {
    if (life_->step)
        life_->step->changeRunning(1);
}

WizardStepViewModel::Running::~Running() {
    if (life_->step)
        life_->step->changeRunning(-1);
}

std::string WizardStepViewModel::FailureOf(const RESTClient& client) {
    const std::optional<std::string> detail = ServiceProtocol::ShownDetail(client);
    return ReasonOf(client) + (detail && !detail->empty() ? " - " + *detail : std::string());
}
