#include "ViewModels/Wizard/Magento/WizardSecondStepUCViewModel.h"

#include "Platform/Tasks.h"

namespace {

const Text noText;

} // namespace

WizardSecondStepUCViewModel::WizardSecondStepUCViewModel() = default;

#define TL_SHOP_ENTRY(name, column)                                                                          \
    const Text& WizardSecondStepUCViewModel::name() const {                                                  \
        return storeSettings_ ? storeSettings_->column : noText;                                             \
    }                                                                                                        \
    void WizardSecondStepUCViewModel::set##name(const Text& value) {                                         \
        if (storeSettings_)                                                                                  \
            change(storeSettings_->column, value, #name);                                                    \
    }
TL_SHOP_ENTRY(Url, TL_STR_DOM)
TL_SHOP_ENTRY(User, TL_STR_USR)
TL_SHOP_ENTRY(Pass, TL_STR_PAS)
#undef TL_SHOP_ENTRY

void WizardSecondStepUCViewModel::setStores(const ComboList& value) {
    change(stores_, value, "Stores");
}

void WizardSecondStepUCViewModel::setSelectedStore(const Ref<ComboModel>& value) {
    if (!value || value == selectedStore_)
        return;
    selectedStore_ = value;
    if (storeSettings_)
        storeSettings_->TL_STR_ID = value->Code;
    NotifyPropertyChanged("SelectedStore");
}

void WizardSecondStepUCViewModel::setStoreIsEnabled(bool value) {
    change(storeIsEnabled_, value, "StoreIsEnabled");
}

void WizardSecondStepUCViewModel::OnClick(const void*, const void*) {
    Platform::StartWithoutWaiting(Connect());
}

QCoro::Task<> WizardSecondStepUCViewModel::Connect() {
    return connect(life());
}

QCoro::Task<> WizardSecondStepUCViewModel::connect(std::shared_ptr<Life>) {
    co_return;
}
