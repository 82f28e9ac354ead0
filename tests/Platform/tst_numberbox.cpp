#include "Platform/Application.h"
#include "Platform/NumberBox.h"
#include "Platform/PropertyChanged.h"
#include "Platform/UserControl.h"

#include "tests/support/ShowActive.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace {

// A port that cannot be absent, notified on every write, as a wizard step holds it.
class Step final : public Platform::INotifyPropertyChanged {
public:
    Platform::PropertyChangedEvent PropertyChanged;
    Platform::PropertyChangedEvent& propertyChangedEvent() override { return PropertyChanged; }

    std::int32_t port = 30000;
    std::vector<std::int32_t> writes;

    void setPort(std::int32_t value) {
        writes.push_back(value);
        port = value;
        PropertyChanged.Raise(this, std::string("Port"));
    }
};

// A form with the port box and a row of a second box, as the store page and the wizard lay them out.
class StepControl final : public Platform::UserControl {
public:
    explicit StepControl(std::shared_ptr<Step> step) : bindings(*this, step) {
        auto* form = new QFormLayout(this);
        port = new QLineEdit(this);
        port->setObjectName("PortBox");
        form->addRow("Port", port);
        auto* row = new QHBoxLayout;
        days = new QLineEdit(this);
        days->setObjectName("DaysBox");
        row->addWidget(days);
        row->addWidget(new QLabel("days", this));
        form->addRow("Delay", row);
        elsewhere = new QPushButton("Elsewhere", this);
        form->addRow(elsewhere);
        Step* s = step.get();
        bindings.Add(Platform::Binding{
            "Port", Platform::Property([s] { return s->port; }, [s](std::int32_t v) { s->setPort(v); }),
            Platform::NumberOf(port, Platform::NumberFormat::Whole(std::numeric_limits<std::int32_t>::min(),
                                                                   std::numeric_limits<std::int32_t>::max(),
                                                                   false)),
            Platform::BindingMode::TwoWay});
        (void)Platform::NumberOf(days, Platform::NumberFormat::Whole(0, 365, true));
    }

    QLineEdit* port = nullptr;
    QLineEdit* days = nullptr;
    QPushButton* elsewhere = nullptr;
    Platform::BindingSet bindings;
};

} // namespace

class NumberBoxTest : public QObject {
    Q_OBJECT

    Platform::Application app_;
    std::shared_ptr<Step> step_;
    std::unique_ptr<StepControl> control_;

    QLabel* hintOf(QLineEdit* box) { return Platform::NumberBox::Of(box)->HintLine(); }

    void retype(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }

private Q_SLOTS:
    void init() {
        step_ = std::make_shared<Step>();
        control_ = std::make_unique<StepControl>(step_);
        QVERIFY(TestSupport::ShowActive(*control_));
    }
    void cleanup() { control_.reset(); }

    void refusedTextKeepsThePortAndComesBackOnLeaving_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("letters around digits") << "abc40x000";
        QTest::newRow("letters before the port") << "port80";
        QTest::newRow("fraction") << "3.5";
        QTest::newRow("sign alone") << "-";
        QTest::newRow("beyond 32 bits") << "99999999999999";
        QTest::newRow("emptied") << "";
        QTest::newRow("blank inside") << "40 000";
    }
    void refusedTextKeepsThePortAndComesBackOnLeaving() {
        QFETCH(QString, typed);
        retype(control_->port, typed);
        QCOMPARE(control_->port->text(), typed);
        QVERIFY(hintOf(control_->port)->isVisible());
        QVERIFY(Platform::NumberBox::Of(control_->port)->IsMarked());
        QVERIFY(!control_->port->accessibleDescription().isEmpty());
        control_->bindings.WriteBackPendingEdits();
        control_->elsewhere->setFocus();
        QCOMPARE(control_->port->text(), QStringLiteral("30000"));
        QVERIFY(!hintOf(control_->port)->isVisible());
        QVERIFY(!Platform::NumberBox::Of(control_->port)->IsMarked());
        QVERIFY(step_->writes.empty());
    }

    void takenNumberClearsTheMarkAndIsWritten() {
        retype(control_->port, "port");
        QVERIFY(hintOf(control_->port)->isVisible());
        retype(control_->port, "40000");
        QVERIFY(!hintOf(control_->port)->isVisible());
        control_->elsewhere->setFocus();
        QCOMPARE(step_->writes, std::vector<std::int32_t>{40000});
        // The new value is the one that a later refusal keeps.
        retype(control_->port, "4x");
        control_->elsewhere->setFocus();
        QCOMPARE(control_->port->text(), QStringLiteral("40000"));
        QCOMPARE(step_->writes, std::vector<std::int32_t>{40000});
    }

    void aValueArrivingWhileRefusedReplacesTheText() {
        retype(control_->port, "abc");
        step_->setPort(50000);
        QCOMPARE(control_->port->text(), QStringLiteral("50000"));
        QVERIFY(!hintOf(control_->port)->isVisible());
    }

    void hintSitsUnderTheBoxInAFormAndBesideItInARow() {
        retype(control_->port, "x");
        control_->layout()->activate();
        QLabel* portHint = hintOf(control_->port);
        QVERIFY(portHint->isVisible());
        const QRect port = control_->port->geometry();
        const QRect below = portHint->geometry();
        QVERIFY(below.top() >= port.bottom());
        QCOMPARE(below.left(), port.left());
        QVERIFY(below.bottom() < control_->days->geometry().top());
        retype(control_->days, "400");
        control_->layout()->activate();
        QLabel* daysHint = hintOf(control_->days);
        QVERIFY(daysHint->isVisible());
        QCOMPARE(daysHint->parentWidget(), control_.get());
        QVERIFY(daysHint->geometry().left() > control_->days->geometry().right());
        QVERIFY(daysHint->text().contains(QStringLiteral("0 to 365")));
    }

    void emptiedNullableBoxIsTaken() {
        retype(control_->days, "12");
        retype(control_->days, "");
        QVERIFY(!hintOf(control_->days)->isVisible());
    }
};

QTEST_MAIN(NumberBoxTest)
#include "tst_numberbox.moc"
