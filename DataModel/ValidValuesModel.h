#pragma once

#include "DataModel/Types.h"

#define TL_MEMBERS_IValidValuesModel(X)                                                                      \
    X(Text, Code)                                                                                            \
    X(Text, Description)                                                                                     \
    X(Int32, Order)                                                                                          \
    X(Bool, IsDefault)                                                                                       \
    X(Text, ECommerceCode)                                                                                   \
    X(Text, ECommerceDesc)

class IValidValuesModel {
public:
    TL_INTERFACE_BASE(IValidValuesModel)
    TL_MEMBERS_IValidValuesModel(TL_INTERFACE_MEMBER)
};

#define TL_MEMBERS_ValidValuesModel(X) TL_MEMBERS_IValidValuesModel(X)

class ValidValuesModel : public IValidValuesModel {
public:
    TL_MEMBERS_ValidValuesModel(TL_FIELD)

        TL_MEMBERS_IValidValuesModel(TL_INTERFACE_IMPL)

            static const Json::TypeInfo& JsonType();
};
