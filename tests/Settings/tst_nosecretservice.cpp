/*
 * Checks what the credential store and the settings page do when no credential service can be
 * reached. Each test gets a new sandbox around a KeychainCredentialStore, then uses the store
 * directly or saves through a SettingsViewModel. The second test compares the error shown on the
 * page with what was really written to the settings.
 */
#include "Platform/CredentialStore.h"
#include "ViewModels/SettingsViewModel.h"
#include "ViewModels/StoredSettings.h"

#include "tests/Settings/SettingsSandbox.h"
#include "tests/support/Await.h"

#include <QTest>

#include <memory>

using TestSupport::Await;
using TestSupport::SettingsSandbox;

// Runs on a session bus address where nothing listens (set by CMake): no credential store at all.
class NoSecretServiceTest : public QObject {
    Q_OBJECT
    std::unique_ptr<SettingsSandbox> sandbox_;

private Q_SLOTS:
    void init() {
        sandbox_ = std::make_unique<SettingsSandbox>(std::make_shared<Platform::KeychainCredentialStore>());
    }
    void cleanup() { sandbox_.reset(); }

    void storeSaysItCannotBeUsed() {
        auto& store = sandbox_->Store();
        // WritePassword yields the reason of a failure as an optional text, so a present value
        // here means the write was refused.
        const Text written = Await(store.WritePassword(SettingsSandbox::Service, SettingsSandbox::Key, "pw"));
        QVERIFY(written);
        const auto read = Await(store.ReadPassword(SettingsSandbox::Service, SettingsSandbox::Key));
        QCOMPARE(read.Password, Text());
        QVERIFY(read.Error);
    }

    void savedSettingsKeepEarlierPasswordAndShowWhyTheNewOneWasNotSaved() {
        StoredSettings::EnsureContainer();
        SettingsSandbox::SetValue("URL", "http://old");
        SettingsSandbox::SetValue("Pass", "old-plain-pw");
        SettingsViewModel vm;
        // Polls because the stored values may arrive after construction; the edits below start
        // only once they are in.
        QTRY_COMPARE(vm.Pass(), Text("old-plain-pw")); // an unusable store reads as one without an entry
        vm.setUrl("http://service");
        vm.setUser("admin");
        vm.setPass("Kw7-never-on-disk");
        vm.Button_Click();
        QTRY_VERIFY(vm.Error());
        QCOMPARE(vm.Error(),
                 Text("The password was not saved: the desktop's keyring is not available or locked. "
                      "The old password is still in use."));
        QVERIFY(vm.ErrorDetail() && !vm.ErrorDetail()->empty());
        qInfo("Detail: %s", vm.ErrorDetail()->c_str());

        QCOMPARE(SettingsSandbox::Value("URL"), Text("http://service"));
        QCOMPARE(SettingsSandbox::Value("User"), Text("admin"));
        QCOMPARE(SettingsSandbox::Value("Pass"), Text("old-plain-pw"));
        // Searches the whole file, so the new password may not turn up under some other key
        // either.
        QVERIFY(!SettingsSandbox::FileContents().contains("Kw7-never-on-disk"));
    }
};

QTEST_GUILESS_MAIN(NoSecretServiceTest)
#include "tst_nosecretservice.moc"
