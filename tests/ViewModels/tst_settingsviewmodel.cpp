#include "ViewModels/SettingsViewModel.h"
#include "ViewModels/StoredSettings.h"

#include "tests/Settings/GatedStore.h"
#include "tests/Settings/SettingsSandbox.h"
#include "tests/support/Await.h"

#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

using TestSupport::Await;
using TestSupport::GatedStore;
using TestSupport::SettingsSandbox;

namespace {

// Records the names of the notifications of one view model.
struct Notifications {
    explicit Notifications(SettingsViewModel& vm) {
        vm.PropertyChanged.Subscribe(
            [this](const void*, const Text& name) { names.push_back(name.value_or("")); });
    }
    std::vector<std::string> names;
};

using Getter = const Text& (SettingsViewModel::*)() const;
using Setter = void (SettingsViewModel::*)(const Text&);

} // namespace

Q_DECLARE_METATYPE(Getter)
Q_DECLARE_METATYPE(Setter)

class SettingsViewModelTest : public QObject {
    Q_OBJECT
    std::unique_ptr<SettingsSandbox> sandbox_;

    // From now on reads of the stored settings wait until the gate opens.
    std::shared_ptr<GatedStore> gateReads() {
        auto gated = std::make_shared<GatedStore>(sandbox_->Store());
        Platform::SetCurrentCredentialStore(gated);
        return gated;
    }

private Q_SLOTS:
    void init() {
        sandbox_ = std::make_unique<SettingsSandbox>();
        StoredSettings::EnsureContainer();
    }
    void cleanup() { sandbox_.reset(); }

    void firstStartShowsEmptyBoxes() {
        SettingsViewModel vm;
        QCOMPARE(vm.Url(), Text());
        QCOMPARE(vm.User(), Text());
        QCOMPARE(vm.Pass(), Text());
        QCOMPARE(vm.Error(), Text());
    }

    void savedSettingsAreShownByTheNextPage() {
        {
            SettingsViewModel vm;
            vm.setUrl("http://service");
            vm.setUser("admin");
            vm.setPass("s3cret-pw");
            vm.Button_Click();
            QCOMPARE(vm.Error(), Text());
        }
        QCOMPARE(SettingsSandbox::Value("URL"), Text("http://service"));
        QCOMPARE(SettingsSandbox::Value("User"), Text("admin"));
        QCOMPARE(SettingsSandbox::Value("Pass"), Text(""));
        QCOMPARE(sandbox_->StoredPassword(), Text("s3cret-pw"));
        SettingsViewModel next;
        QCOMPARE(next.Url(), Text("http://service"));
        QCOMPARE(next.User(), Text("admin"));
        QCOMPARE(next.Pass(), Text("s3cret-pw"));
    }

    void addressNotGivenHidesStoredUserAndPassword() {
        SettingsSandbox::SetValue("User", "admin");
        QVERIFY(!Await(
            sandbox_->Memory().WritePassword(SettingsSandbox::Service, SettingsSandbox::Key, "s3cret-pw")));
        SettingsViewModel vm;
        QCOMPARE(vm.Url(), Text());
        QCOMPARE(vm.User(), Text());
        QCOMPARE(vm.Pass(), Text());
    }

    void emptiedAddressIsSavedAndShowsUserAndPasswordNextTime() {
        QVERIFY(!Await(StoredSettings::Write("http://service", "admin", "pw")));
        {
            SettingsViewModel vm;
            vm.setUrl("");
            vm.Button_Click();
        }
        QCOMPARE(SettingsSandbox::Value("URL"), Text(""));
        SettingsViewModel next;
        QCOMPARE(next.Url(), Text(""));
        QCOMPARE(next.User(), Text("admin"));
        QCOMPARE(next.Pass(), Text("pw"));
    }

    void storedValuesAreSetInOrderThroughTheSetters() {
        QVERIFY(!Await(StoredSettings::Write("http://service", "admin", "pw")));
        auto gated = gateReads();
        SettingsViewModel vm;
        Notifications seen(vm);
        gated->Open();
        QTRY_COMPARE(seen.names, (std::vector<std::string>{"Url", "User", "Pass"}));
    }

    void settersNotifyOnlyWhenTheTextChanges_data() {
        QTest::addColumn<Getter>("get");
        QTest::addColumn<Setter>("set");
        QTest::addColumn<QString>("name");
        QTest::newRow("Url") << Getter(&SettingsViewModel::Url) << Setter(&SettingsViewModel::setUrl)
                             << "Url";
        QTest::newRow("User") << Getter(&SettingsViewModel::User) << Setter(&SettingsViewModel::setUser)
                              << "User";
        QTest::newRow("Pass") << Getter(&SettingsViewModel::Pass) << Setter(&SettingsViewModel::setPass)
                              << "Pass";
        QTest::newRow("Error") << Getter(&SettingsViewModel::Error) << Setter(&SettingsViewModel::setError)
                               << "Error";
    }
    void settersNotifyOnlyWhenTheTextChanges() {
        QFETCH(Getter, get);
        QFETCH(Setter, set);
        QFETCH(QString, name);
        SettingsViewModel vm;
        Notifications seen(vm);
        const std::vector<std::pair<Text, bool>> steps = {
            {Text(), false},    {Text(""), true},  {Text(""), false}, {Text("a"), true},
            {Text("a"), false}, {Text("A"), true}, {Text(), true},
        };
        std::size_t expected = 0;
        for (const auto& [value, notifies] : steps) {
            (vm.*set)(value);
            QCOMPARE((vm.*get)(), value);
            expected += notifies ? 1 : 0;
            QCOMPARE(seen.names.size(), expected);
        }
        for (const std::string& n : seen.names)
            QCOMPARE(QString::fromStdString(n), name);
    }

    void failedSaveSaysWhyAndWorkingSaveClearsIt() {
        SettingsViewModel vm;
        Notifications seen(vm);
        vm.setUrl("http://service");
        vm.setUser("admin");
        vm.setPass("new-secret-pw");
        sandbox_->Memory().SetFailure("no credential store is available");
        vm.Button_Click();
        QCOMPARE(vm.Error(),
                 Text("The password was not saved: the desktop's keyring is not available or locked."));
        QCOMPARE(vm.ErrorDetail(), Text("no credential store is available"));
        QCOMPARE(vm.Confirmation(), Text());
        QCOMPARE(SettingsSandbox::Value("URL"), Text("http://service"));
        QCOMPARE(SettingsSandbox::Value("Pass"), Text("Please Specify"));
        QVERIFY(!SettingsSandbox::FileContents().contains("new-secret-pw"));

        sandbox_->Memory().SetFailure(std::nullopt);
        vm.Button_Click();
        QCOMPARE(vm.Error(), Text());
        QCOMPARE(vm.ErrorDetail(), Text());
        QCOMPARE(vm.Confirmation(),
                 Text("The settings were saved. The client connects with them from its next start."));
        QCOMPARE(sandbox_->StoredPassword(), Text("new-secret-pw"));
        QCOMPARE(seen.names, (std::vector<std::string>{"Url", "User", "Pass", "Error", "ErrorDetail", "Error",
                                                       "ErrorDetail", "Confirmation"}));
    }

    // The store may take its time; what is typed and clicked meanwhile is not lost.
    void clickWhileReadingIsCarriedOutOnceTheSettingsAreIn() {
        QVERIFY(!Await(StoredSettings::Write("http://service", "admin", "old-pw")));
        auto gated = gateReads();
        SettingsViewModel vm;
        vm.setPass("typed-pw");
        vm.Button_Click();
        QCOMPARE(vm.Url(), Text());
        gated->Open();
        QTRY_COMPARE(vm.Url(), Text("http://service"));
        QCOMPARE(vm.User(), Text("admin"));
        QCOMPARE(vm.Pass(), Text("typed-pw"));
        QCOMPARE(sandbox_->StoredPassword(), Text("typed-pw"));
        QCOMPARE(SettingsSandbox::Value("URL"), Text("http://service"));
        QCOMPARE(SettingsSandbox::Value("User"), Text("admin"));
    }

    void pageClosedWhileReadingIsHarmless() {
        QVERIFY(!Await(StoredSettings::Write("http://service", "admin", "pw")));
        auto gated = gateReads();
        {
            SettingsViewModel vm;
            vm.Button_Click();
        }
        gated->Open();
        QTRY_VERIFY(gated->answered);
        QCOMPARE(SettingsSandbox::Value("URL"), Text("http://service"));
    }
};

QTEST_GUILESS_MAIN(SettingsViewModelTest)
#include "tst_settingsviewmodel.moc"
