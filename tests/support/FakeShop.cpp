/*
 * Scripts a FakeService to answer like a shop's admin interface, and like the service that takes
 * store commands. The handlers hold copies of the credentials, tokens and replies, so the caller's
 * objects need not outlive the call. Sign-in and website list belong together through the
 * ShopAdmin: the token that the first hands out is the one that the second demands.
 */
#include "tests/support/FakeShop.h"

#include <nlohmann/json.hpp>

#include <string>

namespace TestSupport {

namespace {

QByteArray jsonText(const nlohmann::ordered_json& value) {
    return QByteArray::fromStdString(value.dump());
}

FakeReply inputExceptions(const std::vector<std::string>& emptyFields) {
    nlohmann::ordered_json errors = nlohmann::ordered_json::array();
    for (const std::string& field : emptyFields)
        errors.push_back({{"message", "\"%fieldName\" is required. Enter and try again."},
                          {"parameters", {{"fieldName", field}}}});
    const nlohmann::ordered_json body = {{"message", "One or more input exceptions have occurred."},
                                         {"errors", std::move(errors)}};
    return FakeReply(400, jsonText(body));
}

std::string textMember(const nlohmann::json& object, const char* name) {
    const auto member = object.find(name);
    // A member that is missing or not a string counts as empty, so a username of 5 is reported as
    // a required field.
    return member != object.end() && member->is_string() ? member->get<std::string>() : std::string();
}

FakeReply adminToken(const ShopAdmin& admin, const RecordedRequest& request) {
    // With exceptions switched off, malformed text gives a discarded value. That is not an object
    // either, so both cases get the same 400.
    const nlohmann::json body = nlohmann::json::parse(request.Body.toStdString(), nullptr, false);
    if (!body.is_object())
        return FakeReply(400, jsonText({{"message", "Decoding error: Syntax error"}}));
    const std::string username = textMember(body, "username");
    const std::string password = textMember(body, "password");
    // Both fields are checked before answering, so a request with neither gets one reply with two
    // errors. Empty fields give 400 and never reach the 401 for wrong credentials.
    std::vector<std::string> emptyFields;
    if (username.empty())
        emptyFields.push_back("username");
    if (password.empty())
        emptyFields.push_back("password");
    if (!emptyFields.empty())
        return inputExceptions(emptyFields);
    if (username != admin.username.toStdString() || password != admin.password.toStdString())
        return FakeReply(401,
                         jsonText({{"message", "The account sign-in was incorrect or your account is "
                                               "disabled temporarily. Please wait and try again later."}}));
    // The body is a bare JSON string: the token abc is sent as five bytes, quotes included.
    return FakeReply(200, jsonText(admin.token.toStdString()));
}

} // namespace

void ScriptShopAdminToken(FakeService& shop, const ShopAdmin& admin, const QByteArray& prefix) {
    shop.Script("POST", prefix + ShopTokenPath,
                [admin](const RecordedRequest& request) { return adminToken(admin, request); });
}

void ScriptShopWebsites(FakeService& shop, const ShopAdmin& admin, const std::vector<ShopWebsite>& websites,
                        const QByteArray& prefix) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // The admin entry always leads the list, so two websites give three entries and none still
    // gives one.
    list.push_back({{"id", 0}, {"code", "admin"}, {"name", "Admin"}, {"default_group_id", 0}});
    for (const ShopWebsite& website : websites)
        list.push_back({{"id", website.id},
                        {"code", website.code},
                        {"name", website.name},
                        {"default_group_id", website.defaultGroupId}});
    // Built once, when scripted; later changes to the caller's websites do not show.
    const FakeReply listed(200, jsonText(list));
    const QByteArray bearer = "Bearer " + admin.token;
    shop.Script("GET", prefix + ShopWebsitesPath, [bearer, listed](const RecordedRequest& request) {
        // The whole value must match, letter case included. A missing header reads as empty and is
        // refused too.
        if (request.Header("Authorization") != bearer)
            return FakeReply(401,
                             jsonText({{"message", "The consumer isn't authorized to access %resources."},
                                       {"parameters", {{"resources", "Magento_Backend::store"}}}}));
        return listed;
    });
}

void ScriptShop(FakeService& shop, const ShopAdmin& admin, const std::vector<ShopWebsite>& websites,
                const QByteArray& prefix) {
    ScriptShopAdminToken(shop, admin, prefix);
    ScriptShopWebsites(shop, admin, websites, prefix);
}

FakeReply AuthorizationDenied() {
    return FakeReply(401, jsonText({{"Message", "Authorization has been denied for this request."}}));
}

void ScriptStoreCommands(FakeService& service, const QByteArray& serviceToken, const QByteArray& sessionId) {
    const QByteArray bearer = "Bearer " + serviceToken;
    const auto route = [&service, bearer](const QByteArray& method, const QByteArray& path, FakeReply reply) {
        // The stored handlers outlive this function, so they copy the bearer and the reply; the
        // service reference is used only while routing.
        service.Script(method, path, [bearer, reply](const RecordedRequest& request) {
            return request.Header("Authorization") == bearer ? reply : AuthorizationDenied();
        });
    };
    route("POST", SessionIdPath, FakeReply(200, jsonText({{"SessionID", sessionId.toStdString()}})));
    route("POST", UpdateStorePath, FakeReply(200, "true"));
    route("POST", SynchronizePath, FakeReply(200, "true"));
    route("POST", SynchronizeParentPath, FakeReply(200, "true"));
    // Two methods for three paths make six scripts, each answering 200 with an empty body.
    for (const QByteArray& method : {QByteArray("POST"), QByteArray("PUT")})
        for (const QByteArray& path : {ErpUdfsPath, AttributesPath, AddonErpUdfsPath})
            route(method, path, FakeReply(200));
}

} // namespace TestSupport
