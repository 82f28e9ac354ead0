/*
 * Exercises the application object in three ways: wheel handling of boxes in a scrolling page, the
 * life cycle from launch to suspension, and the main window. The life cycle test hands Start a
 * factory and reads what the launched object saw from statics afterwards; the other tests make
 * their application as a local. Suspension is driven through the Suspending event, whose deferrals
 * decide what Suspend() returns.
 */
#include "Platform/Application.h"
#include "Platform/Frame.h"

#include "tests/support/ShowActive.h"
#include "tests/support/Wheel.h"

#include <QComboBox>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>
#include <optional>

namespace {

class LaunchedApp final : public Platform::Application {
public:
    // The test only passes a factory to Start and has no handle on the object, so the results are
    // kept in statics it can read after Start has returned.
    static inline std::optional<Platform::LaunchActivatedEventArgs> launched;
    static inline bool currentOnLaunch = false;
    static inline int suspensions = 0;

    LaunchedApp() {
        // Takes a deferral and completes it at once, so the handler leaves no suspension pending
        // at the end of the run.
        Suspending.Subscribe([](Platform::Application*, Platform::SuspendingEventArgs& e) {
            ++suspensions;
            e.GetDeferral().Complete();
        });
    }
    void OnLaunched(const Platform::LaunchActivatedEventArgs& args) override {
        launched = args;
        currentOnLaunch = Current() == this;
        // Queued rather than called directly: quit() has no effect before the event loop runs,
        // while a zero timer fires once it does.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
};

enum Handling { NoDeferral, Completed, LeftOpen, CompletedTwiceBesideAnOpenOne };

} // namespace

class ApplicationTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wheelChangesABoxOnlyWhileItHasTheFocus_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("focused");
        QTest::newRow("combo box under the pointer") << "combo" << false;
        QTest::newRow("combo box with the focus") << "combo" << true;
        QTest::newRow("spin box under the pointer") << "spin" << false;
        QTest::newRow("spin box with the focus") << "spin" << true;
    }
    void wheelChangesABoxOnlyWhileItHasTheFocus() {
        QFETCH(QString, box);
        QFETCH(bool, focused);
        // Declared before the page, so it is destroyed after the widgets.
        const Platform::Application app;
        QScrollArea page;
        auto* content = new QWidget;
        auto* layout = new QVBoxLayout(content);
        auto* combo = new QComboBox;
        combo->addItems({"Shipping", "Shipping Discount", "Handling"});
        auto* spin = new QSpinBox;
        spin->setValue(5);
        auto* elsewhere = new QPushButton("Elsewhere");
        layout->addWidget(elsewhere);
        layout->addWidget(combo);
        layout->addWidget(spin);
        // Makes the content far taller than the 200 pixel page; without it the scroll bar would
        // have no range and the last check could not tell who took the wheel.
        layout->addSpacing(2000);
        page.setWidget(content);
        page.resize(300, 200);
        QVERIFY(TestSupport::ShowActive(page));
        // A wheel over the box must not give it the focus either.
        QCOMPARE(combo->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(spin->focusPolicy(), Qt::StrongFocus);
        QWidget* turned = box == QLatin1String("combo") ? static_cast<QWidget*>(combo) : spin;
        (focused ? turned : elsewhere)->setFocus();
        TestSupport::WheelDown(turned);
        if (box == QLatin1String("combo"))
            QCOMPARE(combo->currentIndex(), focused ? 1 : 0);
        else
            QCOMPARE(spin->value(), focused ? 4 : 5);
        // Exactly one of the two reacts. With the focus the combo box goes from 0 to 1, or the
        // spin box from 5 to 4, and the page stays; without it the box keeps its value and the
        // page scrolls.
        QCOMPARE(page.verticalScrollBar()->value() > 0, !focused);
    }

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
        // Two deferrals are handed out and Complete() is called twice, but on the same one. A bare
        // count of calls would reach two and report done, so completion has to be tracked for each
        // deferral.
        QTest::newRow("one completed twice, one open") << int(CompletedTwiceBesideAnOpenOne) << false;
    }
    void suspensionIsDoneWhenEveryDeferralIsComplete() {
        QFETCH(int, handling);
        QFETCH(bool, done);
        Platform::Application app;
        // Lives outside the handler, so the deferral is still held and uncompleted when Suspend()
        // gives its answer.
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
        // A QPointer turns null when its object is deleted, which lets the last check see that the
        // window disposed of the replaced content.
        QPointer<Platform::Frame> frame = new Platform::Frame;
        window->SetContent(frame);
        QCOMPARE(window->Content(), frame.data());
        QVERIFY(!window->Widget()->isVisible());
        window->Activate();
        QVERIFY(window->Widget()->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(window->Widget()));
        window->SetContent(new QWidget);
        // A deferred deletion waits for its event, so it is delivered here by hand before the
        // pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frame);
    }
};

QTEST_MAIN(ApplicationTest)
#include "tst_application.moc"
