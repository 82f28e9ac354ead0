#pragma once

#include "DataModel/RecordTypes.h"

// Rows of the service's filter, mapping and log tables, keyed by the store's identifying columns.
#define TL_MEMBERS_TL_STORE_KEY(X)                                                                           \
    X(Text, TL_STR_ID)                                                                                       \
    X(Text, TL_STR_SAP_C_DB)                                                                                 \
    X(Int32, TL_STR_ECTYPE)                                                                                  \
    X(Int32, TL_STR_ERPTYPE)
#define TL_MEMBERS_TL_STORE_USER_KEY(X)                                                                      \
    TL_MEMBERS_TL_STORE_KEY(X)                                                                               \
    X(Text, TL_USR_NAME)

#define TL_MEMBERS_TL_CATERY_FIL(X) TL_MEMBERS_TL_STORE_USER_KEY(X) X(Int32, TL_CAT_ID)
#define TL_MEMBERS_TL_ITMGRP_FIL(X) TL_MEMBERS_TL_STORE_USER_KEY(X) X(Int32, TL_ITG_ID)
#define TL_MEMBERS_TL_PRICELIST_FIL(X) TL_MEMBERS_TL_STORE_USER_KEY(X) X(Int32, TL_PRL_ID)
#define TL_MEMBERS_TL_PROPERTY_FIL(X) TL_MEMBERS_TL_STORE_USER_KEY(X) X(Int32, TL_PRO_ID)
#define TL_MEMBERS_TL_UDF_CUST_FIL(X) TL_MEMBERS_TL_STORE_USER_KEY(X) X(Int32, TL_UDF_CUST_ID)
#define TL_MEMBERS_TL_UDF_PROD_FIL(X) TL_MEMBERS_TL_STORE_USER_KEY(X) X(Int32, TL_UDF_PRO_ID)
#define TL_MEMBERS_TL_WARE_FIL(X) TL_MEMBERS_TL_STORE_KEY(X) X(Text, TL_WAR_ID)
#define TL_MEMBERS_TL_MG_LANMAP(X)                                                                           \
    TL_MEMBERS_TL_STORE_USER_KEY(X)                                                                          \
    X(Int32, TL_STR_MLCERP)                                                                                  \
    X(Text, TL_STR_MLNERP)                                                                                   \
    X(Text, TL_STR_MLCSTR)                                                                                   \
    X(Text, TL_STR_MLNSTR)
#define TL_MEMBERS_TL_MG_PRD_SYN(X)                                                                          \
    TL_MEMBERS_TL_STORE_USER_KEY(X)                                                                          \
    X(Text, TL_PRD_FLD)                                                                                      \
    X(Bool, TL_PRD_SFLD)
#define TL_MEMBERS_TL_MG_UDF_MAP(X)                                                                          \
    TL_MEMBERS_TL_STORE_USER_KEY(X)                                                                          \
    X(Text, TL_ERP_UDF)                                                                                      \
    X(Text, TL_ERP_DES)                                                                                      \
    X(Text, TL_MG_SCOPE)                                                                                     \
    X(Int16, TL_MG_TYPE)                                                                                     \
    X(Bool, TL_MG_UNI_VAL)                                                                                   \
    X(Bool, TL_MG_VAL_REQ)                                                                                   \
    X(Text, TL_MG_INP_VAL)                                                                                   \
    X(Text, TL_MG_APPT)                                                                                      \
    X(Bool, TL_MG_CRE_CFP)                                                                                   \
    X(Bool, TL_MG_USE_IQS)                                                                                   \
    X(Bool, TL_MG_USE_ADS)                                                                                   \
    X(Bool, TL_MG_VIS_FRE)                                                                                   \
    X(Bool, TL_MG_USE_PRL)                                                                                   \
    X(Bool, TL_MG_USE_FSPL)                                                                                  \
    X(Int32, TL_MG_MAT_ID)
#define TL_MEMBERS_TL_LOG(X)                                                                                 \
    TL_MEMBERS_TL_STORE_KEY(X)                                                                               \
    X(Int32, TL_LOG_ID)                                                                                      \
    X(OptDecimal, TL_LOG_STATUS)                                                                             \
    X(Text, TL_LOG_ERROR)                                                                                    \
    X(Text, TL_LOG_OBJECT)                                                                                   \
    X(OptDateTime, TL_LOG_DATE)

TL_DECLARE_PLAIN_RECORD(TL_CATERY_FIL)
TL_DECLARE_PLAIN_RECORD(TL_ITMGRP_FIL)
TL_DECLARE_PLAIN_RECORD(TL_PRICELIST_FIL)
TL_DECLARE_PLAIN_RECORD(TL_PROPERTY_FIL)
TL_DECLARE_PLAIN_RECORD(TL_UDF_CUST_FIL)
TL_DECLARE_PLAIN_RECORD(TL_UDF_PROD_FIL)
TL_DECLARE_PLAIN_RECORD(TL_WARE_FIL)
TL_DECLARE_PLAIN_RECORD(TL_MG_LANMAP)
TL_DECLARE_PLAIN_RECORD(TL_MG_PRD_SYN)
TL_DECLARE_PLAIN_RECORD(TL_MG_UDF_MAP)
TL_DECLARE_PLAIN_RECORD(TL_LOG)
