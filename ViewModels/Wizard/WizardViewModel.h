#pragma once

#include "DataModel/StoreForWizardModel.h"
#include "DataModel/Types.h"
#include "ViewModels/ViewModelBase.h"
#include "ViewModels/Wizard/Magento/WizardSecondStepUCViewModel.h"
#include "ViewModels/Wizard/SAP/WizardThirdStepUCViewModel.h"
#include "ViewModels/Wizard/Tradeloom/WizardFirstStepUCViewModel.h"
#include "ViewModels/Wizard/Tradeloom/WizardFourthStepUCViewModel.h"
#include "ViewModels/Wizard/Tradeloom/WizardTLServiceUCViewModel.h"

#include <functional>
#include <memory>

namespace Platform {
class UserControl;
}

// The setup wizard's flow: one control per step, made once, the step view models that the controls hold,
// the one record that every step fills, and the step shown.
class WizardViewModel final : public ViewModelBase {
public:
    using Control = std::shared_ptr<Platform::UserControl>;

    // Missing: the control that says that the chosen platform or ERP has no step in this client.
    enum class Step { TLService, First, Second, Third, Fourth, Missing };
    // A step's control and the view model that it holds as its data context.
    struct StepControl {
        Control control;
        std::shared_ptr<ViewModelBase> dataContext;
    };
    // Makes the control of a step; the page that shows them hands it in.
    using StepFactory = std::function<StepControl(Step)>;

    // Makes the five step controls in the order of the steps, then the missing-step control; a data
    // context of another type than the step's leaves that step's view model absent.
    explicit WizardViewModel(const StepFactory& makeStep);

    [[nodiscard]] const Control& SelectedUC() const { return selectedUC_; }
    void setSelectedUC(const Control& value);

    [[nodiscard]] const Control& TLServiceUC() const { return tlServiceUC_; }
    [[nodiscard]] const Control& FirstUC() const { return firstUC_; }
    [[nodiscard]] const Control& SecondUC() const { return secondUC_; }
    [[nodiscard]] const Control& ThirdUC() const { return thirdUC_; }
    [[nodiscard]] const Control& FourthUC() const { return fourthUC_; }
    [[nodiscard]] const Control& MissingUC() const { return missingUC_; }
    // Why the chosen step has no control: the platform or ERP chosen has none in this client.
    [[nodiscard]] const Text& MissingStep() const { return missingStep_; }
    [[nodiscard]] const Ref<WizardTLServiceUCViewModel>& TLServiceVM() const { return tlServiceVM_; }
    [[nodiscard]] const Ref<WizardFirstStepUCViewModel>& FirstVM() const { return firstVM_; }
    [[nodiscard]] const Ref<WizardSecondStepUCViewModel>& SecondVM() const { return secondVM_; }
    [[nodiscard]] const Ref<WizardThirdStepUCViewModel>& ThirdVM() const { return thirdVM_; }
    [[nodiscard]] const Ref<WizardFourthStepUCViewModel>& FourthVM() const { return fourthVM_; }

    // Shows step 1 to 5 with what it needs handed in first; 3 only for a Magento shop, 4 only for SAP,
    // otherwise the missing-step control; any other number does nothing. The service steps are handed
    // the login that step 1 checked, and nothing while it has checked none.
    void SetWizardStep(Int32 step);
    // A step can be chosen while every step before it is complete.
    [[nodiscard]] bool CanChoose(Int32 step) const;

private:
    Ref<StoreForWizardModel> _storeSettings;
    Control selectedUC_;
    void showMissing(const char* kind, const Ref<ComboModel>& choice, const char* only);

    Control tlServiceUC_, firstUC_, secondUC_, thirdUC_, fourthUC_, missingUC_;
    Text missingStep_;
    Ref<WizardTLServiceUCViewModel> tlServiceVM_;
    Ref<WizardFirstStepUCViewModel> firstVM_;
    Ref<WizardSecondStepUCViewModel> secondVM_;
    Ref<WizardThirdStepUCViewModel> thirdVM_;
    Ref<WizardFourthStepUCViewModel> fourthVM_;
};
