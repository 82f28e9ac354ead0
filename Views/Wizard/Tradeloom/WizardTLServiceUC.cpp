/*
 * Connects the integration service's address and login boxes and the progress lines to a view
 * model created here. ConnectButton writes pending edits back and then calls the view model's
 * OnClick, whose outcome shows in the progress lines.
 */
#include "Views/Wizard/Tradeloom/WizardTLServiceUC.h"

#include "Views/ServiceEntries.h"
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
    // The same helper serves SettingsPage, so a change to it affects both places.
    BindServiceEntries(*Bindings, vm, ui->UrlBox, ui->UserBox, ui->PassBox);
    BindProgress(*Bindings, vm, ui->BusyText, QStringLiteral("Connecting to the integration service…"),
                 ui->MessageText, ui->ErrorText);
    connect(ui->ConnectButton, &QPushButton::clicked, this, [this] { ConnectButton_Click(); });
}

WizardTLServiceUC::~WizardTLServiceUC() = default;

void WizardTLServiceUC::ConnectButton_Click() {
    // Keeps the test from running with an outdated value of a box that is still being edited.
    Bindings->WriteBackPendingEdits();
    viewModel->OnClick(ui->ConnectButton);
}

} // namespace Views::Wizard::Tradeloom
