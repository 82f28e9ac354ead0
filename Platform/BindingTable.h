#pragma once

#include "Platform/Binding.h"
#include "Platform/NumberBox.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace Platform {

// The property of the widget that a person edits, its USER property (a text box's text, a check box's
// checked state), with that property's change signal; a text box writes back when it loses the focus,
// a password box on every change. Throws std::logic_error for a widget without a USER property.
[[nodiscard]] BindingTarget UserPropertyOf(QWidget* widget);

// A member of a data context as a binding table binds it.
struct TableMember {
    BindingSource source;
    std::optional<NumberFormat> number; // a number: shown in a text box, the box is a number box
};

// Finds a member by name; nothing for a name that the data context does not have.
using MemberLookup = std::function<std::optional<TableMember>(const std::string& name)>;

struct BindingRow {
    std::string control;    // the widget's object name
    std::string member;     // the member that the widget's value shows
    std::string items = {}; // the list of a combo box that shows a list member; empty for fixed entries
};

// Binds each row's widget, found by object name under `root`, to its member, two ways (a read-only text
// box one way), notified by the member's name: a combo box with items by the selected item (identity)
// over the list; a combo box with fixed entries by its selected position; a text box of a number as a
// number box; any other widget through its USER property. Throws std::logic_error for a control or a
// member that does not exist, so that a misspelt row fails at once.
void BindTable(BindingSet& bindings, const QWidget& root, const std::vector<BindingRow>& rows,
               const MemberLookup& lookup);

} // namespace Platform
