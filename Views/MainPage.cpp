#include "Views/MainPage.h"

#include "Platform/Accessibility.h"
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
    // A window that is about to be painted is painted first, bare; one that is hidden or minimised, or
    // whose paint does not come, does not wait for it.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible() || window()->isMinimized())
            Start();
    });
    QTimer::singleShot(FirstPaintPatience, this, [this] { Start(); });
}

void MainPage::paintEvent(QPaintEvent* event) {
    Page::paintEvent(event);
    if (!started_)
        QTimer::singleShot(0, this, [this] { Start(); });
}

void MainPage::Start() {
    if (std::exchange(started_, true))
        return;
    viewModel->ShowFixedEntries();
    // The menus' lists exist only now; bindings already applied showed none.
    if (Bindings->IsInitialized())
        Bindings->Update();
    // Reading the stored settings loads the credential store's library and waits for the desktop's
    // keyring: the fixed entries and the start page are shown before.
    QTimer::singleShot(0, this,
                       [this] { Platform::StartWithoutWaiting(FillContextAndLoadMenus(viewModel)); });
}

MainPage::~MainPage() {
    if (loadStateSubscription_)
        viewModel->PropertyChanged.Unsubscribe(*loadStateSubscription_);
}

void MainPage::InitializeComponent() {
    viewModel = std::make_shared<MainPageViewModel>();
    Resources().Insert("ObjectConverter", ObjectConverter);
    ui = std::make_unique<Ui::MainPage>();
    ui->setupUi(this);
    Platform::MakeMessageLine(ui->LoadStatusText);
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

    Bindings->Add(Binding{"LoadStatus", Property([vm] { return vm->LoadStatus(); }),
                          Platform::TextOf(ui->LoadStatusText)});
    connect(ui->OpenSettingsButton, &QPushButton::clicked, this, [this] { OpenSettingsButton_Click(); });
    // Subscribed after the bindings, so that the status line holds its new text when its area is laid out.
    Loading.Subscribe([this] {
        loadStateSubscription_ =
            viewModel->PropertyChanged.Subscribe([this](const void*, const std::optional<std::string>& name) {
                if (!name || name->empty() || *name == "LoadStatus" || *name == "IsLoading")
                    ShowLoadState();
            });
        ShowLoadState();
    });
    ShowLoadState();
}

void MainPage::ShowLoadState() {
    const bool open = ui->MySplitView->IsPaneOpen();
    const bool said = viewModel->LoadStatus().has_value();
    ui->LoadStatusArea->setVisible(open && (said || viewModel->IsLoading()));
    ui->LoadBusy->setVisible(viewModel->IsLoading());
    ui->OpenSettingsButton->setVisible(said && !viewModel->IsLoading());
}

void MainPage::OpenSettingsButton_Click() {
    Bindings->WriteBackPendingEdits();
    // As a click on the entry: both menus' selections then reach the view model the usual way.
    const QModelIndex settings = configMenu_->index(0);
    if (settings.isValid())
        ui->IconConfigListView->selectionModel()->setCurrentIndex(settings,
                                                                  QItemSelectionModel::ClearAndSelect);
}

void MainPage::BindMenu(QListView* menu, const MenuItems& items, const MenuSelection& selection) {
    Bindings->Add(Binding{items.path, Property(items.get), Platform::ItemsOf(menu), BindingMode::OneTime});
    Bindings->Add(Binding{selection.path, Property(selection.get, selection.set),
                          Platform::SelectedItemOf(menu), BindingMode::TwoWay, "ObjectConverter"});
}

QCoro::Task<> MainPage::FillContextAndLoadMenus(std::shared_ptr<MainPageViewModel> viewModel) {
    const StaticViewModel::Connection before = StaticViewModel::CurrentConnection();
    const StoredSettings::Values stored = co_await StoredSettings::Read();
    // The keyring may answer late: a connection made meanwhile (the wizard's) stays the context.
    if (StaticViewModel::CurrentConnection() == before) {
        StaticViewModel::TLUrl = stored.Url;
        StaticViewModel::TLUser = stored.User;
        StaticViewModel::TLPass = stored.Pass;
    }
    Platform::StartWithoutWaiting(viewModel->GetStores(
        StaticViewModel::Connection{stored.Url, stored.User, stored.Pass, std::nullopt}));
}

void MainPage::HamburgerButton_Click() {
    ui->MySplitView->SetIsPaneOpen(!ui->MySplitView->IsPaneOpen());
    ShowLoadState();
}

void MainPage::IconsListBox_SelectionChanged() {
    const StorePtr selected = viewModel->SelectedStore();
    // Stores inserted beside the selected entry re-announce its selection; its page stays as it is.
    if (!selected || selected == openedEntry_)
        return;
    openedEntry_ = selected;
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
    openedEntry_ = nullptr;
    clearSelection(ui->IconsListView);
}

} // namespace Views
