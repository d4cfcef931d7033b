/*
 * Listens on the loopback interface and serves its clients from one background thread, in the
 * order in which they connect. For each client, Serve reads a request, stores it under the lock,
 * and sends the fixed answer if there is one. Connections stay in a list until the destructor has
 * stopped the thread and can close them. Two helpers for such tests wait on another thread and
 * count the process's open sockets.
 */
#include "support/LoopbackServer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <filesystem>
#include <regex>
#include <unistd.h>

namespace Testing {

namespace {
// A request is whole once the blank line has come and, where a length is given, that many bytes
// after it. With the blank line at offset 40 and a length of 5, that takes 40 + 4 + 5 = 49 bytes.
bool IsWhole(const std::string& request) {
    const std::size_t headEnd = request.find("\r\n\r\n");
    std::smatch length;
    return headEnd != std::string::npos &&
           (!std::regex_search(request, length, std::regex("Content-Length: (\\d+)")) ||
            request.size() >= headEnd + 4 + std::stoul(length[1]));
}

std::string ReadRequest(int client) {
    std::string request;
    char bytes[1024];
    // A closed connection (0) or a timeout (-1) also ends the loop, and what has come so far is
    // returned, perhaps nothing.
    for (ssize_t count = 0; !IsWhole(request) && (count = read(client, bytes, sizeof bytes)) > 0;) {
        request.append(bytes, static_cast<std::size_t>(count));
    }
    return request;
}
} // namespace

LoopbackServer::LoopbackServer(std::optional<std::string> answer)
    : listener(socket(AF_INET, SOCK_STREAM, 0)) {
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&local);
    socklen_t size = sizeof local;
    // The port was left at 0, so the system picks a free one, which getsockname then writes back
    // into `local`.
    if (bind(listener, generic, size) != 0 || listen(listener, 16) != 0 ||
        getsockname(listener, generic, &size) != 0) {
        throw std::runtime_error("Cannot listen on 127.0.0.1");
    }
    address = "127.0.0.1:" + std::to_string(ntohs(local.sin_port));
    thread = std::thread(&LoopbackServer::Serve, this, std::move(answer));
}

LoopbackServer::~LoopbackServer() {
    // This wakes the thread from accept, which then fails and ends its loop. Only after the join
    // may `clients` be read here, as no lock guards it.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    std::ranges::for_each(clients, close);
    close(listener);
}

void LoopbackServer::Serve(const std::optional<std::string>& answer) {
    for (int client = 0; (client = accept(listener, nullptr, nullptr)) >= 0;) {
        clients.push_back(client);
        // A silent client holds up the ones behind it for at most five seconds per read.
        const timeval patience{.tv_sec = 5};
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        if (const std::string request = ReadRequest(client); !request.empty()) {
            const std::scoped_lock guard(lock);
            requests.push_back(request);
        }
        if (answer) {
            send(client, answer->data(), answer->size(), MSG_NOSIGNAL);
            shutdown(client, SHUT_RDWR);
        }
    }
}

std::vector<std::string> LoopbackServer::Requests() const {
    const std::scoped_lock guard(lock);
    return requests;
}

bool Eventually(const std::function<bool()>& holds) {
    for (int tries = 0; tries < 2000 && !holds(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return holds();
}

int OpenSocketCount() {
    int count = 0;
    for (const auto& descriptor : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code closed;
        count += descriptor.is_socket(closed) ? 1 : 0;
    }
    return count;
}

} // namespace Testing
