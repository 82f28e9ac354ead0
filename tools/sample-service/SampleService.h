#pragma once

#include "tests/support/FakeService.h"

#include <QByteArray>

namespace SampleService {

// Answers as the integration service does for three Magento stores on SAP: the token for this one
// login, the store list and the ERP value lists, each read only with the token.
// Also answers the setup wizard: its company list, ERP session check and store creation.
void Serve(TestSupport::FakeService& service, const QByteArray& user, const QByteArray& password);

// The shop of the setup wizard: a Magento shop under the address ShopPrefix of the service, with this
// administrator login and three websites besides its admin website.
inline const QByteArray ShopPrefix = "/shop";
void ServeShop(TestSupport::FakeService& service, const QByteArray& user, const QByteArray& password);

} // namespace SampleService
