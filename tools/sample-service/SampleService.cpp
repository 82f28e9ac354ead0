#include "tools/sample-service/SampleService.h"

#include "DataModel/AdvancedAttributeMappingModel.h"
#include "DataModel/ComboModel.h"
#include "DataModel/ComboModelInt.h"
#include "DataModel/Json.h"
#include "DataModel/SelectionModelWithFilter.h"
#include "ViewModels/StoreTreeViewModel.h"

#include "tests/support/FakeShop.h"
#include "tests/support/FakeWizardService.h"

#include <QUuid>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace SampleService {

using TestSupport::FakeReply;
using TestSupport::RecordedRequest;

namespace {

struct Shop {
    const char* id;
    const char* label;
    const char* domain;
    const char* companyDb;
    const char* companyName;
    const char* lastSync;
    int warehouseLevel;
};

const Shop shops[] = {
    {"1", "Alpine Outfitters", "https://shop.alpine-outfitters.example", "SBO_ALPINE",
     "Alpine Outfitters GmbH", "2024-05-14T06:30:00", 1},
    {"2", "Harbor Home & Garden", "https://www.harborhome.example", "SBO_HARBOR", "Harbor Home & Garden Ltd.",
     "2024-05-14T06:45:00", 0},
    {"3", "Copperleaf Coffee Roasters", "https://copperleaf-coffee.example", "SBO_COPPERLEAF",
     "Copperleaf Coffee Roasters Inc.", "2024-05-13T22:10:00", 2},
};

template <class Entry> Ref<Entry> chosen(decltype(Entry::Code) code, const char* name) {
    auto entry = std::make_shared<Entry>();
    entry->Code = std::move(code);
    entry->Name = name;
    return entry;
}

std::string storeList() {
    List<StoreTreeViewModel> stores;
    for (const Shop& shop : shops) {
        auto store = std::make_shared<StoreTreeViewModel>();
        store->TL_STR_ID = shop.id;
        store->TL_STR_REL_NAME = shop.label;
        store->TL_STR_DOM = shop.domain;
        store->TL_STR_NAME = "base";
        store->TL_STR_USR = "tradeloom_integration";
        store->TL_STR_SAP_SRVR = "sap-hana.internal.example:30015";
        store->TL_STR_SAP_SRVR_T = 3;
        store->TL_STR_SAP_L_SRV = "sap-license.internal.example";
        store->TL_STR_SAP_L_SPRT = 40000;
        store->TL_STR_SAP_C_DB = shop.companyDb;
        store->TL_STR_SAP_C_NAM = shop.companyName;
        store->TL_STR_SAP_C_USR = "manager";
        store->TL_STR_ECTYPE = 1;
        store->TL_STR_ERPTYPE = 1;
        store->TL_STR_ACCNT_SYN = true;
        store->TL_STR_ACCNT_CUS = "C20000";
        store->TL_STR_CAT_SYNC = true;
        store->TL_STR_PL_SYN = true;
        store->TL_STR_PL_RET = "1";
        store->TL_STR_PR_SYN = true;
        store->TL_STR_PR_ICF = "ItemCode";
        store->TL_STR_PR_INF = "ItemName";
        store->TL_STR_WH_SYN = true;
        store->TL_STR_WH_LEVL = shop.warehouseLevel;
        store->TL_STR_OR_SYN = true;
        store->TL_STR_OR_PAS = 1;
        store->TL_STR_OR_TAX = "S1";
        store->TL_STR_OR_FRE = "1";
        store->TL_STR_OR_DTU = 1;
        store->TL_STR_OR_DTUP = 2;
        store->TL_STR_OR_PAYT = 3;
        store->TL_STR_AC_DSP = 1;
        store->TL_STR_AC_DCG = 101;
        store->TL_STR_LAST_SYN = shop.lastSync;
        store->TL_STR_SYNC_EVR = 15;
        store->TL_STR_TIMEFOR = "yyyy-MM-dd HH:mm";
        // A store travels with its selections, which name the same codes as its columns.
        store->setDefaultAccountCustomer(chosen<ComboModel>("C20000", "Web Shop Customers"));
        store->setDefaultSalesEmployee(chosen<ComboModelInt>(1, "Sophie Klein"));
        store->setDefaultCustomerGroup(chosen<ComboModelInt>(101, "Web Shop"));
        store->setRetailPriceList(chosen<ComboModel>("1", "Retail"));
        store->setSelectedItemCode(chosen<ComboModel>("ItemCode", "Item No."));
        store->setSelectedItemName(chosen<ComboModel>("ItemName", "Item Description"));
        store->setSelectedTaxModel(chosen<ComboModel>("S1", "Output VAT 19%"));
        store->setSelectedFreightModel(chosen<ComboModel>("1", "Shipping"));
        store->setSelectedPaymentTermsModel(chosen<ComboModelInt>(3, "Prepaid / Credit Card"));
        stores.push_back(std::move(store));
    }
    return Json::ListToJson(stores);
}

// A choice list of ComboModel or ComboModelInt entries, as code and name.
template <class Entry>
std::string choices(std::vector<std::pair<decltype(Entry::Code), const char*>> entries) {
    List<Entry> list;
    for (const auto& [code, name] : entries) {
        auto entry = std::make_shared<Entry>();
        entry->Code = code;
        entry->Name = name;
        list.push_back(std::move(entry));
    }
    return Json::ListToJson(list);
}

const auto codes = choices<ComboModel>;
const auto numbers = choices<ComboModelInt>;

// The ERP value lists under their paths; the same for every company database.
std::map<QByteArray, std::string> valueLists() {
    return {
        {"/SAP/GetPriceLists",
         codes({{"1", "Retail"}, {"2", "Wholesale"}, {"3", "Distributor"}, {"4", "Online Promotions"}})},
        {"/SAP/GetBPs", codes({{"C10000", "Walk-in Customer"},
                               {"C20000", "Web Shop Customers"},
                               {"C30000", "Marketplace Orders"},
                               {"C40000", "Key Accounts"}})},
        {"/SAP/GetSalesEmp",
         numbers(
             {{-1, "-No Sales Employee-"}, {1, "Sophie Klein"}, {2, "Marco Rossi"}, {3, "Aisha Rahman"}})},
        {"/SAP/GetBPGroups",
         numbers({{100, "Customers"}, {101, "Web Shop"}, {102, "Wholesale"}, {103, "Distributors"}})},
        {"/SAP/GetItemCodeFields", codes({{"ItemCode", "Item No."},
                                          {"ItemName", "Item Description"},
                                          {"CodeBars", "Bar Code"},
                                          {"SuppCatNum", "Mfr Catalog No."},
                                          {"U_WebSKU", "Web SKU (UDF)"}})},
        {"/SAP/GetTaxCodesList",
         codes({{"EX", "Exempt"}, {"S1", "Output VAT 19%"}, {"S2", "Output VAT 7%"}, {"S0", "Zero Rated"}})},
        {"/SAP/GetFreightsList", codes({{"1", "Shipping"},
                                        {"2", "Express Shipping"},
                                        {"3", "Handling Fee"},
                                        {"4", "Shipping Discount"}})},
        {"/SAP/GetPaymtTrm",
         numbers({{-1, "Cash Basic"}, {1, "Net 30"}, {2, "Net 60"}, {3, "Prepaid / Credit Card"}})},
        {"/SAP/GetOrderFields", codes({{"NumAtCard", "Customer Ref. No."},
                                       {"Comments", "Remarks"},
                                       {"U_WebOrderId", "Web Order ID (UDF)"},
                                       {"U_WebStatus", "Web Order Status (UDF)"}})},
    };
}

FakeReply json(int status, std::string body) {
    return FakeReply(status, QByteArray::fromStdString(body));
}

// ---- the setup wizard -----------------------------------------------------------------------------------

void serveWizard(TestSupport::FakeService& service, const QByteArray& token) {
    TestSupport::ScriptWizardService(service, {token,
                                               {{"SBO_NORTHWIND", "Northwind Traders GmbH"},
                                                {"SBO_ALPINE", "Alpine Outfitters GmbH"},
                                                {"SBO_TEST", "Test Company (copy of production)"}},
                                               QUuid::createUuid().toByteArray(QUuid::WithoutBraces)});
}

// ---- filter selections and attribute mappings -------------------------------------------------------
// The same for every store; what is posted is kept for the run and read back by the next load.

struct FilterKind {
    const char* load;
    const char* save;
    std::vector<std::pair<const char*, const char*>> rows;
    std::vector<const char*> selected;
};

const std::vector<FilterKind>& filterKinds() {
    static const std::vector<FilterKind> kinds = {
        {"/SAP/GetCategoryFilters",
         "/Store/SetItemGroupFilters",
         {{"100", "Outdoor Clothing"},
          {"101", "Footwear"},
          {"102", "Camping"},
          {"103", "Climbing"},
          {"104", "Accessories"},
          {"105", "Spare Parts"}},
         {"100", "101", "102"}},
        {"/SAP/GetBPUDFFilters",
         "/Store/SetCustomerUDF",
         {{"U_WebLogin", "Web Shop Login"},
          {"U_Newsletter", "Newsletter"},
          {"U_LoyaltyNo", "Loyalty Number"}},
         {"U_WebLogin"}},
        {"/SAP/GetPriceListsFilters",
         "/Store/SetPLFilters",
         {{"1", "Retail"}, {"2", "Wholesale"}, {"3", "Distributor"}, {"4", "Online Promotions"}},
         {"1", "4"}},
        {"/SAP/GetWhsFilters",
         "/Store/SetWarehouses",
         {{"01", "Main Warehouse"},
          {"02", "Web Shop Stock"},
          {"03", "Returns"},
          {"04", "Consignment"},
          {"05", "Munich Store"}},
         {"01", "02"}},
        {"/SAP/GetPrdCatFilters",
         "/Store/SetPrdCatFilter",
         {{"C1", "New Arrivals"}, {"C2", "Sale"}, {"C3", "Bestsellers"}, {"C4", "Gift Ideas"}},
         {"C1", "C3"}},
        {"/SAP/GetPrdPropFilters",
         "/Store/SetPrdPrpFilter",
         {{"1", "Waterproof"}, {"2", "Lightweight"}, {"3", "Vegan"}, {"4", "Recycled Materials"}},
         {"1"}},
        {"/SAP/GetPrdUDFsFilters",
         "/Store/SetProductUDFS",
         {{"U_Colour", "Colour"}, {"U_Size", "Size"}, {"U_Material", "Material"}, {"U_Season", "Season"}},
         {"U_Colour", "U_Size"}},
    };
    return kinds;
}

ListPtr<SelectionModel> selectionRows(const std::vector<std::pair<const char*, const char*>>& rows,
                                      const std::vector<const char*>& selected) {
    auto list = NewList<SelectionModel>();
    for (const auto& [code, name] : rows) {
        auto row = std::make_shared<SelectionModel>();
        row->Code = code;
        row->Name = name;
        row->IsSelected = std::find_if(selected.begin(), selected.end(), [&](const char* c) {
                              return std::string(c) == code;
                          }) != selected.end();
        list->push_back(std::move(row));
    }
    return list;
}

ListPtr<AdvancedAttributeMappingModel> sampleMappings(const std::shared_ptr<List<ComboModel>>& fields) {
    const auto entry = [](const char* code, const char* name) {
        auto e = std::make_shared<ComboModel>();
        e->Code = code;
        e->Name = name;
        return e;
    };
    auto mappings = NewList<AdvancedAttributeMappingModel>();
    auto colour = std::make_shared<AdvancedAttributeMappingModel>();
    colour->MappedUDF = fields->at(0);
    colour->Type = entry("select", "Dropdown");
    colour->Scope = entry("global", "Global");
    colour->InputValidation = entry("validate-alpha", "Letters");
    colour->ApplyTo = entry("configurable", "Configurable");
    colour->ConfigurableProduct = 1;
    colour->UseInQuickSearch = 1;
    colour->VisibleInFrontEnd = 1;
    colour->MagentoID = 93;
    mappings->push_back(std::move(colour));
    return mappings;
}

template <class Handler> auto requiringToken(QByteArray token, Handler handler) {
    return [token = std::move(token), handler = std::move(handler)](const RecordedRequest& request) {
        if (request.Header("Authorization") != "Bearer " + token)
            return FakeReply(401, "{\"Message\":\"Authorization has been denied for this request.\"}");
        return handler(request);
    };
}

// Reads a posted list; an unreadable one is refused with "false".
template <class T> ListPtr<T> postedList(const RecordedRequest& request) {
    try {
        return Json::ListFromJson<List<T>>(request.Body.toStdString());
    } catch (const Json::ReadError&) {
        return nullptr;
    }
}

void serveFiltersAndMappings(TestSupport::FakeService& service, const QByteArray& token) {
    for (const FilterKind& kind : filterKinds()) {
        auto rows = std::make_shared<ListPtr<SelectionModel>>(selectionRows(kind.rows, kind.selected));
        service.Script("GET", kind.load, requiringToken(token, [rows](const RecordedRequest&) {
                           return json(200, Json::ListToJson(**rows));
                       }));
        service.Script("POST", kind.save, requiringToken(token, [rows](const RecordedRequest& request) {
                           const ListPtr<SelectionModel> posted = postedList<SelectionModel>(request);
                           if (!posted)
                               return FakeReply(200, "false");
                           for (const auto& row : **rows)
                               row->IsSelected =
                                   std::any_of(posted->begin(), posted->end(),
                                               [&](const auto& p) { return p && p->Code == row->Code; });
                           return FakeReply(200, "true");
                       }));
    }

    auto productFields = std::make_shared<SelectionModelWithFilter>();
    productFields->FilteredCollection = selectionRows(
        {{"ItemCode", "Item No."}, {"ItemName", "Item Description"}, {"CodeBars", "Bar Code"}}, {});
    productFields->FirstFilter = selectionRows(
        {{"SuppCatNum", "Mfr Catalog No."}, {"SWeight1", "Sales Weight"}, {"U_WebSKU", "Web SKU (UDF)"}}, {});
    service.Script("GET", "/Store/GetProductFields",
                   requiringToken(token, [productFields](const RecordedRequest&) {
                       return json(200, Json::ToJson(*productFields));
                   }));

    auto fields = std::make_shared<List<ComboModel>>();
    for (const auto& [code, name] :
         std::vector<std::pair<const char*, const char*>>{{"U_Colour", "Colour"},
                                                          {"U_Size", "Size"},
                                                          {"U_Material", "Material"},
                                                          {"U_Season", "Season"}}) {
        auto field = std::make_shared<ComboModel>();
        field->Code = code;
        field->Name = name;
        fields->push_back(std::move(field));
    }
    auto mappings = std::make_shared<ListPtr<AdvancedAttributeMappingModel>>(sampleMappings(fields));
    service.Script("GET", "/SAP/GetMagentoPrdUDFsFilters",
                   requiringToken(token, [fields, mappings](const RecordedRequest&) {
                       // The fields that are not mapped yet.
                       List<ComboModel> open;
                       for (const auto& f : *fields)
                           if (std::none_of((*mappings)->begin(), (*mappings)->end(), [&](const auto& m) {
                                   return m && m->MappedUDF && m->MappedUDF->Code == f->Code;
                               }))
                               open.push_back(f);
                       return json(200, Json::ListToJson(open));
                   }));
    service.Script("GET", "/Store/GetPrdPrpAttrMap",
                   requiringToken(token, [mappings](const RecordedRequest&) {
                       return json(200, Json::ListToJson(**mappings));
                   }));
    service.Script("POST", "/Store/SetPrdPrpAttrMap",
                   requiringToken(token, [mappings](const RecordedRequest& request) {
                       const ListPtr<AdvancedAttributeMappingModel> posted =
                           postedList<AdvancedAttributeMappingModel>(request);
                       if (!posted)
                           return FakeReply(200, "false");
                       *mappings = posted;
                       return FakeReply(200, "true");
                   }));
}

} // namespace

void Serve(TestSupport::FakeService& service, const QByteArray& user, const QByteArray& password) {
    const QByteArray token = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    TestSupport::ScriptServiceToken(service, user, password, token);

    const auto withToken = [token](std::string body) {
        return [token, body = std::move(body)](const RecordedRequest& request) {
            if (request.Header("Authorization") != "Bearer " + token)
                return json(401, "{\"Message\":\"Authorization has been denied for this request.\"}");
            return json(200, body);
        };
    };
    service.Script("GET", "/Store/All", withToken(storeList()));
    for (auto& [path, body] : valueLists())
        service.Script("GET", path, withToken(std::move(body)));
    serveWizard(service, token);
    serveFiltersAndMappings(service, token);
}

void ServeShop(TestSupport::FakeService& service, const QByteArray& user, const QByteArray& password) {
    const TestSupport::ShopAdmin admin{user, password, QUuid::createUuid().toByteArray(QUuid::Id128)};
    TestSupport::ScriptShop(service, admin,
                            {{1, "base", "Main Website", 1},
                             {2, "outlet", "Outlet Store", 2},
                             {3, "wholesale", "Wholesale Portal", 3}},
                            ShopPrefix);
}

} // namespace SampleService
