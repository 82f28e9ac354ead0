#pragma once

// Reading the JSON form of the records: the text is checked whole as JSON (UTF-8, nesting at most 256
// levels deep, nothing after the value) and read straight into the records, without a document tree.

#include "DataModel/Json.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Json {

// JSON text to read, UTF-8. The reader reads up to 64 bytes past its end where the capacity of its buffer
// allows (what stands there plays no part); otherwise it copies the text first.
struct Input {
    Input(const char* begin, std::size_t length, std::size_t allocated)
        : data(begin), size(length), capacity(allocated) {}
    Input(std::string_view text) : data(text.data()), size(text.size()), capacity(text.size()) {}
    Input(const std::string& text) : data(text.data()), size(text.size()), capacity(text.capacity()) {}
    Input(const char* text) : Input(std::string_view(text)) {}

    const char* data;
    std::size_t size;
    std::size_t capacity;
};

// Reads a record (nullptr for a JSON null) of the given type. Nesting deeper than 256 levels, text that
// is no UTF-8 and anything after the value make the text unreadable.
std::shared_ptr<void> ReadRecord(Input text, const TypeInfo& type);
// Reads an array of records of the given type into `into`; false when the whole text is JSON null.
bool ReadArray(Input text, const TypeInfo& element, ListBuilder& into);

// The text is JSON, but its value is not of the kind asked for (an array where an object was due).
class ShapeError final : public ReadError {
public:
    using ReadError::ReadError;
};

// Reads a text that is one JSON string, by the same rules. Throws ShapeError for another value.
std::string ReadString(Input text);
// Reads a JSON object and yields the value of its member `key`, or of its first member when it has no
// such key, when that value is a JSON string; absent when it is another value. Every value is checked and
// keys are unique. Throws ShapeError for a value that is no object, or an object without members.
std::optional<std::string> ReadMemberText(Input text, std::string_view key);

template <class R> std::shared_ptr<R> FromJson(Input text) {
    return std::static_pointer_cast<R>(ReadRecord(text, R::JsonType()));
}

template <class L> std::shared_ptr<L> ListFromJson(Input text) {
    using E = typename L::value_type::element_type;
    TypedListBuilder<E> built;
    if (!ReadArray(text, E::JsonType(), built))
        return nullptr;
    return std::make_shared<L>(std::move(built.items));
}

} // namespace Json
