// Opening the wizard page from the store menu, up to its first paint with all five step controls made,
// against opening the settings page from the configuration menu the same way; then choosing each step of an
// open wizard once more, against the first open. Runs offscreen, on settings and a credential store of its
// own.
#include "bench/Measure.h"
#include "bench/RunUntil.h"

#include "Platform/ContentPresenter.h"
#include "Platform/CredentialStore.h"
#include "Platform/ListItems.h"
#include "Views/MainPage.h"
#include "Views/PageTypes.h"
#include "Views/Wizard/WizardView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int Runs = 21;

// Notes every paint of a widget inside `within`.
class PaintWatch final : public QObject {
public:
    explicit PaintWatch(QApplication& app) { app.installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && within && watched->isWidgetType() &&
            (watched == within || within->isAncestorOf(static_cast<QWidget*>(watched))))
            painted = true;
        return false;
    }
    QWidget* within = nullptr;
    bool painted = false;
};

bool clickEntry(QListView* menu, const char* label) {
    const QModelIndexList found = menu->model()->match(menu->model()->index(0, 0), Qt::DisplayRole,
                                                       QString::fromLatin1(label), 1, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    QTest::mouseClick(menu->viewport(), Qt::LeftButton, {}, menu->visualRect(found.first()).center());
    return true;
}

double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double msSince(const QElapsedTimer& t) {
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QApplication app(argc, argv);
    Platform::SetCurrentCredentialStore(std::make_shared<Platform::InMemoryCredentialStore>());
    Views::RegisterPageTypes(Platform::TypeRegistry::Default());
    PaintWatch watch(app);

    Views::MainPage shell;
    shell.resize(1100, 700);
    shell.show();
    auto* storeMenu = shell.findChild<QListView*>("IconsListView");
    auto* configMenu = shell.findChild<QListView*>("IconConfigListView");
    auto* frame = shell.findChild<Platform::Frame*>("MyFrame");
    Bench::RunUntil([&] { return storeMenu->model()->rowCount() == 2; }); // "Start" and "Wizzard"

    // From the click on the menu entry to the first paint of the page it opens.
    const auto open = [&](QListView* menu, const char* entry) {
        if (!clickEntry(storeMenu, "Start"))
            std::exit(1);
        Bench::RunUntil([&] { return frame->CurrentPageType() == "Views::TradeloomStart"; });
        QCoreApplication::processEvents();
        watch.within = nullptr;
        QElapsedTimer t;
        t.start();
        if (!clickEntry(menu, entry))
            std::exit(1);
        watch.within = frame->Content();
        watch.painted = false;
        Bench::RunUntil([&] { return watch.painted; });
        return msSince(t);
    };

    std::vector<double> settingsTimes, wizardTimes, reshowTimes;
    for (int run = 0; run < Runs; ++run) {
        settingsTimes.push_back(open(configMenu, "Settings"));
        wizardTimes.push_back(open(storeMenu, "Wizzard"));

        auto* page = dynamic_cast<Views::Wizard::WizardView*>(frame->Content());
        auto* steps = page->findChild<QListWidget*>("StepList");
        WizardViewModel& vm = *page->ViewModel();
        // Every step can be chosen: the later steps count as complete.
        const auto choose = [&](int row) {
            if (row == 1)
                vm.TLServiceVM()->setStateIsValid(true);
            if (row == 3)
                vm.SecondVM()->setStateIsValid(true);
            if (row == 4)
                vm.ThirdVM()->setStateIsValid(true);
            QCoreApplication::processEvents();
            QElapsedTimer t;
            t.start();
            QTest::mouseClick(steps->viewport(), Qt::LeftButton, {},
                              steps->visualItemRect(steps->item(row)).center());
            watch.within = vm.SelectedUC().get();
            watch.painted = false;
            Bench::RunUntil([&] { return watch.painted; });

            return msSince(t);
        };
        for (int row = 1; row < 5; ++row)
            (void)choose(row); // the first showing of steps 2 to 5
        double reshow = 0;
        for (int row = 0; row < 5; ++row)
            reshow += choose(row);
        reshowTimes.push_back(reshow);
    }

    const double wizard = median(wizardTimes);
    const double settings = median(settingsTimes);
    std::printf("wizard_open_ms %.2f\n", wizard);
    std::printf("settings_open_ms %.2f\n", settings);
    std::printf("ratio_wizard_settings %.2f\n", wizard / settings);
    std::printf("wizard_reshow_all_ms %.2f\n", median(reshowTimes));
    std::printf("ratio_reshow_open %.2f\n", median(reshowTimes) / wizard);
    return 0;
}
