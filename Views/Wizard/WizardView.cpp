/*
 * Runs the wizard page: a list of five named steps beside a frame that shows the control of the
 * chosen one. Selecting a row looks its name up in StepItems and gives the number to
 * WizardViewModel, whose SelectedUC then fills the frame. The view model gets its step controls
 * from makeStep, and BindStep ties each step's properties to the enabled state of the rows after
 * it. Row names must therefore be set before the bindings are made, and the first selection comes
 * last.
 */
#include "Views/Wizard/WizardView.h"

#include "Platform/Accessibility.h"
#include "Platform/ContentPresenter.h"
#include "Platform/ListItems.h"
#include "Views/Wizard/Magento/WizardSecondStepUC.h"
#include "Views/Wizard/SAP/WizardFourthStepUC.h"
#include "Views/Wizard/Tradeloom/WizardFirstStepUC.h"
#include "Views/Wizard/Tradeloom/WizardFourthStepUC.h"
#include "Views/Wizard/Tradeloom/WizardTLServiceUC.h"
#include "ui_WizardView.h"

#include <QLabel>
#include <QVBoxLayout>

#include <array>
#include <utility>
#include <vector>

namespace Views::Wizard {

using Platform::Binding;
using Platform::BindingMode;
using Platform::Property;
using Step = WizardViewModel::Step;

namespace {

// The items of the step list, in the order of the form, and the step each one chooses.
constexpr std::array<std::pair<const char*, int>, 5> StepItems{
    {{"FirstStep", 1}, {"SecondStep", 2}, {"ThirdStep", 3}, {"FourthStep", 4}, {"FifthStep", 5}}};

// Returns a control together with the view model it created for itself, so that the wizard works
// with the very object the control is bound to. Control needs a default constructor and a
// ViewModel() method.
template <class Control> WizardViewModel::StepControl make() {
    auto control = std::make_shared<Control>();
    return {control, control->ViewModel()};
}

// Maps a step to its control. The enumerators run one behind the list's numbers, because TLService
// takes number 1: Step::First belongs to row "SecondStep", and Step::Third, the SAP control, to
// "FourthStep".
WizardViewModel::StepControl makeStep(Step step) {
    switch (step) {
    case Step::TLService:
        return make<Tradeloom::WizardTLServiceUC>();
    case Step::First:
        return make<Tradeloom::WizardFirstStepUC>();
    case Step::Second:
        return make<Magento::WizardSecondStepUC>();
    case Step::Third:
        return make<SAP::WizardFourthStepUC>();
    case Step::Fourth:
        return make<Tradeloom::WizardFourthStepUC>();
    case Step::Missing: {
        auto control = std::make_shared<Platform::UserControl>();
        auto* text = new QLabel(control.get());
        // The WizardView constructor finds the label by this name to bind its text; if the names
        // differed, no binding would be made and the label would stay empty.
        text->setObjectName(QStringLiteral("MissingStepText"));
        text->setWordWrap(true);
        text->setAccessibleName(QStringLiteral("Step"));
        Platform::MakeMessageLine(text);
        auto* layout = new QVBoxLayout(control.get());
        layout->addWidget(text);
        layout->addStretch();
        // A plain control with one label has no view model of its own, hence the null.
        return {control, nullptr};
    }
    }
    // Reached only by a value that no case above handles.
    return {};
}

} // namespace

WizardView::WizardView() : ui(std::make_unique<Ui::WizardView>()) {
    Resources().Insert("ObjectConverter", ObjectConverter);
    ui->setupUi(this);
    // A closed step is greyed out; a screen reader must hear that it cannot be chosen too.
    Platform::ReportItemStates(ui->StepList);
    // Row 0 becomes "FirstStep" and row 4 "FifthStep". BindStep and ListBox_SelectionChanged
    // recognise rows by these names, so the form's list must have its five rows in the order of
    // StepItems.
    for (int row = 0; row < static_cast<int>(StepItems.size()); ++row)
        Platform::SetItemName(ui->StepList->item(row), QString::fromLatin1(StepItems[row].first));
    viewModel = std::make_shared<WizardViewModel>(makeStep);

    WizardViewModel* vm = viewModel.get();
    using Control = WizardViewModel::Control;
    // Must exist before the BindStep calls, which pass it on to each path.
    Bindings = std::make_unique<Platform::BindingSet>(*this, viewModel);
    Bindings->Add(Binding{
        "SelectedUC", Property([vm] { return vm->SelectedUC(); }, [vm](Control c) { vm->setSelectedUC(c); }),
        Platform::ContentOf(ui->wizardFrame), BindingMode::TwoWay, "ObjectConverter"});
    // The number is the step's place in the list. The getters are passed as plain function
    // pointers, so these lambdas cannot capture anything. Step 5 has no call, as no row comes
    // after it.
    tlServicePath_ = BindStep<WizardTLServiceUCViewModel>(
        "TLServiceVM", [](const WizardViewModel& m) { return m.TLServiceVM(); }, 1);
    firstPath_ = BindStep<WizardFirstStepUCViewModel>(
        "FirstVM", [](const WizardViewModel& m) { return m.FirstVM(); }, 2);
    secondPath_ = BindStep<WizardSecondStepUCViewModel>(
        "SecondVM", [](const WizardViewModel& m) { return m.SecondVM(); }, 3);
    thirdPath_ = BindStep<WizardThirdStepUCViewModel>(
        "ThirdVM", [](const WizardViewModel& m) { return m.ThirdVM(); }, 4);
    // Looked up once, here: the label is bound only if the view model already has its MissingUC by
    // now.
    if (auto* missing = vm->MissingUC() ? vm->MissingUC()->findChild<QLabel*>("MissingStepText") : nullptr)
        Bindings->Add(
            Binding{"MissingStep", Property([vm] { return vm->MissingStep(); }), Platform::TextOf(missing)});

    connect(ui->StepList, &QListWidget::itemSelectionChanged, this, [this] { ListBox_SelectionChanged(); });
    // Comes after the connect, so that selecting row 0 runs the handler and the wizard opens with
    // SetWizardStep(1).
    ui->StepList->setCurrentRow(0);
}

WizardView::~WizardView() = default;

// A step's completion decides whether each later step can be chosen: every step before it must be complete.
template <class M>
WizardView::StepPath<M> WizardView::BindStep(const char* member, Ref<M> (*get)(const WizardViewModel&),
                                             int step) {
    const WizardViewModel* vm = viewModel.get();
    auto path =
        std::make_unique<Platform::MemberPath<M>>(*this, *Bindings, member, [vm, get] { return get(*vm); });
    // The platform step's choices decide which later steps count, besides its completion.
    std::vector<const char*> members{"StateIsValid"};
    if (step == 2)
        members.insert(members.end(), {"SelectedeCommerceOption", "SelectedERPOption"});
    // Adds one binding for each pair of later row and watched member. Step 2 has the later rows 3,
    // 4 and 5 and three members, which makes nine bindings; step 4 has one row and one member, so
    // one. The member only says which change to follow, as the value is CanChoose(later) each
    // time.
    for (int row = 0; row < ui->StepList->count(); ++row)
        for (const auto& [itemName, later] : StepItems)
            if (later > step && Platform::ItemName(ui->StepList->item(row)) == QLatin1String(itemName))
                for (const char* changed : members)
                    path->Add(Binding{changed, Property([vm, later] { return vm->CanChoose(later); }),
                                      Platform::EnabledOf(ui->StepList->item(row))});
    return path;
}

// Translates the selected row into a step number by its name: "ThirdStep" leads to
// SetWizardStep(3). A name not found in StepItems changes nothing.
void WizardView::ListBox_SelectionChanged() {
    const QList<QListWidgetItem*> selected = ui->StepList->selectedItems();
    // A cleared selection leaves the current step showing, and first() below needs a list that is
    // not empty.
    if (selected.isEmpty())
        return;
    const QString name = Platform::ItemName(selected.first());
    for (const auto& [itemName, step] : StepItems)
        if (name == QLatin1String(itemName))
            viewModel->SetWizardStep(step);
}

} // namespace Views::Wizard
