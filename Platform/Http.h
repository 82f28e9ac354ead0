#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QUrl>

#include <chrono>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace Platform {

// An exchange that could not complete: no connection, a dropped connection, a refused certificate, an
// address that is no absolute URL. A reply with a failure status is not an error.
class HttpError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses text as an absolute URL (scheme included); throws HttpError otherwise. Percent-escapes in the
// text stay as they are, so an escaped "&" or "=" in a query value reaches the server escaped.
[[nodiscard]] QUrl ParseAbsoluteUrl(std::string_view text);

class HttpMethod final {
public:
    explicit HttpMethod(QByteArray name) : name_(std::move(name)) {}
    [[nodiscard]] static HttpMethod Get() { return HttpMethod(QByteArrayLiteral("GET")); }
    [[nodiscard]] static HttpMethod Post() { return HttpMethod(QByteArrayLiteral("POST")); }
    [[nodiscard]] static HttpMethod Put() { return HttpMethod(QByteArrayLiteral("PUT")); }
    [[nodiscard]] static HttpMethod Delete() { return HttpMethod(QByteArrayLiteral("DELETE")); }

    [[nodiscard]] const QByteArray& Name() const { return name_; }
    bool operator==(const HttpMethod&) const = default;

private:
    QByteArray name_;
};

struct HttpRequest {
    HttpMethod Method = HttpMethod::Get();
    QUrl Url;
    std::optional<std::pair<QByteArray, QByteArray>> Header;
    QByteArray Body;
    // Sent exactly as given, parameters included ("application/json; charset=UTF-8").
    QByteArray ContentType;
};

// Bytes that a reader may read past the end of a reply body (a vectorised JSON reader does).
inline constexpr qsizetype ReplyPadding = 64;

class HttpReply final {
public:
    HttpReply(int statusCode, std::string reasonPhrase, QByteArray contentType, QByteArray utf8Body,
              std::optional<std::string> bodyError)
        : statusCode_(statusCode), reasonPhrase_(std::move(reasonPhrase)),
          contentType_(std::move(contentType)), utf8Body_(std::move(utf8Body)),
          bodyError_(std::move(bodyError)) {}

    [[nodiscard]] int StatusCode() const { return statusCode_; }
    [[nodiscard]] const std::string& ReasonPhrase() const { return reasonPhrase_; }
    // The media type of the body in lower case, without parameters ("text/html"); empty when none is given.
    [[nodiscard]] QByteArray MediaType() const;

    // The body as UTF-8: the bytes as received when the reply declares UTF-8, no charset or one unknown
    // here (not checked, so nothing is altered but a leading byte-order mark, which is not part of the
    // text), decoded from the declared charset otherwise. At least
    // ReplyPadding bytes are allocated after its end. Throws HttpError when the body was not received whole.
    [[nodiscard]] const QByteArray& Utf8Body() const {
        if (bodyError_)
            throw HttpError(*bodyError_);
        return utf8Body_;
    }
    // The body as text to show: bytes that are no UTF-8 become replacement characters.
    [[nodiscard]] std::string BodyText() const;

private:
    int statusCode_;
    std::string reasonPhrase_;
    QByteArray contentType_;
    QByteArray utf8Body_;
    std::optional<std::string> bodyError_;
};

// How long an exchange may stay silent or last, and how large a reply body may be. Every exchange
// reads them when it is sent; tests shorten them.
struct HttpLimits {
    std::chrono::milliseconds Idle{30'000};
    std::chrono::milliseconds Total{300'000};
    qint64 MaxBodyBytes = qint64{64} * 1024 * 1024;

    // "The service did not answer within 30 s"
    [[nodiscard]] std::string IdleMessage() const;
    // "The reply did not complete within 5 minutes"
    [[nodiscard]] std::string TotalMessage() const;
    // "The reply is larger than 64 MiB"
    [[nodiscard]] std::string SizeMessage() const;
};

[[nodiscard]] const HttpLimits& CurrentHttpLimits();
void SetHttpLimits(const HttpLimits& limits);

// Sends the request through the process-wide access manager, whose connections are pooled and reused.
// Redirects are followed within the request's origin only (scheme, host and port), so that the header and
// body never reach another host; a redirect elsewhere, a silence or a duration beyond the limits and a body
// larger than allowed (as received, and as decoded) fail the exchange with HttpError. A compressed body that
// does not decode whole fails the body; one in an encoding not read here is not received at all.
// The request is read only before the task first waits, so a caller's temporary will do; thousands may be
// in flight, so no copy.
[[nodiscard]] QCoro::Task<HttpReply> SendHttp(const HttpRequest& request);

// Ends every exchange still running, so that the tasks waiting for them resume with an error and their
// frames are freed; called when the program quits, while everything those tasks use is still there.
void EndRunningExchanges();
// How many exchanges have been sent and not yet finished with.
[[nodiscard]] std::size_t RunningExchanges();

} // namespace Platform
