#pragma once

#include "App.h"
#include "Platform/Frame.h"
#include "Views/MainPage.h"
#include "Views/Wizard/WizardView.h"
#include "tools/sample-service/SampleService.h"

#include "tests/Settings/SettingsSandbox.h"
#include "tests/Views/ShellFixture.h"
#include "tests/support/FakeService.h"
#include "tests/support/ServiceContext.h"
#include "tests/support/StoreLoads.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

namespace TestSupport {

template <class W> W* In(QWidget* root, const char* name) {
    W* found = root ? root->findChild<W*>(QString::fromLatin1(name)) : nullptr;
    if (!found)
        qFatal("no control %s", name);
    return found;
}

inline void TypeInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

// The program launched on the sample service, which also serves its shop, as scripts/run.sh starts them;
// with a state folder, on what earlier runs left there.
struct SampleRun {
    static inline const QByteArray User = "demo";
    static inline const QByteArray Password = "pw";
    static inline const QByteArray ShopUser = "shopadmin";
    static inline const QByteArray ShopPassword = "shop-pw";

    explicit SampleRun(const QString& stateFolder = {}) {
        ResetServiceContext(std::nullopt);
        SampleService::Serve(service, {User, Password, ShopUser, ShopPassword, stateFolder});
        SettingsSandbox::SetValue("URL", service.BaseUrl());
        SettingsSandbox::SetValue("User", User.toStdString());
        SettingsSandbox::SetValue("Pass", Password.toStdString());
        app = std::make_unique<App>();
        app->OnLaunched(Platform::LaunchActivatedEventArgs{});
    }
    // No value-list read of the menu's stores outlives the run.
    ~SampleRun() {
        const auto* root = dynamic_cast<Platform::Frame*>(app->Window().Content());
        if (auto* shell = root ? dynamic_cast<Views::MainPage*>(root->Content()) : nullptr)
            WaitForStoreLoads(*shell->ViewModel());
    }
    SampleRun(const SampleRun&) = delete;
    SampleRun& operator=(const SampleRun&) = delete;

    [[nodiscard]] QMainWindow* Window() { return app->Window().Widget(); }
    [[nodiscard]] QListView* Menu() { return Window()->findChild<QListView*>("IconsListView"); }
    // The page that the content frame shows, when it is of that type.
    template <class P> [[nodiscard]] P* Shown() {
        return dynamic_cast<P*>(Window()->findChild<Platform::Frame*>("MyFrame")->Content());
    }
    [[nodiscard]] QString ShopAddress() const {
        return QString::fromStdString(service.BaseUrl()) + QString::fromLatin1(SampleService::ShopPrefix);
    }

    // Keeps what the window shows in the build folder under that name.
    [[nodiscard]] bool Save(const char* name) {
        QCoreApplication::processEvents();
        return Window()->grab().save(QCoreApplication::applicationDirPath() + u'/' + QLatin1String(name));
    }

    SettingsSandbox sandbox;
    FakeService service;
    std::unique_ptr<App> app;
};

// Goes through the wizard, opened from the menu, as the README tells a person to: the sample service's
// login, Magento and SAP, the sample shop with its administrator, an ERP login, and the store's name; then
// creates the store. `stepDone` is told each step's number (1 to 5) once it is done.
inline void WalkTheWizard(
    SampleRun& run, const QString& storeName, const std::function<void(int)>& stepDone = [](int) {}) {
    QTRY_COMPARE(run.Menu()->model()->rowCount(), 5);
    QVERIFY(ClickEntry(run.Menu(), "Wizzard"));
    auto* wizard = run.Shown<Views::Wizard::WizardView>();
    QVERIFY(wizard);
    QTRY_VERIFY(wizard->isVisible());
    WizardViewModel& vm = *wizard->ViewModel();
    auto* steps = In<QListWidget>(wizard, "StepList");
    const auto choose = [steps](int row) {
        QTest::mouseClick(steps->viewport(), Qt::LeftButton, {},
                          steps->visualItemRect(steps->item(row)).center());
    };

    QWidget* service = vm.TLServiceUC().get();
    TypeInto(In<QLineEdit>(service, "UrlBox"), QString::fromStdString(run.service.BaseUrl()));
    TypeInto(In<QLineEdit>(service, "UserBox"), QString::fromLatin1(SampleRun::User));
    TypeInto(In<QLineEdit>(service, "PassBox"), QString::fromLatin1(SampleRun::Password));
    QTest::mouseClick(In<QPushButton>(service, "ConnectButton"), Qt::LeftButton);
    QTRY_VERIFY(vm.TLServiceVM()->StateIsValid());
    stepDone(1);

    choose(1);
    QTRY_COMPARE(vm.SelectedUC(), vm.FirstUC());
    stepDone(2);

    choose(2);
    QTRY_COMPARE(vm.SelectedUC(), vm.SecondUC());
    QWidget* shop = vm.SecondUC().get();
    TypeInto(In<QLineEdit>(shop, "ShopUrlBox"), run.ShopAddress());
    TypeInto(In<QLineEdit>(shop, "ShopUserBox"), QString::fromLatin1(SampleRun::ShopUser));
    TypeInto(In<QLineEdit>(shop, "ShopPassBox"), QString::fromLatin1(SampleRun::ShopPassword));
    QTest::mouseClick(In<QPushButton>(shop, "ConnectButton"), Qt::LeftButton);
    QTRY_COMPARE(In<QComboBox>(shop, "WebsiteCombo")->count(), 3);
    stepDone(3);

    choose(3);
    QTRY_COMPARE(vm.SelectedUC(), vm.ThirdUC());
    QWidget* erp = vm.ThirdUC().get();
    TypeInto(In<QLineEdit>(erp, "ERPServerBox"), QStringLiteral("hana-01:30015"));
    TypeInto(In<QLineEdit>(erp, "ERPUserBox"), QStringLiteral("manager"));
    TypeInto(In<QLineEdit>(erp, "ERPPasswordBox"), QStringLiteral("erp-pw"));
    TypeInto(In<QLineEdit>(erp, "LicenseServerBox"), QStringLiteral("hana-01"));
    TypeInto(In<QLineEdit>(erp, "LicenseServerPortBox"), QStringLiteral("40000"));
    QTest::mouseClick(In<QPushButton>(erp, "GetDBs"), Qt::LeftButton);
    QTRY_VERIFY(In<QPushButton>(erp, "ConnectSAP")->isEnabled());
    QTest::mouseClick(In<QPushButton>(erp, "ConnectSAP"), Qt::LeftButton);
    QTRY_VERIFY(vm.ThirdVM()->StateIsValid());
    stepDone(4);

    choose(4);
    QTRY_COMPARE(vm.SelectedUC(), vm.FourthUC());
    QWidget* create = vm.FourthUC().get();
    TypeInto(In<QLineEdit>(create, "RelationshipNameBox"), storeName);
    QTest::mouseClick(In<QPushButton>(create, "CreateButton"), Qt::LeftButton);
    QTRY_VERIFY(!In<QLabel>(create, "MessageText")->text().isEmpty());
    stepDone(5);
}

} // namespace TestSupport
