/*
 * Checks the declared records, their interfaces and enumerations: what a new record holds, what
 * its computed members return and which members exist at all. The static_asserts settle the last
 * point when the file is compiled, so a wrong member there stops the build before any slot runs.
 * The slots build their own records and depend on no order. Much of what they pin down is the
 * difference between absent, empty and zero.
 */
#include "DataModel/RecordEnumerations.h"
#include "DataModel/ShopRecords.h"
#include "DataModel/TableRows.h"

#include "tests/support/Compiles.h"

#include <QTest>

#include <type_traits>
#include <vector>

namespace {

// The inputs of one stock level, in the order the rows below list them: {10, 3, 2, 0.5} is 10 on
// hand, 3 committed, 2 ordered and a custom figure of 0.5.
struct StockEntry {
    double onHand;
    double commited;
    double ordered;
    double custom;
};
using StockEntries = std::vector<StockEntry>;

// Appends to the list that ProductModel's constructor creates, so it relies on Stock not being
// null in a new product.
ProductModel productWithStock(Int32 stockModel, const StockEntries& entries) {
    ProductModel product;
    product.StockModel = stockModel;
    for (const StockEntry& e : entries) {
        auto level = std::make_shared<StockLvlModel>();
        level->OnHand = e.onHand;
        level->Commited = e.commited;
        level->Ordered = e.ordered;
        level->Custom = e.custom;
        product.Stock->push_back(level);
    }
    return product;
}


// Members that the interface leaves out, or that only rows with a user carry.
static_assert(COMPILES(AddressModel, r->Building) && !COMPILES(IAddressModel, r->getBuilding()));
// A negated check passes for any expression that does not compile, a misspelt one included. The
// name here must therefore follow the field's own spelling, ShippingAddres, or the check proves
// nothing.
static_assert(!COMPILES(IOrderModel, r->getShippingAddres()));
static_assert(!COMPILES(IProductModel, r->getStock()));
// Available is derived from the other figures, so neither the record nor its interface may offer a
// way to set it.
static_assert(!COMPILES(StockLvlModel, r->setAvailable(1.0)) &&
              !COMPILES(IStockLvlModel, r->setAvailable(1.0)));
static_assert(COMPILES(TL_CATERY_FIL, r->TL_USR_NAME) && !COMPILES(TL_WARE_FIL, r->TL_USR_NAME));
static_assert(!COMPILES(TL_LOG, r->TL_USR_NAME));
// Both classes have a member named Attributes, but of different types: a text map here and a list
// of AttributeModel in the base. restProductHidesTheInheritedAttributes shows the two living side
// by side.
static_assert(std::is_same_v<decltype(RESTProductModel::Attributes), TextMapPtr>);
static_assert(std::is_same_v<decltype(ProductModel::Attributes), ListPtr<AttributeModel>>);

} // namespace

// Lets a table column hold StockEntries, since QFETCH gets its values through the meta-type
// system. The macro specializes a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(StockEntries)

class DeclaredRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void getStockCountsEachEntryAsStockModelSays_data() {
        QTest::addColumn<int>("stockModel");
        QTest::addColumn<StockEntries>("entries");
        QTest::addColumn<double>("expected");
        // The two entries give a different total for each rule: (10 - 3 + 2) + (1 - 0 + 0) = 10,
        // on hand 10 + 1 = 11, and custom 0.5 + 0.25 = 0.75. A mixed-up rule therefore cannot pass
        // by chance.
        const StockEntries two{{10, 3, 2, 0.5}, {1, 0, 0, 0.25}};
        QTest::newRow("1 takes OnHand - Commited + Ordered") << 1 << two << 10.0;
        QTest::newRow("0 takes OnHand") << 0 << two << 11.0;
        QTest::newRow("7 takes Custom") << 7 << two << 0.75;
        // Only 0 and 1 have rules of their own. This row and the next show that other numbers,
        // negative ones included, fall back to Custom.
        QTest::newRow("2 takes Custom") << 2 << two << 0.75;
        QTest::newRow("-1 takes Custom") << -1 << two << 0.75;
        QTest::newRow("0 over no entries") << 0 << StockEntries{} << 0.0;
        // 1 - 5 + 0 = -4: a shortage is passed on as a negative number, not cut off at zero.
        QTest::newRow("1 over a negative availability") << 1 << StockEntries{{1, 5, 0, 0}} << -4.0;
    }
    void getStockCountsEachEntryAsStockModelSays() {
        QFETCH(int, stockModel);
        QFETCH(StockEntries, entries);
        QFETCH(double, expected);
        QCOMPARE(productWithStock(stockModel, entries).GetStock(), expected);
    }

    void getStockOfAbsentStockIsZero() {
        ProductModel product;
        // A new product has an empty list, so the pointer must be cleared to reach the null case,
        // which has to count as no stock.
        product.Stock.reset();
        QCOMPARE(product.GetStock(), 0.0);
    }

    void availableIsComputedAtEveryRead() {
        StockLvlModel level;
        level.OnHand = 10;
        level.Commited = 3;
        level.Ordered = 2;
        QCOMPARE(level.Available(), 9.0);
        // Only Commited changes between the two reads, and the result moves from 10 - 3 + 2 = 9 to
        // 10 - 5 + 2 = 7. A value stored at the first read would still say 9.
        level.Commited = 5;
        QCOMPARE(level.Available(), 7.0);
        const IStockLvlModel& asInterface = level;
        QCOMPARE(asInterface.getAvailable(), 7.0);
    }

    void shallowCopyIsAnIndependentEqualAddress() {
        AddressModel original;
        original.AddressCode = "A1";
        original.Building = "Tower";
        original.City = "Lyon";
        original.AddressID = 42;
        original.AddressType = EnAddrType::Billing;
        original.IsDefaultAddress = true;
        // Set to empty text on purpose, while Zip is left unset: the copy must keep empty and
        // absent apart.
        original.StreetNro = "";

        const Ref<AddressModel> copy = original.ShallowCopy();
        QVERIFY(copy.get() != &original);
        QCOMPARE(copy->AddressCode, Text("A1"));
        QCOMPARE(copy->Building, Text("Tower"));
        QCOMPARE(copy->City, Text("Lyon"));
        QCOMPARE(copy->AddressID, 42);
        QVERIFY(copy->AddressType == EnAddrType::Billing);
        QVERIFY(copy->IsDefaultAddress);
        QCOMPARE(copy->StreetNro, Text(""));
        QCOMPARE(copy->Zip, Text());

        // Changes the copy by assigning, clearing and overwriting a number. The original must keep
        // all three values, so the two records share no storage for them.
        copy->City = "Paris";
        copy->Building.reset();
        copy->AddressID = 7;
        QCOMPARE(original.City, Text("Lyon"));
        QCOMPARE(original.Building, Text("Tower"));
        QCOMPARE(original.AddressID, 42);
    }

    void newOrderHoldsTwoDistinctEmptyAddresses() {
        const OrderModel order;
        QVERIFY(order.ShippingAddres);
        QVERIFY(order.BillinAddres);
        // Compares the pointers, not the contents: with one shared address, editing the billing
        // side would also change the shipping side.
        QVERIFY(order.ShippingAddres != order.BillinAddres);
        QCOMPARE(order.ShippingAddres->AddressCode, Text());
        QCOMPARE(order.BillinAddres->Street, Text());
        QVERIFY(order.Lines && order.Lines->empty());
        QVERIFY(order.HeaderUDFs && order.HeaderUDFs->empty());
        QVERIFY(!order.IsReadyForCreation);
        QCOMPARE(order.ERPObjectIdentifier, Text());
    }

    // The lists are dereferenced without a null check, as other code may do with a new record. A
    // constructor that stopped creating its list would break this slot instead of giving a neat
    // failure.
    void constructorsCreateTheirListsEmpty() {
        QVERIFY(AccountModel{}.Address->empty());
        QVERIFY(AttributeModel{}.AttributeOptions->empty());
        QVERIFY(MediaModel{}.Attributes->empty());
        QVERIFY(PeriodDiscountModel{}.VolumeDiscounts->empty());
        QVERIFY(RESTStoresModel{}.stores->empty());
        const ProductModel product;
        QVERIFY(product.Attributes->empty());
        QVERIFY(product.Stock->empty());
        QVERIFY(product.PeriodAndVolumeDiscounts->empty());
        QVERIFY(product.MediaInformation->empty());
        QVERIFY(product.ChildIDs->empty());
        QVERIFY(product.CategoryIDs->empty());
    }

    void restProductHidesTheInheritedAttributes() {
        RESTProductModel product;
        QVERIFY(!product.Attributes);
        QVERIFY(!product.Images);
        QVERIFY(!product.Categories);
        // The static type decides which Attributes is meant: through this reference it is the
        // inherited list, through product the map that hides it. The inherited list is created
        // empty, while the map starts null.
        const ProductModel& base = product;
        QVERIFY(base.Attributes && base.Attributes->empty());
        QVERIFY(base.Stock && base.Stock->empty());

        product.Attributes = std::make_shared<TextMapPtr::element_type>();
        (*product.Attributes)["color"] = "red";
        // The interface reads the map, and filling the map leaves the inherited list empty, so
        // code that holds a ProductModel reference does not see these attributes.
        const IRESTProductModel& asInterface = product;
        QCOMPARE(asInterface.getAttributes()->at("color"), Text("red"));
        QVERIFY(base.Attributes->empty());
    }

    void tableRowsStartAbsentOrZero() {
        const TL_LOG log;
        QCOMPARE(log.TL_STR_ID, Text());
        QCOMPARE(log.TL_LOG_ID, 0);
        QVERIFY(!log.TL_LOG_STATUS);
        QVERIFY(!log.TL_LOG_DATE);
        const TL_MG_UDF_MAP map;
        // QCOMPARE needs both sides to have the same type, hence the Int16 around the zero.
        QCOMPARE(map.TL_MG_TYPE, Int16(0));
        QVERIFY(!map.TL_MG_USE_FSPL);
    }

    void enumerationMembersHaveTheirNamesAndValues_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("expectedText");
        QTest::addColumn<int>("expectedValue");
        // The parameter is auto because each enumeration is a type of its own. The name serves
        // both as the row's label and as the expected text, so names must match letter for letter,
        // as in B2B against B2c.
        const auto row = [](auto member, const char* name, int number) {
            QTest::newRow(name) << QString::fromStdString(ToText(member)) << static_cast<int>(member)
                                << QString::fromLatin1(name) << number;
        };
        row(EnCustomerType::B2B, "B2B", 0);
        row(EnCustomerType::B2c, "B2c", 1);
        row(EnAddrType::Shipping, "Shipping", 0);
        row(EnAddrType::Billing, "Billing", 1);
        row(EnMediaType::Picture, "Picture", 0);
        row(EnMediaType::Video, "Video", 1);
        // The numbers are fixed along with the names, so reordering the members or inserting one
        // between them fails here.
        row(EnEcommerceOrderStatus::processing, "processing", 0);
        row(EnEcommerceOrderStatus::complete, "complete", 1);
        row(EnEcommerceOrderStatus::pending, "pending", 2);
        row(EnStatus::Error, "Error", 0);
        row(EnStatus::Warning, "Warning", 1);
        row(EnStatus::Success, "Success", 2);
        row(EnStatus::SystemError, "SystemError", 3);
        // No member has the value 9, so ToText falls back to writing the number.
        row(static_cast<EnStatus>(9), "9", 9);
    }
    void enumerationMembersHaveTheirNamesAndValues() {
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(QString, expectedText);
        QFETCH(int, expectedValue);
        QCOMPARE(text, expectedText);
        QCOMPARE(value, expectedValue);
    }
};

QTEST_APPLESS_MAIN(DeclaredRecordsTest)
#include "tst_declaredrecords.moc"
