/*
 * Completes the member tables that the templates in Json.h assemble, and lets a derived record
 * reuse the members of its base. finish sorts and indexes a table and prepares the key text for
 * writing; wrapBase makes the entries that Derived places ahead of the record's own.
 */
#include "DataModel/Json.h"

#include <algorithm>
#include <stdexcept>

namespace Json {

const char* KindName(Kind kind) {
    switch (kind) {
    case Kind::Text:
        return "text";
    case Kind::Bool:
        return "Boolean";
    case Kind::Int16:
        return "16-bit integer";
    case Kind::Int32:
        return "32-bit integer";
    case Kind::OptInt32:
        return "nullable 32-bit integer";
    case Kind::Decimal:
        return "decimal";
    case Kind::OptDecimal:
        return "nullable decimal";
    case Kind::Record:
        return "record";
    case Kind::List:
        return "list";
    }
    // Reached only by a value outside the enumeration, since every Kind has a case above.
    return "value";
}

namespace detail {

void finish(TypeInfo& info, std::size_t ownFrom) {
    // Entries before ownFrom keep their places: base members B, Z and own members C, A end up as
    // B, Z, A, C.
    std::stable_sort(info.members.begin() + static_cast<std::ptrdiff_t>(ownFrom), info.members.end(),
                     [](const auto& a, const auto& b) { return a->name() < b->name(); });
    info.index.clear();
    info.keyPrefixes.clear();
    for (std::size_t i = 0; i < info.members.size(); ++i) {
        const std::string& name = info.members[i]->name();
        // The index keys are views of names inside the heap-allocated members, so they stay valid
        // when the TypeInfo is moved. A derived member that repeats a base name is refused here
        // too.
        if (!info.index.emplace(name, i).second)
            throw std::logic_error("member declared twice: " + info.name + "." + name);
        std::string prefix = i == 0 ? "" : ",";
        AppendString(prefix, name);
        prefix.push_back(':');
        info.keyPrefixes.push_back(std::move(prefix));
    }
}

namespace {
// Converts the derived record's pointer before forwarding, because the base part may lie at
// another address and void* cannot express that. Every setter must be forwarded: one left out
// would fall back to Member's empty default and silently drop the value.
class BaseMember final : public Member {
public:
    BaseMember(const Member& inner, void* (*cast)(void*), const void* (*constCast)(const void*))
        : Member(inner.name(), inner.kind(), inner.elementGetter()), inner_(inner), cast_(cast),
          constCast_(constCast) {}
    void write(const void* r, std::string& out) const override { inner_.write(constCast_(r), out); }
    void setNull(void* r) const override { inner_.setNull(cast_(r)); }
    void setText(void* r, std::string&& s) const override { inner_.setText(cast_(r), std::move(s)); }
    void setBool(void* r, bool b) const override { inner_.setBool(cast_(r), b); }
    void setInt(void* r, std::int64_t v) const override { inner_.setInt(cast_(r), v); }
    void setDecimal(void* r, const Decimal& d) const override { inner_.setDecimal(cast_(r), d); }
    void setRecord(void* r, std::shared_ptr<void> c) const override {
        inner_.setRecord(cast_(r), std::move(c));
    }
    [[nodiscard]] std::unique_ptr<ListBuilder> newList() const override { return inner_.newList(); }
    void setList(void* r, ListBuilder& built) const override { inner_.setList(cast_(r), built); }

private:
    // Held by reference, so the base type's table must outlive this member.
    const Member& inner_;
    void* (*cast_)(void*);
    const void* (*constCast_)(const void*);
};
} // namespace

std::unique_ptr<Member> wrapBase(const Member& inner, void* (*cast)(void*),
                                 const void* (*constCast)(const void*)) {
    return std::make_unique<BaseMember>(inner, cast, constCast);
}

} // namespace detail

} // namespace Json
