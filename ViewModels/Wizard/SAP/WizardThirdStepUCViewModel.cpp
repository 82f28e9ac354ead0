#include "ViewModels/Wizard/SAP/WizardThirdStepUCViewModel.h"

#include "DataModel/Json.h"
#include "DataModel/SAPConnectionModel.h"
#include "DataModel/SAPSessionModel.h"
#include "DataModel/ServerTypes.h"
#include "Platform/Http.h"
#include "Platform/HttpStatus.h"
#include "Platform/MemoryStream.h"
#include "Platform/Tasks.h"
#include "ViewModels/StaticViewModel.h"

#include <QObject>

#include <exception>
#include <string>
#include <utility>

namespace {

constexpr const char* CompaniesPath = "/SAP/SAPCompanies";
constexpr const char* SessionPath = "/SAP/SessionId";

void prepare(RESTClient& client, const Text& serviceUrl, const Text& token, const char* path,
             Platform::HttpMethod method, std::string body) {
    client.SetRequestMessage(Platform::MemoryStream(std::move(body)), ServiceProtocol::JsonContentType,
                             "UTF-8", Platform::ParseAbsoluteUrl(serviceUrl.value_or(std::string()) + path),
                             std::move(method), StaticViewModel::BearerHeader(token));
}

WizardThirdStepUCViewModel::ComboList companies(const std::string& text) {
    ListPtr<ComboModel> read;
    try {
        read = ServiceProtocol::ListFromReply<ComboModel>(text);
    } catch (const Json::ReadError& e) {
        throw Json::ReadError(std::string("The service's company list is not readable (") + e.what() + ")");
    }
    if (!read)
        throw Json::ReadError("The service sent null where the company list was due");
    return std::make_shared<Platform::ObservableList<ComboModel>>(std::move(*read));
}

// Reading errors would quote the reply, and with it the session.
bool holdsSession(const std::string& text) {
    std::shared_ptr<SAPSessionModel> session;
    try {
        session = ServiceProtocol::RecordFromReply<SAPSessionModel>(text);
    } catch (const Json::ReadError&) {
        throw Json::ReadError("The ERP session reply is not a session record");
    }
    return session && session->SessionID && !session->SessionID->empty();
}

} // namespace

WizardThirdStepUCViewModel::WizardThirdStepUCViewModel() : client_(std::make_shared<RESTClient>()) {}

TL_WIZARD_COLUMN(WizardThirdStepUCViewModel, Int32, SelectedDBType, TL_STR_SAP_SRVR_T, 0, true)
TL_WIZARD_COLUMN(WizardThirdStepUCViewModel, const Text&, LicenseServer, TL_STR_SAP_L_SRV, noText, true)
TL_WIZARD_COLUMN(WizardThirdStepUCViewModel, Int32, LicenseServerPort, TL_STR_SAP_L_SPRT, 0, true)
TL_WIZARD_COLUMN(WizardThirdStepUCViewModel, const Text&, ERPServer, TL_STR_SAP_SRVR, noText, true)
TL_WIZARD_COLUMN(WizardThirdStepUCViewModel, const Text&, ERPUser, TL_STR_SAP_C_USR, noText, true)
TL_WIZARD_COLUMN(WizardThirdStepUCViewModel, const Text&, ERPPassword, TL_STR_SAP_C_PAS, noText, true)

void WizardThirdStepUCViewModel::setSelectedDB(const Ref<ComboModel>& value) {
    if (!value || value == selectedDB_)
        return;
    const bool another = !selectedDB_ || selectedDB_->Code != value->Code;
    selectedDB_ = value;
    if (storeSettings_)
        storeSettings_->TL_STR_SAP_C_DB = value->Code;
    NotifyPropertyChanged("SelectedDB");
    if (another)
        EntryChanged();
}

void WizardThirdStepUCViewModel::setTLUrl(const Text& value) {
    // A login checked by one service is not checked by another.
    if (std::exchange(tlUrl_, value) != value)
        EntryChanged();
}

void WizardThirdStepUCViewModel::setDBS(const ComboList& value) {
    change(dbs_, value, "DBS");
}

void WizardThirdStepUCViewModel::setErrorConexion(const Text& value) {
    change(errorConexion_, value, "ErrorConexion");
}

void WizardThirdStepUCViewModel::setBtnConnectToSAP(bool value) {
    change(btnConnectToSAP_, value, "BtnConnectToSAP");
}

Int32 WizardThirdStepUCViewModel::ServerTypeCode(Int32 index) {
    const bool known = index >= 0 && static_cast<std::size_t>(index) < ServerTypes.size();
    return ServerTypes[known ? static_cast<std::size_t>(index) : 0].Code;
}

void WizardThirdStepUCViewModel::Button_Click(const QObject* sender, const void*) {
    if (!sender)
        return;
    const QString name = sender->objectName();
    if (name == QLatin1String("GetDBs"))
        Platform::StartWithoutWaiting(GetCompanies());
    else if (name == QLatin1String("ConnectSAP"))
        Platform::StartWithoutWaiting(GetSession());
}

QCoro::Task<> WizardThirdStepUCViewModel::GetCompanies() {
    return getCompanies(life(), client_);
}

QCoro::Task<> WizardThirdStepUCViewModel::GetSession() {
    return getSession(life(), client_);
}

QCoro::Task<> WizardThirdStepUCViewModel::getCompanies(std::shared_ptr<Life> life,
                                                       std::shared_ptr<RESTClient> client) {
    const Running running(life);
    auto* self = alive<WizardThirdStepUCViewModel>(life);
    self->setError(std::string());
    try {
        prepare(*client, self->tlUrl_, self->tlToken_, CompaniesPath, Platform::HttpMethod::Get(),
                std::string());
        const std::string text = co_await client->SendRequest();
        if (!(self = alive<WizardThirdStepUCViewModel>(life)))
            co_return;
        if (text.empty()) {
            self->setError(Platform::IsSuccessStatus(client->ResponseCode)
                               ? std::string("The service sent an empty reply.")
                               : ReasonOf(*client));
            co_return;
        }
        ComboList list = companies(text);
        self->setDBS(list);
        if (!list->empty())
            self->setSelectedDB(list->at(0));
        self->setBtnConnectToSAP(true);
    } catch (const std::exception& e) {
        if ((self = alive<WizardThirdStepUCViewModel>(life)))
            self->setError(std::string(e.what()));
    }
}

QCoro::Task<> WizardThirdStepUCViewModel::getSession(std::shared_ptr<Life> life,
                                                     std::shared_ptr<RESTClient> client) {
    const Running running(life);
    auto* self = alive<WizardThirdStepUCViewModel>(life);
    const unsigned edits = self->EntryEdits();
    self->setError(std::string());
    self->setErrorConexion(std::string());
    self->setMessage(std::nullopt);
    try {
        SAPConnectionModel login;
        if (const Ref<StoreForWizardModel>& record = self->storeSettings_) {
            login.Server = record->TL_STR_SAP_SRVR;
            login.User = record->TL_STR_SAP_C_USR;
            login.Password = record->TL_STR_SAP_C_PAS;
            login.LicenseServer = record->TL_STR_SAP_L_SRV;
            login.LicenseServerPort = record->TL_STR_SAP_L_SPRT;
            login.SelectedDBType = ServerTypeCode(record->TL_STR_SAP_SRVR_T);
        } else {
            login.SelectedDBType = ServerTypeCode(0);
        }
        if (self->selectedDB_)
            login.Company = self->selectedDB_->Code;
        prepare(*client, self->tlUrl_, self->tlToken_, SessionPath, Platform::HttpMethod::Post(),
                Json::ToJson(login));
        const std::string text = co_await client->SendRequest();
        if (!(self = alive<WizardThirdStepUCViewModel>(life)))
            co_return;
        if (!text.empty()) {
            if (!holdsSession(text)) {
                self->setErrorConexion(std::string("The service did not open an ERP session."));
            } else if (self->EntryEdits() == edits) {
                // Entries changed meanwhile were not part of this login.
                self->setStateIsValid(true);
                self->setMessage(std::string("The ERP login was accepted."));
            }
        } else if (Platform::IsSuccessStatus(client->ResponseCode)) {
            self->setErrorConexion(std::string("The service sent an empty reply."));
        } else {
            self->setErrorConexion("The ERP login was not accepted: " + FailureOf(*client));
        }
    } catch (const std::exception& e) {
        if ((self = alive<WizardThirdStepUCViewModel>(life)))
            self->setError(std::string(e.what()));
    }
}
