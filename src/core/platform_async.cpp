/*
 * Carries calls to the host and hands its later messages to callbacks kept by name. The table
 * lives in a service, so the static methods reach it without a component, but messages are passed
 * on only while a `PlatformAsync` is there to subscribe. A failed call or a malformed message ends
 * in a log line and goes no further.
 */
#include "core/platform_async.h"

#include <map>

#include "core/parse_number.h"
#include "platform/host/host.h"
#include "platform/scene/log.h"
#include "platform/storage/json_object.h"

namespace {

struct NativeCallbacks : Service {
    std::map<std::string, PlatformAsync::NativeCallback> byMethod;
};

}  // namespace

void PlatformAsync::OnCreate() {
    Use<Host>().messages.Subscribe(*this, &PlatformAsync::CallCSharp);
}

std::string PlatformAsync::CallNative(std::string_view funcName, const std::string& args) {
    const Host::Answer answer = Use<Host>().Call(funcName, args);
    if (answer.error.empty()) return answer.text;
    Log::Info("CallNative error:{}", answer.error);
    return {};
}

void PlatformAsync::CallCSharp(const std::string& param) {
    Log::Info("CallCSharp{}", param);
    // Text that does not parse becomes an empty object, and so is dropped by the same check as a
    // missing field.
    const JsonObject message = JsonObject::Parse(param).value_or(JsonObject{});
    const auto method = message.String("method");
    const auto data = message.String("data");
    if (!method || !data) return Log::Warning("The host's message lacks a method or its data, and is dropped");

    const auto& callbacks = Use<NativeCallbacks>().byMethod;
    if (const auto found = callbacks.find(*method); found != callbacks.end()) {
        // A copy, since a callback may unregister itself.
        const NativeCallback callback = found->second;
        callback(*data);
    }
}

void PlatformAsync::RegisterNativeCallback(const std::string& method, NativeCallback callback) {
    Use<NativeCallbacks>().byMethod.try_emplace(method, std::move(callback));
}

void PlatformAsync::UnregisterNativeCallback(const std::string& method) {
    Use<NativeCallbacks>().byMethod.erase(method);
}

bool PlatformAsync::Succeeded(std::string_view data) {
    const auto answer = JsonObject::Parse(data);
    return answer && answer->Int("code") == 0;
}

int PlatformAsync::GetVersionCode() {
    return ParseNumber<int>(CallNative("getVersionCode")).value_or(0);
}

bool PlatformAsync::CheckDebugTime() {
    // A failed call gives an empty string, which is no number and so counts as no. Unlike in
    // `CheckDebug`, spaces around the 1 are accepted.
    return ParseNumber<int>(CallNative("checkDebugTime")) == 1;
}
