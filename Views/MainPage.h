#pragma once

#include "Platform/Binding.h"
#include "Platform/Frame.h"
#include "Platform/ObservableListModel.h"
#include "Platform/Page.h"
#include "ViewModels/Converters.h"
#include "ViewModels/MainPageViewModel.h"

#include <QPointer>

#include <functional>
#include <optional>

#include <memory>

class QListView;

namespace Ui {
class MainPage;
}

namespace Views {

// The shell: the store menu and the configuration menu in a side pane, and the content frame in which
// they open their pages. Lives for the whole run. Its fixed menu entries and the start page show as soon
// as the bare shell has been painted (at once when it is not to be painted); then the stored settings are
// read and the stores loaded.
class MainPage final : public Platform::Page {
public:
    MainPage();
    ~MainPage() override;

    // The shell's content frame, through which the other pages navigate and go back.
    static inline QPointer<Platform::Frame> MainPageFrame;

    // The page's data context.
    [[nodiscard]] const std::shared_ptr<MainPageViewModel>& ViewModel() const { return viewModel; }

    void HamburgerButton_Click();
    void IconsListBox_SelectionChanged();
    void IconsSettingsListView_SelectionChanged();
    // The settings entry beside a line that says why no store came.
    void OpenSettingsButton_Click();

    // How long the shell waits for its first paint before it shows its menus all the same.
    static constexpr int FirstPaintPatience = 500; // ms

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    using MenuModel = Platform::ObservableListModel<StoreTreeViewModel>;

    // A menu's entries are bound once; its selected entry both ways.
    struct MenuItems {
        const char* path;
        std::function<StoreList()> get;
    };
    struct MenuSelection {
        const char* path;
        std::function<std::shared_ptr<StoreTreeViewModel>()> get;
        std::function<void(std::shared_ptr<StoreTreeViewModel>)> set;
    };

    void InitializeComponent();
    void BindMenu(QListView* menu, const MenuItems& items, const MenuSelection& selection);
    static QCoro::Task<> FillContextAndLoadMenus(std::shared_ptr<MainPageViewModel> viewModel);
    // The busy bar, the status line and the settings entry beside it follow the load.
    void ShowLoadState();
    // The fixed entries, then the reading of the stored settings and the load; once.
    void Start();

    std::shared_ptr<Converters> ObjectConverter = std::make_shared<Converters>();
    std::shared_ptr<MainPageViewModel> viewModel;
    std::unique_ptr<Ui::MainPage> ui;
    MenuModel* configMenu_ = nullptr;
    std::unique_ptr<Platform::BindingSet> Bindings;
    std::optional<Platform::PropertyChangedEvent::Token> loadStateSubscription_;
    bool started_ = false;
    // The store-menu entry whose page the frame shows.
    std::shared_ptr<StoreTreeViewModel> openedEntry_;
};

} // namespace Views
