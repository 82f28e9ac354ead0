#include "Platform/Application.h"
#include "Platform/Frame.h"

#include <QMainWindow>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

namespace {

class LaunchedApp final : public Platform::Application {
public:
    static inline std::optional<Platform::LaunchActivatedEventArgs> launched;
    static inline bool currentOnLaunch = false;
    static inline int suspensions = 0;

    LaunchedApp() {
        Suspending.Subscribe([](Platform::Application*, Platform::SuspendingEventArgs& e) {
            ++suspensions;
            e.GetDeferral().Complete();
        });
    }
    void OnLaunched(const Platform::LaunchActivatedEventArgs& args) override {
        launched = args;
        currentOnLaunch = Current() == this;
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
};

enum Handling { NoDeferral, Completed, LeftOpen, CompletedTwiceBesideAnOpenOne };

} // namespace

class ApplicationTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startLaunchesTheCreatedApplicationAndSuspendsAtTheEnd() {
        int argc = 1;
        char name[] = "tst";
        char* argv[] = {name, nullptr};
        const int code =
            Platform::Application::Start(argc, argv, [] { return std::make_unique<LaunchedApp>(); });
        QCOMPARE(code, 0);
        QVERIFY(LaunchedApp::launched);
        QVERIFY(LaunchedApp::currentOnLaunch);
        QCOMPARE(LaunchedApp::launched->PreviousExecutionState,
                 Platform::ApplicationExecutionState::NotRunning);
        QVERIFY(!LaunchedApp::launched->PrelaunchActivated);
        QCOMPARE(LaunchedApp::suspensions, 1);
        QVERIFY(!Platform::Application::Current());
    }

    void suspensionIsDoneWhenEveryDeferralIsComplete_data() {
        QTest::addColumn<int>("handling");
        QTest::addColumn<bool>("done");
        QTest::newRow("no deferral") << int(NoDeferral) << true;
        QTest::newRow("completed") << int(Completed) << true;
        QTest::newRow("left open") << int(LeftOpen) << false;
        QTest::newRow("one completed twice, one open") << int(CompletedTwiceBesideAnOpenOne) << false;
    }
    void suspensionIsDoneWhenEveryDeferralIsComplete() {
        QFETCH(int, handling);
        QFETCH(bool, done);
        Platform::Application app;
        std::optional<Platform::SuspendingDeferral> open;
        app.Suspending.Subscribe([&](Platform::Application* sender, Platform::SuspendingEventArgs& e) {
            QCOMPARE(sender, &app);
            if (handling == Completed)
                e.GetDeferral().Complete();
            if (handling == LeftOpen || handling == CompletedTwiceBesideAnOpenOne)
                open = e.GetDeferral();
            if (handling == CompletedTwiceBesideAnOpenOne) {
                auto d = e.GetDeferral();
                d.Complete();
                d.Complete();
            }
        });
        QCOMPARE(app.Suspend(), done);
    }

    void windowShowsItsContentAndComesToTheFront() {
        Platform::Application app;
        Platform::Window* window = Platform::Window::Current();
        QCOMPARE(window, &app.Window());
        QVERIFY(!window->Content());
        QPointer<Platform::Frame> frame = new Platform::Frame;
        window->SetContent(frame);
        QCOMPARE(window->Content(), frame.data());
        QVERIFY(!window->Widget()->isVisible());
        window->Activate();
        QVERIFY(window->Widget()->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(window->Widget()));
        window->SetContent(new QWidget);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frame);
    }
};

QTEST_MAIN(ApplicationTest)
#include "tst_application.moc"
