#pragma once

#include "Platform/PropertyChanged.h"

#include <QVariant>

#include <map>
#include <string>
#include <string_view>

namespace Platform {

// A property declared once for a class, by name; each object of the class keeps its own value. Objects
// hold their values in a DependencyObject.
class DependencyProperty final {
public:
    // Registers the property; a second registration of the same name for the same owner throws
    // std::logic_error. The property lives for the whole run.
    static const DependencyProperty& Register(std::string name, std::string ownerType);
    // The property registered under that name for that owner; nullptr when there is none.
    [[nodiscard]] static const DependencyProperty* Find(std::string_view ownerType, std::string_view name);

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] const std::string& OwnerType() const { return ownerType_; }

    DependencyProperty(const DependencyProperty&) = delete;
    DependencyProperty& operator=(const DependencyProperty&) = delete;

private:
    DependencyProperty(std::string name, std::string ownerType)
        : name_(std::move(name)), ownerType_(std::move(ownerType)) {}

    std::string name_;
    std::string ownerType_;
};

// The values of the dependency properties of one object. A property never set has no value (an invalid
// QVariant). Setting another value raises PropertyChanged with the property's name, so that bindings
// with the object as their data context follow it.
class DependencyObject : public INotifyPropertyChanged {
public:
    PropertyChangedEvent PropertyChanged;
    PropertyChangedEvent& propertyChangedEvent() override { return PropertyChanged; }

    [[nodiscard]] QVariant GetValue(const DependencyProperty& property) const;
    void SetValue(const DependencyProperty& property, const QVariant& value);

private:
    std::map<const DependencyProperty*, QVariant> values_;
};

} // namespace Platform
