#pragma once

#include "DataModel/TL_STORES.h"
#include "ViewModels/StaticViewModel.h"

// Points the facade's store context at a store: its company database, identifier, ERP and shop types.
inline void PointStoreContextAt(const TL_STORES& store) {
    StaticViewModel::TL_STR_SAP_C_DB = store.TL_STR_SAP_C_DB;
    StaticViewModel::TL_STR_ID = store.TL_STR_ID;
    StaticViewModel::TL_STR_ERPTYPE = static_cast<EnERPType>(store.TL_STR_ERPTYPE);
    StaticViewModel::TL_STR_ECTYPE = static_cast<EnEcommerceType>(store.TL_STR_ECTYPE);
}

// While it lives, the store context is the store's; afterwards it is what it was. Requests built meanwhile
// concern that store, whichever store the rest of the program has selected.
class StoreContextOf final {
public:
    explicit StoreContextOf(const TL_STORES& store)
        : database_(StaticViewModel::TL_STR_SAP_C_DB), id_(StaticViewModel::TL_STR_ID),
          erpType_(StaticViewModel::TL_STR_ERPTYPE), ecommerceType_(StaticViewModel::TL_STR_ECTYPE) {
        PointStoreContextAt(store);
    }
    ~StoreContextOf() {
        StaticViewModel::TL_STR_SAP_C_DB = std::move(database_);
        StaticViewModel::TL_STR_ID = std::move(id_);
        StaticViewModel::TL_STR_ERPTYPE = erpType_;
        StaticViewModel::TL_STR_ECTYPE = ecommerceType_;
    }
    StoreContextOf(const StoreContextOf&) = delete;
    StoreContextOf& operator=(const StoreContextOf&) = delete;

private:
    Text database_;
    Text id_;
    EnERPType erpType_;
    EnEcommerceType ecommerceType_;
};
