#pragma once

#include "DataModel/Types.h"
#include "ViewModels/StaticViewModel.h"
#include "ViewModels/Wizard/WizardStepViewModel.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

// Wizard step 1: the integration service's address, user and password, tested by requesting a token.
// Shows the stored settings once they are read (nothing while the address is not given yet). An entry
// changed after the test makes the step incomplete again.
class WizardTLServiceUCViewModel final : public WizardStepViewModel {
public:
    WizardTLServiceUCViewModel();

    [[nodiscard]] const Text& Url() const { return url_; }
    void setUrl(const Text& value);
    [[nodiscard]] const Text& User() const { return user_; }
    void setUser(const Text& value);
    [[nodiscard]] const Text& Pass() const { return pass_; }
    void setPass(const Text& value);

    // The login that the step checked and the token that the service gave it; absent while the step is
    // not complete. The wizard's requests to the service go out with it alone.
    [[nodiscard]] std::optional<StaticViewModel::Connection> Checked() const;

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
    StaticViewModel::Connection checked_;
};
