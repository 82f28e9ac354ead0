/*
 * Expands one list of members into both an interface and a concrete record, so that the two cannot
 * drift apart. A second list adds ValidValues to the first; it feeds the fields here and the JSON
 * table in ExchangeRecords.cpp, which is why ValidValues is read and written as JSON but is no
 * part of the interface.
 */
#pragma once

#include "DataModel/ComboModel.h"
#include "DataModel/Types.h"
#include "DataModel/ValidValuesModel.h"

/* Each name is also the JSON key, so renaming an entry changes the exchanged text. The order of
   entries does not affect the output, since the table is sorted by name: MagentoID is written
   before MappedUDF. */
#define TL_MEMBERS_IAdvancedAttributeMappingModel(X)                                                         \
    X(Ref<ComboModel>, MappedUDF)                                                                            \
    X(Ref<ComboModel>, ApplyTo)                                                                              \
    X(Int32, ConfigurableProduct)                                                                            \
    X(Ref<ComboModel>, InputValidation)                                                                      \
    X(Ref<ComboModel>, Scope)                                                                                \
    X(Ref<ComboModel>, Type)                                                                                 \
    X(Int32, UniqueValue)                                                                                    \
    X(Int32, UseForSortInProductListing)                                                                     \
    X(Int32, UseInAdvanceSearch)                                                                             \
    X(Int32, UseInProductListing)                                                                            \
    X(Int32, UseInQuickSearch)                                                                               \
    X(Int32, ValueRequired)                                                                                  \
    X(Int32, VisibleInFrontEnd)                                                                              \
    X(Int32, MagentoID)                                                                                      \
    X(Bool, IsSelected)

class IAdvancedAttributeMappingModel {
public:
    TL_INTERFACE_BASE(IAdvancedAttributeMappingModel)
    TL_MEMBERS_IAdvancedAttributeMappingModel(TL_INTERFACE_MEMBER)
};

#define TL_MEMBERS_AdvancedAttributeMappingModel(X)                                                          \
    TL_MEMBERS_IAdvancedAttributeMappingModel(X) X(ListPtr<ValidValuesModel>, ValidValues)

class AdvancedAttributeMappingModel : public IAdvancedAttributeMappingModel {
public:
    TL_MEMBERS_AdvancedAttributeMappingModel(TL_FIELD)

        AdvancedAttributeMappingModel() {
        /* A null list pointer would be written as null, while an empty list is written as []. */
        ValidValues = NewList<ValidValuesModel>();
    }

    /* Uses the shorter list, because the interface has no ValidValues to implement. */
    TL_MEMBERS_IAdvancedAttributeMappingModel(TL_INTERFACE_IMPL)

        static const Json::TypeInfo& JsonType();
};
