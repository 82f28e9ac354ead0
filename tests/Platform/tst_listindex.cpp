/*
 * Checks lookup by key over an observable list: rows go into a shared list, an index from byCode()
 * is set on that list, and the cases look at the pointer Find returns. The index has to follow
 * later changes by itself, so the list is changed after SetList without setting it again.
 */
#include "Platform/ListIndex.h"

#include <QTest>

#include <memory>
#include <optional>
#include <string>

namespace {

struct Row {
    std::optional<std::string> code;
};
using Rows = Platform::ObservableList<Row>;
using Index = Platform::ListIndex<Row, std::optional<std::string>>;

std::shared_ptr<Row> row(std::optional<std::string> code) {
    return std::make_shared<Row>(Row{std::move(code)});
}

// Codes are keys; a code "-" stands for a row without a key.
Index byCode() {
    // The outer optional says whether the row has a key, the inner one is the key itself. A row
    // whose code is nullopt gives a filled outer optional around an empty key and can be found; a
    // row with "-" gives an empty outer optional and cannot.
    return Index([](const Row& r) -> std::optional<std::optional<std::string>> {
        if (r.code == "-")
            return std::nullopt;
        return r.code;
    });
}

} // namespace

class ListIndexTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aHeldItemIsFoundItselfEvenBesideAnEqualKey() {
        const auto first = row("A"), second = row("A");
        auto list = std::make_shared<Rows>(std::vector{first, second});
        Index index = byCode();
        index.SetList(list);
        QCOMPARE(index.Find(second), second);
        QCOMPARE(index.Find(first), first);
    }

    void anItemNotHeldFallsBackToTheFirstWithItsKey() {
        const auto a = row("A"), b1 = row("B"), b2 = row("B"), none = row(std::nullopt);
        auto list = std::make_shared<Rows>(std::vector{a, b1, b2, none});
        Index index = byCode();
        index.SetList(list);
        QCOMPARE(index.Find(row("B")), b1);
        QCOMPARE(index.Find(row(std::nullopt)), none); // two absent codes are equal
        QCOMPARE(index.Find(row("Z")), std::shared_ptr<Row>());
        QCOMPARE(index.Find(row("-")), std::shared_ptr<Row>());
        QCOMPARE(index.Find(nullptr), std::shared_ptr<Row>());
    }

    void followsTheListsChanges() {
        const auto a = row("A");
        auto list = std::make_shared<Rows>(std::vector{a});
        Index index = byCode();
        index.SetList(list);
        QCOMPARE(index.Find(a), a);
        const auto added = row("N");
        list->push_back(added);
        QCOMPARE(index.Find(row("N")), added);
        list->removeAt(0);
        QCOMPARE(index.Find(row("A")), std::shared_ptr<Row>());
        // After this neither the object added nor its key "N" is in the list, so the fallback by
        // key finds nothing for it either.
        list->assign({row("Q")});
        QCOMPARE(index.Find(added), std::shared_ptr<Row>());
        QVERIFY(index.Find(row("Q")));
    }
};

QTEST_MAIN(ListIndexTest)
#include "tst_listindex.moc"
