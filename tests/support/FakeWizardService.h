#pragma once

#include "tests/support/FakeService.h"

#include <QByteArray>

#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

// The integration service's routes of the setup wizard besides the token and the ERP session.
inline const QByteArray CompaniesPath = "/SAP/SAPCompanies";
inline const QByteArray CreateStorePath = "/Store/CreateStore";

struct WizardService {
    QByteArray token;                                           // the bearer token every route demands
    std::vector<std::pair<std::string, std::string>> companies; // code and name
    QByteArray sessionId;
};

// The token route, POST "/token", as the service answers it: for a password grant with this user and
// password 200 with {"access_token": token, ...}, otherwise 400 with "invalid_grant".
void ScriptServiceToken(FakeService& service, const QByteArray& user, const QByteArray& password,
                        const QByteArray& token);

// The wizard's routes, each after the bearer token is checked (AuthorizationDenied otherwise):
// GET CompaniesPath lists the companies as ComboModel entries; POST "/SAP/SessionId" opens the session
// for a login with a user and one of the companies, and answers 400 with a JSON "Message" for any other;
// POST CreateStorePath answers true to a record with a relationship name and false to one without.
void ScriptWizardService(FakeService& service, const WizardService& wizard);

} // namespace TestSupport
