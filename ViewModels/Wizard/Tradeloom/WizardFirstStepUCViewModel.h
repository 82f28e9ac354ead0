#pragma once

#include "DataModel/ComboModel.h"
#include "DataModel/StoreForWizardModel.h"
#include "DataModel/Types.h"
#include "Platform/ObservableList.h"
#include "ViewModels/ViewModelBase.h"

#include <memory>

// Wizard step 2: the shop platform and the ERP of the new store, written into the shared record as codes.
class WizardFirstStepUCViewModel final : public ViewModelBase {
public:
    using ComboList = std::shared_ptr<Platform::ObservableList<ComboModel>>;

    // Fills the choice lists: every shop platform and every ERP, in ascending order of code.
    WizardFirstStepUCViewModel();

    [[nodiscard]] const Ref<ComboModel>& SelectedeCommerceOption() const { return selectedeCommerceOption_; }
    // Another entry writes its code into TL_STR_ECTYPE and evaluates the step; no entry changes nothing.
    void setSelectedeCommerceOption(const Ref<ComboModel>& value);
    [[nodiscard]] const Ref<ComboModel>& SelectedERPOption() const { return selectedERPOption_; }
    // Another entry writes its code into TL_STR_ERPTYPE and evaluates the step; no entry changes nothing.
    void setSelectedERPOption(const Ref<ComboModel>& value);
    [[nodiscard]] const ComboList& EcommerceEnum() const { return ecommerceEnum_; }
    void setEcommerceEnum(const ComboList& value);
    [[nodiscard]] const ComboList& ERPEnum() const { return erpEnum_; }
    void setERPEnum(const ComboList& value);
    [[nodiscard]] const Ref<StoreForWizardModel>& StoreSettings() const { return storeSettings_; }
    void setStoreSettings(const Ref<StoreForWizardModel>& value) { storeSettings_ = value; }
    [[nodiscard]] bool StateIsValid() const { return stateIsValid_; }
    void setStateIsValid(bool value);

    // Chooses Magento and SAP where nothing is chosen yet; the step is complete when both are chosen.
    void EvaluateState();

private:
    Ref<ComboModel> selectedeCommerceOption_;
    Ref<ComboModel> selectedERPOption_;
    ComboList ecommerceEnum_;
    ComboList erpEnum_;
    Ref<StoreForWizardModel> storeSettings_;
    bool stateIsValid_ = false;
};
