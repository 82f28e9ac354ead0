/*
 * Serves pages whose save can end after they are gone: one function finds the chosen store's name,
 * the other reports the failure under it.
 */
#include "Views/Tradeloom/LeftOutcome.h"

#include "Platform/MessageDialog.h"
#include "ViewModels/MainPageViewModel.h"
#include "ViewModels/StaticViewModel.h"
#include "Views/MainPage.h"

namespace Views::Tradeloom {

QString ChosenStoreName() {
    // Climbs from the content frame to the shell. A null frame skips the loop and a nameless store
    // leaves it; both end at the id.
    for (QWidget* w = MainPage::MainPageFrame; w; w = w->parentWidget())
        if (auto* shell = dynamic_cast<MainPage*>(w)) {
            if (const auto& store = shell->ViewModel()->SelectedStore(); store && store->TL_STR_REL_NAME)
                return QString::fromStdString(*store->TL_STR_REL_NAME);
            break;
        }
    return QString::fromStdString(StaticViewModel::TL_STR_ID.value_or(""));
}

void ShowLeftFailure(const QString& store, const QString& what, const QString& reason) {
    Platform::MessageDialog(QStringLiteral("%1 of the store %2 were not saved. %3").arg(what, store, reason),
                            QStringLiteral("Not saved"))
        .Show();
}

} // namespace Views::Tradeloom
