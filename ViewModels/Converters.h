#pragma once

#include "Platform/ValueConverter.h"

using Platform::IValueConverter;

// Passes values through unchanged in both directions.
class Converters final : public IValueConverter {
public:
    QVariant Convert(const QVariant& value, int, const QVariant&, const QString&) const override {
        return value;
    }
    QVariant ConvertBack(const QVariant& value, int, const QVariant&, const QString&) const override {
        return value;
    }
};

// Shows the 32-bit integer 1 as "Yes" and any other number as "No"; one way only.
class NumberToYesNo final : public IValueConverter {
public:
    QVariant Convert(const QVariant& value, int, const QVariant&, const QString&) const override;
    QVariant ConvertBack(const QVariant& value, int, const QVariant&, const QString&) const override;
};
