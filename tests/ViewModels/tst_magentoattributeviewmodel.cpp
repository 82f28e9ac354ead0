/*
 * Tests MagentoAttributeViewModel: its fixed choice lists, the adding of mappings from the current
 * choices, and the loading of fields and mappings. Construction sends nothing; the loading tests
 * script both replies in the fake service and then await GetUDFs(), which makes the two reads one
 * after the other. Change notices are recorded by RaisedNames, and growth of the mapping list is
 * seen through its Inserted event. A failed load is judged by LoadFailure, with the lists left
 * empty.
 */
#include "ViewModels/MagentoAttributeViewModel.h"

#include "ViewModels/StaticViewModel.h"

#include "tests/support/Await.h"
#include "tests/support/FakeService.h"
#include "tests/support/Fixtures.h"
#include "tests/support/RaisedNames.h"
#include "tests/support/ServiceContext.h"

#include <QTest>

using TestSupport::Await;
using TestSupport::FakeReply;
using TestSupport::FakeService;
using TestSupport::J;

namespace {

// Gives each entry as code, slash, name. An absent part prints as a word of its own, so it differs
// from an empty one: "/Apply to all" has an empty code. Names may hold slashes too:
// "boolean/Yes/No" is the code "boolean" with the name "Yes/No".
QStringList entries(const ComboList& list) {
    QStringList out;
    for (const auto& e : *list)
        out << QString::fromStdString(e->Code.value_or("<absent>") + "/" + e->Name.value_or("<absent>"));
    return out;
}

std::shared_ptr<ComboModel> field(const char* code) {
    auto f = std::make_shared<ComboModel>();
    f->Code = code;
    f->Name = code;
    return f;
}

} // namespace

Q_DECLARE_METATYPE(TestSupport::FakeReply)

class MagentoAttributeViewModelTest : public QObject {
    Q_OBJECT
    FakeService fake;

private Q_SLOTS:
    void init() {
        fake.Reset();
        TestSupport::ResetServiceContext(fake.BaseUrl());
    }

    void startsWithTheFixedChoicesAndTheirFirstEntriesChosen() {
        MagentoAttributeViewModel vm;
        QCOMPARE(entries(vm.ComboeCommerceScope),
                 QStringList({"store/Store", "website/Website", "global/Global"}));
        QCOMPARE(entries(vm.ComboeCommerceInputValidation),
                 QStringList({"validate-number/Decimal Number", "validate-digits/Integer Number",
                              "validate-email/Email", "validate-url/URL", "validate-alpha/Letters",
                              "validate-alphanum/Letters(a - z, A - Z), or Numbers(0 - 9)"}));
        QCOMPARE(entries(vm.ComboeCommerceApplyTo),
                 QStringList({"/Apply to all", "simple/Simple", "grouped/Grouped",
                              "configurable/Configurable", "virtual/Virtual", "bundle/Bundle",
                              "downloadable/Downloadable", "giftcard/Giftcard"}));
        QCOMPARE(vm.ComboeCommerceApplyTo->at(0)->Code, std::optional<std::string>(""));
        QCOMPARE(entries(vm.ComboeCommerceEcommerceType),
                 QStringList({"text/Text Field", "textarea/Text Area", "date/Date", "boolean/Yes/No",
                              "multiselect/Multiple Select", "select/Dropdown", "price/Price",
                              "media_image/Media Image", "swatch_visual/Visual Swatch",
                              "swatch_text/Text Swatch", "weee/Fixed Product Tax"}));
        // Pointers are compared: the chosen value must be the list's own entry, and an equal copy
        // would not do.
        QCOMPARE(vm.MappedEcommerceScope, vm.ComboeCommerceScope->at(0));
        QCOMPARE(vm.MappedeCommerceInputValidation, vm.ComboeCommerceInputValidation->at(0));
        QCOMPARE(vm.MappedeCommerceApplyTo, vm.ComboeCommerceApplyTo->at(0));
        QCOMPARE(vm.MappedEcommerceType, vm.ComboeCommerceEcommerceType->at(0));
        for (Int32 sw : {vm.MappedEcommerceUnique, vm.MappedEcommerceValuesRequired,
                         vm.CreateConfigurableProduct, vm.MappedEcommerceIsSearchable,
                         vm.MappedEcommerceVisibleInAdvanceSearch, vm.MappedEcommerceIsVisibleOnFront,
                         vm.MappedEcommerceUseInProductListing, vm.MappedEcommerceUseForSortInProductListing})
            QCOMPARE(sw, 0);
        QVERIFY(!vm.MappedERPUDF());
        QVERIFY(!vm.ErrorMessage);
        // Both lists exist before any load, so a caller can read them or subscribe to them right
        // after construction.
        QVERIFY(vm.ProductUDFList() && vm.ProductUDFList()->empty());
        QVERIFY(vm.MappedModels() && vm.MappedModels()->empty());
        QVERIFY(!vm.IsLoaded());
        // Loading is left to GetUDFs(); the constructor must not contact the service.
        QCOMPARE(fake.Requests().size(), 0u);
    }

    void addAttributeAppendsAMappingOfTheCurrentChoices() {
        MagentoAttributeViewModel vm;
        const auto colour = field("U_COLOUR");
        vm.setMappedERPUDF(colour);
        vm.MappedEcommerceScope = vm.ComboeCommerceScope->at(1);
        vm.MappedEcommerceType = vm.ComboeCommerceEcommerceType->at(5);
        vm.MappedEcommerceIsSearchable = 1;
        int appended = 0;
        // The second argument is the number of rows inserted, so the sum counts rows and not
        // events.
        vm.MappedModels()->Inserted.Subscribe(
            [&](std::size_t, std::size_t n) { appended += static_cast<int>(n); });
        // Created after the choices are made, so it records only what AddAttribute() raises. No
        // name is expected, because the list reports its growth through Inserted while the
        // property itself stays the same.
        TestSupport::RaisedNames raised(vm);
        vm.AddAttribute();
        QCOMPARE(appended, 1);
        QVERIFY(raised.names.isEmpty());
        const auto& m = vm.MappedModels()->at(0);
        // The mapping shares the chosen objects with the view model; these are comparisons of
        // pointers, not of codes.
        QCOMPARE(m->MappedUDF, colour);
        QCOMPARE(m->Scope, vm.ComboeCommerceScope->at(1));
        QCOMPARE(m->Type, vm.ComboeCommerceEcommerceType->at(5));
        QCOMPARE(m->InputValidation, vm.ComboeCommerceInputValidation->at(0));
        QCOMPARE(m->ApplyTo, vm.ComboeCommerceApplyTo->at(0));
        // The one switch set above, MappedEcommerceIsSearchable, arrives under this name; the
        // remaining switches must stay 0, which shows that none is copied to the wrong member.
        QCOMPARE(m->UseInQuickSearch, 1);
        for (Int32 sw : {m->UniqueValue, m->ValueRequired, m->ConfigurableProduct, m->UseInAdvanceSearch,
                         m->VisibleInFrontEnd, m->UseInProductListing, m->UseForSortInProductListing})
            QCOMPARE(sw, 0);
        // A mapping added here has the number -1, while a loaded one has the number from the
        // reply, such as 4 in loadsFieldsThenMappings.
        QCOMPARE(m->MagentoID, -1);
        QVERIFY(!m->IsSelected);
        QVERIFY(m->ValidValues && m->ValidValues->empty());
        QCOMPARE(vm.MappedERPUDF(), colour);

        // The choices survive an addition, so a second call adds another mapping of the same
        // field; duplicates are not refused.
        vm.AddAttribute();
        QCOMPARE(vm.MappedModels()->size(), 2u);
        QCOMPARE(vm.MappedModels()->at(1)->MappedUDF, colour);
    }

    void addAttributeWithoutAFieldDoesNothing() {
        MagentoAttributeViewModel vm;
        // No field has been chosen, so the call must return without adding a row, even though the
        // other choices have their defaults.
        vm.AddAttribute();
        QVERIFY(vm.MappedModels()->empty());
    }

    void loadsFieldsThenMappings() {
        fake.Script("GET", "/SAP/GetMagentoPrdUDFsFilters",
                    FakeReply(200, J("[{'Code':'U_A','Name':'A'},{'Code':'U_B','Name':'B'}]")));
        fake.Script("GET", "/Store/GetPrdPrpAttrMap",
                    FakeReply(200, J("[{'MappedUDF':{'Code':'U_C','Name':'C'},'MagentoID':4}]")));
        MagentoAttributeViewModel vm;
        TestSupport::RaisedNames raised(vm);
        Await(vm.GetUDFs());
        QCOMPARE(entries(vm.ProductUDFList()), QStringList({"U_A/A", "U_B/B"}));
        QCOMPARE(vm.MappedModels()->size(), 1u);
        QCOMPARE(vm.MappedModels()->at(0)->MagentoID, 4);
        // IsLoaded is raised last, so whoever waits for it finds both lists already replaced.
        QCOMPARE(raised.names, QStringList({"ProductUDFList", "MappedModels", "IsLoaded"}));
        QVERIFY(vm.IsLoaded());
        QVERIFY(!vm.LoadFailure());
        QCOMPARE(fake.Requests().size(), 2u);
        QCOMPARE(fake.Requests()[0].Path, QByteArray("/SAP/GetMagentoPrdUDFsFilters"));
        QCOMPARE(fake.Requests()[1].Path, QByteArray("/Store/GetPrdPrpAttrMap"));
    }

    void aFailedReadIsReportedAndTheOtherStillMade_data() {
        QTest::addColumn<FakeReply>("fields");
        QTest::addColumn<FakeReply>("mappings");
        QTest::addColumn<QString>("failure"); // empty: none
        // An empty body counts as no fields, not as a failure, so no text is expected.
        QTest::newRow("fields empty body")
            << FakeReply(200, QByteArray()) << FakeReply(200, "[]") << QString();
        QTest::newRow("fields 500") << FakeReply(500) << FakeReply(200, "[]")
                                    << "The product fields could not be loaded";
        QTest::newRow("mappings dropped")
            << FakeReply(200, "[]") << FakeReply::Dropped() << "The mappings could not be loaded";
        QTest::newRow("mappings not a list") << FakeReply(200, "[]") << FakeReply(200, J("{'MagentoID':1}"))
                                             << "The mappings could not be loaded";
        // MappedUDF is a text where an object is due; this one bad member spoils the whole list of
        // mappings.
        QTest::newRow("mapping of the wrong shape")
            << FakeReply(200, "[]") << FakeReply(200, J("[{'MappedUDF':'U_A'}]"))
            << "The mappings could not be loaded";
    }
    void aFailedReadIsReportedAndTheOtherStillMade() {
        QFETCH(FakeReply, fields);
        QFETCH(FakeReply, mappings);
        QFETCH(QString, failure);
        fake.Script("GET", "/SAP/GetMagentoPrdUDFsFilters", fields);
        fake.Script("GET", "/Store/GetPrdPrpAttrMap", mappings);
        MagentoAttributeViewModel vm;
        Await(vm.GetUDFs());
        // Set after a failed load as well: it says that loading has ended, not that it went well.
        QVERIFY(vm.IsLoaded());
        // The second read must be made even when the first has failed, as in the "fields 500" row.
        QVERIFY(!fake.RequestsTo("/Store/GetPrdPrpAttrMap").empty());
        QVERIFY(vm.ProductUDFList()->empty());
        QVERIFY(vm.MappedModels()->empty());
        QCOMPARE(vm.LoadFailure().has_value(), !failure.isEmpty());
        // Only the opening is compared, which leaves room for a detail of the failure after it.
        if (vm.LoadFailure())
            QVERIFY(QString::fromStdString(*vm.LoadFailure()).startsWith(failure));
        // A failed load is reported in LoadFailure alone and leaves ErrorMessage unset.
        QVERIFY(!vm.ErrorMessage);
    }
};

QTEST_MAIN(MagentoAttributeViewModelTest)
#include "tst_magentoattributeviewmodel.moc"
