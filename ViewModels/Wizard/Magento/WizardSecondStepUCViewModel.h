#pragma once

#include "DataModel/ComboModel.h"
#include "DataModel/StoreForWizardModel.h"
#include "DataModel/Types.h"
#include "Platform/ObservableList.h"
#include "ViewModels/Wizard/WizardStepViewModel.h"

#include <QCoro/QCoroTask>

#include <memory>

// Wizard step 3 for a Magento shop: the shop's address and administrator login, checked against the shop's
// REST interface, and the website that the new store serves. Entries and choice live in the shared record
// (TL_STR_DOM, TL_STR_USR, TL_STR_PAS, TL_STR_ID), which must be handed in before the step is used.
class WizardSecondStepUCViewModel final : public WizardStepViewModel {
public:
    using ComboList = std::shared_ptr<Platform::ObservableList<ComboModel>>;

    WizardSecondStepUCViewModel();

    [[nodiscard]] const Ref<StoreForWizardModel>& StoreSettings() const { return storeSettings_; }
    void setStoreSettings(const Ref<StoreForWizardModel>& value) { storeSettings_ = value; }
    [[nodiscard]] const Text& Url() const;
    void setUrl(const Text& value);
    [[nodiscard]] const Text& User() const;
    void setUser(const Text& value);
    [[nodiscard]] const Text& Pass() const;
    void setPass(const Text& value);
    // The shop's websites, without its admin website; absent until a list was loaded.
    [[nodiscard]] const ComboList& Stores() const { return stores_; }
    void setStores(const ComboList& value);
    [[nodiscard]] const Ref<ComboModel>& SelectedStore() const { return selectedStore_; }
    // Another entry writes its code into TL_STR_ID; no entry changes nothing.
    void setSelectedStore(const Ref<ComboModel>& value);
    // The website choice can be used.
    [[nodiscard]] bool StoreIsEnabled() const { return storeIsEnabled_; }
    void setStoreIsEnabled(bool value);

    // The connect button: with address, user and password given, starts Connect without waiting;
    // otherwise the step is not complete and nothing is sent.
    void OnClick(const void* sender = nullptr, const void* e = nullptr);
    // Requests a shop administrator token, then the shop's websites. Completes when both are answered
    // (or the first failed); the task may be dropped.
    QCoro::Task<> Connect();

private:
    static QCoro::Task<> connect(std::shared_ptr<Life> life);

    Ref<StoreForWizardModel> storeSettings_;
    ComboList stores_;
    Ref<ComboModel> selectedStore_;
    bool storeIsEnabled_ = false;
};
