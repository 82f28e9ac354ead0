#pragma once

#include "Platform/ObservableList.h"

#include <QAbstractListModel>
#include <QIcon>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace Platform {

// What bindings need of a list model without knowing its item type. Items travel as a QVariant holding
// the item's std::shared_ptr<T>; a list as one holding std::shared_ptr<ObservableList<T>>.
class ObservableListModelBase : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // Holds the item's std::shared_ptr<T>.
    static constexpr int ItemRole = Qt::UserRole;
    // The fields a row shows side by side (a QStringList), when the model has a fields function.
    static constexpr int FieldsRole = Qt::UserRole + 1;

    // Invalid for a row that the model does not have.
    [[nodiscard]] virtual QVariant ItemValue(int row) const = 0;
    // The first row showing that very object; -1 for any other value, also an equal copy.
    [[nodiscard]] virtual int RowOfValue(const QVariant& item) const = 0;
    // A value that holds no list of the model's item type shows no list.
    virtual void SetListValue(const QVariant& list) = 0;
    [[nodiscard]] virtual QVariant ListValue() const = 0;
};

// Shows an observable list in a list view or a combo box and follows its announcements. The model keeps
// its own copy of the row order, so a view never sees the list ahead of the notices.
template <class T> class ObservableListModel final : public ObservableListModelBase {
public:
    using Item = std::shared_ptr<T>;
    using List = ObservableList<T>;
    using TextFunction = std::function<QString(const T&)>;
    using IconFunction = std::function<QIcon(const T&)>;
    using FieldsFunction = std::function<QStringList(const T&)>;

    explicit ObservableListModel(TextFunction text, QObject* parent = nullptr)
        : ObservableListModelBase(parent), text_(std::move(text)) {}
    ObservableListModel(std::shared_ptr<List> list, TextFunction text, QObject* parent = nullptr)
        : ObservableListModel(std::move(text), parent) {
        SetList(std::move(list));
    }
    ~ObservableListModel() override { detach(); }

    // A list member of a shared object can be passed with the aliasing constructor of std::shared_ptr.
    void SetList(std::shared_ptr<List> list) {
        beginResetModel();
        detach();
        list_ = std::move(list);
        if (list_) {
            inserted_ = list_->Inserted.Subscribe([this](std::size_t i, std::size_t n) { onInserted(i, n); });
            removed_ = list_->Removed.Subscribe([this](std::size_t i, std::size_t n) { onRemoved(i, n); });
            reset_ = list_->Reset.Subscribe([this] { onReset(); });
            changed_ = list_->Changed.Subscribe([this](std::size_t i, std::size_t n) { onChanged(i, n); });
            rows_ = list_->items();
        }
        endResetModel();
    }
    [[nodiscard]] const std::shared_ptr<List>& GetList() const { return list_; }

    void SetIcon(IconFunction icon) {
        icon_ = std::move(icon);
        if (!rows_.empty())
            Q_EMIT dataChanged(index(0), index(rowCount() - 1), {Qt::DecorationRole});
    }

    void SetFields(FieldsFunction fields) {
        fields_ = std::move(fields);
        if (!rows_.empty())
            Q_EMIT dataChanged(index(0), index(rowCount() - 1), {FieldsRole});
    }

    [[nodiscard]] Item ItemAt(int row) const {
        return row >= 0 && static_cast<std::size_t>(row) < rows_.size() ? rows_[static_cast<std::size_t>(row)]
                                                                        : Item();
    }
    [[nodiscard]] int RowOf(const Item& item) const {
        if (!item)
            return -1;
        for (std::size_t i = 0; i < rows_.size(); ++i)
            if (rows_[i] == item)
                return static_cast<int>(i);
        return -1;
    }

    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }

    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override {
        const Item item = ItemAt(index.row());
        if (!item || index.column() != 0)
            return {};
        switch (role) {
        case Qt::DisplayRole:
        // A row shown by its icon alone still tells its text on hover and to a screen reader.
        case Qt::ToolTipRole:
        case Qt::AccessibleTextRole:
            return text_ ? text_(*item) : QString();
        case Qt::DecorationRole:
            return icon_ ? QVariant(icon_(*item)) : QVariant();
        case ItemRole:
            return QVariant::fromValue(item);
        case FieldsRole:
            return fields_ ? QVariant(fields_(*item)) : QVariant();
        default:
            return {};
        }
    }

    [[nodiscard]] QVariant ItemValue(int row) const override {
        const Item item = ItemAt(row);
        return item ? QVariant::fromValue(item) : QVariant();
    }
    [[nodiscard]] int RowOfValue(const QVariant& item) const override {
        return item.metaType() == QMetaType::fromType<Item>() ? RowOf(item.value<Item>()) : -1;
    }
    void SetListValue(const QVariant& list) override {
        using Shared = std::shared_ptr<List>;
        SetList(list.metaType() == QMetaType::fromType<Shared>() ? list.value<Shared>() : Shared());
    }
    [[nodiscard]] QVariant ListValue() const override {
        return list_ ? QVariant::fromValue(list_) : QVariant();
    }

private:
    void onInserted(std::size_t first, std::size_t count) {
        if (count == 0)
            return;
        beginInsertRows(QModelIndex(), static_cast<int>(first), static_cast<int>(first + count - 1));
        const auto& items = list_->items();
        rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(first),
                     items.begin() + static_cast<std::ptrdiff_t>(first),
                     items.begin() + static_cast<std::ptrdiff_t>(first + count));
        endInsertRows();
    }
    void onRemoved(std::size_t first, std::size_t count) {
        if (count == 0)
            return;
        beginRemoveRows(QModelIndex(), static_cast<int>(first), static_cast<int>(first + count - 1));
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(first),
                    rows_.begin() + static_cast<std::ptrdiff_t>(first + count));
        endRemoveRows();
    }
    void onChanged(std::size_t first, std::size_t count) {
        if (count == 0 || first + count > rows_.size())
            return;
        Q_EMIT dataChanged(index(static_cast<int>(first)), index(static_cast<int>(first + count - 1)));
    }
    void onReset() {
        beginResetModel();
        rows_ = list_->items();
        endResetModel();
    }
    void detach() {
        if (!list_)
            return;
        list_->Inserted.Unsubscribe(inserted_);
        list_->Removed.Unsubscribe(removed_);
        list_->Reset.Unsubscribe(reset_);
        list_->Changed.Unsubscribe(changed_);
        rows_.clear();
    }

    TextFunction text_;
    IconFunction icon_;
    FieldsFunction fields_;
    std::shared_ptr<List> list_;
    std::vector<Item> rows_;
    typename Event<>::Token inserted_ = 0, removed_ = 0, reset_ = 0, changed_ = 0;
};

} // namespace Platform
