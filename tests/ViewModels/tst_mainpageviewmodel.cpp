/*
 * Drives a MainPageViewModel against a scripted fake HTTP service and checks the menu it builds:
 * the fixed entries, the stores between them, the status line and the notifications. A test
 * scripts the replies first, then starts GetStores and awaits it, because the load asks for a
 * token and the store list at once. The value lists of the loaded stores may still be on their way
 * after that, so checks on them poll with QTRY macros. StaticViewModel is shared static state that
 * a load changes, which is why init resets it and the fake before each test. A view model kept in
 * loaded_ makes cleanup wait for its remaining loads.
 */
#include "DataModel/Json.h"
#include "Platform/PackageFile.h"
#include "ViewModels/MainPageViewModel.h"
#include "ViewModels/StaticViewModel.h"

#include "tests/support/Await.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeWizardService.h"
#include "tests/support/Fixtures.h"
#include "tests/support/HttpLimits.h"
#include "tests/support/RaisedNames.h"
#include "tests/support/ServiceContext.h"
#include "tests/support/StoreLoads.h"

#include <QTest>

#include <map>

using TestSupport::Await;
using TestSupport::FakeReply;
using TestSupport::FakeService;
using TestSupport::J;

namespace {
// The list must not be null, as it is dereferenced unchecked. An entry without a name shows as
// "<absent>", so a comparison can tell it from an entry with an empty name.
QStringList labels(const StoreList& list) {
    QStringList out;
    for (const auto& entry : *list)
        out << QString::fromStdString(entry->TL_STR_REL_NAME.value_or("<absent>"));
    return out;
}

// Nine paths. A store can ask one of them more than once: GetOrderFields is requested with
// different pData values, so request counts per store exceed nine.
const char* const valueListPaths[] = {"/SAP/GetBPs",          "/SAP/GetSalesEmp",       "/SAP/GetBPGroups",
                                      "/SAP/GetPriceLists",   "/SAP/GetItemCodeFields", "/SAP/GetOrderFields",
                                      "/SAP/GetTaxCodesList", "/SAP/GetFreightsList",   "/SAP/GetPaymtTrm"};

// The parts are joined without JSON escaping, so arguments must need none. Extra members in more
// must bring their own leading comma, as in ",\"TL_STR_WH_LEVL\":2", because they land directly
// before the closing brace.
QByteArray store(const char* id, const char* db, const char* name, const char* more = "") {
    return QByteArray("{\"TL_STR_ID\":\"") + id + "\",\"TL_STR_SAP_C_DB\":\"" + db +
           "\",\"TL_STR_REL_NAME\":\"" + name +
           "\",\"TL_STR_ECTYPE\":1,\"TL_STR_ERPTYPE\":1,\"TL_STR_OR_PAS\":1" + more + "}";
}

} // namespace

// A line ending in "..." gives how it starts.
void checkStatusLine(const Text& shown, const QString& expected) {
    // An empty expectation stands for an absent status, which differs from a status that is
    // present but empty.
    if (expected.isEmpty()) {
        // The dots of "Connecting to ..." are part of the real text, so such a line is compared
        // whole below instead of by its start.
        QCOMPARE(shown, Text());
    } else if (expected.endsWith("...") && !expected.startsWith("Connecting")) {
        // A failed check returns from this function only. That protects the dereference on the
        // next line, while the calling test goes on with its remaining checks.
        QVERIFY(shown);
        QVERIFY2(QString::fromStdString(*shown).startsWith(expected.chopped(3)), shown->c_str());
        // The message needs more than the prefix. For "The store list could not be loaded: ..."
        // the prefix has 36 characters and the expectation 39, so at least 40 are demanded: some
        // reason must follow the colon.
        QVERIFY(shown->size() > static_cast<std::size_t>(expected.size()));
    } else {
        QCOMPARE(shown, Text(expected.toStdString()));
    }
}

// Slots ending in _data fill the rows for the slot of the same name, which Qt Test then runs once
// per row, with init and cleanup around each run.
class MainPageViewModelTest : public QObject {
    Q_OBJECT
    FakeService fake;

    void scriptValueLists() {
        for (const char* path : valueListPaths)
            fake.Script("GET", path, [](const TestSupport::RecordedRequest& r) {
                // The reply repeats the requested database as the Code of its single item. A test
                // can thus read from a store's list which database it was asked for; "?" marks a
                // request that named none.
                const QByteArray db = r.QueryValue("prmDB").value_or("?");
                return FakeReply(200, "[{\"Code\":\"" + db + "\",\"Name\":\"n\"}]");
            });
        fake.Script("POST", "/token", FakeReply(200, J("{'access_token':'TOKEN','token_type':'bearer'}")));
    }

    // The view model of the test's menu load, whose store loads the test waits for at its end.
    std::shared_ptr<MainPageViewModel> loaded_;

    // Scripts the service, runs one complete menu load and returns the view model. Only the store
    // list is certain to be in place on return, since the stores' value lists arrive later.
    std::shared_ptr<MainPageViewModel> loadWith(const QByteArray& storeList) {
        scriptValueLists();
        fake.Script("GET", "/Store/All", FakeReply(200, storeList));
        auto vm = std::make_shared<MainPageViewModel>();
        Await(vm->GetStores());
        // Held so that cleanup can wait for the value lists even when a check ends the test early.
        loaded_ = vm;
        return vm;
    }

private Q_SLOTS:
    // The context is reset with the fake's address, so a test for an unset or closed address must
    // overwrite TLUrl itself afterwards.
    void init() {
        fake.Reset();
        TestSupport::ResetServiceContext(fake.BaseUrl());
    }
    // Runs after failed tests too. Without the wait, late requests of one test could reach the
    // fake while the next one counts its own. Tests that leave loaded_ empty skip it.
    void cleanup() {
        if (loaded_)
            TestSupport::WaitForStoreLoads(*loaded_);
        loaded_.reset();
    }

    void unsetAddressGivesFixedEntriesWithoutRequests() {
        // The view model takes this text as "no address set", so GetStores goes no further than
        // the fixed entries.
        StaticViewModel::TLUrl = "Please Specify";
        auto vm = std::make_shared<MainPageViewModel>();
        TestSupport::RaisedNames raised(*vm);
        auto load = vm->GetStores();
        QVERIFY(load.isReady()); // finished before the call returned
        QCOMPARE(labels(vm->Stores()), QStringList({"Start", "Wizzard"}));
        QCOMPARE(labels(vm->MenuConfigItems()), QStringList({"Settings"}));
        QCOMPARE(vm->SelectedStore().get(), vm->Stores()->at(0).get());
        // IsLoading is missing here on purpose: with no request to make, the loading state is
        // never entered.
        QCOMPARE(raised.names, QStringList({"LoadStatus", "SelectedStore"}));
        QCOMPARE(vm->LoadStatus(),
                 Text("The service is not set yet: choose Settings and enter its address."));
        QVERIFY(!vm->IsLoading());
        // Lets the event loop run for a moment, so that a request sent by mistake would have time
        // to arrive before the count.
        QTest::qWait(20);
        QCOMPARE(fake.Requests().size(), std::size_t(0));
    }

    void fixedEntriesCarryLabelGlyphAndPageKind() {
        StaticViewModel::TLUrl = "Please Specify";
        auto vm = std::make_shared<MainPageViewModel>();
        Await(vm->GetStores());
        const auto& start = vm->Stores()->at(0);
        const auto& wizard = vm->Stores()->at(1);
        const auto& settings = vm->MenuConfigItems()->at(0);
        // Icon holds the glyph as UTF-8 text, so it is decoded before being compared with the
        // single UTF-16 character.
        QCOMPARE(QString::fromStdString(*start->Icon()), QString(QChar(0xE8FC)));
        QCOMPARE(QString::fromStdString(*wizard->Icon()), QString(QChar(0xE11F)));
        QCOMPARE(QString::fromStdString(*settings->Icon()), QString(QChar(0xE115)));
        QCOMPARE(start->TL_STR_ECTYPE, 0);
        // The wizard entry is the one fixed entry with -1; the other two carry 0.
        QCOMPARE(wizard->TL_STR_ECTYPE, -1);
        QCOMPARE(settings->TL_STR_ECTYPE, 0);
    }

    // A status of -1 is no HTTP status but tells the test to drop the connection. An empty line
    // means that no status may be shown: an empty list is a successful load, unlike a null one.
    void emptyOrFailedListGivesFixedEntries_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("line"); // the status line, or how it starts ("..." at its end)
        const QString notLoaded = "The store list could not be loaded: ";
        QTest::newRow("no store") << 200 << QByteArray("[]") << QString();
        QTest::newRow("failure status") << 500 << QByteArray("{\"Message\":\"down\"}")
                                        << notLoaded + "The service answered 500 Internal Server Error";
        QTest::newRow("null") << 200 << QByteArray("null")
                              << notLoaded + "The service sent null where a list was due";
        // Valid JSON whose only item has null for a number. One such item fails the list as a
        // whole, and the reason's wording is left open by the dots.
        QTest::newRow("unreadable") << 200 << QByteArray("[{\"TL_STR_WH_LEVL\":null}]") << notLoaded + "...";
        QTest::newRow("dropped") << -1 << QByteArray() << notLoaded + "...";
    }
    void emptyOrFailedListGivesFixedEntries() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, line);
        fake.Script("POST", "/token", FakeReply(200, J("{'access_token':'T1'}")));
        fake.Script("GET", "/Store/All", status < 0 ? FakeReply::Dropped() : FakeReply(status, body));
        // A marker value: if any store were prepared after the failed load, its database would
        // replace this text.
        StaticViewModel::TL_STR_SAP_C_DB = "UNCHANGED";
        auto vm = std::make_shared<MainPageViewModel>();
        Await(vm->GetStores());
        QCOMPARE(labels(vm->Stores()), QStringList({"Start", "Wizzard"}));
        // One login per load, even when the list request fails. For the list itself the next check
        // asks only for at least one request, so a repeated one is accepted.
        QCOMPARE(fake.RequestsTo("/token").size(), std::size_t(1));
        QVERIFY(!fake.RequestsTo("/Store/All").empty());
        QCOMPARE(*StaticViewModel::TL_STR_SAP_C_DB, std::string("UNCHANGED"));
        QVERIFY(!vm->IsLoading());
        checkStatusLine(vm->LoadStatus(), line);
    }

    // Why no store came, one line, with the login and the address as they were tried.
    void failedLoginOrAbsentServiceIsSaidInOneLine_data() {
        QTest::addColumn<QString>("failure");
        QTest::newRow("refused login") << "401";
        QTest::newRow("wrong password") << "400";
        QTest::newRow("failing token route") << "500";
        QTest::newRow("closed port") << "closed";
        QTest::newRow("no answer") << "silent";
    }
    void failedLoginOrAbsentServiceIsSaidInOneLine() {
        QFETCH(QString, failure);
        // Cuts the waiting time to 300 ms, so the silent row ends quickly; the same number appears
        // in the message that row expects. The object has to live until the load is over.
        const TestSupport::ShortHttpLimits limits(std::chrono::milliseconds(300));
        QString line;
        if (failure == "silent") {
            fake.Script("POST", "/token", FakeReply::Silent());
            line = "The service did not answer within 300 ms";
        } else if (failure == "401") {
            fake.ScriptRefusedLogin();
            line = "The service did not accept the user or password (401 Unauthorized)";
        } else if (failure == "400") {
            // The token route is set up for another user, so the login of the test context is
            // answered with 400. The list then answers 401, as no valid token comes with the
            // request.
            TestSupport::ScriptServiceToken(fake, "someone else", "pw", "tok");
            fake.Script("GET", "/Store/All", FakeReply(401));
            line = "The service did not accept the user or password (400 Bad Request)";
        } else if (failure == "500") {
            fake.Script("POST", "/token", FakeReply(500, "{}"));
            fake.Script("GET", "/Store/All", FakeReply(401));
            line = "The service refused the login: 500 Internal Server Error";
        } else {
            const std::string closed = FakeService::ClosedAddress();
            StaticViewModel::TLUrl = closed;
            // Ends in dots, so checkStatusLine compares only the start. The reason after the
            // address may vary.
            line = QString::fromStdString("No service at " + closed + ": ...");
        }
        auto vm = std::make_shared<MainPageViewModel>();
        // Subscribed before GetStores, since the first two notifications are raised before that
        // call returns.
        TestSupport::RaisedNames raised(*vm);
        auto load = vm->GetStores();
        QVERIFY(vm->IsLoading());
        // Checked before the event loop runs again, while the load is still under way.
        QCOMPARE(vm->LoadStatus(), Text("Connecting to " + *StaticViewModel::TLUrl + "..."));
        Await(std::move(load));
        QVERIFY(!vm->IsLoading());
        checkStatusLine(vm->LoadStatus(), line);
        QCOMPARE(labels(vm->Stores()), QStringList({"Start", "Wizzard"}));
        // In order: the connecting line, loading on, loading off, the final line, and the
        // selection of "Start". The loading flag therefore falls before the failure text is
        // announced.
        QCOMPARE(raised.names,
                 QStringList({"LoadStatus", "IsLoading", "IsLoading", "LoadStatus", "SelectedStore"}));
    }

    // The shell shows the fixed entries first; the load then puts the stores between them and leaves the
    // selection to the user.
    void storesGoBetweenFixedEntriesShownBefore() {
        scriptValueLists();
        fake.Script("GET", "/Store/All", FakeReply(200, "[" + store("1", "DB_A", "Alpha") + "]"));
        auto vm = std::make_shared<MainPageViewModel>();
        vm->ShowFixedEntries();
        QCOMPARE(labels(vm->Stores()), QStringList({"Start", "Wizzard"}));
        QCOMPARE(labels(vm->MenuConfigItems()), QStringList({"Settings"}));
        QCOMPARE(vm->SelectedStore().get(), vm->Stores()->at(0).get());
        // Keeps the shared list itself, not a copy of its entries, for the identity check after
        // the load.
        const StoreList stores = vm->Stores();
        // Mimics a user who has moved to Settings while the load is still to come. A load that
        // selected "Start" again would undo that choice.
        vm->setSelectedStore(nullptr);
        vm->setSelectedConfigMenuItem(vm->MenuConfigItems()->at(0));
        Await(vm->GetStores());
        // Compares pointers: the load must insert into the list already shown. A new list object
        // would leave a holder of the old one without the stores.
        QCOMPARE(vm->Stores(), stores);
        QCOMPARE(labels(vm->Stores()), QStringList({"Start", "Alpha", "Wizzard"}));
        QVERIFY(!vm->SelectedStore());
        QCOMPARE(vm->LoadStatus(), Text());
        // This test does not go through loadWith, so it hands its view model to cleanup itself.
        loaded_ = vm;
    }

    // A refused login does not stop the list request. It goes out with an empty token, which
    // leaves "Bearer " with its trailing space as the header.
    void listRequestCarriesTheNewTokenOrNoneAfterAFailedTokenRequest() {
        fake.Script("POST", "/token", FakeReply(400, "{}"));
        fake.Script("GET", "/Store/All", FakeReply(200, "[]"));
        auto vm = std::make_shared<MainPageViewModel>();
        Await(vm->GetStores());
        QCOMPARE(fake.RequestsTo("/Store/All").at(0).Header("Authorization"), QByteArray("Bearer "));
        QVERIFY(fake.RequestsTo("/Store/All").at(0).Query.isEmpty());
        fake.Script("POST", "/token", FakeReply(200, J("{'access_token':'T2','expires_in':86399}")));
        // The temporary view model lives until the end of the full expression, so it outlasts the
        // awaited load.
        Await(std::make_shared<MainPageViewModel>()->GetStores());
        // The fake keeps recording across both loads, so index 1 is the list request of the second
        // view model.
        QCOMPARE(fake.RequestsTo("/Store/All").at(1).Header("Authorization"), QByteArray("Bearer T2"));
    }

    void eachStoreIsPreparedWithItsOwnDatabase() {
        auto vm = loadWith("[" + store("1", "DB_A", "Alpha") + "," + store("2", "DB_B", "Beta") + "]");
        QCOMPARE(labels(vm->Stores()), QStringList({"Start", "Alpha", "Beta", "Wizzard"}));
        QCOMPARE(vm->SelectedStore().get(), vm->Stores()->at(0).get());
        // Stores are prepared in list order, each one setting the shared context, so after the
        // load it names the last store, Beta, although "Start" is selected.
        QCOMPARE(*StaticViewModel::TL_STR_SAP_C_DB, std::string("DB_B"));
        QCOMPARE(*StaticViewModel::TL_STR_ID, std::string("2"));
        QCOMPARE(StaticViewModel::TL_STR_ECTYPE, EnEcommerceType::Magento);
        QCOMPARE(StaticViewModel::TL_STR_ERPTYPE, EnERPType::SAP);

        const auto alpha = vm->Stores()->at(1);
        const auto beta = vm->Stores()->at(2);
        // The lists arrive independently of GetStores. Polling until late ones are there on both
        // stores comes first, so that the requests can be counted below.
        QTRY_VERIFY(alpha->PaymentTermsModelCollection() && beta->PaymentTermsModelCollection() &&
                    alpha->OrderFieldsModelCollection() && beta->DocTypeForStatusUpdateCollectionPayment());
        std::map<QByteArray, int> perDatabase;
        for (const auto& r : fake.Requests())
            if (r.Path.startsWith("/SAP/"))
                ++perDatabase[r.QueryValue("prmDB").value_or("?")];
        QCOMPARE(perDatabase["DB_A"], 11);
        QCOMPARE(perDatabase["DB_B"], 11);
        // Exactly two keys also rules out requests without a database, which would have been
        // counted under "?".
        QCOMPARE(perDatabase.size(), std::size_t(2));
        // The fake echoes the database as Code, so this shows that the reply reached the right
        // store, not merely that the request was correct.
        QCOMPARE(*alpha->DefaultAccountCustomerCollection()->at(0)->Code, std::string("DB_A"));
        QCOMPARE(*beta->FreightModelCollection()->at(0)->Code, std::string("DB_B"));
        QCOMPARE(QString::fromStdString(*alpha->Icon()), QString(QChar(0xE719)));
    }

    // A store's document-kind reload asks for its own company database, whichever store the facade's
    // context names at that moment: while its JSON is read, and later on the store page.
    void documentKindReloadsAskForTheStoresOwnDatabase() {
        // Puts a document kind into the store's JSON, so that setting it while the JSON is read
        // already starts a reload, before the menu load prepares the store.
        const char* kind = ",\"TL_STR_OR_DTU\":0,\"SelectedIndexDocForStatusUpdate\":5";
        auto vm =
            loadWith("[" + store("1", "DB_A", "Alpha", kind) + "," + store("2", "DB_B", "Beta", kind) + "]");
        const auto alpha = vm->Stores()->at(1);
        // No reply has come yet: each list that arrives from now on is announced.
        TestSupport::RaisedNames alphaLists(*alpha);
        TestSupport::RaisedNames betaLists(*vm->Stores()->at(2));
        QCOMPARE(*StaticViewModel::TL_STR_SAP_C_DB, std::string("DB_B"));
        // The context still names DB_B here, as Beta was prepared last. Alpha's reload must
        // therefore take DB_A from the store itself, and must not switch the context either.
        alpha->setSelectedIndexDocForStatusUpdatePayment(6);
        QCOMPARE(*StaticViewModel::TL_STR_SAP_C_DB, std::string("DB_B"));
        QCOMPARE(*StaticViewModel::TL_STR_ID, std::string("2"));

        const auto databasesAskedFor = [this](const QByteArray& documentKind) {
            QStringList databases;
            for (const auto& r : fake.RequestsTo("/SAP/GetOrderFields"))
                if (r.QueryValue("pData") == documentKind)
                    databases << QString::fromUtf8(r.QueryValue("prmDB").value_or("?"));
            // Requests of different stores may arrive in any order, so the names are sorted before
            // comparison. Duplicates stay in, because the number of loads matters too.
            databases.sort();
            return databases;
        };
        // Only Alpha was set to 6, so a single DebitMemo request is due. It is polled for because
        // the setter returns before the request arrives.
        QTRY_COMPARE(databasesAskedFor("DebitMemo"), QStringList({"DB_A"}));
        // Each store's reload while it was read, and the menu load's kind-0 load of each.
        QCOMPARE(databasesAskedFor("CreditMemo"), QStringList({"DB_A", "DB_A", "DB_B", "DB_B"}));
        QTRY_VERIFY(alpha->DocTypeForStatusUpdateCollectionPayment() &&
                    alpha->DocTypeForStatusUpdateCollectionPayment()->size() == 1);
        QCOMPARE(*alpha->DocTypeForStatusUpdateCollectionPayment()->at(0)->Code, std::string("DB_A"));
        // Every load of the two kinds has come back, the overlapping ones included.
        const auto arrived = [](const TestSupport::RaisedNames& raised, const char* list) {
            // Counts whole names, so "DocTypeForStatusUpdateCollection" does not include the
            // notifications for the longer name ending in "Payment".
            return raised.names.count(QString::fromLatin1(list));
        };
        QTRY_COMPARE(arrived(alphaLists, "DocTypeForStatusUpdateCollection"), 2);
        QTRY_COMPARE(arrived(betaLists, "DocTypeForStatusUpdateCollection"), 2);
        // Alpha gets two payment lists, one from the menu load and one from the change to 6; Beta
        // gets only the first.
        QTRY_COMPARE(arrived(alphaLists, "DocTypeForStatusUpdateCollectionPayment"), 2);
        QTRY_COMPARE(arrived(betaLists, "DocTypeForStatusUpdateCollectionPayment"), 1);
    }

    // Each level from 0 to 2 turns on one switch. Level 3 has none: all three stay off, yet the
    // level itself is kept as read.
    void warehouseLevelSetsItsSwitch_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("on");
        QTest::newRow("0") << 0 << "available";
        QTest::newRow("1") << 1 << "stock";
        QTest::newRow("2") << 2 << "custom";
        QTest::newRow("3") << 3 << "";
    }
    void warehouseLevelSetsItsSwitch() {
        QFETCH(int, level);
        QFETCH(QString, on);
        // Stored in a variable because store takes a plain pointer into it.
        const QByteArray more = ",\"TL_STR_WH_LEVL\":" + QByteArray::number(level);
        auto vm = loadWith("[" + store("1", "DB", "S", more.constData()) + "]");
        const auto s = vm->Stores()->at(1);
        QCOMPARE(s->WhLvlAvailable(), on == "available");
        QCOMPARE(s->WhLvlStock(), on == "stock");
        QCOMPARE(s->WhLvlCustom(), on == "custom");
        QCOMPARE(s->TL_STR_WH_LEVL, level);
    }

    void documentProcedureComesFromThePackageOnlyWhenAbsent() {
        auto vm = loadWith("[" + store("1", "DB", "Given", ",\"DocumentStoreProc\":\"\"") + "," +
                           store("2", "DB", "Absent") + "]");
        // An empty text in the JSON counts as given and must survive; only a missing member is
        // filled from the package.
        QCOMPARE(*vm->Stores()->at(1)->DocumentStoreProc(), std::string());
        QCOMPARE(*vm->Stores()->at(2)->DocumentStoreProc(),
                 Platform::PackageFile::ReadText("Assets\\StoreProcedure.txt"));
        // Guards the comparison above, which would also pass if both sides were empty.
        QVERIFY(vm->Stores()->at(2)->DocumentStoreProc()->find("CREATE PROCEDURE") != std::string::npos);
    }

    // The first store lacks the TL_STR_OR_PAS member that store() writes. "After" shows that the
    // gap ends neither the reading of the list nor the preparation of later stores.
    void storeWithoutDocumentKindIsStillListed() {
        auto vm =
            loadWith("[{\"TL_STR_ID\":\"9\",\"TL_STR_SAP_C_DB\":\"DB_N\",\"TL_STR_REL_NAME\":\"NoKind\","
                     "\"TL_STR_ECTYPE\":1,\"TL_STR_ERPTYPE\":1}," +
                     store("2", "DB", "After") + "]");
        QCOMPARE(labels(vm->Stores()), QStringList({"Start", "NoKind", "After", "Wizzard"}));
        QTRY_VERIFY(vm->Stores()->at(1)->PaymentTermsModelCollection());
        // Gives a surplus request time to arrive, since the count below must be exact.
        QTest::qWait(50);
        int requests = 0;
        for (const auto& r : fake.Requests())
            requests += r.QueryValue("prmDB") == QByteArray("DB_N") ? 1 : 0;
        // One fewer than the 11 of a store that has the member, and the order fields list stays
        // null.
        QCOMPARE(requests, 10);
        QVERIFY(!vm->Stores()->at(1)->OrderFieldsModelCollection());
    }

    void selectionRuleFollowsRealStoresOnly() {
        auto vm = loadWith("[" + store("1", "DB_A", "Alpha") + "," + store("2", "DB_B", "Beta") + "]");
        // Attached after the load, so the selection made by the load itself is not counted.
        TestSupport::RaisedNames raised(*vm);
        const auto alpha = vm->Stores()->at(1);
        vm->setSelectedStore(alpha);
        // Moves the context from DB_B, left by the load, to DB_A.
        QCOMPARE(*StaticViewModel::TL_STR_SAP_C_DB, std::string("DB_A"));
        vm->setSelectedStore(alpha);               // already held: nothing
        vm->setSelectedStore(vm->Stores()->at(3)); // "Wizzard"
        QCOMPARE(*StaticViewModel::TL_STR_SAP_C_DB, std::string("DB_A"));
        vm->setSelectedStore(nullptr);
        QVERIFY(!vm->SelectedStore());
        // Neither a fixed entry nor an empty selection touches the context: it keeps the last real
        // store.
        QCOMPARE(*StaticViewModel::TL_STR_ID, std::string("1"));
        // Three notifications for four calls: Alpha, "Wizzard" and null. Selecting Alpha again
        // raised none.
        QCOMPARE(raised.names, QStringList({"SelectedStore", "SelectedStore", "SelectedStore"}));
    }

    // Of the three writes, the first and the last change the held object and notify; the repeated
    // one is silent.
    void configSelectionNotifiesOnAnotherObjectOnly() {
        StaticViewModel::TLUrl = "Please Specify";
        auto vm = std::make_shared<MainPageViewModel>();
        Await(vm->GetStores());
        TestSupport::RaisedNames raised(*vm);
        const auto settings = vm->MenuConfigItems()->at(0);
        vm->setSelectedConfigMenuItem(settings);
        vm->setSelectedConfigMenuItem(settings);
        vm->setSelectedConfigMenuItem(nullptr);
        QCOMPARE(raised.names, QStringList({"SelectedConfigMenuItem", "SelectedConfigMenuItem"}));
    }

    void newViewModelHoldsABlankSelection() {
        MainPageViewModel vm;
        // The initial selection is a store object without a name rather than null, so it can be
        // dereferenced before any load. The lists, by contrast, are null until the fixed entries
        // are shown.
        QVERIFY(vm.SelectedStore());
        QVERIFY(!vm.SelectedStore()->TL_STR_REL_NAME);
        QVERIFY(!vm.Stores() && !vm.MenuConfigItems() && !vm.SelectedConfigMenuItem());
    }
};

// Creates a core application without a GUI; its event loop is what the awaited requests and the
// QTRY polling run on.
QTEST_GUILESS_MAIN(MainPageViewModelTest)
#include "tst_mainpageviewmodel.moc"
