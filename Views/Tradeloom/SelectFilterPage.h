#pragma once

#include "DataModel/Enumerations.h"
#include "Platform/Page.h"
#include "ViewModels/SelectionViewModel.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace Ui {
class SelectFilterPage;
}

namespace Views::Tradeloom {

class SelectionRows;

// The rows of one selection kind, several chosen at once; OK posts the chosen ones and goes back once
// the service has taken them.
class SelectFilterPage final : public Platform::Page {
public:
    SelectFilterPage();
    ~SelectFilterPage() override;

    // The page's data context; absent before the arrival and when there is nothing to choose.
    [[nodiscard]] const std::shared_ptr<SelectionViewModel>& ViewModel() const { return viewModel; }

protected:
    void OnNavigatedTo(const QVariant& parameter) override;

private:
    void SelectFilterPage_OnDataContextLoadComplete(SelectionViewModel* source,
                                                    const LoadCompleteEventArgs& e);
    QCoro::Task<> button_Click();
    void showState();

    std::optional<EnSelectionType> currentFilterType;
    std::shared_ptr<SelectionViewModel> viewModel;
    std::unique_ptr<Ui::SelectFilterPage> ui;
    std::unique_ptr<SelectionRows> rows_;
    bool posting_ = false;
    QString postFailure_;
};

} // namespace Views::Tradeloom
