#pragma once

#include "Platform/Binding.h"
#include "Platform/UserControl.h"
#include "ViewModels/Wizard/Tradeloom/WizardTLServiceUCViewModel.h"

#include <memory>

namespace Ui {
class WizardTLServiceUC;
}

namespace Views::Wizard::Tradeloom {

// Wizard step 1: the integration service's address, user and password, and the button that tests them.
class WizardTLServiceUC final : public Platform::UserControl {
public:
    WizardTLServiceUC();
    ~WizardTLServiceUC() override;

    // The control's data context.
    [[nodiscard]] const std::shared_ptr<WizardTLServiceUCViewModel>& ViewModel() const { return viewModel; }

private:
    void ConnectButton_Click();

    std::shared_ptr<WizardTLServiceUCViewModel> viewModel;
    std::unique_ptr<Ui::WizardTLServiceUC> ui;
    std::unique_ptr<Platform::BindingSet> Bindings;
};

} // namespace Views::Wizard::Tradeloom
