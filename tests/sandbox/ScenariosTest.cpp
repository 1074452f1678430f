/*
 * Checks that setting a scenario also puts its declared parts in force, and that unknown names
 * throw both in a declaration and in a setting.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "sandbox/Scenarios.h"

namespace {

TEST(ScenariosTest, AScenarioPutsItsPartsInForceAndOnlyKnownNamesAreTaken) {
    sandbox::Scenarios scenarios;
    scenarios.Declare("tackle");
    scenarios.Declare("gdpr");
    scenarios.Declare("veteran", {"tackle"});
    EXPECT_THROW(scenarios.Declare("elder", {"unknown"}), std::invalid_argument);

    scenarios.Set("veteran,gdpr");
    EXPECT_TRUE(scenarios.Has("veteran"));
    EXPECT_TRUE(scenarios.Has("tackle"));
    EXPECT_TRUE(scenarios.Has("gdpr"));
    // A part alone brings in nothing more, and each setting replaces the last.
    scenarios.Set("tackle");
    EXPECT_FALSE(scenarios.Has("veteran"));
    EXPECT_TRUE(scenarios.Has("tackle"));
    // One unknown name is enough to refuse a list, even after a known one.
    EXPECT_THROW(scenarios.Set("tackle,nonsense"), std::invalid_argument);
    EXPECT_TRUE(scenarios.Has("tackle"));
}

}  // namespace
