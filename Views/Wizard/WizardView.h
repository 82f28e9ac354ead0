#pragma once

#include "Platform/Binding.h"
#include "Platform/MemberPath.h"
#include "Platform/Page.h"
#include "ViewModels/Converters.h"
#include "ViewModels/Wizard/WizardViewModel.h"

#include <memory>

namespace Ui {
class WizardView;
}

namespace Views::Wizard {

// The setup wizard: the list of its five steps and the area that shows the chosen step's control. A step
// can be chosen while every step before it is complete. Opens on the first step.
class WizardView final : public Platform::Page {
public:
    WizardView();
    ~WizardView() override;

    // The page's data context.
    [[nodiscard]] const std::shared_ptr<WizardViewModel>& ViewModel() const { return viewModel; }

    void ListBox_SelectionChanged();

private:
    template <class M> using StepPath = std::unique_ptr<Platform::MemberPath<M>>;

    template <class M>
    [[nodiscard]] StepPath<M> BindStep(const char* member, Ref<M> (*get)(const WizardViewModel&), int step);

    std::shared_ptr<Converters> ObjectConverter = std::make_shared<Converters>();
    std::unique_ptr<Ui::WizardView> ui;
    std::shared_ptr<WizardViewModel> viewModel;
    std::unique_ptr<Platform::BindingSet> Bindings;
    StepPath<WizardTLServiceUCViewModel> tlServicePath_;
    StepPath<WizardFirstStepUCViewModel> firstPath_;
    StepPath<WizardSecondStepUCViewModel> secondPath_;
    StepPath<WizardThirdStepUCViewModel> thirdPath_;
};

} // namespace Views::Wizard
