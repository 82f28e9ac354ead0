#include "App.h"
#include "Views/Magento/MagentoPage.h"
#include "Views/MainPage.h"
#include "tools/sample-service/SampleService.h"

#include "tests/Settings/SettingsSandbox.h"
#include "tests/support/ServiceContext.h"

#include <QComboBox>
#include <QImage>
#include <QListView>
#include <QMainWindow>
#include <QTest>

using TestSupport::SettingsSandbox;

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
        SampleService::Serve(service, "demo", "pw");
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
        auto* page = window->findChild<Views::Magento::MagentoPage*>();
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
    }
};

QTEST_MAIN(ScreenshotTest)
#include "tst_screenshot.moc"
