#include "Platform/Http.h"

#include <QCoreApplication>
#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QStringDecoder>
#include <QThread>

#include <memory>

namespace Platform {

namespace {

QPointer<QNetworkAccessManager> manager;

// The manager's network thread may still be delivering events when it is joined; as a child of the
// application it would be joined after the application has let go of itself, and that delivery crashes.
// A post routine runs while the application is still whole.
void releaseAccessManager() {
    delete manager.data();
}

QNetworkAccessManager& accessManager() {
    if (!manager) {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app)
            throw HttpError("HTTP exchanges need the application object");
        Q_ASSERT(QThread::currentThread() == app->thread());
        manager = new QNetworkAccessManager(app);
        qAddPostRoutine(releaseAccessManager);
    }
    return *manager;
}

struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

// Errors of the connection itself, as opposed to those Qt derives from a failure status.
bool isTransportError(QNetworkReply::NetworkError error) {
    return (error > QNetworkReply::NoError && error <= QNetworkReply::UnknownNetworkError) ||
           error == QNetworkReply::ProtocolFailure;
}

bool isToken(const QByteArray& name) {
    static constexpr std::string_view separators = "()<>@,;:\\\"/[]?={} \t";
    if (name.isEmpty())
        return false;
    for (const char c : name)
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7F ||
            separators.find(c) != std::string_view::npos)
            return false;
    return true;
}

bool isFieldValue(const QByteArray& value) {
    for (const char c : value)
        if (c == '\r' || c == '\n' || c == '\0')
            return false;
    return true;
}

// Qt finishes a reply whose connection closes while the body is being read as if the server had sent no
// Content-Length, so a body cut short can arrive without an error; measure it against the announced length.
bool bodyCutShort(const QNetworkReply& reply, int status, qsizetype received) {
    if (reply.operation() == QNetworkAccessManager::HeadOperation || status == 204 || status == 304 ||
        (status >= 100 && status < 200))
        return false;
    const QByteArray encoding = reply.rawHeader("Content-Encoding").trimmed().toLower();
    if (!encoding.isEmpty() && encoding != "identity")
        return false; // the announced length counts the compressed bytes
    bool ok = false;
    const qlonglong announced = reply.rawHeader("Content-Length").trimmed().toLongLong(&ok);
    return ok && received < announced;
}

QByteArray charsetOf(const QByteArray& contentType) {
    const QList<QByteArray> parts = contentType.split(';');
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray part = parts[i].trimmed();
        const qsizetype eq = part.indexOf('=');
        if (eq < 0 || part.left(eq).trimmed().toLower() != "charset")
            continue;
        QByteArray value = part.mid(eq + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return {};
}

std::string decodeBody(const QByteArray& bytes, const QByteArray& charset) {
    QStringDecoder decoder(charset.isEmpty() ? QByteArrayLiteral("UTF-8").constData() : charset.constData());
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringConverter::Utf8);
    const QString text = decoder.decode(bytes);
    return text.toStdString();
}

void checkSendable(const HttpRequest& request) {
    if (!request.Url.isValid() || request.Url.isRelative())
        throw HttpError("The address " + request.Url.toString().toStdString() + " is not an absolute URL");
    const QString scheme = request.Url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        throw HttpError("The address " + request.Url.toString().toStdString() +
                        " is neither an http nor an https URL");
    if (request.Header) {
        if (!isToken(request.Header->first))
            throw HttpError("The header name \"" + request.Header->first.toStdString() + "\" is not valid");
        if (!isFieldValue(request.Header->second))
            throw HttpError("The value of header " + request.Header->first.toStdString() +
                            " holds a line break or a NUL character");
    }
    if (!isFieldValue(request.ContentType))
        throw HttpError("The content type holds a line break or a NUL character");
}

} // namespace

QUrl ParseAbsoluteUrl(std::string_view text) {
    const QString source = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QUrl url(source, QUrl::TolerantMode);
    if (!url.isValid() || url.isRelative())
        throw HttpError("\"" + std::string(text) + "\" is not an absolute URL");
    return url;
}

QCoro::Task<HttpReply> SendHttp(const HttpRequest& request) {
    checkSendable(request);
    QNetworkRequest wire(request.Url);
    if (!request.ContentType.isEmpty())
        wire.setRawHeader(QByteArrayLiteral("Content-Type"), request.ContentType);
    if (request.Header)
        wire.setRawHeader(request.Header->first, request.Header->second);

    const std::unique_ptr<QNetworkReply, DeleteLater> reply(
        accessManager().sendCustomRequest(wire, request.Method.Name(), request.Body));
    co_await reply.get();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        const QString message =
            reply->error() != QNetworkReply::NoError ? reply->errorString() : QStringLiteral("No HTTP reply");
        throw HttpError(message.toStdString());
    }
    const QByteArray body = reply->readAll();
    std::optional<std::string> bodyError;
    if (isTransportError(reply->error()))
        bodyError = reply->errorString().toStdString();
    else if (bodyCutShort(*reply, status.toInt(), body.size()))
        bodyError = "Connection closed before the whole reply arrived";
    const QByteArray reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
    co_return HttpReply(status.toInt(), QString::fromUtf8(reason).toStdString(),
                        decodeBody(body, charsetOf(reply->rawHeader("Content-Type"))), std::move(bodyError));
}

} // namespace Platform
