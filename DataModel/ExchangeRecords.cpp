/*
 * Defines JsonType() for each record named below, with a table built from its member list on the
 * first call.
 */
#include "DataModel/Json.h"

#include "DataModel/AdvancedAttributeMappingModel.h"
#include "DataModel/ComboModel.h"
#include "DataModel/ComboModelInt.h"
#include "DataModel/RESTLoginModel.h"
#include "DataModel/RESTStoreModel.h"
#include "DataModel/SAPConnectionModel.h"
#include "DataModel/SAPSessionModel.h"
#include "DataModel/SelectionModel.h"
#include "DataModel/SelectionModelWithFilter.h"
#include "DataModel/ValidValuesModel.h"

// A table keeps only pointers to the JsonType functions of nested records, so these lines may
// stand in any order.
TL_RECORD_TABLE(ComboModel)
TL_RECORD_TABLE(ComboModelInt)
TL_RECORD_TABLE(SelectionModel)
TL_RECORD_TABLE(SelectionModelWithFilter)
TL_RECORD_TABLE(ValidValuesModel)
TL_RECORD_TABLE(AdvancedAttributeMappingModel)
TL_RECORD_TABLE(SAPConnectionModel)
TL_RECORD_TABLE(SAPSessionModel)
TL_RECORD_TABLE(RESTLoginModel)
TL_RECORD_TABLE(RESTStoreModel)
