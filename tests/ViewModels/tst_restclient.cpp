/*
 * Drives RESTClient against a scripted local service and checks what it sends and what it keeps
 * from a reply. A request is first described with SetRequestMessage and then sent with
 * SendRequest, which yields the body of a successful reply. Status, reason phrase and failure body
 * stay behind in ResponseCode, FailureMsg and DetailedMessage. Several tests reuse one client for
 * two exchanges, because these values outlive an exchange and a later one may replace them fully,
 * partly or not at all.
 */
#include "ViewModels/RESTClient.h"

#include "tests/support/Await.h"
#include "tests/support/FakeService.h"
#include "tests/support/Fixtures.h"

#include <QTcpServer>
#include <QTest>

using Platform::HttpMethod;
using Platform::MemoryStream;
using TestSupport::Await;
using TestSupport::FakeReply;
using TestSupport::FakeService;
using TestSupport::J;

namespace {

// Both parts are absent, which is different from present but empty; SetRequestMessage then adds no
// extra header.
const std::pair<Text, Text> noHeader{};

// Absent and empty text both become an empty array here, so a test that cares about the difference
// has to check for presence first.
QByteArray q(const Text& text) {
    return text ? QByteArray::fromStdString(*text) : QByteArray();
}

} // namespace

class RESTClientTest : public QObject {
    Q_OBJECT
    FakeService fake;

    QUrl at(const char* path) const { return Platform::ParseAbsoluteUrl(fake.BaseUrl() + path); }

    // Runs one whole exchange on a client the caller owns, so that a second call shows what the
    // first one left behind. An exception from SendRequest passes through to the caller.
    std::string exchange(RESTClient& client, const char* path, HttpMethod method = HttpMethod::Get(),
                         const MemoryStream& body = MemoryStream()) {
        client.SetRequestMessage(body, "application/json", "UTF-8", at(path), method, noHeader);
        return Await(client.SendRequest());
    }

private Q_SLOTS:
    void init() { fake.Reset(); }

    void freshClientHasNoReply() {
        const RESTClient client;
        // 0 is no HTTP status, so it can stand for no reply yet. Absent texts say the same, while
        // a successful reply leaves them present and empty.
        QCOMPARE(client.ResponseCode, 0);
        QVERIFY(!client.FailureMsg);
        QVERIFY(!client.DetailedMessage);
    }

    void replyDecidesResultAndFailureTexts_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reason");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("result");
        QTest::addColumn<QByteArray>("failureMsg");
        QTest::addColumn<QByteArray>("detailedMessage");
        // A success hands its body back as the result and leaves both texts empty. A failure does
        // the reverse: the result is empty, the reason phrase goes to FailureMsg and the body to
        // DetailedMessage.
        QTest::newRow("201 with body")
            << 201 << QByteArray("Created") << J("{'Id':1}") << J("{'Id':1}") << QByteArray() << QByteArray();
        QTest::newRow("204") << 204 << QByteArray("No Content") << QByteArray() << QByteArray()
                             << QByteArray() << QByteArray();
        QTest::newRow("401 with empty body") << 401 << QByteArray("Unauthorized") << QByteArray()
                                             << QByteArray() << QByteArray("Unauthorized") << QByteArray();
        QTest::newRow("500 with JSON body kept unchanged")
            << 500 << QByteArray("Internal Server Error") << J("{ 'Message' : 'An error has occurred.' }")
            << QByteArray() << QByteArray("Internal Server Error")
            << J("{ 'Message' : 'An error has occurred.' }");
        // 12 + 5000 + 14 = 5026 bytes, long enough to show a cut if the client shortened the
        // detail.
        const QByteArray page = "<html><body>" + QByteArray(5000, 'x') + "</body></html>";
        QTest::newRow("HTML page kept whole") << 500 << QByteArray("Internal Server Error") << page
                                              << QByteArray() << QByteArray("Internal Server Error") << page;
        // The phrase is not the standard one for 404, so this row fails if the client looks the
        // text up by status instead of taking it from the reply.
        QTest::newRow("reason phrase of the service's own")
            << 404 << QByteArray("Store Not Registered") << QByteArray("no such store") << QByteArray()
            << QByteArray("Store Not Registered") << QByteArray("no such store");
    }
    void replyDecidesResultAndFailureTexts() {
        QFETCH(int, status);
        QFETCH(QByteArray, reason);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, result);
        QFETCH(QByteArray, failureMsg);
        QFETCH(QByteArray, detailedMessage);
        fake.Script("GET", "/x", FakeReply(status, body).WithReason(reason));
        RESTClient client;
        QCOMPARE(QByteArray::fromStdString(exchange(client, "/x")), result);
        QCOMPARE(client.ResponseCode, status);
        // Needed before the two comparisons below, since q() would let an absent text pass as an
        // empty one.
        QVERIFY(client.FailureMsg && client.DetailedMessage);
        QCOMPARE(q(client.FailureMsg), failureMsg);
        QCOMPARE(q(client.DetailedMessage), detailedMessage);
    }

    void successAfterFailureEmptiesTheFailureTexts() {
        fake.Script("GET", "/bad", FakeReply(400, "wrong"));
        fake.Script("GET", "/good", FakeReply(200, "[]"));
        RESTClient client;
        (void)exchange(client, "/bad");
        QCOMPARE(exchange(client, "/good"), std::string("[]"));
        QCOMPARE(client.ResponseCode, 200);
        // Text("") is present and empty: the old failure is wiped, but the client does not go back
        // to the absent texts of a fresh one.
        QCOMPARE(client.FailureMsg, Text(""));
        QCOMPARE(client.DetailedMessage, Text(""));
    }

    void streamAtItsEndIsStillSentWhole() {
        fake.Script("POST", "/x", FakeReply(200));
        MemoryStream body;
        body.Write("{\"Code\":\"\xC3\xA9\"}");
        // Writing leaves the position behind the last byte. A client that read on from there would
        // post an empty body, so this check keeps the precondition of the test true.
        QCOMPARE(body.Position(), body.Size());
        RESTClient client;
        (void)exchange(client, "/x", HttpMethod::Post(), body);
        QCOMPARE(fake.Last().Body, QByteArray("{\"Code\":\"\xC3\xA9\"}"));
    }

    void getWithEmptyStreamSendsContentTypeWithCharset() {
        fake.Script("GET", "/x", FakeReply(200));
        RESTClient client;
        (void)exchange(client, "/x");
        const auto& seen = fake.Last();
        QCOMPARE(seen.Method, QByteArray("GET"));
        QCOMPARE(seen.Body, QByteArray());
        // Content type and charset are passed as two arguments and have to arrive joined in one
        // header, even on a GET without a body.
        QCOMPARE(seen.Header("Content-Type"), QByteArray("application/json; charset=UTF-8"));
    }

    void headerPairIsSentWhenEitherPartIsPresent_data() {
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("empty pair adds nothing") << false << QByteArray("Authorization") << QByteArray();
        // The trailing blank belongs to the expected value, so the header must not be trimmed on
        // its way.
        QTest::newRow("Bearer without token") << true << QByteArray("Authorization") << QByteArray("Bearer ");
        QTest::newRow("Bearer with token")
            << true << QByteArray("Authorization") << QByteArray("Bearer abc.def");
        // Presence decides, not length: a header with an empty value is still sent.
        QTest::newRow("empty value counts as present") << true << QByteArray("X-Store") << QByteArray("");
    }
    void headerPairIsSentWhenEitherPartIsPresent() {
        QFETCH(bool, sent);
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, value);
        fake.Script("GET", "/x", FakeReply(200));
        const std::pair<Text, Text> header =
            sent ? std::pair<Text, Text>{name.toStdString(), value.toStdString()} : noHeader;
        RESTClient client;
        client.SetRequestMessage(MemoryStream(), "application/json", "UTF-8", at("/x"), HttpMethod::Get(),
                                 header);
        (void)Await(client.SendRequest());
        const auto& seen = fake.Last();
        // An unsent header and an empty one both read back as an empty value, so this check is
        // what tells the two apart.
        QCOMPARE(seen.HasHeader(name), sent);
        QCOMPARE(seen.Header(name), value);
    }

    // Fresh and reused clients alike keep what they had when the exchange fails before a reply.
    void failureBeforeAReplyKeepsThePreviousValues_data() {
        QTest::addColumn<bool>("reused");
        QTest::addColumn<bool>("refused");
        QTest::newRow("reused client, dropped connection") << true << false;
        QTest::newRow("reused client, connection refused") << true << true;
        QTest::newRow("fresh client, dropped connection") << false << false;
    }
    void failureBeforeAReplyKeepsThePreviousValues() {
        QFETCH(bool, reused);
        QFETCH(bool, refused);
        fake.Script("GET", "/first", FakeReply(401, "token expired").WithReason("Unauthorized"));
        fake.Script("GET", "/drop", FakeReply::Dropped());
        RESTClient client;
        if (reused)
            (void)exchange(client, "/first");
        // The copy is taken after the optional first exchange. It holds 401, Unauthorized and
        // "token expired" for a reused client, or 0 and two absent texts for a fresh one.
        const RESTClient before = client;
        QUrl address = at("/drop");
        QTcpServer closed;
        if (refused) {
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            // The port was free a moment ago and is closed again before the request goes out, so
            // the connection is refused. It must be read while the server still listens.
            address.setPort(closed.serverPort());
            closed.close();
        }
        client.SetRequestMessage(MemoryStream(), "application/json", "UTF-8", address, HttpMethod::Get(),
                                 noHeader);
        QVERIFY_THROWS_EXCEPTION(Platform::HttpError, (void)Await(client.SendRequest()));
        QCOMPARE(client.ResponseCode, before.ResponseCode);
        QCOMPARE(client.FailureMsg, before.FailureMsg);
        QCOMPARE(client.DetailedMessage, before.DetailedMessage);
    }

    void replyWhoseBodyBreaksKeepsTheTextsNotYetSet_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("failureMsg");
        // With 503 the status and reason of the cut reply are already in place when its body
        // breaks, and just the detail is still that of the first reply.
        QTest::newRow("failure status") << 503 << QByteArray("Service Unavailable");
        // With 200 the status changes too, but emptying the old texts belongs to a completed
        // success. Both therefore still describe the first reply, a 500.
        QTest::newRow("success status") << 200 << QByteArray("Internal Server Error");
    }
    void replyWhoseBodyBreaksKeepsTheTextsNotYetSet() {
        QFETCH(int, status);
        QFETCH(QByteArray, failureMsg);
        fake.Script("GET", "/first", FakeReply(500, "first detail"));
        fake.Script("GET", "/cut", FakeReply(status, "second detail").WithBodyCutAt(3));
        RESTClient client;
        (void)exchange(client, "/first");
        QVERIFY_THROWS_EXCEPTION(Platform::HttpError, (void)exchange(client, "/cut"));
        QCOMPARE(client.ResponseCode, status);
        QCOMPARE(q(client.FailureMsg), failureMsg);
        QCOMPARE(client.DetailedMessage, Text("first detail"));
    }
};

QTEST_GUILESS_MAIN(RESTClientTest)
#include "tst_restclient.moc"
