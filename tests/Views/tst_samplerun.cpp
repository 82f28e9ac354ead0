#include "Platform/ResourceLoader.h"
#include "Views/Magento/MagentoPage.h"

#include "tests/Views/SampleRun.h"
#include "tests/Views/ShellFixture.h"
#include "tests/support/FakeShop.h"
#include "tests/support/RecordingPresenter.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using TestSupport::ClickEntry;
using TestSupport::In;
using TestSupport::MenuLabels;
using TestSupport::SampleRun;
using Views::Magento::MagentoPage;

// The client as scripts/run.sh starts it, on the sample service itself: every command of a store page goes
// through, and what the sample is sent shows in the next run on the same state.
class SampleRunTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> state_;

    // Opens the store's page from the menu once the menu is in.
    static MagentoPage* openStore(SampleRun& run, const QString& label) {
        if (!QTest::qWaitFor([&run] { return run.Menu()->model()->rowCount() >= 5; }))
            return nullptr;
        if (!ClickEntry(run.Menu(), label))
            return nullptr;
        auto* page = run.Shown<MagentoPage>();
        return page && QTest::qWaitFor([page] { return page->isVisible(); }) ? page : nullptr;
    }

    // Clicks the button as a person does and waits until its command is over.
    static void press(MagentoPage* page, const char* name) {
        auto* pressed = In<QAbstractButton>(page, name);
        QTest::mouseClick(pressed, Qt::LeftButton);
        QVERIFY(!pressed->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(pressed->isEnabled(), 10000);
    }

private Q_SLOTS:
    void init() { state_ = std::make_unique<QTemporaryDir>(); }
    void cleanup() { state_.reset(); }

    void everyCommandOfAStorePageSucceeds_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("key"); // the dialog on success; empty: none
        QTest::newRow("save") << "AppBarButton"
                              << "SettingsSaved";
        QTest::newRow("synchronize") << "btn_Synchronize"
                                     << "SynchronizationSucces";
        QTest::newRow("parent products") << "btn_PR_SyncParentProducts"
                                         << "";
        QTest::newRow("ERP fields") << "btn_Maintenance"
                                    << "";
        QTest::newRow("create shop attributes") << "btn_AttributesCreate"
                                                << "";
        QTest::newRow("update shop attributes") << "btn_AttributesUpdate"
                                                << "";
        QTest::newRow("add-on fields") << "btn_AddonMaintenance"
                                       << "";
    }
    void everyCommandOfAStorePageSucceeds() {
        QFETCH(QString, button);
        QFETCH(QString, key);
        TestSupport::RecordingPresenter dialogs;
        SampleRun run(state_->path());
        MagentoPage* page = openStore(run, QStringLiteral("Harbor Home & Garden"));
        QVERIFY(page);
        QCOMPARE(In<QLineEdit>(page, "txt_ShopAddress")->text(), run.ShopAddress());
        press(page, button.toLatin1().constData());
        if (key.isEmpty()) {
            const QByteArray first = dialogs.shown.empty() ? QByteArray() : dialogs.shown[0].content.toUtf8();
            QVERIFY2(dialogs.shown.empty(), first.constData());
        } else {
            QCOMPARE(dialogs.shown.size(), std::size_t(1));
            QCOMPARE(dialogs.shown[0].content, Platform::ResourceLoader().GetString(key));
        }
        // The runs opened both sessions on the sample, the ERP one first; the save needs none.
        const auto erp = run.service.RequestsTo(TestSupport::SessionIdPath);
        const auto shop = run.service.RequestsTo(SampleService::ShopPrefix + TestSupport::ShopTokenPath);
        QCOMPARE(erp.size(), std::size_t(button == "AppBarButton" ? 0 : 1));
        QCOMPARE(shop.size(), erp.size());
    }

    // A store saved in one run is listed as saved by the next, whose sample has another address, and its
    // commands there reach the sample's shop at that address.
    void savedStoreIsWhatTheNextRunLists() {
        TestSupport::RecordingPresenter dialogs;
        {
            SampleRun run(state_->path());
            MagentoPage* page = openStore(run, QStringLiteral("Alpine Outfitters"));
            QVERIFY(page);
            TestSupport::TypeInto(In<QLineEdit>(page, "txt_DisplayName"),
                                  QStringLiteral("Alpine Outfitters EU"));
            TestSupport::TypeInto(In<QLineEdit>(page, "txt_ErpUser"), QStringLiteral("integration"));
            press(page, "AppBarButton");
            QCOMPARE(dialogs.shown.back().content, Platform::ResourceLoader().GetString("SettingsSaved"));
        }
        // What it keeps holds the stores' passwords: only the user may read it.
        const QFileInfoList kept = QDir(state_->path()).entryInfoList(QDir::Files);
        QVERIFY(!kept.isEmpty());
        for (const QFileInfo& file : kept)
            QCOMPARE(file.permissions() &
                         ~(QFile::ReadUser | QFile::WriteUser | QFile::ReadOwner | QFile::WriteOwner),
                     QFile::Permissions());
        SampleRun next(state_->path());
        QTRY_COMPARE(next.Menu()->model()->rowCount(), 5);
        QCOMPARE(MenuLabels(next.Menu()),
                 QStringList({"Start", "Alpine Outfitters EU", "Harbor Home & Garden",
                              "Copperleaf Coffee Roasters", "Wizzard"}));
        MagentoPage* page = openStore(next, QStringLiteral("Alpine Outfitters EU"));
        QVERIFY(page);
        QCOMPARE(In<QLineEdit>(page, "txt_ErpUser")->text(), QStringLiteral("integration"));
        QCOMPARE(In<QLineEdit>(page, "txt_ShopAddress")->text(), next.ShopAddress());
        dialogs.shown.clear();
        press(page, "btn_Synchronize");
        QCOMPARE(dialogs.shown.size(), std::size_t(1));
        QCOMPARE(dialogs.shown[0].content, Platform::ResourceLoader().GetString("SynchronizationSucces"));
    }

    // The store that the wizard creates is in the menu of the next run, with what the wizard was given, and
    // its page's commands go through.
    void storeCreatedByTheWizardIsListedByTheNextRun() {
        TestSupport::RecordingPresenter dialogs;
        {
            SampleRun run(state_->path());
            TestSupport::WalkTheWizard(run, QStringLiteral("Alpine Outlet"));
            if (QTest::currentTestFailed())
                return;
        }
        SampleRun next(state_->path());
        QTRY_COMPARE(next.Menu()->model()->rowCount(), 6);
        QCOMPARE(MenuLabels(next.Menu()),
                 QStringList({"Start", "Alpine Outfitters", "Harbor Home & Garden",
                              "Copperleaf Coffee Roasters", "Alpine Outlet", "Wizzard"}));
        MagentoPage* page = openStore(next, QStringLiteral("Alpine Outlet"));
        QVERIFY(page);
        QCOMPARE(In<QLineEdit>(page, "txt_StoreId")->text(), QStringLiteral("4"));
        QCOMPARE(In<QLineEdit>(page, "txt_ShopAddress")->text(), next.ShopAddress());
        QCOMPARE(In<QLineEdit>(page, "txt_ShopUser")->text(), QString::fromLatin1(SampleRun::ShopUser));
        QCOMPARE(In<QLineEdit>(page, "txt_ErpServer")->text(), QStringLiteral("hana-01:30015"));
        QCOMPARE(In<QLineEdit>(page, "txt_LicensePort")->text(), QStringLiteral("40000"));
        press(page, "btn_Synchronize");
        QCOMPARE(dialogs.shown.size(), std::size_t(1));
        QCOMPARE(dialogs.shown[0].content, Platform::ResourceLoader().GetString("SynchronizationSucces"));
    }
};

QTEST_MAIN(SampleRunTest)
#include "tst_samplerun.moc"
