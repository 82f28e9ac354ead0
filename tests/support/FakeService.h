#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

// One request as it arrived: nothing decoded.
struct RecordedRequest {
    QByteArray Method;
    QByteArray Path;
    QByteArray Query; // without the "?"; empty when there is none
    QList<std::pair<QByteArray, QByteArray>> Headers;
    QByteArray Body;

    [[nodiscard]] bool HasHeader(const QByteArray& name) const;
    // The first header of that name (any letter case); empty when there is none.
    [[nodiscard]] QByteArray Header(const QByteArray& name) const;
    // The first query value under that key, decoded as a service decodes it ("+" is a blank).
    [[nodiscard]] std::optional<QByteArray> QueryValue(const QByteArray& key) const;
};

struct FakeReply {
    explicit FakeReply(int status = 200, QByteArray body = {}) : Status(status), Body(std::move(body)) {}
    // Closes the connection instead of answering.
    [[nodiscard]] static FakeReply Dropped() {
        FakeReply reply;
        reply.Drop = true;
        return reply;
    }

    FakeReply& WithReason(QByteArray reason) {
        Reason = std::move(reason);
        return *this;
    }
    FakeReply& WithContentType(QByteArray contentType) {
        ContentType = std::move(contentType);
        return *this;
    }
    FakeReply& WithDelay(int ms) {
        DelayMs = ms;
        return *this;
    }
    // Announces the whole body, sends this many bytes of it, then closes.
    FakeReply& WithBodyCutAt(int bytes) {
        CutBodyAt = bytes;
        return *this;
    }
    // Answers with a redirect to `location`.
    [[nodiscard]] static FakeReply Redirect(int status, QByteArray location) {
        FakeReply reply(status);
        reply.ContentType.clear();
        return reply.WithHeader("Location", std::move(location));
    }
    // Accepts the request and never answers.
    [[nodiscard]] static FakeReply Silent() {
        FakeReply reply;
        reply.Silence = true;
        return reply;
    }
    FakeReply& WithHeader(QByteArray name, QByteArray value) {
        Headers.append({std::move(name), std::move(value)});
        return *this;
    }
    // Announces this length whatever the body; the connection stays open after the body.
    FakeReply& WithAnnouncedLength(qint64 length) {
        AnnouncedLength = length;
        return *this;
    }
    // Sends no length: the body ends when the connection closes.
    FakeReply& WithoutLength() {
        NoLength = true;
        return *this;
    }
    // Sends the head at once, then the body one byte every `ms`.
    FakeReply& WithTrickle(int ms) {
        TrickleMs = ms;
        return *this;
    }

    int Status;
    std::optional<QByteArray> Reason; // the usual phrase of the status when absent
    QByteArray Body;
    QByteArray ContentType = "application/json; charset=utf-8"; // no header when empty
    int DelayMs = 0;
    bool Drop = false;
    int CutBodyAt = -1;
    QList<std::pair<QByteArray, QByteArray>> Headers;
    bool Silence = false;
    std::optional<qint64> AnnouncedLength;
    bool NoLength = false;
    int TrickleMs = 0;
};

// The body compressed as "gzip" (or as zlib's "deflate" when `gzip` is false).
[[nodiscard]] QByteArray Compressed(const QByteArray& body, bool gzip = true);

// An HTTP/1.1 service on 127.0.0.1 (ephemeral port) that records every request and answers each
// (method, path) as scripted; anything unscripted gets 404. Connections are kept alive, and replies on
// one connection go out in the order of its requests.
class FakeService final : public QObject {
public:
    using Handler = std::function<FakeReply(const RecordedRequest&)>;

    // Throws std::runtime_error when it cannot listen.
    explicit FakeService(QObject* parent = nullptr);

    [[nodiscard]] quint16 Port() const { return server_.serverPort(); }
    // "http://127.0.0.1:<port>", without a trailing slash.
    [[nodiscard]] std::string BaseUrl() const;

    // "http://127.0.0.1:<port>" of a port on which nothing listens.
    [[nodiscard]] static std::string ClosedAddress();
    // The service refuses the login ("401 Unauthorized" for the token) and so the store list.
    void ScriptRefusedLogin();

    void Script(const QByteArray& method, const QByteArray& path, FakeReply reply);
    void Script(const QByteArray& method, const QByteArray& path, Handler handler);
    // Forgets the scripts and the recorded requests.
    void Reset();

    [[nodiscard]] const std::vector<RecordedRequest>& Requests() const { return requests_; }
    [[nodiscard]] std::vector<RecordedRequest> RequestsTo(const QByteArray& path) const;
    // The last request; throws std::logic_error when none came.
    [[nodiscard]] const RecordedRequest& Last() const;

private:
    struct Connection;

    void accept();
    void process(const std::shared_ptr<Connection>& connection);
    void respond(const std::shared_ptr<Connection>& connection, const FakeReply& reply, bool close);
    void trickle(const std::shared_ptr<Connection>& connection, QByteArray rest, int ms, bool close);
    void finish(const std::shared_ptr<Connection>& connection, bool close);
    [[nodiscard]] FakeReply answer(const RecordedRequest& request) const;

    std::map<std::pair<QByteArray, QByteArray>, Handler> scripts_;
    std::vector<RecordedRequest> requests_;
    // Last, so that its connections go before what their handlers use.
    QTcpServer server_;
};

} // namespace TestSupport
