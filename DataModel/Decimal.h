#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// An exact 128-bit decimal: a 96-bit magnitude, a sign and a scale of 0 to 28 decimal places. It keeps
// the digits it was given ("12.3400" stays "12.3400") and never goes through a binary floating point.
class Decimal {
public:
    static constexpr int MaxScale = 28;

    constexpr Decimal() = default;
    static Decimal FromInt(std::int64_t value);
    static Decimal FromUInt(std::uint64_t value);

    // Parses a JSON number ("-12.50", "1e-3", "79228162514264337593543950335"). Digits past the 28th
    // decimal place are rounded half to even; nullopt when the text is no number or the value does not fit.
    static std::optional<Decimal> Parse(std::string_view text);

    // The value with its scale: "12.3400", "-0.0000000000000000000000000001", "0".
    [[nodiscard]] std::string ToString() const;
    void AppendTo(std::string& out) const;

    [[nodiscard]] bool IsNegative() const { return negative_; }
    [[nodiscard]] int Scale() const { return scale_; }
    [[nodiscard]] double ToDouble() const;

    // Equal by value: 12.34 equals 12.3400, and 0 equals -0.
    friend bool operator==(const Decimal& a, const Decimal& b);

private:
    __extension__ typedef unsigned __int128 U128;
    Decimal(U128 magnitude, int scale, bool negative)
        : magnitude_(magnitude), scale_(scale), negative_(negative) {}

    U128 magnitude_ = 0;
    int scale_ = 0;
    bool negative_ = false;
};
