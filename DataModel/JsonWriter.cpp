#include "DataModel/JsonWriter.h"

#include "DataModel/Json.h"

#include <charconv>
#include <stdexcept>

namespace Json {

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
