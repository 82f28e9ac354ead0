/*
 * Keeps one process-wide register of declared properties, and for each object a map from property
 * to value. The address of a registered property is its identity: values are looked up by it, so a
 * property must come from Register or Find.
 */
#include "Platform/DependencyProperty.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace Platform {

namespace {
std::map<std::pair<std::string, std::string>, std::unique_ptr<DependencyProperty>, std::less<>>&
registered() {
    static std::map<std::pair<std::string, std::string>, std::unique_ptr<DependencyProperty>, std::less<>>
        all;
    return all;
}
} // namespace

const DependencyProperty& DependencyProperty::Register(std::string name, std::string ownerType) {
    auto key = std::make_pair(ownerType, name);
    auto& all = registered();
    if (all.count(key) != 0)
        throw std::logic_error("The property " + name + " of " + ownerType + " is registered already");
    // The map owns the property through a pointer, so the reference returned stays valid as more
    // are registered.
    auto& slot = all[std::move(key)];
    slot.reset(new DependencyProperty(std::move(name), std::move(ownerType)));
    return *slot;
}

const DependencyProperty* DependencyProperty::Find(std::string_view ownerType, std::string_view name) {
    const auto& all = registered();
    const auto found = all.find(std::make_pair(std::string(ownerType), std::string(name)));
    return found == all.end() ? nullptr : found->second.get();
}

QVariant DependencyObject::GetValue(const DependencyProperty& property) const {
    const auto found = values_.find(&property);
    return found == values_.end() ? QVariant() : found->second;
}

void DependencyObject::SetValue(const DependencyProperty& property, const QVariant& value) {
    // A property not set before gets an invalid value here, so setting it to an invalid value
    // raises nothing.
    QVariant& held = values_[&property];
    if (held == value && held.isValid() == value.isValid())
        return;
    // Stored before the event, so that a handler calling GetValue reads the new value.
    held = value;
    PropertyChanged.Raise(this, property.Name());
}

} // namespace Platform
