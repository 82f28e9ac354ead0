#pragma once

#include <optional>
#include <string>
#include <utility>

// What a read yielded and, when it failed, why. On a failure the value is the operation's failure value
// (an empty list, a new record, false), so callers that only take the value see what they always saw,
// while a page can tell "the list is empty" from "the list could not be loaded".
template <class T> struct ReadResult {
    T Value{};
    // One readable line; absent when the read succeeded.
    std::optional<std::string> Failure;

    [[nodiscard]] bool Succeeded() const { return !Failure.has_value(); }

    [[nodiscard]] static ReadResult Success(T value) { return ReadResult{std::move(value), std::nullopt}; }
    [[nodiscard]] static ReadResult Failed(T failureValue, std::string reason) {
        return ReadResult{std::move(failureValue), std::move(reason)};
    }
};
