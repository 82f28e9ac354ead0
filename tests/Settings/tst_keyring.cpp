#include "Platform/CredentialStore.h"
#include "ViewModels/SettingsViewModel.h"
#include "ViewModels/StoredSettings.h"

#include "tests/Settings/SettingsSandbox.h"
#include "tests/support/Await.h"

#include <QCoro/QCoroSignal>
#include <QTest>
#include <qt6keychain/keychain.h>

#include <memory>

using TestSupport::Await;
using TestSupport::SettingsSandbox;

namespace {
// So that the test starts from a keyring without the service password, also when run again in one session.
QCoro::Task<bool> removeServicePassword() {
    QKeychain::DeletePasswordJob job(SettingsSandbox::Service);
    job.setAutoDelete(false);
    job.setKey(SettingsSandbox::Key);
    job.start();
    co_await qCoro(&job, &QKeychain::Job::finished);
    co_return job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
}
} // namespace

// Against the real Secret Service of scripts/with-keyring.sh, which says so in TRADELOOM_KEYRING. Without
// it the test stays away from the user's own keyring.
class KeyringTest : public QObject {
    Q_OBJECT
    std::unique_ptr<SettingsSandbox> sandbox_;

private Q_SLOTS:
    void initTestCase() {
        if (qgetenv("TRADELOOM_KEYRING") != "1")
            QSKIP("needs the private Secret Service of scripts/with-keyring.sh");
    }
    void init() {
        sandbox_ = std::make_unique<SettingsSandbox>(std::make_shared<Platform::KeychainCredentialStore>());
    }
    void cleanup() { sandbox_.reset(); }

    void passwordComesBackAsWritten_data() {
        QTest::addColumn<QString>("password");
        QTest::newRow("plain") << "s3cret-pw";
        QTest::newRow("empty") << "";
        QTest::newRow("blanks and quotes") << " \"it's\" a pass ";
        QTest::newRow("non-ASCII") << "Grüße-東京-Ω";
    }
    void passwordComesBackAsWritten() {
        QFETCH(QString, password);
        const QString key = QStringLiteral("roundtrip-") + QString::fromLatin1(QTest::currentDataTag());
        auto& store = sandbox_->Store();
        QCOMPARE(Await(store.WritePassword("TradeloomTest", key, password.toStdString())), Text());
        const auto read = Await(store.ReadPassword("TradeloomTest", key));
        QCOMPARE(read.Error, Text());
        QCOMPARE(read.Password, Text(password.toStdString()));
    }

    void writingReplacesTheEntry() {
        auto& store = sandbox_->Store();
        QCOMPARE(Await(store.WritePassword("TradeloomTest", "replaced", "first")), Text());
        QCOMPARE(Await(store.WritePassword("TradeloomTest", "replaced", "second")), Text());
        QCOMPARE(Await(store.ReadPassword("TradeloomTest", "replaced")).Password, Text("second"));
    }

    void missingEntryIsNoEntryAndNoError() {
        const auto read = Await(sandbox_->Store().ReadPassword("TradeloomTest", "never-written"));
        QCOMPARE(read.Error, Text());
        QCOMPARE(read.Password, Text());
    }

    void plainPasswordMovesIntoTheKeyringAndLeavesTheSettingsFile() {
        QVERIFY(Await(removeServicePassword()));
        StoredSettings::EnsureContainer();
        SettingsSandbox::SetValue("URL", "http://service");
        SettingsSandbox::SetValue("User", "admin");
        SettingsSandbox::SetValue("Pass", "Kw7-old-plain");
        {
            SettingsViewModel vm;
            QTRY_COMPARE(vm.Pass(), Text("Kw7-old-plain"));
            vm.setPass("Kw7-keyring-secret");
            vm.Button_Click();
            QTRY_COMPARE(SettingsSandbox::Value("Pass"), Text(""));
            QCOMPARE(vm.Error(), Text());
        }
        const QByteArray file = SettingsSandbox::FileContents();
        QVERIFY(file.contains("http://service"));
        QVERIFY2(!file.contains("Kw7-"), file.constData());
        QCOMPARE(sandbox_->StoredPassword(), Text("Kw7-keyring-secret"));

        SettingsViewModel next;
        QTRY_COMPARE(next.Pass(), Text("Kw7-keyring-secret"));
        QCOMPARE(next.Url(), Text("http://service"));
        QCOMPARE(next.User(), Text("admin"));
    }
};

QTEST_GUILESS_MAIN(KeyringTest)
#include "tst_keyring.moc"
