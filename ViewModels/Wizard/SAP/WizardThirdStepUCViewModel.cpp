#include "ViewModels/Wizard/SAP/WizardThirdStepUCViewModel.h"

#include "Platform/Tasks.h"

#include <QObject>

namespace {

const Text noText;

} // namespace

WizardThirdStepUCViewModel::WizardThirdStepUCViewModel() : client_(std::make_shared<RESTClient>()) {}

#define TL_ERP_ENTRY(type, name, column, absent)                                                             \
    type WizardThirdStepUCViewModel::name() const {                                                          \
        return storeSettings_ ? storeSettings_->column : absent;                                             \
    }                                                                                                        \
    void WizardThirdStepUCViewModel::set##name(type value) {                                                 \
        if (storeSettings_)                                                                                  \
            change(storeSettings_->column, value, #name);                                                    \
    }
TL_ERP_ENTRY(Int32, SelectedDBType, TL_STR_SAP_SRVR_T, 0)
TL_ERP_ENTRY(const Text&, LicenseServer, TL_STR_SAP_L_SRV, noText)
TL_ERP_ENTRY(Int32, LicenseServerPort, TL_STR_SAP_L_SPRT, 0)
TL_ERP_ENTRY(const Text&, ERPServer, TL_STR_SAP_SRVR, noText)
TL_ERP_ENTRY(const Text&, ERPUser, TL_STR_SAP_C_USR, noText)
TL_ERP_ENTRY(const Text&, ERPPassword, TL_STR_SAP_C_PAS, noText)
#undef TL_ERP_ENTRY

void WizardThirdStepUCViewModel::setSelectedDB(const Ref<ComboModel>& value) {
    if (!value || value == selectedDB_)
        return;
    selectedDB_ = value;
    if (storeSettings_)
        storeSettings_->TL_STR_SAP_C_DB = value->Code;
    NotifyPropertyChanged("SelectedDB");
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
    return index >= 0 && index <= 6 ? index + 6 : 6;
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

QCoro::Task<> WizardThirdStepUCViewModel::getCompanies(std::shared_ptr<Life>, std::shared_ptr<RESTClient>) {
    co_return;
}

QCoro::Task<> WizardThirdStepUCViewModel::getSession(std::shared_ptr<Life>, std::shared_ptr<RESTClient>) {
    co_return;
}
