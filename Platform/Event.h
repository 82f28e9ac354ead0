#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Platform {

// A multicast event: handlers run synchronously in subscription order. Raising works on the handler list
// taken when it starts, so a handler that subscribes or unsubscribes during a notification changes the next
// notification only. A handler may carry a key (usually the subscriber's address); unsubscribing by key
// removes the last subscription with that key, as removing an equal delegate does.
template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Token Subscribe(Handler handler, const void* key = nullptr) {
        auto next = std::make_shared<List>(list_ ? *list_ : List{});
        const Token token = ++lastToken_;
        next->push_back(Entry{token, key, std::move(handler)});
        list_ = std::move(next);
        return token;
    }

    void Unsubscribe(Token token) {
        removeLastWhere([token](const Entry& e) { return e.token == token; });
    }

    void UnsubscribeKey(const void* key) {
        removeLastWhere([key](const Entry& e) { return e.key == key; });
    }

    [[nodiscard]] bool HasSubscribers() const { return list_ && !list_->empty(); }

    void Raise(Args... args) const {
        const std::shared_ptr<const List> snapshot = list_;
        if (!snapshot || snapshot->empty())
            return;
        for (const Entry& e : *snapshot)
            e.handler(args...);
    }

private:
    struct Entry {
        Token token;
        const void* key;
        Handler handler;
    };
    using List = std::vector<Entry>;

    template <class Pred> void removeLastWhere(Pred pred) {
        if (!list_)
            return;
        for (auto it = list_->rbegin(); it != list_->rend(); ++it) {
            if (pred(*it)) {
                auto next = std::make_shared<List>(*list_);
                next->erase(next->begin() + (std::distance(it, list_->rend()) - 1));
                list_ = std::move(next);
                return;
            }
        }
    }

    std::shared_ptr<const List> list_;
    Token lastToken_ = 0;
};

} // namespace Platform
