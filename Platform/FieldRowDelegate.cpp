/*
 * Paints a row's list of texts as columns over the style's usual item background, and asks for
 * enough width to hold them. Both methods read the fields role of the index and leave a row
 * without a string list to the base class. Widths follow the view's font, so the columns line up
 * from row to row.
 */
#include "Platform/FieldRowDelegate.h"

#include "Platform/ObservableListModel.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace Platform {

namespace {
constexpr int Gap = 12;
}

FieldRowDelegate::FieldRowDelegate(std::vector<int> columnChars, QObject* parent)
    : QStyledItemDelegate(parent), columnChars_(std::move(columnChars)) {}

void FieldRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const QVariant fields = index.data(ObservableListModelBase::FieldsRole);
    if (fields.typeId() != QMetaType::QStringList) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    // Cleared after initStyleOption, which fills in the text; otherwise the style would draw the
    // item's text beneath the columns.
    background.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

    const QStringList texts = fields.toStringList();
    const int charWidth = option.fontMetrics.averageCharWidth();
    const QPalette::ColorRole role =
        option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
    QRect cell = option.rect.adjusted(6, 0, -6, 0);
    painter->save();
    painter->setPen(option.palette.color(role));
    for (int i = 0; i < texts.size() && cell.width() > 0; ++i) {
        // The last text, or the first one beyond the configured columns, takes all the width left.
        // With columns of 10 and 20 characters, 7 pixels each, and a cell 288 wide, three texts
        // get 70, 140 and 54 pixels, with 12 between them.
        const bool last = i + 1 >= texts.size() || static_cast<std::size_t>(i) >= columnChars_.size();
        const int width = last
                              ? cell.width()
                              : std::min(cell.width(), columnChars_[static_cast<std::size_t>(i)] * charWidth);
        const QRect box(cell.left(), cell.top(), width, cell.height());
        // Plain text: drawText interprets no markup.
        painter->drawText(box, Qt::AlignVCenter | Qt::AlignLeft,
                          option.fontMetrics.elidedText(texts[i], Qt::ElideRight, width));
        // Moving the left edge keeps the right one, so the cell shrinks until the loop ends for
        // lack of room.
        cell.setLeft(cell.left() + width + Gap);
    }
    painter->restore();
}

QSize FieldRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QVariant fields = index.data(ObservableListModelBase::FieldsRole);
    if (fields.typeId() == QMetaType::QStringList) {
        int chars = 0;
        for (int c : columnChars_)
            chars += c;
        // Columns of 10 and 20 characters at 7 pixels ask for 210 + 24 = 234, unless the base hint
        // is wider.
        size.setWidth(std::max(size.width(), chars * option.fontMetrics.averageCharWidth() +
                                                 Gap * static_cast<int>(columnChars_.size())));
    }
    return size;
}

} // namespace Platform
