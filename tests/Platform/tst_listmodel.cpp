/*
 * Checks the model that presents an observable list to Qt's views. A change made to the list has
 * to arrive as the matching model signal, with the right rows, and be readable through index() and
 * data(). Other cases map rows to the list's objects and back, add an icon hook, swap the list
 * under a living model and see that a destroyed model leaves no subscription on the list.
 */
#include "Platform/ObservableListModel.h"

#include <QComboBox>
#include <QListView>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

struct Row {
    QString name;
};
using RowPtr = std::shared_ptr<Row>;
using Rows = Platform::ObservableList<Row>;
using Model = Platform::ObservableListModel<Row>;

RowPtr row(const QString& name) {
    return std::make_shared<Row>(Row{name});
}

std::shared_ptr<Rows> rows(const QStringList& names) {
    auto list = std::make_shared<Rows>();
    std::vector<RowPtr> items;
    for (const QString& n : names)
        items.push_back(row(n));
    list->assign(std::move(items));
    return list;
}

QStringList shown(const QAbstractItemModel& model) {
    QStringList out;
    for (int i = 0; i < model.rowCount(); ++i)
        out << model.index(i, 0).data().toString();
    return out;
}

enum Change { InsertFirst, Append, RemoveMiddle, RemoveObject, Assign, Clear };

} // namespace

class ListModelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void followsTheListsAnnouncements_data() {
        // The Change value travels as a plain int, so the enum needs no registration as a Qt
        // metatype; the switch in the test compares it with the enumerators again.
        QTest::addColumn<int>("change");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("notice"); // the model signal, with its first and last row
        // The list starts as a, b, c. An insert at 0 is announced as row 0, an append as row 3,
        // which is the size before the change.
        QTest::newRow("insert at 0") << int(InsertFirst) << QStringList{"n", "a", "b", "c"} << "inserted 0 0";
        QTest::newRow("append") << int(Append) << QStringList{"a", "b", "c", "n"} << "inserted 3 3";
        QTest::newRow("remove at 1") << int(RemoveMiddle) << QStringList{"a", "c"} << "removed 1 1";
        QTest::newRow("remove an object") << int(RemoveObject) << QStringList{"a", "b"} << "removed 2 2";
        // Replacing or emptying the list is expected as a single reset with no row signals, so a
        // view cannot carry its row positions over as it can with an insert or a removal.
        QTest::newRow("assign") << int(Assign) << QStringList{"x", "y"} << "reset";
        QTest::newRow("clear") << int(Clear) << QStringList{} << "reset";
    }
    void followsTheListsAnnouncements() {
        QFETCH(int, change);
        QFETCH(QStringList, after);
        QFETCH(QString, notice);
        const auto list = rows({"a", "b", "c"});
        Model model(list, [](const Row& r) { return r.name; });
        QStringList notices;
        connect(&model, &QAbstractItemModel::rowsInserted, this,
                [&](const QModelIndex&, int first, int last) {
                    notices << QStringLiteral("inserted %1 %2").arg(first).arg(last);
                });
        connect(&model, &QAbstractItemModel::rowsRemoved, this, [&](const QModelIndex&, int first, int last) {
            notices << QStringLiteral("removed %1 %2").arg(first).arg(last);
        });
        connect(&model, &QAbstractItemModel::modelReset, this, [&] { notices << QStringLiteral("reset"); });
        switch (change) {
        case InsertFirst:
            list->insert(0, row("n"));
            break;
        case Append:
            list->push_back(row("n"));
            break;
        case RemoveMiddle:
            list->removeAt(1);
            break;
        case RemoveObject:
            QVERIFY(list->remove(list->at(2)));
            break;
        case Assign:
            list->assign({row("x"), row("y")});
            break;
        case Clear:
            list->clear();
            break;
        }
        QCOMPARE(shown(model), after);
        // The whole record is compared, so a surplus signal, such as a reset beside the correct
        // insert, fails the case too.
        QCOMPARE(notices, QStringList{notice});
    }

    void viewsShowTheListAsItChanges() {
        const auto list = rows({"a"});
        QListView view;
        QComboBox combo;
        // The view is the model's parent and deletes it. The combo box is declared after the view
        // and so is destroyed before it, while the model still exists.
        auto* model = new Model(
            list, [](const Row& r) { return r.name; }, &view);
        view.setModel(model);
        combo.setModel(model);
        list->push_back(row("b"));
        QCOMPARE(combo.count(), 2);
        QCOMPARE(combo.itemText(1), QStringLiteral("b"));
        list->removeAt(0);
        QCOMPARE(view.model()->rowCount(), 1);
        QCOMPARE(combo.itemText(0), QStringLiteral("b"));
    }

    void rowsMapToTheListsObjects() {
        const auto list = rows({"a", "b"});
        Model model(list, [](const Row& r) { return r.name; });
        QCOMPARE(model.ItemAt(1), list->at(1));
        // With two rows, 2 is one past the end and -1 lies before the start; both give a null
        // pointer.
        QCOMPARE(model.ItemAt(2), RowPtr());
        QCOMPARE(model.ItemAt(-1), RowPtr());
        QCOMPARE(model.RowOf(list->at(1)), 1);
        QCOMPARE(model.RowOf(row("b")), -1); // equal, but not the same object
        // An item wrapped in a QVariant leads back to its row, while an empty QVariant belongs to
        // no row and gives -1.
        QCOMPARE(model.RowOfValue(model.ItemValue(0)), 0);
        QCOMPARE(model.RowOfValue(QVariant()), -1);
        QCOMPARE(model.index(0, 0).data(Platform::ObservableListModelBase::ItemRole).value<RowPtr>(),
                 list->at(0));
    }

    void iconHookFillsTheDecoration() {
        const auto list = rows({"a"});
        Model model(list, [](const Row& r) { return r.name; });
        QVERIFY(!model.index(0, 0).data(Qt::DecorationRole).isValid());
        // The spy must exist before SetIcon. Views repaint a row on dataChanged, so a hook set on
        // a filled model has to announce itself; here it does so once.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QPixmap pixmap(4, 4);
        // A new QPixmap has undefined content until it is filled.
        pixmap.fill(Qt::red);
        const QIcon icon(pixmap);
        model.SetIcon([icon](const Row&) { return icon; });
        QCOMPARE(changed.count(), 1);
        QVERIFY(!model.index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
    }

    void anotherListTakesOver() {
        const auto first = rows({"a"});
        const auto second = rows({"x", "y"});
        Model model(first, [](const Row& r) { return r.name; });
        model.SetListValue(QVariant::fromValue(second));
        // The extra parentheses keep the macro from splitting the braced list at its comma.
        QCOMPARE(shown(model), (QStringList{"x", "y"}));
        // The model has moved on to the second list, so a row added to the first leaves the count
        // at 2.
        first->push_back(row("b"));
        QCOMPARE(model.rowCount(), 2);
        QVERIFY(!first->Inserted.HasSubscribers());
        // The QVariant can hold a pointer of another type. The model then shows no rows and also
        // gives up its subscription to the second list.
        model.SetListValue(QVariant::fromValue(std::make_shared<int>(1)));
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!second->Inserted.HasSubscribers());
    }

    void goneModelLeavesTheListAlone() {
        const auto list = rows({"a"});
        {
            // The list outlives the model here. A handler left subscribed would run on a destroyed
            // model at the list's next change.
            Model model(list, [](const Row& r) { return r.name; });
        }
        QVERIFY(!list->Inserted.HasSubscribers() && !list->Removed.HasSubscribers() &&
                !list->Reset.HasSubscribers());
    }
};

QTEST_MAIN(ListModelTest)
#include "tst_listmodel.moc"
