/*
 * Works the attribute mapping page with clicks and combo box choices against a scripted service,
 * then compares the view model, the list view and the requests the service recorded. Tests start
 * through open, which scripts the replies for the product fields and the mappings before showing
 * the page, or through loaded, which also waits until the view model reports that loading has
 * ended. A reply for saving is scripted separately, before the save button is clicked. The fixture
 * in f holds the service and the frame and is rebuilt for each test and data row.
 */
#include "Views/Magento/MagentoAttributePage.h"

#include "tests/Views/ControlChecks.h"
#include "tests/Views/PageFixture.h"
#include "tests/support/Fixtures.h"
#include "tests/support/RecordingPresenter.h"
#include "tests/support/ShowActive.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>

using TestSupport::ClickRow;
using TestSupport::FakeReply;
using TestSupport::J;
using TestSupport::PageFixture;
using TestSupport::SelectedRows;
using Views::Magento::MagentoAttributePage;

namespace {

// Paths without a query; saveSendsEveryMappingAndGoesBack compares the query on its own.
const QByteArray fieldsPath = "/SAP/GetMagentoPrdUDFsFilters";
const QByteArray mappingsPath = "/Store/GetPrdPrpAttrMap";
const QByteArray savePath = "/Store/SetPrdPrpAttrMap";

const QByteArray twoFields = J("[{'Code':'F1','Name':'Colour'},{'Code':'F2','Name':'Size'}]");

// Pointers into the open page, looked up by object name. The page owns the widgets, so they are
// good only while it exists, and findChild gives null for a name it does not find.
struct Widgets {
    MagentoAttributePage* page;
    QComboBox* field;
    QListView* list;
    QPushButton* add;
    QPushButton* remove;
    QPushButton* save;
    QLabel* status;
    [[nodiscard]] QComboBox* combo(const char* name) const { return page->findChild<QComboBox*>(name); }
};

QStringList mappedCodes(const MappingList& mappings) {
    QStringList out;
    for (const auto& m : *mappings)
        out << QString::fromStdString(m->MappedUDF ? m->MappedUDF->Code.value_or("<absent>") : "<none>");
    return out;
}

} // namespace

// Lets FakeReply be a column type for addColumn and QFETCH. The macro has to stand outside any
// namespace and before the first such use.
Q_DECLARE_METATYPE(TestSupport::FakeReply)

class MagentoAttributePageTest : public QObject {
    Q_OBJECT
    std::unique_ptr<PageFixture> f;

    // Both replies are scripted before Open, because the page asks for them by itself once it is
    // opened.
    Widgets open(FakeReply fields, FakeReply mappings, const QVariant& parameter = {}) {
        f->Fake.Script("GET", fieldsPath, std::move(fields));
        f->Fake.Script("GET", mappingsPath, std::move(mappings));
        auto* page = f->Open<MagentoAttributePage>(parameter);
        return Widgets{page,
                       page->findChild<QComboBox*>("cmbProductUDF"),
                       page->findChild<QListView*>("lstSelection"),
                       page->findChild<QPushButton*>("AddButton"),
                       page->findChild<QPushButton*>("RemoveButton"),
                       page->findChild<QPushButton*>("SaveButton"),
                       page->findChild<QLabel*>("StatusText")};
    }

    Widgets loaded(const QByteArray& fields, const QByteArray& mappings) {
        const Widgets w = open(FakeReply(200, fields), FakeReply(200, mappings));
        // QTRY_VERIFY leaves its function with a bare return when it fails, which a function
        // returning Widgets cannot do. The lambda takes that return, so after a timeout the
        // failure is recorded and the widgets are still handed back.
        [&] { QTRY_VERIFY(w.page->ViewModel()->IsLoaded()); }();
        return w;
    }

private Q_SLOTS:
    void init() { f = std::make_unique<PageFixture>(); }
    void cleanup() { f.reset(); }

    void addMapsTheChosenFieldAndChoosesTheNext() {
        const Widgets w = loaded(twoFields, "[]");
        const auto vm = w.page->ViewModel();
        w.field->setCurrentIndex(0);
        // Compares pointers: the chosen field is the very entry of the list, not a copy.
        QCOMPARE(vm->MappedERPUDF(), vm->ProductUDFList()->at(0));
        w.combo("cmbecommerceScope")->setCurrentIndex(1);
        w.combo("cmbecommerceType")->setCurrentIndex(5);
        w.combo("cmbeCommerceIsSearchable")->setCurrentIndex(1);
        QTest::mouseClick(w.add, Qt::LeftButton);
        // Adding moves F1 out of the choosable fields and into the mappings. F2 is then the only
        // field left and is chosen without a further click.
        QCOMPARE(mappedCodes(vm->MappedModels()), QStringList{"F1"});
        const auto& m = vm->MappedModels()->at(0);
        QCOMPARE(m->Scope, vm->ComboeCommerceScope->at(1));
        QCOMPARE(m->Type, vm->ComboeCommerceEcommerceType->at(5));
        // The searchable chooser was set to its entry 1 and gives 1; UniqueValue was not touched
        // and stays 0.
        QCOMPARE(m->UseInQuickSearch, 1);
        QCOMPARE(m->UniqueValue, 0);
        QCOMPARE(TestSupport::Codes(vm->ProductUDFList()), QStringList{"F2"});
        QCOMPARE(w.field->currentText(), QStringLiteral("Size"));
        QCOMPARE(w.list->model()->rowCount(), 1);
        // The row text puts the type before the scope: Dropdown is type entry 5 and Website is
        // scope entry 1. The last two parts come from choosers left on their first entries.
        QCOMPARE(w.list->model()->index(0, 0).data().toString(),
                 QStringLiteral("Colour, Dropdown, Website, Decimal Number, Apply to all"));
        // The first click maps F2, which was already chosen. That empties the field list, so the
        // second click has no field to map and must leave the mappings at two.
        QTest::mouseClick(w.add, Qt::LeftButton);
        QTest::mouseClick(w.add, Qt::LeftButton);
        QCOMPARE(mappedCodes(vm->MappedModels()), QStringList({"F1", "F2"}));
        QVERIFY(!vm->MappedERPUDF());
    }

    void nothingCanBeEditedUntilBothListsAreIn() {
        // The mappings come 150 ms late, which leaves time to see the page while only part of its
        // data can be there.
        const Widgets w = open(FakeReply(200, twoFields),
                               FakeReply(200, J("[{'MappedUDF':{'Code':'F9'}}]")).WithDelay(150));
        QVERIFY(!w.add->isEnabled());
        QVERIFY(!w.remove->isEnabled());
        QVERIFY(!w.save->isEnabled());
        QVERIFY(w.status->text().startsWith(QStringLiteral("Loading")));
        QTRY_VERIFY(w.page->ViewModel()->IsLoaded());
        QVERIFY(w.add->isEnabled() && w.remove->isEnabled() && w.save->isEnabled());
        // isHidden looks at the label's own state, so unlike isVisible it does not depend on
        // whether the window is shown.
        QVERIFY(w.status->isHidden());
        QCOMPARE(mappedCodes(w.page->ViewModel()->MappedModels()), QStringList{"F9"});
    }

    void leavingBeforeTheMappingsArriveIsSafe() {
        (void)open(FakeReply(200, twoFields), FakeReply(200, "[]").WithDelay(100));
        // Leaves only after the first request has reached the service, so that the load is under
        // way. The mappings request is still expected afterwards, although the page has been left.
        QTRY_COMPARE(f->Fake.RequestsTo(fieldsPath).size(), 1u);
        f->Frame->Navigate<TestSupport::PreviousPage>();
        QTRY_COMPARE(f->Fake.RequestsTo(mappingsPath).size(), 1u);
        // Longer than the 100 ms delay of the mappings, so their reply arrives while the previous
        // page is showing.
        QTest::qWait(200);
        QVERIFY(f->WentBack());
    }

    // Four rows with the codes A, B, B and no field. Removing rows 0, 2 and 3 leaves the mapping
    // with MagentoID 2. A and one B return to the field list, which started empty, and the row
    // without a field returns nothing.
    void removeTakesOutWhatIsShownSelected() {
        const Widgets w = loaded("[]", J("[{'MappedUDF':{'Code':'A','Name':'a'},'MagentoID':1},"
                                         "{'MappedUDF':{'Code':'B','Name':'b'},'MagentoID':2},"
                                         "{'MappedUDF':{'Code':'B','Name':'b'},'MagentoID':3},"
                                         "{'MappedUDF':null,'MagentoID':4}]"));
        const auto vm = w.page->ViewModel();
        // A plain click replaces the selection and the Control clicks add to it. The rows are
        // picked out of order and with a gap, so removal has to cope with indexes that shift.
        ClickRow(w.list, 2);
        ClickRow(w.list, 3, Qt::ControlModifier);
        ClickRow(w.list, 0, Qt::ControlModifier);
        QCOMPARE(SelectedRows(w.list), QList<int>({0, 2, 3}));
        QTest::mouseClick(w.remove, Qt::LeftButton);
        QCOMPARE(vm->MappedModels()->size(), 1u);
        QCOMPARE(vm->MappedModels()->at(0)->MagentoID, 2);
        QCOMPARE(TestSupport::Codes(vm->ProductUDFList()), QStringList({"A", "B"}));
        QCOMPARE(w.list->model()->rowCount(), 1);
    }

    void mappingsArrivingSelectedAreShownSelected_data() {
        QTest::addColumn<QByteArray>("mappings");
        QTest::addColumn<int>("delay"); // ms after the page opened
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("first and third of three")
            << J("[{'MappedUDF':{'Code':'A'},'IsSelected':true},{'MappedUDF':{'Code':'B'}},"
                 "{'MappedUDF':{'Code':'C'},'IsSelected':true}]")
            << 0 << QList<int>({0, 2});
        QTest::newRow("arriving late")
            << J("[{'MappedUDF':{'Code':'A'}},{'MappedUDF':{'Code':'B'},'IsSelected':true}]") << 400
            << QList<int>{1};
        QTest::newRow("none") << J("[{'MappedUDF':{'Code':'A'}},{'MappedUDF':{'Code':'B'}}]") << 0
                              << QList<int>();
    }
    void mappingsArrivingSelectedAreShownSelected() {
        QFETCH(QByteArray, mappings);
        QFETCH(int, delay);
        QFETCH(QList<int>, shown);
        const Widgets w = open(FakeReply(200, twoFields), FakeReply(200, mappings).WithDelay(delay));
        QTRY_VERIFY(w.page->ViewModel()->IsLoaded());
        QCOMPARE(SelectedRows(w.list), shown);
        // The flags in the view model are gathered separately from the selection in the view,
        // because the two must agree: in the first row both have to be 0 and 2.
        QList<int> flagged;
        const MappingList& all = w.page->ViewModel()->MappedModels();
        for (int row = 0; row < int(all->size()); ++row)
            if (all->at(std::size_t(row))->IsSelected)
                flagged << row;
        QCOMPARE(flagged, shown);
    }

    // Mapping A arrives already selected. The plain click on row 1 has to clear A's flag along
    // with its highlight, or removing would take both rows.
    void removeAfterReopeningTakesOnlyTheRowClicked() {
        const Widgets w =
            loaded("[]", J("[{'MappedUDF':{'Code':'A','Name':'a'},'MagentoID':1,'IsSelected':true},"
                           "{'MappedUDF':{'Code':'B','Name':'b'},'MagentoID':-1}]"));
        f->Fake.Script("POST", savePath, FakeReply(200, "true"));
        ClickRow(w.list, 1);
        QCOMPARE(SelectedRows(w.list), QList<int>{1});
        QTest::mouseClick(w.remove, Qt::LeftButton);
        QCOMPARE(mappedCodes(w.page->ViewModel()->MappedModels()), QStringList{"A"});
        QTest::mouseClick(w.save, Qt::LeftButton);
        QTRY_COMPARE(f->Fake.RequestsTo(savePath).size(), 1u);
        // Matches the kept mapping only: the removed one would be written as "\"MagentoID\":-1",
        // which does not contain this text.
        QVERIFY(f->Fake.RequestsTo(savePath)[0].Body.contains("\"MagentoID\":1"));
    }

    // Leaves the page while the save is still running. A refusal or an error must then reach the
    // user as a dialog message, while a successful save says nothing.
    void aSaveOutcomeAfterLeavingIsStillSaid_data() {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<QString>("message"); // empty: none
        QTest::newRow("taken") << FakeReply(200, "true") << "";
        QTest::newRow("false")
            << FakeReply(200, "false")
            << "The attribute mappings of the store 4 were not saved. The service did not accept "
               "the mappings.";
        QTest::newRow("503")
            << FakeReply(503)
            << "The attribute mappings of the store 4 were not saved. The mappings could not be "
               "saved: ";
    }
    void aSaveOutcomeAfterLeavingIsStillSaid() {
        QFETCH(FakeReply, reply);
        QFETCH(QString, message);
        TestSupport::RecordingPresenter dialogs;
        const Widgets w = loaded(twoFields, "[]");
        // The 150 ms delay keeps the save open across the navigation that follows.
        f->Fake.Script("POST", savePath, reply.WithDelay(150));
        QTest::mouseClick(w.save, Qt::LeftButton);
        // Cancel is off during a save, so the test leaves through the frame instead.
        QVERIFY(!w.page->findChild<QPushButton*>("CancelButton")->isEnabled());
        f->Frame->Navigate<TestSupport::PreviousPage>();
        QTRY_COMPARE(f->Fake.RequestsTo(savePath).size(), 1u);
        TestSupport::ExpectOneMessage(dialogs, message);
    }

    // With no row selected, neither list may change: one mapping stays and both fields can still
    // be chosen.
    void removeWithNothingSelectedChangesNothing() {
        const Widgets w = loaded(twoFields, J("[{'MappedUDF':{'Code':'A'}}]"));
        QTest::mouseClick(w.remove, Qt::LeftButton);
        QCOMPARE(w.page->ViewModel()->MappedModels()->size(), 1u);
        QCOMPARE(w.page->ViewModel()->ProductUDFList()->size(), 2u);
    }

    void saveSendsEveryMappingAndGoesBack() {
        const Widgets w = loaded(twoFields, J("[{'MappedUDF':{'Code':'A','Name':'a'},'MagentoID':7}]"));
        f->Fake.Script("POST", savePath, FakeReply(200, "true"));
        // Entry 1 is F2, which becomes the second mapping beside the loaded A.
        w.field->setCurrentIndex(1);
        QTest::mouseClick(w.add, Qt::LeftButton);
        // Selecting A before saving shows that the selection does not limit what is sent.
        ClickRow(w.list, 0);
        QTest::mouseClick(w.save, Qt::LeftButton);
        // Going back happens after the service has accepted the save, so by then the request has
        // been recorded.
        QTRY_VERIFY(f->WentBack());
        const auto& posted = f->Fake.Last();
        QCOMPARE(posted.Path, savePath);
        QCOMPARE(posted.Query,
                 QByteArray("prmDB=SBO_T&prmeCommerce=4&prmERPType=SAP&prmeCommerceType=Magento"));
        QCOMPARE(posted.Body.count("\"MappedUDF\":{"), 2);
        QVERIFY(posted.Body.contains("\"MagentoID\":7"));
        // A mapping added on the page carries -1 as its MagentoID, while the loaded one keeps its
        // 7.
        QVERIFY(posted.Body.contains("\"MagentoID\":-1"));
        QVERIFY(posted.Body.contains(J("'MappedUDF':{'Code':'F2','Name':'Size'}")));
    }

    void saveWithNoMappingsPostsAnEmptyArray() {
        const Widgets w = loaded("[]", "[]");
        f->Fake.Script("POST", savePath, FakeReply(200, "true"));
        QTest::mouseClick(w.save, Qt::LeftButton);
        QTRY_VERIFY(f->WentBack());
        // No mappings must still give a valid JSON array, not an empty body or null.
        QCOMPARE(f->Fake.Last().Body, QByteArray("[]"));
    }

    // Three kinds of refusal: a plain "false", an error status, and a success status whose body is
    // no Boolean. The messages are compared as beginnings, so the reason after the colon can vary.
    void aRefusedSaveStaysWithTheEdits_data() {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<QString>("message");
        QTest::newRow("false") << FakeReply(200, "false") << "The service did not accept the mappings.";
        QTest::newRow("500") << FakeReply(500) << "The mappings could not be saved: The service answered 500";
        QTest::newRow("not a Boolean") << FakeReply(200, "ok") << "The mappings could not be saved: ";
    }
    void aRefusedSaveStaysWithTheEdits() {
        QFETCH(FakeReply, reply);
        QFETCH(QString, message);
        const Widgets w = loaded(twoFields, "[]");
        // Holds the save open long enough to check that the button is off and to click it a second
        // time. Without the delay the reply might come before either step.
        f->Fake.Script("POST", savePath, reply.WithDelay(100));
        w.field->setCurrentIndex(0);
        QTest::mouseClick(w.add, Qt::LeftButton);
        QTest::mouseClick(w.save, Qt::LeftButton);
        QVERIFY(!w.save->isEnabled());
        QTest::mouseClick(w.save, Qt::LeftButton);
        // The button coming back on marks the end of the refused save; only then are the message
        // and the kept edits checked.
        QTRY_VERIFY(w.save->isEnabled());
        QVERIFY(!f->WentBack());
        QVERIFY(w.status->text().startsWith(message));
        // Still one request, so the click during the running save was ignored.
        QCOMPARE(f->Fake.RequestsTo(savePath).size(), 1u);
        QCOMPARE(mappedCodes(w.page->ViewModel()->MappedModels()), QStringList{"F1"});
    }

    // Either request can fail, and a reply with status 200 fails too when its JSON does not fit:
    // an object in place of the array, or text where MagentoID needs a number.
    void aFailedLoadTurnsSavingOff_data() {
        QTest::addColumn<FakeReply>("fields");
        QTest::addColumn<FakeReply>("mappings");
        QTest::addColumn<QString>("message");
        QTest::newRow("fields 500") << FakeReply(500) << FakeReply(200, "[]")
                                    << "The product fields could not be loaded: ";
        QTest::newRow("mappings dropped")
            << FakeReply(200, twoFields) << FakeReply::Dropped() << "The mappings could not be loaded: ";
        QTest::newRow("mappings an object")
            << FakeReply(200, twoFields) << FakeReply(200, J("{'MagentoID':1}"))
            << "The mappings could not be loaded: ";
        QTest::newRow("mapping of the wrong shape")
            << FakeReply(200, twoFields) << FakeReply(200, J("[{'MagentoID':'one'}]"))
            << "The mappings could not be loaded: ";
    }
    void aFailedLoadTurnsSavingOff() {
        QFETCH(FakeReply, fields);
        QFETCH(FakeReply, mappings);
        QFETCH(QString, message);
        const Widgets w = open(fields, mappings);
        // IsLoaded turns true after a failed load as well, meaning that loading is over and not
        // that it worked. The status text and the disabled buttons are what show the failure.
        QTRY_VERIFY(w.page->ViewModel()->IsLoaded());
        QVERIFY(w.status->text().startsWith(message));
        QVERIFY(!w.save->isEnabled());
        QVERIFY(!w.add->isEnabled());
        QVERIFY(!w.remove->isEnabled());
        QTest::mouseClick(w.save, Qt::LeftButton);
        // Gives a request sent by mistake time to reach the service before the check that none
        // did.
        QTest::qWait(50);
        QVERIFY(f->Fake.RequestsTo(savePath).empty());
    }

    void cancelDropsTheEditsAndGoesBack() {
        const Widgets w = loaded(twoFields, "[]");
        w.field->setCurrentIndex(0);
        QTest::mouseClick(w.add, Qt::LeftButton);
        QCOMPARE(w.list->model()->rowCount(), 1);
        QTest::mouseClick(w.page->findChild<QPushButton*>("CancelButton"), Qt::LeftButton);
        // Checked without waiting: cancelling has no request to wait for and goes back within the
        // click.
        QVERIFY(f->WentBack());
        QTest::qWait(50);
        QVERIFY(f->Fake.RequestsTo(savePath).empty());
    }

    // Whatever the page is opened with, it sends the same two requests and offers both fields.
    void theParameterChangesNothing_data() {
        QTest::addColumn<QVariant>("parameter");
        QTest::newRow("none") << QVariant();
        QTest::newRow("8") << QVariant(QStringLiteral("8"));
        QTest::newRow("text") << QVariant(QStringLiteral("anything"));
    }
    void theParameterChangesNothing() {
        QFETCH(QVariant, parameter);
        const Widgets w = open(FakeReply(200, twoFields), FakeReply(200, "[]"), parameter);
        QTRY_VERIFY(w.page->ViewModel()->IsLoaded());
        QCOMPARE(f->Fake.Requests().size(), 2u);
        QCOMPARE(w.field->count(), 2);
    }

    void everyControlIsNamedAndReachedByTab_data() {
        QTest::addColumn<QByteArray>("mappings");
        QTest::addColumn<int>("usable");
        // The field chooser, twelve property choosers, add, remove, the mappings, save and cancel.
        QTest::newRow("no mappings yet") << QByteArray("[]") << 18;
        // The count stays at 18 with a row in the list, since the list counts as one control
        // however many rows it has.
        QTest::newRow("a mapping") << J("[{'MappedUDF':{'Code':'F9','Name':'Season'}}]") << 18;
    }
    void everyControlIsNamedAndReachedByTab() {
        QFETCH(QByteArray, mappings);
        QFETCH(int, usable);
        // Comes before the page is opened, because Qt gives keyboard focus only to widgets in an
        // active window.
        QVERIFY(TestSupport::ShowActive(*f->Frame));
        const Widgets w = loaded(twoFields, mappings);
        QCOMPARE(TestSupport::UsableControls(w.page).size(), usable);
        // The problems come back as text, so a failed comparison prints which controls are at
        // fault; an empty string means there are none.
        QCOMPARE(TestSupport::ControlProblems(w.page), QString());
    }

    void theChoosersStartOnTheFirstEntries() {
        const Widgets w = loaded(twoFields, "[]");
        QCOMPARE(w.combo("cmbecommerceScope")->currentText(), QStringLiteral("Store"));
        QCOMPARE(w.combo("cmbecommerceType")->currentText(), QStringLiteral("Text Field"));
        QCOMPARE(w.combo("cmbeCommerceInputValidation")->currentText(), QStringLiteral("Decimal Number"));
        QCOMPARE(w.combo("cmbeCommerceApplyTo")->currentText(), QStringLiteral("Apply to all"));
        QCOMPARE(w.combo("cmbeCommerceUserForSortingInProductListing")->currentText(), QStringLiteral("No"));
        // Unlike the property choosers, the field chooser starts with nothing chosen, which is why
        // the other tests set its index before they add.
        QCOMPARE(w.field->currentIndex(), -1);
    }
};

QTEST_MAIN(MagentoAttributePageTest)
#include "tst_magentoattributepage.moc"
