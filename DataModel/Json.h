#pragma once

// The JSON form of the records. Each record declares its members once, in a table of Member objects
// (name, kind, accessor); the same table writes the record (members ordered by ordinal name comparison,
// base class first, every member written) and reads it (keys matched exactly, unknown keys skipped,
// a duplicated key, a null for a non-nullable member or a value of the wrong kind makes the text
// unreadable).

#include "DataModel/Decimal.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Json {

// The text could not be read as the expected type; what() says what and where.
class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Kind : std::uint8_t { Text, Bool, Int16, Int32, OptInt32, Decimal, OptDecimal, Record, List };

[[nodiscard]] const char* KindName(Kind kind);

void AppendString(std::string& out, std::string_view text);

struct TypeInfo;
using TypeInfoGetter = const TypeInfo& (*)();

// Collects the entries of a list while it is read, already typed, so that no second copy is made.
class ListBuilder {
public:
    virtual ~ListBuilder() = default;
    virtual void add(std::shared_ptr<void> entry) = 0;
    [[nodiscard]] virtual std::size_t size() const = 0;
};

template <class E> class TypedListBuilder final : public ListBuilder {
public:
    std::vector<std::shared_ptr<E>> items;
    void add(std::shared_ptr<void> entry) override {
        items.push_back(std::static_pointer_cast<E>(std::move(entry)));
    }
    [[nodiscard]] std::size_t size() const override { return items.size(); }
};

// One member of a record type; the record is passed as void* of the exact type the table was made for.
class Member {
public:
    Member(std::string name, Kind kind, TypeInfoGetter element)
        : name_(std::move(name)), kind_(kind), element_(element) {}
    virtual ~Member() = default;
    Member(const Member&) = delete;
    Member& operator=(const Member&) = delete;

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] const TypeInfo& element() const { return element_(); }
    [[nodiscard]] TypeInfoGetter elementGetter() const { return element_; }

    virtual void write(const void* record, std::string& out) const = 0;

    // Called by the reader only with a value of the member's kind (already range-checked).
    virtual void setNull(void*) const {}
    virtual void setText(void*, std::string&&) const {}
    virtual void setBool(void*, bool) const {}
    virtual void setInt(void*, std::int64_t) const {}
    virtual void setDecimal(void*, const Decimal&) const {}
    virtual void setRecord(void*, std::shared_ptr<void>) const {}
    [[nodiscard]] virtual std::unique_ptr<ListBuilder> newList() const { return nullptr; }
    virtual void setList(void*, ListBuilder&) const {}

private:
    std::string name_;
    Kind kind_;
    TypeInfoGetter element_;
};

struct TypeInfo {
    std::string name;
    std::shared_ptr<void> (*create)() = nullptr;
    std::vector<std::unique_ptr<Member>> members; // in writing order
    std::unordered_map<std::string_view, std::size_t> index;
    std::vector<std::string> keyPrefixes; // `"Name":`, with the separating comma from the second on

    [[nodiscard]] const Member* find(std::string_view key, std::size_t& position) const {
        const auto it = index.find(key);
        if (it == index.end())
            return nullptr;
        position = it->second;
        return members[it->second].get();
    }
    void writeObject(const void* record, std::string& out) const;
};

// ---- member kinds by C++ type -------------------------------------------------------------------

template <class L> struct ListTraits { static constexpr bool isList = false; };
template <class T> struct ListTraits<std::vector<std::shared_ptr<T>>> {
    static constexpr bool isList = true;
    using Element = T;
};

template <class V, class = void> struct KindOf;
template <> struct KindOf<std::optional<std::string>> { static constexpr Kind value = Kind::Text; };
template <> struct KindOf<bool> { static constexpr Kind value = Kind::Bool; };
template <> struct KindOf<std::int16_t> { static constexpr Kind value = Kind::Int16; };
template <> struct KindOf<std::int32_t> { static constexpr Kind value = Kind::Int32; };
template <> struct KindOf<std::optional<std::int32_t>> { static constexpr Kind value = Kind::OptInt32; };
template <> struct KindOf<Decimal> { static constexpr Kind value = Kind::Decimal; };
template <> struct KindOf<std::optional<Decimal>> { static constexpr Kind value = Kind::OptDecimal; };

// A list type L is any class with value_type std::shared_ptr<T>, iteration, and construction from a
// std::vector of them (std::vector itself, or an announcing list).
template <class L>
concept RecordList = requires(const L& l) {
    typename L::value_type;
    l.begin();
    l.end();
    requires std::is_constructible_v<L, std::vector<typename L::value_type>>;
};

template <class V> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type { using Pointee = T; };

template <class V> constexpr Kind kindOf() {
    if constexpr (IsSharedPtr<V>::value) {
        using P = typename IsSharedPtr<V>::Pointee;
        if constexpr (RecordList<P>)
            return Kind::List;
        else
            return Kind::Record;
    } else {
        return KindOf<V>::value;
    }
}

template <class V> constexpr TypeInfoGetter elementOf() {
    if constexpr (IsSharedPtr<V>::value) {
        using P = typename IsSharedPtr<V>::Pointee;
        if constexpr (RecordList<P>)
            return &IsSharedPtr<typename P::value_type>::Pointee::JsonType;
        else
            return &P::JsonType;
    } else {
        return nullptr;
    }
}

// ---- value writing --------------------------------------------------------------------------------

inline void writeValue(const std::optional<std::string>& v, std::string& out) {
    if (v)
        AppendString(out, *v);
    else
        out += "null";
}
inline void writeValue(bool v, std::string& out) {
    out += v ? "true" : "false";
}
void writeValue(std::int64_t v, std::string& out);
inline void writeValue(std::int32_t v, std::string& out) {
    writeValue(static_cast<std::int64_t>(v), out);
}
inline void writeValue(std::int16_t v, std::string& out) {
    writeValue(static_cast<std::int64_t>(v), out);
}
inline void writeValue(const Decimal& v, std::string& out) {
    v.AppendTo(out);
}
template <class N> void writeValue(const std::optional<N>& v, std::string& out) {
    if (v)
        writeValue(*v, out);
    else
        out += "null";
}
template <class T> void writeValue(const std::shared_ptr<T>& v, std::string& out) {
    if (!v) {
        out += "null";
    } else if constexpr (RecordList<T>) {
        out.push_back('[');
        bool first = true;
        for (const auto& item : *v) {
            if (!first)
                out.push_back(',');
            first = false;
            writeValue(item, out);
        }
        out.push_back(']');
    } else {
        T::JsonType().writeObject(static_cast<const void*>(v.get()), out);
    }
}

// ---- value reading into a member of type V ---------------------------------------------------------

// Adapts a getter and a setter (member pointers, or a field) into a Member.
template <class R, class V, class Get, class Set> class AccessorMember final : public Member {
public:
    AccessorMember(std::string name, Get get, Set set)
        : Member(std::move(name), kindOf<V>(), elementOf<V>()), get_(get), set_(set) {}

    void write(const void* record, std::string& out) const override {
        writeValue(get_(*static_cast<const R*>(record)), out);
    }
    void setNull(void* r) const override { set_(*static_cast<R*>(r), V{}); }
    void setText(void* r, std::string&& s) const override {
        if constexpr (std::is_same_v<V, std::optional<std::string>>)
            set_(*static_cast<R*>(r), V(std::move(s)));
    }
    void setBool(void* r, bool b) const override {
        if constexpr (std::is_same_v<V, bool>)
            set_(*static_cast<R*>(r), b);
    }
    void setInt(void* r, std::int64_t v) const override {
        if constexpr (std::is_same_v<V, std::int16_t> || std::is_same_v<V, std::int32_t>)
            set_(*static_cast<R*>(r), static_cast<V>(v));
        else if constexpr (std::is_same_v<V, std::optional<std::int32_t>>)
            set_(*static_cast<R*>(r), V(static_cast<std::int32_t>(v)));
    }
    void setDecimal(void* r, const Decimal& d) const override {
        if constexpr (std::is_same_v<V, Decimal> || std::is_same_v<V, std::optional<Decimal>>)
            set_(*static_cast<R*>(r), V(d));
    }
    void setRecord(void* r, std::shared_ptr<void> child) const override {
        if constexpr (kindOf<V>() == Kind::Record)
            set_(*static_cast<R*>(r),
                 std::static_pointer_cast<typename IsSharedPtr<V>::Pointee>(std::move(child)));
    }
    [[nodiscard]] std::unique_ptr<ListBuilder> newList() const override {
        if constexpr (kindOf<V>() == Kind::List)
            return std::make_unique<
                TypedListBuilder<typename IsSharedPtr<V>::Pointee::value_type::element_type>>();
        else
            return nullptr;
    }
    void setList(void* r, ListBuilder& built) const override {
        if constexpr (kindOf<V>() == Kind::List) {
            using L = typename IsSharedPtr<V>::Pointee;
            using E = typename L::value_type::element_type;
            set_(*static_cast<R*>(r),
                 std::make_shared<L>(std::move(static_cast<TypedListBuilder<E>&>(built).items)));
        }
    }

private:
    Get get_;
    Set set_;
};

// Field access through a pointer to a data member.
template <class R, class V> struct FieldGet {
    V R::*field;
    const V& operator()(const R& r) const { return r.*field; }
};
template <class R, class V> struct FieldSet {
    V R::*field;
    void operator()(R& r, V v) const { r.*field = std::move(v); }
};

template <class R, class V> std::unique_ptr<Member> field(std::string name, V R::*member) {
    return std::make_unique<AccessorMember<R, V, FieldGet<R, V>, FieldSet<R, V>>>(
        std::move(name), FieldGet<R, V>{member}, FieldSet<R, V>{member});
}

// Property access through a getter and a setter member function, so that a setter's rules apply when
// the record is read.
template <class R, class V, class G> struct PropertyGet {
    G getter;
    decltype(auto) operator()(const R& r) const { return (r.*getter)(); }
};
template <class R, class V, class S> struct PropertySet {
    S setter;
    void operator()(R& r, V v) const { (r.*setter)(std::move(v)); }
};

template <class R, class G, class S> std::unique_ptr<Member> property(std::string name, G getter, S setter) {
    using V = std::remove_cvref_t<decltype((std::declval<const R&>().*getter)())>;
    return std::make_unique<AccessorMember<R, V, PropertyGet<R, V, G>, PropertySet<R, V, S>>>(
        std::move(name), PropertyGet<R, V, G>{getter}, PropertySet<R, V, S>{setter});
}

// ---- tables -----------------------------------------------------------------------------------------

using Members = std::vector<std::unique_ptr<Member>>;

namespace detail {
// Sorts the members from `ownFrom` on by ordinal name comparison and builds the key index.
void finish(TypeInfo& info, std::size_t ownFrom);
// A base-class member seen through a derived record: converts the record pointer first.
std::unique_ptr<Member> wrapBase(const Member& inner, void* (*cast)(void*),
                                 const void* (*constCast)(const void*));
} // namespace detail

// A record type's table: its own members sorted by ordinal name comparison.
template <class R> TypeInfo Record(std::string name, Members own) {
    TypeInfo info;
    info.name = std::move(name);
    info.create = [] { return std::static_pointer_cast<void>(std::make_shared<R>()); };
    info.members = std::move(own);
    detail::finish(info, 0);
    return info;
}

// A derived record type: the base's members first, in the base's order, then its own, sorted.
template <class D, class B> TypeInfo Derived(std::string name, const TypeInfo& base, Members own) {
    static_assert(std::is_base_of_v<B, D>);
    TypeInfo info;
    info.name = std::move(name);
    info.create = [] { return std::static_pointer_cast<void>(std::make_shared<D>()); };
    Members all;
    for (const auto& m : base.members)
        all.push_back(detail::wrapBase(
            *m, [](void* p) -> void* { return static_cast<B*>(static_cast<D*>(p)); },
            [](const void* p) -> const void* { return static_cast<const B*>(static_cast<const D*>(p)); }));
    const std::size_t baseCount = all.size();
    for (auto& m : own)
        all.push_back(std::move(m));
    info.members = std::move(all);
    detail::finish(info, baseCount);
    return info;
}

} // namespace Json

#include "DataModel/JsonReader.h"
#include "DataModel/JsonWriter.h"

// Declares the members of an X-macro list as public fields, every one starting absent, 0 or false.
#define TL_JSON_DECLARE_FIELD(type, name) type name{};
// Builds the table entry of one field; `Self` names the record type in the table's scope.
#define TL_JSON_FIELD_ENTRY(type, name) members.push_back(Json::field(#name, &Self::name));

// Defines Record::JsonType() from the record's X-macro member list TL_MEMBERS_<Record>.
#define TL_RECORD_TABLE(RecordType)                                                                          \
    const Json::TypeInfo& RecordType::JsonType() {                                                           \
        using Self = RecordType;                                                                             \
        static const Json::TypeInfo info = [] {                                                              \
            Json::Members members;                                                                           \
            TL_MEMBERS_##RecordType(TL_JSON_FIELD_ENTRY) return Json::Record<Self>(#RecordType,              \
                                                                                   std::move(members));      \
        }();                                                                                                 \
        return info;                                                                                         \
    }
