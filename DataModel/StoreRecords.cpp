#include "DataModel/Json.h"
#include "DataModel/StoreForWizardModel.h"
#include "DataModel/TL_STORES.h"

TL_RECORD_TABLE(TL_STORES)
TL_RECORD_TABLE(StoreForWizardModel)
