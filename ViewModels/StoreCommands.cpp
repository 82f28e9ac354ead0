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

// What a command yields, and the dialog it shows before it ends (none when absent).
struct Outcome {
    bool result = false;
    std::optional<std::string> message;
};

std::string replyFailure(const std::string& prefix, const RESTClient& client) {
    return prefix + ServiceProtocol::ReasonAndDetail(client, " ");
}

// An error of the steps is shown as the prefix and its message, and the result is then false. Either
// dialog is awaited, so the command ends only once it has been closed.
QCoro::Task<bool> showingFailures(QCoro::Task<Outcome> steps, std::string errorPrefix) {
    Outcome outcome;
    try {
        outcome = co_await std::move(steps);
    } catch (const std::exception& e) {
        outcome = Outcome{false, errorPrefix + e.what()};
    }
    if (outcome.message)
        co_await Platform::MessageDialog(QString::fromStdString(*outcome.message)).ShowAsync();
    co_return outcome.result;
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
        co_return Outcome{false, replyFailure("ERP Session: ", client)};
    store->setERPSession(sessionFromReply(text)->SessionID);
    // A record without a SessionID counts as received.
    co_return Outcome{store->ERPSession() != std::string(), std::nullopt};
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
        co_return Outcome{false, replyFailure("GetEcommerceSession: ", client)};
    // The shop sends the token as a JSON string; only its quotes go.
    const QString quoted = QString::fromStdString(text);
    if (quoted.size() < 2)
        throw Json::ReadError("The token reply is too short to hold a quoted token");
    store->seteCommerceSession(quoted.mid(1, quoted.size() - 2).toStdString());
    co_return Outcome{true, std::nullopt};
}

// Both sessions are requested whenever both are missing, one after the other, the ERP session first.
QCoro::Task<bool> prepareSessions(std::shared_ptr<StoreTreeViewModel> store) {
    bool ready = true;
    if (isMissing(store->ERPSession())) {
        const bool obtained = co_await StaticViewModel::GetERPSession(store);
        ready = ready && obtained;
    }
    if (isMissing(store->eCommerceSession())) {
        const bool obtained = co_await StaticViewModel::GetEcommerceSession(store);
        ready = ready && obtained;
    }
    co_return ready;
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

struct RunReply {
    std::int32_t status;
    std::string text;
};

// A run request: the header as the command starts, the body and the service address once the sessions
// are there. Nothing is sent (nullopt) when a session could not be obtained.
QCoro::Task<std::optional<RunReply>> sendRun(std::shared_ptr<StoreTreeViewModel> store,
                                             Platform::HttpMethod method, std::string path, FillBody fill) {
    std::pair<Text, Text> header = StaticViewModel::BearerHeader();
    const bool ready = co_await prepareSessions(store);
    const Json::FlatBody body = fill(*store);
    if (!ready)
        co_return std::nullopt;
    const ServiceRequest request(std::move(method), path, body.ToJson(), ServiceProtocol::JsonContentType,
                                 std::move(header));
    RESTClient client;
    std::string text = co_await request.Send(client);
    co_return RunReply{client.ResponseCode, std::move(text)};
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
    const std::optional<RunReply> reply = co_await sendRun(store, std::move(method), path, maintenanceBody);
    co_return Outcome{reply && reply->status == 200, std::nullopt};
}

} // namespace

QCoro::Task<bool> StaticViewModel::SaveSettings(std::shared_ptr<StoreTreeViewModel> pStore) {
    return ServiceProtocol::ReadBoolean(
        ServiceRequest::Write("/Store/UpdateStore" + StoreQuery(), Json::ToJson(*pStore)));
}

QCoro::Task<bool> StaticViewModel::GetERPSession(std::shared_ptr<StoreTreeViewModel> pStore) {
    return showingFailures(requestErpSession(std::move(pStore)), "GetERPSession: ");
}

QCoro::Task<bool> StaticViewModel::GetEcommerceSession(std::shared_ptr<StoreTreeViewModel> pStore) {
    return showingFailures(requestShopToken(std::move(pStore)), "GetEcommerceSession: ");
}

QCoro::Task<bool> StaticViewModel::Maintenance(std::shared_ptr<StoreTreeViewModel> pStore,
                                               EnMaintenanceType prmMaintenanceType,
                                               Platform::HttpMethod prmMethod) {
    return showingFailures(
        runMaintenance(std::move(pStore), maintenancePath(prmMaintenanceType), std::move(prmMethod)),
        "Maintenance: ");
}

QCoro::Task<bool> StaticViewModel::Sync(std::shared_ptr<StoreTreeViewModel> pStore) {
    try {
        const std::optional<RunReply> reply = co_await sendRun(
            std::move(pStore), Platform::HttpMethod::Post(), "/Store/SynchonizeData", synchronisationBody);
        co_return reply && reply->status == 200;
    } catch (const std::exception&) {
    }
    co_return false;
}

QCoro::Task<bool> StaticViewModel::SyncParentProducts(std::shared_ptr<StoreTreeViewModel> pStore) {
    try {
        const std::optional<RunReply> reply =
            co_await sendRun(std::move(pStore), Platform::HttpMethod::Post(), "/Store/SynchonizeParentData",
                             synchronisationBody);
        co_return reply && reply->status == 200 && ServiceProtocol::BooleanFromReply(reply->text);
    } catch (const std::exception&) {
    }
    co_return false;
}
