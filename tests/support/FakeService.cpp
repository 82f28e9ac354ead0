/*
 * Plays the server side of HTTP on a local socket: bytes collect in a buffer per connection,
 * process() cuts whole requests from it, answer() looks up the script, and respond() writes the
 * reply or spoils it as the reply demands. The busy flag ties these steps together: it is set
 * before a reply goes out and cleared by finish(), which keeps replies in the order of requests.
 * Delayed and trickled replies run on timers, which call process() again to pick up requests that
 * arrived meanwhile. All of it needs a running Qt event loop.
 */
#include "tests/support/FakeService.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <zlib.h>

#include <stdexcept>

namespace TestSupport {

namespace {

QByteArray usualReason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 202:
        return "Accepted";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 304:
        return "Not Modified";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 409:
        return "Conflict";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// Replies with these statuses end at the blank line after the head; a client would take body bytes
// for the start of the next reply.
bool hasNoBody(int status) {
    return (status >= 100 && status < 200) || status == 204 || status == 304;
}

} // namespace

QByteArray Compressed(const QByteArray& body, bool gzip) {
    z_stream stream{};
    // Window bits of 15 give zlib framing; adding 16 makes zlib write a gzip header and trailer
    // instead.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, gzip ? 15 + 16 : 15, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        throw std::runtime_error("zlib cannot compress");
    // deflateBound() gives the worst-case size, so one deflate() call with Z_FINISH has room to
    // complete. The buffer is then cut to the bytes really written.
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(body.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.constData()));
    stream.avail_in = static_cast<uInt>(body.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(static_cast<qsizetype>(stream.total_out));
    // Runs before the result is checked, so that zlib's state is freed on the throwing path too.
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw std::runtime_error("zlib did not finish");
    return out;
}

bool RecordedRequest::HasHeader(const QByteArray& name) const {
    for (const auto& [key, value] : Headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QByteArray RecordedRequest::Header(const QByteArray& name) const {
    for (const auto& [key, value] : Headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

std::optional<QByteArray> RecordedRequest::QueryValue(const QByteArray& key) const {
    if (Query.isEmpty())
        return std::nullopt;
    // Splitting comes before decoding, so an encoded separator stays inside its item: "a%26b=1+2"
    // has the key "a&b" and the value "1 2". An item without "=" yields an empty value, while an
    // absent key yields nullopt.
    for (const QByteArray& item : Query.split('&')) {
        const qsizetype eq = item.indexOf('=');
        QByteArray name = eq < 0 ? item : item.left(eq);
        QByteArray value = eq < 0 ? QByteArray() : item.mid(eq + 1);
        // Must precede the percent-decoding, or a "%2B" would end up as a blank as well.
        name.replace('+', ' ');
        value.replace('+', ' ');
        if (QByteArray::fromPercentEncoding(name) == key)
            return QByteArray::fromPercentEncoding(value);
    }
    return std::nullopt;
}

// Shared by the socket's readyRead handler and pending timers, so buffer and flag last as long as
// either may use them. The socket is not owned here; it is deleted after it disconnects.
struct FakeService::Connection {
    QTcpSocket* socket = nullptr;
    QByteArray buffer;
    bool busy = false;
};

FakeService::FakeService(QObject* parent) : QObject(parent) {
    if (!server_.listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("the fake service cannot listen: " + server_.errorString().toStdString());
    connect(&server_, &QTcpServer::newConnection, this, &FakeService::accept);
}

std::string FakeService::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(Port());
}

std::string FakeService::ClosedAddress() {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    const quint16 port = server.serverPort();
    server.close();
    return "http://127.0.0.1:" + std::to_string(port);
}

void FakeService::ScriptRefusedLogin() {
    Script("POST", "/token", FakeReply(401, "{\"error\":\"invalid_grant\"}"));
    Script("GET", "/Store/All", FakeReply(401));
}

void FakeService::Script(const QByteArray& method, const QByteArray& path, FakeReply reply) {
    // The reply is copied for each request, so one script answers any number of them. Scripting
    // the same method and path again replaces the earlier entry.
    scripts_[{method, path}] = [reply = std::move(reply)](const RecordedRequest&) { return reply; };
}

void FakeService::Script(const QByteArray& method, const QByteArray& path, Handler handler) {
    scripts_[{method, path}] = std::move(handler);
}

void FakeService::Reset() {
    scripts_.clear();
    requests_.clear();
}

std::vector<RecordedRequest> FakeService::RequestsTo(const QByteArray& path) const {
    std::vector<RecordedRequest> found;
    for (const RecordedRequest& request : requests_)
        if (request.Path == path)
            found.push_back(request);
    return found;
}

const RecordedRequest& FakeService::Last() const {
    if (requests_.empty())
        throw std::logic_error("the fake service has received no request");
    // The reference holds only until the next request arrives or Reset() is called, since both
    // change the vector.
    return requests_.back();
}

void FakeService::accept() {
    // One signal may stand for several waiting connections, so the queue is drained.
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        auto connection = std::make_shared<Connection>();
        connection->socket = socket;
        connect(socket, &QTcpSocket::readyRead, this, [this, connection] {
            connection->buffer += connection->socket->readAll();
            process(connection);
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

// Takes every complete request from the buffer, one at a time: the next waits until the previous reply
// has gone out.
void FakeService::process(const std::shared_ptr<Connection>& connection) {
    while (!connection->busy) {
        QByteArray& buffer = connection->buffer;
        // While the head or body is incomplete, nothing is taken from the buffer; the next
        // readyRead parses it again from the start.
        const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
        const QList<QByteArray> requestLine = lines.front().trimmed().split(' ');
        if (requestLine.size() != 3) {
            // Stays set because the reply closes the connection: the malformed bytes are still in
            // the buffer and must not be parsed again.
            connection->busy = true;
            respond(connection, FakeReply(400).WithContentType({}), true);
            return;
        }
        RecordedRequest request;
        request.Method = requestLine[0];
        const QByteArray& target = requestLine[1];
        const qsizetype question = target.indexOf('?');
        request.Path = question < 0 ? target : target.left(question);
        request.Query = question < 0 ? QByteArray() : target.mid(question + 1);
        qsizetype length = 0;
        // HTTP/1.0 closes by default, later versions stay open; a Connection header overrides
        // either.
        bool close = requestLine[2] == "HTTP/1.0";
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray& line = lines[i];
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            QByteArray name = line.left(colon).trimmed();
            // Only the blank after the colon and the line end go, so "Bearer " is recorded as sent.
            QByteArray value = line.mid(colon + 1);
            if (value.endsWith('\r'))
                value.chop(1);
            while (value.startsWith(' ') || value.startsWith('\t'))
                value.remove(0, 1);
            if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
                length = value.trimmed().toLongLong();
            else if (name.compare("Connection", Qt::CaseInsensitive) == 0)
                close = value.trimmed().compare("close", Qt::CaseInsensitive) == 0;
            request.Headers.append({std::move(name), std::move(value)});
        }
        // For "GET / HTTP/1.1" without headers, headEnd is 14 and the body starts at 18; a request
        // with a Content-Length of 5 is complete 9 bytes after its own headEnd.
        const qsizetype bodyStart = headEnd + 4;
        if (buffer.size() < bodyStart + length)
            return;
        request.Body = buffer.mid(bodyStart, length);
        buffer.remove(0, bodyStart + length);

        // Recorded before it is answered, so a handler that looks at Requests() finds its own
        // request there. The handler runs now even for a delayed reply; only the sending waits.
        requests_.push_back(request);
        FakeReply reply = answer(requests_.back());
        connection->busy = true;
        if (reply.DelayMs > 0) {
            // With the socket as context, the timer's call is dropped if the socket is destroyed
            // first.
            QTimer::singleShot(reply.DelayMs, connection->socket,
                               [this, connection, reply = std::move(reply), close] {
                                   respond(connection, reply, close);
                                   process(connection);
                               });
            return;
        }
        respond(connection, reply, close);
    }
}

void FakeService::respond(const std::shared_ptr<Connection>& connection, const FakeReply& reply, bool close) {
    QTcpSocket* socket = connection->socket;
    if (reply.Drop) {
        socket->abort();
        return;
    }
    if (reply.Silence)
        return; // busy for ever: later requests on this connection stay unanswered too
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.Status) + ' ' +
                     reply.Reason.value_or(usualReason(reply.Status)) + "\r\n";
    if (!reply.ContentType.isEmpty())
        out += "Content-Type: " + reply.ContentType + "\r\n";
    for (const auto& [name, value] : reply.Headers)
        out += name + ": " + value + "\r\n";
    // An announced length wins over the other rules, even for a status without a body.
    if (reply.AnnouncedLength)
        out += "Content-Length: " + QByteArray::number(*reply.AnnouncedLength) + "\r\n";
    else if (!hasNoBody(reply.Status) && !reply.NoLength)
        out += "Content-Length: " + QByteArray::number(reply.Body.size()) + "\r\n";
    // The length above is that of the whole body: 10 bytes cut at 4 announce 10, send 4 and close,
    // so the client sees a broken transfer. Without a length, closing is the only mark of the
    // body's end.
    const bool cut = reply.CutBodyAt >= 0;
    close = close || cut || reply.NoLength;
    if (close)
        out += "Connection: close\r\n";
    out += "\r\n";
    const QByteArray body = hasNoBody(reply.Status) ? QByteArray()
                            : cut                   ? reply.Body.left(reply.CutBodyAt)
                                                    : reply.Body;
    if (reply.TrickleMs > 0) {
        socket->write(out);
        trickle(connection, body, reply.TrickleMs, close);
        return;
    }
    socket->write(out + body);
    // Skipping finish() keeps the connection open but busy, so it takes no further request.
    if (reply.AnnouncedLength)
        return; // what was announced never comes whole
    finish(connection, close);
}

void FakeService::trickle(const std::shared_ptr<Connection>& connection, QByteArray rest, int ms,
                          bool close) {
    // Each tick sends one byte and starts a timer for the rest; the end takes a tick of its own.
    // Three bytes at 10 ms go out at about 10, 20 and 30 ms, and finish() runs at about 40.
    QTimer::singleShot(ms, connection->socket,
                       [this, connection, rest = std::move(rest), ms, close]() mutable {
                           if (rest.isEmpty()) {
                               finish(connection, close);
                               if (!close)
                                   process(connection);
                               return;
                           }
                           connection->socket->write(rest.left(1));
                           trickle(connection, rest.mid(1), ms, close);
                       });
}

void FakeService::finish(const std::shared_ptr<Connection>& connection, bool close) {
    if (close) {
        // Data still waiting is written before the socket closes. The busy flag stays set, so
        // requests that arrive meanwhile are ignored.
        connection->socket->disconnectFromHost();
        return;
    }
    connection->busy = false;
}

FakeReply FakeService::answer(const RecordedRequest& request) const {
    // Method and path must match exactly, including letter case. The query plays no part:
    // "/Store/All?x=1" finds the script for "/Store/All".
    const auto script = scripts_.find({request.Method, request.Path});
    if (script == scripts_.end())
        return FakeReply(404).WithContentType({});
    return script->second(request);
}

} // namespace TestSupport
