/*
 * Fills the settings page from the stored values and writes them back on a click. Reading starts
 * in the constructor, and both tasks hold the shared record, whose pointer the destructor clears,
 * so each looks at it again after its wait. Clicks during the reading are only counted.
 */
#include "ViewModels/SettingsViewModel.h"

#include "Platform/Tasks.h"
#include "ViewModels/StoredSettings.h"

SettingsViewModel::SettingsViewModel() : shared_(std::make_shared<Shared>(Shared{this})) {
    Platform::StartWithoutWaiting(load(shared_));
}

SettingsViewModel::~SettingsViewModel() {
    shared_->viewModel = nullptr;
}

void SettingsViewModel::set(Text& field, const Text& value, const char* name) {
    if (field == value)
        return;
    field = value;
    NotifyPropertyChanged(name);
}

void SettingsViewModel::Button_Click(const void*, const void*) {
    if (shared_->reading)
        ++shared_->savesWaiting;
    else
        Platform::StartWithoutWaiting(save(shared_));
}

QCoro::Task<> SettingsViewModel::load(std::shared_ptr<Shared> shared) {
    const StoredSettings::Values stored = co_await StoredSettings::Read();
    shared->reading = false;
    SettingsViewModel* self = shared->viewModel;
    if (!self)
        co_return;
    StoredSettings::ShowIn(*self, stored);
    // Saves start only after ShowIn has filled the fields; two early clicks give two saves here.
    for (; shared->savesWaiting > 0; --shared->savesWaiting)
        Platform::StartWithoutWaiting(save(shared));
}

QCoro::Task<> SettingsViewModel::save(std::shared_ptr<Shared> shared) {
    // The view model must still exist when a save starts; only after the wait may it be gone.
    const SettingsViewModel& self = *shared->viewModel;
    const std::optional<StoredSettings::WriteFailure> failure =
        co_await StoredSettings::Write(self.url_, self.user_, self.pass_);
    SettingsViewModel* vm = shared->viewModel;
    if (!vm)
        co_return;
    if (failure) {
        // The old message is cleared before the new one is set, so error and confirmation never
        // stand together.
        vm->setConfirmation(std::nullopt);
        vm->setError(failure->Message);
        vm->setErrorDetail(failure->Detail);
    } else {
        vm->setError(std::nullopt);
        vm->setErrorDetail(std::nullopt);
        vm->setConfirmation(SavedText);
    }
}
