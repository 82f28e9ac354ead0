#pragma once

#include "DataModel/Types.h"

#define TL_MEMBERS_IRESTLoginModel(X)                                                                        \
    X(Text, username)                                                                                        \
    X(Text, password)

class IRESTLoginModel {
public:
    TL_INTERFACE_BASE(IRESTLoginModel)
    TL_MEMBERS_IRESTLoginModel(TL_INTERFACE_MEMBER)
};

#define TL_MEMBERS_RESTLoginModel(X) TL_MEMBERS_IRESTLoginModel(X)

class RESTLoginModel : public IRESTLoginModel {
public:
    TL_MEMBERS_RESTLoginModel(TL_FIELD)

        TL_MEMBERS_IRESTLoginModel(TL_INTERFACE_IMPL)

            static const Json::TypeInfo& JsonType();
};
