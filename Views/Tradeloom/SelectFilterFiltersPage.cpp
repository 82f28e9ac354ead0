/*
 * Shows the rows of one selection kind with a chooser of filter entries, and moves a chosen entry
 * from the chooser into the rows. Arrival fixes the kind and creates the view model, whose
 * load-complete event fills the rows. Adding then works on the view model's two lists. These steps
 * end in showState, which derives the status line and the enabled controls anew.
 */
#include "Views/Tradeloom/SelectFilterFiltersPage.h"

#include "Platform/Accessibility.h"
#include "Platform/Frame.h"
#include "Platform/ObservableListModel.h"
#include "Views/Tradeloom/SelectFilterStatus.h"
#include "Views/Tradeloom/SelectionKind.h"
#include "Views/Tradeloom/SelectionRows.h"

#include "ui_SelectFilterFiltersPage.h"

namespace Views::Tradeloom {

using Platform::Binding;
using Platform::BindingMode;
using Platform::Property;

SelectFilterFiltersPage::SelectFilterFiltersPage() : ui(std::make_unique<Ui::SelectFilterFiltersPage>()) {
    // Has to come first: the rows, the chooser's model and the connections take widgets that this
    // call creates.
    ui->setupUi(this);
    Platform::MakeMessageLine(ui->StatusText);
    rows_ = std::make_unique<SelectionRows>(ui->lstSelection);
    ui->FilterChooser->setModel(new Platform::ObservableListModel<SelectionModel>(
        [](const SelectionModel& entry) {
            return QString::fromStdString(entry.Name.value_or(entry.Code.value_or("")));
        },
        ui->FilterChooser));
    connect(ui->CloseButton, &QPushButton::clicked, this, [this] { button_Click(); });
    connect(ui->AddButton, &QPushButton::clicked, this, [this] { Button_Click_1(); });
    showState();
}

SelectFilterFiltersPage::~SelectFilterFiltersPage() {
    // The handler captures this page, and the view model is shared and may outlive it, so the
    // handler is removed by the key it was added with.
    if (viewModel)
        viewModel->OnDataContextLoadComplete.UnsubscribeKey(this);
}

void SelectFilterFiltersPage::OnNavigatedTo(const QVariant& parameter) {
    kind_ = SelectionKindOf(parameter);
    ui->titleText->setText(SelectionTitle(kind_));
    ui->lstSelection->setAccessibleName(SelectionTitle(kind_));
    // A parameter that gives no kind creates no view model; showState then says that there is
    // nothing to choose.
    if (kind_) {
        viewModel = std::make_shared<SelectionWithFiltersViewModel>(*kind_);
        // The bindings capture this raw pointer. The viewModel member keeps the object alive, and
        // Bindings, declared after it, is destroyed before it.
        SelectionWithFiltersViewModel* vm = viewModel.get();
        Bindings = std::make_unique<Platform::BindingSet>(*this, viewModel);
        Bindings->Add(Binding{"FilterItems", Property([vm] { return vm->FilterItems(); }),
                              Platform::ItemsOf(ui->FilterChooser), BindingMode::OneWay});
        Bindings->Add(
            Binding{"SelectedModel",
                    Property([vm] { return vm->SelectedModel(); },
                             [vm](std::shared_ptr<SelectionModel> v) { vm->setSelectedModel(std::move(v)); }),
                    Platform::SelectedItemOf(ui->FilterChooser), BindingMode::TwoWay});
        viewModel->OnDataContextLoadComplete.Subscribe(
            [this](SelectionWithFiltersViewModel* source, const LoadCompleteEventArgs& e) {
                SelectFilterPage_OnDataContextLoadComplete(source, e);
            },
            this);
        // The load may have ended before the handler was subscribed, so that case is handled here
        // directly.
        if (viewModel->IsLoaded())
            SelectFilterPage_OnDataContextLoadComplete(viewModel.get(), LoadCompleteEventArgs{});
    }
    showState();
}

void SelectFilterFiltersPage::SelectFilterPage_OnDataContextLoadComplete(
    SelectionWithFiltersViewModel* source, const LoadCompleteEventArgs&) {
    // The order counts: SelectMarkedRows reads the list that Show has just put into the model.
    rows_->Show(source->SelectionItems());
    rows_->SelectMarkedRows();
    showState();
}

void SelectFilterFiltersPage::button_Click() {
    if (Frame())
        Frame()->GoBack();
}

void SelectFilterFiltersPage::Button_Click_1() {
    if (!viewModel || !viewModel->IsLoaded())
        return;
    // Held in a local pointer, because the lists change below and the two-way bound chooser can
    // write another SelectedModel meanwhile.
    const std::shared_ptr<SelectionModel> chosen = viewModel->SelectedModel();
    if (!chosen)
        return;
    viewModel->SelectionItems()->push_back(chosen);
    viewModel->FilterItems()->remove(chosen);
    const SelectionList& left = viewModel->FilterItems();
    // The first remaining entry becomes the choice. With A, B and C in the chooser and B added, A
    // is chosen next; after the last entry the choice is null, and a further click does nothing.
    viewModel->setSelectedModel(left->empty() ? nullptr : left->at(0));
    showState();
}

void SelectFilterFiltersPage::showState() {
    const bool loaded = viewModel && viewModel->IsLoaded();
    if (!kind_)
        ShowStatus(ui->StatusText, QStringLiteral("There is nothing to choose here."), StatusKind::Note);
    else if (!loaded)
        ShowStatus(ui->StatusText, QStringLiteral("Loading…"), StatusKind::Busy);
    else if (viewModel->LoadFailure())
        ShowStatus(ui->StatusText, QString::fromStdString(*viewModel->LoadFailure()), StatusKind::Failure);
    else
        ShowStatus(ui->StatusText, QString(), StatusKind::Note);
    // LoadFailure is asked only when loaded is true, which also proves that there is a view model.
    ui->AddButton->setEnabled(loaded && !viewModel->LoadFailure());
    ui->FilterChooser->setEnabled(loaded && !viewModel->LoadFailure());
}

} // namespace Views::Tradeloom
