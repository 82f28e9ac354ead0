#include "Platform/Binding.h"

#include "Platform/Application.h"
#include "Platform/ObservableListModel.h"
#include "Platform/UserControl.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>

#include <stdexcept>

namespace Platform {

std::optional<long long> WholeNumberOf(const QVariant& value) {
    bool ok = false;
    long long number = 0;
    if (value.typeId() == QMetaType::QString)
        number = value.toString().trimmed().toLongLong(&ok, 10);
    else if (value.typeId() != QMetaType::Bool && value.canConvert<long long>())
        number = value.toLongLong(&ok);
    return ok ? std::optional<long long>(number) : std::nullopt;
}

namespace {

class EventWatcher final : public QObject {
public:
    EventWatcher(QObject* watched, QObject* context, std::function<void(QEvent*)> handler)
        : QObject(context), handler_(std::move(handler)) {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        handler_(event);
        return false;
    }

private:
    std::function<void(QEvent*)> handler_;
};

ObservableListModelBase* listModelOf(QAbstractItemModel* model) {
    auto* list = dynamic_cast<ObservableListModelBase*>(model);
    if (!list)
        throw std::logic_error("A bound list needs an ObservableListModel as its model");
    return list;
}

// An absent text shows as the empty text; an unchanged one is not set again, which would move the cursor.
template <class W> void showText(W* widget, const QVariant& value) {
    const QString text = value.isValid() ? value.toString() : QString();
    if (widget->text() != text)
        widget->setText(text);
}

BindingTarget textBox(QLineEdit* box, UpdateTrigger trigger) {
    return BindingTarget{box,
                         [box](const QVariant& value) { showText(box, value); },
                         [box] { return std::optional<QVariant>(box->text()); },
                         [box](QObject* context, std::function<void()> changed) {
                             QObject::connect(box, &QLineEdit::textChanged, context,
                                              [changed] { changed(); });
                         },
                         trigger,
                         QMetaType::QString};
}

} // namespace

BindingTarget TextOf(QLineEdit* box) {
    return textBox(box, UpdateTrigger::LostFocus);
}

BindingTarget PasswordOf(QLineEdit* box) {
    return textBox(box, UpdateTrigger::PropertyChanged);
}

BindingTarget TextOf(QLabel* block) {
    return BindingTarget{block,
                         [block](const QVariant& value) { showText(block, value); },
                         [block] { return std::optional<QVariant>(block->text()); },
                         {},
                         UpdateTrigger::PropertyChanged,
                         QMetaType::QString};
}

BindingTarget CheckedOf(QCheckBox* box) {
    return BindingTarget{box,
                         [box](const QVariant& value) {
                             const Qt::CheckState state = !value.isValid() ? Qt::PartiallyChecked
                                                          : value.toBool() ? Qt::Checked
                                                                           : Qt::Unchecked;
                             if (box->checkState() != state)
                                 box->setCheckState(state);
                         },
                         [box]() -> std::optional<QVariant> {
                             switch (box->checkState()) {
                             case Qt::Checked:
                                 return QVariant(true);
                             case Qt::Unchecked:
                                 return QVariant(false);
                             default:
                                 return std::nullopt;
                             }
                         },
                         [box](QObject* context, std::function<void()> changed) {
                             QObject::connect(box, &QCheckBox::stateChanged, context,
                                              [changed] { changed(); });
                         },
                         UpdateTrigger::PropertyChanged,
                         QMetaType::Bool};
}

BindingTarget EnabledOf(QWidget* widget) {
    const auto ownState = [widget] { return !widget->testAttribute(Qt::WA_ForceDisabled); };
    return BindingTarget{widget,
                         [widget, ownState](const QVariant& value) {
                             if (value.isValid() && ownState() != value.toBool())
                                 widget->setEnabled(value.toBool());
                         },
                         [ownState] { return std::optional<QVariant>(ownState()); },
                         [widget](QObject* context, std::function<void()> changed) {
                             new EventWatcher(widget, context, [changed](QEvent* event) {
                                 if (event->type() == QEvent::EnabledChange)
                                     changed();
                             });
                         },
                         UpdateTrigger::PropertyChanged,
                         QMetaType::Bool};
}

BindingTarget SelectedIndexOf(QComboBox* box) {
    return BindingTarget{box,
                         [box](const QVariant& value) {
                             const int index = value.isValid() ? value.toInt() : -1;
                             if (box->currentIndex() != index)
                                 box->setCurrentIndex(index);
                         },
                         [box] { return std::optional<QVariant>(box->currentIndex()); },
                         [box](QObject* context, std::function<void()> changed) {
                             QObject::connect(box, &QComboBox::currentIndexChanged, context,
                                              [changed] { changed(); });
                         },
                         UpdateTrigger::PropertyChanged,
                         QMetaType::Int};
}

namespace {

BindingTarget items(QWidget* widget, ObservableListModelBase* model) {
    return BindingTarget{widget,
                         [model](const QVariant& value) {
                             if (model->ListValue() != value)
                                 model->SetListValue(value);
                         },
                         [model] { return std::optional<QVariant>(model->ListValue()); },
                         {},
                         UpdateTrigger::PropertyChanged,
                         QMetaType::QVariant};
}

} // namespace

BindingTarget ItemsOf(QAbstractItemView* view) {
    return items(view, listModelOf(view->model()));
}

BindingTarget ItemsOf(QComboBox* box) {
    return items(box, listModelOf(box->model()));
}

BindingTarget SelectedItemOf(QAbstractItemView* view) {
    ObservableListModelBase* model = listModelOf(view->model());
    QItemSelectionModel* selection = view->selectionModel();
    return BindingTarget{view,
                         [model, selection](const QVariant& value) {
                             const int row = model->RowOfValue(value);
                             if (row < 0) {
                                 selection->clearSelection();
                                 return;
                             }
                             const QModelIndex index = model->index(row);
                             if (selection->selectedRows() != QModelIndexList{index})
                                 selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
                         },
                         [model, selection] {
                             QModelIndexList rows = selection->selectedRows();
                             std::sort(rows.begin(), rows.end());
                             return std::optional<QVariant>(
                                 rows.isEmpty() ? QVariant() : model->ItemValue(rows.first().row()));
                         },
                         [model, selection](QObject* context, std::function<void()> changed) {
                             // A reset clears the selection without a selection notice.
                             QObject::connect(selection, &QItemSelectionModel::selectionChanged, context,
                                              [changed] { changed(); });
                             QObject::connect(model, &QAbstractItemModel::modelReset, context,
                                              [changed] { changed(); });
                         },
                         UpdateTrigger::PropertyChanged,
                         QMetaType::QVariant};
}

BindingTarget SelectedItemOf(QComboBox* box) {
    ObservableListModelBase* model = listModelOf(box->model());
    // A combo box picks its first entry by itself when its list fills or changes; the item shown before
    // the change is put back instead, or none when it is gone.
    struct State {
        bool changing = false;
        QVariant before;
    };
    auto state = std::make_shared<State>();
    const auto starts = [box, model, state] {
        state->changing = true;
        state->before = model->ItemValue(box->currentIndex());
    };
    const auto ends = [box, model, state] {
        state->changing = false;
        const int row = model->RowOfValue(state->before);
        if (box->currentIndex() != row)
            box->setCurrentIndex(row);
    };
    QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, box, starts);
    QObject::connect(model, &QAbstractItemModel::rowsAboutToBeInserted, box, starts);
    QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, box, starts);
    QObject::connect(model, &QAbstractItemModel::modelReset, box, ends);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, box, ends);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, box, ends);
    return BindingTarget{
        box,
        [box, model](const QVariant& value) {
            const int row = model->RowOfValue(value);
            if (box->currentIndex() != row)
                box->setCurrentIndex(row);
        },
        [box, model] { return std::optional<QVariant>(model->ItemValue(box->currentIndex())); },
        [box, model, state](QObject* context, std::function<void()> changed) {
            QObject::connect(box, &QComboBox::currentIndexChanged, context, [state, changed] {
                if (!state->changing)
                    changed();
            });
            // The same entry index may now hold another item.
            QObject::connect(model, &QAbstractItemModel::rowsRemoved, context, [changed] { changed(); });
            QObject::connect(model, &QAbstractItemModel::modelReset, context, [changed] { changed(); });
        },
        UpdateTrigger::PropertyChanged,
        QMetaType::QVariant};
}

BindingSet::BindingSet(UserControl& element, std::shared_ptr<INotifyPropertyChanged> source)
    : element_(element), source_(std::move(source)), context_(std::make_unique<QObject>()) {
    loading_ = element_.Loading.Subscribe([this] { Initialize(); });
}

BindingSet::~BindingSet() {
    unsubscribe();
    element_.Loading.Unsubscribe(loading_);
}

void BindingSet::Add(Binding binding) {
    entries_.push_back(std::make_unique<Entry>(Entry{std::move(binding), std::nullopt, false}));
    Entry& entry = *entries_.back();
    const BindingTarget& target = entry.binding.target;
    if (entry.binding.mode != BindingMode::TwoWay || !entry.binding.source.set)
        return;
    const UpdateTrigger trigger =
        entry.binding.trigger == UpdateTrigger::Default ? target.trigger : entry.binding.trigger;
    if (trigger == UpdateTrigger::LostFocus && target.widget) {
        entry.onLostFocus = true;
        new EventWatcher(target.widget, context_.get(), [this, &entry](QEvent* event) {
            if (event->type() == QEvent::FocusOut &&
                static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
                writeBack(entry);
        });
    } else if (trigger == UpdateTrigger::PropertyChanged && target.watch) {
        target.watch(context_.get(), [this, &entry] { writeBack(entry); });
    }
}

void BindingSet::SetSource(std::shared_ptr<INotifyPropertyChanged> source) {
    unsubscribe();
    source_ = std::move(source);
    if (initialized_)
        Update();
}

void BindingSet::Initialize() {
    if (!initialized_)
        Update();
}

void BindingSet::Update() {
    subscribe();
    for (auto& entry : entries_)
        apply(*entry);
    initialized_ = true;
}

void BindingSet::StopTracking() {
    unsubscribe();
    initialized_ = false;
}

void BindingSet::WriteBackPendingEdits() {
    for (auto& entry : entries_)
        if (entry->onLostFocus)
            writeBack(*entry);
}

void BindingSet::apply(Entry& entry) {
    if (!source_)
        return;
    const Binding& b = entry.binding;
    QVariant value = b.source.get ? b.source.get() : QVariant();
    if (!b.converter.empty())
        value = converter(b.converter)->Convert(value, b.target.type, QVariant(), QString());
    struct Applying {
        int& depth;
        explicit Applying(int& d) : depth(++d) {}
        ~Applying() { --depth; }
    } applying(applying_);
    b.target.apply(value);
    entry.shown = b.target.read ? b.target.read() : std::nullopt;
}

void BindingSet::writeBack(Entry& entry) {
    if (!initialized_ || applying_ > 0 || !source_)
        return;
    const Binding& b = entry.binding;
    std::optional<QVariant> value = b.target.read ? b.target.read() : std::nullopt;
    if (value == entry.shown)
        return;
    entry.shown = value;
    if (!value)
        return;
    if (!b.converter.empty())
        *value = converter(b.converter)->ConvertBack(*value, b.source.type, QVariant(), QString());
    b.source.set(*value);
}

void BindingSet::refresh(const std::optional<std::string>& name) {
    const bool all = !name || name->empty();
    for (auto& entry : entries_) {
        if (entry->binding.mode != BindingMode::OneTime && (all || entry->binding.path == *name))
            apply(*entry);
    }
}

void BindingSet::subscribe() {
    if (subscription_ || !source_)
        return;
    subscription_ = source_->propertyChangedEvent().Subscribe(
        [this](const void*, const std::optional<std::string>& name) { refresh(name); }, this);
}

void BindingSet::unsubscribe() {
    if (subscription_ && source_)
        source_->propertyChangedEvent().Unsubscribe(*subscription_);
    subscription_.reset();
}

const IValueConverter* BindingSet::converter(const std::string& key) const {
    if (const IValueConverter* own = element_.Resources().FindConverter(key))
        return own;
    if (Application* app = Application::Current())
        if (const IValueConverter* shared = app->Resources().FindConverter(key))
            return shared;
    throw std::out_of_range("No converter under the resource key " + key);
}

} // namespace Platform
