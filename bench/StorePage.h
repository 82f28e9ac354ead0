/*
 * Drives a real main window against a scripted service and times how long a click in its menu
 * takes to become a painted store page. The constructor of the bench class does all the untimed
 * work: it builds the reply bodies, scripts the service, writes the settings, shows the shell and
 * turns the event loop until the lists are in. Opening a store then clicks its entry and processes
 * events until an application-wide event filter has seen a paint inside a store page. Leaving goes
 * back to the first menu entry, so that the next opening starts from another page. A QApplication
 * must exist before the bench is constructed.
 */
#pragma once

// The shell against a fake service whose stores carry large choice lists, and the time from choosing a
// store in the menu to the first paint of its store page.

#include "DataModel/ComboModel.h"
#include "DataModel/ComboModelInt.h"
#include "DataModel/Json.h"
#include "Views/Magento/MagentoPage.h"
#include "Views/MainPage.h"
#include "Views/PageTypes.h"

#include "tests/Settings/SettingsSandbox.h"
#include "tests/support/FakeService.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QListView>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Bench {

// companyDb also becomes the store's id and the key of its reply bodies, so two stores with the
// same one would both be served the lists of the later one.
struct BenchStore {
    const char* label;
    const char* companyDb;
    int customers; // entries of the business-partner list
    int others;    // entries of every other list
};

// Codes follow the entry type: text codes run from "C100000" upwards, integer codes from 0. The
// constructor relies on this numbering to name an entry in the middle.
template <class Entry> QByteArray choiceList(int count) {
    List<Entry> list;
    for (int i = 0; i < count; ++i) {
        auto entry = std::make_shared<Entry>();
        if constexpr (std::is_same_v<Entry, ComboModel>)
            entry->Code = "C" + std::to_string(100000 + i);
        else
            entry->Code = i;
        entry->Name = "Entry " + std::to_string(i) + " of a long list of choices";
        list.push_back(std::move(entry));
    }
    return QByteArray::fromStdString(Json::ListToJson(list));
}

// Counts paints of a store page.
class PaintWatch final : public QObject {
public:
    // Paint events go to the single widgets, so the parent chain is climbed to find out whether
    // one lies inside a store page. Returning false lets the paint go on; the flag is therefore
    // raised before the paint is handled.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            for (QObject* o = watched; o; o = o->parent())
                if (dynamic_cast<Views::Magento::MagentoPage*>(o)) {
                    painted = true;
                    break;
                }
        return false;
    }
    // Stays true once raised; Open lowers it before each click.
    bool painted = false;
};

class StorePageBench {
public:
    explicit StorePageBench(const std::vector<BenchStore>& stores) {
        List<StoreTreeViewModel> records;
        for (const BenchStore& store : stores) {
            auto record = std::make_shared<StoreTreeViewModel>();
            record->TL_STR_ID = store.companyDb;
            record->TL_STR_REL_NAME = store.label;
            record->TL_STR_SAP_C_DB = store.companyDb;
            // The load check below recognises the scripted stores by this value.
            record->TL_STR_ECTYPE = 1;
            record->TL_STR_ERPTYPE = 1;
            record->TL_STR_OR_PAS = 1;
            // Selections (and so columns) that name an entry in the middle of each list.
            auto customer = std::make_shared<ComboModel>();
            // With 100,000 customers this is "C150000", the entry at index 50,000 of the list that
            // choiceList builds.
            customer->Code = "C" + std::to_string(100000 + store.customers / 2);
            record->setDefaultAccountCustomer(customer);
            auto priceList = std::make_shared<ComboModel>();
            priceList->Code = "C" + std::to_string(100000 + store.others / 2);
            record->setRetailPriceList(priceList);
            records.push_back(std::move(record));
            // The position matters: 0 is the customers, 1 the other lists with text codes, 2 those
            // with integer codes. The serve lambda picks by this index.
            lists_[store.companyDb] = {choiceList<ComboModel>(store.customers),
                                       choiceList<ComboModel>(store.others),
                                       choiceList<ComboModelInt>(store.others)};
        }
        service_.Script("POST", "/token",
                        TestSupport::FakeReply(200, "{\"access_token\":\"t\",\"token_type\":\"bearer\"}"));
        service_.Script("GET", "/Store/All",
                        TestSupport::FakeReply(200, QByteArray::fromStdString(Json::ListToJson(records))));
        // The reply is chosen when the request arrives, by its prmDB value; at() throws for a
        // company that has no lists. The handlers hold `this`, so the bench must outlive the
        // service's use of them.
        const auto serve = [this](int which) {
            return [this, which](const TestSupport::RecordedRequest& request) {
                const auto db = request.QueryValue("prmDB").value_or(QByteArray()).toStdString();
                return TestSupport::FakeReply(200, lists_.at(db)[which]);
            };
        };
        service_.Script("GET", "/SAP/GetBPs", serve(0));
        for (const char* path : {"/SAP/GetPriceLists", "/SAP/GetItemCodeFields", "/SAP/GetTaxCodesList",
                                 "/SAP/GetFreightsList", "/SAP/GetOrderFields"})
            service_.Script("GET", path, serve(1));
        // These three get the integer-coded body, matching ComboModelInt; the paths above get text
        // codes.
        for (const char* path : {"/SAP/GetSalesEmp", "/SAP/GetBPGroups", "/SAP/GetPaymtTrm"})
            service_.Script("GET", path, serve(2));

        TestSupport::SettingsSandbox::SetValue("URL", service_.BaseUrl());
        TestSupport::SettingsSandbox::SetValue("User", "bench");
        TestSupport::SettingsSandbox::SetValue("Pass", "bench");
        Views::RegisterPageTypes(Platform::TypeRegistry::Default());
        shell_ = std::make_unique<Views::MainPage>();
        shell_->resize(1100, 720);
        shell_->show();
        menu_ = shell_->findChild<QListView*>("IconsListView");
        // Every store listed, every list arrived.
        const bool loaded = QTest::qWaitFor(
            [this, count = stores.size()] {
                const auto& all = shell_->ViewModel()->Stores();
                // The menu holds two entries besides the stores, so three stores make five.
                if (!all || all->size() != count + 2)
                    return false;
                // A null collection means its reply has not been taken in yet. Entries with
                // another TL_STR_ECTYPE are passed over, as no list is awaited for them.
                for (const auto& store : *all)
                    if (store->TL_STR_ECTYPE == 1 &&
                        (!store->DefaultAccountCustomerCollection() || !store->RetailPriceListCollection() ||
                         !store->PaymentTermsModelCollection()))
                        return false;
                return true;
            },
            120000);
        if (!loaded) {
            std::fprintf(stderr, "the store menu did not load\n");
            std::exit(1);
        }
        // Installed after the load, so that paints of the loading shell do not pass through it.
        qApp->installEventFilter(&watch_);
    }

    // Milliseconds from the click on the menu entry to the end of the store page's first paint.
    double Open(const char* label) {
        // The search starts at row 0 and stops at the first exact match, so labels should be
        // unique.
        const QModelIndexList found = menu_->model()->match(menu_->model()->index(0, 0), Qt::DisplayRole,
                                                            QString::fromUtf8(label), 1, Qt::MatchExactly);
        if (found.isEmpty()) {
            std::fprintf(stderr, "no menu entry %s\n", label);
            std::exit(1);
        }
        // A flag left over from the previous page would end the wait below at once. The lookup
        // above stays outside the measured time.
        watch_.painted = false;
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(menu_->viewport(), Qt::LeftButton, {}, menu_->visualRect(found.first()).center());
        // The flag rises before the paint is handled, but it is tested again only after
        // processEvents returns, so the time includes the painting itself.
        while (!watch_.painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        return static_cast<double>(clock.nsecsElapsed()) / 1e6;
    }

    // Entries of the default-customer box of the page shown, and whether it shows the store's entry.
    [[nodiscard]] std::pair<int, bool> CustomerBox() const {
        // Gives -1 and false when no store page or no such box exists. A current index of -1 means
        // that the box has no entry selected.
        auto* page = shell_->findChild<Views::Magento::MagentoPage*>();
        auto* box = page ? page->findChild<QComboBox*>("cmb_AC_DefaultCustomer") : nullptr;
        return box ? std::pair(box->count(), box->currentIndex() >= 0) : std::pair(-1, false);
    }

    // Leaves the store page for the start page, painted.
    void Leave() {
        // Row 0 is taken to be the start page. The short wait afterwards processes events, which
        // lets that page paint before the next measurement.
        const QModelIndex start = menu_->model()->index(0, 0);
        QTest::mouseClick(menu_->viewport(), Qt::LeftButton, {}, menu_->visualRect(start).center());
        QTest::qWait(20);
    }

private:
    // Members are destroyed in reverse order: the shell goes before the lists and the service that
    // answer it, and the sandbox goes last.
    TestSupport::SettingsSandbox sandbox_;
    TestSupport::FakeService service_;
    std::map<std::string, std::vector<QByteArray>> lists_;
    std::unique_ptr<Views::MainPage> shell_;
    // Owned by the shell, not by this class.
    QListView* menu_ = nullptr;
    PaintWatch watch_;
};

// Takes a copy, so the caller's order is kept. The list must not be empty; an even count gives the
// upper middle value, 3 for {1, 2, 3, 4}.
inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace Bench
