#pragma once

#include "Platform/ContentPresenter.h"
#include "Platform/ListItems.h"
#include "Views/Wizard/WizardView.h"

#include "tests/support/FakeService.h"
#include "tests/support/FakeShop.h"
#include "tests/support/FakeWizardService.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <vector>

namespace TestSupport {

inline const QByteArray WizardServiceToken = "svc-token-1";
inline const ShopAdmin WizardShopAdmin{"shopadmin", "shop-pw", "shop-token-7"};
inline const std::vector<ShopWebsite> WizardWebsites{{1, "base", "Main Website", 1},
                                                     {2, "outlet", "Outlet", 2}};

// The service answers a token to the user "admin" with the password "right", and the shop to its admin.
inline void ScriptWizardPeers(FakeService& service, FakeService& shop) {
    ScriptServiceToken(service, "admin", "right", WizardServiceToken);
    ScriptWizardService(service,
                        WizardService{WizardServiceToken,
                                      {{"SBODEMOUS", "OEC Computers US"}, {"SBODEMODE", "OEC Computers DE"}},
                                      "erp-session-3"});
    ScriptShop(shop, WizardShopAdmin, WizardWebsites);
}

// Types as a person does: into the box, which takes the focus.
inline void TypeInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

// A widget of a step control, by name; the test ends when there is none.
template <class W> W* In(const WizardViewModel::Control& control, const char* name) {
    W* widget = control->findChild<W*>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}

// The item of the step list with that name.
inline QListWidgetItem* StepItem(QListWidget* list, const char* name) {
    for (int row = 0; row < list->count(); ++row)
        if (Platform::ItemName(list->item(row)) == QLatin1String(name))
            return list->item(row);
    return nullptr;
}

// The wizard page shown as a window of its own, and its steps worked through their controls as a person
// does, against the fake service and shop.
class WizardDriver {
public:
    WizardDriver(FakeService& service, FakeService& shop) : service_(service), shop_(shop) {}

    void Open() {
        page_ = std::make_unique<Views::Wizard::WizardView>();
        page_->resize(900, 640);
        page_->show();
        page_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page_.get()));
    }

    [[nodiscard]] Views::Wizard::WizardView* Page() const { return page_.get(); }
    [[nodiscard]] WizardViewModel& Vm() const { return *page_->ViewModel(); }
    [[nodiscard]] QListWidget* Steps() const { return page_->findChild<QListWidget*>("StepList"); }
    [[nodiscard]] WizardViewModel::Control Shown() const {
        return page_->findChild<Platform::ContentPresenter*>("wizardFrame")->Content();
    }

    [[nodiscard]] QListWidgetItem* StepItem(const char* name) const {
        return TestSupport::StepItem(Steps(), name);
    }

    void Choose(const char* step) const {
        QTest::mouseClick(Steps()->viewport(), Qt::LeftButton, {},
                          Steps()->visualItemRect(StepItem(step)).center());
    }

    // Step 1 with the service's address, user "admin" and that password.
    void ConnectService(const char* password) const {
        Choose("FirstStep");
        const auto& control = Vm().TLServiceUC();
        TypeInto(In<QLineEdit>(control, "UrlBox"), QString::fromStdString(service_.BaseUrl()));
        TypeInto(In<QLineEdit>(control, "UserBox"), QStringLiteral("admin"));
        TypeInto(In<QLineEdit>(control, "PassBox"), QString::fromLatin1(password));
        const auto before = service_.RequestsTo("/token").size();
        QTest::mouseClick(In<QPushButton>(control, "ConnectButton"), Qt::LeftButton);
        QTRY_COMPARE(service_.RequestsTo("/token").size(), before + 1);
        QTRY_VERIFY(!Vm().TLServiceVM()->IsBusy());
    }

    // Step 3 with the shop's address, its admin and that password.
    void ConnectShop(const QByteArray& password = WizardShopAdmin.password) const {
        const auto& control = Vm().SecondUC();
        TypeInto(In<QLineEdit>(control, "ShopUrlBox"), QString::fromStdString(shop_.BaseUrl()));
        TypeInto(In<QLineEdit>(control, "ShopUserBox"), QString::fromLatin1(WizardShopAdmin.username));
        TypeInto(In<QLineEdit>(control, "ShopPassBox"), QString::fromLatin1(password));
        const auto before = shop_.RequestsTo(ShopTokenPath).size();
        QTest::mouseClick(In<QPushButton>(control, "ConnectButton"), Qt::LeftButton);
        QTRY_COMPARE(shop_.RequestsTo(ShopTokenPath).size(), before + 1);
        QTRY_VERIFY(!Vm().SecondVM()->IsBusy());
    }

    // Step 4: the companies, then the login check of that ERP user (the service refuses one without).
    void ConnectErp(const QString& user = QStringLiteral("manager")) const {
        const auto& control = Vm().ThirdUC();
        TypeInto(In<QLineEdit>(control, "ERPServerBox"), QStringLiteral("erp-host"));
        TypeInto(In<QLineEdit>(control, "ERPUserBox"), user);
        TypeInto(In<QLineEdit>(control, "ERPPasswordBox"), QStringLiteral("erp-pw"));
        QTest::mouseClick(In<QPushButton>(control, "GetDBs"), Qt::LeftButton);
        QTRY_VERIFY(In<QPushButton>(control, "ConnectSAP")->isEnabled());
        const auto before = service_.RequestsTo(SessionIdPath).size();
        QTest::mouseClick(In<QPushButton>(control, "ConnectSAP"), Qt::LeftButton);
        QTRY_COMPARE(service_.RequestsTo(SessionIdPath).size(), before + 1);
        QTRY_VERIFY(!Vm().ThirdVM()->IsBusy());
    }

    // Completes the steps before `step` and shows it.
    void WalkTo(const char* step) const {
        const QLatin1String to(step);
        ConnectService("right");
        Choose("SecondStep");
        Choose("ThirdStep");
        if (to == QLatin1String("ThirdStep"))
            return;
        ConnectShop();
        Choose("FourthStep");
        if (to == QLatin1String("FourthStep"))
            return;
        ConnectErp();
        Choose("FifthStep");
    }

private:
    FakeService& service_;
    FakeService& shop_;
    std::unique_ptr<Views::Wizard::WizardView> page_;
};

} // namespace TestSupport
