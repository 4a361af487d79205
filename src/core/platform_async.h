#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

/// The bridge to the application that hosts the game. Calls go out from anywhere and are answered at once; the host's
/// later messages come in through this component, so a scene that expects one carries it.
class PlatformAsync : public Component {
public:
    using NativeCallback = std::function<void(const std::string& data)>;

    /// A call that fails is logged and answers "".
    static std::string CallNative(std::string_view funcName, const std::string& args = {});
    /// Hands a message, {"method": name, "data": text}, to the callback of that name.
    void CallCSharp(const std::string& param);

    /// The first callback of a name stays until it is unregistered, which its owner does before it dies.
    static void RegisterNativeCallback(const std::string& method, NativeCallback callback);
    static void UnregisterNativeCallback(const std::string& method);
    /// Whether a callback's data is a JSON object whose "code" is 0.
    static bool Succeeded(std::string_view data);

    /// The store that the game came from.
    static std::string GetChannel() { return CallNative("getChannel"); }
    static bool CheckChinaChannel() { return GetChannel() != "google"; }
    /// 0 if the host's answer is no number.
    static int GetVersionCode();
    static bool CheckDebug() { return CallNative("checkDebug") == "1"; }
    static bool CheckDebugTime();

private:
    void OnCreate() override;
};
