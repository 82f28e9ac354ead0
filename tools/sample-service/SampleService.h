#pragma once

#include "tests/support/FakeService.h"

#include <QByteArray>
#include <QString>

namespace SampleService {

// The sample's own Magento shop lives under this address of the service.
inline const QByteArray ShopPrefix = "/shop";

struct Options {
    // The one login that the service accepts.
    QByteArray User;
    QByteArray Password;
    // The administrator of the sample shop; without both there is no shop.
    QByteArray ShopUser;
    QByteArray ShopPassword;
    // Where what the service is sent outlives the process; empty: it lasts as long as the process.
    QString StateFolder;
};

// Answers as the integration service does for three Magento stores on SAP, each on the sample shop with
// its administrator: the token for the one login, the store list, the ERP value lists, every store command,
// the filter selections and attribute mappings, and the setup wizard's routes, each only with the token.
// What it is sent it keeps: a saved store is listed as saved, a created store is listed from then on.
void Serve(TestSupport::FakeService& service, const Options& options);

} // namespace SampleService
