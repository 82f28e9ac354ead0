#pragma once

#include "tests/support/FakeService.h"

#include <QByteArray>

#include <string>
#include <vector>

namespace TestSupport {

inline const QByteArray ShopTokenPath = "/rest/V1/integration/admin/token";
inline const QByteArray ShopWebsitesPath = "/rest/V1/store/websites";

// The store-command routes of the integration service.
inline const QByteArray SessionIdPath = "/SAP/SessionId";
inline const QByteArray UpdateStorePath = "/Store/UpdateStore";
inline const QByteArray SynchronizePath = "/Store/SynchonizeData";
inline const QByteArray SynchronizeParentPath = "/Store/SynchonizeParentData";
inline const QByteArray ErpUdfsPath = "/SAP/POSTUDFs";
inline const QByteArray AttributesPath = "/Store/CtrUpdAttributes";
inline const QByteArray AddonErpUdfsPath = "/SAP/POSTAddonUDFs";

// A Magento administrator account of the fake shop.
struct ShopAdmin {
    QByteArray username;
    QByteArray password;
    QByteArray token; // any text, as the shop issues it
};

// One website of a shop, as GET ShopWebsitesPath lists it.
struct ShopWebsite {
    int id;
    std::string code;
    std::string name;
    int defaultGroupId;
};

// The Magento admin token route, POST `prefix` + ShopTokenPath, as the shop answers it: the right
// credentials get 200 with the token as a JSON string; an empty or missing username or password gets 400
// with an input exception per field; a body that is no JSON object gets 400; other credentials get 401.
void ScriptShopAdminToken(FakeService& shop, const ShopAdmin& admin, const QByteArray& prefix = {});

// The Magento website list, GET `prefix` + ShopWebsitesPath, as the shop answers it: with "Bearer " and
// the admin's token, 200 with a JSON array of the admin website (id 0, code "admin", name "Admin") and
// then `websites`; otherwise 401 with a JSON message.
void ScriptShopWebsites(FakeService& shop, const ShopAdmin& admin, const std::vector<ShopWebsite>& websites,
                        const QByteArray& prefix = {});

// Both shop routes.
void ScriptShop(FakeService& shop, const ShopAdmin& admin, const std::vector<ShopWebsite>& websites,
                const QByteArray& prefix = {});

// The integration service's answers to the store commands, each after the bearer token is checked
// (401 as the service sends it otherwise): "/SAP/SessionId" opens `sessionId`, "/Store/UpdateStore"
// answers true, the synchronisation runs answer 200 with "true", the maintenance runs answer 200 to POST
// and PUT. Scripts made afterwards replace single routes.
void ScriptStoreCommands(FakeService& service, const QByteArray& serviceToken, const QByteArray& sessionId);

// The reply of a route given a request without the right bearer token.
[[nodiscard]] FakeReply AuthorizationDenied();

} // namespace TestSupport
