/*
 * Drives the main page's store list, settings menu, selection and load status. ShowFixedEntries
 * can put up the fixed entries before a login; GetStores then slots the stores in between them, or
 * builds the lists itself if that was not done. For each listed store it points the shared store
 * context at that store, starts the value-list reads and inserts the entry. Those reads use the
 * context of the moment they start, so the order of these steps matters.
 */
#include "ViewModels/MainPageViewModel.h"

#include "Platform/PackageFile.h"
#include "Platform/Tasks.h"
#include "ViewModels/StaticViewModel.h"
#include "ViewModels/StoreContext.h"
#include "ViewModels/StoredSettings.h"

#include <QString>

namespace {

// Turns one UTF-16 unit into UTF-8 text, so an icon must have a code point that fits in a single
// unit.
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

// Fixed entries are recognized by their label alone, so a change of label has to go through the
// constants that fixedEntry is given too.
bool isFixedStoreEntry(const StoreTreeViewModel& entry) {
    return entry.TL_STR_REL_NAME == MainPageViewModel::StartLabel ||
           entry.TL_STR_REL_NAME == MainPageViewModel::WizardLabel;
}

// Starts the store's value-list reads, each with the store context of this moment.
void startLoaders(const std::shared_ptr<StoreTreeViewModel>& store) {
    using Platform::StartWithoutWaiting;
    // None of these reads is waited for, so one slow list does not hold up the others or the next
    // store.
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

// Turns on the switch that matches the stored level, for example level 1 sets the stock switch. It
// turns none off, and a level outside 0 to 2 changes nothing.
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

// The one line that says why no store came; absent when the list came.
Text failureLine(const StaticViewModel::StoresRead& read, const std::string& address) {
    // The checks run from the earliest cause to the latest: no exchange, refused credentials,
    // another refusal, then the store list itself. Status 401 gives the user-or-password line,
    // while another status with a refusal text gives "The service refused the login". The 400 and
    // 401 branch relies on Refusal being set.
    if (read.Stores.Succeeded())
        return std::nullopt;
    if (read.Token.NoExchange)
        return ServiceProtocol::ExchangeFailure(address, *read.Token.NoExchange);
    if (read.Token.Status == 400 || read.Token.Status == 401)
        return "The service did not accept the user or password (" + *read.Token.Refusal + ")";
    if (read.Token.Refusal)
        return "The service refused the login: " + *read.Token.Refusal;
    const std::string& reason = *read.Stores.Failure;
    // A reason with this prefix is shown as it stands, without a second introduction in front.
    return reason.starts_with(MainPageViewModel::NoAnswerPrefix)
               ? reason
               : "The store list could not be loaded: " + reason;
}

} // namespace

// Starts with a blank entry, so SelectedStore is not null before the first selection. No store
// context is set for it.
MainPageViewModel::MainPageViewModel() : selectedStore_(std::make_shared<StoreTreeViewModel>()) {}

void MainPageViewModel::setSelectedStore(std::shared_ptr<StoreTreeViewModel> value) {
    if (value == selectedStore_)
        return;
    selectedStore_ = std::move(value);
    // The context moves before the notification, so listeners that start reads address the new
    // store. Null or a fixed entry leaves the context where it was.
    if (selectedStore_ && !isFixedStoreEntry(*selectedStore_))
        PointStoreContextAt(*selectedStore_);
    NotifyPropertyChanged(std::string("SelectedStore"));
}

void MainPageViewModel::setSelectedConfigMenuItem(std::shared_ptr<StoreTreeViewModel> value) {
    if (value == selectedConfigMenuItem_)
        return;
    selectedConfigMenuItem_ = std::move(value);
    NotifyPropertyChanged(std::string("SelectedConfigMenuItem"));
}

void MainPageViewModel::setLoadStatus(Text value) {
    if (value == loadStatus_)
        return;
    loadStatus_ = std::move(value);
    NotifyPropertyChanged(std::string("LoadStatus"));
}

void MainPageViewModel::setIsLoading(bool value) {
    if (value == isLoading_)
        return;
    isLoading_ = value;
    NotifyPropertyChanged(std::string("IsLoading"));
}

// Does nothing once a store list exists, so a call during or after GetStores cannot replace the
// stores already listed.
void MainPageViewModel::ShowFixedEntries() {
    if (stores_)
        return;
    setStores(std::make_shared<Platform::ObservableList<StoreTreeViewModel>>(List<StoreTreeViewModel>{
        fixedEntry(StartLabel, StartGlyph, 0), fixedEntry(WizardLabel, WizardGlyph, -1)}));
    setMenuConfigItems(std::make_shared<Platform::ObservableList<StoreTreeViewModel>>(
        List<StoreTreeViewModel>{fixedEntry(SettingsLabel, SettingsGlyph, 0)}));
    // Tells GetStores to keep these lists, insert before the last entry and leave the selection
    // alone.
    fixedEntriesShown_ = true;
    setSelectedStore(stores_->at(0));
}

QCoro::Task<> MainPageViewModel::GetStores() {
    // The connection is passed by value, so this load keeps the login it was started with.
    return GetStores(StaticViewModel::CurrentConnection());
}

QCoro::Task<> MainPageViewModel::GetStores(StaticViewModel::Connection login) {
    // Keeps the view model alive while the coroutine is suspended. If no shared_ptr owns the
    // object, lock gives null instead of throwing, and the caller must keep it alive.
    const auto keep = weak_from_this().lock();
    if (!fixedEntriesShown_) {
        setStores(std::make_shared<Platform::ObservableList<StoreTreeViewModel>>(
            List<StoreTreeViewModel>{fixedEntry(StartLabel, StartGlyph, 0)}));
        setMenuConfigItems(std::make_shared<Platform::ObservableList<StoreTreeViewModel>>(
            List<StoreTreeViewModel>{fixedEntry(SettingsLabel, SettingsGlyph, 0)}));
    }
    // Where the stores go: before "Wizzard" when it is shown already.
    const auto place = [this] { return fixedEntriesShown_ ? stores_->size() - 1 : stores_->size(); };

    if (login.Url == StoredSettings::NotGiven) {
        setLoadStatus(NotSetText);
    } else {
        // Copied before login is moved into the connection below, because failureLine still needs
        // the address after the read.
        const std::string address = login.Url.value_or("");
        setLoadStatus("Connecting to " + address + "...");
        setIsLoading(true);
        try {
            const auto connection = std::make_shared<StaticViewModel::Connection>(std::move(login));
            const StaticViewModel::StoresRead read = co_await StaticViewModel::TryGetStores(connection);
            setIsLoading(false);
            // On success failureLine returns nothing, which removes the "Connecting" line.
            setLoadStatus(failureLine(read, address));
            const ListPtr<StoreTreeViewModel>& stores = read.Stores.Value;
            if (!stores)
                throw std::runtime_error("The service sent no store list");
            // The value lists go to the service that listed the stores.
            const StaticViewModel::ConnectionScope scope(*connection);
            // The loop contains no co_await, so the store context set for one store cannot be
            // changed by other code resuming between its steps.
            for (const auto& store : *stores) {
                // Must come before startLoaders, or the reads would ask for the previous store's
                // lists.
                PointStoreContextAt(*store);
                startLoaders(store);
                setWarehouseSwitch(*store);
                store->setIcon(glyph(StoreGlyph));
                // Inserted after its icon and warehouse switch are set, so the list receives an
                // entry that is ready to show.
                stores_->insert(place(), store);
                // The packaged text is a default for stores that have none. The inner catch keeps
                // an unreadable file from ending the loop for the remaining stores.
                if (!store->DocumentStoreProc()) {
                    try {
                        store->setDocumentStoreProc(
                            Platform::PackageFile::ReadText("Assets\\StoreProcedure.txt"));
                    } catch (const Platform::PackageFileError&) {
                        // listed without its procedure text
                    }
                }
            }
        } catch (const std::exception& e) {
            // The stores listed so far stay; the menu is closed as usual.
            setIsLoading(false);
            // After a failed read the status already holds the precise reason from failureLine,
            // which this general line must not replace.
            if (!loadStatus_)
                setLoadStatus("The store list could not be loaded: " + std::string(e.what()));
        }
    }

    // Once the user could choose, the load does not move the selection away from what was chosen.
    if (fixedEntriesShown_)
        co_return;
    // Reached after a failed load or a missing address too, so the page still gets its last entry
    // and a selection.
    stores_->push_back(fixedEntry(WizardLabel, WizardGlyph, -1));
    setSelectedStore(stores_->at(0));
}
