/*
 * Ties a list view to a selection list in both directions: selecting in the view writes IsSelected
 * into the rows, and SelectMarkedRows turns those marks back into the view's selection. Show has
 * to come first, since it supplies the list that both directions work on.
 */
#include "Views/Tradeloom/SelectionRows.h"

#include "Platform/FieldRowDelegate.h"
#include "Platform/ListSelection.h"

namespace Views::Tradeloom {

namespace {

QString text(const Text& value) {
    return value ? QString::fromStdString(*value) : QString();
}

} // namespace

SelectionRows::SelectionRows(QListView* view)
    : view_(view),
      model_(new Platform::ObservableListModel<SelectionModel>(
          [](const SelectionModel& row) -> QString { return text(row.Code) + u' ' + text(row.Name); }, view)),
      index_([](const SelectionModel& row) -> std::optional<Text> { return row.Code; }) {
    // The delegate gets code and name as separate fields, whereas the model's plain text joins
    // them with a space, as in "W1 Main".
    model_->SetFields([](const SelectionModel& row) { return QStringList{text(row.Code), text(row.Name)}; });
    view_->setModel(model_);
    view_->setItemDelegate(new Platform::FieldRowDelegate({14}, view_));
    view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view_->setUniformItemSizes(true);
    Platform::OnSelectionChanged<SelectionModel>(
        view_, &context_,
        [this](const std::vector<std::shared_ptr<SelectionModel>>& added,
               const std::vector<std::shared_ptr<SelectionModel>>& removed) {
            for (const auto& item : added)
                if (const auto row = index_.Find(item))
                    row->IsSelected = true;
            for (const auto& item : removed)
                if (const auto row = index_.Find(item))
                    row->IsSelected = false;
        });
}

SelectionRows::~SelectionRows() = default;

void SelectionRows::Show(const SelectionList& rows) {
    // The index goes first, so that a selection change raised while the model takes the list is
    // already looked up among the new rows.
    index_.SetList(rows);
    model_->SetList(rows);
}

void SelectionRows::SelectMarkedRows() {
    const SelectionList& rows = model_->GetList();
    // There is no list before the first Show.
    if (!rows)
        return;
    // With the marks true, false, true, rows 0 and 2 are selected; a null entry is not.
    Platform::SelectRows(view_, [&rows](int row) {
        const auto& item = rows->at(static_cast<std::size_t>(row));
        return item && item->IsSelected;
    });
}

} // namespace Views::Tradeloom
