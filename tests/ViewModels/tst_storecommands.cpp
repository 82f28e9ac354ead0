#include "DataModel/Json.h"
#include "ViewModels/StaticViewModel.h"
#include "ViewModels/StoreTreeViewModel.h"

#include "tests/support/Await.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeShop.h"
#include "tests/support/Fixtures.h"
#include "tests/support/RecordingPresenter.h"
#include "tests/support/ServiceContext.h"

#include <QTest>

#include <functional>
#include <utility>

using TestSupport::Await;
using TestSupport::FakeReply;
using TestSupport::FakeService;
using TestSupport::J;
using TestSupport::RecordedRequest;

namespace {

const QByteArray serviceToken = "svc-token-1";
const QByteArray openedSession = "erp-opened-1";
const TestSupport::ShopAdmin admin{"shopadmin", "Sh0p-Pa55!", "k3x9q2m7w1z8c4v6b5n0a1s2d3f4g5h6"};
const QByteArray erpPassword = "Erp-Pa55!";
const QByteArray jsonContentType = "application/json; charset=UTF-8";

Text cell(const QString& text) {
    return text == QLatin1String("<absent>") ? Text() : Text(text.toStdString());
}

QString q(const Text& text) {
    return text ? QString::fromStdString(*text) : QStringLiteral("<absent>");
}

QStringList contents(const std::vector<TestSupport::ShownDialog>& shown) {
    QStringList out;
    for (const auto& dialog : shown)
        out << dialog.content;
    return out;
}

QCoro::Task<bool> runCommand(const QString& command, std::shared_ptr<StoreTreeViewModel> store, int kind = 1,
                             const QByteArray& method = "PUT") {
    if (command == QLatin1String("Sync"))
        return StaticViewModel::Sync(std::move(store));
    if (command == QLatin1String("SyncParentProducts"))
        return StaticViewModel::SyncParentProducts(std::move(store));
    if (command == QLatin1String("GetERPSession"))
        return StaticViewModel::GetERPSession(std::move(store));
    if (command == QLatin1String("GetEcommerceSession"))
        return StaticViewModel::GetEcommerceSession(std::move(store));
    return StaticViewModel::Maintenance(std::move(store), static_cast<EnMaintenanceType>(kind),
                                        Platform::HttpMethod(method));
}

// Prepares the store and the fake that a session request goes to.
struct Arrange {
    std::function<void(FakeService& target, StoreTreeViewModel& store)> apply;
};

} // namespace

Q_DECLARE_METATYPE(Arrange)
Q_DECLARE_METATYPE(TestSupport::FakeReply)

class StoreCommandsTest : public QObject {
    Q_OBJECT
    FakeService service;
    FakeService shop;
    TestSupport::RecordingPresenter dialogs;

    [[nodiscard]] std::shared_ptr<StoreTreeViewModel> newStore() const {
        auto store = std::make_shared<StoreTreeViewModel>();
        store->TL_STR_ID = "17";
        store->TL_STR_SAP_C_DB = "SBODEMO_US";
        store->TL_STR_ECTYPE = 1;
        store->TL_STR_ERPTYPE = 1;
        store->TL_STR_DOM = shop.BaseUrl();
        store->TL_STR_USR = admin.username.toStdString();
        store->TL_STR_PAS = admin.password.toStdString();
        store->TL_STR_SAP_SRVR = "hana-01:30015";
        store->TL_STR_SAP_SRVR_T = 9;
        store->TL_STR_SAP_L_SRV = "hana-01";
        store->TL_STR_SAP_L_SPRT = 40000;
        store->TL_STR_SAP_C_USR = "manager";
        store->TL_STR_SAP_C_PAS = erpPassword.toStdString();
        return store;
    }

    [[nodiscard]] std::shared_ptr<StoreTreeViewModel> storeWithSessions() const {
        auto store = newStore();
        store->setERPSession("erp-held");
        store->seteCommerceSession("shop-held");
        return store;
    }

    [[nodiscard]] QByteArray shopAddress() const { return QByteArray::fromStdString(shop.BaseUrl()); }

    static void verifySessionsKept(const StoreTreeViewModel& store) {
        QCOMPARE(q(store.ERPSession()), QStringLiteral("erp-held"));
        QCOMPARE(q(store.eCommerceSession()), QStringLiteral("shop-held"));
    }

    static void verifyServiceRequest(const RecordedRequest& request, const QByteArray& method,
                                     const QByteArray& path) {
        QCOMPARE(request.Method, method);
        QCOMPARE(request.Path, path);
        QCOMPARE(request.Query, QByteArray());
        QCOMPARE(request.Header("Authorization"), "Bearer " + serviceToken);
        QCOMPARE(request.Header("Content-Type"), jsonContentType);
    }

private Q_SLOTS:
    void init() {
        service.Reset();
        shop.Reset();
        dialogs.shown.clear();
        TestSupport::ResetServiceContext(service.BaseUrl());
        StaticViewModel::TLToken = serviceToken.toStdString();
        // The context of another store: the commands take their values from the store they are given.
        StaticViewModel::TL_STR_SAP_C_DB = "CTX_DB";
        StaticViewModel::TL_STR_ID = "42";
        StaticViewModel::TL_STR_ERPTYPE = EnERPType::SAP;
        StaticViewModel::TL_STR_ECTYPE = EnEcommerceType::Magento;
        TestSupport::ScriptStoreCommands(service, serviceToken, openedSession);
        TestSupport::ScriptShopAdminToken(shop, admin);
    }

    // Dialogs have content only and no secret reaches one; the shop token travels in request bodies only.
    void cleanup() {
        for (const auto& dialog : dialogs.shown)
            QCOMPARE(dialog.title, std::nullopt);
        for (const auto& dialog : dialogs.shown)
            for (const QByteArray& secret : {admin.password, admin.token, erpPassword})
                QVERIFY2(!dialog.content.contains(QString::fromUtf8(secret)), qPrintable(dialog.content));
        for (const FakeService* fake : {&service, &shop})
            for (const RecordedRequest& request : fake->Requests()) {
                QVERIFY(!request.Path.contains(admin.token));
                QVERIFY(!request.Query.contains(admin.token));
                for (const auto& [name, value] : request.Headers)
                    QVERIFY2(!value.contains(admin.token), name.constData());
            }
    }

    void storeHoldingBothSessionsSendsOnlyTheRunRequest_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("body");
        const QByteArray syncBody = J("{'eCommerceID':'17','ERPDB':'SBODEMO_US','ERPSession':'erp-held',"
                                      "'eCommerceSession':'shop-held'}");
        const QByteArray maintenanceBody = J("{'ERPSession':'erp-held','eCommerceSession':'shop-held',"
                                             "'ecommerceType':'1','ecommerceURL':'SHOP','ERPDB':'SBODEMO_US',"
                                             "'eCommerceID':'17'}");
        QTest::newRow("Sync") << "Sync" << 0 << QByteArray("POST") << TestSupport::SynchronizePath
                              << syncBody;
        QTest::newRow("SyncParentProducts") << "SyncParentProducts" << 0 << QByteArray("POST")
                                            << TestSupport::SynchronizeParentPath << syncBody;
        QTest::newRow("Maintenance ERPUdfs POST")
            << "Maintenance" << 0 << QByteArray("POST") << TestSupport::ErpUdfsPath << maintenanceBody;
        QTest::newRow("Maintenance EcommerceAttributes PUT")
            << "Maintenance" << 1 << QByteArray("PUT") << TestSupport::AttributesPath << maintenanceBody;
        QTest::newRow("Maintenance AddonERPUdfs POST")
            << "Maintenance" << 2 << QByteArray("POST") << TestSupport::AddonErpUdfsPath << maintenanceBody;
        QTest::newRow("Maintenance of another kind goes to the service address")
            << "Maintenance" << 3 << QByteArray("POST") << QByteArray("/") << maintenanceBody;
        QTest::newRow("Maintenance of a negative kind")
            << "Maintenance" << -1 << QByteArray("PUT") << QByteArray("/") << maintenanceBody;
    }
    void storeHoldingBothSessionsSendsOnlyTheRunRequest() {
        QFETCH(QString, command);
        QFETCH(int, kind);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, body);
        service.Script(method, path, FakeReply(200, "true"));
        auto store = storeWithSessions();
        QVERIFY(Await(runCommand(command, store, kind, method)));
        QCOMPARE(service.Requests().size(), std::size_t(1));
        verifyServiceRequest(service.Last(), method, path);
        QCOMPARE(service.Last().Body, body.replace("SHOP", shopAddress()));
        QVERIFY(shop.Requests().empty());
        QVERIFY(dialogs.shown.empty());
        verifySessionsKept(*store);
    }

    void onlyMissingSessionsAreRequested_data() {
        QTest::addColumn<QString>("erpHeld");
        QTest::addColumn<QString>("shopHeld");
        QTest::addColumn<QString>("erpSent");
        QTest::addColumn<QString>("shopSent");
        QTest::newRow("neither held") << "<absent>"
                                      << "<absent>" << QString(openedSession) << QString(admin.token);
        QTest::newRow("ERP session held") << "erp-held"
                                          << "<absent>"
                                          << "erp-held" << QString(admin.token);
        QTest::newRow("shop session held") << "<absent>"
                                           << "shop-held" << QString(openedSession) << "shop-held";
        QTest::newRow("empty texts count as missing") << ""
                                                      << "" << QString(openedSession) << QString(admin.token);
    }
    void onlyMissingSessionsAreRequested() {
        QFETCH(QString, erpHeld);
        QFETCH(QString, shopHeld);
        QFETCH(QString, erpSent);
        QFETCH(QString, shopSent);
        auto store = newStore();
        store->setERPSession(cell(erpHeld));
        store->seteCommerceSession(cell(shopHeld));
        QVERIFY(Await(StaticViewModel::Sync(store)));
        QCOMPARE(service.RequestsTo(TestSupport::SessionIdPath).size(), std::size_t(erpSent != erpHeld));
        QCOMPARE(shop.RequestsTo(TestSupport::ShopTokenPath).size(), std::size_t(shopSent != shopHeld));
        QCOMPARE(service.RequestsTo(TestSupport::SynchronizePath).size(), std::size_t(1));
        QCOMPARE(service.Last().Path, TestSupport::SynchronizePath);
        QCOMPARE(service.Last().Body, "{\"eCommerceID\":\"17\",\"ERPDB\":\"SBODEMO_US\",\"ERPSession\":\"" +
                                          erpSent.toUtf8() + "\",\"eCommerceSession\":\"" +
                                          shopSent.toUtf8() + "\"}");
        QCOMPARE(q(store->ERPSession()), erpSent);
        QCOMPARE(q(store->eCommerceSession()), shopSent);
        QVERIFY(dialogs.shown.empty());
    }

    void sessionRequestsCarryTheStoreLoginsOneAfterTheOther() {
        std::size_t serviceRequestsBeforeToken = 0;
        shop.Script("POST", TestSupport::ShopTokenPath,
                    [this, &serviceRequestsBeforeToken](const RecordedRequest&) {
                        serviceRequestsBeforeToken = service.Requests().size();
                        return FakeReply(200, "\"" + admin.token + "\"");
                    });
        auto store = newStore();
        int raised = 0;
        store->PropertyChanged.Subscribe(
            [&raised](const void*, const std::optional<std::string>&) { ++raised; });
        QVERIFY(Await(
            StaticViewModel::Maintenance(store, EnMaintenanceType::ERPUdfs, Platform::HttpMethod::Post())));

        QCOMPARE(service.Requests().size(), std::size_t(2));
        const RecordedRequest& login = service.Requests().front();
        verifyServiceRequest(login, "POST", TestSupport::SessionIdPath);
        QCOMPARE(login.Body,
                 J("{'Company':'SBODEMO_US','DbPass':null,'DbUser':null,'LicenseServer':'hana-01',"
                   "'LicenseServerPort':40000,'Password':'Erp-Pa55!','SelectedDBType':9,"
                   "'Server':'hana-01:30015','User':'manager'}"));
        QCOMPARE(serviceRequestsBeforeToken, std::size_t(1));
        QCOMPARE(shop.Requests().size(), std::size_t(1));
        const RecordedRequest& token = shop.Last();
        QCOMPARE(token.Method, QByteArray("POST"));
        QCOMPARE(token.Path, TestSupport::ShopTokenPath);
        QCOMPARE(token.Query, QByteArray());
        QVERIFY(!token.HasHeader("Authorization"));
        QCOMPARE(token.Header("Content-Type"), jsonContentType);
        QCOMPARE(token.Body, J("{'password':'Sh0p-Pa55!','username':'shopadmin'}"));

        QCOMPARE(q(store->ERPSession()), QString(openedSession));
        QCOMPARE(q(store->eCommerceSession()), QString(admin.token));
        QCOMPARE(raised, 0);
    }

    void refusedErpLoginIsAwaitedThenTheTokenIsStillRequestedAndNothingRuns() {
        TestSupport::HoldingPresenter held;
        service.Script("POST", TestSupport::SessionIdPath,
                       FakeReply(401, J("{'Message':'The ERP login was refused.'}")));
        auto store = newStore();
        bool done = false;
        bool result = true;
        auto command = [&]() -> QCoro::Task<> {
            result = co_await StaticViewModel::Sync(store);
            done = true;
        };
        auto running = command();
        QTRY_COMPARE(held.shown.size(), std::size_t(1));
        QCOMPARE(held.shown.front().content,
                 QStringLiteral("ERP Session: Unauthorized {\"Message\":\"The ERP login was refused.\"}"));
        QCOMPARE(held.shown.front().title, std::nullopt);
        QTest::qWait(50);
        QVERIFY(!done);
        QVERIFY(shop.Requests().empty());

        held.CloseAll();
        QTRY_VERIFY(done);
        QVERIFY(!result);
        QCOMPARE(shop.RequestsTo(TestSupport::ShopTokenPath).size(), std::size_t(1));
        QCOMPARE(service.Requests().size(), std::size_t(1));
        QCOMPARE(q(store->ERPSession()), QStringLiteral("<absent>"));
        QCOMPARE(q(store->eCommerceSession()), QString(admin.token));
    }

    void failedShopTokenEndsTheRunAfterItsDialog_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("Sync") << "Sync";
        QTest::newRow("SyncParentProducts") << "SyncParentProducts";
        QTest::newRow("Maintenance") << "Maintenance";
    }
    void failedShopTokenEndsTheRunAfterItsDialog() {
        QFETCH(QString, command);
        auto store = newStore();
        store->TL_STR_PAS = "not-the-password";
        QVERIFY(!Await(runCommand(command, store)));
        QCOMPARE(service.Requests().size(), std::size_t(1));
        QCOMPARE(service.Last().Path, TestSupport::SessionIdPath);
        QCOMPARE(contents(dialogs.shown),
                 QStringList({QStringLiteral("GetEcommerceSession: Unauthorized {\"message\":\"The account "
                                             "sign-in was incorrect or your account is disabled temporarily. "
                                             "Please wait and try again later.\"}")}));
        QCOMPARE(q(store->ERPSession()), QString(openedSession));
        QCOMPARE(q(store->eCommerceSession()), QStringLiteral("<absent>"));
    }

    void shopRefusalShowsTheShopsMessage_data() {
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("dialog");
        const QString incorrect = QStringLiteral(
            "GetEcommerceSession: Unauthorized {\"message\":\"The account sign-in was incorrect or your "
            "account is disabled temporarily. Please wait and try again later.\"}");
        const QString required =
            QStringLiteral("{\"message\":\"\\\"%fieldName\\\" is required. Enter and try "
                           "again.\",\"parameters\":{\"fieldName\":\"%1\"}}");
        QTest::newRow("wrong password") << QString(admin.username) << "Wr0ng-Pa55" << incorrect;
        QTest::newRow("unknown user") << "someone" << QString(admin.password) << incorrect;
        QTest::newRow("empty password")
            << QString(admin.username) << ""
            << QStringLiteral(
                   "GetEcommerceSession: Bad Request {\"message\":\"One or more input exceptions have "
                   "occurred.\",\"errors\":[") +
                   required.arg(QStringLiteral("password")) + QStringLiteral("]}");
        QTest::newRow("absent login")
            << "<absent>"
            << "<absent>"
            << QStringLiteral("GetEcommerceSession: Bad Request {\"message\":\"One or "
                              "more input exceptions have occurred.\",\"errors\":[") +
                   required.arg(QStringLiteral("username")) + QStringLiteral(",") +
                   required.arg(QStringLiteral("password")) + QStringLiteral("]}");
    }
    void shopRefusalShowsTheShopsMessage() {
        QFETCH(QString, username);
        QFETCH(QString, password);
        QFETCH(QString, dialog);
        auto store = newStore();
        store->TL_STR_USR = cell(username);
        store->TL_STR_PAS = cell(password);
        store->seteCommerceSession("old-token");
        QVERIFY(!Await(StaticViewModel::GetEcommerceSession(store)));
        QCOMPARE(contents(dialogs.shown), QStringList({dialog}));
        QCOMPARE(q(store->eCommerceSession()), QStringLiteral("old-token"));
    }

    void sessionReplyWithoutSuccessIsShownWithReasonAndDetail_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("ERP 500 with body")
            << "GetERPSession" << FakeReply(500, J("{'Message':'An error has occurred.'}"))
            << QStringLiteral("ERP Session: Internal Server Error {\"Message\":\"An error has occurred.\"}");
        QTest::newRow("ERP service token refused")
            << "GetERPSession" << TestSupport::AuthorizationDenied()
            << QStringLiteral(
                   "ERP Session: Unauthorized {\"Message\":\"Authorization has been denied for this "
                   "request.\"}");
        QTest::newRow("ERP chosen reason phrase")
            << "GetERPSession" << FakeReply(503).WithReason("Company Locked")
            << QStringLiteral("ERP Session: Company Locked ");
        QTest::newRow("ERP 201 with a session")
            << "GetERPSession" << FakeReply(201, J("{'SessionID':'erp-x'}"))
            << QStringLiteral("ERP Session:  ");
        QTest::newRow("ERP 200 with empty body")
            << "GetERPSession" << FakeReply(200) << QStringLiteral("ERP Session:  ");
        QTest::newRow("shop 404") << "GetEcommerceSession"
                                  << FakeReply(404, J("{'message':'Request does not match any route.'}"))
                                  << QStringLiteral(
                                         "GetEcommerceSession: Not Found {\"message\":\"Request does "
                                         "not match any route.\"}");
        QTest::newRow("shop 201 with a token")
            << "GetEcommerceSession" << FakeReply(201, "\"" + admin.token + "\"")
            << QStringLiteral("GetEcommerceSession:  ");
        QTest::newRow("shop 200 with empty body")
            << "GetEcommerceSession" << FakeReply(200) << QStringLiteral("GetEcommerceSession:  ");
    }
    void sessionReplyWithoutSuccessIsShownWithReasonAndDetail() {
        QFETCH(QString, command);
        QFETCH(FakeReply, reply);
        QFETCH(QString, dialog);
        const bool erp = command == QLatin1String("GetERPSession");
        (erp ? service : shop)
            .Script("POST", erp ? TestSupport::SessionIdPath : TestSupport::ShopTokenPath, reply);
        auto store = storeWithSessions();
        QVERIFY(!Await(runCommand(command, store)));
        QCOMPARE(contents(dialogs.shown), QStringList({dialog}));
        verifySessionsKept(*store);
    }

    void sessionErrorIsShownWithItsMessage_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<Arrange>("arrange");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("dialog");
        const auto reply = [](const QByteArray& path, FakeReply answer) {
            return Arrange{[path, answer](FakeService& target, StoreTreeViewModel&) {
                target.Script("POST", path, answer);
            }};
        };
        const auto edit = [](std::function<void(StoreTreeViewModel&)> change) {
            return Arrange{[change](FakeService&, StoreTreeViewModel& store) { change(store); }};
        };
        using TestSupport::SessionIdPath;
        using TestSupport::ShopTokenPath;
        QTest::newRow("ERP dropped connection")
            << "GetERPSession" << reply(SessionIdPath, FakeReply::Dropped()) << true
            << QStringLiteral("GetERPSession: Connection closed");
        QTest::newRow("ERP reply that is no JSON")
            << "GetERPSession" << reply(SessionIdPath, FakeReply(200, "erp-secret-session")) << true
            << QStringLiteral("GetERPSession: The ERP session reply is not a session record");
        QTest::newRow("ERP reply cut short")
            << "GetERPSession" << reply(SessionIdPath, FakeReply(200, J("{'SessionID':'erp-secret-session")))
            << true << QStringLiteral("GetERPSession: The ERP session reply is not a session record");
        QTest::newRow("ERP reply with a number for the session")
            << "GetERPSession" << reply(SessionIdPath, FakeReply(200, J("{'SessionID':12}"))) << true
            << QStringLiteral("GetERPSession: The ERP session reply is not a session record");
        QTest::newRow("ERP reply null")
            << "GetERPSession" << reply(SessionIdPath, FakeReply(200, "null")) << true
            << QStringLiteral("GetERPSession: The ERP session reply holds no session record");
        QTest::newRow("no license-server port")
            << "GetERPSession" << edit([](StoreTreeViewModel& s) { s.TL_STR_SAP_L_SPRT = std::nullopt; })
            << false << QStringLiteral("GetERPSession: The store has no license-server port");
        QTest::newRow("no database server type")
            << "GetERPSession" << edit([](StoreTreeViewModel& s) { s.TL_STR_SAP_SRVR_T = std::nullopt; })
            << false << QStringLiteral("GetERPSession: The store has no database server type");
        QTest::newRow("shop dropped connection")
            << "GetEcommerceSession" << reply(ShopTokenPath, FakeReply::Dropped()) << true
            << QStringLiteral("GetEcommerceSession: Connection closed");
        QTest::newRow("shop reply of one character")
            << "GetEcommerceSession" << reply(ShopTokenPath, FakeReply(200, "x")) << true
            << QStringLiteral("GetEcommerceSession: The token reply is too short to hold a quoted token");
        QTest::newRow("no shop address")
            << "GetEcommerceSession" << edit([](StoreTreeViewModel& s) { s.TL_STR_DOM = std::nullopt; })
            << false
            << QStringLiteral(
                   "GetEcommerceSession: \"/rest/V1/integration/admin/token\" is not an absolute URL");
        QTest::newRow("shop address not given")
            << "GetEcommerceSession" << edit([](StoreTreeViewModel& s) { s.TL_STR_DOM = "Please Specify"; })
            << false
            << QStringLiteral(
                   "GetEcommerceSession: \"Please Specify/rest/V1/integration/admin/token\" is not an "
                   "absolute URL");
        QTest::newRow("shop address ending in a slash")
            << "GetEcommerceSession" << edit([](StoreTreeViewModel& s) { s.TL_STR_DOM = "Please Specify/"; })
            << false
            << QStringLiteral(
                   "GetEcommerceSession: \"Please Specify//rest/V1/integration/admin/token\" is not an "
                   "absolute URL");
    }
    void sessionErrorIsShownWithItsMessage() {
        QFETCH(QString, command);
        QFETCH(Arrange, arrange);
        QFETCH(bool, sent);
        QFETCH(QString, dialog);
        const bool erp = command == QLatin1String("GetERPSession");
        auto store = storeWithSessions();
        arrange.apply(erp ? service : shop, *store);
        QVERIFY(!Await(runCommand(command, store)));
        QCOMPARE(contents(dialogs.shown), QStringList({dialog}));
        QCOMPARE((erp ? service : shop).Requests().empty(), !sent);
        verifySessionsKept(*store);
    }

    void erpSessionIsTheSessionIdOfTheReply_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("session");
        QTest::newRow("session") << J("{'SessionID':'erp-7'}") << true << "erp-7";
        QTest::newRow("further members")
            << J("{'Version':'10.0','SessionID':'erp-8','Timeout':30}") << true << "erp-8";
        QTest::newRow("no SessionID") << QByteArray("{}") << true << "<absent>";
        QTest::newRow("null SessionID") << J("{'SessionID':null}") << true << "<absent>";
        QTest::newRow("empty SessionID") << J("{'SessionID':''}") << false << "";
    }
    void erpSessionIsTheSessionIdOfTheReply() {
        QFETCH(QByteArray, reply);
        QFETCH(bool, result);
        QFETCH(QString, session);
        service.Script("POST", TestSupport::SessionIdPath, FakeReply(200, reply));
        auto store = newStore();
        QCOMPARE(Await(StaticViewModel::GetERPSession(store)), result);
        QCOMPARE(q(store->ERPSession()), session);
        QVERIFY(dialogs.shown.empty());
    }

    void sessionReplyWithoutSessionIdStillRunsWithNullSession() {
        service.Script("POST", TestSupport::SessionIdPath, FakeReply(200, "{}"));
        auto store = newStore();
        QVERIFY(Await(StaticViewModel::Sync(store)));
        QCOMPARE(q(store->ERPSession()), QStringLiteral("<absent>"));
        QCOMPARE(service.Last().Path, TestSupport::SynchronizePath);
        QCOMPARE(service.Last().Body, "{\"eCommerceID\":\"17\",\"ERPDB\":\"SBODEMO_US\",\"ERPSession\":null,"
                                      "\"eCommerceSession\":\"" +
                                          admin.token + "\"}");
    }

    void shopTokenIsTheReplyWithoutItsFirstAndLastCharacter_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("token");
        QTest::newRow("32 characters") << "\"" + admin.token + "\"" << QString(admin.token);
        QTest::newRow("JSON web token")
            << QByteArray("\"eyJraWQiOiIxIiwiYWxnIjoiSFMyNTYifQ.eyJ1aWQiOjEsInV0eXBpZCI6Mn0.c2lnbmF0dXJl\"")
            << "eyJraWQiOiIxIiwiYWxnIjoiSFMyNTYifQ.eyJ1aWQiOjEsInV0eXBpZCI6Mn0.c2lnbmF0dXJl";
        QTest::newRow("short token") << QByteArray("\"t1\"") << "t1";
        QTest::newRow("escapes stay") << QByteArray("\"a\\/b\"") << "a\\/b";
        QTest::newRow("non-ASCII characters")
            << QStringLiteral("\"t\u00f6k\u20acn\"").toUtf8() << QStringLiteral("t\u00f6k\u20acn");
        QTest::newRow("two characters") << QByteArray("\"\"") << "";
    }
    void shopTokenIsTheReplyWithoutItsFirstAndLastCharacter() {
        QFETCH(QByteArray, reply);
        QFETCH(QString, token);
        shop.Script("POST", TestSupport::ShopTokenPath, FakeReply(200, reply));
        auto store = newStore();
        QVERIFY(Await(StaticViewModel::GetEcommerceSession(store)));
        QCOMPARE(q(store->eCommerceSession()), token);
        QVERIFY(dialogs.shown.empty());
    }

    void shopAddressIsJoinedToTheTokenPathUnchanged_data() {
        QTest::addColumn<QByteArray>("suffix");
        QTest::addColumn<QByteArray>("folder");
        QTest::newRow("bare address") << QByteArray() << QByteArray();
        QTest::newRow("shop in a folder") << QByteArray("/magento") << QByteArray("/magento");
        QTest::newRow("trailing slash doubles") << QByteArray("/magento/") << QByteArray("/magento/");
        // Right after the host the HTTP library merges the doubled slash on the wire; the address itself
        // keeps it (the "Please Specify/" row of sessionErrorIsShownWithItsMessage).
        QTest::newRow("trailing slash after the host") << QByteArray("/") << QByteArray();
    }
    void shopAddressIsJoinedToTheTokenPathUnchanged() {
        QFETCH(QByteArray, suffix);
        QFETCH(QByteArray, folder);
        shop.Reset();
        TestSupport::ScriptShopAdminToken(shop, admin, folder);
        auto store = newStore();
        store->TL_STR_DOM = shop.BaseUrl() + suffix.toStdString();
        QVERIFY(Await(StaticViewModel::GetEcommerceSession(store)));
        QCOMPARE(shop.Last().Path, folder + TestSupport::ShopTokenPath);
        QCOMPARE(q(store->eCommerceSession()), QString(admin.token));
    }

    void runResultFollowsTheReply_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("result");
        QTest::newRow("Sync 200") << "Sync" << 200 << QByteArray() << true;
        QTest::newRow("Sync 200 ignores the body") << "Sync" << 200 << QByteArray("false") << true;
        QTest::newRow("Sync 201") << "Sync" << 201 << QByteArray("true") << false;
        QTest::newRow("Sync 202") << "Sync" << 202 << QByteArray() << false;
        QTest::newRow("Sync 204") << "Sync" << 204 << QByteArray() << false;
        QTest::newRow("Sync 500") << "Sync" << 500 << QByteArray("true") << false;
        QTest::newRow("Maintenance 200") << "Maintenance" << 200 << QByteArray() << true;
        QTest::newRow("Maintenance 200 ignores the body")
            << "Maintenance" << 200 << QByteArray("false") << true;
        QTest::newRow("Maintenance 201") << "Maintenance" << 201 << QByteArray() << false;
        QTest::newRow("Maintenance 204") << "Maintenance" << 204 << QByteArray() << false;
        QTest::newRow("Maintenance 400") << "Maintenance" << 400 << QByteArray("{}") << false;
        QTest::newRow("parent true") << "SyncParentProducts" << 200 << QByteArray("true") << true;
        QTest::newRow("parent false") << "SyncParentProducts" << 200 << QByteArray("false") << false;
        QTest::newRow("parent any case, blanks")
            << "SyncParentProducts" << 200 << QByteArray(" TRUE\n") << true;
        QTest::newRow("parent JSON string") << "SyncParentProducts" << 200 << QByteArray("\"true\"") << false;
        QTest::newRow("parent no Boolean") << "SyncParentProducts" << 200 << QByteArray("yes") << false;
        QTest::newRow("parent empty") << "SyncParentProducts" << 200 << QByteArray() << false;
        QTest::newRow("parent 201 true") << "SyncParentProducts" << 201 << QByteArray("true") << false;
        QTest::newRow("parent 500 true") << "SyncParentProducts" << 500 << QByteArray("true") << false;
    }
    void runResultFollowsTheReply() {
        QFETCH(QString, command);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, result);
        const QByteArray path = command == QLatin1String("Sync") ? TestSupport::SynchronizePath
                                : command == QLatin1String("Maintenance")
                                    ? TestSupport::AttributesPath
                                    : TestSupport::SynchronizeParentPath;
        const QByteArray method = command == QLatin1String("Maintenance") ? "PUT" : "POST";
        service.Script(method, path, FakeReply(status, body));
        QCOMPARE(Await(runCommand(command, storeWithSessions(), 1, method)), result);
        QCOMPARE(service.RequestsTo(path).size(), std::size_t(1));
        QVERIFY(dialogs.shown.empty());
    }

    void runErrorIsShownByMaintenanceOnly_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Sync dropped") << "Sync" << QString() << QStringList();
        QTest::newRow("SyncParentProducts dropped") << "SyncParentProducts" << QString() << QStringList();
        QTest::newRow("Maintenance dropped")
            << "Maintenance" << QString() << QStringList({QStringLiteral("Maintenance: Connection closed")});
        QTest::newRow("Sync without service address") << "Sync"
                                                      << "Please Specify" << QStringList();
        QTest::newRow("Maintenance without service address")
            << "Maintenance"
            << "Please Specify"
            << QStringList({QStringLiteral(
                   "Maintenance: \"Please Specify/Store/CtrUpdAttributes\" is not an absolute URL")});
    }
    void runErrorIsShownByMaintenanceOnly() {
        QFETCH(QString, command);
        QFETCH(QString, url);
        QFETCH(QStringList, expected);
        for (const QByteArray& path :
             {TestSupport::SynchronizePath, TestSupport::SynchronizeParentPath, TestSupport::AttributesPath})
            service.Script(path == TestSupport::AttributesPath ? "PUT" : "POST", path, FakeReply::Dropped());
        if (!url.isEmpty())
            StaticViewModel::TLUrl = url.toStdString();
        QVERIFY(!Await(runCommand(command, storeWithSessions())));
        QCOMPARE(contents(dialogs.shown), expected);
        QCOMPARE(service.Requests().empty(), !url.isEmpty());
    }

    void storeWithoutShopAddressFailsWithItsDialogs_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("erpHeld");
        QTest::addColumn<QString>("shopHeld");
        QTest::addColumn<QStringList>("expected");
        const QString token = QStringLiteral(
            "GetEcommerceSession: \"/rest/V1/integration/admin/token\" is not an absolute URL");
        const QString maintenance = QStringLiteral("Maintenance: The store has no shop address");
        QTest::newRow("Sync without sessions") << "Sync"
                                               << "<absent>"
                                               << "<absent>" << QStringList({token});
        QTest::newRow("Maintenance holding both sessions") << "Maintenance"
                                                           << "erp-held"
                                                           << "shop-held" << QStringList({maintenance});
        // The body is filled also after a failed session request.
        QTest::newRow("Maintenance without shop session") << "Maintenance"
                                                          << "erp-held"
                                                          << "<absent>" << QStringList({token, maintenance});
    }
    void storeWithoutShopAddressFailsWithItsDialogs() {
        QFETCH(QString, command);
        QFETCH(QString, erpHeld);
        QFETCH(QString, shopHeld);
        QFETCH(QStringList, expected);
        auto store = newStore();
        store->TL_STR_DOM = std::nullopt;
        store->setERPSession(cell(erpHeld));
        store->seteCommerceSession(cell(shopHeld));
        QVERIFY(!Await(runCommand(command, store)));
        QCOMPARE(contents(dialogs.shown), expected);
        QVERIFY(service.RequestsTo(TestSupport::SynchronizePath).empty());
        QVERIFY(service.RequestsTo(TestSupport::AttributesPath).empty());
        QVERIFY(shop.Requests().empty());
    }

    void runTakesTheTokenFirstAndTheServiceAddressAfterTheSessions_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("Maintenance") << "Maintenance" << QByteArray("PUT") << TestSupport::AttributesPath;
        QTest::newRow("Sync") << "Sync" << QByteArray("POST") << TestSupport::SynchronizePath;
        QTest::newRow("SyncParentProducts")
            << "SyncParentProducts" << QByteArray("POST") << TestSupport::SynchronizeParentPath;
    }
    void runTakesTheTokenFirstAndTheServiceAddressAfterTheSessions() {
        QFETCH(QString, command);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, path);
        service.Script("POST", TestSupport::SessionIdPath, [this](const RecordedRequest&) {
            StaticViewModel::TLUrl = service.BaseUrl() + "/moved";
            StaticViewModel::TLToken = "renewed-token";
            return FakeReply(200, J("{'SessionID':'erp-1'}"));
        });
        service.Script(method, "/moved" + path, FakeReply(200, "true"));
        QVERIFY(Await(runCommand(command, newStore(), 1, method)));
        QCOMPARE(service.Requests().size(), std::size_t(2));
        verifyServiceRequest(service.Last(), method, "/moved" + path);
    }

    void saveSettingsPostsTheWholeStoreWithTheStoreQuery() {
        auto store = storeWithSessions();
        QVERIFY(Await(StaticViewModel::SaveSettings(store)));
        QCOMPARE(service.Requests().size(), std::size_t(1));
        const RecordedRequest& request = service.Last();
        QCOMPARE(request.Method, QByteArray("POST"));
        QCOMPARE(request.Path, TestSupport::UpdateStorePath);
        QCOMPARE(request.Query,
                 QByteArray("prmDB=CTX_DB&prmeCommerce=42&prmERPType=SAP&prmeCommerceType=Magento"));
        QCOMPARE(request.Header("Authorization"), "Bearer " + serviceToken);
        QCOMPARE(request.Header("Content-Type"), jsonContentType);
        QCOMPARE(request.Body, QByteArray::fromStdString(Json::ToJson(*store)));
        QVERIFY(request.Body.startsWith("{\"TL_STR_"));
        QVERIFY(request.Body.contains("\"ERPSession\":\"erp-held\""));
        QVERIFY(request.Body.contains("\"eCommerceSession\":\"shop-held\""));
        QVERIFY(shop.Requests().empty());
    }

    void saveSettingsReadsABooleanAndReportsNothing_data() {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<bool>("result");
        QTest::newRow("true") << FakeReply(200, "true") << true;
        QTest::newRow("any case, blanks") << FakeReply(200, " True\r\n") << true;
        QTest::newRow("false") << FakeReply(200, "FALSE") << false;
        QTest::newRow("201 true") << FakeReply(201, "true") << true;
        QTest::newRow("no Boolean") << FakeReply(200, "saved") << false;
        QTest::newRow("empty") << FakeReply(200) << false;
        QTest::newRow("token refused") << TestSupport::AuthorizationDenied() << false;
        QTest::newRow("500 true") << FakeReply(500, "true") << false;
        QTest::newRow("dropped") << FakeReply::Dropped() << false;
    }
    void saveSettingsReadsABooleanAndReportsNothing() {
        QFETCH(FakeReply, reply);
        QFETCH(bool, result);
        service.Script("POST", TestSupport::UpdateStorePath, reply);
        QCOMPARE(Await(StaticViewModel::SaveSettings(storeWithSessions())), result);
        QCOMPARE(service.Last().Path, TestSupport::UpdateStorePath);
        QVERIFY(dialogs.shown.empty());
    }

    void concurrentSyncsOnOneStoreBothRunAndTheLaterSessionReplyWins() {
        int calls = 0;
        service.Script("POST", TestSupport::SessionIdPath, [&calls](const RecordedRequest&) {
            ++calls;
            // The first request is answered last.
            return FakeReply(200, "{\"SessionID\":\"erp-" + QByteArray::number(calls) + "\"}")
                .WithDelay(calls == 1 ? 300 : 0);
        });
        auto store = newStore();
        auto first = StaticViewModel::Sync(store);
        auto second = StaticViewModel::Sync(store);
        QVERIFY(Await(std::move(first)));
        QVERIFY(Await(std::move(second)));
        QCOMPARE(service.RequestsTo(TestSupport::SessionIdPath).size(), std::size_t(2));
        const auto runs = service.RequestsTo(TestSupport::SynchronizePath);
        QCOMPARE(runs.size(), std::size_t(2));
        for (const RecordedRequest& run : runs)
            QVERIFY(run.Body.contains(QByteArray("\"eCommerceSession\":\"" + admin.token + "\"")));
        QCOMPARE(q(store->ERPSession()), QStringLiteral("erp-1"));
        QCOMPARE(q(store->eCommerceSession()), QString(admin.token));
        QVERIFY(dialogs.shown.empty());
    }
};

QTEST_MAIN(StoreCommandsTest)
#include "tst_storecommands.moc"
