/*
 * Both connection calls of SAPModel throw instead of returning false.
 */
#include "ViewModels/ERPModels.h"

#include "Platform/NotImplemented.h"

bool SAPModel::ConnectToERP() {
    throw Platform::NotImplementedError();
}

bool SAPModel::DisconnectFromERP() {
    throw Platform::NotImplementedError();
}
