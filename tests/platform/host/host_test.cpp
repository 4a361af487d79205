/*
 * Sends named requests to the host and checks its two ways of answering: an immediate result with
 * text or an error, and a message delivered as later frames run. Further tests cover the paths and
 * addresses it accepts, the notice it shows on a canvas, and the language read from a locale name.
 */
#include "platform/host/host.h"

#include "platform/ui/label.h"
#include "support/test_world.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(Host, AnswersRequestsOnTheNextFrame) {
    TestWorld world;
    Host& host = Use<Host>();
    host.options.refuseStorage = true;
    std::vector<std::string> heard;
    host.messages.Subscribe(host, [&](const std::string& message) { heard.push_back(message); });

    host.Call("channelLogin", "");
    host.Call("checkExternalStoragePermission", "");
    // Nothing is delivered inside the call; both answers arrive in the order asked once frames
    // run, with data as JSON text inside JSON.
    EXPECT_THAT(heard, IsEmpty());
    world.Run(2);
    EXPECT_THAT(heard, ElementsAre(R"({"data":"{\"code\":0}","method":"OnChannelLoginResult"})",
                                   R"({"data":"{\"code\":1}","method":"OnCheckExternalStoragePermissionResult"})"));

    EXPECT_NE(host.Call("misspelt", "").error, "");
    host.options.absent = true;
    EXPECT_EQ(host.Call("getChannel", "").text, "");
}

TEST(Host, KeepsToItsFolderAndToWebAddresses) {
    TestWorld world;
    Host& host = Use<Host>();
    EXPECT_EQ(host.MapPath("/sdcard/DCIM"), world.DataFolder().Path() + "/sdcard/DCIM");
    // Steps above the top are dropped: the first .. stays at the root, a is entered and left, the
    // next .. stays again, and etc remains.
    EXPECT_EQ(host.MapPath("../a/../../etc"), world.DataFolder().Path() + "/etc");

    for (const char* address : {"file:///etc/passwd", "--help", "https://a b", "https://example.org/"}) {
        host.OpenAddress(address);
    }
    // The file scheme, the bare option and the address with a space are refused; only the last
    // address is accepted and becomes the notice.
    EXPECT_THAT(world.TakeFaults(), SizeIs(3));
    EXPECT_EQ(host.LatestNotice(), "https://example.org/");
}

TEST(Host, ShowsItsLatestNoticeForAWhile) {
    TestWorld world;
    world.Build("[{name: UI Root, layer: UI, Canvas: {}}]");
    Use<Host>().Call("showToast", "Saved");
    Use<Host>().Call("showToast", "Saved again");
    world.RunSeconds(1);
    const Ref<Label> label = Find("UI Root")->GetInChildren<Label>();
    EXPECT_EQ(label->text, "Saved again");
    EXPECT_EQ(label->ShownAlpha(), 1);
    world.RunSeconds(5);
    EXPECT_FALSE(label->IsRunning());

    Use<Host>().Call("showAlert", R"({"title": "Saved", "msg": "In the gallery", "btn": "Fine"})");
    EXPECT_EQ(Use<Host>().LatestNotice(), "Saved\nIn the gallery\nFine");
    EXPECT_NE(Use<Host>().Call("showAlert", "Saved").error, "");
}

TEST(Host, TellsLanguagesByLocale) {
    using enum SystemLanguage;
    // kok is a language code of its own, so the whole part before the underscore counts, not its
    // first two letters.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"pt_BR.UTF-8", Portuguese},         {"zh", ChineseSimplified}, {"zh_CN", ChineseSimplified},
        {"zh_TW.UTF-8", ChineseTraditional}, {"kok_IN", Other},         {"", Other}};
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}
