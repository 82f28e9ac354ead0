#include "DataModel/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <limits>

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
    return "value";
}

void AppendString(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out.push_back('"');
    std::size_t run = 0; // start of the stretch that needs no escaping
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        out.append(text.data() + run, i - run);
        run = i + 1;
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            out += "\\u00";
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 0xF]);
        }
    }
    out.append(text.data() + run, text.size() - run);
    out.push_back('"');
}

void writeValue(std::int64_t v, std::string& out) {
    char buffer[24];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    (void)ec;
    out.append(buffer, end);
}

void TypeInfo::writeObject(const void* record, std::string& out) const {
    out.push_back('{');
    for (std::size_t i = 0; i < members.size(); ++i) {
        out += keyPrefixes[i];
        members[i]->write(record, out);
    }
    out.push_back('}');
}

namespace detail {

void finish(TypeInfo& info, std::size_t ownFrom) {
    std::stable_sort(info.members.begin() + static_cast<std::ptrdiff_t>(ownFrom), info.members.end(),
                     [](const auto& a, const auto& b) { return a->name() < b->name(); });
    info.index.clear();
    info.keyPrefixes.clear();
    for (std::size_t i = 0; i < info.members.size(); ++i) {
        const std::string& name = info.members[i]->name();
        if (!info.index.emplace(name, i).second)
            throw std::logic_error("member declared twice: " + info.name + "." + name);
        std::string prefix = i == 0 ? "" : ",";
        AppendString(prefix, name);
        prefix.push_back(':');
        info.keyPrefixes.push_back(std::move(prefix));
    }
}

namespace {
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

namespace {

using nlohmann::json;

struct Frame {
    enum class Type { Record, List, Skip };
    Type type = Type::Skip;
    const TypeInfo* info = nullptr;       // the record's type, or the list's element type
    std::shared_ptr<void> object;         // Record
    std::unique_ptr<ListBuilder> ownList; // List inside a record
    ListBuilder* list = nullptr;          // List: where its entries go
    const Member* pending = nullptr;      // Record: the member whose value comes next
    bool skipValue = false;               // Record: the next value belongs to an unknown key
    bool isObject = false;                // Skip
    std::vector<std::uint64_t> seen;      // Record: members already read
    std::vector<std::string> otherKeys;   // unknown keys already read
};

// Reads SAX events straight into records; no document tree is built.
class Reader {
public:
    Reader(const TypeInfo& root, ListBuilder* rootList) : root_(root), rootList_(rootList) {}

    std::shared_ptr<void> record;
    bool gotList = false;
    std::string error;

    bool null() { return scalar(Event::Null, {}); }
    bool boolean(bool b) { return scalar(Event::Bool, Value{b, 0, 0, nullptr}); }
    bool number_integer(json::number_integer_t v) { return scalar(Event::Int, Value{false, v, 0, nullptr}); }
    bool number_unsigned(json::number_unsigned_t v) {
        return scalar(Event::UInt, Value{false, 0, v, nullptr});
    }
    bool number_float(json::number_float_t, const json::string_t& text) {
        return scalar(Event::Float, Value{false, 0, 0, const_cast<std::string*>(&text)});
    }
    bool string(json::string_t& s) { return scalar(Event::String, Value{false, 0, 0, &s}); }
    bool binary(json::binary_t&) { return fail("binary data"); }

    bool start_object(std::size_t) { return startContainer(true); }
    bool start_array(std::size_t) { return startContainer(false); }
    bool end_object() { return endContainer(); }
    bool end_array() { return endContainer(); }

    bool key(json::string_t& k) {
        Frame& f = top();
        if (f.type == Frame::Type::Record) {
            std::size_t position = 0;
            if (const Member* m = f.info->find(k, position)) {
                std::uint64_t& word = f.seen[position / 64];
                const std::uint64_t bit = std::uint64_t{1} << (position % 64);
                if (word & bit)
                    return fail("the key \"" + k + "\" occurs twice");
                word |= bit;
                f.pending = m;
                f.skipValue = false;
                return true;
            }
            f.pending = nullptr;
            f.skipValue = true;
        }
        if (std::find(f.otherKeys.begin(), f.otherKeys.end(), k) != f.otherKeys.end())
            return fail("the key \"" + k + "\" occurs twice");
        f.otherKeys.push_back(k);
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) {
        error = "not valid JSON at byte " + std::to_string(position) + ": " + ex.what();
        return false;
    }

private:
    enum class Event { Null, Bool, Int, UInt, Float, String };
    struct Value {
        bool b;
        std::int64_t i;
        std::uint64_t u;
        std::string* text;
    };

    Frame& top() { return frames_[depth_ - 1]; }

    Frame& push(Frame::Type type, const TypeInfo* info) {
        if (frames_.size() == depth_)
            frames_.emplace_back();
        Frame& f = frames_[depth_++];
        f.type = type;
        f.info = info;
        f.pending = nullptr;
        f.skipValue = false;
        f.otherKeys.clear();
        f.ownList.reset();
        f.list = nullptr;
        f.object.reset();
        if (type == Frame::Type::Record) {
            f.object = info->create();
            f.seen.assign((info->members.size() + 63) / 64, 0);
        }
        return f;
    }

    std::string where() const {
        std::string path = "$";
        for (std::size_t d = 0; d < depth_; ++d) {
            const Frame& f = frames_[d];
            if (f.type == Frame::Type::List) {
                path += "[" + std::to_string(f.list->size()) + "]";
            } else if (f.type == Frame::Type::Record && f.pending) {
                path += "." + f.pending->name();
            } else if (f.type == Frame::Type::Record && f.skipValue && !f.otherKeys.empty()) {
                path += "." + f.otherKeys.back();
            }
        }
        return path;
    }

    bool fail(const std::string& what) {
        if (error.empty())
            error = where() + ": " + what;
        return false;
    }

    static const char* eventName(Event e) {
        switch (e) {
        case Event::Null:
            return "null";
        case Event::Bool:
            return "a Boolean";
        case Event::Int:
        case Event::UInt:
        case Event::Float:
            return "a number";
        case Event::String:
            return "a text";
        }
        return "a value";
    }

    bool wrongKind(Event e, Kind expected) {
        return fail(std::string(eventName(e)) + " where a " + KindName(expected) + " was expected");
    }

    bool scalar(Event e, Value v) {
        if (depth_ == 0) {
            if (e == Event::Null)
                return true; // the whole value is null: no record, no list
            return fail(std::string(eventName(e)) + " where " +
                        ((rootList_ != nullptr) ? "an array" : "an object") + " was expected");
        }
        Frame& f = top();
        if (f.type == Frame::Type::Skip)
            return true;
        if (f.type == Frame::Type::List)
            return fail(std::string(eventName(e)) + " where a " + f.info->name + " object was expected");
        if (f.skipValue) {
            f.skipValue = false;
            return true;
        }
        const Member* m = f.pending;
        f.pending = nullptr;
        void* obj = f.object.get();
        const Kind kind = m->kind();
        switch (e) {
        case Event::Null:
            if (kind == Kind::Bool || kind == Kind::Int16 || kind == Kind::Int32 || kind == Kind::Decimal) {
                f.pending = m; // keeps the member in the error's path
                return fail(std::string("null is not allowed for a ") + KindName(kind));
            }
            m->setNull(obj);
            return true;
        case Event::Bool:
            if (kind != Kind::Bool)
                return f.pending = m, wrongKind(e, kind);
            m->setBool(obj, v.b);
            return true;
        case Event::String:
            if (kind != Kind::Text)
                return f.pending = m, wrongKind(e, kind);
            m->setText(obj, std::string(*v.text)); // a copy is sized to fit; the lexer keeps its buffer
            return true;
        case Event::Int:
        case Event::UInt: {
            if (kind == Kind::Decimal || kind == Kind::OptDecimal) {
                m->setDecimal(obj, e == Event::Int ? Decimal::FromInt(v.i) : Decimal::FromUInt(v.u));
                return true;
            }
            std::int64_t lo = 0, hi = 0;
            if (kind == Kind::Int16) {
                lo = std::numeric_limits<std::int16_t>::min();
                hi = std::numeric_limits<std::int16_t>::max();
            } else if (kind == Kind::Int32 || kind == Kind::OptInt32) {
                lo = std::numeric_limits<std::int32_t>::min();
                hi = std::numeric_limits<std::int32_t>::max();
            } else {
                return f.pending = m, wrongKind(e, kind);
            }
            const bool fits =
                e == Event::Int ? (v.i >= lo && v.i <= hi) : v.u <= static_cast<std::uint64_t>(hi);
            if (!fits)
                return f.pending = m, fail(std::string("the number does not fit a ") + KindName(kind));
            m->setInt(obj, e == Event::Int ? v.i : static_cast<std::int64_t>(v.u));
            return true;
        }
        case Event::Float: {
            if (kind == Kind::Decimal || kind == Kind::OptDecimal) {
                const auto d = Decimal::Parse(*v.text);
                if (!d)
                    return f.pending = m, fail("the number " + *v.text + " does not fit a decimal");
                m->setDecimal(obj, *d);
                return true;
            }
            if (kind == Kind::Int16 || kind == Kind::Int32 || kind == Kind::OptInt32)
                return f.pending = m, fail("the number " + *v.text + " is not a " + KindName(kind));
            return f.pending = m, wrongKind(e, kind);
        }
        }
        return true;
    }

    bool startContainer(bool isObject) {
        const char* what = isObject ? "an object" : "an array";
        if (depth_ == 0) {
            if (done_)
                return fail("more than one value");
            if (isObject == (rootList_ != nullptr))
                return fail(std::string(what) + " where " +
                            ((rootList_ != nullptr) ? "an array" : "an object") + " was expected");
            push(isObject ? Frame::Type::Record : Frame::Type::List, &root_).list = rootList_;
            return true;
        }
        Frame& f = top();
        if (f.type == Frame::Type::Skip || (f.type == Frame::Type::Record && f.skipValue)) {
            if (f.type == Frame::Type::Record)
                f.skipValue = false;
            push(Frame::Type::Skip, nullptr).isObject = isObject;
            return true;
        }
        if (f.type == Frame::Type::List) {
            if (!isObject)
                return fail(std::string(what) + " where a " + f.info->name + " object was expected");
            const TypeInfo* element = f.info;
            push(Frame::Type::Record, element);
            return true;
        }
        const Member* m = f.pending;
        const Kind expected = isObject ? Kind::Record : Kind::List;
        if (m->kind() != expected)
            return fail(std::string(what) + " where a " + KindName(m->kind()) + " was expected");
        const TypeInfo* element = &m->element();
        Frame& child = push(isObject ? Frame::Type::Record : Frame::Type::List, element);
        if (!isObject) {
            child.ownList = m->newList();
            child.list = child.ownList.get();
        }
        return true;
    }

    bool endContainer() {
        Frame& child = frames_[--depth_];
        if (child.type == Frame::Type::Skip)
            return true;
        if (depth_ == 0) {
            done_ = true;
            if (child.type == Frame::Type::Record)
                record = std::move(child.object);
            else
                gotList = true;
            return true;
        }
        Frame& parent = top();
        if (parent.type == Frame::Type::List) {
            parent.list->add(std::move(child.object));
            return true;
        }
        const Member* m = parent.pending;
        parent.pending = nullptr;
        if (child.type == Frame::Type::Record)
            m->setRecord(parent.object.get(), std::move(child.object));
        else
            m->setList(parent.object.get(), *child.list);
        return true;
    }

    const TypeInfo& root_;
    ListBuilder* rootList_;
    bool done_ = false;
    std::vector<Frame> frames_;
    std::size_t depth_ = 0;
};

Reader readText(std::string_view text, const TypeInfo& type, ListBuilder* list) {
    Reader reader(type, list);
    const bool ok = json::sax_parse(text.begin(), text.end(), &reader);
    if (!ok || !reader.error.empty())
        throw ReadError(reader.error.empty() ? std::string("unreadable JSON") : reader.error);
    return reader;
}

} // namespace

std::shared_ptr<void> ReadRecord(std::string_view text, const TypeInfo& type) {
    return readText(text, type, nullptr).record;
}

bool ReadArray(std::string_view text, const TypeInfo& element, ListBuilder& into) {
    return readText(text, element, &into).gotList;
}

void FlatBody::Add(std::string key, std::optional<std::string> value) {
    for (const auto& entry : entries_)
        if (entry.first == key)
            throw std::invalid_argument("a flat body holds each key once: " + key);
    entries_.emplace_back(std::move(key), std::move(value));
}

std::string FlatBody::ToJson() const {
    std::string out;
    out.push_back('{');
    bool first = true;
    for (const auto& [key, value] : entries_) {
        if (!first)
            out.push_back(',');
        first = false;
        AppendString(out, key);
        out.push_back(':');
        writeValue(value, out);
    }
    out.push_back('}');
    return out;
}

} // namespace Json
