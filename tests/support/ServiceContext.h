#pragma once

#include "ViewModels/StaticViewModel.h"

#include <optional>
#include <string>
#include <utility>

namespace TestSupport {

// Puts the facade's process-wide context back to its initial values, with the given service address.
inline void ResetServiceContext(Text url) {
    StaticViewModel::TLUrl = std::move(url);
    StaticViewModel::TLUser = std::nullopt;
    StaticViewModel::TLPass = std::nullopt;
    StaticViewModel::TLToken = std::nullopt;
    StaticViewModel::TL_STR_SAP_C_DB = std::nullopt;
    StaticViewModel::TL_STR_ECTYPE = static_cast<EnEcommerceType>(0);
    StaticViewModel::TL_STR_ERPTYPE = static_cast<EnERPType>(0);
    StaticViewModel::TL_STR_ID = std::nullopt;
}

} // namespace TestSupport
