/*
 * Answers the cheat request. RunCommand switches on the command and hands the work to a helper:
 * one grants an item, another checks that the pack tables cover the maps. Arguments come as text
 * under string keys, and the helpers turn them into numbers or enum values before the player is
 * touched with them.
 */
#include <boost/describe/enum_from_string.hpp>

#include "base/text/Parse.h"
#include "sandbox/game/Desk.h"
#include "sandbox/game/rules/Rules.h"

namespace sandbox {
namespace {

// Text that is not an int32_t is refused as INVALID here, so callers can use the result unchecked.
int32_t NumberOf(const C2GSProtocol_CheatReq& request, const char* key) {
    const auto number = ParseNumber<int32_t>(Found(request.Parameters.Find(key)));
    Require(number.has_value(), EErrorCode::INVALID);
    return *number;
}

void GrantItem(Player& player, const C2GSProtocol_CheatReq& request) {
    EItemType type{};
    const std::string& typeName = Found(request.Parameters.Find(CCheatKey::ItemType));
    Require(boost::describe::enum_from_string(typeName.c_str(), type), EErrorCode::INVALID);
    player.Grant(type, NumberOf(request, CCheatKey::ItemKey), NumberOf(request, CCheatKey::ItemAmount));
}

/// Every group must name a pack that exists for every map.
void VerifyPackVariation(const CReferenceManager& tables) {
    for (const auto& [group, rows] : tables.GetRefPackVariationGroups()) {
        for (const auto& map : tables.GetRefMaps()) {
            // A row counts for a map only if its pack exists too; a row that names an absent pack
            // is the same as no row.
            const auto serves = [&](auto* row) { return row->MapID == map.first && tables.FindRefPack(row->PackID); };
            Require(std::any_of(rows.begin(), rows.end(), serves), EErrorCode::FAILED_TO_CREATE_ITEM);
        }
    }
}

void RunCommand(Player& player, const C2GSProtocol_CheatReq& request, GS2CProtocol_CheatAck&) {
    switch (request.Command) {
        case ECheatCommand::REWARD_ITEM: return GrantItem(player, request);
        case ECheatCommand::CHANGE_LEVEL:
            // Experience gathered at the old level must not count towards the new one.
            player.account.standing.experience = 0;
            return player.SetLevel(NumberOf(request, CCheatKey::Level));
        // Every account here has finished the tutorial.
        case ECheatCommand::TUTORIAL_SKIP: return;
        case ECheatCommand::VERIFY_PACK_VARIATION: return VerifyPackVariation(player.realm.tables);
        default: throw Refusal{EErrorCode::INVALID};
    }
}

}  // namespace

void AddCommandRules(Desk& desk) { desk.Answer(RunCommand); }

}  // namespace sandbox
