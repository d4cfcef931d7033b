/*
 * Sends real requests to small servers on this machine and checks both the bytes that arrive and
 * the way a request ends. A call on the service gives back a pending result at once; Await polls
 * it until it is done and copies the value out. The servers are set up to answer, stay silent,
 * send garbage or refuse, and a test keeps its server alive for as long as it waits.
 */
#include "engine/platform/network/Network.h"
#include "support/AppTest.h"
#include "support/LoopbackServer.h"

#include <fstream>

namespace {

using namespace Engine;
using namespace Testing;

class NetworkTest : public AppTest {
protected:
    INetworkService& Network() {
        GetApp();
        return INetworkService::Current();
    }
    // Opening the stream empties the file, so this replaces whatever settings were there. A
    // missing folder would go unnoticed, so it has to exist by now.
    void SetTimeout(std::string_view seconds) {
        std::ofstream(options.dataFolder + "/settings.yaml") << "networkTimeout: " << seconds;
    }
    // Throws instead of noting a failure, since the last line would otherwise dereference a result
    // that is not there.
    template <class T> static T Await(const Pending<T>& pending) {
        if (!Eventually([&] { return pending.IsDone(); }) || pending.Result() == nullptr) {
            throw std::runtime_error("It never ended");
        }
        return *pending.Result();
    }
    // The server is a temporary and is gone when the return statement ends, while its address has
    // been handed out by then.
    static std::string DeadAddress() { return LoopbackServer().Address(); }
};

TEST_F(NetworkTest, AFormAndAPutArriveEncoded) {
    const LoopbackServer server;
    const std::string url = "http://" + server.Address() + "/in";
    EXPECT_EQ(Await(Network().PostForm(url, {{"a b", "1&c=2+é"}, {"empty", ""}})).status, 200);
    EXPECT_EQ(Await(Network().Put(url, "raw & data")).error, "");

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_TRUE(requests[0].starts_with("POST /in "));
    EXPECT_NE(requests[0].find("application/x-www-form-urlencoded"), std::string::npos);
    // Left as it is, the value "1&c=2+é" would read as a second field named c. A space becomes
    // %20, é its two UTF-8 bytes, and a field without a value keeps its equals sign.
    EXPECT_TRUE(requests[0].ends_with("\r\n\r\na%20b=1%26c%3D2%2B%C3%A9&empty=")) << requests[0];
    EXPECT_TRUE(requests[1].starts_with("PUT /in ") && requests[1].ends_with("\r\n\r\nraw & data"));
}

TEST_F(NetworkTest, BadServersAndAddressesEndInAnError) {
    GetApp();
    SetTimeout("0.3");
    const LoopbackServer slow(std::nullopt);
    const LoopbackServer garbage("\x01\xFF no protocol at all");
    const LoopbackServer refusing("HTTP/1.1 500 No\r\nContent-Length: 0\r\n\r\n");
    for (const std::string& url :
         {"http://" + DeadAddress(), "http://" + slow.Address(), "http://" + garbage.Address(),
          "http://" + refusing.Address(), "file://" + folder / "written"}) {
        EXPECT_NE(Await(Network().Put(url, "data")).error, "") << url;
    }
}

TEST_F(NetworkTest, ASilentServerHoldsUpNeitherFramesNorQuitting) {
    const LoopbackServer silent(std::nullopt);
    const auto start = std::chrono::steady_clock::now();
    const auto pending = Network().PostForm("http://" + silent.Address(), {{"a", "b"}});
    // Waits until the request has reached the server, so that the restart interrupts one that is
    // truly under way.
    ASSERT_TRUE(Eventually([&] { return !silent.Requests().empty(); }));
    Step(30);
    EXPECT_FALSE(pending.IsDone());
    Restart();
    EXPECT_TRUE(pending.IsDone());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)); // Its time limit is 15.
}

TEST_F(NetworkTest, PingTellsALiveHostFromADeadOne) {
    const LoopbackServer server;
    EXPECT_GE(Await(Network().Ping(server.Address())), 0);
    EXPECT_EQ(Await(Network().Ping(DeadAddress())), INetworkService::NoAnswer);
}

TEST_F(NetworkTest, WithoutAnAddressItFailsAtOnceAndOpensNoSocket) {
    // Counted before the first call of Network(), so a socket opened while the app or the service
    // comes up would show as well.
    const int before = OpenSocketCount();
    EXPECT_TRUE(Network().Ping("").IsDone());
    EXPECT_TRUE(Network().PostForm("", {}).IsDone());
    Step();
    EXPECT_EQ(OpenSocketCount(), before);
}

} // namespace
