#pragma once

#include "DataModel/Types.h"

#include <array>

// The ERP's database server types as the service codes them (TL_STR_SAP_SRVR_T), in the order the wizard
// offers them: the entry at index i has the code i + 6.
struct ServerTypeEntry {
    Int32 Code;
    const char* Label;
};

inline constexpr std::array<ServerTypeEntry, 7> ServerTypes{{
    {6, "Microsoft SQL Server 2008"},
    {7, "Microsoft SQL Server 2012"},
    {8, "Microsoft SQL Server 2014"},
    {9, "SAP HANA"},
    {10, "Microsoft SQL Server 2016"},
    {11, "Microsoft SQL Server 2017"},
    {12, "Microsoft SQL Server 2019"},
}};
