#pragma once

#include "Platform/BindingTable.h"
#include "ViewModels/StoreTreeViewModel.h"

#include <functional>
#include <optional>
#include <string>

// Every column of a store and every member of its view model, by name, as a binding table binds it:
// texts, Booleans, numbers (with what their column can hold), choice lists, selections, switches and
// document-kind indexes, each through its own setter. `store` yields the data context of the moment.
[[nodiscard]] std::optional<Platform::TableMember> StoreMember(const std::string& name,
                                                               std::function<StoreTreeViewModel*()> store);
