#include "Platform/NumberBox.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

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

bool isWhole(const QString& text, const NumberFormat& format) {
    static const QRegularExpression shape(QStringLiteral("^[+-]?[0-9]+$"));
    if (!shape.match(text).hasMatch())
        return false;
    bool ok = false;
    const long long value = text.toLongLong(&ok, 10);
    return ok && value >= format.minimum && value <= format.maximum;
}

bool isDecimal(const QString& text) {
    static const QRegularExpression shape(QStringLiteral("^-?([0-9]+)(\\.([0-9]+))?$"));
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch() || match.captured(3).size() > maxDecimalScale)
        return false;
    QString magnitude = match.captured(1) + match.captured(3);
    while (magnitude.startsWith(u'0'))
        magnitude.remove(0, 1);
    return magnitude.size() < maxDecimalDigits.size() ||
           (magnitude.size() == maxDecimalDigits.size() && magnitude <= maxDecimalDigits);
}

// Puts the hint under the box in a form, after it in a row or column; elsewhere it has no place.
bool placeHint(QLayout* layout, QLineEdit* box, QLabel* hint) {
    if (!layout)
        return false;
    if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        int row = -1;
        QFormLayout::ItemRole role = QFormLayout::FieldRole;
        form->getWidgetPosition(box, &row, &role);
        if (row >= 0) {
            if (role == QFormLayout::SpanningRole)
                form->insertRow(row + 1, hint);
            else
                form->insertRow(row + 1, static_cast<QWidget*>(nullptr), hint);
            return true;
        }
    } else if (auto* line = qobject_cast<QBoxLayout*>(layout)) {
        if (const int index = line->indexOf(box); index >= 0) {
            line->insertWidget(index + 1, hint);
            return true;
        }
    }
    for (int i = 0; i < layout->count(); ++i)
        if (placeHint(layout->itemAt(i)->layout(), box, hint))
            return true;
    return false;
}

} // namespace

bool NumberFormat::Takes(const QString& text) const {
    if (text.isEmpty())
        return nullable;
    return kind == Kind::Whole ? isWhole(text, *this) : isDecimal(text);
}

QString NumberFormat::Hint() const {
    const QString orEmpty = nullable ? QStringLiteral(", or nothing") : QString();
    if (kind == Kind::Decimal)
        return QStringLiteral("Not taken: enter a number such as 12.50 (at most 28 decimals)%1.")
            .arg(orEmpty);
    return QStringLiteral("Not taken: enter a whole number from %1 to %2%3.")
        .arg(QString::number(minimum), QString::number(maximum), orEmpty);
}

NumberBox::NumberBox(QLineEdit* box, NumberFormat format)
    : QObject(box), box_(box), format_(format), hint_(new QLabel(format.Hint())),
      ownStyle_(box->styleSheet()), ownDescription_(box->accessibleDescription()) {
    setObjectName(QStringLiteral("NumberBox"));
    hint_->setObjectName(box->objectName() + QStringLiteral("Hint"));
    hint_->setForegroundRole(QPalette::Text);
    QPalette shades = hint_->palette();
    shades.setColor(QPalette::Text, QColor(0xb0, 0x00, 0x20));
    hint_->setPalette(shades);
    // Wraps rather than widen the form it stands in.
    hint_->setWordWrap(true);
    hint_->setVisible(false);
    QWidget* parent = box->parentWidget();
    if (!parent || !placeHint(parent->layout(), box, hint_))
        hint_->setParent(box);
    box->installEventFilter(this);
    connect(box, &QLineEdit::textChanged, this, [this] { mark(); });
}

NumberBox* NumberBox::Of(const QLineEdit* box) {
    return box ? box->findChild<NumberBox*>(QStringLiteral("NumberBox"), Qt::FindDirectChildrenOnly)
               : nullptr;
}

void NumberBox::Show(const QString& text) {
    lastGood_ = text;
    if (box_->text() != text)
        box_->setText(text);
    mark();
}

bool NumberBox::IsTaken() const {
    return format_.Takes(box_->text());
}

QString NumberBox::Taken() {
    if (IsTaken())
        lastGood_ = box_->text();
    return lastGood_;
}

bool NumberBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == box_ && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason && !IsTaken())
        Show(lastGood_);
    return QObject::eventFilter(watched, event);
}

void NumberBox::mark() {
    const bool refused = !IsTaken();
    if (refused == marked_)
        return;
    marked_ = refused;
    hint_->setVisible(refused && hint_->parentWidget() != box_);
    box_->setStyleSheet(refused ? ownStyle_ + QStringLiteral("QLineEdit { border: 2px solid #b00020; "
                                                             "border-radius: 3px; padding: 1px; }")
                                : ownStyle_);
    box_->setAccessibleDescription(refused ? hint_->text() : ownDescription_);
}

BindingTarget NumberOf(QLineEdit* box, NumberFormat format) {
    auto* number = new NumberBox(box, format);
    return BindingTarget{
        box,
        [number](const QVariant& value) { number->Show(value.isValid() ? value.toString() : QString()); },
        [number] {
            const QString text = number->Taken();
            return std::optional<QVariant>(text.isEmpty() ? QVariant() : QVariant(text));
        },
        [box](QObject* context, std::function<void()> changed) {
            QObject::connect(box, &QLineEdit::textChanged, context, [changed] { changed(); });
        },
        UpdateTrigger::LostFocus,
        QMetaType::QString};
}

} // namespace Platform
