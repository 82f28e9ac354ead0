#include "DataModel/Json.h"
#include "DataModel/StoreForWizardModel.h"
#include "DataModel/TL_STORES.h"

#include "tests/support/Fixtures.h"

#include <QTest>

#include <nlohmann/json.hpp>

using TestSupport::Js;

namespace {
// Member names of a written object, in the order written.
QStringList keysOf(const std::string& text) {
    QStringList keys;
    struct Keys : nlohmann::json_sax<nlohmann::json> {
        QStringList* out;
        int depth = 0;
        bool null() override { return true; }
        bool boolean(bool) override { return true; }
        bool number_integer(number_integer_t) override { return true; }
        bool number_unsigned(number_unsigned_t) override { return true; }
        bool number_float(number_float_t, const string_t&) override { return true; }
        bool string(string_t&) override { return true; }
        bool binary(binary_t&) override { return true; }
        bool start_object(std::size_t) override { return ++depth, true; }
        bool key(string_t& k) override {
            if (depth == 1)
                out->append(QString::fromStdString(k));
            return true;
        }
        bool end_object() override { return --depth, true; }
        bool start_array(std::size_t) override { return ++depth, true; }
        bool end_array() override { return --depth, true; }
        bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
            return false;
        }
    } sax;
    sax.out = &keys;
    nlohmann::json::sax_parse(text, &sax);
    return keys;
}

bool ordinalSorted(const QStringList& keys) {
    for (qsizetype i = 1; i < keys.size(); ++i)
        if (!(keys[i - 1].toStdString() < keys[i].toStdString()))
            return false;
    return true;
}
} // namespace

class StoreRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newStoreIsWrittenWholeInOrdinalOrder() {
        const std::string text = Json::ToJson(TL_STORES{});
        const QStringList keys = keysOf(text);
        QCOMPARE(keys.size(), 133);
        QCOMPARE(keys.first(), QString("TL_STR_ACCNT_AMA"));
        QCOMPARE(keys.last(), QString("TL_USR_NAME"));
        QVERIFY(ordinalSorted(keys));
        const auto tree = nlohmann::json::parse(text);
        QVERIFY(tree["TL_STR_ACCNT_AMA"].is_boolean() && !tree["TL_STR_ACCNT_AMA"].get<bool>());
        QVERIFY(tree["TL_STR_ID"].is_null());
        QVERIFY(tree["TL_STR_OR_PAS"].is_null());
        QVERIFY(tree["TL_STR_SAP_SRVR_T"].is_null());
        QVERIFY(tree["TL_STR_PL_MV_PR"].is_null());
        QCOMPARE(tree["TL_STR_FTP_PORT"].dump(), std::string("0"));
        QCOMPARE(tree["TL_STR_OR_SDT"].dump(), std::string("0"));
        QCOMPARE(tree["TL_STR_OR_DTU"].dump(), std::string("0"));
    }

    void wizardRecordIsWrittenInItsOrder() {
        StoreForWizardModel w;
        w.TL_STR_USR = "admin";
        w.TL_STR_SAP_SRVR_T = 3;
        const QStringList keys = keysOf(Json::ToJson(w));
        const QStringList expected = {
            "TL_STR_ACCNT_SYN", "TL_STR_CAT_SYNC",  "TL_STR_DB",         "TL_STR_DB_ADR",
            "TL_STR_DOM",       "TL_STR_ECTYPE",    "TL_STR_ERPTYPE",    "TL_STR_FIRST_SYN",
            "TL_STR_ID",        "TL_STR_NAME",      "TL_STR_OR_SYN",     "TL_STR_PAS",
            "TL_STR_PL_SYN",    "TL_STR_PR_SYN",    "TL_STR_REL_NAME",   "TL_STR_SAP_C_DB",
            "TL_STR_SAP_C_NAM", "TL_STR_SAP_C_PAS", "TL_STR_SAP_C_USR",  "TL_STR_SAP_L_SPRT",
            "TL_STR_SAP_L_SRV", "TL_STR_SAP_SRVR",  "TL_STR_SAP_SRVR_T", "TL_STR_USR",
            "TL_STR_USR_NAME",  "TL_STR_WH_SYN"};
        QCOMPARE(keys, expected);
        const auto tree = nlohmann::json::parse(Json::ToJson(w));
        QVERIFY(tree["TL_STR_NAME"].is_null());
        QCOMPARE(tree["TL_STR_SAP_SRVR_T"].get<int>(), 3);
        QCOMPARE(tree["TL_STR_SAP_L_SPRT"].get<int>(), 0);
    }

    void storeReadsWhatItCanAndKeepsTheRest() {
        const auto s =
            Json::FromJson<TL_STORES>(Js("{'TL_STR_ID':'7','TL_STR_SAP_SRVR_T':null,'TL_STR_OR_DTU':3,"
                                         "'TL_STR_SSH_PORT':22,'TL_STR_NEW_COLUMN':[1,2]}"));
        QVERIFY(s);
        QCOMPARE(*s->TL_STR_ID, std::string("7"));
        QVERIFY(!s->TL_STR_OR_SYN);
        QVERIFY(!s->TL_STR_SAP_SRVR_T);
        QCOMPARE(s->TL_STR_OR_DTU, Int16(3));
        QCOMPARE(*s->TL_STR_SSH_PORT, 22);
    }

    void storeWithWrongValueIsUnreadable_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("null 32-bit") << TestSupport::J("{'TL_STR_WH_LEVL':null}");
        QTest::newRow("null 16-bit") << TestSupport::J("{'TL_STR_OR_DTU':null}");
        QTest::newRow("16-bit overflow") << TestSupport::J("{'TL_STR_OR_DTU':32768}");
        QTest::newRow("16-bit underflow") << TestSupport::J("{'TL_STR_OR_DTU':-32769}");
        QTest::newRow("null Boolean") << TestSupport::J("{'TL_STR_OR_SYN':null}");
        QTest::newRow("null decimal") << TestSupport::J("{'TL_STR_OR_SDT':null}");
        QTest::newRow("decimal too large") << TestSupport::J("{'TL_STR_OR_SDT':1e40}");
        QTest::newRow("text for decimal") << TestSupport::J("{'TL_STR_FTP_PORT':'21'}");
        QTest::newRow("number for Boolean") << TestSupport::J("{'TL_STR_OR_SYN':1}");
    }
    void storeWithWrongValueIsUnreadable() {
        QFETCH(QByteArray, text);
        QVERIFY_THROWS_EXCEPTION(Json::ReadError, (void)Json::FromJson<TL_STORES>(text.toStdString()));
    }

    void decimalsKeepTheirExactValue() {
        const auto s = Json::FromJson<TL_STORES>(Js("{'TL_STR_FTP_PORT':12.3400,"
                                                    "'TL_STR_OR_SDT':79228162514264337593543950335,"
                                                    "'TL_STR_PL_MV_PR':-0.0000000000000000000000000001,"
                                                    "'TL_STR_OR_MAS':null}"));
        const auto tree = nlohmann::json::parse(Json::ToJson(*s));
        const std::string text = Json::ToJson(*s);
        QVERIFY(text.find("\"TL_STR_FTP_PORT\":12.3400,") != std::string::npos);
        QVERIFY(text.find("\"TL_STR_OR_SDT\":79228162514264337593543950335,") != std::string::npos);
        QVERIFY(text.find("\"TL_STR_PL_MV_PR\":-0.0000000000000000000000000001,") != std::string::npos);
        QVERIFY(tree["TL_STR_OR_MAS"].is_null());
    }
};

QTEST_APPLESS_MAIN(StoreRecordsTest)
#include "tst_storerecords.moc"
