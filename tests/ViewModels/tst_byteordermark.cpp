/*
 * Checks how ServiceProtocol treats a UTF-8 byte-order mark in list, record and Boolean replies.
 * Each test scripts the raw bytes of a reply in the fake service, reads them through the matching
 * Try function, and compares both success and value. init() clears the fake and points the service
 * context at it again, so no scripted reply is carried over from one row to the next.
 */
#include "ViewModels/StaticViewModel.h"

#include "DataModel/ComboModel.h"
#include "DataModel/SelectionModelWithFilter.h"

#include "tests/support/Await.h"
#include "tests/support/FakeService.h"
#include "tests/support/Fixtures.h"
#include "tests/support/ServiceContext.h"

#include <QTest>

using ServiceProtocol::ServiceRequest;
using TestSupport::Await;
using TestSupport::FakeReply;
using TestSupport::FakeService;
using TestSupport::J;

namespace {
// The UTF-8 bytes of U+FEFF; joined in front of, into or behind a body to build the rows.
const QByteArray bom("\xEF\xBB\xBF");
}

// One byte-order mark before a reply is not part of its text, as when the reply is read as text; a mark
// anywhere else is no JSON and no Boolean word.
class ByteOrderMarkTest : public QObject {
    Q_OBJECT
    FakeService fake;

private Q_SLOTS:
    void init() {
        fake.Reset();
        TestSupport::ResetServiceContext(fake.BaseUrl());
    }

    void listReplies_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QStringList>("codes"); // empty: the reply is unreadable
        const QByteArray list = J("[{'Code':'c'}]");
        const QByteArray json = "application/json; charset=utf-8";
        QTest::newRow("mark before the list") << bom + list << json << QStringList{"c"};
        QTest::newRow("no charset declared")
            << bom + list << QByteArray("application/json") << QStringList{"c"};
        QTest::newRow("no content type") << bom + list << QByteArray() << QStringList{"c"};
        QTest::newRow("two marks") << bom + bom + list << json << QStringList();
        // Only the very first bytes count as a mark: after one blank it is ordinary text, and the
        // reply is no longer JSON.
        QTest::newRow("mark after a blank") << " " + bom + list << json << QStringList();
        QTest::newRow("mark inside the list") << "[" + bom + J("{'Code':'c'}]") << json << QStringList();
        QTest::newRow("mark at the end") << list + bom << json << QStringList();
    }
    void listReplies() {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(QStringList, codes);
        fake.Script("GET", "/SAP/GetBPs", FakeReply(200, body).WithContentType(contentType));
        const auto result =
            Await(ServiceProtocol::TryReadList<ComboModel>(ServiceRequest::Read("/SAP/GetBPs")));
        // The expected codes also serve as the success flag, so a row cannot describe a reply that
        // is readable but an empty list.
        QCOMPARE(result.Succeeded(), !codes.isEmpty());
        if (!codes.isEmpty())
            QCOMPARE(TestSupport::Codes(result.Value), codes);
    }

    void recordReplyAfterAMarkIsRead() {
        fake.Script("GET", "/Store/GetPrdFields", FakeReply(200, bom + J("{'FirstFilter':[{'Code':'a'}]}")));
        const auto result = Await(ServiceProtocol::TryReadRecord<SelectionModelWithFilter>(
            ServiceRequest::Read("/Store/GetPrdFields")));
        QVERIFY2(result.Succeeded(), result.Failure.value_or("").c_str());
        QCOMPARE(TestSupport::Codes(result.Value->FirstFilter), QStringList{"a"});
    }

    void booleanReplies_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<bool>("value");
        QTest::newRow("true after a mark") << bom + "true" << true << true;
        // Once the mark is gone the word is read without regard to case or surrounding blanks, so
        // this body still means true.
        QTest::newRow("upper case and blanks after a mark") << bom + " TRUE\r\n" << true << true;
        QTest::newRow("false after a mark") << bom + "false" << true << false;
        // An unreadable reply yields false as its value too; only the readable column tells it
        // from a real "false".
        QTest::newRow("two marks") << bom + bom + "true" << false << false;
        QTest::newRow("mark after the word") << "true" + bom << false << false;
    }
    void booleanReplies() {
        QFETCH(QByteArray, body);
        QFETCH(bool, readable);
        QFETCH(bool, value);
        fake.Script("POST", "/Store/Set", FakeReply(200, body).WithContentType("text/plain; charset=utf-8"));
        const auto result = Await(ServiceProtocol::TryReadBoolean(ServiceRequest::Write("/Store/Set", "{}")));
        QCOMPARE(result.Succeeded(), readable);
        QCOMPARE(result.Value, value);
    }
};

QTEST_GUILESS_MAIN(ByteOrderMarkTest)
#include "tst_byteordermark.moc"
