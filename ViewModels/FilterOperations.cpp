/*
 * Builds the store's filter, product-field and attribute-mapping requests and hands them to
 * ServiceProtocol to be sent and decoded. The Try methods form a path, let storeRead or storeWrite
 * append the store query, and return a ReadResult that also tells of failure. The methods without
 * the prefix wrap their Try counterpart in valueOf and pass on the bare value. The query is taken
 * while the method is being called, so a later change of the current store does not redirect a
 * request that has been started.
 */
#include "ViewModels/StaticViewModel.h"

#include <utility>

using ServiceProtocol::ServiceRequest;

namespace {

// The last path segment of a filter read and of a filter write, by selection kind; the two are named
// independently. A kind without an action leaves the path at its prefix.
const char* loadAction(EnSelectionType kind) {
    switch (kind) {
    case EnSelectionType::Categories:
        return "GetCategoryFilters";
    case EnSelectionType::BusinessPartnersUDF:
        return "GetBPUDFFilters";
    case EnSelectionType::PriceLists:
        return "GetPriceListsFilters";
    case EnSelectionType::Warehouse:
        return "GetWhsFilters";
    case EnSelectionType::ProductCategories:
        return "GetPrdCatFilters";
    case EnSelectionType::ProductProperties:
        return "GetPrdPropFilters";
    case EnSelectionType::ProductUDF:
        return "GetPrdUDFsFilters";
    default:
        return "";
    }
}

// A new filter kind needs a case here and in loadAction. Warehouse, for example, is read from
// "/SAP/GetWhsFilters" but written to "/Store/SetWarehouses", so neither name can be derived from
// the other.
const char* saveAction(EnSelectionType kind) {
    switch (kind) {
    case EnSelectionType::Categories:
        return "SetItemGroupFilters";
    case EnSelectionType::BusinessPartnersUDF:
        return "SetCustomerUDF";
    case EnSelectionType::PriceLists:
        return "SetPLFilters";
    case EnSelectionType::Warehouse:
        return "SetWarehouses";
    case EnSelectionType::ProductCategories:
        return "SetPrdCatFilter";
    case EnSelectionType::ProductProperties:
        return "SetPrdPrpFilter";
    case EnSelectionType::ProductUDF:
        return "SetProductUDFS";
    default:
        return "";
    }
}

ServiceRequest storeRead(const std::string& path) {
    return ServiceRequest::Read(path + StaticViewModel::StoreQuery());
}

// A null list is sent as the body "[]", the same as an empty one, so the request still goes out.
template <class L> ServiceRequest storeWrite(const std::string& path, const L& list) {
    return ServiceRequest::Write(path + StaticViewModel::StoreQuery(), list ? Json::ListToJson(*list) : "[]");
}

// Takes the task by value, so the coroutine frame owns it until the answer arrives. Failure
// details end here: a caller that must tell a failed request from its value uses the Try method
// instead.
template <class T> QCoro::Task<T> valueOf(QCoro::Task<ReadResult<T>> read) {
    ReadResult<T> result = co_await std::move(read);
    // The explicit move is needed because a member of a local is not moved implicitly on return;
    // without it the value would be copied.
    co_return std::move(result.Value);
}

} // namespace

QCoro::Task<ReadResult<ListPtr<SelectionModel>>>
StaticViewModel::TryGetFilters(EnSelectionType prmSelectionType) {
    // The prefix has to be a std::string, since two plain character pointers cannot be joined with
    // +.
    return ServiceProtocol::TryReadList<SelectionModel>(
        storeRead(std::string("/SAP/") + loadAction(prmSelectionType)));
}

// The bool is the service's own answer, and the ReadResult around it tells whether an answer came,
// so a "false" reply differs from a failed request.
QCoro::Task<ReadResult<bool>> StaticViewModel::TryPostFilters(EnSelectionType prmSelectionType,
                                                              ListPtr<SelectionModel> pPriceLIsts) {
    return ServiceProtocol::TryReadBoolean(
        storeWrite(std::string("/Store/") + saveAction(prmSelectionType), pPriceLIsts));
}

QCoro::Task<ReadResult<std::shared_ptr<SelectionModelWithFilter>>>
StaticViewModel::TryGetFiltersWithFilters(EnSelectionType prmSelectionType) {
    // ProductFields is the one kind with an action here, and loadAction has no case for it, so
    // product fields are read through this method.
    const char* action = prmSelectionType == EnSelectionType::ProductFields ? "GetProductFields" : "";
    return ServiceProtocol::TryReadRecord<SelectionModelWithFilter>(
        storeRead(std::string("/Store/") + action));
}

QCoro::Task<ReadResult<ListPtr<AdvancedAttributeMappingModel>>> StaticViewModel::TryGetAttributeMappings() {
    return ServiceProtocol::TryReadList<AdvancedAttributeMappingModel>(storeRead("/Store/GetPrdPrpAttrMap"));
}

QCoro::Task<ReadResult<bool>>
StaticViewModel::TryPostAttributeMappings(ListPtr<AdvancedAttributeMappingModel> prmAttributeMappings) {
    return ServiceProtocol::TryReadBoolean(storeWrite("/Store/SetPrdPrpAttrMap", prmAttributeMappings));
}

QCoro::Task<ReadResult<ListPtr<ComboModel>>> StaticViewModel::TryGetAdvancedProductUDF() {
    return ServiceProtocol::TryReadList<ComboModel>(storeRead("/SAP/GetMagentoPrdUDFsFilters"));
}

QCoro::Task<ListPtr<SelectionModel>> StaticViewModel::GetFilters(EnSelectionType prmSelectionType) {
    return valueOf(TryGetFilters(prmSelectionType));
}

QCoro::Task<bool> StaticViewModel::PostFilters(EnSelectionType prmSelectionType,
                                               ListPtr<SelectionModel> pPriceLIsts) {
    return valueOf(TryPostFilters(prmSelectionType, std::move(pPriceLIsts)));
}

QCoro::Task<std::shared_ptr<SelectionModelWithFilter>>
StaticViewModel::GetFiltersWithFilters(EnSelectionType prmSelectionType) {
    return valueOf(TryGetFiltersWithFilters(prmSelectionType));
}

QCoro::Task<ListPtr<AdvancedAttributeMappingModel>> StaticViewModel::GetAttributeMappings() {
    return valueOf(TryGetAttributeMappings());
}

QCoro::Task<bool>
StaticViewModel::PostAttributeMappings(ListPtr<AdvancedAttributeMappingModel> prmAttributeMappings) {
    return valueOf(TryPostAttributeMappings(std::move(prmAttributeMappings)));
}

QCoro::Task<ListPtr<ComboModel>> StaticViewModel::GetAdvancedProductUDF() {
    return valueOf(TryGetAdvancedProductUDF());
}
