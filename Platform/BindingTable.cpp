#include "Platform/BindingTable.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QRegularExpression>

#include <stdexcept>

namespace Platform {

NumberFormat NumberFormat::Whole(long long minimum, long long maximum, bool nullable) {
    return NumberFormat{Kind::Whole, minimum, maximum, nullable};
}

NumberFormat NumberFormat::Decimal(bool nullable) {
    return NumberFormat{Kind::Decimal, 0, 0, nullable};
}

namespace {

// The largest magnitude of a 128-bit decimal, 2^96 - 1, and its number of decimal places.
const QString maxDecimalDigits = QStringLiteral("79228162514264337593543950335");
constexpr int maxDecimalScale = 28;

QValidator::State validateWhole(const QString& text, const NumberFormat& format) {
    static const QRegularExpression shape(QStringLiteral("^[+-]?[0-9]*$"));
    if (!shape.match(text).hasMatch())
        return QValidator::Invalid;
    const QString digits = text.startsWith(u'+') || text.startsWith(u'-') ? text.mid(1) : text;
    if (digits.isEmpty())
        return QValidator::Intermediate;
    bool ok = false;
    const long long value = text.toLongLong(&ok, 10);
    return ok && value >= format.minimum && value <= format.maximum ? QValidator::Acceptable
                                                                    : QValidator::Invalid;
}

QValidator::State validateDecimal(const QString& text) {
    static const QRegularExpression shape(QStringLiteral("^-?([0-9]*)(\\.([0-9]*))?$"));
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch())
        return QValidator::Invalid;
    const QString whole = match.captured(1);
    const QString fraction = match.captured(3);
    if (fraction.size() > maxDecimalScale)
        return QValidator::Invalid;
    QString magnitude = whole + fraction;
    while (magnitude.startsWith(u'0'))
        magnitude.remove(0, 1);
    if (magnitude.size() > maxDecimalDigits.size() ||
        (magnitude.size() == maxDecimalDigits.size() && magnitude > maxDecimalDigits))
        return QValidator::Invalid;
    if (whole.isEmpty() || (match.hasCaptured(2) && fraction.isEmpty()))
        return QValidator::Intermediate;
    return QValidator::Acceptable;
}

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

} // namespace

NumberValidator::NumberValidator(NumberFormat format, QObject* parent)
    : QValidator(parent), format_(format) {}

QValidator::State NumberValidator::validate(QString& input, int&) const {
    if (input.isEmpty())
        return format_.nullable ? Acceptable : Intermediate;
    return format_.kind == NumberFormat::Kind::Whole ? validateWhole(input, format_) : validateDecimal(input);
}

void NumberValidator::fixup(QString& input) const {
    input = lastGood_;
}

BindingTarget NumberOf(QLineEdit* box, NumberFormat format) {
    auto* validator = new NumberValidator(format, box);
    box->setValidator(validator);
    const auto good = [validator](QString text) {
        int position = 0;
        return validator->validate(text, position) == QValidator::Acceptable;
    };
    return BindingTarget{box,
                         [box, validator](const QVariant& value) {
                             const QString text = value.isValid() ? value.toString() : QString();
                             validator->SetLastGood(text);
                             if (box->text() != text)
                                 box->setText(text);
                         },
                         [box, validator, good] {
                             if (good(box->text()))
                                 validator->SetLastGood(box->text());
                             const QString& text = validator->LastGood();
                             return std::optional<QVariant>(text.isEmpty() ? QVariant() : QVariant(text));
                         },
                         [box](QObject* context, std::function<void()> changed) {
                             QObject::connect(box, &QLineEdit::textChanged, context,
                                              [changed] { changed(); });
                         },
                         UpdateTrigger::LostFocus,
                         QMetaType::QString};
}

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

void BindTable(BindingSet& bindings, const QWidget& root, const std::vector<BindingRow>& rows,
               const MemberLookup& lookup) {
    const auto memberOf = [&lookup](const std::string& name) {
        std::optional<TableMember> member = lookup(name);
        if (!member)
            throw std::logic_error("The data context has no member " + name);
        return std::move(*member);
    };
    for (const BindingRow& row : rows) {
        auto* widget = root.findChild<QWidget*>(QString::fromStdString(row.control));
        if (!widget)
            throw std::logic_error("The page has no control " + row.control);
        TableMember member = memberOf(row.member);
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            if (row.items.empty()) {
                bindings.Add(Binding{row.member, member.source, SelectedIndexOf(combo), BindingMode::TwoWay});
                continue;
            }
            TableMember items = memberOf(row.items);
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
