#pragma once

#include "Platform/ObservableListModel.h"

#include <QAbstractItemView>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QObject>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Platform {

// Tells `handler` which items each selection change of the view added and which it removed, as the items
// its rows show, in row order within each range. The view's model must be an ObservableListModel<T>;
// `context` owns the connection.
template <class T>
void OnSelectionChanged(QAbstractItemView* view, QObject* context,
                        std::function<void(const std::vector<std::shared_ptr<T>>& added,
                                           const std::vector<std::shared_ptr<T>>& removed)>
                            handler) {
    auto* model = dynamic_cast<ObservableListModel<T>*>(view->model());
    if (!model)
        throw std::logic_error("A list whose selection is followed needs an ObservableListModel");
    const auto itemsOf = [model](const QItemSelection& selection) {
        std::vector<std::shared_ptr<T>> items;
        for (const QItemSelectionRange& range : selection)
            for (int row = range.top(); row <= range.bottom(); ++row)
                if (auto item = model->ItemAt(row))
                    items.push_back(std::move(item));
        return items;
    };
    QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, context,
                     [itemsOf, handler = std::move(handler)](const QItemSelection& selected,
                                                             const QItemSelection& deselected) {
                         handler(itemsOf(selected), itemsOf(deselected));
                     });
}

// The rows 0 to count-1 for which `selected` holds, as one range per run of neighbouring rows.
[[nodiscard]] QItemSelection RowRanges(const QAbstractItemModel& model, int count,
                                       const std::function<bool(int row)>& selected);

// Makes the view's selection exactly those rows, in one change of the selection.
void SelectRows(QAbstractItemView* view, const std::function<bool(int row)>& selected);

} // namespace Platform
