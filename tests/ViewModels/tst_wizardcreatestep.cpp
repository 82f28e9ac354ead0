#include "DataModel/Json.h"
#include "ViewModels/StaticViewModel.h"
#include "ViewModels/StoredSettings.h"
#include "ViewModels/Wizard/Tradeloom/WizardFourthStepUCViewModel.h"

#include "tests/Settings/SettingsSandbox.h"
#include "tests/support/Await.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeShop.h"
#include "tests/support/FakeWizardService.h"
#include "tests/support/Fixtures.h"
#include "tests/support/RaisedNames.h"
#include "tests/support/ServiceContext.h"
#include "tests/support/WizardChecks.h"

#include <QTest>

#include <memory>

using TestSupport::Await;
using TestSupport::FakeReply;
using TestSupport::FakeService;
using TestSupport::J;
using TestSupport::q;
using TestSupport::RaisedNames;
using TestSupport::SettingsSandbox;

namespace {

const QByteArray serviceToken = "svc-token-5";
const std::string servicePassword = "Svc-Pa55!";
const std::string created =
    "The store was created. The store menu lists it from the next start of the program.";

std::shared_ptr<StoreForWizardModel> filledRecord() {
    auto record = std::make_shared<StoreForWizardModel>();
    record->TL_STR_ID = "4";
    record->TL_STR_DOM = "https://shop.example";
    record->TL_STR_USR_NAME = "someone else";
    record->TL_STR_USR = "shopadmin";
    record->TL_STR_PAS = "Sh0p-Pa55!";
    record->TL_STR_REL_NAME = "Outlet";
    record->TL_STR_SAP_SRVR = "hana-01:30015";
    record->TL_STR_SAP_SRVR_T = 2;
    record->TL_STR_SAP_L_SRV = "hana-license";
    record->TL_STR_SAP_L_SPRT = 40000;
    record->TL_STR_SAP_C_DB = "SBO_TEST";
    record->TL_STR_SAP_C_USR = "manager";
    record->TL_STR_SAP_C_PAS = "Erp-Pa55!";
    record->TL_STR_ACCNT_SYN = true;
    record->TL_STR_PR_SYN = true;
    record->TL_STR_ECTYPE = 1;
    record->TL_STR_ERPTYPE = 1;
    return record;
}

} // namespace

Q_DECLARE_METATYPE(TestSupport::FakeReply)

class WizardCreateStepTest : public QObject {
    Q_OBJECT
    FakeService service;
    std::unique_ptr<SettingsSandbox> sandbox;
    std::shared_ptr<StoreForWizardModel> record;
    std::unique_ptr<WizardFourthStepUCViewModel> vm;

    void answerCreation(FakeReply reply) {
        service.Script("POST", TestSupport::CreateStorePath, std::move(reply));
    }

    void storedSettingsAreUntouched() {
        QCOMPARE(SettingsSandbox::Value("URL"), Text(StoredSettings::NotGiven));
        QCOMPARE(sandbox->StoredPassword(), Text());
    }

private Q_SLOTS:
    void init() {
        sandbox = std::make_unique<SettingsSandbox>();
        StoredSettings::EnsureContainer();
        service.Reset();
        TestSupport::ScriptWizardService(service, {serviceToken, {}, "s"});
        TestSupport::ResetServiceContext(std::nullopt);
        record = filledRecord();
        vm = std::make_unique<WizardFourthStepUCViewModel>();
        vm->setStoreSettings(record);
        vm->setTLUrl(service.BaseUrl());
        vm->setTLToken(serviceToken.toStdString());
        vm->setTLUser(std::string("wizard-user"));
        vm->setTLPass(servicePassword);
    }
    void cleanup() {
        vm.reset();
        sandbox.reset();
    }

    void createdStoreMakesTheEntriesTheStoredSettings() {
        RaisedNames raised(*vm);
        Await(vm->Create());
        QCOMPARE(vm->Error(), Text());
        QCOMPARE(vm->Message(), Text(created));
        QVERIFY(!vm->CanCreate());
        QVERIFY(!vm->IsBusy());
        QVERIFY(!vm->StateIsValid());
        QCOMPARE(SettingsSandbox::Value("URL"), Text(service.BaseUrl()));
        QCOMPARE(SettingsSandbox::Value("User"), Text("wizard-user"));
        QCOMPARE(SettingsSandbox::Value("Pass"), Text(""));
        QCOMPARE(sandbox->StoredPassword(), Text(servicePassword));
        QVERIFY(!SettingsSandbox::FileContents().contains(QByteArray::fromStdString(servicePassword)));
        QCOMPARE(raised.names, QStringList({"CanCreate", "IsBusy", "Message", "IsBusy"}));
    }

    void requestCarriesTheWholeRecordWithTheServerTypeCode() {
        Await(vm->Create());
        StoreForWizardModel expected = *filledRecord();
        expected.TL_STR_USR_NAME = "wizard-user";
        expected.TL_STR_SAP_SRVR_T = 8;
        const auto& request = service.Last();
        QCOMPARE(request.Method, QByteArray("POST"));
        QCOMPARE(request.Path, TestSupport::CreateStorePath);
        QCOMPARE(request.Query, QByteArray());
        QCOMPARE(request.Header("Authorization"), "Bearer " + serviceToken);
        QCOMPARE(request.Header("Content-Type"), QByteArray("application/json; charset=UTF-8"));
        QCOMPARE(request.Body, QByteArray::fromStdString(Json::ToJson(expected)));
        QVERIFY(request.Body.contains(J("'TL_STR_SAP_SRVR_T':8,")));
        QCOMPARE(record->TL_STR_SAP_SRVR_T, 2);
        QCOMPARE(record->TL_STR_USR_NAME, Text("wizard-user"));
    }

    void everyAttemptSendsTheCodeOfTheIndex_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("code");
        QTest::newRow("first") << 0 << 6;
        QTest::newRow("HANA") << 3 << 9;
        QTest::newRow("last") << 6 << 12;
        QTest::newRow("nothing chosen") << -1 << 6;
        QTest::newRow("past the list") << 7 << 6;
    }
    void everyAttemptSendsTheCodeOfTheIndex() {
        QFETCH(int, index);
        QFETCH(int, code);
        record->TL_STR_SAP_SRVR_T = index;
        answerCreation(FakeReply(200, "false"));
        Await(vm->Create());
        Await(vm->Create());
        QCOMPARE(service.Requests().size(), std::size_t(2));
        const QByteArray sent = "\"TL_STR_SAP_SRVR_T\":" + QByteArray::number(code) + ",";
        for (const auto& request : service.Requests())
            QVERIFY2(request.Body.contains(sent), request.Body.constData());
        QCOMPARE(record->TL_STR_SAP_SRVR_T, index);
    }

    void failedCreationSaysWhyAndStoresNothing_data() {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<QString>("error"); // empty: any readable message
        QTest::newRow("false") << FakeReply(200, "false") << "The service did not create the store.";
        QTest::newRow("False, padded")
            << FakeReply(200, " False\n") << "The service did not create the store.";
        QTest::newRow("failure status")
            << FakeReply(500, "stack trace").WithReason("Create Failed") << "Create Failed - stack trace";
        QTest::newRow("unauthorized")
            << TestSupport::AuthorizationDenied()
            << "Unauthorized - " +
                   QString::fromUtf8(J("{'Message':'Authorization has been denied for this request.'}"));
        QTest::newRow("empty reply") << FakeReply(200, "") << "The service sent an empty reply.";
        QTest::newRow("no reason, no body")
            << FakeReply(500, "").WithReason("") << "The service answered 500";
        QTest::newRow("no reason") << FakeReply(503, "busy").WithReason("").WithContentType("text/plain")
                                   << "The service answered 503 - busy";
        QTest::newRow("other success")
            << FakeReply(201, "true")
            << "The service answered Created where it confirms a new store with OK.";
        QTest::newRow("no Boolean") << FakeReply(200, "yes")
                                    << "The reply is not readable: the text is neither true nor false";
        QTest::newRow("dropped") << FakeReply::Dropped() << "";
    }
    void failedCreationSaysWhyAndStoresNothing() {
        QFETCH(FakeReply, reply);
        QFETCH(QString, error);
        answerCreation(reply);
        Await(vm->Create());
        QVERIFY2(TestSupport::ErrorMatches(vm->Error(), error), qPrintable(q(vm->Error())));
        QCOMPARE(vm->Message(), Text());
        QVERIFY(vm->CanCreate());
        QVERIFY(!vm->IsBusy());
        storedSettingsAreUntouched();
    }

    void newAttemptClearsTheEarlierError() {
        answerCreation(FakeReply(200, "false"));
        Await(vm->Create());
        QVERIFY(vm->Error());
        answerCreation(FakeReply(200, "true"));
        Await(vm->Create());
        QCOMPARE(vm->Error(), Text());
        QCOMPARE(vm->Message(), Text(created));
    }

    void clicksWhileCreatingOrAfterSuccessCreateNothing() {
        answerCreation(FakeReply(200, "true").WithDelay(100));
        vm->OnClick();
        QVERIFY(!vm->CanCreate());
        QVERIFY(vm->IsBusy());
        vm->OnClick();
        QTRY_VERIFY(!vm->IsBusy());
        QCOMPARE(vm->Message(), Text(created));
        vm->OnClick();
        Await(vm->Create());
        QTest::qWait(50);
        QCOMPARE(service.RequestsTo(TestSupport::CreateStorePath).size(), std::size_t(1));
        QVERIFY(!vm->CanCreate());
    }

    void passwordThatCannotBeStoredIsReported() {
        sandbox->Memory().SetFailure(std::string("The keyring is locked"));
        Await(vm->Create());
        QCOMPARE(vm->Message(), Text(created));
        QVERIFY(vm->Error() && vm->Error()->find("The keyring is locked") != std::string::npos);
        QCOMPARE(SettingsSandbox::Value("URL"), Text(service.BaseUrl()));
        QVERIFY(!vm->CanCreate());
    }

    void serviceAddressMissingSendsNothing() {
        vm->setTLUrl(std::nullopt);
        Await(vm->Create());
        QVERIFY(vm->Error() && vm->Error()->find("not an absolute URL") != std::string::npos);
        QVERIFY(service.Requests().empty());
        QVERIFY(vm->CanCreate());
        storedSettingsAreUntouched();
    }

    void storeWithoutANameIsNotSent_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("absent") << "<absent>";
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "  \t ";
    }
    void storeWithoutANameIsNotSent() {
        QFETCH(QString, name);
        vm->setRelationshipName(TestSupport::cell(name));
        QVERIFY(!vm->CanCreate());
        Await(vm->Create());
        QCOMPARE(vm->Error(), Text("Enter a name for the store."));
        QVERIFY(service.Requests().empty());
        storedSettingsAreUntouched();
        vm->setRelationshipName(std::string(" Outlet "));
        QVERIFY(vm->CanCreate());
    }

    void switchesAndNameAreTheRecordsColumns() {
        auto empty = std::make_shared<StoreForWizardModel>();
        vm->setStoreSettings(empty);
        RaisedNames raised(*vm);
        vm->setSynAccounts(true);
        vm->setSynAccounts(true);
        vm->setSyncPriceLists(true);
        vm->setSyncCategories(true);
        vm->setSyncProducts(true);
        vm->setSyncInventory(true);
        vm->setSyncOrders(true);
        vm->setSyncOrders(false);
        vm->setRelationshipName(std::string("Outlet"));
        vm->setRelationshipName(std::string("Outlet"));
        QVERIFY(empty->TL_STR_ACCNT_SYN && empty->TL_STR_PL_SYN && empty->TL_STR_CAT_SYNC &&
                empty->TL_STR_PR_SYN && empty->TL_STR_WH_SYN);
        QVERIFY(!empty->TL_STR_OR_SYN);
        QCOMPARE(empty->TL_STR_REL_NAME, Text("Outlet"));
        QCOMPARE(raised.names,
                 QStringList({"SynAccounts", "SyncPriceLists", "SyncCategories", "SyncProducts",
                              "SyncInventory", "SyncOrders", "SyncOrders", "RelationshipName", "CanCreate"}));
    }

    void stepGoneWhileCreatingEndsQuietly() {
        answerCreation(FakeReply(200, "true").WithDelay(100));
        auto running = vm->Create();
        vm.reset();
        Await(std::move(running));
        QCOMPARE(service.Requests().size(), std::size_t(1));
    }
};

QTEST_GUILESS_MAIN(WizardCreateStepTest)
#include "tst_wizardcreatestep.moc"
