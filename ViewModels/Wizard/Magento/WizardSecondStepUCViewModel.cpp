#include "ViewModels/Wizard/Magento/WizardSecondStepUCViewModel.h"

#include "DataModel/Json.h"
#include "DataModel/RESTLoginModel.h"
#include "DataModel/RESTStoreModel.h"
#include "Platform/Http.h"
#include "Platform/MemoryStream.h"
#include "Platform/Tasks.h"
#include "ViewModels/RESTClient.h"
#include "ViewModels/StaticViewModel.h"

#include <exception>
#include <string>
#include <vector>

namespace {

constexpr const char* TokenPath = "/rest/V1/integration/admin/token";
constexpr const char* WebsitesPath = "/rest/V1/store/websites";
constexpr const char* ContentType = "application/json";
constexpr const char* CharSet = "utf-8";

// The admin login goes nowhere but to an http or https address.
QUrl shopUrl(const std::string& address) {
    const QString scheme = QUrl(QString::fromStdString(address)).scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        throw Platform::HttpError("Enter the shop's address with http:// or https://.");
    return Platform::ParseAbsoluteUrl(address);
}

// The shop answers with the token as a JSON string. Messages never quote the reply, which holds the token.
std::string tokenFromReply(const QByteArray& bytes) {
    try {
        return Json::ReadString(ServiceProtocol::InputOf(bytes));
    } catch (const Json::ReadError&) {
        throw Json::ReadError("The shop did not answer the login with a token");
    }
}

// The admin website (id 0, code "admin") holds no catalogue, so no store is made on it.
bool isAdminWebsite(const RESTStoreModel& website) {
    return website.id == 0 || website.code == std::string("admin");
}

// The website record reads a missing id as 0, which is the admin website's: this one tells them apart.
struct WebsiteId {
    OptInt32 id;
    static const Json::TypeInfo& JsonType();
};
#define TL_MEMBERS_WebsiteId(X) X(OptInt32, id)
TL_RECORD_TABLE(WebsiteId)

void requireIds(const std::string& text) {
    const auto websites = Json::ListFromJson<List<WebsiteId>>(text);
    if (!websites)
        return;
    for (const auto& website : *websites)
        if (!website || !website->id)
            throw Json::ReadError("The shop's website list has an entry without an id.");
}

WizardSecondStepUCViewModel::ComboList websiteChoices(const std::string& text) {
    ListPtr<RESTStoreModel> websites;
    try {
        websites = Json::ListFromJson<List<RESTStoreModel>>(text);
    } catch (const Json::ReadError& e) {
        throw Json::ReadError(std::string("The shop's website list is not readable (") + e.what() + ")");
    }
    if (!websites)
        throw Json::ReadError("The shop sent null where its website list was due");
    requireIds(text);
    std::vector<Ref<ComboModel>> entries;
    for (const auto& website : *websites) {
        if (isAdminWebsite(*website))
            continue;
        auto entry = std::make_shared<ComboModel>();
        entry->Code = std::to_string(website->id);
        entry->Name = website->name;
        entries.push_back(std::move(entry));
    }
    return std::make_shared<Platform::ObservableList<ComboModel>>(std::move(entries));
}

} // namespace

WizardSecondStepUCViewModel::WizardSecondStepUCViewModel() = default;

TL_WIZARD_COLUMN(WizardSecondStepUCViewModel, const Text&, Url, TL_STR_DOM, noText, true)
TL_WIZARD_COLUMN(WizardSecondStepUCViewModel, const Text&, User, TL_STR_USR, noText, true)
TL_WIZARD_COLUMN(WizardSecondStepUCViewModel, const Text&, Pass, TL_STR_PAS, noText, true)

void WizardSecondStepUCViewModel::setStores(const ComboList& value) {
    change(stores_, value, "Stores");
}

void WizardSecondStepUCViewModel::setSelectedStore(const Ref<ComboModel>& value) {
    if (!value || value == selectedStore_)
        return;
    selectedStore_ = value;
    if (storeSettings_)
        storeSettings_->TL_STR_ID = value->Code;
    NotifyPropertyChanged("SelectedStore");
}

void WizardSecondStepUCViewModel::setStoreIsEnabled(bool value) {
    change(storeIsEnabled_, value, "StoreIsEnabled");
}

void WizardSecondStepUCViewModel::OnClick(const void*, const void*) {
    if (!isGiven(Url()) || !isGiven(User()) || !isGiven(Pass())) {
        setStateIsValid(false);
        return;
    }
    Platform::StartWithoutWaiting(Connect());
}

QCoro::Task<> WizardSecondStepUCViewModel::Connect() {
    return connect(life());
}

QCoro::Task<> WizardSecondStepUCViewModel::connect(std::shared_ptr<Life> life) {
    const Running running(life);
    auto* self = alive<WizardSecondStepUCViewModel>(life);
    const unsigned edits = self->EntryEdits();
    // A reply to entries that were changed meanwhile checks nothing that is shown.
    const auto current = [&life, edits] {
        auto* step = alive<WizardSecondStepUCViewModel>(life);
        return step && step->EntryEdits() == edits ? step : nullptr;
    };
    self->setError(std::nullopt);
    self->setMessage(std::nullopt);
    try {
        // The website list goes to the address that issued the token, whatever is typed meanwhile.
        const std::string address = self->Url().value_or(std::string());
        RESTLoginModel login;
        login.username = self->User();
        login.password = self->Pass();
        RESTClient tokenClient;
        tokenClient.SetRequestMessage(Platform::MemoryStream(Json::ToJson(login)), ContentType, CharSet,
                                      shopUrl(address + TokenPath), Platform::HttpMethod::Post(), {});
        // Read where the bytes lie: the shop is whatever address the administrator typed.
        const QByteArray tokenReply = co_await tokenClient.SendRequestForBytes();
        if (!(self = current()))
            co_return;
        if (tokenReply.isEmpty()) {
            self->setError(ServiceProtocol::StatusError(tokenClient));
            co_return;
        }
        const std::string token = tokenFromReply(tokenReply);

        RESTClient listClient;
        const std::pair<Text, Text> bearer = StaticViewModel::BearerHeader(token);
        listClient.SetRequestMessage(Platform::MemoryStream(), ContentType, CharSet,
                                     shopUrl(address + WebsitesPath), Platform::HttpMethod::Get(), bearer);
        const std::string listReply = co_await listClient.SendRequest();
        if (!(self = current()))
            co_return;
        if (listReply.empty() || listClient.ResponseCode != 200) {
            self->setError(ServiceProtocol::StatusError(listClient));
            co_return;
        }
        ComboList websites = websiteChoices(listReply);
        self->setStores(websites);
        if (!websites->empty()) {
            self->setSelectedStore(websites->at(0));
            self->setStoreIsEnabled(true);
            self->setStateIsValid(true);
            self->setMessage("Connected to " + address + ". Choose the next step on the left.");
        } else {
            self->setStoreIsEnabled(false);
            self->setStateIsValid(false);
            self->setError(ServiceProtocol::StatusError(listClient));
        }
    } catch (const std::exception& e) {
        if ((self = current()))
            self->setError(std::string(e.what()));
    }
}
