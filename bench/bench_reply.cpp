// A 50 MiB list reply over loopback read into records: the memory the read needs beyond what it keeps,
// against the reply's size, and the time from the received bytes to the records against a DOM parse.
// The fake service runs in a child process, so that its copies of the reply are not counted.
#include "bench/ChildServer.h"
#include "bench/Measure.h"

#include "DataModel/ComboModel.h"
#include "ViewModels/StaticViewModel.h"

#include "tests/support/Await.h"
#include "tests/support/FakeService.h"

#include <QCoreApplication>

#include <nlohmann/json.hpp>

#include <malloc.h>

#include <cstdio>
#include <memory>
#include <string>

using TestSupport::FakeReply;
using TestSupport::FakeService;

namespace {

// The braces make the product a qsizetype from the first factor on: 50 * 1024 * 1024 = 52,428,800
// bytes.
constexpr qsizetype ReplyBytes = qsizetype{50} * 1024 * 1024;

// Returns the same bytes at each call. The child serves one copy and main builds another for the
// timings, so the memory figures and the times describe the same text. The names carry multi-byte
// letters and, in the last one, escaped quotes, so a reader cannot pass all strings through as
// plain ASCII.
QByteArray makeReply() {
    static const char* const names[] = {"Müller Handels GmbH & Co. KG", "Acme Trading Company Ltd.",
                                        "Distribuciones del Norte S.A.", "Nordic Outdoor Supply AB",
                                        "Żółty Kot Sp. z o.o. \\\"Hurt\\\""};
    QByteArray out;
    out.reserve(ReplyBytes + 256);
    out += '[';
    // Stopping 200 bytes short leaves room for one last entry, at most 159 bytes, and the closing
    // bracket, so the text stays below ReplyBytes and the reserved buffer never has to grow.
    for (int i = 0; out.size() < ReplyBytes - 200; ++i) {
        char entry[160];
        // snprintf returns the length the full text needs, even if it had to cut it, and append
        // trusts that number, so an entry must fit in 160 bytes. A longer name needs a larger
        // buffer. For i = 1 the entry is ,{"Code":"C0000001","Name":"Acme Trading Company Ltd.
        // 100007"}.
        const int n = std::snprintf(entry, sizeof entry, "%s{\"Code\":\"C%07d\",\"Name\":\"%s %d\"}",
                                    i == 0 ? "" : ",", i, names[i % 5], 100000 + i * 7);
        out.append(entry, n);
    }
    out += ']';
    return out;
}

} // namespace

int main(int argc, char** argv) {
    Bench::ChildServer child([] {
        auto fake = std::make_unique<FakeService>();
        fake->Script("GET", "/SAP/GetBPs", FakeReply(200, makeReply()));
        return fake;
    });
    const quint16 port = child.Port();
    if (port == 0)
        return 1;

    QCoreApplication app(argc, argv);
    StaticViewModel::TLUrl = "http://127.0.0.1:" + std::to_string(port);
    StaticViewModel::TL_STR_SAP_C_DB = "SBO";
    // A first exchange opens the connection and loads what a read needs once.
    (void)TestSupport::Await(StaticViewModel::GetPriceLists());

    // Hands freed heap pages back to the system, so that memory left over from the first exchange
    // neither raises the starting figure nor hides growth by being reused.
    malloc_trim(0);
    const long long beforeKb = Bench::StatusKb("VmRSS");
    Bench::ResetPeak();
    auto result = TestSupport::Await(ServiceProtocol::TryReadList<ComboModel>(
                                         ServiceProtocol::ServiceRequest::Read("/SAP/GetBPs?prmDB=SBO")),
                                     600000);
    // The peak is read while result still holds the records. Trimming afterwards leaves the
    // records in afterKb but not the read's scratch memory, so the difference of the two is what
    // the read needed in passing.
    const long long peakKb = Bench::StatusKb("VmHWM");
    malloc_trim(0);
    const long long afterKb = Bench::StatusKb("VmRSS");
    child.Stop();
    if (!result.Succeeded()) {
        std::printf("read failed: %s\n", result.Failure->c_str());
        return 1;
    }
    const std::size_t entries = result.Value->size();
    result = {};

    const QByteArray bytes = [] {
        QByteArray b = makeReply();
        // Grows only the capacity, outside the timed runs. size() stays the length of the text, so
        // both measurements get the same bytes.
        b.reserve(b.size() + Platform::ReplyPadding);
        return b;
    }();
    std::size_t sink = 0;
    const double domMs = Bench::medianMs(5, [&] {
        sink += nlohmann::json::parse(bytes.constData(), bytes.constData() + bytes.size()).size();
    });
    const double readMs =
        Bench::medianMs(5, [&] { sink += ServiceProtocol::ListFromReply<ComboModel>(bytes)->size(); });

    const double replyKb = static_cast<double>(bytes.size()) / 1024.0;
    std::printf("reply: %.1f MiB, %zu entries\n", replyKb / 1024.0, entries);
    std::printf("resident: before %.1f MiB, peak %.1f MiB, after %.1f MiB (the records kept: %.1f MiB)\n",
                static_cast<double>(beforeKb) / 1024.0, static_cast<double>(peakKb) / 1024.0,
                static_cast<double>(afterKb) / 1024.0, static_cast<double>(afterKb - beforeKb) / 1024.0);
    std::printf("DOM parse %.1f ms, read into records %.1f ms (checksum %zu)\n", domMs, readMs, sink);
    // With a peak of 180 MiB, 120 MiB afterwards and a 50 MiB reply, this prints 1.200.
    std::printf("transient_ratio %.3f\n", static_cast<double>(peakKb - afterKb) / replyKb);
    std::printf("ratio_dom %.3f\n", readMs / domMs);
    return 0;
}
