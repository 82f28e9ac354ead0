/*
 * Holds the state of the attribute-mapping page: the fixed choice lists, the loaded product fields
 * and the mappings. The constructor builds the lists and preselects their first entries; GetUDFs
 * then fills the fields and mappings, and AddAttribute turns the current choices into a new
 * mapping. The load can outlive the page, so it reaches the view model through a Shared block
 * whose pointer the destructor clears. The setters notify on a change of pointer, not of list
 * contents.
 */
#include "ViewModels/MagentoAttributeViewModel.h"

#include "ViewModels/StaticViewModel.h"

#include <initializer_list>
#include <utility>

namespace {

// Plain pointers suffice because the entries are string literals and choices reads them before it
// returns.
struct Choice {
    const char* code;
    const char* name;
};

// Keeps the order of the entries, which matters because the constructor takes entry 0 as the
// preselected choice.
ComboList choices(std::initializer_list<Choice> entries) {
    std::vector<std::shared_ptr<ComboModel>> items;
    for (const Choice& c : entries) {
        auto entry = std::make_shared<ComboModel>();
        entry->Code = c.code;
        entry->Name = c.name;
        items.push_back(std::move(entry));
    }
    return std::make_shared<Platform::ObservableList<ComboModel>>(std::move(items));
}

// Wraps a copy of the list, so adding to the result leaves the source list alone. A null list
// gives an empty one, never a null pointer.
template <class T> std::shared_ptr<Platform::ObservableList<T>> observable(const ListPtr<T>& items) {
    return std::make_shared<Platform::ObservableList<T>>(items ? *items : List<T>{});
}

} // namespace

// Members are initialized in the order the class declares them, not the order written here. The
// choice lists must therefore stay declared before the Mapped members that call at(0) on them. The
// page starts with "Text Field", "Store", "Decimal Number" and "Apply to all", and with no product
// field chosen.
MagentoAttributeViewModel::MagentoAttributeViewModel()
    : ComboeCommerceScope(choices({{"store", "Store"}, {"website", "Website"}, {"global", "Global"}})),
      ComboeCommerceInputValidation(
          choices({{"validate-number", "Decimal Number"},
                   {"validate-digits", "Integer Number"},
                   {"validate-email", "Email"},
                   {"validate-url", "URL"},
                   {"validate-alpha", "Letters"},
                   {"validate-alphanum", "Letters(a - z, A - Z), or Numbers(0 - 9)"}})),
      ComboeCommerceApplyTo(choices({{"", "Apply to all"},
                                     {"simple", "Simple"},
                                     {"grouped", "Grouped"},
                                     {"configurable", "Configurable"},
                                     {"virtual", "Virtual"},
                                     {"bundle", "Bundle"},
                                     {"downloadable", "Downloadable"},
                                     {"giftcard", "Giftcard"}})),
      ComboeCommerceEcommerceType(choices({{"text", "Text Field"},
                                           {"textarea", "Text Area"},
                                           {"date", "Date"},
                                           {"boolean", "Yes/No"},
                                           {"multiselect", "Multiple Select"},
                                           {"select", "Dropdown"},
                                           {"price", "Price"},
                                           {"media_image", "Media Image"},
                                           {"swatch_visual", "Visual Swatch"},
                                           {"swatch_text", "Text Swatch"},
                                           {"weee", "Fixed Product Tax"}})),
      MappedEcommerceType(ComboeCommerceEcommerceType->at(0)),
      MappedEcommerceScope(ComboeCommerceScope->at(0)),
      MappedeCommerceInputValidation(ComboeCommerceInputValidation->at(0)),
      MappedeCommerceApplyTo(ComboeCommerceApplyTo->at(0)),
      productUDFList_(std::make_shared<Platform::ObservableList<ComboModel>>()),
      mappedModels_(std::make_shared<Platform::ObservableList<AdvancedAttributeMappingModel>>()),
      shared_(std::make_shared<Shared>(Shared{this})) {}

// A load that is still suspended holds its own reference to the block; on resuming it finds null
// and stops instead of using the destroyed object.
MagentoAttributeViewModel::~MagentoAttributeViewModel() {
    shared_->viewModel = nullptr;
}

void MagentoAttributeViewModel::setProductUDFList(ComboList value) {
    if (value == productUDFList_)
        return;
    productUDFList_ = std::move(value);
    NotifyPropertyChanged("ProductUDFList");
}

void MagentoAttributeViewModel::setMappedERPUDF(Ref<ComboModel> value) {
    if (value == mappedERPUDF_)
        return;
    mappedERPUDF_ = std::move(value);
    NotifyPropertyChanged("MappedERPUDF");
}

void MagentoAttributeViewModel::setMappedModels(MappingList value) {
    if (value == mappedModels_)
        return;
    mappedModels_ = std::move(value);
    NotifyPropertyChanged("MappedModels");
}

QCoro::Task<> MagentoAttributeViewModel::GetUDFs() {
    return load(shared_);
}

// Static, with the block passed by value, so the coroutine frame keeps the block alive and holds
// no pointer to the view model across a wait.
QCoro::Task<> MagentoAttributeViewModel::load(std::shared_ptr<Shared> shared) {
    const ReadResult<ListPtr<ComboModel>> fields = co_await StaticViewModel::TryGetAdvancedProductUDF();
    if (!shared->viewModel)
        co_return;
    // The fields are published before the mappings are asked for, so the page can show them early.
    // A failed read replaces the earlier list with an empty one.
    shared->viewModel->setProductUDFList(observable(fields.Succeeded() ? fields.Value : nullptr));
    const ReadResult<ListPtr<AdvancedAttributeMappingModel>> mappings =
        co_await StaticViewModel::TryGetAttributeMappings();
    // Fetched again after the second wait, because the view model may have been destroyed during
    // it even though the first check passed.
    MagentoAttributeViewModel* self = shared->viewModel;
    if (!self)
        co_return;
    self->setMappedModels(observable(mappings.Succeeded() ? mappings.Value : nullptr));
    // One line is kept for both reads, and the field failure wins: if both fail, the mapping
    // failure is not reported. If neither fails, the text stays absent and clears the failure of
    // an earlier load.
    Text failure;
    if (fields.Failure)
        failure = "The product fields could not be loaded: " + *fields.Failure;
    else if (mappings.Failure)
        failure = "The mappings could not be loaded: " + *mappings.Failure;
    if (failure != self->loadFailure_) {
        self->loadFailure_ = std::move(failure);
        self->NotifyPropertyChanged("LoadFailure");
    }
    // Set last, so a listener to "IsLoaded" finds both lists and LoadFailure up to date. It is
    // notified after each completed load, even when the flag was true before.
    self->isLoaded_ = true;
    self->NotifyPropertyChanged("IsLoaded");
}

// Needs a non-null mappedModels_, which the constructor and load provide. The chosen field and
// switches are left as they are for the next call.
void MagentoAttributeViewModel::AddAttribute() {
    if (!mappedERPUDF_)
        return;
    auto mapping = std::make_shared<AdvancedAttributeMappingModel>();
    mapping->MappedUDF = mappedERPUDF_;
    mapping->Scope = MappedEcommerceScope;
    mapping->Type = MappedEcommerceType;
    mapping->InputValidation = MappedeCommerceInputValidation;
    mapping->ApplyTo = MappedeCommerceApplyTo;
    mapping->UniqueValue = MappedEcommerceUnique;
    mapping->ValueRequired = MappedEcommerceValuesRequired;
    mapping->ConfigurableProduct = CreateConfigurableProduct;
    mapping->UseInQuickSearch = MappedEcommerceIsSearchable;
    mapping->UseInAdvanceSearch = MappedEcommerceVisibleInAdvanceSearch;
    mapping->VisibleInFrontEnd = MappedEcommerceIsVisibleOnFront;
    mapping->UseInProductListing = MappedEcommerceUseInProductListing;
    mapping->UseForSortInProductListing = MappedEcommerceUseForSortInProductListing;
    mapping->MagentoID = -1;
    mapping->IsSelected = false;
    // Starts with an empty list rather than a null one.
    mapping->ValidValues = NewList<ValidValuesModel>();
    // Appends to the current list in place, so the MappedModels pointer stays the same and no
    // "MappedModels" notification is raised here.
    mappedModels_->push_back(std::move(mapping));
}
