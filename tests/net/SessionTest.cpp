/*
 * Drives the client's network manager against a sandbox game server and resource server. A shared
 * fixture starts the client and records its events in a log, the numbers the server received and
 * the numbers that came back. One subclass runs this on a stepped clock and a simulated line,
 * where time passes only when a test lets it and faults can be switched on. The other uses real
 * sockets with the server on a thread of its own, so tests there wait for a result and stop that
 * thread before they read what it wrote.
 */
#include <atomic>
#include <numeric>
#include <thread>

#include "base/files/Files.h"
#include "base/files/Settings.h"
#include "base/text/Text.h"
#include "messages/Catalogue.h"
#include "net/transport/AsioTransport.h"
#include "net/transport/CurlHttpClient.h"
#include "protocol/CNetworkManager.h"
#include "sandbox/wire/Listener.h"
#include "sandbox/wire/Loopback.h"
#include "tests/net/Helpers.h"

using sandbox::Session;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// The facade against a server that echoes numbers, over whichever network a subclass provides.
class SessionTest : public testing::Test {
protected:
    // The fixture keeps no pointer to the clock: the server refers to it and the world holds it.
    // The world is declared before the server and so is destroyed after it.
    explicit SessionTest(std::shared_ptr<Clock> clock) : server(*clock) {
        world.Provide<Clock>(clock);
        world.Emplace<Settings>(settings);
        // The manifest names three files, but only 12.refs is written. Later tests rely on both:
        // they expect resource version 12, and a download of the .av file that fails.
        EXPECT_FALSE(WriteFileSafely(scratch.path / "server/manifest.json",
                                     AsBytes(R"({"refs":"12.refs","bundleList":"3.av","localisation":"t.zip"})")));
        EXPECT_FALSE(WriteFileSafely(scratch.path / "server/12.refs", AsBytes("tables")));
        // This lies beside the served folder, so a request that climbs out of that folder would
        // find a real file.
        EXPECT_FALSE(WriteFileSafely(scratch.path / "secret", AsBytes("secret")));
        // The answer carries the IsChangeServer flag back in TutorialStep, by which the client's
        // handler in Connect tells "moved" from "login".
        server.On<C2GSProtocol_LoginReq>([](Session& session, const auto& login) {
            session.Send(GS2CProtocol_LoginAck{.PID = login.PID, .TutorialStep = login.IsChangeServer});
        });
        // The number returns in DrawValue, so a lost, repeated or misplaced message shows up in
        // the served or echoed list.
        server.On<C2GSProtocol_UseLureReq>([this](Session& session, const auto& request) {
            served.push_back(request.LureID);
            session.Send(GS2CProtocol_DrawEquipAddOnAck{.DrawValue = request.LureID});
        });
    }

    // One instance serves the whole process, so its handlers outlast a test; a test has to set the
    // ones it relies on.
    CNetworkManager& Net() { return CNetworkManager::Instance(); }

    // The handlers must be in place before the check starts, because its result is stored by one
    // of them and the last line already needs the address in it. The check therefore has to be
    // answered before CheckResourceServer returns, so with real sockets the listener must be
    // running first. Joining logs in at once, which is why a good start leaves "join" and then
    // "login" in the log. A failed assertion here ends this helper, not the test that called it.
    void Connect() {
        Net().JoinServerHandler = [this] {
            log.push_back("join");
            Net().Login(7, "key", "");
        };
        Net().LoginAckEvent = [this](const auto& ack) { log.push_back(ack.TutorialStep ? "moved" : "login"); };
        Net().LeaveServerHandler = [this] { log.push_back("leave"); };
        Net().RejectServerHandler = [this] { log.push_back("reject"); };
        Net().OfflineServerHandler = [this] { log.push_back("offline"); };
        Net().OnlineServerHandler = [this] { log.push_back("online"); };
        Net().RedrawAddOnAckEvent = [this](const auto& ack) { echoed.push_back(ack.DrawValue); };
        Net().CheckResourceServerHandler = [this](const auto& result) { checked = result; };
        ASSERT_TRUE(Net().Initialize(resources.CheckUrl(), EStoreType::AOS, "1.2.3"));
        Net().CheckResourceServer(0, EServerGroupType::None);
        Net().Connect(checked.ServerURL);
    }

    static std::vector<int> Numbers(int count) {
        std::vector<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), 0);
        return numbers;
    }

    const ScratchFolder scratch;
    const Settings settings = Settings::FromFile("content/settings.json");
    std::vector<std::string> log;
    // The server's handler fills the first and the client's handler the second. With real sockets
    // the first belongs to the listener's thread until StopServing has joined it.
    std::vector<int> served, echoed;
    CResultResourceServer checked;
    World world;
    sandbox::Scenarios scenarios;
    // Members are built in the order they are declared, so the folder, the settings and the
    // scenarios must stay above this one.
    sandbox::ResourceServer resources{scratch.path / "server", settings.Text("network.passPhrase"), scenarios};
    sandbox::GameServer server;
};

class Simulated : public SessionTest {
protected:
    Simulated() : SessionTest(std::make_shared<SteppedClock>()) {
        world.Provide<Transport>(network);
        world.Provide<HttpClient>(network);
        // Failures inside the client are collected here instead of ending the test, so a test that
        // expects none must check that the list is empty.
        Net().ExceptionHandler = [this](const std::exception& error) { errors.push_back(error.what()); };
    }
    // The world keeps the network for longer than the server lives.
    ~Simulated() override { network->Cut(); }

    // Lets simulated time pass in frames of 0.05 seconds, so Pass(1) runs 20. In each frame the
    // clock moves first, then the network delivers what is due by the new time, then the client
    // handles it. Rounding keeps a quotient that falls just below a whole number from costing a
    // frame.
    void Pass(double seconds) {
        for (int frame = 0; frame < std::lround(seconds / kFrame); ++frame) {
            static_cast<SteppedClock&>(Service<Clock>()).Advance(TimeSpan::FromSeconds(kFrame));
            network->Pump();
            Net().Update();
        }
    }
    // The log is emptied along with the check, so a test that starts with this sees only what
    // happens after the login.
    void LogIn() {
        Connect();
        Pass(1);
        ASSERT_THAT(std::exchange(log, {}), ElementsAre("join", "login"));
    }
    // The newest session. There must be one, as the list is not checked for being empty.
    Session& Peer() { return *server.Sessions().back(); }

    static constexpr double kFrame = 0.05;
    // The initialiser looks the clock up in the world, which works because the base constructor
    // has already provided it.
    std::shared_ptr<sandbox::Loopback> network =
        std::make_shared<sandbox::Loopback>(server, resources, Service<Clock>(), 1);
    std::vector<std::string> errors;
};

class BadLine : public Simulated, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(WithAndWithoutBulks, BadLine, testing::Bool());

TEST_P(BadLine, TenThousandMessagesArriveOnceAndInOrder) {
    constexpr int kCount = 10'000;
    server.options.bulkSend = GetParam();
    LogIn();
    // The faults begin after the login, so the test starts from an open session.
    network->faults = {.latency = TimeSpan::FromSeconds(1),
                       .loss = 0.25,
                       .duplicates = 0.25,
                       .reordering = TimeSpan::FromSeconds(0.5),
                       .cutAfterFrames = 700};
    // Like a player, it sends no more while much is unanswered.
    int sent = 0;
    // The bound of 400,000 frames, or 20,000 simulated seconds, ends the test if messages stop
    // arriving.
    for (int frame = 0; std::ssize(echoed) < kCount && frame < 400'000; ++frame) {
        // At most two requests leave in a frame, and none while 100 are unanswered: with 100 sent
        // and 0 echoed the loop waits, and after one echo it sends one more.
        for (int i = 0; i < 2 && sent < kCount && sent - std::ssize(echoed) < 100; ++i) {
            Net().SendProtocol(C2GSProtocol_UseLureReq{sent++});
        }
        Pass(kFrame);
    }
    // Equality with 0 to 9,999 in sequence covers loss, repetition and order in one comparison,
    // for each direction.
    EXPECT_EQ(served, Numbers(kCount));
    EXPECT_EQ(echoed, Numbers(kCount));
    // Without this the test could pass on a line that was hardly ever cut.
    EXPECT_GT(std::count(log.begin(), log.end(), "online"), 20);
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(Simulated, AnAnswerAndTheRequestsOfItsHandlersCostOneFrameARoundTrip) {
    Connect();
    int frames = 0;
    for (; log.size() < 2 && frames < 20; ++frames) Pass(kFrame);
    // Open, opened, handshake, login: the login request leaves in the frame that brought the handshake's answer.
    EXPECT_THAT(log, ElementsAre("join", "login"));
    EXPECT_LE(frames, 4);

    // Answers that arrive together are all handled in the same frame, in order; each one's handler asks again.
    constexpr int kBurst = 5;
    constexpr int kChained = 20;
    // This replaces the handler from Connect. Answers 0 to 3 ask for nothing; answer 4, the last
    // of the burst, asks for 5, and so on until 18 asks for 19, which ends the chain.
    Net().RedrawAddOnAckEvent = [this](const auto& ack) {
        echoed.push_back(ack.DrawValue);
        if (ack.DrawValue >= kBurst - 1 && ack.DrawValue < kChained - 1) {
            Net().SendProtocol(C2GSProtocol_UseLureReq{ack.DrawValue + 1});
        }
    };
    for (int lure = 0; lure < kBurst; ++lure) Net().SendProtocol(C2GSProtocol_UseLureReq{lure});
    // Two frames are the whole allowance for sending five requests and handling their five
    // answers.
    Pass(kFrame);
    Pass(kFrame);
    EXPECT_EQ(echoed, Numbers(kBurst));
    // Fifteen frames for the fifteen chained requests, 5 to 19, so a round trip that took a second
    // frame would leave the list short.
    for (int frame = 0; frame < kChained - kBurst; ++frame) Pass(kFrame);
    EXPECT_EQ(echoed, Numbers(kChained));
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(Simulated, WithoutBulksTwentyRequestsLeaveAFrameHoweverOftenItIsPumped) {
    // Set before the login, so that the session runs without bulks from its start.
    server.options.bulkSend = false;
    LogIn();
    constexpr int kQueued = 50;
    constexpr int kSendsPerFrame = 20;
    for (int lure = 0; lure < kQueued; ++lure) Net().SendProtocol(C2GSProtocol_UseLureReq{lure});
    std::vector<size_t> servedPerFrame;
    for (int frame = 0; frame < 10 && std::ssize(served) < kQueued; ++frame) {
        const size_t before = served.size();
        // The engine pumps the session again whenever news comes while it waits for the next frame.
        Pass(kFrame);
        // The clock stands still during these wakes. If each had an allowance of its own, six
        // updates could send 120 requests and all 50 would leave in the first frame instead of 20,
        // 20 and 10.
        for (int wake = 0; wake < 5; ++wake) {
            network->Pump();
            Net().UpdateWhileWaiting();
        }
        servedPerFrame.push_back(served.size() - before);
    }
    // One more frame lets the answers to the last requests reach the client.
    Pass(kFrame);
    EXPECT_THAT(servedPerFrame, ElementsAre(kSendsPerFrame, kSendsPerFrame, kQueued - 2 * kSendsPerFrame));
    EXPECT_EQ(served, Numbers(kQueued));
    EXPECT_EQ(echoed, Numbers(kQueued));
}

TEST_F(Simulated, ResumesWithTheOldKey) {
    LogIn();
    network->Cut();
    // Sent while the line is down, this login has to wait for the resumed session. Its answer
    // comes after "online", and no "join" appears because the session is still the old one.
    Net().Login(7, "key", "");
    Pass(5);
    EXPECT_THAT(log, ElementsAre("offline", "online", "login"));
}

TEST_F(Simulated, GivesUpWhenTheServerStaysAway) {
    LogIn();
    network->faults.serverAway = true;
    // One second short of the server's reconnect time the client is still trying, so it has
    // reported nothing but the loss.
    Pass(server.options.reconnectSeconds - 1);
    EXPECT_THAT(log, ElementsAre("offline"));
    Pass(30);
    EXPECT_THAT(log, ElementsAre("offline", "leave"));
    EXPECT_TRUE(server.Sessions().empty());

    // The server is still away, so the check fails as well and the attempt ends in a second
    // "leave". The log was not emptied in between, hence the three entries.
    Connect();
    Pass(1);
    EXPECT_EQ(checked.ErrorCode, EResourceErrorCode::INVALID);
    EXPECT_THAT(log, ElementsAre("offline", "leave", "leave"));
}

TEST_F(Simulated, ARefusedResumeWaitsForTheHandshakeDeadline) {
    LogIn();
    // The server forgets the session, so the client's attempt to resume finds nothing. The
    // deadline falls between 6.5 and 8 seconds after the drop.
    server.DropSessions();
    Pass(6.5);
    EXPECT_THAT(log, ElementsAre("offline"));
    Pass(1.5);
    EXPECT_THAT(log, ElementsAre("offline", "leave"));
}

TEST_F(Simulated, AResumeAnsweredWithANewSessionCountsFromOne) {
    // The server now answers a lost session with a new one. The client must report "join" rather
    // than "online", and the answered login shows that messages pass both ways again. The second
    // round replaces a session that was itself a replacement.
    server.options.replaceLostSessions = true;
    LogIn();
    for (int round = 0; round < 2; ++round) {
        server.DropSessions();
        Pass(server.options.reconnectSeconds + 5);
        EXPECT_THAT(std::exchange(log, {}), ElementsAre("offline", "join", "login"));
    }
}

TEST_F(Simulated, ANewSessionCutInItsHandshakeNeverResumesTheOneBefore) {
    LogIn();
    network->faults.latency = TimeSpan::FromSeconds(0.5);
    Connect();
    // With a latency of 0.5 seconds, 0.7 is more than one delay and less than two, so the cut
    // comes before the new session is joined.
    Pass(0.7);
    network->Cut();
    Pass(10);
    // Resuming the old session would come back online without a login, and the title would wait for ever.
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("leave"));
    Connect();
    Pass(3);
    EXPECT_THAT(log, ElementsAre("join", "login"));
}

TEST_F(Simulated, SilenceForcesOffline) {
    // A ping period of 60 seconds keeps the ping limit out of the first half, where the unanswered
    // request alone must force the client offline.
    server.options.pingSeconds = 60;
    server.options.resendCount = 3;
    LogIn();
    std::string said;
    Net().InformationHandler = [&](const std::string& text) { said += text; };
    network->faults.loss = 1;
    Net().SendProtocol(C2GSProtocol_UseLureReq{1});
    Pass(11);
    EXPECT_EQ(said, "");
    Pass(3);
    EXPECT_THAT(said, HasSubstr("] Forced Offline By Exceed ReSendCnt - C2GSProtocol.UseLureReq"));

    network->faults.loss = 0;
    // With the line restored, the request that was given up on is still delivered, and echoed
    // once.
    Pass(10);
    EXPECT_THAT(echoed, ElementsAre(1));
    network->faults.loss = 1;
    // A little over three ping periods. No request is pending this time, so the ping limit is what
    // ends the session.
    Pass(185);
    EXPECT_THAT(said, HasSubstr("] Forced Offline By Ping"));
}

TEST_F(Simulated, AMalformedRequestIsRejected) {
    LogIn();
    // Sent by its identifier alone, the request has no body, and the server needs one to read the
    // number from. It rejects the client and drops the session.
    Net().SendProtocol(C2GSProtocol::UseLureReq);
    Pass(5);
    EXPECT_THAT(log, ElementsAre("reject", "leave"));
    EXPECT_TRUE(server.Sessions().empty());
}

TEST_F(Simulated, MovesToTheBattleServer) {
    LogIn();
    Net().NotifyResultSearchBattleInfo = [this] { log.push_back("found"); };
    // Without an address the message goes to the handler, which logs "found". With one, the client
    // moves to the new server instead, so "found" appears once.
    Peer().Send(GS2CProtocol_NotifyResultSearchBattleInfo{});
    Peer().Send(GS2CProtocol_NotifyResultSearchBattleInfo{.ChangeServerUrl = "ws://battle:9"});
    Pass(1);
    EXPECT_THAT(log, ElementsAre("found", "join", "moved"));
    // The flag was set for the login on the new server, which answered "moved", and must be
    // cleared afterwards.
    EXPECT_FALSE(Net().IsChangeServer);
    EXPECT_EQ(Net().ServerUri(), "ws://battle:9");
}

TEST_F(Simulated, ABadMessageCostsOnlyItself) {
    LogIn();
    // Replaces the body with the single mark of an absent record.
    const auto absent = [](EncodedRecord record) {
        record.body = {1};
        return record;
    };
    // A compressed bulk of a frame whose many present maps would cost more than the bulk's frame may.
    const auto costly = [] {
        EncodedRecord maps = GS2CProtocol_NotifyMapInfo{};
        // A present record whose little-endian count is 0x000124f8, or 75,000. The 300,000 zero
        // bytes added below give four to each entry.
        maps.body = {0, 0xf8, 0x24, 0x01, 0x00};
        maps.body.resize(maps.body.size() + 300'000);
        return CPData_NotifyMessages{.Datas = {CMessage::FromProtocolData(maps).ToArray()}};
    };
    Net().CheatAckEvent = [] { throw std::runtime_error("oops"); };
    Peer().Send(costly());
    Peer().Send(GS2CProtocol_NotifyQuestSeasonResult{});
    Peer().Send(absent(GS2CProtocol_DrawEquipAddOnAck{}));
    Peer().Send(absent(GS2CProtocol_NotifyOpenPackageInfo{}));
    Peer().Send(GS2CProtocol_CheatAck{});
    Peer().Send(GS2CProtocol_DrawEquipAddOnAck{.DrawValue = 4});
    Pass(1);
    // Six messages were sent and four errors are expected, in the order of sending. The exception
    // thrown by a handler is reported like a failed decoding, and the last message still gets
    // through.
    EXPECT_THAT(errors, ElementsAre(HasSubstr("more memory than its size allows"), "Invalid Protocol : 20052",
                                    HasSubstr("20005"), "An occurred exception: oops\r\n"));
    EXPECT_THAT(echoed, ElementsAre(4));
}

TEST_F(Simulated, TheCheckFollowsScenariosAndFilesStayInTheirFolder) {
    // The scenarios must be set before Connect, which makes the check that they change.
    scenarios.Set("maintenance,forced-update");
    Connect();
    EXPECT_GT(checked.RemainMaintenanceSec, 0);
    EXPECT_NE(checked.MarketURL, "");
    EXPECT_EQ(checked.ResourceVersion, 12);
    // A climb out of the folder, an absolute path, which would replace the folder when joined to
    // it, and the folder itself, which is no file.
    for (const std::string& name : {std::string("../secret"), (scratch.path / "secret").string(), std::string(".")}) {
        EXPECT_EQ(resources.Get("/files/" + name).status, 404) << name;
    }
    EXPECT_EQ(resources.Post("/CheckClient.aspx", "MSG=junk").status, 400);
}

// A player may name the resource server by its address alone, as a tool that starts the sandbox on a free port does.
TEST_F(Simulated, TheCheckIsAnsweredAtTheServersAddressAlone) {
    const std::string check = resources.CheckUrl();
    Net().CheckResourceServerHandler = [this](const auto& result) { checked = result; };
    // Cutting at the last slash leaves the address without the page's name.
    ASSERT_TRUE(Net().Initialize(check.substr(0, check.rfind('/')), EStoreType::AOS, "1.2.3"));
    Net().CheckResourceServer(0, EServerGroupType::None);
    EXPECT_EQ(checked.ResourceVersion, 12);
    EXPECT_EQ(resources.Post("/", "MSG=junk").status, 400);
}

// The links of the game open pages that the sandbox serves, each with the type that a browser shows it by.
TEST_F(Simulated, ThePagesAreServedWithTheirTypeAndStayInTheirFolder) {
    ASSERT_FALSE(WriteFileSafely(scratch.path / "server/pages/terms.html", AsBytes("<p>Terms</p>")));
    ASSERT_FALSE(WriteFileSafely(scratch.path / "server/pages/terms.txt", AsBytes("Terms")));
    // The query must not count as part of the file's name.
    const auto page = resources.Get("/pages/terms.html?from=settings");
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(AsText(page.body), "<p>Terms</p>");
    EXPECT_EQ(page.type, "text/html; charset=utf-8");
    EXPECT_EQ(resources.Get("/pages/terms.txt").type, "text/plain; charset=utf-8");
    // The manifest exists one level above the pages, so its 404 comes from the folder's limit and
    // not from a missing file.
    for (const std::string& name : {std::string("missing.html"), std::string("../manifest.json"), std::string("")}) {
        EXPECT_EQ(resources.Get("/pages/" + name).status, 404) << name;
    }
}

// A link of the shipped content that pointed anywhere but at a page of the sandbox would open nothing on this machine.
// The links name the pages by their path, which the game finds beside the check address in use.
TEST(SampleContent, EveryLinkNamesAPageThatTheSandboxServes) {
    constexpr std::string_view kPages = "/pages/";
    const Settings settings = Settings::FromFile("content/settings.json");
    std::vector<std::string> links;
    for (const char* key : {"policyPage", "noticeText", "termsText", "termsPage"}) {
        links.push_back(settings.Text(std::string("privacy.") + key));
    }
    for (const char* table : {"content/tables/RefCommonConfig.csv", "content/tables/RefGDPRConfig.csv"}) {
        const auto text = ReadTextFile(table);
        ASSERT_TRUE(text) << table;
        for (const std::string_view line : Split(*text, "\n")) {
            const size_t comma = line.find(',');
            const std::string_view value = comma == std::string_view::npos ? "" : line.substr(comma + 1);
            // A full web address is collected too, so that it fails the check for the local path
            // below instead of being passed over.
            if (value.starts_with("http") || value.starts_with('/')) links.emplace_back(value);
        }
    }
    // Guards against a pass with few or no links, should a table change its form.
    EXPECT_GE(links.size(), 14U);
    // For "/pages/terms.html?x" the query starts at 17, and 17 less the 7 of the prefix keeps the
    // ten characters of "terms.html". Without a query the length is still huge, and substr stops
    // at the end.
    for (const std::string& link : links) {
        ASSERT_TRUE(link.starts_with(kPages)) << link;
        // A page comes from its source in the one template; a text is served as it is.
        std::filesystem::path name = "content/pages/" + link.substr(kPages.size(), link.find('?') - kPages.size());
        if (name.extension() == ".html") name.replace_extension(".page");
        EXPECT_TRUE(std::filesystem::is_regular_file(name)) << link;
    }
}

class RealSockets : public SessionTest {
protected:
    // The transport is left to each test, since one of them needs a short timeout for opening.
    RealSockets() : SessionTest(std::make_shared<SystemClock>()) { world.Emplace<HttpClient, CurlHttpClient>(); }
    ~RealSockets() override { StopServing(); }

    void Serve() {
        thread = std::thread([this] { listener.Run(); });
    }
    // May be called twice, by a test and then by the destructor, as a joined thread is no longer
    // joinable. The listener must be told to stop first, or the join would wait for ever.
    void StopServing() {
        listener.Stop();
        if (thread.joinable()) thread.join();
    }
    // Keeps updating the client on the test's own thread while it waits, for up to 30 seconds. The
    // condition is checked once more at the end, so a result that arrives with the last update
    // still counts.
    bool Await(const std::function<bool()>& done) {
        const TimeSpan end = Service<Clock>().Elapsed() + TimeSpan::FromSeconds(30);
        for (; !done() && Service<Clock>().Elapsed() < end; std::this_thread::yield()) Net().Update();
        return done();
    }

    /// A second server beside `server`, which the listener may serve too; it outlives the listener's connections.
    sandbox::GameServer battle{Service<Clock>()};
    sandbox::Listener listener{server, resources, 0};
    std::thread thread;
};

TEST_F(RealSockets, CheckDownloadAndSession) {
    constexpr int kCount = 2000;
    world.Emplace<Transport, AsioTransport>();
    // Registered before Serve, so the handler is in place when the listener's thread starts. The
    // client is sent to the same server again, which gives the second "join" and "moved".
    server.On(C2GSProtocol::NotifyReadyOK, [this](Session& session) {
        session.Send(GS2CProtocol_NotifyResultSearchBattleInfo{.ChangeServerUrl = resources.GameUrl()});
    });
    Serve();
    Connect();
    const auto download = Service<HttpClient>().Start({.url = checked.RefsFileName});
    ASSERT_TRUE(Await([&] { return download->IsDone() && log.size() == 2; }));
    EXPECT_EQ(AsText(download->Response().body), "tables");
    EXPECT_FALSE(Service<HttpClient>().Fetch({.url = checked.AvFileName}).IsSuccess());
    EXPECT_FALSE(Service<HttpClient>().Fetch({.url = "file://" + (scratch.path / "secret").string()}).IsSuccess());

    for (int number = 0; number < kCount; ++number) Net().SendProtocol(C2GSProtocol_UseLureReq{number});
    // Sent behind the 2,000 numbers, so the move must not cost or repeat one of them.
    Net().SendProtocol(C2GSProtocol::NotifyReadyOK);
    ASSERT_TRUE(Await([&] { return log.size() == 4; }));
    EXPECT_THAT(log, ElementsAre("join", "login", "join", "moved"));
    StopServing();
    EXPECT_EQ(served, Numbers(kCount));
    EXPECT_EQ(echoed, Numbers(kCount));
}

TEST_F(RealSockets, ASecondServerAnswersOnItsOwnPath) {
    world.Emplace<Transport, AsioTransport>();
    // Written on the listener's thread and read on this one.
    std::atomic<bool> reached = false;
    battle.On<C2GSProtocol_LoginReq>([&](Session& session, const auto& login) {
        reached = true;
        session.Send(GS2CProtocol_LoginAck{.PID = login.PID, .TutorialStep = login.IsChangeServer});
    });
    listener.AddServer("/battle", battle);
    server.On(C2GSProtocol::NotifyReadyOK, [this](Session& session) {
        session.Send(GS2CProtocol_NotifyResultSearchBattleInfo{.ChangeServerUrl = resources.GameUrl() + "battle"});
    });
    Serve();
    Connect();
    // The outcome is kept in a variable instead of asserted, because leaving early would destroy
    // `reached` while the listener's thread may still run the handler that refers to it.
    const bool logged = Await([&] { return log.size() == 2; });
    if (logged) Net().SendProtocol(C2GSProtocol::NotifyReadyOK);
    const bool moved = logged && Await([&] { return log.size() == 4; });
    // The listener serves the second server until it stops.
    StopServing();
    EXPECT_TRUE(moved);
    EXPECT_THAT(log, ElementsAre("join", "login", "join", "moved"));
    EXPECT_TRUE(reached);
}

TEST_F(RealSockets, StalledAndFailedOpensEnd) {
    world.Emplace<Transport, AsioTransport>(AsioTransport::Options{.openTimeout = TimeSpan::FromSeconds(0.05)});
    // The port takes connections, but nobody serves them.
    EXPECT_FALSE(
        Service<HttpClient>().Fetch({.url = resources.CheckUrl(), .timeout = TimeSpan::FromSeconds(0.05)}).IsSuccess());
    Net().LeaveServerHandler = [this] { log.push_back("leave"); };
    // An open that nobody answers, a port that should refuse, and an address that cannot be
    // parsed: each must end in "leave" rather than leave the player waiting.
    for (const std::string& url : {resources.GameUrl(), std::string("wss://127.0.0.1:1"), std::string("nonsense")}) {
        log.clear();
        Net().Connect(url);
        EXPECT_TRUE(Await([&] { return !log.empty(); })) << url;
    }
}

}  // namespace
