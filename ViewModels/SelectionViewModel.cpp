/*
 * Loads selection rows from the service as soon as a view model is constructed, and posts the
 * chosen ones back. The load is a static task that nobody waits for; it reaches its view model
 * only through a small shared record, whose pointer the destructor clears. When the reply arrives,
 * the rows are set first, then the failure and the loaded flag, and the event is raised last, so
 * its handlers find everything in place.
 */
#include "ViewModels/SelectionViewModel.h"

#include "Platform/Tasks.h"
#include "ViewModels/StaticViewModel.h"

#include <utility>

namespace {

// Puts the rows into a new observable list. A null list becomes an empty one, so after loading the
// properties hold a list even when the read failed.
SelectionList observable(const ListPtr<SelectionModel>& rows) {
    return std::make_shared<Platform::ObservableList<SelectionModel>>(rows ? *rows : List<SelectionModel>{});
}

} // namespace

void SelectionViewModelBase::setSelectionItems(SelectionList value) {
    // This compares the list objects, not their rows: another list with equal rows still notifies.
    if (value == selectionItems_)
        return;
    selectionItems_ = std::move(value);
    NotifyPropertyChanged("SelectionItems");
}

void SelectionViewModelBase::setLoaded(Text failure) {
    // The failure goes in before the flag, so a listener that reacts to IsLoaded already reads the
    // right LoadFailure. A first successful load raises only IsLoaded, because the failure was
    // absent before.
    if (loadFailure_ != failure) {
        loadFailure_ = std::move(failure);
        NotifyPropertyChanged("LoadFailure");
    }
    if (!isLoaded_) {
        isLoaded_ = true;
        NotifyPropertyChanged("IsLoaded");
    }
}

SelectionViewModel::SelectionViewModel(EnSelectionType prmSelectionType)
    : shared_(std::make_shared<Shared>(Shared{this})) {
    Platform::StartWithoutWaiting(GetSelectionItems(shared_, prmSelectionType));
}

SelectionViewModel::~SelectionViewModel() {
    shared_->viewModel = nullptr;
}

QCoro::Task<> SelectionViewModel::GetSelectionItems(std::shared_ptr<Shared> shared,
                                                    EnSelectionType prmSelectionType) {
    const ReadResult<ListPtr<SelectionModel>> read =
        co_await StaticViewModel::TryGetFilters(prmSelectionType);
    // The pointer is read after the wait, because the view model may have been destroyed during
    // it.
    SelectionViewModel* self = shared->viewModel;
    if (!self)
        co_return;
    self->setSelectionItems(observable(read.Succeeded() ? read.Value : nullptr));
    self->setLoaded(read.Failure ? Text("The list could not be loaded: " + *read.Failure) : Text());
    self->OnDataContextLoadComplete.Raise(self, LoadCompleteEventArgs{});
}

QCoro::Task<ReadResult<bool>> SelectionViewModel::SetSelectionItems(EnSelectionType prmSelectionType) {
    if (!SelectionItems())
        co_return ReadResult<bool>::Failed(false, "The list has not been loaded yet");
    // A failed load leaves an empty list, not an absent one, so the check above does not catch it.
    if (LoadFailure())
        co_return ReadResult<bool>::Failed(false, *LoadFailure());
    auto chosen = NewList<SelectionModel>();
    // With rows 2 and 4 of five selected, exactly those two are posted. If none is selected after
    // a good load, the empty list is posted and clears the selection.
    for (const auto& row : *SelectionItems())
        if (row && row->IsSelected)
            chosen->push_back(row);
    co_return co_await StaticViewModel::TryPostFilters(prmSelectionType, std::move(chosen));
}

SelectionWithFiltersViewModel::SelectionWithFiltersViewModel(EnSelectionType prmSelectionType)
    : shared_(std::make_shared<Shared>(Shared{this})) {
    Platform::StartWithoutWaiting(GetSelectionItems(shared_, prmSelectionType));
}

SelectionWithFiltersViewModel::~SelectionWithFiltersViewModel() {
    shared_->viewModel = nullptr;
}

void SelectionWithFiltersViewModel::setFilterItems(SelectionList value) {
    if (value == filterItems_)
        return;
    filterItems_ = std::move(value);
    NotifyPropertyChanged("FilterItems");
}

void SelectionWithFiltersViewModel::setSelectedModel(std::shared_ptr<SelectionModel> value) {
    if (value == selectedModel_)
        return;
    selectedModel_ = std::move(value);
    NotifyPropertyChanged("SelectedModel");
}

QCoro::Task<> SelectionWithFiltersViewModel::GetSelectionItems(std::shared_ptr<Shared> shared,
                                                               EnSelectionType prmSelectionType) {
    const ReadResult<std::shared_ptr<SelectionModelWithFilter>> read =
        co_await StaticViewModel::TryGetFiltersWithFilters(prmSelectionType);
    SelectionWithFiltersViewModel* self = shared->viewModel;
    if (!self)
        co_return;
    // A failed read or a missing record is replaced by a new record, so the lines below need no
    // null checks.
    const std::shared_ptr<SelectionModelWithFilter> record =
        read.Succeeded() && read.Value ? read.Value : std::make_shared<SelectionModelWithFilter>();
    self->setSelectionItems(observable(record->FilteredCollection));
    self->setFilterItems(observable(record->FirstFilter));
    self->setSelectedModel(std::make_shared<SelectionModel>());
    self->setLoaded(read.Failure ? Text("The list could not be loaded: " + *read.Failure) : Text());
    self->OnDataContextLoadComplete.Raise(self, LoadCompleteEventArgs{});
}
