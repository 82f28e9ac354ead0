#pragma once

#include <QByteArray>
#include <QObject>
#include <QTcpServer>

#include <functional>
#include <string>

namespace TestSupport {

// A hostile HTTP/1.1 server on 127.0.0.1: it answers every request with the same head and then a body
// that a generator makes piece by piece, as fast as the client takes it, up to a bound. It sends chunked
// when the head announces no length. What went out is counted, so a test can tell how much of a body the
// client read before it gave up.
class StreamingServer final : public QObject {
public:
    struct Stream {
        // The status line and headers, each line ended by "\r\n", without the blank line.
        QByteArray Head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n";
        // The next piece of the body; an empty piece ends it.
        std::function<QByteArray()> Next;
        bool Chunked = true;
        // Stops sending (and closes) once this much of the body went out.
        qint64 MaxBytes = qint64{512} * 1024 * 1024;
    };

    // Throws std::runtime_error when it cannot listen.
    explicit StreamingServer(Stream stream, QObject* parent = nullptr);

    [[nodiscard]] std::string BaseUrl() const;
    [[nodiscard]] quint16 Port() const { return server_.serverPort(); }
    // Body bytes written to the sockets so far, framing included.
    [[nodiscard]] qint64 BytesSent() const { return sent_; }
    [[nodiscard]] int Requests() const { return requests_; }

    // A piece that repeats `piece` for ever.
    [[nodiscard]] static std::function<QByteArray()> Repeating(QByteArray piece);

private:
    void accept();
    void pump(class QTcpSocket* socket, qint64& bodySent);

    Stream stream_;
    qint64 sent_ = 0;
    int requests_ = 0;
    QTcpServer server_;
};

} // namespace TestSupport
