#pragma once

#include "DataModel/RESTStoreModel.h"
#include "DataModel/RecordEnumerations.h"
#include "DataModel/RecordTypes.h"

// How the service describes shop and ERP data. Where an interface leaves members out or orders them
// otherwise, its list is split so that the record's list names only what differs.

#define TL_MEMBERS_AddressModel_Names(X) X(Text, AddressCode) X(Text, FirstName) X(Text, LastName)
#define TL_MEMBERS_AddressModel_Rest(X)                                                                      \
    X(Text, Email)                                                                                           \
    X(Text, Phone)                                                                                           \
    X(Text, Fax)                                                                                             \
    X(Text, Company)                                                                                         \
    X(Text, Address2)                                                                                        \
    X(Text, Address3)                                                                                        \
    X(Text, City)                                                                                            \
    X(Text, State)                                                                                           \
    X(Text, StateId)                                                                                         \
    X(Text, Zip)                                                                                             \
    X(Text, Country)                                                                                         \
    X(Int32, AddressID)                                                                                      \
    X(Text, County)                                                                                          \
    X(Bool, AddrNeedsUpdate)                                                                                 \
    X(EnAddrType, AddressType)                                                                               \
    X(Bool, IsDefaultAddress)                                                                                \
    X(Text, Street)                                                                                          \
    X(Text, StreetNro)
#define TL_MEMBERS_IAddressModel(X) TL_MEMBERS_AddressModel_Names(X) TL_MEMBERS_AddressModel_Rest(X)
#define TL_MEMBERS_AddressModel(X)                                                                           \
    TL_MEMBERS_AddressModel_Names(X) X(Text, Building) TL_MEMBERS_AddressModel_Rest(X)

TL_DECLARE_INTERFACE(IAddressModel)

class AddressModel : public IAddressModel {
public:
    TL_RECORD_MEMBERS(AddressModel, IAddressModel)

    [[nodiscard]] Ref<AddressModel> ShallowCopy() const { return std::make_shared<AddressModel>(*this); }
};

#define TL_MEMBERS_IAccountModel(X)                                                                          \
    X(Text, Code)                                                                                            \
    X(Text, Name)                                                                                            \
    X(EnCustomerType, CustomerType)                                                                          \
    X(Text, Login)                                                                                           \
    X(Text, Pass)                                                                                            \
    X(Text, Email)                                                                                           \
    X(Text, ID)                                                                                              \
    X(Text, StoreID)                                                                                         \
    X(Text, PriceListID)                                                                                     \
    X(Int32, CntPersonPosition)                                                                              \
    X(Text, FirstName)                                                                                       \
    X(Text, LastName)                                                                                        \
    X(Text, FederalTaxType)                                                                                  \
    X(Text, FederalTaxID)                                                                                    \
    X(Text, FederalTaxCategory)                                                                              \
    X(Bool, AccountNeedsUpdate)                                                                              \
    X(Int32, AccountGroup)                                                                                   \
    X(Text, Phone1)                                                                                          \
    X(Text, Phone2)                                                                                          \
    X(ListPtr<AddressModel>, Address)
#define TL_MEMBERS_AccountModel(X) TL_MEMBERS_IAccountModel(X)

TL_DECLARE_INTERFACE(IAccountModel)

class AccountModel : public IAccountModel {
public:
    TL_RECORD_MEMBERS(AccountModel, IAccountModel)

    AccountModel() { Address = NewList<AddressModel>(); }
};

#define TL_MEMBERS_IAttributeOptionsModel(X)                                                                 \
    X(Text, ERPUDF) X(Text, ERPCode) X(Text, ERPDesc) X(Text, EcommerceCode) X(Text, EcommerceDesc)
#define TL_MEMBERS_AttributeOptionsModel(X) TL_MEMBERS_IAttributeOptionsModel(X)

TL_DECLARE_INTERFACE(IAttributeOptionsModel)
TL_DECLARE_RECORD(AttributeOptionsModel, IAttributeOptionsModel)

#define TL_MEMBERS_IAttributeModel(X) X(Text, Code) X(Text, Name) X(Bool, IseCommerceField)
#define TL_MEMBERS_AttributeModel(X)                                                                         \
    X(Text, ProductCode) TL_MEMBERS_IAttributeModel(X) X(ListPtr<AttributeOptionsModel>, AttributeOptions)

TL_DECLARE_INTERFACE(IAttributeModel)

class AttributeModel : public IAttributeModel {
public:
    TL_RECORD_MEMBERS(AttributeModel, IAttributeModel)

    AttributeModel() { AttributeOptions = NewList<AttributeOptionsModel>(); }
};

#define TL_MEMBERS_ICategoryModel(X) X(Text, Code) X(Text, Name) X(Int32, ID) X(Text, Parent)
#define TL_MEMBERS_CategoryModel(X) TL_MEMBERS_ICategoryModel(X)

TL_DECLARE_INTERFACE(ICategoryModel)
TL_DECLARE_RECORD(CategoryModel, ICategoryModel)

#define TL_MEMBERS_IFilterModel(X) X(Text, FilterCode)
#define TL_MEMBERS_FilterModel(X) TL_MEMBERS_IFilterModel(X)

TL_DECLARE_INTERFACE(IFilterModel)
TL_DECLARE_RECORD(FilterModel, IFilterModel)

#define TL_MEMBERS_MediaModel_Rest(X) X(EnMediaType, MediaType) X(ObjectMapPtr, Attributes)
#define TL_MEMBERS_IMediaModel(X) X(Text, FileName) X(Text, FilePath) TL_MEMBERS_MediaModel_Rest(X)
#define TL_MEMBERS_MediaModel(X) X(Text, FilePath) X(Text, FileName) TL_MEMBERS_MediaModel_Rest(X)

TL_DECLARE_INTERFACE(IMediaModel)

class MediaModel : public IMediaModel {
public:
    TL_RECORD_MEMBERS(MediaModel, IMediaModel)

    MediaModel() { Attributes = std::make_shared<ObjectMapPtr::element_type>(); }
};

#define TL_MEMBERS_IOrderLinesModel(X)                                                                       \
    X(Text, SKU)                                                                                             \
    X(Text, ProductID)                                                                                       \
    X(double, Quantity)                                                                                      \
    X(double, UnitPrice)                                                                                     \
    X(double, TotalDiscount)                                                                                 \
    X(double, TotalTax)
#define TL_MEMBERS_OrderLinesModel(X) TL_MEMBERS_IOrderLinesModel(X) X(Text, TrackingNumber)

TL_DECLARE_INTERFACE(IOrderLinesModel)
TL_DECLARE_RECORD(OrderLinesModel, IOrderLinesModel)

#define TL_MEMBERS_OrderModel_Head(X)                                                                        \
    X(Text, CustomerCode)                                                                                    \
    X(Text, CustomerID)                                                                                      \
    X(DateTime, OrderDate)                                                                                   \
    X(Text, CustomerLastName)                                                                                \
    X(Text, CustomerFirstName)                                                                               \
    X(Text, ShippingMethod)                                                                                  \
    X(Text, ShippingDescription)                                                                             \
    X(Text, PaymentMethod)                                                                                   \
    X(Text, PaymentDescription)                                                                              \
    X(double, TaxTotal)                                                                                      \
    X(double, ShippingTotal)                                                                                 \
    X(double, Total)                                                                                         \
    X(Text, OrderID)                                                                                         \
    X(Text, InternalOrderID)                                                                                 \
    X(Text, StoreID)
#define TL_MEMBERS_OrderModel_Tail(X)                                                                        \
    X(Bool, IsReadyForCreation)                                                                              \
    X(Int32, DocumentKey)                                                                                    \
    X(Bool, DocumentExits)                                                                                   \
    X(Int32, OnDocumentExistance)                                                                            \
    X(Text, OrderComments)
#define TL_MEMBERS_IOrderModel(X) TL_MEMBERS_OrderModel_Head(X) TL_MEMBERS_OrderModel_Tail(X)
#define TL_MEMBERS_OrderModel(X)                                                                             \
    TL_MEMBERS_OrderModel_Head(X) X(Text, ERPObjectIdentifier) X(Ref<AddressModel>, ShippingAddres)          \
        X(Ref<AddressModel>, BillinAddres) X(ListPtr<OrderLinesModel>, Lines) TL_MEMBERS_OrderModel_Tail(X)  \
            X(ObjectMapPtr, HeaderUDFs)

TL_DECLARE_INTERFACE(IOrderModel)

class OrderModel : public IOrderModel {
public:
    TL_RECORD_MEMBERS(OrderModel, IOrderModel)

    OrderModel() {
        IsReadyForCreation = false;
        ShippingAddres = std::make_shared<AddressModel>();
        BillinAddres = std::make_shared<AddressModel>();
        Lines = NewList<OrderLinesModel>();
        HeaderUDFs = std::make_shared<ObjectMapPtr::element_type>();
    }
};

#define TL_MEMBERS_IVolumeDiscountModel(X)                                                                   \
    X(double, Amount) X(double, Price) X(double, Percentaje) X(Text, PriceListID)
#define TL_MEMBERS_VolumeDiscountModel(X) TL_MEMBERS_IVolumeDiscountModel(X)

TL_DECLARE_INTERFACE(IVolumeDiscountModel)
TL_DECLARE_RECORD(VolumeDiscountModel, IVolumeDiscountModel)

#define TL_MEMBERS_IPeriodDiscountModel(X)                                                                   \
    X(DateTime, FromDate) X(DateTime, ToDate) X(double, Price) X(double, Porcentaje) X(Text, PriceListID)
#define TL_MEMBERS_PeriodDiscountModel(X)                                                                    \
    TL_MEMBERS_IPeriodDiscountModel(X) X(ListPtr<VolumeDiscountModel>, VolumeDiscounts)

TL_DECLARE_INTERFACE(IPeriodDiscountModel)

class PeriodDiscountModel : public IPeriodDiscountModel {
public:
    TL_RECORD_MEMBERS(PeriodDiscountModel, IPeriodDiscountModel)

    PeriodDiscountModel() { VolumeDiscounts = NewList<VolumeDiscountModel>(); }
};

#define TL_MEMBERS_IPriceListsModel(X) X(Text, Code) X(Text, Name) X(Int32, RelCode)
#define TL_MEMBERS_PriceListModel(X) TL_MEMBERS_IPriceListsModel(X)

TL_DECLARE_INTERFACE(IPriceListsModel)
TL_DECLARE_RECORD(PriceListModel, IPriceListsModel)

#define TL_MEMBERS_IProducCategoryRelationshipModel(X)                                                       \
    X(Text, ProductCode) X(Text, CategoryCode) X(Int32, CategoryID)
#define TL_MEMBERS_ProducCategoryRelationshipModel(X) TL_MEMBERS_IProducCategoryRelationshipModel(X)

TL_DECLARE_INTERFACE(IProducCategoryRelationshipModel)
TL_DECLARE_RECORD(ProducCategoryRelationshipModel, IProducCategoryRelationshipModel)

#define TL_MEMBERS_IQueueModel(X) X(Text, KeyName) X(Text, KeyValue) X(Text, TransactionType)
#define TL_MEMBERS_QueueModel(X) TL_MEMBERS_IQueueModel(X)

TL_DECLARE_INTERFACE(IQueueModel)
TL_DECLARE_RECORD(QueueModel, IQueueModel)

// COMPUTED marks the member that has a getter and no field.
#define TL_MEMBERS_IStockLvlModel(X, COMPUTED)                                                               \
    X(Text, Warehouse)                                                                                       \
    X(double, OnHand)                                                                                        \
    X(double, Commited)                                                                                      \
    X(double, Ordered)                                                                                       \
    COMPUTED(double, Available)                                                                              \
    X(double, Custom)
#define TL_MEMBERS_StockLvlModel(X, COMPUTED) TL_MEMBERS_IStockLvlModel(X, COMPUTED)

class IStockLvlModel {
public:
    TL_INTERFACE_BASE(IStockLvlModel)
    TL_MEMBERS_IStockLvlModel(TL_INTERFACE_MEMBER, TL_INTERFACE_COMPUTED)
};

class StockLvlModel : public IStockLvlModel {
public:
    TL_MEMBERS_StockLvlModel(TL_FIELD, TL_NO_FIELD)

        [[nodiscard]] double Available() const {
        return (OnHand - Commited) + Ordered;
    }

    TL_MEMBERS_IStockLvlModel(TL_INTERFACE_IMPL, TL_INTERFACE_COMPUTED_IMPL)
};

#define TL_MEMBERS_ProductModel_Head(X)                                                                      \
    X(Int32, ProductID)                                                                                      \
    X(Text, SKU)                                                                                             \
    X(Text, Name)                                                                                            \
    X(Text, ShortDescription)                                                                                \
    X(Text, Description)                                                                                     \
    X(Text, UnitPrice)                                                                                       \
    X(Text, Weight)                                                                                          \
    X(Text, Cost)                                                                                            \
    X(Text, ERPCode)                                                                                         \
    X(Bool, Taxable)
#define TL_MEMBERS_ProductModel_Tail(X)                                                                      \
    X(Int32, StockModel)                                                                                     \
    X(ListPtr<MediaModel>, MediaInformation)                                                                 \
    X(IntListPtr, ChildIDs)                                                                                  \
    X(IntListPtr, CategoryIDs)                                                                               \
    X(Int32, StoreId)
#define TL_MEMBERS_IProductModel(X) TL_MEMBERS_ProductModel_Head(X) TL_MEMBERS_ProductModel_Tail(X)
#define TL_MEMBERS_ProductModel(X)                                                                           \
    TL_MEMBERS_ProductModel_Head(X) X(ListPtr<AttributeModel>, Attributes) X(ListPtr<StockLvlModel>, Stock)  \
        X(ListPtr<PeriodDiscountModel>, PeriodAndVolumeDiscounts) TL_MEMBERS_ProductModel_Tail(X)

TL_DECLARE_INTERFACE(IProductModel)

class ProductModel : public IProductModel {
public:
    TL_RECORD_MEMBERS(ProductModel, IProductModel)

    ProductModel();

    // The stock over all entries of Stock, each counted as StockModel says.
    [[nodiscard]] double GetStock() const;
};

#define TL_MEMBERS_IRESTPrdouctModelImages(X)                                                                \
    X(Text, Label) X(Text, Image) X(Text, ImgType) X(Text, Code) X(Text, OldImage)
#define TL_MEMBERS_RESTPrdouctModelImages(X) TL_MEMBERS_IRESTPrdouctModelImages(X)

TL_DECLARE_INTERFACE(IRESTPrdouctModelImages)
TL_DECLARE_RECORD(RESTPrdouctModelImages, IRESTPrdouctModelImages)

#define TL_MEMBERS_IRESTProductModel(X)                                                                      \
    X(Int32, AttributeSet)                                                                                   \
    X(Text, ProductType)                                                                                     \
    X(Text, Status)                                                                                          \
    X(Text, Visibility)                                                                                      \
    X(Text, Tax)                                                                                             \
    X(TextListPtr, Categories)                                                                               \
    X(Bool, UpdateProduct)                                                                                   \
    X(Int32, AttrSet)                                                                                        \
    X(Int32, MngStock)                                                                                       \
    X(Int32, MngStockSystem)                                                                                 \
    X(Int32, OutStock)                                                                                       \
    X(Int32, OutStockSystem)                                                                                 \
    X(Int32, MinQty)                                                                                         \
    X(Int32, MinQtySystem)                                                                                   \
    X(Int32, MaxQty)                                                                                         \
    X(Int32, MaxQtySystem)                                                                                   \
    X(Int32, QtyUsesDecimal)                                                                                 \
    X(Int32, Backorders)                                                                                     \
    X(Int32, BackordersSystem)                                                                               \
    X(Int32, NotifyQty)                                                                                      \
    X(Int32, NotifyQtySystem)                                                                                \
    X(TextMapPtr, Attributes)                                                                                \
    X(ListPtr<RESTPrdouctModelImages>, Images)                                                               \
    X(Text, Discount)
#define TL_MEMBERS_RESTProductModel(X) TL_MEMBERS_IRESTProductModel(X)

TL_DECLARE_INTERFACE(IRESTProductModel)

// Its Attributes, a map of texts, hides the list that ProductModel holds under the same name.
class RESTProductModel : public ProductModel, public IRESTProductModel {
public:
    TL_RECORD_MEMBERS(RESTProductModel, IRESTProductModel)
};

// Records without an interface.
#define TL_MEMBERS_LoginModel(X) X(Text, grant_type) X(Text, UserName) X(Text, Password)
#define TL_MEMBERS_SessionModel(X) X(Text, SessionId) X(Bool, IsConnected)
#define TL_MEMBERS_SAPStatesModel(X)                                                                         \
    X(Text, CountryCode) X(Text, StateCode) X(Text, StateName) X(Text, MappedStateCode)
#define TL_MEMBERS_RESTStoresModel(X) X(ListPtr<RESTStoreModel>, stores)

TL_DECLARE_PLAIN_RECORD(LoginModel)
TL_DECLARE_PLAIN_RECORD(SessionModel)
TL_DECLARE_PLAIN_RECORD(SAPStatesModel)

class RESTStoresModel {
public:
    TL_MEMBERS_RESTStoresModel(TL_FIELD)

        RESTStoresModel() {
        stores = NewList<RESTStoreModel>();
    }
};

// Interfaces that no record implements.
#define TL_MEMBERS_IFilterOfSelectionModel(X) X(Text, Code) X(Text, Name)
#define TL_MEMBERS_IRESTErrorParametersItem(X) X(Text, resources) X(Text, fieldName) X(Text, fieldValue)
#define TL_MEMBERS_IRESTErrorErrorsItems(X) X(Text, message) X(ListPtr<IRESTErrorParametersItem>, parameters)
#define TL_MEMBERS_IRESTDefaultError(X)                                                                      \
    X(Text, message)                                                                                         \
    X(ListPtr<IRESTErrorErrorsItems>, errors)                                                                \
    X(Int32, code)                                                                                           \
    X(ListPtr<IRESTErrorParametersItem>, parameters)                                                         \
    X(Text, trace)
#define TL_MEMBERS_IRESTProductTypeExtensionAttributes(X)
#define TL_MEMBERS_IRESTStoreModelExtensionAttributes(X)
#define TL_MEMBERS_IRESTProductType(X)                                                                       \
    X(Text, name) X(Text, label) X(ListPtr<IRESTProductTypeExtensionAttributes>, extension_attributes)

TL_DECLARE_INTERFACE(IFilterOfSelectionModel)
TL_DECLARE_INTERFACE(IRESTErrorParametersItem)
TL_DECLARE_INTERFACE(IRESTErrorErrorsItems)
TL_DECLARE_INTERFACE(IRESTDefaultError)
TL_DECLARE_INTERFACE(IRESTProductTypeExtensionAttributes)
TL_DECLARE_INTERFACE(IRESTStoreModelExtensionAttributes)
TL_DECLARE_INTERFACE(IRESTProductType)
