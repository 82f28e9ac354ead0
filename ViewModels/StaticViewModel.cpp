/*
 * Builds the service's requests from the static connection context, sends them through a
 * RESTClient and turns replies into values, lists or readable failure lines. A request takes its
 * address when it is constructed, and its bearer token too when made by Read or Write, so later
 * changes of the context do not reach it. The store list is asked for after a token request,
 * whatever that yields. Work for a login other than the context's installs it through
 * ConnectionScope just while a request is being built or started.
 */
#include "ViewModels/StaticViewModel.h"

#include "Platform/HttpStatus.h"
#include "Platform/MemoryStream.h"

#include <QByteArray>
#include <QUrl>

#include <algorithm>
#include <cctype>

namespace ServiceProtocol {

// Turns everything but letters, digits and "-._~" into percent codes, so a value cannot end its
// parameter early: "A&B" becomes "A%26B". An absent value gives empty text, and the parameter name
// stays in the query.
std::string QueryValue(const Text& value) {
    if (!value)
        return {};
    return QUrl::toPercentEncoding(QByteArray::fromStdString(*value)).toStdString();
}

// The address is plain concatenation, so pathAndQuery has to bring its own leading slash.
ServiceRequest::ServiceRequest(Platform::HttpMethod method, const std::string& pathAndQuery, std::string body,
                               std::string contentType, std::pair<Text, Text> header)
    : method_(std::move(method)), address_(StaticViewModel::TLUrl.value_or(std::string()) + pathAndQuery),
      body_(std::move(body)), contentType_(std::move(contentType)), header_(std::move(header)) {}

ServiceRequest ServiceRequest::Read(const std::string& pathAndQuery) {
    return ServiceRequest(Platform::HttpMethod::Get(), pathAndQuery, std::string(), JsonContentType,
                          StaticViewModel::BearerHeader());
}

ServiceRequest ServiceRequest::Write(const std::string& pathAndQuery, std::string jsonBody,
                                     Platform::HttpMethod method) {
    return ServiceRequest(std::move(method), pathAndQuery, std::move(jsonBody), JsonContentType,
                          StaticViewModel::BearerHeader());
}

// Everything of this request is copied into the client before it is sent; an address that does not
// parse throws here, before anything is sent. The senders have no frame of their own: thousands may be
// in flight.
void ServiceRequest::prepare(RESTClient& client) const {
    client.SetRequestMessage(Platform::MemoryStream(body_), contentType_, "UTF-8",
                             Platform::ParseAbsoluteUrl(address_), method_, header_);
}

// This is no coroutine: it hands on the client's task, which works on the client's members. The
// client must therefore live until the task has finished, while this request may go as soon as the
// call returns.
QCoro::Task<std::string> ServiceRequest::Send(RESTClient& client) const {
    prepare(client);
    return client.SendRequest();
}

QCoro::Task<QByteArray> ServiceRequest::SendForBytes(RESTClient& client) const {
    prepare(client);
    return client.SendRequestForBytes();
}

// Reads a reply such as " True\r\n" as true: blanks at both ends and letter case do not matter.
// Empty text counts as false, but any other word throws Json::ReadError.
bool BooleanFromReply(const std::string& text) {
    if (text.empty())
        return false;
    const auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    const auto first = std::find_if_not(text.begin(), text.end(), isBlank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isBlank).base();
    // For text of blanks only, first is the end and last the beginning; std::max keeps the range
    // valid and empty, and the empty word then throws below.
    std::string word(first, std::max(first, last));
    std::transform(word.begin(), word.end(), word.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    if (word == "true")
        return true;
    if (word == "false")
        return false;
    throw Json::ReadError("the text is neither true nor false");
}

// Yields the failure body in a form fit for a message. An empty body gives empty text, a media
// type outside the readable ones, such as "text/html", gives nothing, and the rest is cut to 300
// characters. ReasonAndDetail relies on the difference between the first two.
std::optional<std::string> ShownDetail(const RESTClient& client) {
    constexpr std::size_t MaxCharacters = 300;
    std::string detail = client.DetailedMessage.value_or(std::string());
    if (detail.empty())
        return detail;
    const std::string media = client.ReplyMediaType();
    // The suffix test admits types such as "application/problem+json".
    const bool readable = media == "text/plain" || media == "application/json" || media == "text/json" ||
                          (media.size() > 5 && media.compare(media.size() - 5, 5, "+json") == 0);
    if (!readable)
        return std::nullopt;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < detail.size(); ++i) {
        if ((static_cast<unsigned char>(detail[i]) & 0xC0) == 0x80)
            continue; // a continuation byte of the same character
        // The cut falls on the first byte of character 301, so no UTF-8 sequence is split: 301
        // two-byte characters, 602 bytes, are cut at index 600.
        if (characters++ == MaxCharacters) {
            detail.resize(i);
            break;
        }
    }
    return detail;
}

// An empty detail still brings its separator, an unreadable one does not: with "Not Found" and " -
// " the results are "Not Found - " and "Not Found".
std::string ReasonAndDetail(const RESTClient& client, const std::string& separator) {
    const std::optional<std::string> detail = ShownDetail(client);
    return client.FailureMsg.value_or(std::string()) + (detail ? separator + *detail : std::string());
}

std::string StatusError(const RESTClient& client) {
    return "Error( " + Platform::HttpStatusName(client.ResponseCode).toStdString() + ")" +
           ReasonAndDetail(client, " - ");
}

std::string FailureText(const std::exception& error) {
    if (dynamic_cast<const Json::ReadError*>(&error))
        return std::string("The reply is not readable: ") + error.what();
    return error.what();
}

std::optional<std::string> StatusFailure(const RESTClient& client) {
    if (Platform::IsSuccessStatus(client.ResponseCode))
        return std::nullopt;
    return StatusLine(client);
}

// For example "The service answered 404 Not Found", or just the number when the reply has no
// reason phrase.
std::string StatusLine(const RESTClient& client) {
    std::string line = "The service answered " + std::to_string(client.ResponseCode);
    if (const std::string reason = client.ReplyReasonPhrase(); !reason.empty())
        line += " " + reason;
    return line;
}

std::string ExchangeFailure(const std::string& address, const std::string& reason) {
    // The exchange's own reasons are whole sentences ("The service did not answer within 30 s"); the
    // network's are bare phrases that need the address.
    if (reason.starts_with("The "))
        return reason;
    return "No service at " + address + ": " + reason;
}

std::string ExchangeFailure(const std::string& address, const std::exception& error,
                            const RESTClient& client) {
    // A response code other than 0 means that this client has already received a reply, and a read
    // error concerns content, so in neither case would "No service at" be true.
    if (dynamic_cast<const Json::ReadError*>(&error) || client.ResponseCode != 0)
        return FailureText(error);
    return ExchangeFailure(address, std::string(error.what()));
}

ReadResult<bool> BooleanResult(const RESTClient& client, const QByteArray& bytes) {
    // The status has to be tested first: a failure status comes with empty bytes, which
    // BooleanFromReply would read as a plain false.
    if (auto failure = StatusFailure(client))
        return ReadResult<bool>::Failed(false, std::move(*failure));
    return ReadResult<bool>::Success(BooleanFromReply(bytes.toStdString()));
}

} // namespace ServiceProtocol

using ServiceProtocol::ReadList;
using ServiceProtocol::ServiceRequest;

namespace {

// The value lists ask for the company database only.
std::string shortQuery() {
    return "?prmDB=" + ServiceProtocol::QueryValue(StaticViewModel::TL_STR_SAP_C_DB);
}

// No coroutine either: the request, with its address and token, is complete before the call
// returns.
template <class T> QCoro::Task<ListPtr<T>> valueList(const std::string& path) {
    return ReadList<T>(ServiceRequest::Read(path + shortQuery()));
}

// application/x-www-form-urlencoded: everything but alphanumerics and "*-._" percent-encoded, blanks as "+".
std::string formValue(const Text& value) {
    if (!value)
        return {};
    // Blanks are exempted from the encoding so that they can become "+" afterwards. A real plus
    // sign is "%2B" by then, so the two stay distinct: "a b+c~" becomes "a+b%2Bc%7E".
    QByteArray encoded = QUrl::toPercentEncoding(QByteArray::fromStdString(*value), " *", "~");
    encoded.replace(' ', '+');
    return encoded.toStdString();
}

// The token is the access_token text of the reply object, or the text of its first member where it has
// no access_token. Messages never quote the reply, which holds the secret.
std::string tokenFromReply(const QByteArray& bytes) {
    std::optional<std::string> token;
    try {
        token = Json::ReadMemberText(ServiceProtocol::InputOf(bytes), "access_token");
    } catch (const Json::ShapeError&) {
        throw Json::ReadError("The token reply is not a JSON object with members");
    } catch (const Json::ReadError&) {
        throw Json::ReadError("The token reply is not readable JSON");
    }
    // An empty token counts as none, so a returned token always has characters.
    if (!token || token->empty())
        throw Json::ReadError("The token reply holds no access token text");
    return std::move(*token);
}

} // namespace

std::string StaticViewModel::StoreQuery() {
    using ServiceProtocol::QueryValue;
    return "?prmDB=" + QueryValue(TL_STR_SAP_C_DB) + "&prmeCommerce=" + QueryValue(TL_STR_ID) +
           "&prmERPType=" + QueryValue(ToText(TL_STR_ERPTYPE)) +
           "&prmeCommerceType=" + QueryValue(ToText(TL_STR_ECTYPE));
}

std::pair<Text, Text> StaticViewModel::BearerHeader() {
    return BearerHeader(TLToken);
}

// Without a token the header is still given, with "Bearer " and nothing after it.
std::pair<Text, Text> StaticViewModel::BearerHeader(const Text& token) {
    return {std::string("Authorization"), "Bearer " + token.value_or(std::string())};
}

StaticViewModel::Connection StaticViewModel::CurrentConnection() {
    return Connection{TLUrl, TLUser, TLPass, TLToken};
}

void StaticViewModel::setConnection(const Connection& connection) {
    TLUrl = connection.Url;
    TLUser = connection.User;
    TLPass = connection.Pass;
    TLToken = connection.Token;
}

// The former connection is kept before the new one goes in, and the destructor puts it back
// whatever happened in between. A scope must not span a co_await: other code would run under this
// login meanwhile, and a context changed during the wait would be overwritten at the end.
StaticViewModel::ConnectionScope::ConnectionScope(const Connection& connection)
    : before_(CurrentConnection()) {
    setConnection(connection);
}

StaticViewModel::ConnectionScope::~ConnectionScope() {
    setConnection(before_);
}

// Asks for a token and reports failures in the result: an std::exception raised here is caught.
// Refusal is set when a reply came but gave no token, NoExchange when no reply could be had. A
// failed attempt leaves the token of the context as it was.
QCoro::Task<StaticViewModel::TokenAttempt> StaticViewModel::TryGetToken() {
    TokenAttempt attempt;
    InformationModel& outcome = attempt.Outcome;
    try {
        // Kept from before the wait, to tell afterwards whether the context still belongs to the
        // login that asked.
        const Connection asking = CurrentConnection();
        const ServiceRequest request(Platform::HttpMethod::Post(), "/token",
                                     "grant_type=password&Username=" + formValue(TLUser) +
                                         "&password=" + formValue(TLPass),
                                     ServiceProtocol::FormContentType, {});
        RESTClient client;
        // Read where the bytes lie: a hostile reply may be as large as the limit allows.
        const QByteArray bytes = co_await request.SendForBytes(client);
        attempt.Status = client.ResponseCode;
        // Only a 200 with a body is searched for a token; other success statuses take the else
        // branch.
        if (!bytes.isEmpty() && client.ResponseCode == 200) {
            try {
                attempt.Token = tokenFromReply(bytes);
                // A token never joins the address of another login that took the context meanwhile.
                if (TLUrl == asking.Url && TLUser == asking.User && TLPass == asking.Pass)
                    TLToken = attempt.Token;
            } catch (const Json::ReadError& e) {
                // The refusal is noted before the error goes on to the outer handler, which adds
                // the description and, finding a refusal, does not report a missing exchange.
                attempt.Refusal = e.what();
                throw;
            }
            outcome.IsOK = true;
        } else {
            outcome.ErrorDescription = ServiceProtocol::StatusError(client);
            // A 401 gives "401 Unauthorized" if that is its reason phrase. A 204 gives "204,
            // without a token", because FailureMsg is empty after a success status.
            attempt.Refusal = std::to_string(client.ResponseCode);
            if (client.FailureMsg && !client.FailureMsg->empty())
                *attempt.Refusal += " " + *client.FailureMsg;
            if (Platform::IsSuccessStatus(client.ResponseCode))
                *attempt.Refusal += ", without a token";
        }
    } catch (const std::exception& e) {
        outcome.ErrorDescription = std::string(e.what());
        if (!attempt.Refusal)
            attempt.NoExchange = e.what();
    }
    co_return attempt;
}

QCoro::Task<InformationModel> StaticViewModel::GetToken() {
    TokenAttempt attempt = co_await TryGetToken();
    co_return std::move(attempt.Outcome);
}

QCoro::Task<ListPtr<ComboModel>> StaticViewModel::GetPriceLists() {
    return valueList<ComboModel>("/SAP/GetPriceLists");
}

QCoro::Task<ListPtr<ComboModel>> StaticViewModel::GetBPs() {
    return valueList<ComboModel>("/SAP/GetBPs");
}

QCoro::Task<ListPtr<ComboModelInt>> StaticViewModel::GetSalesEmployee() {
    return valueList<ComboModelInt>("/SAP/GetSalesEmp");
}

QCoro::Task<ListPtr<ComboModelInt>> StaticViewModel::GetBPGroups() {
    return valueList<ComboModelInt>("/SAP/GetBPGroups");
}

QCoro::Task<ListPtr<ComboModel>> StaticViewModel::GetItemCodeFields() {
    return valueList<ComboModel>("/SAP/GetItemCodeFields");
}

QCoro::Task<ListPtr<ComboModel>> StaticViewModel::GetOrderFields(EnDocuments pDocument, Int32) {
    return ReadList<ComboModel>(ServiceRequest::Read(
        "/SAP/GetOrderFields" + shortQuery() + "&pData=" + ServiceProtocol::QueryValue(ToText(pDocument))));
}

QCoro::Task<ListPtr<ComboModel>> StaticViewModel::GetTaxCodesFields() {
    return valueList<ComboModel>("/SAP/GetTaxCodesList");
}

QCoro::Task<ListPtr<ComboModel>> StaticViewModel::GetFreights() {
    return valueList<ComboModel>("/SAP/GetFreightsList");
}

QCoro::Task<ListPtr<ComboModelInt>> StaticViewModel::GetPaymentTerms() {
    return valueList<ComboModelInt>("/SAP/GetPaymtTrm");
}

// Callers get the list alone; the token attempt and the reason for a failed read are dropped here.
QCoro::Task<ListPtr<StoreTreeViewModel>> StaticViewModel::GetStores() {
    StoresRead read = co_await TryGetStores();
    co_return std::move(read.Stores.Value);
}

QCoro::Task<StaticViewModel::StoresRead> StaticViewModel::TryGetStores() {
    StoresRead read;
    // Whatever the token request yields, the list request follows with the token held now.
    read.Token = co_await TryGetToken();
    // The request is built after the wait, so it carries a token that has just been stored.
    read.Stores =
        co_await ServiceProtocol::TryReadList<StoreTreeViewModel>(ServiceRequest::Read("/Store/All"));
    co_return read;
}

// Reads the stores with a login of its own; connection must not be null. The context holds that
// login only during the two short scopes, never during a wait, and a new token is written into the
// caller's connection.
QCoro::Task<StaticViewModel::StoresRead>
StaticViewModel::TryGetStores(std::shared_ptr<Connection> connection) {
    StoresRead read;
    // A QCoro task runs at once up to its first suspension, so the request is built while the
    // scope stands. The lambda then ends the scope before anything is awaited.
    QCoro::Task<TokenAttempt> token = [&connection] {
        const ConnectionScope scope(*connection);
        return TryGetToken();
    }();
    read.Token = co_await std::move(token);
    // The token has to come from the attempt, since the context is back to its former login. If
    // there is none, the list request goes out with the token the connection already had.
    if (read.Token.Token)
        connection->Token = read.Token.Token;
    // The optional lets the request be built inside the scope and sent after it has ended.
    std::optional<ServiceRequest> list;
    {
        const ConnectionScope scope(*connection);
        list.emplace(ServiceRequest::Read("/Store/All"));
    }
    read.Stores = co_await ServiceProtocol::TryReadList<StoreTreeViewModel>(std::move(*list));
    co_return read;
}
