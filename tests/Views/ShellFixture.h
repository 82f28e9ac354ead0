#pragma once

#include "ViewModels/StaticViewModel.h"
#include "Views/MainPage.h"
#include "Views/PageTypes.h"

#include "tests/Settings/SettingsSandbox.h"
#include "tests/support/FakeService.h"
#include "tests/support/ServiceContext.h"
#include "tests/support/StoreLoads.h"

#include <QListView>
#include <QTest>

#include <memory>
#include <string>

namespace TestSupport {

// The labels that a menu shows, in order.
inline QStringList MenuLabels(const QListView* menu) {
    QStringList labels;
    for (int row = 0; row < menu->model()->rowCount(); ++row)
        labels << menu->model()->index(row, 0).data().toString();
    return labels;
}

// The labels of the selected entries.
inline QStringList SelectedLabels(const QListView* menu) {
    QStringList labels;
    for (const QModelIndex& index : menu->selectionModel()->selectedRows())
        labels << index.data().toString();
    return labels;
}

// Clicks the entry with that label as a person would.
inline bool ClickEntry(QListView* menu, const QString& label) {
    const QModelIndexList found =
        menu->model()->match(menu->model()->index(0, 0), Qt::DisplayRole, label, 1, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    QTest::mouseClick(menu->viewport(), Qt::LeftButton, {}, menu->visualRect(found.first()).center());
    return true;
}

// A shell page on settings of its own, and a fake service for it to talk to.
class ShellFixture {
public:
    ShellFixture() {
        Views::RegisterPageTypes(Platform::TypeRegistry::Default());
        ResetServiceContext(std::nullopt);
    }

    // Stores the fake service's address and a login, as a run after the settings were saved finds them.
    void StoreServiceSettings() {
        SettingsSandbox::SetValue("URL", Fake.BaseUrl());
        SettingsSandbox::SetValue("User", "admin");
        SettingsSandbox::SetValue("Pass", "");
        (void)Await(Sandbox.Store().WritePassword(SettingsSandbox::Service, SettingsSandbox::Key, "s3cret"));
    }

    void ScriptStores(const QByteArray& stores, int delayMs = 0) {
        Fake.Script("POST", "/token", FakeReply(200, "{\"access_token\":\"tok\",\"token_type\":\"bearer\"}"));
        Fake.Script("GET", "/Store/All", FakeReply(200, stores).WithDelay(delayMs));
    }

    // Creates and shows the shell, and waits until it has read the stored settings.
    Views::MainPage& Open() {
        Page = std::make_unique<Views::MainPage>();
        Page->resize(1000, 640);
        Page->show();
        Page->activateWindow();
        (void)QTest::qWaitForWindowActive(Page.get());
        (void)QTest::qWaitFor([] { return StaticViewModel::TLUrl.has_value(); });
        return *Page;
    }

    // Waits for the store loads that the shell started, so that none outlives the test.
    void Settle() const {
        if (Page)
            WaitForStoreLoads(*Page->ViewModel());
    }

    [[nodiscard]] QListView* StoreMenu() const { return Page->findChild<QListView*>("IconsListView"); }
    [[nodiscard]] QListView* ConfigMenu() const { return Page->findChild<QListView*>("IconConfigListView"); }
    [[nodiscard]] Platform::Frame* Content() const { return Page->findChild<Platform::Frame*>("MyFrame"); }
    [[nodiscard]] std::string ShownPage() const { return Content()->CurrentPageType(); }

    SettingsSandbox Sandbox;
    FakeService Fake;
    std::unique_ptr<Views::MainPage> Page;
};

} // namespace TestSupport
