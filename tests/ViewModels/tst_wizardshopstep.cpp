#include "ViewModels/Wizard/Magento/WizardSecondStepUCViewModel.h"

#include "tests/support/Await.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeShop.h"
#include "tests/support/Fixtures.h"
#include "tests/support/RaisedNames.h"
#include "tests/support/WizardChecks.h"

#include <QTest>

#include <memory>

using TestSupport::Await;
using TestSupport::cell;
using TestSupport::FakeReply;
using TestSupport::FakeService;
using TestSupport::J;
using TestSupport::q;
using TestSupport::RaisedNames;

namespace {

const TestSupport::ShopAdmin admin{"shopadmin", "Sh0p-Pa55!", "k3x9q2m7w1z8c4v6b5n0a1s2d3f4g5h6"};
const std::vector<TestSupport::ShopWebsite> websites{
    {1, "base", "Main Website", 1}, {4, "outlet", "Outlet Store", 3}, {7, "b2b", "Wholesale", 5}};
const QByteArray wrongLoginBody =
    J("{'message':'The account sign-in was incorrect or your account is disabled "
      "temporarily. Please wait and try again later.'}");

} // namespace

Q_DECLARE_METATYPE(TestSupport::FakeReply)

class WizardShopStepTest : public QObject {
    Q_OBJECT
    FakeService shop;
    std::shared_ptr<StoreForWizardModel> record;
    std::unique_ptr<WizardSecondStepUCViewModel> vm;

    // A step that has listed the shop's websites once, with the requests forgotten.
    void connectOnce() {
        Await(vm->Connect());
        QVERIFY(vm->StateIsValid());
        scriptShop();
    }

    void scriptShop() {
        shop.Reset();
        TestSupport::ScriptShop(shop, admin, websites);
    }

    // The token as the shop sends it, whatever the login.
    void answerLogin(FakeReply reply) { shop.Script("POST", TestSupport::ShopTokenPath, std::move(reply)); }

private Q_SLOTS:
    void init() {
        scriptShop();
        record = std::make_shared<StoreForWizardModel>();
        record->TL_STR_DOM = shop.BaseUrl();
        record->TL_STR_USR = admin.username.toStdString();
        record->TL_STR_PAS = admin.password.toStdString();
        vm = std::make_unique<WizardSecondStepUCViewModel>();
        vm->setStoreSettings(record);
    }

    void connectListsTheWebsitesWithoutTheAdminWebsite() {
        RaisedNames raised(*vm);
        Await(vm->Connect());
        QCOMPARE(TestSupport::Entries(vm->Stores()),
                 QStringList({"1=Main Website", "4=Outlet Store", "7=Wholesale"}));
        QCOMPARE(vm->SelectedStore(), vm->Stores()->at(0));
        QCOMPARE(record->TL_STR_ID, Text("1"));
        QVERIFY(vm->StoreIsEnabled());
        QVERIFY(vm->StateIsValid());
        QCOMPARE(vm->Error(), Text());
        QCOMPARE(vm->Message(),
                 Text("Connected to " + shop.BaseUrl() + ". Choose the next step on the left."));
        QCOMPARE(raised.names, QStringList({"IsBusy", "Stores", "SelectedStore", "StoreIsEnabled",
                                            "StateIsValid", "Message", "IsBusy"}));
    }

    void connectSendsTheLoginThenAsksForTheWebsitesWithTheToken() {
        Await(vm->Connect());
        QCOMPARE(shop.Requests().size(), std::size_t(2));
        const auto& login = shop.Requests()[0];
        QCOMPARE(login.Method, QByteArray("POST"));
        QCOMPARE(login.Path, TestSupport::ShopTokenPath);
        QCOMPARE(login.Query, QByteArray());
        QCOMPARE(login.Header("Content-Type"), QByteArray("application/json; charset=utf-8"));
        QVERIFY(!login.HasHeader("Authorization"));
        QCOMPARE(login.Body, J("{'password':'Sh0p-Pa55!','username':'shopadmin'}"));
        const auto& list = shop.Requests()[1];
        QCOMPARE(list.Method, QByteArray("GET"));
        QCOMPARE(list.Path, TestSupport::ShopWebsitesPath);
        QCOMPARE(list.Header("Authorization"), "Bearer " + admin.token);
        QCOMPARE(list.Header("Content-Type"), QByteArray("application/json; charset=utf-8"));
        QCOMPARE(list.Body, QByteArray());
    }

    void missingEntrySendsNothing_data() { TestSupport::AddMissingEntryRows(); }
    void missingEntrySendsNothing() {
        QFETCH(QString, url);
        QFETCH(QString, user);
        QFETCH(QString, pass);
        connectOnce();
        vm->setError(std::string("earlier"));
        vm->setUrl(cell(url));
        vm->setUser(cell(user));
        vm->setPass(cell(pass));
        vm->OnClick();
        QTest::qWait(50);
        QVERIFY(!vm->StateIsValid());
        QVERIFY(!vm->IsBusy());
        QCOMPARE(vm->Error(), Text("earlier"));
        QCOMPARE(TestSupport::Entries(vm->Stores()).size(), 3);
        QVERIFY(shop.Requests().empty());
    }

    void entriesAreTheRecordsColumns() {
        RaisedNames raised(*vm);
        vm->setUrl(std::string("https://shop.example"));
        vm->setUrl(std::string("https://shop.example"));
        vm->setUser(std::string(""));
        vm->setPass(std::nullopt);
        QCOMPARE(record->TL_STR_DOM, Text("https://shop.example"));
        QCOMPARE(record->TL_STR_USR, Text(""));
        QCOMPARE(record->TL_STR_PAS, Text());
        QCOMPARE(raised.names, QStringList({"Url", "User", "Pass"}));
    }

    // The network layer sends "//rest" as "/rest"; the step itself neither adds nor removes a slash.
    void addressWithTrailingSlashStillReachesTheShop() {
        vm->setUrl(shop.BaseUrl() + "/");
        Await(vm->Connect());
        QCOMPARE(record->TL_STR_DOM, Text(shop.BaseUrl() + "/"));
        QCOMPARE(shop.Requests().size(), std::size_t(2));
        QVERIFY(vm->StateIsValid());
    }

    void addressThatIsNoHttpAddressIsRefused_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("other scheme") << "ftp://127.0.0.1:21";
        QTest::newRow("file") << "file:///etc";
        QTest::newRow("host without scheme") << "shop.example.com";
        QTest::newRow("host and port") << "127.0.0.1:8080";
        QTest::newRow("blank") << " ";
    }
    void addressThatIsNoHttpAddressIsRefused() {
        QFETCH(QString, address);
        connectOnce();
        vm->setUrl(address.toStdString());
        vm->OnClick();
        QTRY_VERIFY(!vm->IsBusy());
        QCOMPARE(vm->Error(), Text("Enter the shop's address with http:// or https://."));
        QVERIFY(shop.Requests().empty());
        QVERIFY(!vm->StateIsValid()); // the address checked before is not the one shown
        QCOMPARE(record->TL_STR_ID, Text("1"));
    }

    void failedLoginShowsStatusReasonAndBody_data() {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<QString>("error");
        QTest::newRow("unauthorized")
            << FakeReply(401, wrongLoginBody)
            << "Error( Unauthorized)Unauthorized - " + QString::fromUtf8(wrongLoginBody);
        QTest::newRow("own reason") << FakeReply(500, "boom").WithReason("Backend Down")
                                    << "Error( InternalServerError)Backend Down - boom";
        QTest::newRow("unnamed status")
            << FakeReply(499, "").WithReason("Odd Status") << "Error( 499)Odd Status - ";
        QTest::newRow("success without body") << FakeReply(200, "") << "Error( Ok) - ";
        QTest::newRow("html page left out")
            << FakeReply(502, "<html><body><h1>502 Bad Gateway</h1></body></html>")
                   .WithContentType("text/html")
            << "Error( BadGateway)Bad Gateway";
        QTest::newRow("long text cut")
            << FakeReply(500, QByteArray(400, 'x')).WithContentType("text/plain")
            << "Error( InternalServerError)Internal Server Error - " + QString(300, u'x');
    }
    void failedLoginShowsStatusReasonAndBody() {
        QFETCH(FakeReply, reply);
        QFETCH(QString, error);
        connectOnce();
        const auto listed = vm->Stores();
        answerLogin(reply);
        Await(vm->Connect());
        QCOMPARE(q(vm->Error()), error);
        QCOMPARE(shop.Requests().size(), std::size_t(1));
        QVERIFY(vm->StateIsValid());
        QVERIFY(vm->StoreIsEnabled());
        QCOMPARE(vm->Stores(), listed);
        QCOMPARE(record->TL_STR_ID, Text("1"));
    }

    void wrongPasswordIsRefusedByTheShop() {
        vm->setPass(std::string("wrong"));
        Await(vm->Connect());
        QCOMPARE(q(vm->Error()), "Error( Unauthorized)Unauthorized - " + QString::fromUtf8(wrongLoginBody));
        QVERIFY(!vm->StateIsValid());
        QCOMPARE(vm->Stores(), nullptr);
    }

    void tokenIsTheJsonStringOfTheReply_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("bearer");
        QTest::newRow("plain") << QByteArray("\"abc123\"") << QByteArray("Bearer abc123");
        QTest::newRow("escapes") << QByteArray("\"a\\\"b\\\\c\\/d\"") << QByteArray("Bearer a\"b\\c/d");
        QTest::newRow("white space around") << QByteArray(" \"abc\"\n") << QByteArray("Bearer abc");
        QTest::newRow("empty token") << QByteArray("\"\"") << QByteArray("Bearer ");
    }
    void tokenIsTheJsonStringOfTheReply() {
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, bearer);
        answerLogin(FakeReply(200, reply));
        Await(vm->Connect());
        QCOMPARE(shop.Requests().size(), std::size_t(2));
        QCOMPARE(shop.Last().Header("Authorization"), bearer);
    }

    void replyThatIsNoTokenFailsTheLogin_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("one character") << QByteArray("x");
        QTest::newRow("unquoted") << QByteArray("abc123");
        QTest::newRow("quote missing") << QByteArray("\"abc123");
        QTest::newRow("object") << J("{'token':'abc'}");
        QTest::newRow("number") << QByteArray("42");
        QTest::newRow("null") << QByteArray("null");
        QTest::newRow("text followed by more") << QByteArray("\"abc\" \"def\"");
        QTest::newRow("no UTF-8") << QByteArray("\"ab\xE9\"");
        QTest::newRow("nested far too deep") << QByteArray(4 * 1024 * 1024, '[');
        QTest::newRow("token inside deep nesting") << QByteArray(300, '[') + "\"abc\"" + QByteArray(300, ']');
    }
    void replyThatIsNoTokenFailsTheLogin() {
        QFETCH(QByteArray, reply);
        connectOnce();
        answerLogin(FakeReply(200, reply));
        Await(vm->Connect());
        QCOMPARE(vm->Error(), Text("The shop did not answer the login with a token"));
        QCOMPARE(shop.Requests().size(), std::size_t(1));
        QVERIFY(vm->StateIsValid());
        QCOMPARE(record->TL_STR_ID, Text("1"));
    }

    void websiteListWithoutWebsitesDisablesTheChoice_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("empty array") << QByteArray("[]");
        QTest::newRow("admin website only")
            << J("[{'id':0,'code':'admin','name':'Admin','default_group_id':0}]");
        QTest::newRow("admin by code") << J("[{'id':9,'code':'admin','name':'Admin','default_group_id':0}]");
    }
    void websiteListWithoutWebsitesDisablesTheChoice() {
        QFETCH(QByteArray, reply);
        connectOnce();
        const auto chosen = vm->SelectedStore();
        shop.Script("GET", TestSupport::ShopWebsitesPath, FakeReply(200, reply));
        Await(vm->Connect());
        QVERIFY(vm->Stores());
        QVERIFY(vm->Stores()->empty());
        QVERIFY(!vm->StoreIsEnabled());
        QVERIFY(!vm->StateIsValid());
        QCOMPARE(vm->Error(), Text("Error( Ok) - "));
        QCOMPARE(vm->SelectedStore(), chosen);
        QCOMPARE(record->TL_STR_ID, Text("1"));
    }

    void websiteListThatCannotBeReadChangesNothing_data() {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<QString>("error"); // empty: any readable message
        QTest::newRow("created") << FakeReply(201, J("[{'id':2,'code':'x','name':'X','default_group_id':1}]"))
                                 << "Error( Created) - ";
        QTest::newRow("forbidden") << FakeReply(403, "no") << "Error( Forbidden)Forbidden - no";
        QTest::newRow("object") << FakeReply(200, J("{'id':2}")) << "";
        QTest::newRow("null") << FakeReply(200, "null") << "";
        QTest::newRow("null entry") << FakeReply(200, J("[{'id':2,'code':'x','name':'X'},null]")) << "";
        QTest::newRow("id out of range")
            << FakeReply(200, J("[{'id':4294967296,'code':'x','name':'X'}]")) << "";
        QTest::newRow("text id") << FakeReply(200, J("[{'id':'2','code':'x','name':'X'}]")) << "";
        QTest::newRow("not json") << FakeReply(200, "<html>") << "";
        QTest::newRow("dropped") << FakeReply::Dropped() << "";
        const QString noId = QStringLiteral("The shop's website list has an entry without an id.");
        QTest::newRow("entry without an id")
            << FakeReply(200, J("[{'id':2,'code':'x','name':'X'},{'code':'y','name':'Y'}]")) << noId;
        QTest::newRow("only entry without an id")
            << FakeReply(200, J("[{'code':'base','name':'Main'}]")) << noId;
        QTest::newRow("null id") << FakeReply(200, J("[{'id':null,'code':'y','name':'Y'}]")) << "";
    }
    void websiteListThatCannotBeReadChangesNothing() {
        QFETCH(FakeReply, reply);
        QFETCH(QString, error);
        connectOnce();
        const auto listed = vm->Stores();
        const auto chosen = vm->SelectedStore();
        shop.Script("GET", TestSupport::ShopWebsitesPath, reply);
        Await(vm->Connect());
        QVERIFY2(TestSupport::ErrorMatches(vm->Error(), error), qPrintable(q(vm->Error())));
        QCOMPARE(vm->Stores(), listed);
        QCOMPARE(TestSupport::Entries(vm->Stores()).size(), 3);
        QCOMPARE(vm->SelectedStore(), chosen);
        QCOMPARE(record->TL_STR_ID, Text("1"));
        QVERIFY(vm->StoreIsEnabled());
        QVERIFY(vm->StateIsValid());
    }

    void newAttemptClearsTheEarlierError() {
        vm->setPass(std::string("wrong"));
        Await(vm->Connect());
        QVERIFY(vm->Error());
        vm->setPass(admin.password.toStdString());
        RaisedNames raised(*vm);
        auto running = vm->Connect();
        QCOMPARE(vm->Error(), Text());
        QVERIFY(vm->IsBusy());
        Await(std::move(running));
        QCOMPARE(vm->Error(), Text());
        QVERIFY(vm->StateIsValid());
        QCOMPARE(raised.names.mid(0, 2), QStringList({"IsBusy", "Error"}));
    }

    // The token answers the address that was sent; the one typed meanwhile is checked by none.
    void addressEditedDuringTheLoginGetsNoWebsitesAndLeavesTheStepIncomplete() {
        FakeService other;
        TestSupport::ScriptShop(other, admin, websites);
        answerLogin(FakeReply(200, "\"" + admin.token + "\"").WithDelay(150));
        auto running = vm->Connect();
        vm->setUrl(other.BaseUrl());
        Await(std::move(running));
        QCOMPARE(shop.Requests().size(), std::size_t(1));
        QVERIFY(other.Requests().empty());
        QVERIFY(!vm->StateIsValid());
        QVERIFY(!vm->Stores());
    }

    void clickRunsWithoutWaitingAndIsBusyMeanwhile() {
        answerLogin(FakeReply(200, "\"" + admin.token + "\"").WithDelay(100));
        vm->OnClick();
        QVERIFY(vm->IsBusy());
        QTRY_VERIFY(!vm->IsBusy());
        QVERIFY(vm->StateIsValid());
    }

    void clearedSelectionChangesNothing() {
        connectOnce();
        const auto chosen = vm->SelectedStore();
        RaisedNames raised(*vm);
        vm->setSelectedStore(nullptr);
        QCOMPARE(vm->SelectedStore(), chosen);
        QCOMPARE(record->TL_STR_ID, Text("1"));
        vm->setSelectedStore(vm->Stores()->at(2));
        QCOMPARE(record->TL_STR_ID, Text("7"));
        QCOMPARE(raised.names, QStringList({"SelectedStore"}));
    }

    void stepGoneWhileConnectingEndsQuietly() {
        answerLogin(FakeReply(200, "\"" + admin.token + "\"").WithDelay(100));
        auto running = vm->Connect();
        vm.reset();
        Await(std::move(running));
        QCOMPARE(shop.Requests().size(), std::size_t(1));
    }
};

QTEST_GUILESS_MAIN(WizardShopStepTest)
#include "tst_wizardshopstep.moc"
