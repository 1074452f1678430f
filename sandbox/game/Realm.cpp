/*
 * Looks up whole numbers by key, each method in a configuration table of its own, and parses the
 * row's text anew at every call.
 */
#include "sandbox/game/Realm.h"

#include "base/text/Parse.h"

namespace sandbox {

int Realm::Config(const std::string& key) const {
    const CRefCommonConfig* row = tables.FindRefCommonConfig(key);
    // Text that is no number gives 0 just as a missing row does, so callers must cope with 0, as
    // MakePackOwner does by clamping.
    return row ? ParseNumber<int>(row->Value).value_or(0) : 0;
}

int Realm::LicenceConfig(const std::string& key) const {
    const CRefLicenseConfig* row = tables.FindRefLicenseConfig(key);
    return row ? ParseNumber<int>(row->Value).value_or(0) : 0;
}

int Realm::ShopConfig(const std::string& key) const {
    const CRefShopConfig* row = tables.FindRefShopConfig(key);
    return row ? ParseNumber<int>(row->Value).value_or(0) : 0;
}

int Realm::RushConfig(const std::string& key) const {
    const CRefRushConfig* row = tables.FindRefRushConfig(key);
    return row ? ParseNumber<int>(row->Value).value_or(0) : 0;
}

int Realm::MastersConfig(const std::string& key) const {
    const CRefMastersConfig* row = tables.FindRefMastersConfig(key);
    return row ? ParseNumber<int>(row->Value).value_or(0) : 0;
}

}  // namespace sandbox
