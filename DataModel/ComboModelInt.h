/*
 * Has the same shape as ComboModel but an Int32 Code, so its JSON carries the code as a number.
 */
#pragma once

#include "DataModel/Types.h"

#define TL_MEMBERS_ComboModelInt(X)                                                                          \
    X(Int32, Code)                                                                                           \
    X(Text, Name)

class ComboModelInt {
public:
    TL_MEMBERS_ComboModelInt(TL_FIELD)

        static const Json::TypeInfo& JsonType();
};
