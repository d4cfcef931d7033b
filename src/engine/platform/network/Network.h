#pragma once

#include <future>
#include <string>
#include <vector>

namespace Engine {

struct HttpResponse {
    int status = 0;    ///< 0 when no answer came.
    std::string error; ///< Empty for a status from 200 to 299. It never quotes the address or the data.
};

/// The answer of work that goes on in the background. The work goes on also when this is dropped.
template <class T> class Pending {
public:
    explicit Pending(std::shared_future<T> future) : future(std::move(future)) {}

    [[nodiscard]] bool IsDone() const {
        return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    /// Null until it is done.
    [[nodiscard]] const T* Result() const { return IsDone() ? &future.get() : nullptr; }

private:
    std::shared_future<T> future;
};

/// Requests that never block a frame and always end: by an answer, by their time limit, or when the app
/// quits. Only http and https are spoken, certificates are verified, and no redirect is followed. An empty
/// address fails at once, without a socket.
class INetworkService {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;
    static constexpr int NoAnswer = -1;

    [[nodiscard]] static INetworkService& Current();
    virtual ~INetworkService() = default;

    virtual Pending<HttpResponse> PostForm(const std::string& url, const Form& fields) = 0;
    virtual Pending<HttpResponse> Put(const std::string& url, std::string body) = 0;
    /// The milliseconds that "host" or "host:port" takes to accept a connection, or NoAnswer. The default
    /// port is a name resolver's.
    virtual Pending<int> Ping(const std::string& address) = 0;
    /// Whether the device is on any network. It asks the system, and sends nothing.
    [[nodiscard]] virtual bool IsReachable() const = 0;
};

} // namespace Engine
