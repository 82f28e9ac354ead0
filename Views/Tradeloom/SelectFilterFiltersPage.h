#pragma once

#include "DataModel/Enumerations.h"
#include "Platform/Binding.h"
#include "Platform/Page.h"
#include "ViewModels/SelectionViewModel.h"

#include <memory>
#include <optional>

namespace Ui {
class SelectFilterFiltersPage;
}

namespace Views::Tradeloom {

class SelectionRows;

// The product fields with a chooser of the filter entries that can be added to them. The page writes
// nothing back: its button only closes it.
class SelectFilterFiltersPage final : public Platform::Page {
public:
    SelectFilterFiltersPage();
    ~SelectFilterFiltersPage() override;

    // The page's data context; absent before the arrival and when there is nothing to choose.
    [[nodiscard]] const std::shared_ptr<SelectionWithFiltersViewModel>& ViewModel() const {
        return viewModel;
    }

protected:
    void OnNavigatedTo(const QVariant& parameter) override;

private:
    void SelectFilterPage_OnDataContextLoadComplete(SelectionWithFiltersViewModel* source,
                                                    const LoadCompleteEventArgs& e);
    void button_Click();
    void Button_Click_1();
    void showState();

    std::optional<EnSelectionType> kind_;
    std::shared_ptr<SelectionWithFiltersViewModel> viewModel;
    std::unique_ptr<Ui::SelectFilterFiltersPage> ui;
    std::unique_ptr<SelectionRows> rows_;
    std::unique_ptr<Platform::BindingSet> Bindings;
};

} // namespace Views::Tradeloom
