#pragma once

#include "DataModel/Types.h"

// The store columns that the setup wizard collects and posts to create a store.
#define TL_MEMBERS_StoreForWizardModel(X)                                                                    \
    X(Text, TL_STR_ID)                                                                                       \
    X(Text, TL_STR_DOM)                                                                                      \
    X(Text, TL_STR_NAME)                                                                                     \
    X(Text, TL_STR_USR_NAME)                                                                                 \
    X(Text, TL_STR_USR)                                                                                      \
    X(Text, TL_STR_PAS)                                                                                      \
    X(Text, TL_STR_REL_NAME)                                                                                 \
    X(Text, TL_STR_SAP_SRVR)                                                                                 \
    X(Int32, TL_STR_SAP_SRVR_T)                                                                              \
    X(Text, TL_STR_SAP_L_SRV)                                                                                \
    X(Int32, TL_STR_SAP_L_SPRT)                                                                              \
    X(Text, TL_STR_SAP_C_DB)                                                                                 \
    X(Text, TL_STR_SAP_C_NAM)                                                                                \
    X(Text, TL_STR_SAP_C_USR)                                                                                \
    X(Text, TL_STR_SAP_C_PAS)                                                                                \
    X(Bool, TL_STR_ACCNT_SYN)                                                                                \
    X(Bool, TL_STR_PL_SYN)                                                                                   \
    X(Bool, TL_STR_CAT_SYNC)                                                                                 \
    X(Bool, TL_STR_PR_SYN)                                                                                   \
    X(Bool, TL_STR_WH_SYN)                                                                                   \
    X(Bool, TL_STR_OR_SYN)                                                                                   \
    X(Bool, TL_STR_FIRST_SYN)                                                                                \
    X(Int32, TL_STR_ECTYPE)                                                                                  \
    X(Int32, TL_STR_ERPTYPE)                                                                                 \
    X(Text, TL_STR_DB)                                                                                       \
    X(Text, TL_STR_DB_ADR)

class StoreForWizardModel {
public:
    TL_MEMBERS_StoreForWizardModel(TL_FIELD)

        static const Json::TypeInfo& JsonType();
};
