#pragma once

#include <QString>
#include <QVariant>

// A value converter of page bindings: value, target type, parameter, language.
class IValueConverter {
public:
    virtual ~IValueConverter() = default;
    virtual QVariant Convert(const QVariant& value, int targetType, const QVariant& parameter,
                             const QString& language) const = 0;
    virtual QVariant ConvertBack(const QVariant& value, int targetType, const QVariant& parameter,
                                 const QString& language) const = 0;
};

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
