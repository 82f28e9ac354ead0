#include "DataModel/Json.h"
#include "ViewModels/StoreTreeViewModel.h"

#include "tests/support/Fixtures.h"
#include "tests/support/RaisedNames.h"

#include <QTest>

#include <nlohmann/json.hpp>

#include <set>

using TestSupport::Js;

namespace {
Ref<ComboModel> combo(Text code, Text name = std::nullopt) {
    auto c = std::make_shared<ComboModel>();
    c->Code = std::move(code);
    c->Name = std::move(name);
    return c;
}

Ref<ComboModelInt> comboInt(Int32 code) {
    auto c = std::make_shared<ComboModelInt>();
    c->Code = code;
    return c;
}
} // namespace

class StoreTreeViewModelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newStoreHoldsThirteenDistinctPlaceholders() {
        StoreTreeViewModel s;
        std::set<const void*> placeholders = {s.DefaultAccountCustomer().get(),
                                              s.DefaultSalesEmployee().get(),
                                              s.DefaultCustomerGroup().get(),
                                              s.RetailPriceList().get(),
                                              s.SelectedPaymentTermsModel().get(),
                                              s.SelectedDocTypeForStatusUpdateModel().get(),
                                              s.SelectedTaxModel().get(),
                                              s.SelectedFreightModel().get(),
                                              s.SelectedFreightForTaxModel().get(),
                                              s.SelectedFreightForDiscountModel().get(),
                                              s.SelectedOrderFieldsModel().get(),
                                              s.SelectedItemCode().get(),
                                              s.SelectedItemName().get()};
        QCOMPARE(placeholders.size(), std::size_t(13));
        QVERIFY(!placeholders.count(nullptr));
        QVERIFY(!s.DefaultAccountCustomer()->Code);
        QCOMPARE(s.DefaultSalesEmployee()->Code, 0);
        QVERIFY(!s.FreightModelCollection() && !s.PaymentTermsModelCollection() &&
                !s.ProductCodeFieldCollection());
        QVERIFY(!s.WhLvlAvailable() && !s.WhLvlStock() && !s.WhLvlCustom());
        QCOMPARE(s.SelectedIndexDocForStatusUpdate(), 0);
        QVERIFY(!s.TL_STR_ACCNT_CUS && !s.Icon() && !s.DocumentStoreProc() && !s.ERPSession());
    }

    void selectionStoresAnotherEntryWritesItsCodeAndNotifies() {
        StoreTreeViewModel s;
        TestSupport::RaisedNames n(s);
        auto a = combo("C1");
        s.setDefaultAccountCustomer(a);
        QCOMPARE(*s.TL_STR_ACCNT_CUS, std::string("C1"));
        QCOMPARE(n.names, QStringList({"DefaultAccountCustomer"}));

        s.TL_STR_ACCNT_CUS = "changed";
        s.setDefaultAccountCustomer(a); // the very object held: nothing
        QCOMPARE(*s.TL_STR_ACCNT_CUS, std::string("changed"));
        QCOMPARE(n.names.size(), 1);

        s.setDefaultAccountCustomer(combo("C1")); // equal contents, other object: stored again
        QCOMPARE(*s.TL_STR_ACCNT_CUS, std::string("C1"));
        QCOMPARE(n.names.size(), 2);

        s.setDefaultAccountCustomer(nullptr); // absent: ignored
        QVERIFY(s.DefaultAccountCustomer());
        QCOMPARE(n.names.size(), 2);

        s.setDefaultSalesEmployee(comboInt(12));
        QCOMPARE(s.TL_STR_AC_DSP, 12);
        s.setSelectedDocTypeForStatusUpdateModel(combo(std::nullopt));
        QVERIFY(!s.TL_STR_OR_DTUFP);
        QCOMPARE(n.names.last(), QString("SelectedDocTypeForStatusUpdateModel"));
    }

    void notifyingCollectionsNotifyOnAnotherObjectOnly() {
        StoreTreeViewModel s;
        TestSupport::RaisedNames n(s);
        auto list = std::make_shared<Platform::ObservableList<ComboModelInt>>();
        s.setPaymentTermsModelCollection(list);
        s.setPaymentTermsModelCollection(list);
        s.setPaymentTermsModelCollection(nullptr);
        s.setPaymentTermsModelCollection(nullptr);
        QCOMPARE(n.names, QStringList({"PaymentTermsModelCollection", "PaymentTermsModelCollection"}));
        s.setFreightModelCollection(std::make_shared<Platform::ObservableList<ComboModel>>());
        s.setDocumentStoreProc(std::string("proc"));
        s.setIcon(std::string("x"));
        QCOMPARE(n.names.size(), 2);
        QCOMPARE(*s.DocumentStoreProc(), std::string("proc"));
    }

    void warehouseSwitchesSetTheLevel() {
        StoreTreeViewModel s;
        TestSupport::RaisedNames n(s);
        s.setWhLvlAvailable(true);
        QCOMPARE(s.TL_STR_WH_LEVL, 0);
        s.setWhLvlCustom(true);
        QCOMPARE(s.TL_STR_WH_LEVL, 2);
        QVERIFY(s.WhLvlCustom() && !s.WhLvlAvailable() && !s.WhLvlStock());
        QCOMPARE(n.names, QStringList({"WhLvlAvailable", "WhLvlCustom"}));

        s.setWhLvlStock(true);
        s.TL_STR_WH_LEVL = 9;
        s.setWhLvlStock(false); // false never acts
        s.setWhLvlStock(true);  // already true: nothing
        QVERIFY(s.WhLvlStock());
        QCOMPARE(s.TL_STR_WH_LEVL, 9);
        QCOMPARE(n.names, QStringList({"WhLvlAvailable", "WhLvlCustom", "WhLvlStock"}));
    }

    void documentIndexFrontsItsColumn() {
        StoreTreeViewModel s;
        TestSupport::RaisedNames n(s);
        s.TL_STR_OR_DTUP = 4;
        QCOMPARE(s.SelectedIndexDocForStatusUpdatePayment(), 4);
        s.setSelectedIndexDocForStatusUpdatePayment(4);
        QVERIFY(n.names.isEmpty());
        s.setSelectedIndexDocForStatusUpdatePayment(2);
        QCOMPARE(s.TL_STR_OR_DTUP, Int16(2));
        QVERIFY(n.names.contains("SelectedIndexDocForStatusUpdatePayment"));
    }

    void storeIsWrittenAsRecordThenOwnMembers() {
        StoreTreeViewModel s;
        s.setERPSession(std::string("E1"));
        const std::string text = Json::ToJson(s);
        const auto tree = nlohmann::ordered_json::parse(text);
        QCOMPARE(tree.size(), std::size_t(133 + 35));
        std::vector<std::string> keys;
        for (auto it = tree.begin(); it != tree.end(); ++it)
            keys.push_back(it.key());
        QCOMPARE(keys[0], std::string("TL_STR_ACCNT_AMA"));
        QCOMPARE(keys[132], std::string("TL_USR_NAME"));
        QCOMPARE(keys[133], std::string("DefaultAccountCustomer"));
        QCOMPARE(keys[134], std::string("DefaultAccountCustomerCollection"));
        QCOMPARE(keys[166], std::string("WhLvlStock"));
        QCOMPARE(keys[167], std::string("eCommerceSession"));
        QVERIFY(std::is_sorted(keys.begin() + 133, keys.end()));
        QCOMPARE(tree["DefaultAccountCustomer"].dump(), std::string("{\"Code\":null,\"Name\":null}"));
        QCOMPARE(tree["DefaultSalesEmployee"].dump(), std::string("{\"Code\":0,\"Name\":null}"));
        QVERIFY(tree["FreightModelCollection"].is_null());
        QCOMPARE(tree["ERPSession"].get<std::string>(), std::string("E1"));
        QCOMPARE(tree["SelectedIndexDocForStatusUpdate"].get<int>(), 0);
    }

    void readingRunsTheSetterRulesInJsonOrder() {
        const auto s = Json::FromJson<StoreTreeViewModel>(
            Js("{'TL_STR_ACCNT_CUS':'FROM_COLUMN','TL_STR_OR_DTU':3,'TL_STR_WH_LEVL':1,"
               "'DefaultAccountCustomer':{'Code':'FROM_SELECTION','Name':'Acme'},"
               "'FreightModelCollection':[{'Code':'F1','Name':'Road'}],"
               "'SelectedIndexDocForStatusUpdate':3,'WhLvlStock':false,'WhLvlCustom':true,"
               "'eCommerceSession':'tok'}"));
        QVERIFY(s);
        QCOMPARE(*s->TL_STR_ACCNT_CUS, std::string("FROM_SELECTION"));
        QCOMPARE(*s->DefaultAccountCustomer()->Name, std::string("Acme"));
        QCOMPARE(s->FreightModelCollection()->size(), std::size_t(1));
        QVERIFY(!s->FreightForTaxModelCollection());
        QCOMPARE(s->TL_STR_WH_LEVL, 2);
        QVERIFY(s->WhLvlCustom());
        QCOMPARE(s->TL_STR_OR_DTU, Int16(3));
        QCOMPARE(*s->eCommerceSession(), std::string("tok"));
        QVERIFY(s->RetailPriceList()); // placeholders stand for what the text lacks
        // The round trip gives the same text.
        QCOMPARE(Json::ToJson(*Json::FromJson<StoreTreeViewModel>(Json::ToJson(*s))), Json::ToJson(*s));
    }

    void unreadableStoreListYieldsNoStores() {
        QVERIFY_THROWS_EXCEPTION(Json::ReadError,
                                 (void)Json::ListFromJson<List<StoreTreeViewModel>>(
                                     Js("[{'TL_STR_ID':'1'},{'SelectedIndexDocForStatusUpdate':null}]")));
    }
};

QTEST_GUILESS_MAIN(StoreTreeViewModelTest)
#include "tst_storetreeviewmodel.moc"
