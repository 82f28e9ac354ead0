#pragma once

#include "Platform/Binding.h"
#include "Platform/Page.h"
#include "ViewModels/SettingsViewModel.h"

#include <memory>

namespace Ui {
class SettingsPage;
}

namespace Views::Tradeloom {

// The service settings: address, user and password of the integration service, and a save button.
class SettingsPage final : public Platform::Page {
public:
    SettingsPage();
    ~SettingsPage() override;

    // The page's data context.
    [[nodiscard]] const std::shared_ptr<SettingsViewModel>& ViewModel() const { return viewModel; }

private:
    // The button's command: what is typed in the box that still has the focus is saved too.
    void Save();

    std::shared_ptr<SettingsViewModel> viewModel;
    std::unique_ptr<Ui::SettingsPage> ui;
    std::unique_ptr<Platform::BindingSet> Bindings;
};

} // namespace Views::Tradeloom
