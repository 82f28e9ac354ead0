#pragma once

#include "tests/support/FakeService.h"

#include <QByteArray>

namespace SampleService {

// Answers as the integration service does for three Magento stores on SAP: the token for this one
// login, the store list and the ERP value lists, each read only with the token.
void Serve(TestSupport::FakeService& service, const QByteArray& user, const QByteArray& password);

} // namespace SampleService
