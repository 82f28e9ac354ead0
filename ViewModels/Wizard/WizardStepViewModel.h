#pragma once

#include "DataModel/Types.h"
#include "ViewModels/ViewModelBase.h"

#include <memory>

// What the wizard steps that send requests share: their completion, their error text and whether a
// request of theirs is running. Requests that nobody awaits may outlive the step; they reach it through a
// Life that forgets the step when it goes.
class WizardStepViewModel : public ViewModelBase {
public:
    WizardStepViewModel();
    ~WizardStepViewModel() override;

    [[nodiscard]] bool StateIsValid() const { return stateIsValid_; }
    void setStateIsValid(bool value);
    [[nodiscard]] const Text& Error() const { return error_; }
    void setError(const Text& value);
    // True while at least one request of the step runs.
    [[nodiscard]] bool IsBusy() const { return running_ > 0; }

protected:
    // An entry counts as given unless it is absent or empty; blanks are an entry.
    [[nodiscard]] static bool isGiven(const Text& entry) { return entry && !entry->empty(); }
    // What a column property reads while the step has no record.
    static inline const Text noText{};

    struct Life {
        WizardStepViewModel* step; // null once the step is gone
    };

    // Keeps the step busy for as long as it lives; does nothing once the step is gone.
    class Running final {
    public:
        explicit Running(std::shared_ptr<Life> life);
        ~Running();
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

    private:
        std::shared_ptr<Life> life_;
    };

    [[nodiscard]] const std::shared_ptr<Life>& life() const { return life_; }
    // Stores a different value and notifies `name`; false when the value was held already.
    template <class V> bool change(V& held, const V& value, const char* name) {
        if (held == value)
            return false;
        held = value;
        NotifyPropertyChanged(name);
        return true;
    }
    // The step as its own type, or null once it is gone.
    template <class Step> [[nodiscard]] static Step* alive(const std::shared_ptr<Life>& life) {
        return static_cast<Step*>(life->step);
    }

private:
    void changeRunning(int by);

    bool stateIsValid_ = false;
    Text error_;
    int running_ = 0;
    std::shared_ptr<Life> life_;
};

// Defines the getter and the setter of a step property held in a column of the step's shared record
// (storeSettings_): without a record it reads `absent` and takes nothing.
#define TL_WIZARD_COLUMN(Step, type, name, column, absent)                                                   \
    type Step::name() const {                                                                                \
        return storeSettings_ ? storeSettings_->column : absent;                                             \
    }                                                                                                        \
    void Step::set##name(type value) {                                                                       \
        if (storeSettings_)                                                                                  \
            change(storeSettings_->column, value, #name);                                                    \
    }
