/*
 * Offers the shop platforms and ERPs as two combo boxes and hands each choice to the view model
 * through a binding. There is no button and no click handler: a choice takes effect through the
 * setters alone. WizardView watches the same two selection properties to decide which later steps
 * can be chosen.
 */
#include "Views/Wizard/Tradeloom/WizardFirstStepUC.h"

#include "Views/Wizard/StepBindings.h"
#include "ui_WizardFirstStepUC.h"

namespace Views::Wizard::Tradeloom {

using Platform::Binding;
using Platform::BindingMode;
using Platform::Property;
using Entry = Ref<ComboModel>;

WizardFirstStepUC::WizardFirstStepUC()
    : viewModel(std::make_shared<WizardFirstStepUCViewModel>()),
      ui(std::make_unique<Ui::WizardFirstStepUC>()) {
    Resources().Insert("ObjectConverter", ObjectConverter);
    ui->setupUi(this);
    // Both boxes need their entry models before the bindings below fill them.
    ShowEntryNames(ui->EcommerceCombo);
    ShowEntryNames(ui->ERPCombo);
    WizardFirstStepUCViewModel* vm = viewModel.get();
    Bindings = std::make_unique<Platform::BindingSet>(*this, viewModel);
    // Read once, when bound: a later change of this list would not reach the box. It comes before
    // the selection, which needs the entries in place.
    Bindings->Add(Binding{"EcommerceEnum", Property([vm] { return vm->EcommerceEnum(); }),
                          Platform::ItemsOf(ui->EcommerceCombo), BindingMode::OneTime});
    // The member names here are also written as strings in WizardView::BindStep, so renaming this
    // property means changing it there too.
    Bindings->Add(Binding{"SelectedeCommerceOption",
                          Property([vm] { return vm->SelectedeCommerceOption(); },
                                   [vm](Entry v) { vm->setSelectedeCommerceOption(v); }),
                          Platform::SelectedItemOf(ui->EcommerceCombo), BindingMode::TwoWay,
                          "ObjectConverter"});
    Bindings->Add(Binding{"ERPEnum", Property([vm] { return vm->ERPEnum(); }),
                          Platform::ItemsOf(ui->ERPCombo), BindingMode::OneTime});
    Bindings->Add(Binding{
        "SelectedERPOption",
        Property([vm] { return vm->SelectedERPOption(); }, [vm](Entry v) { vm->setSelectedERPOption(v); }),
        Platform::SelectedItemOf(ui->ERPCombo), BindingMode::TwoWay, "ObjectConverter"});
}

WizardFirstStepUC::~WizardFirstStepUC() = default;

} // namespace Views::Wizard::Tradeloom
