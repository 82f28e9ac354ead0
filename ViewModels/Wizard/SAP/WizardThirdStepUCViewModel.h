#pragma once

#include "DataModel/ComboModel.h"
#include "DataModel/StoreForWizardModel.h"
#include "DataModel/Types.h"
#include "Platform/ObservableList.h"
#include "ViewModels/RESTClient.h"
#include "ViewModels/Wizard/WizardStepViewModel.h"

#include <QCoro/QCoroTask>

#include <memory>

class QObject;

// Wizard step 4 for SAP: the ERP login, the company databases that the integration service lists for it,
// and the service's check of the login (an ERP session). Entries and choice live in the shared record,
// which must be handed in before the step is used; the requests go to TLUrl with TLToken. A checked entry
// changed after the check makes the step incomplete again.
class WizardThirdStepUCViewModel final : public WizardStepViewModel {
public:
    using ComboList = std::shared_ptr<Platform::ObservableList<ComboModel>>;

    WizardThirdStepUCViewModel();

    [[nodiscard]] const Ref<ComboModel>& SelectedDB() const { return selectedDB_; }
    // Another entry writes its code into TL_STR_SAP_C_DB; no entry changes nothing.
    void setSelectedDB(const Ref<ComboModel>& value);
    // The index in the list of server types (TL_STR_SAP_SRVR_T).
    [[nodiscard]] Int32 SelectedDBType() const;
    void setSelectedDBType(Int32 value);
    [[nodiscard]] const ComboList& DBS() const { return dbs_; }
    void setDBS(const ComboList& value);
    [[nodiscard]] const Text& LicenseServer() const;
    void setLicenseServer(const Text& value);
    [[nodiscard]] Int32 LicenseServerPort() const;
    void setLicenseServerPort(Int32 value);
    [[nodiscard]] const Text& ERPServer() const;
    void setERPServer(const Text& value);
    [[nodiscard]] const Text& ERPUser() const;
    void setERPUser(const Text& value);
    [[nodiscard]] const Text& ERPPassword() const;
    void setERPPassword(const Text& value);
    [[nodiscard]] const Text& TLUrl() const { return tlUrl_; }
    // Another service makes the step incomplete.
    void setTLUrl(const Text& value);
    // The token that the service at TLUrl gave the wizard's first step; the step's requests carry it.
    [[nodiscard]] const Text& TLToken() const { return tlToken_; }
    void setTLToken(const Text& value) { tlToken_ = value; }
    // Why the service did not accept the ERP login.
    [[nodiscard]] const Text& ErrorConexion() const { return errorConexion_; }
    void setErrorConexion(const Text& value);
    [[nodiscard]] const Ref<StoreForWizardModel>& StoreSettings() const { return storeSettings_; }
    void setStoreSettings(const Ref<StoreForWizardModel>& value) { storeSettings_ = value; }
    // The session check can be used: a company list has come.
    [[nodiscard]] bool BtnConnectToSAP() const { return btnConnectToSAP_; }
    void setBtnConnectToSAP(bool value);

    // The service's server-type code of an index of the server-type list: 0 to 6 give 6 to 12, any other
    // index 6.
    [[nodiscard]] static Int32 ServerTypeCode(Int32 index);

    // Both buttons: "GetDBs" starts GetCompanies, "ConnectSAP" starts GetSession, without waiting; the
    // sender's object name decides.
    void Button_Click(const QObject* sender, const void* e = nullptr);
    // Each completes when its request is answered; the task may be dropped.
    QCoro::Task<> GetCompanies();
    QCoro::Task<> GetSession();

private:
    static QCoro::Task<> getCompanies(std::shared_ptr<Life> life, std::shared_ptr<RESTClient> client);
    static QCoro::Task<> getSession(std::shared_ptr<Life> life, std::shared_ptr<RESTClient> client);

    Ref<ComboModel> selectedDB_;
    ComboList dbs_;
    Text tlUrl_;
    Text tlToken_;
    Text errorConexion_;
    Ref<StoreForWizardModel> storeSettings_;
    bool btnConnectToSAP_ = false;
    // One client for every request of the step; a running request holds it too.
    std::shared_ptr<RESTClient> client_;
};
