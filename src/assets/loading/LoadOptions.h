#pragma once

#include <memory>
#include <string>

#include "assets/loading/SaveFlag.h"
#include "base/Callback.h"

class Asset;

/// Gets the name as it was requested and the asset, which is null when nothing could be loaded.
using AssetLoading = Callback<const std::string&, const std::shared_ptr<Asset>&>;
/// Gets a bundle's name and its download's progress from 0 to 1. The 1 comes once, when the download is over.
using BundleProgress = Callback<const std::string&, float>;

struct LoadOptions {
    SaveFlag save_type = SaveFlag::Global;
    /// Answer with the object's scripted copy when it carries script data.
    bool parse_attached_script = false;
    /// Download and load ahead of the ordinary requests.
    bool load_first = false;
    /// Spread the bundle's assets over frames.
    bool use_async_load = true;
    BundleProgress callback_progress;
};
