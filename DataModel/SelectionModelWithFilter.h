#pragma once

#include "DataModel/SelectionModel.h"
#include "DataModel/Types.h"

#define TL_MEMBERS_SelectionModelWithFilter(X)                                                               \
    X(ListPtr<SelectionModel>, FirstFilter)                                                                  \
    X(ListPtr<SelectionModel>, SecondFilter)                                                                 \
    X(ListPtr<SelectionModel>, FilteredCollection)

class SelectionModelWithFilter {
public:
    TL_MEMBERS_SelectionModelWithFilter(TL_FIELD)

        SelectionModelWithFilter() {
        FirstFilter = NewList<SelectionModel>();
        FilteredCollection = NewList<SelectionModel>();
    }

    static const Json::TypeInfo& JsonType();
};
