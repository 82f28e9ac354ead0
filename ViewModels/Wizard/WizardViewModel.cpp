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
    missingUC_ = makeStep(Step::Missing).control;
}

bool WizardViewModel::CanChoose(Int32 step) const {
    // The shop and ERP steps count only for the platform and ERP that they serve.
    const bool magento = firstVM_ && isChosen(firstVM_->SelectedeCommerceOption(), "1");
    const bool sap = firstVM_ && isChosen(firstVM_->SelectedERPOption(), "1");
    const bool complete[] = {
        tlServiceVM_ && tlServiceVM_->StateIsValid(), firstVM_ && firstVM_->StateIsValid(),
        magento && secondVM_ && secondVM_->StateIsValid(), sap && thirdVM_ && thirdVM_->StateIsValid()};
    if (step < 1 || step > 5)
        return false;
    for (Int32 before = 1; before < step; ++before)
        if (!complete[before - 1])
            return false;
    return true;
}

void WizardViewModel::showMissing(const char* kind, const Ref<ComboModel>& choice, const char* only) {
    const std::string text = std::string("This client has no ") + kind + " step for " +
                             choice->Name.value_or(std::string()) + ": only " + only + " can be set up here.";
    if (missingStep_ != text) {
        missingStep_ = text;
        NotifyPropertyChanged("MissingStep");
    }
    setSelectedUC(missingUC_);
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
    const std::optional<StaticViewModel::Connection> checked =
        tlServiceVM_ ? tlServiceVM_->Checked() : std::nullopt;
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
        else if (firstVM_ && firstVM_->SelectedeCommerceOption())
            showMissing("shop", firstVM_->SelectedeCommerceOption(), "Magento shops");
        break;
    case 4:
        if (firstVM_ && isChosen(firstVM_->SelectedERPOption(), "1")) {
            if (thirdVM_) {
                const Text url = tlServiceVM_ ? tlServiceVM_->Url() : Text();
                thirdVM_->setStoreSettings(_storeSettings);
                thirdVM_->setTLUrl(url);
                // The token goes only to the service that issued it.
                thirdVM_->setTLToken(checked && checked->Url == url ? checked->Token : Text());
            }
            setSelectedUC(thirdUC_);
        } else if (firstVM_ && firstVM_->SelectedERPOption()) {
            showMissing("ERP", firstVM_->SelectedERPOption(), "SAP");
        }
        break;
    case 5:
        if (fourthVM_) {
            // Only a login that the service accepted becomes the stored settings.
            fourthVM_->setTLUrl(checked ? checked->Url : Text());
            fourthVM_->setTLUser(checked ? checked->User : Text());
            fourthVM_->setTLPass(checked ? checked->Pass : Text());
            fourthVM_->setTLToken(checked ? checked->Token : Text());
            fourthVM_->setStoreSettings(_storeSettings);
        }
        setSelectedUC(fourthUC_);
        break;
    default:
        break;
    }
}
