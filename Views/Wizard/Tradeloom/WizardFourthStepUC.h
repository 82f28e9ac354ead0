#pragma once

#include "Platform/Binding.h"
#include "Platform/UserControl.h"
#include "ViewModels/Converters.h"
#include "ViewModels/Wizard/Tradeloom/WizardFourthStepUCViewModel.h"

#include <memory>

namespace Ui {
class WizardFourthStepUC;
}

namespace Views::Wizard::Tradeloom {

// Wizard step 5: the new store's name and synchronisation switches, and the button that creates it.
class WizardFourthStepUC final : public Platform::UserControl {
public:
    WizardFourthStepUC();
    ~WizardFourthStepUC() override;

    // The control's data context.
    [[nodiscard]] const std::shared_ptr<WizardFourthStepUCViewModel>& ViewModel() const { return viewModel; }

private:
    void CreateButton_Click();

    std::shared_ptr<Converters> ObjectConverter = std::make_shared<Converters>();
    std::shared_ptr<WizardFourthStepUCViewModel> viewModel;
    std::unique_ptr<Ui::WizardFourthStepUC> ui;
    std::unique_ptr<Platform::BindingSet> Bindings;
};

} // namespace Views::Wizard::Tradeloom
