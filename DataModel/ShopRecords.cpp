#include "DataModel/ShopRecords.h"

ProductModel::ProductModel() {
    Attributes = NewList<AttributeModel>();
    Stock = NewList<StockLvlModel>();
    PeriodAndVolumeDiscounts = NewList<PeriodDiscountModel>();
    MediaInformation = NewList<MediaModel>();
    ChildIDs = std::make_shared<IntListPtr::element_type>();
    CategoryIDs = std::make_shared<IntListPtr::element_type>();
}

double ProductModel::GetStock() const {
    double sum = 0;
    if (!Stock)
        return sum;
    for (const auto& entry : *Stock) {
        if (!entry)
            continue;
        switch (StockModel) {
        case 0:
            sum += entry->OnHand;
            break;
        case 1:
            sum += entry->Available();
            break;
        default:
            sum += entry->Custom;
            break;
        }
    }
    return sum;
}
