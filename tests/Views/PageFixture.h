#pragma once

#include "Platform/Frame.h"
#include "ViewModels/StaticViewModel.h"
#include "Views/PageTypes.h"

#include "tests/support/FakeService.h"
#include "tests/support/ServiceContext.h"

#include <QAbstractItemView>
#include <QTest>

#include <memory>

namespace TestSupport {

// The page that a page under test goes back to.
class PreviousPage final : public Platform::Page {};

// A shown content frame on the previous page, and a fake service with a store chosen in the facade.
class PageFixture {
public:
    PageFixture() {
        Views::RegisterPageTypes(Platform::TypeRegistry::Default());
        Platform::TypeRegistry::Default().Register<PreviousPage>();
        ResetServiceContext(Fake.BaseUrl());
        StaticViewModel::TLToken = "tok";
        StaticViewModel::TL_STR_SAP_C_DB = "SBO_T";
        StaticViewModel::TL_STR_ID = "4";
        StaticViewModel::TL_STR_ERPTYPE = static_cast<EnERPType>(1);
        StaticViewModel::TL_STR_ECTYPE = static_cast<EnEcommerceType>(1);
        Frame = std::make_unique<Platform::Frame>();
        Frame->resize(900, 760);
        Frame->show();
        Frame->Navigate<PreviousPage>();
    }

    // Opens the page with that parameter; nullptr when the frame shows another page.
    template <class P> P* Open(const QVariant& parameter = {}) {
        Frame->Navigate<P>(parameter);
        return dynamic_cast<P*>(Frame->Content());
    }

    [[nodiscard]] bool WentBack() const { return dynamic_cast<PreviousPage*>(Frame->Content()) != nullptr; }

    FakeService Fake;
    std::unique_ptr<Platform::Frame> Frame;
};

// Clicks a row of a list as a person does, with the modifiers held.
inline void ClickRow(QAbstractItemView* view, int row, Qt::KeyboardModifiers modifiers = {}) {
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, view->visualRect(index).center());
}

// The selected rows of a list, in order.
inline QList<int> SelectedRows(const QAbstractItemView* view) {
    QList<int> rows;
    for (const QModelIndex& index : view->selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace TestSupport
