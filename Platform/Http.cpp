#include "Platform/Http.h"

#include <QCoreApplication>
#include <QCoro/QCoroNetworkReply>
#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QStringDecoder>
#include <QThread>
#include <QTimer>

#include <zlib.h>

#include <algorithm>
#include <deque>
#include <map>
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
        // Redirects are checked as they come (see Exchange); set here rather than on each request, whose
        // attribute table would cost a few KiB per exchange in flight.
        manager->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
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

QByteArray HttpReply::MediaType() const {
    const qsizetype semicolon = contentType_.indexOf(';');
    return (semicolon < 0 ? contentType_ : contentType_.left(semicolon)).trimmed().toLower();
}

std::string HttpReply::BodyText() const {
    return QString::fromUtf8(Utf8Body()).toStdString();
}

namespace {

std::string durationText(std::chrono::milliseconds limit) {
    const long long ms = limit.count();
    if (ms >= 60'000 && ms % 60'000 == 0)
        return ms == 60'000 ? std::string("1 minute") : std::to_string(ms / 60'000) + " minutes";
    if (ms % 1000 == 0)
        return std::to_string(ms / 1000) + " s";
    return std::to_string(ms) + " ms";
}

std::string sizeText(qint64 bytes) {
    constexpr qint64 KiB = 1024;
    if (bytes >= KiB * KiB && bytes % (KiB * KiB) == 0)
        return std::to_string(bytes / (KiB * KiB)) + " MiB";
    if (bytes >= KiB && bytes % KiB == 0)
        return std::to_string(bytes / KiB) + " KiB";
    return std::to_string(bytes) + " bytes";
}

HttpLimits limits;

} // namespace

std::string HttpLimits::IdleMessage() const {
    return "The service did not answer within " + durationText(Idle);
}

std::string HttpLimits::TotalMessage() const {
    return "The reply did not complete within " + durationText(Total);
}

std::string HttpLimits::SizeMessage() const {
    return "The reply is larger than " + sizeText(MaxBodyBytes);
}

const HttpLimits& CurrentHttpLimits() {
    return limits;
}

void SetHttpLimits(const HttpLimits& newLimits) {
    limits = newLimits;
}

namespace {

int portOf(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.port(scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("http") ? 80 : -1);
}

// The body's length as the headers announce it, if they do.
std::optional<qlonglong> announcedLength(const QNetworkReply& reply) {
    bool ok = false;
    const qlonglong announced = reply.rawHeader("Content-Length").trimmed().toLongLong(&ok);
    return ok ? std::optional<qlonglong>(announced) : std::nullopt;
}

bool sameOrigin(const QUrl& a, const QUrl& b) {
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && portOf(a) == portOf(b);
}

// Makes room for `more` bytes and the reader's padding after them. Past its first MiB the buffer goes
// straight to the limit: a larger block's pages are taken only as they are written, and no doubling copies
// the body or leaves a copy behind on the heap.
void makeRoom(QByteArray& body, qsizetype more, qint64 limit) {
    constexpr qsizetype Small = qsizetype{1} << 20;
    const qsizetype needed = body.size() + more + ReplyPadding;
    if (body.capacity() >= needed)
        return;
    qsizetype target = std::max(needed, std::min(body.capacity() * 2, Small));
    if (target > Small)
        target = std::max(needed, static_cast<qsizetype>(limit) + ReplyPadding);
    body.reserve(target);
}

// Gives back what a buffer made for the limit holds beyond its body and the padding.
void fitToBody(QByteArray& body) {
    const qsizetype size = body.size();
    if (body.capacity() - size <= qsizetype{1} << 20)
        return;
    body.resize(size + ReplyPadding);
    body.squeeze();
    body.resize(size);
}

// Inflates a gzip or zlib body as it arrives; concatenated gzip members are read one after the other.
class Inflater {
public:
    Inflater() { ready_ = inflateInit2(&stream_, 15 + 32) == Z_OK; }
    ~Inflater() {
        if (ready_)
            inflateEnd(&stream_);
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    // Appends what `input` decodes to; an error text when it cannot be decoded.
    std::optional<std::string> Feed(const QByteArray& input, QByteArray& out, qint64 maxBytes) {
        if (!ready_)
            return std::string("The compressed reply cannot be decoded here");
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.constData()));
        stream_.avail_in = static_cast<uInt>(input.size());
        while (stream_.avail_in > 0) {
            if (ended_) {
                if (inflateReset(&stream_) != Z_OK)
                    return std::string("The compressed reply cannot be decoded");
                ended_ = false;
            }
            const qsizetype used = out.size();
            const qsizetype step = 64 * 1024;
            makeRoom(out, step, maxBytes);
            out.resize(used + step);
            stream_.next_out = reinterpret_cast<Bytef*>(out.data() + used);
            stream_.avail_out = static_cast<uInt>(step);
            const int result = inflate(&stream_, Z_NO_FLUSH);
            out.resize(used + step - static_cast<qsizetype>(stream_.avail_out));
            if (result == Z_STREAM_END) {
                ended_ = true;
            } else if (result != Z_OK && result != Z_BUF_ERROR) {
                return "The compressed reply cannot be decoded (" +
                       std::string(stream_.msg ? stream_.msg : "damaged data") + ")";
            }
            if (out.size() > maxBytes)
                return std::string(); // the caller names the limit
            if (result == Z_BUF_ERROR && stream_.avail_out != 0)
                break;
        }
        return std::nullopt;
    }
    [[nodiscard]] bool Ended() const { return ended_; }

private:
    z_stream stream_{};
    bool ready_ = false;
    bool ended_ = false;
};

// Watches one exchange: its redirects, its silences, its duration and the size of its body, which it
// collects as it arrives. A refusal aborts the reply and keeps its reason.
class Exchange {
public:
    Exchange(QNetworkReply* reply, const QUrl& origin, const HttpLimits& limits)
        : reply_(reply), origin_(origin), limits_(limits) {
        QObject::connect(reply, &QNetworkReply::redirected, reply, [this](const QUrl& target) {
            const QUrl resolved = origin_.resolved(target);
            if (sameOrigin(resolved, origin_)) {
                // What the redirect said of its own body does not hold for the next reply's.
                headersSeen_ = false;
                inflater_.reset();
                decodingError_.reset();
                body_.clear();
                received_ = 0;
                Q_EMIT reply_->redirectAllowed();
                return;
            }
            refuse("The service redirected the request to " +
                   resolved.toString(QUrl::RemoveUserInfo).toStdString() +
                   ", another address; the request was not sent there");
        });
        // Qt passes the bound of its read buffer on to the reply's reader thread only once that reader
        // exists: set when the request went out, it bounded nothing. Once more when the request has gone,
        // before the reply comes, and again with the headers.
        QObject::connect(reply, &QNetworkReply::requestSent, reply,
                         [reply] { reply->setReadBufferSize(reply->readBufferSize()); });
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [this] { headersArrived(); });
        QObject::connect(reply, &QIODevice::readyRead, reply, [this] { take(); });
        QObject::connect(reply, &QNetworkReply::uploadProgress, reply, [this](qint64 sent, qint64) {
            if (sent > 0) {
                begin();
                wait();
            }
        });

        running.push_back(this);
        Line& line = lines[lineOf(origin_)];
        if (line.active < ConnectionsPerHost) {
            ++line.active;
            active_ = true;
            begin();
        } else {
            line.waiting.push_back(this);
        }
    }
    ~Exchange() {
        leaveLine();
        unwatch();
        running.erase(std::remove(running.begin(), running.end(), this), running.end());
    }

    // Ends every exchange still running, at once: each waiting task resumes with the error and runs on.
    // What they start meanwhile is ended too.
    static void EndAll() {
        for (int round = 0; round < 100 && !running.empty(); ++round) {
            const std::vector<Exchange*> now = running;
            for (Exchange* exchange : now)
                if (std::find(running.begin(), running.end(), exchange) != running.end())
                    exchange->end();
        }
    }
    [[nodiscard]] static std::size_t Running() { return running.size(); }
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    // After the reply finished: the body, or why there is none.
    void Finish() {
        leaveLine();
        unwatch();
        if (!refusal_)
            take();
        fitToBody(body_);
    }
    [[nodiscard]] const std::optional<std::string>& Refusal() const { return refusal_; }
    [[nodiscard]] QByteArray& Body() { return body_; }
    [[nodiscard]] qint64 Received() const { return received_; }
    [[nodiscard]] const std::optional<std::string>& DecodingError() const { return decodingError_; }
    [[nodiscard]] bool DecodedWhole() const { return !inflater_ || inflater_->Ended(); }

private:
    // The access manager sends at most this many requests to one host at a time and queues the others;
    // their limits count from the moment a connection is theirs (a menu load sends thousands at once).
    static constexpr int ConnectionsPerHost = 6;
    // What the reply's device reads without a buffer of its own in between.
    static constexpr qint64 DirectRead = 16 * 1024;
    struct Line {
        int active = 0;
        std::deque<Exchange*> waiting;
    };
    static inline std::map<QString, Line> lines;
    static inline std::vector<Exchange*> running;

    static QString lineOf(const QUrl& url) {
        return url.scheme().toLower() + QLatin1Char(' ') + url.host().toLower() + QLatin1Char(' ') +
               QString::number(portOf(url));
    }

    void leaveLine() {
        if (left_)
            return;
        left_ = true;
        const auto it = lines.find(lineOf(origin_));
        if (it == lines.end())
            return;
        Line& line = it->second;
        if (!active_) {
            line.waiting.erase(std::remove(line.waiting.begin(), line.waiting.end(), this),
                               line.waiting.end());
        } else if (!line.waiting.empty()) {
            Exchange* next = line.waiting.front();
            line.waiting.pop_front();
            next->active_ = true;
            next->begin();
        } else if (--line.active == 0) {
            lines.erase(it);
        }
    }

    // One timer looks at every exchange that has begun, a twentieth of the shorter limit apart, so that an
    // exchange costs no timer of its own while thousands wait in the lines.
    static inline std::vector<Exchange*> watched;
    static inline QPointer<QTimer> watchdog;

    static void look() {
        const std::vector<Exchange*> now = watched;
        for (Exchange* exchange : now) {
            if (exchange->total_.hasExpired())
                exchange->refuse(exchange->limits_.TotalMessage());
            else if (exchange->idle_.hasExpired())
                exchange->refuse(exchange->limits_.IdleMessage());
        }
    }

    void watch() {
        using std::chrono::milliseconds;
        const milliseconds tick =
            std::clamp(std::min(limits_.Idle, limits_.Total) / 20, milliseconds(5), milliseconds(1000));
        if (!watchdog) {
            watchdog = new QTimer(QCoreApplication::instance());
            QObject::connect(watchdog, &QTimer::timeout, watchdog, &Exchange::look);
        }
        if (!watchdog->isActive() || watchdog->intervalAsDuration() > tick)
            watchdog->start(tick);
        watched.push_back(this);
        watching_ = true;
    }

    void unwatch() {
        if (!watching_)
            return;
        watching_ = false;
        watched.erase(std::remove(watched.begin(), watched.end(), this), watched.end());
        if (watched.empty() && watchdog)
            watchdog->stop();
    }

    void begin() {
        if (begun_)
            return;
        begun_ = true;
        total_.setRemainingTime(limits_.Total);
        idle_.setRemainingTime(limits_.Idle);
        watch();
    }

    // Data moved: the wait for more starts again.
    void wait() {
        if (begun_)
            idle_.setRemainingTime(limits_.Idle);
    }

    void stopBody() {
        bodyStopped_ = true;
        unwatch();
        QTimer::singleShot(0, reply_, [reply = reply_] { reply->abort(); });
    }

    void refuse(std::string reason) {
        if (refusal_ || reply_->isFinished())
            return;
        refusal_ = std::move(reason);
        unwatch();
        // Aborting finishes the reply, which resumes the waiting task and may end this object: not from
        // inside one of its own handlers.
        QTimer::singleShot(0, reply_, [reply = reply_] { reply->abort(); });
    }

    void end() {
        if (reply_->isFinished()) {
            running.erase(std::remove(running.begin(), running.end(), this), running.end());
            return;
        }
        if (!refusal_)
            refusal_ = "The program is closing";
        unwatch();
        reply_->abort();
    }

    void headersArrived() {
        begin();
        wait();
        if (headersSeen_ || !reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
            return;
        headersSeen_ = true;
        reply_->setReadBufferSize(reply_->readBufferSize());
        const QByteArray encoding = reply_->rawHeader("Content-Encoding").trimmed().toLower();
        if (encoding == "gzip" || encoding == "x-gzip" || encoding == "deflate")
            inflater_ = std::make_unique<Inflater>();
        else if (!encoding.isEmpty() && encoding != "identity") {
            decodingError_ =
                "The reply is encoded as \"" + encoding.toStdString() + "\", which cannot be read";
            // The status stands; the body, which could not be read anyway, is not received.
            stopBody();
            return;
        }
        const std::optional<qlonglong> announced = announcedLength(*reply_);
        if (announced && *announced > limits_.MaxBodyBytes) {
            refuse(limits_.SizeMessage());
            return;
        }
        if (announced && *announced >= 0 && !inflater_)
            body_.reserve(static_cast<qsizetype>(*announced) + ReplyPadding);
    }

    void take() {
        if (refusal_ || bodyStopped_)
            return;
        begin();
        wait();
        if (!headersSeen_)
            headersArrived();
        if (refusal_)
            return;
        while (reply_->bytesAvailable() > 0) {
            // Also when the body decodes to little: an endless run of empty gzip members is refused too.
            const qint64 available = reply_->bytesAvailable();
            if (received_ + available > limits_.MaxBodyBytes) {
                refuse(limits_.SizeMessage());
                return;
            }
            if (!inflater_ && !decodingError_ && available >= DirectRead) {
                // Straight into the body, so that no copy of what arrived stands beside it.
                const qsizetype used = body_.size();
                makeRoom(body_, available, limits_.MaxBodyBytes);
                body_.resize(used + available);
                const qint64 got = reply_->read(body_.data() + used, available);
                body_.resize(used + std::max<qint64>(got, 0));
                if (got <= 0)
                    return;
                received_ += got;
                continue;
            }
            // Read whole: a read smaller than the device's chunk (16 KiB) passes through a buffer of that
            // size, which the reply then keeps until it is deleted, thousands of them during a menu load.
            const QByteArray chunk = reply_->readAll();
            if (chunk.isEmpty())
                return;
            received_ += chunk.size();
            if (received_ > limits_.MaxBodyBytes) {
                refuse(limits_.SizeMessage());
                return;
            }
            if (decodingError_)
                continue;
            if (inflater_) {
                if (auto error = inflater_->Feed(chunk, body_, limits_.MaxBodyBytes)) {
                    if (error->empty()) {
                        refuse(limits_.SizeMessage());
                        return;
                    }
                    decodingError_ = std::move(error);
                    body_.clear();
                }
                continue;
            }
            makeRoom(body_, chunk.size(), limits_.MaxBodyBytes);
            body_.append(chunk.constData(), chunk.size());
        }
    }

    QNetworkReply* reply_;
    QUrl origin_;
    HttpLimits limits_;
    QDeadlineTimer idle_;
    QDeadlineTimer total_;
    bool watching_ = false;
    QByteArray body_;
    qint64 received_ = 0;
    bool begun_ = false;
    bool active_ = false;
    bool left_ = false;
    bool headersSeen_ = false;
    bool bodyStopped_ = false;
    std::unique_ptr<Inflater> inflater_;
    std::optional<std::string> decodingError_;
    std::optional<std::string> refusal_;
};

// Qt finishes a reply whose connection closes while the body is being read as if the server had sent no
// Content-Length, so a body cut short can arrive without an error; measure it against the announced length
// (which counts the bytes on the wire, compressed or not).
bool bodyCutShort(const QNetworkReply& reply, int status, qint64 received) {
    if (reply.operation() == QNetworkAccessManager::HeadOperation || status == 204 || status == 304 ||
        (status >= 100 && status < 200))
        return false;
    const std::optional<qlonglong> announced = announcedLength(reply);
    return announced && received < *announced;
}

// Every byte that the headers announced came, and decoded to its end: an error that Qt reports after
// such a body (it does so now and then for a reply reached through a redirect) cut nothing.
bool announcedWhole(const QNetworkReply& reply, const Exchange& exchange) {
    const std::optional<qlonglong> announced = announcedLength(reply);
    return announced && exchange.Received() == *announced && exchange.DecodedWhole();
}

// Dropped as a text decoder drops it: a writer of UTF-8 text may put one before the body.
QByteArray withoutByteOrderMark(QByteArray bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3); // moves the start only, so the room after the end stays
    return bytes;
}

// The bytes as they came when they are meant as UTF-8, decoded into UTF-8 otherwise.
QByteArray utf8Of(QByteArray bytes, const QByteArray& charset) {
    if (charset.isEmpty())
        return withoutByteOrderMark(std::move(bytes));
    const auto encoding = QStringConverter::encodingForName(charset.constData());
    if (!encoding || *encoding == QStringConverter::Utf8)
        return withoutByteOrderMark(std::move(bytes));
    QStringDecoder decoder(*encoding);
    const QString text = decoder.decode(bytes);
    bytes = QByteArray();
    QByteArray out = text.toUtf8();
    out.reserve(out.size() + ReplyPadding);
    return out;
}

// Builds the wire request and sends it. A plain function, so that the wire request, whose headers and
// attributes take a few KiB, is gone before the exchange waits.
QNetworkReply* send(const HttpRequest& request) {
    checkSendable(request);
    QNetworkRequest wire(request.Url);
    if (!request.ContentType.isEmpty())
        wire.setRawHeader(QByteArrayLiteral("Content-Type"), request.ContentType);
    if (request.Header)
        wire.setRawHeader(request.Header->first, request.Header->second);
    // Asked for here, so that the body is decoded here too, as it arrives, with its size bounded and a
    // damaged or cut stream noticed.
    if (!request.Header || request.Header->first.compare("Accept-Encoding", Qt::CaseInsensitive) != 0)
        wire.setRawHeader(QByteArrayLiteral("Accept-Encoding"), QByteArrayLiteral("gzip, deflate"));
    QNetworkReply* reply = accessManager().sendCustomRequest(wire, request.Method.Name(), request.Body);
    // Qt stops reading the socket while this much waits unread, so that no second copy of a large body
    // piles up before it is taken.
    reply->setReadBufferSize(qint64{256} * 1024);
    return reply;
}

// The reply once it has finished, or the error that ended the exchange. A plain function, so that what it
// needs stays out of the waiting frame.
HttpReply finishedReply(QNetworkReply& reply, Exchange& exchange) {
    exchange.Finish();
    if (exchange.Refusal())
        throw HttpError(*exchange.Refusal());

    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        const QString message =
            reply.error() != QNetworkReply::NoError ? reply.errorString() : QStringLiteral("No HTTP reply");
        throw HttpError(message.toStdString());
    }
    std::optional<std::string> bodyError;
    if (exchange.DecodingError())
        bodyError = *exchange.DecodingError();
    else if (bodyCutShort(reply, status.toInt(), exchange.Received()))
        bodyError = "Connection closed before the whole reply arrived";
    else if (isTransportError(reply.error()) && !announcedWhole(reply, exchange))
        bodyError = reply.errorString().toStdString();
    else if (!exchange.DecodedWhole() && exchange.Received() > 0)
        bodyError = "The compressed reply ended before its end";
    const QByteArray reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
    QByteArray contentType = reply.rawHeader("Content-Type");
    QByteArray body = bodyError ? QByteArray() : utf8Of(std::move(exchange.Body()), charsetOf(contentType));
    return HttpReply(status.toInt(), QString::fromUtf8(reason).toStdString(), std::move(contentType),
                     std::move(body), std::move(bodyError));
}

} // namespace

void EndRunningExchanges() {
    Exchange::EndAll();
}

std::size_t RunningExchanges() {
    return Exchange::Running();
}

QCoro::Task<HttpReply> SendHttp(const HttpRequest& request) {
    const std::unique_ptr<QNetworkReply, DeleteLater> reply(send(request));
    Exchange exchange(reply.get(), request.Url, CurrentHttpLimits());
    co_await reply.get();
    co_return finishedReply(*reply, exchange);
}

} // namespace Platform
