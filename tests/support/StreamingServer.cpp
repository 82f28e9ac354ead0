/*
 * Streams generated HTTP bodies to clients over local TCP sockets. accept waits for the end of a
 * request's headers, sends the head once and starts pump, which then goes on whenever bytesWritten
 * reports room in the socket. The progress of a connection lives in a counter shared by its two
 * lambdas, while sent_ and requests_ add up over all connections.
 */
#include "tests/support/StreamingServer.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <memory>
#include <stdexcept>

namespace TestSupport {

namespace {
// Kept queued in a socket at most, so that the body is made as the client reads it.
constexpr qint64 Queued = qint64{1} << 20;
} // namespace

StreamingServer::StreamingServer(Stream stream, QObject* parent)
    : QObject(parent), stream_(std::move(stream)) {
    if (!server_.listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("the streaming server cannot listen: " +
                                 server_.errorString().toStdString());
    connect(&server_, &QTcpServer::newConnection, this, &StreamingServer::accept);
}

std::string StreamingServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(Port());
}

std::function<QByteArray()> StreamingServer::Repeating(QByteArray piece) {
    return [piece = std::move(piece)] { return piece; };
}

void StreamingServer::accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        auto request = std::make_shared<QByteArray>();
        // Shared by both lambdas below, so it lasts as long as either connection does.
        auto bodySent = std::make_shared<qint64>(-1); // -1 until the head went out
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, request, bodySent] {
            *request += socket->readAll();
            // A request may arrive in several reads, so the text is gathered until the blank line
            // is in. Anything that comes after the head went out is ignored.
            if (*bodySent >= 0 || !request->contains("\r\n\r\n"))
                return;
            ++requests_;
            socket->write(stream_.Head + (stream_.Chunked ? "Transfer-Encoding: chunked\r\n" : "") +
                          "Connection: close\r\n\r\n");
            *bodySent = 0;
            pump(socket, *bodySent);
        });
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket, bodySent] {
            if (*bodySent >= 0)
                pump(socket, *bodySent);
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void StreamingServer::pump(QTcpSocket* socket, qint64& bodySent) {
    // disconnectFromHost leaves the connected state, so a later bytesWritten cannot send the end
    // of the body twice.
    while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < Queued) {
        // The bound is tested before a piece is taken, so the last piece may carry the count past
        // MaxBytes.
        const QByteArray piece = bodySent < stream_.MaxBytes ? stream_.Next() : QByteArray();
        if (piece.isEmpty()) {
            if (stream_.Chunked)
                socket->write("0\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        // A chunk starts with its size in hexadecimal: 26 bytes go out as "1a", a line end, the
        // piece and another line end.
        QByteArray out =
            stream_.Chunked ? QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n" : piece;
        bodySent += out.size();
        sent_ += out.size();
        socket->write(out);
    }
}

} // namespace TestSupport
