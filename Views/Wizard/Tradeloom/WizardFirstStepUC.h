#pragma once

#include "Platform/Binding.h"
#include "Platform/UserControl.h"
#include "ViewModels/Converters.h"
#include "ViewModels/Wizard/Tradeloom/WizardFirstStepUCViewModel.h"

#include <memory>

namespace Ui {
class WizardFirstStepUC;
}

namespace Views::Wizard::Tradeloom {

// Wizard step 2: the shop platform and the ERP of the new store.
class WizardFirstStepUC final : public Platform::UserControl {
public:
    WizardFirstStepUC();
    ~WizardFirstStepUC() override;

    // The control's data context.
    [[nodiscard]] const std::shared_ptr<WizardFirstStepUCViewModel>& ViewModel() const { return viewModel; }

private:
    std::shared_ptr<Converters> ObjectConverter = std::make_shared<Converters>();
    std::shared_ptr<WizardFirstStepUCViewModel> viewModel;
    std::unique_ptr<Ui::WizardFirstStepUC> ui;
    std::unique_ptr<Platform::BindingSet> Bindings;
};

} // namespace Views::Wizard::Tradeloom
