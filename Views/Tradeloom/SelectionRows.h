#pragma once

#include "DataModel/SelectionModel.h"
#include "Platform/ListIndex.h"
#include "Platform/ObservableListModel.h"
#include "ViewModels/SelectionViewModel.h"

#include <QListView>

namespace Views::Tradeloom {

// The rows of a filter page in its list: code and name side by side, several selected at once, and every
// row added to or removed from the selection marked in its IsSelected. A row is the list's own object;
// only an item the list does not hold is matched by its code.
class SelectionRows final {
public:
    explicit SelectionRows(QListView* view);
    ~SelectionRows();
    SelectionRows(const SelectionRows&) = delete;
    SelectionRows& operator=(const SelectionRows&) = delete;

    void Show(const SelectionList& rows);
    // Selects exactly the rows whose IsSelected is true, by ranges, in one change.
    void SelectMarkedRows();

private:
    QListView* view_;
    Platform::ObservableListModel<SelectionModel>* model_;
    Platform::ListIndex<SelectionModel, Text> index_;
    QObject context_;
};

} // namespace Views::Tradeloom
