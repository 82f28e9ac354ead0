// A hostile token reply, 60 MB of "[" from a loopback service: how long until it is refused and the memory
// that takes beyond the resting size (the reply itself included).
#include "bench/ChildServer.h"

#include "ViewModels/StaticViewModel.h"

#include "tests/support/Await.h"
#include "tests/support/FakeService.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <malloc.h>

#include <cstdio>
#include <memory>

using TestSupport::FakeReply;
using TestSupport::FakeService;

int main(int argc, char** argv) {
    Bench::ChildServer child([] {
        auto fake = std::make_unique<FakeService>();
        // No bracket is ever closed, so the nesting is as deep as the reply is long: 60,000,000
        // levels. A parser that recursed once per level would run out of stack.
        fake->Script("POST", "/token", FakeReply(200, QByteArray(60 * 1000 * 1000, '[')));
        // A small reply for the exchange before the measurement, so that connecting and first-use
        // loading fall outside both the time and the memory figures.
        fake->Script("POST", "/warm", FakeReply(200, "{\"access_token\":\"t\",\"x\":1}"));
        return fake;
    });
    if (child.Port() == 0)
        return 1;
    QCoreApplication app(argc, argv);
    StaticViewModel::TLUrl = "http://127.0.0.1:" + std::to_string(child.Port());
    (void)TestSupport::Await(ServiceProtocol::TryReadBoolean(ServiceProtocol::ServiceRequest::Read("/warm")));

    malloc_trim(0);
    const long long beforeKb = Bench::StatusKb("VmRSS");
    Bench::ResetPeak();
    QElapsedTimer clock;
    clock.start();
    const InformationModel outcome = TestSupport::Await(StaticViewModel::GetToken(), 60000);
    const qint64 ms = clock.elapsed();
    // Read before the child is stopped and before anything is printed, so the peak belongs to the
    // token request.
    const long long peakKb = Bench::StatusKb("VmHWM");
    child.Stop();
    std::printf("outcome: %s\n", outcome.ErrorDescription.value_or("a token").c_str());
    std::printf("token_refused_ms %lld\n", static_cast<long long>(ms));
    std::printf("token_peak_mib %.1f\n", static_cast<double>(peakKb - beforeKb) / 1024.0);
    // Refusal is the expected result: the exit code is 0 when no token was accepted and 1 when the
    // reply passed as one.
    return outcome.IsOK ? 1 : 0;
}
