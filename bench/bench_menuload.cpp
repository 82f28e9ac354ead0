// The store menu load for 200 stores (2,202 requests: token, store list, eleven value lists per store)
// against a bare QNetworkAccessManager issuing the same requests without reading any JSON. The fake
// service runs on a thread of its own, so that its work is not counted as the client's.
#define BENCH_COUNT_ALLOCATIONS
#include "bench/Measure.h"
#include "bench/RunUntil.h"

#include "DataModel/Json.h"
#include "Platform/Tasks.h"
#include "ViewModels/MainPageViewModel.h"
#include "ViewModels/StaticViewModel.h"

#include "tests/support/FakeService.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <memory>
#include <string>

using TestSupport::FakeReply;
using TestSupport::FakeService;

namespace {

constexpr int StoreCount = 200;
// Eight paths, and three order-field requests besides, make eleven per store: 2 + 200 * 11 = 2,202
// requests.
const char* const ValueListPaths[] = {
    "/SAP/GetBPs",          "/SAP/GetSalesEmp",       "/SAP/GetBPGroups",
    "/SAP/GetPriceLists",   "/SAP/GetItemCodeFields", "/SAP/GetTaxCodesList",
    "/SAP/GetFreightsList", "/SAP/GetPaymtTrm"};

// The company names must stay in step with baselineLoad, which builds the same "SBO_COMPANY_n"
// into its queries.
std::string storeList() {
    List<StoreTreeViewModel> stores;
    for (int i = 0; i < StoreCount; ++i) {
        auto s = std::make_shared<StoreTreeViewModel>();
        const std::string n = std::to_string(i);
        s->TL_STR_ID = n;
        s->TL_STR_SAP_C_DB = "SBO_COMPANY_" + n;
        s->TL_STR_REL_NAME = "Webshop " + n;
        s->TL_STR_DOM = "https://shop" + n + ".example.com";
        s->TL_STR_ECTYPE = 1;
        s->TL_STR_ERPTYPE = 1;
        s->TL_STR_OR_PAS = 1;
        s->TL_STR_OR_DTU = 2;
        s->TL_STR_OR_DTUP = 13;
        s->TL_STR_ACCNT_CUS = "C00042";
        s->setDocumentStoreProc(std::string("-- procedure ") + n);
        stores.push_back(std::move(s));
    }
    return Json::ListToJson(stores);
}

// Entry 3 reads {"Code":3,"Name":"Entry 3"} with integer codes and {"Code":"C10003","Name":"Entry
// 3"} without.
QByteArray comboList(int entries, bool integerCodes) {
    QByteArray out = "[";
    for (int i = 0; i < entries; ++i) {
        if (i)
            out += ',';
        const QByteArray code =
            integerCodes ? QByteArray::number(i) : "\"C" + QByteArray::number(10000 + i) + "\"";
        out += "{\"Code\":" + code + ",\"Name\":\"Entry " + QByteArray::number(i) + "\"}";
    }
    return out + "]";
}

// The fake service with its scripts, living on its own thread.
struct ServiceThread {
    QThread thread;
    // Lives on the service thread and serves as the target that carries calls over to it.
    QObject* context = nullptr;
    // Created, scripted and deleted on the service thread; the main thread never calls it
    // directly.
    FakeService* fake = nullptr;
    std::string baseUrl;

    // Must run on the service thread, which both callers ensure by going through `context`.
    void script() {
        fake->Script("POST", "/token",
                     FakeReply(200, "{\"access_token\":\"bench-token\",\"expires_in\":86399}"));
        fake->Script("GET", "/Store/All", FakeReply(200, QByteArray::fromStdString(stores_)));
        const QByteArray textList = comboList(20, false);
        const QByteArray intList = comboList(20, true);
        for (const char* path : ValueListPaths) {
            const QByteArray p(path);
            // Sales employees, customer groups and payment terms have integer codes; the other
            // lists have text codes.
            const bool integers = p.contains("SalesEmp") || p.contains("BPGroups") || p.contains("Paymt");
            fake->Script("GET", path, FakeReply(200, integers ? intList : textList));
        }
        // One script answers all three order-field requests of a store, whatever their pData.
        fake->Script("GET", "/SAP/GetOrderFields", FakeReply(200, textList));
    }
    // Kept for the object's lifetime because script() needs it again after each reset.
    std::string stores_;

    // The thread has to be running first, since the blocking call waits for its event loop to
    // execute the lambda. When the call returns, `fake` and `baseUrl` are set and the main thread
    // can read them without a lock.
    explicit ServiceThread(std::string stores) : stores_(std::move(stores)) {
        thread.start();
        context = new QObject;
        context->moveToThread(&thread);
        QMetaObject::invokeMethod(
            context,
            [&] {
                fake = new FakeService;
                baseUrl = fake->BaseUrl();
                script();
            },
            Qt::BlockingQueuedConnection);
    }
    // Drops what was recorded, so that every run starts alike.
    void forget() {
        // Reset and scripting happen in one call on the service thread, and the caller waits for
        // both, so the next load starts with the scripts in place. Calling this from the service
        // thread itself would deadlock.
        QMetaObject::invokeMethod(
            context,
            [&] {
                fake->Reset();
                script();
            },
            Qt::BlockingQueuedConnection);
    }
    ~ServiceThread() {
        // The service is deleted on its own thread while the event loop still runs. Only then is
        // the loop ended, and wait() is needed because a QThread must not be destroyed while
        // running.
        QMetaObject::invokeMethod(
            context, [&] { delete fake; }, Qt::BlockingQueuedConnection);
        delete context;
        thread.quit();
        thread.wait();
    }
};

// Polled by RunUntil between rounds of events. The list has two entries more than there are
// stores, 202 here.
bool everyLoaderFinished(const MainPageViewModel& vm) {
    if (!vm.Stores() || vm.Stores()->size() != StoreCount + 2)
        return false;
    for (const auto& s : *vm.Stores()) {
        if (!s->TL_STR_ID)
            continue; // "Start", "Wizzard"
        // One collection for each of the eleven requests of a store. A null pointer means still
        // pending; an empty list that has arrived counts as finished.
        if (!s->DefaultAccountCustomerCollection() || !s->DefaultSalesEmployeeCollection() ||
            !s->DefaultCustomerGroupCollection() || !s->RetailPriceListCollection() ||
            !s->ProductCodeFieldCollection() || !s->DocTypeForStatusUpdateCollection() ||
            !s->DocTypeForStatusUpdateCollectionPayment() || !s->OrderFieldsModelCollection() ||
            !s->TaxModelCollection() || !s->FreightModelCollection() || !s->PaymentTermsModelCollection())
            return false;
    }
    return true;
}

// Our load, from the call to the last value list in place.
long long retained = 0;

// Returns the milliseconds and hands out the peak and the loaded view model. Passing the model to
// the caller keeps its destruction out of this function.
double clientLoad(const std::string& baseUrl, long long& peak, std::shared_ptr<MainPageViewModel>& keep) {
    const long long before = Bench::liveBytes.load();
    StaticViewModel::TLUrl = baseUrl;
    StaticViewModel::TLUser = "admin";
    StaticViewModel::TLPass = "secret";
    // Opened before the view model is made, so that its own allocations are part of the peak.
    Bench::PeakScope scope;
    QElapsedTimer t;
    t.start();
    auto vm = std::make_shared<MainPageViewModel>();
    // Returns while requests are still open; the event loop turned by RunUntil carries the load
    // forward.
    Platform::StartWithoutWaiting(vm->GetStores());
    Bench::RunUntil([&] { return everyLoaderFinished(*vm); });
    const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
    // Read before the remaining events are processed, so it covers the same span as the time.
    peak = scope.extra();
    QCoreApplication::processEvents();
    // Counted while the model is alive. Each run overwrites the value, so the last run is the one
    // printed.
    retained = Bench::liveBytes.load() - before;
    keep = vm;
    return ms;
}

// The same requests on a bare access manager: no JSON is read, the replies' bytes are only taken.
double baselineLoad(const std::string& baseUrl, long long& peak) {
    Bench::PeakScope scope;
    QElapsedTimer t;
    t.start();
    // Made inside the timed span, so its setup counts towards the baseline.
    QNetworkAccessManager manager;
    int finished = 0;
    auto send = [&](const QByteArray& method, const QString& pathAndQuery, const QByteArray& body,
                    const QByteArray& contentType, bool bearer) {
        QNetworkRequest request(QUrl(QString::fromStdString(baseUrl) + pathAndQuery));
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        if (bearer)
            request.setRawHeader("Authorization", "Bearer bench-token");
        QNetworkReply* reply = manager.sendCustomRequest(request, method, body);
        // The signal also comes for failed requests, so a failure cannot stall the count. The
        // reply is deleted later because it is still emitting here. `finished` is a local held by
        // reference, which works because the function waits for all replies before it returns.
        QObject::connect(reply, &QNetworkReply::finished, reply, [&finished, reply] {
            (void)reply->readAll();
            reply->deleteLater();
            ++finished;
        });
    };
    // The token and the store list go one after the other, each awaited before the next step. The
    // 2,200 list requests are then issued together and left to the manager to queue.
    send("POST", "/token", "grant_type=password&Username=admin&password=secret",
         "application/x-www-form-urlencoded; charset=UTF-8", false);
    Bench::RunUntil([&] { return finished == 1; });
    send("GET", "/Store/All", {}, "application/json; charset=UTF-8", true);
    Bench::RunUntil([&] { return finished == 2; });
    for (int i = 0; i < StoreCount; ++i) {
        const QString query = QStringLiteral("?prmDB=SBO_COMPANY_") + QString::number(i);
        for (const char* path : ValueListPaths)
            send("GET", QString::fromLatin1(path) + query, {}, "application/json; charset=UTF-8", true);
        // These three requests share a path and differ in pData; with the eight above they make
        // eleven.
        for (const char* kind : {"Invoice", "13", "SalesOrder"})
            send("GET",
                 QStringLiteral("/SAP/GetOrderFields") + query + QStringLiteral("&pData=") +
                     QLatin1String(kind),
                 {}, "application/json; charset=UTF-8", true);
    }
    Bench::RunUntil([&] { return finished == 2 + StoreCount * 11; });
    const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
    peak = scope.extra();
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ServiceThread service(storeList());
    const int runs = 7;
    std::vector<double> ours, bare;
    long long oursPeak = 0, barePeak = 0;
    // Alternate the two, after one warm-up of each.
    for (int i = 0; i <= runs; ++i) {
        // Reused by both loads of a pass; each overwrites it before it is read.
        long long p = 0;
        // Declared inside the loop, so the loaded menu is freed at the end of each pass, before
        // the next baseline starts.
        std::shared_ptr<MainPageViewModel> keep;
        service.forget();
        const double b = baselineLoad(service.baseUrl, p);
        // Pass 0 is the warm-up: eight passes run and seven are kept.
        if (i > 0) {
            bare.push_back(b);
            // Peaks keep the worst run, while times are reported as the median.
            barePeak = std::max(barePeak, p);
        }
        service.forget();
        const double o = clientLoad(service.baseUrl, p, keep);
        if (i > 0) {
            ours.push_back(o);
            oursPeak = std::max(oursPeak, p);
        }
    }
    std::sort(ours.begin(), ours.end());
    std::sort(bare.begin(), bare.end());
    // Index 3 of the seven sorted times.
    const double oursMs = ours[ours.size() / 2];
    const double bareMs = bare[bare.size() / 2];
    std::printf("%d stores, %d requests each way (median of %d runs)\n", StoreCount, 2 + StoreCount * 11,
                runs);
    std::printf("bare QNetworkAccessManager: %.1f ms, peak extra memory %.2f MB\n", bareMs,
                static_cast<double>(barePeak) / 1e6);
    std::printf("MainPageViewModel.GetStores: %.1f ms, peak extra memory %.2f MB\n", oursMs,
                static_cast<double>(oursPeak) / 1e6);
    // The total is in units of 1,000,000 bytes, the share per store in units of 1,024.
    std::printf("  of which the loaded menu keeps %.2f MB (%.1f KiB per store)\n",
                static_cast<double>(retained) / 1e6, static_cast<double>(retained) / 1024.0 / StoreCount);
    // The allocation counters are process-wide, so subtracting the baseline's peak takes out much
    // of what both loads have in common. A difference of 8,192,000 bytes over 200 stores gives
    // 40.0 KiB.
    std::printf("memory per store beyond the baseline: %.1f KiB (goal < 50)\n",
                static_cast<double>(oursPeak - barePeak) / 1024.0 / StoreCount);
    std::printf("ratio ours/baseline: %.3f\n", oursMs / bareMs);
    return 0;
}
