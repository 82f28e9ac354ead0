/*
 * Opens the application's main page against a fake service and checks its two menus, the page in
 * the frame and the line about the load. A test scripts the service and the settings first,
 * because opening the page starts the load. That load goes from the stored settings to the static
 * values, then to a login and to the list of stores, which is put between the entries Start and
 * Wizzard. Clicks then move the selection between the store menu and the configuration menu.
 * Results of the load are polled, while effects of a click are mostly compared at once.
 */
#include "tests/Views/ShellFixture.h"

#include "Views/SplitView.h"
#include "Views/Tradeloom/SettingsPage.h"
#include "Views/TradeloomStart.h"

#include "tests/Settings/GatedStore.h"
#include "tests/support/Fixtures.h"
#include "tests/support/HttpLimits.h"

#include <QApplication>
#include <QHelpEvent>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QToolTip>

using TestSupport::ClickEntry;
using TestSupport::J;
using TestSupport::MenuLabels;
using TestSupport::SelectedLabels;
using TestSupport::SettingsSandbox;

namespace {

// ShownPage() returns such type names, so a page is recognised by its class.
const std::string startPage = Platform::TypeName<Views::TradeloomStart>();
const std::string settingsPage = Platform::TypeName<Views::Tradeloom::SettingsPage>();

// Written with single quotes to stay readable in C++; J() is applied before the text is sent.
const char* const twoStores =
    "[{'TL_STR_ID':'1','TL_STR_REL_NAME':'Alpine Outfitters','TL_STR_SAP_C_DB':'SBO_ALPINE',"
    "'TL_STR_ECTYPE':1,'TL_STR_ERPTYPE':1},"
    "{'TL_STR_ID':'2','TL_STR_REL_NAME':'Harbor Home','TL_STR_SAP_C_DB':'SBO_HARBOR',"
    "'TL_STR_ECTYPE':1,'TL_STR_ERPTYPE':1}]";

// One store of each e-commerce type that a menu entry can carry besides the fixed entries.
const char* const storesOfEveryType =
    "[{'TL_STR_ID':'m','TL_STR_REL_NAME':'Miva shop','TL_STR_ECTYPE':0,'TL_STR_ERPTYPE':1},"
    "{'TL_STR_ID':'h','TL_STR_REL_NAME':'Hasar shop','TL_STR_ECTYPE':2,'TL_STR_ERPTYPE':1},"
    "{'TL_STR_ID':'b','TL_STR_REL_NAME':'BigCommerce shop','TL_STR_ECTYPE':3,'TL_STR_ERPTYPE':1}]";

} // namespace

class ShellTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestSupport::ShellFixture> shell_;

private Q_SLOTS:
    void init() { shell_ = std::make_unique<TestSupport::ShellFixture>(); }
    void cleanup() {
        // A load may still be running when a test ends, so it is left to settle while the service
        // and the page exist.
        shell_->Settle();
        shell_.reset();
    }

    void firstRunCreatesTheSettingsAndCopiesThemUnasked() {
        // The sandbox has to start without settings, or the placeholders below would prove nothing
        // about a first run.
        QVERIFY(!SettingsSandbox::Value("URL"));
        shell_->Open();
        for (const char* key : {"URL", "User", "Pass"})
            QCOMPARE(SettingsSandbox::Value(key), std::optional<std::string>("Please Specify"));
        // The static values are what the requests are built from, so the placeholder has to arrive
        // there as well as in the settings.
        QCOMPARE(StaticViewModel::TLUrl, std::optional<std::string>("Please Specify"));
        QCOMPARE(StaticViewModel::TLUser, std::optional<std::string>("Please Specify"));
        QCOMPARE(StaticViewModel::TLPass, std::optional<std::string>("Please Specify"));
        QCOMPARE(MenuLabels(shell_->StoreMenu()), QStringList({"Start", "Wizzard"}));
        QCOMPARE(MenuLabels(shell_->ConfigMenu()), QStringList({"Settings"}));
        QCOMPARE(SelectedLabels(shell_->StoreMenu()), QStringList({"Start"}));
        QCOMPARE(shell_->ShownPage(), startPage);
        // That something does not happen cannot be polled for. The pause gives an unwanted request
        // time to arrive before the list is checked.
        QTest::qWait(50);
        QVERIFY(shell_->Fake.Requests().empty());
    }

    void storedSettingsReachTheRequestsOfTheMenuLoad() {
        shell_->StoreServiceSettings();
        // Opening with complete settings must leave the file as it is, byte for byte.
        const QByteArray before = SettingsSandbox::FileContents();
        shell_->ScriptStores("[]");
        shell_->Open();
        // The list is requested with the token, so once this request is there the login is over
        // and can be checked without polling.
        QTRY_COMPARE(shell_->Fake.RequestsTo("/Store/All").size(), std::size_t(1));
        QCOMPARE(SettingsSandbox::FileContents(), before);
        QCOMPARE(StaticViewModel::TLUrl, std::optional<std::string>(shell_->Fake.BaseUrl()));
        QCOMPARE(StaticViewModel::TLPass, std::optional<std::string>("s3cret"));
        const auto tokens = shell_->Fake.RequestsTo("/token");
        QCOMPARE(tokens.size(), std::size_t(1));
        QCOMPARE(tokens[0].Body, QByteArray("grant_type=password&Username=admin&password=s3cret"));
        // The token of the scripted login has to come back in the header of the list request.
        QCOMPARE(shell_->Fake.RequestsTo("/Store/All")[0].Header("Authorization"), QByteArray("Bearer tok"));
    }

    void storeMenuFramesTheStoresAndStartOpensTheStartPage() {
        shell_->StoreServiceSettings();
        shell_->ScriptStores(J(twoStores));
        shell_->Open();
        QTRY_COMPARE(MenuLabels(shell_->StoreMenu()),
                     QStringList({"Start", "Alpine Outfitters", "Harbor Home", "Wizzard"}));
        // Polled apart from the labels, since the selection may follow the new entries a moment
        // later.
        QTRY_COMPARE(SelectedLabels(shell_->StoreMenu()), QStringList({"Start"}));
        QCOMPARE(shell_->ShownPage(), startPage);
        QVERIFY(dynamic_cast<Views::TradeloomStart*>(Views::MainPage::MainPageFrame->Content()));
        QVERIFY(SelectedLabels(shell_->ConfigMenu()).isEmpty());
        // Every entry shows an icon of our own for its glyph.
        for (const QListView* menu : {shell_->StoreMenu(), shell_->ConfigMenu()})
            for (int row = 0; row < menu->model()->rowCount(); ++row)
                QVERIFY(!menu->model()->index(row, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
    }

    void settingsOpensTheSettingsPageAndClearsTheStoreMenu() {
        shell_->Open();
        QCOMPARE(shell_->ShownPage(), startPage);
        QVERIFY(ClickEntry(shell_->ConfigMenu(), "Settings"));
        QCOMPARE(shell_->ShownPage(), settingsPage);
        QCOMPARE(SelectedLabels(shell_->ConfigMenu()), QStringList({"Settings"}));
        QVERIFY(SelectedLabels(shell_->StoreMenu()).isEmpty());
        // Both menus share one rule: choosing in one empties the selection of the other, in the
        // list and in the view model. The second half of the test goes the opposite way.
        QVERIFY(!shell_->Page->ViewModel()->SelectedStore());
        QCOMPARE(shell_->Page->ViewModel()->SelectedConfigMenuItem()->TL_STR_REL_NAME,
                 std::optional<std::string>("Settings"));

        QVERIFY(ClickEntry(shell_->StoreMenu(), "Start"));
        QCOMPARE(shell_->ShownPage(), startPage);
        QVERIFY(SelectedLabels(shell_->ConfigMenu()).isEmpty());
        QVERIFY(!shell_->Page->ViewModel()->SelectedConfigMenuItem());
    }

    void storeEntryOpensThePageOfItsTypeAndClearsTheOtherMenu_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("opens"); // empty: the settings page shown before stays
        QTest::newRow("Start") << "Start" << QString::fromStdString(startPage);
        // Type 0 opens the start page, whereas types 2 and 3 have no page of their own and leave
        // the frame as it was.
        QTest::newRow("MIVA, type 0") << "Miva shop" << QString::fromStdString(startPage);
        QTest::newRow("Hasar, type 2") << "Hasar shop" << QString();
        QTest::newRow("BigCommerce, type 3") << "BigCommerce shop" << QString();
        QTest::newRow("Wizzard, type -1") << "Wizzard" << QStringLiteral("Views::Wizard::WizardView");
    }
    void storeEntryOpensThePageOfItsTypeAndClearsTheOtherMenu() {
        QFETCH(QString, entry);
        QFETCH(QString, opens);
        shell_->StoreServiceSettings();
        shell_->ScriptStores(J(storesOfEveryType));
        shell_->Open();
        // Three scripted stores plus Start and Wizzard make five rows.
        QTRY_COMPARE(shell_->StoreMenu()->model()->rowCount(), 5);
        // Starting from the settings page tells the outcomes apart. From the start page, an entry
        // that opens it and an entry that opens nothing would look the same.
        QVERIFY(ClickEntry(shell_->ConfigMenu(), "Settings"));
        QCOMPARE(shell_->ShownPage(), settingsPage);
        // Kept to compare the object itself: a second settings page would have the same type name
        // and still be wrong.
        Platform::Page* settings = shell_->Content()->Content();

        QVERIFY(ClickEntry(shell_->StoreMenu(), entry));
        QCOMPARE(SelectedLabels(shell_->StoreMenu()), QStringList({entry}));
        QCOMPARE(shell_->Page->ViewModel()->SelectedStore()->TL_STR_REL_NAME,
                 std::optional<std::string>(entry.toStdString()));
        if (opens.isEmpty())
            QCOMPARE(shell_->Content()->Content(), settings);
        else
            QCOMPARE(shell_->ShownPage(), opens.toStdString());
        QVERIFY(SelectedLabels(shell_->ConfigMenu()).isEmpty());
        QVERIFY(!shell_->Page->ViewModel()->SelectedConfigMenuItem());
    }

    void menuWorksWhileTheStoresAreStillLoading() {
        shell_->StoreServiceSettings();
        // The delay of 400 ms keeps the list away long enough for the checks and the click that
        // follow.
        shell_->ScriptStores(J(twoStores), 400);
        shell_->Open();
        // Deliberately not polled: the fixed entries must be there as soon as the page is open.
        QCOMPARE(MenuLabels(shell_->StoreMenu()), QStringList({"Start", "Wizzard"}));
        QVERIFY(ClickEntry(shell_->ConfigMenu(), "Settings"));
        QCOMPARE(shell_->ShownPage(), settingsPage);
        QTRY_COMPARE(MenuLabels(shell_->StoreMenu()),
                     QStringList({"Start", "Alpine Outfitters", "Harbor Home", "Wizzard"}));
        // The load does not take the user away from the page opened meanwhile.
        QCOMPARE(shell_->ShownPage(), settingsPage);
        QCOMPARE(SelectedLabels(shell_->ConfigMenu()), QStringList({"Settings"}));
    }

    // These two stand among the private slots, but QTest runs just the slots that return void and
    // take no arguments, so they are not taken for tests.
    QLabel* statusLine() const { return shell_->Page->findChild<QLabel*>("LoadStatusText"); }
    QPushButton* settingsButton() const {
        return shell_->Page->findChild<QPushButton*>("OpenSettingsButton");
    }

    void fixedEntriesAndStartPageShowBeforeTheKeyringAnswers() {
        shell_->StoreServiceSettings();
        shell_->ScriptStores(J(twoStores));
        // The gate holds back the answers of the sandbox's store until Open(), which makes a slow
        // keyring without depending on time.
        auto gated = std::make_shared<TestSupport::GatedStore>(shell_->Sandbox.Store());
        // Has to happen before the page is built, since the page reads the password while it
        // starts.
        const auto previous = Platform::SetCurrentCredentialStore(gated);
        shell_->Page = std::make_unique<Views::MainPage>();
        shell_->Page->show();
        QTRY_COMPARE(shell_->ShownPage(), startPage);
        QCOMPARE(MenuLabels(shell_->StoreMenu()), QStringList({"Start", "Wizzard"}));
        QCOMPARE(MenuLabels(shell_->ConfigMenu()), QStringList({"Settings"}));
        // No static value may be set yet: the settings are copied after the password has arrived.
        QVERIFY(!StaticViewModel::TLUrl);
        gated->Open();
        QTRY_COMPARE(MenuLabels(shell_->StoreMenu()),
                     QStringList({"Start", "Alpine Outfitters", "Harbor Home", "Wizzard"}));
        // The current store is global, so the one that was replaced is put back.
        Platform::SetCurrentCredentialStore(previous);
    }

    void shellThatIsNotPaintedStillLoads_data() {
        QTest::addColumn<bool>("minimised"); // else never shown
        QTest::newRow("never shown") << false;
        QTest::newRow("minimised") << true;
    }
    void shellThatIsNotPaintedStillLoads() {
        QFETCH(bool, minimised);
        shell_->StoreServiceSettings();
        shell_->ScriptStores(J(twoStores));
        // The page is built by hand, because the rows differ in whether and how it is shown.
        shell_->Page = std::make_unique<Views::MainPage>();
        if (minimised)
            shell_->Page->showMinimized();
        const auto& vm = *shell_->Page->ViewModel();
        // Stores() is null until the entries exist, so it is tested before its size. Two stores
        // and the two fixed entries make four.
        QTRY_VERIFY(vm.Stores() && vm.Stores()->size() == 4);
        // Neither state may start the load twice.
        QCOMPARE(shell_->Fake.RequestsTo("/Store/All").size(), std::size_t(1));
    }

    void menuSaysItIsConnectingWhileTheStoresLoad() {
        shell_->StoreServiceSettings();
        shell_->ScriptStores(J(twoStores), 400);
        shell_->Open();
        auto* busy = shell_->Page->findChild<QProgressBar*>("LoadBusy");
        QTRY_VERIFY(busy->isVisible());
        // The line names the address in use, so a wrong one can be noticed while the client still
        // waits.
        QCOMPARE(statusLine()->text(),
                 QString::fromStdString("Connecting to " + shell_->Fake.BaseUrl() + "..."));
        QVERIFY(!settingsButton()->isVisible());
        QVERIFY(ClickEntry(shell_->ConfigMenu(), "Settings")); // not blocked meanwhile
        // Once four entries are there the load is over, and the busy bar and the line must be gone
        // without further waiting.
        QTRY_COMPARE(MenuLabels(shell_->StoreMenu()).size(), 4);
        QVERIFY(!busy->isVisible());
        QVERIFY(!statusLine()->isVisible());
        QCOMPARE(statusLine()->text(), QString());
    }

    void failedLoadIsSaidInTheMenuWithSettingsOneClickAway_data() {
        QTest::addColumn<QString>("failure");
        QTest::newRow("refused login") << "401";
        QTest::newRow("closed port") << "closed";
        QTest::newRow("no answer") << "silent";
        QTest::newRow("service not set") << "unset";
    }
    void failedLoadIsSaidInTheMenuWithSettingsOneClickAway() {
        QFETCH(QString, failure);
        // The limit reappears in the line expected for the silent service, within 300 ms, so the
        // two have to change together.
        const TestSupport::ShortHttpLimits limits(std::chrono::milliseconds(300));
        QString line;
        if (failure == "silent") {
            shell_->StoreServiceSettings();
            // Scripted for the login, the first request of the load, so the limit already strikes
            // there.
            shell_->Fake.Script("POST", "/token", TestSupport::FakeReply::Silent());
            line = "The service did not answer within 300 ms";
        } else if (failure == "401") {
            shell_->StoreServiceSettings();
            shell_->Fake.ScriptRefusedLogin();
            line = "The service did not accept the user or password (401 Unauthorized)";
        } else if (failure == "closed") {
            shell_->StoreServiceSettings();
            const std::string closed = TestSupport::FakeService::ClosedAddress();
            // Replaces the address that StoreServiceSettings() has just written; user and password
            // stay usable, and the failure is down to the address alone.
            SettingsSandbox::SetValue("URL", closed);
            // Just the beginning is fixed. The reason behind the colon comes from the network
            // layer, so below it is merely required to exist.
            line = QString::fromStdString("No service at " + closed + ": ");
        } else {
            // Nothing is stored in this row, so the client meets the placeholder address and asks
            // for a real one instead of trying to connect.
            line = "The service is not set yet: choose Settings and enter its address.";
        }
        shell_->Open();
        // The button appears when the load has failed, which makes it the signal to wait for
        // before the line is read.
        QTRY_VERIFY(settingsButton()->isVisible());
        QVERIFY(statusLine()->isVisible());
        if (failure == "closed") {
            QVERIFY2(statusLine()->text().startsWith(line), qPrintable(statusLine()->text()));
            QVERIFY(statusLine()->text().size() > line.size());
        } else {
            QCOMPARE(statusLine()->text(), line);
        }
        QCOMPARE(MenuLabels(shell_->StoreMenu()), QStringList({"Start", "Wizzard"}));
        QCOMPARE(shell_->ShownPage(), startPage);
        // The button must leave the same state as the menu entry: the page open, Settings selected
        // and the store menu without a selection.
        QTest::mouseClick(settingsButton(), Qt::LeftButton);
        QCOMPARE(shell_->ShownPage(), settingsPage);
        QCOMPARE(SelectedLabels(shell_->ConfigMenu()), QStringList({"Settings"}));
        QVERIFY(SelectedLabels(shell_->StoreMenu()).isEmpty());
    }

    // Screen readers and a collapsed pane: every control and menu entry tells its name.
    void menusAndTheirEntriesHaveNames() {
        shell_->StoreServiceSettings();
        shell_->ScriptStores(J(twoStores));
        shell_->Open();
        QTRY_COMPARE(shell_->StoreMenu()->model()->rowCount(), 4);
        QCOMPARE(shell_->Page->findChild<QToolButton*>("HamburgerButton")->accessibleName(),
                 QStringLiteral("Show or hide the menu labels"));
        QCOMPARE(shell_->StoreMenu()->accessibleName(), QStringLiteral("Stores"));
        QCOMPARE(shell_->ConfigMenu()->accessibleName(), QStringLiteral("Configuration"));
        // Collapses the pane, which hides the labels. The entries checked below must still carry
        // their text, tooltip and accessible name.
        QTest::mouseClick(shell_->Page->findChild<QToolButton*>("HamburgerButton"), Qt::LeftButton);
        for (const QListView* menu : {shell_->StoreMenu(), shell_->ConfigMenu()})
            for (int row = 0; row < menu->model()->rowCount(); ++row) {
                const QModelIndex entry = menu->model()->index(row, 0);
                QVERIFY(!entry.data().toString().isEmpty());
                QCOMPARE(entry.data(Qt::ToolTipRole).toString(), entry.data().toString());
                QCOMPARE(entry.data(Qt::AccessibleTextRole).toString(), entry.data().toString());
            }
    }

    void aLongStoreNameEndsInAnEllipsisAndShowsWholeAsATooltip() {
        const QString name =
            QStringLiteral("Alpine Outfitters Europe Wholesale and Retail Partners Division");
        shell_->StoreServiceSettings();
        const std::string store = "[{'TL_STR_ID':'1','TL_STR_REL_NAME':'" + name.toStdString() +
                                  "','TL_STR_ECTYPE':1,'TL_STR_ERPTYPE':1}]";
        shell_->ScriptStores(J(store.c_str()));
        shell_->Open();
        QListView* menu = shell_->StoreMenu();
        // Start, the one store and Wizzard make three rows, so the store is at index 1.
        QTRY_COMPARE(menu->model()->rowCount(), 3);
        const QModelIndex entry = menu->model()->index(1, 0);
        const QRect row = menu->visualRect(entry);
        // Precondition of the test: if the name fitted into the row, there would be nothing to
        // shorten.
        QVERIFY(menu->fontMetrics().horizontalAdvance(name) > row.width());
        QCOMPARE(menu->textElideMode(), Qt::ElideRight);
        // Item views handle tooltips in their viewport. The first position is relative to it and
        // finds the row, the second one places the tooltip on the screen.
        QHelpEvent hover(QEvent::ToolTip, row.center(), menu->viewport()->mapToGlobal(row.center()));
        QApplication::sendEvent(menu->viewport(), &hover);
        QTRY_COMPARE(QToolTip::text(), name);
        // The compact strip shows the icons alone, without an ellipsis beside them.
        QTest::mouseClick(shell_->Page->findChild<QToolButton*>("HamburgerButton"), Qt::LeftButton);
        QCOMPARE(menu->textElideMode(), Qt::ElideNone);
        QTest::mouseClick(shell_->Page->findChild<QToolButton*>("HamburgerButton"), Qt::LeftButton);
        QCOMPARE(menu->textElideMode(), Qt::ElideRight);
    }

    void hamburgerButtonOpensAndClosesThePane() {
        shell_->Open();
        auto* split = shell_->Page->findChild<Views::SplitView*>("MySplitView");
        auto* pane = shell_->Page->findChild<QWidget*>("Pane");
        auto* button = shell_->Page->findChild<QToolButton*>("HamburgerButton");
        QVERIFY(split->IsPaneOpen());
        QCOMPARE(pane->width(), Views::SplitView::OpenPaneLength);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!split->IsPaneOpen());
        // The state flips with the click, while the width may follow later, so the width is polled
        // and the state is not.
        QTRY_COMPARE(pane->width(), Views::SplitView::CompactPaneLength);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(split->IsPaneOpen());
        QTRY_COMPARE(pane->width(), Views::SplitView::OpenPaneLength);
    }
};

QTEST_MAIN(ShellTest)
#include "tst_shell.moc"
