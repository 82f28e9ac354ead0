#pragma once

#include "DataModel/Types.h"

#define TL_MEMBERS_SAPConnectionModel(X)                                                                     \
    X(Text, Server)                                                                                          \
    X(Text, User)                                                                                            \
    X(Text, Password)                                                                                        \
    X(Text, LicenseServer)                                                                                   \
    X(Int32, LicenseServerPort)                                                                              \
    X(Text, Company)                                                                                         \
    X(Text, DbUser)                                                                                          \
    X(Text, DbPass)                                                                                          \
    X(Int32, SelectedDBType)

class SAPConnectionModel {
public:
    TL_MEMBERS_SAPConnectionModel(TL_FIELD)

        static const Json::TypeInfo& JsonType();
};
