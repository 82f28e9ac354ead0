#include "Views/PageTypes.h"

#include "Views/Magento/MagentoAttributePage.h"
#include "Views/Magento/MagentoPage.h"
#include "Views/MainPage.h"
#include "Views/TabHeader.h"
#include "Views/Tradeloom/SelectFilterFiltersPage.h"
#include "Views/Tradeloom/SelectFilterPage.h"
#include "Views/Tradeloom/SettingsPage.h"
#include "Views/TradeloomStart.h"

namespace Views {

void RegisterPageTypes(Platform::TypeRegistry& registry) {
    registry.Register<MainPage>();
    registry.Register<TradeloomStart>();
    registry.Register<Magento::MagentoPage>();
    registry.Register<Tradeloom::SettingsPage>();
    registry.Register<TabHeader>();
    registry.Register<Tradeloom::SelectFilterPage>();
    registry.Register<Tradeloom::SelectFilterFiltersPage>();
    registry.Register<Magento::MagentoAttributePage>();
}

} // namespace Views
