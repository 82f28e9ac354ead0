#pragma once

#include "DataModel/AdvancedAttributeMappingModel.h"
#include "Platform/Binding.h"
#include "Platform/ListIndex.h"
#include "Platform/Page.h"
#include "ViewModels/MagentoAttributeViewModel.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <memory>

namespace Ui {
class MagentoAttributePage;
}

namespace Views::Magento {

// Maps ERP product fields of the current store to shop product attributes: choose a field and the
// attribute's properties, add, remove the selected mappings, and save the whole list.
class MagentoAttributePage final : public Platform::Page {
public:
    MagentoAttributePage();
    ~MagentoAttributePage() override;

    // The page's data context.
    [[nodiscard]] const std::shared_ptr<MagentoAttributeViewModel>& ViewModel() const { return viewModel; }

protected:
    void OnNavigatedTo(const QVariant& parameter) override;

private:
    void Button_Click();
    void ButtonRemove_Click();
    QCoro::Task<> ButtonSave_ClickAsync();
    void onViewModelChanged(const std::optional<std::string>& name);
    void bind();
    void showState();

    std::shared_ptr<MagentoAttributeViewModel> viewModel;
    std::unique_ptr<Ui::MagentoAttributePage> ui;
    std::unique_ptr<Platform::BindingSet> Bindings;
    Platform::ListIndex<AdvancedAttributeMappingModel, Text> mappings_;
    bool saving_ = false;
    QString saveFailure_;
    // Last, so that the connections it owns go first.
    QObject context_;
};

} // namespace Views::Magento
