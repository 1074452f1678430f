/*
 * Checks the network layer from the bytes up: frames, bulks, compression, ciphers, the server
 * clock, method registration, the resource check's texts and zip archives. Most tests compare
 * literal bytes or texts with what the code gives, or send data there and back. Refusals are
 * checked through FailureOf, which gives the message of the failure, or through a false result.
 * MessageOfSize supplies frames with a zero-filled body of a chosen length for the tests on size
 * limits. Where a local such as an archive is damaged halfway through a test, the checks below it
 * depend on that order.
 */
#include "base/files/Files.h"
#include "messages/AccountMessages.h"
#include "net/ResourceCheck.h"
#include "net/TextEncoding.h"
#include "net/files/CFileCompressor.h"
#include "net/files/Encryption.h"
#include "net/files/Zip.h"
#include "net/session/Bulk.h"
#include "net/session/CProtocolMethodManager.h"
#include "net/session/ServerClock.h"
#include "net/wire/CCompressor.h"
#include "net/wire/CEncryptor.h"
#include "tests/net/Helpers.h"

using testing::ElementsAre;
using testing::StartsWith;

namespace {

// The request record serves only as a carrier: its option and body are both replaced before the
// message is made.
CMessage MessageOfSize(size_t size, ProtocolOption option = {.id = EProtocolID{10000}}) {
    EncodedRecord record = C2GSProtocol_CheatReq{};
    record.option = option;
    record.body.assign(size, 0);
    return CMessage::FromProtocolData(record);
}

TEST(Frame, LayoutAndShortFrames) {
    // A frame is an 8-byte sequence number, a 4-byte protocol id, one option byte and a 4-byte
    // body length, numbers little-endian: 23 27 00 00 is 0x2723, or 10019.
    EXPECT_EQ(CMessage(C2GSProtocol::NotifySyncShop).ToArray(), Hex("0000000000000000 23270000 04 00000000"));
    CMessage ping(C2SSystemProtocol::NotifyPingInfo);
    // A system message keeps its fixed sequence number, the lowest 64-bit value, so the 5 set here
    // must not show in the bytes.
    ping.SetSequenceNum(5);
    EXPECT_EQ(ping.ToArray(), Hex("0000000000000080 66000000 04 00000000"));

    // Eight bytes are enough to read the sequence number, even though the rest of the header is
    // absent.
    EXPECT_EQ(CMessage(Hex("0900000000000000")).SequenceNum(), 9);
    // The header takes 17 bytes. A declared body of 255 with two bytes present gives 17 + 2 = 19,
    // while a declared body of 1 gives 18 and leaves the second byte out.
    EXPECT_EQ(CMessage(Hex("0000000000000000 10270000 00 ff000000 aabb")).Size(), 19u);
    EXPECT_EQ(CMessage(Hex("0000000000000000 10270000 00 01000000 aabb")).Size(), 18u);
}

TEST(Frame, EncryptsAndCompressesAsDeclared) {
    const Bytes key(24, 7);
    const C2GSProtocol_LoginReq login{.AccessKey = "secret"};
    // The message is turned into bytes and parsed again, so the checks below work on what a
    // receiver would hold.
    const CMessage message(CMessage::FromProtocolData(login, key).ToArray());
    EXPECT_EQ(AsText(message.ToArray()).find("secret"), std::string::npos);
    EXPECT_EQ(message.ToProtocolData<C2GSProtocol_LoginReq>(key)->AccessKey, "secret");
    EXPECT_EQ(FailureOf([&] { CMessage::FromProtocolData(login); }),
              "Failed ProtocolData to Message - Invalid SharedKey");

    // Compression starts at a body of exactly 10000 bytes; one byte less leaves the option at
    // None.
    EXPECT_EQ(MessageOfSize(9999, CPData_NotifyMessages::Protocol).Option(), CMessage::EOption::None);
    EXPECT_EQ(MessageOfSize(10000, CPData_NotifyMessages::Protocol).Option(), CMessage::EOption::Compress);
}

TEST(Bulk, PacksBySize) {
    // For each message that leaves: the number of frames in it, or -1 when it is no bulk.
    const auto pack = [](std::initializer_list<size_t> sizes) {
        std::deque<CMessage> queue;
        for (const size_t size : sizes) queue.push_back(MessageOfSize(size));
        std::vector<int> shape;
        // The limit is 8192 bytes for a bulk. UnpackBulk is called only on messages that bear the
        // bulk id.
        for (const CMessage& message : PackIntoBulks(queue, 8192)) {
            shape.push_back(message.ProtocolID() == BulkProtocol::NotifyMessages ? std::ssize(UnpackBulk(message))
                                                                                 : -1);
        }
        return shape;
    };
    // The bodies add up to 8100 bytes, and three 17-byte headers bring that to 8151, still within
    // 8192.
    EXPECT_THAT(pack({5000, 3000, 100}), ElementsAre(3));
    // 5000 and 4000 do not fit together, so the first leaves in a bulk of one. The message left at
    // the end of the queue goes out plain.
    EXPECT_THAT(pack({5000, 4000}), ElementsAre(1, -1));
    EXPECT_THAT(pack({10}), ElementsAre(-1));
    // A message larger than the limit does not fit even beside nothing: the still empty bulk is
    // closed first, then the large one gets a bulk of its own.
    EXPECT_THAT(pack({20000, 10}), ElementsAre(0, 1, -1));
}

TEST(Compressor, WrapsAndRefusesLies) {
    // The result begins with two 4-byte sizes, the expanded one and the stored one. Empty input is
    // therefore eight zero bytes.
    EXPECT_EQ(CCompressor::Compress({}), Bytes(8));
    // Equal sizes go with a body stored as it is, here three bytes under 3 and 3.
    EXPECT_EQ(CCompressor::Compress(Hex("010203")), Hex("03000000 03000000 010203"));
    EXPECT_EQ(CCompressor::Decompress(CCompressor::Compress(Bytes(20'000))), Bytes(20'000));
    // In turn: seven bytes, too few for the two sizes; four stored bytes declared but one present;
    // an expanded size of 1,879,048,191 claimed for one byte; and two stored bytes that do not
    // expand to the nine declared.
    for (const char* damaged :
         {"00000000000000", "05000000 04000000 00", "ffffff6f 01000000 00", "09000000 02000000 1061"}) {
        EXPECT_THAT(FailureOf([&] { CCompressor::Decompress(Hex(damaged)); }),
                    StartsWith("inputBuffer size is invalid"));
    }
}

TEST(Ciphers, TextMatchesAnotherImplementation) {
    // From `openssl enc -aes-256-cbc` with the pass phrase in UTF-16 and a zero vector.
    const std::string cipherText = "cPrYU+m2yowujAki90mhiQ==";
    EXPECT_EQ(CEncryptor::Encrypt("abcdefghijklmno!", "ErrorCode$5"), cipherText);
    std::string spaced = cipherText;
    // Form decoding turns a plus into a space, so Decrypt has to read spaces in the Base64 text as
    // plus signs.
    std::replace(spaced.begin(), spaced.end(), '+', ' ');
    EXPECT_EQ(CEncryptor::Decrypt("abcdefghijklmno!", spaced), "ErrorCode$5");
    // Five bytes are no whole number of 16-byte AES blocks, so decryption has to fail with its own
    // message.
    EXPECT_THAT(FailureOf([] { CEncryptor::Decrypt(Bytes(24), Bytes(5)); }),
                StartsWith("Failed to Decrypt Data: msg="));
}

TEST(Ciphers, KeyAgreement) {
    // Both sides must reach the same key from each other's public half. Its length follows the
    // group: 24 bytes for 256 bits, 32 for the larger ones.
    for (const auto& [bits, keySize] : {std::pair{256, 24u}, {512, 32u}, {1024, 32u}}) {
        CDiffieHellman one(bits), other(bits);
        one.DeriveSharedKey(other.PublicKey());
        other.DeriveSharedKey(one.PublicKey());
        EXPECT_EQ(one.SharedKey, other.SharedKey);
        EXPECT_EQ(one.SharedKey.size(), keySize);
    }
    CDiffieHellman key(256);
    Bytes zero = key.PublicKey();
    // The public value of a 256-bit group fills the last 32 bytes of the encoded key. Clearing
    // them leaves a well-formed key with the value zero, which would give the same shared secret
    // whatever the private half is.
    std::fill(zero.end() - 32, zero.end(), 0);
    // A key of another group, a zero value and a cut-off encoding are refused alike. The message
    // shows the key's bytes in hex, and each of these begins with 30.
    for (const Bytes& bad : {CDiffieHellman(512).PublicKey(), zero, Hex("3003 0201")}) {
        EXPECT_THAT(FailureOf([&] { key.DeriveSharedKey(bad); }), StartsWith("Invalid public key: 30-"));
    }
    EXPECT_EQ(FailureOf([] { CDiffieHellman(128); }), "Invalid key size: 128");
}

TEST(ServerClock, FiltersLatencyAndKeepsTime) {
    SteppedClock local;
    ServerClock clock(local);
    // Until a pong has come, the clock simply follows the local one.
    EXPECT_EQ(clock.Now(), local.UtcNow());
    const DateTime server(2030, 1, 1);
    // The mean of the four latencies is 105.25 and their deviation about 170, so 400 lies too far
    // out to count and the average is 7.
    for (const int latency : {400, 7, 7, 7}) {
        const DateTime sent = clock.MakePing().PingSendTime;
        local.Advance(TimeSpan::FromMilliseconds(latency));
        clock.OnPong({server, sent});
    }
    local.Advance(TimeSpan::FromSeconds(1));
    // Half of the 7 ms round trip is added to the server's time, then the second that has passed
    // since: 3.5 + 1000 = 1003.5.
    EXPECT_EQ(clock.Now(), server.AddMilliseconds(1003.5));
    EXPECT_EQ(clock.AvgLatencyMs(), 7);
    EXPECT_EQ(clock.LatencyStddevMs(), 170);
}

TEST(Dispatch, RefusesWrongDeclarations) {
    const auto method = [](int id) { return CProtocolMethod::For(EProtocolID{id}, [] {}); };
    // Here 150 is registered as a system method and 999 as a contents method. Each case adds one
    // declaration to this set, and the empty one shows that the set is accepted by itself.
    const ProtocolDeclarations sound{{{EProtocolID{150}, "A"}, {EProtocolID{999}, "B"}}, {method(150)}, {method(999)}};
    const std::pair<ProtocolDeclarations, const char*> cases[] = {
        {{}, ""},
        {{.names = {{EProtocolID{150}, "C"}}}, "Duplicate ProtocolID - ID : 150 Name : C"},
        {{.contentsMethods = {method(150)}}, "Not Contents ProtocolID - ID : 150 Name : A"},
        {{.contentsMethods = {method(151)}}, "Not Defined ProtocolID - ID : 151"},
        {{.systemMethods = {method(150)}}, "Duplicate System ProtocolID - ID : 150 Name : A"},
    };
    for (const auto& [extra, expected] : cases) {
        std::string error;
        // A new manager for each case keeps earlier registrations out. Initialize must succeed
        // exactly when no complaint is expected.
        EXPECT_EQ(CProtocolMethodManager().Initialize({sound, extra}, error), *expected == '\0');
        EXPECT_EQ(error, expected);
    }
}

TEST(ResourceCheck, Texts) {
    EXPECT_EQ(
        ResourceCheck::WriteRequest(*CBuildVersion::FromString("1.2. +3"), EStoreType::AOS, 12, {}),
        R"({"BuildVersion":"1.02.03.000001", "StoreType":"AOS", "ResourceVersion":"12", "ServerGroupType":"None"})");
    // Refused are a version of two parts, a part above 255 and a part that is no number.
    for (const char* version : {"1.2", "256.1.1", "1.2.3.x"}) EXPECT_ANY_THROW(CBuildVersion::FromString(version));

    CResultResourceServer result;
    // The unknown key Foo is passed over, the truth word is read in any case, and the space before
    // 12 does no harm.
    ResourceCheck::ReadAnswer("Foo$bar,ServerGroupType$4,RecommendUpdate$tRUE,ResourceVersion$ 12", result);
    EXPECT_EQ(result.ServerGroupType, EServerGroupType::Release);
    EXPECT_TRUE(result.IsRecommendUpdate);
    EXPECT_EQ(result.ResourceVersion, 12);
    for (const auto& bad : {std::pair{"", "Invalid ResultInfo"},
                            {"ServerURL$a$b", "Invalid ResultInfo"},
                            {"ErrorCode$x", "Invalid ErrorCode"},
                            {"RecommendUpdate$1", "Invalid RecommendUpdate"}}) {
        EXPECT_EQ(FailureOf([&] { ResourceCheck::ReadAnswer(bad.first, result); }), bad.second);
    }
}

TEST(Zip, ReadsTextsUnderAPassword) {
    const std::vector<ZipEntry> entries{
        {"RefFish.ref", Hex("efbbbf 61")}, {"folder/", {}}, {"RefMap.ref", Hex("fffe e900")}, {"Empty.ref", {}}};
    // Not const, because the archive is cut short further down.
    Bytes archive = WriteZip(entries, "right");
    CFileCompressor::Texts texts;
    ASSERT_TRUE(CFileCompressor("right").ExtractToDataStrings(archive, texts));
    // Names lose their extension, the folder entry is left out, and the byte order mark decides
    // between UTF-8 and UTF-16 before it is dropped. An empty file still gives an empty text.
    EXPECT_EQ(texts, (CFileCompressor::Texts{{"RefFish", "a"}, {"RefMap", "é"}, {"Empty", ""}}));

    EXPECT_FALSE(CFileCompressor("wrong").ExtractToDataStrings(archive, texts));
    // Both names become "a" without their extensions, so the archive is refused instead of one
    // text replacing the other.
    const std::vector<ZipEntry> twins{{"a.ref"}, {"a.txt"}};
    EXPECT_FALSE(CFileCompressor("right").ExtractToDataStrings(WriteZip(twins, "right"), texts));
    // A zip keeps its directory at the end, so half of the file has lost the list of its entries.
    archive.resize(archive.size() / 2);
    EXPECT_FALSE(CFileCompressor("right").ExtractToDataStrings(archive, texts));

    // This call gives the raw content, byte order mark included. An archive without entries gives
    // nothing, while a damaged one throws.
    EXPECT_EQ(Encryption::UnzipDataOneFile(WriteZip(entries)), entries[0].content);
    EXPECT_FALSE(Encryption::UnzipDataOneFile(WriteZip({})));
    EXPECT_ANY_THROW(Encryption::UnzipDataOneFile(archive));
}

TEST(Zip, ExtractsOnlyIntoItsFolder) {
    const ScratchFolder scratch;
    const auto archive = scratch.path / "files.zip";
    const CFileCompressor compressor("right");
    // WriteFileSafely gives a value that is true on failure, hence ASSERT_FALSE.
    ASSERT_FALSE(WriteFileSafely(scratch.path / "a.ref", AsBytes("rows")));
    ASSERT_TRUE(compressor.CompressFiles(scratch.path, archive));
    EXPECT_TRUE(compressor.ExtractToFiles(archive, scratch.path / "out"));
    EXPECT_EQ(ReadTextFile(scratch.path / "out/a.ref"), "rows");
    // A successful ExtractToFiles removes the archive it has read.
    EXPECT_FALSE(exists(archive));

    // From the folder "out", the relative name and the absolute one both lead to scratch/evil, so
    // one check for that file covers both.
    for (const std::string& name : {std::string("../evil"), (scratch.path / "evil").string()}) {
        ASSERT_FALSE(WriteFileSafely(archive, WriteZip(std::vector<ZipEntry>{{name, {1}}}, "right")));
        EXPECT_FALSE(compressor.ExtractToTextFiles(archive, scratch.path / "out"));
        EXPECT_FALSE(exists(scratch.path / "evil"));
    }
}

}  // namespace
