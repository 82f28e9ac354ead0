#pragma once

#include "DataModel/Types.h"

#define TL_MEMBERS_IRESTStoreModel(X)                                                                        \
    X(Int32, id)                                                                                             \
    X(Text, code)                                                                                            \
    X(Text, name)                                                                                            \
    X(Int32, default_group_id)

class IRESTStoreModel {
public:
    TL_INTERFACE_BASE(IRESTStoreModel)
    TL_MEMBERS_IRESTStoreModel(TL_INTERFACE_MEMBER)
};

#define TL_MEMBERS_RESTStoreModel(X) TL_MEMBERS_IRESTStoreModel(X)

class RESTStoreModel : public IRESTStoreModel {
public:
    TL_MEMBERS_RESTStoreModel(TL_FIELD)

        TL_MEMBERS_IRESTStoreModel(TL_INTERFACE_IMPL)

            static const Json::TypeInfo& JsonType();
};
