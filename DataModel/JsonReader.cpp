#include "DataModel/JsonReader.h"

#include "DataModel/Json.h"

#include <simdjson.h>

#include <array>
#include <charconv>
#include <cstring>
#include <limits>

namespace Json {

namespace {

namespace od = simdjson::ondemand;

constexpr std::size_t MaxDepth = 256;

[[noreturn]] void unclosedAtEnd(std::size_t size) {
    throw ReadError("not valid JSON at byte " + std::to_string(size) +
                    ", its end: a text, array or object left open, or more after the value");
}

// The keys of one object that no member takes: open addressing over small slots (a part of the hash and
// the key's place in a list), so that an object with very many keys probes a compact table once per key.
class KeySet {
public:
    // False when the key is in the set already.
    bool Add(std::string_view key) {
        if ((keys_.size() + 1) * 2 > slots_.size())
            grow();
        const auto hash = static_cast<std::uint32_t>(std::hash<std::string_view>{}(key));
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (slot.place == 0) {
                keys_.push_back(key);
                slot = Slot{hash, static_cast<std::uint32_t>(keys_.size())};
                return true;
            }
            if (slot.hash == hash && keys_[slot.place - 1] == key)
                return false;
        }
    }

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t place = 0; // 1 + the key's index in keys_; 0 for a free slot
    };

    void grow() {
        std::vector<Slot> old(slots_.empty() ? 16 : slots_.size() * 4);
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        for (const Slot& slot : old) {
            if (slot.place == 0)
                continue;
            std::size_t i = slot.hash & mask;
            while (slots_[i].place != 0)
                i = (i + 1) & mask;
            slots_[i] = slot;
        }
    }

    std::vector<Slot> slots_;
    std::vector<std::string_view> keys_;
};

// Reads a document straight into records, depth first; no document tree is built. Every value is
// looked at, also those of keys no record knows, so that the whole text is checked as JSON.
class Reader {
public:
    // `base`: the position in the whole text of the byte before `begin` (a batch has a "[" of its own there).
    Reader(const char* begin, std::size_t size, std::ptrdiff_t base = 0)
        : begin_(begin), end_(begin + size), base_(base) {}

    void Read(od::document& doc, const TypeInfo& type, std::shared_ptr<void>* record, ListBuilder* list,
              bool& gotValue) {
        const od::json_type t = typeOf(doc.type());
        const char* what = list ? "an array" : "an object";
        if (t == od::json_type::null) {
            if (trimmed(std::string_view(begin_, static_cast<std::size_t>(end_ - begin_))) != "null")
                syntax("null followed by more text or misspelt");
            gotValue = false;
            return;
        }
        if (list && t == od::json_type::array) {
            od::array array;
            check(doc.get_array().get(array));
            readList(array, type, *list, 1);
            gotValue = true;
        } else if (!list && t == od::json_type::object) {
            od::object object;
            check(doc.get_object().get(object));
            std::shared_ptr<void> made = type.create();
            readObject(object, type, made.get(), 1);
            *record = std::move(made);
            gotValue = true;
        } else {
            fail(std::string(kindName(t)) + " where " + what + " was expected");
        }
        atEnd(doc);
    }

    std::string ReadString(od::document& doc) {
        const od::json_type t = typeOf(doc.type());
        if (t != od::json_type::string)
            wrongRoot(doc, t, "a text");
        std::string_view text;
        check(doc.get_string().get(text));
        std::string out(text);
        atEnd(doc);
        return out;
    }

    std::optional<std::string> ReadMemberText(od::document& doc, std::string_view wanted) {
        const od::json_type t = typeOf(doc.type());
        if (t != od::json_type::object)
            wrongRoot(doc, t, "an object");
        od::object object;
        check(doc.get_object().get(object));
        Keys keys(nullptr);
        bool any = false;
        std::optional<std::string> first;
        std::optional<std::optional<std::string>> named;
        eachField(object, [&](std::string_view key, od::value& value) {
            if (!keys.AddOther(key))
                return false;
            const bool isWanted = key == wanted;
            std::optional<std::string> text;
            if ((isWanted || !any) && typeOf(value.type()) == od::json_type::string)
                text = std::string(textOf(value));
            else
                skip(value, 2);
            if (isWanted)
                named = std::move(text);
            else if (!any)
                first = std::move(text);
            any = true;
            return true;
        });
        atEnd(doc);
        if (!any)
            throw ShapeError("an object without members");
        return named ? std::move(*named) : std::move(first);
    }

    od::document* doc = nullptr;

private:
    // A text of another kind is told apart from one that is no JSON: it is checked whole first.
    [[noreturn]] void wrongRoot(od::document& doc, od::json_type t, const char* expected) {
        switch (t) {
        case od::json_type::object:
        case od::json_type::array: {
            od::value value;
            check(doc.get_value().get(value));
            skip(value, 1);
            break;
        }
        case od::json_type::string: {
            std::string_view text;
            check(doc.get_string().get(text));
            break;
        }
        case od::json_type::number: {
            std::string_view token;
            check(doc.raw_json_token().get(token));
            if (!isJsonNumber(trimmed(token)))
                syntax("the number is not written as JSON writes numbers");
            break;
        }
        case od::json_type::boolean: {
            bool b = false;
            check(doc.get_bool().get(b));
            break;
        }
        case od::json_type::null: {
            literalNull(doc.is_null());
            break;
        }
        }
        atEnd(doc);
        throw ShapeError(std::string(kindName(t)) + " where " + expected + " was expected");
    }

    // A value whose type is null: the literal itself, spelt whole.
    void literalNull(simdjson::simdjson_result<bool> result) const {
        bool isNull = false;
        check(std::move(result).get(isNull));
        if (!isNull)
            syntax("an unknown literal");
    }

    void atEnd(od::document& doc) const {
        const char* rest = nullptr;
        if (doc.current_location().get(rest) == simdjson::SUCCESS)
            syntax("more than one value");
    }

    struct Segment {
        std::size_t index;
        std::string_view key; // empty data() for an index
    };

    static const char* kindName(od::json_type t) {
        switch (t) {
        case od::json_type::null:
            return "null";
        case od::json_type::boolean:
            return "a Boolean";
        case od::json_type::number:
            return "a number";
        case od::json_type::string:
            return "a text";
        case od::json_type::object:
            return "an object";
        case od::json_type::array:
            return "an array";
        }
        return "a value";
    }

    std::string where() const {
        std::string path = "$";
        for (const Segment& s : path_) {
            if (s.key.data() == nullptr) {
                path += "[" + std::to_string(s.index) + "]";
            } else {
                path.push_back('.');
                path.append(s.key);
            }
        }
        return path;
    }

    [[noreturn]] void fail(const std::string& what) const { throw ReadError(where() + ": " + what); }

    [[noreturn]] void syntax(const std::string& what) const {
        std::ptrdiff_t at = end_ - begin_;
        const char* location = nullptr;
        if (doc && doc->current_location().get(location) == simdjson::SUCCESS && location >= begin_ &&
            location <= end_)
            at = location - begin_;
        at += base_;
        throw ReadError("not valid JSON at byte " + std::to_string(at) + " (near " + where() + "): " + what);
    }

    void check(simdjson::error_code error) const {
        if (error == simdjson::SUCCESS)
            return;
        if (error == simdjson::DEPTH_ERROR)
            TooDeep();
        if (error == simdjson::INCOMPLETE_ARRAY_OR_OBJECT || error == simdjson::UNCLOSED_STRING)
            unclosedAtEnd(static_cast<std::size_t>(end_ - begin_ + base_));
        syntax(simdjson::error_message(error));
    }

    od::json_type typeOf(simdjson::simdjson_result<od::json_type> result) const {
        od::json_type t{};
        check(std::move(result).get(t));
        return t;
    }

public:
    // Without the path, which would be as long as the nesting.
    [[noreturn]] static void TooDeep() {
        throw ReadError("the text nests deeper than " + std::to_string(MaxDepth) + " levels");
    }

private:
    static void enter(std::size_t depth) {
        if (depth > MaxDepth)
            TooDeep();
    }

    // A key's bytes when they hold no escape, found back from its value: the closing quote stands before
    // the colon.
    std::string_view keyOf(od::field& field) const {
        const char* raw = field.key().raw();
        const char* q = field.value().raw_json_token().data();
        while (q > raw && blank(q[-1]))
            --q;
        if (q > raw && q[-1] == ':') {
            --q;
            while (q > raw && blank(q[-1]))
                --q;
            if (q > raw && q[-1] == '"') {
                const auto length = static_cast<std::size_t>(q - 1 - raw);
                if (!std::memchr(raw, '\\', length))
                    return std::string_view(raw, length);
            }
        }
        std::string_view key;
        check(field.unescaped_key().get(key));
        return key;
    }

    // A text's bytes when they hold no escape: already checked as UTF-8 without control characters by
    // the first pass. The token runs from the opening quote to the next structural character. The text is
    // consumed either way: a value left unread is skipped by bracket counting alone, which would let a
    // stray ":" and whatever follows it up to a closing bracket pass unchecked.
    std::string_view textOf(od::value& value) const {
        std::string_view token = value.raw_json_token();
        while (!token.empty() && blank(token.back()))
            token.remove_suffix(1);
        if (token.size() >= 2 && token.front() == '"' && token.back() == '"') {
            const std::string_view content = token.substr(1, token.size() - 2);
            if (!std::memchr(content.data(), '\\', content.size())) {
                od::raw_json_string raw;
                check(value.get_raw_json_string().get(raw));
                return content;
            }
        }
        std::string_view text;
        check(value.get_string().get(text));
        return text;
    }

    static bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    static std::string_view trimmed(std::string_view text) {
        while (!text.empty() && blank(text.front()))
            text.remove_prefix(1);
        while (!text.empty() && blank(text.back()))
            text.remove_suffix(1);
        return text;
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
    static bool isJsonNumber(std::string_view t) {
        std::size_t i = 0;
        const auto digits = [&] {
            const std::size_t from = i;
            while (i < t.size() && t[i] >= '0' && t[i] <= '9')
                ++i;
            return i > from;
        };
        if (i < t.size() && t[i] == '-')
            ++i;
        if (i < t.size() && t[i] == '0')
            ++i;
        else if (!digits())
            return false;
        if (i < t.size() && t[i] == '.') {
            ++i;
            if (!digits())
                return false;
        }
        if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
            ++i;
            if (i < t.size() && (t[i] == '+' || t[i] == '-'))
                ++i;
            if (!digits())
                return false;
        }
        return i == t.size();
    }

    // The number's own text, checked as a JSON number.
    std::string_view numberText(od::value& value) const {
        const std::string_view token = trimmed(value.raw_json_token());
        if (!isJsonNumber(token))
            syntax("the number " + std::string(token) + " is not written as JSON writes numbers");
        return token;
    }

    // Tells the keys of one object apart: a bit per member of the record, a hash set for the others.
    class Keys {
    public:
        explicit Keys(const TypeInfo* info) {
            if (info && info->members.size() > inline_.size() * 64)
                heap_.assign((info->members.size() + 63) / 64, 0);
        }
        bool AddMember(std::size_t position) {
            std::uint64_t& word = heap_.empty() ? inline_[position / 64] : heap_[position / 64];
            const std::uint64_t bit = std::uint64_t{1} << (position % 64);
            if (word & bit)
                return false;
            word |= bit;
            return true;
        }
        bool AddOther(std::string_view key) { return others_.Add(key); }

    private:
        std::array<std::uint64_t, 4> inline_{};
        std::vector<std::uint64_t> heap_;
        KeySet others_;
    };

    void readList(od::array& array, const TypeInfo& element, ListBuilder& into, std::size_t depth) {
        enter(depth);
        path_.push_back(Segment{0, {}});
        for (auto item : array) {
            od::value value;
            check(std::move(item).get(value));
            path_.back().index = into.size();
            const od::json_type t = typeOf(value.type());
            if (t != od::json_type::object)
                fail(std::string(kindName(t)) + " where a " + element.name + " object was expected");
            od::object object;
            check(value.get_object().get(object));
            std::shared_ptr<void> record = element.create();
            readObject(object, element, record.get(), depth + 1);
            into.add(std::move(record));
        }
        path_.pop_back();
    }

    void readObject(od::object& object, const TypeInfo& info, void* record, std::size_t depth) {
        enter(depth);
        Keys keys(&info);
        eachField(object, [&](std::string_view key, od::value& value) {
            std::size_t position = 0;
            const Member* member = info.find(key, position);
            if (member ? !keys.AddMember(position) : !keys.AddOther(key))
                return false;
            if (member)
                readMember(value, *member, record, depth);
            else
                skip(value, depth + 1);
            return true;
        });
    }

    // Walks the members of an object with the path kept; `take` reads one and says false for a key that
    // came before, which makes the text unreadable.
    template <class F> void eachField(od::object& object, F&& take) {
        path_.push_back(Segment{0, {}});
        for (auto item : object) {
            od::field field;
            check(std::move(item).get(field));
            const std::string_view key = keyOf(field);
            path_.back().key = key.data() ? key : std::string_view("", 0);
            od::value value = field.value();
            if (!take(key, value)) {
                path_.pop_back();
                fail("the key \"" + std::string(key) + "\" occurs twice");
            }
        }
        path_.pop_back();
    }

    void readMember(od::value& value, const Member& m, void* record, std::size_t depth) {
        const Kind kind = m.kind();
        const od::json_type t = typeOf(value.type());
        const auto wrongKind = [&] {
            fail(std::string(kindName(t)) + " where a " + KindName(kind) + " was expected");
        };
        switch (t) {
        case od::json_type::null: {
            literalNull(value.is_null());
            if (kind == Kind::Bool || kind == Kind::Int16 || kind == Kind::Int32 || kind == Kind::Decimal)
                fail(std::string("null is not allowed for a ") + KindName(kind));
            m.setNull(record);
            return;
        }
        case od::json_type::boolean: {
            if (kind != Kind::Bool)
                wrongKind();
            bool b = false;
            check(value.get_bool().get(b));
            m.setBool(record, b);
            return;
        }
        case od::json_type::string:
            if (kind != Kind::Text)
                wrongKind();
            m.setText(record, std::string(textOf(value)));
            return;
        case od::json_type::number:
            readNumber(value, m, record);
            return;
        case od::json_type::object: {
            if (kind != Kind::Record)
                wrongKind();
            od::object object;
            check(value.get_object().get(object));
            std::shared_ptr<void> child = m.element().create();
            readObject(object, m.element(), child.get(), depth + 1);
            m.setRecord(record, std::move(child));
            return;
        }
        case od::json_type::array: {
            if (kind != Kind::List)
                wrongKind();
            od::array array;
            check(value.get_array().get(array));
            const std::unique_ptr<ListBuilder> built = m.newList();
            readList(array, m.element(), *built, depth + 1);
            m.setList(record, *built);
            return;
        }
        }
    }

    void readNumber(od::value& value, const Member& m, void* record) {
        const Kind kind = m.kind();
        const std::string_view text = numberText(value);
        if (kind == Kind::Decimal || kind == Kind::OptDecimal) {
            const auto d = Decimal::Parse(text);
            if (!d)
                fail("the number " + std::string(text) + " does not fit a decimal");
            m.setDecimal(record, *d);
            return;
        }
        if (kind != Kind::Int16 && kind != Kind::Int32 && kind != Kind::OptInt32)
            fail(std::string("a number where a ") + KindName(kind) + " was expected");
        if (text.find_first_of(".eE") != std::string_view::npos)
            fail("the number " + std::string(text) + " is not a " + KindName(kind));
        const std::int64_t lo = kind == Kind::Int16 ? std::numeric_limits<std::int16_t>::min()
                                                    : std::numeric_limits<std::int32_t>::min();
        const std::int64_t hi = kind == Kind::Int16 ? std::numeric_limits<std::int16_t>::max()
                                                    : std::numeric_limits<std::int32_t>::max();
        std::int64_t i = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), i);
        if (error != std::errc() || end != text.data() + text.size() || i < lo || i > hi)
            fail(std::string("the number does not fit a ") + KindName(kind));
        m.setInt(record, i);
    }

    // Checks a value that no member takes, keys of its objects included.
    void skip(od::value& value, std::size_t depth) {
        switch (typeOf(value.type())) {
        case od::json_type::null: {
            literalNull(value.is_null());
            return;
        }
        case od::json_type::boolean: {
            bool b = false;
            check(value.get_bool().get(b));
            return;
        }
        case od::json_type::string:
            (void)textOf(value);
            return;
        case od::json_type::number:
            (void)numberText(value);
            return;
        case od::json_type::object: {
            enter(depth);
            od::object object;
            check(value.get_object().get(object));
            Keys keys(nullptr);
            eachField(object, [&](std::string_view key, od::value& child) {
                if (!keys.AddOther(key))
                    return false;
                skip(child, depth + 1);
                return true;
            });
            return;
        }
        case od::json_type::array: {
            enter(depth);
            od::array array;
            check(value.get_array().get(array));
            path_.push_back(Segment{0, {}});
            for (auto item : array) {
                od::value child;
                check(std::move(item).get(child));
                skip(child, depth + 1);
                ++path_.back().index;
            }
            path_.pop_back();
            return;
        }
        }
    }

    const char* begin_;
    const char* end_;
    std::ptrdiff_t base_;
    std::vector<Segment> path_;
};

// Texts up to eight batches are read at once: their index is small, and no scan goes before.
constexpr std::size_t BatchBytes = std::size_t{1} << 20;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A long top-level array is read in batches of whole elements, so that the reader's index of the text
// stays the size of a batch instead of growing with the text. Finds the batches without reading the
// elements; nothing when the text is not plainly such an array (the whole text is then read at once,
// and its fault named as usual).
std::optional<std::vector<std::pair<std::size_t, std::size_t>>> batchesOf(std::string_view t) {
    const std::size_t n = t.size();
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < n && isBlank(t[i]))
            ++i;
    };
    skipBlanks();
    if (i == n || t[i] != '[')
        return std::nullopt;
    ++i;
    skipBlanks();
    std::vector<std::pair<std::size_t, std::size_t>> batches;
    std::size_t batchStart = i;
    // The brackets open at this point; deeper than the reader goes, the whole text is read and refused.
    std::array<char, MaxDepth + 1> open{};
    std::size_t depth = 0;
    while (true) {
        const std::size_t valueStart = i;
        while (true) {
            if (i >= n)
                return std::nullopt;
            const char c = t[i];
            if (c == '"') {
                std::size_t from = i + 1;
                while (true) {
                    const void* quote = std::memchr(t.data() + from, '"', n - from);
                    if (!quote)
                        return std::nullopt;
                    const auto k = static_cast<std::size_t>(static_cast<const char*>(quote) - t.data());
                    std::size_t backslashes = 0;
                    while (k - backslashes > i + 1 && t[k - 1 - backslashes] == '\\')
                        ++backslashes;
                    from = k + 1;
                    if (backslashes % 2 == 0)
                        break;
                }
                i = from;
                if (depth == 0)
                    break;
                continue;
            }
            if (c == '{' || c == '[') {
                if (depth == open.size())
                    return std::nullopt;
                open[depth++] = c;
                ++i;
                continue;
            }
            if (c == '}' || c == ']') {
                if (depth == 0)
                    break; // the end of a scalar
                if ((c == '}') != (open[depth - 1] == '{'))
                    return std::nullopt;
                --depth;
                ++i;
                if (depth == 0)
                    break;
                continue;
            }
            if (depth == 0 && (c == ',' || isBlank(c)))
                break;
            ++i;
        }
        if (i == valueStart)
            return std::nullopt;
        const std::size_t valueEnd = i;
        skipBlanks();
        if (i < n && t[i] == ']') {
            batches.emplace_back(batchStart, valueEnd);
            ++i;
            skipBlanks();
            if (i != n)
                return std::nullopt;
            return batches;
        }
        if (i == n || t[i] != ',')
            return std::nullopt;
        ++i;
        skipBlanks();
        if (valueEnd - batchStart >= BatchBytes) {
            batches.emplace_back(batchStart, valueEnd);
            batchStart = i;
        }
    }
}

void readBatches(std::string_view text, const std::vector<std::pair<std::size_t, std::size_t>>& batches,
                 const TypeInfo& element, ListBuilder& into) {
    od::parser parser;
    std::string buffer;
    for (const auto& [from, to] : batches) {
        buffer.clear();
        buffer.reserve(to - from + 2 + simdjson::SIMDJSON_PADDING);
        buffer.push_back('[');
        buffer.append(text.substr(from, to - from));
        buffer.push_back(']');
        const simdjson::padded_string_view view(buffer.data(), buffer.size(), buffer.capacity());
        od::document doc;
        const simdjson::error_code error = parser.iterate(view).get(doc);
        if (error == simdjson::UTF8_ERROR)
            throw ReadError("the text is not valid UTF-8");
        if (error != simdjson::SUCCESS)
            throw ReadError(std::string("not valid JSON: ") + simdjson::error_message(error));
        Reader reader(buffer.data(), buffer.size(), static_cast<std::ptrdiff_t>(from) - 1);
        reader.doc = &doc;
        bool gotValue = false;
        reader.Read(doc, element, nullptr, &into, gotValue);
    }
}

// Whether brackets open deeper than the reader goes anywhere in the text, strings left aside. The reader's
// index takes four bytes per bracket, so a long text of nothing but "[" is refused before it is indexed.
bool nestsTooDeep(std::string_view t) {
    std::size_t depth = 0;
    const std::size_t n = t.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = t[i];
        if (c == '"') {
            for (++i; i < n && t[i] != '"'; ++i)
                if (t[i] == '\\')
                    ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > MaxDepth)
                return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

// Opens the text as one document, in place where its buffer leaves room for the reader's padding, and
// hands it to `read`.
template <class F> auto readDocument(Input text, F&& read) {
    if (text.size > 8 * BatchBytes && nestsTooDeep(std::string_view(text.data, text.size)))
        Reader::TooDeep();
    simdjson::padded_string copy;
    simdjson::padded_string_view view;
    if (text.capacity >= text.size + simdjson::SIMDJSON_PADDING) {
        view = simdjson::padded_string_view(text.data, text.size, text.capacity);
    } else {
        copy = simdjson::padded_string(text.data, text.size);
        view = simdjson::padded_string_view(copy);
    }
    od::parser parser;
    Reader reader(view.data(), view.size());
    od::document doc;
    const simdjson::error_code error = parser.iterate(view).get(doc);
    if (error == simdjson::UTF8_ERROR)
        throw ReadError("the text is not valid UTF-8");
    if (error == simdjson::INCOMPLETE_ARRAY_OR_OBJECT || error == simdjson::UNCLOSED_STRING)
        unclosedAtEnd(text.size);
    if (error != simdjson::SUCCESS)
        throw ReadError(std::string("not valid JSON: ") + simdjson::error_message(error));
    reader.doc = &doc;
    return read(reader, doc);
}

bool readText(Input text, const TypeInfo& type, std::shared_ptr<void>* record, ListBuilder* list) {
    if (list && text.size > 8 * BatchBytes) {
        const std::string_view whole(text.data, text.size);
        if (const auto batches = batchesOf(whole)) {
            readBatches(whole, *batches, type, *list);
            return true;
        }
    }
    return readDocument(text, [&](Reader& reader, od::document& doc) {
        bool gotValue = false;
        reader.Read(doc, type, record, list, gotValue);
        return gotValue;
    });
}

} // namespace

std::shared_ptr<void> ReadRecord(Input text, const TypeInfo& type) {
    std::shared_ptr<void> record;
    (void)readText(text, type, &record, nullptr);
    return record;
}

bool ReadArray(Input text, const TypeInfo& element, ListBuilder& into) {
    return readText(text, element, nullptr, &into);
}

std::string ReadString(Input text) {
    return readDocument(text, [](Reader& reader, od::document& doc) { return reader.ReadString(doc); });
}

std::optional<std::string> ReadMemberText(Input text, std::string_view key) {
    return readDocument(text,
                        [key](Reader& reader, od::document& doc) { return reader.ReadMemberText(doc, key); });
}

} // namespace Json
