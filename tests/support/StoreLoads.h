#pragma once

#include "ViewModels/MainPageViewModel.h"

#include <QTest>

namespace TestSupport {

// True once every value-list load that the menu load started for the store has put its list in (a load
// ends right after that).
inline bool ValueListsIn(const StoreTreeViewModel& s) {
    return s.DefaultAccountCustomerCollection() && s.DefaultSalesEmployeeCollection() &&
           s.DefaultCustomerGroupCollection() && s.RetailPriceListCollection() &&
           s.ProductCodeFieldCollection() && s.DocTypeForStatusUpdateCollection() &&
           s.DocTypeForStatusUpdateCollectionPayment() &&
           (s.OrderFieldsModelCollection() || !s.TL_STR_OR_PAS) && s.TaxModelCollection() &&
           s.FreightModelCollection() && s.PaymentTermsModelCollection();
}

inline bool StoreLoadsDone(const MainPageViewModel& vm) {
    if (!vm.Stores())
        return true;
    for (const auto& entry : *vm.Stores()) {
        const bool fixed = entry->TL_STR_REL_NAME == MainPageViewModel::StartLabel ||
                           entry->TL_STR_REL_NAME == MainPageViewModel::WizardLabel;
        if (!fixed && !ValueListsIn(*entry))
            return false;
    }
    return true;
}

// Waits for the loads that the menu load started, so that a test leaves no read behind it.
inline void WaitForStoreLoads(const MainPageViewModel& vm) {
    QTRY_VERIFY_WITH_TIMEOUT(StoreLoadsDone(vm), 10000);
}

} // namespace TestSupport
