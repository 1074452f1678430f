#pragma once

#include <deque>
#include <memory>
#include <string>

#include "core/SingletonComponent.h"

class HttpTransfer;
class Texture;

/// Fetches pictures that are named by an address at run time, one after another. Only http and https are fetched.
class WWWManager final : public SingletonComponent<WWWManager> {
public:
    struct WWWObject;
    using CallbackLoadComplete = Callback<const WWWObject&>;

    struct WWWObject {
        std::string wwwPath;
        /// Names the download for `StopWWW`; by default the file name in the address.
        std::string privateKey;
        CallbackLoadComplete onCallback;
        Callback<float> progressCallBack;
        /// Higher goes first.
        int priority = 0;
        /// The transfer, from its start until the callback has returned.
        std::shared_ptr<HttpTransfer> www;

        /// The body as a picture; null when the download failed or is no picture.
        std::shared_ptr<::Texture> Texture() const;
    };

    /// The callback comes in a later frame, also when the download fails.
    bool LoadWWWAsync(std::string wwwPath, CallbackLoadComplete onCallback);
    bool LoadWWWAsync(WWWObject wwwObject);
    static bool IsSuccessWWWObject(const WWWObject& wwwObject);

    /// Cancels the running download and the first waiting one that have this key. Their callbacks never come.
    void StopWWW(std::string_view privateKey);
    /// Cancels everything, the callbacks of finished downloads included.
    void StopAllLoadWWW();

    bool IsWWWLoading() const { return m_loading != nullptr; }
    /// 1 unless that address is being fetched.
    float GetProgressWithPath(std::string_view wwwPath) const;

protected:
    void OnFrame() override;

private:
    void CallOneBack();
    void StartNext();
    void PollRunning();

    std::deque<WWWObject> m_vIdleList;
    std::shared_ptr<WWWObject> m_loading;
    std::deque<WWWObject> m_qCallback;
};
