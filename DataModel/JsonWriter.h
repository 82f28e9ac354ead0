#pragma once

// Writing the JSON form of the records and of the flat key-value bodies.

#include "DataModel/Json.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Json {

template <class R> std::string ToJson(const R& record) {
    std::string out;
    R::JsonType().writeObject(static_cast<const void*>(&record), out);
    return out;
}

template <class L>
requires RecordList<L> std::string ListToJson(const L& list) {
    std::string out;
    out.push_back('[');
    bool first = true;
    for (const auto& item : list) {
        if (!first)
            out.push_back(',');
        first = false;
        writeValue(item, out);
    }
    out.push_back(']');
    return out;
}

// A flat key-value body: text values under unique keys, written in the order the keys were added.
class FlatBody {
public:
    // Adding a key that is already present is a programming error.
    void Add(std::string key, std::optional<std::string> value);
    [[nodiscard]] const std::vector<std::pair<std::string, std::optional<std::string>>>& entries() const {
        return entries_;
    }
    [[nodiscard]] std::string ToJson() const;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> entries_;
};

} // namespace Json
