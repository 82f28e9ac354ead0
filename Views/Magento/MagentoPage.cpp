/*
 * Binds the controls of a settings form to the selected store and turns button clicks into store
 * commands or page changes. Navigating to the page supplies the store, and the bindings and
 * commands then read the same store pointer. Command clicks go through RunCommand into a coroutine
 * that outlives the click and may outlive the page; selection clicks go through NavigateTo, which
 * leaves a return point for the next visit. Both first flush edits still pending in the controls,
 * so that neither works with stale text.
 */
#include "Views/Magento/MagentoPage.h"

#include "DataModel/ServerTypes.h"
#include "Platform/MessageDialog.h"
#include "Platform/ObservableListModel.h"
#include "Platform/Tasks.h"
#include "ViewModels/MainPageViewModel.h"
#include "ViewModels/StaticViewModel.h"
#include "ViewModels/StoreMembers.h"
#include "Views/MainPage.h"
#include "ui_MagentoPage.h"

#include <QFormLayout>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace Views::Magento {

using StorePtr = std::shared_ptr<StoreTreeViewModel>;

namespace {

// An entry without a name gives an empty text rather than no row, so row numbers keep matching the
// list.
template <class E> QString entryText(const E& entry) {
    return QString::fromStdString(entry.Name.value_or(""));
}

// A combo box over a choice list that may hold a hundred thousand entries: its width and its rows do not
// depend on measuring every entry.
template <class E> void showChoices(QComboBox* box) {
    auto* rows = new QListView(box);
    // With uniform sizes the view measures one row and assumes the rest alike; without it, opening
    // the popup would ask for the size of every entry.
    rows->setUniformItemSizes(true);
    box->setView(rows);
    // The box is the parent of the model, so both go together.
    box->setModel(new Platform::ObservableListModel<E>(&entryText<E>, box));
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Counted in characters: a name longer than 28 does not widen the box.
    box->setMinimumContentsLength(28);
}

// Where the page was left for a filter or mapping page, so that coming back from it puts the user where
// they were: the same store, the frame's way back as deep as then.
struct ReturnPoint {
    // Weak, so that a remembered visit does not keep alive a store that has since been dropped.
    std::weak_ptr<StoreTreeViewModel> store;
    QString button;
    int scrolled = 0;
    std::size_t depth = 0;
};
// Lives outside the page, so that it survives the page object that wrote it. NavigateTo sets it
// and the next OnNavigatedTo takes it out, so there is at most one and it serves at most one
// visit.
std::optional<ReturnPoint> returnPoint;

// The wizard's server types, written as their codes.
std::vector<Platform::CodeChoice> serverTypeChoices() {
    std::vector<Platform::CodeChoice> choices;
    for (const ServerTypeEntry& type : ServerTypes)
        choices.push_back(Platform::CodeChoice{type.Code, QString::fromLatin1(type.Label)});
    return choices;
}

// Runs one command on the store while its button stays disabled, then shows the dialog of its result
// without waiting for it, with the reason of a failure on a line of its own. Nobody waits for it, so it
// holds what it uses.
QCoro::Task<> runCommand(QPointer<QAbstractButton> button, StorePtr store,
                         std::function<QCoro::Task<ReadResult<bool>>(StorePtr)> operation,
                         Platform::ResourceLoader resources, std::optional<QString> keyOnTrue,
                         std::optional<QString> keyOnFalse) {
    // A QCoro task starts running at the call, so the button is already disabled when the click
    // handler returns and a second click cannot start the command twice. The button is certain to
    // exist only up to the first wait.
    button->setEnabled(false);
    const ReadResult<bool> result = co_await operation(store);
    // An absent key means that this outcome is shown by no dialog. Maintenance_Click, for example,
    // passes none for success, so a successful run merely enables the button again.
    if (const std::optional<QString>& key = result.Value ? keyOnTrue : keyOnFalse) {
        QString content = resources.GetString(*key);
        if (!result.Value && result.Failure && !result.Failure->empty())
            content += u'\n' + QString::fromStdString(*result.Failure);
        // Each key needs two resource entries, the text and the title: "SettingsSaved" is shown
        // under "SettingsSavedTitle".
        Platform::MessageDialog(content, resources.GetString(*key + QStringLiteral("Title"))).Show();
    }
    // The page may have been destroyed during the wait; the QPointer is then null and there is no
    // button left to enable.
    if (button)
        button->setEnabled(true);
}

// The sections' labels take one width, so that their fields line up down the page.
void alignLabels(const std::vector<QWidget*>& sections) {
    // Takes two passes, because the common width is known only after every section has been
    // measured: labels of 80, 120 and 95 pixels all end up at 120.
    std::vector<QWidget*> labels;
    int widest = 0;
    for (QWidget* section : sections) {
        // A section without a form layout gives null here, and the loop condition then skips it.
        // Rows without a label widget are passed over as well.
        auto* form = qobject_cast<QFormLayout*>(section->layout());
        for (int row = 0; form && row < form->rowCount(); ++row)
            if (QLayoutItem* item = form->itemAt(row, QFormLayout::LabelRole); item && item->widget()) {
                labels.push_back(item->widget());
                widest = std::max(widest, item->widget()->sizeHint().width());
            }
    }
    for (QWidget* label : labels) {
        label->setMinimumWidth(widest);
        // A label cell may hold another kind of widget, such as a check box; that one takes the
        // width but keeps its own alignment.
        if (auto* text = qobject_cast<QLabel*>(label))
            text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

// A maintenance run of the kind, sent with the method.
std::function<QCoro::Task<ReadResult<bool>>(StorePtr)> maintenance(EnMaintenanceType kind,
                                                                   Platform::HttpMethod method) {
    // The lambda is no coroutine itself: it hands its captures on and returns the task, so they
    // are not needed once the call has returned.
    return [kind, method](StorePtr store) {
        return StaticViewModel::TryMaintenance(std::move(store), kind, method);
    };
}

} // namespace

MagentoPage::MagentoPage() {
    InitializeComponent();
}

// Defined here, where the generated Ui class is complete; the unique_ptr in the header could not
// delete the forward-declared type.
MagentoPage::~MagentoPage() = default;

// A row names the control, then the store member and, for a choice box, the member that holds its
// list or a fixed set of codes. Several boxes may share one list, as the item code and item name
// boxes do. The names are plain strings that the compiler does not check, so renaming a control in
// the form or a member of the store means changing its row too. The table is built once, at the
// first call.
const std::vector<Platform::BindingRow>& MagentoPage::BindingTable() {
    static const std::vector<Platform::BindingRow> rows = {
        // shop and ERP connection
        {"txt_StoreId", "TL_STR_ID"},
        {"txt_DisplayName", "TL_STR_REL_NAME"},
        {"txt_ShopAddress", "TL_STR_DOM"},
        {"txt_ShopUser", "TL_STR_USR"},
        {"txt_ShopPassword", "TL_STR_PAS"},
        {"txt_ErpServer", "TL_STR_SAP_SRVR"},
        {"cmb_ErpServerType", "TL_STR_SAP_SRVR_T", "", serverTypeChoices()},
        {"txt_LicenseServer", "TL_STR_SAP_L_SRV"},
        {"txt_LicensePort", "TL_STR_SAP_L_SPRT"},
        {"txt_CompanyDatabase", "TL_STR_SAP_C_DB"},
        {"txt_ErpUser", "TL_STR_SAP_C_USR"},
        {"txt_ErpPassword", "TL_STR_SAP_C_PAS"},
        // orders
        {"TL_chkOrdSynch", "TL_STR_OR_SYN"},
        {"chkUseDefaultItemTax", "TL_STR_OR_UDIT"},
        {"cmb_OR_TaxCode", "SelectedTaxModel", "TaxModelCollection"},
        {"chkUseFreightForTax", "TL_STR_OR_UFFT"},
        {"cmb_OR_Freight", "SelectedFreightModel", "FreightModelCollection"},
        {"cmb_OR_FreightForTax", "SelectedFreightForTaxModel", "FreightForTaxModelCollection"},
        {"cmb_OR_FreightForDiscount", "SelectedFreightForDiscountModel", "FreightForDiscountModelCollection"},
        {"cmb_OR_PaymentTerms", "SelectedPaymentTermsModel", "PaymentTermsModelCollection"},
        {"TL_chkCustomIdentifier", "TL_STR_OR_CUD"},
        {"cmb_OR_OrderField", "SelectedOrderFieldsModel", "OrderFieldsModelCollection"},
        {"chk_OR_CheckOrderExistanceInDraft", "TL_STR_OR_COD"},
        {"chk_OR_CheckOrderExistanceInSalesOrder", "TL_STR_OR_COS"},
        {"chk_OR_CheckOrderExistanceInInvoice", "TL_STR_OR_COI"},
        {"chk_OR_CheckOrderExistanceInSalesQuotation", "TL_STR_OR_COQ"},
        {"chk_OR_CheckOrderExistanceInReserveInvoice", "TL_STR_OR_COR"},
        {"txt_OR_AmntOfDaysToAddToDeliveryDate", "TL_STR_OR_ADD"},
        {"chk_OR_UseGrossProfitInsteadOfUnitPrice", "TL_STR_OR_UGP"},
        {"chk_OR_CreatePayment", "TL_STR_CPA"},
        {"chk_OR_EnableOrderUDFMapping", "TL_STR_OR_MSUDF"},
        {"cmb_OR_StatusDocument", "SelectedIndexDocForStatusUpdate"},
        {"cmb_OR_PaymentStatusDocument", "SelectedIndexDocForStatusUpdatePayment"},
        {"cmb_OR_PaymentStatusField", "SelectedDocTypeForStatusUpdateModel",
         "DocTypeForStatusUpdateCollectionPayment"},
        // products
        {"TL_chkPrdSynch", "TL_STR_PR_SYN"},
        {"cmb_PR_ItemCode", "SelectedItemCode", "ProductCodeFieldCollection"},
        {"cmb_PR_ItemName", "SelectedItemName", "ProductCodeFieldCollection"},
        {"chk_PR_SynchByCategory", "TL_STR_PR_CAT"},
        {"chk_PR_SynchByProperty", "TL_STR_PR_ITMP"},
        {"chk_PR_SynchUDFFields", "TL_STR_PR_UDFP"},
        {"chkUseMatrixPlus", "TL_STR_PR_MAT"},
        {"chk_PR_SelectiveSynchronization", "TL_STR_PR_SLS"},
        {"chk_PR_MapStoresLanguage", "TL_STR_PR_MLS"},
        // warehouses
        {"TL_chkWhSynch", "TL_STR_WH_SYN"},
        {"chk_WH_StockByWarehouses", "TL_STR_WH_SEL"},
        {"rdo_WH_Available", "WhLvlAvailable"},
        {"rdo_WH_Stock", "WhLvlStock"},
        {"rdo_WH_Custom", "WhLvlCustom"},
        // price lists
        {"TL_chkPrlSynch", "TL_STR_PL_SYN"},
        {"cmb_PL_RetailPriceList", "RetailPriceList", "RetailPriceListCollection"},
        {"chk_PL_PriceGroups", "TL_STR_PL_SELPL"},
        {"chk_PL_SpecialPrices", "TL_STR_PL_SPPL"},
        {"chk_PL_DiscountGroup", "TL_STR_PL_DGRP"},
        // accounts
        {"TL_chkAcntSynch", "TL_STR_ACCNT_SYN"},
        {"cmb_AC_DefaultCustomer", "DefaultAccountCustomer", "DefaultAccountCustomerCollection"},
        {"cmb_AC_DefaultSalesEmployee", "DefaultSalesEmployee", "DefaultSalesEmployeeCollection"},
        {"cmb_AC_DefaultCustomerGroup", "DefaultCustomerGroup", "DefaultCustomerGroupCollection"},
        {"txt_AC_CodeGeneration", "TL_STR_ACCNT_CCL"},
        {"TL_chk_SynchCustomerUDF", "TL_STR_ACCNT_CUD"},
        {"chk_AC_ContactPersonsAsCutomers", "TL_STR_ACCNT_CPC"},
        // categories
        {"TL_chkSynch", "TL_STR_CAT_SYNC"},
        {"TL_chkItemGroupsCategories", "TL_STR_CAT_ITMC"},
    };
    return rows;
}

// The order matters: setupUi creates the controls that everything after it uses, and the choice
// boxes get their models before the bindings that fill them are added.
void MagentoPage::InitializeComponent() {
    ui = std::make_unique<Ui::MagentoPage>();
    ui->setupUi(this);
    ui->PageTitle->setAccessibleName(ui->PageTitle->text());
    // The settings scroll as Tab moves through them; the area itself is no control to stop at.
    ui->ScrollArea->setFocusPolicy(Qt::NoFocus);
    alignLabels({ui->OrdersGroup, ui->ProductsGroup, ui->WarehousesGroup, ui->PriceListsGroup,
                 ui->AccountsGroup, ui->CategoriesGroup});

    // The boxes are split into two loops by the entry type of their lists, ComboModel or
    // ComboModelInt. A box in the wrong loop would get a model for the other type.
    for (QComboBox* box :
         {ui->cmb_OR_TaxCode, ui->cmb_OR_Freight, ui->cmb_OR_FreightForTax, ui->cmb_OR_FreightForDiscount,
          ui->cmb_OR_OrderField, ui->cmb_OR_PaymentStatusField, ui->cmb_PR_ItemCode, ui->cmb_PR_ItemName,
          ui->cmb_PL_RetailPriceList, ui->cmb_AC_DefaultCustomer})
        showChoices<ComboModel>(box);
    for (QComboBox* box :
         {ui->cmb_OR_PaymentTerms, ui->cmb_AC_DefaultSalesEmployee, ui->cmb_AC_DefaultCustomerGroup})
        showChoices<ComboModelInt>(box);

    // Its choices are filled by the binding, after the box would have taken its width from the empty list.
    ui->cmb_ErpServerType->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ui->cmb_ErpServerType->setMinimumContentsLength(18);

    // No source is given yet; OnNavigatedTo sets the store.
    Bindings = std::make_unique<Platform::BindingSet>(*this);
    Platform::BindTable(*Bindings, *this, BindingTable(), [this](const std::string& name) {
        // The inner function reads store_ at each call instead of capturing the pointer, so the
        // same bindings serve whichever store a later navigation brings.
        return StoreMember(name, [this] { return store_.get(); });
    });

    // Passes the clicked button to its handler, which lets one handler serve several buttons and
    // read their properties.
    const auto on = [this](QAbstractButton* button, void (MagentoPage::*handler)(QAbstractButton*)) {
        connect(button, &QAbstractButton::clicked, this,
                [this, button, handler] { (this->*handler)(button); });
    };
    on(ui->AppBarButton, &MagentoPage::AppBarButton_Click);
    on(ui->btn_Maintenance, &MagentoPage::Maintenance_Click);
    // Create and update share a handler, which tells them apart by the button's Tag.
    on(ui->btn_AttributesCreate, &MagentoPage::MagentoAttr_Click);
    on(ui->btn_AttributesUpdate, &MagentoPage::MagentoAttr_Click);
    on(ui->btn_AddonMaintenance, &MagentoPage::AddonMaintenance_Click);
    on(ui->btn_Synchronize, &MagentoPage::Synchronization_Click);
    on(ui->btn_PR_SelectProductCategories, &MagentoPage::SelectFilter_Click);
    on(ui->btn_PR_SelectProductProperties, &MagentoPage::SelectFilter_Click);
    on(ui->btn_PR_MapAttributes, &MagentoPage::Attribute_Click);
    on(ui->btn_PR_SyncParentProducts, &MagentoPage::SyncParent_Click);
    on(ui->btn_PR_SelectProductFields, &MagentoPage::SelectFilterWithFilters_Click);
    on(ui->btn_WH_SelectWarehouses, &MagentoPage::SelectFilter_Click);
    on(ui->btn_PL_SelectPriceGroup, &MagentoPage::SelectFilter_Click);
    on(ui->btn_SelectBPUDF, &MagentoPage::SelectFilter_Click);
    on(ui->btn_CA_SelectCategories, &MagentoPage::SelectFilter_Click);
}

void MagentoPage::OnNavigatedTo(const QVariant& parameter) {
    using Shell = std::shared_ptr<MainPageViewModel>;
    // A parameter of another type counts as no shell. The page then has no store, and RunCommand
    // does nothing.
    const Shell shell =
        parameter.metaType() == QMetaType::fromType<Shell>() ? parameter.value<Shell>() : Shell();
    store_ = shell ? shell->SelectedStore() : StorePtr();
    // Must follow the assignment of store_, since the member accessors read that field and not the
    // argument.
    Bindings->SetSource(store_);
    // Taken out before any check, so that a point that does not fit this visit is dropped and
    // cannot move a later one.
    const std::optional<ReturnPoint> point = std::exchange(returnPoint, std::nullopt);
    Platform::Frame* frame = MainPage::MainPageFrame;
    // An expired store locks to null and cannot match, as store_ is known to be set by then. The
    // depth tells a return from a fresh visit: a page left at depth 2 is restored only if the
    // frame is at depth 2 again.
    if (!point || !store_ || point->store.lock() != store_ || !frame ||
        frame->BackStackDepth() != point->depth)
        return;
    // Once the page is laid out, so that the scroll range is there.
    QTimer::singleShot(0, this, [this, point = *point] {
        // Forces the pending layout now; the scroll bar clamps its value to the current range, so
        // a position set too early would be cut short.
        if (QWidget* content = ui->ScrollArea->widget(); content && content->layout())
            content->layout()->activate();
        ui->ScrollArea->verticalScrollBar()->setValue(point.scrolled);
        if (auto* button = findChild<QAbstractButton*>(point.button))
            button->setFocus(Qt::OtherFocusReason);
    });
}

void MagentoPage::RunCommand(QAbstractButton* sender, Operation operation, std::optional<QString> keyOnTrue,
                             std::optional<QString> keyOnFalse) {
    // A command started by a key while a text box has the focus runs with the text that the box shows.
    Bindings->WriteBackPendingEdits();
    // Nothing is disabled or shown when there is no store.
    if (!store_)
        return;
    // The coroutine gets its own copy of the store pointer, so a command under way stays with its
    // store even if the page moves to another.
    Platform::StartWithoutWaiting(runCommand(sender, store_, std::move(operation), viewResource,
                                             std::move(keyOnTrue), std::move(keyOnFalse)));
}

void MagentoPage::NavigateTo(const char* pageType, QAbstractButton* sender) {
    Bindings->WriteBackPendingEdits();
    Platform::Frame* frame = MainPage::MainPageFrame;
    if (!frame)
        return;
    // Recorded before Navigate, while the depth is still the one a return will find and the scroll
    // position is still that of this page.
    returnPoint = ReturnPoint{store_, sender->objectName(), ui->ScrollArea->verticalScrollBar()->value(),
                              frame->BackStackDepth()};
    // The button's CommandParameter tells the opened page what to show. After a refused navigation
    // the user is still here, so the point is withdrawn. Only the file-level variable is touched
    // after the call, not the page, which may have been replaced.
    if (!frame->Navigate(pageType, sender->property("CommandParameter").toString()))
        returnPoint.reset();
}

void MagentoPage::AppBarButton_Click(QAbstractButton* sender) {
    RunCommand(sender, &StaticViewModel::TrySaveSettings, QStringLiteral("SettingsSaved"),
               QStringLiteral("SettingsNotSaved"));
}

// Reports a failure only, unlike saving and synchronising, which confirm success too.
void MagentoPage::Maintenance_Click(QAbstractButton* sender) {
    RunCommand(sender, maintenance(EnMaintenanceType::ERPUdfs, Platform::HttpMethod::Post()), std::nullopt,
               QStringLiteral("MaintenanceError"));
}

void MagentoPage::MagentoAttr_Click(QAbstractButton* sender) {
    // Any Tag other than exactly "POST", a missing one included, leads to PUT.
    const bool post = sender->property("Tag").toString() == QLatin1String("POST");
    RunCommand(sender,
               maintenance(EnMaintenanceType::EcommerceAttributes,
                           post ? Platform::HttpMethod::Post() : Platform::HttpMethod::Put()),
               std::nullopt, QStringLiteral("MagentoMaintenanceError"));
}

void MagentoPage::AddonMaintenance_Click(QAbstractButton* sender) {
    RunCommand(sender, maintenance(EnMaintenanceType::AddonERPUdfs, Platform::HttpMethod::Post()),
               std::nullopt, QStringLiteral("MaintenanceError"));
}

void MagentoPage::Synchronization_Click(QAbstractButton* sender) {
    RunCommand(sender, &StaticViewModel::TrySync, QStringLiteral("SynchronizationSucces"),
               QStringLiteral("SynchronizationError"));
}

void MagentoPage::SyncParent_Click(QAbstractButton* sender) {
    RunCommand(sender, &StaticViewModel::TrySyncParentProducts, std::nullopt,
               QStringLiteral("ParentSyncError"));
}

// Serves all the plain selection buttons; they differ only in the CommandParameter that NavigateTo
// passes on, so a new one needs that property in the form.
void MagentoPage::SelectFilter_Click(QAbstractButton* sender) {
    NavigateTo(SelectFilterPage, sender);
}

void MagentoPage::SelectFilterWithFilters_Click(QAbstractButton* sender) {
    NavigateTo(SelectFilterFiltersPage, sender);
}

void MagentoPage::Attribute_Click(QAbstractButton* sender) {
    NavigateTo(MagentoAttributePage, sender);
}

} // namespace Views::Magento
