#pragma once

#include "DataModel/Enumerations.h"
#include "DataModel/SelectionModel.h"
#include "DataModel/Types.h"
#include "Platform/Event.h"
#include "Platform/ObservableList.h"
#include "ViewModels/ReadResult.h"
#include "ViewModels/ViewModelBase.h"

#include <QCoro/QCoroTask>

#include <memory>

using SelectionList = std::shared_ptr<Platform::ObservableList<SelectionModel>>;

// The event data of a finished load: it carries nothing.
struct LoadCompleteEventArgs {};

// What both filter view models share: the rows, the end of loading and why it failed.
class SelectionViewModelBase : public ViewModelBase {
public:
    // The rows as the service sent them; absent until loading ends.
    [[nodiscard]] const SelectionList& SelectionItems() const { return selectionItems_; }
    void setSelectionItems(SelectionList value);

    // True once loading has ended, failed or not; the event below follows it.
    [[nodiscard]] bool IsLoaded() const { return isLoaded_; }
    // Why the rows could not be loaded; absent when they were. A failed load is no empty list.
    [[nodiscard]] const Text& LoadFailure() const { return loadFailure_; }

protected:
    SelectionViewModelBase() = default;
    void setLoaded(Text failure);

private:
    SelectionList selectionItems_;
    bool isLoaded_ = false;
    Text loadFailure_;
};

// The rows of one selection kind, loaded when the view model is made, and the post of the chosen ones.
class SelectionViewModel final : public SelectionViewModelBase {
public:
    explicit SelectionViewModel(EnSelectionType prmSelectionType);
    ~SelectionViewModel() override;

    Platform::Event<SelectionViewModel*, const LoadCompleteEventArgs&> OnDataContextLoadComplete;
    using processComplete = decltype(OnDataContextLoadComplete)::Handler;

    // Posts the rows whose IsSelected is true, in list order, and yields the service's answer. Nothing
    // is sent before the rows are in, nor after a failed load: an empty post would wipe the stored
    // selection.
    QCoro::Task<ReadResult<bool>> SetSelectionItems(EnSelectionType prmSelectionType);

private:
    struct Shared {
        SelectionViewModel* viewModel;
    };
    static QCoro::Task<> GetSelectionItems(std::shared_ptr<Shared> shared, EnSelectionType prmSelectionType);

    std::shared_ptr<Shared> shared_;
};

// The product fields with the filter entries that can still be added to them; nothing is written back.
class SelectionWithFiltersViewModel final : public SelectionViewModelBase {
public:
    explicit SelectionWithFiltersViewModel(EnSelectionType prmSelectionType);
    ~SelectionWithFiltersViewModel() override;

    [[nodiscard]] const SelectionList& FilterItems() const { return filterItems_; }
    void setFilterItems(SelectionList value);
    // The filter entry chosen for the next addition.
    [[nodiscard]] const std::shared_ptr<SelectionModel>& SelectedModel() const { return selectedModel_; }
    void setSelectedModel(std::shared_ptr<SelectionModel> value);

    Platform::Event<SelectionWithFiltersViewModel*, const LoadCompleteEventArgs&> OnDataContextLoadComplete;
    using processComplete = decltype(OnDataContextLoadComplete)::Handler;

private:
    struct Shared {
        SelectionWithFiltersViewModel* viewModel;
    };
    static QCoro::Task<> GetSelectionItems(std::shared_ptr<Shared> shared, EnSelectionType prmSelectionType);

    SelectionList filterItems_;
    std::shared_ptr<SelectionModel> selectedModel_;
    std::shared_ptr<Shared> shared_;
};
