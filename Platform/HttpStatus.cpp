#include "Platform/HttpStatus.h"

#include <QHash>

namespace Platform {

QString HttpStatusName(int status) {
    static const QHash<int, QString> names = {
        {0, QStringLiteral("None")},
        {100, QStringLiteral("Continue")},
        {101, QStringLiteral("SwitchingProtocols")},
        {102, QStringLiteral("Processing")},
        {200, QStringLiteral("Ok")},
        {201, QStringLiteral("Created")},
        {202, QStringLiteral("Accepted")},
        {203, QStringLiteral("NonAuthoritativeInformation")},
        {204, QStringLiteral("NoContent")},
        {205, QStringLiteral("ResetContent")},
        {206, QStringLiteral("PartialContent")},
        {207, QStringLiteral("MultiStatus")},
        {208, QStringLiteral("AlreadyReported")},
        {226, QStringLiteral("IMUsed")},
        {300, QStringLiteral("MultipleChoices")},
        {301, QStringLiteral("MovedPermanently")},
        {302, QStringLiteral("Found")},
        {303, QStringLiteral("SeeOther")},
        {304, QStringLiteral("NotModified")},
        {305, QStringLiteral("UseProxy")},
        {307, QStringLiteral("TemporaryRedirect")},
        {308, QStringLiteral("PermanentRedirect")},
        {400, QStringLiteral("BadRequest")},
        {401, QStringLiteral("Unauthorized")},
        {402, QStringLiteral("PaymentRequired")},
        {403, QStringLiteral("Forbidden")},
        {404, QStringLiteral("NotFound")},
        {405, QStringLiteral("MethodNotAllowed")},
        {406, QStringLiteral("NotAcceptable")},
        {407, QStringLiteral("ProxyAuthenticationRequired")},
        {408, QStringLiteral("RequestTimeout")},
        {409, QStringLiteral("Conflict")},
        {410, QStringLiteral("Gone")},
        {411, QStringLiteral("LengthRequired")},
        {412, QStringLiteral("PreconditionFailed")},
        {413, QStringLiteral("RequestEntityTooLarge")},
        {414, QStringLiteral("RequestUriTooLong")},
        {415, QStringLiteral("UnsupportedMediaType")},
        {416, QStringLiteral("RequestedRangeNotSatisfiable")},
        {417, QStringLiteral("ExpectationFailed")},
        {422, QStringLiteral("UnprocessableEntity")},
        {423, QStringLiteral("Locked")},
        {424, QStringLiteral("FailedDependency")},
        {426, QStringLiteral("UpgradeRequired")},
        {428, QStringLiteral("PreconditionRequired")},
        {429, QStringLiteral("TooManyRequests")},
        {431, QStringLiteral("RequestHeaderFieldsTooLarge")},
        {500, QStringLiteral("InternalServerError")},
        {501, QStringLiteral("NotImplemented")},
        {502, QStringLiteral("BadGateway")},
        {503, QStringLiteral("ServiceUnavailable")},
        {504, QStringLiteral("GatewayTimeout")},
        {505, QStringLiteral("HttpVersionNotSupported")},
        {506, QStringLiteral("VariantAlsoNegotiates")},
        {507, QStringLiteral("InsufficientStorage")},
        {508, QStringLiteral("LoopDetected")},
        {510, QStringLiteral("NotExtended")},
        {511, QStringLiteral("NetworkAuthenticationRequired")},
    };
    const auto it = names.constFind(status);
    return it != names.constEnd() ? *it : QString::number(status);
}

} // namespace Platform
