/*
 * Scripts a FakeService with handlers that answer the token route and the setup wizard's routes.
 * ScriptServiceToken checks a form-encoded login, while ScriptWizardService puts a bearer check in
 * front of its handlers and reads JSON bodies. The two share no state: the token handed out by the
 * first opens the routes of the second only if the caller passes the same text to both. Handlers
 * own copies of what they answer with, so the caller's WizardService may go away after the call.
 */
#include "tests/support/FakeWizardService.h"

#include "tests/support/FakeShop.h"

#include <QUrl>
#include <QUrlQuery>

#include <nlohmann/json.hpp>

#include <algorithm>

namespace TestSupport {

namespace {

// The ordered type keeps keys in the order they were written, so the reply text is the same on
// each run.
QByteArray jsonText(const nlohmann::ordered_json& value) {
    return QByteArray::fromStdString(value.dump());
}

// With exceptions switched off, malformed text gives a discarded value. It is no object, so
// hasText answers false for it and the handlers need no catch.
nlohmann::json bodyOf(const RecordedRequest& request) {
    return nlohmann::json::parse(request.Body.toStdString(), nullptr, false);
}

// The order of the tests matters: the const operator[] requires an existing key, and get_ref
// throws on a value that is no string.
bool hasText(const nlohmann::json& object, const char* name) {
    return object.is_object() && object.contains(name) && object[name].is_string() &&
           !object[name].get_ref<const std::string&>().empty();
}

// The decoded value of a form body's key; blanks travel as "+".
QByteArray formValue(const QByteArray& body, const char* key) {
    // QUrlQuery leaves "+" as it is, so blanks are restored before the parsing. A real plus
    // travels as "%2B" and is decoded only later: "a+b%2Bc" becomes "a b+c".
    QByteArray spaced = body;
    spaced.replace('+', ' ');
    const QUrlQuery form(QString::fromUtf8(spaced));
    return form.queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded).toUtf8();
}

} // namespace

void ScriptServiceToken(FakeService& service, const QByteArray& user, const QByteArray& password,
                        const QByteArray& token) {
    service.Script("POST", "/token", [user, password, token](const RecordedRequest& request) {
        if (formValue(request.Body, "grant_type") != "password" ||
            formValue(request.Body, "Username") != user || formValue(request.Body, "password") != password)
            return FakeReply(400,
                             jsonText({{"error", "invalid_grant"},
                                       {"error_description", "The user name or password is incorrect."}}));
        return FakeReply(200, jsonText({{"access_token", token.toStdString()},
                                        {"token_type", "bearer"},
                                        {"expires_in", 86399}}));
    });
}

void ScriptWizardService(FakeService& service, const WizardService& wizard) {
    const QByteArray bearer = "Bearer " + wizard.token;
    const auto route = [&service, bearer](const QByteArray& method, const QByteArray& path,
                                          FakeService::Handler handler) {
        service.Script(method, path, [bearer, handler](const RecordedRequest& request) {
            return request.Header("Authorization") == bearer ? handler(request) : AuthorizationDenied();
        });
    };

    nlohmann::ordered_json companies = nlohmann::ordered_json::array();
    for (const auto& [code, name] : wizard.companies)
        companies.push_back({{"Code", code}, {"Name", name}});
    const FakeReply listed(200, jsonText(companies));
    route("GET", CompaniesPath, [listed](const RecordedRequest&) { return listed; });

    const auto known = wizard.companies;
    const QByteArray sessionId = wizard.sessionId;
    route("POST", SessionIdPath, [known, sessionId](const RecordedRequest& request) {
        const nlohmann::json login = bodyOf(request);
        // hasText comes first, so that the lookup inside the lambda finds a "Company" that is
        // surely a string.
        const bool listedCompany =
            hasText(login, "Company") && std::any_of(known.begin(), known.end(), [&login](const auto& entry) {
                return entry.first == login["Company"].get_ref<const std::string&>();
            });
        if (!hasText(login, "User") || !listedCompany)
            return FakeReply(400, jsonText({{"Message", "The ERP login failed: unknown user or company."}}));
        return FakeReply(200, jsonText({{"SessionID", sessionId.toStdString()}}));
    });

    route("POST", CreateStorePath, [](const RecordedRequest& request) {
        return FakeReply(200, hasText(bodyOf(request), "TL_STR_REL_NAME") ? "true" : "false");
    });
}

} // namespace TestSupport
