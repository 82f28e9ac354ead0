#include "Platform/ListSelection.h"

namespace Platform {

QItemSelection RowRanges(const QAbstractItemModel& model, int count,
                         const std::function<bool(int row)>& selected) {
    QItemSelection ranges;
    int row = 0;
    while (row < count) {
        if (!selected(row)) {
            ++row;
            continue;
        }
        const int first = row;
        while (row + 1 < count && selected(row + 1))
            ++row;
        ranges.append(QItemSelectionRange(model.index(first, 0), model.index(row, 0)));
        ++row;
    }
    return ranges;
}

void SelectRows(QAbstractItemView* view, const std::function<bool(int row)>& selected) {
    const QAbstractItemModel& model = *view->model();
    view->selectionModel()->select(RowRanges(model, model.rowCount(), selected),
                                   QItemSelectionModel::ClearAndSelect);
}

} // namespace Platform
