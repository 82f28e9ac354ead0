#pragma once

#include "DataModel/Types.h"
#include "ViewModels/ViewModelBase.h"

#include <memory>
#include <string>

class RESTClient;

// What the wizard steps that send requests share: their completion, their error text, the line that says
// how the last attempt succeeded, and whether a request of theirs is running. Requests that nobody awaits may
// outlive the step; they reach it through a Life that forgets the step when it goes.
class WizardStepViewModel : public ViewModelBase {
public:
    WizardStepViewModel();
    ~WizardStepViewModel() override;

    [[nodiscard]] bool StateIsValid() const { return stateIsValid_; }
    // A step that is no longer complete no longer says that it succeeded.
    void setStateIsValid(bool value);
    [[nodiscard]] const Text& Error() const { return error_; }
    void setError(const Text& value);
    // What the last attempt achieved and what to do next; absent until one succeeded.
    [[nodiscard]] const Text& Message() const { return message_; }
    void setMessage(const Text& value);
    // True while at least one request of the step runs.
    [[nodiscard]] bool IsBusy() const { return running_ > 0; }

    // The reason phrase of a failed reply, or its status where it has none (as in every HTTP/2 reply).
    [[nodiscard]] static std::string ReasonOf(const RESTClient& client);
    // The same, then " - " and the reply's body where a message may quote it.
    [[nodiscard]] static std::string FailureOf(const RESTClient& client);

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

    // An entry that the step checks was changed: what was checked no longer holds.
    void EntryChanged();
    // Counts the changes of checked entries, so that a check can tell whether its entries still stand.
    [[nodiscard]] unsigned EntryEdits() const { return entryEdits_; }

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
    Text message_;
    unsigned entryEdits_ = 0;
    int running_ = 0;
    std::shared_ptr<Life> life_;
};

// Defines the getter and the setter of a step property held in a column of the step's shared record
// (storeSettings_): without a record it reads `absent` and takes nothing. A `checked` entry that changes
// makes the step incomplete.
#define TL_WIZARD_COLUMN(Step, type, name, column, absent, checked)                                          \
    type Step::name() const {                                                                                \
        return storeSettings_ ? storeSettings_->column : absent;                                             \
    }                                                                                                        \
    void Step::set##name(type value) {                                                                       \
        if (storeSettings_ && change(storeSettings_->column, value, #name) && (checked))                     \
            EntryChanged();                                                                                  \
    }
