#pragma once

#include "Platform/ObservableList.h"

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace Platform {

// Finds an item of an observable list in one lookup: the item itself when the list holds that very
// object, else the first item with the same key. The index is rebuilt on the first lookup after the list
// changed.
template <class T, class Key> class ListIndex {
public:
    using List = ObservableList<T>;
    // An item without a key (nullopt) is never found by key.
    using KeyFunction = std::function<std::optional<Key>(const T&)>;

    explicit ListIndex(KeyFunction key) : key_(std::move(key)) {}
    ~ListIndex() { detach(); }
    ListIndex(const ListIndex&) = delete;
    ListIndex& operator=(const ListIndex&) = delete;

    void SetList(std::shared_ptr<List> list) {
        detach();
        list_ = std::move(list);
        dirty_ = true;
        if (!list_)
            return;
        inserted_ = list_->Inserted.Subscribe([this](std::size_t, std::size_t) { dirty_ = true; });
        removed_ = list_->Removed.Subscribe([this](std::size_t, std::size_t) { dirty_ = true; });
        reset_ = list_->Reset.Subscribe([this] { dirty_ = true; });
    }

    [[nodiscard]] std::shared_ptr<T> Find(const std::shared_ptr<T>& item) {
        if (!item || !list_)
            return nullptr;
        rebuild();
        if (held_.count(item.get()))
            return item;
        const std::optional<Key> key = key_(*item);
        if (!key)
            return nullptr;
        const auto found = byKey_.find(*key);
        return found != byKey_.end() ? found->second : nullptr;
    }

private:
    void rebuild() {
        if (!dirty_)
            return;
        held_.clear();
        byKey_.clear();
        held_.reserve(list_->size());
        for (const auto& item : *list_) {
            if (!item)
                continue;
            held_.insert(item.get());
            if (std::optional<Key> key = key_(*item))
                byKey_.emplace(std::move(*key), item); // keeps the first of equal keys
        }
        dirty_ = false;
    }

    void detach() {
        if (!list_)
            return;
        list_->Inserted.Unsubscribe(inserted_);
        list_->Removed.Unsubscribe(removed_);
        list_->Reset.Unsubscribe(reset_);
    }

    KeyFunction key_;
    std::shared_ptr<List> list_;
    std::unordered_set<const T*> held_;
    std::unordered_map<Key, std::shared_ptr<T>> byKey_;
    bool dirty_ = true;
    typename Event<>::Token inserted_ = 0, removed_ = 0, reset_ = 0;
};

} // namespace Platform
