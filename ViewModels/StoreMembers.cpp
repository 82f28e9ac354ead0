#include "ViewModels/StoreMembers.h"

#include "DataModel/Decimal.h"

#include <cstdint>
#include <limits>
#include <map>

namespace Platform {

// A decimal travels as its exact text.
template <> struct VariantTraits<Decimal> {
    static QVariant To(const Decimal& value) { return QString::fromStdString(value.ToString()); }
    static std::optional<Decimal> From(const QVariant& value) {
        if (value.typeId() != QMetaType::QString)
            return std::nullopt;
        return Decimal::Parse(value.toString().toStdString());
    }
    static int Type() { return QMetaType::QString; }
};

} // namespace Platform

namespace {

using Platform::NumberFormat;
using Platform::TableMember;
using Context = std::function<StoreTreeViewModel*()>;
using Factory = TableMember (*)(const Context&);

template <class I> NumberFormat whole(bool nullable) {
    return NumberFormat::Whole(std::numeric_limits<I>::min(), std::numeric_limits<I>::max(), nullable);
}

template <class V> std::optional<NumberFormat> numberOf() {
    if constexpr (std::is_same_v<V, Int16>)
        return whole<std::int16_t>(false);
    else if constexpr (std::is_same_v<V, Int32>)
        return whole<std::int32_t>(false);
    else if constexpr (std::is_same_v<V, OptInt32>)
        return whole<std::int32_t>(true);
    else if constexpr (std::is_same_v<V, Decimal>)
        return NumberFormat::Decimal(false);
    else if constexpr (std::is_same_v<V, OptDecimal>)
        return NumberFormat::Decimal(true);
    else
        return std::nullopt;
}

template <class V> TableMember column(const Context& store, V TL_STORES::*field) {
    return TableMember{Platform::Property([store, field] { return store()->*field; },
                                          [store, field](V value) { store()->*field = std::move(value); }),
                       numberOf<V>()};
}

template <class Get, class Set> TableMember property(const Context& store, Get get, Set set) {
    return TableMember{Platform::Property([store, get] { return (store()->*get)(); },
                                          [store, set](auto value) { (store()->*set)(std::move(value)); }),
                       std::nullopt};
}

const std::map<std::string, Factory, std::less<>>& members() {
    static const std::map<std::string, Factory, std::less<>> table = [] {
        std::map<std::string, Factory, std::less<>> t;
#define TL_COLUMN(type, name) t[#name] = [](const Context& s) { return column<type>(s, &TL_STORES::name); };
        TL_MEMBERS_TL_STORES(TL_COLUMN)
#undef TL_COLUMN
#define TL_OWN(name)                                                                                         \
    t[#name] = [](const Context& s) {                                                                        \
        return property(s, &StoreTreeViewModel::name, &StoreTreeViewModel::set##name);                       \
    };
#define TL_OWN_PLAIN(type, name) TL_OWN(name)
#define TL_OWN_SELECT(entry, name, column) TL_OWN(name)
#define TL_OWN_SWITCH(name, level) TL_OWN(name)
#define TL_OWN_INDEX(name, column, kind) TL_OWN(name)
        TL_STORE_VIEW_MEMBERS(TL_OWN_PLAIN, TL_OWN_SELECT, TL_OWN_PLAIN, TL_OWN_SWITCH, TL_OWN_INDEX)
#undef TL_OWN
#undef TL_OWN_PLAIN
#undef TL_OWN_SELECT
#undef TL_OWN_SWITCH
#undef TL_OWN_INDEX
        return t;
    }();
    return table;
}

} // namespace

std::optional<TableMember> StoreMember(const std::string& name, std::function<StoreTreeViewModel*()> store) {
    const auto& table = members();
    const auto found = table.find(name);
    if (found == table.end())
        return std::nullopt;
    return found->second(store);
}
