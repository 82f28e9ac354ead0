#include "DataModel/Json.h"

#include "DataModel/ComboModel.h"
#include "DataModel/ComboModelInt.h"
#include "DataModel/SelectionModel.h"
#include "DataModel/SelectionModelWithFilter.h"
#include "DataModel/ValidValuesModel.h"
#include "DataModel/AdvancedAttributeMappingModel.h"
#include "DataModel/SAPConnectionModel.h"
#include "DataModel/SAPSessionModel.h"
#include "DataModel/RESTLoginModel.h"
#include "DataModel/RESTStoreModel.h"

#define TL_RECORD_TABLE(RecordType) \
    const Json::TypeInfo& RecordType::JsonType() { \
        using Self = RecordType; \
        static const Json::TypeInfo info = [] { \
            Json::Members members; \
            TL_MEMBERS_##RecordType(TL_JSON_FIELD_ENTRY) \
            return Json::Record<Self>(#RecordType, std::move(members)); \
        }(); \
        return info; \
    }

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
