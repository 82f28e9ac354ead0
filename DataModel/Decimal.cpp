/*
 * Builds decimals from integers and text and turns them back into text or a double; the value is
 * the magnitude divided by 10 to the power of the scale. Parse collects the significant digits and
 * a scale, then brings the scale into 0 to 28 and the magnitude under its limit, always rounding
 * from the collected digits. AppendTo goes the other way, and equality compares with trailing
 * zeros stripped.
 */
#include "DataModel/Decimal.h"

#include <algorithm>
#include <charconv>

namespace {

__extension__ typedef unsigned __int128 U128;
// This limit has 29 digits, which is where the 29 in Parse comes from.
constexpr U128 MaxMagnitude = (static_cast<U128>(1) << 96) - 1;

} // namespace

Decimal Decimal::FromInt(std::int64_t value) {
    // Adding 1 before negating keeps the lowest int64 in range, as its plain negation does not
    // fit: -5 goes through 4 back to 5.
    if (value < 0)
        return Decimal(static_cast<U128>(-(value + 1)) + 1, 0, true);
    return Decimal(static_cast<U128>(value), 0, false);
}

Decimal Decimal::FromUInt(std::uint64_t value) {
    return Decimal(static_cast<U128>(value), 0, false);
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    // Significant digits without leading zeros, and how many of them stand after the point.
    std::string digits;
    long long fractionDigits = 0;
    bool sawDigit = false;
    bool inFraction = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            sawDigit = true;
            // A dropped leading zero still counts as a fraction digit: 0.05 gives the digits 5 and
            // the scale 2.
            if (!(digits.empty() && c == '0'))
                digits.push_back(c);
            if (inFraction)
                ++fractionDigits;
        } else if (c == '.' && !inFraction) {
            inFraction = true;
        } else {
            break;
        }
    }
    if (!sawDigit)
        return std::nullopt;
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
            expNegative = text[i] == '-';
            ++i;
        }
        if (i >= text.size())
            return std::nullopt;
        for (; i < text.size(); ++i) {
            if (text[i] < '0' || text[i] > '9')
                return std::nullopt;
            // The exponent stops growing at six digits, so a long one cannot overflow; its
            // remaining characters are still checked.
            if (exponent < 100000)
                exponent = exponent * 10 + (text[i] - '0');
        }
        if (expNegative)
            exponent = -exponent;
    }
    if (i != text.size())
        return std::nullopt;

    // 12.5e3 has one fraction digit and the exponent 3, so its scale is -2 and the digits are
    // padded to 12500 below.
    long long scale = fractionDigits - exponent;
    if (digits.empty()) // zero keeps its scale as far as it can
        return Decimal(0, static_cast<int>(std::clamp(scale, 0LL, static_cast<long long>(MaxScale))),
                       negative);
    if (scale < 0) {
        // The padded length is tested first, so a huge exponent is refused before any zeros are
        // appended.
        if (static_cast<long long>(digits.size()) - scale > 29)
            return std::nullopt;
        digits.append(static_cast<std::size_t>(-scale), '0');
        scale = 0;
    }

    // Round away the digits past the 28th place, then as many more as it takes to fit 96 bits.
    std::size_t keep = digits.size();
    if (scale > MaxScale) {
        const long long drop = scale - MaxScale;
        // For 6e-29 the scale is 29 and drop is 1, so the digits become 06; the kept 0 then rounds
        // up to 1 at scale 28.
        if (drop >= static_cast<long long>(digits.size())) // keep one leading zero to round into
            digits.insert(0, static_cast<std::size_t>(drop) - digits.size() + 1, '0');
        keep = digits.size() - static_cast<std::size_t>(drop);
        scale = MaxScale;
    }
    while (keep > 29 && scale > 0) {
        --keep;
        --scale;
    }
    auto valueOf = [&](std::size_t count) {
        U128 v = 0;
        for (std::size_t k = 0; k < count; ++k)
            v = v * 10 + static_cast<unsigned>(digits[k] - '0');
        return v;
    };
    auto roundUpNeeded = [&](std::size_t count, U128 kept) {
        if (count >= digits.size())
            return false;
        const char first = digits[count];
        if (first > '5')
            return true;
        if (first < '5')
            return false;
        if (digits.find_first_not_of('0', count + 1) != std::string::npos)
            return true;
        return (kept % 2) == 1;
    };
    // 29 decimal digits stay well below 2 to the power of 128, so valueOf cannot overflow past
    // this check.
    if (keep > 29)
        return std::nullopt;
    U128 magnitude = valueOf(keep);
    if (roundUpNeeded(keep, magnitude))
        ++magnitude;
    // A 29-digit magnitude can still exceed the limit. Each pass starts again from the full
    // digits, because rounding twice can go wrong: 346 cut to one digit is 3, but by way of 35 it
    // would become 4.
    while (magnitude > MaxMagnitude && scale > 0) {
        --keep;
        --scale;
        magnitude = valueOf(keep);
        if (roundUpNeeded(keep, magnitude))
            ++magnitude;
    }
    if (magnitude > MaxMagnitude)
        return std::nullopt;
    return Decimal(magnitude, static_cast<int>(scale), negative);
}

void Decimal::AppendTo(std::string& out) const {
    char buffer[48];
    int n = 0;
    U128 v = magnitude_;
    do {
        buffer[n++] = static_cast<char>('0' + static_cast<unsigned>(v % 10));
        v /= 10;
    } while (v != 0);
    // Digits are stored lowest first and padded until one stands before the point: magnitude 5 at
    // scale 2 prints as 0.05.
    while (n <= scale_)
        buffer[n++] = '0';
    if (negative_)
        out.push_back('-');
    for (int k = n - 1; k >= 0; --k) {
        out.push_back(buffer[k]);
        if (k == scale_ && k != 0)
            out.push_back('.');
    }
}

std::string Decimal::ToString() const {
    std::string out;
    AppendTo(out);
    return out;
}

double Decimal::ToDouble() const {
    double v = static_cast<double>(magnitude_);
    for (int k = 0; k < scale_; ++k)
        v /= 10.0;
    return negative_ ? -v : v;
}

bool operator==(const Decimal& a, const Decimal& b) {
    auto normal = [](U128 m, int s) {
        // 123400 at scale 4 and 1234 at scale 2 both end as 1234 at scale 2.
        while (s > 0 && m % 10 == 0) {
            m /= 10;
            --s;
        }
        return std::pair<U128, int>{m, s};
    };
    const auto [ma, sa] = normal(a.magnitude_, a.scale_);
    const auto [mb, sb] = normal(b.magnitude_, b.scale_);
    // Zeros are settled before the signs are compared, as a parsed -0 keeps its sign.
    if (ma == 0 && mb == 0)
        return true;
    return ma == mb && sa == sb && a.negative_ == b.negative_;
}
