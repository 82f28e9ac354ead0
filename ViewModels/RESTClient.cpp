/*
 * Prepares one HTTP request, sends it and keeps the reply for later questions. SetRequestMessage
 * must come first, since a send without it throws std::logic_error. Each completed send replaces
 * the kept reply and the three public members, and the two accessors at the end read from that
 * kept reply.
 */
#include "ViewModels/RESTClient.h"

#include "Platform/HttpStatus.h"

#include <QString>

#include <stdexcept>

void RESTClient::SetRequestMessage(const Platform::MemoryStream& pData, const std::string& pContentType,
                                   const std::string& pCharSet, const QUrl& pURL,
                                   const Platform::HttpMethod& pMethod,
                                   const std::pair<Text, Text>& pHeaderValues) {
    Platform::HttpRequest request;
    if (pHeaderValues.first || pHeaderValues.second)
        request.Header.emplace(QByteArray::fromStdString(pHeaderValues.first.value_or(std::string())),
                               QByteArray::fromStdString(pHeaderValues.second.value_or(std::string())));
    // Decoding and encoding again turns bytes that are no UTF-8 into replacement characters, as a text
    // content does.
    request.Body = QString::fromUtf8(QByteArray::fromStdString(pData.Content())).toUtf8();
    // For example "application/json" and "UTF-8" give "application/json; charset=UTF-8".
    request.ContentType = QByteArray::fromStdString(pContentType + "; charset=" + pCharSet);
    request.Url = pURL;
    request.Method = pMethod;
    // The message is replaced as a whole, so a header pair from an earlier request cannot stay
    // behind.
    httpRequestMessage = std::move(request);
}

QCoro::Task<QByteArray> RESTClient::SendRequestForBytes() {
    if (!httpRequestMessage)
        throw std::logic_error("SendRequest without a prepared request");
    httpResponse = co_await Platform::SendHttp(*httpRequestMessage);
    ResponseCode = httpResponse->StatusCode();
    QByteArray result;
    if (Platform::IsSuccessStatus(ResponseCode)) {
        result = httpResponse->Utf8Body();
        // Success leaves empty texts here, not absent ones: after a 200 FailureMsg is present but
        // has no characters, so readers have to test for emptiness as well as presence.
        FailureMsg = std::string();
        DetailedMessage = std::string();
    } else {
        FailureMsg = httpResponse->ReasonPhrase();
        DetailedMessage = httpResponse->BodyText();
    }
    co_return result;
}

QCoro::Task<std::string> RESTClient::SendRequest() {
    const QByteArray bytes = co_await SendRequestForBytes();
    co_return bytes.toStdString();
}

std::string RESTClient::ReplyMediaType() const {
    return httpResponse ? httpResponse->MediaType().toStdString() : std::string();
}

std::string RESTClient::ReplyReasonPhrase() const {
    return httpResponse ? httpResponse->ReasonPhrase() : std::string();
}
