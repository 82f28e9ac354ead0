#pragma once

#include <QStyledItemDelegate>

#include <vector>

namespace Platform {

// Paints a row of an ObservableListModel that has a fields function as its fields side by side, each in a
// column of its own width (in average characters of the view's font; the last takes what is left).
// Rows without fields are painted as usual.
class FieldRowDelegate final : public QStyledItemDelegate {
public:
    FieldRowDelegate(std::vector<int> columnChars, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    std::vector<int> columnChars_;
};

} // namespace Platform
