/*
 * Tests binding by table, where each row pairs a control's object name with a member name and, for
 * a combo box, a list name. The page finds its controls by name and a lookup turns member names
 * into getters, setters and number formats; Bind joins the two. Tests type into the shown page and
 * compare the record with what the boxes show. The record logs its writes, which also shows when a
 * box wrote nothing, and its choice is the one member that notifies.
 */
#include "DataModel/ComboModel.h"
#include "Platform/Application.h"
#include "Platform/BindingTable.h"
#include "Platform/ObservableListModel.h"
#include "Platform/Page.h"

#include "tests/support/ShowActive.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using Platform::BindingRow;
using Platform::NumberFormat;
using Platform::Property;
using Platform::TableMember;
using Text = std::optional<std::string>;

namespace {

using EntryPtr = std::shared_ptr<ComboModel>;
using EntryList = Platform::ObservableList<ComboModel>;

// A record with members of every kind a table binds; only the selection notifies.
class Record final : public Platform::INotifyPropertyChanged {
public:
    Platform::PropertyChangedEvent PropertyChanged;
    Platform::PropertyChangedEvent& propertyChangedEvent() override { return PropertyChanged; }

    Text name = "Ann";
    Text secret;
    // A number kept as text, so its box needs no number format.
    Text id = "17";
    bool active = true;
    std::int16_t small = 7;
    std::int32_t whole = 30;
    // Absent until set, unlike the two plain numbers above it, whose boxes must not be left empty.
    std::optional<std::int32_t> port;
    std::optional<std::string> amount = "12.50"; // a decimal as its exact text
    std::int32_t kind = 1;
    std::shared_ptr<EntryList> entries = std::make_shared<EntryList>();
    EntryPtr choice;
    std::vector<std::string> writes;

    // Logs and notifies even when the value is unchanged, so each call leaves exactly one "choice"
    // in the log.
    void setChoice(EntryPtr value) {
        writes.push_back("choice");
        choice = std::move(value);
        PropertyChanged.Raise(this, std::string("choice"));
    }
};

// Turns a pointer to a member into a getter and a logging setter. Without a number format the
// member is bound as it is. The log entry is the same for each member bound this way, since tests
// only ask whether anything was written.
template <class V> TableMember field(Record* r, V Record::*member, std::optional<NumberFormat> number = {}) {
    return TableMember{Property([r, member] { return r->*member; },
                                [r, member](V value) {
                                    r->writes.push_back("field");
                                    r->*member = std::move(value);
                                }),
                       number};
}

// The returned function keeps the plain pointer, so the record must outlive the bindings made with
// it; the page ensures that by sharing ownership.
Platform::MemberLookup lookupOf(Record* r) {
    return [r](const std::string& name) -> std::optional<TableMember> {
        // Held as long long so that the upper bounds can be derived without overflow: -(-32768 +
        // 1) is 32767, and the 32-bit minimum gives 2147483647 in the same way.
        const long long i16 = std::numeric_limits<std::int16_t>::min();
        const long long i32 = std::numeric_limits<std::int32_t>::min();
        if (name == "name")
            return field(r, &Record::name);
        if (name == "secret")
            return field(r, &Record::secret);
        if (name == "id")
            return field(r, &Record::id);
        if (name == "active")
            return field(r, &Record::active);
        if (name == "small")
            return field(r, &Record::small, NumberFormat::Whole(i16, -(i16 + 1), false));
        if (name == "whole")
            return field(r, &Record::whole, NumberFormat::Whole(i32, -(i32 + 1), false));
        // The last argument allows an empty box. It is true here because the member is optional,
        // and false for the two numbers that always hold a value.
        if (name == "port")
            return field(r, &Record::port, NumberFormat::Whole(i32, -(i32 + 1), true));
        if (name == "amount")
            return field(r, &Record::amount, NumberFormat::Decimal(true));
        if (name == "kind")
            return field(r, &Record::kind);
        // Has no setter: a list is only read, to fill a combo box.
        if (name == "entries")
            return TableMember{Property([r] { return r->entries; }), std::nullopt};
        // Goes through setChoice rather than field(), so a selection made in the combo box also
        // raises the notification.
        if (name == "choice")
            return TableMember{Property([r] { return r->choice; }, [r](EntryPtr v) { r->setChoice(v); }),
                               std::nullopt};
        // No value means the name is unknown, which makes binding that row fail.
        return std::nullopt;
    };
}

// Builds its controls without binding them, so that a test can choose the rows, including wrong
// ones.
class TablePage final : public Platform::Page {
public:
    explicit TablePage(std::shared_ptr<Record> record)
        : record_(std::move(record)), bindings(*this, record_) {
        auto* layout = new QVBoxLayout(this);
        for (const char* name :
             {"NameBox", "SecretBox", "IdBox", "SmallBox", "WholeBox", "PortBox", "AmountBox"}) {
            auto* box = new QLineEdit(this);
            // The object name is what the first column of a row refers to.
            box->setObjectName(QString::fromLatin1(name));
            layout->addWidget(box);
        }
        // The rows say nothing about a box being a password or read-only one. That is set on the
        // control itself, and before Bind is called.
        findChild<QLineEdit*>("SecretBox")->setEchoMode(QLineEdit::Password);
        findChild<QLineEdit*>("IdBox")->setReadOnly(true);
        auto* active = new QCheckBox(this);
        active->setObjectName("ActiveBox");
        layout->addWidget(active);
        auto* kinds = new QComboBox(this);
        kinds->setObjectName("KindBox");
        // The member "kind" is bound as an index into these items, so its initial 1 shows "one".
        kinds->addItems({"zero", "one", "two"});
        layout->addWidget(kinds);
        auto* choices = new QComboBox(this);
        choices->setObjectName("ChoiceBox");
        choices->setModel(new Platform::ObservableListModel<ComboModel>(
            [](const ComboModel& e) { return QString::fromStdString(e.Name.value_or("")); }, choices));
        layout->addWidget(choices);
        // Somewhere for the focus to go when a box is left. It has no object name: the tests find
        // it by type, which relies on it being the page's only push button.
        layout->addWidget(new QPushButton("Elsewhere", this));
        // A label is a control that a row can name but not bind, as it has no USER property; one
        // of the failing rows uses it.
        auto* caption = new QLabel("Caption", this);
        caption->setObjectName("Caption");
        layout->addWidget(caption);
    }

    void Bind(const std::vector<BindingRow>& rows) {
        Platform::BindTable(bindings, *this, rows, lookupOf(record_.get()));
    }
    // Returns null when no child has both this name and this type.
    template <class W> W* Get(const char* name) { return findChild<W*>(QString::fromLatin1(name)); }

    std::shared_ptr<Record> record_;
    // Declared after record_, so it is destroyed first and the record is still there while the
    // bindings are taken down.
    Platform::BindingSet bindings;
};

// The third column is given only for a combo box whose items come from a list; "kind" does without
// it because its items are fixed.
const std::vector<BindingRow> allRows = {
    {"NameBox", "name"},   {"SecretBox", "secret"},
    {"IdBox", "id"},       {"ActiveBox", "active"},
    {"SmallBox", "small"}, {"WholeBox", "whole"},
    {"PortBox", "port"},   {"AmountBox", "amount"},
    {"KindBox", "kind"},   {"ChoiceBox", "choice", "entries"},
};

EntryPtr entry(const char* name) {
    auto made = std::make_shared<ComboModel>();
    made->Name = name;
    return made;
}

} // namespace

class BindingTableTest : public QObject {
    Q_OBJECT

    Platform::Application app_;
    std::shared_ptr<Record> record_;
    std::unique_ptr<TablePage> page_;

    // Binds before showing, because the first show applies the bindings. The window must also be
    // active, or the boxes would get no focus changes.
    void open() {
        page_->Bind(allRows);
        QVERIFY(TestSupport::ShowActive(*page_));
    }

    // Types into the box, then moves the focus elsewhere as a person does.
    void typeAndLeave(QLineEdit* box, const QString& text) {
        // The old text is selected and deleted first, so the typed text replaces it instead of
        // being added to it. Moving the focus to the button then causes the write-back.
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
        page_->findChild<QPushButton*>()->setFocus();
    }

private Q_SLOTS:
    void init() {
        record_ = std::make_shared<Record>();
        record_->entries->assign({entry("a"), entry("b")});
        // The second entry, "b", so a combo box that simply falls back to its first item is
        // noticed.
        record_->choice = record_->entries->at(1);
        page_ = std::make_unique<TablePage>(record_);
    }
    void cleanup() { page_.reset(); }

    void eachRowShowsItsMemberAndOpeningWritesNothing() {
        open();
        QCOMPARE(page_->Get<QLineEdit>("NameBox")->text(), QStringLiteral("Ann"));
        QCOMPARE(page_->Get<QLineEdit>("SecretBox")->text(), QString());
        QCOMPARE(page_->Get<QLineEdit>("IdBox")->text(), QStringLiteral("17"));
        QVERIFY(page_->Get<QCheckBox>("ActiveBox")->isChecked());
        QCOMPARE(page_->Get<QLineEdit>("SmallBox")->text(), QStringLiteral("7"));
        QCOMPARE(page_->Get<QLineEdit>("PortBox")->text(), QString());
        QCOMPARE(page_->Get<QLineEdit>("AmountBox")->text(), QStringLiteral("12.50"));
        QCOMPARE(page_->Get<QComboBox>("KindBox")->currentIndex(), 1);
        QCOMPARE(page_->Get<QComboBox>("ChoiceBox")->currentText(), QStringLiteral("b"));
        // Entering and leaving a box without typing, and asking for pending edits, must not count
        // as an edit.
        page_->Get<QLineEdit>("NameBox")->setFocus();
        page_->findChild<QPushButton*>()->setFocus();
        page_->bindings.WriteBackPendingEdits();
        QVERIFY(record_->writes.empty());
    }

    void editsReachTheirMembers() {
        open();
        typeAndLeave(page_->Get<QLineEdit>("NameBox"), "Bea");
        QCOMPARE(record_->name, Text("Bea"));
        page_->Get<QLineEdit>("SecretBox")->setFocus();
        QTest::keyClicks(page_->Get<QLineEdit>("SecretBox"), "pw");
        QCOMPARE(record_->secret, Text("pw")); // a password box writes on every change
        page_->Get<QCheckBox>("ActiveBox")->click();
        QVERIFY(!record_->active);
        // An index set from code makes the combo box emit its change signal just as a user's pick
        // does, so no mouse is needed.
        page_->Get<QComboBox>("KindBox")->setCurrentIndex(2);
        QCOMPARE(record_->kind, 2);
        page_->Get<QComboBox>("ChoiceBox")->setCurrentIndex(0);
        QCOMPARE(record_->choice, record_->entries->at(0));
    }

    void readOnlyBoxIsNeverWrittenBack() {
        open();
        auto* box = page_->Get<QLineEdit>("IdBox");
        // Read-only stops the user but not setText(), so the box really differs from the member
        // when the write-back is asked for.
        box->setText("99");
        page_->bindings.WriteBackPendingEdits();
        QCOMPARE(record_->id, Text("17"));
    }

    // Each row types a text into an emptied box. Accepted text is stored as it stands; refused
    // text shows the hint, and leaving the box brings back the member's value, so "shown" and
    // "stored" then fall back to the initial 7, 30, 12.50 or absent.
    void numberBoxTakesOnlyWhatItsMemberHolds_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");   // marked with its hint while the text stands
        QTest::addColumn<QString>("shown");  // after the box lost the focus
        QTest::addColumn<QString>("stored"); // the member's value as text; "<absent>" for none
        QTest::newRow("16-bit number") << "SmallBox"
                                       << "-32768" << false << "-32768"
                                       << "-32768";
        // One above the largest 16-bit number, 32767. The whole text is refused; it is neither cut
        // to 3276 nor wrapped round.
        QTest::newRow("16-bit overflow refused whole") << "SmallBox"
                                                       << "32768" << true << "7"
                                                       << "7";
        QTest::newRow("letters refused whole") << "SmallBox"
                                               << "1x2" << true << "7"
                                               << "7";
        QTest::newRow("fraction in a whole-number box refused whole") << "WholeBox"
                                                                      << "3.5" << true << "30"
                                                                      << "30";
        QTest::newRow("32-bit number") << "WholeBox"
                                       << "2147483647" << false << "2147483647"
                                       << "2147483647";
        // Ten times the largest 32-bit number, as if one more digit had been typed after it.
        QTest::newRow("32-bit overflow refused whole") << "WholeBox"
                                                       << "21474836470" << true << "30"
                                                       << "30";
        QTest::newRow("far overflow refused whole") << "WholeBox"
                                                    << "99999999999999" << true << "30"
                                                    << "30";
        QTest::newRow("sign alone puts the last good value back") << "WholeBox"
                                                                  << "-" << true << "30"
                                                                  << "30";
        // An empty text is refused because the member has no way to be absent; the next row shows
        // the same input accepted for an optional one.
        QTest::newRow("emptied box of a number that cannot be absent") << "WholeBox"
                                                                       << "" << true << "30"
                                                                       << "30";
        QTest::newRow("emptied nullable box writes absent") << "PortBox"
                                                            << "" << false << ""
                                                            << "<absent>";
        QTest::newRow("nullable number") << "PortBox"
                                         << "40000" << false << "40000"
                                         << "40000";
        // The digits are not picked out of the text: the port stays absent instead of becoming 80.
        QTest::newRow("letters before a port refused whole") << "PortBox"
                                                             << "port80" << true << ""
                                                             << "<absent>";
        // The trailing zeros have to survive, which they would not if the text went through a
        // floating-point number.
        QTest::newRow("exact decimal") << "AmountBox"
                                       << "-0.1000" << false << "-0.1000"
                                       << "-0.1000";
        // This is 2 to the power of 96, minus 1, the largest value a 96-bit whole number can hold.
        QTest::newRow("largest decimal")
            << "AmountBox"
            << "79228162514264337593543950335" << false << "79228162514264337593543950335"
            << "79228162514264337593543950335";
        QTest::newRow("decimal beyond 96 bits refused whole")
            << "AmountBox"
            << "792281625142643375935439503350" << true << "12.50"
            << "12.50";
        // The value is small, but it has 29 digits after the point, one more than is accepted.
        QTest::newRow("29th decimal place refused whole")
            << "AmountBox"
            << "0.12345678901234567890123456789" << true << "12.50"
            << "12.50";
        // Written out this would be 100000, a valid amount; it is the notation that is refused.
        QTest::newRow("exponent refused") << "AmountBox"
                                          << "1e5" << true << "12.50"
                                          << "12.50";
        // A text that could still become a number, such as "3.5", is refused while it is
        // incomplete.
        QTest::newRow("unfinished decimal puts the last good value back") << "AmountBox"
                                                                          << "3." << true << "12.50"
                                                                          << "12.50";
        QTest::newRow("emptied decimal writes absent") << "AmountBox"
                                                       << "" << false << ""
                                                       << "<absent>";
    }
    void numberBoxTakesOnlyWhatItsMemberHolds() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        open();
        auto* edit = page_->Get<QLineEdit>(qPrintable(box));
        // The page creates no such label itself. Bind adds it for a number box, named after the
        // box with "Hint" appended.
        auto* hint = page_->Get<QLabel>(qPrintable(box + QStringLiteral("Hint")));
        QVERIFY(hint);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), typed); // nothing typed is dropped
        // Checked while the box still has the focus: the hint appears during typing, not on
        // leaving.
        QCOMPARE(hint->isVisible(), refused);
        page_->findChild<QPushButton*>()->setFocus();
        QCOMPARE(edit->text(), shown);
        QVERIFY(!hint->isVisible());
        // Read from the record, not from the box, since a box could show the right text without
        // having stored it. An absent value gets a text of its own to keep it apart from an empty
        // one.
        QString value;
        if (box == QLatin1String("SmallBox"))
            value = QString::number(record_->small);
        else if (box == QLatin1String("WholeBox"))
            value = QString::number(record_->whole);
        else if (box == QLatin1String("PortBox"))
            value = record_->port ? QString::number(*record_->port) : QStringLiteral("<absent>");
        else
            value = record_->amount ? QString::fromStdString(*record_->amount) : QStringLiteral("<absent>");
        QCOMPARE(value, stored);
    }

    void unfinishedNumberIsNotWrittenByAPendingWriteBack() {
        open();
        auto* edit = page_->Get<QLineEdit>("WholeBox");
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, "-");
        // The box keeps the focus, so the "-" is still a pending edit. As it is no number it has
        // to be passed over, leaving the record at 30.
        page_->bindings.WriteBackPendingEdits();
        QCOMPARE(record_->whole, 30);
        QVERIFY(record_->writes.empty());
    }

    void comboFollowsItsSelectionAndItsList() {
        open();
        auto* combo = page_->Get<QComboBox>("ChoiceBox");
        // The list is replaced without a notice; the selection's notice brings it along.
        record_->entries =
            std::make_shared<EntryList>(std::vector<EntryPtr>{entry("x"), entry("y"), entry("z")});
        // The notification names only "choice", yet the combo box must show three items. The row
        // names its list too, so the items have to be read again before "z" can be selected.
        record_->setChoice(record_->entries->at(2));
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->currentText(), QStringLiteral("z"));
        // A selection that the list does not hold shows none and writes nothing back.
        record_->writes.clear();
        // The single log entry expected below comes from this call. Had the combo box handed its
        // emptied selection back, there would be a second one.
        record_->setChoice(entry("elsewhere"));
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(record_->writes, std::vector<std::string>{"choice"});
    }

    // Each row is wrong in one place and right elsewhere, so the failure can only come from that
    // place. An empty third column stands for no list.
    void misspeltRowFailsAtOnce_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("items");
        QTest::newRow("no such control") << "NoBox"
                                         << "name"
                                         << "";
        QTest::newRow("no such member") << "NameBox"
                                        << "nickname"
                                        << "";
        QTest::newRow("no such list") << "ChoiceBox"
                                      << "choice"
                                      << "choices";
        QTest::newRow("a widget without a USER property") << "Caption"
                                                          << "name"
                                                          << "";
    }
    void misspeltRowFailsAtOnce() {
        QFETCH(QString, control);
        QFETCH(QString, member);
        QFETCH(QString, items);
        // The page is not shown here: the error has to come from Bind itself, not from the later
        // initialisation. Exceptions derived from std::logic_error are accepted as well.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, page_->Bind({{control.toStdString(), member.toStdString(),
                                                                 items.toStdString()}}));
    }
};

QTEST_MAIN(BindingTableTest)
#include "tst_bindingtable.moc"
