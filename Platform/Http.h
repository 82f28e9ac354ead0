#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QUrl>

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

class HttpReply final {
public:
    HttpReply(int statusCode, std::string reasonPhrase, std::string bodyText,
              std::optional<std::string> bodyError)
        : statusCode_(statusCode), reasonPhrase_(std::move(reasonPhrase)), bodyText_(std::move(bodyText)),
          bodyError_(std::move(bodyError)) {}

    [[nodiscard]] int StatusCode() const { return statusCode_; }
    [[nodiscard]] const std::string& ReasonPhrase() const { return reasonPhrase_; }

    // The body decoded by the charset the reply declares (UTF-8 when it declares none or one unknown
    // here), as UTF-8. Throws HttpError when the body was not received whole.
    [[nodiscard]] const std::string& BodyText() const {
        if (bodyError_)
            throw HttpError(*bodyError_);
        return bodyText_;
    }

private:
    int statusCode_;
    std::string reasonPhrase_;
    std::string bodyText_;
    std::optional<std::string> bodyError_;
};

// Sends the request through the process-wide access manager, whose connections are pooled and reused.
// Redirects, caching, cookies, proxies and time-outs are the library's defaults. The request is read only
// before the task first waits, so a caller's temporary will do; thousands may be in flight, so no copy.
[[nodiscard]] QCoro::Task<HttpReply> SendHttp(const HttpRequest& request);

} // namespace Platform
