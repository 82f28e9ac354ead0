#pragma once

#include "Platform/PropertyChanged.h"

#include <QString>
#include <QStringList>

namespace TestSupport {

// Records the property names an object raises, in order; an absent name is recorded as "<absent>".
class RaisedNames {
public:
    explicit RaisedNames(Platform::INotifyPropertyChanged& source) {
        source.propertyChangedEvent().Subscribe([this](const void*, const std::optional<std::string>& name) {
            names << QString::fromStdString(name.value_or("<absent>"));
        });
    }
    RaisedNames(const RaisedNames&) = delete;
    RaisedNames& operator=(const RaisedNames&) = delete;

    QStringList names;
};

} // namespace TestSupport
