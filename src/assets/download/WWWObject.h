#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Bytes.h"
#include "base/Callback.h"

class HttpTransfer;
class Texture;

/// One queued download of the download queue, from queueing until its callback has returned.
struct WWWObject {
    using CallbackLoadComplete = Callback<const WWWObject&>;

    std::string wwwPath;
    /// Names the download in the memory store, the file cache and `StopWWW`; by default the file name in the address.
    std::string privateKey;
    CallbackLoadComplete onCallback;
    Callback<float> progressCallBack;
    /// Higher goes first.
    int priority = 0;
    /// Keeps a successful body in the file cache, under the key.
    bool isSaveFile = false;
    /// Keeps the finished download in the memory store, where a later download of the same key finds it.
    bool isMemory = false;
    /// Posts `postData` with `headers` instead of getting.
    bool isRequest = false;
    Bytes postData;
    std::vector<std::pair<std::string, std::string>> headers;
    /// Title queue: give up after the queue's time-out.
    bool isTimeCheck = false;
    /// Title queue: the time-out struck, and the download was dropped.
    bool isTimeOut = false;
    /// Title queue: the real time at which the download started.
    double startTime = 0;
    /// Stopped while running: no callback comes.
    bool isStop = false;
    /// The transfer; shared with the memory store once it keeps the download.
    std::shared_ptr<HttpTransfer> www;

    /// The body as a picture; null when the download failed or is no picture.
    std::shared_ptr<::Texture> Texture() const;
};
