#include "ViewModels/StaticViewModel.h"

#include "DataModel/SelectionModelWithFilter.h"

#include "tests/support/Await.h"
#include "tests/support/FakeService.h"
#include "tests/support/Fixtures.h"
#include "tests/support/ServiceContext.h"

#include <QTest>

#include <functional>
#include <vector>

using ServiceProtocol::ServiceRequest;
using TestSupport::Await;
using TestSupport::FakeReply;
using TestSupport::FakeService;
using TestSupport::J;

namespace {

QStringList codes(const ListPtr<ComboModel>& list) {
    QStringList out;
    for (const auto& entry : *list)
        out << QString::fromStdString(entry->Code.value_or("<absent>"));
    return out;
}

QStringList codes(const ListPtr<ComboModelInt>& list) {
    QStringList out;
    for (const auto& entry : *list)
        out << QString::number(entry->Code);
    return out;
}

struct ValueListRead {
    QByteArray path;
    bool integerCodes;
    std::function<QStringList()> run;
};

const std::vector<ValueListRead>& valueListReads() {
    using S = StaticViewModel;
    static const std::vector<ValueListRead> reads = {
        {"/SAP/GetPriceLists", false, [] { return codes(Await(S::GetPriceLists())); }},
        {"/SAP/GetBPs", false, [] { return codes(Await(S::GetBPs())); }},
        {"/SAP/GetSalesEmp", true, [] { return codes(Await(S::GetSalesEmployee())); }},
        {"/SAP/GetBPGroups", true, [] { return codes(Await(S::GetBPGroups())); }},
        {"/SAP/GetItemCodeFields", false, [] { return codes(Await(S::GetItemCodeFields())); }},
        {"/SAP/GetTaxCodesList", false, [] { return codes(Await(S::GetTaxCodesFields())); }},
        {"/SAP/GetFreightsList", false, [] { return codes(Await(S::GetFreights())); }},
        {"/SAP/GetPaymtTrm", true, [] { return codes(Await(S::GetPaymentTerms())); }},
    };
    return reads;
}

// -1 for no list at all.
int countOf(const ListPtr<ComboModel>& list) {
    return list ? static_cast<int>(list->size()) : -1;
}

} // namespace

class ValueListReadsTest : public QObject {
    Q_OBJECT
    FakeService fake;

private Q_SLOTS:
    void init() {
        fake.Reset();
        TestSupport::ResetServiceContext(fake.BaseUrl());
    }

    void eachReadAsksForItsPathWithTheCompanyDatabase_data() {
        QTest::addColumn<int>("read");
        for (std::size_t i = 0; i < valueListReads().size(); ++i)
            QTest::newRow(valueListReads()[i].path.constData()) << static_cast<int>(i);
    }
    void eachReadAsksForItsPathWithTheCompanyDatabase() {
        QFETCH(int, read);
        const ValueListRead& r = valueListReads()[static_cast<std::size_t>(read)];
        fake.Script("GET", r.path,
                    FakeReply(200, r.integerCodes
                                       ? J("[{'Code':3,'Name':'Three'},{'Code':-1,'Name':null}]")
                                       : J("[{'Code':'P1','Name':'Retail'},{'Name':'x','Code':null}]")));
        StaticViewModel::TL_STR_SAP_C_DB = "SBO_DEMO";
        StaticViewModel::TLToken = "tok-1";
        QCOMPARE(r.run(), r.integerCodes ? QStringList({"3", "-1"}) : QStringList({"P1", "<absent>"}));
        QCOMPARE(fake.Requests().size(), 1u);
        const auto& seen = fake.Last();
        QCOMPARE(seen.Method, QByteArray("GET"));
        QCOMPARE(seen.Path, r.path);
        QCOMPARE(seen.Query, QByteArray("prmDB=SBO_DEMO"));
        QCOMPARE(seen.Header("Authorization"), QByteArray("Bearer tok-1"));
        QCOMPARE(seen.Header("Content-Type"), QByteArray("application/json; charset=UTF-8"));
        QCOMPARE(seen.Body, QByteArray());
    }

    void orderFieldsNameTheDocumentKind_data() {
        QTest::addColumn<int>("document");
        QTest::addColumn<int>("unused");
        QTest::addColumn<QByteArray>("query");
        QTest::newRow("SalesOrder") << 1 << 0 << QByteArray("prmDB=SBO&pData=SalesOrder");
        QTest::newRow("second argument changes nothing")
            << 1 << 77 << QByteArray("prmDB=SBO&pData=SalesOrder");
        QTest::newRow("DebitMemo") << 6 << 0 << QByteArray("prmDB=SBO&pData=DebitMemo");
        QTest::newRow("no member of the enumeration") << 42 << 0 << QByteArray("prmDB=SBO&pData=42");
    }
    void orderFieldsNameTheDocumentKind() {
        QFETCH(int, document);
        QFETCH(int, unused);
        QFETCH(QByteArray, query);
        fake.Script("GET", "/SAP/GetOrderFields", FakeReply(200, J("[{'Code':'U_X','Name':'X'}]")));
        StaticViewModel::TL_STR_SAP_C_DB = "SBO";
        const auto list = Await(StaticViewModel::GetOrderFields(static_cast<EnDocuments>(document), unused));
        QCOMPARE(codes(list), QStringList{"U_X"});
        QCOMPARE(fake.Last().Path, QByteArray("/SAP/GetOrderFields"));
        QCOMPARE(fake.Last().Query, query);
    }

    void readWithoutTokenStillSendsBearer() {
        fake.Script("GET", "/SAP/GetBPs", FakeReply(200, "[]"));
        (void)Await(StaticViewModel::GetBPs());
        QCOMPARE(fake.Last().Header("Authorization"), QByteArray("Bearer "));
    }

    void addressIsTheServiceAddressFollowedByThePath_data() {
        QTest::addColumn<QByteArray>("suffix");
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("base path kept") << QByteArray("/tradeloom") << QByteArray("/tradeloom/SAP/GetBPs");
        QTest::newRow("trailing slash doubles")
            << QByteArray("/tradeloom/") << QByteArray("/tradeloom//SAP/GetBPs");
    }
    void addressIsTheServiceAddressFollowedByThePath() {
        QFETCH(QByteArray, suffix);
        QFETCH(QByteArray, path);
        StaticViewModel::TLUrl = fake.BaseUrl() + suffix.toStdString();
        StaticViewModel::TL_STR_SAP_C_DB = "D";
        QCOMPARE(ServiceRequest::Read("/SAP/GetBPs?prmDB=D").Address(),
                 fake.BaseUrl() + path.toStdString() + "?prmDB=D");
        fake.Script("GET", path, FakeReply(200, J("[{'Code':'C1','Name':'n'}]")));
        QCOMPARE(codes(Await(StaticViewModel::GetBPs())), QStringList{"C1"});
        QCOMPARE(fake.Last().Query, QByteArray("prmDB=D"));
    }

    void addressThatIsNoUrlSendsNothingAndYieldsAnEmptyList_data() {
        QTest::addColumn<bool>("unset");
        QTest::newRow("Please Specify") << false;
        QTest::newRow("absent") << true;
    }
    void addressThatIsNoUrlSendsNothingAndYieldsAnEmptyList() {
        QFETCH(bool, unset);
        StaticViewModel::TLUrl = unset ? Text() : Text("Please Specify");
        const auto prices = Await(StaticViewModel::GetPriceLists());
        QVERIFY(prices);
        QVERIFY(prices->empty());
        const auto terms = Await(StaticViewModel::GetPaymentTerms());
        QVERIFY(terms);
        QVERIFY(terms->empty());
        QVERIFY(fake.Requests().empty());
    }

    void storeQueryCarriesEachValueEncoded_data() {
        QTest::addColumn<QString>("db");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("erp");
        QTest::addColumn<int>("shop");
        QTest::addColumn<QByteArray>("query");
        QTest::newRow("plain values unchanged")
            << "DB1"
            << "7" << 1 << 1
            << QByteArray("?prmDB=DB1&prmeCommerce=7&prmERPType=SAP&prmeCommerceType=Magento");
        QTest::newRow("unreserved characters unchanged")
            << "SBO_DEMO-2.x~"
            << "a1" << 2 << 3
            << QByteArray(
                   "?prmDB=SBO_DEMO-2.x~&prmeCommerce=a1&prmERPType=Dynamics&prmeCommerceType=BigCommerce");
        QTest::newRow("nothing set") << QString() << QString() << 0 << 0
                                     << QByteArray(
                                            "?prmDB=&prmeCommerce=&prmERPType=0&prmeCommerceType=MIVA");
        QTest::newRow("delimiters and blank encoded")
            << "A&B=C#D E+F"
            << "7&prmDB=X" << 1 << 9
            << QByteArray("?prmDB=A%26B%3DC%23D%20E%2BF&prmeCommerce=7%26prmDB%3DX&prmERPType=SAP&"
                          "prmeCommerceType=9");
        QTest::newRow("non-ASCII as UTF-8")
            << QStringLiteral("Bäckerei") << "1" << 1 << 1
            << QByteArray("?prmDB=B%C3%A4ckerei&prmeCommerce=1&prmERPType=SAP&"
                          "prmeCommerceType=Magento");
    }
    void storeQueryCarriesEachValueEncoded() {
        QFETCH(QString, db);
        QFETCH(QString, id);
        QFETCH(int, erp);
        QFETCH(int, shop);
        QFETCH(QByteArray, query);
        StaticViewModel::TL_STR_SAP_C_DB = db.isNull() ? Text() : Text(db.toStdString());
        StaticViewModel::TL_STR_ID = id.isNull() ? Text() : Text(id.toStdString());
        StaticViewModel::TL_STR_ERPTYPE = static_cast<EnERPType>(erp);
        StaticViewModel::TL_STR_ECTYPE = static_cast<EnEcommerceType>(shop);
        QCOMPARE(QByteArray::fromStdString(StaticViewModel::StoreQuery()), query);

        fake.Script("GET", "/Store/Probe", FakeReply(200, "[]"));
        (void)Await(ServiceProtocol::ReadList<ComboModel>(
            ServiceRequest::Read("/Store/Probe" + StaticViewModel::StoreQuery())));
        const auto& seen = fake.Last();
        QCOMPARE("?" + seen.Query, query);
        QCOMPARE(seen.QueryValue("prmDB").value_or("<absent>"), db.toUtf8());
        QCOMPARE(seen.QueryValue("prmeCommerce").value_or("<absent>"), id.toUtf8());
        QCOMPARE(seen.Query.count('&'), 3);
    }

    void companyDatabaseWithDelimitersReachesTheServiceWhole() {
        fake.Script("GET", "/SAP/GetFreightsList", FakeReply(200, "[]"));
        StaticViewModel::TL_STR_SAP_C_DB = "Sales & Co=1 #2";
        (void)Await(StaticViewModel::GetFreights());
        QCOMPARE(fake.Last().Query, QByteArray("prmDB=Sales%20%26%20Co%3D1%20%232"));
        QCOMPARE(fake.Last().QueryValue("prmDB"), QByteArray("Sales & Co=1 #2"));
    }

    void replyIsReadByTheServiceRules_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("drop");
        QTest::addColumn<int>("count");
        QTest::newRow("entries") << 200 << J("[{'Code':'A','Name':'a'},{'Code':'B','Name':'b'}]") << false
                                 << 2;
        QTest::newRow("JSON null gives no list") << 200 << QByteArray("null") << false << -1;
        QTest::newRow("empty 200 gives an empty list") << 200 << QByteArray() << false << 0;
        QTest::newRow("empty array") << 200 << QByteArray(" [ ] ") << false << 0;
        QTest::newRow("duplicated key gives an empty list")
            << 200 << J("[{'Code':'A','Name':'a','Code':'B'}]") << false << 0;
        QTest::newRow("not JSON gives an empty list") << 200 << QByteArray("<html>") << false << 0;
        QTest::newRow("failure status gives an empty list")
            << 500 << J("[{'Code':'A','Name':'a'}]") << false << 0;
        QTest::newRow("dropped connection gives an empty list") << 200 << QByteArray() << true << 0;
    }
    void replyIsReadByTheServiceRules() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, drop);
        QFETCH(int, count);
        fake.Script("GET", "/SAP/GetPriceLists", drop ? FakeReply::Dropped() : FakeReply(status, body));
        QCOMPARE(countOf(Await(StaticViewModel::GetPriceLists())), count);
    }

    void readsStartedOneAfterTheOtherKeepTheirOwnDatabase() {
        fake.Script("GET", "/SAP/GetBPs", [](const TestSupport::RecordedRequest& request) {
            const QByteArray db = request.QueryValue("prmDB").value_or("");
            return FakeReply(200, "[{\"Code\":\"" + db + "\",\"Name\":null}]")
                .WithDelay(db == "FIRST" ? 300 : 0);
        });
        std::vector<QString> arrived;
        const auto track = [&arrived](QCoro::Task<ListPtr<ComboModel>> read) -> QCoro::Task<QStringList> {
            const QStringList result = codes(co_await std::move(read));
            arrived.push_back(result.value(0));
            co_return result;
        };
        StaticViewModel::TL_STR_SAP_C_DB = "FIRST";
        auto first = track(StaticViewModel::GetBPs());
        StaticViewModel::TL_STR_SAP_C_DB = "SECOND";
        auto second = track(StaticViewModel::GetBPs());
        StaticViewModel::TL_STR_SAP_C_DB = "LATER";
        QCOMPARE(Await(std::move(first)), QStringList{"FIRST"});
        QCOMPARE(Await(std::move(second)), QStringList{"SECOND"});
        QCOMPARE(arrived, (std::vector<QString>{"SECOND", "FIRST"}));
    }

    void booleanReplyIsTheWordInAnyCase_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("result");
        QTest::newRow("true") << 200 << QByteArray("true") << true;
        QTest::newRow("True with blanks around") << 200 << QByteArray(" True\r\n") << true;
        QTest::newRow("FALSE") << 200 << QByteArray("FALSE") << false;
        QTest::newRow("empty") << 200 << QByteArray() << false;
        QTest::newRow("other word") << 200 << QByteArray("yes") << false;
        QTest::newRow("quoted") << 200 << QByteArray("\"true\"") << false;
        QTest::newRow("failure status") << 400 << QByteArray("true") << false;
    }
    void booleanReplyIsTheWordInAnyCase() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, result);
        fake.Script("POST", "/Store/Probe", FakeReply(status, body));
        const auto write = ServiceRequest::Write("/Store/Probe" + StaticViewModel::StoreQuery(), "[]");
        QCOMPARE(Await(ServiceProtocol::ReadBoolean(write)), result);
        QCOMPARE(fake.Last().Body, QByteArray("[]"));
        QCOMPARE(fake.Last().Header("Content-Type"), QByteArray("application/json; charset=UTF-8"));
    }

    void recordReadGivesNewRecordWhenEmptyAndNoneForNull_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("present");
        QTest::addColumn<int>("firstFilter");
        QTest::newRow("empty reply") << QByteArray() << true << 0;
        QTest::newRow("null") << QByteArray("null") << false << 0;
        QTest::newRow("record") << J("{'FirstFilter':[{'Code':'A','Name':'a','IsSelected':true}]}") << true
                                << 1;
        QTest::newRow("unreadable") << J("{'FirstFilter':7}") << true << 0;
    }
    void recordReadGivesNewRecordWhenEmptyAndNoneForNull() {
        QFETCH(QByteArray, body);
        QFETCH(bool, present);
        QFETCH(int, firstFilter);
        fake.Script("GET", "/SAP/Probe", FakeReply(200, body));
        const auto record = Await(ServiceProtocol::ReadRecord<SelectionModelWithFilter>(
            ServiceRequest::Read("/SAP/Probe" + StaticViewModel::StoreQuery())));
        QCOMPARE(static_cast<bool>(record), present);
        if (record)
            QCOMPARE(static_cast<int>(record->FirstFilter->size()), firstFilter);
    }
};

QTEST_GUILESS_MAIN(ValueListReadsTest)
#include "tst_valuelistreads.moc"
