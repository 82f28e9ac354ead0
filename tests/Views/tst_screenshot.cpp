#include "App.h"
#include "Platform/UserControl.h"
#include "Views/Magento/MagentoAttributePage.h"
#include "Views/Magento/MagentoPage.h"
#include "Views/MainPage.h"
#include "Views/Tradeloom/SelectFilterFiltersPage.h"
#include "Views/Tradeloom/SelectFilterPage.h"
#include "Views/Wizard/WizardView.h"
#include "tools/sample-service/SampleService.h"

#include "tests/Settings/SettingsSandbox.h"
#include "tests/Views/SampleRun.h"
#include "tests/Views/ShellFixture.h"
#include "tests/support/ServiceContext.h"
#include "tests/support/StoreLoads.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

#include <memory>

using TestSupport::In;
using TestSupport::SampleRun;
using TestSupport::SettingsSandbox;
using TestSupport::WalkTheWizard;

namespace {

// How many pixels of the area are clearly darker than the pane behind them.
int inkIn(const QImage& image, const QRect& area) {
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++dark;
    return dark;
}

} // namespace

class ScreenshotTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Kept in the build folder as store-page.png, to look at: the shell showing the page of a sample store.
    void storePageRendersToAPicture() {
        SettingsSandbox sandbox;
        TestSupport::ResetServiceContext(std::nullopt);
        TestSupport::FakeService service;
        SampleService::Serve(service, {"demo", "pw", "shopadmin", "shop-pw", {}});
        SettingsSandbox::SetValue("URL", service.BaseUrl());
        SettingsSandbox::SetValue("User", "demo");
        SettingsSandbox::SetValue("Pass", "pw");

        App app;
        app.OnLaunched(Platform::LaunchActivatedEventArgs{});
        QMainWindow* window = app.Window().Widget();
        auto* menu = window->findChild<QListView*>("IconsListView");
        QTRY_COMPARE(menu->model()->rowCount(), 5);
        QTRY_COMPARE(menu->selectionModel()->selectedRows().size(), 1);
        const QModelIndex store = menu->model()->index(1, 0);
        QTest::mouseClick(menu->viewport(), Qt::LeftButton, {}, menu->visualRect(store).center());
        auto* page = dynamic_cast<Views::Magento::MagentoPage*>(
            window->findChild<Platform::Frame*>("MyFrame")->Content());
        QVERIFY(page);
        QTRY_VERIFY(page->isVisible());
        // Its choice lists have arrived from the sample service and show the store's entries.
        auto* customer = page->findChild<QComboBox*>("cmb_AC_DefaultCustomer");
        QTRY_VERIFY(!customer->currentText().isEmpty());

        const QImage shot = window->grab().toImage();
        const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/store-page.png");
        QVERIFY(shot.save(path));
        QCOMPARE(shot.size() / shot.devicePixelRatio(), window->size());
        // The whole of the page, beyond what the window shows, as store-page-whole.png.
        QVERIFY(page->findChild<QWidget*>("ScrollContents")
                    ->grab()
                    .save(QCoreApplication::applicationDirPath() + QStringLiteral("/store-page-whole.png")));

        // Each entry shows its icon, not an empty space or a box of a missing glyph.
        const QPoint origin = menu->viewport()->mapTo(window, QPoint(0, 0));
        for (int row = 0; row < menu->model()->rowCount(); ++row) {
            const QRect item = menu->visualRect(menu->model()->index(row, 0)).translated(origin);
            const QRect icon(item.left() + 12, item.top() + (item.height() - 24) / 2, 24, 24);
            QVERIFY2(inkIn(shot, icon) > 20, qPrintable(QStringLiteral("no icon in row %1").arg(row)));
        }
        const auto* root = dynamic_cast<Platform::Frame*>(app.Window().Content());
        TestSupport::WaitForStoreLoads(*dynamic_cast<Views::MainPage&>(*root->Content()).ViewModel());
    }

    // Kept in the build folder under the row's name: the page that a button of a sample store opens,
    // once it has loaded what it shows.
    void selectionPagesRenderToPictures_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("ready");      // a control that is enabled once the page has loaded
        QTest::addColumn<QByteArray>("failing"); // a read that the service refuses, if any
        QTest::newRow("filter-page.png") << "btn_WH_SelectWarehouses"
                                         << "OkButton" << QByteArray();
        QTest::newRow("fields-and-filters-page.png") << "btn_PR_SelectProductFields"
                                                     << "AddButton" << QByteArray();
        QTest::newRow("attribute-page.png") << "btn_PR_MapAttributes"
                                            << "SaveButton" << QByteArray();
        QTest::newRow("filter-page-failed.png") << "btn_WH_SelectWarehouses"
                                                << "CancelButton" << QByteArray("/SAP/GetWhsFilters");
        QTest::newRow("attribute-page-failed.png") << "btn_PR_MapAttributes"
                                                   << "CancelButton" << QByteArray("/Store/GetPrdPrpAttrMap");
    }
    void selectionPagesRenderToPictures() {
        QFETCH(QString, button);
        QFETCH(QString, ready);
        QFETCH(QByteArray, failing);
        SampleRun run;
        if (!failing.isEmpty())
            run.service.Script("GET", failing, TestSupport::FakeReply(503, "{\"Message\":\"Maintenance\"}"));
        QTRY_COMPARE(run.Menu()->model()->rowCount(), 5);
        QVERIFY(TestSupport::ClickEntry(run.Menu(), "Alpine Outfitters"));
        auto* store = run.Shown<Views::Magento::MagentoPage>();
        QVERIFY(store);
        QTRY_VERIFY(store->isVisible());
        QTest::mouseClick(store->findChild<QAbstractButton*>(button), Qt::LeftButton);
        QWidget* page = run.Shown<Platform::Page>();
        QVERIFY(page && page != store);
        QTRY_VERIFY(In<QWidget>(page, ready.toLatin1().constData())->isEnabled());
        auto* status = In<QLabel>(page, "StatusText");
        if (failing.isEmpty()) {
            QVERIFY(!status->isVisible());
        } else {
            // The failure is said in one line that names what could not be loaded.
            QTRY_VERIFY(status->text().contains(QStringLiteral("could not be loaded")));
            QVERIFY(status->isVisible());
            QVERIFY(!status->text().contains(u'\n'));
        }
        QVERIFY(run.Save(QTest::currentDataTag()));
    }

    // Kept in the build folder as wizard-step-1.png to wizard-step-5.png: each step of the wizard on the
    // sample service and its shop, filled in as a person goes through it.
    void wizardStepsRenderToPictures() {
        SampleRun run;
        WalkTheWizard(run, QStringLiteral("Alpine Outlet"), [&run](int step) {
            const QByteArray name = "wizard-step-" + QByteArray::number(step) + ".png";
            QVERIFY(run.Save(name.constData()));
        });
    }
};

QTEST_MAIN(ScreenshotTest)
#include "tst_screenshot.moc"
