#pragma once

#include "Platform/Event.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Platform {

// A list of shared records that announces its changes, so that views follow it.
template <class T> class ObservableList {
public:
    using value_type = std::shared_ptr<T>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    ObservableList() = default;
    explicit ObservableList(std::vector<value_type> items) : items_(std::move(items)) {}
    ObservableList(const ObservableList&) = delete;
    ObservableList& operator=(const ObservableList&) = delete;

    // first index, count
    Event<std::size_t, std::size_t> Inserted;
    Event<std::size_t, std::size_t> Removed;
    Event<> Reset;
    // An entry's shown contents changed in place (first index, count).
    Event<std::size_t, std::size_t> Changed;

    [[nodiscard]] std::size_t size() const { return items_.size(); }
    [[nodiscard]] bool empty() const { return items_.empty(); }
    [[nodiscard]] const value_type& at(std::size_t i) const { return items_.at(i); }
    [[nodiscard]] const value_type& operator[](std::size_t i) const { return items_[i]; }
    [[nodiscard]] const_iterator begin() const { return items_.begin(); }
    [[nodiscard]] const_iterator end() const { return items_.end(); }
    [[nodiscard]] const std::vector<value_type>& items() const { return items_; }

    void push_back(value_type item) { insert(items_.size(), std::move(item)); }

    void insert(std::size_t index, value_type item) {
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
        Inserted.Raise(index, 1);
    }

    void removeAt(std::size_t index) {
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        Removed.Raise(index, 1);
    }

    // Removes the first entry that is this very object; false when it is not in the list.
    bool remove(const value_type& item) {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (items_[i] == item) {
                removeAt(i);
                return true;
            }
        }
        return false;
    }

    // Announces that the entry at `index` changed in place, so that views show it anew.
    void NotifyChanged(std::size_t index) { Changed.Raise(index, 1); }

    void clear() {
        items_.clear();
        Reset.Raise();
    }

    void assign(std::vector<value_type> items) {
        items_ = std::move(items);
        Reset.Raise();
    }

private:
    std::vector<value_type> items_;
};

} // namespace Platform
