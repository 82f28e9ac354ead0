/*
 * Drives a content presenter through a two-way binding that carries a control from a view model
 * property to the presenter and back. HostPage joins the two, FlowViewModel counts the writes that
 * reach its setter, and StepControl counts its own loading notices. The fixture holds shared
 * pointers to both controls, so a test can drop owners one by one and see through QPointer who
 * kept a control alive.
 */
#include "Platform/Binding.h"
#include "Platform/ContentPresenter.h"
#include "Platform/Page.h"
#include "ViewModels/Converters.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using Platform::Binding;
using Platform::BindingMode;
using Platform::Property;
using Platform::UserControl;
using ControlPtr = std::shared_ptr<UserControl>;

namespace {

// A control with an entry box and a count of its loading notices.
class StepControl final : public UserControl {
public:
    StepControl() {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(box);
        Loading.Subscribe([this] { ++loadings; });
    }
    QLineEdit* box = new QLineEdit;
    int loadings = 0;
};

class FlowViewModel final : public Platform::INotifyPropertyChanged {
public:
    Platform::PropertyChangedEvent PropertyChanged;
    Platform::PropertyChangedEvent& propertyChangedEvent() override { return PropertyChanged; }

    // Counts the call before the equality test, so a write that hands back the control already
    // selected still shows in writes, although it raises no notice.
    void SetSelected(ControlPtr control) {
        ++writes;
        if (control == selected)
            return;
        selected = std::move(control);
        // Raised after selected has its new value, because a listener reads the property back
        // through the getter. The name has to match the path of the binding in HostPage.
        PropertyChanged.Raise(this, std::string("SelectedUC"));
    }

    ControlPtr selected;
    int writes = 0;
};

class HostPage final : public Platform::Page {
public:
    explicit HostPage(std::shared_ptr<FlowViewModel> vm) : bindings(*this, vm) {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(presenter);
        Resources().Insert("ObjectConverter", std::make_shared<Converters>());
        // The accessors capture a plain pointer, so the view model has to outlive their use; vm_
        // in the fixture holds it until cleanup has destroyed the page.
        FlowViewModel* m = vm.get();
        bindings.Add(
            {"SelectedUC",
             Property([m] { return m->selected; }, [m](ControlPtr c) { m->SetSelected(std::move(c)); }),
             Platform::ContentOf(presenter), BindingMode::TwoWay, "ObjectConverter"});
    }
    Platform::ContentPresenter* presenter = new Platform::ContentPresenter;
    // As a member it is destroyed before the base class deletes the child widgets, so the bindings
    // end while the presenter still exists.
    Platform::BindingSet bindings;
};

} // namespace

class ContentPresenterTest : public QObject {
    Q_OBJECT

    std::shared_ptr<FlowViewModel> vm_;
    std::shared_ptr<StepControl> first_, second_;
    std::unique_ptr<HostPage> page_;

private Q_SLOTS:
    void init() {
        vm_ = std::make_shared<FlowViewModel>();
        first_ = std::make_shared<StepControl>();
        second_ = std::make_shared<StepControl>();
        page_ = std::make_unique<HostPage>(vm_);
        page_->show();
    }
    void cleanup() {
        page_.reset();
        first_.reset();
        second_.reset();
    }

    void showsNothingUntilAControlIsChosen() {
        QCOMPARE(page_->presenter->Content(), ControlPtr());
        QVERIFY(!first_->isVisible());
        // Setting up the binding reads the empty selection but does not write it back.
        QCOMPARE(vm_->writes, 0);
    }

    void controlShownAgainIsTheSameObjectWithWhatItHeld() {
        vm_->SetSelected(first_);
        QCOMPARE(page_->presenter->Content(), ControlPtr(first_));
        QVERIFY(first_->isVisible());
        first_->box->setText(QStringLiteral("typed"));
        vm_->SetSelected(second_);
        QVERIFY(!first_->isVisible());
        QVERIFY(second_->isVisible());
        vm_->SetSelected(first_);
        QVERIFY(first_->isVisible());
        QCOMPARE(first_->box->text(), QStringLiteral("typed"));
        // first_ was shown twice, yet it was told of loading once: hiding and showing again does
        // not repeat the notice.
        QCOMPARE(first_->loadings, 1);
        QCOMPARE(second_->loadings, 1);
        // What the binding shows itself is not handed back: only the three choices reached the setter.
        QCOMPARE(vm_->writes, 3);
    }

    void contentSetOnThePresenterIsWrittenBack() {
        vm_->SetSelected(first_);
        page_->presenter->SetContent(second_);
        QCOMPARE(vm_->selected, ControlPtr(second_));
        page_->presenter->SetContent(nullptr);
        QCOMPARE(vm_->selected, ControlPtr());
        QVERIFY(!second_->isVisible());
    }

    void controlsOutliveThePresenterWhileTheirOwnerKeepsThem() {
        vm_->SetSelected(first_);
        vm_->SetSelected(second_);
        QPointer<UserControl> first(first_.get()), second(second_.get());
        // Clears the field without raising a notice, so the presenter still shows second_ when the
        // page is destroyed.
        vm_->selected.reset();
        page_.reset();
        QVERIFY(first && second);
        // Without a parent, the control is left to its shared pointer. Had it stayed a child of
        // the presenter, Qt would have deleted it with the page while first_ still owned it.
        QCOMPARE(first->parentWidget(), nullptr);
        QCOMPARE(second->parentWidget(), nullptr);
        first_.reset();
        second_.reset();
        QVERIFY(!first && !second);
    }

    void controlItsOwnerDropsLeavesThePresenter() {
        vm_->SetSelected(first_);
        vm_->SetSelected(second_);
        QPointer<UserControl> first(first_.get());
        // first_ is the last owner here, since the view model has moved on to second_. The control
        // dies at once, so the presenter may not keep a shared pointer to what it showed before.
        first_.reset();
        QVERIFY(!first);
        vm_->SetSelected(nullptr);
        QCOMPARE(page_->presenter->Content(), ControlPtr());
    }
};

QTEST_MAIN(ContentPresenterTest)
#include "tst_contentpresenter.moc"
