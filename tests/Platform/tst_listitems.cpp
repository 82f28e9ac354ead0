/*
 * Checks the two-way binding between a list item's enabled state and a property of a source
 * object. A new value in StepState raises PropertyChanged and the binding held by ListPage sets
 * the item's flag; a flag changed on the item comes back through SetValid. The write counter in
 * StepState tells a value sent back needlessly from one that was really changed.
 */
#include "Platform/Binding.h"
#include "Platform/ListItems.h"
#include "Platform/Page.h"

#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <optional>

using Platform::Binding;
using Platform::BindingMode;
using Platform::Property;

namespace {

class StepState final : public Platform::INotifyPropertyChanged {
public:
    Platform::PropertyChangedEvent PropertyChanged;
    Platform::PropertyChangedEvent& propertyChangedEvent() override { return PropertyChanged; }
    void SetValid(std::optional<bool> value) {
        // Counted before the equality check, so a write that repeats the present value shows up as
        // well.
        ++writes;
        if (value == valid)
            return;
        valid = value;
        // Raised after valid is stored, because the binding's getter reads that field.
        PropertyChanged.Raise(this, std::string("StateIsValid"));
    }
    std::optional<bool> valid = false;
    int writes = 0;
};

class ListPage final : public Platform::Page {
public:
    explicit ListPage(std::shared_ptr<StepState> state) : bindings(*this, state) {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(list);
        for (const char* name : {"FirstStep", "SecondStep"}) {
            // Giving the list as parent appends the item and makes the list its owner. Both items
            // must exist before item(1) is bound below. The text is cut to five letters,
            // "SecondStep" to "Secon", which keeps it distinct from the name.
            auto* item = new QListWidgetItem(QString::fromLatin1(name).left(5), list);
            Platform::SetItemName(item, QString::fromLatin1(name));
        }
        // The two lambdas keep a raw pointer, so the state must outlive their use; cleanup() drops
        // the page while state_ still holds the object.
        StepState* s = state.get();
        bindings.Add({"StateIsValid",
                      Property([s] { return s->valid; }, [s](std::optional<bool> v) { s->SetValid(v); }),
                      Platform::EnabledOf(list->item(1)), BindingMode::TwoWay});
    }
    QListWidget* list = new QListWidget;
    Platform::BindingSet bindings;
};

} // namespace

class ListItemsTest : public QObject {
    Q_OBJECT

    std::shared_ptr<StepState> state_;
    std::unique_ptr<ListPage> page_;

    [[nodiscard]] bool secondEnabled() const { return page_->list->item(1)->flags() & Qt::ItemIsEnabled; }

    void click(int row) {
        QListWidget* list = page_->list;
        // Item rectangles are in viewport coordinates, so the viewport receives the click, not the
        // list widget.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }

private Q_SLOTS:
    void init() {
        state_ = std::make_shared<StepState>();
        page_ = std::make_unique<ListPage>(state_);
        page_->show();
        page_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page_.get()));
    }
    void cleanup() { page_.reset(); }

    void itemNameIsKeptBesideItsText() {
        QCOMPARE(Platform::ItemName(page_->list->item(1)), QStringLiteral("SecondStep"));
        QCOMPARE(page_->list->item(1)->text(), QStringLiteral("Secon"));
        QCOMPARE(Platform::ItemName(nullptr), QString());
    }

    void enabledStateFollowsTheSource() {
        QVERIFY(!secondEnabled());
        state_->SetValid(true);
        QVERIFY(secondEnabled());
        state_->SetValid(std::nullopt); // absent: left as it is
        QVERIFY(secondEnabled());
        state_->SetValid(false);
        QVERIFY(!secondEnabled());
        // Three calls above, three writes: an echo from the binding would be counted even with an
        // unchanged value.
        QCOMPARE(state_->writes, 3); // what the binding showed itself is not handed back
    }

    void disabledItemCannotBeChosenAndEnabledOneCan() {
        click(1);
        QVERIFY(page_->list->selectedItems().isEmpty());
        state_->SetValid(true);
        click(1);
        QCOMPARE(page_->list->selectedItems(), QList<QListWidgetItem*>{page_->list->item(1)});
    }

    void itemStateChangedOnTheListIsWrittenBack() {
        state_->SetValid(true);
        QListWidgetItem* item = page_->list->item(1);
        // Clears the enabled bit and keeps the other flags. The binding's answer is the second
        // write, after the one at the top of this case.
        item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        QCOMPARE(state_->valid, std::optional<bool>(false));
        item->setText(QStringLiteral("Second")); // another change of the item hands nothing back
        QCOMPARE(state_->writes, 2);
    }
};

QTEST_MAIN(ListItemsTest)
#include "tst_listitems.moc"
