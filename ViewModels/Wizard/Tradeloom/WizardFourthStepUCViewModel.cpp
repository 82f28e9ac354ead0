#include "ViewModels/Wizard/Tradeloom/WizardFourthStepUCViewModel.h"

#include "Platform/Tasks.h"

namespace {

const Text noText;

} // namespace

WizardFourthStepUCViewModel::WizardFourthStepUCViewModel() : client_(std::make_shared<RESTClient>()) {}

#define TL_CREATE_ENTRY(type, name, column, absent)                                                          \
    type WizardFourthStepUCViewModel::name() const {                                                         \
        return storeSettings_ ? storeSettings_->column : absent;                                             \
    }                                                                                                        \
    void WizardFourthStepUCViewModel::set##name(type value) {                                                \
        if (storeSettings_)                                                                                  \
            change(storeSettings_->column, value, #name);                                                    \
    }
TL_CREATE_ENTRY(bool, SynAccounts, TL_STR_ACCNT_SYN, false)
TL_CREATE_ENTRY(bool, SyncPriceLists, TL_STR_PL_SYN, false)
TL_CREATE_ENTRY(bool, SyncCategories, TL_STR_CAT_SYNC, false)
TL_CREATE_ENTRY(bool, SyncProducts, TL_STR_PR_SYN, false)
TL_CREATE_ENTRY(bool, SyncInventory, TL_STR_WH_SYN, false)
TL_CREATE_ENTRY(bool, SyncOrders, TL_STR_OR_SYN, false)
TL_CREATE_ENTRY(const Text&, RelationshipName, TL_STR_REL_NAME, noText)
#undef TL_CREATE_ENTRY

void WizardFourthStepUCViewModel::setMessage(const Text& value) {
    change(message_, value, "Message");
}

void WizardFourthStepUCViewModel::setCanCreate(bool value) {
    change(canCreate_, value, "CanCreate");
}

void WizardFourthStepUCViewModel::OnClick(const void*, const void*) {
    Platform::StartWithoutWaiting(Create());
}

QCoro::Task<> WizardFourthStepUCViewModel::Create() {
    return create(life(), client_);
}

QCoro::Task<> WizardFourthStepUCViewModel::create(std::shared_ptr<Life>, std::shared_ptr<RESTClient>) {
    co_return;
}
