#include "Views/Magento/MagentoAttributePage.h"

#include "Platform/Accessibility.h"
#include "Platform/FieldRowDelegate.h"
#include "Platform/Frame.h"
#include "Platform/ListSelection.h"
#include "Platform/ObservableListModel.h"
#include "Platform/Tasks.h"
#include "ViewModels/StaticViewModel.h"
#include "Views/Tradeloom/LeftOutcome.h"
#include "Views/Tradeloom/SelectFilterStatus.h"

#include "ui_MagentoAttributePage.h"

#include <QPointer>

namespace Views::Magento {

using Platform::Binding;
using Platform::BindingMode;
using Platform::Property;
using Mapping = AdvancedAttributeMappingModel;

namespace {

QString nameOf(const Ref<ComboModel>& entry) {
    return entry ? QString::fromStdString(entry->Name.value_or(entry->Code.value_or(""))) : QString();
}

QString entryText(const ComboModel& entry) {
    return QString::fromStdString(entry.Name.value_or(entry.Code.value_or("")));
}

QStringList mappingFields(const Mapping& m) {
    return {nameOf(m.MappedUDF), nameOf(m.Type), nameOf(m.Scope), nameOf(m.InputValidation),
            nameOf(m.ApplyTo)};
}

} // namespace

MagentoAttributePage::MagentoAttributePage()
    : viewModel(std::make_shared<MagentoAttributeViewModel>()),
      ui(std::make_unique<Ui::MagentoAttributePage>()),
      mappings_([](const Mapping& m) -> std::optional<Text> {
          if (!m.MappedUDF)
              return std::nullopt;
          return m.MappedUDF->Code;
      }) {
    ui->setupUi(this);
    Platform::MakeMessageLine(ui->StatusText);
    for (QComboBox* box : {ui->cmbProductUDF, ui->cmbecommerceScope, ui->cmbecommerceType,
                           ui->cmbeCommerceInputValidation, ui->cmbeCommerceApplyTo})
        box->setModel(new Platform::ObservableListModel<ComboModel>(entryText, box));
    auto* mappingModel = new Platform::ObservableListModel<Mapping>(
        [](const Mapping& m) { return mappingFields(m).join(QStringLiteral(", ")); }, ui->lstSelection);
    mappingModel->SetFields(mappingFields);
    ui->lstSelection->setModel(mappingModel);
    ui->lstSelection->setItemDelegate(new Platform::FieldRowDelegate({22, 16, 10, 16}, ui->lstSelection));
    ui->lstSelection->setSelectionMode(QAbstractItemView::ExtendedSelection);
    bind();

    Platform::OnSelectionChanged<Mapping>(ui->lstSelection, &context_,
                                          [this](const std::vector<std::shared_ptr<Mapping>>& added,
                                                 const std::vector<std::shared_ptr<Mapping>>& removed) {
                                              for (const auto& item : added)
                                                  if (const auto mapping = mappings_.Find(item))
                                                      mapping->IsSelected = true;
                                              for (const auto& item : removed)
                                                  if (const auto mapping = mappings_.Find(item))
                                                      mapping->IsSelected = false;
                                          });
    viewModel->PropertyChanged.Subscribe(
        [this](const void*, const std::optional<std::string>& name) { onViewModelChanged(name); }, this);
    mappings_.SetList(viewModel->MappedModels());
    connect(ui->AddButton, &QPushButton::clicked, &context_, [this] { Button_Click(); });
    connect(ui->RemoveButton, &QPushButton::clicked, &context_, [this] { ButtonRemove_Click(); });
    connect(ui->SaveButton, &QPushButton::clicked, &context_,
            [this] { Platform::StartWithoutWaiting(ButtonSave_ClickAsync()); });
    // Leaves as the frame's own back navigation does: the edits are dropped.
    connect(ui->CancelButton, &QPushButton::clicked, &context_, [this] {
        if (Frame())
            Frame()->GoBack();
    });
    showState();
}

MagentoAttributePage::~MagentoAttributePage() {
    viewModel->PropertyChanged.UnsubscribeKey(this);
}

void MagentoAttributePage::bind() {
    MagentoAttributeViewModel* vm = viewModel.get();
    Bindings = std::make_unique<Platform::BindingSet>(*this, viewModel);
    Bindings->Add(Binding{"ProductUDFList", Property([vm] { return vm->ProductUDFList(); }),
                          Platform::ItemsOf(ui->cmbProductUDF), BindingMode::OneWay});
    Bindings->Add(Binding{"MappedERPUDF",
                          Property([vm] { return vm->MappedERPUDF(); },
                                   [vm](Ref<ComboModel> v) { vm->setMappedERPUDF(std::move(v)); }),
                          Platform::SelectedItemOf(ui->cmbProductUDF), BindingMode::TwoWay});
    Bindings->Add(Binding{"MappedModels", Property([vm] { return vm->MappedModels(); }),
                          Platform::ItemsOf(ui->lstSelection), BindingMode::OneWay});
    const auto choice = [this](QComboBox* box, ComboList MagentoAttributeViewModel::*list,
                               Ref<ComboModel> MagentoAttributeViewModel::*current) {
        MagentoAttributeViewModel* vm = viewModel.get();
        Bindings->Add(Binding{"", Property([vm, list] { return vm->*list; }), Platform::ItemsOf(box),
                              BindingMode::OneTime});
        Bindings->Add(Binding{"",
                              Property([vm, current] { return vm->*current; },
                                       [vm, current](Ref<ComboModel> v) { vm->*current = std::move(v); }),
                              Platform::SelectedItemOf(box), BindingMode::TwoWay});
    };
    using VM = MagentoAttributeViewModel;
    choice(ui->cmbecommerceScope, &VM::ComboeCommerceScope, &VM::MappedEcommerceScope);
    choice(ui->cmbecommerceType, &VM::ComboeCommerceEcommerceType, &VM::MappedEcommerceType);
    choice(ui->cmbeCommerceInputValidation, &VM::ComboeCommerceInputValidation,
           &VM::MappedeCommerceInputValidation);
    choice(ui->cmbeCommerceApplyTo, &VM::ComboeCommerceApplyTo, &VM::MappedeCommerceApplyTo);
    const std::pair<QComboBox*, Int32 VM::*> switches[] = {
        {ui->cmbeCommerceUniqueValue, &VM::MappedEcommerceUnique},
        {ui->cmbeCommerceValuesRequired, &VM::MappedEcommerceValuesRequired},
        {ui->cmbeCommerceConfigurableProduct, &VM::CreateConfigurableProduct},
        {ui->cmbeCommerceIsSearchable, &VM::MappedEcommerceIsSearchable},
        {ui->cmbeCommerceVisibleInAdvanceSearch, &VM::MappedEcommerceVisibleInAdvanceSearch},
        {ui->cmbeCommerceIsVisibleOnFront, &VM::MappedEcommerceIsVisibleOnFront},
        {ui->cmbeCommerceUseInProductListing, &VM::MappedEcommerceUseInProductListing},
        {ui->cmbeCommerceUserForSortingInProductListing, &VM::MappedEcommerceUseForSortInProductListing},
    };
    // Entry 0 is "No" (0), entry 1 "Yes" (1).
    for (const auto& [box, member] : switches) {
        box->addItems({QStringLiteral("No"), QStringLiteral("Yes")});
        Bindings->Add(Binding{"",
                              Property([vm, member = member] { return vm->*member; },
                                       [vm, member = member](Int32 v) { vm->*member = v; }),
                              Platform::SelectedIndexOf(box), BindingMode::TwoWay});
    }
}

void MagentoAttributePage::OnNavigatedTo(const QVariant&) {
    Platform::StartWithoutWaiting(viewModel->GetUDFs());
    showState();
}

void MagentoAttributePage::onViewModelChanged(const std::optional<std::string>& name) {
    if (!name || name->empty() || *name == "MappedModels")
        mappings_.SetList(viewModel->MappedModels());
    if (!name || name->empty() || *name == "IsLoaded") {
        // The list shows as selected what the service sent as selected, so that Remove takes what is shown.
        const MappingList& mappings = viewModel->MappedModels();
        Platform::SelectRows(ui->lstSelection, [&mappings](int row) {
            const auto& mapping = mappings->at(static_cast<std::size_t>(row));
            return mapping && mapping->IsSelected;
        });
    }
    if (!name || name->empty() || *name == "IsLoaded" || *name == "LoadFailure")
        showState();
}

void MagentoAttributePage::Button_Click() {
    if (!viewModel->IsLoaded() || viewModel->LoadFailure())
        return;
    viewModel->AddAttribute();
    const ComboList& fields = viewModel->ProductUDFList();
    fields->remove(viewModel->MappedERPUDF());
    viewModel->setMappedERPUDF(fields->empty() ? nullptr : fields->at(0));
}

void MagentoAttributePage::ButtonRemove_Click() {
    if (!viewModel->IsLoaded() || viewModel->LoadFailure())
        return;
    const MappingList& mappings = viewModel->MappedModels();
    std::vector<std::shared_ptr<Mapping>> chosen;
    for (const auto& m : *mappings)
        if (m && m->IsSelected)
            chosen.push_back(m);
    for (const auto& m : chosen) {
        mappings->remove(m);
        if (m->MappedUDF)
            viewModel->ProductUDFList()->push_back(m->MappedUDF);
    }
}

QCoro::Task<> MagentoAttributePage::ButtonSave_ClickAsync() {
    if (saving_ || !viewModel->IsLoaded() || viewModel->LoadFailure())
        co_return;
    auto all = NewList<Mapping>();
    *all = viewModel->MappedModels()->items();
    const QString store = Views::Tradeloom::ChosenStoreName();
    QPointer<MagentoAttributePage> self(this);
    saving_ = true;
    saveFailure_.clear();
    showState();
    const ReadResult<bool> saved = co_await StaticViewModel::TryPostAttributeMappings(std::move(all));
    if (saved.Value) {
        if (self && self->Frame())
            self->Frame()->GoBack();
        co_return;
    }
    const QString failure = saved.Failure ? QStringLiteral("The mappings could not be saved: ") +
                                                QString::fromStdString(*saved.Failure)
                                          : QStringLiteral("The service did not accept the mappings.");
    if (!self) {
        Views::Tradeloom::ShowLeftFailure(store, QStringLiteral("The attribute mappings"), failure);
        co_return;
    }
    saving_ = false;
    saveFailure_ = failure;
    showState();
}

void MagentoAttributePage::showState() {
    const bool loaded = viewModel->IsLoaded();
    const bool loadFailed = loaded && viewModel->LoadFailure();
    using Views::Tradeloom::ShowStatus;
    using Views::Tradeloom::StatusKind;
    if (!loaded)
        ShowStatus(ui->StatusText, QStringLiteral("Loading the fields and mappings…"), StatusKind::Busy);
    else if (loadFailed)
        ShowStatus(ui->StatusText, QString::fromStdString(*viewModel->LoadFailure()), StatusKind::Failure);
    else if (saving_)
        ShowStatus(ui->StatusText, QStringLiteral("Saving…"), StatusKind::Busy);
    else
        ShowStatus(ui->StatusText, saveFailure_, StatusKind::Failure);
    // After a failed load nothing edited here could be saved.
    ui->AddButton->setEnabled(loaded && !loadFailed && !saving_);
    ui->RemoveButton->setEnabled(loaded && !loadFailed && !saving_);
    ui->SaveButton->setEnabled(loaded && !loadFailed && !saving_);
    ui->CancelButton->setEnabled(!saving_);
}

} // namespace Views::Magento
