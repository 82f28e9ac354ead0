/*
 * Takes the application object through launch, prelaunch, a repeated launch, failed navigation,
 * closing and suspension, and checks the window, root frame and shell page that result. Apart from
 * the closing test, which has Platform::Application::Start build and run the App, the tests build
 * one on the stack and call it directly. Pages are reached from the window's content to the root
 * frame and on to the shell, whose inner frame is the static MainPageFrame.
 */
#include "App.h"
#include "Views/MainPage.h"

#include "tests/Settings/SettingsSandbox.h"
#include "tests/support/FakeService.h"
#include "tests/support/ServiceContext.h"

#include <QMainWindow>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace {

enum class Failing { RootFrame, ShellFrame };

// Null means either that the window has no content yet or that its content is something other than
// a Frame.
Platform::Frame* rootFrameOf(App& app) {
    return dynamic_cast<Platform::Frame*>(app.Window().Content());
}

} // namespace

class AppTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestSupport::SettingsSandbox> sandbox_;

private Q_SLOTS:
    // Runs before each data row as well as each plain test, so every row starts on a new sandbox.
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
        // MainPageFrame is static, so being set is not enough; the ancestor check ties it to the
        // shell of this App.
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
        // The same pointer shows that the second launch fills the prepared frame instead of
        // putting a new one in its place.
        QCOMPARE(rootFrameOf(app), root);
        QVERIFY(dynamic_cast<Views::MainPage*>(root->Content()));
        QVERIFY(app.Window().Widget()->isVisible());
    }

    void laterLaunchOnlyActivatesTheWindow() {
        App app;
        app.OnLaunched(Platform::LaunchActivatedEventArgs{});
        Platform::Page* shell = rootFrameOf(app)->Content();
        // Hidden first, because the window is still visible from the first launch and the last
        // check would otherwise prove nothing.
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
        // The throwing page has a name of its own, so registering it cannot make Views::NoSuchPage
        // known to the other rows.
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
            // The factory's own text, "cannot build", must not come through: both causes give the
            // same wording, for example "Failed to load Page Views::BrokenPage".
            QCOMPARE(QString::fromUtf8(e.what()), QString::fromStdString("Failed to load Page " + type));
        }
    }

    // Closing the window while the store list is still on its way ends that exchange before the
    // application goes, so that the waiting tasks finish and free their frames.
    void closingTheShellWithTheStoreListPendingEndsTheExchange_data() {
        QTest::addColumn<QByteArray>("pending");
        QTest::newRow("token request") << QByteArray("/token");
        QTest::newRow("store list") << QByteArray("/Store/All");
    }
    void closingTheShellWithTheStoreListPendingEndsTheExchange() {
        QFETCH(QByteArray, pending);
        TestSupport::FakeService fake;
        TestSupport::SettingsSandbox::SetValue("URL", fake.BaseUrl());
        TestSupport::SettingsSandbox::SetValue("User", "admin");
        TestSupport::SettingsSandbox::SetValue("Pass", "pw");
        // In the "/token" row the exchange hangs at the token itself; in the other row the token
        // is granted, so the exchange moves on and hangs at "/Store/All".
        fake.Script("POST", "/token",
                    pending == "/token" ? TestSupport::FakeReply::Silent()
                                        : TestSupport::FakeReply(200, "{\"access_token\":\"t\",\"x\":1}"));
        fake.Script("GET", "/Store/All", TestSupport::FakeReply::Silent());
        QTimer closer;
        // Polls every 10 ms and closes the window only once the service has seen the pending
        // request, so the close always falls in the middle of the exchange. Stopping the timer
        // first keeps it from closing twice.
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (fake.RequestsTo(pending).empty() || !Platform::Application::Current())
                return;
            closer.stop();
            Platform::Application::Current()->Window().Widget()->close();
        });
        closer.start(10);
        int argc = 1;
        // A writable array, since argv holds char pointers and a string literal is const.
        char name[] = "tst_app";
        char* argv[] = {name, nullptr};
        // Blocks until the application ends; the closer timer is what brings that about.
        const int code = Platform::Application::Start(argc, argv, [] { return std::make_unique<App>(); });
        QCOMPARE(code, 0);
        QCOMPARE(fake.RequestsTo(pending).size(), std::size_t(1));
        QCOMPARE(Platform::RunningExchanges(), std::size_t(0));
    }

    void suspensionCompletesItsDeferralAtOnce() {
        App app;
        QVERIFY(app.Suspend());
    }
};

QTEST_MAIN(AppTest)
#include "tst_app.moc"
