#include "ViewModels/Wizard/WizardStepViewModel.h"

#include <utility>

WizardStepViewModel::WizardStepViewModel() : life_(std::make_shared<Life>(Life{this})) {}

WizardStepViewModel::~WizardStepViewModel() {
    life_->step = nullptr;
}

void WizardStepViewModel::setStateIsValid(bool value) {
    change(stateIsValid_, value, "StateIsValid");
}

void WizardStepViewModel::setError(const Text& value) {
    change(error_, value, "Error");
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
