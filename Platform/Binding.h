#pragma once

#include "Platform/PropertyChanged.h"
#include "Platform/ValueConverter.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class QAbstractItemView;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QObject;
class QWidget;

namespace Platform {

class UserControl;

enum class BindingMode { OneTime, OneWay, TwoWay };

// When a two-way binding writes back. Default: the target's own, lost focus for text boxes and every
// change for everything else.
enum class UpdateTrigger { Default, LostFocus, PropertyChanged };

// How a source value travels to a target: an absent text, number or object as an invalid QVariant, a text
// as a QString, an object as its std::shared_ptr. From() yields nothing when the value cannot be taken
// back (a text that is no whole number, a value of another type); such a value is not written back.
template <class V> struct VariantTraits {
    static QVariant To(const V& value) { return QVariant::fromValue(value); }
    static std::optional<V> From(const QVariant& value) {
        if (value.metaType() == QMetaType::fromType<V>())
            return value.value<V>();
        return std::nullopt;
    }
    static int Type() { return QMetaType::fromType<V>().id(); }
};

template <> struct VariantTraits<QVariant> {
    static QVariant To(const QVariant& value) { return value; }
    static std::optional<QVariant> From(const QVariant& value) { return value; }
    static int Type() { return QMetaType::QVariant; }
};

template <> struct VariantTraits<QString> {
    static QVariant To(const QString& value) { return value; }
    static std::optional<QString> From(const QVariant& value) {
        if (!value.isValid())
            return QString();
        if (value.canConvert<QString>())
            return value.toString();
        return std::nullopt;
    }
    static int Type() { return QMetaType::QString; }
};

template <> struct VariantTraits<std::string> {
    static QVariant To(const std::string& value) { return QString::fromStdString(value); }
    static std::optional<std::string> From(const QVariant& value) {
        const auto text = VariantTraits<QString>::From(value);
        return text ? std::optional<std::string>(text->toStdString()) : std::nullopt;
    }
    static int Type() { return QMetaType::QString; }
};

template <> struct VariantTraits<bool> {
    static QVariant To(bool value) { return value; }
    static std::optional<bool> From(const QVariant& value) {
        return value.typeId() == QMetaType::Bool ? std::optional<bool>(value.toBool()) : std::nullopt;
    }
    static int Type() { return QMetaType::Bool; }
};

// Reads a whole number of a numeric value or of a decimal text (blanks around it allowed).
[[nodiscard]] std::optional<long long> WholeNumberOf(const QVariant& value);

template <class I>
requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) struct VariantTraits<I> {
    static QVariant To(I value) { return QVariant::fromValue(value); }
    static std::optional<I> From(const QVariant& value) {
        const auto number = WholeNumberOf(value);
        if (!number || !std::in_range<I>(*number))
            return std::nullopt;
        return static_cast<I>(*number);
    }
    static int Type() { return QMetaType::fromType<I>().id(); }
};

template <class V> struct VariantTraits<std::optional<V>> {
    static QVariant To(const std::optional<V>& value) {
        return value ? VariantTraits<V>::To(*value) : QVariant();
    }
    static std::optional<std::optional<V>> From(const QVariant& value) {
        if (!value.isValid())
            return std::optional<V>();
        auto inner = VariantTraits<V>::From(value);
        return inner ? std::optional<std::optional<V>>(std::move(inner)) : std::nullopt;
    }
    static int Type() { return VariantTraits<V>::Type(); }
};

template <class T> struct VariantTraits<std::shared_ptr<T>> {
    static QVariant To(const std::shared_ptr<T>& value) {
        return value ? QVariant::fromValue(value) : QVariant();
    }
    static std::optional<std::shared_ptr<T>> From(const QVariant& value) {
        if (!value.isValid())
            return std::shared_ptr<T>();
        if (value.metaType() == QMetaType::fromType<std::shared_ptr<T>>())
            return value.value<std::shared_ptr<T>>();
        return std::nullopt;
    }
    static int Type() { return QMetaType::fromType<std::shared_ptr<T>>().id(); }
};

// The source side of a binding: reads and writes one property of the data context.
struct BindingSource {
    std::function<QVariant()> get;
    std::function<void(const QVariant&)> set; // empty: read only
    int type = QMetaType::QVariant;           // the property's type, the target type of ConvertBack
};

// A property through a getter and a setter of the value type that the getter returns.
template <class Get, class Set> [[nodiscard]] BindingSource Property(Get get, Set set) {
    using V = std::remove_cvref_t<std::invoke_result_t<Get&>>;
    return BindingSource{[get] { return VariantTraits<V>::To(get()); },
                         [set](const QVariant& value) {
                             if (auto taken = VariantTraits<V>::From(value))
                                 set(std::move(*taken));
                         },
                         VariantTraits<V>::Type()};
}

template <class Get> [[nodiscard]] BindingSource Property(Get get) {
    using V = std::remove_cvref_t<std::invoke_result_t<Get&>>;
    return BindingSource{[get] { return VariantTraits<V>::To(get()); }, {}, VariantTraits<V>::Type()};
}

// The target side of a binding: one property of a widget.
struct BindingTarget {
    QWidget* widget = nullptr; // watched for the lost-focus trigger
    std::function<void(const QVariant&)> apply;
    // The value to hand back; nothing when the target holds none that can be (an indeterminate check box).
    std::function<std::optional<QVariant>()> read;
    // Calls `changed` on every change of the property; `context` owns the connections. Empty: never changes.
    std::function<void(QObject* context, std::function<void()> changed)> watch;
    UpdateTrigger trigger = UpdateTrigger::PropertyChanged; // the target's own
    int type = QMetaType::QVariant;                         // the target type of Convert
};

// Text of a text box; absent text shows as the empty text. Writes back when the box loses the focus.
[[nodiscard]] BindingTarget TextOf(QLineEdit* box);
// Text of a password box (a text box that hides what is typed); writes back on every change.
[[nodiscard]] BindingTarget PasswordOf(QLineEdit* box);
// Text of a text block.
[[nodiscard]] BindingTarget TextOf(QLabel* block);
// Checked state: true, false, or indeterminate for an absent value, which is never handed back.
[[nodiscard]] BindingTarget CheckedOf(QCheckBox* box);
// The widget's own enabled state; an absent value leaves it as it is.
[[nodiscard]] BindingTarget EnabledOf(QWidget* widget);
// Selected position of a combo box with fixed entries; -1 for none.
[[nodiscard]] BindingTarget SelectedIndexOf(QComboBox* box);
// The list shown by a view or combo box whose model is an ObservableListModel; set the model first.
[[nodiscard]] BindingTarget ItemsOf(QAbstractItemView* view);
[[nodiscard]] BindingTarget ItemsOf(QComboBox* box);
// The selected item of the same, by identity; a value that the list does not hold clears the selection.
// When the list changes, the combo box keeps the item it showed if it is still there, and else shows none.
[[nodiscard]] BindingTarget SelectedItemOf(QAbstractItemView* view);
[[nodiscard]] BindingTarget SelectedItemOf(QComboBox* box);

struct Binding {
    std::string path; // the property name whose notification refreshes this binding
    BindingSource source;
    BindingTarget target;
    BindingMode mode = BindingMode::OneWay;
    std::string converter = {}; // resource key; empty: none
    UpdateTrigger trigger = UpdateTrigger::Default;
};

// The bindings of one page or control to its data context. Initialised when the element is first shown
// (or by Initialize): every binding applies, and the set then follows the data context's notifications,
// by property name, all bindings but the one-time ones for an absent or empty name. Two-way bindings
// write back at their trigger once initialised, and only when the target's value differs from what the
// binding last showed or wrote. Converters are found by key in the element's resources, then in the
// application's. With no data context nothing is applied or written back.
// Connect a page's own handlers of a widget's changes after adding its bindings, so that the binding has
// written back when the handler runs.
class BindingSet {
public:
    explicit BindingSet(UserControl& element, std::shared_ptr<INotifyPropertyChanged> source = {});
    ~BindingSet();
    BindingSet(const BindingSet&) = delete;
    BindingSet& operator=(const BindingSet&) = delete;

    void Add(Binding binding);

    // Moves the subscription to a new data context and, once initialised, applies every binding.
    void SetSource(std::shared_ptr<INotifyPropertyChanged> source);
    [[nodiscard]] const std::shared_ptr<INotifyPropertyChanged>& GetSource() const { return source_; }

    // The first full update; does nothing once initialised.
    void Initialize();
    // Applies every binding, one-time ones included, and starts tracking.
    void Update();
    // Stops following the data context and writing back, until the next Initialize or Update.
    void StopTracking();
    // Writes back every two-way binding that waits for its target to lose the focus, as if it had: a
    // command started by a key, an access key or a screen reader runs with the text the user sees.
    // Command handlers call it first.
    void WriteBackPendingEdits();
    [[nodiscard]] bool IsInitialized() const { return initialized_; }

private:
    struct Entry {
        Binding binding;
        std::optional<QVariant> shown;
        bool onLostFocus = false;
    };

    void apply(Entry& entry);
    void writeBack(Entry& entry);
    void refresh(const std::optional<std::string>& name);
    void subscribe();
    void unsubscribe();
    [[nodiscard]] const IValueConverter* converter(const std::string& key) const;

    UserControl& element_;
    std::shared_ptr<INotifyPropertyChanged> source_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::unique_ptr<QObject> context_;
    std::optional<PropertyChangedEvent::Token> subscription_;
    std::uint64_t loading_ = 0;
    bool initialized_ = false;
    int applying_ = 0;
};

} // namespace Platform
