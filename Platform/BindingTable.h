#pragma once

#include "Platform/Binding.h"
#include "Platform/NumberBox.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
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

// An entry of a fixed choice that stands for a code of its column.
struct CodeChoice {
    long long code;
    QString label;
};

// A combo box of fixed entries, each written as its code. A code that no entry has shows as its number, in
// an entry of its own after them, and stays until another entry is chosen; an absent value shows none.
[[nodiscard]] BindingTarget CodeChoiceOf(QComboBox* box, const std::vector<CodeChoice>& choices);

struct BindingRow {
    std::string control;    // the widget's object name
    std::string member;     // the member that the widget's value shows
    std::string items = {}; // the list of a combo box that shows a list member; empty for fixed entries
    std::vector<CodeChoice> codes = {}; // a combo box's fixed entries, when it writes codes, not positions
};

// Binds each row's widget, found by object name under `root`, to its member, two ways (a read-only text
// box one way), notified by the member's name: a combo box with items by the selected item (identity)
// over the list; a combo box with codes by the chosen entry's code; a combo box with fixed entries by its
// selected position; a text box of a number as a number box; any other widget through its USER property.
// Throws std::logic_error for a control or a member that does not exist, so that a misspelt row fails at
// once.
void BindTable(BindingSet& bindings, const QWidget& root, const std::vector<BindingRow>& rows,
               const MemberLookup& lookup);

} // namespace Platform
