#pragma once

#include "Platform/Binding.h"
#include "Platform/UserControl.h"
#include "ViewModels/Converters.h"
#include "ViewModels/Wizard/Magento/WizardSecondStepUCViewModel.h"

#include <memory>

namespace Ui {
class WizardSecondStepUC;
}

namespace Views::Wizard::Magento {

// Wizard step 3 for a Magento shop: the shop's address and administrator login, the button that checks
// them, and the website that the store serves.
class WizardSecondStepUC final : public Platform::UserControl {
public:
    WizardSecondStepUC();
    ~WizardSecondStepUC() override;

    // The control's data context.
    [[nodiscard]] const std::shared_ptr<WizardSecondStepUCViewModel>& ViewModel() const { return viewModel; }

private:
    void ConnectButton_Click();

    std::shared_ptr<Converters> ObjectConverter = std::make_shared<Converters>();
    std::shared_ptr<WizardSecondStepUCViewModel> viewModel;
    std::unique_ptr<Ui::WizardSecondStepUC> ui;
    std::unique_ptr<Platform::BindingSet> Bindings;
};

} // namespace Views::Wizard::Magento
