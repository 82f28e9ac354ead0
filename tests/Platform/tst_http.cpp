#include "Platform/Http.h"

#include "tests/support/Await.h"
#include "tests/support/FakeService.h"

#include <QTcpServer>
#include <QTest>

using Platform::HttpError;
using Platform::HttpMethod;
using Platform::HttpReply;
using Platform::HttpRequest;
using TestSupport::Await;
using TestSupport::FakeReply;
using TestSupport::FakeService;

namespace {

HttpRequest requestTo(const std::string& address, HttpMethod method = HttpMethod::Get()) {
    HttpRequest request;
    request.Method = std::move(method);
    request.Url = Platform::ParseAbsoluteUrl(address);
    request.ContentType = "application/json; charset=UTF-8";
    return request;
}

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

    std::string at(const char* path) const { return fake.BaseUrl() + path; }

private Q_SLOTS:
    void init() { fake.Reset(); }

    void getCarriesItsBodyAndContentType() {
        fake.Script("GET", "/x", FakeReply(200, "ok"));
        HttpRequest request = requestTo(at("/x"));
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
        QTest::newRow("ISO-8859-1") << QByteArray("text/plain; charset=ISO-8859-1") << QByteArray("\xE9t\xE9")
                                    << QByteArray("\xC3\xA9t\xC3\xA9");
        QTest::newRow("quoted UTF-16LE") << QByteArray("text/plain; charset=\"utf-16le\"")
                                         << QByteArray("A\0\xE9\0", 4) << QByteArray("A\xC3\xA9");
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
        QTest::newRow("connection dropped before the reply") << QByteArray("/drop") << true;
        QTest::newRow("connection refused") << QByteArray() << false;
    }
    void transportFailuresThrowWithWhatHappened() {
        QFETCH(QByteArray, path);
        QFETCH(bool, reachesService);
        fake.Script("GET", "/drop", FakeReply::Dropped());
        std::string address;
        if (path.isEmpty()) {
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
        fake.Script("GET", "/x", FakeReply(status, "0123456789").WithBodyCutAt(4));
        const HttpReply reply = Await(Platform::SendHttp(requestTo(at("/x"))));
        QCOMPARE(reply.StatusCode(), status);
        QCOMPARE(reply.ReasonPhrase(), reason.toStdString());
        QVERIFY(!errorOf([&] { (void)reply.BodyText(); }).isEmpty());
    }

    void requestsThatCannotBeSentSafelyAreRefusedBeforeSending_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QByteArray>("headerName");
        QTest::addColumn<QByteArray>("headerValue");
        QTest::newRow("file address")
            << QStringLiteral("file:///etc/hostname") << QByteArray() << QByteArray();
        QTest::newRow("no scheme of HTTP")
            << QStringLiteral("localhost:8080/x") << QByteArray() << QByteArray();
        QTest::newRow("line break in a header value")
            << QString() << QByteArray("Authorization") << QByteArray("Bearer x\r\nX-Injected: 1");
        QTest::newRow("empty header name") << QString() << QByteArray() << QByteArray("v");
    }
    void requestsThatCannotBeSentSafelyAreRefusedBeforeSending() {
        QFETCH(QString, address);
        QFETCH(QByteArray, headerName);
        QFETCH(QByteArray, headerValue);
        HttpRequest request = requestTo(address.isEmpty() ? at("/x") : address.toStdString());
        if (!headerName.isEmpty() || !headerValue.isEmpty())
            request.Header.emplace(headerName, headerValue);
        const QString message = errorOf([&] { (void)Await(Platform::SendHttp(request)); });
        QVERIFY2(!message.isEmpty(), "no HttpError");
        QVERIFY(!message.contains(QLatin1String("X-Injected")));
        QVERIFY(fake.Requests().empty());
    }
};

QTEST_GUILESS_MAIN(HttpTest)
#include "tst_http.moc"
