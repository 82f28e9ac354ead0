/*
 * Exercises a frame that navigates by type name: the registry makes a page, the frame hands it its
 * parameter and shows it, and going back makes the earlier page anew. RecordingPage notes its
 * arrivals, which lets the tests check both the parameter and its order against the loading
 * notice. Registrations go into the shared default registry and last for the whole run, while the
 * frame and the collected failures start afresh for each test.
 */
#include "Platform/Frame.h"

#include <QPointer>
#include <QTest>

#include <memory>
#include <stdexcept>

namespace FrameTests {

struct Visit {
    QVariant parameter;
    bool shownOnArrival = false;
};

// Records its arrivals, and whether it was already shown when it arrived.
class RecordingPage : public Platform::Page {
public:
    std::vector<Visit> visits;
    bool loaded = false;
    RecordingPage() {
        Loading.Subscribe([this] { loaded = true; });
    }

protected:
    // Copies loaded as it stands now, so false in shownOnArrival means that the page got its
    // parameter before its loading notice.
    void OnNavigatedTo(const QVariant& parameter) override { visits.push_back({parameter, loaded}); }
};

// The two pages add nothing of their own; they exist to have different types and full names, by
// which the registry finds them.
class FirstPage final : public RecordingPage {};
class SecondPage final : public RecordingPage {};
// Registered although it is no Page, so that a navigation can succeed in making an object and
// still fail.
class Control final : public Platform::UserControl {};

} // namespace FrameTests

using namespace FrameTests;

namespace {
struct Store {
    int id;
};
} // namespace

class FrameTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Platform::Frame> frame_;
    std::vector<Platform::NavigationFailedEventArgs> failures_;

private Q_SLOTS:
    void initTestCase() {
        auto& registry = Platform::TypeRegistry::Default();
        registry.Register<FirstPage>();
        registry.Register<SecondPage>();
        registry.Register<Control>();
        // The return type is spelled out because a lambda that just throws would otherwise return
        // void and not fit the factory's type.
        registry.Register("FrameTests::Throwing", []() -> std::unique_ptr<Platform::UserControl> {
            throw std::runtime_error("broken");
        });
    }
    void init() {
        frame_ = std::make_unique<Platform::Frame>();
        // One test object serves all the tests, so failures of an earlier one would still be in
        // the list.
        failures_.clear();
        frame_->NavigationFailed.Subscribe(
            [this](Platform::Frame*, const Platform::NavigationFailedEventArgs& e) {
                failures_.push_back(e);
            });
        frame_->show();
    }
    void cleanup() { frame_.reset(); }

    void typeNamesAreFullNames() {
        QCOMPARE(Platform::TypeName<FirstPage>(), std::string("FrameTests::FirstPage"));
        QVERIFY(Platform::TypeRegistry::Default().Contains("FrameTests::FirstPage"));
    }

    void navigationCreatesThePageWithItsParameter() {
        const auto store = std::make_shared<Store>(Store{7});
        QVERIFY(frame_->Navigate("FrameTests::FirstPage", QVariant::fromValue(store)));
        auto* page = dynamic_cast<FirstPage*>(frame_->Content());
        QVERIFY(page);
        QCOMPARE(page->Frame(), frame_.get());
        QCOMPARE(page->visits.size(), std::size_t(1));
        // Compares the pointers and not the ids: the page received the very same store, not a copy
        // with the same 7 in it.
        QCOMPARE(page->visits[0].parameter.value<std::shared_ptr<Store>>(), store);
        // The order is parameter first, then loading, and both are over by the time Navigate
        // returns. The first page also leaves no entry to go back to.
        QVERIFY(!page->visits[0].shownOnArrival);
        QVERIFY(page->loaded && page->isVisible());
        QVERIFY(!frame_->CanGoBack());
    }

    void navigationWithoutParameterPassesNone() {
        QVERIFY(frame_->Navigate<SecondPage>());
        auto* page = dynamic_cast<SecondPage*>(frame_->Content());
        QVERIFY(page);
        QVERIFY(!page->visits.at(0).parameter.isValid());
    }

    void goingBackRecreatesThePreviousPageWithItsParameter() {
        QVERIFY(frame_->Navigate<FirstPage>(QStringLiteral("5")));
        QPointer<Platform::Page> first = frame_->Content();
        QVERIFY(frame_->Navigate<SecondPage>());
        QPointer<Platform::Page> second = frame_->Content();
        QCOMPARE(frame_->BackStackDepth(), std::size_t(1));
        QVERIFY(frame_->CanGoBack());
        QVERIFY(frame_->GoBack());
        auto* again = dynamic_cast<FirstPage*>(frame_->Content());
        QVERIFY(again);
        // The first page is deleted by the posted events further down, so it still occupies its
        // address here and the new page cannot have been given the same one.
        QVERIFY(again != first.data());
        QCOMPARE(again->visits.at(0).parameter.toString(), QStringLiteral("5"));
        QVERIFY(!again->visits.at(0).shownOnArrival);
        QVERIFY(!frame_->CanGoBack());
        // The way back held one entry, for FirstPage with "5", and the first GoBack used it up. A
        // further call reports false and leaves the page in place.
        QVERIFY(!frame_->GoBack());
        // Deferred deletions wait for the event loop, which does not run inside a test function,
        // so they are delivered by hand. The null receiver means the objects of this thread at
        // large.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first && !second);
    }

    void pageLeftGoesOnlyWhenTheEventLoopTurns() {
        QVERIFY(frame_->Navigate<FirstPage>());
        QPointer<Platform::Page> first = frame_->Content();
        QVERIFY(frame_->Navigate<SecondPage>());
        // The page is hidden at once but still alive, so a handler of the page that navigates away
        // can return into an existing object.
        QVERIFY(first && !first->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
    }

    void failedNavigationLeavesTheFrameAsItWas_data() {
        QTest::addColumn<QString>("type");
        // The three rows fail at different points: the name is not found, the factory throws, and
        // the factory yields an object that is not a Page.
        QTest::newRow("unknown type") << "FrameTests::Missing";
        QTest::newRow("throwing factory") << "FrameTests::Throwing";
        QTest::newRow("not a page") << "FrameTests::Control";
    }
    void failedNavigationLeavesTheFrameAsItWas() {
        QFETCH(QString, type);
        QVERIFY(frame_->Navigate<FirstPage>());
        Platform::Page* shown = frame_->Content();
        QVERIFY(!frame_->Navigate(type.toStdString(), QStringLiteral("p")));
        QCOMPARE(failures_.size(), std::size_t(1));
        QCOMPARE(failures_[0].SourcePageType, type.toStdString());
        QVERIFY(failures_[0].Exception);
        QCOMPARE(frame_->Content(), shown);
        QVERIFY(!frame_->CanGoBack());
    }

    void failedBackNavigationKeepsTheBackStack() {
        QVERIFY(frame_->Navigate<FirstPage>());
        QVERIFY(frame_->Navigate<SecondPage>());
        // Replaces the factory under a name that is already on the back stack, so that the failure
        // happens on the way back.
        Platform::TypeRegistry::Default().Register(
            "FrameTests::FirstPage",
            []() -> std::unique_ptr<Platform::UserControl> { throw std::runtime_error("x"); });
        const bool back = frame_->GoBack();
        // Restored before the first check, because a failing QVERIFY leaves the function at once
        // and the throwing factory would stay registered for later tests.
        Platform::TypeRegistry::Default().Register<FirstPage>();
        QVERIFY(!back);
        QCOMPARE(failures_.size(), std::size_t(1));
        QVERIFY(dynamic_cast<SecondPage*>(frame_->Content()));
        // The entry for FirstPage is still there, so going back can be tried again.
        QVERIFY(frame_->CanGoBack());
    }

    void errorRaisedByTheFailureHandlerReachesTheCaller() {
        // This handler joins the one from init. What it throws passes through Navigate to the
        // caller instead of being caught and counted as one more failure.
        frame_->NavigationFailed.Subscribe(
            [](Platform::Frame*, const Platform::NavigationFailedEventArgs& e) {
                throw std::runtime_error("Failed to load Page " + e.SourcePageType);
            });
        try {
            (void)frame_->Navigate("FrameTests::Missing");
            QFAIL("no error");
        } catch (const std::runtime_error& e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Failed to load Page FrameTests::Missing"));
        }
    }
};

QTEST_MAIN(FrameTest)
#include "tst_frame.moc"
