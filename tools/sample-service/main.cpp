#include "tools/sample-service/SampleService.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

// Serves on 127.0.0.1 with an ephemeral port and prints its address as the first line. The login it
// accepts comes from TRADELOOM_SAMPLE_USER and TRADELOOM_SAMPLE_PASSWORD. With
// TRADELOOM_SAMPLE_SHOP_USER and TRADELOOM_SAMPLE_SHOP_PASSWORD set, it also serves a Magento shop with
// that administrator login at its address followed by "/shop". With --state FOLDER, what it is sent is
// kept in that folder and read again by the next start.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    SampleService::Options options;
    options.User = qgetenv("TRADELOOM_SAMPLE_USER");
    options.Password = qgetenv("TRADELOOM_SAMPLE_PASSWORD");
    options.ShopUser = qgetenv("TRADELOOM_SAMPLE_SHOP_USER");
    options.ShopPassword = qgetenv("TRADELOOM_SAMPLE_SHOP_PASSWORD");
    if (options.User.isEmpty() || options.Password.isEmpty()) {
        std::fputs("sample-service: set TRADELOOM_SAMPLE_USER and TRADELOOM_SAMPLE_PASSWORD\n", stderr);
        return 2;
    }
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() == 2 && arguments[0] == QLatin1String("--state")) {
        options.StateFolder = arguments[1];
    } else if (!arguments.isEmpty()) {
        std::fputs("usage: sample-service [--state FOLDER]\n", stderr);
        return 2;
    }
    TestSupport::FakeService service;
    SampleService::Serve(service, options);
    std::printf("%s\n", service.BaseUrl().c_str());
    std::fflush(stdout);
    return QCoreApplication::exec();
}
