/*
 * Defines enumerations with fixed numeric values and lets generic code turn a value into its name
 * or walk through the members. Each enumeration has an EnumMembers specialization listing its
 * values and names; ToText searches that list and AllMembers hands it out. Nothing links an
 * enumeration to its list automatically, so a new member must be added to both.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

enum class EnEcommerceType : std::int32_t { MIVA = 0, Magento = 1, Hasar = 2, BigCommerce = 3 };
// Starts at 1, so a zero-initialized value matches no member and its text is "0".
enum class EnERPType : std::int32_t { SAP = 1, Dynamics = 2 };
enum class EnSelectionType : std::int32_t {
    Categories = 1,
    BusinessPartnersUDF = 2,
    ItemsUDF = 3,
    PriceLists = 4,
    Warehouse = 5,
    ProductCategories = 6,
    ProductProperties = 7,
    ProductUDF = 8,
    ProductFields = 9,
    MapLanguage = 10,
    ParentProductUDF = 11,
};
// Here 0 is a member, so a zero-initialized value reads as ERPUdfs.
enum class EnMaintenanceType : std::int32_t { ERPUdfs = 0, EcommerceAttributes = 1, AddonERPUdfs = 2 };
enum class EnDocuments : std::int32_t {
    Draft = 0,
    SalesOrder = 1,
    Invoice = 2,
    Quotation = 3,
    ReserveInvoice = 4,
    CreditMemo = 5,
    DebitMemo = 6,
};

// The members of an enumeration in ascending order of value, with their names.
template <class E> struct EnumMembers;

// The name is given once and becomes both the value and, through the # operator, its text, so the
// two cannot differ: SAP of EnERPType yields EnERPType::SAP with "SAP".
#define TL_ENUM_MEMBER(E, name)                                                                              \
    std::pair<E, std::string_view> {                                                                         \
        E::name, #name                                                                                       \
    }

// The primary template is only declared, so ToText or AllMembers does not compile for an
// enumeration without a specialization like this one.
template <> struct EnumMembers<EnEcommerceType> {
    // The array length is deduced from the entries, so leaving a member out still compiles; ToText
    // would then give its number instead of its name.
    static constexpr std::array list{
        TL_ENUM_MEMBER(EnEcommerceType, MIVA), TL_ENUM_MEMBER(EnEcommerceType, Magento),
        TL_ENUM_MEMBER(EnEcommerceType, Hasar), TL_ENUM_MEMBER(EnEcommerceType, BigCommerce)};
};
template <> struct EnumMembers<EnERPType> {
    static constexpr std::array list{TL_ENUM_MEMBER(EnERPType, SAP), TL_ENUM_MEMBER(EnERPType, Dynamics)};
};
template <> struct EnumMembers<EnSelectionType> {
    static constexpr std::array list{TL_ENUM_MEMBER(EnSelectionType, Categories),
                                     TL_ENUM_MEMBER(EnSelectionType, BusinessPartnersUDF),
                                     TL_ENUM_MEMBER(EnSelectionType, ItemsUDF),
                                     TL_ENUM_MEMBER(EnSelectionType, PriceLists),
                                     TL_ENUM_MEMBER(EnSelectionType, Warehouse),
                                     TL_ENUM_MEMBER(EnSelectionType, ProductCategories),
                                     TL_ENUM_MEMBER(EnSelectionType, ProductProperties),
                                     TL_ENUM_MEMBER(EnSelectionType, ProductUDF),
                                     TL_ENUM_MEMBER(EnSelectionType, ProductFields),
                                     TL_ENUM_MEMBER(EnSelectionType, MapLanguage),
                                     TL_ENUM_MEMBER(EnSelectionType, ParentProductUDF)};
};
template <> struct EnumMembers<EnMaintenanceType> {
    static constexpr std::array list{TL_ENUM_MEMBER(EnMaintenanceType, ERPUdfs),
                                     TL_ENUM_MEMBER(EnMaintenanceType, EcommerceAttributes),
                                     TL_ENUM_MEMBER(EnMaintenanceType, AddonERPUdfs)};
};
template <> struct EnumMembers<EnDocuments> {
    static constexpr std::array list{
        TL_ENUM_MEMBER(EnDocuments, Draft),          TL_ENUM_MEMBER(EnDocuments, SalesOrder),
        TL_ENUM_MEMBER(EnDocuments, Invoice),        TL_ENUM_MEMBER(EnDocuments, Quotation),
        TL_ENUM_MEMBER(EnDocuments, ReserveInvoice), TL_ENUM_MEMBER(EnDocuments, CreditMemo),
        TL_ENUM_MEMBER(EnDocuments, DebitMemo)};
};

// The text form: the member's name, or the decimal number for a value that no member has.
template <class E> std::string ToText(E value) {
    for (const auto& [member, name] : EnumMembers<E>::list)
        if (member == value)
            return std::string(name);
    // A cast can produce a value outside the list: 7 as an EnERPType gives "7".
    return std::to_string(static_cast<std::int32_t>(value));
}

template <class E> constexpr auto AllMembers() {
    // The plain auto return type makes this a copy of the array; the names in it are views of
    // string literals and stay valid.
    return EnumMembers<E>::list;
}
