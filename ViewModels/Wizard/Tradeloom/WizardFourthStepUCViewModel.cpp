#include "ViewModels/Wizard/Tradeloom/WizardFourthStepUCViewModel.h"

#include "DataModel/Json.h"
#include "Platform/Http.h"
#include "Platform/HttpStatus.h"
#include "Platform/MemoryStream.h"
#include "Platform/Tasks.h"
#include "ViewModels/StaticViewModel.h"
#include "ViewModels/StoredSettings.h"
#include "ViewModels/Wizard/SAP/WizardThirdStepUCViewModel.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <stdexcept>
#include <string>

namespace {

constexpr const char* CreatePath = "/Store/CreateStore";

// Why a reply that is not the word true or false, or none at all, created nothing.
std::string replyFailure(const RESTClient& client) {
    if (!Platform::IsSuccessStatus(client.ResponseCode))
        return WizardStepViewModel::FailureOf(client);
    if (client.ResponseCode == 200)
        return "The service sent an empty reply.";
    return "The service answered " + Platform::HttpStatusName(client.ResponseCode).toStdString() +
           " where it confirms a new store with OK.";
}

} // namespace

WizardFourthStepUCViewModel::WizardFourthStepUCViewModel() : client_(std::make_shared<RESTClient>()) {}

TL_WIZARD_COLUMN(WizardFourthStepUCViewModel, bool, SynAccounts, TL_STR_ACCNT_SYN, false, false)
TL_WIZARD_COLUMN(WizardFourthStepUCViewModel, bool, SyncPriceLists, TL_STR_PL_SYN, false, false)
TL_WIZARD_COLUMN(WizardFourthStepUCViewModel, bool, SyncCategories, TL_STR_CAT_SYNC, false, false)
TL_WIZARD_COLUMN(WizardFourthStepUCViewModel, bool, SyncProducts, TL_STR_PR_SYN, false, false)
TL_WIZARD_COLUMN(WizardFourthStepUCViewModel, bool, SyncInventory, TL_STR_WH_SYN, false, false)
TL_WIZARD_COLUMN(WizardFourthStepUCViewModel, bool, SyncOrders, TL_STR_OR_SYN, false, false)

const Text& WizardFourthStepUCViewModel::RelationshipName() const {
    return storeSettings_ ? storeSettings_->TL_STR_REL_NAME : noText;
}

void WizardFourthStepUCViewModel::setRelationshipName(const Text& value) {
    if (storeSettings_ && change(storeSettings_->TL_STR_REL_NAME, value, "RelationshipName"))
        NotifyPropertyChanged("CanCreate");
}

bool WizardFourthStepUCViewModel::IsName(const Text& name) {
    return name && std::any_of(name->begin(), name->end(),
                               [](char c) { return !std::isspace(static_cast<unsigned char>(c)); });
}

bool WizardFourthStepUCViewModel::CanCreate(const Text& name) const {
    return idle_ && IsName(name);
}

void WizardFourthStepUCViewModel::setIdle(bool value) {
    if (idle_ != value) {
        idle_ = value;
        NotifyPropertyChanged("CanCreate");
    }
}

void WizardFourthStepUCViewModel::OnClick(const void*, const void*) {
    Platform::StartWithoutWaiting(Create());
}

QCoro::Task<> WizardFourthStepUCViewModel::Create() {
    return create(life(), client_);
}

QCoro::Task<> WizardFourthStepUCViewModel::create(std::shared_ptr<Life> life,
                                                  std::shared_ptr<RESTClient> client) {
    auto* self = alive<WizardFourthStepUCViewModel>(life);
    if (!self->idle_)
        co_return;
    if (!IsName(self->RelationshipName())) {
        self->setError(std::string(NameWanted));
        co_return;
    }
    self->setIdle(false);
    const Running running(life);
    self->setError(std::nullopt);
    bool created = false;
    try {
        if (!self->storeSettings_)
            throw std::logic_error("The wizard has no store to create yet");
        // Taken now: the entries may change while the request runs.
        const Text url = self->tlUrl_;
        const Text user = self->tlUser_;
        const Text pass = self->tlPass_;
        self->storeSettings_->TL_STR_USR_NAME = user;
        StoreForWizardModel posted = *self->storeSettings_;
        posted.TL_STR_SAP_SRVR_T = WizardThirdStepUCViewModel::ServerTypeCode(posted.TL_STR_SAP_SRVR_T);
        client->SetRequestMessage(
            Platform::MemoryStream(Json::ToJson(posted)), ServiceProtocol::JsonContentType, "UTF-8",
            Platform::ParseAbsoluteUrl(url.value_or(std::string()) + CreatePath),
            Platform::HttpMethod::Post(), StaticViewModel::BearerHeader(self->tlToken_));
        const std::string text = co_await client->SendRequest();
        if (text.empty() || client->ResponseCode != 200) {
            if ((self = alive<WizardFourthStepUCViewModel>(life)))
                self->setError(replyFailure(*client));
        } else if (!ServiceProtocol::BooleanFromReply(text)) {
            if ((self = alive<WizardFourthStepUCViewModel>(life)))
                self->setError(std::string("The service did not create the store."));
        } else {
            created = true;
            const std::optional<StoredSettings::WriteFailure> notSaved =
                co_await StoredSettings::Write(url, user, pass);
            if ((self = alive<WizardFourthStepUCViewModel>(life))) {
                self->setMessage(std::string("The store was created. The store menu lists it from the next "
                                             "start of the program."));
                if (notSaved)
                    self->setError(notSaved->Detail.empty()
                                       ? notSaved->Message
                                       : notSaved->Message + " (" + notSaved->Detail + ")");
            }
        }
    } catch (const std::exception& e) {
        if ((self = alive<WizardFourthStepUCViewModel>(life)))
            self->setError(ServiceProtocol::FailureText(e));
    }
    if (!created && (self = alive<WizardFourthStepUCViewModel>(life)))
        self->setIdle(true);
}
