// Replies refused at the size limit (64 MiB), sent chunked as fast as loopback carries them: the memory
// that one such reply, and six at once (the connections per host), take beyond the resting size. The
// server runs in a child process, so that its buffers are not counted.
#include "bench/ChildServer.h"

#include "Platform/Http.h"

#include "tests/support/Await.h"
#include "tests/support/StreamingServer.h"

#include <QCoreApplication>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

Platform::HttpRequest request(quint16 port) {
    Platform::HttpRequest r;
    r.Url = Platform::ParseAbsoluteUrl("http://127.0.0.1:" + std::to_string(port) + "/x");
    r.ContentType = "application/json; charset=UTF-8";
    return r;
}

// Peak resident MiB over the resting size while `count` capped replies run at once; -1 when one was not
// refused for its size.
double peakMib(quint16 port, int count) {
    malloc_trim(0);
    const long long beforeKb = Bench::StatusKb("VmRSS");
    Bench::ResetPeak();
    std::vector<QCoro::Task<Platform::HttpReply>> running;
    for (int i = 0; i < count; ++i)
        running.push_back(Platform::SendHttp(request(port)));
    bool refused = true;
    for (auto& task : running) {
        try {
            (void)TestSupport::Await(std::move(task), 120000);
            refused = false;
        } catch (const Platform::HttpError&) {
        }
    }
    const long long peakKb = Bench::StatusKb("VmHWM");
    return refused ? static_cast<double>(peakKb - beforeKb) / 1024.0 : -1;
}

} // namespace

int main(int argc, char** argv) {
    Bench::ChildServer child([] {
        TestSupport::StreamingServer::Stream stream;
        stream.Next = TestSupport::StreamingServer::Repeating(QByteArray(64 * 1024, 'a'));
        stream.MaxBytes = qint64{200} * 1024 * 1024;
        return std::make_unique<TestSupport::StreamingServer>(stream);
    });
    const quint16 port = child.Port();
    if (port == 0)
        return 1;

    QCoreApplication app(argc, argv);
    const Platform::HttpLimits limits;
    Platform::HttpLimits small = limits;
    small.MaxBodyBytes = 1024 * 1024;
    Platform::SetHttpLimits(small);
    (void)peakMib(port, 6); // opens the connections and loads what an exchange needs once
    Platform::SetHttpLimits(limits);

    // Qt's reader thread reads ahead until the bound of its buffer reaches it, which races with the
    // reply: the median of several runs, and the worst.
    const auto runs = [port](int count) {
        std::vector<double> peaks;
        for (int i = 0; i < 5; ++i)
            peaks.push_back(peakMib(port, count));
        std::sort(peaks.begin(), peaks.end());
        return peaks;
    };
    const std::vector<double> one = runs(1);
    const std::vector<double> six = runs(6);
    child.Stop();
    std::printf("limit %lld MiB\n", static_cast<long long>(limits.MaxBodyBytes / (1024 * 1024)));
    std::printf("peak_one_mib %.1f\n", one[2]);
    std::printf("peak_one_worst_mib %.1f\n", one.back());
    std::printf("peak_six_mib %.1f\n", six[2]);
    std::printf("peak_six_worst_mib %.1f\n", six.back());
    return one.front() < 0 || six.front() < 0 ? 1 : 0;
}
