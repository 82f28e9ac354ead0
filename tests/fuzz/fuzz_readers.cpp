// libFuzzer target over every reader of a record that arrives from outside. Per input: no crash and no
// sanitizer report; a text that is not JSON is never accepted; the verdict and what is read do not depend
// on the bytes after the text; what is read, written and read again gives the same values.
#include "DataModel/AdvancedAttributeMappingModel.h"
#include "DataModel/ComboModel.h"
#include "DataModel/ComboModelInt.h"
#include "DataModel/Json.h"
#include "DataModel/RESTStoreModel.h"
#include "DataModel/SAPSessionModel.h"
#include "DataModel/SelectionModel.h"
#include "DataModel/SelectionModelWithFilter.h"
#include "ViewModels/StoreTreeViewModel.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// What a reader made of a text, written back as JSON; absent when it refused the text.
using Verdict = std::optional<std::string>;
using Reader = std::function<Verdict(const Json::Input&)>;

template <class F> Verdict refusedOr(F&& read) {
    try {
        return read();
    } catch (const Json::ReadError&) {
        return std::nullopt;
    }
}

template <class T> Reader listReader() {
    return [](const Json::Input& in) {
        return refusedOr([&]() -> Verdict {
            const auto list = Json::ListFromJson<List<T>>(in);
            return list ? Json::ListToJson(*list) : std::string("null");
        });
    };
}

template <class T> Reader recordReader() {
    return [](const Json::Input& in) {
        return refusedOr([&]() -> Verdict {
            const auto record = Json::FromJson<T>(in);
            return record ? Json::ToJson(*record) : std::string("null");
        });
    };
}

// The service's token reply: the access_token text, or the first member's.
Verdict serviceToken(const Json::Input& in) {
    return refusedOr([&]() -> Verdict {
        const std::optional<std::string> token = Json::ReadMemberText(in, "access_token");
        std::string out = "{\"access_token\":";
        if (token)
            Json::AppendString(out, *token);
        else
            out += "null";
        return out + "}";
    });
}

// The shop's token reply: one JSON string.
Verdict shopToken(const Json::Input& in) {
    return refusedOr([&]() -> Verdict {
        std::string out;
        Json::AppendString(out, Json::ReadString(in));
        return out;
    });
}

const std::vector<std::pair<const char*, Reader>>& readers() {
    static const std::vector<std::pair<const char*, Reader>> all = {
        {"store list", listReader<StoreTreeViewModel>()},
        {"value list", listReader<ComboModel>()},
        {"numbered value list", listReader<ComboModelInt>()},
        {"selection list", listReader<SelectionModel>()},
        {"selection with filters", recordReader<SelectionModelWithFilter>()},
        {"attribute mappings", listReader<AdvancedAttributeMappingModel>()},
        {"website list", listReader<RESTStoreModel>()},
        {"ERP session", recordReader<SAPSessionModel>()},
        {"service token", serviceToken},
        {"shop token", shopToken},
    };
    return all;
}

[[noreturn]] void finding(const char* reader, const char* what) {
    std::fprintf(stderr, "%s reader: %s\n", reader, what);
    std::abort();
}

// The text in a buffer with room for the reader's look past its end, filled with `after`.
Verdict readPadded(const Reader& read, std::string_view text, char after) {
    std::string buffer(text);
    buffer.append(64, after);
    return read(Json::Input(buffer.data(), text.size(), buffer.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool isJson = nlohmann::json::accept(text);
    for (const auto& [name, read] : readers()) {
        const Verdict blank = readPadded(read, text, ' ');
        if (readPadded(read, text, '"') != blank || readPadded(read, text, ']') != blank ||
            read(Json::Input(text)) != blank)
            finding(name, "the verdict depends on the bytes after the text");
        if (!blank)
            continue;
        if (!isJson)
            finding(name, "a text that is not JSON was accepted");
        if (!nlohmann::json::accept(*blank))
            finding(name, "what was written is not JSON");
        if (read(Json::Input(*blank)) != blank)
            finding(name, "what was written reads back to other values");
    }
    return 0;
}
