#include "App.h"
#include "Views/MainPage.h"

#include "tests/Settings/SettingsSandbox.h"
#include "tests/support/ServiceContext.h"

#include <QMainWindow>
#include <QTest>

#include <stdexcept>

namespace {

enum class Failing { RootFrame, ShellFrame };

Platform::Frame* rootFrameOf(App& app) {
    return dynamic_cast<Platform::Frame*>(app.Window().Content());
}

} // namespace

class AppTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestSupport::SettingsSandbox> sandbox_;

private Q_SLOTS:
    void init() {
        sandbox_ = std::make_unique<TestSupport::SettingsSandbox>();
        TestSupport::ResetServiceContext(std::nullopt);
    }
    void cleanup() { sandbox_.reset(); }

    void launchShowsTheShellInTheRootFrameOfAnActiveWindow() {
        App app;
        app.OnLaunched(Platform::LaunchActivatedEventArgs{});
        Platform::Frame* root = rootFrameOf(app);
        QVERIFY(root);
        auto* shell = dynamic_cast<Views::MainPage*>(root->Content());
        QVERIFY(shell);
        QVERIFY(Views::MainPage::MainPageFrame);
        QVERIFY(shell->isAncestorOf(Views::MainPage::MainPageFrame));
        QMainWindow* window = app.Window().Widget();
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Tradeloom"));
        QVERIFY(window->minimumWidth() >= 640 && window->minimumHeight() >= 400);
    }

    void prelaunchPreparesTheFrameOnlyAndTheNextLaunchShowsTheShell() {
        App app;
        Platform::LaunchActivatedEventArgs prelaunch;
        prelaunch.PrelaunchActivated = true;
        app.OnLaunched(prelaunch);
        Platform::Frame* root = rootFrameOf(app);
        QVERIFY(root);
        QVERIFY(!root->Content());
        QVERIFY(!app.Window().Widget()->isVisible());

        app.OnLaunched(Platform::LaunchActivatedEventArgs{});
        QCOMPARE(rootFrameOf(app), root);
        QVERIFY(dynamic_cast<Views::MainPage*>(root->Content()));
        QVERIFY(app.Window().Widget()->isVisible());
    }

    void laterLaunchOnlyActivatesTheWindow() {
        App app;
        app.OnLaunched(Platform::LaunchActivatedEventArgs{});
        Platform::Page* shell = rootFrameOf(app)->Content();
        app.Window().Widget()->hide();
        app.OnLaunched(Platform::LaunchActivatedEventArgs{});
        QCOMPARE(rootFrameOf(app)->Content(), shell);
        QCOMPARE(rootFrameOf(app)->BackStackDepth(), std::size_t(0));
        QVERIFY(app.Window().Widget()->isVisible());
    }

    void failedNavigationEndsWithTheTypeName_data() {
        QTest::addColumn<int>("frame");
        QTest::addColumn<bool>("registered"); // with a factory that throws, or not known at all
        QTest::newRow("root frame, unknown type") << int(Failing::RootFrame) << false;
        QTest::newRow("root frame, page that throws") << int(Failing::RootFrame) << true;
        QTest::newRow("shell frame, unknown type") << int(Failing::ShellFrame) << false;
        QTest::newRow("shell frame, page that throws") << int(Failing::ShellFrame) << true;
    }
    void failedNavigationEndsWithTheTypeName() {
        QFETCH(int, frame);
        QFETCH(bool, registered);
        const std::string type = registered ? "Views::BrokenPage" : "Views::NoSuchPage";
        if (registered)
            Platform::TypeRegistry::Default().Register(type, []() -> std::unique_ptr<Platform::UserControl> {
                throw std::runtime_error("cannot build");
            });
        App app;
        app.OnLaunched(Platform::LaunchActivatedEventArgs{});
        Platform::Frame* target =
            frame == int(Failing::RootFrame) ? rootFrameOf(app) : Views::MainPage::MainPageFrame.data();
        try {
            (void)target->Navigate(type);
            QFAIL("the failed navigation went unnoticed");
        } catch (const std::runtime_error& e) {
            QCOMPARE(QString::fromUtf8(e.what()), QString::fromStdString("Failed to load Page " + type));
        }
    }

    void suspensionCompletesItsDeferralAtOnce() {
        App app;
        QVERIFY(app.Suspend());
    }
};

QTEST_MAIN(AppTest)
#include "tst_app.moc"
