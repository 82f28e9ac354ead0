/*
 * Leads the store wizard through its five steps against a fake service and a fake shop, either
 * inside the main page or in a window of its own. The helpers connect one step at a time and can
 * be chained, since a step opens when the ones before it are complete. The step list is the common
 * yardstick: a string such as 123-- says which steps can be chosen. Controls are found by name
 * inside the step's own control. Replies arrive later, so the helpers wait for the request or its
 * result and for the end of the busy state.
 */
#include "Views/Wizard/WizardView.h"

#include "Platform/ContentPresenter.h"
#include "Platform/ListItems.h"
#include "ViewModels/StaticViewModel.h"

#include "tests/Settings/GatedStore.h"
#include "tests/Settings/SettingsSandbox.h"
#include "tests/Views/ControlChecks.h"
#include "tests/Views/ShellFixture.h"
#include "tests/Views/WizardDriver.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeShop.h"
#include "tests/support/FakeWizardService.h"
#include "tests/support/Fixtures.h"
#include "tests/support/ServiceContext.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <optional>
#include <string>

using namespace TestSupport;

// Lets a reply be a column of test data. The macro specialises a Qt template, so it has to stand
// outside the namespaces.
Q_DECLARE_METATYPE(TestSupport::FakeReply)

namespace {

// Clicks a check box on its box.
void tick(QCheckBox* box) {
    // The indicator is about as wide as the row is high. In a box 300 wide and 20 high this clicks
    // at (10, 10), while the default, the centre at 150, could lie to the right of the label,
    // where a click has no effect.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
}

// Which of the five steps can be chosen, as "12---".
QString enabledSteps(QListWidget* list) {
    // Reads the flags of the items, thus what a user can click. With rows 0 and 1 enabled the
    // result is 12---, as the digit is the row plus one.
    QString states;
    for (int row = 0; row < list->count(); ++row)
        states += list->item(row)->flags().testFlag(Qt::ItemIsEnabled) ? QChar(u'1' + row) : QChar(u'-');
    return states;
}

// In the order of the steps: the digit n in a test's actions picks the entry n - 1.
const char* const StepNames[] = {"FirstStep", "SecondStep", "ThirdStep", "FourthStep", "FifthStep"};

QStringList comboTexts(const QComboBox* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// A body that is not a JSON object gives an empty object, so a broken request shows up as wrong
// values in the comparisons.
QJsonObject jsonObject(const QByteArray& body) {
    return QJsonDocument::fromJson(body).object();
}

} // namespace

class WizardTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ShellFixture> shell_;
    // The shop is a second server, apart from the service, so a request sent to the wrong one is
    // noticed.
    std::unique_ptr<FakeService> shop_;
    // Borrowed: points to ownPage_ or to the page inside the main page's frame. It has to be set
    // before vm(), steps() or shown() is called.
    Views::Wizard::WizardView* page_ = nullptr;
    // Filled by openAlone() alone; it stays empty when the wizard is opened from the menu.
    std::unique_ptr<Views::Wizard::WizardView> ownPage_;

    WizardViewModel& vm() const { return *page_->ViewModel(); }
    QListWidget* steps() const { return page_->findChild<QListWidget*>("StepList"); }
    // Returns the control in the step area itself, so a comparison tells whether it is the same
    // object and not merely one of the same kind.
    WizardViewModel::Control shown() const {
        return page_->findChild<Platform::ContentPresenter*>("wizardFrame")->Content();
    }

    void openAlone() {
        // Without the main page there is no menu load, and the requests that arrive come from the
        // wizard.
        ownPage_ = std::make_unique<Views::Wizard::WizardView>();
        page_ = ownPage_.get();
        page_->resize(900, 640);
        page_->show();
        // Several tests ask which box has the focus, and that needs an active window.
        page_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page_));
    }

    void choose(const char* step) {
        QListWidget* list = steps();
        // A real click on the middle of the item, in the viewport's coordinates. A disabled item
        // ignores it, so the step on show stays, which some tests rely on.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(StepItem(list, step)).center());
    }

    // Step 1 with the service's address, user "admin" and that password.
    void connectService(const char* password) {
        // Choosing the step first makes the helper usable from any step, but it leaves the wizard
        // on step 1 and with that closes what follows step 2.
        choose("FirstStep");
        const auto& control = vm().TLServiceUC();
        TypeInto(In<QLineEdit>(control, "UrlBox"), QString::fromStdString(shell_->Fake.BaseUrl()));
        TypeInto(In<QLineEdit>(control, "UserBox"), QStringLiteral("admin"));
        TypeInto(In<QLineEdit>(control, "PassBox"), QString::fromLatin1(password));
        // The service keeps the requests of the whole test. A second connection starts at one and
        // waits for two instead of being content with the first.
        const auto before = shell_->Fake.RequestsTo("/token").size();
        QTest::mouseClick(In<QPushButton>(control, "ConnectButton"), Qt::LeftButton);
        // Waiting for the end of the busy state would not be enough, as it is also false before
        // the command has begun. The request proves the start, the next line the end.
        QTRY_COMPARE(shell_->Fake.RequestsTo("/token").size(), before + 1);
        QTRY_VERIFY(!vm().TLServiceVM()->IsBusy());
    }

    // Goes through the steps before `step`, each completed.
    void walkTo(const char* step) {
        // The order matters: entering step 2 completes it with its preselected platforms, while
        // steps 3 and 4 need a login before the next one opens.
        connectService("right");
        choose("SecondStep");
        choose("ThirdStep");
        connectShop();
        choose("FourthStep");
        if (QLatin1String(step) == QLatin1String("FifthStep")) {
            connectErp();
            choose("FifthStep");
        }
        // A click on a closed step changes nothing, so this notices a walk that got stuck on the
        // way.
        QCOMPARE(ItemNameShown(), QString::fromLatin1(step));
    }

    QString ItemNameShown() const {
        // The selection of the list, not the control shown: the two are checked separately where a
        // step has no control of its own.
        const QList<QListWidgetItem*> selected = steps()->selectedItems();
        return selected.isEmpty() ? QString() : Platform::ItemName(selected.first());
    }

    void connectShop() {
        // Unlike connectService(), this does not choose its step; the caller has to be on step 3
        // already. The same goes for connectErp() and step 4.
        const auto& control = vm().SecondUC();
        TypeInto(In<QLineEdit>(control, "ShopUrlBox"), QString::fromStdString(shop_->BaseUrl()));
        TypeInto(In<QLineEdit>(control, "ShopUserBox"), QString::fromLatin1(WizardShopAdmin.username));
        TypeInto(In<QLineEdit>(control, "ShopPassBox"), QString::fromLatin1(WizardShopAdmin.password));
        QTest::mouseClick(In<QPushButton>(control, "ConnectButton"), Qt::LeftButton);
        // The websites arrive after the login, so two entries in the list mean that both requests
        // were answered.
        QTRY_COMPARE(In<QComboBox>(control, "WebsiteCombo")->count(), 2);
        QTRY_VERIFY(!vm().SecondVM()->IsBusy());
    }

    // The shop step after step 2 was entered again, which closes it.
    void connectShopAgain() {
        choose("ThirdStep");
        // Nothing is typed: the entries of the first login are still in their boxes and are sent
        // again.
        QTest::mouseClick(In<QPushButton>(vm().SecondUC(), "ConnectButton"), Qt::LeftButton);
        QTRY_VERIFY(vm().SecondVM()->StateIsValid());
        QTRY_VERIFY(!vm().SecondVM()->IsBusy());
    }

    void connectErp() {
        const auto& control = vm().ThirdUC();
        TypeInto(In<QLineEdit>(control, "ERPServerBox"), QStringLiteral("erp-host"));
        TypeInto(In<QLineEdit>(control, "ERPUserBox"), QStringLiteral("manager"));
        TypeInto(In<QLineEdit>(control, "ERPPasswordBox"), QStringLiteral("erp-pw"));
        // Companies come first, because ConnectSAP stays disabled until there is one to log in to.
        QTest::mouseClick(In<QPushButton>(control, "GetDBs"), Qt::LeftButton);
        QTRY_VERIFY(In<QPushButton>(control, "ConnectSAP")->isEnabled());
        QTest::mouseClick(In<QPushButton>(control, "ConnectSAP"), Qt::LeftButton);
        // The login is valid when the service has opened a session, and that is what opens step 5.
        QTRY_VERIFY(vm().ThirdVM()->StateIsValid());
    }

private Q_SLOTS:
    void init() {
        shell_ = std::make_unique<ShellFixture>();
        shop_ = std::make_unique<FakeService>();
        // Gives both servers their good replies before a page exists. A test that needs a failure
        // scripts another reply for that path later.
        ScriptWizardPeers(shell_->Fake, *shop_);
    }
    void cleanup() {
        // The wizard's window goes before the servers it talks to. A wizard opened from the menu
        // goes together with the shell.
        ownPage_.reset();
        page_ = nullptr;
        shell_.reset();
        shop_.reset();
        // The service context is not part of the fixture, so it is reset by hand, or a connection
        // could reach into the next test.
        ResetServiceContext(std::nullopt);
    }

    void wholeWizardFromTheMenuCreatesTheStoreWithEveryEntry() {
        Views::MainPage& shell = shell_->Open();
        // Nothing is stored, so no stores are loaded and the menu keeps its two fixed entries.
        QTRY_COMPARE(MenuLabels(shell_->StoreMenu()), QStringList({"Start", "Wizzard"}));
        QVERIFY(ClickEntry(shell_->StoreMenu(), "Wizzard"));
        QCOMPARE(shell_->ShownPage(), std::string("Views::Wizard::WizardView"));
        // The frame keeps the page; page_ merely points to it, so the helpers work as they do with
        // a wizard of its own.
        page_ = dynamic_cast<Views::Wizard::WizardView*>(shell_->Content()->Content());
        QVERIFY(page_);
        QVERIFY(SelectedLabels(shell_->ConfigMenu()).isEmpty());
        // The wizard opens on its first step, with nothing stored yet to show.
        QCOMPARE(shown(), vm().TLServiceUC());
        QCOMPARE(enabledSteps(steps()), QStringLiteral("1----"));
        QCOMPARE(In<QLineEdit>(vm().TLServiceUC(), "UrlBox")->text(), QString());

        // Step 1: a wrong password, then the right one.
        connectService("wrong");
        // The pointer can be used across attempts, as the control of a step is kept and not built
        // anew.
        QLabel* serviceError = In<QLabel>(vm().TLServiceUC(), "ErrorText");
        QVERIFY2(serviceError->text().startsWith(QStringLiteral("Error( BadRequest)")),
                 qPrintable(serviceError->text()));
        // A refused login completes nothing, so step 2 stays closed.
        QCOMPARE(enabledSteps(steps()), QStringLiteral("1----"));
        connectService("right");
        QCOMPARE(serviceError->text(), QString());
        QCOMPARE(enabledSteps(steps()), QStringLiteral("12---"));
        // The accepted token becomes the shared one, which the later requests of the wizard carry.
        QCOMPARE(StaticViewModel::TLToken, std::optional<std::string>(WizardServiceToken.toStdString()));

        // Step 2: Magento and SAP are chosen for the new store.
        choose("SecondStep");
        QCOMPARE(shown(), vm().FirstUC());
        QCOMPARE(In<QComboBox>(vm().FirstUC(), "EcommerceCombo")->currentText(), QStringLiteral("Magento"));
        QCOMPARE(In<QComboBox>(vm().FirstUC(), "ERPCombo")->currentText(), QStringLiteral("SAP"));
        // Both lists have a preselected entry, so entering the step is enough to complete it and
        // to open step 3.
        QCOMPARE(enabledSteps(steps()), QStringLiteral("123--"));

        // Step 3: the shop login and the website; the shop's admin website is not offered.
        choose("ThirdStep");
        QCOMPARE(shown(), vm().SecondUC());
        connectShop();
        auto* websites = In<QComboBox>(vm().SecondUC(), "WebsiteCombo");
        QVERIFY(websites->isEnabled());
        QCOMPARE(websites->currentText(), QStringLiteral("Main Website"));
        QCOMPARE(websites->itemText(1), QStringLiteral("Outlet"));
        // Takes the second website, so that the test does not depend on the preselected one. The
        // shop step stays complete.
        websites->setCurrentIndex(1);
        QCOMPARE(enabledSteps(steps()), QStringLiteral("1234-"));

        // Step 4: the ERP login, server type and company, checked by the service.
        choose("FourthStep");
        const auto& erp = vm().ThirdUC();
        QCOMPARE(shown(), erp);
        // Index 2 is Microsoft SQL Server 2014. The service gets the number 8 for it, as checked
        // below, so the position in the list is not what is sent.
        In<QComboBox>(erp, "ServerTypeCombo")->setCurrentIndex(2);
        TypeInto(In<QLineEdit>(erp, "LicenseServerBox"), QStringLiteral("license-host"));
        TypeInto(In<QLineEdit>(erp, "LicenseServerPortBox"), QStringLiteral("30000"));
        connectErp();
        QCOMPARE(In<QLabel>(erp, "MessageText")->text(), QStringLiteral("The ERP login was accepted."));
        auto* companies = In<QComboBox>(erp, "CompanyCombo");
        QCOMPARE(companies->currentText(), QStringLiteral("OEC Computers US"));
        // Another company is another login: it is checked again.
        companies->setCurrentIndex(1);
        // The change takes back the earlier result, and with it step 5 and the message of success.
        QCOMPARE(enabledSteps(steps()), QStringLiteral("1234-"));
        QCOMPARE(In<QLabel>(erp, "MessageText")->text(), QString());
        QTest::mouseClick(In<QPushButton>(erp, "ConnectSAP"), Qt::LeftButton);
        QTRY_COMPARE(enabledSteps(steps()), QStringLiteral("12345"));
        // There are two logins by now; the last one belongs to the company chosen second.
        const QJsonObject login = jsonObject(shell_->Fake.RequestsTo(SessionIdPath).back().Body);
        QCOMPARE(login.value("SelectedDBType").toInt(), 8);

        // Step 5: the store's name, typed and not yet left, and its switches; then create.
        choose("FifthStep");
        const auto& store = vm().FourthUC();
        QCOMPARE(shown(), store);
        // Two of the switches are set and the one for TL_STR_PL_SYN is left alone, so the body
        // below has to show true, false, true.
        tick(In<QCheckBox>(store, "SynAccountsBox"));
        tick(In<QCheckBox>(store, "SyncOrdersBox"));
        TypeInto(In<QLineEdit>(store, "RelationshipNameBox"), QStringLiteral("Outlet store"));
        auto* create = In<QPushButton>(store, "CreateButton");
        // click() does not move the focus, so the name box is still being edited and its text has
        // to reach the request all the same.
        create->click();
        QTRY_VERIFY(!In<QLabel>(store, "MessageText")->text().isEmpty());
        // After success the button stays disabled, so a second click cannot create the store
        // twice.
        QVERIFY(!create->isEnabled());
        QCOMPARE(In<QLabel>(store, "ErrorText")->text(), QString());

        const auto created = shell_->Fake.RequestsTo(CreateStorePath);
        QCOMPARE(created.size(), std::size_t(1));
        QCOMPARE(created.front().Header("Authorization"), "Bearer " + WizardServiceToken);
        const QJsonObject body = jsonObject(created.front().Body);
        // A key that is absent or holds no string gives an empty text, which fails the comparison
        // instead of stopping the test.
        const auto text = [&body](const char* key) { return body.value(QLatin1String(key)).toString(); };
        // The fields come from different steps: the shop's address and login from step 3, the ERP
        // values from step 4, the name and the switches from step 5.
        QCOMPARE(text("TL_STR_DOM"), QString::fromStdString(shop_->BaseUrl()));
        QCOMPARE(text("TL_STR_USR"), QStringLiteral("shopadmin"));
        QCOMPARE(text("TL_STR_PAS"), QStringLiteral("shop-pw"));
        QCOMPARE(text("TL_STR_ID"), QStringLiteral("2"));
        QCOMPARE(text("TL_STR_USR_NAME"), QStringLiteral("admin"));
        QCOMPARE(text("TL_STR_REL_NAME"), QStringLiteral("Outlet store"));
        QCOMPARE(text("TL_STR_SAP_SRVR"), QStringLiteral("erp-host"));
        QCOMPARE(text("TL_STR_SAP_C_USR"), QStringLiteral("manager"));
        QCOMPARE(text("TL_STR_SAP_C_PAS"), QStringLiteral("erp-pw"));
        QCOMPARE(text("TL_STR_SAP_L_SRV"), QStringLiteral("license-host"));
        // Typed as text, but sent as a number.
        QCOMPARE(body.value("TL_STR_SAP_L_SPRT").toInt(), 30000);
        // The database of the company at index 1, which took the place of the first one after a
        // login had already passed.
        QCOMPARE(text("TL_STR_SAP_C_DB"), QStringLiteral("SBODEMODE"));
        QCOMPARE(body.value("TL_STR_SAP_SRVR_T").toInt(), 8);
        QCOMPARE(body.value("TL_STR_ECTYPE").toInt(), 1);
        QCOMPARE(body.value("TL_STR_ERPTYPE").toInt(), 1);
        QCOMPARE(body.value("TL_STR_ACCNT_SYN").toBool(), true);
        QCOMPARE(body.value("TL_STR_PL_SYN").toBool(), false);
        QCOMPARE(body.value("TL_STR_OR_SYN").toBool(), true);
        // isNull() is false for a key that does not exist, so TL_STR_NAME has to be sent, with the
        // value null.
        QVERIFY(body.value("TL_STR_NAME").isNull());

        // The wizard's service entries are the stored settings now.
        QTRY_COMPARE(SettingsSandbox::Value("URL"), std::optional<std::string>(shell_->Fake.BaseUrl()));
        QCOMPARE(SettingsSandbox::Value("User"), std::optional<std::string>("admin"));
        // The password is kept in the credential store. The setting is emptied, and the check
        // after it makes sure that the settings file does not hold the password.
        QTRY_COMPARE(shell_->Sandbox.StoredPassword(), std::optional<std::string>("right"));
        QCOMPARE(SettingsSandbox::Value("Pass"), std::optional<std::string>(""));
        QVERIFY(!SettingsSandbox::FileContents().contains("right"));
        (void)shell;
    }

    // The keyring answers the shell only after the wizard has connected to another service.
    void lateStartUpKeepsTheWizardAndItsConnection() {
        FakeService other;
        const QByteArray otherToken = "other-token-9";
        // Both services accept the same login but hand out different tokens, so the header of a
        // request tells whose connection it used.
        ScriptServiceToken(other, "admin", "right", otherToken);
        ScriptWizardService(other, WizardService{otherToken, {{"SBOOTHER", "Other Co"}}, "s-2"});
        shell_->StoreServiceSettings();
        shell_->ScriptStores(J("[{'TL_STR_ID':'1','TL_STR_REL_NAME':'Alpine','TL_STR_SAP_C_DB':'SBO_A',"
                               "'TL_STR_ECTYPE':1,'TL_STR_ERPTYPE':1}]"));
        auto gated = std::make_shared<GatedStore>(shell_->Sandbox.Store());
        // Set before the page is built, so the start-up waits for the password while the menu and
        // the wizard can already be used.
        const auto previous = Platform::SetCurrentCredentialStore(gated);
        shell_->Page = std::make_unique<Views::MainPage>();
        shell_->Page->resize(1000, 640);
        shell_->Page->show();
        QTRY_COMPARE(MenuLabels(shell_->StoreMenu()), QStringList({"Start", "Wizzard"}));
        QVERIFY(ClickEntry(shell_->StoreMenu(), "Wizzard"));
        page_ = dynamic_cast<Views::Wizard::WizardView*>(shell_->Content()->Content());
        QVERIFY(page_);
        const auto& control = vm().TLServiceUC();
        auto* url = In<QLineEdit>(control, "UrlBox");
        TypeInto(url, QString::fromStdString(other.BaseUrl()));
        TypeInto(In<QLineEdit>(control, "UserBox"), QStringLiteral("admin"));
        TypeInto(In<QLineEdit>(control, "PassBox"), QStringLiteral("right"));
        QTest::mouseClick(In<QPushButton>(control, "ConnectButton"), Qt::LeftButton);
        // From here on the wizard is connected to the other service, although the start-up has not
        // even read its own settings to the end.
        QTRY_COMPARE(enabledSteps(steps()), QStringLiteral("12---"));

        // Lets the delayed start-up run on. It loads the menu from the stored service and must not
        // touch the wizard's connection.
        gated->Open();
        QTRY_COMPARE(MenuLabels(shell_->StoreMenu()), QStringList({"Start", "Alpine", "Wizzard"}));
        shell_->Settle();
        // The checks below are about things that must not change, so there is nothing to wait for
        // except time in which a late change could arrive.
        QTest::qWait(50);
        // The menu loaded from the stored service; the wizard is the one that was shown, as it was.
        QCOMPARE(shell_->Fake.RequestsTo("/Store/All").size(), std::size_t(1));
        const auto valueLists = shell_->Fake.RequestsTo("/SAP/GetBPs");
        QCOMPARE(valueLists.size(), std::size_t(1));
        // The stored service's own token: the start-up finished with its own login and did not
        // borrow the one of the wizard.
        QCOMPARE(valueLists.front().Header("Authorization"), QByteArray("Bearer tok"));
        QVERIFY(other.RequestsTo("/SAP/GetBPs").empty());
        // The same page object, not a new one, as the entries typed into it would otherwise be
        // gone.
        QCOMPARE(shell_->Content()->Content(), page_);
        QCOMPARE(shown(), vm().TLServiceUC());
        QCOMPARE(url->text(), QString::fromStdString(other.BaseUrl()));
        QCOMPARE(enabledSteps(steps()), QStringLiteral("12---"));
        // The shared address and token still belong to the wizard's service; the late start-up did
        // not overwrite them.
        QCOMPARE(StaticViewModel::TLUrl, Text(other.BaseUrl()));
        QCOMPARE(StaticViewModel::TLToken, Text(otherToken.toStdString()));

        choose("SecondStep");
        choose("ThirdStep");
        connectShop();
        choose("FourthStep");
        // Goes on to step 4 to show that the wizard's connection is not just displayed but used:
        // the companies come from the other service, with its token.
        QTest::mouseClick(In<QPushButton>(vm().ThirdUC(), "GetDBs"), Qt::LeftButton);
        QTRY_COMPARE(In<QComboBox>(vm().ThirdUC(), "CompanyCombo")->currentText(),
                     QStringLiteral("Other Co"));
        const auto asked = other.RequestsTo(CompaniesPath);
        QCOMPARE(asked.size(), std::size_t(1));
        QCOMPARE(asked.front().Header("Authorization"), "Bearer " + otherToken);
        QVERIFY(shell_->Fake.RequestsTo(CompaniesPath).empty());
        Platform::SetCurrentCredentialStore(previous);
    }

    void stepItemsBecomeEnabledAsTheStepsComplete_data() {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<int>("shownStep");
        // Actions are separated by blanks. A digit chooses that step, a word runs a helper or
        // changes a list. Empty parts are skipped, so the row without actions gives an empty list
        // and not one empty action.
        const auto row = [](const char* name, const char* actions, const char* enabled, int shownStep) {
            QTest::newRow(name) << QString::fromLatin1(actions).split(u' ', Qt::SkipEmptyParts)
                                << QString::fromLatin1(enabled) << shownStep;
        };
        row("opened", "", "1----", 1);
        row("service connected", "connect", "12---", 1);
        // A failed attempt also takes back the good one before it.
        row("failed connection after a good one", "connect badconnect", "1----", 1);
        row("platforms chosen", "connect 2", "123--", 2);
        row("shop connected", "connect 2 3 shop", "1234-", 3);
        row("ERP login checked", "connect 2 3 shop 4 erp", "12345", 4);
        // Step 2 had been complete, with 123-- as the state. Going back to step 1 closes it, and
        // it counts again once it is entered.
        row("back to step 1", "connect 2 1", "12---", 1);
        row("step 2 again", "connect 2 1 2", "123--", 2);
        // Entering step 2 also withdraws the shop login, as the platform could change there.
        row("step 2 after the shop", "connect 2 3 shop 2", "123--", 2);
        row("ERP step closes with the steps before it", "connect 2 3 shop 4 erp 2 1", "12---", 1);
        // The ERP login survives the way back. It was merely hidden behind the incomplete steps,
        // so after steps 2 and 3 are done again, steps 4 and 5 open without a new login.
        row("ERP step open again behind them", "connect 2 3 shop 4 erp 2 1 2 3 shop", "12345", 3);
        row("disabled steps cannot be chosen", "3 4 5", "1----", 1);
        // The login was made for SAP and does not count for Dynamics, so step 5 closes. The next
        // row goes back to SAP and finds the login still valid.
        row("ERP without a step closes the creation", "connect 2 3 shop 4 erp 2 dynamics 3 shop", "1234-", 3);
        row("SAP chosen again opens it", "connect 2 3 shop 4 erp 2 dynamics 3 shop 2 sap 3 shop", "12345", 3);
    }
    void stepItemsBecomeEnabledAsTheStepsComplete() {
        QFETCH(QStringList, actions);
        QFETCH(QString, enabled);
        QFETCH(int, shownStep);
        openAlone();
        for (const QString& action : actions) {
            // Words are tested first; what is left is a digit, so 3 leads to the entry at index 2,
            // ThirdStep.
            if (action == QLatin1String("connect"))
                connectService("right");
            else if (action == QLatin1String("badconnect"))
                connectService("wrong");
            else if (action == QLatin1String("shop"))
                connectShop();
            else if (action == QLatin1String("erp"))
                connectErp();
            else if (action == QLatin1String("dynamics") || action == QLatin1String("sap"))
                In<QComboBox>(vm().FirstUC(), "ERPCombo")
                    ->setCurrentIndex(action == QLatin1String("sap") ? 0 : 1);
            else if (action == QLatin1String("hasar"))
                In<QComboBox>(vm().FirstUC(), "EcommerceCombo")->setCurrentIndex(2);
            else
                choose(StepNames[action.toInt() - 1]);
        }
        QCOMPARE(enabledSteps(steps()), enabled);
        // In the order of the steps, as shownStep counts from one.
        const WizardViewModel::Control controls[] = {vm().TLServiceUC(), vm().FirstUC(), vm().SecondUC(),
                                                     vm().ThirdUC(), vm().FourthUC()};
        QCOMPARE(shown(), controls[shownStep - 1]);
    }

    // Every step valid up to `walk`, then one entry edited on its step as a person does.
    void editingACheckedEntryClosesItsStepAndEveryLaterOne_data() {
        QTest::addColumn<QString>("walk"); // "shop": steps 1 to 3 complete; "erp": 1 to 4
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("enabled");
        const auto row = [](const char* walk, const char* entry, const char* enabled) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(walk, entry)))
                << QString::fromLatin1(walk) << QString::fromLatin1(entry) << QString::fromLatin1(enabled);
        };
        // The control row: the walk alone has to give 12345, or the other rows could not show that
        // the edit closed something.
        row("erp", "nothing", "12345");
        row("erp", "UrlBox", "1----");
        row("erp", "UserBox", "1----");
        row("erp", "PassBox", "1----");
        row("shop", "PassBox", "1----");
        // A change in step 3 leaves steps 1 and 2 alone; step 3 itself can still be chosen, as it
        // is where the login has to be repeated.
        row("erp", "ShopUrlBox", "123--");
        row("erp", "ShopUserBox", "123--");
        row("erp", "ShopPassBox", "123--");
        row("shop", "ShopPassBox", "123--");
        row("erp", "WebsiteCombo", "12345"); // another website of the list that the login gave
        // Each entry of the ERP login closes just step 5, because step 4 has to stay open to check
        // the login again.
        row("erp", "ERPServerBox", "1234-");
        row("erp", "ServerTypeCombo", "1234-");
        row("erp", "LicenseServerBox", "1234-");
        row("erp", "LicenseServerPortBox", "1234-");
        row("erp", "ERPUserBox", "1234-");
        row("erp", "ERPPasswordBox", "1234-");
        row("erp", "CompanyCombo", "1234-");
    }
    void editingACheckedEntryClosesItsStepAndEveryLaterOne() {
        QFETCH(QString, walk);
        QFETCH(QString, entry);
        QFETCH(QString, enabled);
        openAlone();
        connectService("right");
        choose("SecondStep");
        choose("ThirdStep");
        connectShop();
        if (walk == QLatin1String("erp")) {
            choose("FourthStep");
            connectErp();
        }
        // The start of the name tells the step. ShopUserBox is caught by the first test and
        // UserBox by the second. ERPUserBox and ServerTypeCombo match neither and belong to step
        // 4.
        const char* step =
            entry.startsWith(QLatin1String("Shop")) || entry == QLatin1String("WebsiteCombo") ? "ThirdStep"
            : entry.startsWith(QLatin1String("Url")) || entry.startsWith(QLatin1String("User")) ||
                    entry.startsWith(QLatin1String("Pass"))
                ? "FirstStep"
                : "FourthStep";
        if (entry != QLatin1String("nothing")) {
            // Entering step 1 closes step 2 until it is entered again; enter it, then come back.
            if (QLatin1String(step) == QLatin1String("FirstStep")) {
                choose("FirstStep");
                choose("SecondStep");
                // In this walk the shop is the last completed step, so it is logged in again
                // before the entry is edited.
                if (walk == QLatin1String("shop"))
                    connectShopAgain();
            }
            choose(step);
            // Looks in the control on show, so the entry edited is the one the user would see at
            // this moment.
            QWidget* widget = shown()->findChild<QWidget*>(entry);
            QVERIFY(widget);
            if (auto* box = qobject_cast<QComboBox*>(widget)) {
                // Has to be a real change: the first entry gives way to the second, and any other
                // one to the first.
                box->setCurrentIndex(box->currentIndex() == 0 ? 1 : 0);
            } else {
                auto* line = qobject_cast<QLineEdit*>(widget);
                // The new text differs from the old one in value too: admin becomes admin1, and
                // the port 0 becomes 01, which is read as 1.
                TypeInto(line,
                         line->text() == QLatin1String("1") ? QStringLiteral("2") : line->text() + u'1');
                // Some boxes hand over their text when they are left, so the edit is finished
                // before the steps are read.
                line->clearFocus();
            }
        }
        QCOMPARE(enabledSteps(steps()), enabled);
    }

    // Step 1's entries changed without Connect are used by no step: no other service sees the token, and
    // the stored login is the one that the service accepted.
    void serviceLoginEditedWithoutConnectIsUsedByNoStep() {
        FakeService other;
        // The other service would accept this login, so it is not a refusal that keeps the
        // requests away.
        ScriptServiceToken(other, "admin", "right", "other-token");
        ScriptWizardService(other, WizardService{"other-token", {{"SBOOTHER", "Other Co"}}, "s-2"});
        openAlone();
        // Starts with everything valid, including the ERP login, so what is closed later was
        // closed by the edits.
        walkTo("FifthStep");
        const auto& service = vm().TLServiceUC();
        choose("FirstStep");
        TypeInto(In<QLineEdit>(service, "UrlBox"), QString::fromStdString(other.BaseUrl()));
        TypeInto(In<QLineEdit>(service, "PassBox"), QStringLiteral("typed"));
        // Leaves the password box, so the typed text is taken over, though not yet checked by a
        // connection.
        In<QLineEdit>(service, "UserBox")->setFocus();
        QCOMPARE(enabledSteps(steps()), QStringLiteral("1----"));
        QVERIFY(In<QLabel>(service, "MessageText")->text().isEmpty());
        // Step 4 is closed, so the click has no effect and step 1 stays on show.
        choose("FourthStep");
        QCOMPARE(shown(), service);

        // Even a step reached another way sends nothing with the first service's token anywhere else.
        vm().SetWizardStep(4);
        QTest::mouseClick(In<QPushButton>(vm().ThirdUC(), "GetDBs"), Qt::LeftButton);
        QTRY_VERIFY(!vm().ThirdVM()->IsBusy());
        // Requests to the other service are allowed here; what none of them may carry is the token
        // that the first service gave out.
        for (const auto& request : other.Requests())
            QVERIFY2(!request.Header("Authorization").contains(WizardServiceToken), request.Path.constData());
        vm().SetWizardStep(5);
        TypeInto(In<QLineEdit>(vm().FourthUC(), "RelationshipNameBox"), QStringLiteral("Outlet store"));
        QTest::mouseClick(In<QPushButton>(vm().FourthUC(), "CreateButton"), Qt::LeftButton);
        QTRY_VERIFY(!vm().FourthVM()->IsBusy());
        // The creation reached neither server: not the first, whose login is no longer the one
        // typed, and not the second, which has not accepted one.
        QVERIFY(shell_->Fake.RequestsTo(CreateStorePath).empty());
        QVERIFY(other.RequestsTo(CreateStorePath).empty());
        // The login is stored together with a successful creation, so nothing may be there yet.
        QCOMPARE(shell_->Sandbox.StoredPassword(), std::nullopt);

        // Connected again, the steps open again and the creation stores the login that was checked.
        choose("FirstStep");
        connectService("right");
        choose("SecondStep");
        choose("ThirdStep");
        connectShop();
        // The ERP step was shown with the other address meanwhile: its login is checked again.
        QCOMPARE(enabledSteps(steps()), QStringLiteral("1234-"));
        choose("FourthStep");
        connectErp();
        QCOMPARE(enabledSteps(steps()), QStringLiteral("12345"));
        choose("FifthStep");
        // The name typed during the earlier attempt is still in its box, so the button can be used
        // at once.
        QTest::mouseClick(In<QPushButton>(vm().FourthUC(), "CreateButton"), Qt::LeftButton);
        // The stored password is the checked one, right, and not typed, which was in the box for a
        // while.
        QTRY_COMPARE(shell_->Sandbox.StoredPassword(), std::optional<std::string>("right"));
        QCOMPARE(SettingsSandbox::Value("URL"), std::optional<std::string>(shell_->Fake.BaseUrl()));
        const auto created = shell_->Fake.RequestsTo(CreateStorePath);
        QCOMPARE(created.size(), std::size_t(1));
        QCOMPARE(created.front().Header("Authorization"), "Bearer " + WizardServiceToken);
    }

    void successLineSaysWhatToDoNextUntilTheNextAttempt() {
        openAlone();
        connectService("right");
        QLabel* said = In<QLabel>(vm().TLServiceUC(), "MessageText");
        const QString connected = QStringLiteral("Connected to %1. Choose the next step on the left.");
        QCOMPARE(said->text(), connected.arg(QString::fromStdString(shell_->Fake.BaseUrl())));
        connectService("wrong");
        // The message of the first success must not stand beside the error of the second attempt.
        QCOMPARE(said->text(), QString());
        QVERIFY(!In<QLabel>(vm().TLServiceUC(), "ErrorText")->text().isEmpty());
        connectService("right");
        choose("SecondStep");
        choose("ThirdStep");
        connectShop();
        QCOMPARE(In<QLabel>(vm().SecondUC(), "MessageText")->text(),
                 connected.arg(QString::fromStdString(shop_->BaseUrl())));
        choose("FourthStep");
        connectErp();
        QLabel* accepted = In<QLabel>(vm().ThirdUC(), "MessageText");
        QCOMPARE(accepted->text(), QStringLiteral("The ERP login was accepted."));
        // The delay leaves time to see that the old message goes when the attempt starts. With an
        // immediate reply it could not be told from one cleared at the end.
        shell_->Fake.Script("POST", SessionIdPath, FakeReply(500, "").WithReason("").WithDelay(100));
        QTest::mouseClick(In<QPushButton>(vm().ThirdUC(), "ConnectSAP"), Qt::LeftButton);
        QCOMPARE(accepted->text(), QString());
        QTRY_VERIFY(!vm().ThirdVM()->IsBusy());
        // Both the reason and the body of the reply are empty, so the status number is what
        // remains to be said.
        QCOMPARE(In<QLabel>(vm().ThirdUC(), "ErrorConexionText")->text(),
                 QStringLiteral("The ERP login was not accepted: The service answered 500"));
    }

    void erpStepSaysWhyNoCompanyOrSessionCame_data() {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("said");
        // The label column tells the two places apart: problems with the companies appear in
        // ErrorText, those with the session in ErrorConexionText.
        QTest::newRow("empty company list") << CompaniesPath << FakeReply(200, "") << "ErrorText"
                                            << "The service sent an empty reply.";
        QTest::newRow("no companies, no reason")
            << CompaniesPath << FakeReply(500, "").WithReason("") << "ErrorText"
            << "The service answered 500";
        QTest::newRow("no session") << SessionIdPath << FakeReply(200, "{}") << "ErrorConexionText"
                                    << "The service did not open an ERP session.";
        QTest::newRow("session of null")
            << SessionIdPath << FakeReply(200, J("{'SessionID':null}")) << "ErrorConexionText"
            << "The service did not open an ERP session.";
    }
    void erpStepSaysWhyNoCompanyOrSessionCame() {
        QFETCH(QByteArray, path);
        QFETCH(FakeReply, reply);
        QFETCH(QString, label);
        QFETCH(QString, said);
        openAlone();
        walkTo("FourthStep");
        const auto& erp = vm().ThirdUC();
        // The list is fetched with GET and a session is opened with POST, so the path decides the
        // method. The reply is scripted after the walk, which does not use either path.
        shell_->Fake.Script(path == CompaniesPath ? "GET" : "POST", path, reply);
        TypeInto(In<QLineEdit>(erp, "ERPUserBox"), QStringLiteral("manager"));
        QTest::mouseClick(In<QPushButton>(erp, "GetDBs"), Qt::LeftButton);
        QTRY_VERIFY(!vm().ThirdVM()->IsBusy());
        // In these rows the company list still has its good reply from init(), which enables
        // ConnectSAP for the second click.
        if (path == SessionIdPath) {
            QTest::mouseClick(In<QPushButton>(erp, "ConnectSAP"), Qt::LeftButton);
            QTRY_VERIFY(!vm().ThirdVM()->IsBusy());
        }
        QTRY_COMPARE(In<QLabel>(erp, qPrintable(label))->text(), said);
        QCOMPARE(In<QLabel>(erp, "MessageText")->text(), QString());
        // Whatever the reason, the step is not complete and step 5 stays closed.
        QCOMPARE(enabledSteps(steps()), QStringLiteral("1234-"));
    }

    void shopAddressWithoutSchemeAsksForOne() {
        openAlone();
        connectService("right");
        choose("SecondStep");
        choose("ThirdStep");
        const auto& control = vm().SecondUC();
        TypeInto(In<QLineEdit>(control, "ShopUrlBox"), QStringLiteral("shop.example"));
        TypeInto(In<QLineEdit>(control, "ShopUserBox"), QString::fromLatin1(WizardShopAdmin.username));
        TypeInto(In<QLineEdit>(control, "ShopPassBox"), QString::fromLatin1(WizardShopAdmin.password));
        QTest::mouseClick(In<QPushButton>(control, "ConnectButton"), Qt::LeftButton);
        QTRY_COMPARE(In<QLabel>(control, "ErrorText")->text(),
                     QStringLiteral("Enter the shop's address with http:// or https://."));
        // The address is refused before something is sent, so neither user nor password leaves the
        // client.
        QVERIFY(shop_->Requests().empty());
        QCOMPARE(enabledSteps(steps()), QStringLiteral("123--"));
    }

    void storeNeedsANameBeforeItCanBeCreated() {
        openAlone();
        walkTo("FifthStep");
        const auto& store = vm().FourthUC();
        auto* create = In<QPushButton>(store, "CreateButton");
        auto* hint = In<QLabel>(store, "NameHintText");
        auto* name = In<QLineEdit>(store, "RelationshipNameBox");
        QVERIFY(!create->isEnabled());
        QCOMPARE(hint->text(), QStringLiteral("Enter a name for the store."));
        // A name of blanks counts as no name.
        TypeInto(name, QStringLiteral("   "));
        QVERIFY(!create->isEnabled());
        // Return and leaving the box are the two ways to finish an edit; neither may turn the
        // blanks into a name.
        QTest::keyClick(name, Qt::Key_Return);
        In<QCheckBox>(store, "SynAccountsBox")->setFocus();
        QVERIFY(!create->isEnabled());
        QCOMPARE(hint->text(), QStringLiteral("Enter a name for the store."));
        // The button follows the name while it is typed, before the box is left.
        TypeInto(name, QStringLiteral("Outlet"));
        // Shows that the button reacted to the typing itself and not to the box being left.
        QVERIFY(name->hasFocus());
        QVERIFY(create->isEnabled());
        QCOMPARE(hint->text(), QString());
        // The Return pressed further up must not have created a store either.
        QVERIFY(shell_->Fake.RequestsTo(CreateStorePath).empty());
        QTest::mouseClick(create, Qt::LeftButton);
        QTRY_COMPARE(shell_->Fake.RequestsTo(CreateStorePath).size(), std::size_t(1));
        // Just the last text is sent, without the blanks typed before it.
        QCOMPARE(jsonObject(shell_->Fake.RequestsTo(CreateStorePath).front().Body).value("TL_STR_REL_NAME"),
                 QJsonValue("Outlet"));
    }

    void everyControlOfEveryStepCanBeReachedByKeyAndIsNamed() {
        openAlone();
        // The page and the five step controls are searched one by one, because a step that was not
        // shown yet need not be a child of the page.
        std::vector<QWidget*> roots{page_};
        for (const auto& control :
             {vm().TLServiceUC(), vm().FirstUC(), vm().SecondUC(), vm().ThirdUC(), vm().FourthUC()})
            roots.push_back(control.get());
        for (QWidget* root : roots) {
            for (QWidget* widget : root->findChildren<QWidget*>()) {
                // QAbstractButton covers both push buttons and check boxes. Labels and plain
                // containers are skipped, as they take no input.
                const bool interactive =
                    qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
                    qobject_cast<QAbstractButton*>(widget) || qobject_cast<QListWidget*>(widget);
                if (!interactive)
                    continue;
                // Strong and wheel focus contain the tab bit too, while a control that takes the
                // focus just by a click fails here.
                QVERIFY2(widget->focusPolicy() & Qt::TabFocus, qPrintable(widget->objectName()));
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
                QVERIFY2(accessible && !accessible->text(QAccessible::Name).isEmpty(),
                         qPrintable(widget->objectName()));
            }
        }
    }

    void eachStepShownWithTheStepListHasAccessKeysWithoutClashes() {
        openAlone();
        // The clashes are joined into one text, so a failure prints them. The whole page is
        // examined, since the step list and the step are visible together and share the access
        // keys.
        const auto noClash = [this](const WizardViewModel::Control& step) {
            QCOMPARE(shown(), step);
            QCOMPARE(AccessKeyClashes(page_).join(u'/'), QString());
        };
        connectService("right");
        noClash(vm().TLServiceUC());
        choose("SecondStep");
        noClash(vm().FirstUC());
        choose("ThirdStep");
        connectShop();
        noClash(vm().SecondUC());
        choose("FourthStep");
        connectErp();
        noClash(vm().ThirdUC());
        choose("FifthStep");
        noClash(vm().FourthUC());
        // The box of the new store's name says so to a screen reader, through its label.
        QCOMPARE(QAccessible::queryAccessibleInterface(In<QLineEdit>(vm().FourthUC(), "RelationshipNameBox"))
                     ->text(QAccessible::Name),
                 QStringLiteral("Store name"));
    }

    void platformOrErpWithoutAStepSaysSoInTheStepArea_data() {
        QTest::addColumn<int>("platform");
        QTest::addColumn<int>("erp");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("said");
        // The numbers are positions in the two lists: 2 is Hasar, 0 is MIVA, and 1 in the ERP list
        // is Dynamics.
        QTest::newRow("Hasar shop")
            << 2 << 0 << "ThirdStep"
            << "This client has no shop step for Hasar: only Magento shops can be set up here.";
        QTest::newRow("MIVA shop")
            << 0 << 0 << "ThirdStep"
            << "This client has no shop step for MIVA: only Magento shops can be set up here.";
        // Uses Magento, because step 4 can be reached only after the shop step is complete.
        QTest::newRow("Dynamics") << 1 << 1 << "FourthStep"
                                  << "This client has no ERP step for Dynamics: only SAP can be set up here.";
    }
    void platformOrErpWithoutAStepSaysSoInTheStepArea() {
        QFETCH(int, platform);
        QFETCH(int, erp);
        QFETCH(QString, step);
        QFETCH(QString, said);
        openAlone();
        connectService("right");
        choose("SecondStep");
        auto* platforms = In<QComboBox>(vm().FirstUC(), "EcommerceCombo");
        QCOMPARE(comboTexts(platforms), QStringList({"MIVA", "Magento", "Hasar", "BigCommerce"}));
        QCOMPARE(comboTexts(In<QComboBox>(vm().FirstUC(), "ERPCombo")), QStringList({"SAP", "Dynamics"}));
        platforms->setCurrentIndex(platform);
        In<QComboBox>(vm().FirstUC(), "ERPCombo")->setCurrentIndex(erp);
        // The position in the list is also the stored type, so choosing Hasar at index 2 stores 2.
        // Changing the order of the list would change what is sent.
        QCOMPARE(vm().FirstVM()->StoreSettings()->TL_STR_ECTYPE, platform);
        if (step == QLatin1String("FourthStep")) {
            choose("ThirdStep");
            connectShop();
        }
        // The step opens although there is nothing to fill in, so the user finds the explanation
        // instead of a disabled item without a reason.
        choose(qPrintable(step));
        QCOMPARE(ItemNameShown(), step);
        QCOMPARE(shown(), vm().MissingUC());
        auto* line = In<QLabel>(vm().MissingUC(), "MissingStepText");
        QVERIFY(line->isVisible());
        QCOMPARE(line->text(), said);
        // Nothing can be completed there, so the step after it stays closed.
        QCOMPARE(enabledSteps(steps()),
                 step == QLatin1String("ThirdStep") ? QStringLiteral("123--") : QStringLiteral("1234-"));
    }

    void stepShownAgainIsTheSameControlWithWhatWasTyped() {
        openAlone();
        auto* url = In<QLineEdit>(vm().TLServiceUC(), "UrlBox");
        // This text is replaced by connectService(), which types the real address into the same
        // box.
        TypeInto(url, QStringLiteral("https://typed.example"));
        connectService("right");
        choose("SecondStep");
        choose("FirstStep");
        // The pointer taken before the steps changed still leads to the box on show, with the text
        // of the last connection in it.
        QCOMPARE(shown(), vm().TLServiceUC());
        QCOMPARE(url->text(), QString::fromStdString(shell_->Fake.BaseUrl()));
        QCOMPARE(In<QLineEdit>(vm().TLServiceUC(), "UserBox")->text(), QStringLiteral("admin"));
    }

    void firstStepShowsTheStoredSettings() {
        shell_->StoreServiceSettings();
        openAlone();
        // The stored values are read while the page is already open, so the first of them is
        // waited for.
        QTRY_COMPARE(In<QLineEdit>(vm().TLServiceUC(), "UrlBox")->text(),
                     QString::fromStdString(shell_->Fake.BaseUrl()));
        QCOMPARE(In<QLineEdit>(vm().TLServiceUC(), "UserBox")->text(), QStringLiteral("admin"));
        QCOMPARE(In<QLineEdit>(vm().TLServiceUC(), "PassBox")->text(), QStringLiteral("s3cret"));
    }

    void commandStartedByKeyUsesTheTextStillBeingTyped() {
        openAlone();
        const auto& control = vm().TLServiceUC();
        TypeInto(In<QLineEdit>(control, "UserBox"), QStringLiteral("admin"));
        TypeInto(In<QLineEdit>(control, "PassBox"), QStringLiteral("right"));
        auto* url = In<QLineEdit>(control, "UrlBox");
        // The address is typed last, so its box is still being edited when the command starts.
        TypeInto(url, QString::fromStdString(shell_->Fake.BaseUrl()));
        QTest::keyClick(url, Qt::Key_C, Qt::AltModifier); // the button's access key; the box keeps the focus
        // The request reached the right server, so the command had taken the address from the box
        // although the box was not left.
        QTRY_COMPARE(shell_->Fake.RequestsTo("/token").size(), std::size_t(1));
        QTRY_VERIFY(vm().TLServiceVM()->StateIsValid());
        QVERIFY(url->hasFocus());
    }

    void busyLineShowsWhileTheRequestRuns() {
        openAlone();
        // Replaces the login reply from init() with a slow one; 300 ms are enough to see the busy
        // line before the answer comes.
        shell_->Fake.Script("POST", "/token",
                            FakeReply(200, J("{'access_token':'t','token_type':'bearer'}")).WithDelay(300));
        const auto& control = vm().TLServiceUC();
        TypeInto(In<QLineEdit>(control, "UrlBox"), QString::fromStdString(shell_->Fake.BaseUrl()));
        TypeInto(In<QLineEdit>(control, "UserBox"), QStringLiteral("admin"));
        TypeInto(In<QLineEdit>(control, "PassBox"), QStringLiteral("right"));
        auto* busy = In<QLabel>(control, "BusyText");
        QCOMPARE(busy->text(), QString());
        QTest::mouseClick(In<QPushButton>(control, "ConnectButton"), Qt::LeftButton);
        QTRY_VERIFY(!busy->text().isEmpty());
        // Just the line shows that the request is running; this button, unlike the one that
        // creates the store, stays enabled.
        QVERIFY(In<QPushButton>(control, "ConnectButton")->isEnabled());
        // The line is emptied at the end of the request, so the state of the step can be checked
        // right after it.
        QTRY_COMPARE(busy->text(), QString());
        QVERIFY(vm().TLServiceVM()->StateIsValid());
    }

    void erpStepOpensWithItsDefaultsAndServerTypes() {
        openAlone();
        walkTo("FourthStep");
        const auto& erp = vm().ThirdUC();
        auto* types = In<QComboBox>(erp, "ServerTypeCombo");
        QCOMPARE(comboTexts(types),
                 QStringList({"Microsoft SQL Server 2008", "Microsoft SQL Server 2012",
                              "Microsoft SQL Server 2014", "SAP HANA", "Microsoft SQL Server 2016",
                              "Microsoft SQL Server 2017", "Microsoft SQL Server 2019"}));
        QCOMPARE(types->currentIndex(), 0);
        QCOMPARE(In<QLineEdit>(erp, "LicenseServerPortBox")->text(), QStringLiteral("0"));
        QCOMPARE(In<QComboBox>(erp, "CompanyCombo")->count(), 0);
        // No company has been fetched yet, so there is nothing to log in to.
        QVERIFY(!In<QPushButton>(erp, "ConnectSAP")->isEnabled());
        // The password is handed over with each key, so it is in the settings while its box still
        // has the focus.
        TypeInto(In<QLineEdit>(erp, "ERPPasswordBox"), QStringLiteral("p"));
        QCOMPARE(vm().ThirdVM()->StoreSettings()->TL_STR_SAP_C_PAS, std::optional<std::string>("p"));
        TypeInto(In<QLineEdit>(erp, "ERPServerBox"), QStringLiteral("host"));
        // The server name waits until its box is left: there is no value after the typing, and
        // host after the focus has moved on.
        QCOMPARE(vm().ThirdVM()->StoreSettings()->TL_STR_SAP_SRVR, std::nullopt);
        In<QLineEdit>(erp, "ERPUserBox")->setFocus();
        QCOMPARE(vm().ThirdVM()->StoreSettings()->TL_STR_SAP_SRVR, std::optional<std::string>("host"));
    }

    void portTextThatIsNoNumberShowsTheLastGoodPort_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a port") << "30000" << 30000 << "30000";
        QTest::newRow("emptied") << "" << 1433 << "1433";
        QTest::newRow("letters") << "abc40x000" << 1433 << "1433";
        QTest::newRow("letters before a number") << "port80" << 1433 << "1433";
        QTest::newRow("fraction") << "3.5" << 1433 << "1433";
        // This is 2 to the power of 32 and does not fit into the port's 32-bit integer; it has to
        // be refused, not wrapped round to 0.
        QTest::newRow("beyond 32 bits") << "4294967296" << 1433 << "1433";
        // A minus sign is accepted, as the rule is that the text is a whole number, not that it is
        // a usable port.
        QTest::newRow("negative") << "-1" << -1 << "-1";
    }
    void portTextThatIsNoNumberShowsTheLastGoodPort() {
        QFETCH(QString, typed);
        QFETCH(int, port);
        QFETCH(QString, shown);
        openAlone();
        walkTo("FourthStep");
        auto* box = In<QLineEdit>(vm().ThirdUC(), "LicenseServerPortBox");
        // Sets and hands over a good port first, so there is a known value to return to.
        TypeInto(box, QStringLiteral("1433"));
        In<QLineEdit>(vm().ThirdUC(), "ERPServerBox")->setFocus();
        QCOMPARE(vm().ThirdVM()->LicenseServerPort(), 1433);
        box->setFocus();
        box->clear();
        // Typed key by key into the emptied box, so the text passes through whatever the box does
        // with single keys.
        QTest::keyClicks(box, typed);
        // While the text is not taken, the box says so and the step keeps its port.
        auto* hint = vm().ThirdUC()->findChild<QLabel*>(QStringLiteral("LicenseServerPortBoxHint"));
        QVERIFY(hint);
        // Compares with the text expected at the end. For 30000 the two agree and the hint stays
        // hidden; the emptied box differs from 1433 and shows it.
        QCOMPARE(hint->isVisible(), box->text() != shown);
        // Holds for the good number too: nothing is taken over before the box is left.
        QCOMPARE(vm().ThirdVM()->LicenseServerPort(), 1433);
        In<QLineEdit>(vm().ThirdUC(), "ERPServerBox")->setFocus();
        // Leaving the box decides: 30000 becomes the port, while abc40x000 is dropped and the box
        // shows 1433 again. The hint goes in both cases.
        QCOMPARE(vm().ThirdVM()->LicenseServerPort(), port);
        QCOMPARE(vm().ThirdVM()->StoreSettings()->TL_STR_SAP_L_SPRT, port);
        QCOMPARE(box->text(), shown);
        QVERIFY(!hint->isVisible());
    }

    void failedCreationShowsItsErrorAndLetsTheAdministratorTryAgain() {
        openAlone();
        walkTo("FifthStep");
        // Scripted after the walk, for the creation alone. The delay of 200 ms keeps the request
        // open while the disabled button and the busy line are checked.
        shell_->Fake.Script(
            "POST", CreateStorePath,
            FakeReply(500, "store table locked").WithReason("Internal Server Error").WithDelay(200));
        const auto& store = vm().FourthUC();
        auto* create = In<QPushButton>(store, "CreateButton");
        auto* error = In<QLabel>(store, "ErrorText");
        TypeInto(In<QLineEdit>(store, "RelationshipNameBox"), QStringLiteral("Outlet store"));
        QVERIFY(create->isEnabled());
        QTest::mouseClick(create, Qt::LeftButton);
        // Disabled while the request runs, so an impatient second click cannot send it twice.
        QTRY_VERIFY(!create->isEnabled());
        QVERIFY(!In<QLabel>(store, "BusyText")->text().isEmpty());
        // Enabled again after the failure, because the name is still there and another attempt
        // must be possible.
        QTRY_VERIFY(create->isEnabled());
        // The reason and the body of the reply are joined with a dash.
        QCOMPARE(error->text(), QStringLiteral("Internal Server Error - store table locked"));
        // Lets the administrator select the text of the error and pass it on.
        QVERIFY(error->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
        QCOMPARE(In<QLabel>(store, "MessageText")->text(), QString());
        // A failed creation stores neither the address nor the password, although the service had
        // accepted that login in step 1.
        QCOMPARE(SettingsSandbox::Value("URL"), std::nullopt);
        QCOMPARE(shell_->Sandbox.StoredPassword(), std::nullopt);
    }
};

QTEST_MAIN(WizardTest)
#include "tst_wizard.moc"
