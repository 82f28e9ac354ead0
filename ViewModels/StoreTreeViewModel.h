#pragma once

#include "DataModel/ComboModel.h"
#include "DataModel/ComboModelInt.h"
#include "DataModel/Enumerations.h"
#include "DataModel/TL_STORES.h"
#include "Platform/ObservableList.h"
#include "Platform/PropertyChanged.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>
#include <string>

using ComboList = std::shared_ptr<Platform::ObservableList<ComboModel>>;
using ComboIntList = std::shared_ptr<Platform::ObservableList<ComboModelInt>>;

// The store's own members after the record's columns, each with its setter rule:
// PLAIN stores; SELECT stores an entry (not absent, not the one held), writes its code into the column and
// notifies; NOTIFY stores a list that is another object and notifies; SWITCH sets the warehouse level;
// INDEX fronts a 16-bit document-kind column and reloads that kind's field list.
#define TL_STORE_VIEW_MEMBERS(PLAIN, SELECT, NOTIFY, SWITCH, INDEX)                                          \
    PLAIN(Text, Icon)                                                                                        \
    SELECT(ComboModel, DefaultAccountCustomer, TL_STR_ACCNT_CUS)                                             \
    PLAIN(ComboList, DefaultAccountCustomerCollection)                                                       \
    SELECT(ComboModelInt, DefaultSalesEmployee, TL_STR_AC_DSP)                                               \
    PLAIN(ComboIntList, DefaultSalesEmployeeCollection)                                                      \
    SELECT(ComboModelInt, DefaultCustomerGroup, TL_STR_AC_DCG)                                               \
    PLAIN(ComboIntList, DefaultCustomerGroupCollection)                                                      \
    SELECT(ComboModel, RetailPriceList, TL_STR_PL_RET)                                                       \
    PLAIN(ComboList, RetailPriceListCollection)                                                              \
    PLAIN(ComboList, ProductCodeFieldCollection)                                                             \
    SELECT(ComboModelInt, SelectedPaymentTermsModel, TL_STR_OR_PAYT)                                         \
    NOTIFY(ComboIntList, PaymentTermsModelCollection)                                                        \
    NOTIFY(ComboList, DocTypeForStatusUpdateCollection)                                                      \
    SELECT(ComboModel, SelectedDocTypeForStatusUpdateModel, TL_STR_OR_DTUFP)                                 \
    NOTIFY(ComboList, DocTypeForStatusUpdateCollectionPayment)                                               \
    SELECT(ComboModel, SelectedTaxModel, TL_STR_OR_TAX)                                                      \
    PLAIN(ComboList, TaxModelCollection)                                                                     \
    SELECT(ComboModel, SelectedFreightModel, TL_STR_OR_FRE)                                                  \
    PLAIN(ComboList, FreightModelCollection)                                                                 \
    SELECT(ComboModel, SelectedFreightForTaxModel, TL_STR_OR_FREAD)                                          \
    PLAIN(ComboList, FreightForTaxModelCollection)                                                           \
    SELECT(ComboModel, SelectedFreightForDiscountModel, TL_STR_OR_FREDS)                                     \
    PLAIN(ComboList, FreightForDiscountModelCollection)                                                      \
    SELECT(ComboModel, SelectedOrderFieldsModel, TL_STR_OR_CFD)                                              \
    PLAIN(ComboList, OrderFieldsModelCollection)                                                             \
    SWITCH(WhLvlAvailable, 0)                                                                                \
    SWITCH(WhLvlStock, 1)                                                                                    \
    SWITCH(WhLvlCustom, 2)                                                                                   \
    PLAIN(Text, DocumentStoreProc)                                                                           \
    INDEX(SelectedIndexDocForStatusUpdate, TL_STR_OR_DTU, 0)                                                 \
    INDEX(SelectedIndexDocForStatusUpdatePayment, TL_STR_OR_DTUP, 1)                                         \
    SELECT(ComboModel, SelectedItemCode, TL_STR_PR_ICF)                                                      \
    SELECT(ComboModel, SelectedItemName, TL_STR_PR_INF)                                                      \
    PLAIN(Text, ERPSession)                                                                                  \
    PLAIN(Text, eCommerceSession)

// A store as the menu and the store page see it: the record's columns plus ERP choice lists, their
// selections (which write their codes back into the columns), warehouse-level switches, document-kind
// indexes, the document procedure text and the store's sessions. Held by std::shared_ptr.
class StoreTreeViewModel : public TL_STORES,
                           public Platform::INotifyPropertyChanged,
                           public std::enable_shared_from_this<StoreTreeViewModel> {
public:
    StoreTreeViewModel();
    StoreTreeViewModel(const StoreTreeViewModel&) = delete;
    StoreTreeViewModel& operator=(const StoreTreeViewModel&) = delete;

    Platform::PropertyChangedEvent PropertyChanged;
    Platform::PropertyChangedEvent& propertyChangedEvent() override { return PropertyChanged; }
    void NotifyPropertyChanged(const std::optional<std::string>& propertyName) {
        PropertyChanged.Raise(this, propertyName);
    }

#define TL_DECLARE_PLAIN(type, name)                                                                         \
    [[nodiscard]] const type& name() const {                                                                 \
        return name##_;                                                                                      \
    }                                                                                                        \
    void set##name(type value);
#define TL_DECLARE_SELECT(entry, name, column)                                                               \
    [[nodiscard]] const Ref<entry>& name() const {                                                           \
        return name##_;                                                                                      \
    }                                                                                                        \
    void set##name(Ref<entry> value);
#define TL_DECLARE_SWITCH(name, level)                                                                       \
    [[nodiscard]] bool name() const {                                                                        \
        return name##_;                                                                                      \
    }                                                                                                        \
    void set##name(bool value);
#define TL_DECLARE_INDEX(name, column, kind)                                                                 \
    [[nodiscard]] Int32 name() const {                                                                       \
        return column;                                                                                       \
    }                                                                                                        \
    void set##name(Int32 value);
    TL_STORE_VIEW_MEMBERS(TL_DECLARE_PLAIN, TL_DECLARE_SELECT, TL_DECLARE_PLAIN, TL_DECLARE_SWITCH,
                          TL_DECLARE_INDEX)
#undef TL_DECLARE_PLAIN
#undef TL_DECLARE_SELECT
#undef TL_DECLARE_SWITCH
#undef TL_DECLARE_INDEX

    // Loaders: each reads one ERP value list for the company database in the facade's store context at the
    // moment it starts, and preselects the entries that match the store's columns.
    QCoro::Task<> GetBPs();
    QCoro::Task<> GetSalesEmployee();
    QCoro::Task<> GetBPGrous();
    QCoro::Task<> GetPriceLists();
    QCoro::Task<> GetItemCodeFields();
    QCoro::Task<> GetOrderFields(EnDocuments pDocument, Int32 pType);
    QCoro::Task<> GetTaxCodesFields();
    QCoro::Task<> GetFreights();
    QCoro::Task<> GetPaymentTerms();

    static const Json::TypeInfo& JsonType();

private:
    template <class E> struct Use;
    // GetOrderFields for this store's own company database, whatever store the facade's context holds.
    QCoro::Task<> ReloadOrderFields(EnDocuments pDocument, Int32 pType);
    template <class E> QCoro::Task<> fill(QCoro::Task<ListPtr<E>> read, std::vector<Use<E>> uses);
    template <class E>
    void select(Ref<E>& held, Ref<E> value, decltype(E::Code) TL_STORES::*column, const char* name);
    void setWarehouseLevel(int level, const char* name);

#define TL_STORAGE_PLAIN(type, name) type name##_{};
#define TL_STORAGE_SELECT(entry, name, column) Ref<entry> name##_;
#define TL_STORAGE_SWITCH(name, level) bool name##_ = false;
#define TL_STORAGE_INDEX(name, column, kind)
    TL_STORE_VIEW_MEMBERS(TL_STORAGE_PLAIN, TL_STORAGE_SELECT, TL_STORAGE_PLAIN, TL_STORAGE_SWITCH,
                          TL_STORAGE_INDEX)
#undef TL_STORAGE_PLAIN
#undef TL_STORAGE_SELECT
#undef TL_STORAGE_SWITCH
#undef TL_STORAGE_INDEX
};
