/*
 * Derives the item field's name from the shop type; the connection calls all throw.
 */
#include "ViewModels/EcommerceModels.h"

Text MagentoModel::ECommerceItemID() const {
    switch (ECommerceType_) {
    case EnEcommerceType::Magento:
        return "KOLVE_MG_ITM_ID";
    case EnEcommerceType::BigCommerce:
        return "KOLVE_BC_ITM_ID";
    // Also covers a type that was never set, unless its zero value is one of the two above.
    default:
        return "KOLVE_ITM_ID";
    }
}

bool MagentoModel::ConnectToEcommerce() {
    throw Platform::NotImplementedError();
}

bool MagentoModel::DisconnectFromEcommerce() {
    throw Platform::NotImplementedError();
}

bool MagentoModel::Synchronize() {
    throw Platform::NotImplementedError();
}
