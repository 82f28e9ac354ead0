/*
 * Turns a FakeService into a small integration service that remembers what is posted to it. Serve
 * makes a bearer token, loads or builds a State and registers handlers that share this State
 * through a shared pointer. A request passes the token check first, then its handler reads the
 * State or changes it; changes run through keeping, so that the files follow at once. Value lists
 * and companies are put together once, while scripting. The State must be loaded before the filter
 * and mapping routes are scripted, because these read it while they are set up.
 */
#include "tools/sample-service/SampleService.h"

#include "DataModel/AdvancedAttributeMappingModel.h"
#include "DataModel/ComboModel.h"
#include "DataModel/ComboModelInt.h"
#include "DataModel/Json.h"
#include "DataModel/SelectionModelWithFilter.h"
#include "ViewModels/StoreTreeViewModel.h"

#include "tests/support/FakeShop.h"
#include "tests/support/FakeWizardService.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUuid>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace SampleService {

using TestSupport::FakeReply;
using TestSupport::RecordedRequest;

namespace {

// Only what differs between the sample stores; sampleStores gives them the rest in common. The
// company fields are also read by serveWizard, which makes the same databases known to the ERP
// login.
struct Shop {
    const char* id;
    const char* label;
    const char* companyDb;
    const char* companyName;
    const char* lastSync;
    int warehouseLevel;
};

const Shop shops[] = {
    {"1", "Alpine Outfitters", "SBO_ALPINE", "Alpine Outfitters GmbH", "2024-05-14T06:30:00", 1},
    {"2", "Harbor Home & Garden", "SBO_HARBOR", "Harbor Home & Garden Ltd.", "2024-05-14T06:45:00", 0},
    {"3", "Copperleaf Coffee Roasters", "SBO_COPPERLEAF", "Copperleaf Coffee Roasters Inc.",
     "2024-05-13T22:10:00", 2},
};

// The type of the code follows the entry type, so one template serves both text codes and whole
// numbers.
template <class Entry> Ref<Entry> chosen(decltype(Entry::Code) code, const char* name) {
    auto entry = std::make_shared<Entry>();
    entry->Code = std::move(code);
    entry->Name = name;
    return entry;
}

// The sample stores as they are before anything was saved: each on the sample's own shop.
List<StoreTreeViewModel> sampleStores(const std::string& shopAddress, const Options& options) {
    List<StoreTreeViewModel> stores;
    for (const Shop& shop : shops) {
        auto store = std::make_shared<StoreTreeViewModel>();
        store->TL_STR_ID = shop.id;
        store->TL_STR_REL_NAME = shop.label;
        // All sample stores point at the one shop that the service itself plays. State::Load
        // relies on this address being a prefix of the saved one when it moves the stores to a new
        // port.
        store->TL_STR_DOM = shopAddress;
        store->TL_STR_NAME = "base";
        store->TL_STR_USR = options.ShopUser.toStdString();
        store->TL_STR_PAS = options.ShopPassword.toStdString();
        store->TL_STR_SAP_SRVR = "sap-hana.internal.example:30015";
        store->TL_STR_SAP_SRVR_T = 9; // SAP HANA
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
        // The selections must agree with the columns set above and with valueLists. The customer
        // group, for instance, is 101 in TL_STR_AC_DCG, 101 here and 101 "Web Shop" under
        // "/SAP/GetBPGroups"; change all three together.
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
    return stores;
}

// A choice list of ComboModel or ComboModelInt entries, as code and name.
template <class Entry>
std::string choices(std::vector<std::pair<decltype(Entry::Code), const char*>> entries) {
    // The list is turned into JSON text right here, so a request for it later only copies a string
    // and cannot alter the entries.
    List<Entry> list;
    for (const auto& [code, name] : entries) {
        auto entry = std::make_shared<Entry>();
        entry->Code = code;
        entry->Name = name;
        list.push_back(std::move(entry));
    }
    return Json::ListToJson(list);
}

// Pointers to the two instantiations. Their parameter type is already fixed, which lets valueLists
// pass plain braced lists.
const auto codes = choices<ComboModel>;
const auto numbers = choices<ComboModelInt>;

// The ERP value lists under their paths; the same for every company database.
std::map<QByteArray, std::string> valueLists() {
    // A code that sampleStores uses as a selection has to be listed here too, such as "S1" among
    // the tax codes or 3 among the payment terms. Serve takes the keys as the paths of GET routes.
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

// The body must already be JSON text; it is sent as it stands.
FakeReply json(int status, std::string body) {
    return FakeReply(status, QByteArray::fromStdString(body));
}

// A refusal as the service words it.
FakeReply refused(int status, const std::string& message) {
    // The double braces make an object with one key, so a refusal reads {"Message":"..."}, the
    // same shape as the wizard's failed login.
    return FakeReply(status, QByteArray::fromStdString(nlohmann::json{{"Message", message}}.dump()));
}

// Wraps a handler so that it runs only for a request with the right bearer token. Since the check
// comes first, a denied request never touches the State. Token and handler are moved into the
// lambda, which therefore depends on nothing in the calling function.
template <class Handler> auto requiringToken(QByteArray token, Handler handler) {
    return [token = std::move(token), handler = std::move(handler)](const RecordedRequest& request) {
        if (request.Header("Authorization") != "Bearer " + token)
            return TestSupport::AuthorizationDenied();
        return handler(request);
    };
}

// Reads a posted list; an unreadable one is refused with "false".
template <class T> ListPtr<T> postedList(const RecordedRequest& request) {
    // Only a read error is turned into null; any other exception passes through. The callers test
    // for null before they call keeping, so an unreadable post changes neither the memory nor the
    // files.
    try {
        return Json::ListFromJson<List<T>>(request.Body.toStdString());
    } catch (const Json::ReadError&) {
        return nullptr;
    }
}

// ---- what the service keeps -----------------------------------------------------------------------------
// The stores, the filter selections and the attribute mappings as they were last posted. With a folder
// they outlive the process; its files hold the stores' passwords as saved, so only the user may read them.

class State {
public:
    // An empty folder means memory only: Load then finds nothing and Keep writes nothing. The
    // address is the one the service has in this run.
    State(QString folder, std::string address) : folder_(std::move(folder)), address_(std::move(address)) {}

    // The order is the order of the listing: an update keeps a store's place, and a created store
    // goes to the end.
    List<StoreTreeViewModel> Stores;
    std::map<std::string, std::vector<std::string>> Selections; // the selected codes by save path
    // Null until Load or a sample fills it. The mapping handlers dereference it without a test, so
    // it must be set before they can run.
    ListPtr<AdvancedAttributeMappingModel> Mappings;

    [[nodiscard]] std::string ShopAddress() const { return address_ + ShopPrefix.toStdString(); }

    // What an earlier run kept; false when there is nothing (or nothing readable) to take.
    bool Load() {
        // state.json alone decides whether there is an earlier run to take over. The other two
        // files are then expected as well, and a missing one ends in the catch below.
        if (folder_.isEmpty() || !QFile::exists(path("state.json")))
            return false;
        try {
            // This parse throws on malformed text, unlike those in the request handlers, so damage
            // to any of the files leads to the same catch.
            const nlohmann::json state = nlohmann::json::parse(read("state.json"));
            Stores = *Json::ListFromJson<List<StoreTreeViewModel>>(read("stores.json"));
            Mappings = Json::ListFromJson<List<AdvancedAttributeMappingModel>>(read("mappings.json"));
            for (const auto& [savePath, codes] : state.at("selections").items())
                Selections[savePath] = codes.get<std::vector<std::string>>();
            // The sample's own shop moves with the service's port.
            const std::string earlierShop = state.at("address").get<std::string>() + ShopPrefix.toStdString();
            // Only the leading part is exchanged and the rest is kept. If the earlier address
            // ended in port 5000 and the present one ends in 6000, a store at the old address plus
            // ShopPrefix plus "/de" moves to the new address plus ShopPrefix plus "/de". A store
            // on any other shop keeps its address.
            for (const auto& store : Stores)
                if (store && store->TL_STR_DOM && store->TL_STR_DOM->starts_with(earlierShop))
                    store->TL_STR_DOM = ShopAddress() + store->TL_STR_DOM->substr(earlierShop.size());
            return true;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "sample-service: %s holds nothing readable (%s); starting afresh\n",
                         qPrintable(QDir::toNativeSeparators(folder_)), e.what());
            // The failure may come after some members were filled. Serve replaces only the stores
            // when Load returns false, so selections and mappings left here would mix with the
            // samples.
            Stores.clear();
            Selections.clear();
            Mappings.reset();
            return false;
        }
    }

    // Writes everything down, each file whole or not at all.
    void Keep() const {
        if (folder_.isEmpty())
            return;
        // The address is stored along with the selections because the next Load needs it to
        // recognise the stores on the sample's own shop. The empty object makes sure that
        // "selections" exists even when nothing was saved, as Load demands the key.
        nlohmann::json state = {{"address", address_}, {"selections", nlohmann::json::object()}};
        for (const auto& [savePath, codes] : Selections)
            state["selections"][savePath] = codes;
        write("state.json", state.dump(1));
        write("stores.json", Json::ListToJson(Stores));
        // Without mappings an empty JSON array is written, so that the file exists and can be
        // parsed by the next Load.
        write("mappings.json", Mappings ? Json::ListToJson(*Mappings) : "[]");
    }

    // An absent identifier finds nothing, even if a store has none itself, and null entries are
    // skipped. The result is the stored object, not a copy, which lets the update route look it up
    // again by its pointer.
    [[nodiscard]] std::shared_ptr<StoreTreeViewModel> Find(const std::optional<std::string>& id) const {
        const auto found = std::find_if(Stores.begin(), Stores.end(), [&id](const auto& store) {
            return store && id && store->TL_STR_ID == id;
        });
        return found != Stores.end() ? *found : nullptr;
    }

    // An identifier that no store has: one past the largest number among them.
    [[nodiscard]] std::string NewId() const {
        // Text that is no number converts to 0 and so does not count. The stores "1", "2" and "3"
        // give "4"; with no stores, or none with a number above 0, the result is "1".
        long long largest = 0;
        for (const auto& store : Stores)
            if (store && store->TL_STR_ID)
                largest = std::max(largest, QByteArray::fromStdString(*store->TL_STR_ID).toLongLong());
        return std::to_string(largest + 1);
    }

private:
    [[nodiscard]] QString path(const char* name) const { return folder_ + u'/' + QLatin1String(name); }

    [[nodiscard]] std::string read(const char* name) const {
        // Failure is an exception here, so that Load can treat a missing file and a malformed one
        // alike.
        QFile file(path(name));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(name + std::string(" cannot be read"));
        return file.readAll().toStdString();
    }

    void write(const char* name, const std::string& text) const {
        // mkpath also succeeds when the folder exists already, so this can run before each write.
        if (!QDir().mkpath(folder_))
            throw std::runtime_error("cannot create " + folder_.toStdString());
        // The owner needs the execute right too, because on Unix a folder cannot be entered
        // without it.
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // QSaveFile collects the text in a temporary file and puts it in place only at commit.
        // When a step fails, the object is dropped without a commit and the former file stays as
        // it was. The rights are narrowed before the first byte is written, so the passwords are
        // not exposed in between.
        QSaveFile file(path(name));
        if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
            file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
            !file.commit())
            throw std::runtime_error("cannot write " + path(name).toStdString());
    }

    QString folder_;
    std::string address_;
};

using StatePtr = std::shared_ptr<State>;

// Changes the state and keeps it; a state that cannot be written down is said as the service's error.
template <class Change> FakeReply keeping(const StatePtr& state, Change change) {
    // The change has to run first, since Keep writes the State as it finds it. If Keep throws, the
    // change stays in memory and the client gets 500 with the exception's text in place of the
    // prepared reply.
    FakeReply reply = change();
    try {
        state->Keep();
    } catch (const std::exception& e) {
        return refused(500, e.what());
    }
    return reply;
}

// ---- the stores and their commands ----------------------------------------------------------------------

void serveStores(TestSupport::FakeService& service, const QByteArray& token, const StatePtr& state) {
    // The list is turned into JSON anew for each request, so updates and created stores show at
    // once. Capturing the shared pointer keeps the State alive after Serve has returned.
    service.Script("GET", "/Store/All", requiringToken(token, [state](const RecordedRequest&) {
                       return json(200, Json::ListToJson(state->Stores));
                   }));

    // The store named by the query becomes what was posted, under its own identifier.
    service.Script("POST", TestSupport::UpdateStorePath,
                   requiringToken(token, [state](const RecordedRequest& request) {
                       // The store is looked up before the body is read: an unknown or absent
                       // identifier gives 404 whatever was posted, while a bad body for a known
                       // store gives 200 with "false".
                       const std::optional<QByteArray> id = request.QueryValue("prmeCommerce");
                       const auto stored = id ? state->Find(id->toStdString()) : nullptr;
                       if (!stored)
                           return refused(404, "There is no store " + id.value_or("").toStdString() + ".");
                       std::shared_ptr<StoreTreeViewModel> posted;
                       try {
                           posted = Json::FromJson<StoreTreeViewModel>(request.Body.toStdString());
                       } catch (const Json::ReadError&) {
                       }
                       if (!posted)
                           return FakeReply(200, "false");
                       // The identifier in the body is overridden, so a post cannot rename a store
                       // or take the identifier of another one.
                       posted->TL_STR_ID = stored->TL_STR_ID;
                       return keeping(state, [&] {
                           // Shared pointers compare by address, so exactly the entry that Find
                           // returned is exchanged, and it keeps its place in the list.
                           std::replace(state->Stores.begin(), state->Stores.end(), stored, posted);
                           return FakeReply(200, "true");
                       });
                   }));

    // The wizard's record becomes a store of its own, listed from now on.
    service.Script("POST", TestSupport::CreateStorePath,
                   requiringToken(token, [state](const RecordedRequest& request) {
                       std::shared_ptr<StoreTreeViewModel> created;
                       try {
                           created = Json::FromJson<StoreTreeViewModel>(request.Body.toStdString());
                       } catch (const Json::ReadError&) {
                       }
                       // A relationship name is the one thing a new store must bring. An
                       // unreadable body leaves the pointer null and gets the same "false" as a
                       // record without the name.
                       if (!created || !created->TL_STR_REL_NAME || created->TL_STR_REL_NAME->empty())
                           return FakeReply(200, "false");
                       // The number is taken before the store joins the list, so an identifier
                       // sent by the client neither counts nor survives.
                       created->TL_STR_ID = state->NewId();
                       return keeping(state, [&] {
                           state->Stores.push_back(created);
                           return FakeReply(200, "true");
                       });
                   }));

    // The runs name their store and bring both sessions in a flat body.
    const auto run = [state](FakeReply done) {
        // Makes a handler that runs the common checks and then gives a fixed reply. Both the State
        // pointer and the reply are copied into it, so the routes below can each have their own
        // reply from one set of checks.
        return [state, done](const RecordedRequest& request) {
            const nlohmann::json body = nlohmann::json::parse(request.Body.toStdString(), nullptr, false);
            // A missing key, a value that is no string and a body that is no object all come out
            // as absent. The checks below then refuse them without touching the JSON again.
            const auto text = [&body](const char* key) {
                return body.is_object() && body.contains(key) && body[key].is_string()
                           ? std::optional<std::string>(body[key].get<std::string>())
                           : std::nullopt;
            };
            if (!state->Find(text("eCommerceID")))
                return refused(404, "There is no store " + text("eCommerceID").value_or("") + ".");
            // Only the presence of a session is tested; any text that is not empty will do. The
            // checks go in order, so a request with an unknown store and no sessions is answered
            // with 404, not 400.
            if (text("ERPSession").value_or("").empty())
                return refused(400, "The ERP session is missing.");
            if (text("eCommerceSession").value_or("").empty())
                return refused(400, "The shop session is missing.");
            return done;
        };
    };
    service.Script("POST", TestSupport::SynchronizePath, requiringToken(token, run(FakeReply(200, "true"))));
    service.Script("POST", TestSupport::SynchronizeParentPath,
                   requiringToken(token, run(FakeReply(200, "true"))));
    service.Script("POST", TestSupport::ErpUdfsPath, requiringToken(token, run(FakeReply(200))));
    service.Script("POST", TestSupport::AddonErpUdfsPath, requiringToken(token, run(FakeReply(200))));
    // The attribute route answers both methods alike, and each needs a script of its own.
    for (const QByteArray& method : {QByteArray("POST"), QByteArray("PUT")})
        service.Script(method, TestSupport::AttributesPath, requiringToken(token, run(FakeReply(200))));
}

// ---- the setup wizard -----------------------------------------------------------------------------------

// The ERP session route serves the wizard's check and the store commands alike, for these companies.
void serveWizard(TestSupport::FakeService& service, const QByteArray& token) {
    // The companies of the sample stores must be in this list, because the ERP login refuses a
    // company that is not. The first and the last entry belong to no sample store, which leaves
    // the wizard something new to choose.
    std::vector<std::pair<std::string, std::string>> companies = {
        {"SBO_NORTHWIND", "Northwind Traders GmbH"}};
    for (const Shop& shop : shops)
        companies.emplace_back(shop.companyDb, shop.companyName);
    companies.emplace_back("SBO_TEST", "Test Company (copy of production)");
    // The session identifier is made once here, so all logins of one run receive the same one.
    TestSupport::ScriptWizardService(
        service, {token, companies, QUuid::createUuid().toByteArray(QUuid::WithoutBraces)});
}

// ---- filter selections and attribute mappings -------------------------------------------------------
// The same for every store; what is posted is kept and read back by the next load.

struct FilterKind {
    const char* load;
    // This path is also the key in State::Selections and therefore in state.json. After a change
    // of it, selections kept under the old path are no longer found and the sample's choice
    // returns.
    const char* save;
    std::vector<std::pair<const char*, const char*>> rows;
    // The codes ticked at first; they count only as long as no selection is kept for this kind.
    std::vector<const char*> selected;
};

const std::vector<FilterKind>& filterKinds() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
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
        // The code is wrapped in a string because comparing two char pointers would compare
        // addresses and not the text.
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
    // The mapping shares the first field, "U_Colour", with the list it came from. The route for
    // open fields compares codes, so at first it offers "U_Size", "U_Material" and "U_Season"
    // only. The list must not be empty, as at throws otherwise.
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

void serveFiltersAndMappings(TestSupport::FakeService& service, const QByteArray& token,
                             const StatePtr& state) {
    for (const FilterKind& kind : filterKinds()) {
        const std::string savePath = kind.save;
        // The load and the save handler of a kind hold the same rows: what the save handler ticks
        // is what the next load sends. Each pass of the loop makes rows of its own, so the kinds
        // do not affect one another.
        auto rows = std::make_shared<ListPtr<SelectionModel>>(selectionRows(kind.rows, kind.selected));
        // A kept selection replaces the sample's choice as a whole. If "03" alone was kept for the
        // warehouses, "01" and "02" lose their ticks. A kept but empty selection counts too and
        // leaves no row ticked.
        if (const auto kept = state->Selections.find(savePath); kept != state->Selections.end())
            for (const auto& row : **rows)
                row->IsSelected = std::find(kept->second.begin(), kept->second.end(),
                                            row->Code.value_or("")) != kept->second.end();
        service.Script("GET", kind.load, requiringToken(token, [rows](const RecordedRequest&) {
                           return json(200, Json::ListToJson(**rows));
                       }));
        service.Script("POST", kind.save,
                       requiringToken(token, [rows, state, savePath](const RecordedRequest& request) {
                           const ListPtr<SelectionModel> posted = postedList<SelectionModel>(request);
                           if (!posted)
                               return FakeReply(200, "false");
                           return keeping(state, [&] {
                               // The brackets create the entry at the first save. From then on it
                               // exists even when empty, which is how the next run tells "nothing
                               // selected" from "never saved".
                               std::vector<std::string>& codes = state->Selections[savePath];
                               codes.clear();
                               for (const auto& row : **rows) {
                                   // A row is ticked when its code occurs in the posted list; the
                                   // IsSelected of the posted entries is not looked at. Codes
                                   // without a row are ignored: posting "03" and "99" for the
                                   // warehouses ticks "03" and keeps only that. An empty list
                                   // unticks everything.
                                   row->IsSelected =
                                       std::any_of(posted->begin(), posted->end(),
                                                   [&](const auto& p) { return p && p->Code == row->Code; });
                                   if (row->IsSelected)
                                       codes.push_back(row->Code.value_or(""));
                               }
                               return FakeReply(200, "true");
                           });
                       }));
    }

    auto productFields = std::make_shared<SelectionModelWithFilter>();
    // The empty second argument leaves all rows unticked. No route saves these fields, so their
    // reply stays the same for the whole run.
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
    // Only a null list is filled with the sample; an empty one is left alone. This has to happen
    // before the service takes requests, because the handlers below dereference the list.
    if (!state->Mappings)
        state->Mappings = sampleMappings(fields);
    service.Script(
        "GET", "/SAP/GetMagentoPrdUDFsFilters",
        requiringToken(token, [fields, state](const RecordedRequest&) {
            // The fields that are not mapped yet.
            List<ComboModel> open;
            // Worked out for each request, so a field disappears from the offer once a mapping for
            // it is posted and comes back when a later post leaves it out.
            for (const auto& f : *fields)
                if (std::none_of(state->Mappings->begin(), state->Mappings->end(), [&](const auto& m) {
                        return m && m->MappedUDF && m->MappedUDF->Code == f->Code;
                    }))
                    open.push_back(f);
            return json(200, Json::ListToJson(open));
        }));
    service.Script("GET", "/Store/GetPrdPrpAttrMap", requiringToken(token, [state](const RecordedRequest&) {
                       return json(200, Json::ListToJson(*state->Mappings));
                   }));
    service.Script("POST", "/Store/SetPrdPrpAttrMap",
                   requiringToken(token, [state](const RecordedRequest& request) {
                       const ListPtr<AdvancedAttributeMappingModel> posted =
                           postedList<AdvancedAttributeMappingModel>(request);
                       if (!posted)
                           return FakeReply(200, "false");
                       return keeping(state, [&] {
                           // The posted list takes the place of the former one and is not merged
                           // with it, so the client has to send all mappings it wants to keep.
                           state->Mappings = posted;
                           return FakeReply(200, "true");
                       });
                   }));
}

} // namespace

void Serve(TestSupport::FakeService& service, const Options& options) {
    // Each call makes a new token, so a client that still holds one from an earlier run is denied
    // and has to log in again.
    const QByteArray token = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    TestSupport::ScriptServiceToken(service, options.User, options.Password, token);

    auto state = std::make_shared<State>(options.StateFolder, service.BaseUrl());
    // Must come before serveFiltersAndMappings, which takes the kept selections and mappings while
    // it sets up its routes. The sample stores step in only when nothing could be loaded.
    if (!state->Load())
        state->Stores = sampleStores(state->ShopAddress(), options);

    // The loop keeps the temporary map alive, and each body is moved out of it into its handler.
    // The reference must not be const, or the move would become a copy.
    for (auto& [path, body] : valueLists())
        service.Script("GET", path, requiringToken(token, [body = std::move(body)](const RecordedRequest&) {
                           return json(200, body);
                       }));
    // Goes before serveStores on purpose: both script the POST route of CreateStorePath, and the
    // later script takes over. In the other order the wizard would be told "true" while no store
    // was added.
    serveWizard(service, token);
    serveStores(service, token, state);
    serveFiltersAndMappings(service, token, state);

    // The shop is played only when both a user and a password are given; otherwise its two routes
    // are not scripted at all.
    if (!options.ShopUser.isEmpty() && !options.ShopPassword.isEmpty()) {
        const TestSupport::ShopAdmin admin{options.ShopUser, options.ShopPassword,
                                           QUuid::createUuid().toByteArray(QUuid::Id128)};
        // ScriptShop puts the admin website with id 0 in front of these, so the ids here start at
        // 1. The code "base" is also the TL_STR_NAME of the sample stores.
        TestSupport::ScriptShop(service, admin,
                                {{1, "base", "Main Website", 1},
                                 {2, "outlet", "Outlet Store", 2},
                                 {3, "wholesale", "Wholesale Portal", 3}},
                                ShopPrefix);
    }
}

} // namespace SampleService
