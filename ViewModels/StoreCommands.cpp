#include "ViewModels/StaticViewModel.h"

#include "DataModel/RESTLoginModel.h"
#include "DataModel/SAPConnectionModel.h"
#include "DataModel/SAPSessionModel.h"
#include "Platform/MessageDialog.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

using ServiceProtocol::ServiceRequest;

namespace {

constexpr const char* ShopTokenPath = "/rest/V1/integration/admin/token";

bool isMissing(const Text& session) {
    return !session || session->empty();
}

template <class T> T required(const std::optional<T>& value, const char* what) {
    if (!value)
        throw std::runtime_error(std::string("The store has no ") + what);
    return *value;
}

// What a command yields, the dialog it shows before it ends (none when absent) and, on false, why.
struct Outcome {
    bool result = false;
    std::optional<std::string> message;
    std::optional<std::string> reason;
};

std::string replyFailure(const std::string& prefix, const RESTClient& client) {
    return prefix + ServiceProtocol::ReasonAndDetail(client, " ");
}

// An error of the steps is shown as the prefix and its message, and the result is then false. Either
// dialog is awaited, so the command ends only once it has been closed.
QCoro::Task<Outcome> showingFailures(QCoro::Task<Outcome> steps, std::string errorPrefix) {
    Outcome outcome;
    try {
        outcome = co_await std::move(steps);
    } catch (const std::exception& e) {
        outcome = Outcome{false, errorPrefix + e.what(), std::string(e.what())};
    }
    if (outcome.message)
        co_await Platform::MessageDialog(QString::fromStdString(*outcome.message)).ShowAsync();
    co_return outcome;
}

QCoro::Task<bool> resultOnly(QCoro::Task<Outcome> command) {
    const Outcome outcome = co_await std::move(command);
    co_return outcome.result;
}

QCoro::Task<bool> valueOnly(QCoro::Task<ReadResult<bool>> command) {
    const ReadResult<bool> result = co_await std::move(command);
    co_return result.Value;
}

// Reading errors would quote the reply, and with it the session, in the dialog.
std::shared_ptr<SAPSessionModel> sessionFromReply(const std::string& text) {
    std::shared_ptr<SAPSessionModel> session;
    try {
        session = ServiceProtocol::RecordFromReply<SAPSessionModel>(text);
    } catch (const Json::ReadError&) {
        throw Json::ReadError("The ERP session reply is not a session record");
    }
    if (!session)
        throw Json::ReadError("The ERP session reply holds no session record");
    return session;
}

QCoro::Task<Outcome> requestErpSession(std::shared_ptr<StoreTreeViewModel> store) {
    SAPConnectionModel login;
    login.Server = store->TL_STR_SAP_SRVR;
    login.User = store->TL_STR_SAP_C_USR;
    login.Password = store->TL_STR_SAP_C_PAS;
    login.LicenseServer = store->TL_STR_SAP_L_SRV;
    login.LicenseServerPort = required(store->TL_STR_SAP_L_SPRT, "license-server port");
    login.Company = store->TL_STR_SAP_C_DB;
    login.SelectedDBType = required(store->TL_STR_SAP_SRVR_T, "database server type");
    const ServiceRequest request = ServiceRequest::Write("/SAP/SessionId", Json::ToJson(login));
    RESTClient client;
    const std::string text = co_await request.Send(client);
    if (text.empty() || client.ResponseCode != 200)
        co_return Outcome{false, replyFailure("ERP Session: ", client), std::nullopt};
    store->setERPSession(sessionFromReply(text)->SessionID);
    // A record without a SessionID counts as received.
    co_return Outcome{store->ERPSession() != std::string(), std::nullopt, std::nullopt};
}

QCoro::Task<Outcome> requestShopToken(std::shared_ptr<StoreTreeViewModel> store) {
    RESTLoginModel login;
    login.username = store->TL_STR_USR;
    login.password = store->TL_STR_PAS;
    RESTClient client;
    client.SetRequestMessage(
        Platform::MemoryStream(Json::ToJson(login)), ServiceProtocol::JsonContentType, "UTF-8",
        Platform::ParseAbsoluteUrl(store->TL_STR_DOM.value_or(std::string()) + ShopTokenPath),
        Platform::HttpMethod::Post(), {});
    const std::string text = co_await client.SendRequest();
    if (text.empty() || client.ResponseCode != 200)
        co_return Outcome{false, replyFailure("GetEcommerceSession: ", client), std::nullopt};
    // The shop sends the token as a JSON string; only its quotes go.
    const QString quoted = QString::fromStdString(text);
    if (quoted.size() < 2)
        throw Json::ReadError("The token reply is too short to hold a quoted token");
    store->seteCommerceSession(quoted.mid(1, quoted.size() - 2).toStdString());
    co_return Outcome{true, std::nullopt, std::nullopt};
}

// Both sessions are requested whenever both are missing, one after the other, the ERP session first.
// Yields why the run cannot be sent, or nothing when both sessions are there.
QCoro::Task<std::optional<std::string>> prepareSessions(std::shared_ptr<StoreTreeViewModel> store) {
    bool erp = true;
    bool shop = true;
    if (isMissing(store->ERPSession()))
        erp = co_await StaticViewModel::GetERPSession(store);
    if (isMissing(store->eCommerceSession()))
        shop = co_await StaticViewModel::GetEcommerceSession(store);
    if (erp && shop)
        co_return std::nullopt;
    co_return std::string("Nothing was sent: ") +
        (!erp && !shop ? "neither the ERP nor the shop session could be opened"
         : !erp        ? "the ERP session could not be opened"
                       : "the shop session could not be opened");
}

using FillBody = Json::FlatBody (*)(const StoreTreeViewModel&);

Json::FlatBody maintenanceBody(const StoreTreeViewModel& store) {
    Json::FlatBody body;
    body.Add("ERPSession", store.ERPSession());
    body.Add("eCommerceSession", store.eCommerceSession());
    body.Add("ecommerceType", std::to_string(store.TL_STR_ECTYPE));
    body.Add("ecommerceURL", required(store.TL_STR_DOM, "shop address"));
    body.Add("ERPDB", store.TL_STR_SAP_C_DB);
    body.Add("eCommerceID", store.TL_STR_ID);
    return body;
}

Json::FlatBody synchronisationBody(const StoreTreeViewModel& store) {
    Json::FlatBody body;
    body.Add("eCommerceID", store.TL_STR_ID);
    body.Add("ERPDB", store.TL_STR_SAP_C_DB);
    body.Add("ERPSession", store.ERPSession());
    body.Add("eCommerceSession", store.eCommerceSession());
    return body;
}

// How a run request went: what the service answered, or the error that ended it.
struct RunReply {
    std::int32_t status = 0;
    std::string text;
    // The message of an error raised while the run was prepared or sent.
    std::optional<std::string> error;
    // Why the run failed, for the user; absent when the service answered 200.
    std::optional<std::string> failure;
};

// A run request: the header as the command starts, the body and the service address once the sessions
// are there. Nothing is sent when a session could not be obtained.
QCoro::Task<RunReply> sendRun(std::shared_ptr<StoreTreeViewModel> store, Platform::HttpMethod method,
                              std::string path, FillBody fill) {
    std::pair<Text, Text> header = StaticViewModel::BearerHeader();
    RunReply reply;
    RESTClient client;
    std::string address;
    try {
        const std::optional<std::string> notReady = co_await prepareSessions(store);
        address = StaticViewModel::TLUrl.value_or(std::string());
        const Json::FlatBody body = fill(*store);
        if (notReady) {
            reply.failure = notReady;
            co_return reply;
        }
        const ServiceRequest request(std::move(method), path, body.ToJson(), ServiceProtocol::JsonContentType,
                                     std::move(header));
        reply.text = co_await request.Send(client);
        reply.status = client.ResponseCode;
        if (reply.status != 200)
            reply.failure = ServiceProtocol::StatusLine(client);
    } catch (const std::exception& e) {
        reply.error = e.what();
        reply.failure = ServiceProtocol::ExchangeFailure(address, e, client);
    }
    co_return reply;
}

// What a Boolean reply says, after the status's failure if there was one; on false, why.
ReadResult<bool> booleanAnswer(const std::string& text, std::optional<std::string> statusFailure) {
    if (statusFailure)
        return ReadResult<bool>::Failed(false, std::move(*statusFailure));
    if (text.empty())
        return ReadResult<bool>::Failed(false, "The service sent an empty reply");
    bool answer = false;
    try {
        answer = ServiceProtocol::BooleanFromReply(text);
    } catch (const Json::ReadError& e) {
        return ReadResult<bool>::Failed(false, ServiceProtocol::FailureText(e));
    }
    if (!answer)
        return ReadResult<bool>::Failed(false, "The service answered false");
    return ReadResult<bool>::Success(true);
}

// A run that the service took when it answered 200, whatever the body.
ReadResult<bool> statusAnswer(const RunReply& reply) {
    if (reply.failure)
        return ReadResult<bool>::Failed(false, *reply.failure);
    return ReadResult<bool>::Success(true);
}

std::string maintenancePath(EnMaintenanceType kind) {
    switch (kind) {
    case EnMaintenanceType::ERPUdfs:
        return "/SAP/POSTUDFs";
    case EnMaintenanceType::EcommerceAttributes:
        return "/Store/CtrUpdAttributes";
    case EnMaintenanceType::AddonERPUdfs:
        return "/SAP/POSTAddonUDFs";
    }
    return {};
}

QCoro::Task<Outcome> runMaintenance(std::shared_ptr<StoreTreeViewModel> store, std::string path,
                                    Platform::HttpMethod method) {
    const RunReply reply = co_await sendRun(store, std::move(method), path, maintenanceBody);
    if (reply.error)
        co_return Outcome{false, "Maintenance: " + *reply.error, reply.failure};
    co_return Outcome{!reply.failure, std::nullopt, reply.failure};
}

QCoro::Task<ReadResult<bool>> maintenanceResult(QCoro::Task<Outcome> shown) {
    const Outcome outcome = co_await std::move(shown);
    if (outcome.result)
        co_return ReadResult<bool>::Success(true);
    co_return ReadResult<bool>::Failed(false, outcome.reason.value_or(std::string()));
}

} // namespace

QCoro::Task<bool> StaticViewModel::SaveSettings(std::shared_ptr<StoreTreeViewModel> pStore) {
    return valueOnly(TrySaveSettings(std::move(pStore)));
}

QCoro::Task<ReadResult<bool>> StaticViewModel::TrySaveSettings(std::shared_ptr<StoreTreeViewModel> pStore) {
    const std::string address = TLUrl.value_or(std::string());
    const ServiceRequest request =
        ServiceRequest::Write("/Store/UpdateStore" + StoreQuery(), Json::ToJson(*pStore));
    RESTClient client;
    try {
        const std::string text = co_await request.Send(client);
        co_return booleanAnswer(text, ServiceProtocol::StatusFailure(client));
    } catch (const std::exception& e) {
        co_return ReadResult<bool>::Failed(false, ServiceProtocol::ExchangeFailure(address, e, client));
    }
}

QCoro::Task<bool> StaticViewModel::GetERPSession(std::shared_ptr<StoreTreeViewModel> pStore) {
    return resultOnly(showingFailures(requestErpSession(std::move(pStore)), "GetERPSession: "));
}

QCoro::Task<bool> StaticViewModel::GetEcommerceSession(std::shared_ptr<StoreTreeViewModel> pStore) {
    return resultOnly(showingFailures(requestShopToken(std::move(pStore)), "GetEcommerceSession: "));
}

QCoro::Task<bool> StaticViewModel::Maintenance(std::shared_ptr<StoreTreeViewModel> pStore,
                                               EnMaintenanceType prmMaintenanceType,
                                               Platform::HttpMethod prmMethod) {
    return valueOnly(TryMaintenance(std::move(pStore), prmMaintenanceType, std::move(prmMethod)));
}

QCoro::Task<ReadResult<bool>> StaticViewModel::TryMaintenance(std::shared_ptr<StoreTreeViewModel> pStore,
                                                              EnMaintenanceType prmMaintenanceType,
                                                              Platform::HttpMethod prmMethod) {
    return maintenanceResult(showingFailures(
        runMaintenance(std::move(pStore), maintenancePath(prmMaintenanceType), std::move(prmMethod)),
        "Maintenance: "));
}

QCoro::Task<bool> StaticViewModel::Sync(std::shared_ptr<StoreTreeViewModel> pStore) {
    return valueOnly(TrySync(std::move(pStore)));
}

QCoro::Task<ReadResult<bool>> StaticViewModel::TrySync(std::shared_ptr<StoreTreeViewModel> pStore) {
    const RunReply reply = co_await sendRun(std::move(pStore), Platform::HttpMethod::Post(),
                                            "/Store/SynchonizeData", synchronisationBody);
    co_return statusAnswer(reply);
}

QCoro::Task<bool> StaticViewModel::SyncParentProducts(std::shared_ptr<StoreTreeViewModel> pStore) {
    return valueOnly(TrySyncParentProducts(std::move(pStore)));
}

QCoro::Task<ReadResult<bool>>
StaticViewModel::TrySyncParentProducts(std::shared_ptr<StoreTreeViewModel> pStore) {
    const RunReply reply = co_await sendRun(std::move(pStore), Platform::HttpMethod::Post(),
                                            "/Store/SynchonizeParentData", synchronisationBody);
    co_return booleanAnswer(reply.text, reply.failure);
}
