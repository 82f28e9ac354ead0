#pragma once

#include "Platform/ObservableList.h"
#include "ViewModels/StaticViewModel.h"
#include "ViewModels/StoreTreeViewModel.h"
#include "ViewModels/ViewModelBase.h"

#include <QCoro/QCoroTask>

#include <memory>

using StoreList = std::shared_ptr<Platform::ObservableList<StoreTreeViewModel>>;

// The shell's view model: the store menu and the configuration menu with their selections. Held by
// std::shared_ptr, so that the menu load, which nobody waits for, keeps it alive.
class MainPageViewModel : public ViewModelBase, public std::enable_shared_from_this<MainPageViewModel> {
public:
    MainPageViewModel();

    [[nodiscard]] const StoreList& Stores() const { return stores_; }
    void setStores(StoreList value) { stores_ = std::move(value); }
    [[nodiscard]] const StoreList& MenuConfigItems() const { return menuConfigItems_; }
    void setMenuConfigItems(StoreList value) { menuConfigItems_ = std::move(value); }
    [[nodiscard]] const std::shared_ptr<StoreTreeViewModel>& SelectedStore() const { return selectedStore_; }
    // A real store (not "Start", not "Wizzard") also becomes the facade's store context.
    void setSelectedStore(std::shared_ptr<StoreTreeViewModel> value);
    [[nodiscard]] const std::shared_ptr<StoreTreeViewModel>& SelectedConfigMenuItem() const {
        return selectedConfigMenuItem_;
    }
    void setSelectedConfigMenuItem(std::shared_ptr<StoreTreeViewModel> value);

    // What the store-list load is doing or why it failed, one line; absent once the stores are in.
    [[nodiscard]] const Text& LoadStatus() const { return loadStatus_; }
    void setLoadStatus(Text value);
    // True while the store list is being requested.
    [[nodiscard]] bool IsLoading() const { return isLoading_; }
    void setIsLoading(bool value);

    // The fixed entries "Start" and "Wizzard", and "Settings", with "Start" selected: the shell shows them
    // before it has read the stored settings. The load that follows puts the stores between them and
    // leaves the selection to the user.
    void ShowFixedEntries();

    // Builds both menus once per run: "Start", the service's stores with their value lists started,
    // "Wizzard"; "Settings"; then selects "Start". Everything up to the store list request happens before
    // the call returns.
    QCoro::Task<> GetStores();
    // The same with the service login given, which the context need not hold: the menu's requests go out
    // with it, and the context is left to whoever has replaced it since.
    QCoro::Task<> GetStores(StaticViewModel::Connection login);

    // The status lines of the store-list load.
    static inline const std::string NotSetText =
        "The service is not set yet: choose Settings and enter its address.";
    static inline const std::string NoAnswerPrefix = "The service did not answer";

    // The labels of the fixed menu entries, which also tell them apart from the stores.
    static constexpr const char* StartLabel = "Start";
    static constexpr const char* SettingsLabel = "Settings";
    static constexpr const char* WizardLabel = "Wizzard";

    // The glyphs of the menu entries.
    static constexpr char16_t StartGlyph = u'\uE8FC';
    static constexpr char16_t SettingsGlyph = u'\uE115';
    static constexpr char16_t StoreGlyph = u'\uE719';
    static constexpr char16_t WizardGlyph = u'\uE11F';

private:
    StoreList stores_;
    StoreList menuConfigItems_;
    std::shared_ptr<StoreTreeViewModel> selectedStore_;
    std::shared_ptr<StoreTreeViewModel> selectedConfigMenuItem_;
    Text loadStatus_;
    bool isLoading_ = false;
    bool fixedEntriesShown_ = false;
};
