#include "Views/MainPage.h"

#include "Platform/Tasks.h"
#include "ViewModels/StaticViewModel.h"
#include "ViewModels/StoredSettings.h"
#include "Views/Glyphs.h"
#include "Views/Magento/MagentoPage.h"
#include "Views/Tradeloom/SettingsPage.h"
#include "Views/TradeloomStart.h"
#include "Views/Wizard/WizardView.h"
#include "ui_MainPage.h"

#include <QItemSelectionModel>
#include <QTimer>

#include <utility>

namespace Views {

using Platform::Binding;
using Platform::BindingMode;
using Platform::Property;
using StorePtr = std::shared_ptr<StoreTreeViewModel>;

namespace {

// The menu entry's label beside the icon of its glyph.
std::unique_ptr<Platform::ObservableListModel<StoreTreeViewModel>> menuModel(QObject* parent) {
    auto model = std::make_unique<Platform::ObservableListModel<StoreTreeViewModel>>(
        [](const StoreTreeViewModel& entry) {
            return QString::fromStdString(entry.TL_STR_REL_NAME.value_or(""));
        },
        parent);
    model->SetIcon([](const StoreTreeViewModel& entry) { return GlyphIcon(entry.Icon()); });
    return model;
}

// Leaves the menu without a selection; its two-way binding then writes an absent entry.
void clearSelection(QListView* menu) {
    menu->selectionModel()->clear();
}

} // namespace

MainPage::MainPage() {
    StoredSettings::EnsureContainer();
    InitializeComponent();
    MainPageFrame = ui->MyFrame;
}

MainPage::~MainPage() = default;

void MainPage::InitializeComponent() {
    viewModel = std::make_shared<MainPageViewModel>();
    Resources().Insert("ObjectConverter", ObjectConverter);
    ui = std::make_unique<Ui::MainPage>();
    ui->setupUi(this);
    ui->MySplitView->SetIsPaneOpen(true);
    ui->HamburgerButton->setIcon(HamburgerIcon());

    ui->IconsListView->setModel(menuModel(ui->IconsListView).release());
    configMenu_ = menuModel(ui->IconConfigListView).release();
    ui->IconConfigListView->setModel(configMenu_);

    MainPageViewModel* vm = viewModel.get();
    Bindings = std::make_unique<Platform::BindingSet>(*this, viewModel);
    BindMenu(ui->IconsListView, {"Stores", [vm] { return vm->Stores(); }},
             {"SelectedStore", [vm] { return vm->SelectedStore(); },
              [vm](StorePtr entry) { vm->setSelectedStore(std::move(entry)); }});
    BindMenu(ui->IconConfigListView, {"MenuConfigItems", [vm] { return vm->MenuConfigItems(); }},
             {"SelectedConfigMenuItem", [vm] { return vm->SelectedConfigMenuItem(); },
              [vm](StorePtr entry) { vm->setSelectedConfigMenuItem(std::move(entry)); }});

    connect(ui->IconsListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { IconsListBox_SelectionChanged(); });
    connect(ui->IconConfigListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { IconsSettingsListView_SelectionChanged(); });
    connect(ui->HamburgerButton, &QToolButton::clicked, this, [this] { HamburgerButton_Click(); });
}

void MainPage::paintEvent(QPaintEvent* event) {
    Page::paintEvent(event);
    if (std::exchange(painted_, true))
        return;
    // Reading the stored settings loads the credential store's library and reaches the desktop's keyring,
    // which would hold back the window: they are read as soon as the shell has been painted once.
    QTimer::singleShot(0, this,
                       [this] { Platform::StartWithoutWaiting(FillContextAndLoadMenus(viewModel, this)); });
}

void MainPage::BindMenu(QListView* menu, const MenuItems& items, const MenuSelection& selection) {
    Bindings->Add(Binding{items.path, Property(items.get), Platform::ItemsOf(menu), BindingMode::OneTime});
    Bindings->Add(Binding{selection.path, Property(selection.get, selection.set),
                          Platform::SelectedItemOf(menu), BindingMode::TwoWay, "ObjectConverter"});
}

QCoro::Task<> MainPage::FillContextAndLoadMenus(std::shared_ptr<MainPageViewModel> viewModel,
                                                QPointer<MainPage> page) {
    const StoredSettings::Values stored = co_await StoredSettings::Read();
    StaticViewModel::TLUrl = stored.Url;
    StaticViewModel::TLUser = stored.User;
    StaticViewModel::TLPass = stored.Pass;
    Platform::StartWithoutWaiting(viewModel->GetStores());
    // The menus' lists exist only now; bindings already applied showed none.
    if (page && page->Bindings->IsInitialized())
        page->Bindings->Update();
}

void MainPage::HamburgerButton_Click() {
    ui->MySplitView->SetIsPaneOpen(!ui->MySplitView->IsPaneOpen());
}

void MainPage::IconsListBox_SelectionChanged() {
    const StorePtr selected = viewModel->SelectedStore();
    if (!selected)
        return;
    if (selected->TL_STR_ECTYPE == -1)
        ui->MyFrame->Navigate<Wizard::WizardView>();
    else if (selected->TL_STR_ECTYPE == 0)
        ui->MyFrame->Navigate<TradeloomStart>();
    else if (selected->TL_STR_ECTYPE == 1)
        ui->MyFrame->Navigate<Magento::MagentoPage>(QVariant::fromValue(viewModel));
    clearSelection(ui->IconConfigListView);
}

void MainPage::IconsSettingsListView_SelectionChanged() {
    const QModelIndexList rows = ui->IconConfigListView->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    const StorePtr entry = configMenu_->ItemAt(rows.first().row());
    if (entry && entry->TL_STR_REL_NAME == MainPageViewModel::SettingsLabel)
        ui->MyFrame->Navigate<Tradeloom::SettingsPage>();
    clearSelection(ui->IconsListView);
}

} // namespace Views
