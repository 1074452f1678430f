#include <fstream>

#include <nlohmann/json.hpp>

#include "messages/Catalogue.h"
#include "net/session/SystemProtocol.h"
#include "net/wire/CBinaryConverter.h"
#include "tests/net/Helpers.h"

using CBinaryConverter::Deserialize;
using CBinaryConverter::Serialize;
using nlohmann::json;
using testing::HasSubstr;

namespace {

/// A value as the vectors write it: maps are lists of pairs, date-times are ticks.
template <class T>
json ToJson(const T& value) {
    json result;
    if constexpr (boost::describe::has_describe_members<T>::value) {
        boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(
            [&](auto field) { result[field.name] = ToJson(value.*field.pointer); });
    } else if constexpr (std::is_same_v<T, DateTime>) {
        result = value.Ticks();
    } else if constexpr (std::is_scalar_v<T> || std::is_same_v<T, std::string>) {
        result = value;
    } else if constexpr (requires { value.second; }) {
        result = json::array({ToJson(value.first), ToJson(value.second)});
    } else if constexpr (requires { value.begin(); }) {
        result = json::array();
        for (const auto& element : value) result.push_back(ToJson(element));
    } else if (value) {
        result = ToJson(*value);
    }
    return result;
}

struct RoundTrip {
    EProtocolID id;
    json decoded;
    Bytes encoded;
};

template <class Record>
RoundTrip Through(const Bytes& bytes) {
    const Record record = Deserialize<Record>(bytes).value();
    return {Record::Protocol.id, ToJson(record), Serialize(record)};
}

TEST(Records, AllMatchTheIndependentVectors) {
#define REQUEST(name, id) {"C2GSProtocol_" #name, &Through<C2GSProtocol_##name>},
#define SERVER_MESSAGE(name, ...) {"GS2CProtocol_" #name, &Through<GS2CProtocol_##name>},
    std::map<std::string, RoundTrip (*)(const Bytes&)> untested{FOR_EACH_REQUEST(REQUEST)
                                                                    FOR_EACH_SERVER_MESSAGE(SERVER_MESSAGE)};
    std::ifstream file("tests/net/wire-vectors.jsonl");
    for (std::string line; std::getline(file, line);) {
        const json vector = json::parse(line);
        const std::string name = vector["record"];
        SCOPED_TRACE(name);
        const RoundTrip result = untested.at(name)(Hex(vector["hex"]));
        EXPECT_EQ(static_cast<int>(result.id), vector["id"]);
        EXPECT_EQ(result.decoded, vector["value"]);
        EXPECT_EQ(result.encoded, Hex(vector["hex"]));
        untested.erase(name);
    }
    EXPECT_TRUE(untested.empty());
}

TEST(Records, OddBodiesAreTolerated) {
    using Ack = GS2CProtocol_LoginAck;
    EXPECT_FALSE(Deserialize<Ack>(Hex("01")));
    EXPECT_EQ(Deserialize<Ack>(Hex("00 0e000000"))->ErrorCode, EErrorCode{14});
    // A text that claims more than there is consumes only its count.
    EXPECT_EQ(Deserialize<Ack>(Hex("00 00000000 0000000000000000 ff000000 07000000"))->TutorialStep, 7);
    EXPECT_EQ(Deserialize<Ack>(Hex("00 00000000 0000000000000000 02000000 61ff"))->AccessKey, "a\uFFFD");
    EXPECT_TRUE(Deserialize<GS2CProtocol_NotifyLureInfo>(Hex("00 ffffffff"))->LureInfos.empty());
    const auto lures = Deserialize<GS2CProtocol_NotifyLureInfo>(Hex("00 02000000 01 00 05000000"))->LureInfos;
    EXPECT_FALSE(lures.at(0));
    EXPECT_EQ(lures.at(1)->ID, 5);
}

TEST(Records, ImpossibleValuesFail) {
    EXPECT_THAT(FailureOf([] { Deserialize<GS2CProtocol_NotifyLureInfo>(Hex("00 ffffff7f")); }),
                HasSubstr("Failed to deserialize: GS2CProtocol_NotifyLureInfo. isProtoBuf : False"));
    EXPECT_ANY_THROW(Deserialize<S2CSystemProtocolData::CNotifyPongInfo>(Hex("00 ffffffffffffffff")));
    EXPECT_ANY_THROW(Deserialize<CPData_NotifyMessages>(Hex("00 01000000 ffffffff")));
    EXPECT_ANY_THROW(
        Deserialize<GS2CProtocol_NotifyPlayerPurchaseHistory>(Hex("00 02000000 05000000 01000000 05000000 02000000")));
}

}  // namespace
