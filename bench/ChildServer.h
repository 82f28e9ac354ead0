#pragma once

// For benchmarks of memory: a server in a child process, so that its copies of a reply are not counted, and
// the process's resident size read from /proc.

#include <QCoreApplication>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <string>

namespace Bench {

// Kilobytes of the process's status line `field` ("VmRSS", "VmHWM").
inline long long StatusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stoll(line.substr(key.size()));
    return -1;
}

// Starts the peak ("VmHWM") again from the resident size of now.
inline void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

class ChildServer {
public:
    // `make` runs in the child, after its application object is made, and returns the server (anything with
    // Port()), which then serves until the child is stopped.
    template <class Make> explicit ChildServer(Make make) {
        int ends[2];
        if (pipe(ends) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            close(ends[0]);
            int argc = 1;
            char name[] = "bench_server";
            char* argv[] = {name, nullptr};
            QCoreApplication app(argc, argv);
            const auto server = make();
            const quint16 port = server->Port();
            if (write(ends[1], &port, sizeof port) != sizeof port)
                _exit(1);
            close(ends[1]);
            app.exec();
            _exit(0);
        }
        close(ends[1]);
        if (read(ends[0], &port_, sizeof port_) != sizeof port_)
            port_ = 0;
        close(ends[0]);
    }
    ~ChildServer() { Stop(); }
    ChildServer(const ChildServer&) = delete;
    ChildServer& operator=(const ChildServer&) = delete;

    // 0 when the server did not start.
    [[nodiscard]] quint16 Port() const { return port_; }
    void Stop() {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

private:
    pid_t pid_ = 0;
    quint16 port_ = 0;
};

} // namespace Bench
