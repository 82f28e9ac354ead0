#include "Platform/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTextDocument>

#include <map>

namespace Platform {

namespace {

constexpr char RoleProperty[] = "messageLineRole";
constexpr char ItemStatesProperty[] = "reportsItemStates";

QString plainText(const QLabel* label) {
    const QString text = label->text();
    const Qt::TextFormat format = label->textFormat();
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text)))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

class MessageLineAccessible final : public QAccessibleWidget {
public:
    explicit MessageLineAccessible(QLabel* line) : QAccessibleWidget(line, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        const auto* line = static_cast<const QLabel*>(widget());
        const QString shown = plainText(line);
        const QString role = line->property(RoleProperty).toString();
        if (shown.isEmpty() || role.isEmpty())
            return shown;
        return role + QStringLiteral(": ") + shown;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }
};

class ItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ItemAccessible(QListView* list, const QModelIndex& index) : list_(list), index_(index) {}

    [[nodiscard]] QModelIndex Index() const { return index_; }

    bool isValid() const override { return list_ && index_.isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(list_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text kind) const override {
        if (!isValid())
            return {};
        if (kind == QAccessible::Name) {
            const QVariant named = index_.data(Qt::AccessibleTextRole);
            return named.isValid() ? named.toString() : index_.data(Qt::DisplayRole).toString();
        }
        if (kind == QAccessible::Description)
            return index_.data(Qt::AccessibleDescriptionRole).toString();
        return {};
    }

    QRect rect() const override {
        if (!isValid())
            return {};
        return list_->visualRect(index_).translated(list_->viewport()->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const Qt::ItemFlags flags = index_.flags();
        if (!list_->isVisible() || !list_->viewport()->rect().intersects(list_->visualRect(index_)))
            state.invisible = true;
        if (flags.testFlag(Qt::ItemIsSelectable)) {
            state.selectable = true;
            state.focusable = true;
            state.multiSelectable = list_->selectionMode() == QAbstractItemView::MultiSelection;
            state.extSelectable = list_->selectionMode() == QAbstractItemView::ExtendedSelection;
        }
        if (list_->selectionModel() && list_->selectionModel()->isSelected(index_))
            state.selected = true;
        if (list_->currentIndex() == index_)
            state.focused = true;
        if (!chooseable())
            state.disabled = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override {
        return chooseable() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& name) override {
        if (name == pressAction() && chooseable() && list_->selectionModel())
            list_->selectionModel()->setCurrentIndex(index_, QItemSelectionModel::ClearAndSelect);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    [[nodiscard]] bool chooseable() const {
        return isValid() && list_->isEnabled() && index_.flags().testFlag(Qt::ItemIsEnabled);
    }

    QPointer<QListView> list_;
    QPersistentModelIndex index_;
};

class ListAccessible final : public QAccessibleWidget {
public:
    explicit ListAccessible(QListView* list) : QAccessibleWidget(list, QAccessible::List) {}
    ~ListAccessible() override {
        for (const auto& [row, id] : items_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override {
        const QAbstractItemModel* model = list()->model();
        return model ? model->rowCount(list()->rootIndex()) : 0;
    }

    QAccessibleInterface* child(int row) const override {
        if (row < 0 || row >= childCount())
            return nullptr;
        const QModelIndex index = list()->model()->index(row, list()->modelColumn(), list()->rootIndex());
        if (const auto found = items_.find(row); found != items_.end()) {
            auto* kept = dynamic_cast<ItemAccessible*>(QAccessible::accessibleInterface(found->second));
            if (kept && kept->Index() == index)
                return kept;
            // The row holds another item since: the rows moved or were replaced.
            QAccessible::deleteAccessibleInterface(found->second);
            items_.erase(found);
        }
        auto* item = new ItemAccessible(list(), index);
        items_[row] = QAccessible::registerAccessibleInterface(item);
        return item;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* item = dynamic_cast<const ItemAccessible*>(child);
        if (!item || !item->isValid() || item->Index().parent() != list()->rootIndex())
            return -1;
        return item->Index().row();
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        const QModelIndex index = list()->indexAt(list()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? child(index.row()) : nullptr;
    }

    QAccessibleInterface* focusChild() const override {
        const QModelIndex current = list()->currentIndex();
        return list()->hasFocus() && current.isValid() ? child(current.row()) : nullptr;
    }

private:
    [[nodiscard]] QListView* list() const { return static_cast<QListView*>(widget()); }

    mutable std::map<int, QAccessible::Id> items_;
};

QAccessibleInterface* makeInterface(const QString& className, QObject* object) {
    // Asked once per class up the object's hierarchy: answer for its own class only.
    if (!object || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    if (auto* line = qobject_cast<QLabel*>(object); line && line->property(RoleProperty).isValid())
        return new MessageLineAccessible(line);
    if (auto* list = qobject_cast<QListView*>(object); list && list->property(ItemStatesProperty).toBool())
        return new ListAccessible(list);
    return nullptr;
}

// Setting a form's properties may already have made Qt's own interface for the widget; the next query
// then makes ours.
void adopt(QWidget* widget, const char* property, const QVariant& value) {
    static const bool installed = (QAccessible::installFactory(&makeInterface), true);
    (void)installed;
    widget->setProperty(property, value);
    QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(widget);
    if (existing && !dynamic_cast<MessageLineAccessible*>(existing) &&
        !dynamic_cast<ListAccessible*>(existing))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

} // namespace

void MakeMessageLine(QLabel* line, const QString& role) {
    if (IsMessageLine(line))
        return;
    adopt(line, RoleProperty, role.isEmpty() ? line->accessibleName() : role);
    // Qt tells of a label's new text only while the label has no fixed name.
    line->setAccessibleName(QString());
}

bool IsMessageLine(const QWidget* widget) {
    return qobject_cast<const QLabel*>(widget) && widget->property(RoleProperty).isValid();
}

void ReportItemStates(QListView* list) {
    adopt(list, ItemStatesProperty, true);
}

} // namespace Platform
