/*
 * Drives a store's settings page through real widgets and compares what it shows, what it writes
 * to the store object and what it sends with fixed expectations. Before each test, init() builds
 * two fake HTTP services, a presenter that records dialogs, one store with known column values and
 * a frame that shows the page for that store. Tests then press buttons or type, wait in the event
 * loop and read the recorded requests, dialogs and arrivals. A second group drops that frame and
 * opens the store through the menu of the whole shell, where the real sub-pages load and save
 * their lists. Both groups keep their state in one test object, which cleanup() takes down again.
 */
#include "DataModel/Json.h"
#include "Platform/Application.h"
#include "Platform/Frame.h"
#include "Platform/ResourceLoader.h"
#include "ViewModels/MainPageViewModel.h"
#include "ViewModels/StaticViewModel.h"
#include "Views/Magento/MagentoAttributePage.h"
#include "Views/Magento/MagentoPage.h"
#include "Views/MainPage.h"
#include "Views/PageTypes.h"
#include "Views/Tradeloom/SelectFilterFiltersPage.h"
#include "Views/Tradeloom/SelectFilterPage.h"

#include "tests/Views/ControlChecks.h"
#include "tests/Views/PageFixture.h"
#include "tests/Views/ShellFixture.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeShop.h"
#include "tests/support/Fixtures.h"
#include "tests/support/HttpLimits.h"
#include "tests/support/RecordingPresenter.h"
#include "tests/support/ServiceContext.h"
#include "tests/support/ShowActive.h"
#include "tests/support/Wheel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>
#include <set>
#include <string>
#include <vector>

using TestSupport::FakeReply;
using TestSupport::FakeService;
using Views::Magento::MagentoPage;

namespace {

// Given both to StaticViewModel::TLToken and to the scripted service in init(), so the two sides
// agree on one value.
const QByteArray serviceToken = "svc-token-1";
// One login for both ends: makeStore() puts the name and password into the store's columns, and
// init() scripts the shop with the same object. Its third value is the token that
// runWithoutItsSessionsSaysNothingWasSent expects to find as the store's shop session.
const TestSupport::ShopAdmin admin{"shopadmin", "Sh0p-Pa55!", "k3x9q2m7w1z8c4v6b5n0a1s2d3f4g5h6"};

// What the page under test navigated to, in order.
struct Arrival {
    // The type name under which the page was registered, not the C++ class, because one class
    // stands in for three pages.
    std::string page;
    // Kept as a QVariant rather than as text, so that a test can check the type that was passed as
    // well as the value.
    QVariant parameter;
};
// At file level because the pages are built by factories in the type registry and hold no pointer
// to the test object. It outlives a single test, so init() has to empty it.
std::vector<Arrival> arrivals;

// Stands in for the filter and attribute pages: records its arrival.
class RecordingPage final : public Platform::Page {
public:
    explicit RecordingPage(std::string type) : type_(std::move(type)) {}

protected:
    void OnNavigatedTo(const QVariant& parameter) override { arrivals.push_back(Arrival{type_, parameter}); }

private:
    std::string type_;
};

// Builds an observable list of combo entries from code and name pairs. The code's type is taken
// from the entry class, so the same helper accepts text codes for ComboModel and whole numbers for
// ComboModelInt. E can't be deduced from the argument, so the caller has to name it, as in
// entries<ComboModel>({{"1", "Retail"}}).
template <class E>
std::shared_ptr<Platform::ObservableList<E>>
entries(std::vector<std::pair<decltype(E::Code), const char*>> items) {
    auto list = std::make_shared<Platform::ObservableList<E>>();
    for (const auto& [code, name] : items) {
        auto entry = std::make_shared<E>();
        entry->Code = code;
        entry->Name = name;
        list->push_back(entry);
    }
    return list;
}

// The controls that the page names, by section; each binds one column or is disabled.
const char* const namedControls[] = {"TL_chkOrdSynch",
                                     "chkUseDefaultItemTax",
                                     "chkUseFreightForTax",
                                     "TL_chkCustomIdentifier",
                                     "chk_OR_Map_Tax_Exemption_By_Cntry",
                                     "chk_OR_CheckOrderExistanceInDraft",
                                     "chk_OR_CheckOrderExistanceInSalesOrder",
                                     "chk_OR_CheckOrderExistanceInInvoice",
                                     "chk_OR_CheckOrderExistanceInSalesQuotation",
                                     "chk_OR_CheckOrderExistanceInReserveInvoice",
                                     "txt_OR_AmntOfDaysToAddToDeliveryDate",
                                     "chk_OR_UseGrossProfitInsteadOfUnitPrice",
                                     "chk_OR_PaymentShipping",
                                     "chk_OR_CreatePayment",
                                     "chk_OR_EnableBranchMapping",
                                     "chk_OR_EnableOrderUDFMapping",
                                     "TL_chkPrdSynch",
                                     "chk_PR_SynchByCategory",
                                     "chk_PR_SynchByProperty",
                                     "chk_PR_SynchUDFFields",
                                     "chkUseMatrixPlus",
                                     "chk_PR_SelectiveSynchronization",
                                     "chk_PR_MapStoresLanguage",
                                     "TL_chkWhSynch",
                                     "chk_WH_StockByWarehouses",
                                     "TL_chkPrlSynch",
                                     "chk_PL_PriceGroups",
                                     "chk_PL_SpecialPrices",
                                     "chk_PL_DiscountGroup",
                                     "TL_chkAcntSynch",
                                     "cmb_AC_CodeGeneration",
                                     "txt_AC_CodeGeneration",
                                     "TL_chk_SynchCustomerUDF",
                                     "chk_AC_ContactPersonsAsCutomers",
                                     "cmb_AC_DefaultCustomerGroup",
                                     "TL_chkSynch",
                                     "TL_chkItemGroupsCategories"};

// The store of the shell runs below, and the query that names it to the service.
const QByteArray shellStore =
    TestSupport::J("[{'TL_STR_ID':'17','TL_STR_REL_NAME':'Alpine Outfitters',"
                   "'TL_STR_SAP_C_DB':'SBO_ALPINE','TL_STR_ECTYPE':1,'TL_STR_ERPTYPE':1}]");
// The id 17 and the database name repeat the values in shellStore, so the two constants must
// change together. Tests compare this with the complete query of a request, which makes the order
// of the parameters count too.
const QByteArray shellStoreQuery = "prmDB=SBO_ALPINE&prmeCommerce=17&prmERPType=SAP&prmeCommerceType=Magento";

// The codes that a posted list holds, in order; for mappings, those of their mapped fields.
QStringList postedCodes(const QByteArray& body) {
    // Stays empty when the body is not a JSON array, since QJsonDocument then hands back an empty
    // array. A comparison with the expected codes then fails in the test instead of crashing here.
    QStringList codes;
    for (const QJsonValue& row : QJsonDocument::fromJson(body).array()) {
        const QJsonObject object = row.toObject();
        // Rows come in two shapes. A plain row such as {'Code':'02'} gives 02, while a mapping
        // such as {'MappedUDF':{'Code':'U_Colour'},'MagentoID':93} is first narrowed to its inner
        // object and gives U_Colour. A code that is not a JSON string would come out as empty
        // text.
        codes << (object.contains(QLatin1String("MappedUDF"))
                      ? object.value(QLatin1String("MappedUDF")).toObject()
                      : object)
                     .value(QLatin1String("Code"))
                     .toString();
    }
    return codes;
}

} // namespace

// Each test runs in one of two settings. In the first, frame_ shows the page and page(),
// control(), button() and runCommand() reach it. In the second, openStoreInTheShell() has filled
// shell_run_, and shown() and on() take their place. The two sets of helpers must not be mixed:
// opening the shell deletes window_ and with it the frame, so frame_ must not be used after that.
class MagentoPageTest : public QObject {
    Q_OBJECT

    Platform::Application app_;
    // Answers the store commands of the page. Its base address becomes the service address of the
    // program in init().
    std::unique_ptr<FakeService> service_;
    // Plays the web shop: its address goes into the store's TL_STR_DOM, and it hands out the admin
    // token. It is apart from service_ so that requests to the two are recorded separately.
    std::unique_ptr<FakeService> shop_;
    // Records message dialogs while it exists, so that nothing modal blocks a test. Resetting it
    // brings back the program's own message boxes.
    std::unique_ptr<TestSupport::RecordingPresenter> dialogs_;
    std::shared_ptr<MainPageViewModel> shell_;
    std::shared_ptr<StoreTreeViewModel> store_;
    std::unique_ptr<QWidget> window_;
    // Not owned here: the frame is a child of window_, which deletes it.
    Platform::Frame* frame_ = nullptr;
    // Null in the tests that work on frame_; cleanup() uses that to tell whether a shell has to be
    // settled.
    std::unique_ptr<TestSupport::ShellFixture> shell_run_;

    // Null while the frame shows another page, for instance after a selection button was pressed.
    // The helpers below use the result without a check, so they need the settings page to be in
    // front.
    [[nodiscard]] MagentoPage* page() const { return dynamic_cast<MagentoPage*>(frame_->Content()); }
    template <class W = QWidget> W* control(const QString& name) const {
        W* found = page()->findChild<W*>(name);
        // Ends the whole run instead of returning null, because the callers use the result at once
        // and a crash would not name the control. A control that exists under this name but is not
        // a W counts as not found too.
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    [[nodiscard]] QAbstractButton* button(const QString& name) const {
        return control<QAbstractButton>(name);
    }

    // Fills the store with the values that the tests below expect to read back. It needs shop_ to
    // exist already, because the address of the shop is one of them. The licence port
    // TL_STR_SAP_L_SPRT is left absent on purpose of the number tests, which expect an empty box
    // and a saved null.
    void makeStore() {
        store_ = std::make_shared<StoreTreeViewModel>();
        store_->TL_STR_ID = "17";
        store_->TL_STR_REL_NAME = "Alpine Outfitters";
        store_->TL_STR_SAP_C_DB = "SBO_ALPINE";
        store_->TL_STR_ECTYPE = 1;
        store_->TL_STR_ERPTYPE = 1;
        store_->TL_STR_DOM = shop_->BaseUrl();
        store_->TL_STR_USR = admin.username.toStdString();
        store_->TL_STR_PAS = admin.password.toStdString();
        store_->TL_STR_SAP_SRVR = "hana-01:30015";
        // Code 9 is one that the server type box knows by name;
        // serverTypeIsChosenByNameAndWrittenAsItsCode moves from it to its neighbour 10.
        store_->TL_STR_SAP_SRVR_T = 9;
        store_->TL_STR_SAP_L_SRV = "hana-01";
        store_->TL_STR_SAP_C_USR = "manager";
        store_->TL_STR_OR_SYN = true;
        // The value that the days box must return to, and that a save must still send, after an
        // entry was refused.
        store_->TL_STR_OR_ADD = 3;
        store_->TL_STR_OR_DTU = 9; // a document kind that the page does not offer
        store_->TL_STR_WH_LEVL = 1;
        store_->setWhLvlStock(true);
        store_->TL_STR_ACCNT_CUS = "C2";
        store_->setDefaultAccountCustomerCollection(
            entries<ComboModel>({{"C1", "Walk-in"}, {"C2", "Web shop"}, {"C3", "Key accounts"}}));
        // Takes the entry out of the list itself, at index 1, so the selected object is one that
        // the list holds. Its code C2 agrees with TL_STR_ACCNT_CUS above; the column and the
        // selection have to be kept in step by hand here.
        store_->setDefaultAccountCustomer(store_->DefaultAccountCustomerCollection()->at(1));
        // A price list that the list does not hold: the box shows none and the column stays.
        store_->TL_STR_PL_RET = "9";
        store_->setRetailPriceListCollection(entries<ComboModel>({{"1", "Retail"}, {"2", "Wholesale"}}));
        store_->TL_STR_AC_DCG = 101;
        store_->setDefaultCustomerGroupCollection(entries<ComboModelInt>({{100, "Customers"}, {101, "Web"}}));
        store_->setDefaultCustomerGroup(store_->DefaultCustomerGroupCollection()->at(1));
        // With both sessions already held, a command can go straight to its own request.
        // runWithoutItsSessionsSaysNothingWasSent clears the two to get the other case.
        store_->setERPSession("erp-held");
        store_->seteCommerceSession("shop-held");
    }

    // Navigates with the shell's view model as the parameter, which is where the page finds the
    // selected store. The page() check comes before the wait, because the wait uses the pointer. A
    // failing check leaves just this function, so a caller that goes on must not rely on the page
    // being there.
    void openPage() {
        QVERIFY(frame_->Navigate(Platform::TypeName<MagentoPage>(), QVariant::fromValue(shell_)));
        QVERIFY(page());
        QTRY_VERIFY(page()->isVisible());
    }

    // Clicks as a person does and waits for the command to be over.
    void runCommand(const QString& name) {
        // The button is looked up once and kept, because the check for the end of the command has
        // to watch the very widget that was pressed.
        QAbstractButton* pressed = button(name);
        QTest::mouseClick(pressed, Qt::LeftButton);
        // Has to be read directly after the click, before the event loop runs again. It holds
        // because the page disables the button while it handles the click; the wait on the next
        // line would otherwise pass at once, before the command had done anything.
        QVERIFY(!pressed->isEnabled());
        QTRY_VERIFY(pressed->isEnabled());
    }

    // Replaces the text of a box: everything is selected first, so the first key overwrites it.
    // With an empty text no key is sent at all, and the old text merely stays selected. The focus
    // is left in the box, which several tests depend on.
    void typeInto(const QString& name, const QString& text) {
        auto* box = control<QLineEdit>(name);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    // The shell, with its store chosen in the menu and its page shown; the filter and attribute pages are the
    // real ones. Returns the store that the page shows.
    std::shared_ptr<StoreTreeViewModel>
    openStoreInTheShell(const std::function<void(FakeService&)>& script = {}) {
        // Takes down the page that init() opened, so that the shell's page is the one on screen
        // and the focus is not shared between two windows.
        window_.reset();
        shell_run_ = std::make_unique<TestSupport::ShellFixture>();
        shell_run_->StoreServiceSettings();
        shell_run_->ScriptStores(shellStore);
        // An empty std::function throws when it is called, and the default argument is empty,
        // hence the check. The script runs before Open(), so that its replies are in place for the
        // requests that the shell sends while it opens.
        if (script)
            script(shell_run_->Fake);
        shell_run_->Open();
        // The QTest macros contain a bare return, which does not compile in a function that
        // returns a value. The lambda returns nothing and so gives them a place; a failed check
        // leaves the lambda, and the function then goes on to its own return.
        [&] {
            // One scripted store makes three rows in the menu, so a count of three means that the
            // store list has arrived and its entry can be clicked.
            QTRY_COMPARE(shell_run_->StoreMenu()->model()->rowCount(), 3);
            QVERIFY(TestSupport::ClickEntry(shell_run_->StoreMenu(), "Alpine Outfitters"));
            QTRY_VERIFY(shown<MagentoPage>() && shown<MagentoPage>()->isVisible());
        }();
        // Null when the page did not open, so each caller checks the result before going on.
        return shown<MagentoPage>() ? shown<MagentoPage>()->DataContext() : nullptr;
    }
    // Null while the shell shows a page of another type. Tests use this both ways: to reach a page
    // and to wait until it has gone.
    template <class P> P* shown() const { return dynamic_cast<P*>(shell_run_->Content()->Content()); }
    template <class W> W* on(QWidget* page, const char* name) const {
        // Accepts a null page, so that the result of shown() can be passed on directly. A page
        // that is not there then ends the run with the name of the wanted control.
        W* found = page ? page->findChild<W*>(QString::fromLatin1(name)) : nullptr;
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    // Renames the store on its page, as a person types, and leaves by the button.
    void renameAndPress(const char* pressed) {
        // The text typed below is the one that backOnTheStoreWithTheEdit() looks for, so the two
        // must stay equal. The edit is never saved; that it survives the trip to a sub-page is the
        // point of the tests that call this.
        auto* name = on<QLineEdit>(shown<MagentoPage>(), "txt_DisplayName");
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Alpine Outfitters EU"));
        QTest::mouseClick(on<QAbstractButton>(shown<MagentoPage>(), pressed), Qt::LeftButton);
    }

    // Back on the store page: the same store object, the edit still in its box and in the store.
    void backOnTheStoreWithTheEdit(const std::shared_ptr<StoreTreeViewModel>& store) {
        QTRY_VERIFY(shown<MagentoPage>() && shown<MagentoPage>()->isVisible());
        // Compares the pointers, not the contents. A page that came back with a newly loaded store
        // of the same id would fail here, even if its texts were equal.
        QCOMPARE(shown<MagentoPage>()->DataContext(), store);
        // The shell must agree with the page on the selected store, or a later command and the
        // page would work on different objects.
        QCOMPARE(shell_run_->Page->ViewModel()->SelectedStore(), store);
        QCOMPARE(on<QLineEdit>(shown<MagentoPage>(), "txt_DisplayName")->text(),
                 QStringLiteral("Alpine Outfitters EU"));
        QCOMPARE(store->TL_STR_REL_NAME, Text("Alpine Outfitters EU"));
    }

private Q_SLOTS:
    // Runs before each test and before each data row. The order counts: the services come first
    // because their addresses go into the context and the store, the page types are registered
    // before anything navigates, and the window is active before the page opens.
    void init() {
        service_ = std::make_unique<FakeService>();
        shop_ = std::make_unique<FakeService>();
        dialogs_ = std::make_unique<TestSupport::RecordingPresenter>();
        arrivals.clear();
        // Points the program's static service settings at this test's service. It also undoes what
        // the last test may have left there, such as the closed address from
        // failureDialogSaysWhyOnItsSecondLine.
        TestSupport::ResetServiceContext(service_->BaseUrl());
        StaticViewModel::TLToken = serviceToken.toStdString();
        // Gives the store commands their usual replies. Tests that don't care about a reply, such
        // as attributeButtonSendsPostOnlyForTheExactTag, rely on these, and others script their
        // own route on top.
        TestSupport::ScriptStoreCommands(*service_, serviceToken, "erp-opened");
        TestSupport::ScriptShopAdminToken(*shop_, admin);

        Platform::TypeRegistry& registry = Platform::TypeRegistry::Default();
        Views::RegisterPageTypes(registry);
        // Comes after RegisterPageTypes, so that these three names lead to recording pages instead
        // of the real ones. The settings page itself stays real.
        for (const char* type : {MagentoPage::SelectFilterPage, MagentoPage::SelectFilterFiltersPage,
                                 MagentoPage::MagentoAttributePage})
            registry.Register(type, [type] { return std::make_unique<RecordingPage>(type); });

        makeStore();
        shell_ = std::make_shared<MainPageViewModel>();
        shell_->setSelectedStore(store_);
        window_ = std::make_unique<QWidget>();
        window_->resize(1000, 700);
        // The window is the frame's parent and deletes it, so the plain new needs no delete.
        frame_ = new Platform::Frame(window_.get());
        (new QVBoxLayout(window_.get()))->addWidget(frame_);
        // A static pointer, set again for each test because the frame of the test before was
        // deleted with its window.
        Views::MainPage::MainPageFrame = frame_;
        // The window must be active, not just visible: Qt gives the keyboard focus to a widget of
        // the active window, and many tests check hasFocus() or depend on what happens when the
        // focus moves.
        QVERIFY(TestSupport::ShowActive(*window_));
        openPage();
    }
    // Takes things down in the reverse order of init(): the windows go before the presenter and
    // the services, so that no page is left that could still use them.
    void cleanup() {
        // Settling comes before the shell is destroyed and while the services still run. Tests on
        // the plain frame have no shell, and in shell tests window_ is already null, which makes
        // its reset below do nothing.
        if (shell_run_)
            shell_run_->Settle();
        shell_run_.reset();
        window_.reset();
        dialogs_.reset();
        shop_.reset();
        service_.reset();
    }

    void pageShowsTheSelectedStore() {
        QCOMPARE(page()->DataContext(), store_);
        QCOMPARE(control<QLineEdit>("txt_StoreId")->text(), QStringLiteral("17"));
        QVERIFY(control<QLineEdit>("txt_StoreId")->isReadOnly());
        QCOMPARE(control<QLineEdit>("txt_DisplayName")->text(), QStringLiteral("Alpine Outfitters"));
        QCOMPARE(control<QLineEdit>("txt_ShopPassword")->echoMode(), QLineEdit::Password);
        QCOMPARE(control<QLineEdit>("txt_ErpPassword")->echoMode(), QLineEdit::Password);
        QCOMPARE(control<QComboBox>("cmb_ErpServerType")->currentText(), QStringLiteral("SAP HANA"));
        // The port column is absent in the store, and an absent number has to appear as an empty
        // box rather than as 0.
        QCOMPARE(control<QLineEdit>("txt_LicensePort")->text(), QString());
        QVERIFY(control<QCheckBox>("TL_chkOrdSynch")->isChecked());
        QCOMPARE(control<QLineEdit>("txt_OR_AmntOfDaysToAddToDeliveryDate")->text(), QStringLiteral("3"));
        QVERIFY(control<QRadioButton>("rdo_WH_Stock")->isChecked());
        QCOMPARE(control<QComboBox>("cmb_AC_DefaultCustomer")->currentText(), QStringLiteral("Web shop"));
        QCOMPARE(control<QComboBox>("cmb_AC_DefaultCustomerGroup")->currentText(), QStringLiteral("Web"));
        QCOMPARE(control<QComboBox>("cmb_PL_RetailPriceList")->count(), 2);
        // The list has its two entries, yet none is selected, because the column holds code 9 and
        // the entries are 1 and 2. Picking the first entry instead would show a price list that
        // the store doesn't have.
        QCOMPARE(control<QComboBox>("cmb_PL_RetailPriceList")->currentIndex(), -1);
        // Same rule for a box with fixed entries: code 9 is not among them, so nothing is
        // selected.
        QCOMPARE(control<QComboBox>("cmb_OR_StatusDocument")->currentIndex(), -1);
        QVERIFY(page()->findChild<QScrollArea*>("ScrollArea"));
    }

    // Checks the binding table in both directions: a control may appear once and a store member
    // may appear once. Two rows for one member would let two controls write the same column.
    void eachNamedControlBindsOneColumnOrIsDisabled() {
        std::set<std::string> bound, members;
        for (const Platform::BindingRow& row : MagentoPage::BindingTable()) {
            // insert() reports false for a name that is already in the set, which turns the
            // collecting loop into the check for duplicates. The name itself is the failure text.
            QVERIFY2(bound.insert(row.control).second, row.control.c_str());
            QVERIFY2(members.insert(row.member).second, row.member.c_str());
        }
        // The lookup by name happens just for controls that are not in the table, because the left
        // side of the condition settles the others.
        for (const char* name : namedControls)
            QVERIFY2(bound.count(name) == 1 || !control(name)->isEnabled(), name);
        // Stricter than the loop above, which would also accept these four as bound controls. Here
        // they must be both unbound and disabled, so giving one of them a column means changing
        // this list.
        for (const char* name : {"chk_OR_Map_Tax_Exemption_By_Cntry", "chk_OR_PaymentShipping",
                                 "chk_OR_EnableBranchMapping", "cmb_AC_CodeGeneration"})
            QVERIFY2(bound.count(name) == 0 && !control(name)->isEnabled(), name);
        for (const char* label : {"lbl_OR_DocCommentField", "lbl_OR_CheckOrderExistanceReserveInvoice",
                                  "lbl_OR_DocumentTypeForStatusField"})
            QVERIFY(control<QLabel>(label));
    }

    void everyControlHasANameForScreenReaders() {
        QWidgetList controls;
        for (QWidget* widget : page()->findChildren<QWidget*>())
            if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                qobject_cast<QComboBox*>(widget))
                controls << widget;
        // Guards the loop below, which would pass without checking anything if the search found no
        // controls.
        QVERIFY(controls.size() > 60);
        for (QWidget* widget : controls)
            QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
    }

    void everyUsableControlIsNamedAndReachedByTab() {
        // A lower bound again, so that the empty list of problems on the next line can't come from
        // an empty list of controls.
        QVERIFY(TestSupport::UsableControls(page()).size() > 60);
        QCOMPARE(TestSupport::ControlProblems(page()), QString());
    }

    void buttonsWithoutACommandAreDisabled() {
        QVERIFY(!button("btn_PL_SpecialPrices")->isEnabled());
        QVERIFY(!button("btn_AC_TestQuery")->isEnabled());
    }

    // One row for each command and outcome. The HTTP status alone does not decide the outcome: a
    // save answered with 200 still fails when the body is false, empty or not a Boolean, while a
    // synchronization succeeds on 200 with an empty body. Most successes are silent and leave the
    // key empty; the save and the synchronization confirm theirs.
    void commandShowsTheDialogOfItsResult_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("key");    // empty: no dialog
        QTest::addColumn<QString>("reason"); // the dialog's second line; empty: it has one line
        using namespace TestSupport;
        QTest::newRow("save taken") << "AppBarButton" << QByteArray("POST") << UpdateStorePath << 200
                                    << QByteArray("true") << "SettingsSaved"
                                    << "";
        QTest::newRow("save refused") << "AppBarButton" << QByteArray("POST") << UpdateStorePath << 200
                                      << QByteArray("false") << "SettingsNotSaved"
                                      << "The service answered false";
        QTest::newRow("save failing") << "AppBarButton" << QByteArray("POST") << UpdateStorePath << 503
                                      << QByteArray() << "SettingsNotSaved"
                                      << "The service answered 503 Service Unavailable";
        // Status 200 with no body is a failure here, since the save expects a Boolean. The same
        // reply counts as success for the commands that expect none.
        QTest::newRow("save answered with nothing") << "AppBarButton" << QByteArray("POST") << UpdateStorePath
                                                    << 200 << QByteArray() << "SettingsNotSaved"
                                                    << "The service sent an empty reply";
        QTest::newRow("save answered with no Boolean")
            << "AppBarButton" << QByteArray("POST") << UpdateStorePath << 200 << QByteArray("saved")
            << "SettingsNotSaved"
            << "The reply is not readable: the text is neither true nor false";
        QTest::newRow("synchronize") << "btn_Synchronize" << QByteArray("POST") << SynchronizePath << 200
                                     << QByteArray() << "SynchronizationSucces"
                                     << "";
        QTest::newRow("synchronize failing") << "btn_Synchronize" << QByteArray("POST") << SynchronizePath
                                             << 500 << QByteArray() << "SynchronizationError"
                                             << "The service answered 500 Internal Server Error";
        // Silent on success: the key is empty, so the test checks that no dialog at all was shown.
        QTest::newRow("parent products") << "btn_PR_SyncParentProducts" << QByteArray("POST")
                                         << SynchronizeParentPath << 200 << QByteArray("true") << ""
                                         << "";
        QTest::newRow("parent products refused")
            << "btn_PR_SyncParentProducts" << QByteArray("POST") << SynchronizeParentPath << 200
            << QByteArray("false") << "ParentSyncError"
            << "The service answered false";
        QTest::newRow("ERP fields") << "btn_Maintenance" << QByteArray("POST") << ErpUdfsPath << 200
                                    << QByteArray() << ""
                                    << "";
        QTest::newRow("ERP fields failing") << "btn_Maintenance" << QByteArray("POST") << ErpUdfsPath << 500
                                            << QByteArray() << "MaintenanceError"
                                            << "The service answered 500 Internal Server Error";
        QTest::newRow("create shop attributes")
            << "btn_AttributesCreate" << QByteArray("POST") << AttributesPath << 200 << QByteArray() << ""
            << "";
        QTest::newRow("create shop attributes failing")
            << "btn_AttributesCreate" << QByteArray("POST") << AttributesPath << 500 << QByteArray()
            << "MagentoMaintenanceError"
            << "The service answered 500 Internal Server Error";
        QTest::newRow("update shop attributes")
            << "btn_AttributesUpdate" << QByteArray("PUT") << AttributesPath << 200 << QByteArray() << ""
            << "";
        // 204 is a success code in HTTP, but this command accepts 200, so the row expects the
        // failure dialog with the status as its reason.
        QTest::newRow("update shop attributes failing")
            << "btn_AttributesUpdate" << QByteArray("PUT") << AttributesPath << 204 << QByteArray()
            << "MagentoMaintenanceError"
            << "The service answered 204 No Content";
        QTest::newRow("add-on fields")
            << "btn_AddonMaintenance" << QByteArray("POST") << AddonErpUdfsPath << 200 << QByteArray() << ""
            << "";
        QTest::newRow("add-on fields failing")
            << "btn_AddonMaintenance" << QByteArray("POST") << AddonErpUdfsPath << 500 << QByteArray()
            << "MaintenanceError"
            << "The service answered 500 Internal Server Error";
    }
    void commandShowsTheDialogOfItsResult() {
        QFETCH(QString, button);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, path);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, key);
        QFETCH(QString, reason);
        // Replaces the reply that init() set for this route, so it has to come before the button
        // is pressed.
        service_->Script(method, path, FakeReply(status, body));
        runCommand(button);
        const auto sent = service_->RequestsTo(path);
        // Exactly one: a failed command must not be sent again by itself, and a click must not
        // send twice.
        QCOMPARE(sent.size(), std::size_t(1));
        QCOMPARE(sent[0].Method, method);
        if (key.isEmpty()) {
            QVERIFY(dialogs_->shown.empty());
            return;
        }
        const Platform::ResourceLoader strings;
        QCOMPARE(dialogs_->shown.size(), std::size_t(1));
        // The dialog is compared with what the same lookup returns, so a key without a text could
        // make two empty strings match. These two lines rule that out for the text and for the
        // title.
        QVERIFY(!strings.GetString(key).isEmpty());
        QVERIFY(!strings.GetString(key + "Title").isEmpty());
        // The reason, if there is one, stands on a second line. For the row "save failing" the
        // content is the text of SettingsNotSaved, a line break and "The service answered 503
        // Service Unavailable".
        QCOMPARE(dialogs_->shown[0].content,
                 reason.isEmpty() ? strings.GetString(key) : strings.GetString(key) + u'\n' + reason);
        QCOMPARE(dialogs_->shown[0].title, std::optional<QString>(strings.GetString(key + "Title")));
    }

    // The second line of each failure dialog, where the service is missing its route, is not there, or says
    // false; the facade's own dialogs come first with the texts they have.
    void failureDialogSaysWhyOnItsSecondLine_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("failure"); // "404", "closed" or "false"
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("before"); // the facade's dialog before the page's, if any
        using namespace TestSupport;
        // The two flags choose the extra expectations of a command. With boolean set, the command
        // reads true or false and gets a row where the service says false. With maintenance set, a
        // refused connection first raises a dialog of the facade, which then has to come before
        // the page's own.
        const struct {
            const char* name;
            const char* button;
            QByteArray path;
            const char* key;
            bool boolean;
            bool maintenance;
        } commands[] = {
            {"save", "AppBarButton", UpdateStorePath, "SettingsNotSaved", true, false},
            {"synchronize", "btn_Synchronize", SynchronizePath, "SynchronizationError", false, false},
            {"parent products", "btn_PR_SyncParentProducts", SynchronizeParentPath, "ParentSyncError", true,
             false},
            {"ERP fields", "btn_Maintenance", ErpUdfsPath, "MaintenanceError", false, true},
            {"create shop attributes", "btn_AttributesCreate", AttributesPath, "MagentoMaintenanceError",
             false, true},
            {"update shop attributes", "btn_AttributesUpdate", AttributesPath, "MagentoMaintenanceError",
             false, true},
            {"add-on fields", "btn_AddonMaintenance", AddonErpUdfsPath, "MaintenanceError", false, true},
        };
        // Seven commands give two rows each, the two Boolean ones a third, and two rows for
        // silence follow below: 18 rows in all.
        for (const auto& command : commands) {
            QTest::addRow("%s, 404", command.name)
                << command.button << command.path << "404" << command.key << "";
            // The text in the last column is expected as a dialog of its own. In the 404 rows it
            // stays empty even for the maintenance commands, because the facade shows nothing of
            // its own there.
            QTest::addRow("%s, closed port", command.name)
                << command.button << command.path << "closed" << command.key
                << (command.maintenance ? "Maintenance: Connection refused" : "");
            if (command.boolean)
                QTest::addRow("%s, false", command.name)
                    << command.button << command.path << "false" << command.key << "";
        }
        QTest::newRow("save, no answer") << "AppBarButton" << UpdateStorePath << "silent"
                                         << "SettingsNotSaved"
                                         << "";
        QTest::newRow("synchronize, no answer") << "btn_Synchronize" << SynchronizePath << "silent"
                                                << "SynchronizationError"
                                                << "";
    }
    void failureDialogSaysWhyOnItsSecondLine() {
        QFETCH(QString, button);
        QFETCH(QByteArray, path);
        QFETCH(QString, failure);
        QFETCH(QString, key);
        QFETCH(QString, before);
        // Holds for the rest of the function and shortens the wait for an answer, so that the
        // silent rows end quickly. The 300 comes back in the expected reason, so the two numbers
        // must be changed together.
        const TestSupport::ShortHttpLimits limits(std::chrono::milliseconds(300));
        QString reason;
        if (failure == "silent") {
            // POST is fixed here and in the last branch, which is enough for the rows that get
            // there: the silent and the false ones belong to commands that post. A row for
            // btn_AttributesUpdate would need PUT.
            service_->Script("POST", path, FakeReply::Silent());
            reason = "The service did not answer within 300 ms";
        } else if (failure == "404") {
            // Drops the scripted replies, and the service then answers 404 for a route that it
            // doesn't know.
            service_->Reset();
            reason = "The service answered 404 Not Found";
        } else if (failure == "closed") {
            // Changes a static setting of the program; ResetServiceContext puts it back before the
            // next test. The reason quotes the address, so it is built from the same setting.
            StaticViewModel::TLUrl = FakeService::ClosedAddress();
            reason =
                QString::fromStdString("No service at " + *StaticViewModel::TLUrl + ": Connection refused");
        } else {
            service_->Script("POST", path, FakeReply(200, "false"));
            reason = "The service answered false";
        }
        runCommand(button);
        QVERIFY(!dialogs_->shown.empty());
        // The page's dialog is the last one. Where the facade speaks as well, its dialog is at the
        // front and the count is two.
        const TestSupport::ShownDialog& shown = dialogs_->shown.back();
        QCOMPARE(shown.content, Platform::ResourceLoader().GetString(key) + u'\n' + reason);
        QCOMPARE(dialogs_->shown.size(), std::size_t(before.isEmpty() ? 1 : 2));
        if (!before.isEmpty())
            QCOMPARE(dialogs_->shown.front().content, before);
    }

    // A run that could not get its sessions sends nothing, and its dialog says so after the session's own.
    void runWithoutItsSessionsSaysNothingWasSent() {
        // Takes away the sessions that makeStore() set, so the command has to open both before it
        // can send its own request.
        store_->setERPSession(std::nullopt);
        store_->seteCommerceSession(std::nullopt);
        store_->TL_STR_SAP_L_SPRT = 30000;
        // Just the ERP session is refused; the shop still answers with its token. One failed
        // session out of two has to be enough to keep the synchronization from being sent.
        service_->Script("POST", TestSupport::SessionIdPath, FakeReply(500, "{}"));
        runCommand("btn_Synchronize");
        QVERIFY(service_->RequestsTo(TestSupport::SynchronizePath).empty());
        QCOMPARE(dialogs_->shown.size(), std::size_t(2));
        QCOMPARE(dialogs_->shown[0].content, QStringLiteral("ERP Session: Internal Server Error {}"));
        // The shop session was opened and stored although the run did not go ahead, which shows
        // that it was the ERP session alone that stopped it.
        QCOMPARE(store_->eCommerceSession(), Text(admin.token.toStdString()));
        QCOMPARE(dialogs_->shown[1].content, Platform::ResourceLoader().GetString("SynchronizationError") +
                                                 QStringLiteral("\nNothing was sent: the ERP session could "
                                                                "not be opened"));
    }

    void anOutcomeDialogHoldsThePageUntilItIsClosedByKey_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Return") << int(Qt::Key_Return);
    }
    void anOutcomeDialogHoldsThePageUntilItIsClosedByKey() {
        QFETCH(int, key);
        // With the presenter gone, dialogs appear as real message boxes, which is what this test
        // has to see. cleanup() resets the pointer again, which does no harm.
        dialogs_.reset(); // the program's own message boxes
        service_->Script("POST", TestSupport::SynchronizePath, FakeReply(500));
        // runCommand() returns while the box is still open, because the button comes back without
        // waiting for the dialog to be closed.
        runCommand("btn_Synchronize");
        QMessageBox* box = nullptr;
        QTRY_VERIFY((box = window_->findChild<QMessageBox*>()) && box->isVisible());
        // Modal to its window, not to the whole application, so other windows of the program stay
        // usable.
        QCOMPARE(box->windowModality(), Qt::WindowModal);
        QTRY_COMPARE(QApplication::activeWindow(), box);
        // A click behind it, as the window system delivers one, changes no setting.
        auto* synch = control<QCheckBox>("TL_chkOrdSynch");
        // The position is taken in window coordinates, because the click below goes to the native
        // window and not to the check box. A click sent to the widget itself would reach it past
        // the modal box and prove nothing.
        const QPoint middle = synch->mapTo(window_.get(), synch->rect().center());
        QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, middle);
        QVERIFY(store_->TL_STR_OR_SYN);
        // Goes to the widget that has the focus rather than to a named button, so it also shows
        // that the box took the focus when it opened.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QTRY_VERIFY(!window_->findChild<QMessageBox*>());
        // The same click at the same spot now does change the setting. Without this counter-check,
        // the first click could have been harmless just because it was aimed at the wrong place.
        QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, middle);
        QTRY_VERIFY(!store_->TL_STR_OR_SYN);
    }

    void saveSendsTheStoreWithTheTextShown() {
        service_->Script("POST", TestSupport::UpdateStorePath, FakeReply(200, "true"));
        typeInto("txt_ShopUser", "integration");
        // Shows that the box has not been left before the save. The text has to reach the store
        // anyway, so the page can't rely on the loss of focus alone to take it over.
        QVERIFY(control("txt_ShopUser")->hasFocus());
        button("AppBarButton")->click(); // as a key would: the focus stays in the box
        QTRY_COMPARE(service_->RequestsTo(TestSupport::UpdateStorePath).size(), std::size_t(1));
        const auto sent = service_->RequestsTo(TestSupport::UpdateStorePath)[0];
        QCOMPARE(sent.QueryValue("prmDB"), std::optional<QByteArray>("SBO_ALPINE"));
        // Compares the complete body with the store as it is now, so any column that is dropped or
        // altered on the way makes this fail.
        QCOMPARE(QByteArray::fromStdString(Json::ToJson(*store_)), sent.Body);
        QCOMPARE(store_->TL_STR_USR, Text("integration"));
    }

    void saveKeyRunsWithTheTextShown() {
        service_->Script("POST", TestSupport::UpdateStorePath, FakeReply(200, "true"));
        typeInto("txt_ShopAddress", "https://shop.example.org");
        // The access key starts the command without moving the focus to the button first, which
        // makes this another case where the typed address has not been left when the save runs.
        QTest::keyClick(control("txt_ShopAddress"), Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(service_->RequestsTo(TestSupport::UpdateStorePath).size(), std::size_t(1));
        QVERIFY(service_->RequestsTo(TestSupport::UpdateStorePath)[0].Body.contains(
            "\"TL_STR_DOM\":\"https://shop.example.org\""));
        // Waits for the outcome dialog, so that the command is over before cleanup() takes down
        // the page and the service.
        QTRY_COMPARE(dialogs_->shown.size(), std::size_t(1));
    }

    void accessKeysAreUnique() {
        std::set<QChar> keys;
        for (QWidget* widget : page()->findChildren<QWidget*>()) {
            QString text;
            if (auto* label = qobject_cast<QLabel*>(widget))
                text = label->text();
            else if (auto* pressable = qobject_cast<QAbstractButton*>(widget))
                text = pressable->text();
            // The letter after the ampersand is the access key, so "&Save" would count as s. Lower
            // case makes S and s the same key, as they are on the keyboard, and the length check
            // skips an ampersand that ends the text. A widget of another kind leaves the text
            // empty and drops out here.
            const qsizetype at = text.indexOf(u'&');
            if (at >= 0 && at + 1 < text.size())
                QVERIFY2(keys.insert(text.at(at + 1).toLower()).second, qPrintable(text));
        }
        QVERIFY(keys.size() > 10);
    }

    // The method depends on the button's Tag property, compared as exact text: POST gives a POST,
    // and anything else, even post in lower case, gives a PUT.
    void attributeButtonSendsPostOnlyForTheExactTag_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QByteArray>("method");
        QTest::newRow("POST") << "POST" << QByteArray("POST");
        QTest::newRow("post in lower case") << "post" << QByteArray("PUT");
        QTest::newRow("PUT") << "PUT" << QByteArray("PUT");
        QTest::newRow("any other text") << "update" << QByteArray("PUT");
    }
    void attributeButtonSendsPostOnlyForTheExactTag() {
        QFETCH(QString, tag);
        QFETCH(QByteArray, method);
        QCOMPARE(button("btn_AttributesCreate")->property("Tag").toString(), QStringLiteral("POST"));
        // Overwrites the tag of the update button at run time, so one button can show both
        // methods. No reply is scripted here because just the method of the request matters.
        button("btn_AttributesUpdate")->setProperty("Tag", tag);
        runCommand("btn_AttributesUpdate");
        QCOMPARE(service_->RequestsTo(TestSupport::AttributesPath).at(0).Method, method);
    }

    void onlyTheClickedButtonWaitsForItsResult() {
        // The delay keeps the command running for 300 ms, long enough to look at the other
        // controls in the meantime.
        service_->Script("POST", TestSupport::SynchronizePath, FakeReply(200).WithDelay(300));
        // Leaves its dialogs open until CloseAll(), unlike dialogs_. That makes it possible to see
        // the button enabled again while the outcome is still on screen.
        TestSupport::HoldingPresenter held;
        QAbstractButton* sync = button("btn_Synchronize");
        QTest::mouseClick(sync, Qt::LeftButton);
        // The second click meets a disabled button and must have no effect; the count of one
        // request at the end confirms it.
        QTest::mouseClick(sync, Qt::LeftButton);
        QVERIFY(!sync->isEnabled());
        for (const char* other :
             {"AppBarButton", "btn_Maintenance", "btn_AttributesCreate", "btn_AttributesUpdate",
              "btn_AddonMaintenance", "btn_PR_SyncParentProducts"})
            QVERIFY2(button(other)->isEnabled(), other);
        QVERIFY(control<QLineEdit>("txt_DisplayName")->isEnabled());
        // The outcome dialog is not waited for: the button is back while it is still open.
        QTRY_VERIFY(sync->isEnabled());
        QCOMPARE(held.shown.size(), std::size_t(1));
        QCOMPARE(service_->RequestsTo(TestSupport::SynchronizePath).size(), std::size_t(1));
        // Ends the open dialog before the presenter goes out of scope.
        held.CloseAll();
    }

    void commandRunsOnAfterThePageIsLeft() {
        service_->Script("POST", TestSupport::SynchronizePath, FakeReply(200).WithDelay(200));
        QTest::mouseClick(button("btn_Synchronize"), Qt::LeftButton);
        // Leaves the page within the 200 ms before the reply, so the command ends while another
        // page is shown. Its dialog must still come.
        QTest::mouseClick(button("btn_CA_SelectCategories"), Qt::LeftButton);
        QCOMPARE(frame_->CurrentPageType(), std::string(MagentoPage::SelectFilterPage));
        QTRY_COMPARE(dialogs_->shown.size(), std::size_t(1));
        QCOMPARE(dialogs_->shown[0].content, Platform::ResourceLoader().GetString("SynchronizationSucces"));
        QVERIFY(frame_->GoBack());
        QTRY_VERIFY(page()->isVisible());
        // The button was disabled when the page was left. On the way back it must not be stuck in
        // that state.
        QVERIFY(button("btn_Synchronize")->isEnabled());
    }

    // Each button names the page it opens and the kind it passes along. Five of the selections
    // share one page with two more, so the kind is what tells that page which list to work on.
    void selectionButtonOpensItsPageWithItsKind_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("kind");
        const QString filters = MagentoPage::SelectFilterPage;
        QTest::newRow("product categories") << "btn_PR_SelectProductCategories" << filters << "6";
        QTest::newRow("product properties") << "btn_PR_SelectProductProperties" << filters << "7";
        QTest::newRow("attribute mappings")
            << "btn_PR_MapAttributes" << QString(MagentoPage::MagentoAttributePage) << "8";
        QTest::newRow("product fields with filters")
            << "btn_PR_SelectProductFields" << QString(MagentoPage::SelectFilterFiltersPage) << "9";
        QTest::newRow("warehouses") << "btn_WH_SelectWarehouses" << filters << "5";
        QTest::newRow("price lists") << "btn_PL_SelectPriceGroup" << filters << "4";
        QTest::newRow("customer fields") << "btn_SelectBPUDF" << filters << "2";
        QTest::newRow("categories") << "btn_CA_SelectCategories" << filters << "1";
    }
    void selectionButtonOpensItsPageWithItsKind() {
        QFETCH(QString, button);
        QFETCH(QString, page);
        QFETCH(QString, kind);
        // The fetched local variable hides the member function of the same name, hence the
        // explicit this.
        QTest::mouseClick(this->button(button), Qt::LeftButton);
        QCOMPARE(frame_->CurrentPageType(), page.toStdString());
        QCOMPARE(arrivals.size(), std::size_t(1));
        // The type is checked on its own because toString() would turn the number 6 into the same
        // text and hide a change from text to int.
        QCOMPARE(arrivals[0].parameter.typeId(), QMetaType::QString);
        QCOMPARE(arrivals[0].parameter.toString(), kind);
        QVERIFY(service_->Requests().empty());
    }

    void editsSurviveATripToAFilterPage() {
        typeInto("txt_DisplayName", "Alpine Outfitters EU");
        // Clicks near the left edge at half height, where the box of the check mark is, instead of
        // at the centre of the widget, which may lie beyond its text when the control is wide.
        QTest::mouseClick(control<QCheckBox>("chk_PR_MapStoresLanguage"), Qt::LeftButton, {},
                          QPoint(8, control("chk_PR_MapStoresLanguage")->height() / 2));
        // Index 2 is the entry with code C3; the last line of the test expects that code in the
        // column.
        control<QComboBox>("cmb_AC_DefaultCustomer")->setCurrentIndex(2);
        QTest::mouseClick(button("btn_CA_SelectCategories"), Qt::LeftButton);
        QCOMPARE(frame_->CurrentPageType(), std::string(MagentoPage::SelectFilterPage));
        QVERIFY(frame_->GoBack());
        QCOMPARE(frame_->CurrentPageType(), Platform::TypeName<MagentoPage>());
        QCOMPARE(page()->DataContext(), store_);
        QTRY_VERIFY(page()->isVisible());
        QCOMPARE(control<QLineEdit>("txt_DisplayName")->text(), QStringLiteral("Alpine Outfitters EU"));
        QVERIFY(control<QCheckBox>("chk_PR_MapStoresLanguage")->isChecked());
        QCOMPARE(control<QComboBox>("cmb_AC_DefaultCustomer")->currentText(), QStringLiteral("Key accounts"));
        QCOMPARE(store_->TL_STR_REL_NAME, Text("Alpine Outfitters EU"));
        QVERIFY(store_->TL_STR_PR_MLS);
        QCOMPARE(store_->TL_STR_ACCNT_CUS, Text("C3"));
    }

    // Looking at a page must not alter the store. The JSON text of the whole store serves as the
    // snapshot, so a change in any column that is sent to the service shows up.
    void openingAndLeavingChangesNoColumn() {
        const std::string before = Json::ToJson(*store_);
        // Through every box once, as a person tabbing along the page.
        for (QLineEdit* box : page()->findChildren<QLineEdit*>()) {
            // Moving the focus on makes the box before it lose the focus, which is when a box may
            // write its text back. An untouched box must write nothing then, for example no 0 for
            // the absent port.
            box->setFocus();
            QCoreApplication::processEvents();
        }
        QTest::mouseClick(button("btn_WH_SelectWarehouses"), Qt::LeftButton);
        QVERIFY(frame_->GoBack());
        QTRY_VERIFY(page()->isVisible());
        QTest::mouseClick(button("btn_PR_MapAttributes"), Qt::LeftButton);
        QCOMPARE(Json::ToJson(*store_), before);
        // The code that the list doesn't hold is the one most easily lost when the box is filled
        // again with nothing selected, so it is checked by name as well.
        QCOMPARE(store_->TL_STR_PL_RET, Text("9"));
    }

    void wheelOverAComboScrollsThePageUnlessTheComboHasTheFocus_data() {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<QString>("shown"); // after the wheel
        QTest::newRow("list under the pointer") << "cmb_AC_DefaultCustomer" << false << "Web shop";
        QTest::newRow("list with the focus") << "cmb_AC_DefaultCustomer" << true << "Key accounts";
        QTest::newRow("fixed entries under the pointer") << "cmb_OR_StatusDocument" << false << "";
    }
    void wheelOverAComboScrollsThePageUnlessTheComboHasTheFocus() {
        QFETCH(QString, combo);
        QFETCH(bool, focused);
        QFETCH(QString, shown);
        auto* box = control<QComboBox>(combo);
        auto* scroll = control<QScrollArea>("ScrollArea");
        scroll->ensureWidgetVisible(box);
        // Read after ensureWidgetVisible(), which may itself scroll; otherwise its movement would
        // be taken for that of the wheel.
        const int top = scroll->verticalScrollBar()->value();
        if (focused)
            box->setFocus();
        // Taken after the focus was set, so that the comparison below covers the wheel alone.
        const std::string before = Json::ToJson(*store_);
        TestSupport::WheelDown(box);
        QCOMPARE(box->currentText(), shown);
        if (focused) {
            // With the focus, one step down goes from the second entry to the third, and the
            // column follows from C2 to C3.
            QCOMPARE(store_->TL_STR_ACCNT_CUS, Text("C3"));
        } else {
            QCOMPARE(Json::ToJson(*store_), before);
            // Without the focus the wheel has to reach the page behind the box. An unchanged box
            // alone would also be the result if the wheel event were simply lost.
            QVERIFY(scroll->verticalScrollBar()->value() > top);
        }
    }

    // A code from the table is shown by its name, and one outside it as the bare number, in an
    // entry of its own after the table. That is why Up from 15 lands on the last known type with
    // code 12. An absent code shows nothing and is saved as null.
    void serverTypeIsChosenByNameAndWrittenAsItsCode_data() {
        QTest::addColumn<std::optional<int>>("held");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("key"); // pressed with the focus in the box; 0: none
        QTest::addColumn<QString>("shownAfter");
        QTest::addColumn<std::optional<int>>("saved");
        QTest::newRow("a code of the table")
            << std::optional<int>(9) << "SAP HANA" << 0 << "SAP HANA" << std::optional<int>(9);
        QTest::newRow("the next type") << std::optional<int>(9) << "SAP HANA" << int(Qt::Key_Down)
                                       << "Microsoft SQL Server 2016" << std::optional<int>(10);
        QTest::newRow("a code outside the table is kept")
            << std::optional<int>(15) << "15" << 0 << "15" << std::optional<int>(15);
        QTest::newRow("until another type is chosen")
            << std::optional<int>(15) << "15" << int(Qt::Key_Up) << "Microsoft SQL Server 2019"
            << std::optional<int>(12);
        QTest::newRow("absent") << std::optional<int>() << "" << 0 << "" << std::optional<int>();
    }
    void serverTypeIsChosenByNameAndWrittenAsItsCode() {
        QFETCH(std::optional<int>, held);
        QFETCH(QString, shown);
        QFETCH(int, key);
        QFETCH(QString, shownAfter);
        QFETCH(std::optional<int>, saved);
        store_->TL_STR_SAP_SRVR_T = held;
        // The column was set directly, without a setter that tells the page. A notification
        // without a property name makes the page read its values again.
        store_->NotifyPropertyChanged(std::nullopt);
        auto* box = control<QComboBox>("cmb_ErpServerType");
        QCOMPARE(page()->findChild<QLabel*>("label7")->buddy(), box);
        QCOMPARE(box->currentText(), shown);
        // The table has seven entries, and a code outside it adds an eighth. For the held values
        // used here, greater than 12 is enough to recognise that case.
        QCOMPARE(box->count(), held && *held > 12 ? 8 : 7);
        if (key) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key(key));
        }
        QCOMPARE(box->currentText(), shownAfter);
        QCOMPARE(store_->TL_STR_SAP_SRVR_T, saved);
        service_->Script("POST", TestSupport::UpdateStorePath, FakeReply(200, "true"));
        runCommand("AppBarButton");
        // The comma at the end closes the number, so that an expected 1 could not match the start
        // of 10.
        const QByteArray sent =
            "\"TL_STR_SAP_SRVR_T\":" + (saved ? QByteArray::number(*saved) : QByteArray("null")) + ",";
        QVERIFY(service_->RequestsTo(TestSupport::UpdateStorePath)[0].Body.contains(sent));
    }

    // A refused entry leaves the column as it was, so the save sends 3 for the days and null for
    // the port. The rows cover a fraction, letters, a number too large for the column and a sign
    // without digits.
    void numberBoxesTakeOnlyWhatTheirColumnHolds_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QByteArray>("sent"); // the column as the save sends it
        QTest::newRow("fraction in whole days") << "txt_OR_AmntOfDaysToAddToDeliveryDate"
                                                << "3.5" << true << QByteArray("\"TL_STR_OR_ADD\":3,");
        QTest::newRow("letters in days") << "txt_OR_AmntOfDaysToAddToDeliveryDate"
                                         << "1x4" << true << QByteArray("\"TL_STR_OR_ADD\":3,");
        QTest::newRow("overflow in days") << "txt_OR_AmntOfDaysToAddToDeliveryDate"
                                          << "99999999999999" << true << QByteArray("\"TL_STR_OR_ADD\":3,");
        QTest::newRow("sign alone in days") << "txt_OR_AmntOfDaysToAddToDeliveryDate"
                                            << "-" << true << QByteArray("\"TL_STR_OR_ADD\":3,");
        QTest::newRow("days taken") << "txt_OR_AmntOfDaysToAddToDeliveryDate"
                                    << "14" << false << QByteArray("\"TL_STR_OR_ADD\":14,");
        QTest::newRow("letters before the port")
            << "txt_LicensePort"
            << "port80" << true << QByteArray("\"TL_STR_SAP_L_SPRT\":null,");
        QTest::newRow("port taken") << "txt_LicensePort"
                                    << "30000" << false << QByteArray("\"TL_STR_SAP_L_SPRT\":30000,");
    }
    void numberBoxesTakeOnlyWhatTheirColumnHolds() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        QFETCH(QByteArray, sent);
        service_->Script("POST", TestSupport::UpdateStorePath, FakeReply(200, "true"));
        typeInto(box, typed);
        // The box keeps what was typed, even when it can't be used. The hint beside it tells the
        // user, instead of keys being swallowed.
        QCOMPARE(control<QLineEdit>(box)->text(), typed);
        QCOMPARE(control<QLabel>(box + "Hint")->isVisible(), refused);
        runCommand("AppBarButton");
        QCOMPARE(service_->RequestsTo(TestSupport::UpdateStorePath).size(), std::size_t(1));
        QVERIFY2(service_->RequestsTo(TestSupport::UpdateStorePath)[0].Body.contains(sent), sent.constData());
        // Leaving the box shows the value that the store holds.
        control(box)->clearFocus();
        // What the store holds for the box from makeStore(): nothing for the port and 3 for the
        // days. After a refused entry the box falls back to this once it loses the focus.
        const QString held = box == QLatin1String("txt_LicensePort") ? QString() : QStringLiteral("3");
        QCOMPARE(control<QLineEdit>(box)->text(), refused ? held : typed);
        QVERIFY(!control<QLabel>(box + "Hint")->isVisible());
    }

    void emptiedNullablePortIsSavedAbsent() {
        store_->TL_STR_SAP_L_SPRT = 30000;
        store_->NotifyPropertyChanged(std::nullopt);
        service_->Script("POST", TestSupport::UpdateStorePath, FakeReply(200, "true"));
        // With an empty text this just selects the 30000 in the box; the Backspace that follows
        // deletes it.
        typeInto("txt_LicensePort", "");
        QTest::keyClick(control("txt_LicensePort"), Qt::Key_Backspace);
        // An empty box is a valid entry for this column, unlike a sign alone in the days box. It
        // means absent and must be saved as null, not as 0 or as the old port.
        QVERIFY(!control<QLabel>("txt_LicensePortHint")->isVisible());
        runCommand("AppBarButton");
        QVERIFY(service_->RequestsTo(TestSupport::UpdateStorePath)[0].Body.contains(
            "\"TL_STR_SAP_L_SPRT\":null,"));
    }

    void aListArrivingAfterThePageOpenedShowsWithoutWritingTheColumn_data() {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("column");
        QTest::newRow("price lists") << QByteArray("/SAP/GetPriceLists")
                                     << TestSupport::J(
                                            "[{'Code':'1','Name':'Retail'},{'Code':'2','Name':'Web'}]")
                                     << "cmb_PL_RetailPriceList"
                                     << "TL_STR_PL_RET";
        QTest::newRow("sales employees") << QByteArray("/SAP/GetSalesEmp")
                                         << TestSupport::J("[{'Code':4,'Name':'Ann'},{'Code':5,'Name':'Bo'}]")
                                         << "cmb_AC_DefaultSalesEmployee"
                                         << "TL_STR_AC_DSP";
        QTest::newRow("freights, shown in three boxes")
            << QByteArray("/SAP/GetFreightsList")
            << TestSupport::J("[{'Code':'F1','Name':'Shipping'},{'Code':'F2','Name':'Shipping Discount'}]")
            << "cmb_OR_FreightForDiscount"
            << "TL_STR_OR_FREDS";
    }
    void aListArrivingAfterThePageOpenedShowsWithoutWritingTheColumn() {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, reply);
        QFETCH(QString, combo);
        QFETCH(QString, column);
        // The delay of 400 ms keeps the list back until the page is open, which is the order that
        // the test is about. The reply must be scripted before the shell opens, so it is passed in
        // as the script.
        const auto store = openStoreInTheShell(
            [&](FakeService& fake) { fake.Script("GET", path, FakeReply(200, reply).WithDelay(400)); });
        QVERIFY(store);
        // Reads the column by its name through the JSON form, because the name comes from the data
        // row and can't be written as a member here.
        const auto held = [&] {
            return QJsonDocument::fromJson(QByteArray::fromStdString(Json::ToJson(*store)))
                .object()
                .value(column);
        };
        const QJsonValue before = held();
        auto* box = on<QComboBox>(shown<MagentoPage>(), qPrintable(combo));
        // Proves that the list was still on its way when the page opened. If this fails, the delay
        // was too short and the rest would not test a late arrival.
        QCOMPARE(box->count(), 0);
        QTRY_COMPARE(box->count(), 2);
        // Filling a combo box tends to select its first entry. The store has no value that fits
        // the list, so nothing may be selected, and the column compared on the next line must not
        // take over a code from it.
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(held(), before);
    }

    void warehousesChosenOnTheirPageReachTheServiceAndTheStoreKeepsItsEdits() {
        const QByteArray rows = TestSupport::J("[{'Code':'01','Name':'Main Warehouse','IsSelected':true},"
                                               "{'Code':'02','Name':'Web Shop Stock'},"
                                               "{'Code':'03','Name':'Returns'},"
                                               "{'Code':'04','Name':'Consignment'},"
                                               "{'Code':'05','Name':'Munich Store'}]");
        const auto store = openStoreInTheShell();
        QVERIFY(store);
        FakeService& service = shell_run_->Fake;
        // Scripted after the store is open but before the button is pressed, because the filter
        // page asks for its rows when it opens.
        service.Script("GET", "/SAP/GetWhsFilters", FakeReply(200, rows));
        service.Script("POST", "/Store/SetWarehouses", FakeReply(200, "true"));
        renameAndPress("btn_WH_SelectWarehouses");

        auto* filters = shown<Views::Tradeloom::SelectFilterPage>();
        QVERIFY(filters);
        auto* ok = on<QPushButton>(filters, "OkButton");
        // The button becomes usable once the rows have been read, so this wait also covers the
        // arrival of the list.
        QTRY_VERIFY(ok->isEnabled());
        QCOMPARE(on<QLabel>(filters, "titleText")->text(), QStringLiteral("Warehouses"));
        const auto read = service.RequestsTo("/SAP/GetWhsFilters");
        QCOMPARE(read.size(), std::size_t(1));
        QCOMPARE(read[0].Query, shellStoreQuery);
        QCOMPARE(read[0].Header("Authorization"), QByteArray("Bearer tok"));
        auto* list = on<QListView>(filters, "lstSelection");
        // The selection starts with the row that the service marked as selected, which is the
        // first of the five.
        QCOMPARE(TestSupport::SelectedRows(list), QList<int>{0});

        // The mouse picks the second row, the keyboard adds the third, Ctrl and the mouse the fifth.
        TestSupport::ClickRow(list, 1);
        // Shift extends the selection from the clicked second row to the third. The plain click
        // before it has already dropped the first row, and Ctrl below adds the fifth without
        // dropping the others, which leaves rows 1, 2 and 4.
        QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
        TestSupport::ClickRow(list, 4, Qt::ControlModifier);
        QCOMPARE(TestSupport::SelectedRows(list), QList<int>({1, 2, 4}));
        QTest::mouseClick(ok, Qt::LeftButton);

        QTRY_COMPARE(service.RequestsTo("/Store/SetWarehouses").size(), std::size_t(1));
        const auto posted = service.RequestsTo("/Store/SetWarehouses")[0];
        QCOMPARE(posted.Query, shellStoreQuery);
        // Rows 1, 2 and 4 carry the codes 02, 03 and 05. 01 was selected at first and must not be
        // sent any more.
        QCOMPARE(postedCodes(posted.Body), QStringList({"02", "03", "05"}));
        backOnTheStoreWithTheEdit(store);
        QCOMPARE(shell_run_->ShownPage(), Platform::TypeName<MagentoPage>());
    }

    void attributeMappingsSavedOnTheirPageReachTheServiceAndTheStoreKeepsItsEdits() {
        const auto store = openStoreInTheShell();
        QVERIFY(store);
        FakeService& service = shell_run_->Fake;
        // The field list and the stored mappings have no code in common: U_Size is free to be
        // mapped and U_Colour is mapped already. That makes the old and the new mapping easy to
        // tell apart in the posted list.
        service.Script("GET", "/SAP/GetMagentoPrdUDFsFilters",
                       FakeReply(200, TestSupport::J("[{'Code':'U_Size','Name':'Size'}]")));
        service.Script("GET", "/Store/GetPrdPrpAttrMap",
                       FakeReply(200, TestSupport::J("[{'MappedUDF':{'Code':'U_Colour','Name':'Colour'},"
                                                     "'MagentoID':93}]")));
        service.Script("POST", "/Store/SetPrdPrpAttrMap", FakeReply(200, "true"));
        renameAndPress("btn_PR_MapAttributes");

        auto* mappings = shown<Views::Magento::MagentoAttributePage>();
        QVERIFY(mappings);
        auto* save = on<QPushButton>(mappings, "SaveButton");
        QTRY_VERIFY(save->isEnabled());
        for (const char* path : {"/SAP/GetMagentoPrdUDFsFilters", "/Store/GetPrdPrpAttrMap"}) {
            QCOMPARE(service.RequestsTo(path).size(), std::size_t(1));
            QCOMPARE(service.RequestsTo(path)[0].Query, shellStoreQuery);
        }
        QCOMPARE(on<QListView>(mappings, "lstSelection")->model()->rowCount(), 1);
        auto* field = on<QComboBox>(mappings, "cmbProductUDF");
        field->setFocus();
        // Works whether or not the page has already selected the one field. Pressing Down just
        // when nothing is selected leads to the same entry in both cases.
        if (field->currentIndex() < 0)
            QTest::keyClick(field, Qt::Key_Down);
        QCOMPARE(field->currentText(), QStringLiteral("Size"));
        QTest::mouseClick(on<QPushButton>(mappings, "AddButton"), Qt::LeftButton);
        QTest::mouseClick(save, Qt::LeftButton);

        QTRY_COMPARE(service.RequestsTo("/Store/SetPrdPrpAttrMap").size(), std::size_t(1));
        const auto posted = service.RequestsTo("/Store/SetPrdPrpAttrMap")[0];
        QCOMPARE(posted.Query, shellStoreQuery);
        // The save posts the whole list, with the mapping that was read first and the added one
        // after it. Sending the new one alone would lose the old.
        QCOMPARE(postedCodes(posted.Body), QStringList({"U_Colour", "U_Size"}));
        backOnTheStoreWithTheEdit(store);
    }

    void comingBackFromASubPagePutsTheFocusOnItsButtonWhereThePageWasScrolled_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("leaveBy");
        QTest::newRow("categories, OK") << "btn_CA_SelectCategories"
                                        << "OkButton";
        QTest::newRow("categories, Cancel") << "btn_CA_SelectCategories"
                                            << "CancelButton";
        QTest::newRow("warehouses, Cancel") << "btn_WH_SelectWarehouses"
                                            << "CancelButton";
        QTest::newRow("mappings, Cancel") << "btn_PR_MapAttributes"
                                          << "CancelButton";
        QTest::newRow("mappings, Save") << "btn_PR_MapAttributes"
                                        << "SaveButton";
        QTest::newRow("product fields, Close") << "btn_PR_SelectProductFields"
                                               << "CloseButton";
    }
    void comingBackFromASubPagePutsTheFocusOnItsButtonWhereThePageWasScrolled() {
        QFETCH(QString, button);
        QFETCH(QString, leaveBy);
        // Replies for the lists of the rows that leave by OK or Save, and for their saves.
        // Warehouses and product fields get none: their rows leave by Cancel or Close, which must
        // be usable without a list.
        const auto store = openStoreInTheShell([](FakeService& fake) {
            fake.Script("GET", "/SAP/GetCategoryFilters", FakeReply(200, TestSupport::J("[{'Code':'C1'}]")));
            fake.Script("POST", "/Store/SetItemGroupFilters", FakeReply(200, "true"));
            fake.Script("GET", "/SAP/GetMagentoPrdUDFsFilters", FakeReply(200, "[]"));
            fake.Script("GET", "/Store/GetPrdPrpAttrMap", FakeReply(200, "[]"));
            fake.Script("POST", "/Store/SetPrdPrpAttrMap", FakeReply(200, "true"));
        });
        QVERIFY(store);
        auto* scroll = on<QScrollArea>(shown<MagentoPage>(), "ScrollArea");
        auto* opener = on<QAbstractButton>(shown<MagentoPage>(), qPrintable(button));
        scroll->ensureWidgetVisible(opener);
        const int scrolled = scroll->verticalScrollBar()->value();
        // At 0 the last comparison of the test would pass even if the position was never restored,
        // so the button has to lie far enough down the page.
        QVERIFY(scrolled > 0);
        opener->setFocus();
        // Opens the page by keyboard, the case in which a lost focus matters most to the user.
        QTest::keyClick(opener, Qt::Key_Space);
        QTRY_VERIFY(!shown<MagentoPage>());
        auto* leave = on<QPushButton>(shell_run_->Content()->Content(), qPrintable(leaveBy));
        QTRY_VERIFY(leave->isEnabled());
        QTest::mouseClick(leave, Qt::LeftButton);
        QTRY_VERIFY(shown<MagentoPage>() && shown<MagentoPage>()->isVisible());
        // Looked up again, because the page shown after the return need not be the same object;
        // opener may no longer be valid.
        auto* back = on<QAbstractButton>(shown<MagentoPage>(), qPrintable(button));
        QTRY_VERIFY(back->hasFocus());
        QCOMPARE(on<QScrollArea>(shown<MagentoPage>(), "ScrollArea")->verticalScrollBar()->value(), scrolled);
    }

    void aRefusalAfterLeavingThroughTheMenuNamesTheStore() {
        const auto store = openStoreInTheShell([](FakeService& fake) {
            fake.Script("GET", "/SAP/GetWhsFilters", FakeReply(200, TestSupport::J("[{'Code':'01'}]")));
            // The refusal arrives 200 ms late, which leaves time to go elsewhere through the menu
            // before it is known.
            fake.Script("POST", "/Store/SetWarehouses", FakeReply(200, "false").WithDelay(200));
        });
        QVERIFY(store);
        QTest::mouseClick(on<QAbstractButton>(shown<MagentoPage>(), "btn_WH_SelectWarehouses"),
                          Qt::LeftButton);
        auto* filters = shown<Views::Tradeloom::SelectFilterPage>();
        QVERIFY(filters);
        auto* ok = on<QPushButton>(filters, "OkButton");
        QTRY_VERIFY(ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
        // While the save runs, Cancel is disabled, so the menu is the way left to leave the page.
        QVERIFY(!on<QPushButton>(filters, "CancelButton")->isEnabled());
        QVERIFY(TestSupport::ClickEntry(shell_run_->StoreMenu(), "Start"));
        QTRY_COMPARE(dialogs_->shown.size(), std::size_t(1));
        // The user is on another page by now, so the dialog has to name both the list and the
        // store that it speaks of.
        QCOMPARE(
            dialogs_->shown[0].content,
            QStringLiteral("Warehouses of the store Alpine Outfitters were not saved. The service did not "
                           "accept the selection."));
    }

    // The counterpart to the test before last: the position and the focus are restored on the way
    // back from a sub-page, but a store chosen anew in the menu starts from the top.
    void aStoreOpenedAgainFromTheMenuStartsAtItsTop() {
        const auto store = openStoreInTheShell();
        QVERIFY(store);
        auto* opener = on<QAbstractButton>(shown<MagentoPage>(), "btn_CA_SelectCategories");
        on<QScrollArea>(shown<MagentoPage>(), "ScrollArea")->ensureWidgetVisible(opener);
        QTest::mouseClick(opener, Qt::LeftButton);
        QTRY_VERIFY(!shown<MagentoPage>());
        QVERIFY(TestSupport::ClickEntry(shell_run_->StoreMenu(), "Start"));
        QVERIFY(TestSupport::ClickEntry(shell_run_->StoreMenu(), "Alpine Outfitters"));
        QTRY_VERIFY(shown<MagentoPage>() && shown<MagentoPage>()->isVisible());
        // A fixed wait, because the value 0 is there from the start and a polling check would pass
        // at once. The pause gives a late restoring of the position the time to show itself.
        QTest::qWait(20);
        QCOMPARE(on<QScrollArea>(shown<MagentoPage>(), "ScrollArea")->verticalScrollBar()->value(), 0);
        QVERIFY(!on<QAbstractButton>(shown<MagentoPage>(), "btn_CA_SelectCategories")->hasFocus());
    }

    void productFieldsPageClosesBackToTheStoreWithItsEdits() {
        const auto store = openStoreInTheShell();
        QVERIFY(store);
        FakeService& service = shell_run_->Fake;
        service.Script(
            "GET", "/Store/GetProductFields",
            FakeReply(200, TestSupport::J("{'FilteredCollection':[{'Code':'ItemCode','Name':'Item No.'}],"
                                          "'FirstFilter':[{'Code':'U_WebSKU','Name':'Web SKU'}]}")));
        renameAndPress("btn_PR_SelectProductFields");

        auto* fields = shown<Views::Tradeloom::SelectFilterFiltersPage>();
        QVERIFY(fields);
        auto* add = on<QPushButton>(fields, "AddButton");
        QTRY_VERIFY(add->isEnabled());
        QCOMPARE(service.RequestsTo("/Store/GetProductFields").size(), std::size_t(1));
        QCOMPARE(service.RequestsTo("/Store/GetProductFields")[0].Query, shellStoreQuery);
        QCOMPARE(on<QListView>(fields, "lstSelection")->model()->rowCount(), 1);
        // Counted after the page has read its fields, so that the comparison at the end is about
        // closing alone: it must send nothing.
        const std::size_t before = service.Requests().size();
        QTest::mouseClick(on<QPushButton>(fields, "CloseButton"), Qt::LeftButton);
        backOnTheStoreWithTheEdit(store);
        QCOMPARE(service.Requests().size(), before);
    }

    void magentoStoreInTheShellMenuOpensThisPage() {
        // This test keeps its own shell in a local variable instead of shell_run_, so it has to
        // close the first window itself and settle the shell at its end; cleanup() does neither
        // for it.
        window_.reset();
        TestSupport::ShellFixture shell;
        shell.StoreServiceSettings();
        shell.ScriptStores(
            TestSupport::J("[{'TL_STR_ID':'1','TL_STR_REL_NAME':'Alpine Outfitters',"
                           "'TL_STR_SAP_C_DB':'SBO_ALPINE','TL_STR_ECTYPE':1,'TL_STR_ERPTYPE':1}]"));
        shell.Open();
        QTRY_COMPARE(shell.StoreMenu()->model()->rowCount(), 3);
        QVERIFY(TestSupport::ClickEntry(shell.StoreMenu(), "Alpine Outfitters"));
        // Read without waiting: the click on the menu entry has already navigated when it returns.
        QCOMPARE(shell.ShownPage(), Platform::TypeName<MagentoPage>());
        auto* shown = dynamic_cast<MagentoPage*>(shell.Content()->Content());
        QVERIFY(shown);
        QCOMPARE(shown->DataContext(), shell.Page->ViewModel()->SelectedStore());
        QCOMPARE(shown->DataContext()->TL_STR_REL_NAME, Text("Alpine Outfitters"));
        QTRY_COMPARE(shown->findChild<QLineEdit*>("txt_DisplayName")->text(),
                     QStringLiteral("Alpine Outfitters"));
        shell.Settle();
    }
};

// Supplies main() with a QApplication and runs the private slots as tests, apart from init(),
// cleanup() and the _data functions, which it calls around them. The class with Q_OBJECT is
// defined in a .cpp file, so its generated moc code has to be included below or the program won't
// link.
QTEST_MAIN(MagentoPageTest)
#include "tst_magentopage.moc"
