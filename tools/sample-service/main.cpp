#include "tools/sample-service/SampleService.h"

#include <QCoreApplication>

#include <cstdio>

// Serves on 127.0.0.1 with an ephemeral port and prints its address as the first line. The login it
// accepts comes from TRADELOOM_SAMPLE_USER and TRADELOOM_SAMPLE_PASSWORD. With
// TRADELOOM_SAMPLE_SHOP_USER and TRADELOOM_SAMPLE_SHOP_PASSWORD set, it also serves a Magento shop with
// that administrator login at its address followed by "/shop".
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QByteArray user = qgetenv("TRADELOOM_SAMPLE_USER");
    const QByteArray password = qgetenv("TRADELOOM_SAMPLE_PASSWORD");
    if (user.isEmpty() || password.isEmpty()) {
        std::fputs("sample-service: set TRADELOOM_SAMPLE_USER and TRADELOOM_SAMPLE_PASSWORD\n", stderr);
        return 2;
    }
    TestSupport::FakeService service;
    SampleService::Serve(service, user, password);
    const QByteArray shopUser = qgetenv("TRADELOOM_SAMPLE_SHOP_USER");
    const QByteArray shopPassword = qgetenv("TRADELOOM_SAMPLE_SHOP_PASSWORD");
    if (!shopUser.isEmpty() && !shopPassword.isEmpty())
        SampleService::ServeShop(service, shopUser, shopPassword);
    std::printf("%s\n", service.BaseUrl().c_str());
    std::fflush(stdout);
    return QCoreApplication::exec();
}
