/*
 * Runs the HTTP client against servers that the tests set up themselves, and checks what it sends,
 * how it reads replies and when it gives up. Typically a test scripts a reply by method and path,
 * awaits the request, and then compares the reply, or the text of the HttpError, with what the
 * service recorded. Some errors come from awaiting the request and others from reading the body of
 * a reply whose status is known; the tests keep these apart. Tests of waits and sizes put a local
 * ShortHttpLimits object in place first, so the limits are quickly reached.
 */
#include "Platform/Http.h"

#include "tests/support/Await.h"
#include "tests/support/FakeService.h"
#include "tests/support/HttpLimits.h"
#include "tests/support/StreamingServer.h"

#include <QTcpServer>
#include <QTest>

using Platform::HttpError;
using Platform::HttpMethod;
using Platform::HttpReply;
using Platform::HttpRequest;
using TestSupport::Await;
using TestSupport::FakeReply;
using TestSupport::FakeService;
using TestSupport::ShortHttpLimits;
using namespace std::chrono_literals;

namespace {

// Parsing happens here, so text that is no absolute URL throws before anything is sent. An address
// that parses but has an unsuitable scheme gets through and is left for SendHttp to refuse.
HttpRequest requestTo(const std::string& address, HttpMethod method = HttpMethod::Get()) {
    HttpRequest request;
    request.Method = std::move(method);
    request.Url = Platform::ParseAbsoluteUrl(address);
    request.ContentType = "application/json; charset=UTF-8";
    return request;
}

// Returns the text of the HttpError that f throws, or an empty string when it throws none, which
// is how the tests read success. Exceptions of other types pass through and fail the test.
template <class F> QString errorOf(F&& f) {
    try {
        f();
    } catch (const HttpError& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

} // namespace

class HttpTest : public QObject {
    Q_OBJECT
    FakeService fake;

    // Paths start with a slash, as the base address is joined to them without one.
    std::string at(const char* path) const { return fake.BaseUrl() + path; }

private Q_SLOTS:
    // The service lives as long as the test object, so scripts and recorded requests of the
    // previous test are cleared here.
    void init() { fake.Reset(); }

    void getCarriesItsBodyAndContentType() {
        fake.Script("GET", "/x", FakeReply(200, "ok"));
        HttpRequest request = requestTo(at("/x"));
        // A body on a GET is unusual, and some clients drop it; the checks below demand that it
        // arrives with its content type.
        request.Body = "{\"a\":1}";
        request.Header.emplace("Authorization", "Bearer t");
        const HttpReply reply = Await(Platform::SendHttp(request));
        QCOMPARE(reply.StatusCode(), 200);
        QCOMPARE(reply.BodyText(), std::string("ok"));
        const auto& seen = fake.Last();
        QCOMPARE(seen.Method, QByteArray("GET"));
        QCOMPARE(seen.Body, QByteArray("{\"a\":1}"));
        QCOMPARE(seen.Header("Content-Type"), QByteArray("application/json; charset=UTF-8"));
        QCOMPARE(seen.Header("Authorization"), QByteArray("Bearer t"));
    }

    void failureStatusIsAReplyWithItsReasonAndBody() {
        fake.Script("POST", "/x", FakeReply(500, "{\"Message\":\"boom\"}").WithReason("Something Broke"));
        // A failure status does not throw. The caller gets a normal reply and can read the reason
        // and the error text the service sent.
        const HttpReply reply = Await(Platform::SendHttp(requestTo(at("/x"), HttpMethod::Post())));
        QCOMPARE(reply.StatusCode(), 500);
        QCOMPARE(reply.ReasonPhrase(), std::string("Something Broke"));
        QCOMPARE(reply.BodyText(), std::string("{\"Message\":\"boom\"}"));
    }

    void bodyIsDecodedByTheDeclaredCharset_data() {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("no charset is UTF-8")
            << QByteArray("application/json") << QByteArray("\xC3\xA9t\xC3\xA9")
            << QByteArray("\xC3\xA9t\xC3\xA9");
        QTest::newRow("no content type is UTF-8")
            << QByteArray() << QByteArray("\xC3\xA9") << QByteArray("\xC3\xA9");
        // BodyText gives UTF-8 whatever charset came in: the single byte E9 is é in ISO-8859-1 and
        // becomes the two bytes C3 A9.
        QTest::newRow("ISO-8859-1") << QByteArray("text/plain; charset=ISO-8859-1") << QByteArray("\xE9t\xE9")
                                    << QByteArray("\xC3\xA9t\xC3\xA9");
        // The length 4 is given because the text contains zero bytes, at the first of which the
        // constructor would otherwise stop. The pairs 41 00 and E9 00 are A and é, which makes 41
        // C3 A9 in UTF-8.
        QTest::newRow("quoted UTF-16LE") << QByteArray("text/plain; charset=\"utf-16le\"")
                                         << QByteArray("A\0\xE9\0", 4) << QByteArray("A\xC3\xA9");
        // An unknown charset name is no error; the bytes are taken as UTF-8, as if none had been
        // named.
        QTest::newRow("unknown charset is UTF-8") << QByteArray("text/plain; charset=x-unheard-of")
                                                  << QByteArray("\xC3\xA9") << QByteArray("\xC3\xA9");
    }
    void bodyIsDecodedByTheDeclaredCharset() {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, text);
        fake.Script("GET", "/x", FakeReply(200, body).WithContentType(contentType));
        const HttpReply reply = Await(Platform::SendHttp(requestTo(at("/x"))));
        QCOMPARE(QByteArray::fromStdString(reply.BodyText()), text);
    }

    void escapedQueryValuesReachTheServerEscaped() {
        fake.Script("GET", "/x", FakeReply(200));
        (void)Await(Platform::SendHttp(requestTo(at("/x?prmDB=A%26B%3DC%23D%20E%2BF&prmeCommerce=7"))));
        // The raw query must arrive as written. Were %26 turned into & on the way, the value of
        // prmDB would end after A and the rest would read as another parameter.
        QCOMPARE(fake.Last().Query, QByteArray("prmDB=A%26B%3DC%23D%20E%2BF&prmeCommerce=7"));
        QCOMPARE(fake.Last().QueryValue("prmDB"), QByteArray("A&B=C#D E+F"));
    }

    void textThatIsNoAbsoluteUrlIsRefused_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("unset address") << QStringLiteral("Please Specify/token");
        QTest::newRow("path only") << QStringLiteral("/SAP/GetBPs?prmDB=X");
        QTest::newRow("empty") << QString();
    }
    void textThatIsNoAbsoluteUrlIsRefused() {
        QFETCH(QString, text);
        const QString message = errorOf([&] { (void)Platform::ParseAbsoluteUrl(text.toStdString()); });
        QCOMPARE(message, QStringLiteral("\"%1\" is not an absolute URL").arg(text));
    }

    void transportFailuresThrowWithWhatHappened_data() {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<bool>("reachesService");
        // The service has already recorded the request when it drops the connection; in the
        // refused case it sees nothing, which is what reachesService tells.
        QTest::newRow("connection dropped before the reply") << QByteArray("/drop") << true;
        QTest::newRow("connection refused") << QByteArray() << false;
    }
    void transportFailuresThrowWithWhatHappened() {
        QFETCH(QByteArray, path);
        QFETCH(bool, reachesService);
        fake.Script("GET", "/drop", FakeReply::Dropped());
        std::string address;
        if (path.isEmpty()) {
            // Listening obtains a free port from the system. The server is destroyed at the end of
            // this block, so nothing listens on that port when the request is sent.
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            address = "http://127.0.0.1:" + std::to_string(closed.serverPort()) + "/x";
        } else {
            address = at(path.constData());
        }
        const QString message = errorOf([&] { (void)Await(Platform::SendHttp(requestTo(address))); });
        QVERIFY2(!message.isEmpty(), "no HttpError");
        QCOMPARE(!fake.Requests().empty(), reachesService);
    }

    void bodyCutShortKeepsTheStatusAndFailsTheBody_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reason");
        QTest::newRow("failure status") << 503 << QByteArray("Service Unavailable");
        QTest::newRow("success status") << 200 << QByteArray("OK");
    }
    void bodyCutShortKeepsTheStatusAndFailsTheBody() {
        QFETCH(int, status);
        QFETCH(QByteArray, reason);
        // The body breaks off after 4 of its 10 bytes. SendHttp still returns a reply, since the
        // status line and headers arrived whole, and the error waits until the body is asked for.
        fake.Script("GET", "/x", FakeReply(status, "0123456789").WithBodyCutAt(4));
        const HttpReply reply = Await(Platform::SendHttp(requestTo(at("/x"))));
        QCOMPARE(reply.StatusCode(), status);
        QCOMPARE(reply.ReasonPhrase(), reason.toStdString());
        QVERIFY(!errorOf([&] { (void)reply.BodyText(); }).isEmpty());
    }

    void redirectToAnotherOriginIsRefusedAndReachesNothing_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("method");
        QTest::newRow("301 GET") << 301 << QByteArray("GET");
        QTest::newRow("302 GET") << 302 << QByteArray("GET");
        QTest::newRow("307 POST") << 307 << QByteArray("POST");
        QTest::newRow("308 POST") << 308 << QByteArray("POST");
    }
    void redirectToAnotherOriginIsRefusedAndReachesNothing() {
        QFETCH(int, status);
        QFETCH(QByteArray, method);
        FakeService other;
        // The second service would answer at the redirect's target, so a client that followed
        // would succeed and leave a recorded request, instead of failing for some unrelated
        // reason.
        other.Script(method, "/y", FakeReply(200, "stolen"));
        const QByteArray target = QByteArray::fromStdString(other.BaseUrl() + "/y");
        fake.Script(method, "/x", FakeReply::Redirect(status, target));
        HttpRequest request = requestTo(at("/x"), HttpMethod(method));
        // Both the header and the body carry credentials, the two things that would travel along
        // if the redirect were followed.
        request.Header.emplace("Authorization", "Bearer secret-token");
        request.Body = "grant_type=password&Username=u&password=secret";
        const QString message = errorOf([&] { (void)Await(Platform::SendHttp(request)); });
        QCOMPARE(message, QStringLiteral("The service redirected the request to %1, another address; the "
                                         "request was not sent there")
                              .arg(QString::fromLatin1(target)));
        // One request reached the first service and none the second, so the refusal came before
        // any contact with the target.
        QCOMPARE(fake.Requests().size(), 1u);
        QVERIFY(other.Requests().empty());
    }

    void redirectWithinTheOriginKeepsHeaderAndBody() {
        // Status 307 demands that method and body are kept, so the script for the second path
        // expects a POST again.
        fake.Script("POST", "/x", FakeReply::Redirect(307, "/y"));
        // The final reply is compressed, which shows that decoding also works for a reply reached
        // through a redirect.
        fake.Script("POST", "/y",
                    FakeReply(200, TestSupport::Compressed("here")).WithHeader("Content-Encoding", "gzip"));
        HttpRequest request = requestTo(at("/x"), HttpMethod::Post());
        request.Header.emplace("Authorization", "Bearer t");
        request.Body = "{\"a\":1}";
        const HttpReply reply = Await(Platform::SendHttp(request));
        QCOMPARE(reply.BodyText(), std::string("here"));
        QCOMPARE(fake.Last().Path, QByteArray("/y"));
        QCOMPARE(fake.Last().Header("Authorization"), QByteArray("Bearer t"));
        QCOMPARE(fake.Last().Body, QByteArray("{\"a\":1}"));
    }

    void defaultLimitsAreNamedInPlainWords() {
        // Uses default limits, without a ShortHttpLimits object. The expected texts name a unit
        // that gives a whole number: 30 s and 5 minutes here, but 1200 ms in the tests with
        // shortened limits.
        const Platform::HttpLimits limits;
        QCOMPARE(limits.IdleMessage(), std::string("The service did not answer within 30 s"));
        QCOMPARE(limits.TotalMessage(), std::string("The reply did not complete within 5 minutes"));
        QCOMPARE(limits.SizeMessage(), std::string("The reply is larger than 64 MiB"));
    }

    void waitsBeyondTheLimitsFailTheRequest_data() {
        QTest::addColumn<int>("trickleMs");
        QTest::addColumn<QString>("message");
        QTest::newRow("no answer at all") << 0 << QStringLiteral("The service did not answer within 300 ms");
        // With 500 ms between bytes, the idle limit of 300 ms runs out in the first gap, although
        // the service has begun to answer.
        QTest::newRow("one byte now and then")
            << 500 << QStringLiteral("The service did not answer within 300 ms");
        // Gaps of 100 ms stay within the idle limit, but 40 bytes at that pace need about 4000 ms,
        // so the total limit of 1200 ms ends the request.
        QTest::newRow("steady trickle beyond the whole")
            << 100 << QStringLiteral("The reply did not complete within 1200 ms");
    }
    void waitsBeyondTheLimitsFailTheRequest() {
        QFETCH(int, trickleMs);
        QFETCH(QString, message);
        const ShortHttpLimits limits(300ms, 1200ms);
        fake.Script("GET", "/x",
                    trickleMs == 0 ? FakeReply::Silent()
                                   : FakeReply(200, QByteArray(40, 'x')).WithTrickle(trickleMs));
        // Running out of time fails the awaited request itself, so no reply is returned, unlike a
        // body cut short by a closed connection.
        QCOMPARE(errorOf([&] { (void)Await(Platform::SendHttp(requestTo(at("/x")))); }), message);
    }

    void dataThatKeepsComingWithinTheLimitsIsRead() {
        // Ten bytes 100 ms apart take about one second, well over the idle limit of 300 ms. The
        // read succeeds because arriving data starts the idle wait anew.
        const ShortHttpLimits limits(300ms, 5000ms);
        fake.Script("GET", "/x", FakeReply(200, "0123456789").WithTrickle(100));
        QCOMPARE(Await(Platform::SendHttp(requestTo(at("/x")))).BodyText(), std::string("0123456789"));
    }

    void requestsQueuedBehindOthersCountFromTheirSending() {
        // If six requests run at a time, as with Qt's network access manager for one host, the 18
        // go in three rounds of 250 ms. The last round ends at about 750 ms, beyond the total
        // limit of 700 ms, so clocks started at the call instead of the sending would fail it.
        const ShortHttpLimits limits(400ms, 700ms);
        fake.Script("GET", "/slow", FakeReply(200, "done").WithDelay(250));
        // QCoro tasks start when they are created, so all 18 requests are under way before the
        // first is awaited.
        std::vector<QCoro::Task<HttpReply>> sent;
        for (int i = 0; i < 18; ++i)
            sent.push_back(Platform::SendHttp(requestTo(at("/slow"))));
        for (auto& task : sent)
            QCOMPARE(Await(std::move(task)).BodyText(), std::string("done"));
        QCOMPARE(fake.Requests().size(), 18u);
    }

    void bodyLargerThanTheLimitIsRefused_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("how");
        QTest::addColumn<bool>("refused");
        // The limit is inclusive: 1024 bytes pass and 1025 are refused.
        QTest::newRow("exactly the limit") << 1024 << QByteArray("length") << false;
        QTest::newRow("one byte more") << 1025 << QByteArray("length") << true;
        QTest::newRow("no length announced") << 4096 << QByteArray("none") << true;
        // Ten bytes are in the body, but 10 GiB are announced, so the refusal has to come from the
        // announced length.
        QTest::newRow("huge length announced") << 10 << QByteArray("huge") << true;
        // The 8192 equal letters compress to far less than 1024 bytes, so the size after decoding
        // has to be held to the limit as well.
        QTest::newRow("small when compressed") << 8192 << QByteArray("gzip") << true;
        // A failure status does not exempt the body from the limit; the caller gets the error in
        // place of a reply with status 500.
        QTest::newRow("failure status") << 4096 << QByteArray("500") << true;
    }
    void bodyLargerThanTheLimitIsRefused() {
        QFETCH(int, size);
        QFETCH(QByteArray, how);
        QFETCH(bool, refused);
        const ShortHttpLimits limits(2000ms, 8000ms, 1024);
        const QByteArray body(size, 'a');
        FakeReply reply(how == "500" ? 500 : 200, body);
        if (how == "none")
            reply.WithoutLength();
        else if (how == "huge")
            reply.WithAnnouncedLength(qint64{10} * 1024 * 1024 * 1024);
        else if (how == "gzip")
            reply = FakeReply(200, TestSupport::Compressed(body)).WithHeader("Content-Encoding", "gzip");
        fake.Script("GET", "/x", reply);
        const QString message = errorOf([&] {
            const HttpReply got = Await(Platform::SendHttp(requestTo(at("/x"))));
            // A failing QCOMPARE leaves just this lambda, but it is recorded, so the test still
            // fails even though errorOf then returns an empty text.
            QCOMPARE(got.Utf8Body().size(), qsizetype(size));
        });
        QCOMPARE(message, refused ? QStringLiteral("The reply is larger than 1 KiB") : QString());
    }

    void compressedBodiesAreDecodedWholeOrFail_data() {
        QTest::addColumn<QByteArray>("encoding");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("cutAt");
        QTest::addColumn<QString>("message");
        const QByteArray text = "[{\"Code\":\"\xC3\xA9\"}]";
        const QByteArray gzip = TestSupport::Compressed(text);
        // A cutAt of -1 sends the body whole; zero or more closes the connection after that many
        // bytes.
        QTest::newRow("gzip") << QByteArray("gzip") << gzip << -1 << QString();
        QTest::newRow("deflate") << QByteArray("deflate") << TestSupport::Compressed(text, false) << -1
                                 << QString();
        // The words in parentheses are zlib's own message, passed on in the error text.
        QTest::newRow("gzip that is no gzip")
            << QByteArray("gzip") << QByteArray("plainly not compressed") << -1
            << QStringLiteral("The compressed reply cannot be decoded (incorrect header check)");
        // Half of the stream is sent as a complete body, so nothing is amiss in the transfer. That
        // the stream lacks its end shows in decoding alone.
        QTest::newRow("gzip cut, with a length that fits")
            << QByteArray("gzip") << gzip.left(gzip.size() / 2) << -1
            << QStringLiteral("The compressed reply ended before its end");
        // Here the connection closes after 10 bytes, and the error names the broken transfer, not
        // the unfinished compressed stream that results from it.
        QTest::newRow("gzip cut by a closed connection")
            << QByteArray("gzip") << gzip << 10
            << QStringLiteral("Connection closed before the whole reply arrived");
        // The encoding br is not among those in the Accept-Encoding header, which the last check
        // of the test reads back.
        QTest::newRow("an encoding not asked for")
            << QByteArray("br") << text << -1
            << QStringLiteral("The reply is encoded as \"br\", which cannot be read");
    }
    void compressedBodiesAreDecodedWholeOrFail() {
        QFETCH(QByteArray, encoding);
        QFETCH(QByteArray, body);
        QFETCH(int, cutAt);
        QFETCH(QString, message);
        FakeReply reply = FakeReply(200, body).WithHeader("Content-Encoding", encoding);
        if (cutAt >= 0)
            reply.WithBodyCutAt(cutAt);
        fake.Script("GET", "/x", reply);
        const HttpReply got = Await(Platform::SendHttp(requestTo(at("/x"))));
        // The status is 200 in the failing rows too: a body that cannot be decoded costs the
        // caller the body, not the reply.
        QCOMPARE(got.StatusCode(), 200);
        // The inner comparison checks the decoded text where reading succeeds, and message is
        // empty there. Otherwise Utf8Body throws first and the outer comparison checks the error.
        QCOMPARE(errorOf([&] { QCOMPARE(got.Utf8Body(), QByteArray("[{\"Code\":\"\xC3\xA9\"}]")); }),
                 message);
        QCOMPARE(fake.Last().Header("Accept-Encoding"), QByteArray("gzip, deflate"));
    }

    // A hostile server streams as fast as the client takes: the limit counts what arrives, so the
    // exchange ends long before the server's 400 MiB are out.
    void endlessBodiesAreRefusedAtTheLimit_data() {
        QTest::addColumn<QByteArray>("encoding");
        QTest::addColumn<QByteArray>("piece");
        QByteArray emptyMembers;
        for (int i = 0; i < 1000; ++i)
            emptyMembers += TestSupport::Compressed(QByteArray());
        QTest::newRow("chunked text") << QByteArray() << QByteArray(64 * 1024, 'a');
        // Each member decodes to nothing, so the decoded size stays at zero however long the
        // stream runs. Only a count of the bytes received can end it.
        QTest::newRow("empty gzip members") << QByteArray("gzip") << emptyMembers;
        // The reverse case: little is received, but each piece decodes to 64 KiB, so 16 pieces
        // fill the limit of 1 MiB and the next one exceeds it.
        QTest::newRow("gzip that inflates a hundredfold")
            << QByteArray("gzip") << TestSupport::Compressed(QByteArray(64 * 1024, ' '));
    }
    void endlessBodiesAreRefusedAtTheLimit() {
        QFETCH(QByteArray, encoding);
        QFETCH(QByteArray, piece);
        // The total limit of 20 seconds leaves the size limit room to strike first, which the
        // expected message confirms.
        const ShortHttpLimits limits(2000ms, 20000ms, 1024 * 1024);
        TestSupport::StreamingServer::Stream stream;
        if (!encoding.isEmpty())
            stream.Head += "Content-Encoding: " + encoding + "\r\n";
        stream.Next = TestSupport::StreamingServer::Repeating(piece);
        stream.MaxBytes = qint64{400} * 1024 * 1024;
        TestSupport::StreamingServer server(stream);
        QCOMPARE(errorOf([&] { (void)Await(Platform::SendHttp(requestTo(server.BaseUrl() + "/x")), 20000); }),
                 QStringLiteral("The reply is larger than 1 MiB"));
        // The bound is far above the 1 MiB limit because the server also counts what it had
        // already handed to socket buffers, yet far below the 400 MiB it would send.
        QVERIFY2(server.BytesSent() < qint64{64} * 1024 * 1024, QByteArray::number(server.BytesSent()));
    }

    void bodyInAnEncodingThatCannotBeDecodedIsNotReceived() {
        TestSupport::StreamingServer::Stream stream;
        // The encoding is known from the headers, before any of the body is needed, so the client
        // can stop receiving at that point.
        stream.Head += "Content-Encoding: br\r\n";
        stream.Next = TestSupport::StreamingServer::Repeating(QByteArray(64 * 1024, 'a'));
        stream.MaxBytes = qint64{400} * 1024 * 1024;
        TestSupport::StreamingServer server(stream);
        // No short limits are set here. The request succeeds with its status, so the endless body
        // neither holds it up until a limit nor turns it into a size error.
        const HttpReply reply = Await(Platform::SendHttp(requestTo(server.BaseUrl() + "/x")), 20000);
        QCOMPARE(reply.StatusCode(), 200);
        QCOMPARE(errorOf([&] { (void)reply.Utf8Body(); }),
                 QStringLiteral("The reply is encoded as \"br\", which cannot be read"));
        QVERIFY2(server.BytesSent() < qint64{64} * 1024 * 1024, QByteArray::number(server.BytesSent()));
    }

    void bytesThatAreNoUtf8ReachTheReaderUnaltered() {
        // E9 followed by a quotation mark is not valid UTF-8. The bytes are passed on as they are,
        // without replacement characters, so the reader of the JSON can judge them itself.
        const QByteArray body("[{\"Code\":\"\xE9\"}]");
        fake.Script("GET", "/x", FakeReply(200, body));
        const HttpReply reply = Await(Platform::SendHttp(requestTo(at("/x"))));
        QCOMPARE(reply.Utf8Body(), body);
        // The spare capacity lets a parser read up to ReplyPadding bytes past the end of the text
        // without leaving the buffer.
        QVERIFY(reply.Utf8Body().capacity() - reply.Utf8Body().size() >= Platform::ReplyPadding);
    }

    void requestsThatCannotBeSentSafelyAreRefusedBeforeSending_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QByteArray>("headerName");
        QTest::addColumn<QByteArray>("headerValue");
        QTest::newRow("file address")
            << QStringLiteral("file:///etc/hostname") << QByteArray() << QByteArray();
        // By URL syntax, the part before the first colon is the scheme, so this parses as an
        // absolute URL with the scheme localhost. The refusal therefore comes from SendHttp and
        // not from the parser.
        QTest::newRow("no scheme of HTTP")
            << QStringLiteral("localhost:8080/x") << QByteArray() << QByteArray();
        // Sent as it stands, the line break would end the Authorization header and make the rest a
        // header of its own.
        QTest::newRow("line break in a header value")
            << QString() << QByteArray("Authorization") << QByteArray("Bearer x\r\nX-Injected: 1");
        QTest::newRow("empty header name") << QString() << QByteArray() << QByteArray("v");
    }
    void requestsThatCannotBeSentSafelyAreRefusedBeforeSending() {
        QFETCH(QString, address);
        QFETCH(QByteArray, headerName);
        QFETCH(QByteArray, headerValue);
        // An empty address stands for the running service, so in the header rows nothing but the
        // header can be the reason for the refusal.
        HttpRequest request = requestTo(address.isEmpty() ? at("/x") : address.toStdString());
        // Either part is enough to add the header; testing the name alone would skip the row with
        // the empty name.
        if (!headerName.isEmpty() || !headerValue.isEmpty())
            request.Header.emplace(headerName, headerValue);
        const QString message = errorOf([&] { (void)Await(Platform::SendHttp(request)); });
        QVERIFY2(!message.isEmpty(), "no HttpError");
        // The message must not repeat the header's value, since an Authorization value could
        // otherwise reach a log or a dialog.
        QVERIFY(!message.contains(QLatin1String("X-Injected")));
        QVERIFY(fake.Requests().empty());
    }
};

// Runs with a QCoreApplication: the network code needs an event loop but no display, unlike the
// widget tests.
QTEST_GUILESS_MAIN(HttpTest)
#include "tst_http.moc"
