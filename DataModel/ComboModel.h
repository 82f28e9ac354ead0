/*
 * Pairs a text Code with a text Name; one list yields both the fields and the JSON entries.
 */
#pragma once

#include "DataModel/Types.h"

#define TL_MEMBERS_ComboModel(X)                                                                             \
    X(Text, Code)                                                                                            \
    X(Text, Name)

class ComboModel {
public:
    TL_MEMBERS_ComboModel(TL_FIELD)

        static const Json::TypeInfo& JsonType();
};
