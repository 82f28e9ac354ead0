#include "tools/sample-service/SampleService.h"

#include "DataModel/ComboModel.h"
#include "DataModel/ComboModelInt.h"
#include "DataModel/Json.h"
#include "ViewModels/StoreTreeViewModel.h"

#include "tests/support/FakeShop.h"
#include "tests/support/FakeWizardService.h"

#include <QUuid>

#include <map>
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
