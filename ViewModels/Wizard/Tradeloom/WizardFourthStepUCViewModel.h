#pragma once

#include "DataModel/StoreForWizardModel.h"
#include "DataModel/Types.h"
#include "ViewModels/RESTClient.h"
#include "ViewModels/Wizard/WizardStepViewModel.h"

#include <QCoro/QCoroTask>

#include <memory>

// Wizard step 5: the new store's name in the store menu and its synchronisation switches, then the
// creation of the store from the whole shared record. A created store makes the wizard's service entries
// the stored settings. The record must be handed in before the step is used.
class WizardFourthStepUCViewModel final : public WizardStepViewModel {
public:
    WizardFourthStepUCViewModel();

    [[nodiscard]] bool SynAccounts() const;
    void setSynAccounts(bool value);
    [[nodiscard]] bool SyncPriceLists() const;
    void setSyncPriceLists(bool value);
    [[nodiscard]] bool SyncCategories() const;
    void setSyncCategories(bool value);
    [[nodiscard]] bool SyncProducts() const;
    void setSyncProducts(bool value);
    [[nodiscard]] bool SyncInventory() const;
    void setSyncInventory(bool value);
    [[nodiscard]] bool SyncOrders() const;
    void setSyncOrders(bool value);
    [[nodiscard]] const Text& TLUrl() const { return tlUrl_; }
    void setTLUrl(const Text& value) { tlUrl_ = value; }
    [[nodiscard]] const Text& TLUser() const { return tlUser_; }
    void setTLUser(const Text& value) { tlUser_ = value; }
    [[nodiscard]] const Text& TLPass() const { return tlPass_; }
    void setTLPass(const Text& value) { tlPass_ = value; }
    [[nodiscard]] const Text& RelationshipName() const;
    void setRelationshipName(const Text& value);
    [[nodiscard]] const Ref<StoreForWizardModel>& StoreSettings() const { return storeSettings_; }
    void setStoreSettings(const Ref<StoreForWizardModel>& value) { storeSettings_ = value; }

    // What the last creation achieved; absent until a store was created.
    [[nodiscard]] const Text& Message() const { return message_; }
    void setMessage(const Text& value);
    // The create button can be used: no creation is running and none has succeeded.
    [[nodiscard]] bool CanCreate() const { return canCreate_; }

    // The create button: starts Create without waiting.
    void OnClick(const void* sender = nullptr, const void* e = nullptr);
    // Posts the record to create the store; on success stores the wizard's service entries. Does nothing
    // while CanCreate is false. Completes when the reply is handled; the task may be dropped.
    QCoro::Task<> Create();
    // Nothing to evaluate: the last step has no completion.
    void EvaluateState() {}

private:
    static QCoro::Task<> create(std::shared_ptr<Life> life, std::shared_ptr<RESTClient> client);
    void setCanCreate(bool value);

    Text tlUrl_;
    Text tlUser_;
    Text tlPass_;
    Ref<StoreForWizardModel> storeSettings_;
    Text message_;
    bool canCreate_ = true;
    std::shared_ptr<RESTClient> client_;
};
