/*
 * Runs the list loaders of StoreTreeViewModel against a scripted local service and checks which
 * collection is filled, which entry gets selected and what is notified. A test scripts a reply,
 * creates a store, sets the columns that hold saved codes and then awaits a loader, which matches
 * those codes against the loaded list. Selections are mostly compared by pointer, which proves
 * that the selected object is the list's own element or the untouched placeholder. The database
 * name also lives in a static of StaticViewModel, shared by all stores, so the order of creating
 * stores and starting loads matters.
 */
#include "DataModel/Json.h"
#include "ViewModels/StaticViewModel.h"
#include "ViewModels/StoreTreeViewModel.h"

#include "tests/support/Await.h"
#include "tests/support/FakeService.h"
#include "tests/support/Fixtures.h"
#include "tests/support/RaisedNames.h"
#include "tests/support/ServiceContext.h"

#include <QTest>

using TestSupport::Await;
using TestSupport::FakeReply;
using TestSupport::FakeService;
using TestSupport::J;

namespace {
// The list pointer is dereferenced unchecked, so it must not be null. An entry without a code
// shows up as "<absent>" and cannot be confused with an empty code.
QStringList codes(const ComboList& list) {
    QStringList out;
    for (const auto& entry : *list)
        out << QString::fromStdString(entry->Code.value_or("<absent>"));
    return out;
}

// Sets the name on the store and in the shared static, so the static follows whichever store was
// made last.
std::shared_ptr<StoreTreeViewModel> storeOn(const char* companyDb) {
    auto store = std::make_shared<StoreTreeViewModel>();
    store->TL_STR_SAP_C_DB = companyDb;
    StaticViewModel::TL_STR_SAP_C_DB = store->TL_STR_SAP_C_DB;
    return store;
}
} // namespace

class StoreLoadersTest : public QObject {
    Q_OBJECT
    FakeService fake;

private Q_SLOTS:
    // The fake service is one member used by all tests, so its scripts and recorded requests must
    // be cleared here; the request counts checked below depend on it.
    void init() {
        fake.Reset();
        TestSupport::ResetServiceContext(fake.BaseUrl());
    }

    void eachStoreAsksForItsOwnDatabaseWhateverTheReplyOrder() {
        // The first store's reply comes last.
        fake.Script("GET", "/SAP/GetBPs", [](const TestSupport::RecordedRequest& r) {
            // A request without prmDB would be answered with the code "?-1" and fail the
            // comparison instead of passing unnoticed.
            const QByteArray db = r.QueryValue("prmDB").value_or("?");
            return FakeReply(200, "[{\"Code\":\"" + db + "-1\",\"Name\":\"x\"}]")
                .WithDelay(db == "DB_A" ? 150 : 0);
        });
        auto a = storeOn("DB_A");
        auto loadA = a->GetBPs();
        // Creating b switches the static to DB_B before loadA has been awaited. Store a must still
        // end up with DB_A's entry.
        auto b = storeOn("DB_B");
        auto loadB = b->GetBPs();
        // Awaited in the order the replies arrive: DB_B answers at once, DB_A after 150 ms.
        Await(std::move(loadB));
        Await(std::move(loadA));
        QCOMPARE(codes(a->DefaultAccountCustomerCollection()), QStringList({"DB_A-1"}));
        QCOMPARE(codes(b->DefaultAccountCustomerCollection()), QStringList({"DB_B-1"}));
        QCOMPARE(fake.RequestsTo("/SAP/GetBPs").size(), std::size_t(2));
    }

    void loaderSelectsTheFirstEntryWithTheColumnsCode() {
        fake.Script(
            "GET", "/SAP/GetBPs",
            FakeReply(
                200,
                J("[{'Code':'C1','Name':'a'},{'Code':'C2','Name':'first'},{'Code':'C2','Name':'second'}]")));
        // C2 occurs twice in the reply, at index 1 and index 2; the match must stop at index 1,
        // named "first".
        auto s = storeOn("DB");
        s->TL_STR_ACCNT_CUS = "C2";
        // Attached after the column is set, so it records only what the load itself raises.
        TestSupport::RaisedNames raised(*s);
        Await(s->GetBPs());
        QCOMPARE(s->DefaultAccountCustomer().get(), s->DefaultAccountCustomerCollection()->at(1).get());
        QCOMPARE(*s->DefaultAccountCustomer()->Name, std::string("first"));
        QCOMPARE(*s->TL_STR_ACCNT_CUS, std::string("C2"));
        QCOMPARE(raised.names,
                 QStringList({"DefaultAccountCustomer"})); // the plain collection raises nothing
    }

    void integerAndAbsentCodesMatch_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("selected"); // index in the list, -1 for the placeholder
        // The test never sets the payment terms column, so its initial 0 is what gets matched.
        // Code 5 is passed over and index 1 is selected.
        QTest::newRow("code 0 matches column 0") << J("[{'Code':5,'Name':'a'},{'Code':0,'Name':'b'}]") << 1;
        QTest::newRow("no match keeps placeholder") << J("[{'Code':5,'Name':'a'}]") << -1;
    }
    void integerAndAbsentCodesMatch() {
        QFETCH(QByteArray, reply);
        QFETCH(int, selected);
        fake.Script("GET", "/SAP/GetPaymtTrm", FakeReply(200, reply));
        auto s = storeOn("DB");
        // Kept from before the load, because a list without a match must leave this very object
        // selected.
        const auto placeholder = s->SelectedPaymentTermsModel();
        TestSupport::RaisedNames raised(*s);
        Await(s->GetPaymentTerms());
        // Unlike the customer collection above, this one does announce that it was replaced.
        QVERIFY(raised.names.contains("PaymentTermsModelCollection"));
        if (selected < 0)
            QCOMPARE(s->SelectedPaymentTermsModel().get(), placeholder.get());
        else
            QCOMPARE(s->SelectedPaymentTermsModel().get(),
                     s->PaymentTermsModelCollection()->at(static_cast<std::size_t>(selected)).get());
    }

    // An absent column is matched like a value of its own: T1 is skipped, and the entry with a
    // null code is taken. "later", which has no Code key at all, would match too but comes second.
    void absentTextColumnSelectsTheFirstEntryWithoutCode() {
        fake.Script(
            "GET", "/SAP/GetTaxCodesList",
            FakeReply(200, J("[{'Code':'T1','Name':'a'},{'Code':null,'Name':'none'},{'Name':'later'}]")));
        auto s = storeOn("DB");
        Await(s->GetTaxCodesFields());
        QCOMPARE(*s->SelectedTaxModel()->Name, std::string("none"));
        QVERIFY(!s->TL_STR_OR_TAX);
    }

    void failedOrEmptyReadLeavesSelectionAndColumn_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("500") << 500 << QByteArray("{\"Message\":\"down\"}");
        QTest::newRow("empty 200") << 200 << QByteArray();
        // The status is 200, but an object that repeats a key is not accepted, so the reply counts
        // as a failed read.
        QTest::newRow("duplicate key") << 200 << J("[{'Code':'C1','Code':'C1'}]");
    }
    void failedOrEmptyReadLeavesSelectionAndColumn() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        fake.Script("GET", "/SAP/GetPriceLists", FakeReply(status, body));
        auto s = storeOn("DB");
        s->TL_STR_PL_RET = "RETAIL";
        const auto placeholder = s->RetailPriceList();
        Await(s->GetPriceLists());
        // A failed read leaves an empty list, not a null one. The saved column "RETAIL" must
        // survive, or a passing outage would wipe the setting.
        QVERIFY(s->RetailPriceListCollection());
        QVERIFY(s->RetailPriceListCollection()->empty());
        QCOMPARE(s->RetailPriceList().get(), placeholder.get());
        QCOMPARE(*s->TL_STR_PL_RET, std::string("RETAIL"));
    }

    void nullReplyLeavesTheCollectionUntouched() {
        fake.Script("GET", "/SAP/GetPriceLists", FakeReply(200, "null"));
        auto s = storeOn("DB");
        Await(s->GetPriceLists());
        // A literal null in the reply differs from an empty body: no list is put in place, so the
        // collection keeps its initial null.
        QVERIFY(!s->RetailPriceListCollection());
    }

    void freightsShareOneListAndSelectEachColumn() {
        fake.Script(
            "GET", "/SAP/GetFreightsList",
            FakeReply(
                200,
                J("[{'Code':'F1','Name':'road'},{'Code':'F2','Name':'air'},{'Code':'F3','Name':'sea'}]")));
        auto s = storeOn("DB");
        s->TL_STR_OR_FRE = "F1";
        s->TL_STR_OR_FREAD = "F2";
        s->TL_STR_OR_FREDS = "F3";
        Await(s->GetFreights());
        // One request serves all three collections, and the pointer comparisons below show that
        // they are one list and not copies.
        QCOMPARE(fake.RequestsTo("/SAP/GetFreightsList").size(), std::size_t(1));
        QCOMPARE(s->FreightModelCollection().get(), s->FreightForTaxModelCollection().get());
        QCOMPARE(s->FreightModelCollection().get(), s->FreightForDiscountModelCollection().get());
        QCOMPARE(*s->SelectedFreightModel()->Name, std::string("road"));
        QCOMPARE(*s->SelectedFreightForTaxModel()->Name, std::string("air"));
        QCOMPARE(*s->SelectedFreightForDiscountModel()->Name, std::string("sea"));
        // An entry added through one collection must appear in the others: three loaded plus one
        // added makes 4.
        s->FreightModelCollection()->push_back(std::make_shared<ComboModel>());
        QCOMPARE(s->FreightForDiscountModelCollection()->size(), std::size_t(4));
    }

    // Two columns are looked up in one reply: "ItemCode" is found at index 0 and "ItemName" at
    // index 1, and both selections point into the same collection.
    void itemFieldsSelectBothFromOneList() {
        fake.Script("GET", "/SAP/GetItemCodeFields",
                    FakeReply(200, J("[{'Code':'ItemCode','Name':'a'},{'Code':'ItemName','Name':'b'}]")));
        auto s = storeOn("DB");
        s->TL_STR_PR_ICF = "ItemCode";
        s->TL_STR_PR_INF = "ItemName";
        Await(s->GetItemCodeFields());
        QCOMPARE(s->SelectedItemCode().get(), s->ProductCodeFieldCollection()->at(0).get());
        QCOMPARE(s->SelectedItemName().get(), s->ProductCodeFieldCollection()->at(1).get());
    }

    void orderFieldsGoToTheListOfTheirKind_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("collection");
        QTest::newRow("kind 0") << 0 << "status";
        QTest::newRow("kind 1") << 1 << "payment";
        QTest::newRow("kind 2") << 2 << "order";
        // Kinds are not limited to 0, 1 and 2: a 5 fills the same list as a 2.
        QTest::newRow("kind 5 as kind 2") << 5 << "order";
    }
    void orderFieldsGoToTheListOfTheirKind() {
        QFETCH(int, kind);
        QFETCH(QString, collection);
        fake.Script("GET", "/SAP/GetOrderFields", FakeReply(200, J("[{'Code':'U_X','Name':'x'}]")));
        auto s = storeOn("DB");
        // Both columns hold the code that the reply contains, so a selection made for the wrong
        // kind would show. For kind 0 neither of the two selections may carry U_X.
        s->TL_STR_OR_DTUFP = "U_X";
        s->TL_STR_OR_CFD = "U_X";
        Await(s->GetOrderFields(EnDocuments::Invoice, kind));
        QCOMPARE(fake.Last().QueryValue("pData").value_or(""), QByteArray("Invoice"));
        // The collections start out null, so these three checks together prove that exactly one of
        // them was filled.
        QCOMPARE(bool(s->DocTypeForStatusUpdateCollection()), collection == "status");
        QCOMPARE(bool(s->DocTypeForStatusUpdateCollectionPayment()), collection == "payment");
        QCOMPARE(bool(s->OrderFieldsModelCollection()), collection == "order");
        QCOMPARE(s->SelectedDocTypeForStatusUpdateModel()->Code == std::optional<std::string>("U_X"),
                 collection == "payment");
        QCOMPARE(s->SelectedOrderFieldsModel()->Code == std::optional<std::string>("U_X"),
                 collection == "order");
    }

    void paymentIndexReloadsItsFieldListAfterNotifying() {
        fake.Script("GET", "/SAP/GetOrderFields", [](const TestSupport::RecordedRequest& r) {
            // Only the CreditMemo list contains U_PAID, so finding that code selected later proves
            // that index 5 was sent as this document kind.
            if (r.QueryValue("pData") == QByteArray("CreditMemo"))
                return FakeReply(200, J("[{'Code':'U_PAID','Name':'paid'}]")).WithDelay(50);
            return FakeReply(200, J("[{'Code':'U_OTHER','Name':'other'}]")).WithDelay(50);
        });
        auto s = storeOn("DB_PAY");
        s->TL_STR_OR_DTUFP = "U_PAID";
        TestSupport::RaisedNames raised(*s);
        s->setSelectedIndexDocForStatusUpdatePayment(5);
        // The reply is delayed by 50 ms, so at this point only the index change can have been
        // raised. The setter notifies first and does not wait for the load.
        QCOMPARE(raised.names, QStringList({"SelectedIndexDocForStatusUpdatePayment"}));
        // The load started by the setter is not awaited here, so the test polls while the event
        // loop runs.
        QTRY_VERIFY(s->DocTypeForStatusUpdateCollectionPayment());
        // The collection is announced before the selection, so a listener reacting to the
        // selection has already heard of the new list.
        QCOMPARE(raised.names, QStringList({"SelectedIndexDocForStatusUpdatePayment",
                                            "DocTypeForStatusUpdateCollectionPayment",
                                            "SelectedDocTypeForStatusUpdateModel"}));
        QCOMPARE(fake.Last().QueryValue("prmDB").value_or(""), QByteArray("DB_PAY"));
        const auto chosen = s->SelectedDocTypeForStatusUpdateModel();
        QCOMPARE(*chosen->Code, std::string("U_PAID"));

        // Another kind whose list lacks the code: the earlier selection stays.
        s->setSelectedIndexDocForStatusUpdatePayment(2);
        QTRY_COMPARE(fake.RequestsTo("/SAP/GetOrderFields").size(), std::size_t(2));
        // The request count reaches 2 before the delayed reply is applied, so waiting for it is
        // not enough. The new list is in place only once its first code has changed from U_PAID to
        // U_OTHER.
        QTRY_COMPARE(*s->DocTypeForStatusUpdateCollectionPayment()->at(0)->Code, std::string("U_OTHER"));
        // The selected object is now one from the previous list and no longer an element of the
        // current one.
        QCOMPARE(s->SelectedDocTypeForStatusUpdateModel().get(), chosen.get());
        QCOMPARE(*s->TL_STR_OR_DTUFP, std::string("U_PAID"));
    }

    void readingAStoreStartsAReloadOnlyForAChangedIndex() {
        fake.Script("GET", "/SAP/GetOrderFields", FakeReply(200, J("[]")));
        // Json::FromJson makes the store here instead of storeOn, so the static has to be set by
        // hand.
        StaticViewModel::TL_STR_SAP_C_DB = "DB";
        // Index 3 equals the column value 3 read along with it, so applying it changes nothing and
        // must not start a load.
        const auto same = Json::FromJson<StoreTreeViewModel>(
            TestSupport::Js("{'TL_STR_OR_DTU':3,'SelectedIndexDocForStatusUpdate':3}"));
        // Gives a stray request time to arrive; checking for zero straight away could pass too
        // early.
        QTest::qWait(50);
        QCOMPARE(fake.Requests().size(), std::size_t(0));
        const auto changed = Json::FromJson<StoreTreeViewModel>(
            TestSupport::Js("{'TL_STR_OR_DTU':3,'SelectedIndexDocForStatusUpdate':4}"));
        // The index is written through to the column, turning 3 into 4, and that change is what
        // triggers the single request for ReserveInvoice.
        QCOMPARE(changed->TL_STR_OR_DTU, Int16(4));
        QTRY_COMPARE(fake.Requests().size(), std::size_t(1));
        QCOMPARE(fake.Last().QueryValue("pData").value_or(""), QByteArray("ReserveInvoice"));
        // The reply is an empty array, which still gives a non-null collection, so this waits
        // until the load has finished.
        QTRY_VERIFY(changed->DocTypeForStatusUpdateCollection());
    }
};

QTEST_GUILESS_MAIN(StoreLoadersTest)
#include "tst_storeloaders.moc"
