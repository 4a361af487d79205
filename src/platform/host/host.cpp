/*
 * Answers the game's calls to its phone on a desktop, mostly by logging and by laying a banner
 * over the scene. Call returns its text or error at once, but Reply queues login and permission
 * results as JSON, which Run sends out in the host phase. Toasts, alerts, shared pictures and web
 * pages all go through Show, which also records the latest notice.
 */
#include "platform/host/host.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <thread>
#include <utility>

#include "platform/host/banner.h"
#include "platform/scene/log.h"
#include "platform/scene/world.h"
#include "platform/storage/json_object.h"
#include "platform/storage/prefs.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kVersionCode = "1";

// The scheme must be in lower case. Characters are compared unsigned, so bytes of UTF-8 above 127
// do not turn negative and count as control characters.
bool IsWebAddress(std::string_view address) {
    return (address.starts_with("https://") || address.starts_with("http://")) &&
           std::ranges::none_of(address, [](unsigned char c) { return c <= ' '; });
}

/// The address is one argument of its own, so nothing in it is ever read as a command.
void LaunchBrowser(std::string address) {
    // The argument list takes pointers to writable characters, hence a local array and an address
    // passed by value. The child process gets its own copies.
    char opener[] = "xdg-open";
    char* arguments[] = {opener, address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener, nullptr, nullptr, arguments, environ) != 0) {
        Log::Warning("There is no browser to open {}", address);
        return;
    }
    // An exited child stays a zombie until it is waited for. A detached thread does that, so the
    // game does not stall while the opener runs.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

Host::Answer Host::Call(std::string_view method, const std::string& argument) {
    if (options.absent) return {.error = "there is no host application"};

    if (method == "getChannel") return {options.channel};
    if (method == "getVersionCode") return {kVersionCode};
    if (method == "checkDebug" || method == "checkDebugTime") return {options.debug ? "1" : "0"};

    if (method == "channelLogin") {
        // The result is worked out before the count goes down: with failLogin at 2, two calls
        // report failure and the third succeeds.
        Reply("OnChannelLoginResult", options.failLogin <= 0);
        if (options.failLogin > 0) --options.failLogin;
    } else if (method == "checkExternalStoragePermission") {
        Reply("OnCheckExternalStoragePermissionResult", !options.refuseStorage);
    } else if (method == "ShowPrivacy") {
        ShowPrivacyPage();
    } else if (method == "showToast") {
        Show(argument);
    } else if (method == "showAlert") {
        const auto alert = JsonObject::Parse(argument);
        if (!alert) return {.error = "an alert is a JSON object"};
        // A banner goes by itself, so the alert's one button is only named under its message.
        std::string lines;
        for (const char* part : {"title", "msg", "btn"}) {
            const std::string text = alert->String(part).value_or("");
            // Empty parts leave no blank line: a title "Hi", no message and a button "OK" give
            // "Hi" and "OK" on two lines.
            if (!text.empty()) lines += (lines.empty() ? "" : "\n") + text;
        }
        Show(lines);
    } else if (method == "scanPath" || method == "savePhoto") {
        // A desktop has no gallery to tell: the picture stays where the game wrote it.
        Log::Info("Pictures are in {}", method == "scanPath" ? MapPath(argument) : argument);
    } else {
        return {.error = fmt::format("the host has no method \"{}\"", method)};
    }
    return {};
}

void Host::Reply(std::string method, bool success) {
    // Code 0 is success and 1 is failure. The object goes into the message as text, so a listener
    // has to parse twice.
    const JsonObject data{{{"code", success ? 0 : 1}}};
    m_Outbox.push_back(JsonObject{{{"method", std::move(method)}, {"data", data.Text()}}}.Text());
}

void Host::Run(Phase phase) {
    if (phase != Phase::Host) return;
    // The outbox is emptied before anything is sent. A listener may therefore make another call
    // from inside the loop, and its reply waits for the next run of this phase.
    for (const std::string& message : std::exchange(m_Outbox, {})) messages.Emit(message);
}

void Host::Show(std::string text) {
    Log::Info("The host shows: {}", text);
    // The notice is kept even when the scene has no interface for the banner.
    m_LatestNotice = std::move(text);
    ShowBanner(m_LatestNotice);
}

void Host::Share(const std::string& imagePath, const std::string& text, const std::string& subject) {
    std::string lines;
    for (const std::string& line : {subject, text}) {
        if (!line.empty()) lines += line + '\n';
    }
    Show(lines + imagePath);
}

void Host::OpenAddress(const std::string& address) {
    // A refused address leaves the latest notice alone and starts no browser.
    if (!IsWebAddress(address)) return ReportFault("\"{}\" is not an http or https address", address);
    Show(address);
    if (options.openBrowser) LaunchBrowser(address);
}

std::string Host::DataFolder() const {
    return World::Get().Options().dataDir;
}

// "/sdcard/DCIM" becomes "sdcard/DCIM" under the data folder, and "/a/../../b" becomes "b". The
// leading slash has to go, because joining an absolute path would replace the data folder.
std::string Host::MapPath(std::string_view phonePath) const {
    // Nothing lies above a root, so tidying the path as an absolute one drops every ".." that would lead outside.
    return fs::path(DataFolder()) / (fs::path("/") / phonePath).lexically_normal().relative_path();
}

Host::DayAndTime Host::LocalTime() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // This fills our own struct rather than the static one that localtime shares between callers.
    localtime_r(&now, &local);
    return {local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void Host::Quit() {
    World::Get().RequestQuit();
}

void Host::SetPaused(bool paused) {
    // The new state is stored before anyone is told, so listeners that ask IsPaused get the new
    // answer. Repeating the present state does nothing.
    if (std::exchange(m_Paused, paused) == paused) return;
    pauseChanged.Emit(paused);
    World::Get().NotifyPause(paused);
    // Saving comes after the notifications, not before them.
    if (paused) Use<Prefs>().Save();
}
