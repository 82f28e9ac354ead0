#include "Views/Wizard/Tradeloom/WizardTLServiceUC.h"

#include "Views/Wizard/StepBindings.h"
#include "ui_WizardTLServiceUC.h"

namespace Views::Wizard::Tradeloom {

using Platform::Binding;
using Platform::BindingMode;
using Platform::Property;

WizardTLServiceUC::WizardTLServiceUC()
    : viewModel(std::make_shared<WizardTLServiceUCViewModel>()),
      ui(std::make_unique<Ui::WizardTLServiceUC>()) {
    ui->setupUi(this);
    WizardTLServiceUCViewModel* vm = viewModel.get();
    Bindings = std::make_unique<Platform::BindingSet>(*this, viewModel);
    Bindings->Add(Binding{"Url", Property([vm] { return vm->Url(); }, [vm](Text v) { vm->setUrl(v); }),
                          Platform::TextOf(ui->UrlBox), BindingMode::TwoWay});
    Bindings->Add(Binding{"User", Property([vm] { return vm->User(); }, [vm](Text v) { vm->setUser(v); }),
                          Platform::TextOf(ui->UserBox), BindingMode::TwoWay});
    Bindings->Add(Binding{"Pass", Property([vm] { return vm->Pass(); }, [vm](Text v) { vm->setPass(v); }),
                          Platform::PasswordOf(ui->PassBox), BindingMode::TwoWay});
    BindProgress(*Bindings, vm, ui->BusyText, QStringLiteral("Connecting to the integration service…"),
                 ui->ErrorText);
    connect(ui->ConnectButton, &QPushButton::clicked, this, [this] { ConnectButton_Click(); });
}

WizardTLServiceUC::~WizardTLServiceUC() = default;

void WizardTLServiceUC::ConnectButton_Click() {
    Bindings->WriteBackPendingEdits();
    viewModel->OnClick(ui->ConnectButton);
}

} // namespace Views::Wizard::Tradeloom
