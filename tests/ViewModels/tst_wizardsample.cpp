#include "ViewModels/StaticViewModel.h"
#include "ViewModels/StoredSettings.h"
#include "ViewModels/Wizard/Magento/WizardSecondStepUCViewModel.h"
#include "ViewModels/Wizard/SAP/WizardThirdStepUCViewModel.h"
#include "ViewModels/Wizard/Tradeloom/WizardFirstStepUCViewModel.h"
#include "ViewModels/Wizard/Tradeloom/WizardFourthStepUCViewModel.h"
#include "ViewModels/Wizard/Tradeloom/WizardTLServiceUCViewModel.h"
#include "tools/sample-service/SampleService.h"

#include "tests/Settings/SettingsSandbox.h"
#include "tests/support/Await.h"
#include "tests/support/FakeService.h"
#include "tests/support/ServiceContext.h"

#include <QTest>

#include <memory>

using TestSupport::Await;
using TestSupport::SettingsSandbox;

// The whole wizard, step by step, against the sample service and its shop, as scripts/run.sh offers it.
class WizardSampleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void wizardCreatesAStoreOnTheSampleService() {
        SettingsSandbox sandbox;
        StoredSettings::EnsureContainer();
        TestSupport::ResetServiceContext(std::nullopt);
        TestSupport::FakeService service;
        SampleService::Serve(service, {"demo", "demo-pw", "shopadmin", "shop-pw", {}});
        auto record = std::make_shared<StoreForWizardModel>();

        WizardTLServiceUCViewModel serviceStep;
        serviceStep.setUrl(service.BaseUrl());
        serviceStep.setUser(std::string("demo"));
        serviceStep.setPass(std::string("demo-pw"));
        Await(serviceStep.Connect());
        QVERIFY(serviceStep.StateIsValid());

        WizardFirstStepUCViewModel platformStep;
        platformStep.setStoreSettings(record);
        platformStep.EvaluateState();
        QVERIFY(platformStep.StateIsValid());

        WizardSecondStepUCViewModel shopStep;
        shopStep.setStoreSettings(record);
        shopStep.setUrl(service.BaseUrl() + SampleService::ShopPrefix.toStdString());
        shopStep.setUser(std::string("shopadmin"));
        shopStep.setPass(std::string("shop-pw"));
        Await(shopStep.Connect());
        QCOMPARE(shopStep.Error(), Text());
        QVERIFY(shopStep.StateIsValid());
        QCOMPARE(record->TL_STR_ID, Text("1"));

        WizardThirdStepUCViewModel erpStep;
        erpStep.setStoreSettings(record);
        erpStep.setTLUrl(serviceStep.Url());
        erpStep.setTLToken(serviceStep.Checked()->Token);
        erpStep.setERPServer(std::string("hana-01:30015"));
        erpStep.setSelectedDBType(3);
        erpStep.setERPUser(std::string("manager"));
        erpStep.setERPPassword(std::string("erp-pw"));
        Await(erpStep.GetCompanies());
        QVERIFY(erpStep.BtnConnectToSAP());
        Await(erpStep.GetSession());
        QCOMPARE(erpStep.ErrorConexion(), Text(""));
        QVERIFY(erpStep.StateIsValid());

        WizardFourthStepUCViewModel createStep;
        createStep.setStoreSettings(record);
        createStep.setTLUrl(serviceStep.Url());
        createStep.setTLToken(serviceStep.Checked()->Token);
        createStep.setTLUser(serviceStep.User());
        createStep.setTLPass(serviceStep.Pass());
        createStep.setRelationshipName(std::string("Northwind Outlet"));
        Await(createStep.Create());
        QCOMPARE(createStep.Error(), Text());
        QVERIFY(createStep.Message());
        QCOMPARE(SettingsSandbox::Value("URL"), Text(service.BaseUrl()));
        QCOMPARE(sandbox.StoredPassword(), Text("demo-pw"));
    }
};

QTEST_GUILESS_MAIN(WizardSampleTest)
#include "tst_wizardsample.moc"
