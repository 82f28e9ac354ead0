/*
 * Reads a list through ServiceProtocol::TryReadList from a scripted local service and checks the
 * reason that comes back when the read goes wrong. The table-driven test plays one fake reply per
 * row under shortened HTTP limits and compares the failure text word for word. Two more tests
 * cover a port nobody listens on and a reply nested as deep as the reader still accepts. The
 * service address is static state shared by the tests, so init sets it again before a test reads.
 */
#include "ViewModels/StaticViewModel.h"

#include "DataModel/ComboModelInt.h"

#include "tests/support/Await.h"
#include "tests/support/FakeService.h"
#include "tests/support/Fixtures.h"
#include "tests/support/HttpLimits.h"
#include "tests/support/ServiceContext.h"

#include <QTcpServer>
#include <QTest>

using ServiceProtocol::ServiceRequest;
using TestSupport::Await;
using TestSupport::FakeReply;
using TestSupport::FakeService;
using TestSupport::J;
using namespace std::chrono_literals;

namespace {

// The list and the row's object add two levels to the arrays in Extra, so nested(254) is 256
// levels deep and nested(300) is 302.
QByteArray nested(int depth) {
    return "[{\"Code\":1,\"Extra\":" + QByteArray(depth, '[') + QByteArray(depth, ']') + "}]";
}

} // namespace

Q_DECLARE_METATYPE(TestSupport::FakeReply)

// A failed list read yields an empty list and says why, so that a page can tell it from an empty list.
class ReadFailuresTest : public QObject {
    Q_OBJECT
    FakeService fake;

private Q_SLOTS:
    void init() {
        fake.Reset();
        TestSupport::ResetServiceContext(fake.BaseUrl());
    }

    void failedReadSaysWhy_data() {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<QString>("reason");
        QTest::newRow("failure status") << FakeReply(500, "<html>boom</html>")
                                        << QStringLiteral("The service answered 500 Internal Server Error");
        QTest::newRow("dropped connection") << FakeReply::Dropped() << QStringLiteral("Connection closed");
        QTest::newRow("body cut short") << FakeReply(200, J("[{'Code':1}]")).WithBodyCutAt(5)
                                        << QStringLiteral("Connection closed before the whole reply arrived");
        QTest::newRow("no answer") << FakeReply::Silent()
                                   << QStringLiteral("The service did not answer within 300 ms");
        // Blanks are valid JSON filler, so size alone decides here: 2002 bytes against a limit of
        // 1024.
        QTest::newRow("too large") << FakeReply(200, "[" + QByteArray(2000, ' ') + "]")
                                   << QStringLiteral("The reply is larger than 1 KiB");
        // The text is 11 bytes long, offsets 0 to 10, so byte 11 is the end of the input, where
        // the closing bracket is still due.
        QTest::newRow("unreadable JSON")
            << FakeReply(200, J("[{'Code':1}"))
            << QStringLiteral("The reply is not readable: not valid JSON at byte 11, its end: a text, array "
                              "or object left open, or more after the value");
        QTest::newRow("not UTF-8") << FakeReply(200, "[{\"Code\":1,\"Name\":\"\xE9t\xE9\"}]")
                                   << QStringLiteral(
                                          "The reply is not readable: the text is not valid UTF-8");
        QTest::newRow("nested too deep")
            << FakeReply(200, nested(300))
            << QStringLiteral("The reply is not readable: the text nests deeper than 256 levels");
        const QByteArray gzip = TestSupport::Compressed(J("[{'Code':1,'Name':'a'}]"));
        // A gzip stream ends in an eight-byte trailer. With six bytes gone the packed data is
        // whole but the trailer is not, and that must still count as a cut reply.
        QTest::newRow("compressed body cut")
            << FakeReply(200, gzip.left(gzip.size() - 6)).WithHeader("Content-Encoding", "gzip")
            << QStringLiteral("The compressed reply ended before its end");
        // Counted from 0, the text x closes at offset 20 and the stray colon is offset 21.
        QTest::newRow("stray colon after a text")
            << FakeReply(200, J("[{'Code':1,'Name':'x':]}]"))
            << QStringLiteral(
                   "The reply is not readable: not valid JSON at byte 21 (near $[0].Name): The JSON "
                   "document has an improper structure: missing or superfluous commas, braces, "
                   "missing keys, etc.");
        QTest::newRow("null") << FakeReply(200, "null")
                              << QStringLiteral("The service sent null where a list was due");
    }
    void failedReadSaysWhy() {
        QFETCH(FakeReply, reply);
        QFETCH(QString, reason);
        // The first and third arguments reappear in the expected reasons as 300 ms and 1 KiB, so
        // change them together with those rows.
        const TestSupport::ShortHttpLimits limits(300ms, 5000ms, 1024);
        fake.Script("GET", "/SAP/GetBPGroups", reply);
        const auto result =
            Await(ServiceProtocol::TryReadList<ComboModelInt>(ServiceRequest::Read("/SAP/GetBPGroups")));
        QVERIFY(!result.Succeeded());
        QCOMPARE(QString::fromStdString(*result.Failure), reason);
        QVERIFY(!result.Value || result.Value->empty());
    }

    void refusedConnectionSaysWhy() {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        // Listening first makes the system pick a free port. The number has to be read before
        // close(), because a server that no longer listens reports port 0.
        StaticViewModel::TLUrl = "http://127.0.0.1:" + std::to_string(closed.serverPort());
        closed.close();
        const auto result =
            Await(ServiceProtocol::TryReadList<ComboModelInt>(ServiceRequest::Read("/SAP/GetBPGroups")));
        QCOMPARE(QString::fromStdString(result.Failure.value_or("")), QStringLiteral("Connection refused"));
        QVERIFY(result.Value && result.Value->empty());
    }

    void depthUpToTheLimitIsRead() {
        fake.Script("GET", "/SAP/GetBPGroups", FakeReply(200, nested(254)));
        const auto result =
            Await(ServiceProtocol::TryReadList<ComboModelInt>(ServiceRequest::Read("/SAP/GetBPGroups")));
        // On failure the message shows the reader's own reason.
        QVERIFY2(result.Succeeded(), result.Failure.value_or("").c_str());
        QCOMPARE(result.Value->size(), std::size_t(1));
    }
};

QTEST_GUILESS_MAIN(ReadFailuresTest)
#include "tst_readfailures.moc"
