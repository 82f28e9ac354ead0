/*
 * Checks that a list model offers the fields of a row as a string list and that the row delegate
 * paints by them. Data runs from shared Row objects through the observable list and the model's
 * two functions to the view, and grabbed images of the viewport show what was painted.
 */
#include "Platform/FieldRowDelegate.h"
#include "Platform/ObservableListModel.h"

#include <QListView>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

struct Row {
    QString field;
    QString kind;
};
using Rows = Platform::ObservableList<Row>;
using Model = Platform::ObservableListModel<Row>;

} // namespace

class FieldRowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rowsShowTheirFieldsAndRepaintWhenAnItemChanges() {
        const auto first = std::make_shared<Row>(Row{"Colour", "Dropdown"});
        const auto second = std::make_shared<Row>(Row{"<b>Size</b>", "Text Field"});
        auto list = std::make_shared<Rows>(std::vector{first, second});
        // The declared return type makes the joined text a QString even where Qt's string builder
        // gives the + operator another type.
        Model model(list, [](const Row& r) -> QString { return r.field + ", " + r.kind; });
        model.SetFields([](const Row& r) { return QStringList{r.field, r.kind}; });
        QCOMPARE(model.index(1).data(Model::FieldsRole).toStringList(),
                 QStringList({"<b>Size</b>", "Text Field"}));
        QCOMPARE(model.index(0).data().toString(), QStringLiteral("Colour, Dropdown"));

        QListView view;
        view.setModel(&model);
        view.setItemDelegate(new Platform::FieldRowDelegate({16}, &view));
        view.resize(400, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // The row is changed through its shared pointer, which the list cannot notice by itself.
        // NotifyChanged(1) reports it, and the model turns that into one dataChanged signal from
        // index 1 to index 1.
        second->kind = QStringLiteral("Date");
        list->NotifyChanged(1);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].toModelIndex(), model.index(1));
        QCOMPARE(changed[0][1].toModelIndex(), model.index(1));
        QCOMPARE(model.index(1).data(Model::FieldsRole).toStringList(), QStringList({"<b>Size</b>", "Date"}));
        // A changed row is painted again.
        const QImage before = view.viewport()->grab().toImage();
        second->kind = QStringLiteral("Multiple Select, long enough to show");
        list->NotifyChanged(1);
        // Grabs the viewport again and again until the picture differs or the macro's time runs
        // out, since the view may take up the change later.
        QTRY_VERIFY(view.viewport()->grab().toImage() != before);
    }

    void rowsWithoutFieldsPaintAsUsual() {
        auto list = std::make_shared<Rows>(std::vector{std::make_shared<Row>(Row{"A", "B"})});
        Model model(list, [](const Row& r) { return r.field; });
        // SetFields was not called, so the role yields an invalid variant, which tells the
        // delegate that there is nothing to lay out in columns.
        QVERIFY(!model.index(0).data(Model::FieldsRole).isValid());
        // Both views share one model and get the same size, which leaves the delegate as the one
        // difference between the images. They are declared after the model, so they are destroyed
        // before it.
        QListView plain, delegated;
        plain.setModel(&model);
        delegated.setModel(&model);
        delegated.setItemDelegate(new Platform::FieldRowDelegate({10}, &delegated));
        for (QListView* v : {&plain, &delegated}) {
            v->resize(200, 60);
            v->show();
            QVERIFY(QTest::qWaitForWindowExposed(v));
        }
        QCOMPARE(delegated.viewport()->grab().toImage(), plain.viewport()->grab().toImage());
    }
};

QTEST_MAIN(FieldRowsTest)
#include "tst_fieldrows.moc"
