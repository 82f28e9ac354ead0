/*
 * Ties the settings page's boxes and message lines to a SettingsViewModel that the page creates
 * for itself. What is typed reaches the view model through the binding set, and errors and
 * confirmations come back the same way. The button and Return in a box both end in Save(), so
 * there is one path for saving.
 */
#include "Views/Tradeloom/SettingsPage.h"

#include "Platform/Accessibility.h"
#include "Views/ServiceEntries.h"
#include "ui_SettingsPage.h"

namespace Views::Tradeloom {

using Platform::Binding;
using Platform::BindingMode;
using Platform::Property;

SettingsPage::SettingsPage()
    : viewModel(std::make_shared<SettingsViewModel>()), ui(std::make_unique<Ui::SettingsPage>()) {
    ui->setupUi(this);
    for (QLabel* line : {ui->ConfirmationText, ui->ErrorText, ui->ErrorDetailText})
        Platform::MakeMessageLine(line);
    SettingsViewModel* vm = viewModel.get();
    Bindings = std::make_unique<Platform::BindingSet>(*this, viewModel);
    BindServiceEntries(*Bindings, vm, ui->UrlBox, ui->UserBox, ui->PassBox);
    Bindings->Add(Binding{"Error", Property([vm] { return vm->Error(); }, [vm](Text v) { vm->setError(v); }),
                          Platform::TextOf(ui->ErrorText), BindingMode::TwoWay});
    // Given a getter only, so this text runs from the view model to the label and not back.
    Bindings->Add(Binding{"ErrorDetail", Property([vm] { return vm->ErrorDetail(); }),
                          Platform::TextOf(ui->ErrorDetailText)});
    Bindings->Add(Binding{"Confirmation", Property([vm] { return vm->Confirmation(); }),
                          Platform::TextOf(ui->ConfirmationText)});
    connect(ui->SaveButton, &QPushButton::clicked, this, [this] { Save(); });
    // A page is no dialog: Return in a box saves, as the button does.
    for (QLineEdit* box : {ui->UrlBox, ui->UserBox, ui->PassBox})
        connect(box, &QLineEdit::returnPressed, this, [this] { Save(); });
}

// Defaulted here rather than in the header, because unique_ptr needs the complete Ui::SettingsPage
// to delete it.
SettingsPage::~SettingsPage() = default;

void SettingsPage::Save() {
    // Must come before the click is passed on, or the view model could save an older value of the
    // box being edited.
    Bindings->WriteBackPendingEdits();
    // Return in a box names SaveButton as the sender too, so the view model cannot tell the two
    // apart.
    viewModel->Button_Click(ui->SaveButton);
}

} // namespace Views::Tradeloom
