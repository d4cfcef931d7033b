/*
 * Runs each request on its own thread and hands the outcome over through a Pending. PostForm and
 * Put go through Send, which sets up the HTTP exchange; Send and Ping both end in Start, which
 * refuses the work or launches it. The list of jobs has no lock, so calls into the service must
 * not overlap, while a worker touches just its own Job. When the service is destroyed, each job's
 * thread is asked to stop and is joined, and Transfer::Run reacts by leaving its wait.
 */
#include "engine/platform/network/Network.h"

#include "engine/core/AppStatic.h"
#include "engine/core/Format.h"
#include "engine/platform/Settings.h"

#include <curl/curl.h>
#include <filesystem>
#include <fstream>
#include <list>
#include <thread>

namespace Engine {

namespace {
constexpr float DefaultTimeoutSeconds = 15;
constexpr std::size_t MaxUnderWay = 16;
constexpr long ResolverPort = 53;

/// One exchange with a server. Its answer's body is dropped, so a server cannot fill the memory.
class Transfer {
public:
    Transfer(const std::string& url, long timeoutMilliseconds) {
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_DEFAULT_PROTOCOL, "https");
        Set(CURLOPT_TIMEOUT_MS, timeoutMilliseconds);
        // Keeps libcurl from using signals for its timeouts, which would not work in a program
        // with several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L); // Do not wait for a name lookup that hangs.
        // The plus turns the lambda into a plain function pointer, which a variadic function can
        // take. Returning the full count tells libcurl that the data was consumed; any other
        // number would end the transfer with an error.
        Set(
            CURLOPT_WRITEFUNCTION, +[](char*, std::size_t, std::size_t bytes, void*) { return bytes; });
    }

    // curl_easy_setopt is variadic and converts nothing, so the value must have exactly the type
    // that the option expects: 1L and not 1 for a long.
    template <class Value> void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy.get(), option, value);
    }
    [[nodiscard]] long Info(CURLINFO what) const {
        long value = 0;
        curl_easy_getinfo(easy.get(), what, &value);
        return value;
    }

    /// Blocks until it ends or `stop` is requested.
    CURLcode Run(const std::stop_token& stop) {
        const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(),
                                                                          curl_multi_cleanup);
        // Ends the wait below at once when a stop is requested, instead of after up to 1000
        // milliseconds. It is declared after `multi` and so destroyed before it, which keeps the
        // callback from using a freed handle.
        const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
        curl_multi_add_handle(multi.get(), easy.get());
        int left = 0;
        while (curl_multi_perform(multi.get(), &left) == CURLM_OK && left > 0 && !stop.stop_requested()) {
            curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
        }
        const CURLMsg* ended = curl_multi_info_read(multi.get(), &left);
        // A transfer that was stopped midway has left no message, and counts as aborted.
        const CURLcode result = ended ? ended->data.result : CURLE_ABORTED_BY_CALLBACK;
        // The result was copied before this, because the message does not outlive the removal of
        // its handle.
        curl_multi_remove_handle(multi.get(), easy.get());
        return result;
    }

private:
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
};

std::string Escaped(const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

HttpResponse ResponseOf(const Transfer& transfer, CURLcode result) {
    if (result != CURLE_OK) {
        return {0, curl_easy_strerror(result)};
    }
    const auto status = static_cast<int>(transfer.Info(CURLINFO_RESPONSE_CODE));
    // The division drops the last two digits: 204 gives 2 and no error, while 301 gives 3 and
    // "HTTP status 301".
    return {status, status / 100 == 2 ? "" : Format("HTTP status {0}", status)};
}

/// A thread for each transfer: even libcurl's non-blocking calls take longer than a frame to load
/// certificates.
class CurlNetwork final : public INetworkService {
public:
    Pending<HttpResponse> PostForm(const std::string& url, const Form& fields) override {
        std::vector<std::string> pairs;
        for (const auto& [name, value] : fields) {
            // Escaping keeps a value from breaking up the form: the fields name = "a b" and x =
            // "1&2" are sent as name=a%20b&x=1%262.
            pairs.push_back(Escaped(name) + '=' + Escaped(value));
        }
        return Send("POST", url, "application/x-www-form-urlencoded", Join(pairs, "&"));
    }

    Pending<HttpResponse> Put(const std::string& url, std::string body) override {
        return Send("PUT", url, "application/octet-stream", std::move(body));
    }

    Pending<int> Ping(const std::string& address) override {
        // In a bracketed IPv6 address the search starts at the closing bracket, so that its own
        // colons do not count: "[::1]" has no port, and "[::1]:80" has one.
        const bool hasPort =
            address.find(':', address.starts_with('[') ? address.find(']') : 0) != address.npos;
        const auto connect = [hasPort](Transfer& transfer, const std::stop_token& stop) {
            transfer.Set(CURLOPT_CONNECT_ONLY, 1L);
            transfer.Set(CURLOPT_PROXY, ""); // A proxy would answer in the host's place.
            // A port set here replaces the address's own, and 0 leaves that in force.
            transfer.Set(CURLOPT_PORT, hasPort ? 0L : ResolverPort);
            const auto start = std::chrono::steady_clock::now();
            if (transfer.Run(stop) != CURLE_OK) {
                return NoAnswer;
            }
            // The time includes the name lookup, and fractions are dropped: 12.7 milliseconds give
            // 12.
            return static_cast<int>((std::chrono::steady_clock::now() - start) /
                                    std::chrono::milliseconds(1));
        };
        return Start(address.empty() ? "" : "http://" + address, NoAnswer, connect);
    }

    bool IsReachable() const override {
        std::error_code unreadable;
        for (const auto& adapter : std::filesystem::directory_iterator("/sys/class/net", unreadable)) {
            // The loopback adapter reports "unknown" on Linux, so it does not count as a network.
            // If the directory cannot be read, the loop has no steps and the answer is false.
            if (std::string state; std::ifstream(adapter.path() / "operstate") >> state && state == "up") {
                return true;
            }
        }
        return false;
    }

private:
    struct Job {
        // Declared before the thread, so that it is destroyed after the thread was joined; the
        // worker writes to it last.
        std::atomic<bool> done = false;
        std::jthread thread;
    };

    Pending<HttpResponse> Send(const char* method, const std::string& url, const char* type,
                               std::string body) {
        // The closure owns the body, because libcurl keeps only a pointer to it and the worker
        // runs on after this call has returned.
        const auto exchange = [method, type, body = std::move(body)](Transfer& transfer,
                                                                     const std::stop_token& stop) {
            const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
                curl_slist_append(nullptr, Format("Content-Type: {0}", type).c_str()), curl_slist_free_all);
            transfer.Set(CURLOPT_CUSTOMREQUEST, method);
            transfer.Set(CURLOPT_HTTPHEADER, headers.get());
            // With its size given, a body that contains zero bytes is sent whole.
            transfer.Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
            transfer.Set(CURLOPT_POSTFIELDS, body.c_str());
            return ResponseOf(transfer, transfer.Run(stop));
        };
        return Start(url,
                     HttpResponse{0, url.empty() ? "No address is set" : "Too many requests are under way"},
                     exchange);
    }

    template <class T, class Work> Pending<T> Start(const std::string& url, T refusal, Work work) {
        std::promise<T> promise;
        Pending<T> pending(promise.get_future().share());
        jobs.remove_if([](const Job& job) { return job.done.load(); });
        if (url.empty() || jobs.size() >= MaxUnderWay) {
            promise.set_value(std::move(refusal));
            return pending;
        }
        const float seconds = ParseFloat(Settings::Get("networkTimeout")).value_or(DefaultTimeoutSeconds);
        // At least 1, because libcurl takes 0 for no limit at all. A setting of 15 gives 15,000,
        // and one of 700 is cut to 600,000, ten minutes.
        const long timeout = Clamp(ToInt(seconds * 1000), 1, 600'000);
        // A list never moves its elements, so the worker's reference stays valid while other jobs
        // come and go.
        Job& job = jobs.emplace_back();
        job.thread =
            std::jthread([=, &job, promise = std::move(promise)](const std::stop_token& stop) mutable {
                {
                    // The inner block destroys the transfer before `done` is set, so joining a
                    // finished job in a later Start hardly waits.
                    Transfer transfer(url, timeout);
                    promise.set_value(work(transfer, stop));
                }
                job.done = true;
            });
        return pending;
    }

    std::list<Job> jobs;
};

AppStatic<CurlNetwork> network;
} // namespace

INetworkService& INetworkService::Current() {
    return *network;
}

} // namespace Engine
