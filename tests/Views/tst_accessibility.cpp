/*
 * Opens the shell, the wizard and single pages against fake services, and checks that a screen
 * reader and the keyboard get from them what the screen shows. A row of test data names a
 * scenario; run() builds its fixtures, notes the label texts, performs the action and hands back
 * the window with the part to examine. The free functions above the test class then collect
 * problems as lists of text, and an empty list is a pass. The fixtures live in members shared by
 * both tests, and cleanup() takes them down after a row in an order that their references to each
 * other demand. A second test compares the open and closed wizard steps with the states that the
 * step list reports.
 */
#include "Platform/Accessibility.h"
#include "Views/Magento/MagentoAttributePage.h"
#include "Views/Magento/MagentoPage.h"
#include "Views/Tradeloom/SelectFilterFiltersPage.h"
#include "Views/Tradeloom/SelectFilterPage.h"

#include "tests/Views/PageFixture.h"
#include "tests/Views/ShellFixture.h"
#include "tests/Views/WizardDriver.h"
#include "tests/support/AccessibilityEvents.h"
#include "tests/support/Fixtures.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <map>
#include <memory>
#include <set>

using namespace TestSupport;

namespace {

// With this single store the shell scenarios wait for three rows in the store menu, so another
// store here changes the count expected in run().
const QByteArray oneStore = J("[{'TL_STR_ID':'17','TL_STR_REL_NAME':'Alpine Outfitters',"
                              "'TL_STR_SAP_C_DB':'SBO_ALPINE','TL_STR_ECTYPE':1,'TL_STR_ERPTYPE':1}]");

// Gives an empty string both for an object without an accessible interface and for one without a
// name.
QString nameOf(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

QString describe(const QWidget* widget) {
    return QString::fromLatin1(widget->metaObject()->className()) + u' ' + widget->objectName();
}

// What a person sees of the widget, for telling whether the focus shows on it.
QImage look(QWidget* widget) {
    // grab() renders the widget together with its children, and as images two renderings can be
    // compared pixel by pixel with ==.
    return widget->grab().toImage();
}

// A combo box's line edit and list are the combo box to the person who uses it.
QWidget* control(QWidget* focused) {
    // The walk starts at the widget itself, so a focused combo box is found as well as one whose
    // inner line edit has the focus. A widget with no combo box above it comes back unchanged.
    for (QWidget* at = focused; at; at = at->parentWidget())
        if (qobject_cast<QComboBox*>(at))
            return at;
    return focused;
}

// Roles of widgets that only hold or frame others; a tab stop of one of these is no control.
bool isContainer(QAccessible::Role role) {
    // Built on the first call and kept, since the walk through the tab chain asks for it at stop
    // after stop.
    static const std::set<QAccessible::Role> containers{
        QAccessible::NoRole,   QAccessible::Client,      QAccessible::Pane,
        QAccessible::Grouping, QAccessible::Whitespace,  QAccessible::Window,
        QAccessible::Border,   QAccessible::LayeredPane, QAccessible::Separator};
    return containers.count(role) > 0;
}

// Where the style has nothing to draw the focus with: an empty list has no current item to mark.
bool focusLeftToTheStyle(QWidget* widget) {
    auto* view = qobject_cast<QAbstractItemView*>(widget);
    // Rows are counted under the view's root index, the ones it displays, so a view rooted at an
    // empty branch counts as empty too.
    return view && view->model() && view->model()->rowCount(view->rootIndex()) == 0;
}

// The tab stops of the window's chain, from the focused widget round to it again, each with problems a
// keyboard or screen-reader user has with it.
QStringList tabChainProblems(QWidget* window) {
    QStringList problems;
    // Tab first, so that the focus is shown as to a keyboard user from the first stop on.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
    QWidget* first = QApplication::focusWidget();
    // Without a first stop there is no chain to walk, and the loop below relies on a focused
    // widget to send its keys to.
    if (!first)
        return {QStringLiteral("nothing takes the focus")};
    QWidget* at = first;
    // The limit ends a chain that circles without its first stop: with A, B, C, B, C the test for
    // A would never hold.
    for (int press = 0; press < 400; ++press) {
        QWidget* stop = control(at);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(stop);
        if (!stop->isVisible())
            problems << describe(stop) + QStringLiteral(": not visible");
        if (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty())
            problems << describe(stop) + QStringLiteral(": no accessible name");
        else if (isContainer(accessible->role()))
            problems << describe(stop) + QStringLiteral(": no control (") +
                            QString::fromLatin1(qAccessibleRoleString(accessible->role())) + u')';
        // Taken while the stop still has the focus; the Tab after it moves the focus on, and the
        // same widget is then drawn again for comparison.
        const QImage focused = look(stop);
        QTest::keyClick(at, Qt::Key_Tab);
        at = QApplication::focusWidget();
        // Tab led nowhere, or stayed within the same control. The focus must then be cleared by
        // hand, or both pictures would show the focused state and a sound control would be
        // reported.
        const bool alone = !at || control(at) == stop;
        if (alone)
            stop->clearFocus();
        // Equal pictures mean that the focus changed nothing a person could see.
        if (look(stop) == focused && !focusLeftToTheStyle(stop))
            problems << describe(stop) + QStringLiteral(": shows no sign of the focus");
        // The round is complete when Tab arrives at the widget it began with; a lone stop has no
        // further one to visit.
        if (alone || at == first)
            return problems;
    }
    return problems << QStringLiteral("Tab never comes back to the first stop");
}

// The combo boxes shown that no shown label names through its buddy.
QStringList unlabelledComboBoxes(QWidget* root) {
    QStringList found;
    for (QComboBox* box : root->findChildren<QComboBox*>()) {
        if (!box->isVisible())
            continue;
        bool labelled = false;
        // A QLabel with the box as its buddy appears among these relations. A hidden or empty one
        // does not count, because it names nothing on the screen.
        for (const auto& [other, relation] :
             QAccessible::queryAccessibleInterface(box)->relations(QAccessible::Label)) {
            auto* label = qobject_cast<QLabel*>(other->object());
            labelled = labelled || (label && label->isVisible() && !label->text().isEmpty());
        }
        if (!labelled)
            found << describe(box);
    }
    return found;
}

// The items of the lists shown whose reported state differs from whether they can be chosen.
QStringList misreportedListItems(QWidget* root) {
    QStringList found;
    for (QAbstractItemView* view : root->findChildren<QAbstractItemView*>()) {
        if (!view->isVisible() || !view->isEnabled() || !view->model() ||
            qobject_cast<QComboBox*>(view->parent()))
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view);
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
            // The model's flags are the truth here and the accessible state is measured against
            // them: a row without ItemIsEnabled must report disabled, and any other row must not.
            // A row with no accessible child is listed too.
            const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
            QAccessibleInterface* item = accessible->child(row);
            const bool closed = !index.flags().testFlag(Qt::ItemIsEnabled);
            if (!item || item->state().disabled != closed)
                found << describe(view) + QStringLiteral(" row %1 ").arg(row) +
                             (closed ? QStringLiteral("reported as enabled")
                                     : QStringLiteral("reported as disabled"));
        }
    }
    return found;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

    bool recording_ = false;
    // The wizard driver keeps references to this fixture's fake service and to the shop, so both
    // must outlive it. Members are destroyed in reverse order of declaration, which is why the
    // driver is declared after them.
    std::unique_ptr<ShellFixture> shell_;
    std::unique_ptr<PageFixture> pages_;
    std::unique_ptr<FakeService> shop_;
    std::unique_ptr<WizardDriver> wizard_;
    // The pointers serve as keys only. A label created after the noting has no entry, and so is
    // not held to have changed its text.
    std::map<QLabel*, QString> textsBefore_;
    QWidget* linesIn_ = nullptr; // where the lines that must say something are

    // What the labels say before the scenario's action.
    void noteLabels(QWidget* root) {
        textsBefore_.clear();
        for (QLabel* label : root->findChildren<QLabel*>())
            textsBefore_[label] = label->text();
    }

    // Sets the scenario up and runs its action; gives the window and the part of it under test.
    std::pair<QWidget*, QWidget*> run(const QString& scenario) {
        if (scenario.startsWith(QLatin1String("shell"))) {
            shell_ = std::make_unique<ShellFixture>();
            if (scenario == QLatin1String("shell, stores refused")) {
                shell_->StoreServiceSettings();
                shell_->Fake.ScriptRefusedLogin();
                noteLabels(&shell_->Open());
                // The QTRY and QVERIFY macros leave their function with a plain return on failure,
                // which does not compile in a function that returns a pair; the lambda gives them
                // a void one. A failure is recorded, but run() itself goes on.
                [&] { QTRY_VERIFY(!shell_->Page->ViewModel()->IsLoading()); }();
                return {shell_->Page.get(), shell_->Page.get()};
            }
            shell_->StoreServiceSettings();
            shell_->ScriptStores(oneStore);
            Views::MainPage& shell = shell_->Open();
            [&] { QTRY_COMPARE(shell_->StoreMenu()->model()->rowCount(), 3); }();
            if (scenario == QLatin1String("shell, store page")) {
                ClickEntry(shell_->StoreMenu(), QStringLiteral("Alpine Outfitters"));
                // The labels are noted after the store page has come up, so that opening it does
                // not count as a change of text.
                [&] {
                    QTRY_VERIFY(dynamic_cast<Views::Magento::MagentoPage*>(shell_->Content()->Content()));
                }();
                noteLabels(&shell);
            } else {
                ClickEntry(shell_->ConfigMenu(), QStringLiteral("Settings"));
                // Noted with the settings page already open and before the click on Save, so that
                // the confirmation counts as new text.
                noteLabels(&shell);
                auto* save = shell.findChild<QPushButton*>("SaveButton");
                QTest::mouseClick(save, Qt::LeftButton);
                [&] { QTRY_VERIFY(!shell.findChild<QLabel*>("ConfirmationText")->text().isEmpty()); }();
            }
            return {&shell, &shell};
        }
        if (scenario.startsWith(QLatin1String("wizard"))) {
            // Lends its fake service and sandboxed settings only: no shell page is opened, so
            // Settle() has nothing to wait for in cleanup().
            shell_ = std::make_unique<ShellFixture>();
            shop_ = std::make_unique<FakeService>();
            ScriptWizardPeers(shell_->Fake, *shop_);
            wizard_ = std::make_unique<WizardDriver>(shell_->Fake, *shop_);
            wizard_->Open();
            QWidget* page = wizard_->Page();
            const auto action = [&](const char* step) {
                // The walk comes before the noting, so messages from earlier steps are not taken
                // for results of the scenario's own action. Without a step the wizard is noted as
                // it opened.
                if (step)
                    wizard_->WalkTo(step);
                noteLabels(page);
            };
            if (scenario == QLatin1String("wizard, service refused")) {
                action(nullptr);
                wizard_->ConnectService("wrong");
            } else if (scenario == QLatin1String("wizard, service connected")) {
                action(nullptr);
                wizard_->ConnectService("right");
            } else if (scenario == QLatin1String("wizard, shop refused")) {
                action("ThirdStep");
                wizard_->ConnectShop("not-the-password");
            } else if (scenario == QLatin1String("wizard, shop connected")) {
                action("ThirdStep");
                wizard_->ConnectShop();
            } else if (scenario == QLatin1String("wizard, ERP login refused")) {
                action("FourthStep");
                // The empty user name is what makes the service refuse this login.
                wizard_->ConnectErp(QString());
            } else if (scenario == QLatin1String("wizard, ERP login checked")) {
                action("FourthStep");
                wizard_->ConnectErp();
            } else {
                // Both creation scenarios come here, and they differ only in the refusal scripted
                // below.
                wizard_->WalkTo("FifthStep");
                if (scenario == QLatin1String("wizard, creation refused"))
                    shell_->Fake.Script(
                        "POST", CreateStorePath,
                        FakeReply(500, "store table locked").WithReason("Internal Server Error"));
                TypeInto(In<QLineEdit>(wizard_->Vm().FourthUC(), "RelationshipNameBox"),
                         QStringLiteral("Outlet"));
                // Noted after the name is typed, so that whatever typing changes in the labels is
                // not put down to the creation.
                noteLabels(page);
                auto* create = In<QPushButton>(wizard_->Vm().FourthUC(), "CreateButton");
                QTest::mouseClick(create, Qt::LeftButton);
                // The request is awaited before the busy flag: asked right after the click, the
                // flag could still be false because nothing had begun, and the wait would end too
                // early.
                [&] { QTRY_COMPARE(shell_->Fake.RequestsTo(CreateStorePath).size(), std::size_t(1)); }();
                [&] { QTRY_VERIFY(!wizard_->Vm().FourthVM()->IsBusy()); }();
            }
            // Several steps have a label called ErrorText, so the search for the line is confined
            // to the step on show.
            linesIn_ = wizard_->Shown().get();
            return {page, page};
        }
        pages_ = std::make_unique<PageFixture>();
        Platform::Page* page = nullptr;
        if (scenario == QLatin1String("filter page, refused load")) {
            pages_->Fake.Script("GET", "/SAP/GetWhsFilters", FakeReply(500));
            page = pages_->Open<Views::Tradeloom::SelectFilterPage>(QStringLiteral("5"));
        } else if (scenario == QLatin1String("product fields page, refused load")) {
            pages_->Fake.Script("GET", "/Store/GetProductFields", FakeReply(500));
            page = pages_->Open<Views::Tradeloom::SelectFilterFiltersPage>(QStringLiteral("9"));
        } else {
            pages_->Fake.Script("GET", "/SAP/GetMagentoPrdUDFsFilters", FakeReply(500));
            pages_->Fake.Script("GET", "/Store/GetPrdPrpAttrMap", FakeReply(200, "[]"));
            page = pages_->Open<Views::Magento::MagentoAttributePage>();
        }
        // The load is over once the status line no longer starts with "Loading", and only then
        // does it hold the message that the test looks for.
        noteLabels(page);
        [&] {
            QTRY_VERIFY(
                !page->findChild<QLabel*>("StatusText")->text().startsWith(QStringLiteral("Loading")));
        }();
        // QApplication::focusWidget() knows only the active window's focus, and the walk with Tab
        // depends on it.
        pages_->Frame->activateWindow();
        [&] { QVERIFY(QTest::qWaitForWindowActive(pages_->Frame.get())); }();
        // Tab is followed round the whole frame, while labels and lists are examined on the page
        // alone.
        return {pages_->Frame.get(), page};
    }

private Q_SLOTS:
    // Where recording cannot start, the test leaves out the check for announced name changes and
    // still makes the others.
    void initTestCase() { recording_ = AccessibilityEvents::Start(); }
    void init() { AccessibilityEvents::Clear(); }
    void cleanup() {
        // Store loads still running use the shell's view model, so they must end before the shell
        // is destroyed.
        if (shell_)
            shell_->Settle();
        // The driver goes before the shop and the shell fixture, whose fake services it refers to.
        wizard_.reset();
        shop_.reset();
        shell_.reset();
        pages_.reset();
        textsBefore_.clear();
        ResetServiceContext(std::nullopt);
    }

    void everyPageAndStepTellsAScreenReaderWhatItShows_data() {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QStringList>("saying"); // the message lines that must have something to say
        // The scenario is also the row's name.
        const auto row = [](const char* scenario, const char* saying = nullptr) {
            QTest::newRow(scenario) << QString::fromLatin1(scenario)
                                    << (saying ? QStringList{QString::fromLatin1(saying)} : QStringList{});
        };
        // The names must match those compared in run(): one that is not recognised there falls
        // into the last branch of its group, as "wizard, store created" does on purpose of the
        // plain path without a scripted refusal.
        row("shell, stores refused", "LoadStatusText");
        row("shell, store page");
        row("shell, settings saved", "ConfirmationText");
        row("filter page, refused load", "StatusText");
        row("product fields page, refused load", "StatusText");
        row("attribute page, refused load", "StatusText");
        row("wizard, service refused", "ErrorText");
        row("wizard, service connected");
        row("wizard, shop refused", "ErrorText");
        row("wizard, shop connected");
        row("wizard, ERP login refused", "ErrorConexionText");
        row("wizard, ERP login checked");
        row("wizard, creation refused", "ErrorText");
        row("wizard, store created", "MessageText");
    }
    void everyPageAndStepTellsAScreenReaderWhatItShows() {
        QFETCH(QString, scenario);
        QFETCH(QStringList, saying);
        // cleanup() leaves this pointer alone and only the wizard scenarios set it, so without the
        // reset it could still point into a destroyed wizard.
        linesIn_ = nullptr;
        const auto [window, root] = run(scenario);
        QVERIFY(window && root);
        if (!linesIn_)
            linesIn_ = root;

        for (const QString& name : saying) {
            auto* line = linesIn_->findChild<QLabel*>(name);
            QVERIFY2(line && line->isVisible() && !line->text().isEmpty(), qPrintable(name));
            QVERIFY2(Platform::IsMessageLine(line), qPrintable(name));
            // A visible text is not enough: the label must also have raised a name change, which
            // is what prompts a screen reader to speak it.
            if (recording_)
                QVERIFY2(AccessibilityEvents::NameChanges(line) > 0, qPrintable(name));
        }
        for (QLabel* label : root->findChildren<QLabel*>()) {
            if (Platform::IsMessageLine(label)) {
                const QString name = nameOf(label);
                const QString shown = label->text();
                // A message may be preceded by a caption: for the text "Saved" the names "Saved"
                // and "Status: Saved" pass, and "Status Saved" does not.
                QVERIFY2(name == shown || name.endsWith(QStringLiteral(": ") + shown),
                         qPrintable(describe(label) + QStringLiteral(" is named \"") + name + u'"'));
                // An accessible name set on a QLabel replaces its text for a screen reader, so a
                // fixed one would hide later messages.
                QVERIFY2(label->accessibleName().isEmpty(), qPrintable(describe(label)));
            } else if (const auto before = textsBefore_.find(label);
                       before != textsBefore_.end() && before->second != label->text()) {
                QFAIL(qPrintable(describe(label) +
                                 QStringLiteral(" says something new but is no message line")));
            }
        }
        // Comparing the joined list with an empty string makes a failure print every problem
        // found, not just that there was one.
        QCOMPARE(unlabelledComboBoxes(root).join(u'\n'), QString());
        QCOMPARE(misreportedListItems(root).join(u'\n'), QString());
        // Comes last because it moves the focus through the window and may clear it.
        QCOMPARE(tabChainProblems(window).join(u'\n'), QString());
    }

    void closedWizardStepsAreReportedDisabledAndOpenOnesEnabled_data() {
        QTest::addColumn<QString>("walk");
        QTest::addColumn<QString>("open");
        const auto row = [](const char* name, const char* walk, const char* open) {
            QTest::newRow(name) << QString::fromLatin1(walk) << QString::fromLatin1(open);
        };
        // An empty walk leaves the wizard as opened, "service" only connects the first step, and
        // other values are step names for WalkTo(). The third column has one place for each step:
        // its digit when open, a dash when closed.
        row("opened", "", "1----");
        row("service connected", "service", "12---");
        row("shop step shown", "ThirdStep", "123--");
        row("ERP step shown", "FourthStep", "1234-");
        row("every step complete", "FifthStep", "12345");
    }
    void closedWizardStepsAreReportedDisabledAndOpenOnesEnabled() {
        QFETCH(QString, walk);
        QFETCH(QString, open);
        shell_ = std::make_unique<ShellFixture>();
        shop_ = std::make_unique<FakeService>();
        ScriptWizardPeers(shell_->Fake, *shop_);
        wizard_ = std::make_unique<WizardDriver>(shell_->Fake, *shop_);
        wizard_->Open();
        if (walk == QLatin1String("service"))
            wizard_->ConnectService("right");
        else if (!walk.isEmpty())
            wizard_->WalkTo(qPrintable(walk));
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(wizard_->Steps());
        QCOMPARE(list->childCount(), 5);
        QString reported;
        for (int row = 0; row < 5; ++row) {
            QAccessibleInterface* item = list->child(row);
            // Row 2 gives '1' + 2, that is '3', when enabled and '-' when disabled, so three open
            // steps read "123--".
            reported += item->state().disabled ? QChar(u'-') : QChar(u'1' + row);
            QCOMPARE(item->text(QAccessible::Name), wizard_->Steps()->item(row)->text());
        }
        QCOMPARE(reported, open);
    }
};

// Supplies main() with a QApplication, which widgets need. The moc include follows because the
// Q_OBJECT class is defined in a source file.
QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
