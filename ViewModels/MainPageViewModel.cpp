#include "ViewModels/MainPageViewModel.h"

#include "Platform/PackageFile.h"
#include "Platform/Tasks.h"
#include "ViewModels/StaticViewModel.h"
#include "ViewModels/StoredSettings.h"

#include <QString>

namespace {

std::string glyph(char16_t codePoint) {
    return QString(QChar(codePoint)).toStdString();
}

std::shared_ptr<StoreTreeViewModel> fixedEntry(const char* label, char16_t icon, Int32 ecommerceType) {
    auto entry = std::make_shared<StoreTreeViewModel>();
    entry->TL_STR_REL_NAME = std::string(label);
    entry->setIcon(glyph(icon));
    entry->TL_STR_ECTYPE = ecommerceType;
    return entry;
}

void pointStoreContextAt(const StoreTreeViewModel& store) {
    StaticViewModel::TL_STR_SAP_C_DB = store.TL_STR_SAP_C_DB;
    StaticViewModel::TL_STR_ID = store.TL_STR_ID;
    StaticViewModel::TL_STR_ERPTYPE = static_cast<EnERPType>(store.TL_STR_ERPTYPE);
    StaticViewModel::TL_STR_ECTYPE = static_cast<EnEcommerceType>(store.TL_STR_ECTYPE);
}

bool isFixedStoreEntry(const StoreTreeViewModel& entry) {
    return entry.TL_STR_REL_NAME == MainPageViewModel::StartLabel ||
           entry.TL_STR_REL_NAME == MainPageViewModel::WizardLabel;
}

// Starts the store's value-list reads, each with the store context of this moment.
void startLoaders(const std::shared_ptr<StoreTreeViewModel>& store) {
    using Platform::StartWithoutWaiting;
    StartWithoutWaiting(store->GetBPs());
    StartWithoutWaiting(store->GetSalesEmployee());
    StartWithoutWaiting(store->GetBPGrous());
    StartWithoutWaiting(store->GetPriceLists());
    StartWithoutWaiting(store->GetItemCodeFields());
    StartWithoutWaiting(store->GetOrderFields(static_cast<EnDocuments>(store->TL_STR_OR_DTU), 0));
    StartWithoutWaiting(store->GetOrderFields(static_cast<EnDocuments>(store->TL_STR_OR_DTUP), 1));
    // Without a document kind there is no order-field list to ask for.
    if (store->TL_STR_OR_PAS)
        StartWithoutWaiting(store->GetOrderFields(static_cast<EnDocuments>(*store->TL_STR_OR_PAS), 2));
    StartWithoutWaiting(store->GetTaxCodesFields());
    StartWithoutWaiting(store->GetFreights());
    StartWithoutWaiting(store->GetPaymentTerms());
}

void setWarehouseSwitch(StoreTreeViewModel& store) {
    switch (store.TL_STR_WH_LEVL) {
    case 0:
        store.setWhLvlAvailable(true);
        break;
    case 1:
        store.setWhLvlStock(true);
        break;
    case 2:
        store.setWhLvlCustom(true);
        break;
    default:
        break;
    }
}

} // namespace

MainPageViewModel::MainPageViewModel() : selectedStore_(std::make_shared<StoreTreeViewModel>()) {}

void MainPageViewModel::setSelectedStore(std::shared_ptr<StoreTreeViewModel> value) {
    if (value == selectedStore_)
        return;
    selectedStore_ = std::move(value);
    if (selectedStore_ && !isFixedStoreEntry(*selectedStore_))
        pointStoreContextAt(*selectedStore_);
    NotifyPropertyChanged(std::string("SelectedStore"));
}

void MainPageViewModel::setSelectedConfigMenuItem(std::shared_ptr<StoreTreeViewModel> value) {
    if (value == selectedConfigMenuItem_)
        return;
    selectedConfigMenuItem_ = std::move(value);
    NotifyPropertyChanged(std::string("SelectedConfigMenuItem"));
}

QCoro::Task<> MainPageViewModel::GetStores() {
    const auto keep = weak_from_this().lock();
    setStores(std::make_shared<Platform::ObservableList<StoreTreeViewModel>>(
        List<StoreTreeViewModel>{fixedEntry(StartLabel, StartGlyph, 0)}));
    setMenuConfigItems(std::make_shared<Platform::ObservableList<StoreTreeViewModel>>(
        List<StoreTreeViewModel>{fixedEntry(SettingsLabel, SettingsGlyph, 0)}));

    if (StaticViewModel::TLUrl != StoredSettings::NotGiven) {
        try {
            const ListPtr<StoreTreeViewModel> stores = co_await StaticViewModel::GetStores();
            if (!stores)
                throw std::runtime_error("The service sent no store list");
            for (const auto& store : *stores) {
                pointStoreContextAt(*store);
                startLoaders(store);
                setWarehouseSwitch(*store);
                store->setIcon(glyph(StoreGlyph));
                stores_->push_back(store);
                if (!store->DocumentStoreProc()) {
                    try {
                        store->setDocumentStoreProc(
                            Platform::PackageFile::ReadText("Assets\\StoreProcedure.txt"));
                    } catch (const Platform::PackageFileError&) {
                        // listed without its procedure text
                    }
                }
            }
        } catch (const std::exception&) {
            // the stores listed so far stay; the menu is closed as usual
        }
    }

    stores_->push_back(fixedEntry(WizardLabel, WizardGlyph, -1));
    setSelectedStore(stores_->at(0));
}
