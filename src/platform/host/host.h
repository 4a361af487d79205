#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/host/system_language.h"
#include "platform/scene/service.h"
#include "platform/scene/signal.h"

struct HostOptions {
    std::string channel = "google";
    bool debug = false;
    /// How many logins fail before one succeeds.
    int failLogin = 0;
    bool refuseStorage = false;
    /// No host application at all: every bridge call fails.
    bool absent = false;
    /// `cogmates` gives `EnvironmentLocale()`; tests and routes stay the same on every machine.
    std::string locale = "en";
    /// Whether a web page really opens in the player's browser.
    bool openBrowser = false;
};

/// Stands in for the phone and for the application that hosts the game on it.
class Host : public Service {
public:
    HostOptions options;

    struct Answer {
        std::string text;
        /// Why the call failed; empty if it did not.
        std::string error;
    };
    /// Calls a method of the host application. Login and permission answer with a message on the next frame.
    Answer Call(std::string_view method, const std::string& argument);
    /// Carries JSON text: {"method": name, "data": text}, where the text is itself JSON with an int "code".
    Signal<const std::string&> messages;

    /// The latest thing that the phone would have shown over the game: a toast, an alert, the share chooser or
    /// a web page. Here each is a passing banner.
    const std::string& LatestNotice() const { return m_LatestNotice; }
    /// Shows a passing banner, as the phone's own toast would.
    void Show(std::string text);

    /// Offers a picture to other applications.
    void Share(const std::string& imagePath, const std::string& text, const std::string& subject);
    /// Opens a page in the browser. Anything but an http or https address is a content fault.
    void OpenAddress(const std::string& address);

    /// The application's own folder.
    std::string DataFolder() const;
    /// Where a path of the phone's, such as "/sdcard/DCIM", lies here: always inside the data folder.
    std::string MapPath(std::string_view phonePath) const;

    SystemLanguage Language() const { return LanguageOfLocale(options.locale); }
    struct DayAndTime {
        int day, hour, minute, second;
    };
    DayAndTime LocalTime() const;

    /// Ends the run after this frame.
    void Quit();
    /// The window calls this when it loses or regains the focus. Pausing saves the preferences.
    void SetPaused(bool paused);
    bool IsPaused() const { return m_Paused; }
    Signal<bool> pauseChanged;

    /// The window reads these two. The logic still runs sixty frames a second when fewer are shown.
    bool keepAwake = false;
    int targetFrameRate = 60;

    void Run(Phase phase) override;

private:
    void Reply(std::string method, bool success);

    std::vector<std::string> m_Outbox;
    std::string m_LatestNotice;
    bool m_Paused = false;
};
