#pragma once

#include "Platform/Binding.h"

#include <QObject>
#include <QString>

class QLabel;
class QLineEdit;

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

    // The text is wholly a number of the format, or empty where that stands for absent.
    [[nodiscard]] bool Takes(const QString& text) const;
    // One line that says what the box takes.
    [[nodiscard]] QString Hint() const;
};

// Makes a text box a number box. Typing is free, but a text that is not wholly a number of the format is
// not taken: the box shows a marked frame and a hint line under or beside it (in its form or box layout),
// keeps handing back the last good text, and shows that text again when it loses the focus.
class NumberBox final : public QObject {
public:
    NumberBox(QLineEdit* box, NumberFormat format);

    // Shows a value's text, which becomes the last good one.
    void Show(const QString& text);
    // The text of the number that the box stands for: what it shows when taken, else the last good one.
    [[nodiscard]] QString Taken();
    [[nodiscard]] bool IsTaken() const;
    [[nodiscard]] bool IsMarked() const { return marked_; }
    [[nodiscard]] QLabel* HintLine() const { return hint_; }

    // The number box made of the text box, if it is one.
    [[nodiscard]] static NumberBox* Of(const QLineEdit* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mark();

    QLineEdit* box_;
    NumberFormat format_;
    QLabel* hint_;
    QString lastGood_;
    QString ownStyle_;
    QString ownDescription_;
    bool marked_ = false;
};

// A number box as a binding target: it shows the value's text (absent: empty) and hands back the text of
// the number it stands for; an emptied box of a nullable format hands back an invalid QVariant (absent).
// Writes back on lost focus.
[[nodiscard]] BindingTarget NumberOf(QLineEdit* box, NumberFormat format);

} // namespace Platform
