/*
 * Checks the product fields page by clicking and typing on its real controls while a scripted
 * service answers its requests. A test calls open, which sets the reply, opens the page for kind
 * 9, waits until loading has ended and hands back the controls. The checks then compare what the
 * list and the chooser show with what the view model holds, as the two must change together. The
 * fixture f carries the frame and the record of requests, so the tests can also tell that the page
 * went back without sending anything.
 */
#include "Views/Tradeloom/SelectFilterFiltersPage.h"

#include "tests/Views/ControlChecks.h"
#include "tests/Views/PageFixture.h"
#include "tests/support/Fixtures.h"
#include "tests/support/ShowActive.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>

using TestSupport::ClickRow;
using TestSupport::FakeReply;
using TestSupport::J;
using TestSupport::PageFixture;
using TestSupport::SelectedRows;
using Views::Tradeloom::SelectFilterFiltersPage;

namespace {

// Plain pointers into the opened page, which owns the controls; they are of no use once the
// fixture is reset. findChild gives null for a name that no child has, so the names in open must
// match the object names in the page.
struct Widgets {
    SelectFilterFiltersPage* page;
    QListView* list;
    QComboBox* chooser;
    QPushButton* add;
    QPushButton* close;
    QLabel* status;
    QLabel* title;
};

// ItemCode arrives selected and ItemName has no IsSelected at all, which must count as not
// selected. U_A and U_B fill the chooser. The X of SecondFilter must stay out of it, so the
// chooser is expected to count 2, not 3.
const QByteArray productFields =
    J("{'FilteredCollection':[{'Code':'ItemCode','IsSelected':true},{'Code':'ItemName'}],"
      "'FirstFilter':[{'Code':'U_A','Name':'Colour'},{'Code':'U_B','Name':'Size'}],"
      "'SecondFilter':[{'Code':'X'}]}");

} // namespace

Q_DECLARE_METATYPE(TestSupport::FakeReply)

class SelectFilterFiltersPageTest : public QObject {
    Q_OBJECT
    std::unique_ptr<PageFixture> f;

    // The reply is scripted before the page opens, because opening starts the load.
    Widgets open(const QByteArray& reply, int status = 200) {
        f->Fake.Script("GET", "/Store/GetProductFields", FakeReply(status, reply));
        auto* page = f->Open<SelectFilterFiltersPage>(QStringLiteral("9"));
        const Widgets w{page,
                        page->findChild<QListView*>("lstSelection"),
                        page->findChild<QComboBox*>("FilterChooser"),
                        page->findChild<QPushButton*>("AddButton"),
                        page->findChild<QPushButton*>("CloseButton"),
                        page->findChild<QLabel*>("StatusText"),
                        page->findChild<QLabel*>("titleText")};
        // QTRY_VERIFY leaves its function with a plain return when it fails, which does not
        // compile in a function that returns Widgets, hence the lambda. IsLoaded also turns true
        // after a refused load, so the 503 rows get past this wait.
        [&] { QTRY_VERIFY(page->ViewModel()->IsLoaded()); }();
        return w;
    }

private Q_SLOTS:
    // Runs before each test and each data row, so scripted replies and counted requests do not
    // carry over.
    void init() { f = std::make_unique<PageFixture>(); }
    void cleanup() { f.reset(); }

    void showsTheFieldsWithTheirArrivingSelection() {
        const Widgets w = open(productFields);
        QCOMPARE(w.title->text(), QStringLiteral("Product fields"));
        QCOMPARE(f->Fake.Last().Path, QByteArray("/Store/GetProductFields"));
        QCOMPARE(w.list->model()->rowCount(), 2);
        QCOMPARE(SelectedRows(w.list), QList<int>{0});
        QVERIFY(w.page->ViewModel()->SelectionItems()->at(0)->IsSelected);
        QVERIFY(!w.page->ViewModel()->SelectionItems()->at(1)->IsSelected);
        QCOMPARE(w.chooser->count(), 2);
        QCOMPARE(w.chooser->itemText(1), QStringLiteral("Size"));
        // isHidden reads the label's own flag. !isVisible() would also hold if merely the window
        // around it were not shown.
        QVERIFY(w.status->isHidden());
    }

    void addMovesTheChosenEntryToTheRows() {
        const Widgets w = open(productFields);
        const auto vm = w.page->ViewModel();
        // Both entries are taken before the first add, since afterwards position 0 of FilterItems
        // holds the second one.
        const auto first = vm->FilterItems()->at(0), second = vm->FilterItems()->at(1);
        w.chooser->setFocus();
        QTest::keyClick(w.chooser, Qt::Key_Down); // from none to the first entry
        QCOMPARE(vm->SelectedModel(), first);
        QTest::mouseClick(w.add, Qt::LeftButton);
        QCOMPARE(TestSupport::Codes(vm->SelectionItems()), QStringList({"ItemCode", "ItemName", "U_A"}));
        QCOMPARE(vm->FilterItems()->size(), 1u);
        QCOMPARE(vm->SelectedModel(), second);
        QCOMPARE(w.chooser->currentText(), QStringLiteral("Size"));
        QTest::mouseClick(w.add, Qt::LeftButton);
        QCOMPARE(TestSupport::Codes(vm->SelectionItems()),
                 QStringList({"ItemCode", "ItemName", "U_A", "U_B"}));
        QVERIFY(vm->FilterItems()->empty());
        QVERIFY(!vm->SelectedModel());
        // With the chooser empty, a third click must add nothing: the rows stay at 4.
        QTest::mouseClick(w.add, Qt::LeftButton);
        QCOMPARE(vm->SelectionItems()->size(), 4u);
        QCOMPARE(w.list->model()->rowCount(), 4);
    }

    void selectedRowsAreMarked() {
        const Widgets w = open(productFields);
        const auto& rows = *w.page->ViewModel()->SelectionItems();
        ClickRow(w.list, 1);
        // Arrived selected and shown so: the click on another row takes it off.
        QVERIFY(!rows[0]->IsSelected);
        QVERIFY(rows[1]->IsSelected);
        // Shift extends the selection from the row clicked last, row 1, up to row 0.
        ClickRow(w.list, 0, Qt::ShiftModifier);
        QVERIFY(rows[0]->IsSelected && rows[1]->IsSelected);
    }

    void closeSendsNothingAndGoesBack_data() {
        QTest::addColumn<int>("status");
        QTest::newRow("loaded") << 200;
        QTest::newRow("load failed") << 503;
    }
    void closeSendsNothingAndGoesBack() {
        QFETCH(int, status);
        const Widgets w = open(productFields, status);
        QCOMPARE(w.close->text(), QStringLiteral("Close"));
        QVERIFY(w.close->isEnabled());
        if (status == 200) {
            // Adds U_A first, so that Close has a change to leave unsent.
            w.chooser->setCurrentIndex(0);
            QTest::mouseClick(w.add, Qt::LeftButton);
        } else {
            QVERIFY(w.status->text().startsWith(QStringLiteral("The list could not be loaded: ")));
            QVERIFY(!w.add->isEnabled());
        }
        // Counted after the load, so that whatever Close might send would raise the number.
        const std::size_t requests = f->Fake.Requests().size();
        QTest::mouseClick(w.close, Qt::LeftButton);
        QVERIFY(f->WentBack());
        // Gives a late request time to reach the service before the counts are compared.
        QTest::qWait(50);
        QCOMPARE(f->Fake.Requests().size(), requests);
    }

    void everyControlIsNamedAndReachedByTab_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("usable");
        QTest::newRow("loaded") << 200 << 4;
        QTest::newRow("load failed: the list and Close") << 503 << 2;
    }
    void everyControlIsNamedAndReachedByTab() {
        QFETCH(int, status);
        QFETCH(int, usable);
        // Comes before the page opens, as keyboard focus needs an active window.
        QVERIFY(TestSupport::ShowActive(*f->Frame));
        const Widgets w = open(productFields, status);
        QCOMPARE(TestSupport::UsableControls(w.page).size(), usable);
        QCOMPARE(TestSupport::ControlProblems(w.page), QString());
    }

    void withoutASelectionKindThereIsNothingToChoose() {
        // Opened without the open helper, which waits for a load: "nine" is not a number, so no
        // request goes out and the text is there at once.
        auto* page = f->Open<SelectFilterFiltersPage>(QStringLiteral("nine"));
        QCOMPARE(page->findChild<QLabel*>("StatusText")->text(),
                 QStringLiteral("There is nothing to choose here."));
        QVERIFY(!page->findChild<QPushButton*>("AddButton")->isEnabled());
        QTest::mouseClick(page->findChild<QPushButton*>("CloseButton"), Qt::LeftButton);
        QVERIFY(f->WentBack());
        QVERIFY(f->Fake.Requests().empty());
    }
};

QTEST_MAIN(SelectFilterFiltersPageTest)
#include "tst_selectfilterfilterspage.moc"
