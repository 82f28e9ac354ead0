#include "Platform/NotImplemented.h"
#include "ViewModels/Converters.h"
#include "ViewModels/ViewModelBase.h"

#include <QTest>

#include <memory>

namespace {
struct Recorder {
    QStringList calls;
    auto handler(const QString& tag) {
        return [this, tag](const void*, const std::optional<std::string>& name) {
            calls << tag + ":" + (name ? QString::fromStdString(*name) : QStringLiteral("<absent>"));
        };
    }
};
} // namespace

class ViewModelBaseTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void notifyingWithoutSubscribersDoesNothing() {
        ViewModelBase vm;
        vm.NotifyPropertyChanged(std::nullopt);
        vm.NotifyPropertyChanged(std::string());
        vm.NotifyPropertyChanged(std::string("Url"));
        QVERIFY(!vm.PropertyChanged.HasSubscribers());
    }

    void handlersRunInSubscriptionOrderWithSenderAndName() {
        ViewModelBase vm;
        Recorder r;
        const void* sender = nullptr;
        vm.PropertyChanged.Subscribe(r.handler("a"));
        vm.PropertyChanged.Subscribe([&](const void* s, const std::optional<std::string>&) { sender = s; });
        vm.PropertyChanged.Subscribe(r.handler("b"));
        vm.NotifyPropertyChanged(std::string("Url"));
        vm.NotifyPropertyChanged(std::nullopt);
        QCOMPARE(r.calls, QStringList({"a:Url", "b:Url", "a:<absent>", "b:<absent>"}));
        QCOMPARE(sender, static_cast<const void*>(&vm));
    }

    void handlerSubscribedTwiceRunsTwiceUntilUnsubscribedOnce() {
        ViewModelBase vm;
        Recorder r;
        int key = 0;
        vm.PropertyChanged.Subscribe(r.handler("h"), &key);
        vm.PropertyChanged.Subscribe(r.handler("other"));
        vm.PropertyChanged.Subscribe(r.handler("h2"), &key);
        vm.NotifyPropertyChanged(std::string("X"));
        QCOMPARE(r.calls, QStringList({"h:X", "other:X", "h2:X"}));
        r.calls.clear();
        vm.PropertyChanged.UnsubscribeKey(&key); // the last subscription with that key goes
        vm.NotifyPropertyChanged(std::string("X"));
        QCOMPARE(r.calls, QStringList({"h:X", "other:X"}));
        r.calls.clear();
        vm.PropertyChanged.UnsubscribeKey(&key);
        vm.PropertyChanged.UnsubscribeKey(&key); // none left: nothing happens
        vm.NotifyPropertyChanged(std::string("X"));
        QCOMPARE(r.calls, QStringList({"other:X"}));
    }

    void changesDuringANotificationTakeEffectFromTheNextOne() {
        ViewModelBase vm;
        Recorder r;
        Platform::PropertyChangedEvent::Token self = 0;
        self = vm.PropertyChanged.Subscribe([&](const void*, const std::optional<std::string>&) {
            vm.PropertyChanged.Subscribe(r.handler("late"));
            vm.PropertyChanged.Unsubscribe(self);
        });
        vm.PropertyChanged.Subscribe(r.handler("second"));
        vm.NotifyPropertyChanged(std::string("A"));
        QCOMPARE(r.calls, QStringList({"second:A"}));
        vm.NotifyPropertyChanged(std::string("B"));
        QCOMPARE(r.calls, QStringList({"second:A", "second:B", "late:B"}));
    }

    void passThroughConverterReturnsTheSameObject() {
        const Converters c;
        auto object = std::make_shared<int>(5);
        const QVariant in = QVariant::fromValue(object);
        QCOMPARE(c.Convert(in, 0, {}, {}).value<std::shared_ptr<int>>().get(), object.get());
        QCOMPARE(c.ConvertBack(in, 0, {}, {}).value<std::shared_ptr<int>>().get(), object.get());
        QVERIFY(!c.Convert(QVariant(), 0, {}, {}).isValid());
    }

    void numberToYesNo_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << "Yes";
        QTest::newRow("0") << 0 << "No";
        QTest::newRow("2") << 2 << "No";
        QTest::newRow("-1") << -1 << "No";
    }
    void numberToYesNo() {
        QFETCH(int, number);
        QFETCH(QString, text);
        QCOMPARE(NumberToYesNo().Convert(QVariant(number), 0, {}, {}).toString(), text);
    }

    void numberToYesNoDoesNotConvertBack() {
        QVERIFY_THROWS_EXCEPTION(Platform::NotImplementedError,
                                 NumberToYesNo().ConvertBack(QVariant(QStringLiteral("Yes")), 0, {}, {}));
        QVERIFY_THROWS_EXCEPTION(Platform::NotImplementedError,
                                 NumberToYesNo().ConvertBack(QVariant(), 0, {}, {}));
    }
};

QTEST_APPLESS_MAIN(ViewModelBaseTest)
#include "tst_viewmodelbase.moc"
