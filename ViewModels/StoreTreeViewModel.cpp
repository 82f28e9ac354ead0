#include "ViewModels/StoreTreeViewModel.h"

#include "DataModel/Json.h"
#include "Platform/Tasks.h"
#include "ViewModels/StaticViewModel.h"
#include "ViewModels/StoreContext.h"

#include <functional>

template <class E> struct StoreTreeViewModel::Use {
    void (StoreTreeViewModel::*setCollection)(std::shared_ptr<Platform::ObservableList<E>>);
    void (StoreTreeViewModel::*setSelection)(Ref<E>); // none: the list is offered without a selection
    decltype(E::Code) TL_STORES::*column;
};

StoreTreeViewModel::StoreTreeViewModel() {
#define TL_INIT_SELECT(entry, name, column) name##_ = std::make_shared<entry>();
#define TL_INIT_NONE(...)
    TL_STORE_VIEW_MEMBERS(TL_INIT_NONE, TL_INIT_SELECT, TL_INIT_NONE, TL_INIT_NONE, TL_INIT_NONE)
#undef TL_INIT_SELECT
}

template <class E>
void StoreTreeViewModel::select(Ref<E>& held, Ref<E> value, decltype(E::Code) TL_STORES::*column,
                                const char* name) {
    if (!value || value == held)
        return;
    held = std::move(value);
    this->*column = held->Code;
    NotifyPropertyChanged(std::string(name));
}

void StoreTreeViewModel::setWarehouseLevel(int level, const char* name) {
    TL_STR_WH_LEVL = level;
    WhLvlAvailable_ = level == 0;
    WhLvlStock_ = level == 1;
    WhLvlCustom_ = level == 2;
    NotifyPropertyChanged(std::string(name));
}

#define TL_DEFINE_PLAIN(type, name)                                                                          \
    void StoreTreeViewModel::set##name(type value) {                                                         \
        name##_ = std::move(value);                                                                          \
    }
#define TL_DEFINE_SELECT(entry, name, column)                                                                \
    void StoreTreeViewModel::set##name(Ref<entry> value) {                                                   \
        select(name##_, std::move(value), &TL_STORES::column, #name);                                        \
    }
#define TL_DEFINE_NOTIFY(type, name)                                                                         \
    void StoreTreeViewModel::set##name(type value) {                                                         \
        if (value == name##_)                                                                                \
            return;                                                                                          \
        name##_ = std::move(value);                                                                          \
        NotifyPropertyChanged(std::string(#name));                                                           \
    }
#define TL_DEFINE_SWITCH(name, level)                                                                        \
    void StoreTreeViewModel::set##name(bool value) {                                                         \
        if (value && !name##_)                                                                               \
            setWarehouseLevel(level, #name);                                                                 \
    }
#define TL_DEFINE_INDEX(name, column, kind)                                                                  \
    void StoreTreeViewModel::set##name(Int32 value) {                                                        \
        if (value == static_cast<Int32>(column))                                                             \
            return;                                                                                          \
        column = static_cast<Int16>(value);                                                                  \
        Platform::StartWithoutWaiting(ReloadOrderFields(static_cast<EnDocuments>(column), kind));            \
        NotifyPropertyChanged(std::string(#name));                                                           \
    }
TL_STORE_VIEW_MEMBERS(TL_DEFINE_PLAIN, TL_DEFINE_SELECT, TL_DEFINE_NOTIFY, TL_DEFINE_SWITCH, TL_DEFINE_INDEX)

namespace {
template <class L, class Code> typename L::value_type firstWithCode(const L& list, const Code& code) {
    for (const auto& entry : list)
        if (entry && entry->Code == code)
            return entry;
    return nullptr;
}
} // namespace

template <class E>
QCoro::Task<> StoreTreeViewModel::fill(QCoro::Task<ListPtr<E>> read, std::vector<Use<E>> uses) {
    // The menu owns its stores for the whole run; holding a reference keeps this one alive in any case.
    const auto keep = weak_from_this().lock();
    const ListPtr<E> received = co_await std::move(read);
    if (!received)
        co_return;
    auto list = std::make_shared<Platform::ObservableList<E>>(*received);
    for (const Use<E>& use : uses) {
        (this->*use.setCollection)(list);
        if (use.setSelection)
            (this->*use.setSelection)(firstWithCode(*list, this->*use.column));
    }
}

QCoro::Task<> StoreTreeViewModel::GetBPs() {
    return fill<ComboModel>(StaticViewModel::GetBPs(),
                            {{&StoreTreeViewModel::setDefaultAccountCustomerCollection,
                              &StoreTreeViewModel::setDefaultAccountCustomer, &TL_STORES::TL_STR_ACCNT_CUS}});
}

QCoro::Task<> StoreTreeViewModel::GetSalesEmployee() {
    return fill<ComboModelInt>(StaticViewModel::GetSalesEmployee(),
                               {{&StoreTreeViewModel::setDefaultSalesEmployeeCollection,
                                 &StoreTreeViewModel::setDefaultSalesEmployee, &TL_STORES::TL_STR_AC_DSP}});
}

QCoro::Task<> StoreTreeViewModel::GetBPGrous() {
    return fill<ComboModelInt>(StaticViewModel::GetBPGroups(),
                               {{&StoreTreeViewModel::setDefaultCustomerGroupCollection,
                                 &StoreTreeViewModel::setDefaultCustomerGroup, &TL_STORES::TL_STR_AC_DCG}});
}

QCoro::Task<> StoreTreeViewModel::GetPriceLists() {
    return fill<ComboModel>(StaticViewModel::GetPriceLists(),
                            {{&StoreTreeViewModel::setRetailPriceListCollection,
                              &StoreTreeViewModel::setRetailPriceList, &TL_STORES::TL_STR_PL_RET}});
}

QCoro::Task<> StoreTreeViewModel::GetItemCodeFields() {
    return fill<ComboModel>(StaticViewModel::GetItemCodeFields(),
                            {{&StoreTreeViewModel::setProductCodeFieldCollection,
                              &StoreTreeViewModel::setSelectedItemCode, &TL_STORES::TL_STR_PR_ICF},
                             {&StoreTreeViewModel::setProductCodeFieldCollection,
                              &StoreTreeViewModel::setSelectedItemName, &TL_STORES::TL_STR_PR_INF}});
}

QCoro::Task<> StoreTreeViewModel::GetOrderFields(EnDocuments pDocument, Int32 pType) {
    auto read = StaticViewModel::GetOrderFields(pDocument, pType);
    if (pType == 0)
        return fill<ComboModel>(
            std::move(read), {{&StoreTreeViewModel::setDocTypeForStatusUpdateCollection, nullptr, nullptr}});
    if (pType == 1)
        return fill<ComboModel>(
            std::move(read),
            {{&StoreTreeViewModel::setDocTypeForStatusUpdateCollectionPayment,
              &StoreTreeViewModel::setSelectedDocTypeForStatusUpdateModel, &TL_STORES::TL_STR_OR_DTUFP}});
    return fill<ComboModel>(std::move(read),
                            {{&StoreTreeViewModel::setOrderFieldsModelCollection,
                              &StoreTreeViewModel::setSelectedOrderFieldsModel, &TL_STORES::TL_STR_OR_CFD}});
}

QCoro::Task<> StoreTreeViewModel::ReloadOrderFields(EnDocuments pDocument, Int32 pType) {
    // The request is built before the call returns, so it carries this store's database.
    const StoreContextOf ownContext(*this);
    return GetOrderFields(pDocument, pType);
}

QCoro::Task<> StoreTreeViewModel::GetTaxCodesFields() {
    return fill<ComboModel>(StaticViewModel::GetTaxCodesFields(),
                            {{&StoreTreeViewModel::setTaxModelCollection,
                              &StoreTreeViewModel::setSelectedTaxModel, &TL_STORES::TL_STR_OR_TAX}});
}

QCoro::Task<> StoreTreeViewModel::GetFreights() {
    return fill<ComboModel>(
        StaticViewModel::GetFreights(),
        {{&StoreTreeViewModel::setFreightModelCollection, &StoreTreeViewModel::setSelectedFreightModel,
          &TL_STORES::TL_STR_OR_FRE},
         {&StoreTreeViewModel::setFreightForTaxModelCollection,
          &StoreTreeViewModel::setSelectedFreightForTaxModel, &TL_STORES::TL_STR_OR_FREAD},
         {&StoreTreeViewModel::setFreightForDiscountModelCollection,
          &StoreTreeViewModel::setSelectedFreightForDiscountModel, &TL_STORES::TL_STR_OR_FREDS}});
}

QCoro::Task<> StoreTreeViewModel::GetPaymentTerms() {
    return fill<ComboModelInt>(
        StaticViewModel::GetPaymentTerms(),
        {{&StoreTreeViewModel::setPaymentTermsModelCollection,
          &StoreTreeViewModel::setSelectedPaymentTermsModel, &TL_STORES::TL_STR_OR_PAYT}});
}

const Json::TypeInfo& StoreTreeViewModel::JsonType() {
    using Self = StoreTreeViewModel;
    static const Json::TypeInfo info = [] {
        Json::Members members;
#define TL_JSON_PROPERTY(type, name, ...)                                                                    \
    members.push_back(Json::property<Self>(#name, &Self::name, &Self::set##name));
#define TL_JSON_SELECT(entry, name, column) TL_JSON_PROPERTY(entry, name)
#define TL_JSON_SWITCH(name, level) TL_JSON_PROPERTY(bool, name)
#define TL_JSON_INDEX(name, column, kind) TL_JSON_PROPERTY(Int32, name)
        TL_STORE_VIEW_MEMBERS(TL_JSON_PROPERTY, TL_JSON_SELECT, TL_JSON_PROPERTY, TL_JSON_SWITCH,
                              TL_JSON_INDEX)
        return Json::Derived<Self, TL_STORES>("StoreTreeViewModel", TL_STORES::JsonType(),
                                              std::move(members));
    }();
    return info;
}
