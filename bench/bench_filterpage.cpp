// A filter page fed by a loopback fake service: from the moment the reply goes out to the end of the
// page's first paint with the loaded rows and their selection shown. 10,000 and 100,000 rows, every other
// one selected (the most ranges), and 100,000 rows with none selected.
#include "Platform/Frame.h"
#include "ViewModels/StaticViewModel.h"
#include "Views/PageTypes.h"
#include "Views/Tradeloom/SelectFilterPage.h"

#include "tests/support/FakeService.h"
#include "tests/support/ServiceContext.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QListView>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

QByteArray rows(int count, bool everyOther) {
    QByteArray out;
    out.reserve(count * 64);
    out += '[';
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            out += ',';
        out += "{\"Code\":\"WH" + QByteArray::number(i) + "\",\"Name\":\"Warehouse " + QByteArray::number(i) +
               "\",\"IsSelected\":" + (everyOther && i % 2 == 0 ? "true" : "false") + '}';
    }
    out += ']';
    return out;
}

// Ends the wait once the list has been painted with its rows in it.
class PaintWatch final : public QObject {
public:
    explicit PaintWatch(QEventLoop& loop) : loop_(loop) {}
    QListView* list = nullptr;
    bool painted = false;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && list && watched == list->viewport() &&
            list->model()->rowCount() > 0 && !painted) {
            painted = true;
            // After the paint event has been handled.
            QTimer::singleShot(0, &loop_, &QEventLoop::quit);
        }
        return false;
    }

private:
    QEventLoop& loop_;
};

// One run: milliseconds from the reply's going out to the end of the first paint with the rows.
double runOnce(TestSupport::FakeService& fake, const QByteArray& body, int expectedSelected) {
    QElapsedTimer clock;
    fake.Script("GET", "/SAP/GetWhsFilters", [&](const TestSupport::RecordedRequest&) {
        clock.start();
        return TestSupport::FakeReply(200, body);
    });
    Platform::Frame frame;
    frame.resize(900, 760);
    frame.show();
    QEventLoop loop;
    PaintWatch watch(loop);
    qApp->installEventFilter(&watch);
    frame.Navigate<Views::Tradeloom::SelectFilterPage>(QStringLiteral("5"));
    watch.list = frame.Content()->findChild<QListView*>("lstSelection");
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    qApp->removeEventFilter(&watch);
    // Counted by ranges: selectedRows() checks every row against every range.
    long long selected = 0;
    for (const QItemSelectionRange& range : watch.list->selectionModel()->selection())
        selected += range.height();
    if (!watch.painted || selected != expectedSelected) {
        std::fprintf(stderr, "bench_filterpage: the page showed %lld selected rows, not %d\n", selected,
                     expectedSelected);
        std::exit(1);
    }
    return ms;
}

double medianOf(TestSupport::FakeService& fake, int count, bool everyOther, int runs) {
    const QByteArray body = rows(count, everyOther);
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(runOnce(fake, body, everyOther ? (count + 1) / 2 : 0));
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Views::RegisterPageTypes(Platform::TypeRegistry::Default());
    TestSupport::FakeService fake;
    TestSupport::ResetServiceContext(fake.BaseUrl());
    StaticViewModel::TL_STR_SAP_C_DB = "SBO_BENCH";
    StaticViewModel::TL_STR_ID = "1";

    const int runs = 7;
    (void)medianOf(fake, 1000, true, 2); // warm-up
    const double small = medianOf(fake, 10000, true, runs);
    const double large = medianOf(fake, 100000, true, runs);
    const double none = medianOf(fake, 100000, false, runs);
    std::printf("ms_10k_every_other %.2f\n", small);
    std::printf("ms_100k_every_other %.2f\n", large);
    std::printf("ms_100k_none %.2f\n", none);
    std::printf("ratio_100k_10k %.2f\n", large / small);
    std::printf("ratio_selected_none %.2f\n", large / none);
    return 0;
}
