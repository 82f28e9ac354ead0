/*
 * Tests the filter and mapping operations of StaticViewModel against a scripted FakeService.
 * init() clears the fake and refills the static store context that the tests share, so each test
 * starts from the same values. A test typically scripts a reply for one method and path, awaits
 * the operation, and then looks at the value, the failure reason or the last request recorded. The
 * tables of empty and broken replies go through run(), which turns the different result types into
 * one Outcome. The Try operations carry a reason beside the value, while the plain ones yield the
 * value alone.
 */
#include "ViewModels/StaticViewModel.h"

#include "tests/support/Await.h"
#include "tests/support/FakeService.h"
#include "tests/support/Fixtures.h"
#include "tests/support/ServiceContext.h"

#include <QTest>

using TestSupport::Await;
using TestSupport::FakeReply;
using TestSupport::FakeService;
using TestSupport::J;

namespace {

// The query that the context set in init() must produce: database SBO_X, id 7, and the two type
// values of 1 written as the names SAP and Magento. A change to those values in init() has to be
// made here as well.
const QByteArray storeQuery = "prmDB=SBO_X&prmeCommerce=7&prmERPType=SAP&prmeCommerceType=Magento";

std::shared_ptr<SelectionModel> row(const char* code, const char* name, bool selected) {
    auto r = std::make_shared<SelectionModel>();
    r->Code = code;
    r->Name = name;
    r->IsSelected = selected;
    return r;
}

enum class Op { GetFilters, PostFilters, WithFilters, GetMappings, PostMappings, ProductUDF };

// Runs one operation and says whether it yielded the operation's failure value, with the reason.
struct Outcome {
    // Also true after a successful read of an empty reply, because an empty list is the value in
    // both cases; hasReason is what separates them.
    bool failureValue;
    bool hasReason;
};

// The kind matters only to the three filter operations. With the default, Categories, they go to
// /SAP/GetCategoryFilters, /Store/SetItemGroupFilters and, for WithFilters, the bare /Store/, so
// the path columns of the tables that call run() must match these.
Outcome run(Op op, EnSelectionType kind = EnSelectionType::Categories) {
    using S = StaticViewModel;
    // Generic because the results hold lists, a record or a bool, while all of them have an
    // optional Failure.
    const auto reasoned = [](const auto& result, bool failureValue) {
        return Outcome{failureValue, result.Failure.has_value()};
    };
    switch (op) {
    case Op::GetFilters: {
        const auto r = Await(S::TryGetFilters(kind));
        // The pointer is tested first, since a JSON null reply leaves no list at all; such a
        // result does not count as the failure value here.
        return reasoned(r, r.Value && r.Value->empty());
    }
    case Op::PostFilters: {
        const auto r = Await(S::TryPostFilters(kind, NewList<SelectionModel>()));
        return reasoned(r, !r.Value);
    }
    case Op::WithFilters: {
        const auto r = Await(S::TryGetFiltersWithFilters(kind));
        // The failure record has two present but empty lists and no SecondFilter; a record with an
        // empty SecondFilter would not match.
        return reasoned(r, r.Value && r.Value->FilteredCollection->empty() && r.Value->FirstFilter->empty() &&
                               !r.Value->SecondFilter);
    }
    case Op::GetMappings: {
        const auto r = Await(S::TryGetAttributeMappings());
        return reasoned(r, r.Value && r.Value->empty());
    }
    case Op::PostMappings: {
        const auto r = Await(S::TryPostAttributeMappings(NewList<AdvancedAttributeMappingModel>()));
        return reasoned(r, !r.Value);
    }
    case Op::ProductUDF: {
        const auto r = Await(S::TryGetAdvancedProductUDF());
        return reasoned(r, r.Value && r.Value->empty());
    }
    }
    // Reached only for a number that is no Op; both flags are then false, and the callers' check
    // of failureValue fails.
    return {};
}

} // namespace

// Lets QTest keep a FakeReply in a data column. It has to stand outside any namespace and before
// the first use of that column type.
Q_DECLARE_METATYPE(TestSupport::FakeReply)

class FilterOperationsTest : public QObject {
    Q_OBJECT
    FakeService fake;

private Q_SLOTS:
    void init() {
        fake.Reset();
        // The reset comes first and the store values after it, so that the reset cannot undo them.
        // The values are static and outlive a test, which is why they are set again for each row.
        TestSupport::ResetServiceContext(fake.BaseUrl());
        StaticViewModel::TL_STR_SAP_C_DB = "SBO_X";
        StaticViewModel::TL_STR_ID = "7";
        StaticViewModel::TL_STR_ERPTYPE = static_cast<EnERPType>(1);
        StaticViewModel::TL_STR_ECTYPE = static_cast<EnEcommerceType>(1);
        StaticViewModel::TLToken = "tok";
    }

    void filterReadsAndWritesGoToTheActionsOfTheirKind_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("load");
        QTest::addColumn<QByteArray>("save");
        QTest::newRow("1 categories")
            << 1 << QByteArray("/SAP/GetCategoryFilters") << QByteArray("/Store/SetItemGroupFilters");
        QTest::newRow("2 partner fields")
            << 2 << QByteArray("/SAP/GetBPUDFFilters") << QByteArray("/Store/SetCustomerUDF");
        // A kind without an action still sends its request, to the bare controller path, and the
        // reply is used as usual.
        QTest::newRow("3 no action") << 3 << QByteArray("/SAP/") << QByteArray("/Store/");
        QTest::newRow("4 price lists")
            << 4 << QByteArray("/SAP/GetPriceListsFilters") << QByteArray("/Store/SetPLFilters");
        QTest::newRow("5 warehouses")
            << 5 << QByteArray("/SAP/GetWhsFilters") << QByteArray("/Store/SetWarehouses");
        QTest::newRow("6 product categories")
            << 6 << QByteArray("/SAP/GetPrdCatFilters") << QByteArray("/Store/SetPrdCatFilter");
        QTest::newRow("7 product properties")
            << 7 << QByteArray("/SAP/GetPrdPropFilters") << QByteArray("/Store/SetPrdPrpFilter");
        QTest::newRow("8 product fields")
            << 8 << QByteArray("/SAP/GetPrdUDFsFilters") << QByteArray("/Store/SetProductUDFS");
        // Kind 9 has no action in these two operations, although GetFiltersWithFilters reads it
        // from /Store/GetProductFields.
        QTest::newRow("9 no action") << 9 << QByteArray("/SAP/") << QByteArray("/Store/");
        QTest::newRow("10 no action") << 10 << QByteArray("/SAP/") << QByteArray("/Store/");
        QTest::newRow("11 no action") << 11 << QByteArray("/SAP/") << QByteArray("/Store/");
        QTest::newRow("0 none") << 0 << QByteArray("/SAP/") << QByteArray("/Store/");
        QTest::newRow("-1 none") << -1 << QByteArray("/SAP/") << QByteArray("/Store/");
        QTest::newRow("12 none") << 12 << QByteArray("/SAP/") << QByteArray("/Store/");
    }
    void filterReadsAndWritesGoToTheActionsOfTheirKind() {
        QFETCH(int, kind);
        QFETCH(QByteArray, load);
        QFETCH(QByteArray, save);
        fake.Script("GET", load, FakeReply(200, J("[{'Code':'A','Name':'a','IsSelected':true}]")));
        fake.Script("POST", save, FakeReply(200, "true"));
        const auto k = static_cast<EnSelectionType>(kind);
        QCOMPARE(TestSupport::Codes(Await(StaticViewModel::GetFilters(k))), QStringList{"A"});
        const auto& read = fake.Last();
        QCOMPARE(read.Method, QByteArray("GET"));
        QCOMPARE(read.Path, load);
        QCOMPARE(read.Query, storeQuery);
        // A read sends no body and yet declares the JSON content type, just as a write does.
        QCOMPARE(read.Body, QByteArray());
        QCOMPARE(read.Header("Authorization"), QByteArray("Bearer tok"));
        QCOMPARE(read.Header("Content-Type"), QByteArray("application/json; charset=UTF-8"));

        auto rows = NewList<SelectionModel>();
        rows->push_back(row("A", "a", true));
        QVERIFY(Await(StaticViewModel::PostFilters(k, rows)));
        const auto& written = fake.Last();
        QCOMPARE(written.Method, QByteArray("POST"));
        QCOMPARE(written.Path, save);
        QCOMPARE(written.Query, storeQuery);
        QCOMPARE(written.Header("Content-Type"), QByteArray("application/json; charset=UTF-8"));
    }

    void postedRowsAreAJsonArrayInListOrder_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("empty") << 0 << QByteArray("[]");
        // Bytes are compared, so the order of the members counts as well as that of the rows. The
        // absent name of the second row must be written as null and not left out.
        QTest::newRow("two") << 2
                             << J("[{'Code':'W1','IsSelected':true,'Name':'Main'},"
                                  "{'Code':'W2','IsSelected':false,'Name':null}]");
    }
    void postedRowsAreAJsonArrayInListOrder() {
        QFETCH(int, count);
        QFETCH(QByteArray, body);
        fake.Script("POST", "/Store/SetWarehouses", FakeReply(200, "True"));
        auto rows = NewList<SelectionModel>();
        if (count > 0) {
            rows->push_back(row("W1", "Main", true));
            auto second = row("W2", "", false);
            // row() has stored an empty string, which is still a present name; only the reset
            // makes it absent and gives null in the body.
            second->Name.reset();
            rows->push_back(second);
        }
        QVERIFY(Await(StaticViewModel::PostFilters(EnSelectionType::Warehouse, rows)));
        QCOMPARE(fake.Last().Body, body);
    }

    void writesYieldTheServicesBoolean_data() {
        QTest::addColumn<bool>("mappings");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("hasReason");
        // Each case is run for both writes; the prefix keeps the row names apart.
        for (const bool mappings : {false, true}) {
            const char* which = mappings ? "mappings " : "filters ";
            QTest::addRow("%strue", which) << mappings << 200 << QByteArray("true") << true << false;
            QTest::addRow("%sTRUE with blanks", which)
                << mappings << 200 << QByteArray(" TRUE\n") << true << false;
            QTest::addRow("%sfalse", which) << mappings << 200 << QByteArray("false") << false << false;
            // An empty body is a plain "no": false without a reason. The next row is also false,
            // but with a reason, because "yes" is no Boolean word.
            QTest::addRow("%sempty body", which) << mappings << 200 << QByteArray() << false << false;
            QTest::addRow("%snot a Boolean", which) << mappings << 200 << QByteArray("yes") << false << true;
            // The status outranks the body: a 500 is a failure even when its text reads "true".
            QTest::addRow("%s500 with true", which) << mappings << 500 << QByteArray("true") << false << true;
        }
    }
    void writesYieldTheServicesBoolean() {
        QFETCH(bool, mappings);
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(bool, result);
        QFETCH(bool, hasReason);
        // Scripted once for two requests: the Try operation and the plain one below both get this
        // reply, and must agree on the value.
        fake.Script("POST", mappings ? "/Store/SetPrdPrpAttrMap" : "/Store/SetPLFilters",
                    FakeReply(status, reply));
        ReadResult<bool> r;
        if (mappings) {
            r = Await(StaticViewModel::TryPostAttributeMappings(NewList<AdvancedAttributeMappingModel>()));
            QCOMPARE(Await(StaticViewModel::PostAttributeMappings(NewList<AdvancedAttributeMappingModel>())),
                     result);
        } else {
            r = Await(
                StaticViewModel::TryPostFilters(EnSelectionType::PriceLists, NewList<SelectionModel>()));
            QCOMPARE(
                Await(StaticViewModel::PostFilters(EnSelectionType::PriceLists, NewList<SelectionModel>())),
                result);
        }
        QCOMPARE(r.Value, result);
        QCOMPARE(r.Failure.has_value(), hasReason);
    }

    void productFieldsAreReadOnlyForTheirKind_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("path");
        // Only kind 9 has an action here; the other rows end at the bare /Store/ path.
        QTest::newRow("9") << 9 << QByteArray("/Store/GetProductFields");
        QTest::newRow("1") << 1 << QByteArray("/Store/");
        QTest::newRow("0") << 0 << QByteArray("/Store/");
    }
    void productFieldsAreReadOnlyForTheirKind() {
        QFETCH(int, kind);
        QFETCH(QByteArray, path);
        // The codes differ from list to list, so a record with two of its lists exchanged would be
        // noticed.
        fake.Script(
            "GET", path,
            FakeReply(200, J("{'FirstFilter':[{'Code':'F1'},{'Code':'F2'}],'SecondFilter':[{'Code':'S'}],"
                             "'FilteredCollection':[{'Code':'R1','IsSelected':true}]}")));
        const auto record = Await(StaticViewModel::GetFiltersWithFilters(static_cast<EnSelectionType>(kind)));
        QCOMPARE(fake.Last().Path, path);
        QCOMPARE(fake.Last().Query, storeQuery);
        QCOMPARE(TestSupport::Codes(record->FilteredCollection), QStringList{"R1"});
        QCOMPARE(TestSupport::Codes(record->FirstFilter), QStringList({"F1", "F2"}));
        QCOMPARE(TestSupport::Codes(record->SecondFilter), QStringList{"S"});
    }

    void mappingOperationsUseTheirFixedPaths() {
        fake.Script("GET", "/SAP/GetMagentoPrdUDFsFilters",
                    FakeReply(200, J("[{'Code':'U_C','Name':'Colour'}]")));
        // The reply names only some members of a mapping; the others keep their defaults, which
        // show up again in the body posted below.
        fake.Script("GET", "/Store/GetPrdPrpAttrMap",
                    FakeReply(200, J("[{'MappedUDF':{'Code':'U_C','Name':'Colour'},'MagentoID':12,"
                                     "'ValidValues':[{'Code':'R','Description':'Red'}]}]")));
        fake.Script("POST", "/Store/SetPrdPrpAttrMap", FakeReply(200, "true"));
        const auto fields = Await(StaticViewModel::GetAdvancedProductUDF());
        QCOMPARE(fake.Last().Path, QByteArray("/SAP/GetMagentoPrdUDFsFilters"));
        QCOMPARE(fake.Last().Query, storeQuery);
        QCOMPARE(fields->size(), 1u);
        QCOMPARE(fields->at(0)->Name, std::optional<std::string>("Colour"));
        const auto mappings = Await(StaticViewModel::GetAttributeMappings());
        QCOMPARE(fake.Last().Path, QByteArray("/Store/GetPrdPrpAttrMap"));
        QCOMPARE(fake.Last().Query, storeQuery);
        QCOMPARE(mappings->size(), 1u);
        QCOMPARE(mappings->at(0)->MagentoID, 12);
        QCOMPARE(mappings->at(0)->ValidValues->size(), 1u);

        // Posts the very list that was just read, so the checks of the body cover the way from
        // JSON to the model and back.
        QVERIFY(Await(StaticViewModel::PostAttributeMappings(mappings)));
        QCOMPARE(fake.Last().Method, QByteArray("POST"));
        QCOMPARE(fake.Last().Path, QByteArray("/Store/SetPrdPrpAttrMap"));
        QCOMPARE(fake.Last().Query, storeQuery);
        const QByteArray body = fake.Last().Body;
        // ApplyTo and ConfigurableProduct were not in the reply: an absent object is written as
        // null and an unset switch as 0. Only fragments are compared, so the members between them
        // are not pinned down by this test.
        QVERIFY(body.startsWith(J("[{'ApplyTo':null,'ConfigurableProduct':0,")));
        QVERIFY(body.contains(J(",'MappedUDF':{'Code':'U_C','Name':'Colour'},")));
        QVERIFY(body.contains(J("'MagentoID':12")));
        QVERIFY(body.contains(J(",'ValidValues':[{'Code':'R','Description':'Red',")));
        QVERIFY(body.endsWith("}]"));
    }

    void theStoreContextIsReadWhenTheOperationStarts() {
        // The delay keeps the exchange open while the context changes below.
        fake.Script("GET", "/SAP/GetWhsFilters", FakeReply(200, "[]").WithDelay(50));
        // The query and the token must be fixed by the time this call returns its task. If they
        // were read only when the task is awaited, the request would carry id 8 and the token
        // "other".
        auto task = StaticViewModel::GetFilters(EnSelectionType::Warehouse);
        StaticViewModel::TL_STR_ID = "8";
        StaticViewModel::TLToken = "other";
        (void)Await(std::move(task));
        QCOMPARE(fake.Last().Query, storeQuery);
        QCOMPARE(fake.Last().Header("Authorization"), QByteArray("Bearer tok"));
    }

    void emptyReplyIsAnEmptyResultWithoutFailure_data() {
        QTest::addColumn<int>("op");
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("filters") << int(Op::GetFilters) << QByteArray("/SAP/GetCategoryFilters");
        QTest::newRow("with filters") << int(Op::WithFilters) << QByteArray("/Store/");
        QTest::newRow("mappings") << int(Op::GetMappings) << QByteArray("/Store/GetPrdPrpAttrMap");
        QTest::newRow("fields") << int(Op::ProductUDF) << QByteArray("/SAP/GetMagentoPrdUDFsFilters");
    }
    void emptyReplyIsAnEmptyResultWithoutFailure() {
        QFETCH(int, op);
        QFETCH(QByteArray, path);
        // Status 200 with no bytes at all. The reads turn it into empty lists, or into a record
        // with empty lists, and give no reason.
        fake.Script("GET", path, FakeReply(200, QByteArray()));
        const Outcome o = run(static_cast<Op>(op));
        QVERIFY(o.failureValue);
        QVERIFY(!o.hasReason);
    }

    void failedExchangesYieldTheFailureValueWithAReason_data() {
        QTest::addColumn<int>("op");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<FakeReply>("reply");
        // The paths are those that run() reaches with its default kind; a reply scripted for
        // another path would not be the one the operation gets.
        const struct {
            Op op;
            const char* name;
            const char* method;
            const char* path;
        } ops[] = {
            {Op::GetFilters, "filters", "GET", "/SAP/GetCategoryFilters"},
            {Op::PostFilters, "post filters", "POST", "/Store/SetItemGroupFilters"},
            {Op::WithFilters, "with filters", "GET", "/Store/"},
            {Op::GetMappings, "mappings", "GET", "/Store/GetPrdPrpAttrMap"},
            {Op::PostMappings, "post mappings", "POST", "/Store/SetPrdPrpAttrMap"},
            {Op::ProductUDF, "fields", "GET", "/SAP/GetMagentoPrdUDFsFilters"},
        };
        for (const auto& o : ops) {
            // Tells which JSON shape the operation expects. The wrong-shape row sends the opposite
            // one: an object where a list is due, an array where the record is due.
            const bool list = o.op != Op::WithFilters;
            // For the list reads "[]" would be a valid reply, so there the status alone has to
            // cause the failure.
            QTest::addRow("%s: 404", o.name)
                << int(o.op) << QByteArray(o.method) << QByteArray(o.path) << FakeReply(404, "[]");
            QTest::addRow("%s: 500", o.name)
                << int(o.op) << QByteArray(o.method) << QByteArray(o.path) << FakeReply(500, "oops");
            QTest::addRow("%s: dropped", o.name)
                << int(o.op) << QByteArray(o.method) << QByteArray(o.path) << FakeReply::Dropped();
            // The writes expect a Boolean word, so the rows on JSON shape have no meaning for
            // them; an unreadable word is covered by writesYieldTheServicesBoolean.
            if (o.op == Op::PostFilters || o.op == Op::PostMappings)
                continue;
            QTest::addRow("%s: not JSON", o.name)
                << int(o.op) << QByteArray(o.method) << QByteArray(o.path) << FakeReply(200, "<html>");
            QTest::addRow("%s: wrong shape", o.name)
                << int(o.op) << QByteArray(o.method) << QByteArray(o.path)
                << FakeReply(200, list ? J("{'Code':'A'}") : J("[{'Code':'A'}]"));
            // The outer shape is right and one member is wrong: an object in place of a list for
            // the record, text in place of a number for the mappings, a number in place of text
            // for the other lists.
            QTest::addRow("%s: member of the wrong type", o.name)
                << int(o.op) << QByteArray(o.method) << QByteArray(o.path)
                << FakeReply(200, !list                     ? J("{'FirstFilter':{'Code':'A'}}")
                                  : o.op == Op::GetMappings ? J("[{'MagentoID':'x'}]")
                                                            : J("[{'Code':5}]"));
            // One null entry fails the whole read; it is neither skipped nor kept as an empty row.
            QTest::addRow("%s: null row", o.name)
                << int(o.op) << QByteArray(o.method) << QByteArray(o.path)
                << FakeReply(200, list ? J("[null]") : J("{'FirstFilter':[null]}"));
        }
    }
    void failedExchangesYieldTheFailureValueWithAReason() {
        QFETCH(int, op);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, path);
        QFETCH(FakeReply, reply);
        fake.Script(method, path, reply);
        const Outcome o = run(static_cast<Op>(op));
        QVERIFY(o.failureValue);
        QVERIFY(o.hasReason);
    }

    void jsonNullIsNoListAndAFailedRead() {
        fake.Script("GET", "/SAP/GetCategoryFilters", FakeReply(200, "null"));
        // Unlike an empty body, which gives an empty list, JSON null gives a null pointer. A
        // caller of the plain operation therefore has to test the list before using it.
        QVERIFY(!Await(StaticViewModel::GetFilters(EnSelectionType::Categories)));
        const auto r = Await(StaticViewModel::TryGetFilters(EnSelectionType::Categories));
        QVERIFY(!r.Succeeded());
    }

    void unreachableServiceIsAFailedRead() {
        // Port 1 on the local machine stands for a service that refuses connections. The next
        // init() points the context back at the fake.
        StaticViewModel::TLUrl = "http://127.0.0.1:1";
        const auto r = Await(StaticViewModel::TryGetFilters(EnSelectionType::Categories));
        // A connection that fails gives the same result as a bad reply: an empty list that can be
        // used, with the reason beside it.
        QVERIFY(r.Value && r.Value->empty());
        QVERIFY(r.Failure && !r.Failure->empty());
    }
};

QTEST_MAIN(FilterOperationsTest)
#include "tst_filteroperations.moc"
