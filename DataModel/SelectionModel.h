#pragma once

#include "DataModel/Types.h"

#define TL_MEMBERS_ISelectionModel(X)                                                                        \
    X(Text, Code)                                                                                            \
    X(Text, Name)                                                                                            \
    X(Bool, IsSelected)

class ISelectionModel {
public:
    TL_INTERFACE_BASE(ISelectionModel)
    TL_MEMBERS_ISelectionModel(TL_INTERFACE_MEMBER)
};

#define TL_MEMBERS_SelectionModel(X) TL_MEMBERS_ISelectionModel(X)

class SelectionModel : public ISelectionModel {
public:
    TL_MEMBERS_SelectionModel(TL_FIELD)

        TL_MEMBERS_ISelectionModel(TL_INTERFACE_IMPL)

            static const Json::TypeInfo& JsonType();
};
