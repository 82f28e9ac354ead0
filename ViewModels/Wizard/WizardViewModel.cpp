#include "ViewModels/Wizard/WizardViewModel.h"

#include <string>

namespace {

template <class VM>
Ref<VM> made(const WizardViewModel::StepFactory& makeStep, WizardViewModel::Step step,
             WizardViewModel::Control& control) {
    WizardViewModel::StepControl made = makeStep(step);
    control = std::move(made.control);
    return std::dynamic_pointer_cast<VM>(made.dataContext);
}

bool isChosen(const Ref<ComboModel>& option, const char* code) {
    return option && option->Code == std::string(code);
}

} // namespace

WizardViewModel::WizardViewModel(const StepFactory& makeStep)
    : _storeSettings(std::make_shared<StoreForWizardModel>()) {
    tlServiceVM_ = made<WizardTLServiceUCViewModel>(makeStep, Step::TLService, tlServiceUC_);
    firstVM_ = made<WizardFirstStepUCViewModel>(makeStep, Step::First, firstUC_);
    secondVM_ = made<WizardSecondStepUCViewModel>(makeStep, Step::Second, secondUC_);
    thirdVM_ = made<WizardThirdStepUCViewModel>(makeStep, Step::Third, thirdUC_);
    fourthVM_ = made<WizardFourthStepUCViewModel>(makeStep, Step::Fourth, fourthUC_);
}

void WizardViewModel::setSelectedUC(const Control& value) {
    if (value == selectedUC_)
        return;
    selectedUC_ = value;
    NotifyPropertyChanged("SelectedUC");
}

// A step's control shows its record as soon as it is shown the first time, so whatever a step is handed
// goes in before its control is shown.
void WizardViewModel::SetWizardStep(Int32 step) {
    switch (step) {
    case 1:
        if (firstVM_) {
            firstVM_->setStateIsValid(false);
            firstVM_->setStoreSettings(_storeSettings);
        }
        setSelectedUC(tlServiceUC_);
        break;
    case 2:
        if (secondVM_) {
            secondVM_->setStateIsValid(false);
            secondVM_->setStoreSettings(_storeSettings);
        }
        if (firstVM_)
            firstVM_->EvaluateState();
        setSelectedUC(firstUC_);
        break;
    case 3:
        if (firstVM_ && isChosen(firstVM_->SelectedeCommerceOption(), "1"))
            setSelectedUC(secondUC_);
        break;
    case 4:
        if (firstVM_ && isChosen(firstVM_->SelectedERPOption(), "1")) {
            if (thirdVM_) {
                thirdVM_->setStoreSettings(_storeSettings);
                thirdVM_->setTLUrl(tlServiceVM_ ? tlServiceVM_->Url() : Text());
            }
            setSelectedUC(thirdUC_);
        }
        break;
    case 5:
        if (fourthVM_) {
            fourthVM_->setTLUrl(tlServiceVM_ ? tlServiceVM_->Url() : Text());
            fourthVM_->setTLUser(tlServiceVM_ ? tlServiceVM_->User() : Text());
            fourthVM_->setTLPass(tlServiceVM_ ? tlServiceVM_->Pass() : Text());
            fourthVM_->setStoreSettings(_storeSettings);
        }
        setSelectedUC(fourthUC_);
        break;
    default:
        break;
    }
}
