/*
 * Connects the store's name, its synchronisation switches and the Create button to a view model.
 * The switches and the name are ordinary two-way bindings, but the button's state and the hint are
 * also worked out from the raw text of the name box on each change. A click writes pending edits
 * back before the view model's OnClick runs.
 */
#include "Views/Wizard/Tradeloom/WizardFourthStepUC.h"

#include "Platform/Accessibility.h"
#include "Views/Wizard/StepBindings.h"
#include "ui_WizardFourthStepUC.h"

namespace Views::Wizard::Tradeloom {

using Platform::Binding;
using Platform::BindingMode;
using Platform::Property;
using VM = WizardFourthStepUCViewModel;

WizardFourthStepUC::WizardFourthStepUC()
    : viewModel(std::make_shared<WizardFourthStepUCViewModel>()),
      ui(std::make_unique<Ui::WizardFourthStepUC>()) {
    Resources().Insert("ObjectConverter", ObjectConverter);
    ui->setupUi(this);
    Platform::MakeMessageLine(ui->MessageText);
    Platform::MakeMessageLine(ui->NameHintText);
    VM* vm = viewModel.get();
    Bindings = std::make_unique<Platform::BindingSet>(*this, viewModel);
    // One row of the table below: a check box, the property path it follows, and the view model's
    // getter and setter as member pointers. A new switch needs just one more row.
    struct Switch {
        const char* path;
        QCheckBox* box;
        bool (VM::*get)() const;
        void (VM::*set)(bool);
    };
    // The getter and setter are copied into the lambdas, because the table is a temporary that
    // ends with the loop while the bindings live on. Ticking SyncOrdersBox, for example, runs
    // (vm->*set)(true), which is setSyncOrders(true).
    for (const Switch& s :
         {Switch{"SynAccounts", ui->SynAccountsBox, &VM::SynAccounts, &VM::setSynAccounts},
          Switch{"SyncPriceLists", ui->SyncPriceListsBox, &VM::SyncPriceLists, &VM::setSyncPriceLists},
          Switch{"SyncCategories", ui->SyncCategoriesBox, &VM::SyncCategories, &VM::setSyncCategories},
          Switch{"SyncProducts", ui->SyncProductsBox, &VM::SyncProducts, &VM::setSyncProducts},
          Switch{"SyncInventory", ui->SyncInventoryBox, &VM::SyncInventory, &VM::setSyncInventory},
          Switch{"SyncOrders", ui->SyncOrdersBox, &VM::SyncOrders, &VM::setSyncOrders}})
        Bindings->Add(Binding{s.path,
                              Property([vm, get = s.get] { return (vm->*get)(); },
                                       [vm, set = s.set](bool v) { (vm->*set)(v); }),
                              Platform::CheckedOf(s.box), BindingMode::TwoWay, "ObjectConverter"});
    BindProgress(*Bindings, vm, ui->BusyText, QStringLiteral("Creating the store…"), ui->MessageText,
                 ui->ErrorText);
    Bindings->Add(Binding{
        "RelationshipName",
        Property([vm] { return vm->RelationshipName(); }, [vm](Text v) { vm->setRelationshipName(v); }),
        Platform::TextOf(ui->RelationshipNameBox), BindingMode::TwoWay});
    // The button and the hint follow the name as it is typed, before the box hands it over.
    QLineEdit* nameBox = ui->RelationshipNameBox;
    // Passes the text in the box to CanCreate instead of relying on RelationshipName, which can
    // still hold the earlier value during typing.
    const auto creatable = [vm, nameBox] { return vm->CanCreate(Text(nameBox->text().toStdString())); };
    // Empty for an acceptable name, so the hint line clears itself.
    const auto hint = [nameBox] {
        return VM::IsName(Text(nameBox->text().toStdString())) ? QString()
                                                               : QString::fromLatin1(VM::NameWanted);
    };
    // Two targets share the path CanCreate with different getters: one yields the button's state,
    // the other the hint. They cover changes announced by the view model, while the textChanged
    // handler below covers typing.
    Bindings->Add(Binding{"CanCreate", Property(creatable), Platform::EnabledOf(ui->CreateButton)});
    Bindings->Add(Binding{"CanCreate", Property(hint), Platform::TextOf(ui->NameHintText)});
    connect(nameBox, &QLineEdit::textChanged, this, [this, creatable, hint] {
        ui->CreateButton->setEnabled(creatable());
        ui->NameHintText->setText(hint());
    });
    connect(ui->CreateButton, &QPushButton::clicked, this, [this] { CreateButton_Click(); });
}

WizardFourthStepUC::~WizardFourthStepUC() = default;

void WizardFourthStepUC::CreateButton_Click() {
    // The button can be enabled by a name that the view model has not received yet, so the name
    // must be handed over before the click.
    Bindings->WriteBackPendingEdits();
    viewModel->OnClick(ui->CreateButton);
}

} // namespace Views::Wizard::Tradeloom
