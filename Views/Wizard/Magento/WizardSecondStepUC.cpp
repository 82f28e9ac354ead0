/*
 * Connects the Magento shop's login boxes, website list and progress lines to a view model that
 * the control creates for itself. A click on ConnectButton first writes pending edits back and
 * then reaches the view model's OnClick. The outcome returns through the bindings: the entries of
 * the website box, its selection, whether it is enabled, and the texts of the progress lines.
 */
#include "Views/Wizard/Magento/WizardSecondStepUC.h"

#include "Views/Wizard/StepBindings.h"
#include "ui_WizardSecondStepUC.h"

namespace Views::Wizard::Magento {

using Platform::Binding;
using Platform::BindingMode;
using Platform::Property;
using Entry = Ref<ComboModel>;
using EntryList = WizardSecondStepUCViewModel::ComboList;

WizardSecondStepUC::WizardSecondStepUC()
    : viewModel(std::make_shared<WizardSecondStepUCViewModel>()),
      ui(std::make_unique<Ui::WizardSecondStepUC>()) {
    // The Stores and SelectedStore bindings name their converter by this key, so the strings must
    // stay equal.
    Resources().Insert("ObjectConverter", ObjectConverter);
    ui->setupUi(this);
    // The box gets its entry model before the Stores binding below is pointed at its items.
    ShowEntryNames(ui->WebsiteCombo);
    // The bindings capture this raw pointer. It stays valid for them because Bindings is declared
    // after viewModel and is therefore destroyed first.
    WizardSecondStepUCViewModel* vm = viewModel.get();
    Bindings = std::make_unique<Platform::BindingSet>(*this, viewModel);
    Bindings->Add(Binding{"Url", Property([vm] { return vm->Url(); }, [vm](Text v) { vm->setUrl(v); }),
                          Platform::TextOf(ui->ShopUrlBox), BindingMode::TwoWay});
    Bindings->Add(Binding{"User", Property([vm] { return vm->User(); }, [vm](Text v) { vm->setUser(v); }),
                          Platform::TextOf(ui->ShopUserBox), BindingMode::TwoWay});
    Bindings->Add(Binding{"Pass", Property([vm] { return vm->Pass(); }, [vm](Text v) { vm->setPass(v); }),
                          Platform::PasswordOf(ui->ShopPassBox), BindingMode::TwoWay});
    // Bound ahead of SelectedStore, since a box can only show a selection among entries that it
    // already holds.
    Bindings->Add(Binding{"Stores",
                          Property([vm] { return vm->Stores(); }, [vm](EntryList v) { vm->setStores(v); }),
                          Platform::ItemsOf(ui->WebsiteCombo), BindingMode::TwoWay, "ObjectConverter"});
    Bindings->Add(
        Binding{"SelectedStore",
                Property([vm] { return vm->SelectedStore(); }, [vm](Entry v) { vm->setSelectedStore(v); }),
                Platform::SelectedItemOf(ui->WebsiteCombo), BindingMode::TwoWay, "ObjectConverter"});
    Bindings->Add(
        Binding{"StoreIsEnabled",
                Property([vm] { return vm->StoreIsEnabled(); }, [vm](bool v) { vm->setStoreIsEnabled(v); }),
                Platform::EnabledOf(ui->WebsiteCombo), BindingMode::TwoWay});
    BindProgress(*Bindings, vm, ui->BusyText, QStringLiteral("Connecting to the shop…"), ui->MessageText,
                 ui->ErrorText);
    connect(ui->ConnectButton, &QPushButton::clicked, this, [this] { ConnectButton_Click(); });
}

WizardSecondStepUC::~WizardSecondStepUC() = default;

void WizardSecondStepUC::ConnectButton_Click() {
    // Without this, a login box still being edited could leave its old value in the view model
    // when the connection is tried.
    Bindings->WriteBackPendingEdits();
    viewModel->OnClick(ui->ConnectButton);
}

} // namespace Views::Wizard::Magento
