#include "ViewModels/StaticViewModel.h"
#include "ViewModels/Wizard/SAP/WizardThirdStepUCViewModel.h"

#include "tests/support/Await.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeShop.h"
#include "tests/support/FakeWizardService.h"
#include "tests/support/Fixtures.h"
#include "tests/support/RaisedNames.h"
#include "tests/support/ServiceContext.h"
#include "tests/support/WizardChecks.h"

#include <QObject>
#include <QTest>

#include <climits>
#include <memory>

using TestSupport::Await;
using TestSupport::FakeReply;
using TestSupport::FakeService;
using TestSupport::J;
using TestSupport::q;
using TestSupport::RaisedNames;

namespace {

const QByteArray serviceToken = "svc-token-7";
const QByteArray jsonContentType = "application/json; charset=UTF-8";
const TestSupport::WizardService wizardService{serviceToken,
                                               {{"SBO_ALPINE", "Alpine Outfitters GmbH"},
                                                {"SBO_HARBOR", "Harbor Home & Garden Ltd."},
                                                {"SBO_TEST", "Test Company"}},
                                               "erp-session-1"};

} // namespace

Q_DECLARE_METATYPE(TestSupport::FakeReply)

class WizardErpStepTest : public QObject {
    Q_OBJECT
    FakeService service;
    std::shared_ptr<StoreForWizardModel> record;
    std::unique_ptr<WizardThirdStepUCViewModel> vm;

    void scriptService() {
        service.Reset();
        TestSupport::ScriptWizardService(service, wizardService);
    }

    // A step that has listed the companies once, with the requests forgotten.
    void listOnce() {
        Await(vm->GetCompanies());
        QVERIFY(vm->BtnConnectToSAP());
        scriptService();
    }

private Q_SLOTS:
    void init() {
        scriptService();
        TestSupport::ResetServiceContext(std::nullopt);
        record = std::make_shared<StoreForWizardModel>();
        record->TL_STR_SAP_SRVR = "hana-01:30015";
        record->TL_STR_SAP_SRVR_T = 3;
        record->TL_STR_SAP_L_SRV = "hana-license";
        record->TL_STR_SAP_L_SPRT = 40000;
        record->TL_STR_SAP_C_USR = "manager";
        record->TL_STR_SAP_C_PAS = "Erp-Pa55!";
        vm = std::make_unique<WizardThirdStepUCViewModel>();
        vm->setStoreSettings(record);
        vm->setTLUrl(service.BaseUrl());
        vm->setTLToken(serviceToken.toStdString());
    }

    void serverTypeCodeComesFromTheTable_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("code");
        QTest::newRow("first") << 0 << 6;
        QTest::newRow("second") << 1 << 7;
        QTest::newRow("HANA") << 3 << 9;
        QTest::newRow("last") << 6 << 12;
        QTest::newRow("nothing chosen") << -1 << 6;
        QTest::newRow("past the list") << 7 << 6;
        QTest::newRow("lowest") << INT_MIN << 6;
        QTest::newRow("highest") << INT_MAX << 6;
    }
    void serverTypeCodeComesFromTheTable() {
        QFETCH(int, index);
        QFETCH(int, code);
        QCOMPARE(WizardThirdStepUCViewModel::ServerTypeCode(index), code);
    }

    void companiesAreListedAndTheFirstIsChosen() {
        vm->setError(std::string("earlier"));
        RaisedNames raised(*vm);
        Await(vm->GetCompanies());
        QCOMPARE(TestSupport::Entries(vm->DBS()),
                 QStringList({"SBO_ALPINE=Alpine Outfitters GmbH", "SBO_HARBOR=Harbor Home & Garden Ltd.",
                              "SBO_TEST=Test Company"}));
        QCOMPARE(vm->SelectedDB(), vm->DBS()->at(0));
        QCOMPARE(record->TL_STR_SAP_C_DB, Text("SBO_ALPINE"));
        QVERIFY(vm->BtnConnectToSAP());
        QCOMPARE(vm->Error(), Text(""));
        QCOMPARE(raised.names,
                 QStringList({"IsBusy", "Error", "DBS", "SelectedDB", "BtnConnectToSAP", "IsBusy"}));
        const auto& request = service.Last();
        QCOMPARE(request.Method, QByteArray("GET"));
        QCOMPARE(request.Path, TestSupport::CompaniesPath);
        QCOMPARE(request.Query, QByteArray());
        QCOMPARE(request.Header("Authorization"), "Bearer " + serviceToken);
        QCOMPARE(request.Header("Content-Type"), jsonContentType);
        QCOMPARE(request.Body, QByteArray());
    }

    void emptyCompanyListKeepsTheChoice() {
        listOnce();
        const auto chosen = vm->SelectedDB();
        service.Script("GET", TestSupport::CompaniesPath, FakeReply(200, "[]"));
        Await(vm->GetCompanies());
        QVERIFY(vm->DBS());
        QVERIFY(vm->DBS()->empty());
        QCOMPARE(vm->SelectedDB(), chosen);
        QCOMPARE(record->TL_STR_SAP_C_DB, Text("SBO_ALPINE"));
        QVERIFY(vm->BtnConnectToSAP());
    }

    void failedCompanyListChangesNothingElse_data() {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<QString>("error"); // empty: any readable message
        QTest::newRow("unauthorized") << TestSupport::AuthorizationDenied() << "Unauthorized";
        QTest::newRow("own reason") << FakeReply(500, "trace").WithReason("Company Server Down")
                                    << "Company Server Down";
        QTest::newRow("null") << FakeReply(200, "null") << "";
        QTest::newRow("object") << FakeReply(200, J("{'Code':'X','Name':'Y'}")) << "";
        QTest::newRow("null entry") << FakeReply(200, J("[{'Code':'X','Name':'Y'},null]")) << "";
        QTest::newRow("number entry") << FakeReply(200, "[1]") << "";
        QTest::newRow("not json") << FakeReply(200, "<html>") << "";
        QTest::newRow("dropped") << FakeReply::Dropped() << "";
        QTest::newRow("empty 200") << FakeReply(200, "") << "The service sent an empty reply.";
        QTest::newRow("204") << FakeReply(204) << "The service sent an empty reply.";
        QTest::newRow("closed after the head")
            << FakeReply(200, "").WithoutLength() << "The service sent an empty reply.";
        QTest::newRow("no reason phrase") << FakeReply(500, "").WithReason("") << "The service answered 500";
    }
    void failedCompanyListChangesNothingElse() {
        QFETCH(FakeReply, reply);
        QFETCH(QString, error);
        listOnce();
        const auto listed = vm->DBS();
        const auto chosen = vm->SelectedDB();
        service.Script("GET", TestSupport::CompaniesPath, reply);
        Await(vm->GetCompanies());
        QVERIFY2(TestSupport::ErrorMatches(vm->Error(), error), qPrintable(q(vm->Error())));
        QCOMPARE(vm->DBS(), listed);
        QCOMPARE(TestSupport::Entries(vm->DBS()).size(), 3);
        QCOMPARE(vm->SelectedDB(), chosen);
        QCOMPARE(record->TL_STR_SAP_C_DB, Text("SBO_ALPINE"));
        QVERIFY(vm->BtnConnectToSAP());
    }

    void serviceAddressMissingSendsNothing() {
        vm->setTLUrl(std::nullopt);
        Await(vm->GetCompanies());
        QVERIFY(vm->Error() && vm->Error()->find("not an absolute URL") != std::string::npos);
        Await(vm->GetSession());
        QVERIFY(vm->Error() && vm->Error()->find("not an absolute URL") != std::string::npos);
        QVERIFY(service.Requests().empty());
        QCOMPARE(vm->DBS(), nullptr);
        QVERIFY(!vm->StateIsValid());
    }

    void sessionCheckSendsTheLoginWithTheServerTypeCode() {
        listOnce();
        Await(vm->GetSession());
        QVERIFY(vm->StateIsValid());
        const auto& request = service.Last();
        QCOMPARE(request.Method, QByteArray("POST"));
        QCOMPARE(request.Path, TestSupport::SessionIdPath);
        QCOMPARE(request.Query, QByteArray());
        QCOMPARE(request.Header("Authorization"), "Bearer " + serviceToken);
        QCOMPARE(request.Header("Content-Type"), jsonContentType);
        QCOMPARE(request.Body,
                 J("{'Company':'SBO_ALPINE','DbPass':null,'DbUser':null,'LicenseServer':'hana-license',"
                   "'LicenseServerPort':40000,'Password':'Erp-Pa55!','SelectedDBType':9,"
                   "'Server':'hana-01:30015','User':'manager'}"));
        QCOMPARE(record->TL_STR_SAP_SRVR_T, 3);
    }

    void sessionCheckSendsTheCodeOfTheIndex_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("0") << 0 << QByteArray("'SelectedDBType':6");
        QTest::newRow("6") << 6 << QByteArray("'SelectedDBType':12");
        QTest::newRow("-1") << -1 << QByteArray("'SelectedDBType':6");
        QTest::newRow("7") << 7 << QByteArray("'SelectedDBType':6");
    }
    void sessionCheckSendsTheCodeOfTheIndex() {
        QFETCH(int, index);
        QFETCH(QByteArray, sent);
        vm->setSelectedDBType(index);
        Await(vm->GetSession());
        Await(vm->GetSession());
        QCOMPARE(service.Requests().size(), std::size_t(2));
        for (const auto& request : service.Requests())
            QVERIFY2(request.Body.contains(J(sent.constData())), request.Body.constData());
        QCOMPARE(record->TL_STR_SAP_SRVR_T, index);
    }

    void sessionWithoutCompanySendsNoCompany() {
        Await(vm->GetSession());
        QVERIFY(service.Last().Body.startsWith(J("{'Company':null,")));
    }

    void sessionReplies_data() {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("errorConexion");
        QTest::newRow("session") << FakeReply(200, J("{'SessionID':'s-1'}")) << true << ""
                                 << "";
        const QString noSession = QStringLiteral("The service did not open an ERP session.");
        QTest::newRow("empty object") << FakeReply(200, "{}") << false << "" << noSession;
        QTest::newRow("null session") << FakeReply(200, J("{'SessionID':null}")) << false << "" << noSession;
        QTest::newRow("empty session") << FakeReply(200, J("{'SessionID':''}")) << false << "" << noSession;
        QTest::newRow("unrelated object")
            << FakeReply(200, J("{'Message':'ok'}")) << false << "" << noSession;
        QTest::newRow("null") << FakeReply(200, "null") << false << "" << noSession;
        QTest::newRow("text") << FakeReply(200, "\"s-1\"") << false
                              << "The ERP session reply is not a session record"
                              << "";
        QTest::newRow("number") << FakeReply(200, "42") << false
                                << "The ERP session reply is not a session record"
                                << "";
        QTest::newRow("empty reply") << FakeReply(200, "") << false << ""
                                     << "The service sent an empty reply.";
        QTest::newRow("refused") << FakeReply(400, J("{'Message':'Login failed'}")) << false << ""
                                 << "The ERP login was not accepted: Bad Request - " +
                                        QString::fromUtf8(J("{'Message':'Login failed'}"));
        QTest::newRow("own reason") << FakeReply(500, "x").WithReason("SAP Down") << false << ""
                                    << "The ERP login was not accepted: SAP Down - x";
    }
    void sessionReplies() {
        QFETCH(FakeReply, reply);
        QFETCH(bool, valid);
        QFETCH(QString, error);
        QFETCH(QString, errorConexion);
        service.Script("POST", TestSupport::SessionIdPath, reply);
        Await(vm->GetSession());
        QCOMPARE(vm->StateIsValid(), valid);
        QCOMPARE(q(vm->Error()), error);
        QCOMPARE(q(vm->ErrorConexion()), errorConexion);
    }

    void replyWithoutASessionLeavesACompleteStepComplete() {
        listOnce();
        Await(vm->GetSession());
        QVERIFY(vm->StateIsValid());
        service.Script("POST", TestSupport::SessionIdPath, FakeReply(200, "{}"));
        Await(vm->GetSession());
        QVERIFY(vm->StateIsValid());
        QCOMPARE(vm->ErrorConexion(), Text("The service did not open an ERP session."));
    }

    void refusedLoginShowsTheServicesAnswerAndTheEditedStepStaysIncomplete() {
        listOnce();
        Await(vm->GetSession());
        QVERIFY(vm->StateIsValid());
        vm->setERPUser(std::string(""));
        QVERIFY(!vm->StateIsValid());
        Await(vm->GetSession());
        QVERIFY(!vm->StateIsValid());
        QVERIFY(q(vm->ErrorConexion()).startsWith("The ERP login was not accepted: Bad Request - "));
        QVERIFY(q(vm->ErrorConexion()).contains("unknown user or company"));
    }

    void successfulCheckClearsEarlierErrors() {
        vm->setTLUrl(std::nullopt);
        Await(vm->GetSession());
        vm->setTLUrl(service.BaseUrl());
        Await(vm->GetSession()); // no company chosen: refused
        QVERIFY(vm->ErrorConexion() && !vm->ErrorConexion()->empty());
        vm->setError(std::string("earlier"));
        Await(vm->GetCompanies());
        Await(vm->GetSession());
        QVERIFY(vm->StateIsValid());
        QCOMPARE(vm->Error(), Text(""));
        QCOMPARE(vm->ErrorConexion(), Text(""));
    }

    void errorDuringACheckLeavesTheStepValid() {
        Await(vm->GetCompanies());
        Await(vm->GetSession());
        QVERIFY(vm->StateIsValid());
        service.Script("POST", TestSupport::SessionIdPath, FakeReply::Dropped());
        Await(vm->GetSession());
        QVERIFY(vm->StateIsValid());
        QVERIFY(vm->Error() && !vm->Error()->empty());
    }

    void buttonIsChosenByItsName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("path"); // empty: nothing sent
        QTest::newRow("companies") << "GetDBs" << TestSupport::CompaniesPath;
        QTest::newRow("session") << "ConnectSAP" << TestSupport::SessionIdPath;
        QTest::newRow("other") << "getdbs" << QByteArray();
        QTest::newRow("unnamed") << "" << QByteArray();
    }
    void buttonIsChosenByItsName() {
        QFETCH(QString, name);
        QFETCH(QByteArray, path);
        QObject button;
        button.setObjectName(name);
        vm->Button_Click(&button);
        QTRY_VERIFY(!vm->IsBusy());
        QTest::qWait(20);
        if (path.isEmpty()) {
            QVERIFY(service.Requests().empty());
        } else {
            QCOMPARE(service.Requests().size(), std::size_t(1));
            QCOMPARE(service.Last().Path, path);
        }
        vm->Button_Click(nullptr);
    }

    void entriesAreTheRecordsColumns() {
        RaisedNames raised(*vm);
        vm->setERPServer(std::string("sql-01"));
        vm->setERPServer(std::string("sql-01"));
        vm->setERPUser(std::nullopt);
        vm->setERPPassword(std::string(""));
        vm->setLicenseServer(std::string("lic"));
        vm->setLicenseServerPort(30000);
        vm->setLicenseServerPort(30000);
        vm->setSelectedDBType(5);
        QCOMPARE(record->TL_STR_SAP_SRVR, Text("sql-01"));
        QCOMPARE(record->TL_STR_SAP_C_USR, Text());
        QCOMPARE(record->TL_STR_SAP_C_PAS, Text(""));
        QCOMPARE(record->TL_STR_SAP_L_SRV, Text("lic"));
        QCOMPARE(record->TL_STR_SAP_L_SPRT, 30000);
        QCOMPARE(record->TL_STR_SAP_SRVR_T, 5);
        QCOMPARE(raised.names, QStringList({"ERPServer", "ERPUser", "ERPPassword", "LicenseServer",
                                            "LicenseServerPort", "SelectedDBType"}));
    }

    void clearedCompanyChoiceChangesNothing() {
        listOnce();
        const auto chosen = vm->SelectedDB();
        vm->setSelectedDB(nullptr);
        QCOMPARE(vm->SelectedDB(), chosen);
        vm->setSelectedDB(vm->DBS()->at(1));
        QCOMPARE(record->TL_STR_SAP_C_DB, Text("SBO_HARBOR"));
    }

    void isBusyWhileARequestRuns() {
        service.Script("GET", TestSupport::CompaniesPath, FakeReply(200, "[]").WithDelay(100));
        auto first = vm->GetCompanies();
        auto second = vm->GetSession();
        QVERIFY(vm->IsBusy());
        Await(std::move(second));
        QVERIFY(vm->IsBusy());
        Await(std::move(first));
        QVERIFY(!vm->IsBusy());
    }

    void stepGoneWhileListingEndsQuietly() {
        service.Script("GET", TestSupport::CompaniesPath, FakeReply(200, "[]").WithDelay(100));
        auto running = vm->GetCompanies();
        vm.reset();
        Await(std::move(running));
        QCOMPARE(service.Requests().size(), std::size_t(1));
    }
};

QTEST_GUILESS_MAIN(WizardErpStepTest)
#include "tst_wizarderpstep.moc"
