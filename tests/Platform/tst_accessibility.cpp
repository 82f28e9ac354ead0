#include "Platform/Accessibility.h"

#include "tests/support/AccessibilityEvents.h"
#include "tests/support/ShowActive.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using TestSupport::AccessibilityEvents;

namespace {

QString nameOf(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

    bool recording_ = false;

private Q_SLOTS:
    void initTestCase() { recording_ = AccessibilityEvents::Start(); }
    void init() { AccessibilityEvents::Clear(); }

    void messageLineIsNamedByItsRoleAndShownText_data() {
        QTest::addColumn<QString>("formName");
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::newRow("role given") << ""
                                    << "Error"
                                    << "The service answered 500 Internal Server Error"
                                    << "Error: The service answered 500 Internal Server Error";
        QTest::newRow("role from the form") << "Status"
                                            << ""
                                            << "Loading…"
                                            << "Status: Loading…";
        QTest::newRow("role given over the form's") << "Status"
                                                    << "Outcome"
                                                    << "Created"
                                                    << "Outcome: Created";
        QTest::newRow("no role") << ""
                                 << ""
                                 << "Saved"
                                 << "Saved";
        QTest::newRow("empty line") << "Error"
                                    << ""
                                    << ""
                                    << "";
        QTest::newRow("rich text read as plain") << "Outcome"
                                                 << ""
                                                 << "<b>Store</b> created"
                                                 << "Outcome: Store created";
    }
    void messageLineIsNamedByItsRoleAndShownText() {
        QFETCH(QString, formName);
        QFETCH(QString, role);
        QFETCH(QString, text);
        QFETCH(QString, name);
        QLabel line;
        line.setAccessibleName(formName);
        Platform::MakeMessageLine(&line, role);
        line.setText(text);
        QCOMPARE(nameOf(&line), name);
        QVERIFY(Platform::IsMessageLine(&line));
    }

    void messageLineNameFollowsEachNewTextAndIsAnnounced() {
        QWidget window;
        auto* line = new QLabel(&window);
        line->setAccessibleName(QStringLiteral("Error"));
        // Qt has made its own interface for the label already, as a form's properties do.
        QCOMPARE(nameOf(line), QStringLiteral("Error"));
        Platform::MakeMessageLine(line);
        QVERIFY(TestSupport::ShowActive(window));
        AccessibilityEvents::Clear();
        line->setText(QStringLiteral("Error( BadRequest)Bad Request - wrong password"));
        QCOMPARE(nameOf(line), QStringLiteral("Error: Error( BadRequest)Bad Request - wrong password"));
        line->setText(QStringLiteral("The shop refused the login"));
        QCOMPARE(nameOf(line), QStringLiteral("Error: The shop refused the login"));
        QCOMPARE(QAccessible::queryAccessibleInterface(line)->role(), QAccessible::StaticText);
        if (!recording_)
            QSKIP("this Qt cannot be made to hand on accessibility events without a screen reader");
        QCOMPARE(AccessibilityEvents::NameChanges(line), 2);
    }

    void messageLineMadeTwiceKeepsItsRole() {
        QLabel line;
        line.setAccessibleName(QStringLiteral("Progress"));
        Platform::MakeMessageLine(&line);
        Platform::MakeMessageLine(&line);
        line.setText(QStringLiteral("Connecting…"));
        QCOMPARE(nameOf(&line), QStringLiteral("Progress: Connecting…"));
    }

    void plainLabelIsNoMessageLine() {
        QLabel label(QStringLiteral("Shop address"));
        QVERIFY(!Platform::IsMessageLine(&label));
        QVERIFY(!Platform::IsMessageLine(nullptr));
    }

    void listItemsReportWhetherTheyCanBeChosen_data() {
        QTest::addColumn<QString>("enabledItems");
        QTest::addColumn<bool>("listEnabled");
        QTest::addColumn<QString>("disabledReported");
        QTest::newRow("first open") << "1----" << true << "-2345";
        QTest::newRow("all open") << "12345" << true << "-----";
        QTest::newRow("gaps") << "12--5" << true << "--34-";
        QTest::newRow("list disabled") << "12345" << false << "12345";
    }
    void listItemsReportWhetherTheyCanBeChosen() {
        QFETCH(QString, enabledItems);
        QFETCH(bool, listEnabled);
        QFETCH(QString, disabledReported);
        QWidget window;
        auto* list = new QListWidget(&window);
        (new QVBoxLayout(&window))->addWidget(list);
        list->setAccessibleName(QStringLiteral("Wizard steps"));
        for (int row = 0; row < 5; ++row)
            new QListWidgetItem(QStringLiteral("Step %1").arg(row + 1), list);
        Platform::ReportItemStates(list);
        for (int row = 0; row < 5; ++row) {
            QListWidgetItem* item = list->item(row);
            item->setFlags(item->flags().setFlag(Qt::ItemIsEnabled, enabledItems.at(row) != u'-'));
        }
        list->setEnabled(listEnabled);
        QVERIFY(TestSupport::ShowActive(window));

        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(list);
        QCOMPARE(accessible->role(), QAccessible::List);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Wizard steps"));
        QCOMPARE(accessible->childCount(), 5);
        QString reported;
        for (int row = 0; row < 5; ++row) {
            QAccessibleInterface* item = accessible->child(row);
            QVERIFY(item);
            QCOMPARE(item->role(), QAccessible::ListItem);
            QCOMPARE(item->text(QAccessible::Name), QStringLiteral("Step %1").arg(row + 1));
            QCOMPARE(item->parent(), accessible);
            QCOMPARE(accessible->indexOfChild(item), row);
            QCOMPARE(accessible->child(row), item);
            const QRect rect = item->rect();
            QCOMPARE(accessible->childAt(rect.center().x(), rect.center().y()), item);
            reported += item->state().disabled ? QChar(u'1' + row) : QChar(u'-');
        }
        QCOMPARE(reported, disabledReported);
    }

    void listItemReportsItsSelectionAndIsChosenByItsActionOnlyWhenOpen() {
        QWidget window;
        auto* list = new QListWidget(&window);
        (new QVBoxLayout(&window))->addWidget(list);
        for (const char* text : {"Open", "Closed"})
            new QListWidgetItem(QString::fromLatin1(text), list);
        list->item(1)->setFlags(list->item(1)->flags().setFlag(Qt::ItemIsEnabled, false));
        // Qt has made its own interface for the list already.
        QVERIFY(QAccessible::queryAccessibleInterface(list));
        Platform::ReportItemStates(list);
        QVERIFY(TestSupport::ShowActive(window));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(list);
        QAccessibleInterface* open = accessible->child(0);
        QAccessibleInterface* closed = accessible->child(1);
        QVERIFY(closed->state().disabled);
        QVERIFY(!open->state().selected);

        closed->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(list->selectedItems().size(), 0);
        QVERIFY(closed->actionInterface()->actionNames().isEmpty());
        open->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(list->selectedItems(), QList<QListWidgetItem*>({list->item(0)}));
        QVERIFY(open->state().selected);
        QVERIFY(!closed->state().selected);
    }

    void itemsFollowTheRowsWhenTheListChanges() {
        QListWidget list;
        new QListWidgetItem(QStringLiteral("Start"), &list);
        Platform::ReportItemStates(&list);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&list);
        QCOMPARE(accessible->child(0)->text(QAccessible::Name), QStringLiteral("Start"));
        list.clear();
        new QListWidgetItem(QStringLiteral("Wizzard"), &list);
        new QListWidgetItem(QStringLiteral("Settings"), &list);
        QCOMPARE(accessible->childCount(), 2);
        QCOMPARE(accessible->child(0)->text(QAccessible::Name), QStringLiteral("Wizzard"));
        QCOMPARE(accessible->child(1)->text(QAccessible::Name), QStringLiteral("Settings"));
        QCOMPARE(accessible->child(2), nullptr);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
