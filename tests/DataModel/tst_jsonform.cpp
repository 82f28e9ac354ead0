#include "DataModel/AdvancedAttributeMappingModel.h"
#include "DataModel/ComboModel.h"
#include "DataModel/ComboModelInt.h"
#include "DataModel/Enumerations.h"
#include "DataModel/Json.h"
#include "DataModel/RESTLoginModel.h"
#include "DataModel/RESTStoreModel.h"
#include "DataModel/SAPConnectionModel.h"
#include "DataModel/SAPSessionModel.h"
#include "DataModel/SelectionModel.h"
#include "DataModel/SelectionModelWithFilter.h"
#include "DataModel/ValidValuesModel.h"

#include "tests/support/Fixtures.h"

#include <QTest>

using TestSupport::J;
using TestSupport::Js;

namespace {
QByteArray q(const std::string& s) {
    return QByteArray::fromStdString(s);
}
} // namespace

class JsonFormTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newRecordsAreWrittenInOrdinalOrder_data() {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("ComboModel") << q(Json::ToJson(ComboModel{})) << J("{'Code':null,'Name':null}");
        QTest::newRow("ComboModelInt") << q(Json::ToJson(ComboModelInt{})) << J("{'Code':0,'Name':null}");
        QTest::newRow("SelectionModel")
            << q(Json::ToJson(SelectionModel{})) << J("{'Code':null,'IsSelected':false,'Name':null}");
        QTest::newRow("SelectionModelWithFilter")
            << q(Json::ToJson(SelectionModelWithFilter{}))
            << J("{'FilteredCollection':[],'FirstFilter':[],'SecondFilter':null}");
        QTest::newRow("AdvancedAttributeMappingModel")
            << q(Json::ToJson(AdvancedAttributeMappingModel{}))
            << J("{'ApplyTo':null,'ConfigurableProduct':0,'InputValidation':null,'IsSelected':false,"
                 "'MagentoID':0,'MappedUDF':null,'Scope':null,'Type':null,'UniqueValue':0,"
                 "'UseForSortInProductListing':0,'UseInAdvanceSearch':0,'UseInProductListing':0,"
                 "'UseInQuickSearch':0,'ValidValues':[],'ValueRequired':0,'VisibleInFrontEnd':0}");
        QTest::newRow("ValidValuesModel")
            << q(Json::ToJson(ValidValuesModel{}))
            << J("{'Code':null,'Description':null,'ECommerceCode':null,'ECommerceDesc':null,"
                 "'IsDefault':false,'Order':0}");
        QTest::newRow("SAPConnectionModel")
            << q(Json::ToJson(SAPConnectionModel{}))
            << J("{'Company':null,'DbPass':null,'DbUser':null,'LicenseServer':null,"
                 "'LicenseServerPort':0,'Password':null,'SelectedDBType':0,'Server':null,'User':null}");
        QTest::newRow("SAPSessionModel") << q(Json::ToJson(SAPSessionModel{})) << J("{'SessionID':null}");
        RESTLoginModel login;
        login.password = "";
        QTest::newRow("RESTLoginModel empty password")
            << q(Json::ToJson(login)) << J("{'password':'','username':null}");
        QTest::newRow("RESTStoreModel") << q(Json::ToJson(RESTStoreModel{}))
                                        << J("{'code':null,'default_group_id':0,'id':0,'name':null}");
    }
    void newRecordsAreWrittenInOrdinalOrder() {
        QFETCH(QByteArray, written);
        QFETCH(QByteArray, expected);
        QCOMPARE(written, expected);
    }

    void nestedRecordsAndListsRoundTrip() {
        AdvancedAttributeMappingModel m;
        m.MappedUDF = std::make_shared<ComboModel>();
        m.MappedUDF->Code = "U_COLOR";
        m.MappedUDF->Name = "Colour \"main\"\n";
        m.MagentoID = -1;
        auto v = std::make_shared<ValidValuesModel>();
        v->Code = "R";
        v->Order = 3;
        v->IsDefault = true;
        m.ValidValues->push_back(v);
        const std::string text = Json::ToJson(m);
        const auto back = Json::FromJson<AdvancedAttributeMappingModel>(text);
        QVERIFY(back);
        QCOMPARE(*back->MappedUDF->Name, std::string("Colour \"main\"\n"));
        QCOMPARE(back->MagentoID, -1);
        QCOMPARE(back->ValidValues->size(), std::size_t(1));
        QCOMPARE(back->ValidValues->at(0)->Order, 3);
        QVERIFY(back->ApplyTo == nullptr);
        QCOMPARE(Json::ToJson(*back), text);
    }

    void readingAcceptsAnyOrderAndSkipsUnknownKeys() {
        const auto list = Json::ListFromJson<List<RESTStoreModel>>(
            TestSupport::Js("[{'name':'Main','extension_attributes':{'a':[1,{'b':null}]},'id':1,'code':'base'"
                            ",'default_group_id':2},"
                            "{'id':0,'code':'admin'}]"));
        QVERIFY(list);
        QCOMPARE(list->size(), std::size_t(2));
        QCOMPARE(list->at(0)->id, 1);
        QCOMPARE(*list->at(0)->name, std::string("Main"));
        QCOMPARE(list->at(0)->default_group_id, 2);
        QCOMPARE(*list->at(1)->code, std::string("admin"));
        QVERIFY(!list->at(1)->name);
    }

    void keysAreMatchedWithTheirCase() {
        const auto r = Json::FromJson<ComboModel>(Js("{'code':'x','Name':'n'}"));
        QVERIFY(!r->Code);
        QCOMPARE(*r->Name, std::string("n"));
    }

    void keysAndTextsAreReadWhateverTheirSpacingAndEscapes() {
        const auto r = Json::FromJson<ComboModel>(
            std::string("{ \"Code\" :\n \"x\" , \"N\\u0061me\"\t:\"n\\\"q\" , \"\" : 1 , \"a\\\"\":2}"));
        QCOMPARE(*r->Code, std::string("x"));
        QCOMPARE(*r->Name, std::string("n\"q"));
    }

    void constructorValuesStandForMissingMembers() {
        const auto a = Json::FromJson<SelectionModelWithFilter>(Js("{'SecondFilter':[]}"));
        QVERIFY(a->FirstFilter && a->FirstFilter->empty());
        QVERIFY(a->FilteredCollection && a->FilteredCollection->empty());
        QVERIFY(a->SecondFilter && a->SecondFilter->empty());
        const auto b = Json::FromJson<SelectionModelWithFilter>(Js("{'FirstFilter':null}"));
        QVERIFY(!b->FirstFilter);
        QVERIFY(Json::FromJson<ComboModel>("{}"));
    }

    void nullTextReadsAbsentAndNullRootIsNoRecord() {
        const auto list = Json::ListFromJson<List<ComboModel>>(Js("[{'Code':null,'Name':'a'}]"));
        QVERIFY(!list->at(0)->Code);
        QVERIFY(!Json::ListFromJson<List<ComboModel>>("null"));
        QVERIFY(!Json::FromJson<ComboModel>(" null "));
        QVERIFY(Json::ListFromJson<List<ComboModel>>("[]")->empty());
    }

    void unreadableTextIsRefused_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("where");
        QTest::newRow("duplicate key") << J("[{'Code':1,'Name':'a','Code':1}]") << QByteArray("Code");
        QTest::newRow("duplicate unknown key") << J("[{'x':1,'x':1}]") << QByteArray("x");
        QTest::newRow("duplicate in skipped value") << J("[{'x':{'y':1,'y':2}}]") << QByteArray("y");
        QTest::newRow("null integer") << J("[{'Code':null}]") << QByteArray("$[0].Code");
        QTest::newRow("text for integer") << J("[{'Code':'1'}]") << QByteArray("$[0].Code");
        QTest::newRow("fraction for integer") << J("[{'Code':1.5}]") << QByteArray("$[0].Code");
        QTest::newRow("integer too large") << J("[{'Code':2147483648}]") << QByteArray("$[0].Code");
        QTest::newRow("number for text") << J("[{'Name':1}]") << QByteArray("$[0].Name");
        QTest::newRow("object for text") << J("[{'Name':{}}]") << QByteArray("$[0].Name");
        QTest::newRow("scalar entry") << J("[1]") << QByteArray("$[0]");
        QTest::newRow("null entry") << J("[{'Code':1},null]") << QByteArray("$[1]");
        QTest::newRow("object for list") << J("{'Code':1}") << QByteArray("array");
        QTest::newRow("not json") << J("[{'Code':1}] x") << QByteArray("byte");
        QTest::newRow("truncated") << J("[{'Code':1}") << QByteArray("byte");
    }
    void unreadableTextIsRefused() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, where);
        try {
            (void)Json::ListFromJson<List<ComboModelInt>>(text.toStdString());
            QFAIL("read without error");
        } catch (const Json::ReadError& e) {
            QVERIFY2(QByteArray(e.what()).contains(where), e.what());
        }
    }

    // The text is read from a buffer with room after it, so the reader may look past its end: whatever
    // stands there, the verdict is the same.
    void textsThatAreNoJsonAreRefusedWhateverFollowsThem_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("colon after a text, then a bracket") << J("[{'Code':'x':]}]");
        QTest::newRow("colon after a text, then an object") << J("[{'Code':'A':{'IsSelected':true}]}]");
        QTest::newRow("colon after a skipped text") << J("[{'x':'y':]}]");
        QTest::newRow("colon after a text, then a value") << J("[{'Code':'x':'y'}]");
        QTest::newRow("two colons") << J("[{'Code'::'x'}]");
        QTest::newRow("colon after a Boolean") << J("[{'IsSelected':true:]}]");
        QTest::newRow("colon after a number, skipped") << J("[{'x':1:]}]");
        QTest::newRow("text right after a text") << J("[{'Code':'x''y'}]");
        QTest::newRow("colon in an array") << J("[{'x':['a':1]}]");
        QTest::newRow("open text at the end") << J("[{'Code':'x");
    }
    void textsThatAreNoJsonAreRefusedWhateverFollowsThem() {
        QFETCH(QByteArray, text);
        const std::string soup = "\"]}]}]}]}]}]}]}]}";
        for (const std::string& after : {std::string(), std::string(16, ' '), soup, std::string(16, '\0')}) {
            std::string buffer = text.toStdString();
            buffer.reserve(buffer.size() + 64);
            const std::size_t size = buffer.size();
            buffer += after;
            try {
                const auto list = Json::ListFromJson<List<SelectionModel>>(
                    Json::Input(buffer.data(), size, buffer.capacity()));
                QFAIL(qPrintable(QStringLiteral("read %1 entries").arg(list ? list->size() : 0)));
            } catch (const Json::ReadError&) {
            }
        }
    }

    void readerFaultsAreNamed_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("bytes that are no UTF-8")
            << QByteArray("[{\"Name\":\"\xE9t\xE9\"}]") << QStringLiteral("the text is not valid UTF-8");
        QTest::newRow("no UTF-8 under an unknown key")
            << QByteArray("[{\"x\":[\"\xC3\"]}]") << QStringLiteral("the text is not valid UTF-8");
        QTest::newRow("nested too deep under an unknown key")
            << "[{\"x\":" + QByteArray(300, '[') + QByteArray(300, ']') + "}]"
            << QStringLiteral("the text nests deeper than 256 levels");
        QTest::newRow("duplicate after many unknown keys")
            << J("[{'a':1,'b':2,'c':3,'d':4,'a':5}]") << QStringLiteral("$[0]: the key \"a\" occurs twice");
        QTest::newRow("duplicate spelt with an escape")
            << J("[{'Code':1,'\\u0043ode':2}]") << QStringLiteral("$[0]: the key \"Code\" occurs twice");
        QTest::newRow("duplicate deep in a skipped value")
            << J("[{'x':[1,{'y':[2,{'y':1,'y':2}]}]}]")
            << QStringLiteral("$[0].x[1].y[1]: the key \"y\" occurs twice");
        QTest::newRow("number JSON does not write, skipped")
            << J("[{'x':01}]")
            << QStringLiteral("not valid JSON at byte 6 (near $[0].x): the number 01 is not written as JSON "
                              "writes numbers");
        QTest::newRow("bad escape, skipped")
            << J("[{'x':'\\q'}]")
            << QStringLiteral("not valid JSON at byte 10 (near $[0].x): Problem while parsing a string");
        QTest::newRow("exponent for an integer")
            << J("[{'Code':1e2}]") << QStringLiteral("$[0].Code: the number 1e2 is not a 32-bit integer");
        QTest::newRow("below the 32-bit range")
            << J("[{'Code':-2147483649}]")
            << QStringLiteral("$[0].Code: the number does not fit a 32-bit integer");
        QTest::newRow("left open")
            << J("[{'Code':1}")
            << QStringLiteral(
                   "not valid JSON at byte 11, its end: a text, array or object left open, or more "
                   "after the value");
    }
    void readerFaultsAreNamed() {
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        try {
            (void)Json::ListFromJson<List<ComboModelInt>>(text.toStdString());
            QFAIL("read without error");
        } catch (const Json::ReadError& e) {
            QCOMPARE(QString::fromUtf8(e.what()), message);
        }
    }

    void textReadFromABufferWithRoomIsReadInPlace() {
        std::string text = Js("[{'Code':7,'Name':'seven'}]");
        text.reserve(text.size() + 64);
        const auto list = Json::ListFromJson<List<ComboModelInt>>(Json::Input(text));
        QCOMPARE(list->size(), std::size_t(1));
        QCOMPARE(*list->at(0)->Name, std::string("seven"));
        const std::string tight = Js("[{'Code':8}]");
        QCOMPARE(Json::ListFromJson<List<ComboModelInt>>(std::string_view(tight))->at(0)->Code, 8);
    }

    void longListsReadLikeShortOnes() {
        std::string text = "[";
        const int entries = 150000;
        for (int i = 0; i < entries; ++i)
            text += (i ? ", " : "") + Js("{'Code':") + std::to_string(i) +
                    Js(",'Name':'a \\'quoted\\' name \\\\','x':[1,{'y':'}]'}]}");
        text += " ]";
        QVERIFY(text.size() > 8u * 1024 * 1024); // read in batches
        const auto list = Json::ListFromJson<List<ComboModelInt>>(text);
        QCOMPARE(list->size(), std::size_t(entries));
        QCOMPARE(list->at(149999)->Code, 149999);
        QCOMPARE(*list->at(31000)->Name, std::string("a \"quoted\" name \\"));

        const std::string late = "\"Code\":145000,";
        std::string faulty = text;
        const std::size_t at = faulty.find(late);
        faulty.replace(at, late.size(), "\"Code\":null,");
        try {
            (void)Json::ListFromJson<List<ComboModelInt>>(faulty);
            QFAIL("read without error");
        } catch (const Json::ReadError& e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("$[145000].Code: null is not allowed for a 32-bit integer"));
        }
        faulty = text;
        faulty.replace(at, late.size(), "\"Code\":14500x,");
        try {
            (void)Json::ListFromJson<List<ComboModelInt>>(faulty);
            QFAIL("read without error");
        } catch (const Json::ReadError& e) {
            const std::string expected = "not valid JSON at byte " + std::to_string(at + 7);
            QVERIFY2(std::string(e.what()).rfind(expected, 0) == 0, e.what());
        }
    }

    void flatBodyKeepsInsertionOrder() {
        Json::FlatBody body;
        body.Add("eCommerceSession", "s\"2");
        body.Add("ERPDB", std::nullopt);
        body.Add("eCommerceID", "7");
        const QByteArray expected = J("{'eCommerceSession':'s\\'2','ERPDB':null,'eCommerceID':'7'}");
        QCOMPARE(q(body.ToJson()), expected);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, body.Add("ERPDB", "x"));
    }

    void enumerationTextForm_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("SAP") << QString::fromStdString(ToText(EnERPType::SAP)) << "SAP";
        QTest::newRow("ERP 0") << QString::fromStdString(ToText(static_cast<EnERPType>(0))) << "0";
        QTest::newRow("Magento") << QString::fromStdString(ToText(EnEcommerceType::Magento)) << "Magento";
        QTest::newRow("shop -1") << QString::fromStdString(ToText(static_cast<EnEcommerceType>(-1))) << "-1";
        QTest::newRow("ReserveInvoice")
            << QString::fromStdString(ToText(static_cast<EnDocuments>(4))) << "ReserveInvoice";
        QTest::newRow("ProductFields")
            << QString::fromStdString(ToText(static_cast<EnSelectionType>(9))) << "ProductFields";
        QTest::newRow("AddonERPUdfs")
            << QString::fromStdString(ToText(EnMaintenanceType::AddonERPUdfs)) << "AddonERPUdfs";
    }
    void enumerationTextForm() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    void enumerationMembersAscend() {
        const auto members = AllMembers<EnEcommerceType>();
        QCOMPARE(members.size(), std::size_t(4));
        QCOMPARE(static_cast<int>(members[3].first), 3);
        QCOMPARE(QString::fromUtf8(members[3].second.data(), members[3].second.size()),
                 QString("BigCommerce"));
    }
};

QTEST_APPLESS_MAIN(JsonFormTest)
#include "tst_jsonform.moc"
