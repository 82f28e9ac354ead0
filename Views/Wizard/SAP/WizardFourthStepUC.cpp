/*
 * Connects the ERP login, the server type, the company database list and two buttons to one view
 * model. The class is named for the fourth step, but its form and view model carry the third
 * step's name. Either button writes pending edits back and then passes itself to the view model's
 * Button_Click; lists, messages and the state of ConnectSAP return through the bindings.
 */
#include "Views/Wizard/SAP/WizardFourthStepUC.h"

#include "DataModel/ServerTypes.h"
#include "Platform/Accessibility.h"
#include "Platform/NumberBox.h"
#include "Views/Wizard/StepBindings.h"
#include "ui_WizardThirdStepUC.h"

#include <limits>

namespace Views::Wizard::SAP {

using Platform::Binding;
using Platform::BindingMode;
using Platform::Property;
using Entry = Ref<ComboModel>;
using EntryList = WizardThirdStepUCViewModel::ComboList;

WizardFourthStepUC::WizardFourthStepUC()
    : viewModel(std::make_shared<WizardThirdStepUCViewModel>()),
      ui(std::make_unique<Ui::WizardThirdStepUC>()) {
    // Registered before any binding is added; the DBS and SelectedDB bindings refer to it by this
    // key.
    Resources().Insert("ObjectConverter", ObjectConverter);
    ui->setupUi(this);
    ShowEntryNames(ui->CompanyCombo);
    // The rows follow the order of ServerTypes, and SelectedDBType is bound to the row index
    // below. The third entry of the table is thus chosen as 2, and reordering the table changes
    // what a given index means.
    for (const ServerTypeEntry& type : ServerTypes)
        ui->ServerTypeCombo->addItem(QString::fromLatin1(type.Label));
    // BindProgress prepares just the three labels passed to it, so this fourth message line is
    // prepared here.
    Platform::MakeMessageLine(ui->ErrorConexionText);
    WizardThirdStepUCViewModel* vm = viewModel.get();
    Bindings = std::make_unique<Platform::BindingSet>(*this, viewModel);
    Bindings->Add(Binding{"ERPServer",
                          Property([vm] { return vm->ERPServer(); }, [vm](Text v) { vm->setERPServer(v); }),
                          Platform::TextOf(ui->ERPServerBox), BindingMode::TwoWay});
    Bindings->Add(Binding{"ERPUser",
                          Property([vm] { return vm->ERPUser(); }, [vm](Text v) { vm->setERPUser(v); }),
                          Platform::TextOf(ui->ERPUserBox), BindingMode::TwoWay});
    Bindings->Add(Binding{
        "ERPPassword", Property([vm] { return vm->ERPPassword(); }, [vm](Text v) { vm->setERPPassword(v); }),
        Platform::PasswordOf(ui->ERPPasswordBox), BindingMode::TwoWay});
    Bindings->Add(
        Binding{"LicenseServer",
                Property([vm] { return vm->LicenseServer(); }, [vm](Text v) { vm->setLicenseServer(v); }),
                Platform::TextOf(ui->LicenseServerBox), BindingMode::TwoWay});
    // The limits are those of Int32 itself, so a number within them fits the type that the setter
    // takes.
    Bindings->Add(Binding{
        "LicenseServerPort",
        Property([vm] { return vm->LicenseServerPort(); }, [vm](Int32 v) { vm->setLicenseServerPort(v); }),
        Platform::NumberOf(ui->LicenseServerPortBox,
                           Platform::NumberFormat::Whole(std::numeric_limits<Int32>::min(),
                                                         std::numeric_limits<Int32>::max(), false)),
        BindingMode::TwoWay});
    // Carries the row index, not the label. Qt uses -1 for a combo box with no row selected, so
    // the property can meet that value as well.
    Bindings->Add(
        Binding{"SelectedDBType",
                Property([vm] { return vm->SelectedDBType(); }, [vm](Int32 v) { vm->setSelectedDBType(v); }),
                Platform::SelectedIndexOf(ui->ServerTypeCombo), BindingMode::TwoWay});
    // The databases are bound before SelectedDB, so that the selection has entries to refer to.
    Bindings->Add(Binding{"DBS", Property([vm] { return vm->DBS(); }, [vm](EntryList v) { vm->setDBS(v); }),
                          Platform::ItemsOf(ui->CompanyCombo), BindingMode::TwoWay, "ObjectConverter"});
    Bindings->Add(Binding{
        "SelectedDB", Property([vm] { return vm->SelectedDB(); }, [vm](Entry v) { vm->setSelectedDB(v); }),
        Platform::SelectedItemOf(ui->CompanyCombo), BindingMode::TwoWay, "ObjectConverter"});
    // Whether ConnectSAP can be pressed is decided by the view model; GetDBs has no such binding.
    Bindings->Add(
        Binding{"BtnConnectToSAP",
                Property([vm] { return vm->BtnConnectToSAP(); }, [vm](bool v) { vm->setBtnConnectToSAP(v); }),
                Platform::EnabledOf(ui->ConnectSAP), BindingMode::TwoWay});
    Bindings->Add(
        Binding{"ErrorConexion",
                Property([vm] { return vm->ErrorConexion(); }, [vm](Text v) { vm->setErrorConexion(v); }),
                Platform::TextOf(ui->ErrorConexionText), BindingMode::TwoWay});
    // These lines are separate from ErrorConexionText, so the step has two error texts, each with
    // its own property.
    BindProgress(*Bindings, vm, ui->BusyText, QStringLiteral("Asking the integration service…"),
                 ui->MessageText, ui->ErrorText);
    connect(ui->GetDBs, &QPushButton::clicked, this, [this] { Button_Click(ui->GetDBs); });
    connect(ui->ConnectSAP, &QPushButton::clicked, this, [this] { Button_Click(ui->ConnectSAP); });
}

WizardFourthStepUC::~WizardFourthStepUC() = default;

// Serves both buttons: the sender is the only thing that tells the view model whether GetDBs or
// ConnectSAP was pressed. Pending edits are written back first, so that either request works with
// the login as it stands in the boxes.
void WizardFourthStepUC::Button_Click(const QObject* sender) {
    Bindings->WriteBackPendingEdits();
    viewModel->Button_Click(sender);
}

} // namespace Views::Wizard::SAP
