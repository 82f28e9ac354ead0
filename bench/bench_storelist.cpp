// Reading a 1,000-store list into store view models against a bare DOM parse, and writing one store.
#include "bench/Measure.h"

#include "DataModel/Json.h"
#include "ViewModels/StoreTreeViewModel.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

namespace {
// A store as the service sends it: every column filled, the selections as entries, the lists null.
std::string makeStores(int count) {
    List<StoreTreeViewModel> stores;
    for (int i = 0; i < count; ++i) {
        auto s = std::make_shared<StoreTreeViewModel>();
        const std::string n = std::to_string(i);
        // The number goes into the names, addresses and several other columns, so these strings
        // differ from store to store instead of repeating one value.
        s->TL_STR_ID = n;
        s->TL_STR_DOM = "https://shop" + n + ".example.com/";
        s->TL_STR_NAME = "Store " + n;
        s->TL_STR_REL_NAME = "Outdoor Supply Webshop " + n;
        s->TL_STR_USR = "admin";
        s->TL_STR_PAS = "s3cret-" + n;
        s->TL_STR_SAP_SRVR = "sap-hana-01:30015";
        s->TL_STR_SAP_SRVR_T = 9;
        s->TL_STR_SAP_L_SRV = "sap-license-01";
        s->TL_STR_SAP_L_SPRT = 40000;
        s->TL_STR_SAP_C_DB = "SBO_COMPANY_" + n;
        s->TL_STR_SAP_C_USR = "manager";
        s->TL_STR_SAP_C_PAS = "1234";
        s->TL_STR_ACCNT_CUS = "C000" + n;
        s->TL_STR_PL_RET = "1";
        s->TL_STR_PL_MV_PR = Decimal::Parse("12.5000");
        s->TL_STR_OR_PAS = 1;
        s->TL_STR_OR_TAX = "VAT21";
        s->TL_STR_OR_FRE = "1";
        s->TL_STR_LAST_SYN = "2026-12-01T10:00:00";
        s->TL_STR_SYNC_EVR = 15;
        s->TL_STR_ECTYPE = 1;
        s->TL_STR_ERPTYPE = 1;
        // Parse returns an optional. This column takes the plain value, hence the dereference,
        // which needs a text that parses; TL_STR_PL_MV_PR above takes the optional itself. The
        // trailing zeros are part of a Decimal's written form.
        s->TL_STR_OR_SDT = *Decimal::Parse("0.0000");
        s->TL_STR_OR_DTU = 2;
        s->TL_STR_OR_DTUP = 2;
        s->TL_USR_NAME = "integration";
        s->setDefaultAccountCustomer(std::make_shared<ComboModel>());
        s->setWhLvlStock(true);
        s->setDocumentStoreProc(std::string("CREATE PROCEDURE TL_DOC_" + n + " AS BEGIN SELECT 1; END"));
        stores.push_back(std::move(s));
    }
    return Json::ListToJson(stores);
}
} // namespace

int main() {
    const int count = 1000;
    // Built once, before any clock runs, so that both readers get the same text and writing the
    // list is not timed.
    const std::string text = makeStores(count);
    const int runs = 11;
    std::size_t sink = 0;
    const double domMs = Bench::medianMs(runs, [&] { sink += nlohmann::json::parse(text).size(); });
    // The list is a temporary that dies inside the timed lambda, so freeing the 1,000 stores
    // counts towards the read, just as freeing the DOM counts towards the parse.
    const double readMs =
        Bench::medianMs(runs, [&] { sink += Json::ListFromJson<List<StoreTreeViewModel>>(text)->size(); });
    // Kept outside the timings as the source for the writes below.
    const auto stores = Json::ListFromJson<List<StoreTreeViewModel>>(text);
    const int writes = 2000;
    // One write is too short to time alone, so a run makes 2,000 of them. The index i % count
    // passes through the 1,000 stores twice, so no single store decides the result. A run of 8 ms
    // would give 0.004 ms for a write.
    const double writeAllMs = Bench::medianMs(runs, [&] {
        for (int i = 0; i < writes; ++i)
            sink += Json::ToJson(*stores->at(static_cast<std::size_t>(i % count))).size();
    });
    const double writeOneMs = writeAllMs / writes;
    std::printf("text: %d stores, %.2f MB\n", count, static_cast<double>(text.size()) / 1e6);
    std::printf("DOM parse (nlohmann::json::parse): %.2f ms\n", domMs);
    std::printf("read into StoreTreeViewModel:      %.2f ms\n", readMs);
    std::printf("write one store: %.4f ms (%.5f of the read of all %d; goal < 0.01)\n", writeOneMs,
                writeOneMs / readMs, count);
    // Printing the sum of all sizes gives the timed work a visible result, so it cannot be dropped
    // as unused.
    std::printf("(checksum %zu)\n", sink);
    std::printf("ratio read/DOM: %.3f\n", readMs / domMs);
    return 0;
}
