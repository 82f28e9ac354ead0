#include "Platform/ListItems.h"

#include <QListWidget>

#include <stdexcept>

namespace Platform {

namespace {

constexpr int NameRole = Qt::UserRole + 1;

} // namespace

void SetItemName(QListWidgetItem* item, const QString& name) {
    item->setData(NameRole, name);
}

QString ItemName(const QListWidgetItem* item) {
    return item ? item->data(NameRole).toString() : QString();
}

BindingTarget EnabledOf(QListWidgetItem* item) {
    QListWidget* list = item->listWidget();
    if (!list)
        throw std::logic_error("A bound list item needs its list widget");
    const auto enabled = [item] { return item->flags().testFlag(Qt::ItemIsEnabled); };
    return BindingTarget{list,
                         [item, enabled](const QVariant& value) {
                             if (value.isValid() && enabled() != value.toBool())
                                 item->setFlags(item->flags().setFlag(Qt::ItemIsEnabled, value.toBool()));
                         },
                         [enabled] { return std::optional<QVariant>(enabled()); },
                         [list, item](QObject* context, std::function<void()> changed) {
                             // Any change of the item's data or flags; the binding hands back only a new
                             // state.
                             QObject::connect(list, &QListWidget::itemChanged, context,
                                              [item, changed](QListWidgetItem* which) {
                                                  if (which == item)
                                                      changed();
                                              });
                         },
                         UpdateTrigger::PropertyChanged,
                         QMetaType::Bool};
}

} // namespace Platform
