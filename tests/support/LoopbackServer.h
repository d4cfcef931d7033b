#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Testing {

/// A server on a free port of 127.0.0.1 that keeps what it is sent.
class LoopbackServer {
public:
    static constexpr const char* Ok = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";

    /// It gives every request these bytes; with none, it keeps the client waiting.
    explicit LoopbackServer(std::optional<std::string> answer = Ok);
    ~LoopbackServer();

    /// "127.0.0.1:PORT"
    [[nodiscard]] const std::string& Address() const { return address; }
    /// Each with its head and its body.
    [[nodiscard]] std::vector<std::string> Requests() const;

private:
    void Serve(const std::optional<std::string>& answer);

    int listener;
    std::string address;
    std::vector<int> clients;
    mutable std::mutex lock;
    std::vector<std::string> requests;
    std::thread thread;
};

/// Waits in real time, for another thread. False when `holds` still does not after ten seconds.
[[nodiscard]] bool Eventually(const std::function<bool()>& holds);
[[nodiscard]] int OpenSocketCount();

} // namespace Testing
