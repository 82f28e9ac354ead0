#pragma once

#include "Platform/Binding.h"

#include <QString>
#include <QValidator>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLineEdit;
class QWidget;

namespace Platform {

// What a number box takes: whole numbers of a range, or exact decimals (at most 28 places and a 96-bit
// magnitude, written with a point and without an exponent); and whether an emptied box stands for an
// absent value.
struct NumberFormat {
    enum class Kind { Whole, Decimal };
    Kind kind = Kind::Whole;
    long long minimum = 0;
    long long maximum = 0;
    bool nullable = false;

    [[nodiscard]] static NumberFormat Whole(long long minimum, long long maximum, bool nullable);
    [[nodiscard]] static NumberFormat Decimal(bool nullable);
};

// Acceptable: a number of the format, or the empty text where that means absent. Intermediate: the start
// of one ("-", "12."). Invalid: anything else, so the keystroke or paste does not take. fixup() puts the
// last good text back, which a text box does when it loses the focus holding an unfinished number.
class NumberValidator final : public QValidator {
public:
    NumberValidator(NumberFormat format, QObject* parent);
    State validate(QString& input, int& position) const override;
    void fixup(QString& input) const override;

    void SetLastGood(QString text) { lastGood_ = std::move(text); }
    [[nodiscard]] const QString& LastGood() const { return lastGood_; }

private:
    NumberFormat format_;
    QString lastGood_;
};

// A text box that takes only numbers of the format. It shows the value's text (absent: empty) and hands
// back the text of the number it stands for: while it holds an unfinished number, the last good one; an
// emptied box of a nullable format hands back an invalid QVariant (absent). Writes back on lost focus.
[[nodiscard]] BindingTarget NumberOf(QLineEdit* box, NumberFormat format);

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
