/*
 * Checks the page on which entries such as warehouses or price lists are selected and posted back.
 * The fake service gets its replies first, then open or loaded shows the page, and the test clicks
 * rows and buttons as a user would. Selection is looked at in three places that have to agree: the
 * rows the list shows as selected, the IsSelected marks in the view model and the codes in the
 * posted body. Other tests cover refused posts, failed loads and leaving while a post runs, where
 * the outcome must still reach the user.
 */
#include "Views/Tradeloom/SelectFilterPage.h"

#include "tests/Views/ControlChecks.h"
#include "tests/Views/PageFixture.h"
#include "tests/support/Fixtures.h"
#include "tests/support/RecordingPresenter.h"
#include "tests/support/ShowActive.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>

using TestSupport::ClickRow;
using TestSupport::FakeReply;
using TestSupport::J;
using TestSupport::PageFixture;
using TestSupport::SelectedRows;
using Views::Tradeloom::SelectFilterPage;

namespace {

// A reply of `count` warehouses "W0".."Wn", those at the given positions selected.
QByteArray warehouses(int count, const QList<int>& selected = {}) {
    QByteArray out = "[";
    for (int i = 0; i < count; ++i) {
        // The comma goes before each entry but the first, so a count of 0 gives "[]" and no entry
        // leaves a trailing comma.
        if (i > 0)
            out += ',';
        out += J("{'Code':'W") + QByteArray::number(i) + J("','Name':'Store ") + QByteArray::number(i) +
               J("','IsSelected':") + (selected.contains(i) ? "true" : "false") + '}';
    }
    return out + ']';
}

// The codes that a post sent, in order.
QStringList postedCodes(const QByteArray& body) {
    // Splitting at the opening braces puts each object's text at the start of a part. The prefix
    // "Code":" is 8 characters long, so the code runs from position 8 to the next quote: for W1
    // that quote is at 10, and 10 - 8 = 2 characters are taken. This relies on compact JSON with
    // Code as the first member; other parts, such as the leading bracket, are skipped.
    QStringList codes;
    for (const QByteArray& part : body.split('{'))
        if (part.startsWith("\"Code\":\""))
            codes << QString::fromUtf8(part.mid(8, part.indexOf('"', 8) - 8));
    return codes;
}

// Plain pointers to controls that belong to the page, valid as long as the page is. Cancel is not
// among them; tests that need it look it up.
struct Widgets {
    SelectFilterPage* page;
    QListView* list;
    QPushButton* ok;
    QLabel* status;
    QLabel* title;
};

} // namespace

// Lets FakeReply be the type of a test data column. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(TestSupport::FakeReply)

class SelectFilterPageTest : public QObject {
    Q_OBJECT
    std::unique_ptr<PageFixture> f;

    // Returns without waiting for the load, so that tests can also look at pages whose load fails
    // or never starts. The default "5" is the kind for warehouses.
    Widgets open(const QVariant& parameter = QStringLiteral("5")) {
        auto* page = f->Open<SelectFilterPage>(parameter);
        return Widgets{page, page->findChild<QListView*>("lstSelection"),
                       page->findChild<QPushButton*>("OkButton"), page->findChild<QLabel*>("StatusText"),
                       page->findChild<QLabel*>("titleText")};
    }

    // Opens the warehouse page on that reply and waits for its rows.
    Widgets loaded(const QByteArray& reply) {
        f->Fake.Script("GET", "/SAP/GetWhsFilters", FakeReply(200, reply));
        const Widgets w = open();
        // OK becomes enabled once the load has succeeded, even for a list without rows, but not
        // after a failed one, so tests of failures use open instead. The lambda is there because
        // QTRY_VERIFY returns without a value on failure; the test then carries on with w.
        [&] { QTRY_VERIFY(w.ok->isEnabled()); }();
        return w;
    }

private Q_SLOTS:
    // Runs for each data row too, which gives every row its own page, scripted replies and record
    // of requests.
    void init() { f = std::make_unique<PageFixture>(); }
    void cleanup() { f.reset(); }

    void rowsArriveWithTheirSelectionShown() {
        const Widgets w = loaded(warehouses(5, {0, 2}));
        QCOMPARE(w.title->text(), QStringLiteral("Warehouses"));
        QCOMPARE(w.list->model()->rowCount(), 5);
        QCOMPARE(SelectedRows(w.list), QList<int>({0, 2}));
        const auto& rows = *w.page->ViewModel()->SelectionItems();
        QVERIFY(rows[0]->IsSelected && !rows[1]->IsSelected && rows[2]->IsSelected);
        QCOMPARE(f->Fake.Last().Path, QByteArray("/SAP/GetWhsFilters"));
        // Compared as one string, so the order of the parameters counts as well as their values.
        QCOMPARE(f->Fake.Last().Query,
                 QByteArray("prmDB=SBO_T&prmeCommerce=4&prmERPType=SAP&prmeCommerceType=Magento"));
    }

    void theTitleSaysWhatIsChosen_data() {
        QTest::addColumn<QVariant>("parameter");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("1") << QVariant(QStringLiteral("1")) << "Categories"
                           << QByteArray("/SAP/GetCategoryFilters");
        QTest::newRow("4") << QVariant(QStringLiteral("4")) << "Price lists"
                           << QByteArray("/SAP/GetPriceListsFilters");
        QTest::newRow("6") << QVariant(QStringLiteral("6")) << "Product categories"
                           << QByteArray("/SAP/GetPrdCatFilters");
        // The kind may come as an int as well as in digits; a double is turned down, as the rows
        // about a missing kind show.
        QTest::newRow("int 7") << QVariant(7) << "Product properties" << QByteArray("/SAP/GetPrdPropFilters");
    }
    void theTitleSaysWhatIsChosen() {
        QFETCH(QVariant, parameter);
        QFETCH(QString, title);
        QFETCH(QByteArray, path);
        f->Fake.Script("GET", path, FakeReply(200, "[]"));
        const Widgets w = open(parameter);
        QCOMPARE(w.title->text(), title);
        // open does not wait for the request, so Last is read only after one has arrived.
        QTRY_COMPARE(f->Fake.Requests().size(), 1u);
        QCOMPARE(f->Fake.Last().Path, path);
    }

    void everyRowOfAChangeIsMarkedAndPosted() {
        // 14 rows take the codes to two digits, where sorting by text would put W10 right after
        // W1. Row 13 arrives selected and must be gone after the first plain click.
        const Widgets w = loaded(warehouses(14, {13}));
        f->Fake.Script("POST", "/Store/SetWarehouses", FakeReply(200, "true"));
        // The plain click leaves row 1 alone, Shift extends it to 1 through 10, and the two
        // Control clicks take out 4 and add 12. That makes ten rows in three separate runs, so
        // marking just the clicked row or a single range would not be enough.
        ClickRow(w.list, 1);
        ClickRow(w.list, 10, Qt::ShiftModifier);
        ClickRow(w.list, 4, Qt::ControlModifier);
        ClickRow(w.list, 12, Qt::ControlModifier);
        QCOMPARE(SelectedRows(w.list), QList<int>({1, 2, 3, 5, 6, 7, 8, 9, 10, 12}));
        // Collects the marks from the view model, since the post must match what the list shows.
        QList<int> marked;
        const auto& rows = *w.page->ViewModel()->SelectionItems();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i]->IsSelected)
                marked << static_cast<int>(i);
        QCOMPARE(marked, SelectedRows(w.list));
        QTest::mouseClick(w.ok, Qt::LeftButton);
        // The page goes back after the post has been accepted, so from here on the last request is
        // that post.
        QTRY_VERIFY(f->WentBack());
        QCOMPARE(postedCodes(f->Fake.Last().Body),
                 QStringList({"W1", "W2", "W3", "W5", "W6", "W7", "W8", "W9", "W10", "W12"}));
        QCOMPARE(f->Fake.Last().Path, QByteArray("/Store/SetWarehouses"));
    }

    void keyboardSelectionIsMarkedToo() {
        const Widgets w = loaded(warehouses(4));
        ClickRow(w.list, 0);
        QTest::keyClick(w.list, Qt::Key_A, Qt::ControlModifier);
        for (const auto& row : *w.page->ViewModel()->SelectionItems())
            QVERIFY(row->IsSelected);
        // Select all leaves the current row at 0, where the click put it. Down therefore moves to
        // row 1 and selects it alone, which has to clear the marks of the other rows.
        QTest::keyClick(w.list, Qt::Key_Down);
        QCOMPARE(SelectedRows(w.list), QList<int>({1}));
        QCOMPARE(w.page->ViewModel()->SelectionItems()->at(0)->IsSelected, false);
        QCOMPARE(w.page->ViewModel()->SelectionItems()->at(1)->IsSelected, true);
        QCOMPARE(w.page->ViewModel()->SelectionItems()->at(3)->IsSelected, false);
    }

    void rowsOfOneCodeAreMarkedAsShown() {
        // Both rows have the code D, so a mark set by looking up the code could land on the wrong
        // one; it has to go by position.
        const Widgets w = loaded(J("[{'Code':'D','Name':'first'},{'Code':'D','Name':'second'}]"));
        ClickRow(w.list, 1);
        const auto& rows = *w.page->ViewModel()->SelectionItems();
        QVERIFY(!rows[0]->IsSelected);
        QVERIFY(rows[1]->IsSelected);
    }

    void aRefusedSelectionStaysOnThePage_data() {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<QString>("message");
        // A status of 200 is not enough: the body false means that the selection was not taken.
        QTest::newRow("false") << FakeReply(200, "false") << "The service did not accept the selection.";
        // The reason holds markup, which the status line must show as it stands; the plain text
        // format checked in the test sees to that.
        QTest::newRow("500") << FakeReply(500, "down").WithReason("<b>Broken</b>")
                             << "The selection could not be saved: The service answered 500 <b>Broken</b>";
        QTest::newRow("dropped") << FakeReply::Dropped() << "The selection could not be saved";
    }
    void aRefusedSelectionStaysOnThePage() {
        QFETCH(FakeReply, reply);
        QFETCH(QString, message);
        const Widgets w = loaded(warehouses(3, {1}));
        // The delay keeps the post running while the test checks that OK is disabled and clicks it
        // once more.
        f->Fake.Script("POST", "/Store/SetWarehouses", reply.WithDelay(100));
        ClickRow(w.list, 2, Qt::ControlModifier);
        QTest::mouseClick(w.ok, Qt::LeftButton);
        QVERIFY(!w.ok->isEnabled());
        QTest::mouseClick(w.ok, Qt::LeftButton);
        // OK coming back shows that the refusal has been dealt with and that the user can try
        // again.
        QTRY_VERIFY(w.ok->isEnabled());
        QVERIFY(!f->WentBack());
        QVERIFY(w.status->text().startsWith(message));
        QCOMPARE(w.status->textFormat(), Qt::PlainText);
        // Row 1 arrived selected and row 2 was added by the click; a refusal must not undo either.
        QCOMPARE(SelectedRows(w.list), QList<int>({1, 2}));
        QVERIFY(!f->Fake.RequestsTo("/Store/SetWarehouses").empty());
        QVERIFY(f->Fake.RequestsTo("/Store/SetWarehouses").size() <= 2u); // a dropped one is sent again once
    }

    void leavingWhileThePostRunsLosesNothingButThePage() {
        const Widgets w = loaded(warehouses(2, {0}));
        f->Fake.Script("POST", "/Store/SetWarehouses", FakeReply(200, "true").WithDelay(100));
        QTest::mouseClick(w.ok, Qt::LeftButton);
        // Leaves the page while its post is still waiting for the delayed reply.
        f->Frame->Navigate<TestSupport::PreviousPage>();
        QTRY_COMPARE(f->Fake.RequestsTo("/Store/SetWarehouses").size(), 1u);
        // 200 ms outlast the 100 ms delay, so the reply comes in when the page is no longer shown.
        QTest::qWait(200);
        QVERIFY(f->WentBack());
        QCOMPARE(postedCodes(f->Fake.Last().Body), QStringList{"W0"});
    }

    void anOutcomeAfterLeavingIsStillSaid_data() {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<QString>("message"); // empty: none
        // An accepted selection needs no message, even when the page has been left.
        QTest::newRow("taken") << FakeReply(200, "true") << "";
        QTest::newRow("false")
            << FakeReply(200, "false")
            << "Warehouses of the store 4 were not saved. The service did not accept the selection.";
        QTest::newRow("500")
            << FakeReply(500, "down")
            << "Warehouses of the store 4 were not saved. The selection could not be saved: ";
        // A dropped connection gives the same opening words as a 500; what follows them is left
        // out of the row.
        QTest::newRow("dropped")
            << FakeReply::Dropped()
            << "Warehouses of the store 4 were not saved. The selection could not be saved: ";
    }
    void anOutcomeAfterLeavingIsStillSaid() {
        QFETCH(FakeReply, reply);
        QFETCH(QString, message);
        // Set up before the post, so that it is in place when the outcome arrives after the page
        // has been left.
        TestSupport::RecordingPresenter dialogs;
        const Widgets w = loaded(warehouses(2, {0}));
        f->Fake.Script("POST", "/Store/SetWarehouses", reply.WithDelay(150));
        QTest::mouseClick(w.ok, Qt::LeftButton);
        auto* cancel = w.page->findChild<QPushButton*>("CancelButton");
        // Cancel is disabled while the post runs, so the test leaves through the frame instead.
        QVERIFY(!cancel->isEnabled());
        f->Frame->Navigate<TestSupport::PreviousPage>(); // as the menu leaves it
        QTRY_VERIFY(!f->Fake.RequestsTo("/Store/SetWarehouses").empty());
        TestSupport::ExpectOneMessage(dialogs, message);
        // A failed check inside ExpectOneMessage returns from that helper alone. Without the
        // second condition, shown[0] could then be read from an empty list.
        if (!message.isEmpty() && !QTest::currentTestFailed())
            QCOMPARE(dialogs.shown[0].title, std::optional<QString>(QStringLiteral("Not saved")));
    }

    void aFailedLoadIsSaidAndNothingCanBePosted_data() {
        QTest::addColumn<FakeReply>("reply");
        QTest::newRow("500") << FakeReply(500);
        QTest::newRow("dropped") << FakeReply::Dropped();
        // This row and the two after it answer 200 with JSON of the wrong shape: an object in
        // place of the array, a null among the rows, and text where a bool belongs. One bad row
        // fails the whole load, even though the W1 next to the null is fine.
        QTest::newRow("object") << FakeReply(200, J("{'Code':'W1'}"));
        QTest::newRow("null row") << FakeReply(200, J("[{'Code':'W1'},null]"));
        QTest::newRow("wrong member type") << FakeReply(200, J("[{'Code':'W1','IsSelected':'yes'}]"));
    }
    void aFailedLoadIsSaidAndNothingCanBePosted() {
        QFETCH(FakeReply, reply);
        f->Fake.Script("GET", "/SAP/GetWhsFilters", reply);
        // loaded would not do here, as it waits for OK to become enabled, which a failed load
        // prevents.
        const Widgets w = open();
        QTRY_VERIFY(w.status->text().startsWith(QStringLiteral("The list could not be loaded: ")));
        QVERIFY(!w.ok->isEnabled());
        QTest::mouseClick(w.ok, Qt::LeftButton);
        QTest::qWait(50);
        QVERIFY(f->Fake.RequestsTo("/Store/SetWarehouses").empty());
        QVERIFY(!f->WentBack());
    }

    void cancelGoesBackAndSendsNothing_data() {
        QTest::addColumn<FakeReply>("reply");
        QTest::newRow("loaded") << FakeReply(200, warehouses(3, {0}));
        QTest::newRow("load failed") << FakeReply(500);
    }
    void cancelGoesBackAndSendsNothing() {
        QFETCH(FakeReply, reply);
        f->Fake.Script("GET", "/SAP/GetWhsFilters", reply);
        const Widgets w = open();
        // IsLoaded says that the load has ended, not that it went well: the row with the 500 must
        // pass this wait too.
        QTRY_VERIFY(w.page->ViewModel()->IsLoaded());
        // Where the list can be used, the click turns the selection {0} into {0, 2}, so Cancel has
        // a change to drop.
        if (w.list->isEnabled())
            ClickRow(w.list, 2, Qt::ControlModifier);
        auto* cancel = w.page->findChild<QPushButton*>("CancelButton");
        QVERIFY(cancel->isEnabled());
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(f->WentBack());
        QTest::qWait(50);
        QVERIFY(f->Fake.RequestsTo("/Store/SetWarehouses").empty());
    }

    void aListWithoutRowsSendsNothingAndGoesBack_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("empty array") << QByteArray("[]");
        // A body of no bytes counts as a list without rows, not as a failed load.
        QTest::newRow("empty body") << QByteArray();
    }
    void aListWithoutRowsSendsNothingAndGoesBack() {
        QFETCH(QByteArray, reply);
        const Widgets w = loaded(reply);
        // Scripted although no post is expected, so a post sent by mistake would be accepted and
        // then show up in the record.
        f->Fake.Script("POST", "/Store/SetWarehouses", FakeReply(200, "true"));
        QTest::mouseClick(w.ok, Qt::LeftButton);
        QTRY_VERIFY(f->WentBack());
        QTest::qWait(50);
        QVERIFY(f->Fake.RequestsTo("/Store/SetWarehouses").empty());
    }

    void withoutASelectionKindThereIsNothingToChoose_data() {
        QTest::addColumn<QVariant>("parameter");
        QTest::newRow("absent") << QVariant();
        QTest::newRow("text") << QVariant(QStringLiteral("Warehouse"));
        // Neither this nor the double 5.0 may be rounded or cut to kind 5, which would open the
        // warehouses.
        QTest::newRow("fraction") << QVariant(QStringLiteral("5.5"));
        QTest::newRow("empty") << QVariant(QString());
        QTest::newRow("double") << QVariant(5.0);
    }
    void withoutASelectionKindThereIsNothingToChoose() {
        QFETCH(QVariant, parameter);
        const Widgets w = open(parameter);
        // Without a kind there is no view model at all, so code that uses ViewModel() has to allow
        // for null on such a page.
        QVERIFY(!w.page->ViewModel());
        QCOMPARE(w.status->text(), QStringLiteral("There is nothing to choose here."));
        QVERIFY(!w.ok->isEnabled());
        QTest::qWait(50);
        QVERIFY(f->Fake.Requests().empty());
    }

    void everyControlIsNamedAndReachedByTab_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("listName");
        QTest::newRow("categories") << "1" << QByteArray("/SAP/GetCategoryFilters") << "Categories";
        QTest::newRow("customer fields") << "2" << QByteArray("/SAP/GetBPUDFFilters") << "Customer fields";
        QTest::newRow("price lists") << "4" << QByteArray("/SAP/GetPriceListsFilters") << "Price lists";
        QTest::newRow("warehouses") << "5" << QByteArray("/SAP/GetWhsFilters") << "Warehouses";
        QTest::newRow("product categories")
            << "6" << QByteArray("/SAP/GetPrdCatFilters") << "Product categories";
        QTest::newRow("product properties")
            << "7" << QByteArray("/SAP/GetPrdPropFilters") << "Product properties";
    }
    void everyControlIsNamedAndReachedByTab() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, path);
        QFETCH(QString, listName);
        // The frame must be shown and active before the controls are tried, since keyboard focus
        // depends on an active window.
        QVERIFY(TestSupport::ShowActive(*f->Frame));
        // The same three rows serve each kind, because the replies share one format and differ
        // only in the path.
        f->Fake.Script("GET", path, FakeReply(200, warehouses(3, {1})));
        const Widgets w = open(kind);
        QTRY_VERIFY(w.ok->isEnabled());
        QCOMPARE(w.list->accessibleName(), listName);
        // The three are the list, OK and Cancel.
        QCOMPARE(TestSupport::UsableControls(w.page).size(), 3);
        QCOMPARE(TestSupport::ControlProblems(w.page), QString());
    }

    void codesAndNamesAreShownAsPlainText() {
        const Widgets w = loaded(J("[{'Code':'<b>C</b>','Name':'<i>n</i>'}]"));
        // A row's text is the code, a space and the name, with the angle brackets kept as
        // characters.
        QCOMPARE(w.list->model()->index(0, 0).data().toString(), QStringLiteral("<b>C</b> <i>n</i>"));
    }
};

QTEST_MAIN(SelectFilterPageTest)
#include "tst_selectfilterpage.moc"
