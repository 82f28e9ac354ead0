#pragma once

#include "Platform/ObservableList.h"

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace Platform {

// Finds an item of an observable list in one lookup: the item itself when the list holds that very
// object, else the first item with the same key. Each index is rebuilt on its first use after the list
// changed; the one by key only when an item that the list does not hold is looked up.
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
        changed();
        if (!list_)
            return;
        inserted_ = list_->Inserted.Subscribe([this](std::size_t, std::size_t) { changed(); });
        removed_ = list_->Removed.Subscribe([this](std::size_t, std::size_t) { changed(); });
        reset_ = list_->Reset.Subscribe([this] { changed(); });
    }

    [[nodiscard]] std::shared_ptr<T> Find(const std::shared_ptr<T>& item) {
        if (!item || !list_)
            return nullptr;
        rebuildHeld();
        if (held_.count(item.get()))
            return item;
        const std::optional<Key> key = key_(*item);
        if (!key)
            return nullptr;
        rebuildByKey();
        const auto found = byKey_.find(*key);
        return found != byKey_.end() ? found->second : nullptr;
    }

private:
    void rebuildHeld() {
        if (!heldDirty_)
            return;
        held_.clear();
        held_.reserve(list_->size());
        for (const auto& item : *list_)
            if (item)
                held_.insert(item.get());
        heldDirty_ = false;
    }

    void rebuildByKey() {
        if (!byKeyDirty_)
            return;
        byKey_.clear();
        for (const auto& item : *list_)
            if (item)
                if (std::optional<Key> key = key_(*item))
                    byKey_.emplace(std::move(*key), item); // keeps the first of equal keys
        byKeyDirty_ = false;
    }

    void changed() { heldDirty_ = byKeyDirty_ = true; }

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
    bool heldDirty_ = true;
    bool byKeyDirty_ = true;
    typename Event<>::Token inserted_ = 0, removed_ = 0, reset_ = 0;
};

} // namespace Platform
