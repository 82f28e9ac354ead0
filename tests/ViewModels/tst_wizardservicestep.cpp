#include "ViewModels/StaticViewModel.h"
#include "ViewModels/StoredSettings.h"
#include "ViewModels/Wizard/Tradeloom/WizardFirstStepUCViewModel.h"
#include "ViewModels/Wizard/Tradeloom/WizardTLServiceUCViewModel.h"

#include "tests/Settings/SettingsSandbox.h"
#include "tests/support/Await.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeWizardService.h"
#include "tests/support/RaisedNames.h"
#include "tests/support/ServiceContext.h"
#include "tests/support/WizardChecks.h"

#include <QTest>

#include <memory>

using TestSupport::Await;
using TestSupport::cell;
using TestSupport::FakeReply;
using TestSupport::FakeService;
using TestSupport::q;
using TestSupport::RaisedNames;
using TestSupport::SettingsSandbox;

namespace {

const QByteArray user = "admin";
const QByteArray password = "Svc-Pa55!";
const QByteArray issuedToken = "issued-token-1";
const Text previousToken = "previous-token";

} // namespace

class WizardServiceStepTest : public QObject {
    Q_OBJECT
    FakeService service;
    std::unique_ptr<SettingsSandbox> sandbox;

    // A step 1 with the given entries, once the stored settings are read.
    std::unique_ptr<WizardTLServiceUCViewModel> serviceStep(const Text& url, const Text& u, const Text& p) {
        auto vm = std::make_unique<WizardTLServiceUCViewModel>();
        QTest::qWait(0);
        vm->setUrl(url);
        vm->setUser(u);
        vm->setPass(p);
        return vm;
    }

private Q_SLOTS:
    void init() {
        sandbox = std::make_unique<SettingsSandbox>();
        StoredSettings::EnsureContainer();
        service.Reset();
        TestSupport::ScriptServiceToken(service, user, password, issuedToken);
        TestSupport::ResetServiceContext(std::string("http://stored.example"));
        StaticViewModel::TLToken = previousToken;
    }
    void cleanup() { sandbox.reset(); }

    void addressNotGivenShowsEmptyEntries() {
        WizardTLServiceUCViewModel vm;
        QTest::qWait(20);
        QCOMPARE(vm.Url(), Text());
        QCOMPARE(vm.User(), Text());
        QCOMPARE(vm.Pass(), Text());
        vm.OnClick();
        QTest::qWait(20);
        QVERIFY(!vm.StateIsValid());
        QVERIFY(service.Requests().empty());
    }

    void storedSettingsAreShown() {
        QVERIFY(!Await(StoredSettings::Write(service.BaseUrl(), std::string(user), std::string(password))));
        WizardTLServiceUCViewModel vm;
        QTRY_COMPARE(vm.Pass(), Text(password.toStdString()));
        QCOMPARE(vm.Url(), Text(service.BaseUrl()));
        QCOMPARE(vm.User(), Text(user.toStdString()));
    }

    void missingEntrySendsNothing_data() { TestSupport::AddMissingEntryRows(); }
    void missingEntrySendsNothing() {
        QFETCH(QString, url);
        QFETCH(QString, user);
        QFETCH(QString, pass);
        auto vm = serviceStep(service.BaseUrl(), std::string(::user), std::string(password));
        Await(vm->Connect());
        QVERIFY(vm->StateIsValid());
        vm->setError(std::string("earlier"));
        service.Reset();
        vm->setUrl(cell(url));
        vm->setUser(cell(user));
        vm->setPass(cell(pass));
        vm->OnClick();
        QTest::qWait(20);
        QVERIFY(!vm->StateIsValid());
        QCOMPARE(vm->Error(), Text("earlier"));
        QVERIFY(service.Requests().empty());
        QCOMPARE(StaticViewModel::TLUrl, Text(service.BaseUrl()));
    }

    void connectMakesTheEntriesTheContextAndObtainsAToken() {
        auto vm = serviceStep(service.BaseUrl(), std::string(user), std::string(password));
        RaisedNames raised(*vm);
        vm->OnClick();
        QVERIFY(vm->IsBusy());
        QTRY_VERIFY(!vm->IsBusy());
        QVERIFY(vm->StateIsValid());
        QCOMPARE(vm->Error(), Text());
        QCOMPARE(StaticViewModel::TLUrl, Text(service.BaseUrl()));
        QCOMPARE(StaticViewModel::TLUser, Text(user.toStdString()));
        QCOMPARE(StaticViewModel::TLPass, Text(password.toStdString()));
        QCOMPARE(StaticViewModel::TLToken, Text(issuedToken.toStdString()));
        QCOMPARE(raised.names, QStringList({"IsBusy", "StateIsValid", "Message", "IsBusy"}));
        QCOMPARE(service.Last().Path, QByteArray("/token"));
    }

    void failedTokenRequestKeepsThePreviousToken_data() {
        QTest::addColumn<QString>("pass");
        QTest::addColumn<QString>("error");
        QTest::newRow("wrong password")
            << "wrong"
            << "Error( BadRequest)Bad Request - {\"error\":\"invalid_grant\","
               "\"error_description\":\"The user name or password is incorrect.\"}";
        QTest::newRow("blanks are sent as they are") << " "
                                                     << "";
    }
    void failedTokenRequestKeepsThePreviousToken() {
        QFETCH(QString, pass);
        QFETCH(QString, error);
        auto vm = serviceStep(service.BaseUrl(), std::string(user), pass.toStdString());
        Await(vm->Connect());
        QVERIFY(!vm->StateIsValid());
        if (!error.isEmpty())
            QCOMPARE(q(vm->Error()), error);
        QVERIFY(vm->Error());
        QCOMPARE(StaticViewModel::TLToken, previousToken);
        QCOMPARE(StaticViewModel::TLPass, Text(pass.toStdString()));
        QCOMPARE(service.Requests().size(), std::size_t(1));
    }

    void successAfterAFailureClearsTheError() {
        auto vm = serviceStep(service.BaseUrl(), std::string(user), std::string("wrong"));
        Await(vm->Connect());
        QVERIFY(vm->Error());
        vm->setPass(password.toStdString());
        Await(vm->Connect());
        QVERIFY(vm->StateIsValid());
        QCOMPARE(vm->Error(), Text());
    }

    void unreachableServiceShowsTheErrorsMessage() {
        auto vm = serviceStep(std::string("not a url"), std::string(user), std::string(password));
        Await(vm->Connect());
        QVERIFY(!vm->StateIsValid());
        QVERIFY(q(vm->Error()).contains("not an absolute URL"));
        QCOMPARE(StaticViewModel::TLUrl, Text("not a url"));
    }

    void stepGoneWhileConnectingEndsQuietly() {
        service.Script("POST", "/token", FakeReply(200, "{\"access_token\":\"late\"}").WithDelay(100));
        auto vm = serviceStep(service.BaseUrl(), std::string(user), std::string(password));
        auto running = vm->Connect();
        vm.reset();
        Await(std::move(running));
        QCOMPARE(StaticViewModel::TLToken, Text("late"));
    }

    void platformChoicesAreTheEnumerations() {
        WizardFirstStepUCViewModel vm;
        QCOMPARE(TestSupport::Entries(vm.EcommerceEnum()),
                 QStringList({"0=MIVA", "1=Magento", "2=Hasar", "3=BigCommerce"}));
        QCOMPARE(TestSupport::Entries(vm.ERPEnum()), QStringList({"1=SAP", "2=Dynamics"}));
        QCOMPARE(vm.SelectedeCommerceOption(), nullptr);
        QCOMPARE(vm.SelectedERPOption(), nullptr);
        QVERIFY(!vm.StateIsValid());
    }

    void firstEvaluationChoosesMagentoAndSap() {
        WizardFirstStepUCViewModel vm;
        auto record = std::make_shared<StoreForWizardModel>();
        vm.setStoreSettings(record);
        RaisedNames raised(vm);
        vm.EvaluateState();
        QCOMPARE(vm.SelectedeCommerceOption(), vm.EcommerceEnum()->at(1));
        QCOMPARE(vm.SelectedERPOption(), vm.ERPEnum()->at(0));
        QCOMPARE(record->TL_STR_ECTYPE, 1);
        QCOMPARE(record->TL_STR_ERPTYPE, 1);
        QVERIFY(vm.StateIsValid());
        QCOMPARE(raised.names, QStringList({"SelectedeCommerceOption", "SelectedERPOption", "StateIsValid"}));
        vm.EvaluateState();
        QCOMPARE(raised.names.size(), 3);
    }

    void laterChoiceWritesItsCode_data() {
        QTest::addColumn<int>("shop");
        QTest::addColumn<int>("erp");
        QTest::newRow("Hasar, SAP") << 2 << 0;
        QTest::newRow("MIVA, Dynamics") << 0 << 1;
        QTest::newRow("BigCommerce, Dynamics") << 3 << 1;
    }
    void laterChoiceWritesItsCode() {
        QFETCH(int, shop);
        QFETCH(int, erp);
        WizardFirstStepUCViewModel vm;
        auto record = std::make_shared<StoreForWizardModel>();
        vm.setStoreSettings(record);
        vm.EvaluateState();
        vm.setSelectedeCommerceOption(vm.EcommerceEnum()->at(static_cast<std::size_t>(shop)));
        vm.setSelectedERPOption(vm.ERPEnum()->at(static_cast<std::size_t>(erp)));
        QCOMPARE(record->TL_STR_ECTYPE, shop);
        QCOMPARE(record->TL_STR_ERPTYPE, erp + 1);
        QVERIFY(vm.StateIsValid());
        vm.setSelectedERPOption(nullptr);
        QCOMPARE(vm.SelectedERPOption(), vm.ERPEnum()->at(static_cast<std::size_t>(erp)));
    }
};

QTEST_GUILESS_MAIN(WizardServiceStepTest)
#include "tst_wizardservicestep.moc"
