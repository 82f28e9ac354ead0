#pragma once

#include "DataModel/Types.h"
#include "ViewModels/Wizard/WizardStepViewModel.h"

#include <QCoro/QCoroTask>

#include <memory>

// Wizard step 1: the integration service's address, user and password, tested by requesting a token.
// Shows the stored settings once they are read (nothing while the address is not given yet).
class WizardTLServiceUCViewModel final : public WizardStepViewModel {
public:
    WizardTLServiceUCViewModel();

    [[nodiscard]] const Text& Url() const { return url_; }
    void setUrl(const Text& value);
    [[nodiscard]] const Text& User() const { return user_; }
    void setUser(const Text& value);
    [[nodiscard]] const Text& Pass() const { return pass_; }
    void setPass(const Text& value);

    // The button: with every entry given, starts Connect without waiting; otherwise the step is not
    // complete and nothing is sent.
    void OnClick(const void* sender = nullptr, const void* e = nullptr);
    // Makes the entries the facade's connection context and requests a token; the step is complete when
    // one came. Completes when the request has been answered.
    QCoro::Task<> Connect();

private:
    static QCoro::Task<> load(std::shared_ptr<Life> life);
    static QCoro::Task<> connect(std::shared_ptr<Life> life);

    Text url_;
    Text user_;
    Text pass_;
};
