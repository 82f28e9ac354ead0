#pragma once

#include "DataModel/Types.h"

#define TL_MEMBERS_SAPSessionModel(X) X(Text, SessionID)

class SAPSessionModel {
public:
    TL_MEMBERS_SAPSessionModel(TL_FIELD)

        static const Json::TypeInfo& JsonType();
};
