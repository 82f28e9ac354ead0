#pragma once

#include "Platform/Event.h"

#include <optional>
#include <string>

namespace Platform {

// Sender and property name; an absent or empty name means "every property".
using PropertyChangedEvent = Event<const void*, const std::optional<std::string>&>;

// What a bindable object offers: the event and nothing else. Bindings subscribe through it.
class INotifyPropertyChanged {
public:
    virtual ~INotifyPropertyChanged() = default;
    virtual PropertyChangedEvent& propertyChangedEvent() = 0;
};

} // namespace Platform
