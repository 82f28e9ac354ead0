/*
 * Enters the shell, the store pages, the tab header and the wizard with its step controls in the
 * registry that the caller passes in, so that code knowing only a type's name can create one.
 */
#include "Views/PageTypes.h"

#include "Views/Magento/MagentoAttributePage.h"
#include "Views/Magento/MagentoPage.h"
#include "Views/MainPage.h"
#include "Views/TabHeader.h"
#include "Views/Tradeloom/SelectFilterFiltersPage.h"
#include "Views/Tradeloom/SelectFilterPage.h"
#include "Views/Tradeloom/SettingsPage.h"
#include "Views/TradeloomStart.h"
#include "Views/Wizard/BigCommerce/WizardSecondStepUC.h"
#include "Views/Wizard/Magento/WizardSecondStepUC.h"
#include "Views/Wizard/SAP/WizardFourthStepUC.h"
#include "Views/Wizard/Tradeloom/WizardFirstStepUC.h"
#include "Views/Wizard/Tradeloom/WizardFourthStepUC.h"
#include "Views/Wizard/Tradeloom/WizardTLServiceUC.h"
#include "Views/Wizard/WizardView.h"

namespace Views {

// A new page or control that is to be created by name needs a line here as well. Leaving it out
// still compiles, so the gap shows only when the name is looked up.
void RegisterPageTypes(Platform::TypeRegistry& registry) {
    registry.Register<MainPage>();
    registry.Register<TradeloomStart>();
    registry.Register<Magento::MagentoPage>();
    registry.Register<Tradeloom::SettingsPage>();
    registry.Register<TabHeader>();
    registry.Register<Tradeloom::SelectFilterPage>();
    registry.Register<Tradeloom::SelectFilterFiltersPage>();
    registry.Register<Magento::MagentoAttributePage>();
    registry.Register<Wizard::WizardView>();
    registry.Register<Wizard::Tradeloom::WizardTLServiceUC>();
    registry.Register<Wizard::Tradeloom::WizardFirstStepUC>();
    // Two steps are called WizardSecondStepUC and two WizardFourthStepUC; their namespaces alone
    // keep these entries apart, so the full name has to be the key.
    registry.Register<Wizard::Magento::WizardSecondStepUC>();
    registry.Register<Wizard::BigCommerce::WizardSecondStepUC>();
    registry.Register<Wizard::SAP::WizardFourthStepUC>();
    registry.Register<Wizard::Tradeloom::WizardFourthStepUC>();
}

} // namespace Views
