#pragma once

#include "Platform/Binding.h"
#include "Platform/UserControl.h"
#include "ViewModels/Converters.h"
#include "ViewModels/Wizard/SAP/WizardThirdStepUCViewModel.h"

#include <memory>

namespace Ui {
class WizardThirdStepUC;
}

namespace Views::Wizard::SAP {

// Wizard step 4 for SAP: the ERP login, the company databases that the integration service lists for it,
// and the service's check of the login.
class WizardFourthStepUC final : public Platform::UserControl {
public:
    WizardFourthStepUC();
    ~WizardFourthStepUC() override;

    // The control's data context.
    [[nodiscard]] const std::shared_ptr<WizardThirdStepUCViewModel>& ViewModel() const { return viewModel; }

private:
    void Button_Click(const QObject* sender);

    std::shared_ptr<Converters> ObjectConverter = std::make_shared<Converters>();
    std::shared_ptr<WizardThirdStepUCViewModel> viewModel;
    std::unique_ptr<Ui::WizardThirdStepUC> ui;
    std::unique_ptr<Platform::BindingSet> Bindings;
};

} // namespace Views::Wizard::SAP
