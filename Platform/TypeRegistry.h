#pragma once

#include "Platform/UserControl.h"

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

namespace Platform {

// The full name of a C++ type, namespaces included ("Views::MainPage").
template <class T> [[nodiscard]] std::string TypeName() {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    std::string result = status == 0 && name ? name : typeid(T).name();
    std::free(name);
    return result;
}

// The types that pages and controls can be created from, by full type name.
class TypeRegistry {
public:
    using Factory = std::function<std::unique_ptr<UserControl>()>;

    // The registry of the process, which frames create their pages from.
    [[nodiscard]] static TypeRegistry& Default();

    // A name registered again gets the new factory.
    void Register(const std::string& fullName, Factory factory) { factories_[fullName] = std::move(factory); }
    template <class T> void Register() {
        Register(TypeName<T>(), [] { return std::make_unique<T>(); });
    }

    [[nodiscard]] bool Contains(const std::string& fullName) const { return factories_.count(fullName) != 0; }

    // Throws std::out_of_range for a name without a factory; whatever the factory throws passes on.
    [[nodiscard]] std::unique_ptr<UserControl> Create(const std::string& fullName) const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

} // namespace Platform
