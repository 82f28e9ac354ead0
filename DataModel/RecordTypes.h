#pragma once

#include "DataModel/Types.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <map>

// Member types of the records that never travel as JSON.
using DateTime = std::chrono::system_clock::time_point;
using OptDateTime = std::optional<DateTime>;
using IntListPtr = std::shared_ptr<std::vector<Int32>>;
using TextListPtr = std::shared_ptr<std::vector<Text>>;
using ObjectMapPtr = std::shared_ptr<std::map<std::string, nlohmann::json>>;
using TextMapPtr = std::shared_ptr<std::map<std::string, Text>>;

// A member that is computed when read: the interface has a getter only, the record no field.
#define TL_INTERFACE_COMPUTED(type, name) [[nodiscard]] virtual type get##name() const = 0;
#define TL_INTERFACE_COMPUTED_IMPL(type, name)                                                               \
    [[nodiscard]] type get##name() const override {                                                          \
        return name();                                                                                       \
    }
#define TL_NO_FIELD(type, name)

#define TL_DECLARE_INTERFACE(Interface)                                                                      \
    class Interface {                                                                                        \
    public:                                                                                                  \
        TL_INTERFACE_BASE(Interface)                                                                         \
        TL_MEMBERS_##Interface(TL_INTERFACE_MEMBER)                                                          \
    };

#define TL_DECLARE_PLAIN_RECORD(Record)                                                                      \
    class Record {                                                                                           \
    public:                                                                                                  \
        TL_MEMBERS_##Record(TL_FIELD)                                                                        \
    };

// The fields of a record and its interface's accessors over them.
#define TL_RECORD_MEMBERS(Record, Interface)                                                                 \
    TL_MEMBERS_##Record(TL_FIELD) TL_MEMBERS_##Interface(TL_INTERFACE_IMPL)

#define TL_DECLARE_RECORD(Record, Interface)                                                                 \
    class Record : public Interface {                                                                        \
    public:                                                                                                  \
        TL_RECORD_MEMBERS(Record, Interface)                                                                 \
    };
