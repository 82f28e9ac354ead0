/*
 * Turns a navigation parameter into a selection kind, and a kind into the title that the pages
 * show. The number is checked for its range but not against the enumerators, so an unknown kind
 * can come out, and the title function has an answer for it.
 */
#include "Views/Tradeloom/SelectionKind.h"

#include <limits>

namespace Views::Tradeloom {

std::optional<EnSelectionType> SelectionKindOf(const QVariant& parameter) {
    bool ok = false;
    qlonglong number = 0;
    switch (parameter.typeId()) {
    case QMetaType::QString:
        // Outer spaces are dropped and base 10 is fixed: " 12 " gives 12 and "012" also 12, while
        // "0x1F" or an empty text leaves ok false.
        number = parameter.toString().trimmed().toLongLong(&ok, 10);
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        number = parameter.toLongLong(&ok);
        break;
    // ok is still false here, so an absent parameter, a bool or a double yields no kind.
    default:
        break;
    }
    // The limits are those of a 32-bit signed integer: 2147483647 passes, 2147483648 yields
    // nothing.
    if (!ok || number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<EnSelectionType>(number);
}

QString SelectionTitle(std::optional<EnSelectionType> kind) {
    if (!kind)
        return QStringLiteral("Nothing to choose");
    // Without a default label the compiler can warn about an enumerator that has no title; numbers
    // outside the enumeration fall through to the general one.
    switch (*kind) {
    case EnSelectionType::Categories:
        return QStringLiteral("Categories");
    case EnSelectionType::BusinessPartnersUDF:
        return QStringLiteral("Customer fields");
    case EnSelectionType::ItemsUDF:
        return QStringLiteral("Item fields");
    case EnSelectionType::PriceLists:
        return QStringLiteral("Price lists");
    case EnSelectionType::Warehouse:
        return QStringLiteral("Warehouses");
    case EnSelectionType::ProductCategories:
        return QStringLiteral("Product categories");
    case EnSelectionType::ProductProperties:
        return QStringLiteral("Product properties");
    case EnSelectionType::ProductUDF:
        return QStringLiteral("Product user fields");
    case EnSelectionType::ProductFields:
        return QStringLiteral("Product fields");
    case EnSelectionType::MapLanguage:
        return QStringLiteral("Languages");
    case EnSelectionType::ParentProductUDF:
        return QStringLiteral("Parent product fields");
    }
    return QStringLiteral("Selection");
}

} // namespace Views::Tradeloom
