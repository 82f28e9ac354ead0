#include "Platform/BindingTable.h"

#include "Platform/ObservableListModel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QTimer>

#include <stdexcept>

namespace Platform {

namespace {

// Calls a function whenever a signal that is known only by its meta method is emitted.
class SignalRelay final : public QObject {
    Q_OBJECT
public:
    SignalRelay(QObject* sender, const QMetaMethod& signal, QObject* context, std::function<void()> fired)
        : QObject(context), fired_(std::move(fired)) {
        const int slot = metaObject()->indexOfSlot("fire()");
        QObject::connect(sender, signal, this, metaObject()->method(slot));
    }

public Q_SLOTS:
    void fire() { fired_(); }

private:
    std::function<void()> fired_;
};

// Lists that their owner replaces without a notice: while the page shows, a box whose list is no longer
// the one its member holds is told, as a notice of the list's name would, so the entries show as soon as
// they arrive and no selection is written.
class ListArrivals final : public QObject {
public:
    ListArrivals(BindingSet& bindings, QWidget* parent) : QObject(parent), bindings_(bindings) {
        timer_.setInterval(100);
        connect(&timer_, &QTimer::timeout, this, [this] { look(); });
        timer_.start();
    }
    void Watch(QComboBox* box, BindingSource items, std::string name) {
        watched_.push_back(Watched{box, dynamic_cast<ObservableListModelBase*>(box->model()),
                                   std::move(items), std::move(name)});
    }

private:
    struct Watched {
        QComboBox* box;
        ObservableListModelBase* model;
        BindingSource items;
        std::string name;
    };
    void look() {
        const std::shared_ptr<INotifyPropertyChanged>& source = bindings_.GetSource();
        if (!source || !bindings_.IsInitialized())
            return;
        for (const Watched& w : watched_)
            if (w.model && w.box->isVisible() && w.model->ListValue() != w.items.get())
                source->propertyChangedEvent().Raise(source.get(), w.name);
    }

    BindingSet& bindings_;
    QTimer timer_;
    std::vector<Watched> watched_;
};

} // namespace

BindingTarget UserPropertyOf(QWidget* widget) {
    const QMetaProperty property = widget->metaObject()->userProperty();
    if (!property.isValid())
        throw std::logic_error(widget->objectName().toStdString() + " has no property that a person edits");
    UpdateTrigger trigger = UpdateTrigger::PropertyChanged;
    if (auto* box = qobject_cast<QLineEdit*>(widget); box && box->echoMode() == QLineEdit::Normal)
        trigger = UpdateTrigger::LostFocus;
    std::function<void(QObject*, std::function<void()>)> watch;
    if (property.hasNotifySignal())
        watch = [widget, signal = property.notifySignal()](QObject* context, std::function<void()> changed) {
            new SignalRelay(widget, signal, context, std::move(changed));
        };
    return BindingTarget{widget,
                         [widget, property](const QVariant& value) {
                             // An absent value shows as the property's empty value: no text, unchecked.
                             const QVariant shown = value.isValid() ? value : QVariant(property.metaType());
                             if (property.read(widget) != shown)
                                 property.write(widget, shown);
                         },
                         [widget, property] { return std::optional<QVariant>(property.read(widget)); },
                         std::move(watch),
                         trigger,
                         property.typeId()};
}

BindingTarget CodeChoiceOf(QComboBox* box, const std::vector<CodeChoice>& choices) {
    box->clear();
    for (const CodeChoice& choice : choices)
        box->addItem(choice.label, QVariant(choice.code));
    const int fixed = box->count();
    return BindingTarget{box,
                         [box, fixed](const QVariant& value) {
                             const std::optional<long long> code = WholeNumberOf(value);
                             int index = code ? box->findData(QVariant(*code)) : -1;
                             if (index < fixed) {
                                 while (box->count() > fixed)
                                     box->removeItem(fixed);
                                 if (code && index < 0) {
                                     box->addItem(QString::number(*code), QVariant(*code));
                                     index = fixed;
                                 }
                             }
                             if (box->currentIndex() != index)
                                 box->setCurrentIndex(index);
                         },
                         [box]() -> std::optional<QVariant> {
                             if (box->currentIndex() < 0)
                                 return std::nullopt;
                             return box->currentData();
                         },
                         [box](QObject* context, std::function<void()> changed) {
                             QObject::connect(box, &QComboBox::currentIndexChanged, context,
                                              [changed] { changed(); });
                         },
                         UpdateTrigger::PropertyChanged,
                         QMetaType::LongLong};
}

void BindTable(BindingSet& bindings, const QWidget& root, const std::vector<BindingRow>& rows,
               const MemberLookup& lookup) {
    const auto memberOf = [&lookup](const std::string& name) {
        std::optional<TableMember> member = lookup(name);
        if (!member)
            throw std::logic_error("The data context has no member " + name);
        return std::move(*member);
    };
    ListArrivals* arrivals = nullptr;
    for (const BindingRow& row : rows) {
        auto* widget = root.findChild<QWidget*>(QString::fromStdString(row.control));
        if (!widget)
            throw std::logic_error("The page has no control " + row.control);
        TableMember member = memberOf(row.member);
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            if (!row.codes.empty()) {
                bindings.Add(
                    Binding{row.member, member.source, CodeChoiceOf(combo, row.codes), BindingMode::TwoWay});
                continue;
            }
            if (row.items.empty()) {
                bindings.Add(Binding{row.member, member.source, SelectedIndexOf(combo), BindingMode::TwoWay});
                continue;
            }
            TableMember items = memberOf(row.items);
            if (!arrivals)
                arrivals = new ListArrivals(bindings, combo);
            arrivals->Watch(combo, items.source, row.items);
            bindings.Add(Binding{row.items, items.source, ItemsOf(combo), BindingMode::OneWay});
            // A list that its owner replaces without a notice still shows once its selection moves.
            bindings.Add(Binding{row.member, items.source, ItemsOf(combo), BindingMode::OneWay});
            bindings.Add(Binding{row.member, member.source, SelectedItemOf(combo), BindingMode::TwoWay});
            continue;
        }
        auto* box = qobject_cast<QLineEdit*>(widget);
        const BindingMode mode = box && box->isReadOnly() ? BindingMode::OneWay : BindingMode::TwoWay;
        BindingTarget target = box && member.number ? NumberOf(box, *member.number) : UserPropertyOf(widget);
        bindings.Add(Binding{row.member, member.source, std::move(target), mode});
    }
}

} // namespace Platform

#include "BindingTable.moc"
