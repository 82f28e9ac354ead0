#pragma once

#include "DataModel/Types.h"
#include "ViewModels/ViewModelBase.h"

#include <QCoro/QCoroTask>

#include <memory>

// The service-settings page: shows the stored service settings and stores them again.
class SettingsViewModel final : public ViewModelBase {
public:
    SettingsViewModel();
    ~SettingsViewModel() override;

    [[nodiscard]] const Text& Url() const { return url_; }
    void setUrl(const Text& value) { set(url_, value, "Url"); }
    [[nodiscard]] const Text& User() const { return user_; }
    void setUser(const Text& value) { set(user_, value, "User"); }
    [[nodiscard]] const Text& Pass() const { return pass_; }
    void setPass(const Text& value) { set(pass_, value, "Pass"); }
    // Why the last save did not store the password; absent after a save that did.
    [[nodiscard]] const Text& Error() const { return error_; }
    void setError(const Text& value) { set(error_, value, "Error"); }
    // The credential store's own words on that failure.
    [[nodiscard]] const Text& ErrorDetail() const { return errorDetail_; }
    void setErrorDetail(const Text& value) { set(errorDetail_, value, "ErrorDetail"); }
    // Says that the last save stored everything and when it takes effect; absent otherwise.
    [[nodiscard]] const Text& Confirmation() const { return confirmation_; }
    void setConfirmation(const Text& value) { set(confirmation_, value, "Confirmation"); }

    static inline const std::string SavedText =
        "The settings were saved. The client connects with them from its next start.";

    // Stores Url, User and Pass. A click while the stored settings are still being read is carried out once
    // they are in.
    void Button_Click(const void* sender = nullptr, const void* e = nullptr);

private:
    // What the reading and saving tasks share with the view model; they may outlive it.
    struct Shared {
        SettingsViewModel* viewModel;
        bool reading = true;
        int savesWaiting = 0;
    };

    static QCoro::Task<> load(std::shared_ptr<Shared> shared);
    static QCoro::Task<> save(std::shared_ptr<Shared> shared);
    void set(Text& field, const Text& value, const char* name);

    Text url_;
    Text user_;
    Text pass_;
    Text error_;
    Text errorDetail_;
    Text confirmation_;
    std::shared_ptr<Shared> shared_;
};
