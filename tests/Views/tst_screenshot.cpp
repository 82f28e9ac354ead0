#include "App.h"
#include "Views/MainPage.h"
#include "tools/sample-service/SampleService.h"

#include "tests/Settings/SettingsSandbox.h"
#include "tests/support/ServiceContext.h"
#include "tests/support/StoreLoads.h"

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
    // Kept in the build folder as shell-with-stores.png, to look at.
    void shellWithStoresRendersToAPicture() {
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

        const QImage shot = window->grab().toImage();
        const QString path =
            QCoreApplication::applicationDirPath() + QStringLiteral("/shell-with-stores.png");
        QVERIFY(shot.save(path));
        QCOMPARE(shot.size() / shot.devicePixelRatio(), window->size());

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
};

QTEST_MAIN(ScreenshotTest)
#include "tst_screenshot.moc"
