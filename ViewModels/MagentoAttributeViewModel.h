#pragma once

#include "DataModel/AdvancedAttributeMappingModel.h"
#include "DataModel/ComboModel.h"
#include "DataModel/Types.h"
#include "Platform/ObservableList.h"
#include "ViewModels/ViewModelBase.h"

#include <QCoro/QCoroTask>

#include <memory>

using ComboList = std::shared_ptr<Platform::ObservableList<ComboModel>>;
using MappingList = std::shared_ptr<Platform::ObservableList<AdvancedAttributeMappingModel>>;

// The attribute-mapping page's view model: the ERP product fields not mapped yet, the mappings, the fixed
// choices of a new shop attribute and the current choice in each.
class MagentoAttributeViewModel final : public ViewModelBase {
public:
    MagentoAttributeViewModel();
    ~MagentoAttributeViewModel() override;

    [[nodiscard]] const ComboList& ProductUDFList() const { return productUDFList_; }
    void setProductUDFList(ComboList value);
    [[nodiscard]] const Ref<ComboModel>& MappedERPUDF() const { return mappedERPUDF_; }
    void setMappedERPUDF(Ref<ComboModel> value);

    // Fixed after construction; the current choices and switches below are plain values.
    ComboList ComboeCommerceScope;
    ComboList ComboeCommerceInputValidation;
    ComboList ComboeCommerceApplyTo;
    ComboList ComboeCommerceEcommerceType;
    Ref<ComboModel> MappedEcommerceType;
    Int32 MappedEcommerceUnique = 0;
    Int32 MappedEcommerceValuesRequired = 0;
    Int32 CreateConfigurableProduct = 0;
    Int32 MappedEcommerceIsSearchable = 0;
    Int32 MappedEcommerceVisibleInAdvanceSearch = 0;
    Int32 MappedEcommerceIsVisibleOnFront = 0;
    Int32 MappedEcommerceUseInProductListing = 0;
    Int32 MappedEcommerceUseForSortInProductListing = 0;
    Ref<ComboModel> MappedEcommerceScope;
    Ref<ComboModel> MappedeCommerceInputValidation;
    Ref<ComboModel> MappedeCommerceApplyTo;
    Text ErrorMessage;

    [[nodiscard]] const MappingList& MappedModels() const { return mappedModels_; }
    void setMappedModels(MappingList value);

    // True once both reads of GetUDFs have ended, failed or not.
    [[nodiscard]] bool IsLoaded() const { return isLoaded_; }
    // Why the field list or the mappings could not be loaded; absent when both were. Saving after a
    // failed load would delete the stored mappings.
    [[nodiscard]] const Text& LoadFailure() const { return loadFailure_; }

    // Loads the field list, then the mappings. Runs on by itself when nobody waits for it.
    QCoro::Task<> GetUDFs();
    // Appends a mapping of the chosen field with the current choices; nothing when no field is chosen.
    void AddAttribute();

private:
    struct Shared {
        MagentoAttributeViewModel* viewModel;
    };
    static QCoro::Task<> load(std::shared_ptr<Shared> shared);

    ComboList productUDFList_;
    Ref<ComboModel> mappedERPUDF_;
    MappingList mappedModels_;
    bool isLoaded_ = false;
    Text loadFailure_;
    std::shared_ptr<Shared> shared_;
};
