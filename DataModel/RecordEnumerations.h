#pragma once

#include "DataModel/Enumerations.h"

enum class EnCustomerType : std::int32_t { B2B = 0, B2c = 1 };
enum class EnAddrType : std::int32_t { Shipping = 0, Billing = 1 };
enum class EnMediaType : std::int32_t { Picture = 0, Video = 1 };
enum class EnEcommerceOrderStatus : std::int32_t { processing = 0, complete = 1, pending = 2 };
enum class EnStatus : std::int32_t { Error = 0, Warning = 1, Success = 2, SystemError = 3 };

template <> struct EnumMembers<EnCustomerType> {
    static constexpr std::array list{TL_ENUM_MEMBER(EnCustomerType, B2B),
                                     TL_ENUM_MEMBER(EnCustomerType, B2c)};
};
template <> struct EnumMembers<EnAddrType> {
    static constexpr std::array list{TL_ENUM_MEMBER(EnAddrType, Shipping),
                                     TL_ENUM_MEMBER(EnAddrType, Billing)};
};
template <> struct EnumMembers<EnMediaType> {
    static constexpr std::array list{TL_ENUM_MEMBER(EnMediaType, Picture),
                                     TL_ENUM_MEMBER(EnMediaType, Video)};
};
template <> struct EnumMembers<EnEcommerceOrderStatus> {
    static constexpr std::array list{TL_ENUM_MEMBER(EnEcommerceOrderStatus, processing),
                                     TL_ENUM_MEMBER(EnEcommerceOrderStatus, complete),
                                     TL_ENUM_MEMBER(EnEcommerceOrderStatus, pending)};
};
template <> struct EnumMembers<EnStatus> {
    static constexpr std::array list{TL_ENUM_MEMBER(EnStatus, Error), TL_ENUM_MEMBER(EnStatus, Warning),
                                     TL_ENUM_MEMBER(EnStatus, Success),
                                     TL_ENUM_MEMBER(EnStatus, SystemError)};
};
