#pragma once

#include "Platform/Binding.h"
#include "Platform/BindingTable.h"
#include "Platform/Page.h"
#include "Platform/ResourceLoader.h"
#include "ViewModels/ReadResult.h"
#include "ViewModels/StoreTreeViewModel.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;

namespace Ui {
class MagentoPage;
}

namespace Views::Magento {

// The store page of a Magento store: its connection, what it synchronises and how, its commands, and the
// way to its filter selections and attribute mappings. The data context is the store selected in the
// shell, shared with the menu: every edit goes straight into that store object.
class MagentoPage final : public Platform::Page {
public:
    MagentoPage();
    ~MagentoPage() override;

    [[nodiscard]] const std::shared_ptr<StoreTreeViewModel>& DataContext() const { return store_; }

    // Which control shows which member of the store.
    [[nodiscard]] static const std::vector<Platform::BindingRow>& BindingTable();

    // The pages that the selection buttons open, by full type name.
    static constexpr const char* SelectFilterPage = "Views::Tradeloom::SelectFilterPage";
    static constexpr const char* SelectFilterFiltersPage = "Views::Tradeloom::SelectFilterFiltersPage";
    static constexpr const char* MagentoAttributePage = "Views::Magento::MagentoAttributePage";

    void AppBarButton_Click(QAbstractButton* sender);
    void Maintenance_Click(QAbstractButton* sender);
    void MagentoAttr_Click(QAbstractButton* sender);
    void AddonMaintenance_Click(QAbstractButton* sender);
    void Synchronization_Click(QAbstractButton* sender);
    void SyncParent_Click(QAbstractButton* sender);
    void SelectFilter_Click(QAbstractButton* sender);
    void SelectFilterWithFilters_Click(QAbstractButton* sender);
    void Attribute_Click(QAbstractButton* sender);

protected:
    // The parameter is the shell's MainPageViewModel; its selected store becomes the data context.
    void OnNavigatedTo(const QVariant& parameter) override;

private:
    using Operation = std::function<QCoro::Task<ReadResult<bool>>(std::shared_ptr<StoreTreeViewModel>)>;

    void InitializeComponent();
    void RunCommand(QAbstractButton* sender, Operation operation, std::optional<QString> keyOnTrue,
                    std::optional<QString> keyOnFalse);
    void NavigateTo(const char* pageType, QAbstractButton* sender);

    Platform::ResourceLoader viewResource;
    std::unique_ptr<Ui::MagentoPage> ui;
    std::shared_ptr<StoreTreeViewModel> store_;
    std::unique_ptr<Platform::BindingSet> Bindings;
};

} // namespace Views::Magento
