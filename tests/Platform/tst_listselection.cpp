/*
 * Checks the helpers that turn a view's selection into list items and rows into a selection. The
 * fixture wires list, model and view together and records each reported change as text, which the
 * cases drive with real mouse clicks, a removed row or SelectRows and then compare. RowRanges is
 * tested without a view, on a model alone.
 */
#include "Platform/ListSelection.h"

#include <QListView>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

struct Row {
    QString name;
};
using Rows = Platform::ObservableList<Row>;
using Model = Platform::ObservableListModel<Row>;
using Items = std::vector<std::shared_ptr<Row>>;

std::shared_ptr<Rows> rows(int count) {
    Items items;
    for (int i = 0; i < count; ++i)
        items.push_back(std::make_shared<Row>(Row{QString::number(i)}));
    return std::make_shared<Rows>(std::move(items));
}

// Sorted: the ranges of one change come in no fixed order.
QStringList names(const Items& items) {
    QStringList out;
    for (const auto& i : items)
        out << i->name;
    // The sort is by text, which would put "10" before "2"; the order matches the numbers as long
    // as a case has at most ten rows.
    out.sort();
    return out;
}

// A multi-selection list of `count` rows whose selection changes are recorded as "+names -names".
struct Fixture {
    explicit Fixture(int count) : list(rows(count)), model(list, [](const Row& r) { return r.name; }) {
        view.setModel(&model);
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        view.resize(200, 600);
        // Comes after setModel, because that call gives the view a new selection model. The
        // handler captures this, so a fixture must stay where it was built.
        Platform::OnSelectionChanged<Row>(&view, &view, [this](const Items& added, const Items& removed) {
            changes << "+" + names(added).join(',') + " -" + names(removed).join(',');
        });
        view.show();
    }
    void click(int row, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers,
                          view.visualRect(model.index(row)).center());
    }

    std::shared_ptr<Rows> list;
    Model model;
    QListView view;
    QStringList changes;
};

} // namespace

class ListSelectionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void handlerIsToldEveryAddedAndRemovedItem() {
        Fixture f(8);
        // Traced: the click selects 1; the shift click extends from 1 to 4 and adds 2, 3 and 4;
        // the control click takes 2 out; the plain click on 6 replaces what is left, 1, 3 and 4.
        // Rows that stay selected are not reported again.
        f.click(1);
        f.click(4, Qt::ShiftModifier);
        f.click(2, Qt::ControlModifier);
        f.click(6);
        QCOMPARE(f.changes, QStringList({"+1 -", "+2,3,4 -", "+ -2", "+6 -1,3,4"}));
    }

    void removingASelectedRowReportsItRemoved() {
        Fixture f(3);
        f.click(1);
        f.changes.clear();
        // The handler receives items, not row numbers, so the object must still be delivered
        // although its row is leaving the list. No neighbour is selected in its place.
        f.list->removeAt(1);
        QCOMPARE(f.changes, QStringList({"+ -1"}));
    }

    void rowRangesMergeNeighbours_data() {
        QTest::addColumn<QString>("pattern"); // one letter a row: x selected
        QTest::addColumn<QString>("ranges");
        QTest::newRow("none") << "...."
                              << "";
        QTest::newRow("all") << "xxxx"
                             << "0-3";
        QTest::newRow("every other") << "x.x.x"
                                     << "0-0 2-2 4-4";
        // Rows 0 and 1 form one range and rows 4 to 6 another. The second run ends with the last
        // row, with no unselected row after it to close the range.
        QTest::newRow("runs at both ends") << "xx..xxx"
                                           << "0-1 4-6";
        QTest::newRow("one in the middle") << "..x.."
                                           << "2-2";
        QTest::newRow("no rows") << ""
                                 << "";
    }
    void rowRangesMergeNeighbours() {
        QFETCH(QString, pattern);
        QFETCH(QString, ranges);
        const auto list = rows(static_cast<int>(pattern.size()));
        Model model(list, [](const Row& r) { return r.name; });
        // The list was made with one row per letter, so pattern[row] stays within the text.
        const QItemSelection selection =
            Platform::RowRanges(model, model.rowCount(), [&](int row) { return pattern[row] == u'x'; });
        QStringList seen;
        for (const QItemSelectionRange& r : selection)
            seen << QStringLiteral("%1-%2").arg(r.top()).arg(r.bottom());
        QCOMPARE(seen.join(' '), ranges);
    }

    void selectRowsIsOneChangeThatReplacesTheSelection() {
        Fixture f(6);
        f.click(5);
        f.changes.clear();
        // Created after the click on row 5, so it counts just the change made by SelectRows.
        QSignalSpy changes(f.view.selectionModel(), &QItemSelectionModel::selectionChanged);
        // Rows 0, 1 and 3 make two ranges, yet they must arrive in one signal together with the
        // loss of row 5, hence "+0,1,3 -5".
        Platform::SelectRows(&f.view, [](int row) { return row == 0 || row == 1 || row == 3; });
        QCOMPARE(changes.size(), 1);
        QCOMPARE(f.changes, QStringList({"+0,1,3 -5"}));
        QModelIndexList selected = f.view.selectionModel()->selectedRows();
        // selectedRows() promises no order, so the indexes are sorted before the comparison.
        std::sort(selected.begin(), selected.end());
        QCOMPARE(selected, QModelIndexList({f.model.index(0), f.model.index(1), f.model.index(3)}));
    }
};

QTEST_MAIN(ListSelectionTest)
#include "tst_listselection.moc"
