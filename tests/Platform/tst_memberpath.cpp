#include "Platform/Binding.h"
#include "Platform/MemberPath.h"
#include "Platform/Page.h"

#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <optional>
#include <string>

using Platform::Binding;
using Platform::BindingMode;

namespace {

class Notifier : public Platform::INotifyPropertyChanged {
public:
    Platform::PropertyChangedEvent PropertyChanged;
    Platform::PropertyChangedEvent& propertyChangedEvent() override { return PropertyChanged; }
    void Notify(const std::optional<std::string>& name) { PropertyChanged.Raise(this, name); }
};

class StepViewModel final : public Notifier {
public:
    void SetValid(bool value) {
        ++writes;
        if (value == valid)
            return;
        valid = value;
        Notify(std::string("StateIsValid"));
    }
    bool valid = false;
    int writes = 0;
};

class FlowViewModel final : public Notifier {
public:
    std::shared_ptr<StepViewModel> step = std::make_shared<StepViewModel>();
};

class FlowPage final : public Platform::Page {
public:
    explicit FlowPage(std::shared_ptr<FlowViewModel> vm)
        : bindings(*this, vm), path(*this, bindings, "TLServiceVM", [m = vm.get()] { return m->step; }) {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(next);
        path.Add(Binding{"StateIsValid",
                         path.Property([](StepViewModel& s) { return s.valid; },
                                       [](StepViewModel& s, bool v) { s.SetValid(v); }),
                         Platform::EnabledOf(next), BindingMode::TwoWay});
    }
    QPushButton* next = new QPushButton;
    Platform::BindingSet bindings;
    Platform::MemberPath<StepViewModel> path;
};

} // namespace

class MemberPathTest : public QObject {
    Q_OBJECT

    std::shared_ptr<FlowViewModel> vm_;
    std::unique_ptr<FlowPage> page_;

private Q_SLOTS:
    void init() {
        vm_ = std::make_shared<FlowViewModel>();
        vm_->step->valid = true;
        page_ = std::make_unique<FlowPage>(vm_);
    }
    void cleanup() { page_.reset(); }

    void firstShowAppliesThroughTheMember() {
        QVERIFY(page_->next->isEnabled()); // not applied yet: the button's own state
        vm_->step->valid = false;
        page_->show();
        QVERIFY(!page_->next->isEnabled());
        QCOMPARE(vm_->step->writes, 0);
    }

    void memberNotificationRefreshes_data() {
        QTest::addColumn<bool>("hasName");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refreshed");
        QTest::newRow("its name") << true << "StateIsValid" << true;
        QTest::newRow("another name") << true << "Url" << false;
        QTest::newRow("empty name") << true << "" << true;
        QTest::newRow("absent name") << false << "" << true;
    }
    void memberNotificationRefreshes() {
        QFETCH(bool, hasName);
        QFETCH(QString, name);
        QFETCH(bool, refreshed);
        page_->show();
        vm_->step->valid = false;
        vm_->step->Notify(hasName ? std::optional<std::string>(name.toStdString()) : std::nullopt);
        QCOMPARE(page_->next->isEnabled(), !refreshed);
    }

    void announcedMemberMovesThePathToTheNewObject_data() {
        QTest::addColumn<QString>("announced");
        QTest::newRow("the member") << "TLServiceVM";
        QTest::newRow("every property") << "";
    }
    void announcedMemberMovesThePathToTheNewObject() {
        QFETCH(QString, announced);
        page_->show();
        const auto old = vm_->step;
        vm_->step = std::make_shared<StepViewModel>();
        vm_->Notify(announced.toStdString());
        QVERIFY(!page_->next->isEnabled());
        old->SetValid(false);
        old->SetValid(true); // the old object is no longer followed
        QVERIFY(!page_->next->isEnabled());
        vm_->step->SetValid(true);
        QVERIFY(page_->next->isEnabled());
    }

    void otherNameOfTheDataContextLeavesThePathAlone() {
        page_->show();
        const auto old = vm_->step;
        vm_->step = std::make_shared<StepViewModel>();
        vm_->Notify(std::string("SelectedUC"));
        QVERIFY(page_->next->isEnabled());
        old->SetValid(false);
        QVERIFY(!page_->next->isEnabled());
    }

    void absentMemberLeavesTheTargetAndWritesNothing() {
        page_->show();
        vm_->step.reset();
        vm_->Notify(std::string("TLServiceVM"));
        QVERIFY(page_->next->isEnabled());
        page_->next->setEnabled(false);
        QVERIFY(!page_->next->isEnabled());
    }

    void targetChangeIsWrittenBackIntoTheMember() {
        page_->show();
        page_->next->setEnabled(false);
        QCOMPARE(vm_->step->valid, false);
        QCOMPARE(vm_->step->writes, 1);
    }
};

QTEST_MAIN(MemberPathTest)
#include "tst_memberpath.moc"
