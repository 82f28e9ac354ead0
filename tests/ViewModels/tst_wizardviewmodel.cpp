#include "Platform/UserControl.h"
#include "ViewModels/Wizard/WizardViewModel.h"

#include "tests/Settings/SettingsSandbox.h"
#include "tests/support/Await.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeWizardService.h"
#include "tests/support/RaisedNames.h"
#include "tests/support/ServiceContext.h"

#include <QTest>

#include <memory>
#include <vector>

using TestSupport::Await;
using TestSupport::FakeService;
using TestSupport::RaisedNames;
using TestSupport::SettingsSandbox;
using Step = WizardViewModel::Step;

namespace {

// Makes plain controls with the step view models as their data contexts, and records the order.
struct Factory {
    std::vector<Step> made;
    bool wrongFirstStep = false;

    WizardViewModel::StepFactory make() {
        return [this](Step step) -> WizardViewModel::StepControl {
            made.push_back(step);
            auto control = std::make_shared<Platform::UserControl>();
            switch (step) {
            case Step::TLService:
                return {control, std::make_shared<WizardTLServiceUCViewModel>()};
            case Step::First:
                if (wrongFirstStep)
                    return {control, std::make_shared<WizardFourthStepUCViewModel>()};
                return {control, std::make_shared<WizardFirstStepUCViewModel>()};
            case Step::Second:
                return {control, std::make_shared<WizardSecondStepUCViewModel>()};
            case Step::Third:
                return {control, std::make_shared<WizardThirdStepUCViewModel>()};
            case Step::Fourth:
                return {control, std::make_shared<WizardFourthStepUCViewModel>()};
            case Step::Missing:
                return {control, nullptr};
            }
            return {};
        };
    }
};

Ref<ComboModel> entryOf(const WizardFirstStepUCViewModel::ComboList& list, const char* name) {
    for (const auto& entry : *list)
        if (entry->Name == std::string(name))
            return entry;
    return nullptr;
}

} // namespace

class WizardViewModelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SettingsSandbox> sandbox_;
    Factory factory_;
    std::unique_ptr<WizardViewModel> vm_;
    FakeService service_;

    void make() { vm_ = std::make_unique<WizardViewModel>(factory_.make()); }

    // Step 1 connected to the fake service as "admin" with that password.
    void connect(const char* password) {
        WizardTLServiceUCViewModel& step = *vm_->TLServiceVM();
        step.setUrl(service_.BaseUrl());
        step.setUser(std::string("admin"));
        step.setPass(std::string(password));
        Await(step.Connect());
    }

private Q_SLOTS:
    void init() {
        sandbox_ = std::make_unique<SettingsSandbox>();
        factory_ = Factory{};
        service_.Reset();
        TestSupport::ScriptServiceToken(service_, "admin", "pw", "tok-1");
    }
    void cleanup() {
        vm_.reset();
        sandbox_.reset();
        TestSupport::ResetServiceContext(std::nullopt);
    }

    void makesEveryStepControlOnceInStepOrder() {
        make();
        QCOMPARE(factory_.made, (std::vector<Step>{Step::TLService, Step::First, Step::Second, Step::Third,
                                                   Step::Fourth, Step::Missing}));
        QVERIFY(vm_->TLServiceUC() && vm_->FirstUC() && vm_->SecondUC() && vm_->ThirdUC() && vm_->FourthUC());
        QVERIFY(vm_->TLServiceVM() && vm_->FirstVM() && vm_->SecondVM() && vm_->ThirdVM() && vm_->FourthVM());
        QVERIFY(!vm_->SelectedUC());
    }

    void dataContextOfAnotherTypeLeavesTheStepViewModelAbsent() {
        factory_.wrongFirstStep = true;
        make();
        QVERIFY(vm_->FirstUC());
        QVERIFY(!vm_->FirstVM());
        vm_->SetWizardStep(2);
        QCOMPARE(vm_->SelectedUC(), vm_->FirstUC());
        vm_->SetWizardStep(3); // no platform can be chosen
        QCOMPARE(vm_->SelectedUC(), vm_->FirstUC());
    }

    void stepNumbersTheFlowDoesNotServeChangeNothing_data() {
        QTest::addColumn<int>("step");
        QTest::newRow("0") << 0;
        QTest::newRow("6") << 6;
        QTest::newRow("-1") << -1;
        QTest::newRow("3 before a platform is chosen") << 3;
        QTest::newRow("4 before an ERP is chosen") << 4;
    }
    void stepNumbersTheFlowDoesNotServeChangeNothing() {
        QFETCH(int, step);
        make();
        vm_->SetWizardStep(1);
        RaisedNames raised(*vm_);
        vm_->SetWizardStep(step);
        QCOMPARE(vm_->SelectedUC(), vm_->TLServiceUC());
        QVERIFY(raised.names.isEmpty());
    }

    void choosingTheShownStepAgainNotifiesNothing() {
        make();
        RaisedNames raised(*vm_);
        vm_->SetWizardStep(2);
        vm_->SetWizardStep(2);
        QCOMPARE(raised.names, QStringList({"SelectedUC"}));
    }

    void stepsThreeAndFourFollowTheChosenPlatforms_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("erp");
        QTest::addColumn<int>("ecType");
        QTest::addColumn<bool>("shopShown");
        QTest::addColumn<bool>("erpShown");
        QTest::newRow("Magento and SAP") << "Magento"
                                         << "SAP" << 1 << true << true;
        QTest::newRow("Hasar") << "Hasar"
                               << "SAP" << 2 << false << true;
        QTest::newRow("Dynamics") << "Magento"
                                  << "Dynamics" << 1 << true << false;
    }
    void stepsThreeAndFourFollowTheChosenPlatforms() {
        QFETCH(QString, platform);
        QFETCH(QString, erp);
        QFETCH(int, ecType);
        QFETCH(bool, shopShown);
        QFETCH(bool, erpShown);
        make();
        vm_->SetWizardStep(1);
        vm_->SetWizardStep(2);
        WizardFirstStepUCViewModel& first = *vm_->FirstVM();
        first.setSelectedeCommerceOption(entryOf(first.EcommerceEnum(), qPrintable(platform)));
        first.setSelectedERPOption(entryOf(first.ERPEnum(), qPrintable(erp)));
        QCOMPARE(first.StoreSettings()->TL_STR_ECTYPE, ecType);
        vm_->SetWizardStep(3);
        QCOMPARE(vm_->SelectedUC(), shopShown ? vm_->SecondUC() : vm_->MissingUC());
        if (!shopShown)
            QCOMPARE(vm_->MissingStep(), Text("This client has no shop step for " + platform.toStdString() +
                                              ": only Magento shops can be set up here."));
        vm_->SetWizardStep(2);
        vm_->SetWizardStep(4);
        QCOMPARE(vm_->SelectedUC(), erpShown ? vm_->ThirdUC() : vm_->MissingUC());
        if (!erpShown)
            QCOMPARE(vm_->MissingStep(), Text("This client has no ERP step for " + erp.toStdString() +
                                              ": only SAP can be set up here."));
    }

    // A step control shows its record as soon as it is shown: what the step needs is there by then.
    void stepIsHandedItsRecordAndEntriesBeforeItsControlIsShown_data() {
        QTest::addColumn<int>("step");
        QTest::newRow("ERP step") << 4;
        QTest::newRow("creation step") << 5;
    }
    void stepIsHandedItsRecordAndEntriesBeforeItsControlIsShown() {
        QFETCH(int, step);
        make();
        vm_->SetWizardStep(1);
        connect("pw");
        vm_->SetWizardStep(2);
        bool handedIn = false;
        const Text url = service_.BaseUrl();
        vm_->PropertyChanged.Subscribe([&](const void*, const std::optional<std::string>&) {
            handedIn = step == 4 ? vm_->ThirdVM()->StoreSettings() && vm_->ThirdVM()->TLUrl() == url &&
                                       vm_->ThirdVM()->TLToken() == "tok-1"
                                 : vm_->FourthVM()->StoreSettings() && vm_->FourthVM()->TLUrl() == url &&
                                       vm_->FourthVM()->TLToken() == "tok-1";
        });
        vm_->SetWizardStep(step);
        QVERIFY(handedIn);
        QCOMPARE(vm_->ThirdVM()->StoreSettings() ? vm_->ThirdVM()->StoreSettings()
                                                 : vm_->FourthVM()->StoreSettings(),
                 vm_->FirstVM()->StoreSettings());
    }

    // Only what the service accepted is stored by the creation, and only its token is sent.
    void serviceStepsAreHandedTheLoginThatStepOneChecked() {
        make();
        connect("pw");
        WizardTLServiceUCViewModel& service = *vm_->TLServiceVM();
        vm_->SetWizardStep(5);
        QCOMPARE(vm_->FourthVM()->TLPass(), Text("pw"));
        QCOMPARE(vm_->FourthVM()->TLToken(), Text("tok-1"));
        service.setPass(std::string("pw2"));
        QVERIFY(!service.StateIsValid());
        vm_->SetWizardStep(5);
        vm_->SetWizardStep(2);
        vm_->SetWizardStep(4);
        QCOMPARE(vm_->FourthVM()->TLUrl(), Text());
        QCOMPARE(vm_->FourthVM()->TLPass(), Text());
        QCOMPARE(vm_->FourthVM()->TLToken(), Text());
        QCOMPARE(vm_->ThirdVM()->TLToken(), Text());
        TestSupport::ScriptServiceToken(service_, "admin", "pw2", "tok-2");
        connect("pw2");
        vm_->SetWizardStep(5);
        QCOMPARE(vm_->FourthVM()->TLUrl(), Text(service_.BaseUrl()));
        QCOMPARE(vm_->FourthVM()->TLUser(), Text("admin"));
        QCOMPARE(vm_->FourthVM()->TLPass(), Text("pw2"));
        QCOMPARE(vm_->FourthVM()->TLToken(), Text("tok-2"));
    }

    void stepCanBeChosenWhileEveryStepBeforeItIsComplete() {
        make();
        QVERIFY(vm_->CanChoose(1));
        QVERIFY(!vm_->CanChoose(2));
        connect("pw");
        vm_->SetWizardStep(2);
        vm_->SecondVM()->setStateIsValid(true);
        vm_->ThirdVM()->setStateIsValid(true);
        QVERIFY(vm_->CanChoose(5));
        vm_->TLServiceVM()->setUser(std::string("other"));
        for (int step = 2; step <= 5; ++step)
            QVERIFY2(!vm_->CanChoose(step), qPrintable(QString::number(step)));
        QVERIFY(vm_->ThirdVM()->StateIsValid()); // its own check still stands
        QVERIFY(!vm_->CanChoose(0) && !vm_->CanChoose(6));
    }

    void enteringAStepClearsTheCompletionOfTheNext() {
        make();
        vm_->SetWizardStep(2);
        QVERIFY(vm_->FirstVM()->StateIsValid());
        vm_->SecondVM()->setStateIsValid(true);
        vm_->SetWizardStep(1);
        QVERIFY(!vm_->FirstVM()->StateIsValid());
        QVERIFY(vm_->SecondVM()->StateIsValid());
        vm_->SetWizardStep(2);
        QVERIFY(vm_->FirstVM()->StateIsValid());
        QVERIFY(!vm_->SecondVM()->StateIsValid());
    }
};

QTEST_MAIN(WizardViewModelTest)
#include "tst_wizardviewmodel.moc"
