/*
 * Checks how a binding set carries values between a view model and the widgets of a page, in both
 * directions. Each test starts from a filled view model and a page whose bindings are added but
 * not yet applied; showing the page or calling Initialize() copies the values over and starts the
 * tracking. Tests then change one side and look at the other. The view model logs each setter call
 * in a shared list of writes, so a test can also prove that nothing was written back.
 */
#include "Platform/Application.h"
#include "Platform/Binding.h"
#include "Platform/ObservableListModel.h"
#include "Platform/Page.h"
#include "ViewModels/Converters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using Platform::Binding;
using Platform::BindingMode;
using Platform::Property;
using Text = std::optional<std::string>;

namespace {

// Handled through shared pointers and compared by pointer, so two entries with the same name are
// different items to a selection.
struct Entry {
    QString name;
};
using EntryPtr = std::shared_ptr<Entry>;
using EntryList = Platform::ObservableList<Entry>;

// A view model whose setters record what reached them and notify only real changes.
class TestViewModel final : public Platform::INotifyPropertyChanged {
public:
    Platform::PropertyChangedEvent PropertyChanged;
    Platform::PropertyChangedEvent& propertyChangedEvent() override { return PropertyChanged; }
    // Raises the event without any check. Tests assign fields directly and then call this, which
    // keeps the refresh apart from the write log.
    void Notify(const std::optional<std::string>& name) { PropertyChanged.Raise(this, name); }

    // Logs the call before comparing, so a needless write-back shows up even when the value is the
    // same. Setting "Ann" over "Ann" adds "Name" to the writes but raises no event.
    template <class V> void Set(V& field, V value, const char* name) {
        writes.push_back(name);
        if (field == value)
            return;
        field = std::move(value);
        Notify(std::string(name));
    }

    Text name, pass, caption, title;
    // Optional because a check box has three states: an absent value stands for the indeterminate
    // one.
    std::optional<bool> flag = false;
    bool ready = false;
    EntryPtr choice, comboChoice;
    std::shared_ptr<EntryList> entries = std::make_shared<EntryList>();
    std::vector<std::string> writes;
};

// Prefixes what it shows with its tag and takes the tag off on the way back.
class TaggingConverter final : public Platform::IValueConverter {
public:
    // The tag makes the converter's origin visible in the shown text, which is how the lookup
    // tests tell two converters under one key apart.
    explicit TaggingConverter(QString tag) : tag_(std::move(tag)) {}
    QVariant Convert(const QVariant& value, int, const QVariant&, const QString&) const override {
        return QString(tag_ + value.toString());
    }
    QVariant ConvertBack(const QVariant& value, int, const QVariant&, const QString&) const override {
        // Cuts by length: with the tag "t:" the first two characters go, so "t:Eve" becomes "Eve".
        return value.toString().mid(tag_.size());
    }

private:
    QString tag_;
};

// A page with one control for each kind of target the tests bind. The controls are public so that
// tests can act on them like a user and read them back.
class TestPage final : public Platform::Page {
public:
    // An empty converter name means the caption is bound without one. The binding set is given the
    // member vm_, not the parameter, which has already been moved from by then.
    explicit TestPage(std::shared_ptr<TestViewModel> vm, std::string captionConverter = {})
        : vm_(std::move(vm)), bindings(*this, vm_) {
        auto* layout = new QVBoxLayout(this);
        // Adding the widgets to the page's layout makes them children of the page, which then
        // deletes them.
        for (QWidget* w : std::initializer_list<QWidget*>{nameBox, passBox, flagBox, captionBlock, titleBlock,
                                                          readyButton, list, combo})
            layout->addWidget(w);
        passBox->setEchoMode(QLineEdit::Password);
        // The list is the model's parent, so the two go together.
        list->setModel(new Platform::ObservableListModel<Entry>([](const Entry& e) { return e.name; }, list));
        combo->setModel(
            new Platform::ObservableListModel<Entry>([](const Entry& e) { return e.name; }, combo));
        // The bindings refer to this converter by key only. The entry has to be there by the time
        // the bindings are initialised, which is when the key is looked up.
        Resources().Insert("ObjectConverter", std::make_shared<Converters>());

        // The getters and setters capture this plain pointer; vm_ keeps the object alive for as
        // long as the page exists. They go on using it even if the binding set is given another
        // source.
        TestViewModel* m = vm_.get();
        bindings.Add({"Name", Property([m] { return m->name; }, [m](Text v) { m->Set(m->name, v, "Name"); }),
                      Platform::TextOf(nameBox), BindingMode::TwoWay});
        bindings.Add({"Pass", Property([m] { return m->pass; }, [m](Text v) { m->Set(m->pass, v, "Pass"); }),
                      Platform::PasswordOf(passBox), BindingMode::TwoWay});
        bindings.Add(
            {"Flag",
             Property([m] { return m->flag; }, [m](std::optional<bool> v) { m->Set(m->flag, v, "Flag"); }),
             Platform::CheckedOf(flagBox), BindingMode::TwoWay, "ObjectConverter"});
        // Has a setter although it is one-way, so a write-back by mistake would appear in the log.
        bindings.Add({"Caption",
                      Property([m] { return m->caption; }, [m](Text v) { m->Set(m->caption, v, "Caption"); }),
                      Platform::TextOf(captionBlock), BindingMode::OneWay, captionConverter});
        bindings.Add({"Title", Property([m] { return m->title; }), Platform::TextOf(titleBlock),
                      BindingMode::OneTime});
        bindings.Add({"Ready", Property([m] { return m->ready; }), Platform::EnabledOf(readyButton)});
        // The items are added ahead of the selection, because a row can be selected only once the
        // model holds it.
        bindings.Add(
            {"Entries", Property([m] { return m->entries; }), Platform::ItemsOf(list), BindingMode::OneTime});
        bindings.Add(
            {"Choice",
             Property([m] { return m->choice; }, [m](EntryPtr v) { m->Set(m->choice, v, "Choice"); }),
             Platform::SelectedItemOf(list), BindingMode::TwoWay, "ObjectConverter"});
        // The same source name serves a second control here, this time with the default mode
        // instead of one-time.
        bindings.Add({"Entries", Property([m] { return m->entries; }), Platform::ItemsOf(combo)});
        bindings.Add({"ComboChoice",
                      Property([m] { return m->comboChoice; },
                               [m](EntryPtr v) { m->Set(m->comboChoice, v, "ComboChoice"); }),
                      Platform::SelectedItemOf(combo), BindingMode::TwoWay});
    }

    std::shared_ptr<TestViewModel> vm_;
    QLineEdit* nameBox = new QLineEdit;
    QLineEdit* passBox = new QLineEdit;
    QCheckBox* flagBox = new QCheckBox;
    QLabel* captionBlock = new QLabel;
    QLabel* titleBlock = new QLabel;
    QPushButton* readyButton = new QPushButton;
    QListView* list = new QListView;
    QComboBox* combo = new QComboBox;
    // Declared last: it is built after vm_ and the widgets it refers to, and destroyed before
    // them.
    Platform::BindingSet bindings;
};

// Makes a new object on each call, so entry("a") never equals an entry made earlier.
EntryPtr entry(const char* name) {
    return std::make_shared<Entry>(Entry{QString::fromUtf8(name)});
}

} // namespace

class BindingsTest : public QObject {
    Q_OBJECT

    Platform::Application app_;
    std::shared_ptr<TestViewModel> vm_;
    std::unique_ptr<TestPage> page_;

    // Focus changes reach a widget only in an active window, so tests that depend on gaining or
    // losing the focus call this first.
    void showActive() {
        page_->show();
        page_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page_.get()));
    }

private Q_SLOTS:
    // The fields are assigned directly, not through Set, so the write log starts empty. The
    // password stays absent, and the choice is the second entry, "b".
    void init() {
        vm_ = std::make_shared<TestViewModel>();
        vm_->name = "Ann";
        vm_->caption = "Hello";
        vm_->title = "First";
        vm_->ready = true;
        vm_->entries->assign({entry("a"), entry("b"), entry("c")});
        vm_->choice = vm_->entries->at(1);
        page_ = std::make_unique<TestPage>(vm_);
    }
    void cleanup() { page_.reset(); }

    void firstShowAppliesEveryBinding() {
        // Building the page applies nothing; the box is still empty although the name is already
        // "Ann".
        QCOMPARE(page_->nameBox->text(), QString());
        QVERIFY(!page_->bindings.IsInitialized());
        page_->show();
        QVERIFY(page_->bindings.IsInitialized());
        QCOMPARE(page_->nameBox->text(), QStringLiteral("Ann"));
        QCOMPARE(page_->passBox->text(), QString()); // absent text
        QCOMPARE(page_->flagBox->checkState(), Qt::Unchecked);
        QCOMPARE(page_->captionBlock->text(), QStringLiteral("Hello"));
        QCOMPARE(page_->titleBlock->text(), QStringLiteral("First"));
        QVERIFY(page_->readyButton->isEnabled());
        QCOMPARE(page_->list->model()->rowCount(), 3);
        // Row 1 is the entry "b" chosen in init().
        QCOMPARE(page_->list->selectionModel()->selectedRows(),
                 QModelIndexList{page_->list->model()->index(1, 0)});
        QCOMPARE(page_->combo->count(), 3);
        QCOMPARE(page_->combo->currentIndex(), -1); // the list filling selects nothing by itself
        // Filling the widgets makes them emit their change signals too; none of these may come
        // back as a write.
        QVERIFY(vm_->writes.empty());
    }

    void absentValuesShowEmptyOrIndeterminate() {
        vm_->name.reset();
        vm_->flag.reset();
        vm_->choice.reset();
        page_->bindings.Initialize();
        QCOMPARE(page_->nameBox->text(), QString());
        QCOMPARE(page_->flagBox->checkState(), Qt::PartiallyChecked);
        QVERIFY(page_->list->selectionModel()->selectedRows().isEmpty());
    }

    // A name refreshes only the bindings added under it, while an empty or absent name refreshes
    // all that follow the source. An unknown name is ignored without an error.
    void notificationRefreshesByName_data() {
        QTest::addColumn<bool>("hasName");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("nameRefreshed");
        QTest::addColumn<bool>("captionRefreshed");
        QTest::newRow("its name") << true << "Name" << true << false;
        QTest::newRow("another name") << true << "Caption" << false << true;
        QTest::newRow("unknown name") << true << "Nothing" << false << false;
        QTest::newRow("empty name") << true << "" << true << true;
        QTest::newRow("absent name") << false << "" << true << true;
    }
    void notificationRefreshesByName() {
        QFETCH(bool, hasName);
        QFETCH(QString, name);
        QFETCH(bool, nameRefreshed);
        QFETCH(bool, captionRefreshed);
        page_->bindings.Initialize();
        // Assigned past the setters, so the page still shows the old values until the notification
        // below.
        vm_->name = "Bob";
        vm_->caption = "Bye";
        vm_->title = "Second";
        vm_->Notify(hasName ? std::optional<std::string>(name.toStdString()) : std::nullopt);
        QCOMPARE(page_->nameBox->text(), nameRefreshed ? QStringLiteral("Bob") : QStringLiteral("Ann"));
        QCOMPARE(page_->captionBlock->text(),
                 captionRefreshed ? QStringLiteral("Bye") : QStringLiteral("Hello"));
        QCOMPARE(page_->titleBlock->text(), QStringLiteral("First")); // one-time
        QVERIFY(vm_->writes.empty());
    }

    void oneTimeBindingFollowsOnlyAFullUpdate() {
        page_->bindings.Initialize();
        vm_->title = "Second";
        vm_->Notify(std::string("Title"));
        vm_->Notify(std::nullopt);
        QCOMPARE(page_->titleBlock->text(), QStringLiteral("First"));
        // Update() applies the one-time bindings again, which neither the named nor the nameless
        // notification did.
        page_->bindings.Update();
        QCOMPARE(page_->titleBlock->text(), QStringLiteral("Second"));
    }

    void textBoxWritesBackWhenItLosesFocus() {
        showActive();
        page_->nameBox->setFocus();
        // The typed letters are added to the shown "Ann", which gives "Annie". Nothing may be
        // written while the box still has the focus.
        QTest::keyClicks(page_->nameBox, "ie");
        QVERIFY(vm_->writes.empty());
        page_->passBox->setFocus();
        QCOMPARE(vm_->writes, std::vector<std::string>{"Name"});
        QCOMPARE(vm_->name, Text("Annie"));
    }

    void pendingEditIsWrittenBackWhileTheBoxKeepsTheFocus() {
        showActive();
        page_->nameBox->setFocus();
        QTest::keyClicks(page_->nameBox, "ie");
        page_->bindings.WriteBackPendingEdits();
        QVERIFY(page_->nameBox->hasFocus());
        QCOMPARE(vm_->name, Text("Annie"));
        // Unchanged since: neither a second call nor leaving the box writes again.
        page_->bindings.WriteBackPendingEdits();
        page_->passBox->setFocus();
        QCOMPARE(vm_->writes, std::vector<std::string>{"Name"});
    }

    void textBoxLeftUnchangedKeepsAnAbsentText() {
        vm_->name.reset();
        showActive();
        page_->nameBox->setFocus();
        QTest::keyClicks(page_->nameBox, "x");
        // The text is back to the empty one that was shown. Writing it would turn the absent name
        // into an empty string, which is a different value.
        QTest::keyClick(page_->nameBox, Qt::Key_Backspace);
        page_->passBox->setFocus();
        QVERIFY(vm_->writes.empty());
        QCOMPARE(vm_->name, Text());
    }

    void passwordAndCheckBoxWriteBackOnEveryChange() {
        showActive();
        // Two keys make two writes, "p" and then "pw". Each write also raises a notification for
        // the box being typed in, and the text must survive that.
        QTest::keyClicks(page_->passBox, "pw");
        QCOMPARE(vm_->writes, (std::vector<std::string>{"Pass", "Pass"}));
        QCOMPARE(vm_->pass, Text("pw"));
        QCOMPARE(page_->passBox->text(), QStringLiteral("pw"));
        page_->flagBox->click();
        QCOMPARE(vm_->flag, std::optional<bool>(true));
        // The two password writes and one for the check box; a click must not write twice.
        QCOMPARE(vm_->writes.size(), std::size_t(3));
    }

    void nothingIsWrittenBackBeforeInitialisation() {
        page_->flagBox->click();
        page_->passBox->setText("early");
        page_->list->selectionModel()->clear();
        QVERIFY(vm_->writes.empty());
        // Initialising overwrites what was done to the widgets beforehand: the flag is false and
        // the password absent in the view model, so the box is cleared and the text emptied.
        page_->bindings.Initialize();
        QCOMPARE(page_->flagBox->checkState(), Qt::Unchecked);
        QCOMPARE(page_->passBox->text(), QString());
        page_->flagBox->click();
        QCOMPARE(vm_->writes, std::vector<std::string>{"Flag"});
    }

    void indeterminateCheckBoxIsNotWrittenBack() {
        vm_->flag.reset();
        page_->bindings.Initialize();
        // The box starts indeterminate. Checking it writes true; going back to indeterminate
        // writes nothing, so the log has one entry and the value stays true.
        page_->flagBox->setCheckState(Qt::Checked);
        page_->flagBox->setCheckState(Qt::PartiallyChecked);
        QCOMPARE(vm_->writes, std::vector<std::string>{"Flag"});
        QCOMPARE(vm_->flag, std::optional<bool>(true));
    }

    void listViewSelectionFollowsBothWays() {
        page_->bindings.Initialize();
        // Fetched once for the whole test, which relies on the view keeping its model: setModel()
        // would give the view a new selection model.
        auto* selection = page_->list->selectionModel();
        selection->setCurrentIndex(page_->list->model()->index(2, 0), QItemSelectionModel::ClearAndSelect);
        QCOMPARE(vm_->choice, vm_->entries->at(2));
        selection->clearSelection();
        QCOMPARE(vm_->choice, EntryPtr());
        // A value the list does not hold, even an equal copy, clears the selection.
        vm_->choice = vm_->entries->at(0);
        vm_->Notify(std::string("Choice"));
        QCOMPARE(selection->selectedRows().size(), 1);
        vm_->choice = entry("a");
        vm_->Notify(std::string("Choice"));
        QVERIFY(selection->selectedRows().isEmpty());
        // A list reset drops the selection, which is handed back too.
        selection->setCurrentIndex(page_->list->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
        QCOMPARE(vm_->choice, vm_->entries->at(0));
        vm_->entries->assign({entry("q")});
        QCOMPARE(vm_->choice, EntryPtr());
    }

    void comboBoxKeepsItsItemWhileTheListChanges() {
        page_->bindings.Initialize();
        // Inserting in front moves this entry from row 1 to row 2, and removing that item moves it
        // back. The index changes but the selected object does not, so the log keeps its single
        // write.
        const EntryPtr b = vm_->entries->at(1);
        page_->combo->setCurrentIndex(1);
        QCOMPARE(vm_->comboChoice, b);
        vm_->entries->insert(0, entry("z"));
        QCOMPARE(page_->combo->currentIndex(), 2);
        vm_->entries->removeAt(0);
        QCOMPARE(page_->combo->currentIndex(), 1);
        QCOMPARE(vm_->writes, std::vector<std::string>{"ComboChoice"});
        // Replaced by a list without it: the combo box shows none and hands the absent selection back.
        vm_->entries->assign({entry("x"), entry("y")});
        QCOMPARE(page_->combo->currentIndex(), -1);
        QCOMPARE(vm_->comboChoice, EntryPtr());
    }

    void enabledStateFollowsTheSource() {
        page_->bindings.Initialize();
        vm_->ready = false;
        vm_->Notify(std::string("Ready"));
        QVERIFY(!page_->readyButton->isEnabled());
    }

    // The page's own resources win over the application's, which serve as the fallback when the
    // page has no such key.
    void converterIsFoundInTheElementFirst_data() {
        QTest::addColumn<bool>("inElement");
        QTest::addColumn<bool>("inApplication");
        QTest::addColumn<QString>("shown");
        QTest::newRow("element and application") << true << true << "element:Hello";
        QTest::newRow("application only") << false << true << "app:Hello";
        QTest::newRow("element only") << true << false << "element:Hello";
    }
    void converterIsFoundInTheElementFirst() {
        QFETCH(bool, inElement);
        QFETCH(bool, inApplication);
        QFETCH(QString, shown);
        // Has to come before Initialize(), since the converter is looked up there.
        setApplicationConverter(inApplication);
        TestPage page(vm_, "Tagging");
        if (inElement)
            page.Resources().Insert("Tagging",
                                    std::make_shared<TaggingConverter>(QStringLiteral("element:")));
        page.bindings.Initialize();
        QCOMPARE(page.captionBlock->text(), shown);
        // The application outlives the single test, so the entry is cleared to keep later tests
        // from finding it.
        setApplicationConverter(false);
    }

    void missingConverterFailsLoudly() {
        // The unknown key does no harm here; the exception comes from Initialize(), when the key
        // is looked up.
        TestPage page(vm_, "Nowhere");
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, page.bindings.Initialize());
    }

    void writeBackPassesTheConverterBack() {
        TestPage page(vm_);
        page.Resources().Insert("Tagging", std::make_shared<TaggingConverter>(QStringLiteral("t:")));
        TestViewModel* m = vm_.get();
        auto* box = new QLineEdit(&page);
        // The trigger makes the box write on each change, so setText() is enough and no focus has
        // to move.
        page.bindings.Add({"Name",
                           Property([m] { return m->name; }, [m](Text v) { m->Set(m->name, v, "Name"); }),
                           Platform::TextOf(box), BindingMode::TwoWay, "Tagging",
                           Platform::UpdateTrigger::PropertyChanged});
        page.bindings.Initialize();
        QCOMPARE(box->text(), QStringLiteral("t:Ann"));
        // The tag is cut off on the way in and "Eve" is stored. The notification that follows
        // converts it again, so the box must end up with one tag, not two.
        box->setText("t:Eve");
        QCOMPARE(vm_->name, Text("Eve"));
        QCOMPARE(box->text(), QStringLiteral("t:Eve"));
    }

    void stopTrackingEndsRefreshAndWriteBack() {
        page_->bindings.Initialize();
        page_->bindings.StopTracking();
        // The set was the only subscriber, so none may be left.
        QVERIFY(!vm_->PropertyChanged.HasSubscribers());
        vm_->name = "Bob";
        vm_->Notify(std::nullopt);
        QCOMPARE(page_->nameBox->text(), QStringLiteral("Ann"));
        page_->flagBox->click();
        QVERIFY(vm_->writes.empty());
        // Tracking can be started again after a stop. The name changed meanwhile is shown, and the
        // click made in between is overwritten by the false flag of the view model.
        page_->bindings.Initialize();
        QCOMPARE(page_->nameBox->text(), QStringLiteral("Bob"));
        QCOMPARE(page_->flagBox->checkState(), Qt::Unchecked);
    }

    void newSourceTakesOverTheSubscription() {
        page_->bindings.Initialize();
        auto other = std::make_shared<TestViewModel>();
        other->name = "Other";
        // The old source has to be let go as the new one is taken; otherwise both would go on
        // refreshing the page.
        page_->bindings.SetSource(other);
        QVERIFY(!vm_->PropertyChanged.HasSubscribers());
        QVERIFY(other->PropertyChanged.HasSubscribers());
        page_->bindings.SetSource(nullptr);
        QVERIFY(!other->PropertyChanged.HasSubscribers());
        // With no source set a change has nowhere to go, so neither view model may log a write.
        page_->flagBox->click();
        QVERIFY(vm_->writes.empty() && other->writes.empty());
    }

    void goneBindingSetLeavesTheSourceAlone() {
        page_->bindings.Initialize();
        // Destroying the page destroys its binding set, which must unsubscribe; the notification
        // below would otherwise call into a dead object.
        page_.reset();
        QVERIFY(!vm_->PropertyChanged.HasSubscribers());
        vm_->Notify(std::nullopt);
    }

private:
    // The key is emptied by storing a null converter under it rather than by removing the entry.
    void setApplicationConverter(bool present) {
        if (present)
            app_.Resources().Insert("Tagging", std::make_shared<TaggingConverter>(QStringLiteral("app:")));
        else
            app_.Resources().Insert("Tagging", nullptr);
    }
};

QTEST_MAIN(BindingsTest)
#include "tst_bindings.moc"
