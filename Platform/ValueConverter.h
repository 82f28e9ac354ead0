#pragma once

#include <QString>
#include <QVariant>

namespace Platform {

// A value converter of bindings: value, target type (a QMetaType id), parameter, language.
class IValueConverter {
public:
    virtual ~IValueConverter() = default;
    virtual QVariant Convert(const QVariant& value, int targetType, const QVariant& parameter,
                             const QString& language) const = 0;
    virtual QVariant ConvertBack(const QVariant& value, int targetType, const QVariant& parameter,
                                 const QString& language) const = 0;
};

} // namespace Platform
