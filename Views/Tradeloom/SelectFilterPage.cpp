/*
 * Lets the user choose several rows of one selection kind and posts the choice. Arrival reads the
 * kind and creates the view model, whose load-complete event fills the list and selects the rows
 * already marked. OK runs the coroutine button_Click, which goes back on success and otherwise
 * reports the failure, on the page or, once that is gone, in a message. showState derives the
 * status line and the enabled controls from the kind, the load, posting_ and postFailure_, so it
 * has to follow a change to them.
 */
#include "Views/Tradeloom/SelectFilterPage.h"

#include "Platform/Accessibility.h"
#include "Platform/Frame.h"
#include "Platform/Tasks.h"
#include "Views/Tradeloom/LeftOutcome.h"
#include "Views/Tradeloom/SelectFilterStatus.h"
#include "Views/Tradeloom/SelectionKind.h"
#include "Views/Tradeloom/SelectionRows.h"

#include "ui_SelectFilterPage.h"

#include <QPointer>

namespace Views::Tradeloom {

SelectFilterPage::SelectFilterPage() : ui(std::make_unique<Ui::SelectFilterPage>()) {
    ui->setupUi(this);
    Platform::MakeMessageLine(ui->StatusText);
    rows_ = std::make_unique<SelectionRows>(ui->lstSelection);
    // A click cannot wait for the coroutine, so it is started and left to run; it may still be
    // running when the page is destroyed.
    connect(ui->OkButton, &QPushButton::clicked, this,
            [this] { Platform::StartWithoutWaiting(button_Click()); });
    // Leaves as the frame's own back navigation does: nothing is sent.
    connect(ui->CancelButton, &QPushButton::clicked, this, [this] {
        if (Frame())
            Frame()->GoBack();
    });
    showState();
}

SelectFilterPage::~SelectFilterPage() {
    if (viewModel)
        viewModel->OnDataContextLoadComplete.UnsubscribeKey(this);
}

void SelectFilterPage::OnNavigatedTo(const QVariant& parameter) {
    currentFilterType = SelectionKindOf(parameter);
    ui->titleText->setText(SelectionTitle(currentFilterType));
    ui->lstSelection->setAccessibleName(SelectionTitle(currentFilterType));
    if (currentFilterType) {
        viewModel = std::make_shared<SelectionViewModel>(*currentFilterType);
        viewModel->OnDataContextLoadComplete.Subscribe(
            [this](SelectionViewModel* source, const LoadCompleteEventArgs& e) {
                SelectFilterPage_OnDataContextLoadComplete(source, e);
            },
            this);
        // A load that could not even start has ended already.
        if (viewModel->IsLoaded())
            SelectFilterPage_OnDataContextLoadComplete(viewModel.get(), LoadCompleteEventArgs{});
    }
    showState();
}

void SelectFilterPage::SelectFilterPage_OnDataContextLoadComplete(SelectionViewModel* source,
                                                                  const LoadCompleteEventArgs&) {
    rows_->Show(source->SelectionItems());
    rows_->SelectMarkedRows();
    showState();
}

QCoro::Task<> SelectFilterPage::button_Click() {
    // posting_ keeps a second post from starting while one is under way.
    if (!viewModel || !currentFilterType || posting_)
        co_return;
    // With no rows nothing was chosen; an empty list would replace what the service keeps.
    if (viewModel->SelectionItems()->empty()) {
        if (Frame())
            Frame()->GoBack();
        co_return;
    }
    // What is needed after the wait is copied into the coroutine first, since the page may be gone
    // by then: vm keeps the view model alive, and the store's name is the one chosen at the click,
    // even if the shell has moved on to another store.
    const std::shared_ptr<SelectionViewModel> vm = viewModel;
    const EnSelectionType kind = *currentFilterType;
    const QString store = ChosenStoreName();
    // Becomes null when the page is destroyed. After the co_await no member may be touched before
    // this has been checked.
    QPointer<SelectFilterPage> self(this);
    posting_ = true;
    postFailure_.clear();
    showState();
    const ReadResult<bool> posted = co_await vm->SetSelectionItems(kind);
    if (posted.Value) {
        if (self && self->Frame())
            self->Frame()->GoBack();
        co_return;
    }
    // A false Value comes in two forms: with a Failure, whose text is appended, or without one,
    // which is told as a refusal by the service.
    const QString failure = posted.Failure ? QStringLiteral("The selection could not be saved: ") +
                                                 QString::fromStdString(*posted.Failure)
                                           : QStringLiteral("The service did not accept the selection.");
    if (!self) {
        // For the kind Warehouse and a store North, a refusal reads "Warehouses of the store North
        // were not saved. The service did not accept the selection."
        ShowLeftFailure(store, SelectionTitle(kind), failure);
        co_return;
    }
    posting_ = false;
    postFailure_ = failure;
    showState();
}

void SelectFilterPage::showState() {
    const bool loaded = viewModel && viewModel->IsLoaded();
    const bool loadFailed = loaded && viewModel->LoadFailure();
    // The first case that fits wins: a running save hides an earlier failure, and a failed save
    // hides the note about an empty list.
    if (!currentFilterType)
        ShowStatus(ui->StatusText, QStringLiteral("There is nothing to choose here."), StatusKind::Note);
    else if (!loaded)
        ShowStatus(ui->StatusText, QStringLiteral("Loading…"), StatusKind::Busy);
    else if (loadFailed)
        ShowStatus(ui->StatusText, QString::fromStdString(*viewModel->LoadFailure()), StatusKind::Failure);
    else if (posting_)
        ShowStatus(ui->StatusText, QStringLiteral("Saving…"), StatusKind::Busy);
    else if (!postFailure_.isEmpty())
        ShowStatus(ui->StatusText, postFailure_, StatusKind::Failure);
    else if (viewModel->SelectionItems()->empty())
        ShowStatus(ui->StatusText, QStringLiteral("There are no entries to choose from."), StatusKind::Note);
    else
        ShowStatus(ui->StatusText, QString(), StatusKind::Note);
    // OK stays enabled for an empty list, where it only goes back. Cancel is locked only during a
    // save, so a page that is loading or has failed to load can still be left.
    ui->OkButton->setEnabled(loaded && !loadFailed && !posting_);
    ui->CancelButton->setEnabled(!posting_);
    ui->lstSelection->setEnabled(loaded && !loadFailed && !posting_);
}

} // namespace Views::Tradeloom
