/*
 * Describes shop settings as macro tables and expands the same rows into interfaces, accessors and
 * fields, so that the three cannot drift apart. In the tables behind MagentoModel each row starts
 * with a behaviour word, which the _ROW macros paste onto a prefix to choose the matching form.
 * IMagentoModel and IStoreModel take the interface form; MagentoModel expands both tables once for
 * accessors and once for fields, and writes its computed property by hand. Setters that announce a
 * change call NotifyPropertyChanged with the property's name as text. IStoreMIVA uses a plainer
 * table that has no behaviour word.
 */
#pragma once

#include "DataModel/ComboModel.h"
#include "DataModel/Enumerations.h"
#include "DataModel/Types.h"
#include "Platform/NotImplemented.h"
#include "Platform/ObservableList.h"
#include "ViewModels/ViewModelBase.h"

#include <memory>
#include <utility>

using ComboModelList = std::shared_ptr<Platform::ObservableList<ComboModel>>;

// A read/write property of an interface: the getter bears the property's name, the setter "set" and it.
#define TL_PROPERTY_INTERFACE(type, name)                                                                    \
    [[nodiscard]] virtual type name() const = 0;                                                             \
    virtual void set##name(type value) = 0;

// Property tables: X(behaviour, type, name), where behaviour says what the setter does:
// Plain stores the value; Notify stores it and notifies every time; NotifyOnChange stores and notifies only
// when the value differs; Computed is read only and written by hand; NotImplemented stores nothing, and
// reading and writing both fail.
#define TL_PROPERTY_INTERFACE_Plain TL_PROPERTY_INTERFACE
// Storing behaviours look alike from outside, so switching a row between Plain, Notify and
// NotifyOnChange leaves the interface as it is and alters only the implementing class. The macro
// takes no parameters itself: it is replaced by TL_PROPERTY_INTERFACE, which then picks up the
// parenthesised type and name that follow.
#define TL_PROPERTY_INTERFACE_Notify TL_PROPERTY_INTERFACE
#define TL_PROPERTY_INTERFACE_NotifyOnChange TL_PROPERTY_INTERFACE
// The interface still declares getter and setter, so callers compile against such a property and
// meet the exception only at run time.
#define TL_PROPERTY_INTERFACE_NotImplemented TL_PROPERTY_INTERFACE
// Without a setter in the interface, an attempt to write a computed property does not compile.
#define TL_PROPERTY_INTERFACE_Computed(type, name) [[nodiscard]] virtual type name() const = 0;
// Pasting the behaviour onto the prefix selects the macro to expand. X(Notify, Text, URL) becomes
// TL_PROPERTY_INTERFACE_Notify(Text, URL), then TL_PROPERTY_INTERFACE(Text, URL), and ends as the
// pure virtual functions URL() and setURL(Text value).
#define TL_PROPERTY_INTERFACE_ROW(behaviour, type, name) TL_PROPERTY_INTERFACE_##behaviour(type, name)

// The field is the property's name with an underscore after it, so URL is kept in URL_. The empty
// braces value-initialise it: a ComboModelList starts as a null pointer rather than an empty list,
// and an enumeration starts at its zero value.
#define TL_PROPERTY_FIELD(type, name) type name##_{};
#define TL_PROPERTY_FIELD_Plain TL_PROPERTY_FIELD
#define TL_PROPERTY_FIELD_Notify TL_PROPERTY_FIELD
#define TL_PROPERTY_FIELD_NotifyOnChange TL_PROPERTY_FIELD
// Expands to nothing, since the accessors of this behaviour only throw and never name a field.
#define TL_PROPERTY_FIELD_NotImplemented(type, name)
// A computed property has no field of its own; its handwritten getter works from other fields, as
// ECommerceItemID does from ECommerceType_.
#define TL_PROPERTY_FIELD_Computed(type, name)
// Each behaviour word needs a macro in all three families: INTERFACE, FIELD and IMPL. A new word
// that lacks one of them leaves an unknown name behind in the expansion, and the class does not
// compile.
#define TL_PROPERTY_FIELD_ROW(behaviour, type, name) TL_PROPERTY_FIELD_##behaviour(type, name)

// Shared by the behaviours that store a value. It returns a copy, so changing the result does not
// touch the model. For a ComboModelList only the pointer is copied, and the caller then works on
// the same list as the model.
#define TL_PROPERTY_GETTER(type, name)                                                                       \
    [[nodiscard]] type name() const override {                                                               \
        return name##_;                                                                                      \
    }
// Changes silently: whoever shows a Plain property has to read it again, because no notice tells
// of the new value.
#define TL_PROPERTY_IMPL_Plain(type, name)                                                                   \
    TL_PROPERTY_GETTER(type, name)                                                                           \
    void set##name(type value) override {                                                                    \
        name##_ = std::move(value);                                                                          \
    }
// The value is stored before the notice goes out, so a handler that reads the property back gets
// the new value. The notice also follows when nothing changed: calling setUser twice with the same
// text raises two. A handler that writes to the property it is being told about therefore starts
// another notice each time. The # operator turns the name into text, so setUser announces "User",
// and renaming a row renames what bindings must listen for.
#define TL_PROPERTY_IMPL_Notify(type, name)                                                                  \
    TL_PROPERTY_GETTER(type, name)                                                                           \
    void set##name(type value) override {                                                                    \
        name##_ = std::move(value);                                                                          \
        NotifyPropertyChanged(#name);                                                                        \
    }
// The comparison has to come first, because the move that follows may leave value empty. With
// DocType_ at 1, setDocType(2) stores 2 and announces "DocType"; a second setDocType(2) returns at
// once. This also ends the round trip when a handler writes the same value back. The type needs an
// operator==; for a shared pointer that would compare the objects pointed to by identity, not by
// contents.
#define TL_PROPERTY_IMPL_NotifyOnChange(type, name)                                                          \
    TL_PROPERTY_GETTER(type, name)                                                                           \
    void set##name(type value) override {                                                                    \
        if (name##_ == value)                                                                                \
            return;                                                                                          \
        name##_ = std::move(value);                                                                          \
        NotifyPropertyChanged(#name);                                                                        \
    }
// Reading throws as well as writing, so code that walks through the properties must leave these
// out or catch NotImplementedError. The setter's parameter has no name because it is not used. To
// bring such a property to life, change the behaviour word in its row: with Plain, Notify or
// NotifyOnChange it gains a field and working accessors, while the interface stays the same.
#define TL_PROPERTY_IMPL_NotImplemented(type, name)                                                          \
    [[nodiscard]] type name() const override {                                                               \
        throw Platform::NotImplementedError();                                                               \
    }                                                                                                        \
    void set##name(type) override {                                                                          \
        throw Platform::NotImplementedError();                                                               \
    }
// Expands to nothing, so the class must declare and define the getter itself. If it does not, the
// getter stays pure virtual and the class cannot be instantiated.
#define TL_PROPERTY_IMPL_Computed(type, name)
// Chooses the accessors by behaviour. X(NotifyOnChange, Bool, SyncOrders) becomes
// TL_PROPERTY_IMPL_NotifyOnChange(Bool, SyncOrders), which yields SyncOrders() and
// setSyncOrders(Bool value). The notifying forms call NotifyPropertyChanged unqualified, so the
// class that expands them must have that function, its own or inherited.
#define TL_PROPERTY_IMPL_ROW(behaviour, type, name) TL_PROPERTY_IMPL_##behaviour(type, name)

// The actions on a shop, kept apart from its settings so that a caller can hold one without the
// other. Callers must be ready for an exception besides a false result, since MagentoModel throws
// from all three.
class IEcommerceModel {
public:
    TL_INTERFACE_BASE(IEcommerceModel)
    virtual bool ConnectToEcommerce() = 0;
    virtual bool DisconnectFromEcommerce() = 0;
    virtual bool Synchronize() = 0;
};

// These rows hold only a type and a name, so the table is to be expanded with macros of two
// parameters. The _ROW macros expect three and do not fit here. Rows need no separator, because
// the expansion of each one brings its own semicolons.
#define TL_PROPERTIES_IStoreMIVA(X)                                                                          \
    X(Text, SSHPort)                                                                                         \
    X(Text, RemotePort)                                                                                      \
    X(Text, LocalPort)                                                                                       \
    X(Text, Database)                                                                                        \
    X(Text, DatabaseAddress)                                                                                 \
    X(Text, FTPServer)                                                                                       \
    X(Text, FTPUser)                                                                                         \
    X(Text, FTPPassword)                                                                                     \
    X(Text, FTPPort)                                                                                         \
    X(Text, FTPPublicFolder)                                                                                 \
    X(Text, FTprmeCommerceFolder)                                                                            \
    X(Bool, ManualMapping)                                                                                   \
    X(Bool, SyncAdditionalImages)                                                                            \
    X(Bool, ManualModuleMapping)                                                                             \
    X(Bool, MapTaxExcemption)                                                                                \
    X(Int32, MasterOverOrders)                                                                               \
    X(Bool, SyncDataUsingBatches)                                                                            \
    X(Bool, UploadPictureFolder)                                                                             \
    X(Text, PictureFolder)                                                                                   \
    X(Bool, SyncERPProjects)                                                                                 \
    X(Bool, SyncERPCostCenters)

// Every row becomes a getter and a setter, both pure virtual, so a class that implements this
// interface has to supply the pair for each setting. For SSHPort these are SSHPort() and
// setSSHPort(Text value).
class IStoreMIVA {
public:
    TL_INTERFACE_BASE(IStoreMIVA)
    TL_PROPERTIES_IStoreMIVA(TL_PROPERTY_INTERFACE)
};

// ECommerceItemID depends on ECommerceType, which is Plain: setting the type announces neither
// property, so the item field's name has to be read again after the type changes. The rows marked
// Notify announce every write, and SynchronizationDate changes without a notice.
#define TL_PROPERTIES_IMagentoModel(X)                                                                       \
    X(Plain, EnEcommerceType, ECommerceType)                                                                 \
    X(Computed, Text, ECommerceItemID)                                                                       \
    X(Notify, Text, URL)                                                                                     \
    X(Notify, Text, User)                                                                                    \
    X(Notify, Text, Password)                                                                                \
    X(Notify, Text, StoreName)                                                                               \
    X(Notify, Text, StoreRealName)                                                                           \
    X(Plain, Text, SynchronizationDate)

// The order of the rows fixes only the order of the declarations. The lists are never of a
// notifying behaviour: replacing a Plain one raises no notice from the model, whereas entries
// added to or removed from the list in place are announced by the ObservableList itself.
// SyncOrders, PostOrdersAs and DocType stay quiet when the same value is written again. From
// SplitOrderByAttribute to the end, each property throws on both reading and writing.
#define TL_PROPERTIES_IStoreModel(X)                                                                         \
    X(Notify, Bool, SyncCategories)                                                                          \
    X(Notify, Bool, ItemGroupsAsCategories)                                                                  \
    X(Notify, Bool, SyncAccounts)                                                                            \
    X(Notify, Bool, SyncAccountsUDF)                                                                         \
    X(Notify, Text, DefAccountCustomer)                                                                      \
    X(Notify, Text, DefSalesEmployee)                                                                        \
    X(Notify, Bool, ContactPersonsAsCustomers)                                                               \
    X(Plain, ComboModelList, DefaultAccountCustomerCollection)                                               \
    X(Plain, ComboModelList, DefaultSalesEmployeeCollection)                                                 \
    X(Notify, Int32, DefaultCustomerGroup)                                                                   \
    X(Plain, ComboModelList, DefaultCustomerGroupCollection)                                                 \
    X(Notify, Bool, SyncSalesEmployees)                                                                      \
    X(Notify, Int32, AccountCodeLogicSource)                                                                 \
    X(Notify, Text, AccountCodeLogic)                                                                        \
    X(Notify, Bool, SyncPriceList)                                                                           \
    X(Notify, Text, RetailPriceList)                                                                         \
    X(Notify, Int32, RetailPriceListAs)                                                                      \
    X(Notify, Bool, PriceLists)                                                                              \
    X(Notify, Bool, SpecialPriceLists)                                                                       \
    X(Notify, Bool, DiscountGroups)                                                                          \
    X(Plain, ComboModelList, RetailPriceListCollection)                                                      \
    X(Notify, Bool, SyncProducts)                                                                            \
    X(Notify, Text, ERPProductCodeField)                                                                     \
    X(Notify, Text, ERPProductNameField)                                                                     \
    X(Notify, Bool, SyncByCategory)                                                                          \
    X(Notify, Bool, SyncByItemProperty)                                                                      \
    X(Notify, Bool, SyncProductUDFFields)                                                                    \
    X(Notify, Bool, UseApparelAndFootware)                                                                   \
    X(Notify, Bool, SyncAlternativeProducts)                                                                 \
    X(Notify, Bool, SyncBusinessPartnerSpecialPrices)                                                        \
    X(Notify, Bool, RoundDecimalPart)                                                                        \
    X(Notify, Bool, RoundIntegerPart)                                                                        \
    X(Notify, Bool, UseUDFRawData)                                                                           \
    X(Plain, ComboModelList, ProductCodeFieldCollection)                                                     \
    X(Plain, ComboModelList, ProductNameFieldCollection)                                                     \
    X(Plain, Bool, SelectiveSynchronization)                                                                 \
    X(Plain, Text, ProductCodeForNonExistingItems)                                                           \
    X(Plain, Bool, MapLanguageStore)                                                                         \
    X(Plain, Bool, SyncWarehouses)                                                                           \
    X(Plain, Bool, StockByWarehouse)                                                                         \
    X(Plain, Bool, StockAvailable)                                                                           \
    X(Plain, Bool, StockInStock)                                                                             \
    X(Plain, Bool, StockByWarehouseLevel)                                                                    \
    X(Plain, Bool, UseAttributeAsWarehouse)                                                                  \
    X(Plain, Text, AttributeValueForWarehosuse)                                                              \
    X(NotifyOnChange, Bool, SyncOrders)                                                                      \
    X(NotifyOnChange, Int32, PostOrdersAs)                                                                   \
    X(NotifyOnChange, Int32, DocType)                                                                        \
    X(NotImplemented, Bool, SplitOrderByAttribute)                                                           \
    X(NotImplemented, Text, EcommerceAttribute)                                                              \
    X(NotImplemented, Bool, CheckEcommerceOrderExistanceOnDraft)                                             \
    X(NotImplemented, Int32, OnDraftExistance)                                                               \
    X(NotImplemented, Bool, CheckEcommerceOrderExistanceOnSalesOrders)                                       \
    X(NotImplemented, Int32, OnSalesOrderExistance)                                                          \
    X(NotImplemented, Bool, CheckEcommerceOrderExistanceOnSalesInvoice)                                      \
    X(NotImplemented, Int32, OnInvoiceExistance)                                                             \
    X(NotImplemented, Bool, CheckEcommerceOrderExistanceOnSalesQuotations)                                   \
    X(NotImplemented, Int32, OnSalesQuotationExistance)                                                      \
    X(NotImplemented, Bool, CheckEcommerceOrderExistanceOnReserveInvoice)                                    \
    X(NotImplemented, Int32, OnReserveInvoiceExistance)                                                      \
    X(NotImplemented, Text, AddDaysToDeliveryDate)                                                           \
    X(NotImplemented, Bool, UseECommerceAsDocumentIdentifier)                                                \
    X(NotImplemented, Text, CommentsField)                                                                   \
    X(NotImplemented, Bool, UseGrossPriceInsteadOfUnitPrice)                                                 \
    X(NotImplemented, ComboModelList, ComboModelCollection)                                                  \
    X(NotImplemented, Bool, AllOrdersToDefaultCustomer)                                                      \
    X(NotImplemented, Bool, EnableGroupMappingRule)                                                          \
    X(NotImplemented, Text, ExcemptTaxCode)                                                                  \
    X(NotImplemented, Text, DefaultFreight)                                                                  \
    X(NotImplemented, Text, ExpenseForTax)                                                                   \
    X(NotImplemented, Bool, UseCustomerIdentifierInSalesDocument)                                            \
    X(NotImplemented, Text, OrderField)                                                                      \
    X(NotImplemented, Text, OrderFieldDescription)                                                           \
    X(NotImplemented, Text, DefaultPaymentTerm)                                                              \
    X(NotImplemented, ComboModelList, TaxModelCollection)                                                    \
    X(NotImplemented, ComboModelList, FreightModelCollection)                                                \
    X(NotImplemented, ComboModelList, FreightForTaxModelCollection)                                          \
    X(NotImplemented, ComboModelList, PaymentTermsCollection)                                                \
    X(NotImplemented, Int32, DocTypeForStatusUpdate)                                                         \
    X(NotImplemented, ComboModelList, DocTypeForStatusUpdateCollection)                                      \
    X(NotImplemented, Text, SyncTime)                                                                        \
    X(NotImplemented, Text, SyncRate)                                                                        \
    X(NotImplemented, Int32, SyncRateInt)                                                                    \
    X(NotImplemented, Bool, FirstSynchronizationRan)                                                         \
    X(NotImplemented, Text, PaymentDocumentSeries)                                                           \
    X(NotImplemented, ComboModelList, PaymentSeries)

// Joins both tables so that MagentoModel expands its accessors and its fields from the same rows.
// All of them land in one class, so a property name may occur only once across the two tables; a
// repeated one would define the same members twice.
#define TL_PROPERTIES_MagentoModel(X) TL_PROPERTIES_IMagentoModel(X) TL_PROPERTIES_IStoreModel(X)

// Seven of the eight rows give a getter and a setter; the computed ECommerceItemID gives a getter
// alone.
class IMagentoModel {
public:
    TL_INTERFACE_BASE(IMagentoModel)
    TL_PROPERTIES_IMagentoModel(TL_PROPERTY_INTERFACE_ROW)
};

// A row added to this table also reaches MagentoModel, which gets the accessors and any field
// without further edits, unless the behaviour is Computed and the getter has to be written by
// hand.
class IStoreModel {
public:
    TL_INTERFACE_BASE(IStoreModel)
    TL_PROPERTIES_IStoreModel(TL_PROPERTY_INTERFACE_ROW)
};

// A direct connection to a Magento shop; the program reaches the shop through the service instead.
class MagentoModel final : public ViewModelBase,
                           public IMagentoModel,
                           public IStoreModel,
                           public IEcommerceModel {
public:
    // One expansion overrides the properties of both interfaces. The accessors are defined inside
    // the class and name fields that are declared further down, which is allowed because member
    // function bodies are compiled as if the class were complete.
    TL_PROPERTIES_MagentoModel(TL_PROPERTY_IMPL_ROW)

        [[nodiscard]] Text ECommerceItemID() const override;

    // None of the three actions reads the stored settings; each throws NotImplementedError at
    // once, so filling in URL or User does not change the outcome.
    bool ConnectToEcommerce() override;
    bool DisconnectFromEcommerce() override;
    bool Synchronize() override;

private:
    // Must use the same table as the accessors above, or a getter would name a field that does not
    // exist. Being private, the fields change only through the setters, so that the notifying ones
    // cannot be bypassed from outside.
    TL_PROPERTIES_MagentoModel(TL_PROPERTY_FIELD_ROW)
};
