#include "ViewModels/Wizard/Tradeloom/WizardFirstStepUCViewModel.h"

#include "DataModel/Enumerations.h"

#include <charconv>
#include <string>

namespace {

template <class E> WizardFirstStepUCViewModel::ComboList choices() {
    auto list = std::make_shared<Platform::ObservableList<ComboModel>>();
    for (const auto& [value, name] : EnumMembers<E>::list) {
        auto entry = std::make_shared<ComboModel>();
        entry->Code = std::to_string(static_cast<std::int32_t>(value));
        entry->Name = std::string(name);
        list->push_back(std::move(entry));
    }
    return list;
}

// The first entry whose code is "1" (Magento, SAP), or none.
Ref<ComboModel> defaultChoice(const WizardFirstStepUCViewModel::ComboList& list) {
    if (list)
        for (const auto& entry : *list)
            if (entry && entry->Code == std::string("1"))
                return entry;
    return nullptr;
}

// Keeps a code that is no decimal number out of the record.
void writeCode(const Ref<ComboModel>& entry, Int32& column) {
    if (!entry->Code)
        return;
    const std::string& code = *entry->Code;
    Int32 value = 0;
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), value);
    if (error == std::errc() && end == code.data() + code.size())
        column = value;
}

} // namespace

WizardFirstStepUCViewModel::WizardFirstStepUCViewModel()
    : ecommerceEnum_(choices<EnEcommerceType>()), erpEnum_(choices<EnERPType>()) {}

void WizardFirstStepUCViewModel::setSelectedeCommerceOption(const Ref<ComboModel>& value) {
    if (!value || value == selectedeCommerceOption_)
        return;
    selectedeCommerceOption_ = value;
    if (storeSettings_)
        writeCode(value, storeSettings_->TL_STR_ECTYPE);
    NotifyPropertyChanged("SelectedeCommerceOption");
    EvaluateState();
}

void WizardFirstStepUCViewModel::setSelectedERPOption(const Ref<ComboModel>& value) {
    if (!value || value == selectedERPOption_)
        return;
    selectedERPOption_ = value;
    if (storeSettings_)
        writeCode(value, storeSettings_->TL_STR_ERPTYPE);
    NotifyPropertyChanged("SelectedERPOption");
    EvaluateState();
}

void WizardFirstStepUCViewModel::setEcommerceEnum(const ComboList& value) {
    if (value == ecommerceEnum_)
        return;
    ecommerceEnum_ = value;
    NotifyPropertyChanged("EcommerceEnum");
}

void WizardFirstStepUCViewModel::setERPEnum(const ComboList& value) {
    if (value == erpEnum_)
        return;
    erpEnum_ = value;
    NotifyPropertyChanged("ERPEnum");
}

void WizardFirstStepUCViewModel::setStateIsValid(bool value) {
    if (value == stateIsValid_)
        return;
    stateIsValid_ = value;
    NotifyPropertyChanged("StateIsValid");
}

void WizardFirstStepUCViewModel::EvaluateState() {
    if (!selectedeCommerceOption_)
        setSelectedeCommerceOption(defaultChoice(ecommerceEnum_));
    if (!selectedERPOption_)
        setSelectedERPOption(defaultChoice(erpEnum_));
    setStateIsValid(selectedeCommerceOption_ && selectedERPOption_);
}
