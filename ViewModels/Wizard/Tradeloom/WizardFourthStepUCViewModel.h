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
    // The token that the service at TLUrl gave this login; the creation carries it.
    [[nodiscard]] const Text& TLToken() const { return tlToken_; }
    void setTLToken(const Text& value) { tlToken_ = value; }
    [[nodiscard]] const Text& RelationshipName() const;
    void setRelationshipName(const Text& value);
    [[nodiscard]] const Ref<StoreForWizardModel>& StoreSettings() const { return storeSettings_; }
    void setStoreSettings(const Ref<StoreForWizardModel>& value) { storeSettings_ = value; }

    // The create button can be used: the store has a name, no creation is running and none has
    // succeeded.
    [[nodiscard]] bool CanCreate() const { return CanCreate(RelationshipName()); }
    // The same for a name not yet handed over.
    [[nodiscard]] bool CanCreate(const Text& name) const;
    // A name has at least one character that is not a blank.
    [[nodiscard]] static bool IsName(const Text& name);
    static constexpr const char* NameWanted = "Enter a name for the store.";

    // The create button: starts Create without waiting.
    void OnClick(const void* sender = nullptr, const void* e = nullptr);
    // Posts the record to create the store; on success stores the wizard's service entries. Does nothing
    // while a creation runs or after one succeeded, and sends nothing for a store without a name. Completes
    // when the reply is handled; the task may be dropped.
    QCoro::Task<> Create();
    // Nothing to evaluate: the last step has no completion.
    void EvaluateState() {}

private:
    static QCoro::Task<> create(std::shared_ptr<Life> life, std::shared_ptr<RESTClient> client);
    void setIdle(bool value);

    Text tlUrl_;
    Text tlUser_;
    Text tlPass_;
    Text tlToken_;
    Ref<StoreForWizardModel> storeSettings_;
    bool idle_ = true;
    std::shared_ptr<RESTClient> client_;
};
