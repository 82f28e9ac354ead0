/*
 * Supplies the wiring that several wizard steps have in common: progress lines tied to a step's
 * view model, and combo boxes that list entries by name. The step constructors call these helpers
 * once their form has created the widgets.
 */
#include "Views/Wizard/StepBindings.h"

#include "DataModel/ComboModel.h"
#include "Platform/Accessibility.h"
#include "Platform/ObservableListModel.h"

#include <QComboBox>
#include <QLabel>

namespace Views::Wizard {

using Platform::Binding;
using Platform::BindingMode;
using Platform::Property;

void BindProgress(Platform::BindingSet& bindings, WizardStepViewModel* viewModel, QLabel* busyText,
                  const QString& whileBusy, QLabel* messageText, QLabel* errorText) {
    // The lambdas below keep this raw pointer, so the view model must outlive the binding set.
    WizardStepViewModel* vm = viewModel;
    Platform::MakeMessageLine(busyText);
    Platform::MakeMessageLine(messageText);
    Platform::MakeMessageLine(errorText);
    // Turns a flag into a text: the line empties once IsBusy() is false. The text is captured by
    // value, because the binding outlives the caller's temporary string.
    bindings.Add(Binding{"IsBusy", Property([vm, whileBusy] { return vm->IsBusy() ? whileBusy : QString(); }),
                         Platform::TextOf(busyText)});
    bindings.Add(Binding{"Message", Property([vm] { return vm->Message(); }), Platform::TextOf(messageText)});
    bindings.Add(Binding{"Error", Property([vm] { return vm->Error(); }, [vm](Text v) { vm->setError(v); }),
                         Platform::TextOf(errorText), BindingMode::TwoWay});
}

void ShowEntryNames(QComboBox* box) {
    // An entry whose Name is unset shows as empty text.
    box->setModel(new Platform::ObservableListModel<ComboModel>(
        [](const ComboModel& entry) { return QString::fromStdString(entry.Name.value_or("")); }, box));
}

} // namespace Views::Wizard
