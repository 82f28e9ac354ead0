#pragma once

#include "DataModel/AdvancedAttributeMappingModel.h"
#include "DataModel/ComboModel.h"
#include "DataModel/ComboModelInt.h"
#include "DataModel/Enumerations.h"
#include "DataModel/InformationModel.h"
#include "DataModel/Json.h"
#include "DataModel/SelectionModel.h"
#include "DataModel/SelectionModelWithFilter.h"
#include "DataModel/Types.h"
#include "Platform/Http.h"
#include "ViewModels/RESTClient.h"
#include "ViewModels/ReadResult.h"
#include "ViewModels/StoreTreeViewModel.h"

#include <QCoro/QCoroTask>

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

// The static service facade: the process-wide connection and store context and one asynchronous
// operation per request to the integration service.
class StaticViewModel {
public:
    static inline Text TLUrl, TLUser, TLPass, TLToken;
    static inline Text TL_STR_SAP_C_DB;
    static inline EnEcommerceType TL_STR_ECTYPE = static_cast<EnEcommerceType>(0);
    static inline EnERPType TL_STR_ERPTYPE = static_cast<EnERPType>(0);
    static inline Text TL_STR_ID;

    // The service login of the connection context, and the token that it was given.
    struct Connection {
        Text Url, User, Pass, Token;
        friend bool operator==(const Connection&, const Connection&) = default;
    };
    [[nodiscard]] static Connection CurrentConnection();
    // Makes a connection the context for the life of the scope, then puts back the one before: requests
    // built meanwhile go out with it.
    class ConnectionScope final {
    public:
        explicit ConnectionScope(const Connection& connection);
        ~ConnectionScope();
        ConnectionScope(const ConnectionScope&) = delete;
        ConnectionScope& operator=(const ConnectionScope&) = delete;

    private:
        Connection before_;
    };

    // The token request and, when it yielded no token, how it failed: Refusal when the service answered
    // ("401 Unauthorized"), NoExchange when the exchange could not complete (no service, no answer).
    // Status is that of the reply, 0 when none came.
    struct TokenAttempt {
        InformationModel Outcome;
        std::optional<std::string> Refusal;
        std::optional<std::string> NoExchange;
        std::int32_t Status = 0;
        Text Token; // the token obtained
    };
    // The token goes into TLToken only while the context still holds the login that asked for it.
    static QCoro::Task<TokenAttempt> TryGetToken();
    static QCoro::Task<InformationModel> GetToken();
    static QCoro::Task<ListPtr<ComboModel>> GetPriceLists();
    static QCoro::Task<ListPtr<ComboModel>> GetBPs();
    static QCoro::Task<ListPtr<ComboModelInt>> GetSalesEmployee();
    static QCoro::Task<ListPtr<ComboModelInt>> GetBPGroups();
    static QCoro::Task<ListPtr<ComboModel>> GetItemCodeFields();
    static QCoro::Task<ListPtr<ComboModel>> GetOrderFields(EnDocuments pDocument, Int32 pType);
    static QCoro::Task<ListPtr<ComboModel>> GetTaxCodesFields();
    static QCoro::Task<ListPtr<ComboModel>> GetFreights();
    static QCoro::Task<ListPtr<ComboModelInt>> GetPaymentTerms();

    // The store menu: a new token (whatever its outcome), then every store of the service.
    static QCoro::Task<ListPtr<StoreTreeViewModel>> GetStores();
    // The same, with how the token request and the list read went, for a shell that says why no store came.
    struct StoresRead {
        TokenAttempt Token;
        ReadResult<ListPtr<StoreTreeViewModel>> Stores;
    };
    static QCoro::Task<StoresRead> TryGetStores();
    // The same with a login of its own, which leaves the context as it is; the token obtained goes into
    // `connection`.
    static QCoro::Task<StoresRead> TryGetStores(std::shared_ptr<Connection> connection);

    // Commands on one store. The store is shared so that it outlives a command nobody waits for.
    static QCoro::Task<bool> SaveSettings(std::shared_ptr<StoreTreeViewModel> pStore);
    static QCoro::Task<bool> GetERPSession(std::shared_ptr<StoreTreeViewModel> pStore);
    static QCoro::Task<bool> GetEcommerceSession(std::shared_ptr<StoreTreeViewModel> pStore);
    static QCoro::Task<bool> Maintenance(std::shared_ptr<StoreTreeViewModel> pStore,
                                         EnMaintenanceType prmMaintenanceType,
                                         Platform::HttpMethod prmMethod);
    static QCoro::Task<bool> Sync(std::shared_ptr<StoreTreeViewModel> pStore);
    static QCoro::Task<bool> SyncParentProducts(std::shared_ptr<StoreTreeViewModel> pStore);
    // The same commands with, on false, one line that says why (the status, no service, the service's false).
    static QCoro::Task<ReadResult<bool>> TrySaveSettings(std::shared_ptr<StoreTreeViewModel> pStore);
    static QCoro::Task<ReadResult<bool>> TryMaintenance(std::shared_ptr<StoreTreeViewModel> pStore,
                                                        EnMaintenanceType prmMaintenanceType,
                                                        Platform::HttpMethod prmMethod);
    static QCoro::Task<ReadResult<bool>> TrySync(std::shared_ptr<StoreTreeViewModel> pStore);
    static QCoro::Task<ReadResult<bool>> TrySyncParentProducts(std::shared_ptr<StoreTreeViewModel> pStore);

    // Filter selections and attribute mappings of the current store. The plain forms yield the failure
    // value (an empty list, a new record, false) on any failure; the Try forms also say why.
    static QCoro::Task<ListPtr<SelectionModel>> GetFilters(EnSelectionType prmSelectionType);
    static QCoro::Task<bool> PostFilters(EnSelectionType prmSelectionType,
                                         ListPtr<SelectionModel> pPriceLIsts);
    static QCoro::Task<std::shared_ptr<SelectionModelWithFilter>>
    GetFiltersWithFilters(EnSelectionType prmSelectionType);
    static QCoro::Task<ListPtr<AdvancedAttributeMappingModel>> GetAttributeMappings();
    static QCoro::Task<bool>
    PostAttributeMappings(ListPtr<AdvancedAttributeMappingModel> prmAttributeMappings);
    static QCoro::Task<ListPtr<ComboModel>> GetAdvancedProductUDF();
    static QCoro::Task<ReadResult<ListPtr<SelectionModel>>> TryGetFilters(EnSelectionType prmSelectionType);
    static QCoro::Task<ReadResult<bool>> TryPostFilters(EnSelectionType prmSelectionType,
                                                        ListPtr<SelectionModel> pPriceLIsts);
    static QCoro::Task<ReadResult<std::shared_ptr<SelectionModelWithFilter>>>
    TryGetFiltersWithFilters(EnSelectionType prmSelectionType);
    static QCoro::Task<ReadResult<ListPtr<AdvancedAttributeMappingModel>>> TryGetAttributeMappings();
    static QCoro::Task<ReadResult<bool>>
    TryPostAttributeMappings(ListPtr<AdvancedAttributeMappingModel> prmAttributeMappings);
    static QCoro::Task<ReadResult<ListPtr<ComboModel>>> TryGetAdvancedProductUDF();

    // "?prmDB=..&prmeCommerce=..&prmERPType=..&prmeCommerceType=.." from the store context, each value
    // percent-encoded.
    [[nodiscard]] static std::string StoreQuery();
    // "Authorization" with "Bearer " and the token; "Bearer " alone while there is no token.
    [[nodiscard]] static std::pair<Text, Text> BearerHeader();
    // The same with a token of its own, not the context's.
    [[nodiscard]] static std::pair<Text, Text> BearerHeader(const Text& token);

private:
    static void setConnection(const Connection& connection);
};

// What every request to the integration service shares: how it is built and how its reply is read.
namespace ServiceProtocol {

inline constexpr const char* JsonContentType = "application/json";
inline constexpr const char* FormContentType = "application/x-www-form-urlencoded";

// Percent-encodes a query value so that "&", "=", "#" or a blank cannot change the query; plain values
// stay as they are. An absent value contributes nothing.
[[nodiscard]] std::string QueryValue(const Text& value);

// A request to the service. It reads the service address (and, for Read and Write, the token) when it is
// constructed, so a later change of the context does not reach it.
class ServiceRequest final {
public:
    ServiceRequest(Platform::HttpMethod method, const std::string& pathAndQuery, std::string body,
                   std::string contentType, std::pair<Text, Text> header);

    // GET with an empty JSON body and the bearer header.
    [[nodiscard]] static ServiceRequest Read(const std::string& pathAndQuery);
    // The JSON text as body, with the bearer header.
    [[nodiscard]] static ServiceRequest Write(const std::string& pathAndQuery, std::string jsonBody,
                                              Platform::HttpMethod method = Platform::HttpMethod::Post());

    [[nodiscard]] const std::string& Address() const { return address_; }

    // Prepares the client with this request and sends it. An address that is no absolute URL fails
    // before anything is sent. The client must outlive the task; this request need not.
    [[nodiscard]] QCoro::Task<std::string> Send(RESTClient& client) const;
    // The same, with the body as the bytes received (RESTClient::SendRequestForBytes).
    [[nodiscard]] QCoro::Task<QByteArray> SendForBytes(RESTClient& client) const;

private:
    void prepare(RESTClient& client) const;

    Platform::HttpMethod method_;
    std::string address_;
    std::string body_;
    std::string contentType_;
    std::pair<Text, Text> header_;
};

// Reply texts by the service's rules; each throws Json::ReadError for a text it cannot read.
// An empty text is a list without entries; the JSON literal null is no list (nullptr).
template <class T> [[nodiscard]] ListPtr<T> ListFromReply(const std::string& text) {
    if (text.empty())
        return NewList<T>();
    return Json::ListFromJson<List<T>>(text);
}
// An empty text is a new record; the JSON literal null is no record (nullptr).
template <class T> [[nodiscard]] std::shared_ptr<T> RecordFromReply(const std::string& text) {
    if (text.empty())
        return std::make_shared<T>();
    return Json::FromJson<T>(text);
}
// The received bytes as the reader's input, read where they lie (RESTClient::SendRequestForBytes leaves
// room for the reader after them).
[[nodiscard]] inline Json::Input InputOf(const QByteArray& bytes) {
    return Json::Input(bytes.constData(), static_cast<std::size_t>(bytes.size()),
                       static_cast<std::size_t>(bytes.capacity()));
}
// The same from the received bytes.
template <class T> [[nodiscard]] ListPtr<T> ListFromReply(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return NewList<T>();
    return Json::ListFromJson<List<T>>(InputOf(bytes));
}
template <class T> [[nodiscard]] std::shared_ptr<T> RecordFromReply(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return std::make_shared<T>();
    return Json::FromJson<T>(InputOf(bytes));
}
// "true" or "false" in any letter case, white space around it ignored; an empty text is false.
[[nodiscard]] bool BooleanFromReply(const std::string& text);

// The reason of a failed read: the error's message, said to be about the reply where the reply is unreadable.
[[nodiscard]] std::string FailureText(const std::exception& error);

// The detail of a failed reply as a message shown to a user may quote it: the body when it is empty, plain
// text or JSON, cut at 300 characters; nothing for any other body (a whole HTML page, for one).
[[nodiscard]] std::optional<std::string> ShownDetail(const RESTClient& client);
// The failed reply's reason phrase, then `separator` and its shown detail when there is one.
[[nodiscard]] std::string ReasonAndDetail(const RESTClient& client, const std::string& separator);
// "Error( " + the status's name + ")" + the reason + " - " + the shown detail.
[[nodiscard]] std::string StatusError(const RESTClient& client);

// Why an exchange on `client` yielded no usable body: its failure status, or nothing when it succeeded.
[[nodiscard]] std::optional<std::string> StatusFailure(const RESTClient& client);
// "The service answered 404 Not Found": the status of the last reply and its reason phrase.
[[nodiscard]] std::string StatusLine(const RESTClient& client);

// Why an exchange with the service at `address` could not complete: the exchange's own reasons (a time-out,
// a reply too large) as they stand, the network's ("Connection refused") as "No service at <address>: ".
[[nodiscard]] std::string ExchangeFailure(const std::string& address, const std::string& reason);
// The same for an error raised on `client`: an unreadable reply, or a reply that broke off, as its reason.
[[nodiscard]] std::string ExchangeFailure(const std::string& address, const std::exception& error,
                                          const RESTClient& client);

// What a list, record or boolean reply reads as, beside the failure value (a new empty list, a new record). A
// failure status and an unreadable reply are failures; so is the JSON literal null where a list or record is
// due (its value stays nullptr). Throws for an unreadable reply.
template <class T>
[[nodiscard]] ReadResult<ListPtr<T>> ListResult(const RESTClient& client, const QByteArray& bytes) {
    if (auto failure = StatusFailure(client))
        return ReadResult<ListPtr<T>>::Failed(NewList<T>(), std::move(*failure));
    ListPtr<T> list = ListFromReply<T>(bytes);
    if (!list)
        return ReadResult<ListPtr<T>>::Failed(nullptr, "The service sent null where a list was due");
    return ReadResult<ListPtr<T>>::Success(std::move(list));
}

template <class T>
[[nodiscard]] ReadResult<std::shared_ptr<T>> RecordResult(const RESTClient& client, const QByteArray& bytes) {
    if (auto failure = StatusFailure(client))
        return ReadResult<std::shared_ptr<T>>::Failed(std::make_shared<T>(), std::move(*failure));
    std::shared_ptr<T> record = RecordFromReply<T>(bytes);
    if (!record)
        return ReadResult<std::shared_ptr<T>>::Failed(nullptr,
                                                      "The service sent null where a record was due");
    return ReadResult<std::shared_ptr<T>>::Success(std::move(record));
}

[[nodiscard]] ReadResult<bool> BooleanResult(const RESTClient& client, const QByteArray& bytes);

// The result whole, or its value alone.
template <class Out, class V> [[nodiscard]] Out Deliver(ReadResult<V>&& result) {
    if constexpr (std::is_same_v<Out, ReadResult<V>>)
        return std::move(result);
    else
        return std::move(result.Value);
}

// One exchange on a client of its own, read by `read` (ListResult, RecordResult or BooleanResult); an error
// of the exchange or an unreadable reply yields `failureValue` with the reason. Both the reason-carrying and
// the plain forms run in this one frame, since thousands may be in flight.
template <class Out, class Read, class Fail>
QCoro::Task<Out> ReadReply(ServiceRequest request, Read read, Fail failureValue) {
    using V = std::invoke_result_t<Fail>;
    try {
        RESTClient client;
        const QByteArray bytes = co_await request.SendForBytes(client);
        co_return Deliver<Out>(read(client, bytes));
    } catch (const std::exception& e) {
        co_return Deliver<Out>(ReadResult<V>::Failed(failureValue(), FailureText(e)));
    }
}

// One exchange on a client of its own, with the reason of a failure beside the failure value (a new empty
// list, a new record, false). A failure status, an error of the exchange and an unreadable reply are
// failures; so is the JSON literal null where a list or record is due (its value stays nullptr).
template <class T> QCoro::Task<ReadResult<ListPtr<T>>> TryReadList(ServiceRequest request) {
    return ReadReply<ReadResult<ListPtr<T>>>(std::move(request), &ListResult<T>, [] { return NewList<T>(); });
}

template <class T> QCoro::Task<ReadResult<std::shared_ptr<T>>> TryReadRecord(ServiceRequest request) {
    return ReadReply<ReadResult<std::shared_ptr<T>>>(std::move(request), &RecordResult<T>,
                                                     [] { return std::make_shared<T>(); });
}

inline QCoro::Task<ReadResult<bool>> TryReadBoolean(ServiceRequest request) {
    return ReadReply<ReadResult<bool>>(std::move(request), &BooleanResult, [] { return false; });
}

// The same, for callers that take the value only: a failure status or any error yields the failure value.
// The JSON literal null yields nullptr, as it reads.
template <class T> QCoro::Task<ListPtr<T>> ReadList(ServiceRequest request) {
    return ReadReply<ListPtr<T>>(std::move(request), &ListResult<T>, [] { return NewList<T>(); });
}

template <class T> QCoro::Task<std::shared_ptr<T>> ReadRecord(ServiceRequest request) {
    return ReadReply<std::shared_ptr<T>>(std::move(request), &RecordResult<T>,
                                         [] { return std::make_shared<T>(); });
}

inline QCoro::Task<bool> ReadBoolean(ServiceRequest request) {
    return ReadReply<bool>(std::move(request), &BooleanResult, [] { return false; });
}

} // namespace ServiceProtocol
