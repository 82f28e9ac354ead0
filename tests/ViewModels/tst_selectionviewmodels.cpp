/*
 * Checks the view models that load selectable rows from the service and post the chosen ones back.
 * Constructing a view model starts its load; the end is announced by property notifications, by
 * OnDataContextLoadComplete and by IsLoaded. SetSelectionItems then posts the selected rows,
 * provided that the load has ended well. A failed load still ends with an empty list, and
 * LoadFailure is what sets it apart from a service that has no rows. Replies are handled in the
 * event loop, so the tests wait with QTRY macros or Await.
 */
#include "ViewModels/SelectionViewModel.h"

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

// Counts the load-complete events and what their source held when they came.
template <class VM> struct Completions {
    explicit Completions(VM& vm) {
        // The handler keeps the addresses of this object and of the view model, so neither may be
        // moved or destroyed while the event can still be raised.
        vm.OnDataContextLoadComplete.Subscribe([this, &vm](VM* source, const LoadCompleteEventArgs&) {
            ++count;
            sameSource = source == &vm;
            rowsAtEvent = source->SelectionItems() ? static_cast<int>(source->SelectionItems()->size()) : -1;
        });
    }
    int count = 0;
    bool sameSource = false;
    // -2 means that no event has come, -1 that it came without a list, and 0 or more is the number
    // of rows at that moment.
    int rowsAtEvent = -2;
};

} // namespace

Q_DECLARE_METATYPE(TestSupport::FakeReply)

class SelectionViewModelsTest : public QObject {
    Q_OBJECT
    FakeService fake;

private Q_SLOTS:
    void init() {
        // The tests that count requests rely on a fake that starts with none recorded.
        fake.Reset();
        TestSupport::ResetServiceContext(fake.BaseUrl());
        StaticViewModel::TL_STR_ID = "3";
    }

    void loadsTheRowsOfItsKindAndAnnouncesTheEnd() {
        fake.Script("GET", "/SAP/GetWhsFilters",
                    FakeReply(200, J("[{'Code':'01','IsSelected':true},{'Code':'02'},{'Code':'03'}]")));
        SelectionViewModel vm(EnSelectionType::Warehouse);
        QVERIFY(!vm.SelectionItems());
        QVERIFY(!vm.IsLoaded());
        // Watching from here on is early enough, because the reply cannot be handled until the
        // event loop runs in QTRY_COMPARE below.
        TestSupport::RaisedNames raised(vm);
        Completions done(vm);
        QTRY_COMPARE(done.count, 1);
        QVERIFY(done.sameSource);
        QCOMPARE(done.rowsAtEvent, 3);
        QCOMPARE(TestSupport::Codes(vm.SelectionItems()), QStringList({"01", "02", "03"}));
        QVERIFY(vm.IsLoaded());
        QVERIFY(!vm.LoadFailure());
        // The order matters to listeners: by the time IsLoaded is announced, the rows are already
        // there to be read.
        QCOMPARE(raised.names, QStringList({"SelectionItems", "IsLoaded"}));
        QCOMPARE(fake.Requests().size(), 1u);
    }

    void postsTheSelectedRowsInListOrder_data() {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("first and third") << QList<int>{0, 2}
                                         << J("[{'Code':'A','IsSelected':true,'Name':'a'},"
                                              "{'Code':'C','IsSelected':true,'Name':'c'}]");
        // Selecting nothing is a valid choice and is posted as an empty array instead of being
        // skipped.
        QTest::newRow("none") << QList<int>{} << QByteArray("[]");
    }
    void postsTheSelectedRowsInListOrder() {
        QFETCH(QList<int>, selected);
        QFETCH(QByteArray, body);
        fake.Script(
            "GET", "/SAP/GetPriceListsFilters",
            FakeReply(200, J("[{'Code':'A','Name':'a'},{'Code':'B','Name':'b'},{'Code':'C','Name':'c'}]")));
        fake.Script("POST", "/Store/SetPLFilters", FakeReply(200, "true"));
        SelectionViewModel vm(EnSelectionType::PriceLists);
        QTRY_VERIFY(vm.IsLoaded());
        // The rows are changed in place, through the list the view model itself holds, and it
        // reads the marks when it posts. B stays unmarked and must be missing from the body.
        for (int i : selected)
            vm.SelectionItems()->at(static_cast<std::size_t>(i))->IsSelected = true;
        const ReadResult<bool> posted = Await(vm.SetSelectionItems(EnSelectionType::PriceLists));
        QVERIFY(posted.Value);
        QCOMPARE(fake.Last().Path, QByteArray("/Store/SetPLFilters"));
        QCOMPARE(fake.Last().Body, body);
    }

    void aRefusedPostYieldsFalse_data() {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<bool>("hasReason");
        // The service answered and said no, so there is no failure to report; Failure is kept for
        // exchanges that went wrong.
        QTest::newRow("false") << FakeReply(200, "false") << false;
        // The body says true, but the status outranks it.
        QTest::newRow("500") << FakeReply(500, "true") << true;
        QTest::newRow("dropped") << FakeReply::Dropped() << true;
    }
    void aRefusedPostYieldsFalse() {
        QFETCH(FakeReply, reply);
        QFETCH(bool, hasReason);
        fake.Script("GET", "/SAP/GetCategoryFilters", FakeReply(200, J("[{'Code':'A','IsSelected':true}]")));
        fake.Script("POST", "/Store/SetItemGroupFilters", reply);
        SelectionViewModel vm(EnSelectionType::Categories);
        QTRY_VERIFY(vm.IsLoaded());
        const ReadResult<bool> posted = Await(vm.SetSelectionItems(EnSelectionType::Categories));
        QVERIFY(!posted.Value);
        QCOMPARE(posted.Failure.has_value(), hasReason);
        // A refused post leaves the marks as they were, so the same selection can be posted again.
        QVERIFY(vm.SelectionItems()->at(0)->IsSelected);
    }

    void aFailedLoadIsToldApartFromAnEmptyList_data() {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<bool>("failed");
        // A 200 reply without a body counts as a list with no rows, whereas the JSON value null
        // further down counts as a failure.
        QTest::newRow("empty body") << FakeReply(200, QByteArray()) << false;
        QTest::newRow("empty array") << FakeReply(200, "[]") << false;
        QTest::newRow("404") << FakeReply(404) << true;
        QTest::newRow("dropped") << FakeReply::Dropped() << true;
        QTest::newRow("object") << FakeReply(200, J("{'Code':'A'}")) << true;
        QTest::newRow("null") << FakeReply(200, "null") << true;
        // One null row spoils the whole reply: the list ends up empty, without the readable row A.
        QTest::newRow("null row") << FakeReply(200, J("[{'Code':'A'},null]")) << true;
    }
    void aFailedLoadIsToldApartFromAnEmptyList() {
        QFETCH(FakeReply, reply);
        QFETCH(bool, failed);
        fake.Script("GET", "/SAP/GetBPUDFFilters", reply);
        SelectionViewModel vm(EnSelectionType::BusinessPartnersUDF);
        Completions done(vm);
        QTRY_COMPARE(done.count, 1);
        QVERIFY(vm.SelectionItems());
        QVERIFY(vm.SelectionItems()->empty());
        QCOMPARE(vm.LoadFailure().has_value(), failed);
    }

    void nothingIsPostedAfterAFailedLoad() {
        fake.Script("GET", "/SAP/GetCategoryFilters", FakeReply(503));
        SelectionViewModel vm(EnSelectionType::Categories);
        QTRY_VERIFY(vm.IsLoaded());
        const ReadResult<bool> posted = Await(vm.SetSelectionItems(EnSelectionType::Categories));
        QVERIFY(!posted.Value);
        QVERIFY(posted.Failure);
        // After a failed load the list is empty, and posting it would send the same "[]" as a
        // deliberate choice of no rows. The count proves that no request went out.
        QCOMPARE(fake.RequestsTo("/Store/SetItemGroupFilters").size(), 0u);
    }

    void nothingIsPostedBeforeTheRowsAreIn() {
        fake.Script("GET", "/SAP/GetCategoryFilters", FakeReply(200, "[]").WithDelay(200));
        SelectionViewModel vm(EnSelectionType::Categories);
        const ReadResult<bool> posted = Await(vm.SetSelectionItems(EnSelectionType::Categories));
        QVERIFY(!posted.Value);
        // Waiting for the delayed load before counting also rules out a post that was merely put
        // off until the rows arrived.
        QTRY_VERIFY(vm.IsLoaded());
        QCOMPARE(fake.RequestsTo("/Store/SetItemGroupFilters").size(), 0u);
    }

    void aLoadThatEndsAtOnceIsStillSeenAsLoaded() {
        // This is not an absolute URL, so the load fails inside the constructor, before a handler
        // could be attached. Code that creates a view model has to look at IsLoaded as well as
        // subscribe to the event.
        StaticViewModel::TLUrl = "Please Specify";
        SelectionViewModel vm(EnSelectionType::Categories);
        QVERIFY(vm.IsLoaded());
        QVERIFY(vm.LoadFailure());
    }

    void aViewModelGoneBeforeTheReplyIsLeftAlone() {
        fake.Script("GET", "/SAP/GetCategoryFilters", FakeReply(200, "[]").WithDelay(50));
        { SelectionViewModel vm(EnSelectionType::Categories); }
        // The view model is gone as soon as its block closes, while its request is still under
        // way. The wait outlasts the 50 ms delay, so the reply arrives with nobody left to receive
        // it.
        QTest::qWait(150);
        QCOMPARE(fake.Requests().size(), 1u);
    }

    void withFiltersLoadsRowsAndFilterEntries() {
        // FilteredCollection supplies SelectionItems and FirstFilter supplies FilterItems. The S
        // of SecondFilter must turn up in neither list.
        fake.Script("GET", "/Store/GetProductFields",
                    FakeReply(200, J("{'FilteredCollection':[],'FirstFilter':[{'Code':'F1'},{'Code':'F2'},"
                                     "{'Code':'F3'}],'SecondFilter':[{'Code':'S'}]}")));
        SelectionWithFiltersViewModel vm(EnSelectionType::ProductFields);
        TestSupport::RaisedNames raised(vm);
        Completions done(vm);
        QTRY_COMPARE(done.count, 1);
        QVERIFY(done.sameSource);
        QVERIFY(vm.SelectionItems()->empty());
        QCOMPARE(TestSupport::Codes(vm.FilterItems()), QStringList({"F1", "F2", "F3"}));
        QVERIFY(vm.SelectedModel());
        QVERIFY(!vm.SelectedModel()->Code && !vm.SelectedModel()->Name && !vm.SelectedModel()->IsSelected);
        // SelectedModel is a blank entry of its own. The pointers are compared, so it may not be
        // one of the loaded filter entries either.
        for (const auto& entry : *vm.FilterItems())
            QVERIFY(entry != vm.SelectedModel());
        QCOMPARE(raised.names, QStringList({"SelectionItems", "FilterItems", "SelectedModel", "IsLoaded"}));
        QVERIFY(!vm.LoadFailure());
    }

    void withFiltersTakesAbsentListsAsEmpty_data() {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<bool>("failed");
        QTest::newRow("empty body") << FakeReply(200, QByteArray()) << false;
        // Lists that are null or missing inside a record count as empty, but a null in place of
        // the record itself is a failure.
        QTest::newRow("lists null") << FakeReply(200, J("{'FirstFilter':null,'FilteredCollection':null}"))
                                    << false;
        QTest::newRow("lists missing") << FakeReply(200, "{}") << false;
        QTest::newRow("404") << FakeReply(404) << true;
        QTest::newRow("record null") << FakeReply(200, "null") << true;
        QTest::newRow("array") << FakeReply(200, "[]") << true;
    }
    void withFiltersTakesAbsentListsAsEmpty() {
        QFETCH(FakeReply, reply);
        QFETCH(bool, failed);
        fake.Script("GET", "/Store/GetProductFields", reply);
        SelectionWithFiltersViewModel vm(EnSelectionType::ProductFields);
        QTRY_VERIFY(vm.IsLoaded());
        QVERIFY(vm.SelectionItems() && vm.SelectionItems()->empty());
        QVERIFY(vm.FilterItems() && vm.FilterItems()->empty());
        QVERIFY(vm.SelectedModel());
        QCOMPARE(vm.LoadFailure().has_value(), failed);
    }
};

QTEST_MAIN(SelectionViewModelsTest)
#include "tst_selectionviewmodels.moc"
