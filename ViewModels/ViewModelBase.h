#pragma once

#include "Platform/PropertyChanged.h"

#include <optional>
#include <string>

// Base of the view models: the property-changed event and the call that raises it.
class ViewModelBase : public Platform::INotifyPropertyChanged {
public:
    ViewModelBase() = default;
    ViewModelBase(const ViewModelBase&) = delete;
    ViewModelBase& operator=(const ViewModelBase&) = delete;

    Platform::PropertyChangedEvent PropertyChanged;

    Platform::PropertyChangedEvent& propertyChangedEvent() override { return PropertyChanged; }

    // Raises PropertyChanged with this view model as sender; an absent or empty name is passed on.
    void NotifyPropertyChanged(const std::optional<std::string>& propertyName) {
        PropertyChanged.Raise(this, propertyName);
    }
};
