/*
 * Checks the models and the command class by what they hold, raise and refuse. The properties of
 * MagentoModel are tested from a table: each row pairs a property with a Behaviour, and a
 * PropertyProbe hides the property's type so that one test body serves them all. NotificationLog
 * records what a model raises and from which address. The remaining tests cover interface access,
 * the item id derived from the shop type, operations that throw, the database models and
 * DelegateCommand.
 */
#include "Platform/NotImplemented.h"
#include "ViewModels/DelegateCommand.h"
#include "ViewModels/ERPModels.h"
#include "ViewModels/EcommerceModels.h"

#include "tests/support/Compiles.h"

#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Plain stores silently, NotifyEveryTime raises on each write even of an equal value, and
// NotifyOnChange raises only when the value differs. NotImplemented throws from both getter and
// setter.
enum class Behaviour { Plain, NotifyEveryTime, NotifyOnChange, NotImplemented };

// Reads and writes one property of a MagentoModel: a value other than the start value, and the start value.
struct PropertyProbe {
    // Type-erased, so that probes for texts, numbers, flags and lists fit into the same table
    // column.
    std::function<void(MagentoModel&)> writeValue;
    // Writes T{}, which is an absent text, false, zero or a null list, depending on the property.
    std::function<void(MagentoModel&)> writeStartValue;
    std::function<bool(const MagentoModel&)> holdsValue;
    std::function<bool(const MagentoModel&)> holdsStartValue;
};

// T is deduced from the getter and setter alone. type_identity_t keeps the value out of the
// deduction, so a literal such as "2024-05-01" converts to the property's type instead of causing
// a conflict. The chosen value must differ from T{}, or the two checks could not tell a write from
// none.
template <class T>
PropertyProbe probe(T (MagentoModel::*get)() const, void (MagentoModel::*set)(T),
                    std::type_identity_t<T> value) {
    // Captures by copy, because the probe is stored in the test table and outlives this call.
    return {[=](MagentoModel& m) { (m.*set)(value); }, [=](MagentoModel& m) { (m.*set)(T{}); },
            [=](const MagentoModel& m) { return (m.*get)() == value; },
            [=](const MagentoModel& m) { return (m.*get)() == T{}; }};
}

// Empty but not null, so it differs from the start value of a list property. Lists compare by
// pointer, and the probe keeps this same pointer for its check.
ComboModelList someList() {
    return std::make_shared<ComboModelList::element_type>();
}

// The subscription holds the address of this log and is not removed, so the log must be neither
// copied nor moved, and the model must raise nothing after the log is gone. Declaring the model
// first and the log second fits this.
struct NotificationLog {
    explicit NotificationLog(ViewModelBase& model) : sender(&model) {
        model.PropertyChanged.Subscribe([this](const void* from, const std::optional<std::string>& name) {
            senders.push_back(from);
            names.push_back(QString::fromStdString(name.value_or("<absent>")));
        });
    }
    // The address of the model's ViewModelBase part. With several bases it can differ from the
    // address of the whole model, so senders are compared with this one.
    const void* sender;
    std::vector<const void*> senders;
    QStringList names;
};

} // namespace

// Qt Test keeps table cells by meta type, so each custom column type needs this declaration,
// placed at global scope, before addColumn and QFETCH use it.
Q_DECLARE_METATYPE(Behaviour)
Q_DECLARE_METATYPE(PropertyProbe)
Q_DECLARE_METATYPE(std::function<void()>)
Q_DECLARE_METATYPE(std::shared_ptr<IDatabase>)


static_assert(COMPILES(MagentoModel, r->ECommerceItemID()) &&
              !COMPILES(MagentoModel, r->setECommerceItemID(Text())));

class PlaceholderModelsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void propertiesBehaveAsTheirKindSays_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Behaviour>("behaviour");
        QTest::addColumn<PropertyProbe>("property");
        // The name serves as row label and also as the text expected in the notification, so it
        // must match the raised property name exactly, odd spelling included.
        const auto row = [](const char* name, Behaviour behaviour, PropertyProbe p) {
            QTest::newRow(name) << QString::fromLatin1(name) << behaviour << std::move(p);
        };
        using M = MagentoModel;
        row("ECommerceType", Behaviour::Plain,
            probe(&M::ECommerceType, &M::setECommerceType, EnEcommerceType::Hasar));
        row("SynchronizationDate", Behaviour::Plain,
            probe(&M::SynchronizationDate, &M::setSynchronizationDate, "2024-05-01"));
        row("DefaultAccountCustomerCollection", Behaviour::Plain,
            probe(&M::DefaultAccountCustomerCollection, &M::setDefaultAccountCustomerCollection, someList()));
        row("SelectiveSynchronization", Behaviour::Plain,
            probe(&M::SelectiveSynchronization, &M::setSelectiveSynchronization, true));
        row("StockInStock", Behaviour::Plain, probe(&M::StockInStock, &M::setStockInStock, true));
        // An empty text works as a test value because the start value is an absent text, and the
        // two are not equal.
        row("AttributeValueForWarehosuse", Behaviour::Plain,
            probe(&M::AttributeValueForWarehosuse, &M::setAttributeValueForWarehosuse, ""));

        row("URL", Behaviour::NotifyEveryTime, probe(&M::URL, &M::setURL, "https://shop.example"));
        row("StoreRealName", Behaviour::NotifyEveryTime,
            probe(&M::StoreRealName, &M::setStoreRealName, "Main"));
        row("SyncCategories", Behaviour::NotifyEveryTime,
            probe(&M::SyncCategories, &M::setSyncCategories, true));
        row("DefaultCustomerGroup", Behaviour::NotifyEveryTime,
            probe(&M::DefaultCustomerGroup, &M::setDefaultCustomerGroup, 4));
        row("ERPProductNameField", Behaviour::NotifyEveryTime,
            probe(&M::ERPProductNameField, &M::setERPProductNameField, "ItemName"));
        row("UseUDFRawData", Behaviour::NotifyEveryTime,
            probe(&M::UseUDFRawData, &M::setUseUDFRawData, true));

        row("SyncOrders", Behaviour::NotifyOnChange, probe(&M::SyncOrders, &M::setSyncOrders, true));
        row("PostOrdersAs", Behaviour::NotifyOnChange, probe(&M::PostOrdersAs, &M::setPostOrdersAs, 2));
        // A negative number is stored and announced like any other; the setter does not limit the
        // range.
        row("DocType", Behaviour::NotifyOnChange, probe(&M::DocType, &M::setDocType, -1));

        // Building the probe only takes member pointers. The getter and setter are first called,
        // and throw, inside the test itself.
        row("SplitOrderByAttribute", Behaviour::NotImplemented,
            probe(&M::SplitOrderByAttribute, &M::setSplitOrderByAttribute, true));
        row("OnDraftExistance", Behaviour::NotImplemented,
            probe(&M::OnDraftExistance, &M::setOnDraftExistance, 1));
        row("SyncTime", Behaviour::NotImplemented, probe(&M::SyncTime, &M::setSyncTime, "12:00"));
        row("ComboModelCollection", Behaviour::NotImplemented,
            probe(&M::ComboModelCollection, &M::setComboModelCollection, someList()));
        row("FirstSynchronizationRan", Behaviour::NotImplemented,
            probe(&M::FirstSynchronizationRan, &M::setFirstSynchronizationRan, true));
        row("PaymentSeries", Behaviour::NotImplemented,
            probe(&M::PaymentSeries, &M::setPaymentSeries, someList()));
    }
    void propertiesBehaveAsTheirKindSays() {
        QFETCH(QString, name);
        QFETCH(Behaviour, behaviour);
        QFETCH(PropertyProbe, property);
        MagentoModel model;
        NotificationLog log(model);

        switch (behaviour) {
        case Behaviour::NotImplemented:
            // The getter throws before any comparison takes place, so the result of
            // holdsStartValue plays no part.
            QVERIFY_THROWS_EXCEPTION(Platform::NotImplementedError, property.holdsStartValue(model));
            QVERIFY_THROWS_EXCEPTION(Platform::NotImplementedError, property.writeValue(model));
            QVERIFY(log.names.isEmpty());
            // Leaves before the sender check at the end, which has nothing to look at when no
            // notification was raised.
            return;
        case Behaviour::Plain:
            QVERIFY(property.holdsStartValue(model));
            property.writeValue(model);
            // The second, equal write would expose a setter that raises only on repeated values;
            // the log must stay empty after both.
            property.writeValue(model);
            QVERIFY(property.holdsValue(model));
            QVERIFY(log.names.isEmpty());
            return;
        case Behaviour::NotifyEveryTime:
            QVERIFY(property.holdsStartValue(model));
            // Writing the value already held must raise too. With the two writes that follow, that
            // makes the three names expected below.
            property.writeStartValue(model);
            property.writeValue(model);
            property.writeValue(model);
            QVERIFY(property.holdsValue(model));
            QCOMPARE(log.names, QStringList({name, name, name}));
            break;
        case Behaviour::NotifyOnChange:
            QVERIFY(property.holdsStartValue(model));
            // The value is already held, so this write has to stay silent.
            property.writeStartValue(model);
            QVERIFY(log.names.isEmpty());
            property.writeValue(model);
            property.writeValue(model);
            QVERIFY(property.holdsValue(model));
            // Two writes of the same value give one name, since only the first changed anything.
            QCOMPARE(log.names, QStringList({name}));
            // Going back to the start value is a change like any other and adds the second name.
            property.writeStartValue(model);
            QVERIFY(property.holdsStartValue(model));
            QCOMPARE(log.names, QStringList({name, name}));
            break;
        }
        // Reached by the two notifying kinds only. A handler may rely on the sender being the
        // model that changed.
        for (const void* sender : log.senders)
            QCOMPARE(sender, log.sender);
    }

    void notificationReachesTheSubscribersOfAnInterfaceWrite() {
        MagentoModel model;
        NotificationLog log(model);
        // The writes go through two different interfaces of the same object, while the
        // subscription was made on its ViewModelBase part.
        IStoreModel& store = model;
        IMagentoModel& magento = model;
        store.setDocType(3);
        store.setDocType(3);
        magento.setUser("admin");
        // DocType appears once for two equal writes because it notifies on change only.
        QCOMPARE(log.names, QStringList({QStringLiteral("DocType"), QStringLiteral("User")}));
        QCOMPARE(magento.User(), Text("admin"));
    }

    // The type travels as a number, so values that name no enumerator can be tested as well.
    // Magento and BigCommerce have ids of their own; the other rows, 17 and -1 included, share the
    // general one.
    void eCommerceItemIdFollowsTheType_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("expected");
        QTest::newRow("MIVA") << static_cast<int>(EnEcommerceType::MIVA) << QStringLiteral("KOLVE_ITM_ID");
        QTest::newRow("Magento") << static_cast<int>(EnEcommerceType::Magento)
                                 << QStringLiteral("KOLVE_MG_ITM_ID");
        QTest::newRow("Hasar") << static_cast<int>(EnEcommerceType::Hasar) << QStringLiteral("KOLVE_ITM_ID");
        QTest::newRow("BigCommerce") << static_cast<int>(EnEcommerceType::BigCommerce)
                                     << QStringLiteral("KOLVE_BC_ITM_ID");
        QTest::newRow("no member") << 17 << QStringLiteral("KOLVE_ITM_ID");
        QTest::newRow("negative") << -1 << QStringLiteral("KOLVE_ITM_ID");
    }
    void eCommerceItemIdFollowsTheType() {
        QFETCH(int, type);
        QFETCH(QString, expected);
        MagentoModel model;
        NotificationLog log(model);
        model.setECommerceType(static_cast<EnEcommerceType>(type));
        const IMagentoModel& asInterface = model;
        QCOMPARE(QString::fromStdString(asInterface.ECommerceItemID().value()), expected);
        // The id is derived from the type when read, and a type change is not announced. Whoever
        // shows the id has to read it again after setting the type.
        QVERIFY(log.names.isEmpty());
    }

    void unsupportedOperationsFail_data() {
        QTest::addColumn<std::function<void()>>("operation");
        // The lambdas below hold these pointers by value, which keeps the models alive in the
        // table after this function returns.
        auto magento = std::make_shared<MagentoModel>();
        auto sap = std::make_shared<SAPModel>(std::make_shared<SQLDatabaseModel>());
        QTest::newRow("ConnectToEcommerce")
            << std::function<void()>([magento] { (void)magento->ConnectToEcommerce(); });
        QTest::newRow("DisconnectFromEcommerce")
            << std::function<void()>([magento] { (void)magento->DisconnectFromEcommerce(); });
        QTest::newRow("Synchronize") << std::function<void()>([magento] { (void)magento->Synchronize(); });
        QTest::newRow("ConnectToERP") << std::function<void()>([sap] { (void)sap->ConnectToERP(); });
        QTest::newRow("DisconnectFromERP")
            << std::function<void()>([sap] { (void)sap->DisconnectFromERP(); });
    }
    void unsupportedOperationsFail() {
        QFETCH(std::function<void()>, operation);
        // Passes only if exactly this exception type, or one derived from it, is thrown. An
        // operation that returns normally fails the row.
        QVERIFY_THROWS_EXCEPTION(Platform::NotImplementedError, operation());
    }

    void sapModelHoldsTheDatabaseItIsGiven() {
        auto hana = std::make_shared<HANADatabaseModel>();
        SAPModel sap(hana);
        // The expected value is converted to the interface pointer because QCOMPARE needs both
        // sides to have the same type. The check is for the same object, not for an equal one.
        QCOMPARE(sap.ERPDataBase(), std::shared_ptr<IDatabase>(hana));
        auto sql = std::make_shared<SQLDatabaseModel>();
        sap.setERPDataBase(sql);
        QCOMPARE(sap.ERPDataBase(), std::shared_ptr<IDatabase>(sql));
    }

    void databasesConnectAndAnswerEmptyText_data() {
        QTest::addColumn<std::shared_ptr<IDatabase>>("database");
        QTest::newRow("HANA") << std::shared_ptr<IDatabase>(std::make_shared<HANADatabaseModel>());
        QTest::newRow("SQL") << std::shared_ptr<IDatabase>(std::make_shared<SQLDatabaseModel>());
    }
    void databasesConnectAndAnswerEmptyText() {
        QFETCH(std::shared_ptr<IDatabase>, database);
        QVERIFY(database->Connect());
        QVERIFY(database->Disconnect());
        // The answer is a text that is present but empty, even when the query itself is absent as
        // on the next line.
        QCOMPARE(database->Query("SELECT 1"), Text(""));
        QCOMPARE(database->Query(Text()), Text(""));
    }

    void commandWithoutPredicateCanAlwaysExecute_data() {
        QTest::addColumn<QVariant>("parameter");
        QTest::newRow("absent") << QVariant();
        QTest::newRow("number") << QVariant(-5);
        // A text that is no number, handed to a command for int. Without a predicate the answer
        // does not depend on the parameter.
        QTest::newRow("text") << QVariant(QStringLiteral("x"));
    }
    void commandWithoutPredicateCanAlwaysExecute() {
        QFETCH(QVariant, parameter);
        const DelegateCommand<int> command([](int) {});
        QVERIFY(command.CanExecute(parameter));
    }

    void commandAsksThePredicateWithTheParameter() {
        std::vector<int> asked;
        const DelegateCommand<int> command([](int) {},
                                           [&asked](int p) {
                                               asked.push_back(p);
                                               return p > 3;
                                           });
        QVERIFY(command.CanExecute(QVariant(5)));
        QVERIFY(!command.CanExecute(QVariant(2)));
        // 5 passes p > 3 and 2 does not. The record also shows that each CanExecute call asks the
        // predicate exactly once, with the converted parameter.
        QCOMPARE(asked, std::vector<int>({5, 2}));
    }

    // Execute does not consult the predicate, so a caller who wants the rule kept has to ask
    // CanExecute first.
    void executeRunsTheActionWhateverThePredicateSays() {
        QStringList received;
        bool predicateAsked = false;
        DelegateCommand<QString> command([&received](QString p) { received.push_back(p); },
                                         [&predicateAsked](QString) {
                                             predicateAsked = true;
                                             return false;
                                         });
        command.Execute(QVariant(QStringLiteral("store-1")));
        QCOMPARE(received, QStringList({QStringLiteral("store-1")}));
        QVERIFY(!predicateAsked);
    }

    void raiseCanExecuteChangedReachesEachSubscription() {
        DelegateCommand<int> command([](int) {});
        // With no subscriber yet, raising must simply do nothing.
        command.RaiseCanExecuteChanged();

        std::vector<const void*> senders;
        const auto handler = [&senders](const void* sender) { senders.push_back(sender); };
        // The address of senders serves as the key. Subscribing the same handler under the same
        // key again adds a second subscription instead of replacing the first.
        command.CanExecuteChanged.Subscribe(handler, &senders);
        command.CanExecuteChanged.Subscribe(handler, &senders);
        ICommand& asInterface = command;
        command.RaiseCanExecuteChanged();
        QCOMPARE(senders.size(), std::size_t(2));
        // The sender is the command's own address as an untyped pointer, so handlers can tell
        // commands apart.
        QCOMPARE(senders[0], static_cast<const void*>(&command));
        QCOMPARE(senders[1], static_cast<const void*>(&command));

        // Removes one of the two subscriptions that share the key. The next raise adds one sender
        // to the two recorded, giving 3; removing both would leave 2.
        asInterface.canExecuteChangedEvent().UnsubscribeKey(&senders);
        command.RaiseCanExecuteChanged();
        QCOMPARE(senders.size(), std::size_t(3));
    }
};

// No GUI is needed, as the models and commands are tested without any view.
QTEST_GUILESS_MAIN(PlaceholderModelsTest)
#include "tst_placeholdermodels.moc"
