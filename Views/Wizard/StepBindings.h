#pragma once

#include "Platform/Binding.h"
#include "ViewModels/Wizard/WizardStepViewModel.h"

#include <QString>

class QComboBox;
class QLabel;

namespace Views::Wizard {

// The busy line (`whileBusy` while a request of the step runs), the success line and the error text of a
// step.
void BindProgress(Platform::BindingSet& bindings, WizardStepViewModel* viewModel, QLabel* busyText,
                  const QString& whileBusy, QLabel* messageText, QLabel* errorText);

// Gives a combo box a model that shows choice-list entries by their names.
void ShowEntryNames(QComboBox* box);

} // namespace Views::Wizard
