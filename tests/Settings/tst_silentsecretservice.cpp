/*
 * Checks that the credential store gives up after its time limit when the session bus accepts a
 * connection but stays silent. The bus address is set once, before any test, and each test then
 * gets a new store with a short limit. One test reads the timeout from the store itself, the other
 * follows it through the settings page to the error and its detail.
 */
#include "Platform/CredentialStore.h"
#include "ViewModels/SettingsViewModel.h"
#include "ViewModels/StoredSettings.h"

#include "tests/Settings/SettingsSandbox.h"
#include "tests/support/Await.h"

#include <QLocalServer>
#include <QTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;
using TestSupport::Await;
using TestSupport::SettingsSandbox;

// The session bus is a socket that takes connections and never says a word, as a hung bus does.
class SilentSecretServiceTest : public QObject {
    Q_OBJECT
    QTemporaryDir folder_;
    // Nothing here takes or answers the pending connections, so a client can connect and then
    // waits for its first reply.
    QLocalServer silentBus_;
    std::unique_ptr<SettingsSandbox> sandbox_;

private Q_SLOTS:
    void initTestCase() {
        const QString socket = folder_.filePath(QStringLiteral("bus"));
        QVERIFY(silentBus_.listen(socket));
        // The address must be in the environment before the first store call, because a session
        // bus connection looks it up when it is opened.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + socket.toUtf8());
        // On a KDE desktop qtkeychain would first look for KWallet with a blocking call of its own.
        for (const char* desktop : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION"})
            qunsetenv(desktop);
    }
    void init() {
        sandbox_ =
            std::make_unique<SettingsSandbox>(std::make_shared<Platform::KeychainCredentialStore>(300ms));
    }
    void cleanup() { sandbox_.reset(); }

    void readAndWriteGiveUpInsteadOfWaitingForever() {
        auto& store = sandbox_->Store();
        const auto read = Await(store.ReadPassword(SettingsSandbox::Service, SettingsSandbox::Key));
        QCOMPARE(read.Password, Text());
        QCOMPARE(read.Error, Text("the credential store did not answer"));
        QCOMPARE(Await(store.WritePassword(SettingsSandbox::Service, SettingsSandbox::Key, "pw")),
                 Text("the credential store did not answer"));
    }

    void settingsPageShowsStoredValuesAndSaysThePasswordWasNotSaved() {
        StoredSettings::EnsureContainer();
        SettingsSandbox::SetValue("URL", "http://old");
        SettingsViewModel vm;
        QTRY_COMPARE(vm.Url(), Text("http://old"));
        vm.setPass("Kw7-never-on-disk");
        vm.Button_Click();
        // No password was stored beforehand, so the message ends here, without the sentence that
        // the old one is still in use.
        QTRY_COMPARE(vm.Error(),
                     Text("The password was not saved: the desktop's keyring is not available or locked."));
        QCOMPARE(vm.ErrorDetail(), Text("the credential store did not answer"));
        QVERIFY(!SettingsSandbox::FileContents().contains("Kw7-never-on-disk"));
    }
};

QTEST_GUILESS_MAIN(SilentSecretServiceTest)
#include "tst_silentsecretservice.moc"
