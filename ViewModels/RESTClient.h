#pragma once

#include "DataModel/Types.h"
#include "Platform/Http.h"
#include "Platform/MemoryStream.h"

#include <QCoro/QCoroTask>
#include <QUrl>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

// One HTTP exchange at a time. A failure status is no error: the result is then empty and the three
// public members describe the reply. An exchange that cannot complete throws and leaves them as they were.
class RESTClient {
public:
    Text FailureMsg;
    Text DetailedMessage;
    std::int32_t ResponseCode = 0;

    // The whole content of pData is the body, whatever its position. The header pair is sent when its
    // name or its value is present; an empty text counts as present.
    void SetRequestMessage(const Platform::MemoryStream& pData, const std::string& pContentType,
                           const std::string& pCharSet, const QUrl& pURL, const Platform::HttpMethod& pMethod,
                           const std::pair<Text, Text>& pHeaderValues);

    // The reply body on a success status (200 to 299), empty text otherwise.
    [[nodiscard]] QCoro::Task<std::string> SendRequest();
    // The same as UTF-8 bytes as received, with room for a reader's padding after them, for a reader that
    // takes them without another copy.
    [[nodiscard]] QCoro::Task<QByteArray> SendRequestForBytes();

    // The media type of the last reply ("text/html"); empty before the first reply or when it names none.
    [[nodiscard]] std::string ReplyMediaType() const;
    // The reason phrase of the last reply, also after a success status; empty before the first reply.
    [[nodiscard]] std::string ReplyReasonPhrase() const;

private:
    std::optional<Platform::HttpRequest> httpRequestMessage;
    std::optional<Platform::HttpReply> httpResponse;
};
