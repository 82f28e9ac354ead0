#pragma once

#include "DataModel/Decimal.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Value types of the records: absent text differs from empty text everywhere.
using Text = std::optional<std::string>;
using Bool = bool;
using Int16 = std::int16_t;
using Int32 = std::int32_t;
using OptInt32 = std::optional<std::int32_t>;
using OptDecimal = std::optional<Decimal>;
template <class T> using Ref = std::shared_ptr<T>;
template <class T> using List = std::vector<std::shared_ptr<T>>;
template <class T> using ListPtr = std::shared_ptr<List<T>>;

template <class T> ListPtr<T> NewList() {
    return std::make_shared<List<T>>();
}

namespace Json {
struct TypeInfo;
}

// Declares one field of an X-macro member list; every field starts absent, 0 or false.
#define TL_FIELD(type, name) type name{};
// An interface member: a getter and a setter of the field with the same name.
#define TL_INTERFACE_MEMBER(type, name)                                                                      \
    [[nodiscard]] virtual const type& get##name() const = 0;                                                 \
    virtual void set##name(type value) = 0;
#define TL_INTERFACE_IMPL(type, name)                                                                        \
    [[nodiscard]] const type& get##name() const override {                                                   \
        return name;                                                                                         \
    }                                                                                                        \
    void set##name(type value) override {                                                                    \
        name = std::move(value);                                                                             \
    }
// Base of the interfaces: virtual destruction only.
#define TL_INTERFACE_BASE(Interface)                                                                         \
    Interface() = default;                                                                                   \
    Interface(const Interface&) = default;                                                                   \
    Interface& operator=(const Interface&) = default;                                                        \
    virtual ~Interface() = default;
