#pragma once

#include "Platform/UserControl.h"

namespace Views::Wizard::BigCommerce {

// The shop step of a BigCommerce shop: nothing yet, and nothing shows it.
class WizardSecondStepUC final : public Platform::UserControl {
public:
    WizardSecondStepUC() = default;
};

} // namespace Views::Wizard::BigCommerce
