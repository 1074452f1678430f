#pragma once

#include <filesystem>

#include "base/Files.h"
#include "core/CoreComponents.h"
#include "fishing/FishingComponents.h"
#include "refdata/DataManager.h"
#include "refdata/tables/CReferenceManager.h"
#include "tests/support/ConnectedFixture.h"

/// A logged-in player with the shipped tables and the fishing scene's components.
class FishingFixture : public ConnectedFixture {
protected:
    FishingFixture() {
        RegisterCore();
        RegisterFishing();
        for (const auto& entry : std::filesystem::directory_iterator(ContentFolder() / "streaming")) {
            if (entry.path().extension() == ".refs") CReferenceManager::Instance().Load(ReadFile(entry.path()).value());
        }
        DataManager::Instance().Load();
        Connect();
    }
};
